// SpriteExtension's animation helpers. They live apart from the sprite ones because the engine's
// animation and texture headers both declare a WrapMode and cannot share a translation unit.
#include "foundation/SpriteExtension.h"

#include "engine/anim/Animation.h"

namespace bd {

AnimationState* SpriteExtension::PlayFromPhase(Animation& animation, std::string_view name, float from_k1) {
    if (!animation.Play(name)) return nullptr;
    AnimationState* state = animation.GetState(name);
    state->time = state->length() * from_k1;
    return state;
}

AnimationState* SpriteExtension::PlayDefaultFrom(Animation& animation, float from_k1) {
    return PlayFromPhase(animation, animation.defaultClip, from_k1);
}

} // namespace bd
