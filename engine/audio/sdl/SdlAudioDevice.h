#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <vector>

namespace bd {

// Plays clips through SDL_mixer channels.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the sound card; false (with the reason logged) when there is none.
    bool Open();
    const char* name() const override { return "sdl"; }
    int Play(const AudioClipPtr& clip, float volume, float pan, bool loop) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume, float pan) override;
    // Another rate resamples the channel through an effect; it lasts until the channel ends.
    void SetPitch(int voice, float pitch) override;
    bool IsAlive(int voice) const override;

private:
    struct Token {};
    int Channel(int voice) const;
    void* Convert(AudioClip& clip);

    bool open_ = false;
    int frequency_ = 44100;
    int outChannels_ = 2;
    std::vector<unsigned> generation_;
    std::shared_ptr<Token> token_;
};

} // namespace bd
