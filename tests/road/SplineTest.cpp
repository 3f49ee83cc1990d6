/*
 * Checks the table a Spline builds from control points and the position and heading it reads back
 * by distance. The tests build a curve through SetPathPoints, then compare its table, length and
 * look-ups with values worked out by hand or by a slower walk through the same table. Table
 * entries run from the second control point to the last but one and carry a running distance, on
 * which the look-up interpolates. Headings are in radians, so comparing interpolated ones must
 * allow for the jump from π to −π.
 */
#include "road/Spline.h"

#include "tests/support/RoadFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bd {
namespace {

// Four points are the least that give a table; with three or fewer the returned spline is empty.
Spline Build(const std::vector<Vec3>& points, int smooth = Spline::kDefaultSmooth) {
    Spline s;
    s.SetPathPoints(points, smooth);
    return s;
}

// Wraps an angle difference into (−π, π].
double Wrap(double a) {
    // Whole turns are taken off until the angle fits: 3.5 becomes 3.5 − 2π, about −2.78. The
    // second loop includes its bound, so exactly −π comes out as π and a half turn has a single
    // form.
    while (a > M_PI)
        a -= 2 * M_PI;
    while (a <= -M_PI)
        a += 2 * M_PI;
    return a;
}

// The outer two points only shape the curve: with four points it runs from pts[1] to pts[2]. The
// 40 entries are two inner points times the default density of 20.
TEST(Spline, FourPointsGiveSmoothEntriesPerInnerPoint) {
    const std::vector<Vec3> pts{{-1, 0, 0}, {0, 0, 0}, {3, 4, 0}, {5, 5, 0}};
    Spline s = Build(pts);
    ASSERT_EQ(s.GetSegments().size(), 40u);
    EXPECT_EQ(s.GetSegments().front().pos, pts[1]);
    EXPECT_EQ(s.GetSegments().front().time_k1, 0.0f);
    EXPECT_EQ(s.GetSegments().front().distance, 0.0f);
    EXPECT_EQ(s.GetSegments().back().time_k1, 1.0f);
    EXPECT_EQ(s.GetSegments().back().pos, pts[2]);
    EXPECT_EQ(s.GetLength(), s.GetSegments().back().distance);
    EXPECT_EQ(s.GetFirstPoint(), pts[1]);
    EXPECT_EQ(s.GetLastPoint(), pts[2]);
    // No chord leads up to the first entry, so it takes the heading of the first chord, the same
    // as entry 1.
    EXPECT_EQ(s.GetSegments()[0].azimuth, s.GetSegments()[1].azimuth);
}

TEST(Spline, TableSizeFollowsSmoothAndPointCount) {
    struct Case {
        int points, smooth;
        size_t entries;
    };
    // The table holds (points − 2) × smooth entries: 7 points at 13 give 5 × 13 = 65, and 10
    // points at 3 give 8 × 3 = 24.
    for (Case c : {Case{4, 1, 2}, Case{5, 20, 60}, Case{7, 13, 65}, Case{10, 3, 24}}) {
        std::vector<Vec3> pts;
        for (int i = 0; i < c.points; ++i)
            pts.push_back({static_cast<float>(i), static_cast<float>(i * i), 0});
        Spline s = Build(pts, c.smooth);
        EXPECT_EQ(s.GetSegments().size(), c.entries) << c.points << " points, smooth " << c.smooth;
        EXPECT_EQ(s.GetSmooth(), c.smooth);
    }
}

TEST(Spline, DistancesNeverDecreaseAndSumTheChords) {
    Spline s = Build(RoadLayouts::Bend().front().points);
    const auto& seg = s.GetSegments();
    for (size_t i = 1; i < seg.size(); ++i) {
        EXPECT_GE(seg[i].distance, seg[i - 1].distance);
        // Equality is exact because the running sum grows by this same addition, one chord at a
        // time; summing in another order could round differently.
        EXPECT_EQ(seg[i].distance, seg[i - 1].distance + (seg[i].pos - seg[i - 1].pos).Length());
    }
}

TEST(Spline, ThreePointsOrFewerLeaveItEmpty) {
    for (int n = 0; n <= 3; ++n) {
        // A filled table goes in first, so the short list has to clear it and not merely fail to
        // build a new one.
        Spline s = Build(RoadLayouts::Straight().front().points);
        std::vector<Vec3> pts(static_cast<size_t>(n), Vec3{1, 2, 3});
        s.SetPathPoints(pts, 20);
        EXPECT_FALSE(s.HasTable()) << n;
        EXPECT_TRUE(s.GetControlPath().empty()) << n;
        EXPECT_EQ(s.GetLength(), 0.0f) << n;
    }
}

TEST(Spline, EmptySplineAnswersOriginAndHeadingZero) {
    Spline s;
    // Starting at 5 shows that the look-up writes the heading even without a table; the caller's
    // old value must not survive.
    float heading = 5;
    EXPECT_EQ(s.GetDistancePos(3, heading), Vec3::Zero());
    EXPECT_EQ(heading, 0.0f);
    EXPECT_EQ(s.GetTimePos(0.5f), Vec3::Zero());
    EXPECT_EQ(s.GetLength(), 0.0f);
    EXPECT_EQ(s.GetFirstPoint(), Vec3::Zero());
}

TEST(Spline, SmoothOfZeroOrLessCountsAsOne) {
    // Density 1 gives one entry per inner point, here x = 0, 1 and 2, hence three entries and a
    // length of 2.
    const std::vector<Vec3> pts{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    for (int smooth : {0, -4}) {
        Spline s = Build(pts, smooth);
        EXPECT_EQ(s.GetSmooth(), 1);
        EXPECT_EQ(s.GetSegments().size(), 3u);
        EXPECT_EQ(s.GetLength(), 2.0f);
    }
}

TEST(Spline, ControlPointGeneratorMirrorsOuterPointsOfShortLists) {
    using V = std::vector<Vec3>;
    // The added first point is 2·p0 − p1, here (−1, −2, 0), and the added last one is 2·p1 − p0,
    // here (2, 4, 0). They become the outer pair, so the curve can run through all the points
    // given.
    EXPECT_EQ(Spline::PathControlPointGenerator(V{{0, 0, 0}, {1, 2, 0}}),
              (V{{-1, -2, 0}, {0, 0, 0}, {1, 2, 0}, {2, 4, 0}}));
    EXPECT_EQ(Spline::PathControlPointGenerator(V{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}),
              (V{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}}));
    // Four points already have an outer pair, so the list comes back unchanged.
    const V four{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 1, 0}};
    EXPECT_EQ(Spline::PathControlPointGenerator(four), four);
}

// Evenly spaced collinear control points make the curve a straight line walked at constant
// speed. Spacings and densities are chosen so every table entry is a power-of-two fraction, so
// the float results are exact: position = start + distance along the direction.
TEST(Spline, StraightEvenRoadIsExactlyLinear) {
    struct Case {
        int points, smooth;
        Vec3 step;
    };
    const Case cases[] = {
        {5, 3, {1, 0, 0}},    // 9 entries a quarter apart
        {7, 13, {2, 0, 0}},   // 65 entries an eighth apart
        {5, 3, {0, 0.5f, 0}}, // along y
        {7, 13, {0, -4, 0}},  // along −y
        {5, 3, {-2, 0, 0}},   // along −x
    };
    // Factors of the spacing, up to 2. That is the whole length of the five-point rows (5 − 3
    // spacings) and half that of the seven-point ones.
    const float distances[] = {0.0f, 0.01f, 0.1f, 0.25f, 0.3f, 0.5f, 0.7f, 1.0f, 1.3f, 1.75f, 1.999f, 2.0f};
    for (const Case& c : cases) {
        std::vector<Vec3> pts;
        for (int i = 0; i < c.points; ++i)
            pts.push_back(c.step * static_cast<float>(i));
        Spline s = Build(pts, c.smooth);
        const float spacing = c.step.Length();
        const Vec3 dir = c.step / spacing;
        ASSERT_EQ(s.GetLength(), spacing * static_cast<float>(c.points - 3));
        const float azimuth = Spline::CalcAzimuth(dir);
        for (const SegmentPoint& p : s.GetSegments())
            EXPECT_EQ(p.azimuth, azimuth);
        for (float k : distances) {
            const float d = k * spacing;
            float heading = 99;
            const Vec3 pos = s.GetDistancePos(d, heading);
            EXPECT_EQ(pos.x, pts[1].x + dir.x * d) << "distance " << d;
            EXPECT_EQ(pos.y, pts[1].y + dir.y * d) << "distance " << d;
            EXPECT_EQ(pos.z, 0.0f);
            // The position is exact here, but the heading is interpolated in degrees and turned
            // back into radians, which can cost a rounding.
            EXPECT_NEAR(heading, azimuth, 1e-6f);
        }
    }
}

TEST(Spline, DefaultStraightRoadIsLinearWithinRounding) {
    // With 20 entries per inner point the number of chords is odd, so the entries miss the
    // power-of-two fractions and x needs a tolerance. y and the heading stay exact, as the chords
    // lie along the x axis.
    Spline s = Build(RoadLayouts::Straight(100, 4).front().points);
    EXPECT_NEAR(s.GetLength(), 100.0f, 1e-3f);
    for (float d = 0; d <= 100; d += 3.7f) {
        float heading;
        const Vec3 pos = s.GetDistancePos(d, heading);
        EXPECT_NEAR(pos.x, d, 2e-3f);
        EXPECT_EQ(pos.y, 0.0f);
        EXPECT_EQ(heading, 0.0f);
    }
}

TEST(Spline, LookUpsAtAndBeyondTheEndsClampToTheCurve) {
    Spline s = Build(RoadLayouts::Bend().front().points);
    const auto& seg = s.GetSegments();
    struct Case {
        float distance;
        bool atStart;
    };
    // Zero and below give the first point, the length and above the last one, infinity included.
    // The stored end headings must come back unchanged, hence the exact comparison.
    for (Case c : {Case{0, true}, Case{-5, true}, Case{-0.0001f, true}, Case{s.GetLength(), false},
                   Case{s.GetLength() + 1, false}, Case{std::numeric_limits<float>::infinity(), false}}) {
        float heading = 99;
        const Vec3 pos = s.GetDistancePos(c.distance, heading);
        EXPECT_EQ(pos, c.atStart ? s.GetFirstPoint() : s.GetLastPoint()) << c.distance;
        EXPECT_EQ(heading, c.atStart ? seg.front().azimuth : seg.back().azimuth) << c.distance;
    }
}

TEST(Spline, NaNDistanceAnswersZero) {
    Spline s = Build(RoadLayouts::Bend().front().points);
    float heading = 99;
    // Comparisons with NaN are false, so NaN lies neither before the start nor past the end. The
    // answer is the origin with heading 0, not one of the clamped ends.
    EXPECT_EQ(s.GetDistancePos(std::numeric_limits<float>::quiet_NaN(), heading), Vec3::Zero());
    EXPECT_EQ(heading, 0.0f);
}

TEST(Spline, HalfwayBetweenEntriesIsTheirMidpoint) {
    Spline s = Build(RoadLayouts::Bend().front().points);
    const auto& seg = s.GetSegments();
    // Takes the first chord, an early one, one in the middle and the last. i names the chord's far
    // entry, so it cannot be 0.
    for (size_t i : {size_t{1}, size_t{7}, seg.size() / 2, seg.size() - 1}) {
        const SegmentPoint& a = seg[i - 1];
        const SegmentPoint& b = seg[i];
        const float d = a.distance + (b.distance - a.distance) * 0.5f;
        float heading;
        const Vec3 pos = s.GetDistancePos(d, heading);
        const Vec3 mid = (a.pos + b.pos) * 0.5f;
        EXPECT_NEAR(pos.x, mid.x, 1e-5f) << i;
        EXPECT_NEAR(pos.y, mid.y, 1e-5f) << i;
        const double expected = a.azimuth + 0.5 * Wrap(double(b.azimuth) - a.azimuth);
        // Near the half turn the two angles may differ by a whole turn, so the difference is
        // wrapped: 3.15 against −3.13 is 6.28 apart as numbers but about 0.003 as angles.
        EXPECT_NEAR(Wrap(heading - expected), 0.0, 1e-4) << i;
    }
}

TEST(Spline, HeadingCrossesHalfTurnTheShortWay) {
    Spline s = Build(RoadLayouts::Bend().front().points);
    const auto& seg = s.GetSegments();
    // The entries where the heading jumps from about +π to about −π.
    size_t jump = 0;
    for (size_t i = 1; i < seg.size(); ++i)
        if (seg[i - 1].azimuth > 2.5f && seg[i].azimuth < -2.5f) jump = i;
    // Zero can stand for "not found", since the search starts at entry 1.
    ASSERT_GT(jump, 0u);
    const SegmentPoint& a = seg[jump - 1];
    const SegmentPoint& b = seg[jump];
    for (float f : {0.0f, 0.25f, 0.5f, 0.75f, 0.99f}) {
        float heading;
        s.GetDistancePos(a.distance + (b.distance - a.distance) * f, heading);
        EXPECT_GT(std::fabs(heading), 2.5f) << "f " << f; // never swings through 0
        // Neither side is wrapped, because the look-up lets the heading run past π inside a chord.
        // From 170° to −170° the turn is 20°, so f = 0.75 gives 185° and not −175°.
        const double expected = a.azimuth + f * Wrap(double(b.azimuth) - a.azimuth);
        EXPECT_NEAR(heading, expected, 1e-4) << "f " << f;
    }
    // Walking the bend, the heading (unwrapped) only turns left.
    float prev;
    s.GetDistancePos(0, prev);
    double turned = 0;
    for (float d = 0.1f; d < s.GetLength(); d += 0.1f) {
        float h;
        s.GetDistancePos(d, h);
        // Without wrapping, the crossing from π to −π would count as a turn of almost −2π. The
        // small negative allowance below is for rounding.
        const double step = Wrap(double(h) - prev);
        EXPECT_GE(step, -1e-4) << d;
        turned += step;
        prev = h;
    }
    // The walk stops up to one 0.1 step short of the end, so the sum may miss a little of the
    // 210°.
    EXPECT_NEAR(turned, 210.0 * M_PI / 180.0, 0.05);
}

TEST(Spline, ZeroLengthChordsAreSkipped) {
    // Four equal control points in a row make a stretch of the curve stand still.
    const std::vector<Vec3> pts{{0, 0, 0},  {5, 0, 0},  {10, 0, 0}, {10, 0, 0},
                                {10, 0, 0}, {10, 0, 0}, {15, 0, 0}, {20, 0, 0}};
    // Eight points at density 4 give 6 × 4 = 24 entries, enough for several to fall where the four
    // control points coincide. The chords between those have length zero, and interpolating by
    // such a length would divide by zero.
    Spline s = Build(pts, 4);
    const auto& seg = s.GetSegments();
    int zeroChords = 0;
    float still = -1;
    for (size_t i = 1; i < seg.size(); ++i)
        if (seg[i].distance == seg[i - 1].distance) {
            ++zeroChords;
            still = seg[i].distance;
        }
    ASSERT_GE(zeroChords, 2) << "fixture has no zero-length chord";
    float heading;
    // At the standing stretch's distance the look-up takes the chord leaving it.
    EXPECT_EQ(s.GetDistancePos(still, heading), (Vec3{10, 0, 0}));
    const Vec3 after = s.GetDistancePos(still + 0.01f, heading);
    EXPECT_NEAR(after.x, 10.0f, 0.02f);
    EXPECT_NE(after, (Vec3{10, 0, 0}));
    for (float d = 0; d < s.GetLength(); d += 0.05f) {
        const Vec3 p = s.GetDistancePos(d, heading);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(heading)) << d;
    }
}

TEST(Spline, RebuildReplacesTheWholeTable) {
    Spline s = Build(RoadLayouts::Bend().front().points);
    // Three inner points at density 5 give 15 entries; anything left over from the bend would show
    // in the count or the length.
    s.SetPathPoints(RoadLayouts::Straight(10, 2).front().points, 5);
    EXPECT_EQ(s.GetSegments().size(), 15u);
    EXPECT_NEAR(s.GetLength(), 10.0f, 1e-4f);
    s.Clear();
    EXPECT_FALSE(s.HasTable());
    EXPECT_EQ(s.GetLength(), 0.0f);
}

TEST(Spline, AzimuthIsTheChordAngleInThePlane) {
    // Height is ignored: a chord that rises by 5 still heads along x. Angles count from the x axis
    // toward y, and −x is +π.
    EXPECT_EQ(Spline::CalcAzimuth({1, 0, 5}), 0.0f);
    EXPECT_FLOAT_EQ(Spline::CalcAzimuth({0, 1, 0}), kPi / 2);
    EXPECT_FLOAT_EQ(Spline::CalcAzimuth({-1, 0, 0}), kPi);
    EXPECT_FLOAT_EQ(Spline::CalcAzimuth({1, -1, 0}), -kPi / 4);
}

// The look-up lands on the chord a plain walk through the table finds, for every distance: at
// each entry, just before and after it, and between, on bends, uneven and standing stretches, in
// any order; position and heading are those of that chord.
TEST(Spline, LookUpFindsTheChordOfAPlainWalk) {
    const std::vector<Vec3> standing{{0, 0, 0},  {5, 0, 0},  {10, 0, 0}, {10, 0, 0},
                                     {10, 0, 0}, {10, 0, 0}, {15, 0, 0}, {20, 0, 0}};
    const std::vector<Vec3> uneven{{0, 0, 0},  {0.1f, 0, 0},  {0.2f, 0.1f, 0},
                                   {30, 4, 0}, {30.5f, 9, 0}, {31, 40, 0}};
    // The braced list lives as long as the loop, so the reference s stays valid throughout it.
    for (const Spline& s :
         {Build(RoadLayouts::Bend().front().points), Build(standing, 4), Build(uneven, 7)}) {
        const auto& seg = s.GetSegments();
        std::vector<float> distances;
        for (const SegmentPoint& p : seg) {
            distances.push_back(p.distance);
            // At distance 0 this gives a negative value, and the next line gives one past the end
            // at the last entry; the filter in the checking loop drops both.
            distances.push_back(std::nextafter(p.distance, -1.0f));
            distances.push_back(std::nextafter(p.distance, s.GetLength() + 1));
        }
        for (int i = 1; i < 1000; ++i)
            distances.push_back(s.GetLength() * static_cast<float>(i) / 1000);
        // Backwards too, and back and forth by a few entries, as the balls of a train follow
        // one another.
        const size_t n = distances.size();
        // n is the count before any appending, so this adds the first n values in reverse, and the
        // loop after it jumps about among them; k + 20 < n leaves room for the largest offset, 15.
        // A look-up must give the same answer whatever was asked before it.
        for (size_t k = n; k-- > 0;)
            distances.push_back(distances[k]);
        for (size_t k = 0; k + 20 < n; k += 7)
            for (size_t j : {k + 15, k, k + 9, k + 12, k + 3, k + 4})
                distances.push_back(distances[j]);
        for (float d : distances) {
            // The ends have their own answers, which the clamping test checks. Strictly inside
            // them, a chord that ends beyond d must exist.
            if (!(d > 0 && d < s.GetLength())) continue;
            size_t i = 1;
            // An entry whose distance equals d is passed over, so the chord found starts at or
            // before d and ends beyond it. A zero-length chord is thus never taken, and the
            // division below has a positive divisor.
            while (i < seg.size() && !(d < seg[i].distance))
                ++i;
            ASSERT_LT(i, seg.size()) << d;
            const SegmentPoint& a = seg[i - 1];
            const SegmentPoint& b = seg[i];
            const float f = std::clamp((d - a.distance) / (b.distance - a.distance), 0.0f, 1.0f);
            const Vec3 expected = a.pos + (b.pos - a.pos) * f;
            // The heading turns from a's toward b's the short way, in degrees.
            const float a0 = a.azimuth * 57.29578f;
            float turn = b.azimuth * 57.29578f - a0;
            // Brings the turn into one circle, then to the shorter side. From −170° to 170° is
            // 340°, which is over 180° and becomes −20°; from 170° to −170° is −340° and becomes
            // 20°.
            turn = std::clamp(turn - std::floor(turn / 360.0f) * 360.0f, 0.0f, 360.0f);
            if (turn > 180.0f) turn -= 360.0f;
            const float expectedHeading = (a0 + f * turn) * 0.017453292f;
            float heading;
            const Vec3 pos = s.GetDistancePos(d, heading);
            // Equality is exact, so the arithmetic above has to match the look-up's operations and
            // constants; regrouping either could change the last bit.
            EXPECT_TRUE(pos.x == expected.x && pos.y == expected.y && pos.z == expected.z) << d;
            EXPECT_EQ(heading, expectedHeading) << d;
        }
    }
}

} // namespace
} // namespace bd
