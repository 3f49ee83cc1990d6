#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class Transform;

// Plays keyframed clips on its object: transform tracks on the object and its children, named
// properties through bound setters, events by name. Advanced once per frame after Update by game
// time (a time scale of 0 stops it).
class Animation final : public Component {
    BD_TYPE(Animation, Component)
public:
    Animation();
    ~Animation() override;

    // Adds a clip under `name` (the clip's own name when empty); the first one added becomes the default.
    AnimationState& AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    const std::vector<std::unique_ptr<AnimationState>>& States() const { return states_; }

    // Setters of the named properties that Float, Int and Color tracks animate.
    void BindFloat(std::string property, std::function<void(float)> setter);
    void BindInt(std::string property, std::function<void(int)> setter);
    void BindColor(std::string property, std::function<void(const Color&)> setter);
    // Calls `fn` for every event of this name that playback passes.
    void OnEvent(std::string name, std::function<void(const AnimationEvent&)> fn);
    // Called for every event, after the named handlers.
    std::function<void(const AnimationEvent&)> onAnyEvent;

    // Plays the default clip, or a named one, stopping the others; a clip already playing goes on
    // where it is. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Fades the named clip in and every other out over `fadeLength` seconds.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Applies the pose of the playing clips at their present times; fires no events.
    void Sample();
    // Advances by `dt` seconds, firing events and applying the pose; the frame hook calls it.
    void Advance(float dt);

    // Plays the default clip when the component starts.
    bool playAutomatically = true;
    std::string defaultClip;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationState* State(std::string_view name);
    void Enable(AnimationState& s);
    void FireEvents(AnimationState& s, float from, float to);
    void FireEvent(const AnimationEvent& e);
    void ApplyPose();
    Transform* Resolve(const std::string& path);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::map<std::string, std::function<void(float)>, std::less<>> floats_;
    std::map<std::string, std::function<void(int)>, std::less<>> ints_;
    std::map<std::string, std::function<void(const Color&)>, std::less<>> colors_;
    std::map<std::string, std::vector<std::function<void(const AnimationEvent&)>>, std::less<>> handlers_;
    bool started_ = false;
};

} // namespace bd
