/*
 * Checks the visibility test for points around an origin and the log lines written by the built-in
 * self-check.
 */
#include "foundation/IsoMath.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

TEST(IsoMath, PointsInsideTheUpwardConeAreHidden) {
    // In radians. The point {1, 5} lies about 11 degrees off straight up and is hidden; {5, 1},
    // about 79 degrees off, is visible.
    const float angle = 1.0471976f;
    struct Case {
        Vec2 point;
        bool visible;
    } cases[] = {
        {{0, 0}, true},   {{1, 0}, true},  {{-1, 0}, true}, {{1, 5}, false},
        {{-1, 5}, false}, {{0, 5}, false}, {{0, -5}, true}, {{5, 1}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsoMath::IsPointVisible(c.point, {0, 0}, angle), c.visible)
            << c.point.x << "," << c.point.y;
    // The offset is again {1, 5}, so the answer depends on the difference from the origin.
    EXPECT_FALSE(IsoMath::IsPointVisible({11, 15}, {10, 10}, angle));
}

TEST(IsoMath, SelfCheckLogsExpectedAndActualAnswers) {
    LogCapture log;
    IsoMath::TestIsPointVisible();
    std::vector<std::string> lines;
    for (const LogEntry& e : log.Entries())
        lines.push_back(e.message);
    // Comparing whole lists also fixes the order and rules out extra lines.
    EXPECT_EQ(lines, (std::vector<std::string>{"START Test IsPointVisible()", "true = true", "true = true",
                                               "true = true", "false = false", "false = false",
                                               "END Test IsPointVisible()"}));
}

} // namespace
} // namespace bd
