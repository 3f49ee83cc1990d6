#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"
#include "foundation/ANCHOR.h"
#include "foundation/Utils.h"

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace bd {

class Camera;
struct RectOffset;

// Helpers the whole game calls on transforms, rectangles, anchors, random values, colours,
// cameras, particles, routines and containers.
class ExtensionMethods final {
public:
    ExtensionMethods() = delete;

    // Transforms.
    // Makes `child` a child of `parent` keeping its local values (so its world placement changes).
    static void AttachLocal(Transform& parent, Transform& child);
    static void SetPositionX(Transform& t, float x);
    static void SetPositionY(Transform& t, float y);
    static void SetPositionZ(Transform& t, float z);
    static void SetPositionXY(Transform& t, Vec2 pos);
    // Cuts the name before its first "(": "Ball(Clone)" becomes "Ball".
    static void RemoveCloneFromName(Object* object);

    // Rectangles (x, y, width, height).
    static Rect Offset(Rect r, float x, float y) { return {r.x + x, r.y + y, r.width, r.height}; }
    static Rect Offset(Rect r, Vec2 v) { return Offset(r, v.x, v.y); }
    static Rect Add(Rect r, Vec2 offset) { return Offset(r, offset); }
    static Rect Add(Rect r, float x, float y) { return Offset(r, x, y); }
    static Rect Add(Rect r, Rect parent) { return Offset(r, parent.x, parent.y); }
    static Vec2 Pos(Rect r) { return {r.x, r.y}; }
    static Vec2 Size(Rect r) { return {r.width, r.height}; }
    // Widened by h_add on each side, narrowed by v_add at top and bottom.
    static Rect GrowBy(Rect r, float h_add, float v_add) {
        return {r.x - h_add, r.y + v_add, r.width + 2 * h_add, r.height - 2 * v_add};
    }
    static Rect MirrorX(Rect r) { return {-(r.x + r.width), r.y, r.width, r.height}; }
    static Rect MirrorY(Rect r) { return {r.x, -(r.y + r.height), r.width, r.height}; }
    static Rect ScaleFromCenter(Rect r, float s) {
        return {r.x - (r.width * s - r.width) / 2, r.y - (r.height * s - r.height) / 2, r.width * s,
                r.height * s};
    }
    // The rectangle grown by the border `ro`, in the rectangle's own coordinates (its x and y unused).
    static Rect AddSize(const RectOffset& ro, Rect rect);

    // Anchors. GUI rectangles grow downward (top edge y), world rectangles upward (top edge y + height).
    // An anchor outside 0..8 gives a zero position.
    static bool IsAnchorTop(ANCHOR a);
    static bool IsAnchorBottom(ANCHOR a);
    static bool IsAnchorLeft(ANCHOR a);
    static bool IsAnchorRight(ANCHOR a);
    // Top-left corner of a w x h box anchored in `windowRect` (GUI units).
    static Vec3 CalcGUIAnchorPos(Rect windowRect, ANCHOR a, float width, float height);
    // `rect` placed at its anchored position, its own x and y acting as offsets.
    static Rect CalcGUIAnchorRect(Rect parentRect, ANCHOR a, Rect rect);
    // `rect`'s x and y are margins from the anchored edges.
    static Vec3 CalcGUIOffsetedAnchorPos(Rect windowRect, ANCHOR a, Rect rect);
    static Rect CalcGUIOffsetedAnchorRect(Rect parentRect, ANCHOR a, Rect rect);
    // The same in world units (y up): the corner is the box's lower-left one.
    static Vec3 CalcAnchorPos(Rect windowRect, ANCHOR a, float width, float height);
    static Rect CalcAnchorRect(Rect parentRect, ANCHOR a, Rect rect);
    // Moves a world position with the anchor point of its reference area when the area changes
    // from `referenceRect` to `newRect`: x follows the left edge, centre or right edge, y the top
    // edge, centre or bottom edge. An anchor outside 0..8 leaves it unchanged.
    static Vec3 RecalcRectPos(Rect referenceRect, Rect newRect, ANCHOR a, Vec3 pos);

    // Random values (engine random).
    static float RangeRandom(Vec2 v) { return Random::Range(v.x, v.y); }
    // An int in [trunc(v.x), trunc(v.y)], both ends included.
    static int RangeRandomInt(Vec2 v) {
        return Random::Range(static_cast<int>(v.x), static_cast<int>(v.y) + 1);
    }
    static float RangeLerp(Vec2 v, float k) { return v.x + (v.y - v.x) * math::Clamp01(k); }
    static Vec2 RandomPosInRect(Rect r) {
        float u1 = Random::value();
        float u2 = Random::value();
        return {r.x + r.width * u1, r.y + r.height * u2};
    }
    template <class N> static N Sign(N x) {
        static_assert(std::is_arithmetic_v<N>);
        return x > N(0) ? N(1) : (x < N(0) ? N(-1) : N(0));
    }
    // x or -x, each with chance one half.
    template <class N> static N RandomSign(N x) {
        static_assert(std::is_arithmetic_v<N>);
        return Random::value() > 0.5f ? x : -x;
    }

    // Colours: "#rrggbbaa" in lower-case hex, each channel trunc(clamp01(c) * 255).
    static std::string ToHex(Color color);
    // The same text from a byte colour's four bytes.
    static std::string ToHex(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    // Cameras. The world rectangle the camera sees, centred on the camera's x and y.
    static Rect CalcCameraViewRect(const Camera& camera);
    // Visible width and height in world units of an orthographic camera.
    static float OrhtoWidth(const Camera& camera);
    static float OrhtoHeight(const Camera& camera);

    // Particles. Stops every particle system on `go` and below it (`flag` does not matter); with
    // `detach_childs_emmiters` the direct children among them are detached, so that their particles
    // finish on their own before they go.
    static void SetAllPSEmit(GameObject& go, bool flag, bool detach_childs_emmiters);

    // Tweens. Adds to `p` a completion that destroys `obj` (when it still lives then).
    static Tween& OnCompleteDestroy(Tween& p, Object* obj);
    // A tween of the colour property read by `get` and written by `set` to from_color's r, g, b with
    // alpha 0.
    static TweenPtr FadeOut(TweenTarget target, PropertyTween<Color>::Getter get,
                            PropertyTween<Color>::Setter set, Color from_color, float duration);

    // Starts on `owner` a routine that calls `fn` once per frame, the first time at once, until it
    // answers true.
    static RoutineHandle WaitUntilTrue(Component& owner, std::function<bool()> fn);

    // Containers. The default of a type is its zero value (null, 0, false, transparent black).
    template <class T> static T DefaultOf() {
        if constexpr (std::is_same_v<T, Color>)
            return Color::Clear();
        else
            return T{};
    }
    template <class T>
    static T SafeAt(const std::vector<T>* list, int index, std::type_identity_t<T> defaultValue) {
        return list ? SafeAt(*list, index, std::move(defaultValue)) : defaultValue;
    }
    template <class T> static T SafeAt(const std::vector<T>* list, int index) {
        return SafeAt(list, index, DefaultOf<T>());
    }
    template <class T>
    static T SafeAt(const std::vector<T>& list, int index, std::type_identity_t<T> defaultValue) {
        return Valid(list, index) ? list[static_cast<size_t>(index)] : defaultValue;
    }
    template <class T> static T SafeAt(const std::vector<T>& list, int index) {
        return SafeAt(list, index, DefaultOf<T>());
    }
    template <class T, size_t N> static T SafeAt(const std::array<T, N>& array, int index) {
        return Valid(array, index) ? array[static_cast<size_t>(index)] : DefaultOf<T>();
    }
    template <class C> static bool Valid(const C& list, int index) {
        return index >= 0 && static_cast<size_t>(index) < list.size();
    }
    // The last element; throws std::out_of_range for an empty container.
    template <class C> static const typename C::value_type& Last(const C& list) {
        if (list.empty()) throw std::out_of_range("Last of an empty container");
        return list[list.size() - 1];
    }
    template <class C> static typename C::value_type& Last(C& list) {
        if (list.empty()) throw std::out_of_range("Last of an empty container");
        return list[list.size() - 1];
    }
    // An element at an engine-random index; throws std::out_of_range for an empty list.
    template <class C> static const typename C::value_type& RandomElement(const C& list) {
        if (list.empty()) throw std::out_of_range("RandomElement of an empty container");
        return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
    }
    // Fisher-Yates shuffle in place, drawing from Utils::OrderRandom().
    template <class T> static void Shuffle(std::vector<T>& list) {
        RandomGen& rnd = Utils::OrderRandom();
        size_t n = list.size();
        while (n > 1) {
            size_t k = static_cast<size_t>(rnd.Below(n));
            --n;
            std::swap(list[k], list[n]);
        }
    }
    // A copy one shorter, without the element at `index`; throws std::out_of_range outside it.
    template <class T> static std::vector<T> RemoveAt(const std::vector<T>& array, int index) {
        if (!Valid(array, index)) throw std::out_of_range("RemoveAt index " + std::to_string(index));
        std::vector<T> out;
        out.reserve(array.size() - 1);
        for (size_t i = 0; i < array.size(); ++i)
            if (i != static_cast<size_t>(index)) out.push_back(array[i]);
        return out;
    }
    // x's elements, then y's; throws std::invalid_argument naming the missing one.
    template <class T> static std::vector<T> Concat(const std::vector<T>* x, const std::vector<T>* y) {
        if (!x) throw std::invalid_argument("x");
        if (!y) throw std::invalid_argument("y");
        std::vector<T> out(*x);
        out.insert(out.end(), y->begin(), y->end());
        return out;
    }
    template <class T> static std::vector<T> Concat(const std::vector<T>& x, const std::vector<T>& y) {
        return Concat(&x, &y);
    }
    // The node `offset` steps after `node` in a linked list, `node` for offset <= 0, `end` when
    // the list ends first.
    template <class It> static It Advance(It node, It end, int offset) {
        for (int i = 0; i < offset && node != end; ++i)
            ++node;
        return node;
    }

    // Scene look-ups.
    template <class T> static T* FindObjectOfType() { return World::FindObjectOfType<T>(); }
    // The T on the scene object named `name`, or null when there is no such object.
    template <class T> static T* FindObjectOfTypeAndName(std::string_view name) {
        GameObject* go = World::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

} // namespace bd
