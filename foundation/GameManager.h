#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bd {

class BallInfo;
class Material;
class GameObject;
enum class BALL_TYPE : int32_t;
enum class BONUS_TYPE : int32_t;

// The object that owns the run. Only the members read so far.
class GameManager final : public Component {
    BD_TYPE(GameManager, Component)

public:
    GameManager() = default;

    // The single instance, or empty.
    static Ref<GameManager> instance;
    // The shared time step of the level's frame.
    static float dt;

    void Awake() override;
    void OnDestroy() override;

    // The ball description of colour `type` (0 … 13), or null.
    BallInfo* GetBall(BALL_TYPE type) const;
    // The ball template with `visual` under its first child, named after the visual.
    GameObject* CreateBallForVisual(GameObject* visual);
    // A ball object with the colour's mesh; null when the description or a template is missing.
    GameObject* InstantiateBall(BALL_TYPE type);
    // A ball object with the bonus kind's visual; null when a template is missing.
    GameObject* InstantiateBonus(BONUS_TYPE kind);

    // Whether the engine's quality level is above 0.
    bool highQualityGraph() const;
    // A phone or tablet build.
    bool isMobile() const { return mobile; }

    // Template paths.
    std::string ballTemplate;
    std::string blobShadow;
    std::string spriteShadow;
    // One visual template per bonus kind, indexed by the kind.
    std::vector<std::string> bonusMeshes;
    // Material of the black-ball power effect, shared by every black ball.
    std::shared_ptr<Material> blackBallPowerMaterial;
    // Pause range before a coin is caught automatically; (0, 0) catches none.
    Vec2 autoCatchCoinsPause;
    // Local two-player game.
    bool LocalMP = false;
    bool mobile = false;
    int qualityLevel = 1;
};

} // namespace bd
