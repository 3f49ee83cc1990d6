#include "road/GraphPath.h"

#include "road/Edge.h"
#include "road/Node.h"
#include "tests/support/RoadFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bd {
namespace {

TEST(GraphPath, EdgeAndDistanceWalksThePieces) {
    RoadFixture fx(RoadLayouts::Continuation());
    fx.Init();
    const GraphPath& r = *fx.graph.pathes[0];
    Edge* a = &fx.EdgeOf("Road1");
    Edge* b = &fx.EdgeOf("Road2");
    const float la = a->spline().GetLength();
    const float lb = b->spline().GetLength();
    struct Case {
        float distance;
        Edge* edge;
        float local;
    };
    const Case cases[] = {
        {0, a, 0},
        {10, a, 10},
        {la, a, la}, // exactly the first piece's length stays on the first piece
        {la + 5, b, la + 5 - la},
        {la + lb, b, la + lb - la},
        {la + lb + 30, b, lb}, // past the hole: the last piece at its full length
        {-4, a, -4},           // before the start: the spline clamps it
    };
    for (const Case& c : cases) {
        const GraphPath::EdgeAndDistance at = r.GetEdgeAndDistance(c.distance);
        EXPECT_EQ(at.edge, c.edge) << c.distance;
        EXPECT_EQ(at.distance, c.local) << c.distance;
    }
}

TEST(GraphPath, NodeDistanceFromTheRouteStart) {
    RoadFixture fx(RoadLayouts::Loop());
    fx.Init();
    const GraphPath& around = *fx.graph.pathes[0]; // Road1 Road2 Road3
    const Edge& in = fx.EdgeOf("Road1");
    const Edge& loop = fx.EdgeOf("Road2");
    const Edge& out = fx.EdgeOf("Road3");
    EXPECT_EQ(around.GetDistance(*in.start_node), 0.0f);
    // The junction is first met at the end of the way in, not after the loop.
    EXPECT_EQ(around.GetDistance(*in.end_node), in.spline().GetLength());
    EXPECT_EQ(around.GetDistance(*out.end_node),
              in.spline().GetLength() + loop.spline().GetLength() + out.spline().GetLength());
}

TEST(GraphPath, NodeOffTheRouteIsAnError) {
    RoadFixture fx(RoadLayouts::Fork());
    fx.Init();
    const GraphPath& first = *fx.graph.pathes[0];
    const Node& otherHole = *fx.EdgeOf("Road2").end_node;
    try {
        first.GetDistance(otherHole);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), ("Node not exist in path " + otherHole.name).c_str());
    }
}

TEST(GraphPath, SharedPiecesTakeTheLastRoutesMarkers) {
    // In the fork both routes start on their own piece; in the crossing the pieces are shared,
    // and a route corrects only its own ends.
    RoadFixture fx(RoadLayouts::Crossing());
    fx.Init();
    for (const char* first : {"Road1", "Road2"}) {
        EXPECT_EQ(fx.Piece(first).rollout_marker, 1.0f) << first;
        EXPECT_EQ(fx.Piece(first).nearhole_marker, -1.0f) << first;
    }
    for (const char* last : {"Road3", "Road4"}) {
        EXPECT_EQ(fx.Piece(last).rollout_marker, -1.0f) << last;
        EXPECT_EQ(fx.Piece(last).nearhole_marker, fx.Piece(last).spline.GetLength() - 1) << last;
    }
    for (const GraphPath* r : fx.graph.pathes) {
        EXPECT_EQ(r->GetRolloutDistance(), 1.0f) << r->name;
        EXPECT_FLOAT_EQ(r->GetNearHoldeDistance(), r->length - 1) << r->name;
    }
}

TEST(GraphPath, RolloutAtZeroOrBelowReadsZero) {
    RoadFixture fx(RoadLayouts::Straight());
    fx.Init();
    GraphPath& r = *fx.graph.pathes[0];
    for (float m : {0.0f, -1.0f}) {
        fx.Piece("Road1").rollout_marker = m;
        EXPECT_EQ(r.GetRolloutDistance(), 0.0f);
    }
    fx.Piece("Road1").rollout_marker = 0.5f;
    EXPECT_EQ(r.GetRolloutDistance(), 0.5f);
}

} // namespace
} // namespace bd
