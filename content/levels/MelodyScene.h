#pragma once

namespace bd {

class BaseLevel;
class GameObject;
struct SpecialLevelSection;

// The melody level's scene: its templates and the objects its section lists.
//   "Melody/Crystal"  a note crystal: a trigger sphere with its ok and fail pings and emitters
//   "Melody/Symbol"   a note symbol with its good and fail pings
//   "Melody/Kletka"   a cage with its inactive "CrackFX" child
//   "Melody/Ptica"    the freed bird
class MelodyScene final {
public:
    MelodyScene() = delete;

    static constexpr const char* kCrystal = "Melody/Crystal";
    static constexpr const char* kSymbol = "Melody/Symbol";
    static constexpr const char* kKletka = "Melody/Kletka";
    static constexpr const char* kPtica = "Melody/Ptica";

    // Registers every template; later calls do nothing.
    static void RegisterTemplates();
    // The melody level on `go`, with its settings.
    static BaseLevel* MakeLevel(GameObject& go, const SpecialLevelSection& scene);
    // The crystals, cages and symbols, handed to the level; the launcher deals the section's colours.
    static void MakeObjects(BaseLevel& level, const SpecialLevelSection& scene);
};

} // namespace bd
