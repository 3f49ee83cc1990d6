#include "road/Edge.h"

#include "road/Node.h"
#include "road/RoadPiece.h"

namespace bd {

namespace {

// Two road ends are one point when closer than 0.00001.
bool SamePoint(Vec3 a, Vec3 b) {
    return (a - b).SqrLength() < 9.9999994e-11f;
}

} // namespace

Edge::Edge(std::string edgeName, RoadPiece& piece, std::string startName, std::string endName)
    : name(std::move(edgeName)), spline_path(&piece), ownStart_(std::make_unique<Node>(std::move(startName))),
      ownEnd_(std::make_unique<Node>(std::move(endName))) {
    start_node = ownStart_.get();
    end_node = ownEnd_.get();
    start_node->out_edges.push_back(this);
    end_node->in_edges.push_back(this);
}

Edge::~Edge() = default;

bool Edge::TryConnect(Edge& other) {
    if (GetLinkNode(other)) return false;
    const Spline& a = spline();
    const Spline& b = other.spline();
    bool linked = false;
    if (SamePoint(a.GetFirstPoint(), b.GetFirstPoint())) { // fork: both leave one point
        start_node->TakeConnection(*other.start_node);
        linked = true;
    }
    if (SamePoint(a.GetFirstPoint(), b.GetLastPoint())) { // the other continues into this one
        start_node->TakeConnection(*other.end_node);
        linked = true;
    }
    if (SamePoint(a.GetLastPoint(), b.GetFirstPoint())) { // this one continues into the other
        end_node->TakeConnection(*other.start_node);
        linked = true;
    }
    if (SamePoint(a.GetLastPoint(), b.GetLastPoint())) { // merge: both arrive at one point
        end_node->TakeConnection(*other.end_node);
        linked = true;
    }
    return linked;
}

Node* Edge::GetLinkNode(const Edge& other) const {
    if (start_node == other.start_node || start_node == other.end_node) return start_node;
    if (end_node == other.start_node || end_node == other.end_node) return end_node;
    return nullptr;
}

void Edge::AttachAtEnd(Edge& other) {
    end_node->TakeConnection(*other.start_node);
}

} // namespace bd
