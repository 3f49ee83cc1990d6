#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class PingSpriteColor;

// A note symbol of the melody level, lit as the melody advances.
class MelodySymbol final : public Component {
    BD_TYPE(MelodySymbol, Component)

public:
    Ref<PingSpriteColor> goodPing;
    Ref<PingSpriteColor> failPing;

    void Ping(bool is_ok);
};

} // namespace bd
