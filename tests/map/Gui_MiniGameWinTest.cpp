// The special levels' win window: the picture of the level's kind, the rays and count-ups of the
// crystals and the gold (hidden in the desktop build and the premium edition), the save request, the
// gamepad manager off while it animates; and the additional level's win window with its launcher.
#include "map/windows/Gui_MiniGameWin.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/PremiumManager.h"
#include "level/BaseLevel.h"
#include "level/RocketParams.h"
#include "map/windows/Gui_AddGameWin.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

// Boots a game for each test and checks the win windows against a level whose kind and number the
// test picks. Open publishes that level in States::level_result and only then builds the window,
// because the window is given no level of its own. The frames that follow run the animation, and
// the tests read its end values from the window's public fields. The last test takes the full
// route instead and lets the level_result state build the window itself. Level, edition override
// and input backend are global, so TearDown clears them.
class KindLevel final : public BaseLevel {
    BD_TYPE(KindLevel, BaseLevel)

public:
    // PLANE is just a start value; the tests overwrite it before a window can read it.
    LEVEL_TYPE type = LEVEL_TYPE::PLANE;
    LEVEL_TYPE GetLevelType() const override { return type; }
};

class MiniGameWinTest : public ::testing::Test {
protected:
    // The recording backend goes in before the boot, so the game starts on it. A failed
    // ASSERT_TRUE returns from SetUp at once and leaves gm null.
    void SetUp() override {
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        gm = GameManager::instance.get();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        // Both desktop flags hide the reward display these tests count, so they are cleared. This
        // comes after the boot because they are reached through the booted manager.
        gm->buildData->standalone = false;
        gm->buildData->steam = false;
    }
    // These values are static and outlive the fixture; a level or an edition left here would reach
    // the next test.
    void TearDown() override {
        States::level_result.level.reset();
        PremiumManager::premiumVersionForTests.reset();
        Input::SetBackend(nullptr);
    }
    // The order matters: the level is published before the window is instantiated, and the gains
    // are written before the first frame steps the animation. The caller owns the clean-up of both
    // the window and the level object.
    Gui_MiniGameWin* Open(int levelNum, LEVEL_TYPE type, int crystalGrow, int moneyAward) {
        auto* level = GameObject::Create("Level")->AddComponent<KindLevel>();
        level->type = type;
        level->level_state.level_num = levelNum;
        States::level_result.level = level;
        auto* w = Resources::Instantiate("Gui_MiniGameWin")->GetComponent<Gui_MiniGameWin>();
        w->crystalGrow = crystalGrow;
        w->moneyAward = moneyAward;
        return w;
    }

    GameRun run;
    GameState screen{"Screen"};
    GameManager* gm = nullptr;
};

TEST_F(MiniGameWinTest, TheRaysAndCountsFollowWhatWasGainedAndTheSaveIsAlwaysAsked) {
    struct Case {
        const char* name;
        LEVEL_TYPE type;
        int crystalGrow, moneyAward;
        bool premium;
        int rays, shownCrystals, shownMoney;
    };
    // The premium row has the same gains as the second one, 12 crystals and 50 gold, but loses the
    // gold ray: one ray, 12 crystals and 0 gold counted instead of two rays, 12 and 50.
    for (const Case& c : {Case{"replay without new crystals", LEVEL_TYPE::PLANE, 0, 0, false, 0, 0, 0},
                          Case{"crystals and gold", LEVEL_TYPE::MELODY, 12, 50, false, 2, 12, 50},
                          Case{"crystals only", LEVEL_TYPE::CANDLES, 7, 0, false, 1, 7, 0},
                          Case{"premium edition: no gold", LEVEL_TYPE::ROULETTE, 12, 50, true, 1, 12, 0}}) {
        SCOPED_TRACE(c.name);
        // Set before the window exists, so that one edition holds for its whole life.
        PremiumManager::premiumVersionForTests = c.premium;
        Gui_MiniGameWin* w = Open(40, c.type, c.crystalGrow, c.moneyAward);
        JoyManager* joy = JoyManager::instance();
        GameRun::Run(1.0f / 60);
        // The manager may be null, so both gamepad checks are skipped then. The pointer is taken
        // before the first frame and reused after the animation.
        if (joy) {
            EXPECT_FALSE(joy->enabled());
        }
        // The limit of 20 seconds turns an animation that never finishes into a failure instead of
        // an endless loop.
        ASSERT_TRUE(GameRun::RunUntil([w] { return w->animationDone; }, 20)) << run.Problems();
        EXPECT_EQ(w->raysShown, c.rays);
        EXPECT_EQ(w->animCrystal, c.shownCrystals);
        EXPECT_EQ(w->animMoney, c.shownMoney);
        // The award itself is cut, not just its display: in the premium row 50 has become 0.
        EXPECT_EQ(w->moneyAward, c.premium ? 0 : c.moneyAward);
        EXPECT_TRUE(w->saveRequested);
        if (joy) {
            EXPECT_TRUE(joy->enabled());
        }
        // The window and its level both go, and one frame passes, so the next case's Open starts
        // without them.
        World::Destroy(w->gameObject());
        World::Destroy(States::level_result.level->gameObject());
        GameRun::Run(1.0f / 60);
    }
}

TEST_F(MiniGameWinTest, ThePictureFollowsTheKindAndLevel75ShowsTheStatue) {
    struct Case {
        int level;
        LEVEL_TYPE type;
        // A pointer to member, because each case builds a new window and the expected picture has
        // to be read from that very instance.
        TexturePtr Gui_MiniGameWin::*icon;
    };
    // Levels 32 and 75 share the ROULETTE kind but expect different pictures, which shows that the
    // number 75 outranks the kind.
    for (const Case& c : {Case{30, LEVEL_TYPE::PLANE, &Gui_MiniGameWin::planeIcon},
                          Case{31, LEVEL_TYPE::MELODY, &Gui_MiniGameWin::melodyIcon},
                          Case{32, LEVEL_TYPE::ROULETTE, &Gui_MiniGameWin::ruletteIcon},
                          Case{33, LEVEL_TYPE::CANDLES, &Gui_MiniGameWin::candlesIcon},
                          Case{75, LEVEL_TYPE::ROULETTE, &Gui_MiniGameWin::statuyaIcon}}) {
        SCOPED_TRACE(c.level);
        Gui_MiniGameWin* w = Open(c.level, c.type, 0, 0);
        GameRun::Run(1.0f / 60);
        // Without this check two null pictures would compare as equal and the case would pass with
        // nothing shown.
        ASSERT_NE(w->*c.icon, nullptr);
        EXPECT_EQ(w->minigameIcon, w->*c.icon);
        World::Destroy(w->gameObject());
        World::Destroy(States::level_result.level->gameObject());
        GameRun::Run(1.0f / 60);
    }
}

TEST_F(MiniGameWinTest, TheAdditionalLevelWinShowsItsLauncherAndItsButtonGoesOn) {
    RocketParams rocket;
    // This number ties the launcher to the level: the window has to find the rocket whose
    // rewardForLevel equals the level's number, 20005.
    rocket.rewardForLevel = 20005;
    rocket.iconTexture = Resources::Load<Texture>("Art/Launchers/Enemy");
    // A full copy of the shop's list. The entry added next refers to a local variable, so the list
    // is put back before the test returns.
    const auto saved = ShopDB::adwancedRockets;
    ShopDB::adwancedRockets.push_back(Ref<RocketParams>(&rocket));
    auto* level = GameObject::Create("Level")->AddComponent<KindLevel>();
    level->type = LEVEL_TYPE::DUEL;
    level->level_state.level_num = 20005;
    level->level_state.result = LevelState::Result::WIN;
    States::level_result.level = level;
    // Entering the state builds the window, which is why the level and its WIN result are filled
    // in first.
    States::root.PushState(&States::level_result);
    GameObject* go = States::level_result.gui_go.get();
    auto* w = go ? go->GetComponent<Gui_AddGameWin>() : nullptr;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->rocketIcon.texture, rocket.iconTexture);
    EXPECT_NE(w->iconOk, nullptr);
    // Gives the window half a second to come in before its button is raised.
    GameRun::Run(0.5f);
    w->OnButtonClick.Raise();
    // The button has to leave level_result for the state below it and also let go of the window
    // object.
    EXPECT_TRUE(screen.is_current());
    EXPECT_EQ(States::level_result.gui_go.get(), nullptr);
    ShopDB::adwancedRockets = saved;
}

} // namespace
} // namespace bd
