/*
 * Builds and samples the keyframe data that playback reads. The chainable builder methods each
 * append a track through NewTrack and fill it through AddKeys, which leaves the keys sorted by
 * time; AddEvent keeps events sorted too. Sampling and event firing rely on that order and do not
 * check it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace bd {

// Says how many of a key's four values count for this target; Sample leaves the remaining outputs
// at 0.
int AnimationTrack::Channels() const {
    switch (target) {
    case TrackTarget::Float:
    case TrackTarget::Int:
        return 1;
    case TrackTarget::Color:
        return 4;
    default:
        return 3;
    }
}

// Writes all four outputs even for a track without keys, so the blending code can add them up
// without asking for the channel count.
void AnimationTrack::Sample(float time, float out[4]) const {
    for (int i = 0; i < 4; ++i)
        out[i] = 0;
    if (keys.empty()) return;
    int n = Channels();
    // Times outside the keys hold the nearest end key. These two exits also ensure that the search
    // below finds a key with another before it.
    if (time <= keys.front().time) {
        std::copy(keys.front().v, keys.front().v + n, out);
        return;
    }
    if (time >= keys.back().time) {
        std::copy(keys.back().v, keys.back().v + n, out);
        return;
    }
    // Finds the first key later than `time`. Where several keys share a time, the last of them
    // becomes `a`, which gives a clean jump at that point.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    if (stepped || target == TrackTarget::Int || b.time <= a.time) {
        std::copy(a.v, a.v + n, out);
        return;
    }
    // With keys of 10 at time 1 and 20 at time 3, time 1.5 gives f = 0.25 and a value of 12.5.
    float f = (time - a.time) / (b.time - a.time);
    for (int i = 0; i < n; ++i)
        out[i] = a.v[i] + (b.v[i] - a.v[i]) * f;
}

// The reference points into tracks_, so callers finish with it before adding another track.
AnimationTrack& AnimationClip::NewTrack(TrackTarget target, std::string path, std::string property) {
    AnimationTrack t;
    t.target = target;
    t.path = std::move(path);
    t.property = std::move(property);
    tracks_.push_back(std::move(t));
    return tracks_.back();
}

namespace {

template <class T, class Fill>
void AddKeys(AnimationTrack& track, const std::vector<std::pair<float, T>>& keys, Fill fill) {
    for (auto& [time, value] : keys) {
        AnimationTrack::Key k;
        k.time = time;
        fill(value, k.v);
        track.keys.push_back(k);
    }
    // Keys may be given in any order; the stable sort keeps those with equal times in the order
    // given, which decides the value after a jump.
    std::stable_sort(
        track.keys.begin(), track.keys.end(),
        [](const AnimationTrack::Key& a, const AnimationTrack::Key& b) { return a.time < b.time; });
}

void FillVec3(const Vec3& v, float* o) {
    o[0] = v.x;
    o[1] = v.y;
    o[2] = v.z;
}

} // namespace

AnimationClip& AnimationClip::LocalPosition(std::string path,
                                            const std::vector<std::pair<float, Vec3>>& keys) {
    AddKeys(NewTrack(TrackTarget::LocalPosition, std::move(path), {}), keys, FillVec3);
    return *this;
}

AnimationClip& AnimationClip::LocalScale(std::string path, const std::vector<std::pair<float, Vec3>>& keys) {
    AddKeys(NewTrack(TrackTarget::LocalScale, std::move(path), {}), keys, FillVec3);
    return *this;
}

AnimationClip& AnimationClip::LocalEulerAngles(std::string path,
                                               const std::vector<std::pair<float, Vec3>>& keys) {
    AddKeys(NewTrack(TrackTarget::LocalEulerAngles, std::move(path), {}), keys, FillVec3);
    return *this;
}

AnimationClip& AnimationClip::FloatTrack(std::string property,
                                         const std::vector<std::pair<float, float>>& keys, bool stepped) {
    auto& t = NewTrack(TrackTarget::Float, {}, std::move(property));
    t.stepped = stepped;
    AddKeys(t, keys, [](float v, float* o) { o[0] = v; });
    return *this;
}

AnimationClip& AnimationClip::IntTrack(std::string property, const std::vector<std::pair<float, int>>& keys) {
    auto& t = NewTrack(TrackTarget::Int, {}, std::move(property));
    // Frame numbers and the like must not pass through values in between, so each key holds until
    // the next.
    t.stepped = true;
    AddKeys(t, keys, [](int v, float* o) { o[0] = static_cast<float>(v); });
    return *this;
}

AnimationClip& AnimationClip::ColorTrack(std::string property,
                                         const std::vector<std::pair<float, Color>>& keys) {
    AddKeys(NewTrack(TrackTarget::Color, {}, std::move(property)), keys, [](const Color& c, float* o) {
        o[0] = c.r;
        o[1] = c.g;
        o[2] = c.b;
        o[3] = c.a;
    });
    return *this;
}

// Gives one key per frame, counting down when `last` is below `first`: 5 to 3 at 10 fps yields 5
// at 0, 4 at 0.1 and 3 at 0.2. How long the last frame shows depends on the clip's length.
AnimationClip& AnimationClip::FrameSequence(std::string property, int first, int last, float fps) {
    std::vector<std::pair<float, int>> keys;
    if (fps <= 0) fps = 1;
    int step = last >= first ? 1 : -1;
    int i = 0;
    for (int f = first;; f += step, ++i) {
        keys.emplace_back(static_cast<float>(i) / fps, f);
        // Tested after the key is added, so `last` is included and equal ends give a single key.
        if (f == last) break;
    }
    return IntTrack(std::move(property), keys);
}

// Inserts after events of the same time, so those fire in the order added during a forward pass.
AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    return *this;
}

// Compares the property for Float, Int and Color tracks and the path for transform tracks. Returns
// the first match, or null.
const AnimationTrack* AnimationClip::FindTrack(TrackTarget target, std::string_view pathOrProperty) const {
    for (const auto& t : tracks_) {
        if (t.target != target) continue;
        bool named =
            target == TrackTarget::Float || target == TrackTarget::Int || target == TrackTarget::Color;
        if ((named ? t.property : t.path) == pathOrProperty) return &t;
    }
    return nullptr;
}

} // namespace bd
