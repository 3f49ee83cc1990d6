#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace bd {

class KobkobLevel;

// Gives the classic road level it sits on a music picked at random from a list, when created; a
// level blob's own music, applied later, replaces it.
class RandomChangeMusic final : public Component {
    BD_TYPE(RandomChangeMusic, Component)
public:
    RandomChangeMusic() = default;
    explicit RandomChangeMusic(std::vector<AudioClipPtr> clips) : ACLMP(std::move(clips)) {}
    explicit RandomChangeMusic(std::vector<std::string> clipPaths) : paths(std::move(clipPaths)) {}

    // Takes the level on its object and sets its music (ChooseMusic); nothing with fewer than 2 clips.
    void Awake() override;

    // With at least 2 clips, one of them, each as likely (engine random); with fewer, null. With
    // paths, only the picked clip is loaded.
    AudioClipPtr ChooseMusic() const;

    // The music clips to pick from.
    std::vector<AudioClipPtr> ACLMP;
    // The resource paths of the clips to pick from, when ACLMP is empty.
    std::vector<std::string> paths;
    Ref<KobkobLevel> zzL;
};

} // namespace bd
