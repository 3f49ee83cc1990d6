#pragma once

#include "content/levels/SpecialLevelSection.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bd {

class LevelBlob;

// Everything a special level's scene is built from: its level record (name, music, scenery; no
// roads, spawners or dialogs) and its `scene` section, both checked whole.
struct SpecialLevelSource {
    std::shared_ptr<const LevelBlob> record;
    SpecialLevelSection scene;
    int levelNum = 0;

    // The four special levels: 135, 152, 165 and 177.
    static bool IsSpecialLevel(int levelNum);
    // Built-in special sources are byte resources "SpecialLevels/Level{N}", embedded whole.
    static std::string ResourceOf(int levelNum);
    // The text is a special source: a LevelBlob whose scene section names a kind.
    static bool IsSpecialXml(std::string_view text);
    // The built-in source of a special level; none, with the reason, when it is missing or bad.
    static std::optional<SpecialLevelSource> ForLevel(int levelNum, std::string* error);
    // A special source's text, checked; none with the reason.
    static std::optional<SpecialLevelSource> FromXml(std::string_view text, int levelNum, std::string* error);
    // A special source file (`--level-file`); none with "PATH: reason".
    static std::optional<SpecialLevelSource> FromFile(const std::string& path, int levelNum,
                                                      std::string* error);
};

} // namespace bd
