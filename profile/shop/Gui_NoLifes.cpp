/*
 * Sells a refill of lives and the extended cap for gold, and offers a video or a request to
 * friends as the free way. Start takes the caps for the game mode, reads from the profile whether
 * the extended cap is owned and decides once whether the video is offered. OnClientRect draws that
 * choice and starts the purchase routines, which wait for the gold confirmation before they call
 * GameManager. While a video plays, showVideo hides the window until one of the two video
 * callbacks clears it.
 */
#include "profile/shop/Gui_NoLifes.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundManager.h"
#include "net/CommandProcessor.h"
#include "profile/AnalyticManager.h"
#include "profile/BannersManager.h"
#include "profile/LifeMoney.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

#include <chrono>

namespace bd {

namespace {

// The search goes on behind the inserted text. Replacing "0" by "10" would otherwise find the new
// zero again and never end. The searched text must not be empty, since an empty string is found at
// every position.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

bool Gui_NoLifes::NetOrMultiplayer() {
    return GameManager::netGame || GameManager::IsMutliPlayerGame();
}

// The extended cap is owned separately for network or multiplayer games and for the others, so the
// answer depends on the current mode. Without a profile it counts as not bought.
bool Gui_NoLifes::ReadExtLifesBuyed() const {
    const Profile* p = Profile::current.get();
    if (!p) return false;
    return NetOrMultiplayer() ? p->extendedNetLife : p->extendedLife;
}

void Gui_NoLifes::Start() {
    if (NetOrMultiplayer()) {
        livesDefault = ShopDB::NET_LIFES_COUNT();
        livesExtended = ShopDB::NET_EXT_LIFES_COUNT();
    } else {
        livesDefault = ShopDB::LIFES_COUNT();
        livesExtended = ShopDB::EXT_LIFES_COUNT();
    }
    priceStringStyle.Init();
    numberStyle.Init();
    lives10Btn.Init();
    videoBtn.Init();
    lives10Label.Init();
    livesDefLabel.Init();
    livesExtLabel.Init();
    Gui_BaseInfoWindow::Start();
    lives10Btn.label.text = std::to_string(data_priceExtendLifes);
    livesDefLabel.text = std::to_string(livesDefault);
    livesExtLabel.text = std::to_string(livesExtended);
    lives10Label.text = ReplaceAll(lives10Label.text, "0", std::to_string(livesExtended));
    extLifesBuyed = ReadExtLifesBuyed();
    // OnClientRect disables the button of an owned cap, so the pad's entry for it gets its skip
    // flag as well.
    if (extLifesBuyed)
        if (JoyManager* joy = JoyManager::instance()) joy->SetSkipFlag("JMap_Restore", "Life10", true);
    if (data_priceDropRestoreFullLifes > 0) {
        skidka.SetProcent(data_priceDropRestoreFullLifes, kBadgeFormat);
        skidka.Init();
    }
    if (data_priceDropExtendLifes > 0) {
        extLifeSkidka.SetProcent(data_priceDropExtendLifes, kBadgeFormat);
        extLifeSkidka.Init();
    }
    showVideoBanner = false;
    if (!GameManager::netGame && LifeMoney::GetCurLifesCount() == 0) {
        const Profile* p = Profile::current.get();
        // The cast drops the seconds: 29 minutes 59 seconds count as 29, which is still too early
        // for a limit of 30. Without a profile the elapsed time is 0.
        const auto minutes = p ? std::chrono::duration_cast<std::chrono::minutes>(GameManager::Now() -
                                                                                  p->videoBannerTimerNoLife)
                                     .count()
                               : 0;
        if (minutes >= ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::VIDEO_BANNER_NO_LIFE_TIME) ||
            ShopDB::IsCanSkipVideoTimer()) {
            showVideoBanner = BannersManager::IsVideoAvailable();
            // The request serves a later window. This class sets showVideoBanner only here, so the
            // present one keeps offering the request to friends even if a video becomes ready
            // meanwhile.
            if (!showVideoBanner) BannersManager::RequestVideo();
        }
    }
}

void Gui_NoLifes::UpdateStyles() {
    Gui_BaseInfoWindow::UpdateStyles();
    priceStringStyle.UpdateStyle();
    numberStyle.UpdateStyle();
    lives10Btn.UpdateStyles();
    videoBtn.UpdateStyles();
    lives10Label.UpdateStyle();
    livesDefLabel.UpdateStyle();
    livesExtLabel.UpdateStyle();
    skidka.UpdateStyles();
    extLifeSkidka.UpdateStyles();
}

void Gui_NoLifes::OnGUI() {
    // Skips drawing and the button handling in OnClientRect while the video plays. Both
    // VideoFinished and VideoSkip must clear the flag, or the window would stay invisible.
    if (showVideo) return;
    Gui_BaseInfoWindow::OnGUI();
}

void Gui_NoLifes::OnClientRect() {
    if (!foneStyle.empty()) {
        const GUIStyle& panel = GUI::skin->GetStyle(foneStyle);
        for (const Rect& r : {foneRect1, foneRect2, foneRect3})
            GUI::Label(r, GUIContent(), panel);
    }
    // GUI::enabled is shared by the whole interface, so the value found here is put back at the
    // end. In between, the controls are off while the letter to friends is the current state.
    const bool wasEnabled = GUI::enabled;
    if (States::letterFriends.is_current()) GUI::enabled = false;
    Gui_BaseInfoWindow::OnClientRect();
    GUI::Label(numberRect, GUIContent(numberString), numberStyle);
    if (moneyIcon) GUI::DrawTexture(moneyIconRect, moneyIcon);
    GUI::Label(priceStringRect, GUIContent(" " + std::to_string(data_priceRestoreFullLifes)),
               priceStringStyle);
    if (showVideoBanner) {
        videoBtn.Draw();
        // The pad press does not come from a drawn control, so it has to be tested against
        // GUI::enabled explicitly.
        const bool pressed =
            videoBtn.lastPressed || (GUI::enabled && SoundButton::BtnSnd(JoyManager::IsPressed("Friends")));
        if (pressed) {
            SoundManager::PauseMusic();
            // Set before PlayAVideo, so that a callback arriving within that call can still clear
            // it.
            showVideo = true;
            // The callbacks may come after the window is gone; they hold a Ref and do nothing
            // unless it is still alive.
            const Ref<Gui_NoLifes> self(this);
            BannersManager::PlayAVideo(
                [self](const std::string& bannerType) {
                    if (self.alive()) self->VideoFinished(bannerType);
                },
                [self] {
                    if (self.alive()) self->VideoSkip();
                });
        }
        if (!labelVideoId.empty())
            GUI::Label(labelVideoRect, GUIContent(LocDB::Get(labelVideoId)), labelStyle);
    } else {
        if (buttonHelpRect.width > 0) {
            const bool pressed =
                SoundButton::BtnSnd(GUI::Button(buttonHelpRect, GUIContent(), GUIStyle::none())) ||
                (GUI::enabled && SoundButton::BtnSnd(JoyManager::IsPressed("Friends")));
            if (pressed && GUI::enabled)
                States::select_level.ShowLetterFriends(
                    static_cast<int>(CommandProcessor::LETTER_TYPE::REQUEST_FOR_HELP_LIVE));
        }
        if (friendsIcon) GUI::DrawTexture(friendsIconRect, friendsIcon);
        if (!label4Id.empty()) GUI::Label(label4Rect, GUIContent(LocDB::Get(label4Id)), labelStyle);
    }
    if (!label3Id.empty()) GUI::Label(label3Rect, GUIContent(LocDB::Get(label3Id)), labelStyle);
    lives10Label.Draw();
    lives10Icon.Draw();
    livesDefLabel.Draw();
    livesExtLabel.Draw();
    // A second saved value, for this button alone: an owned cap still shows its button, but greyed
    // out. The press is evaluated before the value is put back, so neither the mouse nor the pad
    // can buy the cap again.
    const bool beforeExt = GUI::enabled;
    if (extLifesBuyed) GUI::enabled = false;
    lives10Btn.Draw();
    const bool buyExt =
        GUI::enabled && (lives10Btn.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Life10")));
    GUI::enabled = beforeExt;
    if (buyExt) StartRoutine(DoBuyExtLife());
    if (data_priceDropRestoreFullLifes > 0) skidka.Draw();
    if (data_priceDropExtendLifes > 0) extLifeSkidka.Draw();
    GUI::enabled = wasEnabled;
}

void Gui_NoLifes::OnBuy() {
    StartRoutine(DoBuy());
}

// The answer lands in a local of this routine, which stays valid for the lambda because the
// routine is suspended during the wait. GameManager is looked up only afterwards, since it may
// have changed while the player was deciding. TryBuyLifes receives the discount, not the price.
Routine Gui_NoLifes::DoBuy() {
    if (data_priceRestoreFullLifes <= 0) co_return;
    bool yes = false;
    co_await Gui_GoldWasteConfirm::AskToSpend(data_priceRestoreFullLifes, [&yes] { yes = true; });
    if (!yes) co_return;
    GameManager* gm = GameManager::instance.get();
    if (!gm) co_return;
    gm->TryBuyLifes(data_priceDropRestoreFullLifes);
    if (NetOrMultiplayer()) OnEscape();
}

Routine Gui_NoLifes::DoBuyExtLife() {
    if (data_priceExtendLifes <= 0) co_return;
    bool yes = false;
    co_await Gui_GoldWasteConfirm::AskToSpend(data_priceExtendLifes, [&yes] { yes = true; });
    if (!yes) co_return;
    GameManager* gm = GameManager::instance.get();
    if (!gm) co_return;
    gm->TryBuyExtLifes(data_priceDropExtendLifes);
    // The purchase may fail, so the flag is read back from the profile rather than assumed. The
    // button is disabled only when the profile really holds the cap.
    extLifesBuyed = ReadExtLifesBuyed();
    if (extLifesBuyed)
        if (JoyManager* joy = JoyManager::instance()) joy->SetSkipFlag("JMap_Restore", "Life10", true);
}

// Grants the life, restarts the waiting time that Start measures and asks for the profile to be
// saved, so the new time is kept. Closing comes last because it destroys this window.
void Gui_NoLifes::VideoFinished(const std::string& bannerType) {
    LifeMoney::ApplyReturnLife();
    AnalyticManager::Analytics("ShowVideoBannerForLife" + Profile::GetSplitGroup(),
                               "BannerType=" + bannerType);
    SoundManager::ResumeMusic();
    if (Profile* p = Profile::current.get()) p->videoBannerTimerNoLife = GameManager::Now();
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
    showVideo = false;
    BannersManager::RequestVideo();
    OnEscape();
}

// Gives no life and leaves the waiting time alone. The window appears again with showVideoBanner
// unchanged, so the video can be tried once more.
void Gui_NoLifes::VideoSkip() {
    SoundManager::ResumeMusic();
    BannersManager::RequestVideo();
    showVideo = false;
}

void Gui_NoLifes::OnEscape() {
    // Closing can be asked for more than once, for instance by a purchase and by cancel; an object
    // already on its way out is left alone.
    if (!gameObject()->IsDestroying()) World::Destroy(gameObject());
}

void Gui_NoLifes::OnDestroy() {
    Gui_BaseInfoWindow::OnDestroy();
}

} // namespace bd
