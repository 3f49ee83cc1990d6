#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace bd {

// Which mix a source belongs to; each has its own volume (Audio::SetChannelVolume).
enum class AudioChannel { Effects, Music, Voice };

// Plays clips from its object. 2D sources (spatialBlend 0) play at their volume; 3D ones (1) are panned
// and fade with distance from the listener.
class AudioSource final : public Component {
    BD_TYPE(AudioSource, Component)
public:
    AudioSource();
    ~AudioSource() override;

    AudioClipPtr clip;
    float volume = 1;
    // Playback rate of the clip (not of one-shots); above 0.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool ignoreListenerVolume = false;
    AudioChannel channel = AudioChannel::Effects;
    float spatialBlend = 0;
    // Full volume up to this distance from the listener, then falling as minDistance / distance.
    float minDistance = 15;

    // Plays `clip` from the start, or resumes it when paused.
    void Play();
    void Stop(); // also stops one-shots
    void Pause();
    void UnPause();
    // True while the clip plays (not paused, not ended).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Plays a clip once over whatever plays, at volume x volumeScale; isPlaying does not follow it.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);

    // Plays a clip once at a world point from a temporary object ("One shot audio") that removes
    // itself when the clip ends; answers that object's source, or null for no clip.
    static AudioSource* PlayClipAtPoint(const AudioClipPtr& clip, Vec3 position, float volume = 1);

    void OnDisable() override;
    void OnDestroy() override;

    // Pushes volume and pan to the device (called every frame by Audio).
    void Refresh();
    // The volume the device gets for this source (before a one-shot's scale), and the pan.
    float EffectiveVolume() const;
    float Pan() const;
    int voice() const { return voice_; }

    static const std::vector<AudioSource*>& Registry();

private:
    struct Shot {
        int voice;
        float scale;
    };
    int voice_ = -1;
    bool paused_ = false;
    std::vector<Shot> shots_;
};

} // namespace bd
