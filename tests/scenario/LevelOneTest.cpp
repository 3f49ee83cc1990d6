// Level 1 started as `beadline --headless --level 1` starts it, played with no input.
#include "content/levels/LevelBoot.h"

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "level/KobkobLevel.h"
#include "tests/foundation/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace bd {
namespace {

std::string Problems(const LogCapture& log) {
    std::string out;
    for (const LogEntry& e : log.Entries())
        if (e.level != LogLevel::Info) out += std::string(Log::LevelName(e.level)) + ": " + e.message + "\n";
    return out;
}

TEST(LevelOne, WithoutInputIsLostWhenABallReachesTheHole) {
    test::TempDir data;
    data.UseAsDataRoot();
    Prefs::OpenMemory();
    Audio::SetDevice(std::make_unique<RecordingAudioDevice>(false));
    Application::ClearQuitRequest();
    LogCapture log;

    LevelBoot::SetQuitWhenOver(true);
    ASSERT_TRUE(LevelBoot::StartLevel(1));
    const int frames = Engine::RunHeadless(36000);
    EXPECT_LT(frames, 36000);
    EXPECT_TRUE(LevelBoot::IsOutroOver());
    EXPECT_EQ(LevelBoot::ResultText(), "level 1: LOOSE");
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << Problems(log);
    printf("frames %d\n%s", frames, Problems(log).c_str());

    LevelBoot::SetQuitWhenOver(false);
    Application::ClearQuitRequest();
    World::Reset();
    Audio::SetDevice(nullptr);
    Prefs::OpenMemory();
}

} // namespace
} // namespace bd
