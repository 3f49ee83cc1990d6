#pragma once

#include "engine/resources/Asset.h"
#include "road/BallSet.h"
#include "road/SpawnBall.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bd {

// The kinds of spawn parameters.
enum class SpawnParamsType : int32_t { FullRandom = 0, PredictableRandom = 1, Custom = 2 };

// "FullRandom", "PredictableRandom", "Custom"; an undefined value is its number.
std::string SpawnParamsTypeName(SpawnParamsType type);

// Spawn parameters of a road: the colours a spawner feeds into its trains. A shared data asset:
// trains that use the same asset continue its generation state. This kind draws every colour
// at random, from `overrideBalls` when that set is valid.
class TrainSpawnParams : public Asset {
public:
    static const TypeInfo& StaticType() {
        static const TypeInfo info{"TrainSpawnParams", &Asset::StaticType()};
        return info;
    }
    const TypeInfo& GetType() const override { return StaticType(); }

    virtual SpawnParamsType GetParamsType() const { return SpawnParamsType::FullRandom; }
    // Back to the start of the generation sequence.
    virtual void Reset() {}
    // A colour of `overrideBalls` when valid; else the ball manager's colour; else any of the
    // fourteen.
    virtual BALL_TYPE GenerateBallType();
    // A batch of balls; `count` of them for this kind.
    virtual std::vector<SpawnBall> Generate(int count);
    // Bit c for every colour c this asset can produce: the override colours, else the three
    // colours the ball manager deals while one exists, else all fourteen.
    virtual int32_t GetBallsMask() const;

    // <overrideBalls><types>…</types></overrideBalls>; throws on bad data.
    void Read(const pugi::xml_node& root) override;

    BallSet overrideBalls;

protected:
    // The mask of this base kind, for the kinds that add their own colours to it.
    int32_t BaseBallsMask() const;
};

} // namespace bd
