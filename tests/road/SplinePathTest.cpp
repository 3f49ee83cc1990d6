/*
 * Checks how a road piece gathers, orders and owns its points, and when its curve follows them.
 * Points arrive from plain positions, from child objects, from another piece or by connecting
 * themselves; the piece then sorts or inserts them, renumbers them from 0 and rebuilds the spline.
 * A changed index or position takes effect once the piece is told of it. The expected segment
 * counts follow (points − 2) × smooth, with smooth left at 20.
 */
#include "road/SplinePath.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "road/PathPoint.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bd {
namespace {

// Points 0 and 4 shape the ends, and the curve runs from point 1 to point 3. The height of point 2
// keeps it from being straight.
const std::vector<Vec3> kFive{{-10, 0, 0}, {0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {30, 0, 0}};

// Filling the piece and building its curve are separate steps, so tests of the curve need the
// ValidateSpline call as well.
SplinePath* MakePiece(const std::vector<Vec3>& points, const char* name = "Road1") {
    SplinePath* piece = GameObject::Create(name)->AddComponent<SplinePath>();
    piece->InitByPoints(points);
    piece->ValidateSpline();
    return piece;
}

std::vector<std::string> PointNames(const SplinePath& piece) {
    std::vector<std::string> out;
    for (const PathPoint* p : piece.GetPoints())
        out.push_back(p->gameObject()->name);
    return out;
}

TEST(SplinePath, NewPieceHasDefaults) {
    SplinePath* piece = GameObject::Create("Road1")->AddComponent<SplinePath>();
    EXPECT_TRUE(piece->GetPoints().empty());
    EXPECT_EQ(piece->rollout_marker, -1.0f);
    EXPECT_EQ(piece->nearhole_marker, -1.0f);
    EXPECT_EQ(piece->smooth, 20);
    EXPECT_EQ(piece->color, (Color{1, 0, 0, 1}));
    // With no points there is neither a valid spline nor a start point, and both are answered with
    // null rather than an error.
    EXPECT_EQ(piece->GetValidSpline(), nullptr);
    EXPECT_EQ(piece->GetStartPoint(), nullptr);
}

TEST(SplinePath, FilledFromPositionsLikeALevelBlob) {
    SplinePath* piece = MakePiece(kFive);
    EXPECT_EQ(PointNames(*piece),
              (std::vector<std::string>{"Point0", "Point1", "Point2", "Point3", "Point4"}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(piece->GetPoints()[i]->index, i);
        EXPECT_EQ(piece->GetPoints()[i]->path(), piece);
        EXPECT_EQ(piece->GetPoints()[i]->transform().parent(), &piece->transform());
    }
    ASSERT_NE(piece->GetValidSpline(), nullptr);
    // Five points give (5 − 2) × 20 = 60 segments.
    EXPECT_EQ(piece->spline.GetSegments().size(), 3u * 20u);
    EXPECT_EQ(piece->spline.GetFirstPoint(), kFive[1]);
    EXPECT_EQ(piece->spline.GetLastPoint(), kFive[3]);
    EXPECT_EQ(piece->GetStartPoint(), piece->GetPoints()[1]);
    EXPECT_EQ(piece->GetEndPoint(), piece->GetPoints()[3]);
    EXPECT_EQ(piece->GetPointName(1), "Point1");
}

TEST(SplinePath, InitByPointsNeedsAnEmptyPiece) {
    SplinePath* piece = MakePiece(kFive);
    try {
        piece->InitByPoints(kFive);
        // FAIL leaves the test at once, so the checks after the block run only if the expected
        // error was thrown.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "SplinePath must be empty!");
    }
    EXPECT_EQ(piece->GetPointCount(), 5);
    // Five children, not ten: the refusal comes before new point objects are left under the piece.
    EXPECT_EQ(piece->transform().childCount(), 5);
}

TEST(SplinePath, PointRoles) {
    SplinePath* piece = MakePiece(kFive);
    const auto& p = piece->GetPoints();
    struct Case {
        int i;
        bool control, startEnd, middle;
    };
    for (Case c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true},
                   Case{3, false, true, false}, Case{4, true, false, false}}) {
        EXPECT_EQ(p[c.i]->IsControlPoint(), c.control) << c.i;
        EXPECT_EQ(p[c.i]->IsStartEndPoint(), c.startEnd) << c.i;
        EXPECT_EQ(p[c.i]->IsMiddlePoint(), c.middle) << c.i;
    }
    PathPoint* loose = GameObject::Create("Loose")->AddComponent<PathPoint>();
    // Index 1 would make it a start point inside a piece; without a piece it has no role at all.
    loose->index = 1;
    EXPECT_FALSE(loose->IsStartEndPoint());
    EXPECT_FALSE(loose->IsControlPoint());
    EXPECT_FALSE(loose->IsMiddlePoint());
}

TEST(SplinePath, EditedIndexMovesThePoint) {
    struct Case {
        int from, to;
        std::vector<std::string> order;
    };
    // A wanted index outside the list is clamped: −5 moves the point to the front and 99 to the
    // end. Within range the point takes that place and the later ones move up, so 4 to 2 puts
    // Point4 before Point2.
    const Case cases[] = {
        {3, -5, {"Point3", "Point0", "Point1", "Point2", "Point4"}},
        {1, 99, {"Point0", "Point2", "Point3", "Point4", "Point1"}},
        {4, 2, {"Point0", "Point1", "Point4", "Point2", "Point3"}},
    };
    for (const Case& c : cases) {
        World::Reset();
        SplinePath* piece = MakePiece(kFive);
        PathPoint* moved = piece->GetPoints()[c.from];
        moved->index = c.to;
        // Writing the index only marks the point as changed, as it now differs from prev_index.
        // OnIndexChanged does the move and sets both numbers of every point again, which clears
        // the mark.
        ASSERT_TRUE(moved->IsIndexChanged());
        piece->OnIndexChanged(moved);
        EXPECT_EQ(PointNames(*piece), c.order) << c.to;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(piece->GetPoints()[i]->index, i);
            EXPECT_EQ(piece->GetPoints()[i]->prev_index, i);
        }
        EXPECT_FALSE(moved->IsIndexChanged());
        // The curve starts at whichever point is now second; in the first case that is Point0, the
        // former control point.
        EXPECT_EQ(piece->spline.GetFirstPoint(), piece->GetPoints()[1]->transform().position());
    }
}

TEST(SplinePath, CollectChildPointsSortsByIndex) {
    GameObject* go = GameObject::Create("Road1");
    // Points made before the piece, out of order, one of them two levels down.
    const int indices[] = {3, 0, 4, 1, 2};
    GameObject* holder = GameObject::Create("Holder", &go->transform());
    for (int k = 0; k < 5; ++k) {
        GameObject* p = GameObject::Create("P" + std::to_string(indices[k]),
                                           k == 2 ? &holder->transform() : &go->transform());
        p->transform().SetPosition(kFive[indices[k]]);
        // Indices 0 to 40 in steps of ten show that only their order counts; the piece replaces
        // them with 0 to 4.
        p->AddComponent<PathPoint>()->index = indices[k] * 10;
    }
    // Adding the component is enough: it collects the points below its object and builds the curve
    // without a further call.
    SplinePath* piece = go->AddComponent<SplinePath>();
    EXPECT_EQ(PointNames(*piece), (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(piece->GetPoints()[i]->index, i);
    // P4 was made under the holder and now hangs directly under the piece, like the others.
    EXPECT_EQ(piece->GetPoints()[4]->transform().parent(), &go->transform());
    EXPECT_EQ(piece->spline.GetFirstPoint(), kFive[1]);
}

TEST(SplinePath, InactivePointsAreLeftOut) {
    SplinePath* piece = MakePiece(kFive);
    piece->GetPoints()[2]->gameObject()->SetActive(false);
    // Four active points are left, giving (4 − 2) × 20 = 40 segments.
    piece->CollectChildPoints();
    EXPECT_EQ(piece->GetPointCount(), 4);
    EXPECT_EQ(piece->spline.GetSegments().size(), 40u);
}

TEST(SplinePath, CollectWithoutPointsKeepsTheSpline) {
    SplinePath* piece = MakePiece(kFive);
    const float length = piece->spline.GetLength();
    // Loops over a copy, so a change to the piece's list during deactivation could not upset the
    // iteration.
    for (PathPoint* p : std::vector<PathPoint*>(piece->GetPoints()))
        p->gameObject()->SetActive(false);
    piece->CollectChildPoints();
    EXPECT_TRUE(piece->GetPoints().empty());
    // Finding no points empties the list but leaves the last curve in place.
    EXPECT_EQ(piece->spline.GetLength(), length);
}

TEST(SplinePath, MovedPointRebuildsOnCommit) {
    SplinePath* piece = MakePiece(kFive);
    PathPoint* end = piece->GetEndPoint();
    // Sets the baseline by hand, so the first query has nothing to report.
    end->prev_position = end->transform().position();
    EXPECT_FALSE(end->IsPositionChanged());
    end->transform().SetPosition({40, 0, 0});
    EXPECT_TRUE(end->IsPositionChanged());
    // The query stores the new position as it answers, so one move is reported once. A caller that
    // drops the first answer misses the move.
    EXPECT_FALSE(end->IsPositionChanged());
    piece->OnPoisitionChanged();
    EXPECT_EQ(piece->spline.GetLastPoint(), (Vec3{40, 0, 0}));
}

TEST(SplinePath, PointMovesBetweenPieces) {
    SplinePath* a = MakePiece(kFive, "RoadA");
    SplinePath* b = MakePiece(kFive, "RoadB");
    PathPoint* p = a->GetPoints()[4];
    // The index set here is the place the point is to take in the new piece, not its place in the
    // old one.
    p->index = 0;
    // One call takes the point out of its old piece, puts it in front of the new one and rebuilds
    // the new curve: (6 − 2) × 20 = 80 segments.
    b->AddPathPoint(p);
    EXPECT_EQ(a->GetPointCount(), 4);
    EXPECT_EQ(b->GetPointCount(), 6);
    EXPECT_EQ(b->GetPoints()[0], p);
    EXPECT_EQ(p->path(), b);
    EXPECT_EQ(p->transform().parent(), &b->transform());
    EXPECT_EQ(p->transform().position(), kFive[4]);
    EXPECT_EQ(b->spline.GetSegments().size(), 80u);
    // The old piece's curve is committed explicitly before its segments are counted.
    a->CommitToSpline();
    EXPECT_EQ(a->spline.GetSegments().size(), 40u);
}

TEST(SplinePath, ForeignPointCannotBeRemoved) {
    SplinePath* a = MakePiece(kFive, "RoadA");
    SplinePath* b = MakePiece(kFive, "RoadB");
    try {
        // Both pieces have a point with index 0, so the refusal must rest on membership, not on
        // the number.
        a->RemovePoint(b->GetPoints()[0]);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Path point not in this SplinePath");
    }
    EXPECT_EQ(a->GetPointCount(), 5);
    EXPECT_EQ(b->GetPointCount(), 5);
}

TEST(SplinePath, ExcludedPointLeavesTheSpline) {
    SplinePath* piece = MakePiece(kFive);
    PathPoint* p = piece->GetPoints()[2];
    piece->ExcludePoint(p);
    EXPECT_EQ(p->path(), nullptr);
    EXPECT_EQ(piece->GetPointCount(), 4);
    EXPECT_EQ(piece->spline.GetSegments().size(), 40u);
    // The former point 3 has moved down and been renumbered, so the indices have no gap.
    EXPECT_EQ(piece->GetPoints()[2]->index, 2);
}

TEST(SplinePath, DestroyedPointLeavesItsPiece) {
    SplinePath* piece = MakePiece(kFive);
    // The object is destroyed directly, not through the piece. By the end of the frame the point
    // has still left the list and the curve has been rebuilt.
    World::Destroy(piece->GetPoints()[2]->gameObject());
    Engine::StepFrame();
    EXPECT_EQ(piece->GetPointCount(), 4);
    EXPECT_EQ(piece->spline.GetSegments().size(), 40u);
    World::Destroy(piece->gameObject());
    Engine::StepFrame(); // the piece and its points go together without touching freed points
}

TEST(SplinePath, ThreePointsGiveAnEmptySpline) {
    // With three points the start and the end would be the same point, so no curve is built.
    SplinePath* piece = MakePiece({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(piece->GetPointCount(), 3);
    EXPECT_EQ(piece->GetValidSpline(), nullptr);
    EXPECT_EQ(piece->spline.GetLength(), 0.0f);
}

TEST(SplinePath, AutoConnectJoinsThePieceAbove) {
    SplinePath* piece = MakePiece(kFive);
    GameObject* go = GameObject::Create("Extra", &piece->transform());
    go->transform().SetPosition({40, 0, 0});
    PathPoint* p = go->AddComponent<PathPoint>();
    // Index 5 equals the current count, which places the point behind the last one.
    p->index = 5;
    EXPECT_EQ(p->FindParentPath(), piece);
    p->TryAutoConnect();
    EXPECT_EQ(piece->GetPointCount(), 6);
    EXPECT_EQ(piece->GetPoints()[5], p);
    try {
        // The point already belongs to a piece, and connecting again is an error rather than a
        // silent repeat.
        p->TryAutoConnect();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "TryAutoConnect with life parent path");
    }
    EXPECT_EQ(piece->CheckIndexBoundsAndCorrect(-3), 0);
    // With six points the upper bound is 6, not 5: an index equal to the count is allowed, since
    // it means appending.
    EXPECT_EQ(piece->CheckIndexBoundsAndCorrect(9), 6);
    EXPECT_EQ(piece->CheckIndexBoundsAndCorrect(4), 4);
}

TEST(SplinePath, AlignAtPlaneSetsEveryDepthAndRebuildsTheSpline) {
    std::vector<Vec3> pts = kFive;
    for (size_t i = 0; i < pts.size(); ++i)
        pts[i].z = static_cast<float>(i);
    SplinePath* piece = MakePiece(pts);
    piece->AlignAtPlane(-2);
    for (const PathPoint* p : piece->GetPoints())
        EXPECT_EQ(p->transform().position().z, -2.0f);
    // Both ends of the curve lie at the new depth, so the spline was rebuilt and not only the
    // points moved.
    EXPECT_EQ(piece->spline.GetFirstPoint().z, -2.0f);
    EXPECT_EQ(piece->spline.GetLastPoint().z, -2.0f);
}

} // namespace
} // namespace bd
