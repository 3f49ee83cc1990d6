// The upgrades screen opened before a restarted duel, over the duel sandbox: bought and sold back by
// clicks, its help shown and hidden, the opponent's panel beside it, and the picture of both.
// BD_UPGRADES_SHOTS=DIR keeps the picture.
#include "duel/DuelComponent.h"
#include "duel/gui/Gui_EnemyStatsPanel.h"
#include "duel/gui/Gui_GetUpgrades.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "foundation/GameManager.h"
#include "profile/Profile.h"
#include "profile/shop/UpgradesDB.h"
#include "screens/states/States.h"
#include "tests/duel/DuelSandbox.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace bd {
namespace {

// The run is a member, so it exists before SetUp and is still there while TearDown takes the
// backends out.
class UpgradesScreen : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingInputBackend>();
        // The plain pointer is kept before ownership moves to Input. It may be used only until
        // TearDown replaces the backend.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        Random::InitState(12345);
        GUIText::SetBackend(MakeSdlFontBackend());
    }
    void TearDown() override {
        GUIText::SetBackend(nullptr);
        // The device is installed by the test itself but removed here, so that a failed ASSERT,
        // which leaves the test early, still cleans up.
        Graphics::SetDevice(nullptr);
        Input::SetBackend(nullptr);
    }
    // A click at a point of the window's client area; GUI units are pixels on a 1024 x 768 screen.
    void Click(const Gui_GetUpgrades& w, int row, Rect local) {
        // RowRect answers in the window's own coordinates, so the window's position is added to
        // get the point on the screen.
        const Vec2 centre = w.RowRect(row, local).center();
        const Vec2 at{w.windowRect.x + centre.x, w.windowRect.y + centre.y};
        input->MouseMove(at);
        input->MouseDown(at);
        // Press and release fall into separate frames, so that the screen sees the button go down
        // before it comes up.
        GameRun::Run(1.0f / 60);
        input->MouseUp(at);
        GameRun::Run(1.0f / 60);
    }
    // Cuts the point to whole pixels. It may be used directly as an index only because the device
    // has the size of the GUI's screen.
    static Color PixelAt(const Image& shot, Vec2 gui) {
        return Image::Unpack(shot.at(static_cast<int>(gui.x), static_cast<int>(gui.y)));
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
};

TEST_F(UpgradesScreen, BeforeARestartedDuelItBuysAndSellsByClicksBesideTheOpponentsPanel) {
    ASSERT_TRUE(test::UseOffscreenDevice(1024, 768));
    ASSERT_TRUE(StartDuelSandbox()) << run.Problems();
    GUIPresenter::Install();
    Profile* p = Profile::current.get();
    ASSERT_NE(p, nullptr);
    p->cur_level = 40;
    p->cur_level_played = true;
    p->crystals = 500;
    // A known balance and no upgrades: the first purchase then goes from level 0 to 1, and its
    // price can be checked against 500.
    p->currentShopUpgrades = SpellLevels{};
    ASSERT_FALSE(States::get_upgrades.avatarName.empty()) << "the duel names its opponent";

    State_Upgrades::Show();
    ASSERT_TRUE(States::get_upgrades.is_current());
    ASSERT_TRUE(States::get_upgrades.FromRestartLevel);
    Gui_GetUpgrades* w = States::get_upgrades.gui.get();
    ASSERT_NE(w, nullptr);
    // The positions below are final only when no window slides any more, and the panel may not
    // exist at first, so it is looked up anew on each try. The life must have been filled in too.
    ASSERT_TRUE(GameRun::RunUntil(
        [w] {
            const Gui_EnemyStatsPanel* panel = w->EnemyStatsPanel.get();
            return panel && panel->gameObject()->activeSelf() &&
                   Gui_WindowBase2::globalSlideInProgress == 0 && panel->enemyLife > 0;
        },
        5))
        << run.Problems();
    const Gui_EnemyStatsPanel* panel = w->EnemyStatsPanel.get();
    // The panel stands left of the window, the pair centred where the window was.
    EXPECT_NEAR(panel->windowRect.xMax(), w->windowRect.x, 1);
    // The middle of a screen 1024 wide is 512, measured from the panel's left edge to the window's
    // right edge.
    EXPECT_NEAR((panel->windowRect.x + w->windowRect.xMax()) * 0.5f, 512, 1);
    EXPECT_EQ(panel->enemyLife, DuelComponent::instance->enemyStartLife);

    // The row depends on the order in which the screen lists the spells, so it is searched and not
    // assumed. The same index later reads dataSpellLevels.
    const auto at = std::find(w->spellTypes.begin(), w->spellTypes.end(), SpellType::ATTACK);
    ASSERT_NE(at, w->spellTypes.end());
    const int row = static_cast<int>(at - w->spellTypes.begin());
    const int price = GameManager::instance->upgradesDB->GetLevelUpCost(SpellType::ATTACK, 0);
    // Each purchase and sale is stored at once: a kill after it keeps it.
    auto stored = [](const char* key) {
        // Looks into the store behind Prefs, so a value that was set but not yet stored does not
        // count. A missing key, another type or another backend gives -1, which cannot be mistaken
        // for level 0.
        const auto* memory = dynamic_cast<const MemoryPrefsBackend*>(Prefs::Backend());
        const PrefMap rows = memory ? memory->Stored() : PrefMap{};
        const auto it = rows.find(key);
        return it != rows.end() && std::holds_alternative<int32_t>(it->second) ? std::get<int32_t>(it->second)
                                                                               : -1;
    };
    Click(*w, row, w->localButtonRect);
    EXPECT_EQ(p->currentShopUpgrades.attackLevel, 1);
    EXPECT_EQ(p->crystals, 500 - price);
    EXPECT_EQ(stored("UpgAttack"), 1);
    EXPECT_EQ(stored("Crystals"), 500 - price);
    EXPECT_EQ(w->dataSpellLevels[static_cast<size_t>(row)], 1);
    EXPECT_TRUE(w->enableResetUpgrades);

    Click(*w, row, w->localButtonHelpRect);
    EXPECT_EQ(w->ShownTooltip(), row);
    GameRun::Run(0.5f);
    // The request is served by the next frame drawn, so one frame has to run before the picture
    // can be taken.
    Graphics::RequestCapture();
    GameRun::Run(1.0f / 60);
    auto shot = Graphics::TakeCapture();
    ASSERT_TRUE(shot);
    if (const char* dir = std::getenv("BD_UPGRADES_SHOTS"))
        SavePng(*shot, std::string(dir) + "/upgrades.png");
    // The parchment of both: the window's client area and the panel's.
    for (const Gui_WindowBase2* box :
         {static_cast<const Gui_WindowBase2*>(w), static_cast<const Gui_WindowBase2*>(panel)}) {
        // Samples the middle of the box, 30 pixels above its lower edge. Bounds on red and blue
        // are used instead of an exact colour, so shading does not matter.
        const Color c = PixelAt(
            *shot, Vec2{box->windowRect.x + box->windowRect.width * 0.5f, box->windowRect.yMax() - 30});
        EXPECT_GT(c.r, 0.6f);
        EXPECT_GT(c.r, c.b);
    }

    // The same button closes the help again, and -1 means that no row shows any.
    Click(*w, row, w->localButtonHelpRect);
    EXPECT_EQ(w->ShownTooltip(), -1);
    // The button that sells has the size of the buying one and lies kDowngradeShift to its left,
    // so its rectangle is derived from that one.
    Click(*w, row,
          Rect(w->localButtonRect.x - Gui_GetUpgrades::kDowngradeShift, w->localButtonRect.y,
               w->localButtonRect.width, w->localButtonRect.height));
    EXPECT_EQ(p->currentShopUpgrades.attackLevel, 0);
    EXPECT_EQ(p->crystals, 500);
    EXPECT_EQ(stored("UpgAttack"), 0);
    EXPECT_EQ(stored("Crystals"), 500);
    // With the only purchase sold back there is nothing left to reset.
    EXPECT_FALSE(w->enableResetUpgrades);
    // The balance shown counts back up within a second.
    GameRun::Run(1.2f);
    // The profile has the full 500 at once, while the number on the screen runs after it and needs
    // the extra time.
    EXPECT_EQ(w->dataAmmountValue, 500);
}

} // namespace
} // namespace bd
