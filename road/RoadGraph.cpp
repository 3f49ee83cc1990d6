#include "road/RoadGraph.h"

#include "road/RoadPiece.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace bd {

namespace {

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

} // namespace

RoadGraph::RoadGraph() = default;
RoadGraph::~RoadGraph() = default;

void RoadGraph::Init() {
    Clear();
    current_proxy = -1;
    try {
        Build();
        ConvertAbsToValidPathIndex(0);
        pathes = GetValidPathes();
        if (pathes.empty())
            throw std::runtime_error(
                "Not found valid roads, select Graph and set checkboxes for valid Roads");
    } catch (...) {
        pathes.clear(); // a failed start leaves the level without roads
        throw;
    }
}

void RoadGraph::Clear() {
    pathes.clear();
    routes_.clear();
    start_nodes.clear();
    end_nodes.clear();
    edges.clear();
    road_index_map.clear();
    current_proxy = -1;
}

void RoadGraph::Rebuild() {
    Clear();
    Build();
}

void RoadGraph::Build() {
    pathes.clear();
    routes_.clear();
    start_nodes.clear();
    end_nodes.clear();
    edges.clear();

    std::vector<RoadPiece*> pieces = CollectPieces();
    std::erase(pieces, nullptr);
    if (pieces.empty()) throw std::runtime_error("In Graph not attached SplinePaths");
    std::stable_sort(pieces.begin(), pieces.end(), [](const RoadPiece* a, const RoadPiece* b) {
        return ComparerSplinePathName(*a, *b) < 0;
    });

    for (RoadPiece* piece : pieces) {
        piece->ValidateSpline();
        const int n = piece->GetPointCount();
        if (n <= 1) continue;
        // Fewer than 4 points make no curve, so the piece has no ends to join.
        if (n < 4)
            throw std::runtime_error("Road piece " + piece->GetPieceName() + " needs at least 4 points");
        edges.push_back(std::make_unique<Edge>(piece->GetPieceName(), *piece, piece->GetPointName(1),
                                               piece->GetPointName(n - 2)));
    }

    FindLinks();
    CollectNodes();
    CreatePathes();
    for (size_t k = 0; k < routes_.size(); ++k) {
        routes_[k]->abs_road_index = static_cast<int>(k);
        routes_[k]->CorrectMarkers();
    }
    if (start_nodes.empty() || end_nodes.empty())
        throw std::runtime_error("Graph error, check start or end nodes");
}

void RoadGraph::FindLinks() {
    for (size_t i = 0; i < edges.size(); ++i)
        for (size_t j = 0; j < edges.size(); ++j)
            if (i != j) edges[i]->TryConnect(*edges[j]);
}

void RoadGraph::CollectNodes() {
    std::vector<Node*> seen;
    auto visit = [&](Node* node) {
        if (std::find(seen.begin(), seen.end(), node) != seen.end()) return;
        seen.push_back(node);
        if (node->is_start())
            start_nodes.push_back(node);
        else if (node->is_end())
            end_nodes.push_back(node);
    };
    for (auto& e : edges) {
        visit(e->start_node);
        visit(e->end_node);
    }
}

void RoadGraph::CreatePathes() {
    std::vector<std::unique_ptr<GraphPath>> found;
    for (Node* from : start_nodes)
        for (Node* to : end_nodes)
            CreatePath(from, to, found);
    for (size_t k = 0; k < found.size(); ++k) {
        found[k]->name = "Road " + std::to_string(k);
        found[k]->Init();
    }
    routes_ = std::move(found);
    pathes.clear();
    for (auto& r : routes_)
        pathes.push_back(r.get());
}

void RoadGraph::CreatePath(Node* from, Node* to, std::vector<std::unique_ptr<GraphPath>>& results) {
    if (!from || !from->is_start()) throw std::invalid_argument("Invalid from_node");
    if (!to || !to->is_end()) throw std::invalid_argument("Invalid to_node");
    GraphPath route;
    from->RecurciveFindPath(route, to, results);
}

int RoadGraph::ConvertAbsToValidPathIndex(int absIndex) {
    if (road_index_map.empty()) {
        if (pathes.empty()) return -1;
        int enabled = 0;
        road_index_map.reserve(pathes.size());
        for (size_t k = 0; k < pathes.size(); ++k)
            road_index_map.push_back(IsValidPath(static_cast<int>(k)) ? enabled++ : -1);
    }
    if (absIndex < 0 || absIndex >= static_cast<int>(road_index_map.size())) return -1;
    return road_index_map[absIndex];
}

bool RoadGraph::IsValidPath(int k) const {
    // Only the low five bits of k count, as for any shift of a 32-bit mask.
    return ((static_cast<uint32_t>(valid_path_mask) >> (static_cast<uint32_t>(k) & 31u)) & 1u) != 0;
}

std::vector<GraphPath*> RoadGraph::GetValidPathes() const {
    std::vector<GraphPath*> out;
    for (size_t k = 0; k < pathes.size(); ++k)
        if (IsValidPath(static_cast<int>(k))) out.push_back(pathes[k]);
    return out;
}

GraphPath* RoadGraph::GetPathByAbsRoadIndex(int absIndex) const {
    for (GraphPath* p : pathes)
        if (p->abs_road_index == absIndex) return p;
    return nullptr;
}

GraphPath* RoadGraph::GetCurrentProxyPath() const {
    if (current_proxy < 0 || current_proxy >= static_cast<int>(pathes.size())) return nullptr;
    return pathes[current_proxy];
}

Edge* RoadGraph::FindEdgeForSpline(const Spline* spline) const {
    for (auto& e : edges)
        if (&e->spline_path->spline == spline) return e.get();
    return nullptr;
}

void RoadGraph::AlignAllSplinesAtZero() {
    for (GraphPath* p : pathes)
        p->AlignSplines(0);
}

void RoadGraph::HighlightPath(int k) {
    if (pathes.empty()) return;
    for (GraphPath* p : pathes)
        p->ForceSeletion(false);
    if (k >= 0 && k < static_cast<int>(pathes.size())) pathes[k]->ForceSeletion(true);
}

int RoadGraph::ComparerSplinePathName(const RoadPiece& a, const RoadPiece& b) {
    const std::string x = a.GetPieceName();
    const std::string y = b.GetPieceName();
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        const char cx = Lower(x[i]), cy = Lower(y[i]);
        if (cx != cy) return static_cast<unsigned char>(cx) < static_cast<unsigned char>(cy) ? -1 : 1;
    }
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return std::islower(static_cast<unsigned char>(x[i])) ? -1 : 1;
    return 0;
}

} // namespace bd
