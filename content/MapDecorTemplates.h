#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace bd {

// The map scenes' dressing drawn in code: one backdrop template per map scene (meadows with trees,
// bushes, rocks and ponds over the map's area) and the ravens that fly across the maps: a flock
// "Map/Ravens/ManyRaven" and the single ravens "Map/Ravens/OneRavenIn" and "Map/Ravens/OneRavenOut",
// whose flight clips end by setting their ManyRavenOnOff's end flag.
class MapDecorTemplates final {
public:
    MapDecorTemplates() = delete;

    static constexpr const char* kManyRaven = "Map/Ravens/ManyRaven";
    static constexpr const char* kOneRavenIn = "Map/Ravens/OneRavenIn";
    static constexpr const char* kOneRavenOut = "Map/Ravens/OneRavenOut";
    // Ravens in a fresh flock.
    static constexpr int kFlockSize = 8;

    // The backdrop template "Map/Fone/<scene>" covering `area` (world units, centred on the
    // template's origin); `autumn` picks the second map's colours. No tree, bush, rock or pond is
    // put within reach of a place of `keepClear` (the template's units: the level points and the
    // road between them). Answers its name.
    static std::string RegisterFone(const std::string& scene, Vec2 area, bool autumn,
                                    std::vector<Vec2> keepClear = {});
    // The raven templates, flying across `width` world units around x = 0; each map scene registers
    // its own width, the last call's stands.
    static void RegisterRavens(float width);
};

} // namespace bd
