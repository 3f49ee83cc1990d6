// libFuzzer target: arbitrary text through the level source reader, the record with its scene
// section, read strictly and checked against the record's spawners.
#include "content/levels/LevelSource.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobLoader.h"
#include "level/LevelBlobValidator.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Names belong to the running game; everything else of the source is checked.
    static const bool ready = [] {
        bd::LevelBlobLoader::Catalog() = bd::LevelBlobCatalog::StructureOnly();
        return true;
    }();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (std::optional<bd::LevelSource> source = bd::LevelSource::FromXml(text, 1, &error))
        (void)source->Check();
    return 0;
}
