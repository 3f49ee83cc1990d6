/*
 * Lets the player step through avatars with two arrows or the gamepad and stores the choice in the
 * profile on return. avatarId holds the choice: -1 stands for the social photo, 0 to Count() - 1
 * for the built-in avatars. After each step InitAvatar corrects the number and updates the plate,
 * then JoystikSkipProcess matches the gamepad map to the arrows; that order matters, as the flags
 * are worked out from the corrected number.
 */
#include "net/Gui_NetAvatar.h"

#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "foundation/SoundButton.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/LoginManager.h"
#include "net/NetAvatarWindow.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

namespace {

bool PhotoReady() {
    return LoginManager::socialLogged && FBHelper::avatar != nullptr;
}

} // namespace

void Gui_NetAvatar::Start() {
    Gui_WindowBase2::Start();
    const Profile* p = Profile::current.get();
    avatarId = p ? p->avatarId : 0;
    if (!avatarTemplate.empty()) {
        if (GameObject* go = Resources::Instantiate(avatarTemplate)) {
            if (NetAvatarWindow* plate = go->GetComponent<NetAvatarWindow>()) {
                plate->gamerName = p ? p->name : std::string();
                plate->fbAvatar = false;
                plate->pos = avatarPos;
                plate->showName = false;
                go->transform().SetParent(&gameObject()->transform());
                avatar = plate;
            } else {
                Log::Error("Template " + avatarTemplate + " holds no plate");
            }
        }
    }
    InitAvatar();
    JoystikSkipProcess();
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_NetAvatar::InitAvatar() {
    NetAvatarWindow* plate = avatar.get();
    if (plate) plate->fbAvatar = false;
    if (avatarId < 0) {
        // The photo stays chosen only if it can be shown; without a social login or a loaded
        // picture the choice falls back to avatar 0.
        if (PhotoReady()) {
            avatarId = -1;
            if (plate) {
                plate->set_icon(FBHelper::avatar);
                plate->fbAvatar = true;
                plate->Init();
            }
            return;
        }
        avatarId = 0;
    } else if (avatarId >= Count()) {
        // A stored number beyond the built-in avatars (none of them in range) stands for avatar 0.
        avatarId = 0;
    }
    if (plate) {
        plate->set_icon(avatars.GetAvatar(avatarId));
        plate->Init();
    }
}

bool Gui_NetAvatar::CanGoLeft() const {
    // The photo sits left of avatar 0, so from 0 a step left needs PhotoReady, and from -1 there
    // is none.
    return avatarId > 0 || (avatarId == 0 && PhotoReady());
}

bool Gui_NetAvatar::CanGoRight() const {
    return avatarId < Count() - 1;
}

void Gui_NetAvatar::JoystikSkipProcess() {
    for (JoyMap* map : gameObject()->GetComponentsInChildren<JoyMap>(true)) {
        if (map->gameObject()->name != "JMap") continue;
        map->SetSkipFlag("LeftBtn", !CanGoLeft());
        map->SetSkipFlag("RightBtn", avatarId >= Count() - 1);
    }
}

void Gui_NetAvatar::StepLeft() {
    --avatarId;
    InitAvatar();
    JoystikSkipProcess();
}

void Gui_NetAvatar::StepRight() {
    if (NetAvatarWindow* plate = avatar.get()) plate->fbAvatar = false;
    // From the photo this gives -1 + 1 = 0, the first built-in avatar; with five avatars, 4 + 1 is
    // held at 4.
    avatarId = std::min(avatarId + 1, Count() - 1);
    InitAvatar();
    JoystikSkipProcess();
}

void Gui_NetAvatar::OnClientRect() {
    const bool wasEnabled = GUI::enabled;
    GUISkin& skin = *GUI::skin;

    const bool left = CanGoLeft();
    GUI::enabled = wasEnabled && left;
    const bool leftPressed = GUI::Button(leftButtonRect, GUIContent(), skin.GetStyle("ButtonTriangleLeft"));
    // Testing left here too holds back the gamepad key, which is read apart from the disabled
    // button.
    if (left && SoundButton::BtnSnd(leftPressed || JoyManager::IsPressed("LeftBtn"))) StepLeft();
    GUI::enabled = wasEnabled;

    if (NetAvatarWindow* plate = avatar.get()) plate->Draw();

    // Worked out after a possible left step, so the right arrow already follows the new number.
    const bool right = CanGoRight();
    GUI::enabled = wasEnabled && right;
    const bool rightPressed =
        GUI::Button(rightButtonRect, GUIContent(), skin.GetStyle("ButtonTriangleRight"));
    if (right && SoundButton::BtnSnd(rightPressed || JoyManager::IsPressed("RightBtn"))) StepRight();

    GUI::enabled = wasEnabled;
}

void Gui_NetAvatar::Return() {
    if (parentState && !parentState->is_current()) return;
    // Writes and asks for a save only on a change. A stored number that InitAvatar corrected
    // counts as one, so it is replaced even if no arrow was pressed.
    if (Profile* p = Profile::current.get(); p && p->avatarId != avatarId) {
        p->avatarId = avatarId;
        if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
    }
    States::net_avatar.OnReturn();
}

void Gui_NetAvatar::CreateUpdateUser() {
    Connector::instance()->CreateUpdateUser(true);
}

} // namespace bd
