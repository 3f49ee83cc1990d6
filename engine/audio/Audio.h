#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

#include <memory>

namespace bd {

// The chosen audio device and the channel volumes. Without a device a silent one stands in.
class Audio final {
public:
    // Chooses the device (once at start-up; tests swap in a recording one). Null: silent.
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    // Never null.
    static AudioDevice& device();

    static float ChannelVolume(AudioChannel channel);
    static void SetChannelVolume(AudioChannel channel, float volume);

    // Pushes every source's volume to the device and advances it; runs once per frame after LateUpdate.
    static void Update();
};

} // namespace bd
