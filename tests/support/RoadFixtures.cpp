/*
 * Describes test roads as lists of control points and makes road graphs from them in two ways:
 * RoadFixture keeps the pieces in memory, BuildRoadScene creates scene objects with components.
 * Line and Arc produce nearly all the points, adding one beyond each end to shape the curve there.
 * Pieces connect where their inner end points coincide. Both ways leave the graph uninitialised,
 * with the route mask already set.
 */
#include "tests/support/RoadFixtures.h"

#include "engine/core/GameObject.h"
#include "road/Graph.h"
#include "road/SplinePath.h"

#include <cmath>
#include <stdexcept>

namespace bd {

PieceLayout RoadLayouts::Line(std::string name, Vec3 from, Vec3 to, int sections) {
    PieceLayout piece{std::move(name), {}};
    // sections must be at least 1. A length of 100 in 4 sections gives steps of 25 and seven
    // points, from -25 to 125.
    const Vec3 step = (to - from) / static_cast<float>(sections);
    for (int i = -1; i <= sections + 1; ++i)
        piece.points.push_back(from + step * static_cast<float>(i));
    // Stepping can miss the end by rounding, so both ends are written exactly and pieces that meet
    // share equal coordinates. Index 0 is the outer point, which shifts the ends to 1 and sections
    // + 1.
    piece.points[1] = from;
    piece.points[sections + 1] = to;
    return piece;
}

PieceLayout RoadLayouts::Arc(std::string name, Vec3 centre, float radius, float fromDeg, float toDeg,
                             float stepDeg) {
    PieceLayout piece{std::move(name), {}};
    // stepDeg needs the sign of toDeg - fromDeg and should divide the span evenly, or the arc ends
    // off toDeg. Bend has 210° in steps of 30: 7 steps and ten points, from -60° to 210°.
    const int steps = static_cast<int>(std::lround((toDeg - fromDeg) / stepDeg));
    for (int i = -1; i <= steps + 1; ++i) {
        const double a = (fromDeg + stepDeg * i) * 3.14159265358979323846 / 180.0;
        piece.points.push_back(centre + Vec3(static_cast<float>(radius * std::cos(a)),
                                             static_cast<float>(radius * std::sin(a)), 0));
    }
    return piece;
}

RoadLayout RoadLayouts::Straight(float length, int sections) {
    return {Line("Road1", {0, 0, 0}, {length, 0, 0}, sections)};
}

RoadLayout RoadLayouts::Bend() {
    // Tangent heading is the angle on the circle + 90°: from −30° to 180° on the circle.
    return {Arc("Road1", {0, 0, 0}, 10, -30, 180, 30)};
}

RoadLayout RoadLayouts::Continuation() {
    return {Line("Road1", {0, 0, 0}, {50, 0, 0}), Line("Road2", {50, 0, 0}, {100, 0, 0})};
}

RoadLayout RoadLayouts::Fork() {
    return {Line("Road1", {0, 0, 0}, {100, 30, 0}), Line("Road2", {0, 0, 0}, {100, -30, 0})};
}

RoadLayout RoadLayouts::Merge() {
    return {Line("Road1", {0, 30, 0}, {100, 0, 0}), Line("Road2", {0, -30, 0}, {100, 0, 0})};
}

RoadLayout RoadLayouts::Crossing() {
    return {Line("Road1", {-50, -50, 0}, {0, 0, 0}), Line("Road2", {-50, 50, 0}, {0, 0, 0}),
            Line("Road3", {0, 0, 0}, {50, 50, 0}), Line("Road4", {0, 0, 0}, {50, -50, 0})};
}

// The second and sixth points are both (50, 0), where Road1 ends and Road3 begins; the outer two
// carry the circle on past the joint.
RoadLayout RoadLayouts::Loop() {
    // The circle of radius 10 about (50, 10) from its bottom point round once.
    PieceLayout loop{
        "Road2", {{40, 10, 0}, {50, 0, 0}, {60, 10, 0}, {50, 20, 0}, {40, 10, 0}, {50, 0, 0}, {60, 10, 0}}};
    return {Line("Road1", {0, 0, 0}, {50, 0, 0}), loop, Line("Road3", {50, 0, 0}, {100, 0, 0})};
}

RoadLayout RoadLayouts::Parallel(int count) {
    RoadLayout out;
    for (int i = 0; i < count; ++i) {
        // The leading zero keeps text order equal to index order, "Road02" before "Road10", for up
        // to 100 roads.
        std::string name = std::string("Road") + (i < 10 ? "0" : "") + std::to_string(i);
        const float y = 10.0f * i;
        out.push_back(Line(std::move(name), {0, y, 0}, {100, y, 0}));
    }
    return out;
}

RoadLayout RoadLayouts::Closed() {
    return {Arc("Road1", {0, 0, 0}, 10, 0, 180, 45), Arc("Road2", {0, 0, 0}, 10, 180, 360, 45)};
}

RoadLayout RoadLayouts::WithShortPiece(int points) {
    PieceLayout shortPiece = Line("Short", {0, 50, 0}, {100, 50, 0});
    // Line gives seven points here, so the count must lie between 0 and 7 to cut the list rather
    // than extend it.
    shortPiece.points.resize(static_cast<size_t>(points));
    return {Line("Road1", {0, 0, 0}, {100, 0, 0}), shortPiece};
}

// The graph gets raw pointers to pieces owned here; each piece has its own allocation, so growing
// the vector does not move it.
RoadFixture::RoadFixture(const RoadLayout& layout, int32_t mask) {
    std::vector<RoadPiece*> raw;
    for (const PieceLayout& p : layout) {
        pieces.push_back(std::make_unique<PlainRoadPiece>(p.name, p.points, p.smooth));
        raw.push_back(pieces.back().get());
    }
    graph.SetPieces(std::move(raw));
    graph.valid_path_mask = mask;
}

RoadGraph& RoadFixture::Init() {
    graph.Init();
    return graph;
}

PlainRoadPiece& RoadFixture::Piece(std::string_view name) {
    for (auto& p : pieces)
        if (p->GetPieceName() == name) return *p;
    throw std::out_of_range("no piece " + std::string(name));
}

// Looks among the graph's edges, so call Init first.
Edge& RoadFixture::EdgeOf(std::string_view name) {
    for (auto& e : graph.edges)
        if (e->name == name) return *e;
    throw std::out_of_range("no edge " + std::string(name));
}

std::string RoadFixture::PieceNames(const GraphPath& route) {
    std::string out;
    for (const Edge* e : route.edges)
        out += (out.empty() ? "" : " ") + e->name;
    return out;
}

Graph* BuildRoadScene(const RoadLayout& layout, int32_t mask) {
    GameObject* root = GameObject::Create("Graph");
    Graph* graph = root->AddComponent<Graph>();
    graph->valid_path_mask = mask;
    for (const PieceLayout& p : layout) {
        GameObject* go = GameObject::Create(p.name, &root->transform());
        SplinePath* piece = go->AddComponent<SplinePath>();
        // Set before the points go in, so the spline is built with this smoothness.
        piece->smooth = p.smooth;
        piece->InitByPoints(p.points);
        // Done at once because LevelFixture reads the spline lengths as soon as the scene is
        // built.
        piece->ValidateSpline();
    }
    return graph;
}

} // namespace bd
