/*
 * Lays a ring of bonus buttons on an arc and turns it by dragging. Init checks the settings,
 * computes the arc, clones the first button once for each further bonus and sets `working`,
 * without which neither Step nor ArrangeButtons does anything. Step feeds the drag, the glide
 * after release or the settling into curAngleOffset, and ArrangeButtons places the visible buttons
 * from it. When the offset passes half a slot, ReplaceButton rotates the ring by one and takes one
 * slot off the offset, so the first visibleButtons entries of `buttons` are the ones on show.
 */
#include "map/hud/WheelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/time/Time.h"
#include "level/Rocket.h"
#include "map/hud/BonusSpriteButton.h"
#include "profile/Profile.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bd {

namespace {

// Three quarters of a turn, counted from the positive x axis: cosine 0 and sine -1, so
// GetAnglePosition puts this angle straight below the centre.
constexpr float kDown = 4.712389f;

// Copies the sprites and texts of `src`'s hierarchy under `parent`; `map` pairs every source object with
// its copy.
GameObject* CopyTree(const GameObject& src, Transform* parent,
                     std::map<const GameObject*, GameObject*>& map) {
    GameObject* go = GameObject::Create(src.name, parent);
    go->SetActive(src.activeSelf());
    const Transform& st = src.transform();
    go->transform().SetLocalPosition(st.localPosition());
    go->transform().SetLocalRotation(st.localRotation());
    go->transform().SetLocalScale(st.localScale());
    if (const Sprite* s = src.GetComponent<Sprite>()) {
        auto* d = go->AddComponent<Sprite>(s->atlas(), s->frameIndex());
        d->color = s->color;
        d->scale = s->scale;
        d->shear = s->shear;
        d->flipX = s->flipX;
        d->flipY = s->flipY;
        d->sortingLayer = s->sortingLayer;
        d->sortingOrder = s->sortingOrder;
        d->sharedMaterial = s->sharedMaterial;
        d->SetEnabled(s->enabled());
    }
    if (const SpriteText* s = src.GetComponent<SpriteText>()) {
        auto* d = go->AddComponent<SpriteText>();
        d->text = s->text;
        d->font = s->font;
        d->size = s->size;
        d->topColor = s->topColor;
        d->bottomColor = s->bottomColor;
        d->outline = s->outline;
        d->outlineColor = s->outlineColor;
        d->outlineWidth = s->outlineWidth;
        d->anchor = s->anchor;
        d->alignment = s->alignment;
        d->lineSpacing = s->lineSpacing;
        d->sortingLayer = s->sortingLayer;
        d->sortingOrder = s->sortingOrder;
        d->SetEnabled(s->enabled());
    }
    // Recorded for each object, so that CopyButton can redirect the button's references into the
    // copy once the whole tree exists.
    map[&src] = go;
    for (const Transform* child : st.children())
        CopyTree(*child->gameObject(), &go->transform(), map);
    return go;
}

// Answers the counterpart of a reference inside the copied tree. An unset reference, or one
// pointing outside that tree, comes back empty, so a copy never shares a part with its source.
template <class T> Ref<T> Mapped(const Ref<T>& ref, const std::map<const GameObject*, GameObject*>& map) {
    const T* c = ref.get();
    if (!c) return {};
    auto it = map.find(c->gameObject());
    return it == map.end() ? Ref<T>() : Ref<T>(it->second->template GetComponent<T>());
}

// A copy of a bonus button: its sprites and texts, and the button with the same settings.
BonusSpriteButton* CopyButton(const BonusSpriteButton& src, Transform* parent) {
    std::map<const GameObject*, GameObject*> map;
    GameObject* go = CopyTree(*src.gameObject(), parent, map);
    const bool active = go->activeSelf();
    // The button is added and filled in while its object is inactive; the source's own active
    // state is put back after the last field.
    go->SetActive(false);
    auto* b = go->AddComponent<BonusSpriteButton>();
    b->normalSprite = Mapped(src.normalSprite, map);
    b->overSprite = Mapped(src.overSprite, map);
    b->pressedSprite = Mapped(src.pressedSprite, map);
    b->disabledSprite = Mapped(src.disabledSprite, map);
    b->numberSprite = Mapped(src.numberSprite, map);
    b->plusSprite = Mapped(src.plusSprite, map);
    b->iconSprite = Mapped(src.iconSprite, map);
    b->disabledIcon = Mapped(src.disabledIcon, map);
    b->buttonBackground = Mapped(src.buttonBackground, map);
    b->textSprite = Mapped(src.textSprite, map);
    for (const Ref<Renderer>& r : src.stateColorList) {
        const Renderer* c = r.get();
        auto it = c ? map.find(c->gameObject()) : map.end();
        if (it != map.end())
            if (Renderer* d = it->second->GetComponent<Renderer>()) b->stateColorList.emplace_back(d);
    }
    b->hideNumberPlusOnDisabled = src.hideNumberPlusOnDisabled;
    b->activateFX = src.activateFX;
    b->overFXScale = src.overFXScale;
    b->quakeRange = src.quakeRange;
    go->SetActive(active);
    return b;
}

} // namespace

void WheelController::Start() {
    Init();
}

void WheelController::Init() {
    // A repeated call, such as Start after an explicit Init, must not clone the buttons again.
    if (!buttons.empty() || working) return;
    // The first visibleButtons entries are indexed without further checks later on, so the ring
    // must hold at least that many.
    if (static_cast<int>(bonusTypes.size()) < visibleButtons) {
        Log::Error("BonusTypes less then VisibleButtons", gameObject());
        return;
    }
    // The arc is divided by visibleButtons - 1, which has to be at least 1.
    if (visibleButtons < 2) {
        Log::Error("VisibleButtons less then 2: the wheel stays inert", gameObject());
        return;
    }
    if (!firstButton.alive()) {
        Log::Error("The wheel has no first button", gameObject());
        return;
    }
    CalcGeometry();
    InitButtons();
    // Must come before ArrangeButtons, which returns at once while this is false.
    working = true;
    ArrangeButtons();
}

void WheelController::CalcGeometry() {
    if (radiusFactor < 0 || radiusFactor > 1) {
        Log::Error("Invalid RadiusFactor [0..1]: " + std::to_string(radiusFactor), gameObject());
        radiusFactor = std::clamp(radiusFactor, 0.0f, 1.0f);
    }
    const float r = radius;
    const float f = radiusFactor;
    // The arc is the part of the circle cut off by a line at distance radius * radiusFactor from
    // the centre. A factor of 0.5 gives 120 degrees; three visible buttons then stand 60 degrees
    // apart, at 210, 270 and 330 degrees. The max keeps rounding from putting a negative number
    // under the root.
    angle = r > 0 ? 2 * std::asin(std::sqrt(std::max(0.0f, r * r - (r * f) * (r * f))) / r) : 0;
    curAngleOffset = 0;
    angleDelta = angle / static_cast<float>(visibleButtons - 1);
    startAngle = kDown - angle / 2;
}

void WheelController::InitButtons() {
    BonusSpriteButton* first = firstButton.get();
    buttons.clear();
    buttons.emplace_back(first);
    // All copies are taken before the first button gets its bonus and handlers in the loop below.
    for (size_t i = 1; i < bonusTypes.size(); ++i) {
        BonusSpriteButton* copy = CopyButton(*first, &transform());
        copy->transform().SetLocalPosition(Vec3::Zero());
        buttons.emplace_back(copy);
    }
    subs_.clear();
    for (size_t i = 0; i < buttons.size(); ++i) {
        BonusSpriteButton* b = buttons[i].get();
        b->bonus = bonusTypes[i];
        b->Init("");
        b->gameObject()->name = "Bonus" + std::to_string(static_cast<int>(b->bonus));
        // The handlers capture this wheel, so their subscriptions are held in subs_ and dropped in
        // OnDestroy.
        subs_.push_back(b->OnPress.Add([this](SpriteButton* s) { OnPressButton(s); }));
        subs_.push_back(b->OnRelease.Add([this](SpriteButton* s) { OnReleaseButton(s); }));
        b->gameObject()->SetActive(static_cast<int>(i) < visibleButtons);
    }
    ActivateBorderButtons(false);
}

// Switches the two end slots of the arc between NORMAL and NONACTIVE; the slots between them are
// not touched.
void WheelController::ActivateBorderButtons(bool flag) {
    if (buttons.empty() || visibleButtons < 1) return;
    const SpriteButton::STATE s = flag ? SpriteButton::STATE::NORMAL : SpriteButton::STATE::NONACTIVE;
    if (BonusSpriteButton* b = buttons.front().get()) b->SetState(s);
    if (BonusSpriteButton* b = buttons[static_cast<size_t>(visibleButtons - 1)].get()) b->SetState(s);
}

// Shifts the ring by one slot without a visible jump: each button that stays moves one index while
// the offset changes by one angleDelta the other way. With ring A B C D E, three visible, a slot
// of 1 and an offset of 0.6, C is hidden, the ring becomes E A B C D and the offset -0.4, so A
// still stands 0.6 past the first slot.
void WheelController::ReplaceButton(bool replaceLastButton) {
    // The old end buttons go back to NORMAL before the rotation, since one of them moves inward;
    // the new ends are set NONACTIVE afterwards.
    ActivateBorderButtons(true);
    const size_t v = static_cast<size_t>(visibleButtons);
    size_t slot = 0;
    if (replaceLastButton) {
        if (BonusSpriteButton* b = buttons[v - 1].get()) b->gameObject()->SetActive(false);
        std::rotate(buttons.rbegin(), buttons.rbegin() + 1, buttons.rend());
        slot = 0;
        curAngleOffset -= angleDelta;
    } else {
        if (BonusSpriteButton* b = buttons.front().get()) b->gameObject()->SetActive(false);
        std::rotate(buttons.begin(), buttons.begin() + 1, buttons.end());
        slot = v - 1;
        curAngleOffset += angleDelta;
    }
    // Showing has to follow hiding: when the ring holds no more buttons than are visible, both
    // steps act on the same button.
    if (BonusSpriteButton* b = buttons[slot].get()) b->gameObject()->SetActive(true);
    ActivateBorderButtons(false);
}

// Full size within maxScaleAngle of the lowest point, then a smooth fall to minScale. With
// maxScaleAngle 0 and minScale 0.5, halfway to the end slot gives t = 0.5, s = 0.5 and a scale of
// 0.75; the end slot gets 0.5.
Vec3 WheelController::GetAngleScale(float a) const {
    const float h = angle / 2;
    const float t =
        h > 0 ? std::clamp((std::fabs(startAngle + h - a) - maxScaleAngle) / h, 0.0f, 1.0f) : 0.0f;
    const float s = 3 * t * t - 2 * t * t * t;
    const float scale = minScale * s + (1 - s);
    return Vec3{scale, scale, 1};
}

Vec3 WheelController::GetAnglePosition(float a) const {
    return Vec3{std::cos(a) * radius, std::sin(a) * radius, 0};
}

void WheelController::ArrangeButtons() {
    if (!working) return;
    // At most one slot is shifted per call; a larger offset is left to the following calls.
    if (std::fabs(curAngleOffset) > angleDelta / 2) ReplaceButton(curAngleOffset > angleDelta / 2);
    for (int i = 0; i < visibleButtons; ++i) {
        BonusSpriteButton* b = buttons[static_cast<size_t>(i)].get();
        if (!b) continue;
        const float a = startAngle + curAngleOffset + static_cast<float>(i) * angleDelta;
        b->transform().SetLocalPosition(GetAnglePosition(a));
        b->transform().SetLocalScale(GetAngleScale(a));
    }
}

void WheelController::Turn(float offset) {
    curAngleOffset += offset;
    ArrangeButtons();
}

void WheelController::SetDisabled(bool flag) {
    disabled = flag;
    // Step returns early while disabled and would not see the release, so the drag is ended here.
    if (flag) isDragging = false;
    for (const Ref<BonusSpriteButton>& b : buttons)
        if (BonusSpriteButton* btn = b.get()) btn->disabled = flag;
}

void WheelController::UpdateBonusCounts() {
    const Profile* profile = Profile::current.get();
    // Hidden buttons get their counts too, so the number is already there when the ring brings
    // them in.
    for (const Ref<BonusSpriteButton>& b : buttons)
        if (BonusSpriteButton* btn = b.get())
            btn->SetCount(profile ? profile->GetBonuses(static_cast<int>(btn->bonus)) : 0);
}

void WheelController::OnPressButton(SpriteButton* /*btn*/) {
    Rocket::skipThisFrameUserControl = true;
}

void WheelController::OnReleaseButton(SpriteButton* s) {
    auto* btn = dynamic_cast<BonusSpriteButton*>(s);
    if (btn) OnSelect.Raise(btn->bonus);
}

Vec3 WheelController::GetCursorPos() const {
    const Camera* camera = Camera::main();
    if (!camera) return Vec3::Zero();
    const Vec3 w = camera->ScreenToWorldPoint(Input::mousePosition());
    return Vec3{w.x, w.y, 0};
}

// Recognises a drag in two stages: a press inside the touch zone arms it, and moving more than
// minDistToDrag in screen coordinates starts it. Letting go earlier disarms it, so a short click
// does not turn the wheel. It relies on Step having refreshed buttonPressed in the same frame.
bool WheelController::CheckDragStarted() {
    if (isStartDragPressed) {
        if (!buttonPressed) {
            isStartDragPressed = false;
            return false;
        }
        const Vec3 p = Input::mousePosition();
        const float dx = p.x - startDragScreenPosition.x;
        const float dy = p.y - startDragScreenPosition.y;
        if (std::sqrt(dx * dx + dy * dy) > minDistToDrag) {
            isStartDragPressed = false;
            return true;
        }
        return false;
    }
    if (!Input::GetMouseButtonDown(0)) return false;
    startDragScreenPosition = Input::mousePosition();
    const Vec3 c = GetCursorPos();
    const Vec3 at = transform().position();
    // The touch zone is given relative to the wheel's position; its right and upper edges do not
    // belong to it.
    const Rect z{touchZone.x + at.x, touchZone.y + at.y, touchZone.width, touchZone.height};
    if (c.x >= z.x && c.x < z.x + z.width && c.y >= z.y && c.y < z.y + z.height) {
        isStartDragPressed = true;
        Rocket::skipThisFrameUserControl = true;
    }
    return false;
}

void WheelController::Step(float dt) {
    if (disabled || !working) return;
    buttonPressed = Input::GetMouseButton(0);
    if (isDragging && !buttonPressed) {
        isDragging = false;
        // dragDelta still holds the previous frame's movement. The sign is turned round here and
        // again where the glide is subtracted, so the wheel goes on in the direction of the drag.
        targetPosDelta = Vec3{std::clamp(-moveDropSpeed * dragDelta.x, -moveDropMaxSpeed, moveDropMaxSpeed),
                              -moveDropSpeed * dragDelta.y, 0};
        return;
    }
    if (!isDragging && CheckDragStarted()) {
        isDragging = true;
        // Starting from the current cursor makes the first delta 0; the distance covered before
        // the drag was recognised does not make the wheel jump.
        dragFrom = GetCursorPos();
        for (const Ref<BonusSpriteButton>& b : buttons)
            if (BonusSpriteButton* btn = b.get(); btn && btn->state() == SpriteButton::STATE::PRESSED)
                btn->RessetPressed();
    }
    const Vec3 cursor = GetCursorPos();
    dragDelta = cursor - dragFrom;
    dragFrom = cursor;
    if (isDragging) {
        curAngleOffset += dragDelta.x * dragRotateFactor;
    } else if (targetPosDelta.x != 0) {
        const float k = moveElasticBreak * dt;
        const float x = targetPosDelta.x;
        // The max and min stop the glide at exactly 0, which ends this branch. From -0.2 with a
        // brake of 1 and a dt of 0.02 it becomes -0.18, and the offset grows by 0.18 times
        // dragRotateFactor.
        targetPosDelta.x = x > 0 ? std::max(0.0f, x - k) : std::min(0.0f, x + k);
        curAngleOffset -= targetPosDelta.x * dragRotateFactor;
    } else if (curAngleOffset == 0) {
        return;
    } else {
        // Past half a slot the wheel goes on to the next slot, whose ring shift then snaps it to 0.
        const float half = angleDelta / 2;
        const float target =
            std::fabs(curAngleOffset) < half ? 0 : (curAngleOffset > 0 ? angleDelta : -angleDelta);
        const float k = dovodkaBreak * dt;
        curAngleOffset = curAngleOffset < target ? std::min(target, curAngleOffset + k)
                                                 : std::max(target, curAngleOffset - k);
    }
    ArrangeButtons();
}

void WheelController::Update() {
    Step(Time::unscaledDeltaTime);
}

void WheelController::OnDestroy() {
    subs_.clear();
}

} // namespace bd
