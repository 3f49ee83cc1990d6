// The game's start from the root scene, as the executable runs it with no window.
#include "content/Boot.h"

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameManager.h"
#include "foundation/GameManagerSpawner.h"
#include "tests/support/TempDir.h"

#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <string>

namespace bd {
namespace {

TEST(Boot, StartsTheGameManagerFromTheRootSceneAndRunsWithoutErrors) {
    test::HeadlessGame game;
    const LogCapture& log = game.log;

    ASSERT_TRUE(Boot::Start());
    EXPECT_EQ(Engine::RunHeadless(120), 120);

    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Problems();
    // A plain start: a few lines a player can read, the start-up steps only with the debug tunable.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Boot: loading the root scene"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "GameManager started"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "GameManager start-up: "));
    EXPECT_LE(log.Count(LogLevel::Info), 8);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_TRUE(GameManager::instance->isStarted());
    EXPECT_EQ(GameManager::instance->gameObject()->name, "GameManager");
    EXPECT_EQ(World::FindObjectOfType<GameManagerSpawner>(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Root");
    EXPECT_FALSE(Application::IsQuitRequested());
}

} // namespace
} // namespace bd
