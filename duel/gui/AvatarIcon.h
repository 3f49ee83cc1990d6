#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tween.h"

#include <string>
#include <string_view>

namespace bd {

class Sprite;

// A side's portrait on the duel panel: the portrait sprite on the object, its background frame from the
// avatars table behind it, and an overlay that blinks in a colour when the side's numbers change.
class AvatarIcon final : public Component {
    BD_TYPE(AvatarIcon, Component)

public:
    AvatarIcon() = default;

    // Takes the object's own sprite as the portrait.
    void Awake() override;
    void OnDestroy() override;

    // The portrait sprite, or null.
    Sprite* GetSprite() const;
    // The frame of `source` (atlas and frame), then the background.
    void SetSprite(const Sprite& source);
    // The frame of that name in the portrait's atlas, then the background; an unknown name changes nothing.
    void SetSprite(std::string_view frameName);
    // The portrait's frame name; empty without a portrait or a frame.
    std::string FrameName() const;
    // Shows the background frame the avatars table gives for the portrait's frame, and mirrors a portrait
    // that does not face right; nothing without a portrait or a frame.
    void UpdateFone();
    // The overlay shows `from_color` and fades to its alpha 0 over `blinkTime` (or `time`), then hides.
    void Blink(Color from_color);
    void Blink(Color from_color, float time);

    // --- Editor-set ---------------------------------------------------------------------------
    Ref<Sprite> foneSprite;
    // The atlas of the portraits and of the background frames "AvatarFone1" onwards.
    SpriteAtlasPtr avatarsAtlas;
    Ref<Sprite> blinkFone;
    float blinkTime = 1;

    // --- Run time -----------------------------------------------------------------------------
    Ref<Sprite> sprite;

private:
    // The running blink.
    TweenPtr blinkTween_;
};

} // namespace bd
