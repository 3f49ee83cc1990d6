#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace bd {

class Animation;
class GameObject;
class Sprite;
struct AnimationState;

// Operations on the sprite kit's sprites: alpha, frames, hit tests, world rectangles.
class SpriteExtension final {
public:
    SpriteExtension() = delete;

    // Keeps the colour's r, g, b and sets alpha `a`.
    static void SetAlpha(Sprite& sprite, float a);
    // Shows a frame of the sprite's own atlas; an unknown frame leaves it as it was.
    static void SetFrame(Sprite& sprite, int frameIndex);
    // The same by frame name; a sprite without an atlas is logged first.
    static void SetFrame(Sprite& sprite, std::string_view frameName);
    // The name of the frame shown; empty when none.
    static std::string GetFrameName(const Sprite& sprite);
    // Shows the source's atlas and frame.
    static void SetFrom(Sprite& sprite, const Sprite& source);

    // Plays the named clip from `from_k1` of its length; null when there is no such clip.
    static AnimationState* PlayFromPhase(Animation& animation, std::string_view name, float from_k1);
    static AnimationState* PlayDefaultFrom(Animation& animation, float from_k1);

    // The frame's rectangle moved by the world position and sized by the local scale; meant for
    // sprites that are not rotated (a rotated one is logged and answered all the same).
    static Rect GetWorldRect(const Sprite& sprite);

    // Whether a world point lies on the sprite's frame rectangle: low edges included, high edges
    // excluded, on the quick path of a plain sprite and on the local-space path alike.
    static bool IsBoundHit(const Sprite& sprite, Vec3 world_pos);
    // The local-space test; `texture_xy` gets the point's offset from the rectangle's corner.
    static bool IsBoundHit(const Sprite& sprite, Vec3 world_pos, Vec2& texture_xy);
};

} // namespace bd
