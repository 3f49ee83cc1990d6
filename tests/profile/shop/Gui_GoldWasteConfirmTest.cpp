// The gold and reset confirmations: how each way of closing answers, the caller's side, and the
// reset's two buttons.
#include "profile/shop/Gui_GoldWasteConfirm.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/LangTable.h"
#include "foundation/LocDB.h"
#include "foundation/PremiumManager.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_ResetUpgradesConfirm.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace bd {
namespace {

// Owns the asking routines, as a shop window does.
class Asker final : public Component {
    BD_TYPE(Asker, Component)
};

// Boots the whole game with recorded input and puts a plain state on the stack, over which the
// confirmation opens as the wait state's object. Tests start the caller's routine with Ask, act on
// the window through keys or clicks, and read the outcome from lastAnswer and from yes.
class GoldConfirmation : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingInputBackend>();
        // The raw pointer is taken before the backend is moved away; Input owns it from then on,
        // so it is valid only until TearDown replaces it.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        // The windows' drawing and the clicks on their buttons, as the game's window has them.
        GUIPresenter::Install();
        // A state of its own: on the root state the game would go on to its splash screens.
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        gm = GameManager::instance.get();
        p = Profile::current.get();
        asker = GameObject::Create("Asker")->AddComponent<Asker>();
        // The answer is static and would otherwise carry over from the test before.
        Gui_GoldWasteConfirm::lastAnswer = false;
    }
    void TearDown() override {
        PremiumManager::premiumVersionForTests.reset();
        Input::SetBackend(nullptr);
    }
    static void Frame() { Engine::StepFrame(1.0f / 60); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Its first frame, then frames until its slide-in has ended.
    static void FinishSlide(const Gui_WindowBase2& w) {
        Frame();
        // The limit of 300 frames, five seconds, keeps a slide that never ends from hanging the
        // test.
        for (int i = 0; i < 300 && w.showSlideInProgress; ++i)
            Frame();
    }
    // Starts the caller's routine for `price`; `yes` counts the purchases.
    void Ask(int price) {
        // The routine runs up to its first wait inside this call, so the window can be fetched
        // with Open() before any frame has passed.
        asker->StartRoutine(Gui_GoldWasteConfirm::AskToSpend(price, [this] { ++yes; }));
    }
    // Returns null when the wait state has no object or when the object holds another kind of
    // window.
    static Gui_GoldWasteConfirm* Open() {
        GameObject* go = States::wait_go.game_object.get();
        return go ? go->GetComponent<Gui_GoldWasteConfirm>() : nullptr;
    }
    // Press and release fall in separate frames, so each is seen as a change of its own.
    void Key(KeyCode key) {
        input->KeyDown(key);
        Frame();
        input->KeyUp(key);
        Frame();
    }
    // A click at a GUI point: pressed in one frame, released in the next.
    void Click(Vec2 pos) {
        input->MouseMove(pos);
        input->MouseDown(pos);
        Frame();
        input->MouseUp(pos);
        Frame();
    }
    // The screen point of a rectangle of the window's client area.
    static Vec2 InClient(const Gui_WindowBase2& w, const Rect& r) {
        // The client area begins 24 units inside the window on both axes, so a button at x = 10
        // with a width of 40 is clicked at windowRect.x + 24 + 10 + 20.
        return Vec2{w.windowRect.x + 24 + r.x + r.width / 2, w.windowRect.y + 24 + r.y + r.height / 2};
    }

    GameRun run;
    GameState screen{"Screen"};
    RecordingInputBackend* input = nullptr;
    GameManager* gm = nullptr;
    Profile* p = nullptr;
    Asker* asker = nullptr;
    int yes = 0;
};

// Runs through six ways to close the window, three for no and three for yes. The purchase callback
// must run once after a yes and never after a no.
TEST_F(GoldConfirmation, EveryWayOfClosingGivesItsAnswer) {
    struct Case {
        const char* name;
        std::function<void(Gui_GoldWasteConfirm&)> close;
        bool answer;
    };
    const std::vector<Case> cases = {
        {"close button",
         [this](Gui_GoldWasteConfirm& w) {
             // closeBtnRect is measured from the window's top right corner, which is why the
             // window's width is added here but not in InClient.
             const Rect r = w.closeBtnRect;
             Click(Vec2{w.windowRect.x + w.windowRect.width + r.x + r.width / 2,
                        w.windowRect.y + r.y + r.height / 2});
         },
         false},
        {"click outside",
         [this](Gui_GoldWasteConfirm&) {
             Click(Vec2{6, 6});
         },
         false},
        {"Escape", [this](Gui_GoldWasteConfirm&) { Key(KeyCode::Escape); }, false},
        {"Return", [this](Gui_GoldWasteConfirm&) { Key(KeyCode::Return); }, true},
        {"keypad Enter", [this](Gui_GoldWasteConfirm&) { Key(KeyCode::KeypadEnter); }, true},
        {"Yes", [this](Gui_GoldWasteConfirm& w) { Click(InClient(w, w.yesButton.buttonRect)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is shared by all the cases and starts afresh for each.
        yes = 0;
        Ask(25);
        Gui_GoldWasteConfirm* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(States::wait_go.is_current());
        // Waits for the window to come to rest; the click points are worked out from windowRect,
        // which has to have stopped moving.
        FinishSlide(*window);
        // The price takes the place of the first '0' in the text, so a price of 25 must appear
        // exactly there.
        EXPECT_EQ(
            window->text.text,
            LocDB::Get("GOLD_WASTE_QUESTION").replace(LocDB::Get("GOLD_WASTE_QUESTION").find('0'), 1, "25"));
        c.close(*window);
        // Leaves frames for the window to close and for the caller's routine to wake and read the
        // answer.
        Frames(3);
        EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
        EXPECT_EQ(Gui_GoldWasteConfirm::lastAnswer, c.answer);
        EXPECT_EQ(yes, c.answer ? 1 : 0);
    }
}

} // namespace
} // namespace bd

namespace bd {
namespace {

// For such a price the routine ends without opening a window, and without calling the purchase
// either: it is not treated as a free purchase.
TEST_F(GoldConfirmation, APriceOf0OrLessAsksNothingAndBuysNothing) {
    for (int price : {0, -3}) {
        Ask(price);
        Frames(2);
        EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
        EXPECT_EQ(yes, 0);
    }
}

// The first round leaves lastAnswer true on purpose. If the second question kept that old value
// when its wait is popped early, the routine would take it for a yes and buy again, making yes 2.
TEST_F(GoldConfirmation, AWaitPoppedBeforeTheWindowsFirstFrameReadsNoEvenRightAfterAYes) {
    Ask(10);
    FinishSlide(*Open());
    Key(KeyCode::Return);
    Frames(2);
    ASSERT_EQ(yes, 1);
    ASSERT_TRUE(Gui_GoldWasteConfirm::lastAnswer);
    Ask(10);
    ASSERT_TRUE(States::wait_go.is_current());
    // Another change takes the wait away before the window has drawn once.
    States::root.PopState();
    Frames(3);
    EXPECT_FALSE(Gui_GoldWasteConfirm::lastAnswer);
    EXPECT_EQ(yes, 1);
}

// Both questions need the same wait state, which can be on the stack only once. The first window
// stays up with its own price of 10, and the second one's 20 does not replace it.
TEST_F(GoldConfirmation, ASecondConfirmationIsRefusedWhileOneIsUp) {
    Ask(10);
    Ask(20);
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "Pushing state WaitGO which is already in the stack!"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->goldAmmount, 10);
}

// The reset of the upgrades: its question, then the gold confirmation of its price.
class ResetConfirmation : public GoldConfirmation {
protected:
    void SetUp() override {
        // The game is booted first, so the table saved on the next line is the one the game runs
        // with.
        GoldConfirmation::SetUp();
        saved = ShopDB::intParamsArray;
        const auto i = static_cast<size_t>(ShopDB::SERVICE_INDEXES::COST_RESET_UPGRADES);
        // The table may be too short for the index, so it is lengthened before SetPrice writes to
        // it.
        if (ShopDB::intParamsArray.size() <= i) ShopDB::intParamsArray.resize(i + 1);
        // A level other than 0, so that a reset can be seen.
        p->currentShopUpgrades.attackLevel = 2;
    }
    void TearDown() override {
        ShopDB::intParamsArray = saved;
        GoldConfirmation::TearDown();
    }
    void SetPrice(int price) {
        ShopDB::intParamsArray[static_cast<size_t>(ShopDB::SERVICE_INDEXES::COST_RESET_UPGRADES)] = price;
    }
    // With these three off the reset costs gold. Tests that have not called it yet expect the free
    // reset of the premium edition.
    void FlagsOff() {
        gm->buildData->standalone = false;
        gm->buildData->steam = false;
        PremiumManager::premiumVersionForTests = false;
    }
    // Looks at the same wait state as Open(), but for the reset window; each returns null while
    // the other window is up.
    static Gui_ResetUpgradesConfirm* Question() {
        GameObject* go = States::wait_go.game_object.get();
        return go ? go->GetComponent<Gui_ResetUpgradesConfirm>() : nullptr;
    }
    void AskReset() { asker->StartRoutine(Gui_ResetUpgradesConfirm::AskToReset()); }
    std::vector<int32_t> saved;
};

TEST_F(ResetConfirmation, TheButtonHasNoPriceInThePremiumEditionAndShowsItWhenTheFlagsAreOff) {
    SetPrice(40);
    AskReset();
    Gui_ResetUpgradesConfirm* question = Question();
    ASSERT_NE(question, nullptr);
    FinishSlide(*question);
    EXPECT_TRUE(question->UsesPricelessButton());
    // The first question has to be answered and gone before the second can be asked, as both use
    // the one wait state.
    Key(KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(Gui_ResetUpgradesConfirm::lastAnswer);

    FlagsOff();
    AskReset();
    // The earlier window is closed, so its pointer must not be used again.
    question = Question();
    ASSERT_NE(question, nullptr);
    FinishSlide(*question);
    EXPECT_FALSE(question->UsesPricelessButton());
    EXPECT_EQ(question->goldAmmount, 40);
    EXPECT_EQ(question->yesButton.label.text, "40");
    // Switching this one flag on the open window is enough to hide the price again, so the choice
    // is made at each call and not stored.
    question->isTvOs = true;
    EXPECT_TRUE(question->UsesPricelessButton());
}

// Plays the same yes twice. In the premium edition it resets at once and leaves the 100 gold
// alone; otherwise it only leads on to the gold question, and the reset waits for the second yes.
TEST_F(ResetConfirmation, AYesResetsFreeInThePremiumEditionAndAfterTheGoldQuestionOtherwise) {
    SetPrice(40);
    p->goldMoney = 100;
    AskReset();
    FinishSlide(*Question());
    Key(KeyCode::Return);
    Frames(2);
    EXPECT_EQ(p->currentShopUpgrades.attackLevel, 0);
    EXPECT_EQ(p->goldMoney, 100);
    // No gold question may follow the free reset.
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));

    FlagsOff();
    p->currentShopUpgrades.attackLevel = 2;
    AskReset();
    FinishSlide(*Question());
    Key(KeyCode::Return);
    Frames(2);
    Gui_GoldWasteConfirm* gold = Open();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->goldAmmount, 40);
    // One yes has been given, but nothing is reset until the gold question is answered too.
    EXPECT_EQ(p->currentShopUpgrades.attackLevel, 2);
    FinishSlide(*gold);
    Key(KeyCode::Return);
    Frames(2);
    EXPECT_EQ(p->currentShopUpgrades.attackLevel, 0);
    // The price is taken once: 100 - 40 = 60.
    EXPECT_EQ(p->goldMoney, 60);
}

// The gold question does nothing for a price of 0, so a reset that went through it would never
// happen. A yes must therefore reset directly, while a no still leaves level 2 in place.
TEST_F(ResetConfirmation, WithAPriceOf0TheResetGoesAheadFreeAndANoChangesNothing) {
    FlagsOff();
    SetPrice(0);
    p->goldMoney = 100;
    AskReset();
    FinishSlide(*Question());
    Key(KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(p->currentShopUpgrades.attackLevel, 2);
    AskReset();
    FinishSlide(*Question());
    Key(KeyCode::KeypadEnter);
    Frames(2);
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
    EXPECT_EQ(p->currentShopUpgrades.attackLevel, 0);
    EXPECT_EQ(p->goldMoney, 100);
}

} // namespace
} // namespace bd

namespace bd {
namespace {

// The window swaps the first '0' of this text for the price. With none there would be no place for
// the price, and with two a stray 0 would remain beside it. The tables are loaded directly, so no
// game is booted.
TEST(GoldWasteConfirmText, TheQuestionHoldsExactlyOne0WhereTheAmountGoes) {
    for (const char* table : {"Lang/EN", "Lang/RU"}) {
        SCOPED_TRACE(table);
        const LangTable* lang = Resources::LoadAsset<LangTable>(table);
        ASSERT_NE(lang, nullptr);
        const std::string* text = lang->GetValue("GOLD_WASTE_QUESTION");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::count(text->begin(), text->end(), '0'), 1);
    }
}

} // namespace
} // namespace bd
