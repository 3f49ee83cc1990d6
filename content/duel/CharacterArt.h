#pragma once

#include "engine/render/SpriteAtlas.h"

#include <string>

namespace bd {

// The duel characters' body parts, drawn in code after the portraits of the avatars table: one atlas
// "Duel/Characters/<frameId>" per portrait with the frames "Head", "Body" (legs and
// torso, centred on the hip), "Arm" (centred on the shoulder) and "Shadow";
// and the shot counter's badge.
class CharacterArt final {
public:
    CharacterArt() = delete;

    static constexpr float kPixelsPerUnit = 100;

    // The atlas of a portrait's frame id, drawn and registered on first use.
    static SpriteAtlasPtr Atlas(const std::string& frameId);
    // Starts drawing that atlas on a worker thread.
    static void Prefetch(const std::string& frameId);
    // The shot counter's badge, the atlas "Duel/ShotCounter" with the frame "Back".
    static SpriteAtlasPtr CounterAtlas();

private:
    static std::string AtlasName(const std::string& frameId);
    // Registers the atlas's maker; later calls do nothing.
    static void Register(const std::string& frameId);
};

} // namespace bd
