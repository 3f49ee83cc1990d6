#pragma once

#include "engine/core/Math.h"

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
enum class BONUS_TYPE : int32_t;

// What a scene level's source says beyond its level blob record: the spawners' colours, pauses
// and sequences, the train cap, the sequence and collapse bonuses, the coin cap, the outro pauses
// and the launcher. The `scene` element of a source (assets/levels/README.md); read strictly:
// an unknown element or a value out of range refuses the whole section.
struct LevelSceneSection {
    enum class LauncherKind : int32_t { SlideRocket = 0, RotateRocket = 1 };

    // A predictable sequence of a PredictableRandom spawner.
    struct Sequence {
        int32_t cycle = 1;
        int32_t seq_len = 1;
        bool isCustomFixed = false;
        bool isBombBall = false;
        std::vector<BALL_TYPE> customBalls;
    };

    // The scene's side of one spawner of the record's spawnParams, same order.
    struct Spawner {
        float pause_time = 0;
        std::vector<BALL_TYPE> overrideBalls;
        std::vector<Sequence> sequences;
        std::vector<BALL_TYPE> generated_types;
    };

    struct CollapseSpawner {
        int32_t spawnTryCycle = 0;
        std::vector<BONUS_TYPE> collapseBonuses;
    };

    struct Launcher {
        LauncherKind kind = LauncherKind::SlideRocket;
        Vec3 position{0, -4.3f, 0};
        std::vector<BALL_TYPE> balls;
    };

    // Outro pauses in order: the level's finish time-out, the pause after a win, after a loss.
    static constexpr size_t kMaxOutroPauses = 3;
    static constexpr float kMaxPause = 60;

    int32_t max_trains_on_level = 0;
    std::vector<Spawner> spawners;
    std::vector<BONUS_TYPE> sequenceBonuses;
    int32_t maxCoinsOnLevel = 0;
    std::vector<float> outroPauses;
    std::optional<Launcher> launcher;
    std::vector<CollapseSpawner> collapseSpawners;

    // Reads a `scene` element; none, with the element path and the reason in `error`, on a fault.
    static std::optional<LevelSceneSection> Read(const pugi::xml_node& scene, std::string* error);
    // The `scene` child of a source's LevelBlob root, or the `scene` root of a section alone.
    // No section: none with `error` empty. A bad section or bad XML: none with the reason.
    static std::optional<LevelSceneSection> FromXml(std::string_view text, std::string* error);
    // The first fault against the record's spawners (one Spawner per record spawner, the sequences
    // only for PredictableRandom, the fixed list only for Custom); none when they agree.
    std::optional<std::string> CheckAgainst(const std::vector<int32_t>& spawnerKinds) const;
};

} // namespace bd
