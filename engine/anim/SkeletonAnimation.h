#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace bd {

// Stand-in for a skeletal animation player: plays the named animations of its data a number of
// times, reports their events, loops and ends; no bones are drawn. Advanced once per frame after
// Update by game time times `timeScale`.
class SkeletonAnimation final : public Component {
    BD_TYPE(SkeletonAnimation, Component)
public:
    static constexpr int kOwnSetting = -1;
    static constexpr int kForever = 0;

    // Plays `name` `playTimes` times (kForever: until stopped; kOwnSetting: for ever when the animation
    // loops, else once), replacing what played. False (and a warning logged) for an unknown name.
    bool Play(std::string_view name, int playTimes = kOwnSetting);
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && current_ && current_->name == name; }
    // The animation last started, playing or not; empty before the first.
    const std::string& lastAnimationName() const { return lastName_; }
    // Seconds into the current loop, and the loops completed.
    float currentTime() const { return time_; }
    int completedLoops() const { return loopsDone_; }
    // Advances by `dt` seconds of game time; the frame hook calls it.
    void Advance(float dt);

    std::shared_ptr<const SkeletonData> data;
    // Tint of the character's pictures.
    Color color = Color::White();
    // The material of the first texture atlas of the data, shared by every skeleton drawn with it;
    // null without one.
    MaterialPtr AtlasMaterial() const {
        return data && !data->atlasMaterials.empty() ? data->atlasMaterials.front() : nullptr;
    }
    float timeScale = 1;
    // Callbacks: the start of an animation, an event (animation, event name), the end of each loop,
    // the end of the last one.
    std::function<void(const std::string&)> onStart;
    std::function<void(const std::string&, const std::string&)> onEvent;
    std::function<void(const std::string&)> onLoopComplete;
    std::function<void(const std::string&)> onComplete;

    void OnEnable() override;
    void OnDisable() override;

private:
    void FireEvents(float from, float to, bool inclusive);

    const SkeletonAnimationData* current_ = nullptr;
    std::shared_ptr<const SkeletonData> currentData_;
    std::string lastName_;
    float time_ = 0;
    int playTimes_ = 1;
    int loopsDone_ = 0;
    bool playing_ = false;
    bool fresh_ = false;
    unsigned generation_ = 0;
};

} // namespace bd
