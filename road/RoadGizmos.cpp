// The roads' drawings on the debug layer.
#include "engine/render/DebugDraw.h"
#include "foundation/TextGizmo.h"
#include "road/BallManager.h"
#include "road/Crossroad.h"
#include "road/Node.h"
#include "road/PathPoint.h"
#include "road/Railroad.h"
#include "road/SplinePath.h"
#include "road/Train.h"
#include "road/TrainManager.h"

#include "engine/core/GameObject.h"

namespace bd {

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kRolloutMarker{0.2f, 0.8f, 1, 1};
constexpr Color kNearHoleMarker{1, 0.4f, 0.1f, 1};
constexpr Vec2 kMarkerSize{10, 10};

Vec3 PointPosition(const PathPoint* p) {
    return p->gameObject()->transform().position();
}

void DrawMarker(const Spline& spline, float distance, const char* icon, const Color& color) {
    if (distance < 0) return;
    float heading = 0;
    const Vec3 at = spline.GetDistancePos(distance, heading);
    DebugDraw::Icon(at, {-kMarkerSize.x * 0.5f, 0}, icon, nullptr, {}, kMarkerSize, color);
}

} // namespace

void SplinePath::OnDrawGizmos() {
    const int n = GetPointCount();
    if (n <= 1) return;
    DebugDraw::Line(PointPosition(path_points[0]), PointPosition(path_points[1]), kGrey);
    DebugDraw::Line(PointPosition(path_points[n - 2]), PointPosition(path_points[n - 1]), kGrey);
    const std::vector<SegmentPoint>& table = spline.GetSegments();
    // Dashes: two segments in the piece's colour, two in black.
    for (size_t i = 1; i < table.size(); ++i)
        DebugDraw::Line(table[i - 1].pos, table[i].pos, ((i - 1) / 2) % 2 == 0 ? color : kBlack);
    DrawMarker(spline, rollout_marker, "rollout_marker.png", kRolloutMarker);
    DrawMarker(spline, nearhole_marker, "near_hole_marker.png", kNearHoleMarker);
}

void Train::DrawGizmos() const {
    if (!road) return;
    const float head = GetHeadPosition();
    const float tail = GetTailPosition();
    const Vec3 headPoint = road->GetPositionOnRoad(head);
    const Vec3 tailPoint = road->GetPositionOnRoad(tail);
    DebugDraw::Line(headPoint, road->GetPositionOnRoad(head + 1), kWhite);
    DebugDraw::Line(tailPoint, road->GetPositionOnRoad(tail - 1), kYellow);
    DebugDraw::Line(headPoint, road->GetPositionOnRoad(head + BREAK_DISTANCE()), kGreen);
    DebugDraw::Line(tailPoint, road->GetPositionOnRoad(tail - BREAK_DISTANCE()), kGreen);
    TextGizmo::Draw(tailPoint + Vec3{0, 1, 0}, ToString());
}

void Crossroad::DrawGizmos() const {
    const Vec3 at = node->position();
    const Vec3 marker = at + Vec3{0, 0.5f, 0};
    const Color c = train_on ? kRed : kGreen;
    DebugDraw::WireSphere(marker, 0.05f, c);
    DebugDraw::Line(marker, at, c);
    if (const Railroad* road = train_on ? train_on->GetRoad() : nullptr) {
        DebugDraw::Line(marker, road->GetPositionOnRoad(train_on->GetHeadPosition() + 1), c);
        DebugDraw::Line(marker, road->GetPositionOnRoad(train_on->GetTailPosition() - 1), c);
    }
}

void TrainManager::DrawGizmos() const {
    for (const auto& road : roads) {
        for (const Train* t : road->GetTrains())
            t->DrawGizmos();
        DebugDraw::WireSphere(road->GetPositionOnRoad(0), 0.05f, road->IsStartBusy() ? kRed : kGreen);
        DebugDraw::WireSphere(road->GetPositionOnRoad(road->length), 0.04f, kCyan);
    }
    for (const auto& cross : cross_roads)
        cross->DrawGizmos();
}

void BallManager::OnDrawGizmos() {
    if (train_manager) train_manager->DrawGizmos();
}

} // namespace bd
