/*
 * Builds road scenes from layouts, runs Init on their graph and compares the resulting routes by
 * piece names, order and length. Failures are checked through the exact error text.
 */
#include "road/Graph.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "road/SplinePath.h"
#include "tests/support/RoadFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bd {
namespace {

// The scene graph finds the same routes and lengths as the same pieces held in memory.
TEST(Graph, SceneRoadsMatchPlainRoads) {
    for (const RoadLayout& layout : {RoadLayouts::Crossing(), RoadLayouts::Loop(), RoadLayouts::Bend()}) {
        RoadFixture plain(layout);
        plain.Init();
        Graph* scene = BuildRoadScene(layout);
        scene->Init();
        // Stops here on a mismatch, since the loop below indexes both lists with the same k.
        ASSERT_EQ(scene->pathes.size(), plain.graph.pathes.size());
        for (size_t k = 0; k < scene->pathes.size(); ++k) {
            EXPECT_EQ(RoadFixture::PieceNames(*scene->pathes[k]),
                      RoadFixture::PieceNames(*plain.graph.pathes[k]));
            EXPECT_EQ(scene->pathes[k]->length, plain.graph.pathes[k]->length);
        }
        // Nodes take the names of the point objects.
        EXPECT_EQ(scene->start_nodes.front()->name, "Point1");
        // Clears the world so that the next layout doesn't build on top of this one's objects.
        World::Reset();
    }
}

TEST(Graph, InactivePiecesAreLeftOut) {
    Graph* graph = BuildRoadScene(RoadLayouts::Parallel(3));
    graph->transform().Find("Road01")->gameObject()->SetActive(false);
    graph->Init();
    ASSERT_EQ(graph->pathes.size(), 2u);
    // Of three parallel roads the middle one is off, so Road02 moves up from index 2 to 1.
    EXPECT_EQ(RoadFixture::PieceNames(*graph->pathes[1]), "Road02");
}

TEST(Graph, EmptyGraphObjectIsAnError) {
    Graph* graph = GameObject::Create("Graph")->AddComponent<Graph>();
    try {
        graph->Init();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "In Graph not attached SplinePaths");
    }
}

TEST(Graph, ShortSceneRoadIsNamedInTheError) {
    Graph* graph = BuildRoadScene(RoadLayouts::WithShortPiece(3));
    try {
        graph->Init();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Road piece Short needs at least 4 points");
    }
    // A failed Init must not leave routes behind.
    EXPECT_TRUE(graph->pathes.empty());
}

TEST(Graph, SceneMaskSelectsRoutes) {
    // Bit k of the mask keeps route k: 0b1001 keeps routes 0 and 3 of the crossing's four.
    Graph* graph = BuildRoadScene(RoadLayouts::Crossing(), 0b1001);
    graph->Init();
    ASSERT_EQ(graph->pathes.size(), 2u);
    EXPECT_EQ(RoadFixture::PieceNames(*graph->pathes[0]), "Road1 Road3");
    EXPECT_EQ(RoadFixture::PieceNames(*graph->pathes[1]), "Road2 Road4");
    // Indexed by the route's number before masking, it gives the place in pathes, or -1 when left
    // out; route 3 is now at 1.
    EXPECT_EQ(graph->road_index_map, (std::vector<int>{0, -1, -1, 1}));
}

} // namespace
} // namespace bd
