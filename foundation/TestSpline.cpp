/*
 * Samples a default-built spline at three distances and logs each heading.
 */
#include "foundation/TestSpline.h"

#include "engine/log/Log.h"
#include "road/Spline.h"

#include <charconv>
#include <numbers>
#include <string>

namespace bd {

void TestSpline::Start() {
    const Spline spline;
    for (int d = 0; d < 3; ++d) {
        float heading = 0;
        spline.GetDistancePos(static_cast<float>(d), heading);
        char buf[48];
        // Converts radians to degrees, so pi / 2 logs as 90. The text has no terminator; `res.ptr`
        // marks its end.
        auto res = std::to_chars(buf, buf + sizeof buf, heading * 180 / std::numbers::pi_v<float>);
        Log::Info("distance " + std::to_string(d) + " - angle " + std::string(buf, res.ptr));
    }
}

} // namespace bd
