/*
 * Holds named flags and numbers and, in Update, applies two of them to the Animation on the same
 * object, doing nothing while that has no states.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"

namespace bd {

void Animator::SetBool(std::string_view name, bool value) {
    bools_[std::string(name)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    floats_[std::string(name)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    if (it != floats_.end()) return it->second;
    return name == "Speed" ? 1.0f : 0.0f;
}

void Animator::Update() {
    Animation* animation = GetComponent<Animation>();
    if (!animation || animation->States().empty()) return;
    const bool play = GetBool("Play");
    // If IsPlaying turns false while the flag stays set, the next Update calls Play again.
    if (play && !animation->IsPlaying()) animation->Play();
    if (!play && animation->IsPlaying()) animation->Stop();
    // Rewritten each frame, so a speed set directly on a state lasts until the next Update.
    for (const auto& state : animation->States())
        state->speed = GetFloat("Speed");
}

} // namespace bd
