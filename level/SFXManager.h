#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>

namespace bd {

class Ball;
class GameObject;
enum class BALL_TYPE : int32_t;
enum class BONUS_TYPE : int32_t;

// The short-lived effects of balls and bonuses, made from the templates under "FX/". A missing
// template is logged and answered with none; nothing here throws into the caller's frame.
class SFXManager final {
public:
    SFXManager() = delete;

    // A colour ball: its colour's destroy effect (none when it has none); any other ball:
    // "FX/Destroy_" + bonus kind. At the ball's position, under the ball's parent.
    static GameObject* CreateBallDestroySFX(Ball* ball);
    // "FX/FX_Bonus_" + kind (+ "_" + ball type when such a template exists) under the ball's
    // mesh; the generic one is tinted with the ball's colour.
    static GameObject* CreateBonusSFX(BONUS_TYPE bonus_type, Ball* bonus_ball);
    // "FX/" + fx_name at `pos`.
    static GameObject* SpawnFX(std::string_view fx_name, Vec3 pos);
    // The effect template `path` at `pos` with no rotation; a missing or failing template is
    // logged and answers none.
    static GameObject* CreateFX(std::string_view path, Vec3 pos);
    // Every emitter of `fx` stops and is let go so that its particles fade out on their own; the
    // holder goes with them. Nothing for none.
    static void StopAndRelease(GameObject* fx);
    // The start colour of the particle system on `fx`.
    static void SetParticleColor(GameObject* fx, Color color);
    // Tints `fx` with the colour of an ordinary ball type; other types leave it.
    static void UpdateColor(GameObject* fx, BALL_TYPE type);
};

} // namespace bd
