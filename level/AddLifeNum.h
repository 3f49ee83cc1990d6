#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace bd {

class Sprite;
class SpriteText;

// A floating number (with an optional icon and background) that rises by `yMove` over `time`
// seconds while it fades out, then removes its object.
class AddLifeNum final : public Component {
    BD_TYPE(AddLifeNum, Component)

public:
    AddLifeNum() = default;

    void Start() override;

    Ref<SpriteText> number;
    // Background and icon, both optional.
    Ref<Sprite> fone;
    Ref<Sprite> sprite;
    // Local rise, world units, and its duration in seconds.
    float yMove = 1;
    float time = 1;
    Ease easeType = Ease::OutQuad;
};

} // namespace bd
