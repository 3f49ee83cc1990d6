/*
 * Checks a parsed level record and answers with its first fault as "path: reason". The two entry
 * points run a short-lived Checker, whose methods throw a Fault that the entry points turn into
 * the returned text. Number ranges come from two tables looked up by "Record/field"; names go
 * through the catalog's callbacks, and an unset callback skips its check. Roads are built in
 * memory, because a spawner's route index can be judged only against the finished road graph. List
 * sizes and running totals are capped ahead of the costly work that depends on them.
 */
#include "level/LevelBlobValidator.h"

#include "editor/AIBonusParams.h"
#include "editor/BallsLine.h"
#include "editor/TrajectoryBalls.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/serial/XmlText.h"
#include "level/BallTypeCounts.h"
#include "level/LevelBlob.h"
#include "profile/BONUS.h"
#include "road/Edge.h"
#include "road/Node.h"
#include "road/PlainRoadPiece.h"
#include "road/PredictableRandomSpawnParams.h"
#include "road/RoadGraph.h"
#include "road/TrainSpawnParams.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bd {

// Declared without its values: the fixed underlying type is enough to hold colours and cast them
// to int. It must stay the same as in the enum's definition.
enum class BALL_TYPE : int32_t;

// Leaves backgroundOf and hasAvatar unset, so with this catalog alone the avatar checks are
// skipped; the loader's catalog adds them.
LevelBlobCatalog LevelBlobCatalog::Registered() {
    LevelBlobCatalog c;
    c.hasTemplate = [](std::string_view path) { return Resources::HasTemplate(path); };
    // This loads the texture and not just its name, so a check can bring resources in. The clip
    // lookup below does the same.
    c.hasTexture = [](std::string_view path) { return Resources::Load<Texture>(path) != nullptr; };
    c.hasClip = [](std::string_view path) { return Resources::Load<AudioClip>(path) != nullptr; };
    return c;
}

namespace {

using Blob = LevelBlob;

// The first fault found, thrown to the top of the check.
struct Fault {
    // The finished message, path included. The type does not derive from std::exception, so a
    // handler for that type lets a Fault pass.
    std::string text;
};

// Does not return, so code after a failed test may rely on the condition it tested.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw Fault{path + ": " + what};
}

// Indexes count from 0: Item("LevelBlob/roads", "Road", 2) gives "LevelBlob/roads/Road[2]" for the
// third road.
std::string Item(const std::string& parent, std::string_view item, size_t index) {
    return parent + "/" + std::string(item) + "[" + std::to_string(index) + "]";
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

std::string Num(float v) {
    return XmlText::FormatFloat(v);
}

// These overloads only answer yes or no and build no text. The Finite overloads below repeat the
// test part by part to name the component at fault.
bool IsFinite(float v) {
    return std::isfinite(v);
}
bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool IsFinite(const Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

void Finite(const std::string& path, float v) {
    if (!std::isfinite(v)) Fail(path, Num(v) + " is not a finite number");
}
// Goes component by component, so the first bad one ends up in the path: an infinite y is reported
// at ".../y".
void Finite(const std::string& path, Vec2 v) {
    Finite(path + "/x", v.x);
    Finite(path + "/y", v.y);
}
void Finite(const std::string& path, Vec3 v) {
    Finite(path + "/x", v.x);
    Finite(path + "/y", v.y);
    Finite(path + "/z", v.z);
}
void Finite(const std::string& path, const Color& c) {
    Finite(path + "/r", c.r);
    Finite(path + "/g", c.g);
    Finite(path + "/b", c.b);
    Finite(path + "/a", c.a);
}
// The path of a field is spelled out only for a fault: most levels have thousands of them.
template <class T> void Finite(const std::string& parent, std::string_view field, const T& v) {
    // The common case leaves here without allocating a string.
    if (IsFinite(v)) return;
    std::string path = parent;
    // `field` brings its own slash, as in "/position", and is appended as it stands.
    path.append(field);
    // Two arguments select the overload for the value's type, which throws with the component's
    // name. IsFinite and Finite must agree on what is finite, or a bad value would pass here
    // unreported.
    Finite(path, v);
}

// Both ends are allowed. Ranged calls this only after its own test has failed, to get the message;
// CheckBonus calls it directly.
void InRange(const std::string& path, long v, long lo, long hi) {
    if (v < lo || v > hi)
        Fail(path, std::to_string(v) + " is outside " + std::to_string(lo) + " ... " + std::to_string(hi));
}

// Every number of the level record with the values it may take, as record/field. Numbers not in
// the tables take any value, for the reason given:
//   LevelBlob/version: from 1; the loader refuses one above LB_VERSION, every lower one reads the same.
//   LevelBlob/roadMask: any bits; a mask that leaves no route is refused by the road graph.
//   Road/rollout_distance, nearhole_distance: -1 (not set) or 0 ... kMaxMarkerDistance; markers clamp
//   to the road.
//   Positions, angles, scales and colours of the scenery: any finite value.
// Counts of lists are capped by the constants of LevelBlobValidator.
struct IntField {
    std::string_view key;
    // Both bounds are included.
    long lo, hi;
};
// Short names that keep the table readable; being long, they match the type of the bounds.
constexpr long kMaxDuel = LevelBlobValidator::kMaxDuelValue;
constexpr long kMaxCount = LevelBlobValidator::kMaxBallsCount;
// Find looks entries up by their exact key, so a field checked with Ranged needs an entry here
// with the same spelling. The largest bound written out, 1 << 30, also fits a 32-bit long.
constexpr IntField kIntFields[] = {
    {"Road/smoooth", 1, LevelBlobValidator::kMaxSmooth},
    {"SpawnerParams/type", 0, 2},
    {"SpawnerParams/balls_count", 1, kMaxCount},
    // abs_road_index: one of the routes the roads make, checked against the built road graph.
    {"EditLevelParams/playerStepsCount", 0, kMaxDuel},
    {"EditLevelParams/enemyStepsCount", 0, kMaxDuel},
    {"EditLevelParams/enemyStartLife", 0, kMaxDuel},
    {"EditLevelParams/enemyAttack", 0, kMaxDuel},
    {"EditLevelParams/enemyPowerup", 0, kMaxDuel},
    {"EditLevelParams/enemyLife", 0, kMaxDuel},
    {"EditLevelParams/enemyShield", 0, kMaxDuel},
    {"EditLevelParams/enemyReflect", 0, kMaxDuel},
    {"EditLevelParams/diffLevel", 0, LevelBlobValidator::kMaxDifficulty},
    // -1 keeps the level's.
    {"EditLevelParams/maxEnemyShield", -1, kMaxDuel},
    {"EditLevelParams/maxEnemyReflect", -1, kMaxDuel},
    {"EditLevelParams/aiIntellect", -1, LevelBlobValidator::kMaxDifficulty},
    {"BallTypeCounts/int", 0, kMaxCount},
    {"AIBonusParams/period", 1, 1 << 30},
    {"AIBonusParams/value", 0, 1 << 30},
    {"TrajectoryBalls/type", 0, 2},
    {"BallsLine/period", 0, kMaxCount},
    {"BallsLine/length", 0, kMaxCount},
    {"PathMeshGeneratorParams/segmentsCount", 1, LevelBlobValidator::kMaxRoadMeshQuads},
    {"PathMeshGeneratorParams/roadStrips", 1, LevelBlobValidator::kMaxRoadStrips},
    // Collapses of one shot: below the first nothing is given.
    {"NCAddShotSpawner/minTriggerCollapses", 1, kMaxCount},
    // -1 gives one more per step of collapses.
    {"NCAddShotSpawner/spawnCountsForCollapses", -1, kMaxCount},
    // 0 gives one whatever the collapses.
    {"NCAddShotSpawner/countsStepMultiplier", 0, kMaxCount},
};

// A float of the record: finite, within lo ... hi, above lo where `above` is set.
struct FloatField {
    std::string_view key;
    float lo, hi;
    // Leaves `lo` itself out. With lo 0, a levelSpeedFactor of 0 is refused because this is set,
    // while an alphaOffset of 0 is accepted because it is not.
    bool above;
};
constexpr FloatField kFloatFields[] = {
    {"LevelBlob/levelSpeedFactor", 0, LevelBlobValidator::kMaxSpeedFactor, true},
    {"EditLevelParams/blackSpallFactor", 0, LevelBlobValidator::kMaxSpeedFactor, false},
    {"PathMeshGeneratorParams/width", 0, LevelBlobValidator::kMaxRoadWidth, true},
    {"PathMeshGeneratorParams/alphaOffset", 0, 1, false},
    {"PathMeshGeneratorParams/edgeNormalSlope", -90, 90, false},
    {"PathMeshGeneratorParams/uvTileDistance", 0, LevelBlobValidator::kMaxRoadWidth, true},
};

// One template serves both tables, as each entry type has a `key`. The search is linear over a
// short list.
template <class Field, size_t N> const Field& Find(const Field (&table)[N], std::string_view key) {
    for (const Field& f : table)
        if (f.key == key) return f;
    // A key without an entry is a mistake in the code and not in the blob. As this is no Fault,
    // Validate does not catch it and it reaches the caller.
    throw std::logic_error("no range for " + std::string(key));
}

// "BallsLine/period" gives "period". Without a slash, npos + 1 wraps to 0 and the whole key comes
// back.
std::string_view FieldOf(std::string_view key) {
    return key.substr(key.find('/') + 1);
}

// Checks the integer `key` ("Record/field") of the record at `at`; `path` names the value itself
// where it is not at/field (an entry of a list).
void Ranged(const std::string& at, std::string_view key, long v, const std::string& path = {}) {
    const IntField& f = Find(kIntFields, key);
    // Returns before any path text is built, since most values are in range.
    if (v >= f.lo && v <= f.hi) return;
    // Without `path` the place is made from `at` and the field name. CheckCounts passes one,
    // because its key "BallTypeCounts/int" names the entry type and not the entry's position in
    // the list.
    InRange(path.empty() ? at + "/" + std::string(FieldOf(key)) : path, v, f.lo, f.hi);
}

void RangedFloat(const std::string& at, std::string_view key, float v) {
    const FloatField& f = Find(kFloatFields, key);
    // A NaN or an infinity fails here whatever the bounds. The upper bound is included in both
    // forms; only the lower one depends on `above`.
    if (std::isfinite(v) && (f.above ? v > f.lo : v >= f.lo) && v <= f.hi) return;
    const std::string path = at + "/" + std::string(FieldOf(key));
    if (f.above) Fail(path, Num(v) + " is not a number above " + Num(f.lo) + " and up to " + Num(f.hi));
    Fail(path, Num(v) + " is outside " + Num(f.lo) + " ... " + Num(f.hi));
}

void Colours(const std::string& path, const std::vector<BALL_TYPE>& types) {
    if (types.size() > static_cast<size_t>(LevelBlobValidator::kMaxBallsCount))
        Fail(path, std::to_string(types.size()) + " colours are more than " +
                       std::to_string(LevelBlobValidator::kMaxBallsCount));
    // An empty list passes; a caller that needs at least one colour tests for that itself, as
    // CheckPlayParams does for Custom roads.
    for (size_t i = 0; i < types.size(); ++i) {
        // Valid colours are 0 to kColorCount - 1. The cast is needed because the record can hold
        // numbers that name no colour.
        int v = static_cast<int>(types[i]);
        if (v < 0 || v >= LevelBlobValidator::kColorCount)
            Fail(Item(path, "BALL_TYPE", i), "value " + std::to_string(v) + " is not a ball colour");
    }
}

// Counts the routes the road graph would list, giving up past the cap, so that a layout whose
// route count explodes is refused before the graph enumerates it. Mirrors the graph's linking.
int CountRoutes(std::vector<PlainRoadPiece*> pieces) {
    // `pieces` came by value, so sorting leaves the caller's order alone. Roads that compare equal
    // keep their relative order.
    std::stable_sort(pieces.begin(), pieces.end(), [](const RoadPiece* a, const RoadPiece* b) {
        return RoadGraph::ComparerSplinePathName(*a, *b) < 0;
    });
    std::vector<std::unique_ptr<Edge>> edges;
    // A road is linked by its second and its second-to-last point, not by its outermost ones. With
    // the minimum of 4 points these are points 1 and 2, so CheckRoads must have checked the point
    // count first.
    for (PlainRoadPiece* p : pieces)
        edges.push_back(std::make_unique<Edge>(p->GetPieceName(), *p, p->GetPointName(1),
                                               p->GetPointName(p->GetPointCount() - 2)));
    // Tries each ordered pair, because an edge may follow another without the reverse being true;
    // an edge is not tried against itself. The work grows with the square of the number of roads,
    // which CheckRoads has capped.
    for (size_t i = 0; i < edges.size(); ++i)
        for (size_t j = 0; j < edges.size(); ++j)
            if (i != j) edges[i]->TryConnect(*edges[j]);

    std::vector<Node*> starts, ends, seen;
    for (auto& e : edges)
        for (Node* n : {e->start_node, e->end_node}) {
            // Linked edges can share a node. Listing a shared start or end twice would walk the
            // same pair again and count its routes twice.
            if (std::find(seen.begin(), seen.end(), n) != seen.end()) continue;
            seen.push_back(n);
            // A node that is neither a start nor an end is a joint between roads and goes into no
            // list; the walk passes through it.
            if (n->is_start())
                starts.push_back(n);
            else if (n->is_end())
                ends.push_back(n);
        }

    // Two separate limits: `routes` counts arrivals, `steps` counts edges tried, including those
    // that lead nowhere. A tangle with few routes but many dead ends is stopped by the second.
    int routes = 0, steps = 0;
    bool gaveUp = false;
    // Depth-first search from `node` to `target`. It is a std::function so that the lambda can
    // call itself by name. If road A feeds B and C and both lead into D, the edges tried are A, B,
    // D, C, D: 5 steps and 2 routes.
    std::function<void(Node*, const Node*)> walk = [&](Node* node, const Node* target) {
        for (Edge* e : node->out_edges) {
            // Tested on each turn, so once a limit is passed the calls still open unwind without
            // trying more edges.
            if (gaveUp) return;
            // The edge is already on the current path; following it again would go round a loop
            // without end.
            if (e->in_processing) continue;
            if (++steps > LevelBlobValidator::kMaxRouteSearchSteps) {
                gaveUp = true;
                return;
            }
            if (e->end_node == target) {
                // Exactly kMaxRoutes routes are still accepted; the next one gives up. A route
                // ends at its target, so the walk does not go on beyond it, but the node's other
                // edges are still tried.
                if (++routes > LevelBlobValidator::kMaxRoutes) gaveUp = true;
                continue;
            }
            // Set only while the walk is below this edge and cleared on the way back, so another
            // route may use the same edge, as D is used twice in the example above.
            e->in_processing = true;
            walk(e->end_node, target);
            e->in_processing = false;
        }
    };
    for (Node* s : starts)
        for (Node* t : ends)
            walk(s, t);
    // A negative answer means a limit was passed. 0 is an ordinary answer, for roads without a
    // start or an end; CheckRoads lets it through to the graph.
    return gaveUp ? -1 : routes;
}

// Walks one record against one catalog. Nothing is collected: the first fault throws, so the order
// of the checks decides which of several faults is reported.
class Checker {
public:
    Checker(const Blob& blob, const LevelBlobCatalog& catalog) : b(blob), c(catalog) {}

    void Run() {
        CheckTop();
        // The route count is needed by CheckSpawners, so the roads must come first and have
        // passed.
        const int routes = CheckRoads();
        CheckSpawners(routes);
        CheckPlayParams();
        CheckDecoration();
        CheckDialog("LevelBlob/beginDialog", b.beginDialog);
        CheckDialog("LevelBlob/winDialog", b.winDialog);
        CheckDialog("LevelBlob/looseDialog", b.looseDialog);
        CheckShotSpawner("LevelBlob/playerShotSpawner", b.playerShotSpawner);
        CheckShotSpawner("LevelBlob/enemyShotSpawner", b.enemyShotSpawner);
    }

    // A record without roads: every check but the roads' and the spawners'.
    void RunWithoutRoads() {
        CheckTop();
        CheckPlayParams();
        // Road meshes are still matched by name with the record's roads, so a record that has none
        // passes only if its decoration lists no road meshes.
        CheckDecoration();
        CheckDialog("LevelBlob/beginDialog", b.beginDialog);
        CheckDialog("LevelBlob/winDialog", b.winDialog);
        CheckDialog("LevelBlob/looseDialog", b.looseDialog);
        CheckShotSpawner("LevelBlob/playerShotSpawner", b.playerShotSpawner);
        CheckShotSpawner("LevelBlob/enemyShotSpawner", b.enemyShotSpawner);
    }

private:
    static void CheckShotSpawner(const std::string& path, const std::optional<Blob::NCAddShotSpawner>& s) {
        // An absent spawner is valid; the same holds for absent dialogs, bonuses and ball counts.
        if (!s) return;
        Ranged(path, "NCAddShotSpawner/minTriggerCollapses", s->minTriggerCollapses);
        Ranged(path, "NCAddShotSpawner/spawnCountsForCollapses", s->spawnCountsForCollapses);
        Ranged(path, "NCAddShotSpawner/countsStepMultiplier", s->countsStepMultiplier);
    }

    void NeedTemplate(const std::string& path, const std::string& name) {
        // An unset callback skips the lookup, so a catalog may cover only what its user can check.
        if (c.hasTemplate && !c.hasTemplate(name))
            Fail(path, "no template " + Quoted(name) + " is registered");
    }
    void NeedTexture(const std::string& path, const std::string& name) {
        // An empty path is refused even when the catalog has no texture lookup.
        if (name.empty()) Fail(path, "a texture path is needed");
        if (c.hasTexture && !c.hasTexture(name)) Fail(path, "no texture " + Quoted(name) + " is registered");
    }

    static void Marker(const std::string& path, float v) {
        // -1 is compared exactly, as the mark for "not set". -0.5 is refused: it is neither the
        // mark nor a distance.
        if (IsFinite(v) && (v == -1 || (v >= 0 && v <= LevelBlobValidator::kMaxMarkerDistance))) return;
        Fail(path, Num(v) + " is neither -1 nor within 0 ... " + Num(LevelBlobValidator::kMaxMarkerDistance));
    }

    void NeedAvatar(const std::string& path, const std::string& name) {
        // An empty name passes, as the avatar is optional in the record.
        if (!name.empty() && c.hasAvatar && !c.hasAvatar(name))
            Fail(path, "no avatar " + Quoted(name) + " is in the avatars table");
    }

    void CheckTop() {
        // Only the lower end is tested here. The loader has compared the upper end with its own
        // VERSION() before it calls Validate.
        if (b.version < 1) Fail("LevelBlob/version", std::to_string(b.version) + " is below 1");
        RangedFloat("LevelBlob", "LevelBlob/levelSpeedFactor", b.levelSpeedFactor);
        NeedAvatar("LevelBlob/playerAvatarName", b.playerAvatarName);
        NeedAvatar("LevelBlob/enemyAvatarName", b.enemyAvatarName);
        if (!b.music.empty() && c.hasClip && !c.hasClip(b.music))
            Fail("LevelBlob/music", "no sound clip " + Quoted(b.music) + " is registered");
        if (!b.tutorial.empty()) NeedTemplate("LevelBlob/tutorial", b.tutorial);
        // A mode is known when its enum table has a name for it, so a value added to that table is
        // accepted here without a change. The ROADMODE{} argument only selects the table.
        for (size_t i = 0; i < b.roadModes.size(); ++i)
            if (EnumTableOf(Blob::ROADMODE{}).Name(b.roadModes[i]).empty())
                Fail(Item("LevelBlob/roadModes", "ROADMODE", i),
                     "value " + std::to_string(static_cast<int>(b.roadModes[i])) + " is not a road mode");
    }

    // A road whose length overflows would never bring its chain to the hole; one too short to show a
    // chain would lose the level at once.
    static void CheckLength(const std::string& at, const std::string& name, float length) {
        // Must come before the comparison below: neither NaN nor positive infinity is less than
        // the minimum, so both would pass it.
        if (!std::isfinite(length))
            Fail(at + "/splinePoints", "road " + Quoted(name) + " has no finite length");
        if (length < LevelBlobValidator::kMinRoadLength)
            Fail(at + "/splinePoints",
                 "road " + Quoted(name) + " is " + Num(length) + " long, shorter than the " +
                     Num(LevelBlobValidator::kMinRoadLength) + " a chain needs to be seen");
    }

    // Builds the roads in memory as the level will; answers the number of routes.
    int CheckRoads() {
        const std::string path = "LevelBlob/roads";
        if (b.roads.empty()) Fail(path, "a level needs at least one road");
        if (b.roads.size() > static_cast<size_t>(LevelBlobValidator::kMaxRoads))
            Fail(path, std::to_string(b.roads.size()) + " roads are more than " +
                           std::to_string(LevelBlobValidator::kMaxRoads));
        // Names must be unique because road meshes refer to their road by name, and the roads are
        // sorted by it for linking.
        std::set<std::string> names;
        // Runs over all roads together, so many medium roads are stopped as well as one huge one.
        long samples = 0;
        std::vector<std::unique_ptr<PlainRoadPiece>> pieces;
        for (size_t i = 0; i < b.roads.size(); ++i) {
            const Blob::Road& r = b.roads[i];
            const std::string at = Item(path, "Road", i);
            if (r.splineName.empty()) Fail(at + "/splineName", "a road needs a name");
            // insert reports false in `second` when the name is already there.
            if (!names.insert(r.splineName).second)
                Fail(at + "/splineName", "two roads are named " + Quoted(r.splineName));
            const size_t n = r.splinePoints.size();
            // The inner points 1 and n - 2 are the road's link points; at least 4 points make them
            // two different ones with a point on either side.
            if (n < 4)
                Fail(at + "/splinePoints",
                     "a road needs at least 4 points, this one has " + std::to_string(n));
            if (n > static_cast<size_t>(LevelBlobValidator::kMaxPointsPerRoad))
                Fail(at + "/splinePoints", std::to_string(n) + " points are more than " +
                                               std::to_string(LevelBlobValidator::kMaxPointsPerRoad));
            // The quick test comes first so that a path is built only for a bad point; Finite then
            // throws with the component's name.
            for (size_t k = 0; k < n; ++k)
                if (!IsFinite(r.splinePoints[k]))
                    Finite(Item(at + "/splinePoints", "Vector3", k), r.splinePoints[k]);
            // Must precede the sum below: with smoooth at least 1 and n at least 4, each road adds
            // to the total and cannot lower it.
            Ranged(at, "Road/smoooth", r.smoooth);
            Marker(at + "/rollout_distance", r.rollout_distance);
            Marker(at + "/nearhole_distance", r.nearhole_distance);
            // smoooth entries for each of the n - 2 inner points: 10 points with smoooth 5 add 5 *
            // 8 = 40. The cap is tested before the road is built, so the tables are not allocated
            // for a layout that exceeds it.
            samples += static_cast<long>(r.smoooth) * static_cast<long>(n - 2);
            if (samples > LevelBlobValidator::kMaxSplineSamples)
                Fail(path, "the roads' spline tables would hold more than " +
                               std::to_string(LevelBlobValidator::kMaxSplineSamples) + " entries");

            // Built only after its points and smoothing have passed. The length tested below is
            // that of the finished spline, not the sum of distances between the record's points.
            auto piece = std::make_unique<PlainRoadPiece>(r.splineName, r.splinePoints, r.smoooth);
            piece->rollout_marker = r.rollout_distance;
            piece->nearhole_marker = r.nearhole_distance;
            piece->extended_markers = r.extendedMode;
            CheckLength(at, r.splineName, piece->spline.GetLength());
            pieces.push_back(std::move(piece));
        }

        // Borrowed pointers for CountRoutes and the graph; `pieces` stays the owner.
        std::vector<PlainRoadPiece*> raw;
        for (auto& p : pieces)
            raw.push_back(p.get());
        // Must run before graph.Init(), which lists the routes without this cap.
        if (CountRoutes(raw) < 0)
            Fail(path,
                 "the roads make more than " + std::to_string(LevelBlobValidator::kMaxRoutes) + " routes");

        // Declared after `pieces`, so it is destroyed before the roads it points to.
        RoadGraph graph;
        graph.SetPieces(std::vector<RoadPiece*>(raw.begin(), raw.end()));
        // Set before Init(), which needs the mask to tell whether a route is left.
        graph.valid_path_mask = b.roadMask;
        try {
            graph.Init();
        } catch (const std::exception& e) {
            // Turns the graph's own refusal into a fault of the roads, so it reaches the caller as
            // text like the others.
            Fail(path, e.what());
        }
        // The graph's count is used and not CountRoutes' figure, as CountRoutes takes no account
        // of roadMask.
        return static_cast<int>(graph.road_index_map.size());
    }

    void CheckSpawners(int routes) {
        const std::string path = "LevelBlob/spawnParams";
        // A level without trains would be won the moment it starts.
        if (!b.spawnParams || b.spawnParams->empty()) Fail(path, "a level needs at least one spawner");
        const auto& list = *b.spawnParams;
        if (list.size() > static_cast<size_t>(LevelBlobValidator::kMaxSpawners))
            Fail(path, std::to_string(list.size()) + " spawners are more than " +
                           std::to_string(LevelBlobValidator::kMaxSpawners));
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = Item(path, "SpawnerParams", i);
            Ranged(at, "SpawnerParams/type", static_cast<int>(list[i].type));
            Ranged(at, "SpawnerParams/balls_count", list[i].balls_count);
            const int road = list[i].abs_road_index;
            // Routes count from 0: with 2 routes, 0 and 1 are accepted and 2 is refused.
            if (road < 0 || road >= routes)
                Fail(at + "/abs_road_index", "road " + std::to_string(road) +
                                                 " does not exist; the roads make " + std::to_string(routes) +
                                                 " route" + (routes == 1 ? "" : "s"));
        }
    }

    void CheckCounts(const std::string& path, const std::shared_ptr<BallTypeCounts>& counts) {
        if (!counts) return;
        const auto& v = counts->counts;
        // The length must match exactly, since an entry's position in the list stands for its
        // colour.
        if (v.size() != static_cast<size_t>(LevelBlobValidator::kColorCount))
            Fail(path + "/counts", "has " + std::to_string(v.size()) + " entries, one per colour (" +
                                       std::to_string(LevelBlobValidator::kColorCount) + ") is needed");
        // Each entry can be within its range while the total is not, so the sum is checked on its
        // own after the loop. Entries are at least 0 by then and cannot cancel one another.
        long sum = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            Ranged(path, "BallTypeCounts/int", v[i], Item(path + "/counts", "int", i));
            sum += v[i];
        }
        if (sum > LevelBlobValidator::kMaxBallsCount)
            Fail(path + "/counts",
                 "the counts add up to more than " + std::to_string(LevelBlobValidator::kMaxBallsCount));
    }

    void CheckBonus(const std::string& path, const std::optional<AIBonusParams>& bonus) {
        if (!bonus) return;
        // The bounds come from the enum, so they follow it when bonuses are added before COUNT.
        // COUNT itself is not a bonus and is refused; NONE is accepted.
        InRange(path + "/bonus", static_cast<int>(bonus->bonus), static_cast<int>(BONUS::NONE),
                static_cast<int>(BONUS::COUNT) - 1);
        Ranged(path, "AIBonusParams/period", bonus->period);
        Ranged(path, "AIBonusParams/value", bonus->value);
    }

    void CheckPlayParams() {
        const std::string path = "LevelBlob/levelPlayParams";
        const EditLevelParams& p = b.levelPlayParams;
        RangedFloat(path, "EditLevelParams/blackSpallFactor", p.blackSpallFactor);
        // The first pair spells out its type so that the list's element type can be deduced; the
        // braces after it convert to that type. A new integer parameter needs a line here and an
        // entry in kIntFields.
        for (const auto& [key, v] :
             {std::pair<std::string_view, int>{"EditLevelParams/playerStepsCount", p.playerStepsCount},
              {"EditLevelParams/enemyStepsCount", p.enemyStepsCount},
              {"EditLevelParams/enemyStartLife", p.enemyStartLife},
              {"EditLevelParams/enemyAttack", p.enemyAttack},
              {"EditLevelParams/enemyPowerup", p.enemyPowerup},
              {"EditLevelParams/enemyLife", p.enemyLife},
              {"EditLevelParams/enemyShield", p.enemyShield},
              {"EditLevelParams/enemyReflect", p.enemyReflect},
              {"EditLevelParams/diffLevel", p.diffLevel},
              {"EditLevelParams/maxEnemyShield", p.maxEnemyShield},
              {"EditLevelParams/maxEnemyReflect", p.maxEnemyReflect},
              {"EditLevelParams/aiIntellect", p.aiIntellect}})
            Ranged(path, key, v);
        // A level is a duel with all three numbers, or no duel with none of them.
        const bool anyDuel = p.playerStepsCount > 0 || p.enemyStepsCount > 0 || p.enemyStartLife > 0;
        // The ranges above have ruled out negatives, so "not above 0" means exactly 0 here. Steps
        // of 10 and 0 with a life of 30 make anyDuel true and allDuel false, and the level is
        // refused.
        const bool allDuel = p.playerStepsCount > 0 && p.enemyStepsCount > 0 && p.enemyStartLife > 0;
        if (anyDuel && !allDuel)
            Fail(path, "playerStepsCount " + std::to_string(p.playerStepsCount) + ", enemyStepsCount " +
                           std::to_string(p.enemyStepsCount) + " and enemyStartLife " +
                           std::to_string(p.enemyStartLife) + " must all be 0 (no duel) or all at least 1");
        CheckCounts(path + "/playerBalls", p.playerBalls);
        CheckCounts(path + "/enemyBalls", p.enemyBalls);
        CheckBonus(path + "/aiBonus1", p.aiBonus1);
        CheckBonus(path + "/aiBonus2", p.aiBonus2);
        if (p.trajectoryBalls.size() > static_cast<size_t>(LevelBlobValidator::kMaxSpawners))
            Fail(path + "/trajectoryBalls", std::to_string(p.trajectoryBalls.size()) +
                                                " roads are more than " +
                                                std::to_string(LevelBlobValidator::kMaxSpawners));
        for (size_t i = 0; i < p.trajectoryBalls.size(); ++i) {
            const TrajectoryBalls& t = p.trajectoryBalls[i];
            const std::string at = Item(path + "/trajectoryBalls", "TrajectoryBalls", i);
            // Comes before the comparison with Custom below, so that test sees only a type within
            // the table's range.
            Ranged(at, "TrajectoryBalls/type", static_cast<int>(t.type));
            Colours(at + "/overrideBalls/types", t.overrideBalls);
            Colours(at + "/customTypes", t.customTypes);
            // A custom road with nothing to deal would leave its spawner empty: the level won at once.
            if (t.type == SpawnParamsType::Custom && t.customTypes.empty())
                Fail(at + "/customTypes", "a Custom road needs at least one ball type");
            for (size_t k = 0; k < t.ballsLines.size(); ++k) {
                const std::string line = Item(at + "/ballsLines", "BallsLine", k);
                Ranged(line, "BallsLine/period", t.ballsLines[k].period);
                Ranged(line, "BallsLine/length", t.ballsLines[k].length);
                Colours(line + "/overrideBalls/types", t.ballsLines[k].overrideBalls);
                // A line whose hit writes no ball would stall the spawner that draws it.
                const BallsLine& l = t.ballsLines[k];
                // Sets up the same kind of sequence from the line's fields and lets it judge
                // itself, so the rule lives in one place. A field of BallsLine that affects what
                // is written must be copied here too. Period, length and colours have passed their
                // own checks by now.
                PredictableRandomSpawnParams::SequenceRnd seq(l.period, l.length);
                seq.isCustomFixed = l.isCustomFixed;
                seq.isBombBall = l.isBombBall;
                seq.customBalls.types = l.overrideBalls;
                // An empty answer means the line does write balls; otherwise the text is the
                // reason given in the fault.
                if (std::string why = seq.WhyWritesNothing(); !why.empty()) Fail(line, why);
            }
        }
    }

    void CheckDecoration() {
        const std::string path = "LevelBlob/decoration";
        const Blob::Decoration& d = b.decoration;
        // The ground may be left out. A given name is short, and the template folder is put in
        // front of it; heads are treated the same way further down.
        if (!d.groundName.empty()) NeedTemplate(path + "/groundName", "LevelStuff/Fones/" + d.groundName);

        // Counts heads, groups and the objects in groups: 2 heads and two groups with 3 and 0
        // objects make 2 + 4 + 1 = 7. A group counts as 1 by itself, so a long list of empty
        // groups also meets the cap.
        size_t scenery = d.heads.size();
        for (const Blob::Group& g : d.groundGroups)
            scenery += 1 + g.objects.size();
        if (scenery > static_cast<size_t>(LevelBlobValidator::kMaxSceneryObjects))
            Fail(path, std::to_string(scenery) + " scenery objects are more than " +
                           std::to_string(LevelBlobValidator::kMaxSceneryObjects));

        for (size_t i = 0; i < d.groundGroups.size(); ++i) {
            const Blob::Group& g = d.groundGroups[i];
            const std::string at = Item(path + "/groundGroups", "Group", i);
            Finite(at, "/position", g.position);
            for (size_t k = 0; k < g.objects.size(); ++k) {
                const Blob::GroundObject& o = g.objects[k];
                const std::string obj = Item(at + "/objects", "GroundObject", k);
                if (o.templateName.empty()) Fail(obj + "/templateName", "a template name is needed");
                // Unlike ground and head names, this is looked up as written, with no folder
                // added.
                NeedTemplate(obj + "/templateName", o.templateName);
                Finite(obj, "/position", o.position);
                Finite(obj, "/eulerAngles", o.eulerAngles);
                Finite(obj, "/scale", o.scale);
                Finite(obj, "/spriteScale", o.spriteScale);
                Finite(obj, "/color", o.color);
            }
        }
        for (size_t i = 0; i < d.heads.size(); ++i) {
            const Blob::Head& h = d.heads[i];
            const std::string at = Item(path + "/heads", "Head", i);
            if (h.name.empty()) Fail(at + "/name", "a head template name is needed");
            NeedTemplate(at + "/name", "LevelStuff/Heads/" + h.name);
            Finite(at, "/position", h.position);
            Finite(at, "/eulerAngles", h.eulerAngles);
            Finite(at, "/scale", h.scale);
        }

        if (d.roads.size() > static_cast<size_t>(LevelBlobValidator::kMaxRoadMeshes))
            Fail(path + "/roads", std::to_string(d.roads.size()) + " road meshes are more than " +
                                      std::to_string(LevelBlobValidator::kMaxRoadMeshes));
        // A total over all meshes, as each of them alone can be within its ranges while together
        // they are too large.
        long quads = 0;
        for (size_t i = 0; i < d.roads.size(); ++i) {
            const PathMeshGeneratorParams& m = d.roads[i];
            const std::string at = Item(path + "/roads", "PathMeshGeneratorParams", i);
            // The match is exact, and several meshes may name the same road. An empty mesh name
            // finds nothing, since CheckRoads refuses unnamed roads.
            const bool known = std::any_of(b.roads.begin(), b.roads.end(),
                                           [&](const Blob::Road& r) { return r.splineName == m.splineName; });
            if (!known) Fail(at + "/splineName", "no road of the level is named " + Quoted(m.splineName));
            NeedTexture(at + "/texturePath", m.texturePath);
            RangedFloat(at, "PathMeshGeneratorParams/width", m.width);
            RangedFloat(at, "PathMeshGeneratorParams/alphaOffset", m.alphaOffset);
            Ranged(at, "PathMeshGeneratorParams/segmentsCount", m.segmentsCount);
            Ranged(at, "PathMeshGeneratorParams/roadStrips", m.roadStrips);
            RangedFloat(at, "PathMeshGeneratorParams/edgeNormalSlope", m.edgeNormalSlope);
            RangedFloat(at, "PathMeshGeneratorParams/uvTileDistance", m.uvTileDistance);
            Finite(at, "/color", m.color);
            // Segments times strips: 10 segments with 4 strips add 40. The cast makes the product
            // a long, and both factors have been range-checked above, so neither is negative or 0.
            quads += static_cast<long>(m.segmentsCount) * m.roadStrips;
            if (quads > LevelBlobValidator::kMaxRoadMeshQuads)
                Fail(path + "/roads", "the road meshes would have more than " +
                                          std::to_string(LevelBlobValidator::kMaxRoadMeshQuads) + " quads");
        }
    }

    void CheckDialog(const std::string& path, const std::optional<Blob::Dialog>& dialog) {
        if (!dialog) return;
        const Blob::Dialog& d = *dialog;
        // Texts go into the shared language tables, so a dialog writes only keys of its own.
        if (d.dialogID.empty()) Fail(path + "/dialogID", "a dialog needs the prefix of its text keys");
        const size_t avatars = d.avatars.size();
        for (size_t i = 0; i < avatars; ++i) {
            const std::string at = Item(path + "/avatars", "string", i);
            NeedTexture(at, d.avatars[i]);
            if (c.backgroundOf) {
                // Background numbers count from 1 and may not exceed the number of avatars: with 2
                // avatars, 1 and 2 pass and 3 is refused. The test for below 1 comes first, so the
                // cast to size_t sees a positive number.
                const int bg = c.backgroundOf(d.avatars[i]);
                if (bg < 1 || static_cast<size_t>(bg) > avatars)
                    Fail(at, "background number " + std::to_string(bg) + " of avatar " +
                                 Quoted(d.avatars[i]) + " is outside 1 ... " + std::to_string(avatars));
            }
        }
        // Mirrors are matched to avatars by position, so the lists must be equally long; two empty
        // lists pass.
        if (d.mirrors.size() != avatars)
            Fail(path + "/mirrors", "has " + std::to_string(d.mirrors.size()) + " entries for " +
                                        std::to_string(avatars) + " avatars");
        // Compares only the first dialogID.size() characters. A key shorter than the prefix does
        // not match; one equal to it does.
        for (size_t i = 0; i < d.locIDs.size(); ++i)
            if (d.locIDs[i].compare(0, d.dialogID.size(), d.dialogID) != 0)
                Fail(Item(path + "/locIDs", "string", i), "key " + Quoted(d.locIDs[i]) +
                                                              " does not start with the dialog's dialogID " +
                                                              Quoted(d.dialogID));
        for (size_t i = 0; i < d.locStrings.size(); ++i) {
            const Blob::LocStrings& s = d.locStrings[i];
            const std::string at = Item(path + "/locStrings", "LocStrings", i);
            if (s.langID.empty()) Fail(at + "/langID", "a language id is needed");
            // Texts are matched to keys by position, so each language needs exactly one text per
            // key; a missing translation cannot be left out of the list.
            if (s.texts.size() != d.locIDs.size())
                Fail(at, "Dialog localization invalid, keys != strings for: " + s.langID);
        }
    }

    // References, not copies: blob and catalog must outlive the Checker, which holds for the
    // temporaries made below.
    const Blob& b;
    const LevelBlobCatalog& c;
};

} // namespace

std::optional<std::string> LevelBlobValidator::Validate(const LevelBlob& blob,
                                                        const LevelBlobCatalog& catalog) {
    try {
        Checker(blob, catalog).Run();
    } catch (const Fault& f) {
        // Only Fault is caught. Any other exception, such as the logic_error from Find, goes on to
        // the caller.
        return f.text;
    }
    return std::nullopt;
}

std::optional<std::string> LevelBlobValidator::ValidateWithoutRoads(const LevelBlob& blob,
                                                                    const LevelBlobCatalog& catalog) {
    try {
        // Skips the roads and spawners, so passing here does not mean that Validate would accept
        // the record.
        Checker(blob, catalog).RunWithoutRoads();
    } catch (const Fault& f) {
        return f.text;
    }
    return std::nullopt;
}

} // namespace bd
