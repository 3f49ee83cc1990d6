/*
 * Runs the first window of the network duel, where level and rate hold the player's choices. Start
 * builds the avatar and rating plates from templates and fills the labels; OnClientRect then draws
 * everything and turns presses into calls. Play without a bet goes straight to States::net_main,
 * while a bet first passes through the DoPlay routine, which waits for a confirmation and takes
 * the gold. Other code asks for a refresh of the plates by raising flags on the state, which
 * Update consumes.
 */
#include "net/Gui_NetMain.h"

#include "engine/core/GameObject.h"
#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "foundation/Utils.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/LoginManager.h"
#include "net/MakePlate.h"
#include "net/NetAvatarWindow.h"
#include "net/RatingWindow.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "screens/gui/PriceLoadIndicator.h"
#include "screens/states/States.h"

#include <algorithm>
#include <string>

namespace bd {

namespace {

constexpr float kPanelOffset = 40;
// Bounds the index into both RATES and WINNING, so WINNING needs at least as many entries as
// RATES.
constexpr int kLastRate = static_cast<int>(State_NetMain::RATES.size()) - 1;

bool PhotoReady() {
    return LoginManager::socialLogged && FBHelper::avatar != nullptr;
}

} // namespace

bool Gui_NetMain::StateCurrent() const {
    return States::net_main.is_current();
}

void Gui_NetMain::Start() {
    Gui_WindowBase2::Start();
    level = 0;
    countLevels = Utils::CalcMultiplayerLevels();
    for (GuiExButton* b : {&playBtn, &ratingBtn, &avatarBtn, &rateDelBtn, &rateAddBtn})
        b->InitUpdate();
    for (GuiExLabel* l : {&selectLevelLabel, &stavkaLabel, &rateLabel, &vyigryshLabel, &winningLabel})
        l->InitUpdate();
    Connector* c = Connector::instance();
    // An old message left on the shared Connector would otherwise be shown by the next network
    // message window.
    c->error.clear();
    c->dlgMessage.clear();
    const Profile* p = Profile::current.get();
    if (NetAvatarWindow* a = MakePlate<NetAvatarWindow>(avatarTemplate, gameObject())) {
        // Stored before InitAvatar runs, because that method reaches the plate through this
        // member.
        avatar = a;
        a->fbAvatar = false;
        InitAvatar();
        a->pos = Vec2{avatarRect.x, avatarRect.y};
        a->gamerName = p ? p->name : std::string();
        a->Init();
    }
    buttonStyle = GUIStyle();
    avatarButton = GUIContent(" ");
    ratingButton = GUIContent(" ");
    if (RatingWindow* r = MakePlate<RatingWindow>(ratingTemplate, gameObject())) {
        rating = r;
        r->pos = Vec2{ratingRect.x, ratingRect.y};
        r->score = p ? p->netScore : 0;
        r->rating = p ? p->rating : 0;
        r->Init();
    }
    // A zero step changes no valid choice but loads the picture and writes the labels. Level was
    // reset above, while rate keeps its value.
    ChangeLevel(0);
    ChangeRate(0);
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_NetMain::UpdateStrings() {
    Gui_WindowBase2::UpdateStrings();
    for (GuiExButton* b : {&playBtn, &ratingBtn, &avatarBtn, &rateDelBtn, &rateAddBtn})
        b->InitUpdate();
    // The rate and winnings labels are left out: their text is the digits written by ChangeRate,
    // not a translated string.
    for (GuiExLabel* l : {&selectLevelLabel, &stavkaLabel, &vyigryshLabel})
        l->InitUpdate();
    if (NetAvatarWindow* a = avatar.get()) a->UpdateTextStyle();
}

void Gui_NetMain::InitAvatar() {
    NetAvatarWindow* a = avatar.get();
    if (!a) return;
    const Profile* p = Profile::current.get();
    // The photo is handed over only when the player is logged in and the picture has arrived;
    // otherwise the plate gets null and must do with the built-in set.
    a->ShowAvatar(avatars, p ? p->avatarId : 0, PhotoReady() ? FBHelper::avatar : nullptr);
}

// Level 0 stands for a random level, so the range starts there: with 12 levels, 12 + 1 stays 12
// and 0 - 1 stays 0. The inner max keeps the upper bound from falling below the lower one, which
// std::clamp does not allow.
void Gui_NetMain::ChangeLevel(int inc) {
    level = std::clamp(level + inc, 0, std::max(countLevels, 0));
    levelIcon.texture = Utils::LoadLevelTexture(level);
}

void Gui_NetMain::ChangeRate(int inc) {
    rate = std::clamp(rate + inc, 0, kLastRate);
    rateLabel.text = std::to_string(State_NetMain::RATES[static_cast<size_t>(rate)]);
    winningLabel.text = std::to_string(State_NetMain::WINNING[static_cast<size_t>(rate)]);
}

void Gui_NetMain::PressPlay() {
    // A true result ends the press before any game or payment starts.
    if (States::net_main.CheckLifes()) return;
    if (rate == 0)
        Play();
    else
        StartRoutine(DoPlay());
}

void Gui_NetMain::PressRate(int inc) {
    ChangeRate(inc);
    // With a bet the level goes back to 0, and the zero step loads the matching picture. Stepping
    // down from rate 1 to 0 leaves the level as it was.
    if (rate > 0) {
        level = 0;
        ChangeLevel(0);
    }
}

void Gui_NetMain::Play() {
    int chosen = level;
    // The upper bound is exclusive: 5 levels draw from Range(1, 6), which gives 1 to 5. The draw
    // goes to a local, so level stays 0 and the next Play draws again. With no levels, 0 is passed
    // on.
    if (chosen == 0) chosen = countLevels > 0 ? Random::Range(1, countLevels + 1) : 0;
    States::net_main.OnPlay(chosen, rate);
}

Routine Gui_NetMain::DoPlay() {
    // Read before the wait, so the sum the player confirms is the sum checked and paid below.
    const int price = State_NetMain::RATES[static_cast<size_t>(rate)];
    if (price <= 0) co_return;
    bool yes = false;
    // The lambda writes to a local by reference; that holds across the suspension because the
    // local lives in the coroutine's frame.
    co_await Gui_GoldWasteConfirm::AskToSpend(price, [&yes] { yes = true; });
    if (!yes) co_return;
    // Fetched after the wait, so no profile pointer is held while the dialog is open.
    Profile* p = Profile::current.get();
    if (!p) co_return;
    // Too little gold opens the shop window and ends the routine with nothing taken; the player
    // has to press Play again afterwards.
    if (p->goldMoney < price) {
        Gui_BuyGold::RegisterTemplate();
        if (GameObject* window = Resources::Instantiate(Gui_BuyGold::kTemplate)) States::PushWaitGO(window);
        co_return;
    }
    p->goldMoney -= price;
    if (GameManager* gm = GameManager::instance.get()) gm->AfterChangeMoney();
    AnalyticManager::Analytics("multi_buy", "action=rate,net_rating=" + std::to_string(p->rating) +
                                                ",net_social=" + SocialTypeName(p->socialType));
    // Recorded before Play, so the state already knows the paid bet when OnPlay runs.
    States::net_main.paidBet = price;
    Play();
}

void Gui_NetMain::ReturnToMainMenu() {
    // Keeps a repeated Escape or Enter from leaving twice once another state is current.
    if (!StateCurrent()) return;
    GameManager::netGame = false;
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(false, false, kPanelOffset);
    if (RequestObject* ro = RequestObject::instance) ro->RefreshConnectionTimer();
    States::net_main.OnReturn();
}

void Gui_NetMain::Update() {
    Gui_WindowBase2::Update();
    State_NetMain& state = States::net_main;
    // The exchange reads and clears the flag in one step, so a request raised during the refresh
    // below is kept for the next Update.
    if (state.needUpdate.exchange(false)) {
        if (NetAvatarWindow* a = avatar.get()) {
            a->fbAvatar = false;
            const Profile* p = Profile::current.get();
            const int id = p ? p->avatarId : 0;
            // A negative id selects the social photo. An unknown id from 0 up falls back to avatar
            // 0, and a photo that is not ready leaves the current picture in place.
            if (id >= 0) {
                a->set_icon(avatars.Has(id) ? avatars.GetAvatar(id) : avatars.GetAvatar(0));
                a->gamerName = p ? p->name : std::string();
            } else if (PhotoReady()) {
                a->set_icon(FBHelper::avatar);
                a->fbAvatar = true;
            }
        }
    }
    if (PriceLoadIndicator* s = spinner.get()) {
        s->Update(windowRect);
        // Hidden during the opening slide, then shown until the state reports that the users have
        // been fetched.
        s->gameObject()->SetActive(!state.endGetUsers && !showSlideInProgress);
    }
    if (state.needUpdateRating.exchange(false)) {
        if (RatingWindow* r = rating.get()) {
            const Profile* p = Profile::current.get();
            r->UpdateScore(p ? p->netScore : 0);
            r->UpdateRating(p ? p->rating : 0);
        }
    }
}

void Gui_NetMain::OnClientRect() {
    const Rect area = clientArea();
    const Rect local(0, 0, area.width, area.height);
    if (!fone1Style.empty())
        GUI::Label(fone1Offset.Add(local), GUIContent(), GUI::skin->GetStyle(fone1Style));
    const bool controls = StateCurrent() && !States::net_main.startedGame;
    const bool wasEnabled = GUI::enabled;
    GUI::enabled = controls;
    needCloseBtn = controls;

    // The button has a blank label and an empty style, and the plate is drawn over it afterwards:
    // the button supplies the click area, the plate the picture.
    const bool avatarPressed = GUI::Button(avatarRect, avatarButton, buttonStyle);
    if (controls && (avatarPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Avatar"))))
        States::net_main.OnChangeAvatar();
    if (NetAvatarWindow* a = avatar.get()) {
        a->mouseOver = controls && avatarRect.Contains(Event::current().mousePosition());
        a->Draw();
    }
    const bool ratingPressed = GUI::Button(ratingRect, ratingButton, buttonStyle);
    if (controls && (ratingPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Rating"))))
        States::net_main.OnChangeGamers();
    if (RatingWindow* r = rating.get()) {
        r->mouseOver = controls && ratingRect.Contains(Event::current().mousePosition());
        r->Draw();
    }

    playBtn.Draw();
    if (controls && (playBtn.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("PlayGame"))))
        PressPlay();
    avatarBtn.Draw();
    if (controls && (avatarBtn.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Avatar"))))
        States::net_main.OnChangeAvatar();
    ratingBtn.Draw();
    if (controls && (ratingBtn.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Rating"))))
        States::net_main.OnChangeGamers();

    levelIcon.Draw();
    levelRamkaIcon.Draw();
    selectLevelLabel.Draw();

    const GameManager* gm = GameManager::instance.get();
    // On Steam the bet controls are neither drawn nor polled, so the bet cannot be changed here. A
    // missing GameManager counts as not Steam.
    if (!(gm && gm->steam())) {
        rateDelBtn.Draw();
        if (controls && (rateDelBtn.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("StavkaLeft"))))
            PressRate(-1);
        rateAddBtn.Draw();
        if (controls && (rateAddBtn.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("StavkaRight"))))
            PressRate(1);
        if (!foneStavkaStyle.empty())
            GUI::Label(foneStavkaOffset.Add(local), GUIContent(), GUI::skin->GetStyle(foneStavkaStyle));
        stavkaLabel.Draw();
        money1Icon.Draw();
        rateLabel.Draw();
        vyigryshLabel.Draw();
        money2Icon.Draw();
        winningLabel.Draw();
    }
    GUI::enabled = wasEnabled;
}

} // namespace bd
