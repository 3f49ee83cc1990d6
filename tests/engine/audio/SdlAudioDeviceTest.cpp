#include "engine/audio/sdl/SdlAudioFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bd {
namespace {

// SDL's silent driver (the tests' default) opens a real mixer, which the device opens with itself.
TEST(SdlAudioDevice, OpensTheMixerAndPlaysPausesAndStopsAClip) {
    std::unique_ptr<AudioDevice> device = OpenSdlAudioDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_STREQ(device->name(), "sdl");
    std::vector<float> tone(22050);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = (i / 50) % 2 ? 0.25f : -0.25f;
    auto clip = std::make_shared<AudioClip>("tone", 22050, 1, tone);
    const int voice = device->Play(clip, 0.5f, 0.2f, true);
    ASSERT_GE(voice, 0);
    EXPECT_TRUE(device->IsAlive(voice));
    device->SetPaused(voice, true);
    device->SetPitch(voice, 1.5f);
    device->SetPaused(voice, false);
    EXPECT_TRUE(device->IsAlive(voice));
    device->Stop(voice);
    EXPECT_FALSE(device->IsAlive(voice));
    EXPECT_LT(device->Play(nullptr, 1, 0, false), 0);
}

} // namespace
} // namespace bd
