/*
 * Awake looks up the level on its own object and gives it one clip from ChooseMusic.
 */
#include "foundation/RandomChangeMusic.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "level/KobkobLevel.h"

namespace bd {

void RandomChangeMusic::Awake() {
    zzL = Ref<KobkobLevel>(GetComponent<KobkobLevel>());
    KobkobLevel* level = zzL.get();
    if (!level) return;
    // A null pick leaves the level's music as it was.
    if (AudioClipPtr clip = ChooseMusic()) level->music = std::move(clip);
}

// Every clip of the list can come up, the last one included.
AudioClipPtr RandomChangeMusic::ChooseMusic() const {
    // Paths count only while ACLMP is empty; a single clip there hides them and the answer is
    // null.
    if (ACLMP.empty() && paths.size() >= 2)
        return Resources::Load<AudioClip>(
            paths[static_cast<size_t>(Random::Range(0, static_cast<int>(paths.size())))]);
    if (ACLMP.size() < 2) return nullptr;
    return ACLMP[static_cast<size_t>(Random::Range(0, static_cast<int>(ACLMP.size())))];
}

} // namespace bd
