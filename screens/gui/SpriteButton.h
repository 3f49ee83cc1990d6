#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"

#include <cstdint>
#include <vector>

namespace bd {

class Renderer;
class Sprite;

// A button made of scene sprites: up to four pictures (normal, hover, pressed, disabled), hit-tested
// each frame against the normal sprite under the cursor, with press, release, enter and exit events.
// A missing state picture falls back to the normal one. The level's bonus buttons derive from it.
class SpriteButton : public Component {
    BD_TYPE(SpriteButton, Component)

public:
    enum class STATE : int32_t { NORMAL = 0, OVER = 1, PRESSED = 2, DISABLED = 3, NONACTIVE = 4 };

    // Switches the shown sprite; nothing when the state does not change.
    virtual void SetState(STATE newState);
    // NORMAL when true; NONACTIVE (shown normally, ignoring the cursor) when false.
    void SetButtonActive(bool flag);
    // A pressed button goes back to NORMAL without a release event.
    void RessetPressed();
    // The normal sprite's bounding rectangle in world units; empty without one.
    Rect boundRect() const;
    STATE state() const { return state_; }
    bool isInside() const { return isInside_; }

    void Start() override;
    void Update() override;

    // --- Set on the template
    // Required: shown in NORMAL and NONACTIVE, and used for the hit test.
    Ref<Sprite> normalSprite;
    Ref<Sprite> overSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> disabledSprite;
    // The owner sets it; the button follows in its next frame.
    bool disabled = false;
    // Sprites and sprite-font texts tinted with the colour of the sprite shown.
    std::vector<Ref<Renderer>> stateColorList;

    // Each passes the button.
    LogicEvent<void(SpriteButton*)> OnPress;
    LogicEvent<void(SpriteButton*)> OnRelease;
    LogicEvent<void(SpriteButton*)> OnMouseEnter;
    LogicEvent<void(SpriteButton*)> OnMouseExit;

protected:
    void Press();
    bool lastDisabled = false;
    STATE state_ = STATE::NORMAL;
    bool isInside_ = false;
    // False without a normal sprite: the button stays inert.
    bool working_ = true;

private:
    void ShowSprite(Sprite* sprite, bool show);
};

} // namespace bd
