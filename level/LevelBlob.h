#pragma once

#include "editor/EditLevelParams.h"
#include "engine/core/Math.h"
#include "engine/serial/EnumTable.h"
#include "engine/serial/RecordType.h"
#include "road/PathMeshGeneratorParams.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bd {

enum class SpawnParamsType : int32_t;

// A data-driven level: roads and their modes, spawners, scenery, avatars, dialogs and duel
// parameters in one record. Levels ship as built-in resources or arrive as files; every field is
// stored, in this order, in the XML inside a blob file.
class LevelBlob final {
public:
    // The road modes of the railroads, by the railroads' own values.
    enum class ROADMODE : int32_t {
        KobKob = 0,
        KeepCenter = 1,
        Moving = 2,
        MovingCycled = 3,
        SingleTrain = 4,
    };

    // One road piece: its spline object's name, markers and control points.
    class Road final {
    public:
        static const RecordType<Road>& Fields();

        std::string splineName;
        // Positions of the roll-out and near-hole markers along the piece; -1 = not set.
        float rollout_distance = -1;
        float nearhole_distance = -1;
        // Spline table density.
        int32_t smoooth = 20;
        bool extendedMode = false;
        std::vector<Vec3> splinePoints;
    };

    // One train spawner: its spawn-parameter kind, the balls of its train and the road it feeds.
    class SpawnerParams final {
    public:
        static const RecordType<SpawnerParams>& Fields();

        // FullRandom 0, PredictableRandom 1, Custom 2.
        SpawnParamsType type{};
        int32_t balls_count = 3;
        int32_t abs_road_index = 0;
    };

    // Settings of the extra-shot spawners of one side.
    class NCAddShotSpawner final {
    public:
        // Spelled out rather than as member initialisers, so that the record is constructible
        // inside the blob's own definition (where it sits in an optional).
        NCAddShotSpawner() : minTriggerCollapses(1), spawnCountsForCollapses(-1), countsStepMultiplier(1) {}

        static const RecordType<NCAddShotSpawner>& Fields();

        int32_t minTriggerCollapses;
        int32_t spawnCountsForCollapses;
        int32_t countsStepMultiplier;
    };

    // One scenery object: a template placed, turned and scaled, with its sprite's scale and tint.
    class GroundObject final {
    public:
        static const RecordType<GroundObject>& Fields();

        std::string templateName;
        Vec3 position;
        // Degrees.
        Vec3 eulerAngles;
        Vec3 scale{1, 1, 1};
        Vec2 spriteScale{1, 1};
        Color color{1, 1, 1, 1};
    };

    // A named group of scenery objects under the ground.
    class Group final {
    public:
        static const RecordType<Group>& Fields();

        std::string name;
        Vec3 position;
        std::vector<GroundObject> objects;
    };

    // A head template under "LevelStuff/Heads/", placed outside the ground.
    class Head final {
    public:
        static const RecordType<Head>& Fields();

        std::string name;
        Vec3 position;
        // Degrees.
        Vec3 eulerAngles;
        Vec3 scale{1, 1, 1};
    };

    // The scenery: a ground template under "LevelStuff/Fones/", groups, heads and road meshes.
    class Decoration final {
    public:
        static const RecordType<Decoration>& Fields();

        std::string groundName;
        std::vector<Group> groundGroups;
        std::vector<Head> heads;
        std::vector<PathMeshGeneratorParams> roads;
    };

    // The texts of one language for a dialog's keys, in key order.
    class LocStrings final {
    public:
        static const RecordType<LocStrings>& Fields();

        std::string langID;
        std::vector<std::string> texts;
    };

    // A dialog of the intro, win or lose sequence: speakers, mirroring, text keys and their texts.
    class Dialog final {
    public:
        static const RecordType<Dialog>& Fields();

        // Each entry is the portrait texture's resource path and the avatar's frame name.
        std::vector<std::string> avatars;
        std::vector<bool> mirrors;
        // Prefix of every text key of the dialog.
        std::string dialogID;
        std::vector<std::string> locIDs;
        std::vector<LocStrings> locStrings;
    };

    static const RecordType<LevelBlob>& Fields();

    // Name shown in the level-info window.
    std::string name;
    // Resource path of the level music; empty keeps the scene's.
    std::string music;
    // Resource path of a tutorial template; empty for none.
    std::string tutorial;
    // Format version; blobs above the tunable LB_VERSION are refused.
    int32_t version = 1;
    // Mode of each road, by road index.
    std::vector<ROADMODE> roadModes;
    float levelSpeedFactor = 1;
    // Bit k enables route k of the road graph.
    int32_t roadMask = -1;
    std::vector<Road> roads;
    std::string playerAvatarName;
    std::string enemyAvatarName;
    // None keeps the scene's spawners.
    std::optional<std::vector<SpawnerParams>> spawnParams;
    EditLevelParams levelPlayParams;
    Decoration decoration;
    std::optional<Dialog> beginDialog;
    std::optional<Dialog> winDialog;
    std::optional<Dialog> looseDialog;
    std::optional<NCAddShotSpawner> playerShotSpawner;
    std::optional<NCAddShotSpawner> enemyShotSpawner;
};

// The road modes' value names, as the XML spells them.
const EnumTable<LevelBlob::ROADMODE>& EnumTableOf(LevelBlob::ROADMODE);

} // namespace bd
