#pragma once

#include "engine/core/Math.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace bd {

class Transform;

// Makes tweens and drives them once per frame (after Update, before routines), from the scaled
// frame time, or the unscaled one for real-time tweens. A tween moves first in the frame after the
// one it was made in. Tweens outlive scene loads; a tween whose target object died is dropped
// without callbacks. Main thread only.
class Tweens final {
public:
    // Any value through a getter and a setter.
    template <class T>
    static std::shared_ptr<PropertyTween<T>> To(TweenTarget target, typename PropertyTween<T>::Getter get,
                                                typename PropertyTween<T>::Setter set, T end,
                                                float duration) {
        auto t = std::make_shared<PropertyTween<T>>(std::move(target), std::move(get), std::move(set), end,
                                                    duration);
        Add(t);
        return t;
    }
    // A field that lives as long as `target` (e.g. a window's rectangle).
    template <class T>
    static std::shared_ptr<PropertyTween<T>> FieldTo(TweenTarget target, T* field, T end, float duration) {
        return To<T>(
            std::move(target), [field] { return *field; }, [field](const T& v) { *field = v; }, end,
            duration);
    }

    static TweenPtr MoveTo(Transform& t, Vec3 position, float duration);
    static TweenPtr MoveLocalTo(Transform& t, Vec3 localPosition, float duration);
    static TweenPtr ScaleTo(Transform& t, Vec3 localScale, float duration);
    static TweenPtr RotateTo(Transform& t, Quat rotation, float duration);
    static TweenPtr RotateLocalTo(Transform& t, Quat localRotation, float duration);
    static TweenPtr ColorTo(TweenTarget target, PropertyTween<Color>::Getter get,
                            PropertyTween<Color>::Setter set, Color end, float duration);
    // Only the alpha of a colour; its other channels are left as they are each time.
    static TweenPtr AlphaTo(TweenTarget target, PropertyTween<Color>::Getter get,
                            PropertyTween<Color>::Setter set, float alpha, float duration);
    static TweenPtr RectTo(TweenTarget target, Rect* field, Rect end, float duration);
    static TweenPtr FloatTo(TweenTarget target, PropertyTween<float>::Getter get,
                            PropertyTween<float>::Setter set, float end, float duration);
    static TweenPtr IntTo(TweenTarget target, PropertyTween<int>::Getter get, PropertyTween<int>::Setter set,
                          int end, float duration);
    // Along a Catmull-Rom curve from the transform's position through `points`, at `speed` world
    // units per second along the curve (linear ease: the speed stays constant).
    static TweenPtr PathAtSpeed(Transform& t, std::vector<Vec3> points, float speed);
    // The point at `k` in [0, 1] of a Catmull-Rom curve through `points`, by length along the curve.
    static Vec3 CatmullRomAt(const std::vector<Vec3>& points, float k);
    // The length of that curve.
    static float CatmullRomLength(const std::vector<Vec3>& points);
    // An empty sequence, playing; fill it in the same frame.
    static std::shared_ptr<Sequence> NewSequence(TweenTarget target = {});

    // Calls on every tween whose target key is `key`; each answers how many tweens it touched.
    static int Kill(const void* key, bool complete = false);
    static int Complete(const void* key);
    static int Rewind(const void* key);
    static int Pause(const void* key);
    static int Play(const void* key);
    static int GoTo(const void* key, float seconds, bool andPlay = false);
    static bool IsTweening(const void* key);
    static std::vector<TweenPtr> TweensOf(const void* key);

    static int KillAll(bool complete = false);
    // Kills every tween that has a dead target (also inside sequences), and with `alsoTargetless`
    // every tween made without any target; answers how many.
    static int ClearDead(bool alsoTargetless = false);
    // Live tweens, not counting those inside sequences.
    static size_t Count();

    // One frame of every tween; the frame hook calls it.
    static void Update();

private:
    static void Add(const TweenPtr& t);
    static void EnsureInstalled();
    template <class Fn> static int ForKey(const void* key, Fn&& fn);
};

} // namespace bd
