#pragma once

#include "engine/render/SpriteAtlas.h"

namespace bd {

// The duel panel's pictures, drawn in code, in the atlas "Duel/Panel": "Blink" (the portrait's blink
// overlay), "ShieldOverlay", "ReflectOverlay", "PlateBack", the plate icons "IconPowerup", "IconReflect"
// and "IconShield", the life gauge's halves "FillLeft", "FillRight", "CoverLeft", "CoverRight" and its
// "Track", and the turn banner "Banner".
class DuelPanelArt final {
public:
    DuelPanelArt() = delete;

    // The portrait overlays are as large as a portrait; the gauge halves as the gauge.
    static constexpr int kOverlaySize = 128;
    static constexpr int kGaugeSize = 128;
    static constexpr float kPixelsPerUnit = 80;

    // Draws and registers the atlas once; answers it.
    static SpriteAtlasPtr Atlas();
    // Registers the atlas's maker; later calls do nothing.
    static void Register();
    // Starts drawing (or reading back) the atlas on a worker thread.
    static void Prefetch();
};

} // namespace bd
