/*
 * Keeps a graph node's edge lists in step with the edges' own end pointers, and lists routes by
 * walking out-edges depth first. The search shares one route and one result list through its whole
 * recursion, so each step must undo what it added.
 */
#include "road/Node.h"

#include "road/Edge.h"
#include "road/GraphPath.h"
#include "road/Spline.h"

#include <algorithm>

namespace bd {

Vec3 Node::position() const {
    if (!out_edges.empty()) return out_edges.front()->spline().GetFirstPoint();
    if (!in_edges.empty()) return in_edges.front()->spline().GetLastPoint();
    return Vec3::Zero();
}

void Node::TakeConnection(Node& from) {
    if (&from == this) return; // taking itself over would drop all its edges
    for (Edge* e : from.in_edges) {
        e->end_node = this;
        in_edges.push_back(e);
    }
    for (Edge* e : from.out_edges) {
        e->start_node = this;
        out_edges.push_back(e);
    }
    // The moved edges already point at this node, so only the old lists need emptying.
    from.Clear();
}

void Node::Clear() {
    in_edges.clear();
    out_edges.clear();
}

void Node::RecurciveFindPath(GraphPath& route, const Node* target,
                             std::vector<std::unique_ptr<GraphPath>>& results) {
    for (Edge* edge : out_edges) {
        if (edge->in_processing) continue;
        route.edges.push_back(edge);
        if (edge->end_node == target) {
            auto clone = route.CreateClone();
            bool known = std::any_of(results.begin(), results.end(),
                                     [&](const std::unique_ptr<GraphPath>& r) { return r->Equals(*clone); });
            if (!known) results.push_back(std::move(clone));
        } else {
            // The mark stops a cycle from recursing forever; clearing it on the way back lets
            // other routes use the same edge.
            edge->in_processing = true;
            edge->end_node->RecurciveFindPath(route, target, results);
            edge->in_processing = false;
        }
        route.edges.pop_back();
    }
}

} // namespace bd
