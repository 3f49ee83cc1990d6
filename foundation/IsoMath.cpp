/*
 * Tests a point against an upward cone by comparing its unit direction with the cone's edges, one
 * sign test per side.
 */
#include "foundation/IsoMath.h"

#include "engine/log/Log.h"

#include <cmath>
#include <string>

namespace bd {

bool IsoMath::IsPointVisible(Vec2 point, Vec2 apex, float angle) {
    Vec2 d = point - apex;
    float len = d.Length();
    if (len < 1e-5f) return true;
    Vec2 n = d / len;
    float s = std::sin(angle), c = std::cos(angle);
    // At 60 degrees the point (1, 5) gives 0.981 * 0.866 - 0.196 * 0.5 = 0.75, above 0, so it is
    // hidden; (1, 0) gives -0.5 and is visible.
    if (n.x > 0) return n.y * s - n.x * c <= 0;
    return -n.y * s - n.x * c >= 0;
}

void IsoMath::TestIsPointVisible() {
    auto text = [](bool b) { return std::string(b ? "true" : "false"); };
    const Vec2 apex{0, 0};
    const float angle = 1.0471976f;
    Log::Info("START Test IsPointVisible()");
    for (Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{-1, 0}})
        Log::Info("true = " + text(IsPointVisible(p, apex, angle)));
    for (Vec2 p : {Vec2{1, 5}, Vec2{-1, 5}})
        Log::Info("false = " + text(IsPointVisible(p, apex, angle)));
    Log::Info("END Test IsPointVisible()");
}

} // namespace bd
