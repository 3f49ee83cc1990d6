// libFuzzer target: level sources the reader accepts, applied to the empty level scene as a level
// start applies them. A source that passed its checks must build its scene, never crash.
#include "content/levels/ClassicLevelScene.h"
#include "content/levels/LevelScenes.h"
#include "content/levels/LevelSource.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobLoader.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The templates and names a level start finds registered.
    static const bool ready = [] {
        bd::LevelScenes::Register();
        return true;
    }();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<bd::LevelSource> source = bd::LevelSource::FromXml(text, 5, &error);
    if (!source || source->Check()) return 0;
    bd::ClassicLevelScene::BuildEmpty(source->levelNum);
    bd::LevelBlobLoader::ApplyLoadedLevelToCurrentScene(source->blob.get(), source->levelNum);
    bd::World::Reset();
    return 0;
}
