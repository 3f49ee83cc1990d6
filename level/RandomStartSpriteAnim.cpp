/*
 * Looks up the object's Animation once at Start and plays its default clip from a random point, so
 * objects sharing a clip do not move in step.
 */
#include "level/RandomStartSpriteAnim.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/SpriteExtension.h"

namespace bd {

void RandomStartSpriteAnim::Start() {
    Animation* animation = GetComponent<Animation>();
    if (!animation) {
        Log::Error("RandomStartSpriteAnim: no Animation component on the object", this);
        return;
    }
    SpriteExtension::PlayDefaultFrom(*animation, Random::value());
}

} // namespace bd
