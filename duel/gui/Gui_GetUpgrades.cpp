#include "duel/gui/Gui_GetUpgrades.h"

#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_ResetUpgradesConfirm.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

void Gui_GetUpgrades::Start() {
    crystalsLabel.InitUpdate();
    crystalsButton.InitUpdate();
    resetButton.InitUpdate();
    Gui_WindowBase2::Start();
}

void Gui_GetUpgrades::CommitChanges(bool save) {
    ++commits;
    if (save) GameManager::SaveProfile();
}

void Gui_GetUpgrades::OnEscape() {
    States::get_upgrades.OnReturn();
}

void Gui_GetUpgrades::OnClientRect() {
    const Profile* p = Profile::current.get();
    crystalsLabel.Draw(LocDB::Get("UPGRADES_CRYSTALS") + " " + std::to_string(p ? p->crystals : 0));
    // Covered by a confirmation or a shop, the buttons wait.
    const bool current = States::get_upgrades.is_current();
    crystalsButton.Draw();
    if (crystalsButton.lastPressed && current) {
        State_BuyBundles::Show(true);
        return;
    }
    resetButton.Draw();
    if (resetButton.lastPressed && current) StartRoutine(Gui_ResetUpgradesConfirm::AskToReset());
}

} // namespace bd
