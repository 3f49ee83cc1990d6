/*
 * Checks audio sources, listeners and volumes without sound hardware, through a device that
 * records what it is asked to play. A source hands its clip to the current device, receives a
 * voice, and passes later changes to that voice as frames are stepped. The device, listener volume
 * and channel volumes are global, so the fixture sets them before every test. Clips are short
 * made-up sample buffers, whose length decides when playback ends.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// At 100 samples a second in one channel, the sample count sets the length: 0.25 s gives 25
// samples.
AudioClipPtr Clip(const char* name, float seconds) {
    return std::make_shared<AudioClip>(name, 100, 1,
                                       std::vector<float>(static_cast<size_t>(seconds * 100), 0.1f));
}

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto d = std::make_unique<RecordingAudioDevice>();
        // The plain pointer is taken before the move, since d is empty afterwards.
        rec = d.get();
        Audio::SetDevice(std::move(d));
        AudioListener::volume = 1;
        for (auto c : {AudioChannel::Effects, AudioChannel::Music, AudioChannel::Voice})
            Audio::SetChannelVolume(c, 1);
    }
    void TearDown() override {
        // Clears the world while the recording device is still in place, so sources that are still
        // playing end on the device that started them.
        World::Reset();
        Audio::SetDevice(nullptr);
        AudioListener::volume = 1;
    }
    AudioSource* Source() { return GameObject::Create("src")->AddComponent<AudioSource>(); }
    // Borrowed from the device that Audio owns, so it must not be used once a test has set another
    // device.
    RecordingAudioDevice* rec = nullptr;
};

// 3000 values in two channels are 1500 samples per channel, and at 1000 a second that is 1.5 s. A
// default clip reports zero length instead of dividing by a zero rate.
TEST_F(AudioFixture, ClipLengthComesFromItsSamples) {
    auto stereo = std::make_shared<AudioClip>("s", 1000, 2, std::vector<float>(3000, 0));
    EXPECT_EQ(stereo->sampleCount(), 1500);
    EXPECT_FLOAT_EQ(stereo->length(), 1.5f);
    EXPECT_FLOAT_EQ(AudioClip().length(), 0);
}

// The device gets the clip inside Play, before any frame runs. The source is still playing after
// 0.1 s and done after 0.4 s, past the clip's 0.25 s, and its voice is released.
TEST_F(AudioFixture, PlayRunsForTheClipsLengthThenStops) {
    AudioSource* s = Source();
    s->clip = Clip("click", 0.25f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(rec->PlayedClips(), std::vector<std::string>{"click"});
    Engine::StepFrame(0.1f);
    EXPECT_TRUE(s->isPlaying());
    for (int i = 0; i < 3; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec->liveVoices(), 0);
}

TEST_F(AudioFixture, LoopKeepsPlayingUntilStopped) {
    AudioSource* s = Source();
    s->clip = Clip("music", 0.2f);
    s->loop = true;
    s->Play();
    // One second of frames is about five times the clip's length.
    for (int i = 0; i < 10; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec->log().back().op, RecordingAudioDevice::Op::Stop);
}

TEST_F(AudioFixture, PauseHoldsThePlaceAndPlayResumes) {
    AudioSource* s = Source();
    s->clip = Clip("voice", 0.3f);
    s->Play();
    Engine::StepFrame(0.2f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    for (int i = 0; i < 5; ++i)
        Engine::StepFrame(0.2f);
    s->Play(); // resumes, does not restart
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(rec->PlayedClips().size(), 1u);
    // Only 0.1 s of the clip was left, so 0.15 s finishes it. Had Play started over, 0.3 s would
    // be needed and the source would still be playing.
    Engine::StepFrame(0.15f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioFixture, PlayAgainRestartsFromTheBeginning) {
    AudioSource* s = Source();
    s->clip = Clip("a", 1);
    s->Play();
    int first = s->voice();
    s->Play();
    // A restart takes a new voice and ends the old one, so a voice number kept from before the
    // second Play is stale.
    EXPECT_NE(s->voice(), first);
    EXPECT_FALSE(rec->IsAlive(first));
    EXPECT_EQ(rec->PlayedClips().size(), 2u);
}

// One-shots get voices of their own beside the source's clip, so isPlaying ignores them, yet Stop
// ends them too. The volume is the source's times the call's, here 0.5 x 0.5 = 0.25. A null clip
// starts nothing.
TEST_F(AudioFixture, OneShotsOverlapAndDoNotCountAsPlaying) {
    AudioSource* s = Source();
    s->volume = 0.5f;
    s->PlayOneShot(Clip("pop", 0.5f), 0.5f);
    s->PlayOneShot(Clip("pop", 0.5f));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec->liveVoices(), 2);
    EXPECT_FLOAT_EQ(rec->log()[0].volume, 0.25f);
    s->Stop();
    EXPECT_EQ(rec->liveVoices(), 0);
    s->PlayOneShot(nullptr);
    EXPECT_EQ(rec->liveVoices(), 0);
}

TEST_F(AudioFixture, PitchIsThePlaybackRateOfTheSourcesClip) {
    AudioSource* s = Source();
    s->clip = Clip("engine", 1);
    s->Play();
    s->pitch = 2;
    // The pitch changed after Play, and the frame step carries it to the running voice.
    Engine::StepFrame();
    EXPECT_FLOAT_EQ(rec->VoicePitch(s->voice()), 2);
    EXPECT_TRUE(s->isPlaying());
    // Forty frames are about 0.67 s: enough for the clip at double rate, too short at normal rate,
    // so the end proves that the pitch counts in the timing.
    for (int i = 0; i < 40; ++i)
        Engine::StepFrame(1.0f / 60);
    // A one-second clip at twice the rate is over after half a second.
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioFixture, VolumeFollowsListenerChannelAndMute) {
    AudioSource* music = Source();
    music->clip = Clip("m", 5);
    music->channel = AudioChannel::Music;
    music->volume = 0.8f;
    AudioSource* fx = Source();
    fx->clip = Clip("f", 5);
    music->Play();
    fx->Play();
    music->ignoreListenerVolume = true;
    AudioListener::volume = 0.5f;
    Audio::SetChannelVolume(AudioChannel::Music, 0.5f);
    Engine::StepFrame();
    EXPECT_FLOAT_EQ(rec->VoiceVolume(music->voice()), 0.4f); // 0.8 x music 0.5, listener ignored
    // The effects source obeys the listener: 1 x channel 1 x listener 0.5.
    EXPECT_FLOAT_EQ(rec->VoiceVolume(fx->voice()), 0.5f);
    // Muting sets the voice's volume to zero but does not stop it, so the clip keeps running.
    fx->mute = true;
    Engine::StepFrame();
    EXPECT_FLOAT_EQ(rec->VoiceVolume(fx->voice()), 0);
    EXPECT_TRUE(fx->isPlaying());
    // Channel volumes are capped at 1, so 3 is stored as 1.
    Audio::SetChannelVolume(AudioChannel::Voice, 3);
    EXPECT_FLOAT_EQ(Audio::ChannelVolume(AudioChannel::Voice), 1);
}

TEST_F(AudioFixture, DisablingOrDestroyingTheSourceStopsIt) {
    AudioSource* s = Source();
    s->clip = Clip("a", 5);
    s->Play();
    // Disabling ends the voice at once, with no frame in between, while the destroyed source
    // further down is checked after a frame.
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec->liveVoices(), 0);
    s->Play(); // a disabled source stays silent
    EXPECT_EQ(rec->liveVoices(), 0);
    s->SetEnabled(true);
    s->Play();
    EXPECT_EQ(rec->liveVoices(), 1);
    World::Destroy(s->gameObject());
    Engine::StepFrame();
    EXPECT_EQ(rec->liveVoices(), 0);
}

TEST_F(AudioFixture, ClipAtAPointIsPannedFadesWithDistanceAndCleansUp) {
    GameObject* ears = GameObject::Create("listener");
    ears->AddComponent<AudioListener>();
    ears->transform().SetPosition({0, 0, -10});
    AudioSource* near = AudioSource::PlayClipAtPoint(Clip("boom", 0.3f), {5, 0, 0});
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near->gameObject()->name, "One shot audio");
    EXPECT_FLOAT_EQ(rec->log().back().volume, 1); // 11 units away: inside the full-volume distance
    EXPECT_GT(rec->log().back().pan, 0);          // right of the listener
    AudioSource* far = AudioSource::PlayClipAtPoint(Clip("far", 0.3f), {-30, 0, -10}, 0.5f);
    // This point is 30 units from the listener. Volume falls as 15 over the distance beyond 15
    // units, so the given 0.5 becomes 0.25.
    EXPECT_NEAR(rec->log().back().volume, 0.5f * 15.0f / 30.0f, 1e-5f);
    EXPECT_LT(rec->log().back().pan, 0);
    // Handles are taken while both objects live. Five frames of 0.1 s outlast the 0.3 s clips, the
    // temporary objects are gone by then, and the plain pointers near and far may no longer be
    // used.
    Ref<GameObject> a = near->gameObject(), b = far->gameObject();
    for (int i = 0; i < 5; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_FALSE(a.alive());
    EXPECT_FALSE(b.alive());
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, {}), nullptr);
}

TEST_F(AudioFixture, WithoutADeviceTheGameRunsSilently) {
    Audio::SetDevice(nullptr);
    EXPECT_STREQ(Audio::device().name(), "silent");
    AudioSource* s = Source();
    s->clip = Clip("a", 0.2f);
    s->Play();
    EXPECT_TRUE(s->isPlaying()); // timed as if heard
    for (int i = 0; i < 3; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioFixture, ClipsOfAFolderLoadTogether) {
    Resources::Register<AudioClip>("Sounds/Comics/c1", Clip("c1", 1));
    Resources::Register<AudioClip>("Sounds/Comics/c2", Clip("c2", 1));
    // Shares the text prefix of the folder asked for but lies in another folder, so it must not be
    // loaded with it.
    Resources::Register<AudioClip>("Sounds/ComicsExtra/x", Clip("x", 1));
    Resources::Register<AudioClip>("Sounds/Dialogs/d1", Clip("d1", 1));
    auto comics = Resources::LoadAll<AudioClip>("Sounds/Comics");
    ASSERT_EQ(comics.size(), 2u);
    EXPECT_EQ(comics[0]->name, "c1");
    EXPECT_EQ(comics[1]->name, "c2");
}

// With no listener the answer is null. An inactive object's listener no longer counts as enabled,
// so the role passes to the next one.
TEST_F(AudioFixture, ListenerMainIsTheFirstEnabledOne) {
    EXPECT_EQ(AudioListener::main(), nullptr);
    auto* a = GameObject::Create("a")->AddComponent<AudioListener>();
    auto* b = GameObject::Create("b")->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::main(), a);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(AudioListener::main(), b);
}

} // namespace
} // namespace bd
