#pragma once

#include "road/TrainSpawnParams.h"

#include <vector>

namespace bd {

// A fixed list of colours: every batch is exactly this list, in order.
class CustomSpawnParams final : public TrainSpawnParams {
public:
    static const TypeInfo& StaticType() {
        static const TypeInfo info{"CustomSpawnParams", &TrainSpawnParams::StaticType()};
        return info;
    }
    const TypeInfo& GetType() const override { return StaticType(); }

    SpawnParamsType GetParamsType() const override { return SpawnParamsType::Custom; }
    // One ball per entry of `generated_types`, whatever `count` is.
    std::vector<SpawnBall> Generate(int count) override;
    // Bit (colour mod 32) of every entry.
    int32_t GetBallsMask() const override;

    // <TrainSpawnParams> fields, then <generated_types><types><BALL_TYPE>…; throws on bad data,
    // changing nothing.
    void Read(const pugi::xml_node& root) override;

    std::vector<BALL_TYPE> generated_types;
};

} // namespace bd
