/*
 * Keeps the gold and lives panels in step with the profile and the current source of lives. Awake
 * hooks up the plus buttons and the update event, whose handler runs RefreshMoney and
 * RefreshLifes; each compares the new value with the last one shown and picks the effect and sound
 * from the difference. While a life is being restored, a single Countdown routine rewrites the
 * timer text each second and reports a changed count, guarded by activeTimer. The static netGame
 * flag decides whether lives come from NetworkDuel or from GameManager.
 */
#include "profile/LifeMoney.h"

#include "engine/core/GameObject.h"
#include "foundation/GameManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/LogicEvents.h"
#include "net/NetworkDuel.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/Gui_InfoPlusPanel.h"
#include "screens/states/State_NoLifes.h"
#include "screens/states/States.h"

#include <chrono>
#include <cstdio>

namespace bd {

namespace {

// The caller names the clip as a pointer to member, so the database is tested in one place before
// it is read.
void PlaySound(std::string SoundDB::*clip) {
    if (SoundDB::instance) SoundManager::Play(SoundDB::instance->*clip);
}

} // namespace

std::string LifeMoney::FormatTimer(FileTicks left) {
    // The cast drops fractions of a second, and whole hours are dropped below: 3725 seconds is 62
    // minutes and 5 seconds, shown as "02:05".
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

void LifeMoney::Awake() {
    Gui_InfoPlusPanel* money = moneyPanel.get();
    Gui_InfoPlusPanel* life = lifePanel.get();
    // Measured before SetLifeMoney moves either panel, since it overwrites both x positions.
    // Panels laid out at 10 and 160 give a distance of 150.
    if (money && life) panelsOffset = life->mainRect.x - money->mainRect.x;
    if (money) {
        moneyClick_ = money->OnButtonClick.Add([this] { ShowGetMoneyWindow(); });
        money->guiDepth = guiDepth;
    }
    if (life) {
        lifeClick_ = life->OnButtonClick.Add([this] { ShowRestoreFullLife(); });
        life->guiDepth = guiDepth;
    }
    onUpdate_ = LogicEvents::OnMoneyLifeUpdate.Add([this] {
        RefreshMoney();
        RefreshLifes();
    });
    // With the old values still at -1, this first pass fills the panels without effects or sounds.
    RefreshMoney();
    RefreshLifes();
}

void LifeMoney::OnDisable() {
    // Routines stop with the object; the countdown starts again at the next lives refresh.
    activeTimer = false;
}

void LifeMoney::OnDestroy() {
    // The event handler captures this object, so it is dropped first, even when the game manager
    // is already gone.
    onUpdate_.Reset();
    if (!GameManager::instance) return;
    if (Gui_InfoPlusPanel* money = moneyPanel.get()) money->OnButtonClick.Remove(moneyClick_);
    if (Gui_InfoPlusPanel* life = lifePanel.get()) life->OnButtonClick.Remove(lifeClick_);
}

void LifeMoney::SetLifeMoney(bool showMoney, bool showLife, float offset) {
    if (offset < 0) offset = zeroLeftOffset;
    moneyShown = showMoney;
    lifeShown = showLife;
    leftOffset = offset;
    Gui_InfoPlusPanel* money = moneyPanel.get();
    Gui_InfoPlusPanel* life = lifePanel.get();
    if (money) money->gameObject()->SetActive(showMoney);
    if (life) life->gameObject()->SetActive(showLife);
    if (showMoney && money) {
        money->mainRect.x = offset;
        money->Init();
        // Read after the new x is set and Init has run, then scaled by guiScale: an x of 10 at
        // scale 2 is stored as 20.
        const Rect r = money->realRect();
        const Vec3 k = AspectKeeper::guiScale;
        moneyScreenRect = {r.x * k.x, r.y * k.y, r.width * k.x, r.height * k.y};
        // Moved on just when the money panel is shown: with an offset of 10 and a distance of 150
        // the lives panel sits at 160, but at 10 when it is alone.
        offset += panelsOffset;
    }
    if (showLife && life) {
        life->mainRect.x = offset;
        life->Init();
        RefreshLifes();
    }
    SetActive(showMoney, showLife);
}

void LifeMoney::SetActive(bool moneyActive, bool lifeActive) {
    if (Gui_InfoPlusPanel* money = moneyPanel.get()) money->disabled = !moneyActive;
    if (Gui_InfoPlusPanel* life = lifePanel.get()) life->disabled = !lifeActive;
}

Rect LifeMoney::GetMoneyRect() const {
    const Gui_InfoPlusPanel* money = moneyPanel.get();
    return money ? money->realRect() : Rect{};
}

int LifeMoney::GetCurLifesCount() {
    if (GameManager::netGame) return NetworkDuel::instance()->GetCurLifesCount();
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->GetCurLifesCount() : 0;
}

FileTicks LifeMoney::GetTimeToNextLife() const {
    if (GameManager::netGame) return NetworkDuel::instance()->GetTimeToNextLife();
    const GameManager* gm = GameManager::instance.get();
    // Zero stands for no life being restored, and RefreshLifes then shows emptyTimer.
    return gm ? gm->GetTimeToNextLife() : FileTicks::zero();
}

void LifeMoney::ApplyLostLife() {
    if (GameManager::netGame) {
        NetworkDuel::instance()->ApplyLostLife();
    } else if (GameManager* gm = GameManager::instance.get()) {
        gm->ApplyLostLife();
    }
}

void LifeMoney::ApplyReturnLife() {
    if (GameManager::netGame) {
        NetworkDuel::instance()->ApplyReturnLife();
    } else if (GameManager* gm = GameManager::instance.get()) {
        gm->ApplyReturnLife();
    }
}

void LifeMoney::OnUpdateLifeMoney() {
    if (!GameManager::netGame) GameManager::OnUpdateLifeMoney();
}

void LifeMoney::ShowGetMoneyWindow() {
    GameManager::premiumType = "main";
    if (GameManager* gm = GameManager::instance.get()) gm->ShowGetMoneyWindow();
    AnalyticManager::Analytics("Add_premium_window", "From=main");
}

void LifeMoney::ShowRestoreFullLife() {
    States::no_lifes.Show(true, -1, true, "main");
}

void LifeMoney::set_moneyCount(int value) {
    moneyCount_ = value;
    if (Gui_InfoPlusPanel* money = moneyPanel.get()) money->centerText = std::to_string(value);
}

// Compares the profile's gold with the last amount handled, so repeated update events without a
// change cost nothing and play no sound.
void LifeMoney::RefreshMoney() {
    const Profile* p = Profile::current.get();
    if (!p || p->goldMoney == oldMoney) return;
    const int gold = p->goldMoney;
    // The first known amount is written directly, with no counting animation.
    if (oldMoney == -1) {
        set_moneyCount(gold);
        oldMoney = gold;
        return;
    }
    if (Gui_InfoPlusPanel* money = moneyPanel.get()) {
        if (gold > oldMoney)
            money->ShowPulseFX();
        else
            money->ShowQuakeFX();
    }
    PlaySound(gold > oldMoney ? &SoundDB::addGoldCoin : &SoundDB::looseGoldCoint);
    // Takes the target at once, before the animation reaches it; another event with the same gold
    // then returns early. Going from 100 to 130, oldMoney is 130 while the text is still counting
    // up.
    oldMoney = gold;
    // The tween changes moneyCount_ through the pointer, and the update handler passes it to
    // set_moneyCount so that the panel's text follows.
    if (TweenPtr t = GameManager::TweenCounter(this, &moneyCount_, gold))
        t->OnUpdate([this] { set_moneyCount(moneyCount_); });
}

void LifeMoney::RefreshLifes() {
    const int count = GetCurLifesCount();
    if (count == oldLifes) return;
    const bool net = GameManager::netGame;
    Gui_InfoPlusPanel* life = lifePanel.get();
    // Effects need an earlier count from the same source. Entering a duel may turn 5 own lives
    // into 3 network lives, which is no loss and stays silent.
    if (oldLifes != -1 && net == oldNetGame) {
        if (life) {
            if (count > oldLifes)
                life->ShowPulseFX();
            else
                life->ShowQuakeFX();
        }
        PlaySound(count > oldLifes ? &SoundDB::addLife : &SoundDB::looseLife);
    }
    // Stored before the check for a panel, so changes are tracked even without one.
    oldLifes = count;
    oldNetGame = net;
    if (!life) return;
    life->iconNumber = count;
    if (GetTimeToNextLife() != FileTicks::zero()) {
        life->hidePlusButton = false;
        // The flag keeps a second countdown from starting beside a running one, and an inactive
        // component starts none.
        if (!activeTimer && isActiveAndEnabled()) StartRoutine(Countdown());
    } else {
        life->hidePlusButton = true;
        life->centerText = emptyTimer;
    }
}

// Runs until no time is left. The time is asked for again on each pass instead of being counted
// down here, so a late wake-up adds no error.
Routine LifeMoney::Countdown() {
    activeTimer = true;
    int count = GetCurLifesCount();
    while (true) {
        const FileTicks left = GetTimeToNextLife();
        if (left <= FileTicks::zero()) break;
        if (Gui_InfoPlusPanel* life = lifePanel.get()) life->centerText = FormatTimer(left);
        co_await WaitForRealSeconds{1};
        const int now = GetCurLifesCount();
        // A changed count means a life was gained or lost during the wait. A duel refreshes this
        // display directly, while the ordinary game raises the game manager's update.
        if (now != count) {
            count = now;
            if (GameManager::netGame)
                RefreshLifes();
            else
                GameManager::OnUpdateLifeMoney();
        }
    }
    // Lets the next RefreshLifes start a new countdown.
    activeTimer = false;
}

} // namespace bd
