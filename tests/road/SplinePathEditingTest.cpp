/*
 * Exercises the operations that edit the point list of a road piece: inserting, splitting,
 * joining, smoothing, destroying, cloning, extracting, renaming and aligning. The tests build
 * pieces from plain positions, apply an operation and compare the resulting places, names, indices
 * and ownership, and often the rebuilt curve. A piece's first and last points only shape the
 * curve, which runs from the second point to the second last, so at least four points are needed
 * for a valid spline. Refused edits must leave the pieces as they were.
 */
#include "road/SplinePath.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "road/PathPoint.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bd {
namespace {

// InitByPoints creates the point objects and ValidateSpline then builds the curve from them. The
// piece belongs to the world, so the pointer must not be used after World::Reset.
SplinePath* MakePiece(const std::vector<Vec3>& points, const char* name = "Road1") {
    SplinePath* piece = GameObject::Create(name)->AddComponent<SplinePath>();
    piece->InitByPoints(points);
    piece->ValidateSpline();
    return piece;
}

std::vector<Vec3> Positions(const SplinePath& piece) {
    std::vector<Vec3> out;
    for (const PathPoint* p : piece.GetPoints())
        out.push_back(p->transform().position());
    return out;
}

std::vector<std::string> Names(const SplinePath& piece) {
    std::vector<std::string> out;
    for (const PathPoint* p : piece.GetPoints())
        out.push_back(p->gameObject()->name);
    return out;
}

// Checks that the three links of a listed point agree: its index equals its place in the list, it
// points back to this piece, and its transform hangs under the piece. An edit that updates only
// one of them fails here.
void ExpectListed(const SplinePath& piece) {
    for (int i = 0; i < piece.GetPointCount(); ++i) {
        const PathPoint* p = piece.GetPoints()[i];
        EXPECT_EQ(p->index, i);
        EXPECT_EQ(p->path(), &piece);
        EXPECT_EQ(p->transform().parent(), &piece.transform());
    }
}

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Points 0 and 5 are outer control points, 1 and 4 the ends of the curve, and only 2 and 3 are
// middle points. The uneven heights bend the curve, so a wrong neighbour would show in its shape.
const std::vector<Vec3> kSix{{-10, 0, 0}, {0, 0, 0}, {10, 5, 0}, {20, -5, 0}, {30, 0, 0}, {40, 0, 0}};

TEST(SplinePath, AddBeforeAndAfterContinueTheLine) {
    struct Case {
        const char* what;
        std::vector<Vec3> points;
        int at;
        bool after;
        Vec3 expected;
        // The place of the new point: the same as "at" when inserted before, since the old point
        // moves up, and one more when inserted after.
        int newIndex;
    };
    // The new point lies 2 units from the given one along the line through a neighbour: before
    // (10, 0, 0) gives x = 8, after it gives 12. A lone point has no neighbour to give a
    // direction, and the result is (−2, 0, 0) or (2, 0, 0) whatever the point's own place. Two
    // points on one spot give no direction either, so the new one lands on them.
    const std::vector<Case> cases{
        {"before the first point", {{0, 0, 0}, {10, 0, 0}}, 0, false, {-2, 0, 0}, 0},
        {"before the last point", {{0, 0, 0}, {10, 0, 0}}, 1, false, {8, 0, 0}, 1},
        {"before a middle point", {{0, 0, 0}, {0, 10, 0}, {0, 20, 0}}, 1, false, {0, 8, 0}, 1},
        {"after the last point", {{0, 0, 0}, {10, 0, 0}}, 1, true, {12, 0, 0}, 2},
        {"after the first point", {{0, 0, 0}, {10, 0, 0}}, 0, true, {2, 0, 0}, 1},
        {"after a middle point", {{0, 0, 0}, {0, 10, 0}, {0, 20, 0}}, 1, true, {0, 12, 0}, 2},
        {"before the only point", {{5, 5, 0}}, 0, false, {-2, 0, 0}, 0},
        {"after the only point", {{5, 5, 0}}, 0, true, {2, 0, 0}, 1},
        {"next to a point on top of its neighbour", {{3, 3, 0}, {3, 3, 0}}, 0, false, {3, 3, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SplinePath* piece = MakePiece(c.points);
        PathPoint* at = piece->GetPoints()[c.at];
        PathPoint* made = c.after ? piece->AddAfter(at, 2) : piece->AddBefore(at, 2);
        ASSERT_EQ(piece->GetPointCount(), static_cast<int>(c.points.size()) + 1);
        EXPECT_EQ(piece->GetPoints()[c.newIndex], made);
        EXPECT_EQ(made->gameObject()->name, "Path Point");
        ExpectNear(made->transform().position(), c.expected);
        ExpectListed(*piece);
        World::Reset();
    }
}

TEST(SplinePath, AddedPointsFeedTheSpline) {
    SplinePath* piece = MakePiece({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    EXPECT_EQ(piece->GetValidSpline(), nullptr);
    // The new fourth point goes to x = 25 and becomes the outer control point. The curve then runs
    // from point 1 at x = 10 to point 2 at x = 20, which gives the length of 10 below.
    piece->AddAfter(piece->GetPoints()[2], 5);
    ASSERT_NE(piece->GetValidSpline(), nullptr);
    ExpectNear(piece->spline.GetLastPoint(), {20, 0, 0});
    EXPECT_NEAR(piece->spline.GetLength(), 10, 1e-3f);
}

TEST(SplinePath, SplitAtAMiddlePointKeepsTheCurve) {
    SplinePath* piece = MakePiece(kSix);
    // Kept by value, because the split rebuilds the piece's own spline.
    const Spline whole = piece->spline;
    SplinePath* rest = piece->Split(2);

    EXPECT_EQ(rest->gameObject()->name, "Road1");
    // Splitting at 2 leaves points 0 to 3 here and gives 1 to 5 to the rest. Points 1, 2 and 3
    // exist in both, since each side needs the junction and a control point beyond it; that makes
    // 4 + 5 = 9 points out of 6.
    ASSERT_EQ(piece->GetPointCount(), 4);
    ASSERT_EQ(rest->GetPointCount(), 5);
    ExpectListed(*piece);
    ExpectListed(*rest);
    EXPECT_EQ(Positions(*piece), (std::vector<Vec3>{kSix[0], kSix[1], kSix[2], kSix[3]}));
    EXPECT_EQ(Positions(*rest), (std::vector<Vec3>{kSix[1], kSix[2], kSix[3], kSix[4], kSix[5]}));
    EXPECT_EQ(Names(*piece), (std::vector<std::string>{"Point0", "Point1", "Point2", "Point3"}));
    // The duplicated points keep the names of their originals, so the rest starts at "Point1"
    // although its indices start at 0.
    EXPECT_EQ(Names(*rest), (std::vector<std::string>{"Point1", "Point2", "Point3", "Point4", "Point5"}));
    ExpectNear(piece->spline.GetLastPoint(), rest->spline.GetFirstPoint());

    // The two curves laid end to end follow the old one (up to the tables' sampling).
    EXPECT_NEAR(piece->spline.GetLength() + rest->spline.GetLength(), whole.GetLength(), 0.01f);
    float heading = 0;
    for (float d = 0; d < whole.GetLength(); d += 1.5f) {
        const float first = piece->spline.GetLength();
        // Distances up to the first curve's length are looked up there; beyond it, the remainder
        // is measured from the start of the second curve.
        const Vec3 got = d <= first ? piece->spline.GetDistancePos(d, heading)
                                    : rest->spline.GetDistancePos(d - first, heading);
        ExpectNear(got, whole.GetDistancePos(d, heading), 0.01f);
    }
}

TEST(SplinePath, SplitAwayFromAMiddlePointIsRefused) {
    // −1 and 6 lie outside the list, 0 and 5 are control points, 1 and 4 the ends of the curve. A
    // split at 1 would leave points 0 to 2 on one side, too few for a curve.
    for (int i : {-1, 0, 1, 4, 5, 6}) {
        SCOPED_TRACE(i);
        SplinePath* piece = MakePiece(kSix);
        const size_t objects = World::Get().ObjectCount();
        EXPECT_THROW(piece->Split(i), std::invalid_argument);
        EXPECT_EQ(Positions(*piece), kSix);
        // An unchanged object count shows that the index is refused before a new piece or point is
        // left behind.
        EXPECT_EQ(World::Get().ObjectCount(), objects);
        World::Reset();
    }
}

// Joining drops the outer control point on each joined side and merges the two ends into one, so 5
// + 4 points become 5 + 4 − 2 − 1 = 6. The own piece keeps its direction: the other piece is put
// after it when joined at its end and before it when joined at its start, and is reversed when two
// like ends meet. For end to start, the ends (2, 0, 0) and (10, 2, 0) meet at (6, 1, 0).
TEST(SplinePath, AttachJoinsTwoPiecesInTheOrderOfTheirEnds) {
    const std::vector<Vec3> a{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const std::vector<Vec3> b{{10, 1, 0}, {10, 2, 0}, {10, 3, 0}, {10, 4, 0}};
    struct Case {
        const char* what;
        bool ownStart, otherStart;
        std::vector<Vec3> expected;
    };
    // The junction is the midpoint of the two joined ends.
    const std::vector<Case> cases{
        {"end to start", false, true, {a[0], a[1], a[2], {6, 1, 0}, b[2], b[3]}},
        {"end to end", false, false, {a[0], a[1], a[2], {6, 1.5f, 0}, b[1], b[0]}},
        {"start to start", true, true, {b[3], b[2], {5, 1, 0}, a[2], a[3], a[4]}},
        {"start to end", true, false, {b[0], b[1], {5, 1.5f, 0}, a[2], a[3], a[4]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SplinePath* own = MakePiece(a, "Road1");
        SplinePath* other = MakePiece(b, "Road2");
        PathPoint* ownEnd = c.ownStart ? own->GetStartPoint() : own->GetEndPoint();
        PathPoint* otherEnd = c.otherStart ? other->GetStartPoint() : other->GetEndPoint();
        ASSERT_TRUE(ownEnd->CanConnect(otherEnd));
        EXPECT_TRUE(ownEnd->AttachPath(otherEnd));

        EXPECT_EQ(Positions(*own), c.expected);
        ExpectListed(*own);
        // The other piece is already empty and marked at this point, but its object exists until
        // the frame ends, hence the step before the lookup by name.
        EXPECT_TRUE(other->gameObject()->IsDestroying());
        EXPECT_TRUE(otherEnd->gameObject()->IsDestroying());
        EXPECT_TRUE(other->GetPoints().empty());
        EXPECT_EQ(other->GetValidSpline(), nullptr);
        ASSERT_NE(own->GetValidSpline(), nullptr);
        World::Get().Step(0.02f);
        // Removing the other piece's objects must not take along the points that moved over.
        EXPECT_EQ(own->GetPointCount(), 6);
        EXPECT_EQ(World::Find("Road2"), nullptr);
        World::Reset();
    }
}

// Unlike Attach, Smooth leaves two separate pieces. It moves both ends to their midpoint and lines
// up the neighbours, so that the road continues without a kink whichever ends meet.
TEST(SplinePath, SmoothPutsBothTangentsOnOneLine) {
    struct Case {
        const char* what;
        bool ownStart, otherStart;
    };
    for (const Case c : {Case{"end to start", false, true}, Case{"end to end", false, false},
                         Case{"start to start", true, true}, Case{"start to end", true, false}}) {
        SCOPED_TRACE(c.what);
        SplinePath* own = MakePiece({{-1, 3, 0}, {0, 0, 0}, {2, 1, 0}, {4, -1, 0}, {5, 2, 0}}, "Road1");
        SplinePath* other = MakePiece({{9, 7, 0}, {7, 3, 0}, {8, 6, 0}, {11, 5, 0}}, "Road2");
        PathPoint* a = c.ownStart ? own->GetStartPoint() : own->GetEndPoint();
        PathPoint* b = c.otherStart ? other->GetStartPoint() : other->GetEndPoint();
        const Vec3 mid = (a->transform().position() + b->transform().position()) * 0.5f;
        EXPECT_TRUE(a->Smooth(b));

        EXPECT_EQ(a->transform().position(), mid);
        EXPECT_EQ(b->transform().position(), mid);
        // The curve's tangent at a point runs from its predecessor to its successor.
        auto tangent = [](const SplinePath& piece, int i) {
            return piece.GetPoints()[i + 1]->transform().position() -
                   piece.GetPoints()[i - 1]->transform().position();
        };
        // An end point has index 1 or count − 2, so both neighbours read by the lambda exist.
        const Vec3 ta = tangent(*own, a->index);
        const Vec3 tb = tangent(*other, b->index);
        // The cross product vanishes for tangents in the same or in opposite directions, which
        // covers pieces that run against each other. It would also vanish for a zero tangent, so
        // the next check demands some length.
        EXPECT_NEAR(Vec3::Cross(ta, tb).Length(), 0, 1e-4f);
        EXPECT_GT(ta.Length(), 0.1f);
        // The spline follows the moved points.
        ExpectNear(c.ownStart ? own->spline.GetFirstPoint() : own->spline.GetLastPoint(), mid);
        World::Reset();
    }
}

TEST(SplinePath, JoiningIsRefusedUnlessTwoEndsOfLongEnoughPieces) {
    const std::vector<Vec3> five{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    const std::vector<Vec3> three{{5, 0, 0}, {6, 0, 0}, {7, 0, 0}};
    struct Case {
        const char* what;
        std::vector<Vec3> other;
        int ownIndex, otherIndex;
        bool samePiece;
    };
    // In a piece of five the ends are points 1 and 3. Each case breaks one condition: one point is
    // no end, one piece is too short to have a curve, or both ends belong to the same piece.
    const std::vector<Case> cases{
        {"a middle point", five, 2, 1, false},
        {"an outer control point", five, 3, 0, false},
        {"a piece of three points", three, 3, 1, false},
        {"both ends of one piece", five, 3, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SplinePath* own = MakePiece(five, "Road1");
        SplinePath* other = c.samePiece ? own : MakePiece(c.other, "Road2");
        PathPoint* a = own->GetPoints()[c.ownIndex];
        PathPoint* b = other->GetPoints()[c.otherIndex];
        const std::vector<Vec3> ownBefore = Positions(*own);
        const std::vector<Vec3> otherBefore = Positions(*other);
        // Attach and Smooth share the same conditions and throw before moving anything, as the
        // compared positions show.
        EXPECT_THROW(own->Attach(a, b), std::invalid_argument);
        EXPECT_THROW(own->Smooth(a, b), std::invalid_argument);
        EXPECT_EQ(Positions(*own), ownBefore);
        EXPECT_EQ(Positions(*other), otherBefore);
        EXPECT_FALSE(other->gameObject()->IsDestroying());
        // The point-level calls answer false instead of throwing. They are compared for the other
        // three cases only. Building a std::string makes this a comparison of text, not of
        // pointers.
        if (c.what != std::string("a piece of three points")) {
            EXPECT_FALSE(a->CanConnect(b));
            EXPECT_FALSE(a->AttachPath(b));
        }
        World::Reset();
    }
}

TEST(SplinePath, DestroyedPointLeavesAtOnceAndItsObjectAtTheFrameEnd) {
    SplinePath* piece = MakePiece(kSix);
    PathPoint* p = piece->GetPoints()[2];
    piece->DestroyPoint(p);
    EXPECT_EQ(piece->GetPointCount(), 5);
    EXPECT_EQ(p->path(), nullptr);
    EXPECT_EQ(p->transform().parent(), nullptr);
    EXPECT_EQ(piece->transform().childCount(), 5);
    ExpectListed(*piece);
    // The handle tells whether the object still lives, so the raw pointer p need not be touched
    // after the step.
    Ref<GameObject> go(p->gameObject());
    EXPECT_TRUE(go.alive());
    World::Get().Step(0.02f);
    EXPECT_FALSE(go.alive());
    // The count stays at 5: the object's end does not remove a second point.
    EXPECT_EQ(piece->GetPointCount(), 5);
}

TEST(SplinePath, ClonePointCopiesPlaceAndNameOutsideTheList) {
    SplinePath* piece = MakePiece(kSix);
    // The copy drops a trailing "(Clone)", so names do not grow with repeated cloning.
    piece->GetPoints()[3]->gameObject()->name = "SP1.2(Clone)";
    PathPoint* copy = piece->ClonePoint(3);
    EXPECT_EQ(copy->gameObject()->name, "SP1.2");
    EXPECT_EQ(copy->transform().position(), kSix[3]);
    // The copy carries the index of its original but belongs to no piece; the list changes only
    // when it is added.
    EXPECT_EQ(copy->index, 3);
    EXPECT_EQ(copy->path(), nullptr);
    EXPECT_EQ(piece->GetPointCount(), 6);
    EXPECT_THROW(piece->ClonePoint(6), std::invalid_argument);
}

TEST(SplinePath, ExtractPointsEmptiesThePiece) {
    SplinePath* piece = MakePiece(kSix);
    // The points survive the call, detached and in their old order and places, while the piece
    // loses its list, children and curve.
    const std::vector<PathPoint*> old = piece->ExtractPoints();
    ASSERT_EQ(old.size(), 6u);
    EXPECT_TRUE(piece->GetPoints().empty());
    EXPECT_EQ(piece->GetValidSpline(), nullptr);
    EXPECT_EQ(piece->transform().childCount(), 0);
    for (size_t i = 0; i < old.size(); ++i) {
        EXPECT_EQ(old[i]->path(), nullptr);
        EXPECT_EQ(old[i]->transform().position(), kSix[i]);
    }
}

TEST(SplinePath, AutoRenamePointsNamesTheRoles) {
    struct Case {
        const char* piece;
        std::vector<std::string> expected;
    };
    // The prefix is "SP" followed by the piece's name from its first digit on: "Road12" gives
    // "SP12", "R2d2" gives "SP2d2", and a name without digits gives plain "SP". Middle points are
    // numbered from 1.
    const std::vector<Case> cases{
        {"Road12", {"SP12.Ctrl1", "SP12.Begin", "SP12.1", "SP12.2", "SP12.End", "SP12.Ctrl2"}},
        {"Road", {"SP.Ctrl1", "SP.Begin", "SP.1", "SP.2", "SP.End", "SP.Ctrl2"}},
        {"R2d2", {"SP2d2.Ctrl1", "SP2d2.Begin", "SP2d2.1", "SP2d2.2", "SP2d2.End", "SP2d2.Ctrl2"}},
    };
    for (const Case& c : cases) {
        SplinePath* piece = MakePiece(kSix, c.piece);
        piece->AutoRenamePoints();
        EXPECT_EQ(Names(*piece), c.expected) << c.piece;
    }
}

TEST(SplinePath, AlignPointsPutsTheLowestIndexFirstAndOthersOnItsDepth) {
    SplinePath* piece = MakePiece({{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}});
    std::vector<GameObject*> objects;
    for (int i : {2, 3, 1, 0})
        objects.push_back(piece->GetPoints()[i]->gameObject());
    std::vector<GameObject*> one{objects[0]};
    SplinePath::AlignPoints(one);
    // A list of one has nothing to align with, so the point keeps its depth of 3.
    EXPECT_EQ(objects[0]->transform().position().z, 3.0f);

    SplinePath::AlignPoints(objects);
    // The list is passed by reference and reordered. Point 0, last in the list, changes places
    // with point 2, and its depth of 1 is given to all the others.
    EXPECT_EQ(objects[0], piece->GetPoints()[0]->gameObject());
    EXPECT_EQ(objects[3], piece->GetPoints()[2]->gameObject());
    for (const GameObject* go : objects)
        EXPECT_EQ(go->transform().position().z, 1.0f);
}

TEST(SplinePath, LayoutToolQueries) {
    SplinePath* piece = MakePiece(kSix);
    // The first call notices that the child count differs from the stored one and stores 6; the
    // second finds no difference.
    EXPECT_TRUE(piece->NeedToRecalculateIndices());
    EXPECT_FALSE(piece->NeedToRecalculateIndices());
    EXPECT_EQ(piece->prev_child_count, 6);
    EXPECT_FALSE(piece->IsSelected());
    piece->prev_smooth = piece->smooth;
    EXPECT_FALSE(piece->IsSmoothChanged());
    piece->smooth = -3;
    EXPECT_TRUE(piece->IsSmoothChanged());
    piece->CheckBoundsOfSmooth();
    // The lower bound is 1, so −3 is raised to it.
    EXPECT_EQ(piece->smooth, 1);

    SplinePath* lone = MakePiece({{0, 0, 0}});
    // A single child updates the stored count but asks for no renumbering.
    EXPECT_FALSE(lone->NeedToRecalculateIndices());
    EXPECT_EQ(lone->prev_child_count, 1);
}

} // namespace
} // namespace bd
