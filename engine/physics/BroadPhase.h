#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Narrowphase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bd {

class Collider;
class Transform;

// A uniform grid over the XY plane that finds the colliders near a box or along a swept sphere.
// The grid wraps: cell (x, y) of the unbounded plane is kept in slot (x mod 128, y mod 128), so a
// world of any size uses it and far cells that share a slot only cost a bounds test. Every collider
// sits in all the cells its bounds cover; colliders that cover too many cells, or have no finite
// bounds, are kept in a short list that every query tests.
class BroadPhase final {
public:
    static constexpr float kCellSize = 1.0f;
    static constexpr int kCellsPerSide = 128; // slots per side of the wrapped grid
    static constexpr int kMaxCellsPerProxy = 64;
    // A sweep longer than this many columns tests every collider instead of marching cells.
    static constexpr int kMaxSweepColumns = 4 * kCellsPerSide;

    struct Proxy {
        Collider* collider = nullptr;
        const Transform* transform = nullptr;
        Mat4 placed; // the transform matrix the shape was computed from
        WorldShape shape;
        Aabb bounds;
        int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1; // covered cells; empty when an outlier
        bool outlier = false;
        bool dirty = true;
        uint32_t changes = 0; // the transform's change count when `placed` was checked
        uint32_t stamp = 0;
    };

    BroadPhase() = default;
    BroadPhase(const BroadPhase&) = delete;
    BroadPhase& operator=(const BroadPhase&) = delete;

    // Registers a collider; the answer is its slot.
    int Add(Collider* c);
    void Remove(int id);
    // The collider's size, centre or kind changed: recompute it at the next sync.
    void MarkDirty(int id) { proxies_[static_cast<size_t>(id)].dirty = true; }
    // Brings every slot up to date with its transform; a slot whose transform did not change costs one
    // compare of its change count.
    void Sync();
    void SyncOne(int id);
    const Proxy& Get(int id) const { return proxies_[static_cast<size_t>(id)]; }
    void Clear();
    // Every registered collider, by slot.
    std::vector<Collider*> Colliders() const;

    // Calls fn(proxy) once for each registered proxy whose cells meet `box`, outliers included.
    template <class Fn> void QueryBox(const Aabb& box, Fn&& fn);
    // Calls fn(proxy) once for each proxy that a sphere of `radius` moving from `from` along the unit
    // `dir` for `length` may touch, in the order of travel by cell column. fn answers the distance
    // beyond which no more proxies are wanted (infinity for all of them).
    template <class Fn> void QuerySweep(Vec3 from, Vec3 dir, float length, float radius, Fn&& fn);

private:
    // The cell of a coordinate on the unbounded plane (kept within +-1e9 cells).
    static int CellOf(float v) {
        if constexpr (kCellSize == 1.0f) {
            // Well inside the clamp the floor is the truncation, one less below a whole number.
            if (v > -1e9f && v < 1e9f) {
                const int t = static_cast<int>(v);
                return static_cast<float>(t) > v ? t - 1 : t;
            }
        }
        const double c = std::floor(static_cast<double>(v) / kCellSize);
        return static_cast<int>(std::clamp(c, -1e9, 1e9));
    }
    static float CellStart(int c) { return static_cast<float>(static_cast<double>(c) * kCellSize); }
    static int Slot(int c) { return ((c % kCellsPerSide) + kCellsPerSide) % kCellsPerSide; }
    std::vector<int>& Cell(int cx, int cy) {
        return cells_[static_cast<size_t>(Slot(cy) * kCellsPerSide + Slot(cx))];
    }
    // Cells from c0 to c1, at most one turn of the wrapped grid.
    static int LastCell(int c0, int c1) { return c1 - c0 >= kCellsPerSide ? c0 + kCellsPerSide - 1 : c1; }
    void Insert(int id);
    void Unlink(int id);
    void RecomputeOccupied();
    void GrowOccupied(const Aabb& b);
    uint32_t NextStamp();

    std::vector<Proxy> proxies_;
    std::vector<int> free_;
    std::vector<std::vector<int>> cells_;
    std::vector<int> outliers_;
    Aabb occupied_{}; // union of the bounds of the proxies in the grid
    bool occupiedStale_ = false;
    int inGrid_ = 0;
    uint32_t stamp_ = 0;
};

template <class Fn> void BroadPhase::QueryBox(const Aabb& box, Fn&& fn) {
    uint32_t stamp = NextStamp();
    if (inGrid_ > 0 && box.Overlaps(occupied_)) {
        // Only the part of the box where colliders are.
        int x0 = CellOf(std::max(box.min.x, occupied_.min.x)),
            x1 = CellOf(std::min(box.max.x, occupied_.max.x));
        int y0 = CellOf(std::max(box.min.y, occupied_.min.y)),
            y1 = CellOf(std::min(box.max.y, occupied_.max.y));
        x1 = LastCell(x0, x1);
        y1 = LastCell(y0, y1);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                for (int id : Cell(cx, cy)) {
                    Proxy& p = proxies_[static_cast<size_t>(id)];
                    if (p.stamp == stamp) continue;
                    p.stamp = stamp;
                    if (p.bounds.Overlaps(box)) fn(static_cast<const Proxy&>(p));
                }
    }
    for (int id : outliers_) {
        const Proxy& p = proxies_[static_cast<size_t>(id)];
        if (p.bounds.Overlaps(box)) fn(p);
    }
}

template <class Fn> void BroadPhase::QuerySweep(Vec3 from, Vec3 dir, float length, float radius, Fn&& fn) {
    uint32_t stamp = NextStamp();
    float cutoff = length;
    for (int id : outliers_)
        cutoff = std::min(cutoff, fn(static_cast<const Proxy&>(proxies_[static_cast<size_t>(id)])));
    if (inGrid_ == 0) return;

    // Clip the travel to the occupied part of the grid (grown by the sphere).
    float inflate = radius + kCellSize * 1e-3f;
    float t0 = 0, t1 = std::min(length, 1e7f);
    const float o[2] = {from.x, from.y}, d[2] = {dir.x, dir.y};
    const float lo[2] = {occupied_.min.x - inflate, occupied_.min.y - inflate};
    const float hi[2] = {occupied_.max.x + inflate, occupied_.max.y + inflate};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < 1e-9f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return;
            continue;
        }
        float a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (t0 > t1) return;

    // March along the major axis column by column; each column covers the travel that can reach it.
    int u = std::fabs(d[0]) >= std::fabs(d[1]) ? 0 : 1, v = 1 - u;
    float uA = o[u] + d[u] * t0, uB = o[u] + d[u] * t1;
    int c0 = CellOf(std::min(uA, uB) - inflate);
    int c1 = CellOf(std::max(uA, uB) + inflate);
    if (int64_t(c1) - c0 >= kMaxSweepColumns) {
        // A long way through a wide world: every collider once.
        for (Proxy& p : proxies_) {
            if (!p.collider || p.outlier || p.stamp == stamp) continue;
            p.stamp = stamp;
            fn(static_cast<const Proxy&>(p));
        }
        return;
    }
    int step = d[u] >= 0 ? 1 : -1;
    int first = step > 0 ? c0 : c1, last = step > 0 ? c1 : c0;
    for (int c = first;; c += step) {
        float ta = t0, tb = t1;
        if (std::fabs(d[u]) > 1e-9f) {
            float a = (CellStart(c) - inflate - o[u]) / d[u];
            float b = (CellStart(c) + kCellSize + inflate - o[u]) / d[u];
            if (a > b) std::swap(a, b);
            ta = std::max(ta, a);
            tb = std::min(tb, b);
        }
        if (ta > cutoff) break;
        if (ta <= tb) {
            float va = o[v] + d[v] * ta, vb = o[v] + d[v] * tb;
            int r0 = CellOf(std::min(va, vb) - inflate);
            int r1 = LastCell(r0, CellOf(std::max(va, vb) + inflate));
            for (int r = r0; r <= r1; ++r) {
                for (int id : (u == 0 ? Cell(c, r) : Cell(r, c))) {
                    Proxy& p = proxies_[static_cast<size_t>(id)];
                    if (p.stamp == stamp) continue;
                    p.stamp = stamp;
                    cutoff = std::min(cutoff, fn(static_cast<const Proxy&>(p)));
                }
            }
        }
        if (c == last) break;
    }
}

} // namespace bd
