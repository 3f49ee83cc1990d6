#pragma once

#include "content/levels/LevelBoot.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Prefetch.h"
#include "tests/support/TempDir.h"

#include <memory>

namespace bd::test {

// The game as `beadline --headless` runs it: a fresh data folder, settings in memory, recorded
// sound, no quit pending, and the log captured. Everything goes again at the end.
class HeadlessGame final {
public:
    HeadlessGame() {
        data.UseAsDataRoot();
        Prefs::OpenMemory();
        Audio::SetDevice(std::make_unique<RecordingAudioDevice>(false));
        Application::ClearQuitRequest();
    }
    ~HeadlessGame() {
        // Art made ahead writes into the data folder, which goes next.
        Prefetch::WaitAll();
        LevelBoot::SetQuitWhenOver(false);
        Application::ClearQuitRequest();
        World::Reset();
        Graphics::SetDevice(nullptr);
        Audio::SetDevice(nullptr);
        Prefs::OpenMemory();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    TempDir data;
    LogCapture log;
};

} // namespace bd::test
