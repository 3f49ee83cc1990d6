#pragma once

#include "engine/core/Component.h"

namespace bd {

// The level-number ranges: common below 10000, special 10000 to 19999, additional 20000 to 29999,
// network levels from 30000 up to 39999. On the seasonal map's scene it also marks that map.
class SpecialLevels final : public Component {
    BD_TYPE(SpecialLevels, Component)

public:
    static constexpr int div = 10000;
    static constexpr int specialLevelsOffset = 10000;
    static constexpr int specialLevelsMinus = 10;
    static constexpr int additionalLevelsOffset = 20000;
    static constexpr int netLevelsOffset = 30000;

    // Below 10000 (negative numbers too).
    static constexpr bool IsCommonLevel(int level) { return level < specialLevelsOffset; }
    static constexpr bool IsSpecial(int level) { return level >= specialLevelsOffset && level <= 19999; }
    static constexpr bool IsAdditional(int level) {
        return level >= additionalLevelsOffset && level <= 29999;
    }
    // 30000 up to 39999: the number's range (truncating division) is the net one.
    static constexpr bool IsNetLevel(int level) { return level / div * div == netLevelsOffset; }
    static constexpr int GetSpecialLevelOffset() { return specialLevelsOffset; }
    // The number within its own map: itself below 10000, minus 10010 up to 19999, minus 20000 above.
    static constexpr int ConvertToLocalLevelNumber(int level) {
        if (level < specialLevelsOffset) return level;
        if (level <= 19999) return level - specialLevelsOffset - specialLevelsMinus;
        return level - additionalLevelsOffset;
    }
    // The level-blob number of network level `level`.
    static constexpr int GetNetLBLevelNum(int level) { return level + netLevelsOffset; }
    // Whether a number may be served as a level blob: 93 to 9999, and the additional and net numbers.
    static constexpr bool IsCanBeLBLevel(int levelNum) {
        if (levelNum < 93) return false;
        if (levelNum < specialLevelsOffset) return true;
        return IsAdditional(levelNum) || IsNetLevel(levelNum);
    }
    // The seasonal map is never offered.
    static constexpr bool IsChristmasLevelsAvailable() { return false; }
    // The main menu's seasonal-map switch: below GamePrefs.CHRIST_BUTTON_FROM it only tells from which
    // level the map opens ("CHRISTMAS_BLOCK_MSG"); from there on it loads "ChristmasLevels".
    static void GotoChrismasLevelMap();
    // The seasonal map's scene name.
    static constexpr const char* kChristmasMapScene = "ChristmasLevels";
};

} // namespace bd
