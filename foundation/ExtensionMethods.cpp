/*
 * Stateless helpers for transforms, anchored rectangles, colours, cameras, particles and tweens.
 * The anchor functions split an anchor into a column and a row, then solve each axis separately
 * with Place or Edge. GUI variants take y as growing downward; the world variants flip the row
 * with 2 - Row because their y grows upward. Using the wrong family swaps top and bottom but
 * leaves x correct.
 */
#include "foundation/ExtensionMethods.h"

#include "engine/gui/GUIStyle.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <cstdio>

namespace bd {

namespace {

int Index(ANCHOR a) {
    return static_cast<int>(a);
}
// An enum class can hold any int through a cast, so callers test this before they use Column or
// Row.
bool Known(ANCHOR a) {
    return Index(a) >= 0 && Index(a) <= 8;
}
// 0 left, 1 middle, 2 right; 0 top, 1 middle, 2 bottom (only for known anchors).
int Column(ANCHOR a) {
    // RIGHT_MIDDLE is 5: column 5 % 3 = 2, and row 5 / 3 = 1.
    return Index(a) % 3;
}
int Row(ANCHOR a) {
    return Index(a) / 3;
}

// Position along one axis of a box of `size` anchored at part 0 (low edge), 1 (centre) or 2
// (high edge) of the span [start, start + extent).
float Place(int part, float start, float extent, float size) {
    // For a span from 0 to 100 and a size of 20, parts 0, 1 and 2 give 0, 40 and 80.
    switch (part) {
    case 0:
        return start;
    case 1:
        return start + extent / 2 - size / 2;
    default:
        return start + extent - size;
    }
}

// The span's low edge, centre or high edge.
float Edge(int part, float start, float extent) {
    switch (part) {
    case 0:
        return start;
    case 1:
        return start + extent / 2;
    default:
        return start + extent;
    }
}

Routine CallUntilTrue(std::function<bool()> fn) {
    // The condition is tested before the first wait, so one that already holds ends the routine
    // without waiting a frame.
    while (!fn())
        co_await NextFrame{};
}

} // namespace

void ExtensionMethods::AttachLocal(Transform& parent, Transform& child) {
    child.SetParent(&parent, false);
}

void ExtensionMethods::SetPositionX(Transform& t, float x) {
    Vec3 p = t.position();
    p.x = x;
    t.SetPosition(p);
}

void ExtensionMethods::SetPositionY(Transform& t, float y) {
    Vec3 p = t.position();
    p.y = y;
    t.SetPosition(p);
}

void ExtensionMethods::SetPositionZ(Transform& t, float z) {
    Vec3 p = t.position();
    p.z = z;
    t.SetPosition(p);
}

void ExtensionMethods::SetPositionXY(Transform& t, Vec2 pos) {
    t.SetPosition({pos.x, pos.y, t.position().z});
}

void ExtensionMethods::RemoveCloneFromName(Object* object) {
    if (!object) return;
    size_t paren = object->name.find('(');
    // Cuts at the first parenthesis: "Enemy(Clone)" becomes "Enemy". A space before it stays, so
    // "Gate (2)" becomes "Gate " with the space.
    if (paren != std::string::npos) object->name.resize(paren);
}

Rect ExtensionMethods::AddSize(const RectOffset& ro, Rect rect) {
    // The origin is relative to the rectangle's own corner: its x and y play no part, only its
    // size does.
    return {static_cast<float>(-ro.left), static_cast<float>(-ro.top),
            rect.width + static_cast<float>(ro.horizontal()),
            rect.height + static_cast<float>(ro.vertical())};
}

bool ExtensionMethods::IsAnchorTop(ANCHOR a) {
    return Known(a) && Row(a) == 0;
}
bool ExtensionMethods::IsAnchorBottom(ANCHOR a) {
    return Known(a) && Row(a) == 2;
}
bool ExtensionMethods::IsAnchorLeft(ANCHOR a) {
    return Known(a) && Column(a) == 0;
}
bool ExtensionMethods::IsAnchorRight(ANCHOR a) {
    return Known(a) && Column(a) == 2;
}

Vec3 ExtensionMethods::CalcGUIAnchorPos(Rect r, ANCHOR a, float width, float height) {
    if (!Known(a)) return {};
    return {Place(Column(a), r.x, r.width, width), Place(Row(a), r.y, r.height, height), 0};
}

Rect ExtensionMethods::CalcGUIAnchorRect(Rect parentRect, ANCHOR a, Rect rect) {
    Vec3 p = CalcGUIAnchorPos(parentRect, a, rect.width, rect.height);
    // The rectangle's x and y act as a shift added to the anchored place, in the same direction
    // for every anchor.
    return {rect.x + p.x, rect.y + p.y, rect.width, rect.height};
}

Vec3 ExtensionMethods::CalcGUIOffsetedAnchorPos(Rect w, ANCHOR a, Rect r) {
    if (!Known(a)) return {};
    // Here the offset is an inset from the anchored edge. With a parent from 0 to 100, r.x = 10
    // and width 20, a right anchor gives 100 - 30 = 70, leaving a gap of 10 on the right;
    // CalcGUIAnchorRect would give 90. A middle anchor gives 50 - 15 = 35.
    float x = Column(a) == 0 ? w.x + r.x : Place(Column(a), w.x, w.width, r.width + r.x);
    float y = Row(a) == 0 ? w.y + r.y : Place(Row(a), w.y, w.height, r.height + r.y);
    return {x, y, 0};
}

Rect ExtensionMethods::CalcGUIOffsetedAnchorRect(Rect parentRect, ANCHOR a, Rect rect) {
    Vec3 p = CalcGUIOffsetedAnchorPos(parentRect, a, rect);
    return {p.x, p.y, rect.width, rect.height};
}

Vec3 ExtensionMethods::CalcAnchorPos(Rect r, ANCHOR a, float width, float height) {
    if (!Known(a)) return {};
    // World rows run upward: the top row sits at the high edge.
    return {Place(Column(a), r.x, r.width, width), Place(2 - Row(a), r.y, r.height, height), 0};
}

Rect ExtensionMethods::CalcAnchorRect(Rect parentRect, ANCHOR a, Rect rect) {
    Vec3 p = CalcAnchorPos(parentRect, a, rect.width, rect.height);
    return {rect.x + p.x, rect.y + p.y, rect.width, rect.height};
}

Vec3 ExtensionMethods::RecalcRectPos(Rect ref, Rect now, ANCHOR a, Vec3 pos) {
    if (!Known(a)) return pos;
    int column = Column(a), row = 2 - Row(a); // world y: bottom row is the low edge
    // Shifts the position by as much as the anchor point itself moved between the two rectangles.
    // If the width grows from 100 to 120 at the same x, a right anchor moves by 20, a centre one
    // by 10 and a left one not at all.
    pos.x += Edge(column, now.x, now.width) - Edge(column, ref.x, ref.width);
    pos.y += Edge(row, now.y, now.height) - Edge(row, ref.y, ref.height);
    return pos;
}

std::string ExtensionMethods::ToHex(Color color) {
    // Clamping comes first, since converting an out-of-range float to uint8_t is undefined. The
    // fraction is cut off, not rounded: 0.5 gives 127.5 and so 7f.
    auto byte = [](float c) { return static_cast<uint8_t>(math::Clamp01(c) * 255.0f); };
    return ToHex(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string ExtensionMethods::ToHex(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Exactly large enough: the hash sign, eight hex digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", r, g, b, a);
    return text;
}

Rect ExtensionMethods::CalcCameraViewRect(const Camera& camera) {
    // The size comes from two opposite viewport corners, and the absolute differences keep it
    // positive. The rectangle is then centred on the camera's position.
    Vec3 low = camera.ViewportToWorldPoint({0, 0, 0});
    Vec3 high = camera.ViewportToWorldPoint({1, 1, 0});
    float w = std::fabs(high.x - low.x), h = std::fabs(high.y - low.y);
    Vec3 at = camera.transform().position();
    return {at.x - w / 2, at.y - h / 2, w, h};
}

float ExtensionMethods::OrhtoWidth(const Camera& camera) {
    // orthographicSize is half the view height: size 5 with aspect 1.6 gives a width of 16 and a
    // height of 10.
    return camera.orthographicSize * camera.aspect() * 2;
}

float ExtensionMethods::OrhtoHeight(const Camera& camera) {
    return camera.orthographicSize * 2;
}

void ExtensionMethods::SetAllPSEmit(GameObject& go, bool /*flag*/, bool detach_childs_emmiters) {
    for (ParticleSystem* ps : go.GetComponentsInChildren<ParticleSystem>()) {
        // Only systems on direct children are detached; those on the object itself or deeper down
        // are stopped.
        if (detach_childs_emmiters && ps->transform().parent() == &go.transform())
            ps->Detach();
        else
            ps->Stop();
    }
}

Tween& ExtensionMethods::OnCompleteDestroy(Tween& p, Object* obj) {
    return p.OnComplete(Utils::OnCompleteDestroy, {ObjectParam(obj)});
}

TweenPtr ExtensionMethods::FadeOut(TweenTarget target, PropertyTween<Color>::Getter get,
                                   PropertyTween<Color>::Setter set, Color from_color, float duration) {
    // from_color only supplies the red, green and blue of the end colour and is not applied as a
    // start value here. If the current colour differs from it, those channels are tweened as well.
    return Tweens::ColorTo(std::move(target), std::move(get), std::move(set),
                           Color{from_color.r, from_color.g, from_color.b, 0}, duration);
}

RoutineHandle ExtensionMethods::WaitUntilTrue(Component& owner, std::function<bool()> fn) {
    // The condition is moved into the routine's by-value parameter, which lives in the coroutine
    // frame and so lasts across the waits.
    return owner.StartRoutine(CallUntilTrue(std::move(fn)));
}

} // namespace bd
