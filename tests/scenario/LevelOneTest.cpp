// Level 1 started as `beadline --headless --level 1` starts it, played with no input.
#include "content/levels/LevelBoot.h"

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "level/KobkobLevel.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "tests/support/TempDir.h"

#include "tests/support/HeadlessGame.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace bd {
namespace {

TEST(LevelOne, WithoutInputIsLostWhenABallReachesTheHole) {
    test::HeadlessGame game;

    LevelBoot::SetQuitWhenOver(true);
    ASSERT_TRUE(LevelBoot::StartLevel(1));
    const int frames = Engine::RunHeadless(36000);
    EXPECT_LT(frames, 36000);
    EXPECT_TRUE(LevelBoot::IsOutroOver());
    EXPECT_EQ(LevelBoot::ResultText(), "level 1: LOOSE");
    EXPECT_EQ(game.log.Count(LogLevel::Error), 0) << game.log.Problems();
}

// Drawn offscreen while the chain rolls in: field, road, balls and launcher are all on the
// picture. With BD_SCREENSHOT_DIR set the frame is also written there as level1.png.
TEST(LevelOne, IsDrawnWithItsChainOnTheRoad) {
    test::HeadlessGame game;

    ASSERT_TRUE(LevelBoot::StartLevel(1));
    Engine::RunHeadless(720);
    ASSERT_TRUE(TrainManager::instance);
    ASSERT_FALSE(TrainManager::instance->trains.empty());
    EXPECT_GT(TrainManager::instance->trains.front()->GetWagonsCount(), 10);
    // Only the pictured frame is drawn.
    ASSERT_TRUE(test::UseOffscreenDevice(1024, 768));
    Graphics::RequestCapture();
    Graphics::device()->SyncScreen();
    Engine::StepFrame();
    auto shot = Graphics::TakeCapture();
    ASSERT_TRUE(shot);
    std::set<uint32_t> colours(shot->pixels.begin(), shot->pixels.end());
    EXPECT_GT(colours.size(), 200u);
    if (const char* dir = std::getenv("BD_SCREENSHOT_DIR")) SavePng(*shot, std::string(dir) + "/level1.png");
}

} // namespace
} // namespace bd
