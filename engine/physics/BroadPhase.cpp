/*
 * Caches a world shape and bounds for each collider and files its slot number in the grid cells
 * those bounds cover, or in the outlier list. Sync refreshes the slots whose transform changed or
 * that were marked dirty, then the union of the bounds in the grid. Queries read these caches and
 * clip to that union without refreshing anything, so Sync has to run between a move and the query
 * that should see it.
 */
#include "engine/physics/BroadPhase.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <bit>
#include <cstring>

namespace bd {

// A query marks each grid proxy it visits with its stamp, so one lying in several cells is
// reported once. 0 is the mark of a fresh proxy and is not handed out.
uint32_t BroadPhase::NextStamp() {
    if (++stamp_ == 0) {
        // Wrapped: clear the old marks so none matches by accident.
        for (Proxy& p : proxies_)
            p.stamp = 0;
        stamp_ = 1;
    }
    return stamp_;
}

int BroadPhase::Add(Collider* c) {
    if (cells_.empty()) cells_.resize(static_cast<size_t>(kCellsPerSide) * kCellsPerSide);
    int id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& p = proxies_[static_cast<size_t>(id)];
    p = Proxy{};
    p.collider = c;
    p.transform = &c->transform();
    // With this set, the Unlink inside SyncOne only searches the outlier list and leaves inGrid_
    // alone.
    p.outlier = true; // not linked anywhere yet
    p.cx1 = p.cy1 = -1;
    SyncOne(id);
    return id;
}

// Unlinking comes first because it needs the covered cells that the reset wipes. The null collider
// marks the slot as free, and a later Add may hand out the same id.
void BroadPhase::Remove(int id) {
    Unlink(id);
    proxies_[static_cast<size_t>(id)] = Proxy{};
    free_.push_back(id);
}

void BroadPhase::Unlink(int id) {
    Proxy& p = proxies_[static_cast<size_t>(id)];
    if (p.outlier) {
        auto it = std::find(outliers_.begin(), outliers_.end(), id);
        if (it != outliers_.end()) outliers_.erase(it);
    } else {
        for (int cy = p.cy0; cy <= p.cy1; ++cy)
            for (int cx = p.cx0; cx <= p.cx1; ++cx) {
                auto& cell = Cell(cx, cy);
                // No order is kept within a cell, so the last id fills the gap.
                auto it = std::find(cell.begin(), cell.end(), id);
                if (it != cell.end()) {
                    *it = cell.back();
                    cell.pop_back();
                }
            }
        --inGrid_;
        // The union may now be too large, which costs queries time but no hits, so the full scan
        // is left to Sync.
        occupiedStale_ = true;
    }
    p.outlier = true;
    p.cx1 = p.cy1 = -1;
}

void BroadPhase::Insert(int id) {
    Proxy& p = proxies_[static_cast<size_t>(id)];
    int x0 = CellOf(p.bounds.min.x), x1 = CellOf(p.bounds.max.x);
    int y0 = CellOf(p.bounds.min.y), y1 = CellOf(p.bounds.max.y);
    bool finite = std::isfinite(p.bounds.min.x) && std::isfinite(p.bounds.max.x) &&
                  std::isfinite(p.bounds.min.y) && std::isfinite(p.bounds.max.y);
    // Bounds from 0.5 to 3.2 in x and 0.1 to 1.5 in y cover columns 0 to 3 and rows 0 to 1, 8
    // cells. The limit is below the 128 slots per side, so no two cells of one proxy share a slot
    // and its id is in a list at most once.
    if (!finite || (int64_t(x1) - x0 + 1) * (int64_t(y1) - y0 + 1) > kMaxCellsPerProxy) {
        p.outlier = true;
        outliers_.push_back(id);
        return;
    }
    p.outlier = false;
    p.cx0 = x0;
    p.cx1 = x1;
    p.cy0 = y0;
    p.cy1 = y1;
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx)
            Cell(cx, cy).push_back(id);
    // The first proxy in an empty grid replaces the union, which may still describe proxies that
    // have left.
    if (inGrid_++ == 0)
        occupied_ = p.bounds;
    else
        GrowOccupied(p.bounds);
}

void BroadPhase::GrowOccupied(const Aabb& b) {
    occupied_.min = {std::min(occupied_.min.x, b.min.x), std::min(occupied_.min.y, b.min.y),
                     std::min(occupied_.min.z, b.min.z)};
    occupied_.max = {std::max(occupied_.max.x, b.max.x), std::max(occupied_.max.y, b.max.y),
                     std::max(occupied_.max.z, b.max.z)};
}

// Whether `a` and `b` differ in more than their translation (the last column's first three rows):
// the first three columns lie first in memory.
static bool TurnedOrScaled(const Mat4& a, const Mat4& b) {
    static_assert(sizeof(Mat4::m) == 16 * sizeof(float));
    // Bits are compared, not values: 0 and -0 count as different, which only costs a rebuild, and
    // a NaN matches itself.
    return std::memcmp(a.m, b.m, 12 * sizeof(float)) != 0 ||
           std::bit_cast<uint32_t>(a.at(3, 3)) != std::bit_cast<uint32_t>(b.at(3, 3));
}

void BroadPhase::SyncOne(int id) {
    Proxy& p = proxies_[static_cast<size_t>(id)];
    const uint32_t changes = p.transform->changeCount();
    if (!p.dirty && changes == p.changes) return;
    const Mat4& m = p.transform->localToWorldMatrix();
    // Recorded even if the matrix proves equal, so the next sync stops at the count.
    p.changes = changes;
    const Aabb before = p.bounds;
    if (!p.dirty && !TurnedOrScaled(m, p.placed)) {
        if (std::bit_cast<uint32_t>(m.at(0, 3)) == std::bit_cast<uint32_t>(p.placed.at(0, 3)) &&
            std::bit_cast<uint32_t>(m.at(1, 3)) == std::bit_cast<uint32_t>(p.placed.at(1, 3)) &&
            std::bit_cast<uint32_t>(m.at(2, 3)) == std::bit_cast<uint32_t>(p.placed.at(2, 3)))
            return; // the same placement
        // Only moved: the shape keeps its axes, sizes and radius, its centre moves; of the matrix
        // only the translation differs.
        p.shape.center = m.MultiplyPoint(p.collider->center());
        p.placed.at(0, 3) = m.at(0, 3);
        p.placed.at(1, 3) = m.at(1, 3);
        p.placed.at(2, 3) = m.at(2, 3);
    } else {
        p.shape = p.collider->ShapeFor(m);
        p.placed = m;
        p.dirty = false;
    }
    p.bounds = Narrowphase::Bounds(p.shape);
    bool wasOutlier = p.outlier;
    int x0 = CellOf(p.bounds.min.x), x1 = CellOf(p.bounds.max.x);
    int y0 = CellOf(p.bounds.min.y), y1 = CellOf(p.bounds.max.y);
    if (!wasOutlier && x0 == p.cx0 && x1 == p.cx1 && y0 == p.cy0 && y1 == p.cy1) {
        // The union of the bounds only shrinks where this proxy's old bounds reached its edge and the
        // new ones fall back from it; elsewhere growing it by the new bounds keeps it exact.
        const Aabb& o = occupied_;
        const Aabb& b = p.bounds;
        // If the union ends at x = 9.8 because of this proxy and it draws back to 9.2, still in
        // cell 9, the union may be too wide.
        if ((before.min.x == o.min.x && b.min.x > before.min.x) ||
            (before.min.y == o.min.y && b.min.y > before.min.y) ||
            (before.min.z == o.min.z && b.min.z > before.min.z) ||
            (before.max.x == o.max.x && b.max.x < before.max.x) ||
            (before.max.y == o.max.y && b.max.y < before.max.y) ||
            (before.max.z == o.max.z && b.max.z < before.max.z))
            occupiedStale_ = true;
        GrowOccupied(p.bounds);
        return;
    }
    // Unlink reads the old cell range, which Insert overwrites. A moved outlier also comes this
    // way, as it has no range to compare.
    Unlink(id);
    Insert(id);
}

void BroadPhase::Sync() {
    for (size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].collider) SyncOne(static_cast<int>(i));
    if (occupiedStale_) RecomputeOccupied();
}

// Outliers stay out, since queries test them separately and their bounds may be infinite. With no
// proxy in the grid the old union remains, but inGrid_ is 0 and queries skip it.
void BroadPhase::RecomputeOccupied() {
    occupiedStale_ = false;
    bool any = false;
    for (const Proxy& p : proxies_) {
        if (!p.collider || p.outlier) continue;
        if (any)
            GrowOccupied(p.bounds);
        else
            occupied_ = p.bounds;
        any = true;
    }
}

std::vector<Collider*> BroadPhase::Colliders() const {
    std::vector<Collider*> out;
    for (const Proxy& p : proxies_)
        if (p.collider) out.push_back(p.collider);
    return out;
}

// Ids given out before are invalid afterwards. The cell lists and the stamp counter are kept.
void BroadPhase::Clear() {
    proxies_.clear();
    free_.clear();
    for (auto& cell : cells_)
        cell.clear();
    outliers_.clear();
    inGrid_ = 0;
    occupiedStale_ = false;
    occupied_ = {};
}

} // namespace bd
