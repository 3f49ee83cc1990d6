#pragma once

#include "road/RoadPiece.h"

#include <memory>
#include <string>

namespace bd {

class Node;
class Spline;

// One road piece in the road graph, running from its start node to its end node. Made by the
// graph; lives as long as the graph's build.
class Edge final {
public:
    // Makes the edge's own two nodes, named after the piece's start and end point objects.
    Edge(std::string edgeName, RoadPiece& piece, std::string startName, std::string endName);
    ~Edge();
    Edge(const Edge&) = delete;
    Edge& operator=(const Edge&) = delete;

    Spline& spline() const { return spline_path->spline; }

    // Joins the two pieces where their end points coincide; false when they already share a node.
    bool TryConnect(Edge& other);
    // The node this edge shares with `other`, or null.
    Node* GetLinkNode(const Edge& other) const;
    // This edge's end node takes over the other's start node.
    void AttachAtEnd(Edge& other);

    // "Edge [name]".
    std::string ToString() const { return "Edge [" + name + "]"; }

    std::string name;
    Node* start_node = nullptr;
    Node* end_node = nullptr;
    RoadPiece* spline_path = nullptr;
    // Set while the edge lies on the route being searched.
    bool in_processing = false;

private:
    std::unique_ptr<Node> ownStart_;
    std::unique_ptr<Node> ownEnd_;
};

} // namespace bd
