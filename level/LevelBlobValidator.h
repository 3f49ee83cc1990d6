#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bd {

class LevelBlob;

// Where a level blob's names are looked up. A lookup left empty is not checked.
struct LevelBlobCatalog {
    // Whether a template of that path is registered.
    std::function<bool(std::string_view)> hasTemplate;
    // Whether a texture of that resource path is registered.
    std::function<bool(std::string_view)> hasTexture;
    // Whether a sound clip of that resource path is registered.
    std::function<bool(std::string_view)> hasClip;
    // The background number (from 1) of an avatar frame, as the avatars table answers it.
    std::function<int(std::string_view)> backgroundOf;
    // Whether the avatars table holds a portrait of that frame name.
    std::function<bool(std::string_view)> hasAvatar;

    // The engine's registries of templates, textures and clips; no avatar lookup.
    static LevelBlobCatalog Registered();
    // No name is looked up: only the blob's own structure is checked (the level packer).
    static LevelBlobCatalog StructureOnly() { return {}; }
};

// Checks a whole level blob before any of it is used: sizes and counts, enumeration values,
// numbers, the road layout (built in memory), road indexes, names among the registered ones and
// the dialogs' keys. The first fault is answered as a text that names the field.
class LevelBlobValidator final {
public:
    LevelBlobValidator() = delete;

    static constexpr int kMaxRoads = 32;
    static constexpr int kMaxRoutes = 64;
    static constexpr int kMaxRouteSearchSteps = 100000;
    static constexpr int kMaxPointsPerRoad = 1024;
    static constexpr int kMaxSmooth = 200;
    // Marker places along a road (rollout, near the hole): -1 for none, else up to this distance.
    static constexpr float kMaxMarkerDistance = 100000;
    // The shortest road a chain can be seen on: about nine balls of the reference diameter (0.54).
    static constexpr float kMinRoadLength = 5;
    // Spline table entries of all roads together.
    static constexpr long kMaxSplineSamples = 200000;
    static constexpr int kMaxSpawners = 256;
    static constexpr int kMaxBallsCount = 10000;
    // Groups, their objects and heads together.
    static constexpr int kMaxSceneryObjects = 4096;
    static constexpr int kMaxRoadMeshes = 32;
    static constexpr int kMaxRoadStrips = 64;
    // Quads (segments x strips) of all road meshes together.
    static constexpr long kMaxRoadMeshQuads = 65536;
    // Duel values of a level: steps, lives, spell factors and caps.
    static constexpr int kMaxDuelValue = 1000000;
    // Shot finder difficulty levels: SIMPLE 0 ... VERYHARD_BOT3 11.
    static constexpr int kMaxDifficulty = 11;
    // Speed factors of a level and its black balls.
    static constexpr float kMaxSpeedFactor = 100;
    // Road mesh width and texture tile length, world units.
    static constexpr float kMaxRoadWidth = 1000;
    // Entries of a colour-count table: one per ball colour.
    static constexpr int kColorCount = 14;

    // None when the blob is fit to be applied, else the first fault.
    static std::optional<std::string> Validate(const LevelBlob& blob, const LevelBlobCatalog& catalog);
    // The same for a record that lays no roads (a special level's): every check but the roads' and
    // the spawners'.
    static std::optional<std::string> ValidateWithoutRoads(const LevelBlob& blob,
                                                           const LevelBlobCatalog& catalog);
};

} // namespace bd
