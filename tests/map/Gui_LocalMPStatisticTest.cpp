// The two-player statistics: the favourite colour, the game time, the values and winner marks shown,
// and who moves first after the end window's replay.
#include "map/windows/Gui_LocalMPStatistic.h"

#include "map/windows/Gui_LevelEndLocalMP.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/resources/Resources.h"
#include "net/Connector.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace bd {
namespace {

// Checks the two-player statistics, first as plain function calls and then in a booted game. The
// first three tests feed static functions and need no game. The last one writes counters into the
// shared statistics state, opens the window on them and compares labels and pictures. That state
// and the connector's avatar number outlive the window, so the test resets both at the end.
TEST(LocalMPStatistic, TheFavouriteColourIsTheFirstLargestCounterAndColour2WithoutShots) {
    using Counts = std::array<int, 15>;
    struct Case {
        const char* name;
        Counts counts;
        int expected;
    };
    // A later counter wins only when it is strictly larger, so with 3 at types 1 and 3 the answer
    // is 1. The short lists fill up with zeros. With all zeros nothing is larger and the default 2
    // remains, whereas 9 at type 0 gives a real 0.
    for (const Case& c :
         {Case{"no shots", Counts{}, 2}, Case{"one colour", Counts{0, 0, 0, 0, 5}, 4},
          Case{"tie takes the lower type", Counts{0, 3, 0, 3, 1}, 1},
          Case{"later strictly greater", Counts{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 14},
          Case{"first of all", Counts{9, 1, 1}, 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gui_LocalMPStatistic::LikeBall(c.counts), c.expected);
    }
}

TEST(LocalMPStatistic, TheGameTimeRoundsHalvesToEvenAndCountsTotalMinutes) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The seconds are rounded before they are split: 59.5 becomes 60 and shows 01:00, not 00:60.
    // There is no hour field, so 3665 gives 61 minutes and 5 seconds.
    for (const Case& c : {Case{59.5f, "01:00"}, Case{0.5f, "00:00"}, Case{1.5f, "00:02"}, Case{2.5f, "00:02"},
                          Case{3665, "61:05"}, Case{0, "00:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Gui_LocalMPStatistic::FormatGameTime(c.seconds), c.text);
    }
}

TEST(LocalMPStatistic, PlayerOneMovesFirstAboveFifty) {
    // 50 itself does not count, so the switch lies between 50 and 51.
    for (auto [value, first] :
         {std::pair{0, false}, std::pair{50, false}, std::pair{51, true}, std::pair{99, true}})
        EXPECT_EQ(Gui_LevelEndLocalMP::FirstStepFor(value), first) << value;
}

TEST(LocalMPStatistic, TheWindowShowsEachCounterAndTheFavouriteColourPictures) {
    Input::SetBackend(std::make_unique<RecordingInputBackend>());
    GameRun run;
    ASSERT_TRUE(run.BootGame()) << run.Problems();
    GameState screen{"Screen"};
    States::root.ChangeState(&States::root_state);
    States::root.PushState(&screen);
    State_LocalMPStatistic& s = States::local_mp_Statistic;
    // Has to come before the assignments: it clears the counters, so one that is not set below,
    // such as the healing of player one, shows 0.
    s.StartLevel();
    s.CountShootP1 = 12;
    s.CountShootP2 = 9;
    s.DamageP1 = 140;
    s.ReflectDamageP2 = 7;
    s.DeffenseP1 = 3;
    // The index is the ball type, and the same index picks the picture from LikeBallsAll.
    s.BallStatisticP1[5] = 4;
    s.BallStatisticP2[14] = 6; // the colourless type: no picture
    // The social photo (a negative number) shows the first avatar.
    Profile::current->avatarId = -1;
    Connector::instance()->enemyAvatarId = 1;
    GameObject* go = Resources::Instantiate("Gui_LocalMPStatistic");
    auto* w = go->GetComponent<Gui_LocalMPStatistic>();
    GameRun::Run(0.1f);
    EXPECT_EQ(w->CountShootP1.text, "12");
    EXPECT_EQ(w->CountShootP2.text, "9");
    EXPECT_EQ(w->DamageP1.text, "140");
    EXPECT_EQ(w->ReflectP2.text, "7");
    EXPECT_EQ(w->DefenseP1.text, "3");
    EXPECT_EQ(w->HealP1.text, "0");
    ASSERT_NE(w->LikeBallsAll[5], nullptr);
    EXPECT_EQ(w->LikeBallColorP1.texture, w->LikeBallsAll[5]);
    EXPECT_EQ(w->LikeBallColorP2.texture, nullptr);
    ASSERT_GT(w->avatars.size(), 1u);
    EXPECT_EQ(w->AvatarP1.texture, w->avatars[0]);
    EXPECT_EQ(w->AvatarP2.texture, w->avatars[1]);
    Connector::instance()->enemyAvatarId = 0;
    // No duel: no winner marks.
    EXPECT_FALSE(w->winMarkP1 || w->winMarkP2);
    World::Destroy(go);
    s.StartLevel();
    GameRun::Run(0.1f);
    Input::SetBackend(nullptr);
}

} // namespace
} // namespace bd
