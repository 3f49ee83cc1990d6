#pragma once

#include "engine/render/SpriteAtlas.h"

namespace bd {

// The world map's pictures, drawn once on first use: the atlas "Art/Map" with the point frames
// "PointCompleted", "PointCurrent", "PointDisabled", the stars badges "Stars1" to "Stars3", the path
// dot "PathDot", the icon pieces "IconFone", "IconRing" and one icon per special kind ("IconPLANE",
// "IconMELODY", "IconROULETTE", "IconCANDLES"), the map switches "GotoEnabled" and "GotoDisabled",
// and the backdrop "Backdrop".
class MapArt final {
public:
    MapArt() = delete;
    static SpriteAtlasPtr Atlas();
};

} // namespace bd
