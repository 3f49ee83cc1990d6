#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class Sprite;

// The level background's cache: the static background layers drawn once into one picture.
class FoneToTexture final : public Component {
    BD_TYPE(FoneToTexture, Component)

public:
    // The background sprite whose bounds give the captured area.
    Ref<Sprite> foneSprite;
    // The screen's aspect keeping leaves the background's scale alone.
    bool disableAutoScaleFone = false;
};

} // namespace bd
