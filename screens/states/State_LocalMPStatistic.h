#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <array>

namespace bd {

class BaseLevel;
class GameObject;
class Gui_LocalMPStatistic;

// The statistics of a local two-player game: the counters the duel fills while it runs, and the
// screen that shows them.
class State_LocalMPStatistic final : public GameState {
public:
    State_LocalMPStatistic() : GameState("local_mp_Statistic") {}

    static constexpr const char* kTemplate = "Gui_LocalMPStatistic";
    // One count per ball colour and the colourless ones.
    static constexpr int kBallColours = 15;

    // Pushes the state on the root host.
    void show();
    void OnEnter() override;
    void OnExit() override;
    // Sets every counter and both colour tables to 0.
    void StartLevel();

    // Per player: shots, damage dealt, health healed, amplifications, damage reflected, defences,
    // and chain reactions of three collapses or more.
    int CountShootP1 = 0;
    int CountShootP2 = 0;
    int DamageP1 = 0;
    int DamageP2 = 0;
    int HealP1 = 0;
    int HealP2 = 0;
    int AmplifyP1 = 0;
    int AmplifyP2 = 0;
    int ReflectDamageP1 = 0;
    int ReflectDamageP2 = 0;
    int DeffenseP1 = 0;
    int DeffenseP2 = 0;
    int CountComboP1 = 0;
    int CountComboP2 = 0;
    // Balls collapsed by colour, per player.
    std::array<int, kBallColours> BallStatisticP1{};
    std::array<int, kBallColours> BallStatisticP2{};

    Ref<BaseLevel> level;
    Ref<GameObject> gui_go;
    Ref<Gui_LocalMPStatistic> gui;
};

} // namespace bd
