#pragma once

#include "engine/core/Math.h"
#include "road/PlainRoadPiece.h"
#include "road/RoadGraph.h"
#include "road/Spline.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class Graph;

// One road piece of a test layout: its name and its control points in order (the first and
// the last only shape the ends).
struct PieceLayout {
    std::string name;
    std::vector<Vec3> points;
    int smooth = Spline::kDefaultSmooth;
};
using RoadLayout = std::vector<PieceLayout>;

// Road layouts shared by the road and train tests. Pieces are named "Road1", "Road2", … in
// travel order, so the graph keeps them in that order.
struct RoadLayouts {
    // A straight piece from `from` to `to` with `sections` evenly spaced sections and one more
    // spacing beyond each end for the outer control points.
    static PieceLayout Line(std::string name, Vec3 from, Vec3 to, int sections = 4);
    // An arc of radius `radius` about `centre` from angle `fromDeg` to `toDeg` (degrees,
    // counter-clockwise when toDeg > fromDeg) in steps of `stepDeg`.
    static PieceLayout Arc(std::string name, Vec3 centre, float radius, float fromDeg, float toDeg,
                           float stepDeg);

    // One straight piece along +x from (0, 0) to (length, 0).
    static RoadLayout Straight(float length = 100, int sections = 4);
    // One piece turning left from heading 60° to 270°, so its heading passes ±180°.
    static RoadLayout Bend();
    // Road1 (0,0)→(50,0) continues into Road2 (50,0)→(100,0).
    static RoadLayout Continuation();
    // Road1 and Road2 both leave (0,0), for (100,30) and (100,−30).
    static RoadLayout Fork();
    // Road1 from (0,30) and Road2 from (0,−30) both arrive at (100,0).
    static RoadLayout Merge();
    // Two roads crossing at (0,0): Road1 (−50,−50) and Road2 (−50,50) arrive there, Road3 to
    // (50,50) and Road4 to (50,−50) leave it. Routes: 0 = 1→3, 1 = 1→4, 2 = 2→3, 3 = 2→4.
    static RoadLayout Crossing();
    // Road1 (0,0)→(50,0), Road2 a circle starting and ending at (50,0), Road3 (50,0)→(100,0).
    static RoadLayout Loop();
    // `count` separate straight pieces "Road00", "Road01", …, each its own route.
    static RoadLayout Parallel(int count);
    // Two pieces that close a circle: no start node and no hole.
    static RoadLayout Closed();
    // A straight Road1 and a piece "Short" with the first `points` points of another line.
    static RoadLayout WithShortPiece(int points);
};

// Road pieces in memory with a road graph over them; nothing of the scene is needed.
class RoadFixture {
public:
    explicit RoadFixture(const RoadLayout& layout, int32_t mask = -1);
    RoadFixture(const RoadFixture&) = delete;
    RoadFixture& operator=(const RoadFixture&) = delete;

    // Builds the graph and keeps the enabled routes; returns the graph.
    RoadGraph& Init();
    PlainRoadPiece& Piece(std::string_view name);
    // The edge of the named piece.
    Edge& EdgeOf(std::string_view name);
    // Names of a route's pieces, joined with spaces: "Road1 Road2".
    static std::string PieceNames(const GraphPath& route);

    std::vector<std::unique_ptr<PlainRoadPiece>> pieces;
    RoadGraph graph;
};

// Builds `layout` in the scene the way a level does: an object "Graph" with a `Graph`, one
// child object per piece with a `SplinePath`, filled through `InitByPoints`. Not initialised.
Graph* BuildRoadScene(const RoadLayout& layout, int32_t mask = -1);

} // namespace bd
