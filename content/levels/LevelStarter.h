#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class BaseLevel;

// Starts the level of its scene as the play-level state does once a level scene is loaded: the
// play-level state becomes current when no state runs, the level takes its number, the
// level-loaded event is raised and the level's loaded step runs; a duel loaded from its blob takes
// its numbers and starts first, with the curtains closed. A level the play-level state
// already holds is left to it. Reports the level's end to LevelBoot.
class LevelStarter final : public Component {
    BD_TYPE(LevelStarter, Component)

public:
    LevelStarter() = default;

    void Start() override;
    void Update() override;

    // The level's number; once the game manager runs, it is what the game's numbering answers for
    // the loaded scene.
    int levelNum = 1;
    Ref<BaseLevel> level;

private:
    bool reported_ = false;
};

} // namespace bd
