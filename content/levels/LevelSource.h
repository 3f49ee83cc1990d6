#pragma once

#include "content/levels/LevelSceneSection.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace bd {

class LevelBlob;

// Everything a classic level scene is built from: its checked level blob record and, for scene
// levels, the scene section of its source.
struct LevelSource {
    std::shared_ptr<const LevelBlob> blob;
    std::optional<LevelSceneSection> scene;
    int levelNum = 0;

    // Scene sections of the built-in sources are byte resources "LevelScenes/Level{N}".
    static std::string SceneResourceOf(int levelNum);
    // The level's blob (downloaded, else built in) and its built-in scene section; none, with the
    // reason, when the blob cannot be loaded or the section is bad.
    static std::optional<LevelSource> ForLevel(int levelNum, std::string* error);
    // A level file for designers: a plain XML source (record and scene section) or a .lb blob,
    // checked as the game checks built-in levels. None, with the reason, for a bad file.
    static std::optional<LevelSource> FromFile(const std::string& path, int levelNum, std::string* error);
    // A source's XML text: the record, checked, and its scene section if any.
    static std::optional<LevelSource> FromXml(std::string_view text, int levelNum, std::string* error);
    // Blob bytes: the record, checked; no scene section.
    static std::optional<LevelSource> FromBlob(std::span<const uint8_t> bytes, int levelNum,
                                               std::string* error);

    // The first fault between the scene section and the record; none when they agree.
    std::optional<std::string> Check() const;
};

} // namespace bd
