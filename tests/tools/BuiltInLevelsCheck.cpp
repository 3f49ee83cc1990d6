// Checks the library that bd_add_built_in_levels made from tests/tools/levels: both sample
// sources packed, embedded and registered under their numbers, and loadable as blobs without
// their scene sections. Exit status 0 when all holds.
#include "engine/resources/Resources.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobBuiltIns.h"
#include "level/LevelBlobFormat.h"
#include "level/LevelBlobLoader.h"
#include "level/LevelBlobSettings.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Each failed expectation adds one and the run goes on, so a single run reports every failure it
// meets.
int failures = 0;

void Expect(bool ok, const std::string& what) {
    if (!ok) {
        std::cerr << "FAILED: " << what << "\n";
        ++failures;
    }
}

} // namespace

int main() {
    using namespace bd;
    // The count must match the number of entries in expected below.
    Expect(LevelBlobBuiltIns::Register() == 2, "two blobs registered");
    Expect(LevelBlobBuiltIns::Numbers() == std::vector<int>{7, 12}, "numbers 7 and 12, ascending");
    // The loader's catalog is replaced before the first LoadLevelBlob call in the loop.
    LevelBlobLoader::Catalog() = LevelBlobCatalog::StructureOnly();

    const std::pair<int, const char*> expected[] = {{7, "Sample seven"}, {12, "Sample twelve"}};
    for (const auto& [level, name] : expected) {
        const std::string resource = "BuildInLB/Level" + std::to_string(level);
        std::optional<std::vector<uint8_t>> bytes = Resources::LoadBytes(resource);
        Expect(bytes && !bytes->empty(), resource + " registered");
        // Dereferencing an empty optional is undefined, so a level without bytes skips the rest of
        // its checks. Its failure is already counted above.
        if (!bytes) continue;
        std::optional<std::string> xml =
            LevelBlobFormat::DecodeXml(*bytes, *LevelBlobSettings::ScrambleKey());
        // The search text leaves out the closing bracket, so a scene tag with attributes is found
        // too. A failed decode also counts as a failure here.
        Expect(xml && xml->find("<scene") == std::string::npos, resource + " holds no scene section");
        std::unique_ptr<LevelBlob> blob = LevelBlobLoader::LoadLevelBlob(level);
        Expect(blob && blob->name == name, resource + " loads as \"" + name + "\"");
    }
    if (failures == 0) std::cout << "built-in levels: ok\n";
    // Any number of failures becomes status 1, so the count itself never reaches the shell.
    return failures == 0 ? 0 : 1;
}
