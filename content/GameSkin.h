#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace bd {

class GUISkin;

// The game's immediate-mode GUI skin on the procedural art: windows, boxes, buttons and toggles, and
// the level header's styles "LevelHeaderFone" and "LevelHeaderProgressFill"; and the full-screen
// backdrop picture. Built once, on first use (drawing the shared art if it is not drawn yet).
class GameSkin final {
public:
    GameSkin() = delete;

    static constexpr const char* kHeaderFone = "LevelHeaderFone";
    static constexpr const char* kHeaderProgressFill = "LevelHeaderProgressFill";

    static std::shared_ptr<GUISkin> Get();
    // The backdrop picture, registered as the texture "Skin/Fone".
    static TexturePtr Fone();
};

} // namespace bd
