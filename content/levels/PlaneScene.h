#pragma once

namespace bd {

class BaseLevel;
class GameObject;
struct SpecialLevelSection;

// The plane level's scene: its templates and the plane, the crow spawner, the border and the
// ball-removal bands its section describes.
//   "Plane/FireBall"      the shot's visual with its two bursts
//   "Plane/MuzzleFlash"   the burst at the gun at each shot
//   "Plane/ShotBurst", "Plane/BigShotBurst", "Plane/CrowHit", "Plane/CrowDie", "Plane/PlaneHit"
//   "Plane/Voron<i>"      crow template i of the level (registered when the scene is built)
class PlaneScene final {
public:
    PlaneScene() = delete;

    static constexpr const char* kFireBall = "Plane/FireBall";
    static constexpr const char* kMuzzleFlash = "Plane/MuzzleFlash";
    // The level's help window, shown before the first wave.
    static constexpr const char* kHelp = "Gui_PlaneHelp";

    // Registers the fixed templates; later calls do nothing.
    static void RegisterTemplates();
    // The plane level on `go`.
    static BaseLevel* MakeLevel(GameObject& go, const SpecialLevelSection& scene);
    static void MakeObjects(BaseLevel& level, const SpecialLevelSection& scene);
};

} // namespace bd
