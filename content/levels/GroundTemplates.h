#pragma once

namespace bd {

// The ground templates a level's decoration names ("LevelStuff/Fones/<groundName>"):
//   "LevelStuff/Fones/Sea"   a sea floor seen through water with waves, caustics and floating leaves
// the wave template the sea scatters, "LevelStuff/Waves/Foam", and its floating leaf,
// "LevelStuff/Leaves/Leaf". Each ground's root carries a
// FoneToTexture that draws its static layers (and what the level puts under it on the layer
// "RendetToFone") once into one picture.
class GroundTemplates final {
public:
    GroundTemplates() = delete;

    static constexpr const char* kSea = "LevelStuff/Fones/Sea";
    static constexpr const char* kFoam = "LevelStuff/Waves/Foam";
    static constexpr const char* kLeaf = "LevelStuff/Leaves/Leaf";
    // The ground's area, centred on the field: wide enough for a 2:1 screen.
    static constexpr float kWidth = 20;
    static constexpr float kHeight = 10;

    // Registers every template; later calls do nothing. Uses the art's pictures when the art is ready.
    static void Register();
};

} // namespace bd
