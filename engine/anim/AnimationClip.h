#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bd {

// What a clip does at its end.
enum class WrapMode {
    Once,         // stops at the end
    Loop,         // starts again
    PingPong,     // runs back and forth
    ClampForever, // holds the last pose and keeps playing
};

// What a track animates: the transform of the object (or of a child), or a named property bound on
// the player (a sprite's frame index or colour, an alpha...).
enum class TrackTarget { LocalPosition, LocalScale, LocalEulerAngles, Float, Int, Color };

// A named mark on a clip's time line; playing past it calls the handlers of that name.
struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// Keys of one animated value; each value has up to four channels (x y z, r g b a, or one number).
struct AnimationTrack {
    TrackTarget target = TrackTarget::LocalPosition;
    std::string path;     // child path below the animated object, "a/b"; empty for the object itself
    std::string property; // name of a bound property (Float, Int, Color tracks)
    bool stepped = false; // holds each key until the next (Int tracks always do)
    struct Key {
        float time = 0;
        float v[4] = {0, 0, 0, 0};
    };
    std::vector<Key> keys; // sorted by time

    // The channels at `time`, interpolated linearly between keys, held outside them.
    void Sample(float time, float out[4]) const;
    int Channels() const;
};

// Keyframed animation data, shared by every player that plays it (keep it in a shared_ptr).
class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once)
        : name(std::move(name)), length(length > 0 ? length : 0), wrapMode(wrap) {}

    AnimationClip& LocalPosition(std::string path, const std::vector<std::pair<float, Vec3>>& keys);
    AnimationClip& LocalScale(std::string path, const std::vector<std::pair<float, Vec3>>& keys);
    AnimationClip& LocalEulerAngles(std::string path, const std::vector<std::pair<float, Vec3>>& keys);
    AnimationClip& FloatTrack(std::string property, const std::vector<std::pair<float, float>>& keys,
                              bool stepped = false);
    // Whole numbers held from key to key, e.g. a sprite's frame index.
    AnimationClip& IntTrack(std::string property, const std::vector<std::pair<float, int>>& keys);
    AnimationClip& ColorTrack(std::string property, const std::vector<std::pair<float, Color>>& keys);
    // Sprite frames shown one after another, `fps` per second, from frame `first` to `last`.
    AnimationClip& FrameSequence(std::string property, int first, int last, float fps);
    AnimationClip& AddEvent(AnimationEvent event);
    AnimationClip& AddEvent(float time, std::string name) {
        AnimationEvent e;
        e.time = time;
        e.name = std::move(name);
        return AddEvent(std::move(e));
    }

    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    // Sorted by time.
    const std::vector<AnimationEvent>& events() const { return events_; }
    const AnimationTrack* FindTrack(TrackTarget target, std::string_view pathOrProperty) const;

    std::string name;
    float length;
    WrapMode wrapMode;

private:
    AnimationTrack& NewTrack(TrackTarget target, std::string path, std::string property);

    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

} // namespace bd
