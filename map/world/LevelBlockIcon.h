#pragma once

#include "engine/core/Math.h"
#include "map/world/LevelMapIcon.h"

#include <array>

namespace bd {

class SpriteText;

// The star-and-key gate over a blocked level: the stars collected of the stars needed, the friend
// keys held, and a passed mark once the gate is open.
class LevelBlockIcon final : public LevelMapIcon {
    BD_TYPE(LevelBlockIcon, LevelMapIcon)

public:
    void SetValues(int stars, int keys, int starsToPass, bool isOk);
    void SetStarPassedColor() {}
    void SetKeyPassedColor() {}
    // Keeps the authored colours of the two texts; called when the icon is made.
    void KeepDisabledColors();

    Ref<SpriteText> currentStars;
    Ref<SpriteText> toPassStars;
    Ref<SpriteText> currentKeys;
    Ref<Sprite> okSprite;
    Ref<Sprite> zvezdaSprite;
    // Top and bottom colour of currentStars, then of currentKeys.
    std::array<Color, 4> disabledColors{};

protected:
    void Start() override;

private:
    bool colorsKept_ = false;
};

} // namespace bd
