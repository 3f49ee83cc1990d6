/*
 * Keeps the one audio device and the channel volumes in a static state whose first use also hooks
 * Update into the frame. Sources fetch the device from here for each operation, and Update
 * refreshes them through their registry.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <array>

namespace bd {

namespace {

struct State {
    std::unique_ptr<AudioDevice> device;
    std::array<float, 3> channels{1, 1, 1};
    bool hooked = false;
};

State& S() {
    static State s;
    if (!s.hooked) {
        s.hooked = true;
        World::Get().AddHook(FramePhase::AfterLateUpdate, [] { Audio::Update(); });
    }
    return s;
}

} // namespace

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    // Voices of the old device are gone with it.
    for (AudioSource* s : AudioSource::Registry())
        s->Stop();
    S().device = std::move(device);
}

AudioDevice& Audio::device() {
    State& s = S();
    if (!s.device) s.device = std::make_unique<RecordingAudioDevice>(false);
    return *s.device;
}

float Audio::ChannelVolume(AudioChannel c) {
    return S().channels[static_cast<size_t>(c)];
}

void Audio::SetChannelVolume(AudioChannel c, float v) {
    S().channels[static_cast<size_t>(c)] = math::Clamp01(v);
}

void Audio::Update() {
    // The device advances first, so Refresh already sees the voices that ended in this frame.
    AudioDevice& d = device();
    d.Update(Time::unscaledDeltaTime);
    for (AudioSource* s : AudioSource::Registry())
        s->Refresh();
}

} // namespace bd
