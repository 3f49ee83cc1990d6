/*
 * Runs a button as a small state machine over scene sprites. Each frame Update first applies a
 * changed disabled flag, then hit-tests the cursor, then lets the current state decide on a
 * transition and its event. SetState is the single place that changes the state and the visible
 * picture, and events are raised after it, so a handler already sees the new state.
 */
#include "screens/gui/SpriteButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "foundation/GameManager.h"
#include "foundation/SoundButton.h"
#include "foundation/SpriteExtension.h"

namespace bd {

void SpriteButton::ShowSprite(Sprite* sprite, bool show) {
    if (!sprite) {
        // A missing picture that should show is replaced by the normal one.
        if (!show) return;
        sprite = normalSprite.get();
        if (!sprite) return;
    }
    sprite->SetEnabled(show);
    if (!show) return;
    // The listed renderers copy the colour of the picture just shown, including the normal one
    // when it stands in for a missing picture.
    for (const Ref<Renderer>& ref : stateColorList) {
        Renderer* r = ref.get();
        if (!r) continue;
        if (r->GetType().IsA(Sprite::StaticType()))
            static_cast<Sprite*>(r)->color = sprite->color;
        else if (r->GetType().IsA(SpriteText::StaticType()))
            static_cast<SpriteText*>(r)->SetColor(sprite->color);
    }
}

void SpriteButton::SetState(STATE newState) {
    if (newState == state_) return;
    state_ = newState;
    const bool normal = state_ == STATE::NORMAL || state_ == STATE::NONACTIVE;
    // The normal sprite has to be handled first: in OVER without an overSprite this call hides it
    // and the next one shows it again as the fallback.
    ShowSprite(normalSprite.get(), normal);
    ShowSprite(overSprite.get(), state_ == STATE::OVER);
    ShowSprite(pressedSprite.get(), state_ == STATE::PRESSED);
    ShowSprite(disabledSprite.get(), state_ == STATE::DISABLED);
}

void SpriteButton::SetButtonActive(bool flag) {
    SetState(flag ? STATE::NORMAL : STATE::NONACTIVE);
}

void SpriteButton::RessetPressed() {
    // Other states are left alone, so a disabled or inactive button is not woken up.
    if (state_ == STATE::PRESSED) SetState(STATE::NORMAL);
}

Rect SpriteButton::boundRect() const {
    const Sprite* s = normalSprite.get();
    return s ? s->bounds() : Rect{};
}

void SpriteButton::Start() {
    if (!normalSprite) {
        Log::Error("Need normalSprite", gameObject());
        // Update returns at once from now on, so no state change or event comes from it.
        working_ = false;
        return;
    }
    if (disabled != lastDisabled) {
        lastDisabled = disabled;
        SetState(disabled ? STATE::DISABLED : STATE::NORMAL);
    }
}

void SpriteButton::Press() {
    SoundButton::BtnSnd(true);
    SetState(STATE::PRESSED);
    OnPress.Raise(this);
}

void SpriteButton::Update() {
    if (!working_) return;
    // Compared with the last value seen, so the state is touched only when the flag flips, and
    // clearing it leads to NORMAL.
    if (disabled != lastDisabled) {
        lastDisabled = disabled;
        SetState(disabled ? STATE::DISABLED : STATE::NORMAL);
    }
    if (state_ == STATE::NONACTIVE) return;
    isInside_ = false;
    const Sprite* sprite = normalSprite.get();
    if (GameManager::isCursorPosValid() && sprite) {
        if (const Camera* camera = Camera::main()) {
            const Vec2 screen = GameManager::screenCursorPos;
            isInside_ =
                SpriteExtension::IsBoundHit(*sprite, camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
        }
    }
    const bool down = Input::GetMouseButtonDown(0);
    const bool held = Input::GetMouseButton(0);
    switch (state_) {
    case STATE::PRESSED:
        // The press lasts while the mouse button is held, even with the cursor outside. Letting go
        // outside returns to NORMAL without OnRelease; letting go inside raises it, and the next
        // frame can enter OVER again.
        if (!held) {
            SetState(STATE::NORMAL);
            if (isInside_) OnRelease.Raise(this);
        }
        break;
    case STATE::OVER:
        if (down) {
            Press();
        } else if (!isInside_) {
            SetState(STATE::NORMAL);
            OnMouseExit.Raise(this);
        }
        break;
    case STATE::NORMAL:
        if (!isInside_) break;
        // A click in the very frame the cursor arrives goes straight to PRESSED, without
        // OnMouseEnter.
        if (down) {
            Press();
        } else {
            SetState(STATE::OVER);
            OnMouseEnter.Raise(this);
        }
        break;
    // DISABLED ends here and ignores the cursor.
    default:
        break;
    }
}

} // namespace bd
