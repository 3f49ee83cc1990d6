/*
 * Spreads the game's sound over three audio sources on one object: music, 2D one-shots and voices.
 * Static calls reach the manager through `instance`, so Init has to run first; it creates the
 * sources, applies the volumes to them and subscribes to scene loads, where the listener is
 * chosen. Volumes and mute flags live in fields and are pushed to the sources by ApplySound and
 * ApplyMusic, which skip a source that is absent. Repeating sounds run as routines on the manager,
 * and fades run as real-time tweens.
 */
#include "foundation/SoundManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/DialogDB.h"
#include "foundation/SoundDB.h"
#include "level/special/SamoletCtrl.h"
#include "level/special/SamoletLevel.h"

#include <algorithm>
#include <cmath>

namespace bd {

Ref<SoundManager> SoundManager::instance;

// Constructor and destructor are defined here, where DialogDB is complete; the header only
// declares it, and the unique_ptr needs the full type to delete it.
SoundManager::SoundManager() = default;

SoundManager::~SoundManager() = default;

float SoundManager::Curve(float volume) {
    // Clamping comes first, so a volume outside 0..1 cannot play louder than 1 or feed a negative
    // base to pow. A volume of 0.5 plays at about 0.316 and 0.25 at about 0.1.
    return std::pow(math::Clamp01(volume), EXP);
}

void SoundManager::Init() {
    instance = this;
    // The music source is the one the object came with; the other two are ours.
    AudioSource* music = GetComponent<AudioSource>();
    // Added after the music lookup, so that lookup can only see a source the object already had.
    sound_2d = gameObject()->AddComponent<AudioSource>();
    Dialogs = gameObject()->AddComponent<AudioSource>();
    Dialogs->channel = AudioChannel::Voice;

    DialogsDB = std::make_unique<DialogDB>();
    DialogsDB->Fill();
    DialogDB::instance = DialogsDB.get();

    if (!soundDB) soundDB = Resources::LoadAsset<SoundDB>("SoundDB");
    if (!soundDB) Log::Error("SoundDB not found", this);
    // May be null after a failed load; the button sounds test for that.
    SoundDB::instance = soundDB;

    current_music = music;
    // Has to follow the creation of the other two sources, because it compares against them to
    // avoid taking one as music. It also adds a source when the object came without one.
    TouchMusicSource();
    ApplySound(soundVolume_);

    // Zero means not subscribed, so calling Init again does not add a second listener. The
    // callback holds a Ref and checks it before use.
    if (sceneListener_ == 0) {
        Ref<SoundManager> self(this);
        sceneListener_ = SceneManager::AddSceneLoadedListener([self](int, const std::string&) {
            if (SoundManager* sm = self.get()) sm->UpdateListener();
        });
    }
}

void SoundManager::TouchMusicSource() {
    if (!current_music.alive()) {
        AudioSource* s = GetComponent<AudioSource>();
        // Without a source of its own the object gets one; the 2D and voice sources are never taken.
        if (!s || s == sound_2d.get() || s == Dialogs.get()) s = gameObject()->AddComponent<AudioSource>();
        current_music = s;
    }
    AudioSource* m = current_music.get();
    m->channel = AudioChannel::Music;
    // Keeps the music level independent of the listener's volume.
    m->ignoreListenerVolume = true;
    m->loop = true;
    ApplyMusic(musicVolume_);
}

void SoundManager::ApplySound(float volume) {
    if (AudioSource* s = sound_2d.get()) s->volume = isSoundMute_ ? 0 : Curve(volume);
    // Voices are not scaled by the sound volume, only muted with it.
    if (AudioSource* d = Dialogs.get()) d->volume = isSoundMute_ ? 0 : 1;
}

void SoundManager::ApplyMusic(float volume) {
    // Muting only sets the volume to 0; clip and playback are left alone, so unmuting needs no
    // restart.
    if (AudioSource* m = current_music.get()) m->volume = isMusicMute_ ? 0 : Curve(volume);
}

void SoundManager::set_is_sound_mute(bool mute) {
    isSoundMute_ = mute;
    ApplySound(soundVolume_);
}

void SoundManager::set_is_music_mute(bool mute) {
    isMusicMute_ = mute;
    ApplyMusic(musicVolume_);
}

void SoundManager::set_sound_volume(float volume) {
    // Stored unclamped, since Curve clamps on use: 1.5 reads back as 1.5 but plays at 1.
    soundVolume_ = volume;
    ApplySound(volume);
}

void SoundManager::set_music_volume(float volume) {
    musicVolume_ = volume;
    ApplyMusic(volume);
}

void SoundManager::DirectSetSound(float volume) {
    // Lasts until something applies the stored volume again, such as a mute switch or
    // set_sound_volume.
    ApplySound(volume);
}

void SoundManager::DirectSetMusic(float volume) {
    ApplyMusic(volume);
}

void SoundManager::LoadSettings() {
    // Uses the setters so that existing sources follow at once. Before Init there are none, and
    // the flags simply wait for Init to apply them.
    set_is_sound_mute(Prefs::GetInt(kSoundMuteKey, 0) != 0);
    set_is_music_mute(Prefs::GetInt(kMusicMuteKey, 0) != 0);
}

bool SoundManager::SaveSettings() {
    Prefs::SetInt(kSoundMuteKey, isSoundMute_ ? 1 : 0);
    Prefs::SetInt(kMusicMuteKey, isMusicMute_ ? 1 : 0);
    return Prefs::Save();
}

void SoundManager::PlayMusicClip(const AudioClipPtr& clip) {
    if (!clip) Log::Warning("null music!", this);
    AudioSource* m = current_music.get();
    if (!m) return;
    // Returns to the stored volume, undoing an earlier DirectSetMusic.
    ApplyMusic(musicVolume_);
    // Asking for the track already playing falls through both tests, so it is not restarted; the
    // same clip after a stop is played again.
    if (m->clip != clip) {
        m->Stop();
        m->clip = clip;
    }
    if (!m->isPlaying()) m->Play();
}

void SoundManager::UpdateListener() {
    AudioListener* found = nullptr;
    // The manager's own listener is left out of the search; otherwise it would be found while
    // enabled and could hide the scene's.
    for (AudioListener* l : World::FindObjectsOfType<AudioListener>())
        if (l != ownListener_.get() && l->enabled()) {
            found = l;
            break;
        }
    if (found) {
        if (AudioListener* own = ownListener_.get()) own->SetEnabled(false);
        listener = found;
        return;
    }
    // Reported, but the game goes on hearing through the manager's own (kept) object.
    Log::Error("Not found AuidListener in loaded scene!", this);
    if (!ownListener_.alive()) ownListener_ = gameObject()->AddComponent<AudioListener>();
    ownListener_->SetEnabled(true);
    listener = ownListener_;
}

RoutineHandle SoundManager::StartRepeatSound(AudioClipPtr clip, float period, float spread) {
    return StartRoutine(PlayRepeat(std::move(clip), period, spread));
}

void SoundManager::PlayRepeatSound(AudioClipPtr clip, float period, float timeLength, float spread) {
    StartRoutine(PlayRepeatSoundLength(std::move(clip), period, timeLength, spread));
}

Routine SoundManager::PlayRepeat(AudioClipPtr clip, float period, float spread) {
    for (;;) {
        // Checked before each round, so muting ends the routine at its next turn, and unmuting
        // does not bring it back. The first round plays at once.
        if (isSoundMute_) co_return;
        Play(clip);
        float wait = period;
        // With a period of 0.8 and a spread of 0.1 each wait lies between 0.7 and 0.9 seconds.
        if (spread > 0) wait += Random::Range(-spread, spread);
        co_await WaitForRealSeconds{wait};
    }
}

Routine SoundManager::PlayRepeatSoundLength(AudioClipPtr clip, float period, float timeLength, float spread) {
    // The repeat runs as a routine of its own while this one only times it. With period 2, spread
    // 0 and length 5 the clip starts at 0, 2 and 4 seconds, and the repeat is stopped at 5.
    RoutineHandle repeat = StartRepeatSound(std::move(clip), period, spread);
    co_await WaitForRealSeconds{timeLength};
    StopRoutine(repeat);
}

void SoundManager::Play(const AudioClipPtr& clip) {
    SoundManager* sm = instance.get();
    if (!sm) return;
    if (!clip) {
        Log::Warning("null sound!", sm);
        return;
    }
    if (AudioSource* s = sm->sound_2d.get()) s->PlayOneShot(clip);
}

void SoundManager::Play(std::string_view clipPath) {
    Play(Resources::Load<AudioClip>(clipPath));
}

void SoundManager::Play3D(const AudioClipPtr& clip, Vec3 position) {
    SoundManager* sm = instance.get();
    if (!sm) return;
    if (!clip) {
        Log::Warning("null sound!", sm);
        return;
    }
    // The volume passed already includes the curve and the mute switch, so it must not go through
    // Curve again.
    AudioSource::PlayClipAtPoint(clip, position, realSoundVolume());
}

void SoundManager::Play3D(std::string_view clipPath, Vec3 position) {
    Play3D(Resources::Load<AudioClip>(clipPath), position);
}

RoutineHandle SoundManager::Play(const AdvancedClip& clip) {
    SoundManager* sm = instance.get();
    if (!sm) return {};
    // Also covers an entry without a period element, as the field defaults to 0. Without this test
    // the repeat would have no wait between rounds.
    if (clip.period <= 0) {
        Play(clip.clip);
        return {};
    }
    AudioClipPtr c = Resources::Load<AudioClip>(clip.clip);
    if (clip.overallLength > 0) {
        sm->PlayRepeatSound(std::move(c), clip.period, clip.overallLength, clip.spread);
        return {};
    }
    // The caller has to keep this handle: apart from muting, it is the means to end the repeat
    // through StopRepeat.
    return sm->StartRepeatSound(std::move(c), clip.period, clip.spread);
}

void SoundManager::StopRepeat(const RoutineHandle& handle) {
    if (SoundManager* sm = instance.get()) sm->StopRoutine(handle);
}

void SoundManager::PlayMusic(const AudioClipPtr& clip) {
    if (SoundManager* sm = instance.get()) sm->PlayMusicClip(clip);
}

void SoundManager::PlayMusic(std::string_view clipPath) {
    PlayMusic(Resources::Load<AudioClip>(clipPath));
}

void SoundManager::StopMusic() {
    SoundManager* sm = instance.get();
    if (AudioSource* m = sm ? sm->current_music.get() : nullptr) {
        m->Stop();
        // Without a clip on the source, a later PlayMusicClip with the same track counts as a
        // change and sets it again.
        m->clip = nullptr;
    }
}

void SoundManager::PauseMusic() {
    SoundManager* sm = instance.get();
    if (AudioSource* m = sm ? sm->current_music.get() : nullptr) m->Pause();
}

void SoundManager::ResumeMusic() {
    SoundManager* sm = instance.get();
    if (AudioSource* m = sm ? sm->current_music.get() : nullptr) m->Play();
}

void SoundManager::FadeMusicVolume(float time, float targetVolume) {
    SoundManager* sm = instance.get();
    if (!sm) return;
    // Two fades of one volume would fight, and the older could win at the end.
    Tweens::Kill(&sm->musicVolume_);
    Ref<SoundManager> self(sm);
    // The address of musicVolume_ identifies the tween, which is how Kill finds an older fade.
    // Each step goes through set_music_volume, so the stored volume moves along and a muted source
    // stays at 0.
    Tweens::FloatTo(
        TweenTarget(&sm->musicVolume_, sm), [self] { return self ? self->music_volume() : 0.0f; },
        [self](const float& v) {
            if (SoundManager* s = self.get()) s->set_music_volume(v);
        },
        targetVolume, time)
        ->SetRealTime();
}

void SoundManager::FadeSamoletSoundVolume(float time, float targetVolume) {
    if (!instance.alive()) return;
    SamoletLevel* level = SamoletLevel::instance.get();
    SamoletCtrl* plane = level ? level->samolet.get() : nullptr;
    if (!plane) return;
    // Drops a running fade of the same field first, so that two tweens do not write it in turn.
    Tweens::Kill(&plane->engineSoundVolume);
    Tweens::FieldTo(TweenTarget(&plane->engineSoundVolume, plane), &plane->engineSoundVolume, targetVolume,
                    time)
        ->SetRealTime();
}

void SoundManager::PlayDialog(const AudioClipPtr& clip) {
    SoundManager* sm = instance.get();
    AudioSource* d = sm ? sm->Dialogs.get() : nullptr;
    if (!d) return;
    // Stopping comes before the null test, so a null clip silences the current voice.
    d->Stop();
    if (!clip) return;
    d->clip = clip;
    d->Play();
}

void SoundManager::StopDialog() {
    SoundManager* sm = instance.get();
    if (AudioSource* d = sm ? sm->Dialogs.get() : nullptr) d->Stop();
}

AudioClipPtr SoundManager::GetAudioClipInDialogsDB(std::string_view name) {
    SoundManager* sm = instance.get();
    return sm && sm->DialogsDB ? sm->DialogsDB->Find(name) : nullptr;
}

float SoundManager::realSoundVolume() {
    SoundManager* sm = instance.get();
    AudioSource* s = sm ? sm->sound_2d.get() : nullptr;
    // Read from the source, so it is the curved, muted value: a sound volume of 0.5 gives about
    // 0.316 here, where SoundVolume gives 0.5.
    return s ? s->volume : 0.0f;
}

float SoundManager::SoundVolume() {
    SoundManager* sm = instance.get();
    return sm ? sm->soundVolume_ : 0.0f;
}

void SoundManager::OnDestroy() {
    if (sceneListener_ != 0) SceneManager::RemoveSceneLoadedListener(sceneListener_);
    sceneListener_ = 0;
    // The fade is keyed by the address of a field in this object, so it is ended before the object
    // goes.
    Tweens::Kill(&musicVolume_);
    // Another manager may have become the instance since, and must stay in place.
    if (instance.get() == this) instance.reset();
}

} // namespace bd
