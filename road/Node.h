#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

class Edge;
class GraphPath;

// A point of the road graph where road pieces begin or end. Owned by the graph's edges.
class Node final {
public:
    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // No road arrives here.
    bool is_start() const { return in_edges.empty(); }
    // No road leaves here: a hole.
    bool is_end() const { return out_edges.empty(); }
    // Two or more roads arrive or leave here.
    bool is_cross_node() const { return in_edges.size() >= 2 || out_edges.size() >= 2; }
    // Where the node lies: start of its first out-edge, else end of its first in-edge, else the origin.
    Vec3 position() const;

    // Takes over every edge of `from`, which is left without edges.
    void TakeConnection(Node& from);
    void Clear();
    // Depth-first search for routes from here to `target`, adding each new one to `results`.
    void RecurciveFindPath(GraphPath& route, const Node* target,
                           std::vector<std::unique_ptr<GraphPath>>& results);

    // "Node [name]".
    std::string ToString() const { return "Node [" + name + "]"; }

    std::string name;
    std::vector<Edge*> in_edges;
    std::vector<Edge*> out_edges;
};

} // namespace bd
