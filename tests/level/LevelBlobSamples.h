#pragma once

#include "level/LevelBlob.h"
#include "level/LevelBlobValidator.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bd::test {

// Names the sample blobs use.
inline constexpr const char* kSampleTexture = "Test/Blob/RoadBand";
inline constexpr const char* kSampleMusic = "Test/Blob/Music";

// A blob that sets every field and nested record: two roads forking from one point (two routes),
// spawners on both, scenery with a group, a head and a road mesh, two dialogs, duel parameters.
LevelBlob FullBlob();
// The smallest blob that passes every check: one straight road and a spawner on it.
LevelBlob MinimalBlob();
// A straight road of `points` control points from (x0, y0) to (x1, y1).
LevelBlob::Road StraightRoad(std::string name, float x0, float y0, float x1, float y1, int points = 6);

// A catalog that knows exactly the names the samples use.
LevelBlobCatalog SampleCatalog();
// Registers those names in the engine's registries (templates, textures, clips).
void RegisterSampleNames();

// Blob file bytes of any text: compressed, then scrambled with `key`.
std::vector<uint8_t> PackText(std::string_view text, std::string_view key);

} // namespace bd::test
