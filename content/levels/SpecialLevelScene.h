#pragma once

namespace bd {

class BaseLevel;
struct SpecialLevelSource;

// Builds the special level scenes from their checked sources, in the order that lets each object's
// creation find what it needs: the camera and the ground; the player's launcher, then the launcher
// manager that collects it; the ball pool; the template set switcher; the level object (sequences,
// then the kind, whose creation activates the template set); the kind's objects; the record's music
// and scenery; the kill area (missed shots leave the field); the starter.
class SpecialLevelScene final {
public:
    SpecialLevelScene() = delete;

    // Registers the templates the scenes use; later calls do nothing.
    static void RegisterTemplates();
    // The level of `source` in the current scene; null (logged) for a kind without a scene.
    static BaseLevel* Build(const SpecialLevelSource& source);
};

} // namespace bd
