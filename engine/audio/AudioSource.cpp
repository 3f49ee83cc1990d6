/*
 * Turns a source's settings into voices on the current audio device. One voice, voice_, plays the
 * clip, while one-shots get voices of their own in shots_; -1 means no clip voice. Play and
 * PlayOneShot compute the first volume and pan, then Refresh recomputes both each frame and
 * forgets voices that have ended. Every source registers itself on construction so that Audio can
 * reach it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace bd {

namespace {

std::vector<AudioSource*>& Sources() {
    // Never freed: objects may outlive static destruction at exit.
    static auto* s = new std::vector<AudioSource*>();
    return *s;
}

} // namespace

AudioSource::AudioSource() {
    Sources().push_back(this);
}

AudioSource::~AudioSource() {
    auto& s = Sources();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

const std::vector<AudioSource*>& AudioSource::Registry() {
    return Sources();
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0;
    float v = math::Clamp01(volume) * Audio::ChannelVolume(channel);
    if (!ignoreListenerVolume) v *= math::Clamp01(AudioListener::volume);
    if (spatialBlend > 0) {
        float atten = 1;
        if (AudioListener* l = AudioListener::main()) {
            float d = Vec3::Distance(transform().position(), l->transform().position());
            if (d > minDistance && d > 0) atten = minDistance / d;
        }
        // Blends between flat and distance volume: at distance 30 with minDistance 15, atten is
        // 0.5, so a blend of 1 gives half volume and a blend of 0.5 gives 0.75.
        v *= 1 - spatialBlend + spatialBlend * atten;
    }
    return v;
}

float AudioSource::Pan() const {
    if (spatialBlend <= 0) return 0;
    AudioListener* l = AudioListener::main();
    if (!l) return 0;
    // Sideways offset in the listener's frame, a half-screen (10 units) to the far side.
    float dx = l->transform().InverseTransformDirection(transform().position() - l->transform().position()).x;
    // Five units to the right at full blend gives 0.5 x 0.8 = 0.4; from ten units on the pan stays
    // at 0.8, never fully on one side.
    return math::Clamp(dx / 10.0f, -1.0f, 1.0f) * spatialBlend * 0.8f;
}

void AudioSource::Play() {
    AudioDevice& d = Audio::device();
    if (paused_ && voice_ >= 0 && d.IsAlive(voice_)) {
        UnPause();
        return;
    }
    if (voice_ >= 0) d.Stop(voice_);
    voice_ = -1;
    paused_ = false;
    // Tested after the old voice is stopped, so Play without a clip still silences what was
    // playing.
    if (!clip || !isActiveAndEnabled()) return;
    voice_ = d.Play(clip, EffectiveVolume(), Pan(), loop);
}

void AudioSource::Stop() {
    AudioDevice& d = Audio::device();
    if (voice_ >= 0) d.Stop(voice_);
    for (const Shot& s : shots_)
        d.Stop(s.voice);
    shots_.clear();
    voice_ = -1;
    paused_ = false;
}

void AudioSource::Pause() {
    if (voice_ < 0 || paused_) return;
    paused_ = true;
    Audio::device().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (voice_ < 0 || !paused_) return;
    paused_ = false;
    Audio::device().SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
    return voice_ >= 0 && !paused_ && Audio::device().IsAlive(voice_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    float scale = std::max(0.0f, volumeScale);
    int v = Audio::device().Play(oneShot, math::Clamp01(EffectiveVolume() * scale), Pan(), false);
    // The unclamped scale is kept so that Refresh can repeat the same product: volume 0.8 with
    // scale 2 is clamped to 1, but at volume 0.3 it gives 0.6.
    if (v >= 0) shots_.push_back({v, scale});
}

AudioSource* AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, Vec3 position, float volume) {
    if (!clip) return nullptr;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform().SetPosition(position);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = clip;
    s->volume = volume;
    // Play reads these fields for the starting volume and pan, so they and the position must be
    // set before it.
    s->spatialBlend = 1;
    s->Play();
    World::Destroy(go, clip->length() + 0.05f);
    return s;
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Refresh() {
    AudioDevice& d = Audio::device();
    // Dropping an ended voice also clears paused_, and leaves no stale id for the calls below.
    if (voice_ >= 0 && !d.IsAlive(voice_)) {
        voice_ = -1;
        paused_ = false;
    }
    shots_.erase(
        std::remove_if(shots_.begin(), shots_.end(), [&](const Shot& s) { return !d.IsAlive(s.voice); }),
        shots_.end());
    if (voice_ < 0 && shots_.empty()) return;
    float v = EffectiveVolume(), pan = Pan();
    if (voice_ >= 0) {
        d.SetVolume(voice_, v, pan);
        d.SetPitch(voice_, pitch);
    }
    for (const Shot& s : shots_)
        d.SetVolume(s.voice, math::Clamp01(v * s.scale), pan);
}

} // namespace bd
