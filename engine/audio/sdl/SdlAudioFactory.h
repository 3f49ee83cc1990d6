#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace bd {

// The SDL sound device, open on the sound card; null (with the reason logged) when there is none.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice();

} // namespace bd
