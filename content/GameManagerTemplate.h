#pragma once

namespace bd {

class GameObject;

// The resource template "GameManager": the game manager with its sound manager, music source and
// video modes, the money and lives panels, and every table, template, skin and material it refers
// to. Register also makes the templates these refer to: the balls', the loading screen's and the
// achievement manager's "AchivementManager".
class GameManagerTemplate final {
public:
    GameManagerTemplate() = delete;

    static constexpr const char* kName = "GameManager";
    static constexpr const char* kAchievements = "AchivementManager";

    static void Register();
    // Builds the template's object tree (what Resources::Instantiate("GameManager") runs).
    static GameObject* Build();
};

} // namespace bd
