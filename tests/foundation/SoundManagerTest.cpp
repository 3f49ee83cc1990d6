/*
 * Checks SoundManager through its sources, its static calls and the plays seen by the fixture's
 * recorder. Music, effects and voices each have their own source: stored volumes pass through a
 * curve and the mute switches before they reach the first two, while voices follow the sound mute
 * only. Further tests cover missing clips, a missing manager, the listener that stands in for
 * scenes without one, and the mute switches kept in Prefs. Most tests start with MakeManager,
 * since without a manager the static calls do nothing.
 */
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/DialogDB.h"
#include "tests/foundation/SoundTestSupport.h"
#include "tests/support/TempDir.h"

namespace bd {
namespace {

using test::SoundTest;
using test::TestClip;

TEST_F(SoundTest, HelloSound) {
    // The game manager's object carries its music source; Init adds the 2D and voice sources.
    SoundManager* sm = MakeManager();
    EXPECT_EQ(SoundManager::instance.get(), sm);
    ASSERT_NE(SoundDB::instance, nullptr);

    // Volumes and mute switches as the game manager applies them at start-up.
    sm->set_music_volume(0.7f);
    sm->set_sound_volume(1);

    // Music loops on its own source; sounds play once over each other on the 2D source.
    SoundManager::PlayMusic(SoundDB::instance->menuMusic);
    SoundManager::Play(SoundDB::instance->buttonClick);
    SoundManager::Play(SoundDB::instance->buttonClick);
    EXPECT_TRUE(sm->current_music->isPlaying());
    EXPECT_TRUE(sm->current_music->loop);
    EXPECT_EQ(Plays("menuMusic"), 1);
    // Two plays of the same clip both count, whereas music that is already playing is not started
    // again.
    EXPECT_EQ(Plays("buttonClick"), 2);
}

TEST_F(SoundTest, VolumesFollowTheCurveAndTheMuteSwitches) {
    SoundManager* sm = MakeManager();
    struct Case {
        float volume;
        bool mute;
        float applied;
    };
    // Half volume comes out as 0.316, 1.3 is capped at 1, -0.5 is raised to 0, and a muted 0.5
    // gives 0.
    const Case cases[] = {
        {1, false, 1}, {0.5f, false, 0.316f}, {1.3f, false, 1},
        {0, false, 0}, {-0.5f, false, 0},     {0.5f, true, 0},
    };
    for (const Case& c : cases) {
        sm->set_is_sound_mute(c.mute);
        sm->set_is_music_mute(c.mute);
        sm->set_sound_volume(c.volume);
        sm->set_music_volume(c.volume);
        EXPECT_NEAR(sm->sound_2d->volume, c.applied, 1e-3f) << c.volume << " mute " << c.mute;
        EXPECT_NEAR(sm->current_music->volume, c.applied, 1e-3f) << c.volume << " mute " << c.mute;
        EXPECT_NEAR(SoundManager::realSoundVolume(), c.applied, 1e-3f);
        // The stored volume is returned as it was set, even when out of range or muted; only the
        // applied one is limited.
        EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), c.volume);
    }
}

TEST_F(SoundTest, SoundMuteSilencesVoicesButNotMusic) {
    SoundManager* sm = MakeManager();
    sm->set_sound_volume(0.2f);
    sm->set_music_volume(0.5f);
    // Voices are not scaled by the sound volume.
    EXPECT_FLOAT_EQ(sm->Dialogs->volume, 1);
    sm->set_is_sound_mute(true);
    EXPECT_FLOAT_EQ(sm->sound_2d->volume, 0);
    EXPECT_FLOAT_EQ(sm->Dialogs->volume, 0);
    // Muting the sounds must leave the music at its own level, so the two switches are tested one
    // after the other.
    EXPECT_NEAR(sm->current_music->volume, Curve(0.5f), 1e-5f);
    sm->set_is_music_mute(true);
    EXPECT_FLOAT_EQ(sm->current_music->volume, 0);
    // Unmuting brings back the stored volumes.
    sm->set_is_sound_mute(false);
    sm->set_is_music_mute(false);
    EXPECT_NEAR(sm->sound_2d->volume, Curve(0.2f), 1e-5f);
    EXPECT_FLOAT_EQ(sm->Dialogs->volume, 1);
    EXPECT_NEAR(sm->current_music->volume, Curve(0.5f), 1e-5f);
}

TEST_F(SoundTest, DirectSetAppliesWithoutStoring) {
    SoundManager* sm = MakeManager();
    sm->set_sound_volume(1);
    sm->set_music_volume(1);
    sm->DirectSetSound(0.5f);
    sm->DirectSetMusic(0.5f);
    EXPECT_NEAR(sm->sound_2d->volume, Curve(0.5f), 1e-5f);
    EXPECT_NEAR(sm->current_music->volume, Curve(0.5f), 1e-5f);
    // The getters still give 1 although the sources now play at the curve's value for 0.5.
    EXPECT_FLOAT_EQ(sm->sound_volume(), 1);
    EXPECT_FLOAT_EQ(sm->music_volume(), 1);
    // A mute switch re-applies the stored volume.
    sm->set_is_sound_mute(false);
    EXPECT_FLOAT_EQ(sm->sound_2d->volume, 1);
}

TEST_F(SoundTest, MusicIgnoresTheListenersMasterVolume) {
    SoundManager* sm = MakeManager();
    AudioListener::volume = 0.5f;
    // The listener's 0.5 halves the effects source, 1 * 0.5, but leaves the music at 1.
    EXPECT_FLOAT_EQ(sm->current_music->EffectiveVolume(), 1);
    EXPECT_FLOAT_EQ(sm->sound_2d->EffectiveVolume(), 0.5f);
    EXPECT_EQ(sm->current_music->channel, AudioChannel::Music);
    EXPECT_EQ(sm->Dialogs->channel, AudioChannel::Voice);
    EXPECT_EQ(sm->sound_2d->channel, AudioChannel::Effects);
}

TEST_F(SoundTest, ThePlayingMusicIsNotRestarted) {
    SoundManager* sm = MakeManager();
    AudioClipPtr menu = Sounds::Get(SoundDB::instance->menuMusic),
                 map = Sounds::Get(SoundDB::instance->mapMusic);
    SoundManager::PlayMusic(menu);
    // A frame passes first, so the second call meets music that is already under way.
    Engine::StepFrame();
    SoundManager::PlayMusic(menu);
    EXPECT_EQ(Plays("menuMusic"), 1);
    SoundManager::PlayMusic(map);
    EXPECT_EQ(sm->current_music->clip, map);
    EXPECT_EQ(Plays("mapMusic"), 1);
    // One live voice means that starting the map music ended the menu music instead of playing
    // over it.
    EXPECT_EQ(rec->liveVoices(), 1);
}

TEST_F(SoundTest, PausedMusicResumesWhereItWas) {
    SoundManager* sm = MakeManager();
    SoundManager::PlayMusic(SoundDB::instance->menuMusic);
    SoundManager::PauseMusic();
    EXPECT_FALSE(sm->current_music->isPlaying());
    // The voice is kept while paused, which is what lets the music go on from the same place.
    EXPECT_TRUE(rec->IsPaused(sm->current_music->voice()));
    SoundManager::ResumeMusic();
    EXPECT_TRUE(sm->current_music->isPlaying());
    // Still one play after resuming: a restart would have counted as a second.
    EXPECT_EQ(Plays("menuMusic"), 1);
    SoundManager::StopMusic();
    EXPECT_FALSE(sm->current_music->isPlaying());
    // Stopping also takes the clip off the source, not just the voice.
    EXPECT_EQ(sm->current_music->clip, nullptr);
}

TEST_F(SoundTest, MissingClipsOnlyWarn) {
    SoundManager* sm = MakeManager();
    // Music is started first, so that the silence checked at the end is the work of the missing
    // clip.
    SoundManager::PlayMusic(SoundDB::instance->menuMusic);
    LogCapture log;
    SoundManager::Play(AudioClipPtr{});
    SoundManager::Play("Sounds/SFX/noSuchClip");
    SoundManager::Play3D(AudioClipPtr{}, {1, 2, 0});
    // One warning for each of the three calls: a null clip, an unknown path and a null clip at a
    // point.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "null sound!"));
    // A missing music clip warns and leaves the music silent.
    SoundManager::PlayMusic(AudioClipPtr{});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "null music!"));
    EXPECT_FALSE(sm->current_music->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SoundTest, SoundsByPathAndAtAWorldPoint) {
    SoundManager* sm = MakeManager();
    sm->set_sound_volume(0.5f);
    SoundManager::Play("Sounds/SFX/getCoin");
    EXPECT_EQ(Plays("getCoin"), 1);
    AudioSource* before = nullptr;
    SoundManager::Play3D("Sounds/SFX/collisionBall", {3, 1, 0});
    // The source made by Play3D sits on an object of its own, so it is looked up by that object's
    // name after the call.
    for (AudioSource* s : World::FindObjectsOfType<AudioSource>())
        if (s->gameObject()->name == "One shot audio") before = s;
    ASSERT_NE(before, nullptr);
    // The one-shot source gets the curved sound volume, the same as the 2D source would.
    EXPECT_NEAR(before->volume, Curve(0.5f), 1e-5f);
    EXPECT_EQ(before->transform().position(), Vec3(3, 1, 0));
    EXPECT_EQ(Plays("collisionBall"), 1);
}

TEST_F(SoundTest, WithoutASoundManagerNothingPlays) {
    LogCapture log;
    SoundManager::Play(TestClip("x"));
    SoundManager::PlayMusic(TestClip("m"));
    SoundManager::PlayDialog(TestClip("d"));
    SoundManager::StopMusic();
    SoundManager::FadeMusicVolume(1, 0);
    // The repeating form returns a routine handle, which must be a finished one when there is no
    // manager to run it.
    EXPECT_FALSE(SoundManager::Play(AdvancedClip{test::TestClipPath("r"), 1, 0, 0}).IsRunning());
    EXPECT_EQ(SoundManager::realSoundVolume(), 0);
    EXPECT_EQ(SoundManager::GetAudioClipInDialogsDB("d"), nullptr);
    EXPECT_TRUE(rec->PlayedClips().empty());
    // A missing manager is passed over in silence, unlike a missing clip, which warns.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SoundTest, VoicesReplaceEachOtherOnTheDialogSource) {
    // Both clips are registered before the manager is made, because the checks below expect them
    // in the voice list straight away.
    Resources::Register<AudioClip>("Sounds/Dialogs/dlg_test_greet", TestClip("dlg_test_greet", 1));
    Resources::Register<AudioClip>("Sounds/Comics/cmx_test_page", TestClip("cmx_test_page", 1));
    SoundManager* sm = MakeManager();
    const auto& voices = DialogDB::instance->Dialogs;
    // Finds a voice by clip name and gives the end iterator when there is none, hence the two
    // checks before the positions are compared.
    auto at = [&](const char* n) {
        return std::find_if(voices.begin(), voices.end(),
                            [&](const AudioClipPtr& c) { return c->name == n; });
    };
    // Comics first, then dialogs.
    ASSERT_NE(at("cmx_test_page"), voices.end());
    ASSERT_NE(at("dlg_test_greet"), voices.end());
    EXPECT_LT(at("cmx_test_page"), at("dlg_test_greet"));

    AudioClipPtr greet = SoundManager::GetAudioClipInDialogsDB("dlg_test_greet");
    ASSERT_NE(greet, nullptr);
    EXPECT_EQ(SoundManager::GetAudioClipInDialogsDB("nobody"), nullptr);
    SoundManager::PlayDialog(SoundManager::GetAudioClipInDialogsDB("cmx_test_page"));
    // The voice number is saved now because the source gets another one with the next dialog.
    int first = sm->Dialogs->voice();
    SoundManager::PlayDialog(greet);
    EXPECT_FALSE(rec->IsAlive(first));
    EXPECT_TRUE(sm->Dialogs->isPlaying());
    EXPECT_EQ(sm->Dialogs->clip, greet);
    // A null clip is a valid request here: it ends the current voice and starts nothing.
    SoundManager::PlayDialog(nullptr);
    EXPECT_FALSE(sm->Dialogs->isPlaying());
    SoundManager::PlayDialog(greet);
    SoundManager::StopDialog();
    EXPECT_FALSE(sm->Dialogs->isPlaying());
}

// Registers two scenes: one without a listener, one with.
void RegisterListenerScenes() {
    SceneManager::RegisterScene(0, "Deaf", [] { GameObject::Create("Camera"); });
    SceneManager::RegisterScene(1, "Hearing",
                                [] { GameObject::Create("Camera")->AddComponent<AudioListener>(); });
}

TEST_F(SoundTest, SceneWithoutListenerLogsAndHearsThroughTheManager) {
    SoundManager* sm = MakeManager();
    RegisterListenerScenes();
    // Shows that the error logged for the missing listener does not keep other scene listeners
    // from running.
    bool laterListenerRan = false;
    // The callback holds a reference to a local variable, so it must not stay registered after
    // this test.
    int later =
        SceneManager::AddSceneLoadedListener([&](int, const std::string&) { laterListenerRan = true; });
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not found AuidListener in loaded scene!"));
    EXPECT_TRUE(laterListenerRan);
    ASSERT_NE(AudioListener::main(), nullptr);
    // The manager's own object supplies the listener when the scene has none, so sound can still
    // be heard.
    EXPECT_EQ(AudioListener::main()->gameObject(), sm->gameObject());
    EXPECT_EQ(sm->listener.get(), AudioListener::main());

    // A scene with its own listener takes over; the stand-in goes quiet.
    log.Clear();
    ASSERT_TRUE(SceneManager::LoadSceneNow(1));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    ASSERT_NE(AudioListener::main(), nullptr);
    EXPECT_EQ(AudioListener::main()->gameObject()->name, "Camera");
    EXPECT_EQ(sm->listener.get(), AudioListener::main());
    EXPECT_EQ(sm->gameObject()->GetComponents<AudioListener>().size(), 1u);

    // Deaf again: the same stand-in comes back, no second one is made.
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    EXPECT_EQ(AudioListener::main()->gameObject(), sm->gameObject());
    EXPECT_EQ(sm->gameObject()->GetComponents<AudioListener>().size(), 1u);
    SceneManager::RemoveSceneLoadedListener(later);
}

TEST_F(SoundTest, DestroyedManagerStopsListeningForScenes) {
    SoundManager* sm = MakeManager();
    RegisterListenerScenes();
    World::Destroy(sm->gameObject());
    Engine::StepFrame();
    // The static reference outlives the object, so it has to report the manager as gone rather
    // than point at it.
    EXPECT_FALSE(SoundManager::instance.alive());
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    // Scene 0 has no listener, so a manager still subscribed would log its error here.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Opens the SQLite store at `file`, runs a fresh sound manager through `fn`, closes the store.
template <class Fn> void WithStore(const std::string& file, Fn fn) {
    // A failed open returns from this helper alone: fn is not run and the calling test goes on.
    ASSERT_TRUE(Prefs::OpenFile(file));
    fn();
    Prefs::Close();
    // Drops the manager made by fn, so the next run has to take its state from the file.
    World::Reset();
}

TEST_F(SoundTest, MuteSwitchesSurviveARestartOfTheStore) {
    test::TempDir dir;
    const std::string file = (dir.path / "settings.db").string();
    struct Case {
        bool sound, music;
    };
    // All four combinations go through one file, so each round must overwrite what the last one
    // left, including true back to false.
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        WithStore(file, [&] {
            SoundManager* sm = MakeManager();
            sm->set_is_sound_mute(c.sound);
            sm->set_is_music_mute(c.music);
            EXPECT_TRUE(sm->SaveSettings());
        });
        WithStore(file, [&] {
            // The default of -1 tells a key that was never written from a stored 0.
            EXPECT_EQ(Prefs::GetInt("SoundMute", -1), c.sound ? 1 : 0);
            EXPECT_EQ(Prefs::GetInt("MusicMute", -1), c.music ? 1 : 0);
            SoundManager* sm = MakeManager();
            sm->set_sound_volume(1);
            sm->set_music_volume(0.7f);
            // The volumes are set before loading, so the levels checked below show the loaded
            // switches being applied to the sources at once.
            sm->LoadSettings();
            EXPECT_EQ(sm->is_sound_mute(), c.sound);
            EXPECT_EQ(sm->is_music_mute(), c.music);
            EXPECT_FLOAT_EQ(sm->sound_2d->volume, c.sound ? 0 : 1);
            EXPECT_FLOAT_EQ(sm->Dialogs->volume, c.sound ? 0 : 1);
            EXPECT_NEAR(sm->current_music->volume, c.music ? 0 : Curve(0.7f), 1e-5f);
        });
    }
    // WithStore leaves the store closed, so an open one is put back.
    Prefs::OpenMemory();
}

TEST_F(SoundTest, StoredSwitchesReadAsNonZeroMeansMuted) {
    Prefs::OpenMemory();
    SoundManager* sm = MakeManager();
    sm->LoadSettings();
    EXPECT_FALSE(sm->is_sound_mute());
    EXPECT_FALSE(sm->is_music_mute());
    // 2 is used because a test for exactly 1 would read it as not muted.
    Prefs::SetInt("SoundMute", 2);
    Prefs::SetString("MusicMute", "yes");
    LogCapture log;
    sm->LoadSettings();
    EXPECT_TRUE(sm->is_sound_mute());
    // A value of the wrong kind reads as the default (logged by the store).
    EXPECT_FALSE(sm->is_music_mute());
    Prefs::OpenMemory();
}

} // namespace
} // namespace bd
