/*
 * Points the engine's data folder, settings and sound at throwaway ones for one benchmark, and on
 * the way out lets background work and objects end before the sound device and the folder go.
 */
#include "tests/support/BenchGame.h"

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"
#include "level/LevelBlobBuiltIns.h"

#include <cstdlib>
#include <memory>
#include <system_error>

namespace bd {

BenchGame::BenchGame(const std::string& name) {
    std::string folder = (std::filesystem::temp_directory_path() / ("bd_bench_" + name + "_XXXXXX")).string();
    // mkdtemp writes the final name into the string itself. If it fails, path_ stays empty and the
    // destructor deletes nothing.
    if (mkdtemp(folder.data())) path_ = folder;
    oldRoot_ = Files::DataRoot();
    Files::SetDataRoot(path_.string());
    Prefs::OpenMemory();
    Audio::SetDevice(std::make_unique<RecordingAudioDevice>(false));
    Application::ClearQuitRequest();
    LevelBlobBuiltIns::Register();
}

BenchGame::~BenchGame() {
    Prefetch::WaitAll();
    Application::ClearQuitRequest();
    World::Reset();
    Audio::SetDevice(nullptr);
    Prefs::OpenMemory();
    Files::SetDataRoot(oldRoot_);
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

} // namespace bd
