#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteAtlas.h"

#include <string>

namespace bd {

// The portraits of the avatars table and their background frames, drawn in code: the sprite atlas
// "Avatars" (frames named by the table's frame ids, and "AvatarFone1" to "AvatarFone4"), and each
// picture also as the texture "Avatars/<frame>" for the story dialogs.
class AvatarArt final {
public:
    AvatarArt() = delete;

    static constexpr int kSize = 128;
    static constexpr int kFoneCount = 4;
    // The portrait atlas's pixels per world unit.
    static constexpr float kPixelsPerUnit = 80;

    // Draws and registers everything; later calls do nothing.
    static void Register();
    // The atlas "Avatars".
    static SpriteAtlasPtr Atlas();
    // Starts drawing (or reading back) the atlas on a worker thread.
    static void Prefetch();
    // The portrait of a frame id of the table; a plain face for any other name.
    static Image DrawPortrait(const std::string& frameId);
    // The colours of a portrait, the side its eyes look to (+1 right, -1 left) and its headwear style.
    struct Palette {
        Color skin;
        Color hair;
        Color cloth;
        float gaze;
        int style;
    };
    static Palette PaletteOf(const std::string& frameId);
    // The head of a portrait (hair, face, headwear) centred at `centre`, drawn for a picture `size`
    // pixels wide.
    static void DrawHead(Image& img, const std::string& frameId, Vec2 centre, float size);
    // Background frame `index` (1 to kFoneCount).
    static Image DrawFone(int index);
};

} // namespace bd
