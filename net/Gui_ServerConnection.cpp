/*
 * Holds three dialogs around logging in: waiting for the server, choosing a social network, and
 * keeping or resetting progress. Each one draws its controls, reads button and joystick presses in
 * the same pass, and reports the result to its own state. The choice of network is written to the
 * current profile and passed to LoginManager; the progress answer may replace that profile before
 * the user is sent on through FBAlgoritm.
 */
#include "net/Gui_ServerConnection.h"

#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "net/LoginManager.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

namespace {

// The search resumes after the inserted text, so a player name that itself contains "(0)" is not
// expanded again. The search text must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

// --- Server connection

void Gui_ServerConnection::Start() {
    Gui_WindowBase2::Start();
    btnCancel.InitUpdate();
    messageLabel.InitUpdate();
    alpha = 1;
    // Moves alpha from 1 to 0 and back without end. OnClientRect uses it to fade between two
    // pictures.
    Tweens::FloatTo(
        TweenTarget(this), [this] { return alpha; }, [this](float v) { alpha = v; }, 0, animatePeriod)
        ->SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetRealTime();
}

void Gui_ServerConnection::Update() {
    // The state is tested here and again after the base update, which may itself have answered the
    // cancel key or closed the window.
    if (!States::server_connection.is_current()) return;
    Gui_WindowBase2::Update();
    // The base answers the cancel key only with a close button.
    if (!needCloseBtn && !IsDestroying() && States::server_connection.is_current() &&
        InputManager::IsUserCancel())
        States::server_connection.Cancel();
}

void Gui_ServerConnection::OnClientRect() {
    messageLabel.Draw();
    progressIcon.Draw();
    const Rect at = progressIcon.rect;
    const Color before = GUI::color;
    // The two opacities add up to 1: at alpha 0.25 the first picture has 0.25 and the second 0.75,
    // so one fades in as the other fades out.
    GUI::color = Color{1, 1, 1, alpha};
    if (progressAnim1) GUI::DrawTexture(at, progressAnim1);
    GUI::color = Color{1, 1, 1, 1 - alpha};
    if (progressAnim2) GUI::DrawTexture(at, progressAnim2);
    GUI::color = before;
    btnCancel.Draw();
    if (btnCancel.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Cancel")))
        States::server_connection.Cancel();
}

void Gui_ServerConnection::OnEscape() {
    States::server_connection.Cancel();
}

// --- Social type

void Gui_SocialType::Start() {
    Gui_WindowBase2::Start();
    // Starts the check whose result Update reads from inetExist.
    Internet::TestConnection();
    btnFB.InitUpdate();
    btnVK.InitUpdate();
    messageLabel.locID = question;
    messageLabel.InitUpdate();
}

void Gui_SocialType::Update() {
    Gui_WindowBase2::Update();
    // The flag lets the lost connection be reported once, though Update keeps running until the
    // window is gone.
    if (IsDestroying() || showErrorDialog || Internet::inetExist) return;
    showErrorDialog = true;
    // This dialog is left as cancelled before the message opens, so the message does not appear on
    // top of it.
    Return(true);
    States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
}

void Gui_SocialType::OnClientRect() {
    messageLabel.Draw();
    btnFB.Draw();
    if (GUI::enabled && (btnFB.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("FB")))) {
        // The profile gets the choice before LoginManager acts on it. Without a profile the login
        // still goes ahead.
        if (Profile* p = Profile::current.get()) p->socialType = SOCIAL_TYPE::FB;
        LoginManager::OnChoiceSocialType(SOCIAL_TYPE::FB);
        Return(false);
    }
    btnVK.Draw();
    if (GUI::enabled && (btnVK.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("VK")))) {
        if (Profile* p = Profile::current.get()) p->socialType = SOCIAL_TYPE::VK;
        LoginManager::OnChoiceSocialType(SOCIAL_TYPE::VK);
        Return(false);
    }
    GUI::enabled = true;
}

void Gui_SocialType::OnEscape() {
    Return(true);
}

void Gui_SocialType::Return(bool cancel) {
    States::social_type.OnReturn(cancel);
}

// --- Save progress

void Gui_SaveProgress::Start() {
    Gui_WindowBase2::Start();
    btnYes.InitUpdate();
    btnNo.InitUpdate();
    messageLabel.InitUpdate();
    messageLabel3.InitUpdate();
    std::string text = messageLabel2.locID.empty() ? messageLabel2.text : LocDB::Get(messageLabel2.locID);
    const Profile* p = Profile::current.get();
    ReplaceAll(text, "(0)", LoginManager::oldName);
    // Shows one less than cur_level: a cur_level of 8 gives 7. Without a profile the text shows 0.
    ReplaceAll(text, "(1)", std::to_string(p ? p->cur_level - 1 : 0));
    ReplaceAll(text, "(2)", std::to_string(p ? p->goldMoney : 0));
    // The finished text belongs to no key, so the key is dropped first. The text is set after
    // InitUpdate, and the style is then updated for the final wording.
    messageLabel2.locID.clear();
    messageLabel2.InitUpdate();
    messageLabel2.text = text;
    messageLabel2.UpdateStyle();
}

void Gui_SaveProgress::OnClientRect() {
    messageLabel.Draw();
    messageLabel2.Draw();
    messageLabel3.Draw();
    btnYes.Draw();
    if (btnYes.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Continue"))) return Answer(true);
    // Without confirmNo, neither the No button nor its joystick control is available, and keeping
    // the progress is the one possible answer.
    if (!confirmNo) return;
    btnNo.Draw();
    if (btnNo.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Restart"))) return Answer(false);
}

void Gui_SaveProgress::OnEscape() {
    Answer(true);
}

void Gui_SaveProgress::OnEnterPressed() {
    Answer(true);
}

void Gui_SaveProgress::Answer(bool keep) {
    // Button, joystick, Escape and Enter all end up here; only the first answer counts, so the
    // profile cannot be reset twice.
    if (answered_) return;
    answered_ = true;
    States::save_progress.OnReturn();
    if (!keep) {
        const Profile* p = Profile::current.get();
        // Copied as values before the reset, because the current profile may be another object
        // afterwards. They tie the fresh profile to the same social account.
        const std::string name = p ? p->name : std::string();
        const std::string socialId = p ? p->socialId : std::string();
        const SOCIAL_TYPE socialType = p ? p->socialType : SOCIAL_TYPE::FB;
        GameManager* gm = GameManager::instance.get();
        if (gm && gm->profile_manager) {
            gm->profile_manager->ResetProfile();
            GameManager::OnCurrentProfileChanged();
        } else {
            Log::Error("Gui_SaveProgress: no profile manager to reset the profile");
        }
        // Looked up again rather than reusing the pointer from before the reset.
        if (Profile* fresh = Profile::current.get()) {
            fresh->name = name;
            fresh->socialId = socialId;
            fresh->socialType = socialType;
        }
    }
    // Runs for both answers, after any reset, so it works with the profile the player settled on.
    FBAlgoritm::CreateUpdateUser();
}

} // namespace bd
