#pragma once

#include "engine/render/SpriteAtlas.h"

namespace bd {

// The lessons' pictures, packed once into the atlas "Art/Tutorials" at 100 pixels a world unit:
// "Hand" (a pointing hand, fingertip at the top), "Mouse" (a mouse, left button lit), "Highlight"
// (a glowing ring round a ball) and "Zone" (a soft white band, tinted and scaled by its user).
class TutorialArt final {
public:
    TutorialArt() = delete;

    static constexpr const char* kAtlas = "Art/Tutorials";
    static SpriteAtlasPtr Atlas();
};

} // namespace bd
