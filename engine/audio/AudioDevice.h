#pragma once

#include "engine/audio/AudioClip.h"

namespace bd {

// Plays clips on voices. One device is chosen at start-up: SDL_mixer, or a silent recording.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;
    // Starts a voice; answers its id, or -1 when it cannot play. Volume 0..1, pan -1 (left) .. 1 (right).
    virtual int Play(const AudioClipPtr& clip, float volume, float pan, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume, float pan) = 0;
    // Playback rate of a voice: 1 plays the clip as it is, 2 an octave higher and twice as fast.
    virtual void SetPitch(int /*voice*/, float /*pitch*/) {}
    // True from Play until the clip ends (a looping voice until stopped); paused voices count.
    virtual bool IsAlive(int voice) const = 0;
    // Advances the device by a frame's real time (the silent device times its voices with it).
    virtual void Update(float /*dt*/) {}
};

} // namespace bd
