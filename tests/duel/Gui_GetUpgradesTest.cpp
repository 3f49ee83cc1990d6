// The upgrades window over the booted game: rows that follow the cost tables, the buy and sell-back
// buttons, the reset, the help tooltips, tutor mode, and the opponent's panel's levels.
#include "duel/gui/Gui_GetUpgrades.h"
#include "duel/gui/Gui_EnemyStatsPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/SpriteText.h"
#include "foundation/GameManager.h"
#include "foundation/JoyMap.h"
#include "profile/Profile.h"
#include "profile/shop/UpgradesDB.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/states/States.h"
#include "tests/engine/gui/GUITestSupport.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// Each test boots the whole game and puts a bare screen state under the upgrades window, so
// popping the window has somewhere to return to. `p` and `db` point into the current profile and
// the game manager, and `input` into the backend handed to Input, so the fixture owns none of the
// three.
class UpgradesWindow : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingInputBackend>();
        // The raw pointer is taken before the move, because `backend` is empty afterwards and the
        // tests still need to feed it mouse and key events.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        // The windows' drawing passes, as the game's window has them.
        GUIPresenter::Install();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        p = Profile::current.get();
        db = GameManager::instance->upgradesDB.get();
        ASSERT_TRUE(p && db);
        // Levels and crystals start from nothing, so a test has to set what it needs before
        // calling Open.
        p->currentShopUpgrades = SpellLevels{};
        p->crystals = 0;
    }
    // Runs before the members are destroyed, so the recording backend is taken out of Input while
    // the booted game still exists. `input` must not be used after this.
    void TearDown() override { Input::SetBackend(nullptr); }

    // The window opened after `lastLevel` was played, `before` run on it ahead of its first frame;
    // frames until it has slid in.
    Gui_GetUpgrades* Open(int lastLevel, const std::function<void(Gui_GetUpgrades&)>& before = {}) {
        // The level last played decides which spells are open, and it is written before the push
        // so that the new window is built from it.
        p->cur_level = lastLevel;
        p->cur_level_played = true;
        States::root.PushState(&States::get_upgrades);
        // Null when the push made no window, which is why each caller asserts on the result before
        // using it.
        Gui_GetUpgrades* w = States::get_upgrades.gui.get();
        if (!w) return nullptr;
        // The hook runs after the window exists but before its first frame, which lets a test set
        // a flag such as tutorMode early enough for that frame to see it.
        if (before) before(*w);
        Engine::StepFrame(1.0f / 60);
        // Waits at most 180 frames, three seconds of game time. A window still sliding then is
        // returned as it is, and clicks on it could miss.
        for (int i = 0; i < 180 && w->showSlideInProgress; ++i)
            Engine::StepFrame(1.0f / 60);
        return w;
    }
    // Index of the spell's row, or -1 when the window has no such row. Callers use the result
    // directly as an index, so they ask for spells the window lists.
    static int Row(const Gui_GetUpgrades& w, SpellType spell) {
        const auto at = std::find(w.spellTypes.begin(), w.spellTypes.end(), spell);
        return at == w.spellTypes.end() ? -1 : static_cast<int>(at - w.spellTypes.begin());
    }
    // Tells whether gamepad navigation passes over a control. It looks up the window's own map by
    // object name, since other maps may hang below the same object.
    static bool Skipped(const Gui_GetUpgrades& w, const std::string& control) {
        for (const JoyMap* map : w.gameObject()->GetComponentsInChildren<JoyMap>(true))
            if (map->gameObject()->name == Gui_GetUpgrades::kJoyMap) {
                const int i = map->FindControlIndex(control);
                // An unknown control name fails the test here but does not stop it; the false
                // returned then means nothing.
                EXPECT_GE(i, 0) << control;
                return i >= 0 && map->controls[static_cast<size_t>(i)].skip;
            }
        ADD_FAILURE() << "no gamepad map";
        return false;
    }
    // Counts the quads of the last drawn frame that use a texture. The list belongs to that frame,
    // so a test that has just changed something steps a frame before counting.
    static int DrawnCount(const std::string& texture) {
        const auto quads = guitest::Quads(GUI::FrameDrawList());
        return static_cast<int>(std::count_if(
            quads.begin(), quads.end(), [&texture](const guitest::Quad& q) { return q.texture == texture; }));
    }
    // A click at the centre of a row's rectangle (1024 x 768 screen: GUI units are pixels).
    void Click(const Gui_GetUpgrades& w, int row, Rect local) {
        // RowRect gives a place relative to the window, so the window's corner is added to get the
        // screen position the mouse events need.
        const Vec2 centre = w.RowRect(row, local).center();
        const Vec2 at{w.windowRect.x + centre.x, w.windowRect.y + centre.y};
        input->MouseMove(at);
        // Press and release fall in separate frames, so the window sees the button go down and
        // then up. Both would otherwise reach it within one frame.
        input->MouseDown(at);
        Engine::StepFrame(1.0f / 60);
        input->MouseUp(at);
        Engine::StepFrame(1.0f / 60);
    }

    GameRun run;
    GameState screen{"Screen"};
    RecordingInputBackend* input = nullptr;
    Profile* p = nullptr;
    const UpgradesDB* db = nullptr;
};

TEST_F(UpgradesWindow, ASpellNotYetOpenShowsTwoQuestionMarksAndNoButtons) {
    // After level 15 only the heroine's health and the attack are open.
    Gui_GetUpgrades* w = Open(15);
    ASSERT_NE(w, nullptr);
    // Closed rows are counted in the loop so that the drawing checks below can be worked out from
    // the number found.
    int closed = 0;
    for (size_t i = 0; i < w->spellTypes.size(); ++i) {
        const SpellType spell = w->spellTypes[i];
        const bool open = db->IsUpgradeEnabled(spell);
        SCOPED_TRACE(w->spellLabels[i]);
        // A cost of 0 stands for a closed spell, so the cost and the database must agree on each
        // row, in both directions.
        EXPECT_EQ(w->CostOf(static_cast<int>(i)) == 0, !open);
        EXPECT_EQ(Skipped(*w, w->spellLabels[i] + "_HELP"), !open);
        if (!open) {
            ++closed;
            // Buy and sell-back are checked on closed rows alone. On an open row they also depend
            // on the levels held and the crystals, which this test leaves at zero.
            EXPECT_TRUE(Skipped(*w, w->spellLabels[i]));
            EXPECT_TRUE(Skipped(*w, w->spellLabels[i] + "DOWN"));
        }
    }
    EXPECT_EQ(closed, 4);
    Engine::StepFrame(1.0f / 60);
    // With 4 of the 6 rows closed, this is 2 * 4 = 8 question marks, and the next line expects 6 -
    // 4 = 2 help icons.
    EXPECT_EQ(DrawnCount(w->questionTexture->name), 2 * closed);
    EXPECT_EQ(DrawnCount(w->helpButton.icon.texture->name), 6 - closed);
}

TEST_F(UpgradesWindow, ASpellAtTheTopOfItsGroupShowsNoBuyButtonAndCanBeSoldBack) {
    // The first group (to level 20) allows two levels of a spell.
    p->currentShopUpgrades.attackLevel = 2;
    // Far more than a level costs, so the missing buy button can be put down to the group's limit
    // and not to the price.
    p->crystals = 10000;
    Gui_GetUpgrades* w = Open(15);
    ASSERT_NE(w, nullptr);
    const int row = Row(*w, SpellType::ATTACK);
    // -1 means open but with nothing more to buy in this group, as against 0 for a spell that is
    // still closed.
    EXPECT_EQ(w->CostOf(row), -1);
    EXPECT_FALSE(w->BuyUsable(row));
    EXPECT_TRUE(Skipped(*w, "UPGRADES_ATTACK"));
    EXPECT_TRUE(w->DowngradeUsable(row));
    EXPECT_FALSE(Skipped(*w, "UPGRADES_ATTACKDOWN"));
    // Only the heroine's row has a price: one usable buy button with its arrow.
    Engine::StepFrame(1.0f / 60);
    EXPECT_EQ(DrawnCount("Art/Upgrades/ArrowUp"), 1);

    const int crystals = p->crystals;
    // The sell-back button has the size of the buy button and lies kDowngradeShift to its left, so
    // its rectangle is made from the buy button's.
    Click(*w, row,
          Rect(w->localButtonRect.x - Gui_GetUpgrades::kDowngradeShift, w->localButtonRect.y,
               w->localButtonRect.width, w->localButtonRect.height));
    EXPECT_EQ(p->currentShopUpgrades.attackLevel, 1);
    // The cost is looked up by the level held before buying. Going from 2 back to 1 therefore
    // returns the price of the step from 1 to 2, GetLevelUpCost(ATTACK, 1), and the row then
    // offers that same price again.
    EXPECT_EQ(p->crystals, crystals + db->GetLevelUpCost(SpellType::ATTACK, 1));
    EXPECT_EQ(w->dataSpellLevels[static_cast<size_t>(row)], 1);
    EXPECT_EQ(w->CostOf(row), db->GetLevelUpCost(SpellType::ATTACK, 1));
    EXPECT_TRUE(w->wasUpgrate);
}

TEST_F(UpgradesWindow, TheBuyButtonTakesExactlyThePriceAndNotOneCrystalLess) {
    const int price = db->GetLevelUpCost(SpellType::ATTACK, 0);
    // Both sides of the limit: exactly the price, which must buy the level and leave 0, and one
    // crystal less, which must change nothing.
    for (const int crystals : {price, price - 1}) {
        SCOPED_TRACE(crystals);
        // The first pass buys a level, so the levels are cleared again to give the second pass the
        // same price.
        p->currentShopUpgrades = SpellLevels{};
        p->crystals = crystals;
        Gui_GetUpgrades* w = Open(15);
        ASSERT_NE(w, nullptr);
        const int row = Row(*w, SpellType::ATTACK);
        ASSERT_EQ(w->CostOf(row), price);
        const bool enough = crystals >= price;
        EXPECT_EQ(w->BuyUsable(row), enough);
        EXPECT_EQ(Skipped(*w, "UPGRADES_ATTACK"), !enough);
        // The click is made even when the button is unusable, to show that it is the window that
        // refuses the purchase and not just the flag that reports it.
        Click(*w, row, w->localButtonRect);
        EXPECT_EQ(p->currentShopUpgrades.attackLevel, enough ? 1 : 0);
        EXPECT_EQ(p->crystals, enough ? 0 : crystals);
        // Closes the window and lets a frame pass, so that the next pass opens a new one built
        // from the new crystals.
        States::root.PopState();
        Engine::StepFrame(1.0f / 60);
    }
}

TEST_F(UpgradesWindow, SellingBackTheOnlyBoughtLevelDisablesTheReset) {
    p->currentShopUpgrades.reflectLevel = 1;
    // After level 15 reflection would still be closed, hence the later level here.
    Gui_GetUpgrades* w = Open(35);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->enableResetUpgrades);
    EXPECT_FALSE(Skipped(*w, "Reset"));
    // Called directly and with no frame after it, so the reset flag and the gamepad map have to be
    // brought up to date within Downgrade itself.
    w->Downgrade(SpellType::REFLECTION);
    EXPECT_EQ(p->currentShopUpgrades.reflectLevel, 0);
    EXPECT_FALSE(w->enableResetUpgrades);
    EXPECT_TRUE(Skipped(*w, "Reset"));
    EXPECT_TRUE(Skipped(*w, "UPGRADES_REFLECTIONDOWN"));
}

TEST_F(UpgradesWindow, TheResetAsksFirstAndThenGivesTheCrystalsBackFreeInThisEdition) {
    p->currentShopUpgrades.attackLevel = 2;
    p->crystals = 0;
    Gui_GetUpgrades* w = Open(15);
    ASSERT_NE(w, nullptr);
    // The full refund is the sum of the two steps paid for, from 0 to 1 and from 1 to 2.
    const int refund = db->GetLevelUpCost(SpellType::ATTACK, 0) + db->GetLevelUpCost(SpellType::ATTACK, 1);
    // "No" comes first because it must leave everything as it was, which gives "yes" the same two
    // levels to refund.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // The client area's corner is where row 0 would start without its offset.
        const Vec2 client = w->RowRect(0, Rect{}).position() - w->startPos;
        // Three offsets add up to the screen position: the window's corner, the client area inside
        // it, and the button's centre inside the client area.
        const Vec2 reset = w->windowRect.position() + client + w->resetUpgrades.buttonRect.center();
        input->MouseMove(reset);
        input->MouseDown(reset);
        Engine::StepFrame(1.0f / 60);
        input->MouseUp(reset);
        Engine::StepFrame(1.0f / 60);
        // The question is a separate window held by the waiting state, so it is fetched from there
        // and not from `w`.
        GameObject* question = States::wait_go.game_object.get();
        ASSERT_NE(question, nullptr);
        // The key is sent after the question has slid in, with at most 120 frames, two seconds,
        // allowed for that.
        for (int i = 0; i < 120 && question->GetComponent<Gui_WindowBase2>()->showSlideInProgress; ++i)
            Engine::StepFrame(1.0f / 60);
        // Waiting for the answer, nothing changes.
        EXPECT_EQ(p->currentShopUpgrades.attackLevel, 2);
        // Return answers yes and Escape answers no.
        input->KeyDown(yes ? KeyCode::Return : KeyCode::Escape);
        Engine::StepFrame(1.0f / 60);
        input->KeyUp(yes ? KeyCode::Return : KeyCode::Escape);
        // A few more frames let the question close and its answer reach the upgrades window, which
        // must be the current state again.
        for (int i = 0; i < 3; ++i)
            Engine::StepFrame(1.0f / 60);
        EXPECT_TRUE(States::get_upgrades.is_current());
        EXPECT_EQ(p->currentShopUpgrades.attackLevel, yes ? 0 : 2);
        EXPECT_EQ(p->crystals, yes ? refund : 0);
        EXPECT_EQ(w->enableResetUpgrades, !yes);
        EXPECT_EQ(w->dataSpellLevels[static_cast<size_t>(Row(*w, SpellType::ATTACK))], yes ? 0 : 2);
    }
}

TEST_F(UpgradesWindow, ATooltipHidesWhenTheMouseIsHeldAndWhenItsHelpButtonIsPressedAgain) {
    Gui_GetUpgrades* w = Open(15);
    ASSERT_NE(w, nullptr);
    const int row = Row(*w, SpellType::ATTACK);
    w->OnClickHelpButton(row);
    EXPECT_EQ(w->ShownTooltip(), row);
    // A point near the window's corner, away from the row buttons, so that the press alone is what
    // hides the tooltip.
    const Vec2 blank{w->windowRect.x + 40, w->windowRect.y + 40};
    input->MouseMove(blank);
    input->MouseDown(blank);
    Engine::StepFrame(1.0f / 60);
    EXPECT_EQ(w->ShownTooltip(), -1);
    input->MouseUp(blank);
    Engine::StepFrame(1.0f / 60);

    // Clicked on its help button, the tooltip shows; clicked again, it goes.
    Click(*w, row, w->localButtonHelpRect);
    EXPECT_EQ(w->ShownTooltip(), row);
    // Pressing the mouse already hides a tooltip, as shown above. The release on the same help
    // button must not bring it back, which would happen if the click only looked at what is
    // visible at that moment.
    Click(*w, row, w->localButtonHelpRect);
    EXPECT_EQ(w->ShownTooltip(), -1);
    // Another row's help button shows only that row's.
    w->OnClickHelpButton(row);
    w->OnClickHelpButton(0);
    EXPECT_EQ(w->ShownTooltip(), 0);
    // A row of -1 shows no tooltip and hides the one on screen.
    w->OnClickHelpButton(-1);
    EXPECT_EQ(w->ShownTooltip(), -1);
}

TEST_F(UpgradesWindow, InTutorModeTheCloseButtonAppearsAfterTheFirstPurchase) {
    p->crystals = 1000;
    // Tutor mode is switched on through the hook, before the first frame, so the window is without
    // its close button from the start.
    Gui_GetUpgrades* w = Open(15, [](Gui_GetUpgrades& window) { window.tutorMode = true; });
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->needCloseBtn);
    EXPECT_TRUE(Skipped(*w, "Close"));
    // One purchase both ends tutor mode and brings the close button back, for the mouse and for
    // the gamepad map alike.
    w->Buy(SpellType::ULMAHEALTH);
    EXPECT_EQ(p->currentShopUpgrades.ulmaHealthLevel, 1);
    EXPECT_TRUE(w->needCloseBtn);
    EXPECT_FALSE(w->tutorMode);
    EXPECT_FALSE(Skipped(*w, "Close"));
}

TEST_F(UpgradesWindow, ALevelChangePlaysItsEffectAtTheRowAndTheHeroinesShowsHerLifeStep) {
    p->crystals = 1000;
    Gui_GetUpgrades* w = Open(15);
    ASSERT_NE(w, nullptr);
    OverGUICamera* root = w->overGuiRoot.get();
    ASSERT_NE(root, nullptr);
    // Instances of a template are named after the template's last path part.
    auto effects = [root](const std::string& name) {
        const std::string clone = name.substr(name.rfind('/') + 1) + "(Clone)";
        std::vector<GameObject*> found;
        for (Transform* child : root->transform().children())
            if (child->gameObject()->name == clone) found.push_back(child->gameObject());
        return found;
    };
    w->Buy(SpellType::ATTACK);
    EXPECT_EQ(effects(w->levelUpPS).size(), 1u);
    struct Case {
        bool buy;
        const char* text;
    };
    // The purchase has to come first, since it provides the level that the second case sells back.
    for (const Case& c : {Case{true, "+5"}, Case{false, "-5"}}) {
        SCOPED_TRACE(c.text);
        // The effect of the earlier case may still be under the root, so the test looks for one
        // more than before and not for exactly one.
        const size_t before = effects(w->addLifePS).size();
        if (c.buy)
            w->Buy(SpellType::ULMAHEALTH);
        else
            w->Downgrade(SpellType::ULMAHEALTH);
        const auto made = effects(w->addLifePS);
        ASSERT_EQ(made.size(), before + 1);
        const SpriteText* text = made.back()->GetComponentInChildren<SpriteText>(true);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.text);
    }
    // Still the single effect from the attack purchase: the heroine's row plays its life effect in
    // place of the common one.
    EXPECT_EQ(effects(w->levelUpPS).size(), 1u);
}

TEST(EnemyStatsPanel, RowsFollowTheFactorsRoundedHalfToEvenAndNotBelowZero) {
    GameObject* go = GameObject::Create("Panel");
    // The object is switched off before the panel is added, as the test needs nothing but a direct
    // call to FillLevels.
    go->SetActive(false);
    auto* panel = go->AddComponent<Gui_EnemyStatsPanel>();
    // Attack, life, shield, power-up, reflect after the heroine's row.
    panel->FillLevels(2.5f, 3.5f, -1.0f, 0.4f, 1.6f);
    // Ties go to the even number, so 2.5 gives 2 but 3.5 gives 4; -1 is raised to 0, 0.4 gives 0
    // and 1.6 gives 2. The leading -1 is the heroine's row, for which no factor is passed.
    EXPECT_EQ(panel->dataSpellLevels, (std::array<int, 6>{-1, 2, 4, 0, 0, 2}));
    World::Reset();
}

} // namespace
} // namespace bd
