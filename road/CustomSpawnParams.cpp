/*
 * Replays a fixed colour list as spawn balls, reports its colours as a bit mask and loads it from
 * XML.
 */
#include "road/CustomSpawnParams.h"

#include <pugixml.hpp>

namespace bd {

std::vector<SpawnBall> CustomSpawnParams::Generate(int /*count*/) {
    std::vector<SpawnBall> balls;
    balls.reserve(generated_types.size());
    for (BALL_TYPE t : generated_types)
        balls.emplace_back(t);
    return balls;
}

int32_t CustomSpawnParams::GetBallsMask() const {
    uint32_t mask = 0;
    // Colours 1, 3 and 1 give binary 1010; repeats add nothing.
    for (BALL_TYPE t : generated_types)
        mask |= 1u << (static_cast<uint32_t>(t) & 31u);
    return static_cast<int32_t>(mask);
}

void CustomSpawnParams::Read(const pugi::xml_node& root) {
    // Both sections are read into locals, so a throw from either leaves the fields untouched.
    BallSet override_read;
    override_read.Read(root.child("overrideBalls"));
    // The list has a ball set's layout: <generated_types><types><BALL_TYPE>…
    BallSet list;
    list.Read(root.child("generated_types"));
    overrideBalls = std::move(override_read);
    generated_types = std::move(list.types);
}

} // namespace bd
