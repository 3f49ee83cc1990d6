#pragma once

#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace bd {

class TiledTexture;

// The game's procedural pictures. Init registers them as resources, each group drawn (or read back from
// the data folder's cache) when one of its pictures is first loaded:
// atlases (Resources::Load<SpriteAtlas>) "Art/Balls", "Art/Icons", "Art/Launchers", "Art/Road", "Art/FX",
// "Art/GuiKit"; the window frame as a nine-slice (Resources::Load<TiledTexture>) "Art/Gui/WindowTiled";
// textures (LoadTexture / Resources::Load<Texture>) "Art/Balls/<COLOUR>", "Art/Icons/<Name>",
// "Art/Gui/Window", "Art/Gui/Panel", "Art/Gui/Button", "Art/Gui/ButtonHover", "Art/Gui/ButtonPressed",
// "Art/Gui/ButtonDisabled", "Art/Gui/WhiteBox", "Art/Gui/ToggleOff", "Art/Gui/ToggleOn", "Art/Gui/Close",
// "Art/Gui/CloseHover", "Art/Gui/ClosePressed", "Art/Road/Band", "Art/Road/Hole", "Art/Field/Background",
// "Art/Launchers/Player", "Art/Launchers/Enemy", "Art/FX/Dot", "Art/FX/Spark", "Art/FX/Glow",
// "Art/FX/AimRay", "Art/FX/ProgressSector", "Art/Water/Waves", "Art/Water/SeaFloor", "Art/Water/Reflection",
// "Art/Sky/Sky"; the scenery atlas "Art/Scenery" (frames "Cloud", "Hill", "Leaf", "Rock"); the caustic
// frames "caustic/caust00" .. "caustic/caust31".
class Art final {
public:
    // Registers every group's maker; later calls do nothing. Main thread, at start-up.
    static void Init();
    static bool IsReady();

    // Ball frames are named "<COLOUR>_<phase>", e.g. "COLOR3_RED_07"; phase 0..15.
    static std::string BallFrameName(int type, int phase);
    static SpriteAtlasPtr Balls();
    static SpriteAtlasPtr Icons();
    static SpriteAtlasPtr Launchers(); // frames "Player", "Enemy"
    static SpriteAtlasPtr Road();      // frame "Hole"
    static SpriteAtlasPtr Fx();        // frames "Dot", "Spark", "Glow", "AimRay", "ProgressSector"
    // The widget kit's frames: "Check", "Star", "ArrowLeft", "ArrowRight", "Dot".
    static SpriteAtlasPtr GuiKit();
    // Backdrop pieces: "Cloud", "Hill", "Leaf", "Rock".
    static SpriteAtlasPtr Scenery();
    // The window frame with its borders, for windows drawn on a tiled background.
    static std::shared_ptr<TiledTexture> WindowTiled();
    // A registered texture by its name under "Art/" ("Gui/Button"); null when unknown.
    static TexturePtr Texture(std::string_view name);
};

} // namespace bd
