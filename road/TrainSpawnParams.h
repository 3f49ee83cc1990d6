#pragma once

#include "engine/resources/Asset.h"
#include "road/BallSet.h"
#include "road/SpawnBall.h"

#include <cstdint>
#include <vector>

namespace bd {

// Spawn parameters of a road: the colours a spawner feeds into its trains. This kind draws
// every colour at random, from `overrideBalls` when that set is valid.
class TrainSpawnParams : public Asset {
public:
    static const TypeInfo& StaticType() {
        static const TypeInfo info{"TrainSpawnParams", &Asset::StaticType()};
        return info;
    }
    const TypeInfo& GetType() const override { return StaticType(); }

    // Back to the start of the generation sequence.
    virtual void Reset() {}
    virtual BALL_TYPE GenerateBallType();
    // A batch of balls; `count` of them for this kind.
    virtual std::vector<SpawnBall> Generate(int count);
    // Bit c for every colour c this asset can produce.
    virtual int32_t GetBallsMask() const;

    BallSet overrideBalls;
};

} // namespace bd
