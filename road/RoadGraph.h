#pragma once

#include "road/Edge.h"
#include "road/GraphPath.h"
#include "road/Node.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bd {

class RoadPiece;
class Spline;

// Joins road pieces that share end points into a directed graph and lists every route from a
// start node to a hole. Works on any road pieces (`SetPieces`); the scene's `Graph` takes
// them from its object's descendants. Edges, nodes and routes stay valid until the next
// `Clear`, `Build` or `Init`, or the graph's end.
class RoadGraph {
public:
    RoadGraph();
    virtual ~RoadGraph();
    RoadGraph(const RoadGraph&) = delete;
    RoadGraph& operator=(const RoadGraph&) = delete;

    // The pieces the next build uses; they must outlive the build's results.
    void SetPieces(std::vector<RoadPiece*> pieces) { pieces_ = std::move(pieces); }

    // Builds the graph and keeps only the routes the mask enables; throws when none is.
    void Init();
    // Drops edges, nodes, routes and the index map; keeps the mask.
    void Clear();
    void Rebuild();
    // Builds edges, nodes and all routes from the pieces; throws on broken road data.
    void Build();

    // Absolute road index → index among the enabled routes, −1 for a disabled or unknown road.
    int ConvertAbsToValidPathIndex(int absIndex);
    // Bit (k mod 32) of the mask.
    bool IsValidPath(int k) const;
    std::vector<GraphPath*> GetValidPathes() const;
    // First route in `pathes` with that absolute index, or null.
    GraphPath* GetPathByAbsRoadIndex(int absIndex) const;
    // The route selected for editor tools, or null.
    GraphPath* GetCurrentProxyPath() const;
    // The edge whose piece owns `spline`, or null.
    Edge* FindEdgeForSpline(const Spline* spline) const;
    void AlignAllSplinesAtZero();
    void HighlightPath(int k);
    void ClearHighlights() { HighlightPath(-1); }

    // Searches every route from start node `from` to end node `to` into `results`.
    static void CreatePath(Node* from, Node* to, std::vector<std::unique_ptr<GraphPath>>& results);
    // Order of pieces in a build: their names compared case-insensitively, lower case first on ties.
    static int ComparerSplinePathName(const RoadPiece& a, const RoadPiece& b);

    // One edge per road piece with at least two points, in name order.
    std::vector<std::unique_ptr<Edge>> edges;
    std::vector<Node*> start_nodes;
    std::vector<Node*> end_nodes;
    // All routes after a build; after `Init` only the enabled ones, in their absolute order.
    std::vector<GraphPath*> pathes;
    // Bit k enables route k (k modulo 32); every route is enabled unless a level says otherwise.
    int32_t valid_path_mask = -1;
    // Route selected for editor tools; −1 = none.
    int current_proxy = -1;
    // Absolute road index → index among enabled routes (−1 when disabled); built on first use.
    std::vector<int> road_index_map;

protected:
    // The pieces to build from; the scene graph finds its own.
    virtual std::vector<RoadPiece*> CollectPieces() { return pieces_; }

private:
    void FindLinks();
    void CollectNodes();
    void CreatePathes();

    std::vector<RoadPiece*> pieces_;
    std::vector<std::unique_ptr<GraphPath>> routes_;
};

} // namespace bd
