/*
 * Drives the sound manager with fixed time steps and checks on which frame a sound starts, ends or
 * fades. Frames() turns the play counts of the recording audio device into a list of frame
 * numbers, so a timetable can be compared as a whole; the fade tests step the engine themselves
 * and read the volumes afterwards. Each test must call MakeManager() first, since the fixture's
 * SetUp() does not create a manager. Where Time::timeScale is set to 0, game time stands still and
 * the sounds have to run on real time.
 */
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "level/special/SamoletLevel.h"
#include "tests/foundation/SoundTestSupport.h"
#include "tests/foundation/TestRandom.h"

#include <functional>

namespace bd {
namespace {

using test::SoundTest;
using test::TestClip;

// Exact in binary, so real-time waits end on whole frames.
constexpr float kStep = 0.125f;

class SoundRepeatTest : public SoundTest {
protected:
    // Runs `start`, then `frames` steps; answers the frames in which `clip` was started by them
    // (0: by `start` itself).
    std::vector<int> Frames(const std::string& clip, int frames, const std::function<void()>& start = {}) {
        std::vector<int> out;
        // Taken before start runs, so plays from earlier in the test do not count.
        int seen = Plays(clip);
        // Adds f once for each new play, so two starts within one frame would give the number
        // twice, while a frame without a play adds nothing.
        auto note = [&](int f) {
            for (int now = Plays(clip); seen < now; ++seen)
                out.push_back(f);
        };
        if (start) start();
        note(0);
        for (int f = 1; f <= frames; ++f) {
            Engine::StepFrame(kStep);
            note(f);
        }
        return out;
    }
};

TEST_F(SoundRepeatTest, RepeatsRunInRealTimeAlsoWhileTheGameIsPaused) {
    SoundManager* sm = MakeManager();
    Time::timeScale = 0;
    RoutineHandle h;
    // Played at once, then every 0.5 s = 4 frames.
    EXPECT_EQ(Frames("tick", 12, [&] { h = sm->StartRepeatSound(TestClip("tick", 0.1f), 0.5f, 0); }),
              (std::vector<int>{0, 4, 8, 12}));
    EXPECT_TRUE(h.IsRunning());
    SoundManager::StopRepeat(h);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Frames("tick", 8), (std::vector<int>{}));
}

TEST_F(SoundRepeatTest, MutingTheSoundEndsARepeatAtItsNextPlay) {
    SoundManager* sm = MakeManager();
    RoutineHandle h = sm->StartRepeatSound(TestClip("tick", 0.1f), 0.5f, 0);
    Engine::StepFrame(kStep);
    sm->set_is_sound_mute(true);
    // Muting alone does not end the repeat: the routine notices it when the next play falls due at
    // 0.5 s, well inside the 8 frames (1 s) that follow.
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(Frames("tick", 8), (std::vector<int>{}));
    EXPECT_FALSE(h.IsRunning());
    // A repeat started while muted ends at once.
    EXPECT_FALSE(sm->StartRepeatSound(TestClip("tock"), 0.5f, 0).IsRunning());
}

TEST_F(SoundRepeatTest, ALimitedRepeatStopsAfterItsLength) {
    SoundManager* sm = MakeManager();
    Time::timeScale = 0;
    // Every 0.25 s for 1 s: the stop at 1 s comes before the fifth play.
    EXPECT_EQ(Frames("beep", 16, [&] { sm->PlayRepeatSound(TestClip("beep", 0.1f), 0.25f, 1.0f, 0); }),
              (std::vector<int>{0, 2, 4, 6}));
}

TEST_F(SoundRepeatTest, SpreadAddsAUniformOffsetToEachWait) {
    SoundManager* sm = MakeManager();
    test::RandomGuard guard;
    // The largest draw, then the smallest: waits of 0.5 + 0.25 and 0.5 - 0.25 seconds.
    Random::SetSource(std::make_shared<test::ScriptedSource>(
        std::vector<uint32_t>{test::WordFor(1), test::WordFor(0), test::WordFor(0.5f)}));
    // The third draw, 0.5, is the middle of the range and adds nothing, so the plays fall 0.75,
    // 0.25 and 0.5 s apart: 6, then 2, then 4 frames.
    EXPECT_EQ(Frames("drip", 12, [&] { sm->StartRepeatSound(TestClip("drip", 0.1f), 0.5f, 0.25f); }),
              (std::vector<int>{0, 6, 8, 12}));
}

TEST_F(SoundRepeatTest, AdvancedClipsPlayOnceForAWhileOrUntilStopped) {
    MakeManager();
    Time::timeScale = 0;
    // No period: once, no handle.
    RoutineHandle h;
    // The clip is played by its path but counted by its bare name, which is what TestClipPath()
    // gives the registered clip.
    EXPECT_EQ(Frames("once", 8,
                     [&] {
                         h = SoundManager::Play(AdvancedClip{test::TestClipPath("once"), 0, 0, 0});
                     }),
              (std::vector<int>{0}));
    EXPECT_FALSE(h.IsRunning());
    // An overall length: repeats that long, no handle.
    EXPECT_EQ(
        Frames("short", 16,
               [&] {
                   // Plays at 0 and 0.5 s; the third would fall on 1 s, frame 8, where the length
                   // already ends the repeat.
                   h = SoundManager::Play(AdvancedClip{test::TestClipPath("short", 0.1f), 0.5f, 0, 1.0f});
               }),
        (std::vector<int>{0, 4}));
    EXPECT_FALSE(h.IsRunning());
    // Endless: the handle stops it.
    h = SoundManager::Play(SoundDB::instance->scoresGrow);
    EXPECT_TRUE(h.IsRunning());
    Engine::StepFrame(kStep);
    SoundManager::StopRepeat(h);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Frames("scoresGrow", 8), (std::vector<int>{}));
}

TEST_F(SoundRepeatTest, MusicFadesInRealTimeAtFixedSteps) {
    SoundManager* sm = MakeManager();
    sm->set_music_volume(1);
    Time::timeScale = 0;
    SoundManager::FadeMusicVolume(1.0f, 0);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Engine::StepFrame(kStep);
        seen.push_back(sm->music_volume());
    }
    // The volume has to fall on every one of the 8 frames (1 s in all), so neither a jump to the
    // target nor a pause on the way passes.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_LT(seen[i], seen[i - 1]) << i;
    EXPECT_GT(seen.front(), 0);
    EXPECT_FLOAT_EQ(seen.back(), 0);
    EXPECT_FLOAT_EQ(sm->current_music->volume, 0);
}

TEST_F(SoundRepeatTest, ANewFadeReplacesTheOneRunning) {
    SoundManager* sm = MakeManager();
    sm->set_music_volume(1);
    SoundManager::FadeMusicVolume(2.0f, 0);
    Engine::StepFrame(kStep);
    SoundManager::FadeMusicVolume(0.5f, 0.7f);
    // 24 frames are 3 s, longer than the first fade would have lasted, so if it still ran it would
    // have pulled the volume down to 0.
    for (int i = 0; i < 24; ++i)
        Engine::StepFrame(kStep);
    EXPECT_FLOAT_EQ(sm->music_volume(), 0.7f);
    EXPECT_NEAR(sm->current_music->volume, Curve(0.7f), 1e-5f);
}

TEST_F(SoundRepeatTest, MutedMusicStaysSilentThroughAFade) {
    SoundManager* sm = MakeManager();
    sm->set_is_music_mute(true);
    sm->set_music_volume(0);
    SoundManager::FadeMusicVolume(0.5f, 1);
    for (int i = 0; i < 6; ++i)
        Engine::StepFrame(kStep);
    EXPECT_FLOAT_EQ(sm->music_volume(), 1);
    EXPECT_FLOAT_EQ(sm->current_music->volume, 0);
}

TEST_F(SoundRepeatTest, ThePlanesEngineSoundFadesOnlyOnAPlaneLevel) {
    MakeManager();
    // No SamoletLevel exists yet, so this call has no plane to act on and must simply return.
    SoundManager::FadeSamoletSoundVolume(0.5f, 0);
    GameObject* level = GameObject::Create("SamoletLevel");
    SamoletCtrl* plane = GameObject::Create("Samolet")->AddComponent<SamoletCtrl>();
    level->AddComponent<SamoletLevel>()->samolet = plane;
    ASSERT_EQ(SamoletLevel::instance.get(), level->GetComponent<SamoletLevel>());
    Time::timeScale = 0;
    SoundManager::FadeSamoletSoundVolume(0.5f, 0.25f);
    for (int i = 0; i < 6; ++i)
        Engine::StepFrame(kStep);
    EXPECT_FLOAT_EQ(plane->engineSoundVolume, 0.25f);
}

} // namespace
} // namespace bd
