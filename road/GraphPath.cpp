/*
 * Measures and adjusts a route made of consecutive road pieces. Init caches the summed length,
 * which GetNearHoldeDistance relies on, so it must run again after edges or spline lengths change.
 * The marker, alignment and selection methods write through to the road pieces themselves, not to
 * copies held by the route.
 */
#include "road/GraphPath.h"

#include "road/Edge.h"
#include "road/Node.h"
#include "road/RoadPiece.h"

#include <stdexcept>

namespace bd {

void GraphPath::Init() {
    length = 0;
    beforeScaleLength = 0;
    for (const Edge* e : edges) {
        length += e->spline().GetLength();
        beforeScaleLength += e->spline_path->oldLen;
    }
}

// Nodes are matched by address, not by name. With pieces of 100 and 50, the first start node gives
// 0, the joint 100 and the last end node 150.
float GraphPath::GetDistance(const Node& node) const {
    float sum = 0;
    for (const Edge* e : edges) {
        if (e->start_node == &node) return sum;
        sum += e->spline().GetLength();
        if (e->end_node == &node) return sum;
    }
    throw std::runtime_error("Node not exist in path " + node.name);
}

float GraphPath::GetRolloutDistance() const {
    if (edges.empty()) return 0;
    const float m = edges.front()->spline_path->rollout_marker;
    return m > 0 ? m : 0;
}

float GraphPath::GetNearHoldeDistance() const {
    if (edges.empty()) return 0;
    const RoadPiece& last = *edges.back()->spline_path;
    const float l = last.spline.GetLength();
    // The marker counts from the last piece's own start: lengths 100 and 50 with a marker of 40
    // give 150 - (50 - 40) = 140.
    const float d = length - (l - last.nearhole_marker);
    return d < 0 ? l : d;
}

void GraphPath::CorrectMarkers() {
    if (edges.empty()) return;
    for (size_t i = 1; i < edges.size(); ++i)
        edges[i]->spline_path->rollout_marker = -1;
    for (size_t i = 0; i + 1 < edges.size(); ++i)
        edges[i]->spline_path->nearhole_marker = -1;
    // Only negative markers are replaced, so a marker of 0 stays. A last piece 50 long gets 49.
    RoadPiece& first = *edges.front()->spline_path;
    if (first.rollout_marker < 0) first.rollout_marker = 1;
    RoadPiece& last = *edges.back()->spline_path;
    if (last.nearhole_marker < 0) last.nearhole_marker = last.spline.GetLength() - 1;
}

void GraphPath::AlignSplines(float z) {
    for (Edge* e : edges)
        e->spline_path->AlignAtPlane(z);
}

void GraphPath::ForceSeletion(bool flag) {
    for (Edge* e : edges)
        e->spline_path->SetForceSelection(flag);
}

std::unique_ptr<GraphPath> GraphPath::CreateClone() const {
    auto clone = std::make_unique<GraphPath>();
    clone->name = name;
    clone->length = length;
    clone->edges = edges;
    return clone;
}

bool GraphPath::Equals(const GraphPath& other) const {
    if (edges.size() != other.edges.size()) return false;
    for (size_t i = 0; i < edges.size(); ++i)
        if (edges[i]->spline_path != other.edges[i]->spline_path) return false;
    return true;
}

} // namespace bd
