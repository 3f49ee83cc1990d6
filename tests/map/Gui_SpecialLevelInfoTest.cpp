// The info windows of the special and additional levels: the picture per kind (the statue for
// level 75), its centring, the replay warning, the launcher of an additional level, and level 152
// opened from the select-level state.
#include "map/windows/Gui_AddLevelInfo.h"
#include "map/windows/Gui_MiniGameInfo.h"

#include "content/levels/LevelScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "foundation/PremiumManager.h"
#include "level/LevelsDB.h"
#include "level/RocketParams.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bd {
namespace {

// Boots a game and checks what the info windows show for a given level, first by calling Init on a
// window directly and finally through the map. The picture, the warning and the launcher depend on
// global state: the profile's current level, the edition override and the shop's tables. Each test
// therefore sets that state before Init, which works out the window's fields at once, so that
// mostly no frame has to be stepped. SetUp copies the shop tables after the boot and TearDown puts
// them back. The last test walks from the select-level state through wait_go to play_level.
class SpecialLevelInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        p = Profile::current.get();
        gm = GameManager::instance.get();
        // Copied after the boot, so the copies hold the booted tables, and before any test changes
        // them.
        savedParams = ShopDB::intParamsArray;
        savedRockets = ShopDB::adwancedRockets;
        // Level 80 is the reference for the replay warning: level 30 is then another level, and 80
        // the current one.
        p->cur_level = 80;
    }
    void TearDown() override {
        // Restored here as well as in some tests, so that a test stopped by a failed assertion
        // leaves no changes behind.
        ShopDB::intParamsArray = savedParams;
        ShopDB::adwancedRockets = savedRockets;
        PremiumManager::premiumVersionForTests.reset();
        Input::SetBackend(nullptr);
    }
    // Writes one entry of the table that is indexed by SERVICE_INDEXES. A table that is too short
    // is grown to just hold the entry: for an index of 5 and a size of 3 it becomes 6 long, and
    // the new entries before it are zero.
    static void ReplayLosesLife(int value) {
        const auto i = static_cast<size_t>(ShopDB::SERVICE_INDEXES::REPLAY_LOOSE_LIFE);
        if (ShopDB::intParamsArray.size() <= i) ShopDB::intParamsArray.resize(i + 1);
        ShopDB::intParamsArray[i] = value;
    }
    // Gives null both when the template is missing and when it lacks the component. The window
    // still needs its Init call.
    template <class T> static T* Make(const char* name) {
        GameObject* go = Resources::Instantiate(name);
        return go ? go->GetComponent<T>() : nullptr;
    }

    GameRun run;
    Profile* p = nullptr;
    GameManager* gm = nullptr;
    std::vector<int32_t> savedParams;
    std::vector<Ref<RocketParams>> savedRockets;
};

TEST_F(SpecialLevelInfoTest, EachKindShowsItsPictureAndLevel75TheStatue) {
    // One window serves all the cases, so each Init must also replace the picture left by the case
    // before.
    auto* w = Make<Gui_MiniGameInfo>("Gui_MiniGameInfo");
    ASSERT_NE(w, nullptr);
    struct Case {
        int level;
        LEVEL_TYPE type;
        TexturePtr expected;
    };
    // Level 75 appears with two kinds, to show that the statue does not depend on the kind.
    for (const Case& c :
         {Case{30, LEVEL_TYPE::PLANE, w->planeIcon}, Case{31, LEVEL_TYPE::MELODY, w->melodyIcon},
          Case{32, LEVEL_TYPE::ROULETTE, w->ruletteIcon}, Case{33, LEVEL_TYPE::CANDLES, w->candlesIcon},
          Case{75, LEVEL_TYPE::ROULETTE, w->statuyaIcon}, Case{75, LEVEL_TYPE::PLANE, w->statuyaIcon}}) {
        SCOPED_TRACE(c.level);
        // A picture that failed to load would be null, and comparing null with null would prove
        // nothing.
        ASSERT_NE(c.expected, nullptr);
        w->Init(c.level, c.type);
        EXPECT_EQ(w->minigameIcon, c.expected);
    }
    // Five different pictures.
    EXPECT_NE(w->planeIcon, w->melodyIcon);
    EXPECT_NE(w->ruletteIcon, w->statuyaIcon);
    EXPECT_NE(w->candlesIcon, w->ruletteIcon);

    // DUEL has no picture among the special levels. The field still holds the statue from the last
    // case, so null here means that Init cleared it rather than left it alone.
    w->Init(34, LEVEL_TYPE::DUEL);
    EXPECT_EQ(w->minigameIcon, nullptr);
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "Error minigame type: DUEL"));
    // The error was provoked on purpose, so it is taken out of the run's log again.
    run.log.Clear();
    World::Destroy(w->gameObject());
}

TEST_F(SpecialLevelInfoTest, APictureIsCentredOnTheIconPointRoundingItsHalfSizeDown) {
    struct Case {
        Vec2 point, size, topLeft;
    };
    // Half of 101 is rounded down to 50 and half of 51 to 25, so the corner is at 200 - 50 = 150
    // and 100 - 25 = 75. The even size 100 by 50 gives the same corner. A picture of 1 by 1 has
    // half size 0 and stays on the point.
    for (const Case& c : {Case{{200, 100}, {101, 51}, {150, 75}}, Case{{200, 100}, {100, 50}, {150, 75}},
                          Case{{0, 0}, {1, 1}, {0, 0}}}) {
        const Rect r = Gui_MiniGameInfo::CenteredAt(c.point, c.size);
        EXPECT_EQ(r.x, c.topLeft.x);
        EXPECT_EQ(r.y, c.topLeft.y);
        EXPECT_EQ(r.width, c.size.x);
        EXPECT_EQ(r.height, c.size.y);
    }
}

TEST_F(SpecialLevelInfoTest,
       TheReplayWarningShowsForAnotherLevelWhileReplaysCostALifeOutsideThePremiumEdition) {
    struct Case {
        const char* name;
        int level;
        bool premium;
        int replayLosesLife;
        bool warning;
    };
    // The first row meets every condition for the warning, and the next three each break one of
    // them. Level 20001 lies above the current level 80 and still warns, so the rule asks for a
    // different level, not a lower one.
    for (const Case& c :
         {Case{"earlier level", 30, false, 1, true}, Case{"current level", 80, false, 1, false},
          Case{"premium", 30, true, 1, false}, Case{"replays free", 30, false, 0, false},
          Case{"additional level", 20001, false, 1, true}}) {
        SCOPED_TRACE(c.name);
        // The edition and the replay price are set before the window is created, because Init
        // works out the warning from them.
        PremiumManager::premiumVersionForTests = c.premium;
        ReplayLosesLife(c.replayLosesLife);
        // Numbers from 20000 up belong to the additional levels and have their own window class;
        // both classes must follow the same rule.
        if (c.level < 20000) {
            auto* w = Make<Gui_MiniGameInfo>("Gui_MiniGameInfo");
            w->Init(c.level, LEVEL_TYPE::PLANE);
            EXPECT_EQ(w->showLifeLostInfo, c.warning);
            World::Destroy(w->gameObject());
        } else {
            auto* w = Make<Gui_AddLevelInfo>("Gui_AddLevelInfo");
            w->Init(c.level);
            EXPECT_EQ(w->showLifeLostInfo, c.warning);
            World::Destroy(w->gameObject());
        }
    }
}

TEST_F(SpecialLevelInfoTest, AnAdditionalLevelShowsThePictureAndNameOfItsLauncher) {
    RocketParams rocket;
    // The launcher is found by the level it rewards, so this number must equal the one given to
    // Init below.
    rocket.rewardForLevel = 20003;
    rocket.nameLocID = "MINIGAME_PLANE";
    rocket.iconTexture = Resources::Load<Texture>("Art/Launchers/Enemy");
    // Guards the comparison further down, which a missing texture would pass as null against null.
    ASSERT_NE(rocket.iconTexture, nullptr);
    // The list refers to a local variable, so it is put back at the end of the test, before the
    // rocket goes out of scope.
    ShopDB::adwancedRockets.push_back(Ref<RocketParams>(&rocket));
    auto* w = Make<Gui_AddLevelInfo>("Gui_AddLevelInfo");
    w->Init(20003);
    EXPECT_EQ(w->levelIcon, rocket.iconTexture);
    EXPECT_EQ(w->descLabel.text, LocDB::Get("MINIGAME_PLANE"));
    // A level no launcher rewards shows none.
    auto* other = Make<Gui_AddLevelInfo>("Gui_AddLevelInfo");
    // No launcher rewards level 20004, so the lookup finds nothing and the icon must stay null.
    other->Init(20004);
    EXPECT_EQ(other->levelIcon, nullptr);
    World::Destroy(w->gameObject());
    World::Destroy(other->gameObject());
    ShopDB::adwancedRockets = savedRockets;
}

TEST_F(SpecialLevelInfoTest, Level152OpensTheMiniGameWindowFromTheMapAndItsButtonPlaysTheLevel) {
    LevelScenes::Register();
    LevelsDB* db = gm->levelsDB.get();
    ASSERT_NE(db, nullptr);
    // The whole table is copied, since both its size and one entry may change below.
    const std::vector<LevelDesc> savedDescs = db->descArray;
    if (db->descArray.size() < 152) db->descArray.resize(152);
    // Descriptions are stored from index 0, so level 152 is at 151, which the resize above has
    // made valid.
    LevelDesc& desc = db->descArray[151];
    // The test needs a kind that has a mini-game window. DUEL and NOTINIT are replaced by CANDLES;
    // another kind is kept, and the window must report it.
    if (desc.levelType == LEVEL_TYPE::DUEL || desc.levelType == LEVEL_TYPE::NOTINIT)
        desc.levelType = LEVEL_TYPE::CANDLES;
    const LEVEL_TYPE type = desc.levelType;
    p->intro_showed = true;
    // The profile and the map are both moved to level 152 before the map opens, so that the level
    // can be started.
    p->cur_level = 152;
    State_SelectLevel& map = States::select_level;
    map.relevantLevel = 152;
    map.SetSceneMap("");
    map.ChangeToThis();
    // The map needs some frames to become current and to build its interface; TryStartLevel is
    // called only after that.
    ASSERT_TRUE(GameRun::RunUntil([&map] { return map.is_current() && map.gui; }, 10)) << run.Problems();
    ASSERT_TRUE(map.TryStartLevel(152));
    // The info window is not on the map itself: wait_go holds it while the map waits below.
    GameObject* go = States::wait_go.game_object.get();
    auto* info = go ? go->GetComponent<Gui_MiniGameInfo>() : nullptr;
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->levelNum, 152);
    EXPECT_EQ(info->levelType, type);
    EXPECT_NE(info->minigameIcon, nullptr);
    // The header is read after half a second of frames, unlike the fields above, which are already
    // set when the window opens.
    GameRun::Run(0.5f);
    EXPECT_EQ(info->headerLocalizedString, LocDB::Get("MINIGAME_INFO_HEADER") + " 152");
    // The button must hand the level number to play_level and take the waiting state off the
    // stack.
    info->OnButtonClick.Raise();
    EXPECT_EQ(States::play_level.GetLoadLevelNum(), 152);
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
    // Leaves the level's states before the table they were started from is put back.
    States::root.ChangeState(&States::root_state);
    db->descArray = savedDescs;
    run.log.Clear();
}

} // namespace
} // namespace bd
