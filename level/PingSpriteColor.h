#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace bd {

class Sprite;

// A colour ping on sprites: each sprite's colour runs to a target colour and back.
class PingSpriteColor final : public Component {
    BD_TYPE(PingSpriteColor, Component)

public:
    struct Entry {
        Ref<Sprite> targetSprite;
        // Start from the sprite's own colour instead of fromColor.
        bool getSpriteFromColor = false;
        Color fromColor{0, 0, 0, 1};
        Color toColor{1, 1, 1, 1};
        float onTime = 1;
    };

    bool autoStart = false;
    std::vector<Entry> spritesArray;

    void Start() override;
    // Every sprite runs to its toColor in onTime seconds and back; a new ping replaces a running one.
    void Ping();
};

} // namespace bd
