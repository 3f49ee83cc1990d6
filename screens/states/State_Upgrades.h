#pragma once

#include "duel/Spell.h"
#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <string>

namespace bd {

class Gui_GetUpgrades;

// The duel upgrades screen: spell upgrades bought and undone for crystals.
class State_Upgrades final : public GameState {
public:
    State_Upgrades() : GameState("Upgrades") {}

    static constexpr const char* kTemplate = "Gui_GetUpgrades";

    // Pushes the state from inside a level, before its restart; nothing while the state stack is not
    // running.
    static void Show();
    // The window's cancel: saves the settings and leaves (from inside a level the window goes first
    // and the state follows it in a later frame).
    void OnReturn();
    // Buys the next upgrade of `spell`, or undoes its last one; only while the state is current.
    void TryBuy(SpellType spell);
    void TryDowngrade(SpellType spell);
    // A level of `spell` was bought (one of the six upgradable spells).
    bool CheckDowngrade(SpellType spell) const;

    void OnEnter() override;
    void Update() override;
    void OnExit() override;

    // The upgrades window while it is open.
    Ref<Gui_GetUpgrades> gui;
    // Opened from inside a level before its restart.
    bool FromRestartLevel = false;
    // Sprite frame name of the opponent's avatar shown in the window; empty until a level sets it.
    std::string avatarName;

private:
    void BuyNextUpgrade(SpellType spell);
    void Downgrade(SpellType spell);
    void DownGradeBySpell(SpellType spell);
};

} // namespace bd
