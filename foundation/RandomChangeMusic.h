#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <vector>

namespace bd {

// Gives a classic road level a music picked at random from a list.
class RandomChangeMusic final : public Component {
    BD_TYPE(RandomChangeMusic, Component)
public:
    // The music clips to pick from.
    std::vector<AudioClipPtr> ACLMP;

    // With at least 2 clips, one of them, each as likely (engine random); with fewer, null.
    AudioClipPtr ChooseMusic() const;
};

} // namespace bd
