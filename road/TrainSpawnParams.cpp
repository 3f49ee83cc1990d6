/*
 * Draws random ball colours and reports, as a bit mask, which colours can come up.
 * GenerateBallType and BaseBallsMask pick their source in the same order, so a change to one needs
 * the same change in the other.
 */
#include "road/TrainSpawnParams.h"

#include "engine/random/Random.h"
#include "road/BallManager.h"

#include <pugixml.hpp>

namespace bd {

namespace {
// Colours 0, 1 and 2: what the ball manager's own generator deals.
constexpr int32_t kBallManagerColours = 0b111;
// Bits 0 to 13 set, one per colour.
constexpr int32_t kAllColours = 0x3FFF;
} // namespace

std::string SpawnParamsTypeName(SpawnParamsType type) {
    switch (type) {
    case SpawnParamsType::FullRandom:
        return "FullRandom";
    case SpawnParamsType::PredictableRandom:
        return "PredictableRandom";
    case SpawnParamsType::Custom:
        return "Custom";
    }
    return std::to_string(static_cast<int32_t>(type));
}

BALL_TYPE TrainSpawnParams::GenerateBallType() {
    if (overrideBalls.Valid()) return overrideBalls.GetRandomType();
    if (BallManager* manager = BallManager::instance.get()) return manager->GenerateBallType();
    return BallColor(Random::Range(0, kBallColorCount));
}

std::vector<SpawnBall> TrainSpawnParams::Generate(int count) {
    std::vector<SpawnBall> balls;
    // A count of zero or less gives an empty batch. The virtual call lets a derived kind supply
    // its own colours.
    for (int i = 0; i < count; ++i)
        balls.emplace_back(GenerateBallType());
    return balls;
}

int32_t TrainSpawnParams::BaseBallsMask() const {
    if (overrideBalls.Valid()) return overrideBalls.GetMask();
    return BallManager::instance.get() ? kBallManagerColours : kAllColours;
}

int32_t TrainSpawnParams::GetBallsMask() const {
    return BaseBallsMask();
}

void TrainSpawnParams::Read(const pugi::xml_node& root) {
    // Read into a local first, so bad data that throws leaves the present set unchanged.
    BallSet read;
    read.Read(root.child("overrideBalls"));
    overrideBalls = std::move(read);
}

} // namespace bd
