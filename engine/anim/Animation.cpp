/*
 * Drives weighted clip playback for one object. Each frame the tick hook calls Advance, which
 * moves every enabled state's fade and time, fires the events passed, and then has ApplyPose blend
 * the states and write to transforms and bound setters. Play, CrossFade and Stop change only the
 * states, so the pose follows at the next Advance or Sample. Handlers and setters may call back
 * into these methods, so generation_ is raised whenever a state starts or stops, and a running
 * loop compares it to learn whether its run has ended.
 */
#include "engine/anim/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TickList.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

// Caps the loops walked in one frame, so a tiny clip and a huge step cannot stall the frame.
constexpr int kMaxLoopsPerStep = 64;

// The state's time is never wrapped during playback; it is folded into the clip only here, for
// sampling. With length 2 and time 2.5, Loop samples at 0.5 and PingPong at 1.5, while the other
// modes hold at 2.
float LocalTime(const AnimationState& s) {
    float len = s.length();
    if (len <= 0) return 0;
    switch (s.wrapMode) {
    case WrapMode::Loop:
        return math::Repeat(s.time, len);
    case WrapMode::PingPong:
        return math::PingPong(s.time, len);
    default:
        return std::clamp(s.time, 0.0f, len);
    }
}

} // namespace

Animation::Animation() = default;

Animation::~Animation() = default;

// Adding under a name already in use swaps the clip inside the existing state, so pointers to that
// state stay good; its wrap mode is taken from the new clip.
AnimationState& Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (name.empty() && clip) name = clip->name;
    AnimationState* s = State(name);
    if (!s) {
        states_.push_back(std::make_unique<AnimationState>());
        s = states_.back().get();
        s->name = name;
    }
    s->clip = std::move(clip);
    s->wrapMode = s->clip ? s->clip->wrapMode : WrapMode::Once;
    if (defaultClip.empty()) defaultClip = name;
    return *s;
}

AnimationState* Animation::State(std::string_view name) {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    return State(name);
}

// Binding a property again replaces its earlier setter, whereas OnEvent adds one more handler to
// the name.
void Animation::BindFloat(std::string property, std::function<void(float)> setter) {
    floats_[std::move(property)] = std::move(setter);
}

void Animation::BindInt(std::string property, std::function<void(int)> setter) {
    ints_[std::move(property)] = std::move(setter);
}

void Animation::BindColor(std::string property, std::function<void(const Color&)> setter) {
    colors_[std::move(property)] = std::move(setter);
}

void Animation::OnEvent(std::string name, std::function<void(const AnimationEvent&)> fn) {
    handlers_[std::move(name)].push_back(std::move(fn));
}

// An enabled state is left as it is, which lets a repeated Play go on without a restart. Otherwise
// a negative speed starts from the clip's end, and fresh_ lets the first step include an event
// lying exactly at the start time.
void Animation::Enable(AnimationState& s) {
    if (s.enabled) return;
    s.enabled = true;
    s.time = s.speed < 0 ? s.length() : 0.0f;
    s.fresh_ = true;
    ++s.generation_;
}

bool Animation::Play() {
    return Play(defaultClip);
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = State(name);
    // Checked before the others are stopped, so a wrong name leaves the current playback alone.
    if (!target || !target->clip) return false;
    for (auto& s : states_) {
        if (s.get() == target || !s->enabled) continue;
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
        ++s->generation_;
    }
    Enable(*target);
    // Cancels a fade left over from CrossFade, which would otherwise keep moving the weight.
    target->weight = 1;
    target->fadeRate_ = 0;
    target->fadeTarget_ = 1;
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    if (fadeLength <= 0) return Play(name);
    AnimationState* target = State(name);
    if (!target || !target->clip) return false;
    bool othersPlaying = false;
    for (auto& s : states_) {
        if (s.get() == target || !s->enabled) continue;
        othersPlaying = true;
        s->fadeTarget_ = 0;
        // The rate is for a full 0 to 1 change: with a fadeLength of 0.5 it is 2 per second, so a
        // state at weight 0.5 is gone after 0.25 seconds. Advance disables it once it reaches 0.
        s->fadeRate_ = 1 / fadeLength;
    }
    // Must be read before Enable sets the flag. A state already playing keeps its weight and fades
    // on from there; a new one starts at 0, or at full weight when there is nothing to fade from.
    bool wasPlaying = target->enabled;
    Enable(*target);
    if (!wasPlaying) target->weight = othersPlaying ? 0.0f : 1.0f;
    target->fadeTarget_ = 1;
    target->fadeRate_ = 1 / fadeLength;
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
        ++s->generation_;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = State(name)) {
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
        ++s->generation_;
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    for (auto& s : states_)
        if (s->name == name) return s->enabled;
    return false;
}

void Animation::Start() {
    started_ = true;
    if (playAutomatically && !IsPlaying()) Play();
}

// Before the first Start this only registers the tick; later enables also start the default clip
// if nothing plays. Disabling leaves the states enabled at their times, so they resume here.
void Animation::OnEnable() {
    TickList<Animation>::Add(this, [](Animation& a) { a.Advance(Time::deltaTime); });
    if (started_ && playAutomatically && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    TickList<Animation>::Remove(this);
}

void Animation::FireEvent(const AnimationEvent& e) {
    auto it = handlers_.find(e.name);
    if (it != handlers_.end()) {
        // Works on a copy, because a handler may register more handlers for the same name and so
        // move the vector being walked.
        auto fns = it->second;
        for (auto& fn : fns)
            World::SafeCall(this, "AnimationEvent", [&] { fn(e); });
    }
    if (onAnyEvent) {
        auto fn = onAnyEvent;
        World::SafeCall(this, "AnimationEvent", [&] { fn(e); });
    }
}

// Takes unwrapped times and fires events in the half-open range after `from` up to and including
// `to`, so an event on a frame boundary fires once. Playback at negative speed fires none.
void Animation::FireEvents(AnimationState& s, float from, float to) {
    bool inclusive = s.fresh_;
    s.fresh_ = false;
    if (!s.clip || s.clip->events().empty() || s.speed < 0) return;
    if (to <= from && !inclusive) return;
    auto clip = s.clip; // handlers may replace the state's clip
    const auto& events = clip->events();
    float len = clip->length;
    unsigned gen = s.generation_;
    auto still = [&] { return s.enabled && s.generation_ == gen; };
    // Fires the events of one pass over the local range lo..hi (descending when `back`).
    auto pass = [&](float lo, float hi, bool incl, bool back) {
        if (!back) {
            for (const auto& e : events) {
                if ((incl ? e.time >= lo : e.time > lo) && e.time <= hi) {
                    FireEvent(e);
                    if (!still()) return false;
                }
            }
        } else {
            // Walks a ping-pong return leg, where the local time is len minus the distance
            // covered. With length 2, a step from 2.5 to 3 gives lo 0.5 and hi 1, firing events
            // below 1.5 down to 1, latest first.
            for (auto it = events.rbegin(); it != events.rend(); ++it) {
                if ((incl ? it->time <= len - lo : it->time < len - lo) && it->time >= len - hi) {
                    FireEvent(*it);
                    if (!still()) return false;
                }
            }
        }
        return true;
    };
    if (len <= 0) {
        if (inclusive) pass(0, 0, true, false);
        return;
    }
    // Time runs on past the end under ClampForever, so once `from` has reached the length there is
    // nothing left to fire.
    if (s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::ClampForever) {
        if (from < len || inclusive) pass(from, std::min(to, len), inclusive, false);
        return;
    }
    // Splits the step into one pass per loop. With length 2, a step from 1.5 to 4.5 in Loop mode
    // covers 1.5 to 2, then 0 to 2, then 0 to 0.5, so an event at 0 fires twice.
    long k0 = static_cast<long>(std::floor(from / len));
    long k1 = static_cast<long>(std::floor(to / len));
    k1 = std::min(k1, k0 + kMaxLoopsPerStep);
    for (long k = k0; k <= k1; ++k) {
        float base = static_cast<float>(k) * len;
        float lo = std::max(from, base) - base;
        float hi = std::min(to, base + len) - base;
        bool pingPong = s.wrapMode == WrapMode::PingPong;
        bool back = pingPong && (k & 1);
        // A loop's start is a new point on the time line; a ping-pong turn is the point just passed.
        bool incl = k == k0 ? inclusive : !pingPong;
        if (!pass(lo, hi, incl, back)) return;
    }
}

void Animation::Advance(float dt) {
    std::vector<std::pair<AnimationState*, unsigned>> finished;
    // Indexed because an event handler may add a clip and grow states_; the reference stays valid
    // since each state is its own heap object.
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = *states_[i];
        if (!s.enabled) continue;
        if (s.fadeRate_ > 0) {
            s.weight = math::MoveTowards(s.weight, s.fadeTarget_, s.fadeRate_ * dt);
            if (s.weight == s.fadeTarget_) {
                s.fadeRate_ = 0;
                if (s.fadeTarget_ <= 0) {
                    s.enabled = false;
                    s.time = 0;
                    ++s.generation_;
                    continue;
                }
            }
        }
        unsigned gen = s.generation_;
        float from = s.time;
        s.time += dt * s.speed;
        FireEvents(s, from, s.time);
        // A handler stopped or restarted this state, so its time now belongs to another run and
        // must not be clamped or finished here.
        if (!s.enabled || s.generation_ != gen) continue;
        float len = s.length();
        if (s.wrapMode == WrapMode::Once &&
            ((s.speed >= 0 && s.time >= len) || (s.speed < 0 && s.time <= 0))) {
            // The state stays enabled until ApplyPose has run, so the end pose is applied even
            // when the step overshoots it. ClampForever never gets here and stays playing.
            s.time = s.speed >= 0 ? len : 0.0f;
            finished.emplace_back(&s, gen);
        }
    }
    ApplyPose();
    for (auto& [s, gen] : finished) {
        // A bound setter called by ApplyPose may have restarted the state; the new run must not be
        // ended.
        if (!s->enabled || s->generation_ != gen) continue;
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
        ++s->generation_;
    }
}

void Animation::Sample() {
    ApplyPose();
}

// Walks the slash-separated path one child at a time. An empty path gives the object's own
// transform, and a null result makes ApplyPose skip the track.
Transform* Animation::Resolve(const std::string& path) {
    Transform* t = &transform();
    size_t start = 0;
    while (t && start < path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part(path.data() + start,
                              (slash == std::string::npos ? path.size() : slash) - start);
        t = t->Find(part);
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return t;
}

// Blends tracks that share target, path and property, then writes each result once. The sum is
// divided by the weight of the clips that have the track: values 10 and 20 at weights 0.75 and
// 0.25 give 12.5, but a clip alone on its track gives its full value at any weight.
void Animation::ApplyPose() {
    struct Acc {
        const AnimationTrack* track;
        float sum[4];
        float weight;
        float heaviest;
        float held[4];
    };
    std::vector<Acc> acc;
    float total = 0;
    for (auto& s : states_)
        if (s->enabled) total += s->weight;
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.enabled || !s.clip) continue;
        // With no weight anywhere (all fading in from nothing) the states share equally.
        float w = total > 0 ? s.weight : 1.0f;
        if (total > 0 && w <= 0) continue;
        float t = LocalTime(s);
        for (const auto& track : s.clip->tracks()) {
            float v[4];
            track.Sample(t, v);
            Acc* a = nullptr;
            for (auto& x : acc)
                if (x.track->target == track.target && x.track->path == track.path &&
                    x.track->property == track.property) {
                    a = &x;
                    break;
                }
            if (!a) {
                acc.push_back({&track, {0, 0, 0, 0}, 0, -1, {0, 0, 0, 0}});
                a = &acc.back();
            }
            for (int i = 0; i < 4; ++i)
                a->sum[i] += v[i] * w;
            a->weight += w;
            // Keeps the value of the heaviest state for stepped and integer tracks, which cannot
            // be averaged. On a tie the state added first wins.
            if (w > a->heaviest) {
                a->heaviest = w;
                std::copy(v, v + 4, a->held);
            }
        }
    }
    for (auto& a : acc) {
        float v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = a.weight > 0 ? a.sum[i] / a.weight : 0.0f;
        const AnimationTrack& tr = *a.track;
        switch (tr.target) {
        case TrackTarget::LocalPosition:
            if (Transform* t = Resolve(tr.path)) t->SetLocalPosition({v[0], v[1], v[2]});
            break;
        case TrackTarget::LocalScale:
            if (Transform* t = Resolve(tr.path)) t->SetLocalScale({v[0], v[1], v[2]});
            break;
        case TrackTarget::LocalEulerAngles:
            if (Transform* t = Resolve(tr.path)) t->SetLocalEulerAngles({v[0], v[1], v[2]});
            break;
        case TrackTarget::Float:
            // A property without a bound setter is skipped.
            if (auto it = floats_.find(tr.property); it != floats_.end())
                it->second(tr.stepped ? a.held[0] : v[0]);
            break;
        case TrackTarget::Int:
            if (auto it = ints_.find(tr.property); it != ints_.end())
                it->second(static_cast<int>(std::lround(a.held[0])));
            break;
        case TrackTarget::Color:
            if (auto it = colors_.find(tr.property); it != colors_.end())
                it->second(Color{v[0], v[1], v[2], v[3]});
            break;
        }
    }
}

} // namespace bd
