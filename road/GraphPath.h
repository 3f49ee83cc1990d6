#pragma once

#include "road/Edge.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

class Node;

// One route of the road graph, from a start node to a hole, as its road pieces in travel order.
// Owned by the graph; railroads share it read-only for the level's life.
class GraphPath final {
public:
    GraphPath() = default;
    GraphPath(const GraphPath&) = delete;
    GraphPath& operator=(const GraphPath&) = delete;

    // A place on the route: the piece and the distance along that piece.
    struct EdgeAndDistance {
        Edge* edge = nullptr;
        float distance = 0;
    };

    // Sums the pieces' spline lengths and their lengths before scaling.
    void Init();
    // The piece holding route distance `distance` and the distance along it; past the end the
    // last piece at its full length, before the start the first piece with a negative distance.
    EdgeAndDistance GetEdgeAndDistance(float distance) const {
        if (edges.empty()) return {nullptr, distance};
        float rest = distance;
        for (Edge* e : edges) {
            const float l = e->spline().GetLength();
            if (l >= rest) return {e, rest};
            rest -= l;
        }
        Edge* last = edges.back();
        return {last, last->spline().GetLength()};
    }
    // Distance of `node` from the route's start; throws when the node is not on the route.
    float GetDistance(const Node& node) const;
    // The first piece's rollout marker when above 0, else 0.
    float GetRolloutDistance() const;
    // Route distance where the near-hole zone begins.
    float GetNearHoldeDistance() const;
    // Clears the markers of inner pieces and gives the route's ends their defaults.
    void CorrectMarkers();
    void AlignSplines(float z);
    void ForceSeletion(bool flag);
    // Same name, length and pieces; not numbered.
    std::unique_ptr<GraphPath> CreateClone() const;
    // Same pieces in the same order.
    bool Equals(const GraphPath& other) const;

    std::string name;
    std::vector<Edge*> edges;
    float length = 0;
    // Number of the route among all routes of the graph; −1 until numbered.
    int abs_road_index = -1;
    // Summed length of the pieces before the level was fitted to the screen.
    float beforeScaleLength = 0;
};

} // namespace bd
