#include "road/SplinePath.h"

#include "engine/core/GameObject.h"
#include "foundation/Utils.h"
#include "road/PathPoint.h"

#include <algorithm>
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

void SplinePath::CommitToSpline() {
    std::vector<Vec3> positions;
    positions.reserve(path_points.size());
    for (const PathPoint* p : path_points)
        positions.push_back(p->gameObject()->transform().position());
    spline.SetPathPoints(positions, smooth);
}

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
}

void SplinePath::CollectChildPoints() {
    path_points.clear();
    std::vector<PathPoint*> found = gameObject()->GetComponentsInChildren<PathPoint>(false);
    std::erase_if(found, [](const PathPoint* p) { return p->IsDestroying(); });
    if (found.empty()) return;
    for (PathPoint* p : found)
        InsertPoint(p, false);
    std::stable_sort(path_points.begin(), path_points.end(),
                     [](const PathPoint* a, const PathPoint* b) { return Compare(*a, *b) < 0; });
    ResetIndices();
    CommitToSpline();
}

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
    if (listed && point->path() == this) return;
    if (SplinePath* other = point->path(); other && other != this) other->RemovePoint(point);
    if (autoIndex) {
        point->index = CheckIndexBoundsAndCorrect(point->index);
        path_points.insert(path_points.begin() + point->index, point);
    } else {
        path_points.push_back(point);
    }
    point->SetPath(this);
    if (point->gameObject() != gameObject()) point->gameObject()->transform().SetParent(&transform(), true);
}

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

void SplinePath::ResetIndices() {
    for (size_t i = 0; i < path_points.size(); ++i)
        path_points[i]->DirectSetIndex(static_cast<int>(i));
}

int SplinePath::CheckIndexBoundsAndCorrect(int index) const {
    if (index < 0) return 0;
    if (index > GetPointCount()) return GetPointCount();
    return index;
}

int SplinePath::Compare(const PathPoint& p0, const PathPoint& p1) {
    return p0.index - p1.index;
}

void SplinePath::OnIndexChanged(PathPoint* point) {
    RemovePoint(point);
    InsertPoint(point, true);
    ResetIndices();
    CommitToSpline();
}

} // namespace bd
