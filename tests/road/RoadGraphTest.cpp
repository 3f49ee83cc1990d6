/*
 * Builds road graphs from small layouts and checks the way from pieces to edges, shared nodes,
 * named routes and distances along them. Most tests create a RoadFixture from a layout, with a
 * route mask where one is needed, adjust its pieces, call Init and then read the graph. That order
 * matters, because the build takes in point names, old lengths and markers, and fixes which routes
 * are kept. Other tests cover clearing and rebuilding, the route search called directly, and
 * broken input, where the build throws and leaves no routes.
 */
#include "road/RoadGraph.h"

#include "road/Edge.h"
#include "road/GraphPath.h"
#include "road/Node.h"
#include "tests/support/RoadFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bd {
namespace {

// The whole road core in a few lines: pieces in, routes out, positions by distance.
TEST(Road, HelloRoad) {
    // Two road pieces given as world positions of their control points; the first and last
    // point of each only shape its ends. Road1 ends where Road2 begins.
    PlainRoadPiece first("Road1", {{-10, 0, 0}, {0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {50, 0, 0}, {60, 0, 0}});
    PlainRoadPiece second("Road2", {{50, -10, 0}, {50, 0, 0}, {50, 25, 0}, {50, 50, 0}, {50, 60, 0}});

    // The graph joins them into one route from the start to the hole.
    RoadGraph graph;
    // The graph takes addresses and its edges go on pointing at the pieces, so the pieces must
    // outlive it; declared earlier, they are destroyed later.
    graph.SetPieces({&first, &second});
    graph.Init();
    ASSERT_EQ(graph.pathes.size(), 1u);
    const GraphPath& route = *graph.pathes[0];
    EXPECT_EQ(route.name, "Road 0");

    // A distance along the route names a piece and a distance on it; the piece's spline gives
    // the position and heading there.
    const GraphPath::EdgeAndDistance at = route.GetEdgeAndDistance(first.spline.GetLength() + 10);
    // Ten units more than the whole of Road1 falls on Road2 at distance 10, which is about (50,
    // 10, 0).
    EXPECT_EQ(at.edge->spline_path, &second);
    float heading;
    const Vec3 pos = at.edge->spline().GetDistancePos(at.distance, heading);
    EXPECT_NEAR(pos.x, 50, 1e-3);
    // The heading comes back through the reference argument in radians; Road2 runs along +y, a
    // quarter turn from +x.
    EXPECT_NEAR(heading, kPi / 2, 1e-3);
}

// Flattens each route to one string such as "Road 0: Road1 Road2", so a single comparison covers
// the names, the pieces and the order of both.
std::vector<std::string> RouteNames(const RoadGraph& g) {
    std::vector<std::string> out;
    for (const GraphPath* r : g.pathes)
        out.push_back(r->name + ": " + RoadFixture::PieceNames(*r));
    return out;
}

TEST(RoadGraph, RoutesOverTheFixtures) {
    using S = std::vector<std::string>;
    struct Case {
        const char* what;
        RoadLayout layout;
        S routes;
        size_t starts, ends;
    };
    // Two ways into the crossing and two out give 2 x 2 = 4 routes, grouped by start. In the loop,
    // Road2 leaves the junction and returns to it: one route takes it once and the other passes it
    // by, so there are two routes from one start to one hole.
    const Case cases[] = {
        {"straight", RoadLayouts::Straight(), S{"Road 0: Road1"}, 1, 1},
        {"bend", RoadLayouts::Bend(), S{"Road 0: Road1"}, 1, 1},
        {"continuation", RoadLayouts::Continuation(), S{"Road 0: Road1 Road2"}, 1, 1},
        {"fork", RoadLayouts::Fork(), S{"Road 0: Road1", "Road 1: Road2"}, 1, 2},
        {"merge", RoadLayouts::Merge(), S{"Road 0: Road1", "Road 1: Road2"}, 2, 1},
        {"crossing", RoadLayouts::Crossing(),
         S{"Road 0: Road1 Road3", "Road 1: Road1 Road4", "Road 2: Road2 Road3", "Road 3: Road2 Road4"}, 2, 2},
        {"loop", RoadLayouts::Loop(), S{"Road 0: Road1 Road2 Road3", "Road 1: Road1 Road3"}, 1, 1},
    };
    for (const Case& c : cases) {
        RoadFixture fx(c.layout);
        RoadGraph& g = fx.Init();
        EXPECT_EQ(RouteNames(g), c.routes) << c.what;
        EXPECT_EQ(g.start_nodes.size(), c.starts) << c.what;
        EXPECT_EQ(g.end_nodes.size(), c.ends) << c.what;
        // With no mask given, a route's absolute index equals its place in the list.
        for (size_t k = 0; k < g.pathes.size(); ++k)
            EXPECT_EQ(g.pathes[k]->abs_road_index, static_cast<int>(k));
    }
}

TEST(RoadGraph, EdgesFollowPieceNamesNotInputOrder) {
    RoadLayout layout = RoadLayouts::Crossing();
    // The two swaps reverse the four pieces, so a graph that kept input order would list Road4
    // first.
    std::swap(layout[0], layout[3]);
    std::swap(layout[1], layout[2]);
    for (PieceLayout& p : layout)
        if (p.name == "Road2") p.name = "road2"; // case does not decide the order
    RoadFixture fx(layout);
    RoadGraph& g = fx.Init();
    std::vector<std::string> names;
    for (auto& e : g.edges)
        names.push_back(e->name);
    // Comparing raw character codes would put "road2" last, since lower-case letters come after
    // upper-case ones in ASCII; here it stays between Road1 and Road3.
    EXPECT_EQ(names, (std::vector<std::string>{"Road1", "road2", "Road3", "Road4"}));
    EXPECT_EQ(RoadFixture::PieceNames(*g.pathes[3]), "road2 Road4");
}

TEST(RoadGraph, PieceNameOrderIsCaseInsensitiveWithLowerCaseFirst) {
    // Only the sign of the result counts, as with strcmp. The pieces need no points because the
    // names alone decide.
    auto cmp = [](const char* a, const char* b) {
        PlainRoadPiece x(a, {}), y(b, {});
        return RoadGraph::ComparerSplinePathName(x, y);
    };
    EXPECT_LT(cmp("Road1", "Road2"), 0);
    // Digits compare as characters, not as numbers: '1' sorts before '2', so Road10 precedes
    // Road2.
    EXPECT_LT(cmp("Road10", "Road2"), 0);
    EXPECT_LT(cmp("apple", "Banana"), 0);
    // Case matters only as a tie-break between names that are otherwise equal.
    EXPECT_LT(cmp("road", "Road"), 0);
    EXPECT_LT(cmp("Road", "Road1"), 0);
    EXPECT_EQ(cmp("Road", "Road"), 0);
    EXPECT_GT(cmp("Road2", "Road10"), 0);
}

TEST(RoadGraph, NodesAreNamedAfterTheEndPointObjects) {
    RoadFixture fx(RoadLayouts::Continuation());
    // Names must be set before Init, which names the nodes. Of seven points, the second (a1) and
    // the second to last (a5) are the real ends of the curve; the outer two only shape it.
    fx.Piece("Road1").SetPointNames({"a0", "a1", "a2", "a3", "a4", "a5", "a6"});
    fx.Piece("Road2").SetPointNames({"b0", "b1", "b2", "b3", "b4", "b5", "b6"});
    fx.Init();
    const Edge& first = fx.EdgeOf("Road1");
    const Edge& second = fx.EdgeOf("Road2");
    EXPECT_EQ(first.start_node->name, "a1");
    // The junction keeps the name of the node that took the other over.
    EXPECT_EQ(first.end_node, second.start_node);
    // Both a5 and b1 lie at the junction; the node of Road1 survives and Road2 is attached to it.
    EXPECT_EQ(first.end_node->name, "a5");
    EXPECT_EQ(second.end_node->name, "b5");
    EXPECT_EQ(first.ToString(), "Edge [Road1]");
    EXPECT_EQ(second.end_node->ToString(), "Node [b5]");
}

// A node is a cross node when more than one edge enters or more than one leaves. One in and one
// out is a plain continuation, while 0 in and 2 out already counts as a cross.
TEST(RoadGraph, CrossNodeKinds) {
    struct Case {
        const char* what;
        RoadLayout layout;
        const char* piece;
        bool atEnd;
        size_t in, out;
        bool cross;
    };
    const Case cases[] = {
        {"continuation junction", RoadLayouts::Continuation(), "Road1", true, 1, 1, false},
        {"fork point", RoadLayouts::Fork(), "Road1", false, 0, 2, true},
        {"merge point", RoadLayouts::Merge(), "Road1", true, 2, 0, true},
        {"crossing centre", RoadLayouts::Crossing(), "Road1", true, 2, 2, true},
        {"loop junction", RoadLayouts::Loop(), "Road1", true, 2, 2, true},
        {"straight start", RoadLayouts::Straight(), "Road1", false, 0, 1, false},
    };
    for (const Case& c : cases) {
        RoadFixture fx(c.layout);
        fx.Init();
        const Edge& e = fx.EdgeOf(c.piece);
        const Node& n = c.atEnd ? *e.end_node : *e.start_node;
        EXPECT_EQ(n.in_edges.size(), c.in) << c.what;
        EXPECT_EQ(n.out_edges.size(), c.out) << c.what;
        EXPECT_EQ(n.is_cross_node(), c.cross) << c.what;
        // Start and end follow from the edge counts alone, so a merge point with 2 in and 0 out is
        // an end as well as a cross node.
        EXPECT_EQ(n.is_start(), c.in == 0) << c.what;
        EXPECT_EQ(n.is_end(), c.out == 0) << c.what;
    }
}

TEST(RoadGraph, NodePositionIsWhereItsRoadsMeet) {
    RoadFixture fx(RoadLayouts::Crossing());
    fx.Init();
    EXPECT_EQ(fx.EdgeOf("Road1").end_node->position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(fx.EdgeOf("Road3").end_node->position(), (Vec3{50, 50, 0}));
    EXPECT_EQ(fx.EdgeOf("Road2").start_node->position(), (Vec3{-50, 50, 0}));
    // A node with no edges has no road to take a position from and answers zero.
    Node lone("lone");
    EXPECT_EQ(lone.position(), Vec3::Zero());
}

TEST(RoadGraph, PointsWithinTenMicronsJoin) {
    // Floats near 50 are about 0.0000038 apart, so the gaps are stored as roughly 0.0000076 and
    // 0.000019. Both stay on their own side of the 0.00001 limit after rounding.
    for (float gap : {0.0f, 0.000009f, 0.00002f}) {
        RoadLayout layout{RoadLayouts::Line("Road1", {0, 0, 0}, {50, 0, 0}),
                          RoadLayouts::Line("Road2", {50 + gap, 0, 0}, {100, 0, 0})};
        RoadFixture fx(layout);
        fx.Init();
        // Joined ends give one route over both pieces; otherwise each piece has its own start and
        // hole and forms a route alone.
        EXPECT_EQ(fx.graph.pathes.size(), gap < 0.00001f ? 1u : 2u) << gap;
    }
}

TEST(RoadGraph, RouteLengthSumsItsPieces) {
    RoadFixture fx(RoadLayouts::Continuation());
    fx.Init();
    const GraphPath& r = *fx.graph.pathes[0];
    EXPECT_EQ(r.length, fx.Piece("Road1").spline.GetLength() + fx.Piece("Road2").spline.GetLength());
    // The old lengths are summed separately from the spline lengths and stay zero when no piece
    // has one set.
    EXPECT_EQ(r.beforeScaleLength, 0.0f);
}

TEST(RoadGraph, BeforeScaleLengthSumsOldLengths) {
    RoadFixture fx(RoadLayouts::Continuation());
    fx.Piece("Road1").oldLen = 30;
    fx.Piece("Road2").oldLen = 12.5f;
    fx.Init();
    // 30 + 12.5 is exact in binary floating point, so plain equality is enough.
    EXPECT_EQ(fx.graph.pathes[0]->beforeScaleLength, 42.5f);
}

TEST(RoadGraph, MarkersGetDefaultsAtTheRouteEnds) {
    RoadFixture fx(RoadLayouts::Continuation());
    fx.Init();
    const PlainRoadPiece& first = fx.Piece("Road1");
    const PlainRoadPiece& last = fx.Piece("Road2");
    // The rollout default lies 1 after the start of the first piece and the near-hole default 1
    // before the end of the last. The value -1 means no marker, which is what the ends inside the
    // route get.
    EXPECT_EQ(first.rollout_marker, 1.0f);
    EXPECT_EQ(first.nearhole_marker, -1.0f);
    EXPECT_EQ(last.rollout_marker, -1.0f);
    EXPECT_EQ(last.nearhole_marker, last.spline.GetLength() - 1);
    const GraphPath& r = *fx.graph.pathes[0];
    EXPECT_EQ(r.GetRolloutDistance(), 1.0f);
    // The marker is a distance on the last piece, but this result is measured along the whole
    // route: with route length L, piece length l and marker m it is L − (l − m), and m = l − 1
    // gives L − 1.
    EXPECT_FLOAT_EQ(r.GetNearHoldeDistance(), r.length - 1);
}

TEST(RoadGraph, SetMarkersAreKeptOnTheEndsAndClearedInside) {
    RoadFixture fx(RoadLayouts::Continuation());
    // All four markers are set before Init, since the build decides which are kept. Only the
    // rollout marker of the first piece and the near-hole marker of the last belong to the route.
    fx.Piece("Road1").rollout_marker = 12;
    fx.Piece("Road1").nearhole_marker = 30; // inside the route: cleared
    fx.Piece("Road2").rollout_marker = 3;   // inside the route: cleared
    fx.Piece("Road2").nearhole_marker = 40;
    fx.Init();
    EXPECT_EQ(fx.Piece("Road1").rollout_marker, 12.0f);
    EXPECT_EQ(fx.Piece("Road1").nearhole_marker, -1.0f);
    EXPECT_EQ(fx.Piece("Road2").rollout_marker, -1.0f);
    EXPECT_EQ(fx.Piece("Road2").nearhole_marker, 40.0f);
    const GraphPath& r = *fx.graph.pathes[0];
    EXPECT_EQ(r.GetRolloutDistance(), 12.0f);
    // L − (l − 40) leaves the length of Road1 plus 40.
    EXPECT_FLOAT_EQ(r.GetNearHoldeDistance(), fx.Piece("Road1").spline.GetLength() + 40);
}

TEST(RoadGraph, NearHoleDistanceFallsBackToThePieceLengthWhenNegative) {
    RoadFixture fx(RoadLayouts::Straight(10));
    fx.Piece("Road1").nearhole_marker = -1;
    fx.Init();
    GraphPath& r = *fx.graph.pathes[0];
    // With a single piece L equals l, so the formula yields the marker itself, -20, and the piece
    // length is returned instead.
    fx.Piece("Road1").nearhole_marker = -20; // set after the build: L − (l − m) < 0
    EXPECT_FLOAT_EQ(r.GetNearHoldeDistance(), fx.Piece("Road1").spline.GetLength());
}

// Bit k of the mask keeps the route with absolute index k. The map leads from absolute index to
// place among the kept routes, with -1 for a dropped one: 0b101 keeps routes 0 and 2, which gives
// {0, -1, 1}.
TEST(RoadGraph, MaskPicksRoutesAndBuildsTheIndexMap) {
    struct Case {
        int32_t mask;
        std::vector<int> map;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {0b101, {0, -1, 1}, {0, 2}},
        {0b110, {-1, 0, 1}, {1, 2}},
        {-1, {0, 1, 2}, {0, 1, 2}},
        {0b1000, {}, {}}, // no route left: Init fails
    };
    for (const Case& c : cases) {
        RoadFixture fx(RoadLayouts::Parallel(3), c.mask);
        // Three parallel routes use bits 0 to 2 only, so a mask with just bit 3 keeps none and the
        // build throws.
        if (c.kept.empty()) {
            EXPECT_THROW(fx.Init(), std::runtime_error);
            EXPECT_TRUE(fx.graph.pathes.empty());
            continue;
        }
        fx.Init();
        EXPECT_EQ(fx.graph.road_index_map, c.map) << c.mask;
        std::vector<int> kept;
        for (const GraphPath* p : fx.graph.pathes)
            kept.push_back(p->abs_road_index);
        EXPECT_EQ(kept, c.kept) << c.mask;
        for (size_t abs = 0; abs < c.map.size(); ++abs)
            EXPECT_EQ(fx.graph.ConvertAbsToValidPathIndex(static_cast<int>(abs)), c.map[abs]);
        // Indexes outside the map, below zero or past its end, answer -1 just like dropped routes.
        EXPECT_EQ(fx.graph.ConvertAbsToValidPathIndex(-1), -1);
        EXPECT_EQ(fx.graph.ConvertAbsToValidPathIndex(3), -1);
    }
}

TEST(RoadGraph, MaskBitsRepeatEveryThirtyTwoRoutes) {
    // The bit is the index modulo 32. Route 32 shares bit 0 with route 0, so this mask keeps two
    // of the 33 routes.
    RoadFixture fx(RoadLayouts::Parallel(33), 0b1);
    fx.Init();
    ASSERT_EQ(fx.graph.pathes.size(), 2u);
    EXPECT_EQ(fx.graph.pathes[0]->abs_road_index, 0);
    EXPECT_EQ(fx.graph.pathes[1]->abs_road_index, 32);
    EXPECT_EQ(fx.graph.ConvertAbsToValidPathIndex(32), 1);
    EXPECT_EQ(fx.graph.ConvertAbsToValidPathIndex(31), -1);
    // Validity looks at the mask alone, not at the number of routes: 64 maps to bit 0 and passes
    // though no such route exists, while 33 maps to bit 1 and fails.
    EXPECT_TRUE(fx.graph.IsValidPath(64));
    EXPECT_FALSE(fx.graph.IsValidPath(33));
}

TEST(RoadGraph, IndexMapIsBuiltOnceAndKept) {
    RoadFixture fx(RoadLayouts::Parallel(3), 0b011);
    fx.Init();
    // Init has already filled the map from 0b011, so this later mask has no influence: route 1
    // still maps to 1 and route 2 to -1.
    fx.graph.valid_path_mask = 0b100;
    EXPECT_EQ(fx.graph.ConvertAbsToValidPathIndex(1), 1);
    EXPECT_EQ(fx.graph.ConvertAbsToValidPathIndex(2), -1);
}

TEST(RoadGraph, IndexMapWithoutRoutesAnswersMinusOne) {
    RoadGraph g;
    // Asking before any build is allowed and does not create a map as a side effect.
    EXPECT_EQ(g.ConvertAbsToValidPathIndex(0), -1);
    EXPECT_TRUE(g.road_index_map.empty());
}

TEST(RoadGraph, PathByAbsIndexAndCurrentProxy) {
    RoadFixture fx(RoadLayouts::Parallel(3), 0b110);
    fx.Init();
    // Route 0 is masked out, so absolute index 2 sits at place 1 of the kept list.
    EXPECT_EQ(fx.graph.GetPathByAbsRoadIndex(2), fx.graph.pathes[1]);
    EXPECT_EQ(fx.graph.GetPathByAbsRoadIndex(0), nullptr);
    EXPECT_EQ(fx.graph.current_proxy, -1);
    EXPECT_EQ(fx.graph.GetCurrentProxyPath(), nullptr);
    // The proxy index counts places in the kept list, not absolute indexes. Both -1 and a value
    // past the end, such as 7, answer null.
    fx.graph.current_proxy = 1;
    EXPECT_EQ(fx.graph.GetCurrentProxyPath(), fx.graph.pathes[1]);
    fx.graph.current_proxy = 7;
    EXPECT_EQ(fx.graph.GetCurrentProxyPath(), nullptr);
}

TEST(RoadGraph, FindEdgeForSpline) {
    RoadFixture fx(RoadLayouts::Crossing());
    fx.Init();
    // An edge is found by the address of its spline, so a pointer to any other Spline object finds
    // nothing.
    EXPECT_EQ(fx.graph.FindEdgeForSpline(&fx.Piece("Road3").spline), &fx.EdgeOf("Road3"));
    Spline other;
    EXPECT_EQ(fx.graph.FindEdgeForSpline(&other), nullptr);
}

TEST(RoadGraph, ClearDropsEverythingButTheMask) {
    // This mask keeps routes 0 and 3 of the crossing's four, which makes the later count of 4
    // telling.
    RoadFixture fx(RoadLayouts::Crossing(), 0b1001);
    fx.Init();
    fx.graph.current_proxy = 0;
    fx.graph.Clear();
    EXPECT_TRUE(fx.graph.edges.empty());
    EXPECT_TRUE(fx.graph.pathes.empty());
    EXPECT_TRUE(fx.graph.start_nodes.empty());
    EXPECT_TRUE(fx.graph.end_nodes.empty());
    EXPECT_TRUE(fx.graph.road_index_map.empty());
    EXPECT_EQ(fx.graph.current_proxy, -1);
    EXPECT_EQ(fx.graph.valid_path_mask, 0b1001);
    // The mask survives Clear, yet Rebuild does not apply it: all four routes return, not two.
    fx.graph.Rebuild();
    EXPECT_EQ(fx.graph.pathes.size(), 4u); // a plain rebuild keeps every route
}

TEST(RoadGraph, PiecesWithAtMostOnePointAreSkipped) {
    // A piece with 0 or 1 points is passed over silently, whereas 2 or 3 points stop the build
    // with an error. The single edge comes from the layout's other piece.
    for (int points : {0, 1}) {
        RoadFixture fx(RoadLayouts::WithShortPiece(points));
        fx.Init();
        EXPECT_EQ(fx.graph.edges.size(), 1u) << points;
        EXPECT_EQ(fx.graph.pathes.size(), 1u) << points;
    }
}

// Runs `fn` and answers the message of the exception it throws, or "" when none.
template <class Fn> std::string ErrorOf(Fn fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        // The message is copied into the returned string, so it outlives the exception. Anything
        // not derived from std::exception passes through.
        return e.what();
    }
    return {};
}

TEST(RoadGraph, BrokenRoadDataStopsTheBuild) {
    struct Case {
        const char* what;
        RoadLayout layout;
        std::string error;
    };
    // The cases fail at different stages. An empty list is refused at once, a piece with 2 or 3
    // points is reported by name, and a closed circle or a list of skipped pieces only fails once
    // no start or end node is found.
    const Case cases[] = {
        {"no pieces", {}, "In Graph not attached SplinePaths"},
        {"two points", RoadLayouts::WithShortPiece(2), "Road piece Short needs at least 4 points"},
        {"three points", RoadLayouts::WithShortPiece(3), "Road piece Short needs at least 4 points"},
        {"closed circle", RoadLayouts::Closed(), "Graph error, check start or end nodes"},
        {"only skipped pieces",
         {PieceLayout{"Lonely", {{1, 2, 3}}}},
         "Graph error, check start or end nodes"},
    };
    for (const Case& c : cases) {
        RoadFixture fx(c.layout);
        EXPECT_EQ(ErrorOf([&] { fx.Init(); }), c.error) << c.what;
        EXPECT_TRUE(fx.graph.pathes.empty()) << c.what;
    }
    // The fork itself is sound; a mask of 0 drops both of its routes, and that has a message of
    // its own.
    RoadFixture none(RoadLayouts::Fork(), 0);
    EXPECT_EQ(ErrorOf([&] { none.Init(); }),
              "Not found valid roads, select Graph and set checkboxes for valid Roads");
}

TEST(RoadGraph, RouteSearchNeedsAStartAndAnEnd) {
    RoadFixture fx(RoadLayouts::Continuation());
    fx.Init();
    Node* start = fx.EdgeOf("Road1").start_node;
    Node* junction = fx.EdgeOf("Road1").end_node;
    Node* hole = fx.EdgeOf("Road2").end_node;
    std::vector<std::unique_ptr<GraphPath>> found;
    // The junction has an edge coming in, so it is no start, and an edge going out, so it is no
    // end. Each argument is checked with its own message.
    EXPECT_EQ(ErrorOf([&] { RoadGraph::CreatePath(junction, hole, found); }), "Invalid from_node");
    EXPECT_EQ(ErrorOf([&] { RoadGraph::CreatePath(start, junction, found); }), "Invalid to_node");
    EXPECT_THROW(RoadGraph::CreatePath(start, junction, found), std::invalid_argument);
    RoadGraph::CreatePath(start, hole, found);
    RoadGraph::CreatePath(start, hole, found); // an equal route is not added twice
    ASSERT_EQ(found.size(), 1u);
    // CreatePath leaves the absolute index at -1; the routes of a built graph carry real ones.
    EXPECT_EQ(found[0]->abs_road_index, -1);
    // The flag sits on the edge, which repeated searches share, so a search must leave it lowered.
    EXPECT_FALSE(fx.EdgeOf("Road1").in_processing);
}

TEST(RoadGraph, EveryHoleReachedFromAStartIsARoute) {
    // Road1 and Road2 fork at the start; Road2 continues into Road3, so the holes are the ends
    // of Road1 and Road3.
    RoadLayout layout{RoadLayouts::Line("Road1", {0, 0, 0}, {50, 0, 0}),
                      RoadLayouts::Line("Road2", {0, 0, 0}, {50, 20, 0}),
                      RoadLayouts::Line("Road3", {50, 20, 0}, {50, 60, 0})};
    RoadFixture fx(layout);
    fx.Init();
    EXPECT_EQ(RouteNames(fx.graph), (std::vector<std::string>{"Road 0: Road1", "Road 1: Road2 Road3"}));
}

TEST(RoadGraph, RoutesAreClonesSharingThePieces) {
    RoadFixture fx(RoadLayouts::Crossing());
    fx.Init();
    const GraphPath& a = *fx.graph.pathes[0];
    auto clone = a.CreateClone();
    // Equality ignores the absolute index: the clone has -1 and the original does not, yet they
    // are equal.
    EXPECT_TRUE(clone->Equals(a));
    EXPECT_EQ(clone->name, a.name);
    EXPECT_EQ(clone->length, a.length);
    EXPECT_EQ(clone->abs_road_index, -1);
    EXPECT_FALSE(fx.graph.pathes[1]->Equals(a));
    // The clone has its own edge list. If the list were shared, removing an edge would shorten
    // both and they would still be equal.
    clone->edges.pop_back();
    EXPECT_FALSE(clone->Equals(a));
}

TEST(RoadGraph, AlignAllSplinesAtZeroFlattensThePoints) {
    RoadLayout layout = RoadLayouts::Continuation();
    for (auto& p : layout[1].points)
        p.z = 4;
    // Point 1 is where the curve of Road2 begins, point 0 being only a shaping point. Left at z =
    // 4 it would miss the end of Road1 by far more than the joining tolerance.
    layout[1].points[1].z = 0; // the junction stays joined
    RoadFixture fx(layout);
    fx.Init();
    fx.graph.AlignAllSplinesAtZero();
    // Shaping points are flattened too, not just those on the curve.
    for (const Vec3& p : fx.Piece("Road2").GetPoints())
        EXPECT_EQ(p.z, 0.0f);
    fx.graph.HighlightPath(0); // no effect on the game; must not fail
    fx.graph.ClearHighlights();
}

} // namespace
} // namespace bd
