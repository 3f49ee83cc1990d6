// The shop and offer states: the no-lives offer and what it goes on to, the crystal and bundle
// shops, the bonus shop, the upgrades screen, the resurrection and the discount offer.
#include "duel/gui/Gui_DieHeart.h"
#include "duel/gui/Gui_GetUpgrades.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"
#include "level/BaseLevel.h"
#include "map/windows/Gui_LevelEndLocalMP.h"
#include "map/windows/Gui_LocalMPStatistic.h"
#include "map/world/Gui_SelectLevel.h"
#include "net/Connector.h"
#include "profile/Profile.h"
#include "profile/achievements/Achievement.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/shop/Gui_DiscountDialog.h"
#include "profile/shop/Gui_NoLifes.h"
#include "profile/shop/Gui_SellBundles.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// Runs the shop and offer states of a booted game in small frame steps and checks which state is
// on top, what stays in the stack and what the profile holds. ShopStates puts a plain state of its
// own above the root state, so a closed offer has a known place to fall back to. Tests set lives,
// gold or crystals in the profile, open a state and call its handlers; many transitions are taken
// only in the next frame, hence the frame steps between action and check. DiscountOffer adds
// counters fed by the dialog's two delegates, and OfferLevel is the level component wherever one
// is needed. The states are global, so each fixture undoes its changes at the end.
class OfferLevel final : public BaseLevel {
    BD_TYPE(OfferLevel, BaseLevel)
};

// The booted game on a state of its own, with the desktop and premium flags off and a fixed clock.
class ShopStates : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingInputBackend>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty. From
        // then on Input holds the backend, so this pointer is good only until TearDown sets
        // another one.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        gm = GameManager::instance.get();
        p = Profile::current.get();
        now = FileTime::Now();
        // The lambda captures a local copy, not the fixture. The game clock therefore stands still
        // however many frames run, and tests make lives appear or vanish by moving lastTime
        // instead.
        const Timestamp fixed = now;
        GameManager::clock = [fixed] { return fixed; };
        gm->buildData->standalone = false;
        gm->buildData->steam = false;
        PremiumManager::premiumVersionForTests = false;
    }
    // The clock, the premium override and the state fields are global and would leak into the next
    // test. The override is reset rather than set to false, so that no forced value remains.
    void TearDown() override {
        GameManager::clock = nullptr;
        PremiumManager::premiumVersionForTests.reset();
        States::level_result.FailCounterInThisLvl = 0;
        States::play_level.need_skip_intro = false;
        Input::SetBackend(nullptr);
    }
    static void Frame() { Engine::StepFrame(1.0f / 60); }
    // A level of number `n` played from the root state.
    static OfferLevel* PlayLevel(int n) {
        // The component must exist before the play state is entered: the restart test asserts that
        // play_level.level is this very object. The number is written after the entry, so nothing
        // that runs on entry sees n.
        auto* level = GameObject::Create("Level")->AddComponent<OfferLevel>();
        States::root.ChangeState(&States::root_state);
        States::root.ChangeState(&States::play_level);
        level->level_state.level_num = n;
        return level;
    }
    // Lives are counted from lastTime against the clock. A time far ahead of it leaves none, while
    // one that is already past gives the player lives at once.
    void NoLives() { p->lastTime = now + std::chrono::hours(100); }
    void FullLives() { p->lastTime = now - std::chrono::minutes(1); }
    // Returns the object rather than the component, because the two forms of the offer are told
    // apart by the object's name. Null means that no window is up.
    static GameObject* NoLifesWindow() {
        Gui_NoLifes* w = States::no_lifes.gui.get();
        return w ? w->gameObject() : nullptr;
    }

    GameRun run;
    GameState screen{"Screen"};
    RecordingInputBackend* input = nullptr;
    GameManager* gm = nullptr;
    Profile* p = nullptr;
    Timestamp now{};
};

TEST_F(ShopStates, NoLifesShowWithTheSameValuesChangesNothingAndWithOthersReopensWithTheOtherWindow) {
    NoLives();
    // The first argument is needRestoreLifes, the second the level to start once there is a life,
    // with -1 for none, and the last the place the offer was opened from.
    States::no_lifes.Show(false, -1, true, "main");
    ASSERT_TRUE(States::no_lifes.is_current());
    GameObject* first = NoLifesWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Gui_NoLifes(Clone)");
    EXPECT_EQ(States::no_lifes.gui->parentState, &States::no_lifes);

    // Only the origin differs here, and that does not count as a change: the same object stays up
    // and the first origin is kept.
    States::no_lifes.Show(false, -1, true, "other place");
    EXPECT_EQ(NoLifesWindow(), first);
    EXPECT_EQ(States::no_lifes.from, "main");

    States::no_lifes.Show(true, -1, true, "main");
    ASSERT_TRUE(States::no_lifes.is_current());
    ASSERT_NE(NoLifesWindow(), nullptr);
    EXPECT_EQ(NoLifesWindow()->name, "Gui_RestoreFullLifes(Clone)");

    // Covered by another state, other values leave the offer as it is.
    GameState cover{"Cover"};
    States::root.PushState(&cover);
    // Both values differ from those in force, true and -1, so the checks below would notice if
    // either were taken over while the offer is covered.
    States::no_lifes.Show(false, 9, true, "start");
    EXPECT_TRUE(States::root.IsPaused(&States::no_lifes));
    EXPECT_TRUE(cover.is_current());
    EXPECT_TRUE(States::no_lifes.needRestoreLifes);
    EXPECT_EQ(States::no_lifes.tryStartLevel, -1);
    // The stack holds the address of a local state, so the cover is popped before it goes out of
    // scope. The return that follows lands directly on the screen, which shows that the reopening
    // left no second entry behind.
    States::root.PopState();
    States::no_lifes.OnReturn();
    EXPECT_TRUE(screen.is_current());
}

TEST_F(ShopStates, LivesBoughtFromTheResultsOfferRestartTheLevel) {
    NoLives();
    OfferLevel* level = PlayLevel(8);
    ASSERT_EQ(States::play_level.level.get(), level);
    // No duel was played, so the lost result and the level are set by hand before the results
    // state is entered.
    level->level_state.result = LevelState::Result::LOOSE;
    States::level_result.level = level;
    States::root.ChangeState(&States::level_result);
    EXPECT_FALSE(States::level_result.OnRestartLevel());
    ASSERT_TRUE(States::no_lifes.is_current());
    EXPECT_EQ(NoLifesWindow()->name, "Gui_NoLifes(Clone)");
    // A frame without a purchase must leave the offer up. This ties the closing further down to
    // the bought life and not to the mere passing of a frame.
    Frame();
    EXPECT_TRUE(States::no_lifes.is_current());
    p->goldMoney = 10000;
    // The purchase only raises life_buyed. The next frame acts on it: it takes the offer and the
    // results off the stack, asks for level 8 again without its intro, and clears the flag so that
    // a later offer does not count as paid.
    gm->TryBuyLifes(0);
    ASSERT_TRUE(States::no_lifes.life_buyed);
    Frame();
    EXPECT_FALSE(States::root.IsInStack(&States::no_lifes));
    EXPECT_FALSE(States::root.IsInStack(&States::level_result));
    EXPECT_TRUE(States::play_level.need_skip_intro);
    EXPECT_EQ(States::play_level.loadLevelNum, 8);
    EXPECT_FALSE(States::no_lifes.life_buyed);
}

TEST_F(ShopStates, ALifeBornAfterALevelStartRetriesThatStartAndOtherwiseTheOfferCloses) {
    NoLives();
    States::root.ChangeState(&States::root_state);
    States::root.ChangeState(&States::select_level);
    // Level 12 is remembered as the start to retry. The first frame finds no life and must keep
    // waiting.
    States::no_lifes.Show(false, 12, true, "start");
    ASSERT_TRUE(States::no_lifes.is_current());
    Frame();
    EXPECT_TRUE(States::no_lifes.is_current());
    FullLives();
    Frame();
    EXPECT_TRUE(States::select_level.is_current());
    // Back to -1, so one born life retries the start once and a later one does not repeat it.
    EXPECT_EQ(States::no_lifes.tryStartLevel, -1);

    // With nothing to start, a life born closes the offer.
    NoLives();
    States::no_lifes.Show(true, -1, true, "main");
    ASSERT_TRUE(States::no_lifes.is_current());
    FullLives();
    Frame();
    EXPECT_TRUE(States::select_level.is_current());
}

TEST_F(ShopStates, TheCrystalShopReturnsToTheUpgradesScreenAndTheBundleShopDoesNot) {
    // The map's window: without it the map state leaves for the main menu.
    GameObject::Create("Map")->AddComponent<Gui_SelectLevel>();
    States::root.ChangeState(&States::root_state);
    States::root.ChangeState(&States::select_level);
    // From the map: the shop replaces the upgrades screen, which comes back in the next frame.
    States::root.ChangeState(&States::get_upgrades);
    ASSERT_TRUE(States::get_upgrades.is_current());
    // True opens the shop for crystals, false the one for bundles. On the map route the upgrades
    // screen leaves the stack, so closing the shop first uncovers the map and only the following
    // frame brings the upgrades back.
    State_BuyBundles::Show(true);
    ASSERT_TRUE(States::buy_bundles.is_current());
    EXPECT_FALSE(States::root.IsInStack(&States::get_upgrades));
    ASSERT_NE(States::buy_bundles.gui.get(), nullptr);
    EXPECT_TRUE(States::buy_bundles.gui->sellCrystals);
    States::buy_bundles.OnReturn();
    EXPECT_TRUE(States::select_level.is_current());
    Frame();
    EXPECT_TRUE(States::get_upgrades.is_current());

    States::root.ChangeState(&States::select_level);
    State_BuyBundles::Show(false);
    ASSERT_TRUE(States::buy_bundles.is_current());
    States::buy_bundles.OnReturn();
    // This is the frame in which the crystal shop would bring the upgrades screen back; after the
    // bundle shop the map has to stay on top.
    Frame();
    EXPECT_TRUE(States::select_level.is_current());

    // From inside a level the map is not there: the shop is pushed and pops back.
    PlayLevel(3);
    State_Upgrades::Show();
    ASSERT_TRUE(States::get_upgrades.is_current());
    EXPECT_TRUE(States::get_upgrades.FromRestartLevel);
    State_BuyBundles::Show(true);
    ASSERT_TRUE(States::buy_bundles.is_current());
    // Paused means still in the stack beneath the shop, so a plain pop is enough to return to it.
    EXPECT_TRUE(States::root.IsPaused(&States::get_upgrades));
    States::buy_bundles.OnReturn();
    EXPECT_TRUE(States::get_upgrades.is_current());
    Frame();
    EXPECT_TRUE(States::get_upgrades.is_current());
    // The return already happened through the pop. A state left in autoState could open the screen
    // a second time, so it must be null after the extra frame.
    EXPECT_EQ(States::root.autoState, nullptr);
}

TEST_F(ShopStates, TheBonusShopUsesABoughtBonusAtOnceAndClosesOnResumeWhenTheCountGrew) {
    // Bonus counts are indexed by the BONUS value. Starting all of them at zero makes the expected
    // count equal to the bundle's amount, 0 + 3 = 3.
    p->bonuses.assign(11, 0);
    p->goldMoney = 10000;
    States::buy_bonus.Show(BONUS::SHIELD);
    ASSERT_TRUE(States::buy_bonus.is_current());
    ShopDB::Bundle bundle;
    bundle.bonuses = {{BONUS::SHIELD, 3}};
    States::buy_bonus.Buy(bundle, 0);
    // No frame is run between the purchase and this check: the shop closes within the call itself.
    EXPECT_TRUE(screen.is_current());
    EXPECT_EQ(p->GetBonuses(static_cast<int>(BONUS::SHIELD)), 3);

    // Too little gold: the shop stays.
    p->goldMoney = 0;
    States::buy_bonus.Show(BONUS::ATTACK);
    bundle.bonuses = {{BONUS::ATTACK, 1}};
    States::buy_bonus.Buy(bundle, 0);
    Frame();
    // Only presence in the stack is asked for, since a refused purchase may put another state over
    // the shop. The ChangeState below brings the shop to the top again whatever happened.
    EXPECT_TRUE(States::root.IsInStack(&States::buy_bonus));
    States::root.ChangeState(&States::buy_bonus);
    GameState cover{"Cover"};
    // The first covering is the control: the count is still 0 on resume, so the shop stays. In the
    // second it goes from 0 to 1 while covered, and the shop closes one frame after the resume,
    // not during the pop.
    States::root.PushState(&cover);
    States::root.PopState();
    EXPECT_TRUE(States::buy_bonus.is_current());
    States::root.PushState(&cover);
    p->SetBonuses(static_cast<int>(BONUS::ATTACK), 1);
    States::root.PopState();
    EXPECT_TRUE(States::buy_bonus.is_current());
    Frame();
    EXPECT_TRUE(screen.is_current());
}

TEST_F(ShopStates, UpgradeAchievementsComeAtLevels3And7AndNoneForTheHeroinesHealth) {
    // Owns the achievements for the length of the test; the manager's list is filled from plain
    // pointers to them.
    std::vector<std::unique_ptr<Achievement>> owned;
    auto make = [&owned](const char* name, Achieve::EVENT event) {
        auto a = std::make_unique<Achievement>();
        a->name = name;
        // With ANY and a single event in the list, one report of that event is enough to obtain
        // the achievement.
        a->winSequence.op = Achievement::Sequence::OPERATOR::ANY;
        a->winSequence.events = {event};
        owned.push_back(std::move(a));
    };
    make("To3", Achieve::EVENT::BUY_BALLUPGRATETO3);
    make("To7", Achieve::EVENT::BUY_BALLUPGRATETO7);
    GameObject* go = GameObject::Create("AchivementManager");
    // The object is kept inactive while the list is filled, so that the manager starts with both
    // achievements known. The check on the size of states confirms that it made one state for
    // each.
    go->SetActive(false);
    auto* manager = go->AddComponent<AchievementManager>();
    for (auto& a : owned)
        manager->achievements.emplace_back(a.get());
    manager->needCheck = false;
    go->SetActive(true);
    ASSERT_EQ(AchievementManager::instance(), manager);
    ASSERT_EQ(manager->states.size(), 2u);

    // A high level and plenty of crystals keep progress and price from refusing a purchase, which
    // would make the cases expecting no achievement pass for the wrong reason.
    p->cur_level = 100;
    p->cur_level_played = true;
    p->crystals = 100000;
    States::root.ChangeState(&States::root_state);
    States::root.ChangeState(&States::select_level);
    States::root.ChangeState(&States::get_upgrades);
    ASSERT_TRUE(States::get_upgrades.is_current());
    struct Case {
        SpellType spell;
        int from;
        bool to3, to7;
    };
    // Each purchase raises the spell by one level. Attack from 2 reaches 3 and obtains both
    // achievements, from 6 it reaches 7 and obtains only the second, and from 7 it obtains
    // neither. Health going from 0 to 1 obtains neither.
    for (const Case& c :
         {Case{SpellType::ATTACK, 2, true, true}, Case{SpellType::ATTACK, 6, false, true},
          Case{SpellType::ATTACK, 7, false, false}, Case{SpellType::ULMAHEALTH, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.spell)) + " from " + std::to_string(c.from));
        // Obtained flags outlast a purchase, so without this reset the first case would make the
        // later false expectations fail.
        for (AchieveState& s : manager->states)
            s.obtained = false;
        p->currentShopUpgrades.attackLevel = c.spell == SpellType::ATTACK ? c.from : 0;
        p->currentShopUpgrades.ulmaHealthLevel = 0;
        const int crystals = p->crystals;
        States::get_upgrades.TryBuy(c.spell);
        // Proves that the purchase went through, so an achievement that did not come is a real
        // result and not a refusal.
        EXPECT_LT(p->crystals, crystals);
        // The window reads the new level back.
        const Gui_GetUpgrades& window = *States::get_upgrades.gui;
        // dataSpellLevels runs parallel to spellTypes, so the position of the spell in one is the
        // index of its level in the other.
        const auto row = std::find(window.spellTypes.begin(), window.spellTypes.end(), c.spell);
        ASSERT_NE(row, window.spellTypes.end());
        EXPECT_EQ(window.dataSpellLevels[static_cast<size_t>(row - window.spellTypes.begin())],
                  p->currentShopUpgrades.GetCurrent(c.spell));
        // The states keep the order in which the achievements were added: index 0 is To3, index 1
        // is To7.
        EXPECT_EQ(manager->states[0].obtained, c.to3);
        EXPECT_EQ(manager->states[1].obtained, c.to7);
    }
    EXPECT_EQ(p->currentShopUpgrades.ulmaHealthLevel, 1);

    // Covered, the screen refuses.
    GameState cover{"Cover"};
    States::root.PushState(&cover);
    States::get_upgrades.TryBuy(SpellType::ATTACK);
    EXPECT_TRUE(run.log.Contains(LogLevel::Warning, "GetUpgrades state not current"));
}

TEST_F(ShopStates, ADowngradeAtLevel0OrOfASpellWithoutALevelRefundsNothing) {
    p->cur_level = 100;
    States::root.ChangeState(&States::root_state);
    States::root.ChangeState(&States::select_level);
    States::root.ChangeState(&States::get_upgrades);
    // With no crystals to begin with, a refund of any size would show in the balance after the
    // three calls that must do nothing.
    p->crystals = 0;
    p->currentShopUpgrades.shieldLevel = 0;
    States::get_upgrades.TryDowngrade(SpellType::SHIELD);
    States::get_upgrades.TryDowngrade(SpellType::BLACKSPELL);
    States::get_upgrades.TryDowngrade(SpellType::NONE);
    EXPECT_EQ(p->crystals, 0);
    EXPECT_EQ(p->currentShopUpgrades.shieldLevel, 0);
    // The counterpart that does refund: from level 2 the spell drops to 1 and crystals come back,
    // so the zero above is not due to a downgrade that never works.
    p->currentShopUpgrades.shieldLevel = 2;
    States::get_upgrades.TryDowngrade(SpellType::SHIELD);
    EXPECT_EQ(p->currentShopUpgrades.shieldLevel, 1);
    EXPECT_GT(p->crystals, 0);
}

TEST_F(ShopStates, TheUpgradesScreenFromInsideALevelLeavesOnceItsWindowIsGone) {
    PlayLevel(3);
    State_Upgrades::Show();
    ASSERT_TRUE(States::get_upgrades.is_current());
    // Asking to return does not leave the state at once. It stays current while its window goes
    // away, and the play state is back only after the frames below.
    States::get_upgrades.OnReturn();
    EXPECT_TRUE(States::get_upgrades.is_current());
    Frame();
    Frame();
    EXPECT_TRUE(States::play_level.is_current());
    // Show raised this flag because the screen was opened from a level; leaving must lower it, or
    // the next opening would start with a stale value.
    EXPECT_FALSE(States::get_upgrades.FromRestartLevel);
}

TEST_F(ShopStates, TheResurrectionsCancelAndItsCountdownResetAfterMoreGold) {
    PlayLevel(3);
    States::root.ChangeState(&States::duel_resurrection);
    ASSERT_TRUE(States::duel_resurrection.is_current());
    Gui_DieHeart* heart = States::duel_resurrection.gui.get();
    ASSERT_NE(heart, nullptr);
    Frame(); // the heart's first frame
    p->goldMoney = 0;
    // Without gold the request resurrects nobody; it only makes the state watch the balance from
    // now on.
    States::duel_resurrection.OnTryResurrect(false, 0);
    EXPECT_TRUE(States::duel_resurrection.checkBalanceToRessurect);
    // One second short of the end leaves room for a frame to pass without the countdown running
    // out.
    heart->curTimer = heart->time - 1;
    Frame();
    EXPECT_FLOAT_EQ(heart->curTimer, heart->time - 1 + 1.0f / 60); // no more gold: the countdown runs on
    States::duel_resurrection.OnTryResurrect(false, 0);
    // More gold than at the failed request restarts the countdown near zero, giving the player
    // time to ask again. It does not buy anything by itself, so need_resurrection stays false
    // until the next call.
    p->goldMoney = 5000;
    Frame();
    EXPECT_LT(heart->curTimer, 0.1f);
    EXPECT_FALSE(States::duel_resurrection.need_resurrection);

    States::duel_resurrection.OnTryResurrect(false, 0);
    EXPECT_TRUE(States::duel_resurrection.need_resurrection);
    EXPECT_TRUE(States::play_level.is_current());
    EXPECT_LT(p->goldMoney, 5000);

    // The countdown runs out: no.
    States::root.ChangeState(&States::duel_resurrection);
    // The purchase above left the answer at true. Entering the state has to clear it, or a
    // countdown that runs out would still count as a yes.
    EXPECT_FALSE(States::duel_resurrection.need_resurrection);
    Frame();
    // The remaining 0.001 seconds are less than one frame of 1/60, about 0.0167, so the next frame
    // is certain to pass the end. The second frame lets the state leave.
    States::duel_resurrection.gui->curTimer = States::duel_resurrection.gui->time - 0.001f;
    Frame();
    Frame();
    EXPECT_TRUE(States::play_level.is_current());
    EXPECT_FALSE(States::duel_resurrection.need_resurrection);

    // The player's cancel: no.
    States::root.ChangeState(&States::duel_resurrection);
    Frame();
    // The key goes down before the frame so that this frame sees it, and is released afterwards so
    // that it does not stay held.
    input->KeyDown(KeyCode::Escape);
    Frame();
    input->KeyUp(KeyCode::Escape);
    EXPECT_TRUE(States::play_level.is_current());
    EXPECT_FALSE(States::duel_resurrection.need_resurrection);
}

} // namespace
} // namespace bd

namespace bd {
namespace {

// The discount offer over the screen, its answers counted.
class DiscountOffer : public ShopStates {
protected:
    void SetUp() override {
        // The base fixture comes first because it boots the game and installs the input backend
        // that the keys and clicks below go through.
        ShopStates::SetUp();
        GUIPresenter::Install();
        States::discount_dialog.OnYesDelegat = [this] { ++yes; };
        States::discount_dialog.OnNoDelegat = [this] { ++no; };
    }
    // The delegates capture this fixture while the dialog state is global, so they are dropped
    // before the fixture goes away. The base TearDown runs last, the reverse of the set-up.
    void TearDown() override {
        States::discount_dialog.OnYesDelegat = nullptr;
        States::discount_dialog.OnNoDelegat = nullptr;
        ShopStates::TearDown();
    }
    // Opens the offer and waits until the window has finished sliding in, so that clicks are aimed
    // at its final place. The wait ends after 300 frames, five seconds of game time, so a slide
    // that never ends cannot hang the test. Returns null when there is no window.
    Gui_DiscountDialog* Open() {
        States::discount_dialog.Show();
        GameObject* go = States::discount_dialog.gui_go.get();
        Gui_DiscountDialog* w = go ? go->GetComponent<Gui_DiscountDialog>() : nullptr;
        Frame();
        for (int i = 0; w && i < 300 && w->showSlideInProgress; ++i)
            Frame();
        return w;
    }
    // Press and release fall into separate frames, so each is seen as an event of its own.
    void Key(KeyCode key) {
        input->KeyDown(key);
        Frame();
        input->KeyUp(key);
        Frame();
    }
    // The pointer is moved before the press, and press and release get a frame each, as a real
    // click would. One more frame lets the answer take effect before the checks.
    void Click(Vec2 pos) {
        input->MouseMove(pos);
        input->MouseDown(pos);
        Frame();
        input->MouseUp(pos);
        Frame();
        Frame();
    }
    int yes = 0, no = 0;
};

TEST_F(DiscountOffer, CancelCloseAndAnOutsideClickDeclineAndEnterOrYesAccepts) {
    struct Case {
        const char* name;
        // The window is passed in because its rectangles are read only once it is open and at
        // rest.
        std::function<void(Gui_DiscountDialog&)> answer;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"Escape", [this](Gui_DiscountDialog&) { Key(KeyCode::Escape); }, false},
        {"outside",
         [this](Gui_DiscountDialog&) {
             Click(Vec2{6, 6});
         },
         false},
        {"close button",
         [this](Gui_DiscountDialog& w) {
             // The button's x counts from the window's right edge and its y from the top; half its
             // size is added to hit the centre. With a window at x 100, 400 wide, and a button at
             // x -30, 20 wide, the click goes to 100 + 400 - 30 + 10 = 480.
             const Rect r = w.closeBtnRect;
             Click(Vec2{w.windowRect.x + w.windowRect.width + r.x + r.width / 2,
                        w.windowRect.y + r.y + r.height / 2});
         },
         false},
        {"Return", [this](Gui_DiscountDialog&) { Key(KeyCode::Return); }, true},
        {"keypad Enter", [this](Gui_DiscountDialog&) { Key(KeyCode::KeypadEnter); }, true},
        {"Yes",
         [this](Gui_DiscountDialog& w) {
             // This rectangle is relative to a content area that begins 24 units inside the
             // window's corner. With a window at x 100 and a button at x 50, 80 wide, the click
             // goes to 100 + 24 + 50 + 40 = 214.
             const Rect r = w.btnYes.buttonRect;
             Click(Vec2{w.windowRect.x + 24 + r.x + r.width / 2, w.windowRect.y + 24 + r.y + r.height / 2});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters are cleared for each case, so the checks below demand exactly one answer,
        // given once, and none of the other kind.
        yes = no = 0;
        Gui_DiscountDialog* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->confirmNo);
        c.answer(*window);
        EXPECT_FALSE(States::root.IsInStack(&States::discount_dialog));
        EXPECT_EQ(yes, c.accepted ? 1 : 0);
        EXPECT_EQ(no, c.accepted ? 0 : 1);
        EXPECT_TRUE(screen.is_current());
    }
}

TEST_F(DiscountOffer, CoveredItsWindowIsHidden) {
    Gui_DiscountDialog* window = Open();
    ASSERT_NE(window, nullptr);
    GameState cover{"Cover"};
    States::root.PushState(&cover);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    States::root.PopState();
    EXPECT_TRUE(window->gameObject()->activeSelf());
    States::discount_dialog.OnReturn();
    EXPECT_TRUE(screen.is_current());
}

TEST_F(ShopStates, TheTwoPlayerEndScreensReplayAndLeave) {
    // The counts are set to nonzero values first, so that the zeros after StartLevel can only come
    // from its reset.
    States::local_mp_Statistic.CountShootP1 = 4;
    States::local_mp_Statistic.BallStatisticP2[3] = 2;
    States::local_mp_Statistic.StartLevel();
    EXPECT_EQ(States::local_mp_Statistic.CountShootP1, 0);
    EXPECT_EQ(States::local_mp_Statistic.BallStatisticP2[3], 0);

    // Raised beforehand to show that opening the statistics withdraws a shop request still pending
    // on the map.
    States::select_level.showShop = true;
    States::local_mp_Statistic.show();
    ASSERT_TRUE(States::local_mp_Statistic.is_current());
    EXPECT_FALSE(States::select_level.showShop);
    ASSERT_NE(States::local_mp_Statistic.gui.get(), nullptr);
    // Replay keeps the first move and starts the level grid's level again.
    Connector::instance()->firstStep = true;
    // The level number to load is 30000 plus the number in the grid, so 4 becomes 30004.
    States::net_levels.level = 4;
    States::local_mp_Statistic.gui->OnReplayButton();
    EXPECT_TRUE(Connector::instance()->firstStep);
    EXPECT_EQ(States::play_level.loadLevelNum, 30004);
    EXPECT_EQ(States::local_mp_Statistic.gui.get(), nullptr);
    // Lowered by hand so that the true value expected at the end of the test must come from the
    // second replay.
    States::play_level.need_skip_intro = false;
    // The replay has started a load. It is given up to ten seconds to leave the stack before the
    // states are changed by hand.
    GameRun::RunUntil([] { return !States::root.IsInStack(&States::async_loader); }, 10);
    States::root.ChangeState(&States::root_state);
    States::root.PushState(&screen);

    // The end window: Exit leads to the main menu.
    auto* level = GameObject::Create("Level")->AddComponent<OfferLevel>();
    level->level_state.level_num = 30004;
    States::level_end_local_mp.level = level;
    States::level_end_local_mp.show();
    ASSERT_NE(States::level_end_local_mp.gui.get(), nullptr);
    States::level_end_local_mp.gui->OnPressExit();
    // Both outcomes are accepted: the menu may already be up, or the loader may still be on its
    // way to it.
    EXPECT_TRUE(States::main_menu.is_current() || States::async_loader.next_state == &States::main_menu);
    GameRun::RunUntil([] { return !States::root.IsInStack(&States::async_loader); }, 10);
    States::root.ChangeState(&States::root_state);
    States::root.PushState(&screen);

    // Its replay loads the level again from the root state.
    States::level_end_local_mp.show();
    ASSERT_NE(States::level_end_local_mp.gui.get(), nullptr);
    States::level_end_local_mp.gui->OnReplayButton();
    EXPECT_EQ(States::async_loader.next_state, &States::play_level);
    EXPECT_TRUE(States::play_level.need_skip_intro);
    EXPECT_EQ(States::play_level.loadLevelNum, 30004);
}

} // namespace
} // namespace bd

namespace bd {
namespace {

TEST_F(DiscountOffer, AYesCallbackOfAComponentIsSkippedOnceTheComponentIsGone) {
    GameObject* owner = GameObject::Create("Map");
    auto* part = owner->AddComponent<OfferLevel>();
    // BoundTo ties the callback to the component, so the dialog can outlive the object that asked
    // for it without calling into something destroyed.
    States::discount_dialog.OnYesDelegat = State_DiscountDialog::BoundTo(part, [this] { ++yes; });
    Gui_DiscountDialog* window = Open();
    ASSERT_NE(window, nullptr);
    World::Destroy(owner);
    // The frame lets the destruction complete before the answer is given. The dialog still closes
    // on Enter, but the counter stays at 0.
    Frame();
    window->OnEnterPressed();
    EXPECT_EQ(yes, 0);
    EXPECT_TRUE(screen.is_current());

    // The first binding died with its owner, so the second half needs a new object and a new
    // binding. With the component alive the same answer is delivered, which shows that the skip
    // above came from the lost owner.
    owner = GameObject::Create("Map");
    part = owner->AddComponent<OfferLevel>();
    States::discount_dialog.OnYesDelegat = State_DiscountDialog::BoundTo(part, [this] { ++yes; });
    window = Open();
    ASSERT_NE(window, nullptr);
    States::discount_dialog.Show(); // already up: not pushed twice
    window->OnEnterPressed();
    EXPECT_EQ(yes, 1);
}

} // namespace
} // namespace bd
