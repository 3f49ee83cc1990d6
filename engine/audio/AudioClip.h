#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bd {

// A sound in memory: float samples in -1..1, interleaved by channel. Shared by every source playing it.
class AudioClip final {
public:
    AudioClip() = default;
    AudioClip(std::string n, int sampleRate, int channelCount, std::vector<float> data)
        : name(std::move(n)), frequency(sampleRate), channels(channelCount), samples(std::move(data)) {}
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Frames (one sample per channel) in the clip.
    int sampleCount() const { return channels > 0 ? static_cast<int>(samples.size() / channels) : 0; }
    // Seconds.
    float length() const { return frequency > 0 ? static_cast<float>(sampleCount()) / frequency : 0.0f; }

    std::string name;
    int frequency = 44100;
    int channels = 1;
    std::vector<float> samples;
    // The audio backend's converted copy.
    std::shared_ptr<void> backendHandle;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace bd
