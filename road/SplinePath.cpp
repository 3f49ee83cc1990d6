/*
 * Keeps an ordered list of path points and builds the spline from their positions. The list order,
 * each point's index and its link to the piece have to agree, so edits change the list first, then
 * call ResetIndices, then CommitToSpline. CollectChildPoints gathers the points from the child
 * objects, while InsertPoint and RemovePoint are the basic steps under most single-point edits.
 * Split cuts a piece in two, Attach merges two pieces and Smooth lines up two that stay separate.
 * The first and last points only shape the curve; the road runs from the second point to the
 * second last.
 */
#include "road/SplinePath.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/Utils.h"
#include "road/PathPoint.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace bd {

void SplinePath::Awake() {
    CollectChildPoints();
}

std::string SplinePath::GetPieceName() const {
    return gameObject() ? gameObject()->name : std::string();
}

std::string SplinePath::GetPointName(int index) const {
    if (index < 0 || index >= GetPointCount()) return {};
    return path_points[index]->gameObject()->name;
}

// Positions are copied, so moving a point has no effect on the spline until this runs again. With
// fewer than 4 points the spline ends up empty.
void SplinePath::CommitToSpline() {
    std::vector<Vec3> positions;
    positions.reserve(path_points.size());
    for (const PathPoint* p : path_points)
        positions.push_back(p->gameObject()->transform().position());
    spline.SetPathPoints(positions, smooth);
}

// A piece with too few points never gets a table, so each call gathers its children again.
void SplinePath::ValidateSpline() {
    if (!spline.HasTable()) CollectChildPoints();
}

Vec3 SplinePath::GetPosition() const {
    return gameObject()->transform().position();
}

void SplinePath::AlignAtPlane(float z) {
    for (PathPoint* p : path_points) {
        Transform& t = p->gameObject()->transform();
        Vec3 pos = t.position();
        pos.z = z;
        t.SetPosition(pos);
    }
    CommitToSpline();
}

void SplinePath::CollectChildPoints() {
    path_points.clear();
    std::vector<PathPoint*> found = gameObject()->GetComponentsInChildren<PathPoint>(false);
    // Points being destroyed can still hang below the piece and must not become part of the road
    // again.
    std::erase_if(found, [](const PathPoint* p) { return p->IsDestroying(); });
    if (found.empty()) return;
    for (PathPoint* p : found)
        InsertPoint(p, false);
    // Points were appended in the order found; their stored indices decide the final order. The
    // sort is stable, so equal indices keep the found order, and ResetIndices then closes gaps: 0,
    // 2, 2, 7 becomes 0, 1, 2, 3.
    std::stable_sort(path_points.begin(), path_points.end(),
                     [](const PathPoint* a, const PathPoint* b) { return Compare(*a, *b) < 0; });
    ResetIndices();
    CommitToSpline();
}

// Creates child objects with ascending indices but does not itself list them or build the spline;
// CollectChildPoints does both from the indices set here.
void SplinePath::InitByPoints(const std::vector<Vec3>& points) {
    if (!path_points.empty()) throw std::runtime_error("SplinePath must be empty!");
    for (size_t i = 0; i < points.size(); ++i) {
        PathPoint* p = Utils::CreateGO<PathPoint>("Point" + std::to_string(i));
        Transform& t = p->gameObject()->transform();
        t.SetParent(&transform(), false);
        t.SetPosition(points[i]);
        p->index = static_cast<int>(i);
    }
}

PathPoint* SplinePath::GetStartPoint() const {
    return GetPointCount() > 1 ? path_points[1] : nullptr;
}

PathPoint* SplinePath::GetEndPoint() const {
    const int n = GetPointCount();
    return n >= 2 ? path_points[n - 2] : nullptr;
}

void SplinePath::InsertPoint(PathPoint* point, bool autoIndex) {
    if (!point) return;
    const bool listed = std::find(path_points.begin(), path_points.end(), point) != path_points.end();
    // Both conditions are needed: CollectChildPoints empties the list while its points still name
    // this piece, and they have to be listed again.
    if (listed && point->path() == this) return;
    if (SplinePath* other = point->path(); other && other != this) other->RemovePoint(point);
    if (autoIndex) {
        // The index doubles as the insert position, so it is forced into 0 to count: with 3
        // points, an index of 7 becomes 3 and appends.
        point->index = CheckIndexBoundsAndCorrect(point->index);
        path_points.insert(path_points.begin() + point->index, point);
    } else {
        path_points.push_back(point);
    }
    point->SetPath(this);
    // A point component may sit on the piece's own object, which cannot become its own child.
    if (point->gameObject() != gameObject()) point->gameObject()->transform().SetParent(&transform(), true);
}

// Leaves the object, its parent and the other points' indices alone; renumbering and rebuilding
// are up to the caller. The check comes first, so a foreign point changes nothing.
void SplinePath::RemovePoint(PathPoint* point) {
    if (!point || point->path() != this) throw std::logic_error("Path point not in this SplinePath");
    point->parent_path.reset();
    std::erase(path_points, point);
}

void SplinePath::AddPathPoint(PathPoint* point) {
    InsertPoint(point, true);
    ResetIndices();
    CommitToSpline();
}

void SplinePath::ExcludePoint(PathPoint* point) {
    RemovePoint(point);
    ResetIndices();
    // A piece being torn down has no use for a new spline.
    if (!IsDestroying()) CommitToSpline();
}

// Makes each index equal the place in the list. Attach and Smooth depend on that when they take
// index 1 for the start point.
void SplinePath::ResetIndices() {
    for (size_t i = 0; i < path_points.size(); ++i)
        path_points[i]->DirectSetIndex(static_cast<int>(i));
}

// The count itself is allowed, since this is a place to insert at and not an existing entry.
int SplinePath::CheckIndexBoundsAndCorrect(int index) const {
    if (index < 0) return 0;
    if (index > GetPointCount()) return GetPointCount();
    return index;
}

int SplinePath::Compare(const PathPoint& p0, const PathPoint& p1) {
    return p0.index - p1.index;
}

// The point already carries its new index. Taking it out first makes that index its final place:
// A, B, C, D with A set to 2 becomes B, C, A, D.
void SplinePath::OnIndexChanged(PathPoint* point) {
    RemovePoint(point);
    InsertPoint(point, true);
    ResetIndices();
    CommitToSpline();
}

namespace {

// At least four points: two outer control points and a start and an end point.
constexpr int kMinJoinPoints = 4;

int IndexIn(const std::vector<PathPoint*>& list, const PathPoint* p) {
    auto it = std::find(list.begin(), list.end(), p);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

Vec3 PositionOf(const PathPoint* p) {
    return p->gameObject()->transform().position();
}

void MoveTo(PathPoint* p, Vec3 pos) {
    p->gameObject()->transform().SetPosition(pos);
}

// The end points of two pieces that may be joined: each an outer road point of a piece of at least
// four points, of two different pieces.
void CheckJoin(const SplinePath& self, const PathPoint* own, const PathPoint* other, const char* what) {
    // Attach and Smooth call this before they change anything, so a throw leaves both pieces as
    // they were. Four points ensure that the start and end are distinct from each other and from
    // the outer control points.
    const SplinePath* otherPiece = other ? other->path() : nullptr;
    if (!own || own->path() != &self || IndexIn(self.path_points, own) < 0)
        throw std::invalid_argument(std::string(what) + ": the own point is not on this road piece");
    if (!otherPiece || otherPiece == &self || IndexIn(otherPiece->path_points, other) < 0)
        throw std::invalid_argument(std::string(what) + ": the other point is not on another road piece");
    if (self.GetPointCount() < kMinJoinPoints || otherPiece->GetPointCount() < kMinJoinPoints)
        throw std::invalid_argument(std::string(what) + ": both road pieces need at least 4 points");
    if (!own->IsStartEndPoint() || !other->IsStartEndPoint())
        throw std::invalid_argument(std::string(what) + ": both points must be start or end points");
}

} // namespace

PathPoint* SplinePath::CreatePoint(bool addToPath) {
    PathPoint* point = Utils::CreateGO<PathPoint>("Path Point");
    if (addToPath) AddPathPoint(point);
    Transform& t = point->gameObject()->transform();
    t.SetParent(&transform(), false);
    t.SetLocalPosition({});
    return point;
}

PathPoint* SplinePath::AddBefore(PathPoint* p, float offset) {
    const int at = IndexIn(path_points, p);
    if (at < 0) throw std::invalid_argument("AddBefore: the point is not on this road piece");
    Vec3 pos{-offset, 0, 0};
    if (GetPointCount() != 1) {
        const Vec3 here = PositionOf(p);
        // Steps towards the previous point or, at the front, away from the next one: with points
        // at x = 0 and 10 and an offset of 2, the new point lands at 8 before the second and at -2
        // before the first.
        const Vec3 dir =
            at > 0 ? PositionOf(path_points[at - 1]) - here : here - PositionOf(path_points[at + 1]);
        pos = here + dir.Normalized() * offset;
    }
    // Created unlisted so that its index can be set first; AddPathPoint then inserts it there and
    // p moves up by one.
    PathPoint* point = CreatePoint(false);
    point->index = p->index;
    AddPathPoint(point);
    MoveTo(point, pos);
    // AddPathPoint built the spline before the point was moved, so it has to be built again.
    CommitToSpline();
    return point;
}

PathPoint* SplinePath::AddAfter(PathPoint* p, float offset) {
    const int at = IndexIn(path_points, p);
    if (at < 0) throw std::invalid_argument("AddAfter: the point is not on this road piece");
    Vec3 pos{offset, 0, 0};
    const int n = GetPointCount();
    if (n != 1) {
        const Vec3 here = PositionOf(p);
        // The mirror of AddBefore: with points at x = 0 and 10 and an offset of 2, the new point
        // lands at 2 after the first and at 12 after the last.
        const Vec3 dir =
            at < n - 1 ? PositionOf(path_points[at + 1]) - here : here - PositionOf(path_points[at - 1]);
        pos = here + dir.Normalized() * offset;
    }
    PathPoint* point = CreatePoint(false);
    point->index = p->index + 1;
    AddPathPoint(point);
    MoveTo(point, pos);
    CommitToSpline();
    return point;
}

// The copy is neither listed nor given a parent here; the caller has to place it.
PathPoint* SplinePath::ClonePoint(int i) {
    if (i < 0 || i >= GetPointCount())
        throw std::invalid_argument("ClonePoint: no point " + std::to_string(i));
    const PathPoint* src = path_points[i];
    const Transform& from = src->gameObject()->transform();
    std::string name = src->gameObject()->name;
    // Strips the 7-character suffix so the copy's name does not carry it on.
    if (name.ends_with("(Clone)")) name.erase(name.size() - 7);
    PathPoint* copy = Utils::CreateGO<PathPoint>(name);
    GameObject* go = copy->gameObject();
    go->tag = src->gameObject()->tag;
    go->layer = src->gameObject()->layer;
    Transform& t = go->transform();
    t.SetLocalScale(from.localScale());
    t.SetPosition(from.position());
    t.SetRotation(from.rotation());
    // Split relies on the copied index to sort the clones into place in the new piece.
    copy->index = src->index;
    copy->prev_index = src->prev_index;
    copy->prev_position = src->prev_position;
    return copy;
}

// Does not rebuild the spline, so a caller can remove several points and commit once. The object
// leaves the piece's hierarchy before it is destroyed, out of reach of the child search.
void SplinePath::DestroyPoint(PathPoint* point) {
    RemovePoint(point);
    ResetIndices();
    point->gameObject()->transform().SetParent(nullptr, true);
    World::Destroy(point->gameObject());
}

// Hands the points over in road order. They are detached from the piece, so Attach can destroy its
// object and keep them.
std::vector<PathPoint*> SplinePath::ExtractPoints() {
    std::vector<PathPoint*> old;
    old.swap(path_points);
    for (PathPoint* p : old) {
        p->parent_path.reset();
        p->gameObject()->transform().SetParent(nullptr, true);
    }
    spline.Clear();
    return old;
}

SplinePath* SplinePath::Split(int i) {
    const int n = GetPointCount();
    // Allows 2 to n - 3, which needs at least 5 points and leaves both halves with at least 4,
    // enough for a spline.
    if (i < 2 || i >= n - 2)
        throw std::invalid_argument("Split: point " + std::to_string(i) + " is not a middle point");
    GameObject* go = GameObject::Create(gameObject()->name);
    go->transform().SetParent(transform().parent(), false);
    go->transform().SetPosition(transform().position());
    SplinePath* piece = go->AddComponent<SplinePath>();
    piece->smooth = smooth;

    // Clones are taken while the neighbours are still listed; the loop below moves point i + 1 and
    // all after it away. With 7 points split at 3, this piece keeps 0 to 3 plus a clone of 4, and
    // the new one gets clones of 2 and 3 plus 4 to 6.
    PathPoint* next = ClonePoint(i + 1);
    PathPoint* prev = ClonePoint(i - 1);
    PathPoint* junction = ClonePoint(i);
    junction->gameObject()->transform().SetParent(&go->transform(), true);
    while (GetPointCount() > i + 1) {
        PathPoint* moved = path_points[i + 1];
        RemovePoint(moved);
        moved->gameObject()->transform().SetParent(&go->transform(), true);
    }
    path_points.push_back(next);
    next->SetPath(this);
    next->gameObject()->transform().SetParent(&transform(), true);
    ResetIndices();
    CommitToSpline();

    prev->gameObject()->transform().SetParent(&go->transform(), true);
    // The children still carry indices from the old numbering; gathering sorts by them and
    // renumbers from 0, so the clone of the split point becomes the new start.
    piece->CollectChildPoints();
    return piece;
}

void SplinePath::Attach(PathPoint* own, PathPoint* other) {
    CheckJoin(*this, own, other, "Attach");
    SplinePath* otherPiece = other->path();
    // Read before any point is destroyed, because DestroyPoint renumbers the rest.
    const bool a1 = own->index == 1;
    const bool b1 = other->index == 1;

    MoveTo(own, (PositionOf(own) + PositionOf(other)) * 0.5f);
    otherPiece->DestroyPoint(other);
    // The outer control points facing the joint would otherwise end up as bends in the middle of
    // the road. Pieces of 5 and 6 points merge into 8: one point leaves this piece and two leave
    // the other.
    DestroyPoint(a1 ? path_points.front() : path_points.back());
    otherPiece->DestroyPoint(b1 ? otherPiece->path_points.front() : otherPiece->path_points.back());

    std::vector<PathPoint*> moved = otherPiece->ExtractPoints();
    World::Destroy(otherPiece->gameObject());
    // Joining start to start or end to end makes the roads run in opposite directions, so the
    // other one is turned round. End to start already has the right order.
    if (a1 == b1) std::reverse(moved.begin(), moved.end());
    for (PathPoint* p : moved) {
        p->SetPath(this);
        p->gameObject()->transform().SetParent(&transform(), true);
    }
    path_points.insert(a1 ? path_points.begin() : path_points.end(), moved.begin(), moved.end());
    ResetIndices();
    CommitToSpline();
}

void SplinePath::Smooth(PathPoint* own, PathPoint* other) {
    CheckJoin(*this, own, other, "Smooth");
    SplinePath* otherPiece = other->path();
    const bool a1 = own->index == 1;
    const bool b1 = other->index == 1;
    const int n = GetPointCount();
    const int m = otherPiece->GetPointCount();

    const Vec3 mid = (PositionOf(own) + PositionOf(other)) * 0.5f;
    MoveTo(own, mid);
    MoveTo(other, mid);
    // The neighbour of the joint on the road side: index 2 from a start, n - 3 from an end. Both
    // exist with at least 4 points.
    const Vec3 inner = PositionOf(path_points[a1 ? 2 : n - 3]);
    const Vec3 otherInner = PositionOf(otherPiece->path_points[b1 ? 2 : m - 3]);
    // Each outer control point goes onto the other piece's inner neighbour. Both curves then pass
    // the joint along the line between the two neighbours, so the road shows no kink there.
    MoveTo(path_points[a1 ? 0 : n - 1], otherInner);
    MoveTo(otherPiece->path_points[b1 ? 0 : m - 1], inner);
    CommitToSpline();
    otherPiece->CommitToSpline();
}

// Takes z from the point with the lowest index and swaps that object to the front of the caller's
// list: indices 5, 2, 7 become 2, 5, 7. Objects without a path point are levelled too, null
// entries are skipped, and splines are not rebuilt here.
void SplinePath::AlignPoints(std::vector<GameObject*>& objects) {
    if (objects.size() < 2) return;
    size_t lowest = 0;
    int lowestIndex = 0;
    bool found = false;
    for (size_t k = 0; k < objects.size(); ++k) {
        const PathPoint* p = objects[k] ? objects[k]->GetComponent<PathPoint>() : nullptr;
        if (!p) continue;
        if (!found || p->index < lowestIndex) {
            lowest = k;
            lowestIndex = p->index;
            found = true;
        }
    }
    if (!found) return;
    std::swap(objects[0], objects[lowest]);
    const float z = objects[0]->transform().position().z;
    for (size_t k = 1; k < objects.size(); ++k) {
        if (!objects[k]) continue;
        Transform& t = objects[k]->transform();
        Vec3 pos = t.position();
        pos.z = z;
        t.SetPosition(pos);
    }
}

void SplinePath::AutoRenamePoints() {
    const std::string& own = gameObject()->name;
    // Everything from the first digit on is kept: a piece named "Road12b" gives the prefix
    // "SP12b.", and a name without digits gives "SP.". The cast is needed because isdigit is
    // undefined for negative char values.
    const auto digit = std::find_if(own.begin(), own.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    const std::string prefix = "SP" + std::string(digit, own.end()) + ".";
    const int n = GetPointCount();
    for (int i = 0; i < n; ++i) {
        std::string role;
        // With 6 points the roles are Ctrl1, Begin, 1, 2, End, Ctrl2. The order of the tests
        // matters with 3 points, where the middle one is second and second last and becomes Begin.
        if (i == 0)
            role = "Ctrl1";
        else if (i == 1)
            role = "Begin";
        else if (i == n - 2)
            role = "End";
        else if (i == n - 1)
            role = "Ctrl2";
        else
            role = std::to_string(i - 1);
        path_points[i]->gameObject()->name = prefix + role;
    }
}

// Reports a change in the child count once, since the new count is stored at once. A drop to 1 or
// 0 is stored but returns false, and swapping one child for another goes unnoticed.
bool SplinePath::NeedToRecalculateIndices() {
    const int count = transform().childCount();
    if (count == prev_child_count) return false;
    prev_child_count = count;
    return count > 1;
}

} // namespace bd
