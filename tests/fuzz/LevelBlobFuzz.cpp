// libFuzzer target: arbitrary bytes through the level blob reader, as a downloaded blob file
// (scramble layer, LZF, XML, version, validation) and as the XML text alone. A blob that is
// accepted must also survive being written and read again.
#include "level/LevelBlob.h"
#include "level/LevelBlobFormat.h"
#include "level/LevelBlobLoader.h"
#include "level/LevelBlobSettings.h"
#include "level/LevelBlobValidator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "level blob fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

// Writes the accepted blob and reads it back through the same checks.
void RoundTrip(const bd::LevelBlob& blob) {
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = bd::LevelBlobLoader::SaveLevelBlobToBuffer(blob, &error);
    if (!bytes) Broken("an accepted blob cannot be written", error);
    std::unique_ptr<bd::LevelBlob> again = bd::LevelBlobLoader::LoadLevelBlobFromBuffer(*bytes, &error);
    if (!again) Broken("an accepted blob is refused once written again", error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Names belong to the running game; everything else of the blob is checked.
    static const bool ready = [] {
        bd::LevelBlobLoader::Catalog() = bd::LevelBlobCatalog::StructureOnly();
        return bd::LevelBlobSettings::ScrambleKey().has_value();
    }();
    if (!ready) Broken("setup", "no scramble key in the assets");

    const std::span<const uint8_t> bytes(data, size);
    std::string error;
    if (std::unique_ptr<bd::LevelBlob> blob = bd::LevelBlobLoader::LoadLevelBlobFromBuffer(bytes, &error))
        RoundTrip(*blob);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (std::unique_ptr<bd::LevelBlob> blob = bd::LevelBlobFormat::FromXml(text, &error)) {
        bd::LevelBlobFormat::FindUnreadElement(text, *blob);
        if (!bd::LevelBlobValidator::Validate(*blob, bd::LevelBlobCatalog::StructureOnly()) &&
            blob->version <= bd::LevelBlobLoader::VERSION())
            RoundTrip(*blob);
    }
    return 0;
}
