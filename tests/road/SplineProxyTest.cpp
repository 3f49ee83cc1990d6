/*
 * Checks two adapters that answer length, position and distance lookups for a curve.
 * SplinePathProxy passes the questions to a single piece, while GraphPathSplineProxy lays the
 * pieces of a route end to end and turns a distance along the route into one within the right
 * piece. Where no point can be given, a lookup answers zeros.
 */
#include "road/GraphPathSplineProxy.h"
#include "road/SplinePathProxy.h"

#include "engine/log/Log.h"
#include "road/GraphPath.h"
#include "tests/support/RoadFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bd {
namespace {

TEST(SplinePathProxy, AnswersThePiecesSpline) {
    PlainRoadPiece piece("Road1", RoadLayouts::Bend().front().points);
    piece.position = {3, 4, 5};
    SplinePathProxy proxy(piece);
    EXPECT_EQ(proxy.GetLength(), piece.spline.GetLength());
    EXPECT_EQ(proxy.GetPosition(), (Vec3{3, 4, 5}));
    float h1, h2;
    EXPECT_EQ(proxy.GetDistancePos(7.5f, h1), piece.spline.GetDistancePos(7.5f, h2));
    EXPECT_EQ(h1, h2);
}

TEST(SplinePathProxy, PieceWithoutTableAnswersZeros) {
    PlainRoadPiece piece("Empty", {{0, 0, 0}, {1, 0, 0}});
    SplinePathProxy proxy(piece);
    // Starts at 9 to show that the heading is overwritten too, not left as it was.
    float heading = 9;
    EXPECT_EQ(proxy.GetDistancePos(1, heading), Vec3::Zero());
    EXPECT_EQ(heading, 0.0f);
    EXPECT_EQ(proxy.GetLength(), 0.0f);
}

TEST(GraphPathSplineProxy, RunsAcrossTheRoutesPieces) {
    RoadFixture fx(RoadLayouts::Continuation());
    fx.Init();
    GraphPathSplineProxy proxy(*fx.graph.pathes[0]);
    const Spline& a = fx.Piece("Road1").spline;
    const Spline& b = fx.Piece("Road2").spline;
    EXPECT_EQ(proxy.GetLength(), a.GetLength() + b.GetLength());
    EXPECT_EQ(proxy.pathes.size(), 2u);
    struct Case {
        float distance;
        const Spline* spline;
        float local;
    };
    // The boundary belongs to the first piece, with a tolerance of 0.001. The local distances
    // repeat the subtraction instead of writing 30, because float rounding could otherwise break
    // the exact comparison.
    const Case cases[] = {
        {0, &a, 0},
        {20, &a, 20},
        {a.GetLength(), &a, a.GetLength()},
        {a.GetLength() + 0.0005f, &a, a.GetLength() + 0.0005f}, // within 0.001: still the first piece
        {a.GetLength() + 0.01f, &b, a.GetLength() + 0.01f - a.GetLength()},
        {a.GetLength() + 30, &b, a.GetLength() + 30 - a.GetLength()},
    };
    for (const Case& c : cases) {
        float h1, h2;
        EXPECT_EQ(proxy.GetDistancePos(c.distance, h1), c.spline->GetDistancePos(c.local, h2)) << c.distance;
        EXPECT_EQ(h1, h2) << c.distance;
    }
}

TEST(GraphPathSplineProxy, BeyondTheEndLogsAndAnswersZeros) {
    RoadFixture fx(RoadLayouts::Continuation());
    fx.Init();
    GraphPathSplineProxy proxy(*fx.graph.pathes[0]);
    LogCapture log;
    float heading = 9;
    EXPECT_EQ(proxy.GetDistancePos(proxy.GetLength() + 1, heading), Vec3::Zero());
    EXPECT_EQ(heading, 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error distance"));
    // Forgets the first error, so the count below covers only the lookup that overshoots by 0.0005
    // and stays within the tolerance.
    log.Clear();
    proxy.GetDistancePos(proxy.GetLength() + 0.0005f, heading);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(GraphPathSplineProxy, PieceWithoutSplineIsAnError) {
    RoadFixture fx(RoadLayouts::Continuation());
    fx.Init();
    // Three points are too few for a curve, so building the proxy throws; the message ends with
    // the piece's name.
    fx.Piece("Road2").SetPoints({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    try {
        GraphPathSplineProxy proxy(*fx.graph.pathes[0]);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Error null splineRoad2");
    }
}

TEST(GraphPathSplineProxy, PositionIsTheFirstPiecesPosition) {
    RoadFixture fx(RoadLayouts::Continuation());
    // The two positions differ, so the result shows which piece of the route is asked.
    fx.Piece("Road1").position = {1, 2, 3};
    fx.Piece("Road2").position = {7, 7, 7};
    fx.Init();
    GraphPathSplineProxy proxy(*fx.graph.pathes[0]);
    EXPECT_EQ(proxy.GetPosition(), (Vec3{1, 2, 3}));
}

} // namespace
} // namespace bd
