#pragma once

#include "engine/core/Math.h"
#include "level/LEVEL_TYPE.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace bd {

enum class BALL_TYPE : int32_t;

// The `scene` section of a special level's source: the level's kind and the objects its scene holds
// (assets/levels/README.md). Read as strictly as LevelSceneSection: an unknown element, a value out
// of range or a kind without a scene of its own refuses the whole section.
struct SpecialLevelSection {
    // The player's launcher.
    struct Launcher {
        Vec3 position{0, -4.3f, 0};
        std::vector<BALL_TYPE> balls;
    };
    // A ball ring; a candle ring has target colours.
    struct Ring {
        bool candle = false;
        Vec3 position;
        int32_t rewardCoins = 1;
        std::vector<BALL_TYPE> ballColors;
        float initRadius = 2;
        float rotateSpeed = 1;
        float collapseSpeed = 0.3f;
        bool disableInsertion = false;
        int32_t lessThenBallsDie = 4;
        std::vector<BALL_TYPE> targetColors;
        float targetBallSpawnPause = 1;
    };
    // A marker beside an amulet.
    struct Marker {
        Vec2 pulseScaleRange{1, 1.2f};
        float pulsePeriod = 1;
        float speedUpPulseDistance = 5;
        float rotateSpeed = 45;
        float maxChastota = 3;
    };
    // An amulet: a ring ball inside its radius loses the level.
    struct Amulet {
        Vec3 position;
        float radius = 0.45f;
        std::optional<Marker> marker;
    };

    // The candles level's ring.
    struct CandlesRing {
        Vec3 position;
        int32_t rewardCoins = 1;
        std::vector<BALL_TYPE> ballColors;
        bool disableShuffleBalls = false;
        float initRadius = 2;
        float rotateSpeed = 1;
        float collapseSpeed = 0.3f;
        int32_t lessThenBallsDie = 4;
        float maxRadius = 3;
        float sparksRadiusStart = 1;
        Vec2 sparksSpawnFreqRange{1, 0.1f};
        float sparksSpread = 0.1f;
        float sparksTangetnAngle = 90;
        float afterMaxRadiusCollapseSpeed = 2;
        float afterMaxRadiusCollapseTime = 3;
    };
    // A candle with the flicker of its light.
    struct Candle {
        Vec3 position;
        float strengthK1 = 1;
        Vec2 range{0, 1};
        Vec2 timePeriodRange{0, 0.1f};
    };
    // The wisp spawner and the settings of its wisps.
    struct Wisps {
        bool boostMode = false;
        int32_t maxWispsOnScreen = 1;
        Vec2 spawnFreqRange{1, 1};
        float boostWispFactor = 5;
        float forceSpeedFactor = 2;
        bool disableAutoSpawn = false;
        // x, y, width, height.
        Vec2 flyZoneMin{4, -2};
        Vec2 flyZoneSize{3, 4};
        float spiralRadius = 1;
        float attackRadius = 1;
        Vec2 moveSpeedRange{1, 2};
        Vec2 spiralRotateSpeedRange{1, 2};
        float attackMoveSpeedFactor = 1;
        int32_t rewardCoins = 1;
    };
    // A turning, fading decoration.
    struct Decoration {
        Vec3 position;
        float scale = 1;
        float rotateSpeed = 1;
        float minAlpha = 0;
        float animAlphaPeriod = 1;
    };
    // What only a candles level holds.
    struct Candles {
        float offCandleRaySpeed = 1;
        CandlesRing ring;
        std::vector<Candle> candles;
        std::optional<Wisps> wisps;
        std::vector<Decoration> decorations;
    };
    // A roulette level's beetle spawner and the settings of its beetles.
    struct Beetles {
        // Spawns per second.
        Vec2 spawnFreqRange{1, 1};
        Vec2 speedRange{1, 1};
        float fireOffset = 0;
        float minimalTargetHeihgt = 1;
        std::vector<BALL_TYPE> colours;
        float fireDistance = 1;
        float yFireOffset = 0;
        float speedFactorAfterFire = 1;
        float afterFireTime = 1;
    };

    // The melody level's settings and objects.
    struct Melody {
        struct Cage {
            Vec3 position;
            int32_t coinsReward = 1;
            // The cage faces left: its bird flies out to the left.
            bool flipped = false;
            float pticaFlyOutSpeed = 1;
        };
        static constexpr size_t kMaxCages = 6;
        float afterWrongPause = 1;
        float melodyStartPause = 0;
        float noteDelayFactor = 0.5f;
        // melody1 … melody6.
        std::array<std::string, kMaxCages> melodies;
        // Crystal n at index n − 1.
        std::vector<Vec3> crystals;
        std::vector<Cage> cells;
        std::vector<Vec3> symbols;
    };

    // The plane level's plane, crows and field.
    struct Plane {
        struct Crow {
            float life = 1;
            // Coins at death; −c drops one coin in c + 1 of 100 deaths.
            int32_t coins = 1;
            float fallSpeed = 1;
            float collideDamage = 1;
            float size = 1;
        };
        Vec3 position{-5, 0, 0};
        float moveSpeed = 4;
        float moveRangeUp = 3;
        float moveRangeDown = 3;
        float life = 1;
        float collideDamage = 1;
        float chargeSpeed = 1;
        float chargeSoundFromK1 = 0.5f;
        float chargeSoundStartVolume = 0;
        Vec3 spawnPosition{9, 0, 0};
        Vec3 spawnSize{1, 6, 1};
        int32_t wavesCount = 1;
        std::vector<float> spawnFrequency;
        float voronBaseSpeed = 1;
        float voronSpeedSpread = 0;
        float testRadius = 1;
        int32_t toSpawn = 3;
        // The crow templates, split evenly between the waves.
        std::vector<Crow> crows;
    };

    static constexpr float kMaxCoordinate = 20;
    static constexpr size_t kMaxObjects = 32;

    LEVEL_TYPE kind = LEVEL_TYPE::NOTINIT;
    // Units per second of the amulet's kill ray.
    float killRaySpeed = 6;
    std::optional<Launcher> launcher;
    std::vector<Ring> rings;
    std::vector<Amulet> amulets;
    // Required for a candles level, refused elsewhere.
    std::optional<Candles> candles;
    // Only on a roulette level.
    std::optional<Beetles> beetles;
    std::optional<Melody> melody;
    std::optional<Plane> plane;

    // The kinds whose special scene is built.
    static bool IsBuiltKind(LEVEL_TYPE kind);
    // Reads a `scene` element; none, with the element path and the reason in `error`, on a fault.
    static std::optional<SpecialLevelSection> Read(const pugi::xml_node& scene, std::string* error);
};

} // namespace bd
