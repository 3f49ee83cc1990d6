/*
 * Samples a curve into a table of chords and answers position queries by distance along them.
 * SetPathPoints passes the control points on, CreateInterpolatedPoints fills positions, running
 * lengths, headings and turns, and MakeBuckets then indexes the finished distances. GetDistancePos
 * finds a chord with FindChordEnd and interpolates on it, so its results lie on the chords between
 * samples. The turns and buckets refer to table entries by index, so all three must be rebuilt
 * together.
 */
#include "road/Spline.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

// Degrees and radians as the road code has always converted them, in single precision.
constexpr float kToDegrees = 57.29578f;
constexpr float kToRadians = 0.017453292f;

// atan2 evaluated in double and rounded once, so headings do not depend on the float libm.
float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

} // namespace

void Spline::SetPathPoints(const std::vector<Vec3>& points, int smooth) {
    smooth_ = std::max(smooth, 1);
    if (points.size() > 3)
        RecaclulateControlPoints(points);
    else
        Clear();
}

void Spline::Clear() {
    control_path_.clear();
    segment_points_.clear();
    length_ = 0;
    buckets_.clear();
    bucketScale_ = 0;
    turns_.clear();
}

// A direct call also accepts 2 or 3 points, which the generator pads to 4 or 5. With 0 or 1 the
// path stays below 4 and the spline is emptied.
void Spline::RecaclulateControlPoints(const std::vector<Vec3>& points) {
    control_path_ = PathControlPointGenerator(points);
    if (control_path_.size() < 4) {
        Clear();
        return;
    }
    CreateInterpolatedPoints();
}

std::vector<Vec3> Spline::PathControlPointGenerator(const std::vector<Vec3>& points) {
    if (points.size() > 3 || points.size() < 2) return points;
    std::vector<Vec3> out;
    out.reserve(points.size() + 2);
    // Mirroring the neighbour through the end gives the curve a direction there: points at x = 0
    // and 2 become -2, 0, 2, 4.
    out.push_back(points[0] + (points[0] - points[1]));
    out.insert(out.end(), points.begin(), points.end());
    const Vec3& last = points[points.size() - 1];
    out.push_back(last + (last - points[points.size() - 2]));
    return out;
}

void Spline::CreateInterpolatedPoints() {
    segment_points_.clear();
    turns_.clear();
    buckets_.clear();
    bucketScale_ = 0;
    const size_t n = control_path_.size();
    if (n < 4) return;
    // Five control points at a smoothness of 20 give 60 entries. With n at least 4 and smoothness
    // at least 1 there are at least 2 entries, so the division by `last` and the use of entry 1
    // below hold.
    const size_t count = static_cast<size_t>(smooth_) * (n - 2);
    segment_points_.resize(count);

    SegmentPoint& first = segment_points_[0];
    first.time_k1 = 0;
    first.pos = control_path_[1];
    first.distance = 0;
    const float last = static_cast<float>(count - 1);
    for (size_t i = 1; i < count; ++i) {
        SegmentPoint& p = segment_points_[i];
        const float t = static_cast<float>(i) / last;
        p.time_k1 = t;
        p.pos = GetTimePos(t);
        p.distance = segment_points_[i - 1].distance + (p.pos - segment_points_[i - 1].pos).Length();
    }
    for (size_t i = 1; i < count; ++i) {
        const Vec3 d = segment_points_[i].pos - segment_points_[i - 1].pos;
        segment_points_[i].azimuth = Atan2(d.y, d.x);
    }
    // No chord arrives at the first entry, so it borrows the heading of the first chord, which
    // makes turns_[1] zero.
    first.azimuth = segment_points_[1].azimuth;
    length_ = segment_points_.back().distance;
    turns_.assign(count, 0.0f);
    for (size_t i = 1; i < count; ++i) {
        const float a0 = segment_points_[i - 1].azimuth * kToDegrees;
        float delta = segment_points_[i].azimuth * kToDegrees - a0;
        // Brings the difference into 0 to 360 and then into the short way round: from 170 to -170
        // degrees the raw -340 becomes 20, and the reverse step gives 340 and then -20.
        delta = math::Clamp(delta - std::floor(delta / 360.0f) * 360.0f, 0.0f, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        turns_[i] = delta;
    }
    MakeBuckets();
}

void Spline::MakeBuckets() {
    buckets_.clear();
    bucketScale_ = 0;
    // Coinciding points give length 0, which would make the scale infinite. The negated test also
    // stops a NaN length.
    if (segment_points_.size() < 2 || !(length_ > 0)) return;
    const size_t parts = segment_points_.size();
    // Sixty entries over a length of 120 give a scale of 0.5, so each part is 2 long and distance
    // 7 falls in part 3.
    bucketScale_ = static_cast<float>(parts) / length_;
    buckets_.resize(parts + 1);
    const auto by_distance = [](float d, const SegmentPoint& p) { return d < p.distance; };
    for (size_t b = 0; b <= parts; ++b) {
        const float from = static_cast<float>(b) / bucketScale_;
        // The search skips entry 0, so a bucket is at least 1 and the entry before it exists. A
        // bucket may equal the table size, meaning no entry lies beyond that distance.
        buckets_[b] = static_cast<int>(
            std::upper_bound(segment_points_.begin() + 1, segment_points_.end(), from, by_distance) -
            segment_points_.begin());
    }
}

namespace {

// The chord end a thread found last, with its table: the balls of a train are looked up one after
// another a few chords apart.
struct ChordHint {
    const SegmentPoint* table = nullptr;
    int end = 0;
};
// One per thread, so const look-ups on several threads do not write to the same hint; all splines
// used on a thread share it.
thread_local ChordHint t_hint;

} // namespace

std::vector<SegmentPoint>::const_iterator Spline::FindChordEnd(float distance) const {
    // Distances never decrease, so the first entry i with d[i-1] <= distance < d[i] is the
    // first one whose distance exceeds it; zero-length chords are passed over.
    const auto by_distance = [](float d, const SegmentPoint& p) { return d < p.distance; };
    const auto begin = segment_points_.begin();
    const int count = static_cast<int>(segment_points_.size());
    const auto at = [&](int i) { return segment_points_[static_cast<size_t>(i)].distance; };
    ChordHint& hint = t_hint;
    // The hint is only a starting guess. Its neighbours are compared with the current distances
    // before an answer is returned, so a table rebuilt at the same address still yields the right
    // chord.
    if (hint.table == segment_points_.data() && hint.end >= 1 && hint.end < count) {
        // A few entries either way from the last answer.
        constexpr int kSteps = 4;
        int i = hint.end;
        // From a last answer of 10 the steps reach ends 6 to 14; anything farther goes to the
        // buckets.
        if (distance < at(i)) {
            for (int k = 0; k < kSteps && i > 1 && distance < at(i - 1); ++k)
                --i;
            // Entry 1 needs no lower check, since it is the smallest end the search can give.
            if (i == 1 || !(distance < at(i - 1))) {
                hint.end = i;
                return begin + i;
            }
        } else {
            for (int k = 0; k < kSteps && i < count && !(distance < at(i)); ++k)
                ++i;
            if (i < count && distance < at(i)) {
                hint.end = i;
                return begin + i;
            }
        }
    }
    auto found = segment_points_.end();
    const float part = distance * bucketScale_;
    bool inPart = false;
    if (!buckets_.empty() && part >= 0 && part < static_cast<float>(buckets_.size() - 1)) {
        const size_t b = static_cast<size_t>(part);
        const int lo = buckets_[b];
        const int hi = buckets_[b + 1];
        // The part's range holds the answer when the entry before it is not beyond the distance
        // and its last entry is; rounding at a part's edge can move it, then the whole table is
        // searched.
        if (at(lo - 1) <= distance && (hi >= count || distance < at(hi))) {
            // The range runs one past `hi`, because `hi` itself can be the answer.
            found = std::upper_bound(begin + lo, hi >= count ? segment_points_.end() : begin + hi + 1,
                                     distance, by_distance);
            inPart = true;
        }
    }
    if (!inPart) found = std::upper_bound(begin + 1, segment_points_.end(), distance, by_distance);
    hint.table = segment_points_.data();
    // May equal the table size after a failed search; the range check on the next call then
    // ignores the hint.
    hint.end = static_cast<int>(found - begin);
    return found;
}

Vec3 Spline::GetTimePos(float t) const {
    const int n = static_cast<int>(control_path_.size());
    if (n < 4) return Vec3::Zero();
    const int sections = n - 3;
    const float u = t * static_cast<float>(sections);
    // At t = 1 the floor gives one section too many; the clamp keeps the last section with s = 1.
    // With 6 control points, t = 0.5 gives u = 1.5, so k = 1 and s = 0.5, halfway through the
    // section from point 2 to point 3.
    const int k = std::clamp(static_cast<int>(std::floor(u)), 0, n - 4);
    const float s = u - static_cast<float>(k);

    const Vec3& p0 = control_path_[k];
    const Vec3& p1 = control_path_[k + 1];
    const Vec3& p2 = control_path_[k + 2];
    const Vec3& p3 = control_path_[k + 3];
    const float s2 = s * s;
    const float s3 = s * s * s;
    // At s = 0 this reduces to p1 and at s = 1 to p2, so neighbouring sections meet at their
    // shared control point.
    return 0.5f * ((2.0f * p1) + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * s3);
}

Vec3 Spline::GetDistancePos(float distance, float& heading) const {
    if (segment_points_.empty()) {
        heading = 0;
        return Vec3::Zero();
    }
    // Both ends return the control point itself, free of sampling error; a non-empty table implies
    // at least 4 control points.
    if (distance <= 0) {
        heading = segment_points_.front().azimuth;
        return control_path_[1];
    }
    if (distance >= length_) {
        heading = segment_points_.back().azimuth;
        return control_path_[control_path_.size() - 2];
    }
    auto it = FindChordEnd(distance);
    if (it == segment_points_.end()) { // only a NaN distance gets here
        heading = 0;
        return Vec3::Zero();
    }
    const SegmentPoint& b = *it;
    const SegmentPoint& a = *(it - 1);
    // The chord found satisfies a.distance <= distance < b.distance, so the divisor is above zero.
    const float f = math::Clamp01((distance - a.distance) / (b.distance - a.distance));

    const float a0 = a.azimuth * kToDegrees;
    const float delta = turns_[static_cast<size_t>(it - segment_points_.begin())];
    // Adding a share of the stored turn avoids averaging across the 180 degree seam: from 170 with
    // a turn of 20, halfway gives 180 and not 0. The result is not wrapped, so it can pass 180
    // degrees.
    heading = (a0 + f * delta) * kToRadians;
    return a.pos + (b.pos - a.pos) * f;
}

Vec3 Spline::GetFirstPoint() const {
    return control_path_.size() >= 4 ? control_path_[1] : Vec3::Zero();
}

Vec3 Spline::GetLastPoint() const {
    return control_path_.size() >= 4 ? control_path_[control_path_.size() - 2] : Vec3::Zero();
}

float Spline::CalcAzimuth(Vec3 direction) {
    return Atan2(direction.y, direction.x);
}

} // namespace bd
