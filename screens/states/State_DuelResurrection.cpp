/*
 * Offers a resurrection and leaves the answer in need_resurrection. The answer starts as false on
 * entry, and a successful purchase or OnReturn can change it before the state pops. A failed
 * purchase keeps the offer open and notes the gold, so that Update can reset the heart once the
 * player has more.
 */
#include "screens/states/State_DuelResurrection.h"

#include "duel/gui/Gui_DieHeart.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

namespace bd {

namespace {

void ShowMoney() {
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(true, false);
}

int Gold() {
    const Profile* p = Profile::current.get();
    return p ? p->goldMoney : 0;
}

} // namespace

void State_DuelResurrection::OnEnter() {
    GameState::OnEnter();
    oldMoney = 0;
    need_resurrection = false;
    GameObject* go = Utils::InstantiateResource(kTemplate);
    gui = Ref<Gui_DieHeart>(go ? go->GetComponent<Gui_DieHeart>() : nullptr);
    // The state goes on without its window; the later uses of gui check for that.
    if (!gui) Log::Error("Not found Gui_DieHeart");
    checkBalanceToRessurect = false;
    if (Gui_DieHeart* heart = gui.get()) heart->SetToAvatarPosition();
    ShowMoney();
}

void State_DuelResurrection::OnPaused() {
    GameState::OnPaused();
    if (Gui_DieHeart* heart = gui.get()) heart->SetDisabled(true);
}

void State_DuelResurrection::OnResume() {
    GameState::OnResume();
    if (Gui_DieHeart* heart = gui.get()) heart->SetDisabled(false);
    ShowMoney();
}

void State_DuelResurrection::Update() {
    GameState::Update();
    if (InputManager::IsUserCancel()) {
        // Cancelling leaves the answer at the false set on entry, and it wins over a pending gold
        // check.
        PopState();
        return;
    }
    if (checkBalanceToRessurect) {
        // With 30 gold at the failed attempt, 80 now resets the heart and 30 does nothing. The
        // check runs once per failed attempt, whatever the result.
        if (Gold() > oldMoney)
            if (Gui_DieHeart* heart = gui.get()) heart->Reset();
        checkBalanceToRessurect = false;
    }
}

void State_DuelResurrection::OnTryResurrect(bool allowAutoShowMoneyWindow, int dropProcent) {
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->TryResurrection(allowAutoShowMoneyWindow, dropProcent)) {
        const SoundManager* sound = SoundManager::instance.get();
        if (sound && sound->soundDB && !sound->soundDB->ressurrection.empty())
            SoundManager::Play(sound->soundDB->ressurrection);
        Input::ResetInputAxes();
        // The answer is set before the pop, so it is ready when the state below resumes.
        need_resurrection = true;
        if (is_current()) PopState();
        return;
    }
    // The currency shop may be up: the gold is checked once the offer is current again.
    checkBalanceToRessurect = true;
    oldMoney = Gold();
}

void State_DuelResurrection::OnReturn(bool resurrection) {
    need_resurrection = resurrection;
    if (is_current()) PopState();
}

void State_DuelResurrection::OnExit() {
    GameState::OnExit();
    if (Gui_DieHeart* heart = gui.get()) World::Destroy(heart->gameObject());
    // Only the window is dropped; need_resurrection stays, since it is read after this state has
    // left.
    gui.reset();
}

} // namespace bd
