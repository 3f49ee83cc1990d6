#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <string_view>

namespace bd {

class AudioListener;
class AudioSource;
class DialogDB;
class SoundDB;
struct AdvancedClip;

// Plays the game's music, 2D sounds, sounds at a world point, repeating sounds and dialog voices.
// Lives on the game manager's object (kept across scene loads); Init makes it the instance. The static
// calls do nothing while no sound manager is initialised. Main thread only.
class SoundManager final : public Component {
    BD_TYPE(SoundManager, Component)
public:
    SoundManager();
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Settings keys of the two mute switches (integers 0 or 1).
    static constexpr const char* kSoundMuteKey = "SoundMute";
    static constexpr const char* kMusicMuteKey = "MusicMute";
    // A volume v plays at v^EXP (log base 4 of 10).
    static constexpr float EXP = 1.6609640474f;

    // The clip table; when not set before Init, Init loads the asset "SoundDB".
    SoundDB* soundDB = nullptr;
    // The initialised sound manager, or empty.
    static Ref<SoundManager> instance;
    // The loaded scene's listener (the manager's own stand-in when the scene has none).
    Ref<AudioListener> listener;
    // Music: the source already on the object; sound_2d and Dialogs are added by Init.
    Ref<AudioSource> current_music;
    Ref<AudioSource> sound_2d;
    Ref<AudioSource> Dialogs;
    // The voice table, filled by Init.
    std::unique_ptr<DialogDB> DialogsDB;

    // Once, by the game manager at start-up: becomes the instance, sets up the three sources and the
    // two tables, and listens for scene loads.
    void Init();

    // The mute switches and volumes (0..1); setting one applies it to the sources at once.
    bool is_sound_mute() const { return isSoundMute_; }
    void set_is_sound_mute(bool mute);
    bool is_music_mute() const { return isMusicMute_; }
    void set_is_music_mute(bool mute);
    float sound_volume() const { return soundVolume_; }
    void set_sound_volume(float volume);
    float music_volume() const { return musicVolume_; }
    void set_music_volume(float volume);
    // Apply a volume to the 2D source / the music without storing it.
    void DirectSetSound(float volume);
    void DirectSetMusic(float volume);

    // Reads the mute switches from the settings store (non-zero: muted; 0 when absent).
    void LoadSettings();
    // Writes the mute switches to the settings store as 1/0 and saves the store; false when that failed.
    bool SaveSettings();

    // The music source plays `clip` (null: warning "null music!"); the clip already playing goes on.
    void PlayMusicClip(const AudioClipPtr& clip);
    // Takes the loaded scene's listener; without one logs "Not found AuidListener in loaded scene!"
    // and lets the manager's own listener stand in. Runs at every scene load.
    void UpdateListener();
    // Takes the object's audio source as the music source again when it was lost, and applies the
    // music volume to it.
    void TouchMusicSource();

    // Repeats `clip` every period ± spread seconds of real time until stopped or the sound is muted.
    RoutineHandle StartRepeatSound(AudioClipPtr clip, float period, float spread);
    // Repeats `clip` for timeLength seconds of real time.
    void PlayRepeatSound(AudioClipPtr clip, float period, float timeLength, float spread);
    Routine PlayRepeat(AudioClipPtr clip, float period, float spread);
    Routine PlayRepeatSoundLength(AudioClipPtr clip, float period, float timeLength, float spread);

    // Once on the 2D source, over what plays (null: warning "null sound!").
    static void Play(const AudioClipPtr& clip);
    // The clip registered under a resource path ("Sounds/SFX/getCoin").
    static void Play(std::string_view clipPath);
    // Once at a world point, at the 2D source's volume (null: warning "null sound!").
    static void Play3D(const AudioClipPtr& clip, Vec3 position);
    static void Play3D(std::string_view clipPath, Vec3 position);
    // The clip of an advanced clip is a resource path. A period of 0 or less plays once; an overall length
    // above 0 repeats for that long; both answer an empty handle. Otherwise the endless repeat's handle, for
    // StopRepeat.
    static RoutineHandle Play(const AdvancedClip& clip);
    static void StopRepeat(const RoutineHandle& handle);

    static void PlayMusic(const AudioClipPtr& clip);
    static void PlayMusic(std::string_view clipPath);
    // Stops the music and forgets its clip.
    static void StopMusic();
    static void PauseMusic();
    static void ResumeMusic();
    // Tweens music_volume to `targetVolume` over `time` seconds of real time; a new fade replaces one
    // still running.
    static void FadeMusicVolume(float time, float targetVolume);
    // The same for the plane's engine sound while a plane level runs; otherwise nothing.
    static void FadeSamoletSoundVolume(float time, float targetVolume);

    // Stops the voice and plays `clip` (if any) in its place.
    static void PlayDialog(const AudioClipPtr& clip);
    static void StopDialog();
    // The first voice clip named `name`, or null.
    static AudioClipPtr GetAudioClipInDialogsDB(std::string_view name);

    // The volume the 2D source plays at (0 without a sound manager).
    static float realSoundVolume();
    // The stored sound volume (0 without a sound manager).
    static float SoundVolume();

    void OnDestroy() override;

private:
    static float Curve(float volume);
    void ApplySound(float volume);
    void ApplyMusic(float volume);

    bool isSoundMute_ = false;
    bool isMusicMute_ = false;
    float musicVolume_ = 1;
    float soundVolume_ = 1;
    int sceneListener_ = 0;
    // Stands in when a loaded scene has no listener of its own.
    Ref<AudioListener> ownListener_;
};

} // namespace bd
