#pragma once

#include "engine/core/Math.h"
#include "engine/serial/RecordType.h"

#include <cstdint>
#include <string>

namespace bd {

// How a road mesh is laid along a road piece: a textured band split lengthwise into segments and
// across into strips. Plain serialisable record; a level blob carries one per road decoration.
class PathMeshGeneratorParams final {
public:
    PathMeshGeneratorParams Clone() const { return *this; }

    static const RecordType<PathMeshGeneratorParams>& Fields();

    // Object name of the road piece to follow.
    std::string splineName;
    // Resource path of the road texture.
    std::string texturePath;
    // Full width of the band, world units.
    float width = 1;
    // Share of the width (0 … 1) that stays opaque around the centre line; 1 means no fade.
    float alphaOffset = 1;
    int32_t segmentsCount = 40;
    // Largest tilt of the normals at the band's edges, degrees.
    float edgeNormalSlope = 45;
    int32_t roadStrips = 4;
    // Road length covered by one repetition of the texture.
    float uvTileDistance = 1;
    // Normals drawing for the scene editor; the running game never attaches it.
    bool showNormals = false;
    // Tint of the material.
    Color color{1, 1, 1, 1};
};

} // namespace bd
