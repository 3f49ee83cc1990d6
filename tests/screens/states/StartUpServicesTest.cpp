// The services the game manager's start-up and frame call, run in its order with nothing else present.
#include "editor/GameEditor.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "net/Connector.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace bd {
namespace {

TEST(StartUpServices, RunInTheGameManagersOrderOnAnEmptyWorld) {
    World::Reset();
    test::TempDir data;
    data.UseAsDataRoot();
    Prefs::OpenMemory();
    Profile::current.reset();
    LogCapture log;

    std::optional<ProfileManager> profiles;
    ASSERT_NO_THROW({
        // Creation.
        profiles.emplace();
        ShopDB::Init();
        ShopDB::LaodTables();
        ShopDB::InitCurRegionGroup();
        GameEditor::ClearOldLevelsParams();
        States::Init();
        // Frames.
        for (int frame = 0; frame < 3; ++frame) {
            if (States::root_state.is_current()) States::SetStateForCurrentScene();
            States::root.Update();
            ShopDB::Update();
            Engine::StepFrame();
        }
        // Deferred requests and the first step.
        profiles->ResetProfile();
        ShopDB::ClearPrefs();
        ShopDB::Update();
        State_SelectLevel::ApplyGameParams();
        RequestObject::Logout(false);
    });

    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    ASSERT_TRUE(Profile::current);
    EXPECT_EQ(Profile::current->cur_level, 1);
    EXPECT_TRUE(Profile::current->levelPasses.empty());
    // The host runs the root state; with no scene loaded nothing leads elsewhere.
    EXPECT_TRUE(States::root_state.is_current());
    EXPECT_FALSE(States::root.IsPaused(&States::play_level));
    EXPECT_FALSE(States::play_level.IsCurrentPlayingAndNotPaused());
    EXPECT_FALSE(Connector::instance()->isConnected());
    EXPECT_EQ(Connector::instance()->gameId, 0);
    World::Reset();
    Prefs::OpenMemory();
}

} // namespace
} // namespace bd
