/*
 * Moves a chain of wagons holding balls along a road and removes runs of matching balls. The list
 * runs from the tail (First) to the head (Last), and positions are distances along the road.
 * Update is the frame step: it sweeps out emptied wagons, lets the driver act, resolves matches,
 * takes away wagons past the end and places the balls. PushWagons closes gaps and flags wagons
 * through NeedCheckMatch3; CheckMatch3 later consumes those flags. The largest gap is cached, so
 * code that shifts wagons or alters the list also calls InvalidateGaps.
 */
#include "road/Train.h"

#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/Railroad.h"
#include "road/TrainDriver.h"
#include "road/TrainEnvironment.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"
#include "road/WagonSpawner.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace bd {

int Train::next_id = 0;

float Train::BREAK_DISTANCE() {
    return TrainEnvironment::Dynamics().BRAKE_DISTANCE + 1;
}

// Both constructors take their id here; the counter runs on until ClearStatic restarts it at 0.
Train::Train() : train_id(next_id++) {}

// The ball sizes and the connect limit are copied once, so later changes to the settings do not
// reach an existing train. A default-constructed train skips this body, hence the tests of road
// and driver before use.
Train::Train(Railroad& railroad) : Train() {
    cached_ball_radius = Ball::RADIUS();
    cached_ball_diameter = Ball::DIAMETER();
    cached_max_ball_connect_distance = TrainEnvironment::Dynamics().MAX_BALL_CONNECT_DIST;
    road = &railroad;
    driver = TrainDriver::Create(*this, railroad.mode);
}

// The manager's near-hole registry is given this train's raw pointer, so it has to be withdrawn
// before the object goes.
Train::~Train() {
    if (TrainManager* manager = TrainManager::instance.get()) manager->ForgetNearHole(this);
}

void Train::SetDriver(std::unique_ptr<TrainDriver> newDriver) {
    driver = std::move(newDriver);
}

void Train::Update(float dt) {
    step_ = dt;
    is_last_move = false;
    // ClearBall leaves the emptied wagon in the list and only sets this flag; the wagon itself
    // goes here, at the start of the next frame.
    if (need_clear_empty_wagons) {
        need_clear_empty_wagons = false;
        for (Wagon* w = wagons.First(); w;) {
            // The successor is read first because Remove hands back ownership, and the discarded
            // result destroys the wagon.
            Wagon* next = w->Next();
            if (!w->ball) wagons.Remove(w);
            w = next;
        }
        InvalidateGaps();
        OnNearHoleLeave();
    }
    if (wagons.Empty()) return;
    if (driver) driver->Drive(dt);
    // Cleared here and set again inside CheckMatch3 if a wagon is still growing in.
    // RemoveWagonsPastEnd reads it, so these three steps must keep their order; it also means a
    // run completed this frame collapses before its wagons can be lost at the end.
    is_insertion = false;
    CheckMatch3();
    const bool lostBall = RemoveWagonsPastEnd();
    if (road) road->UpdateCrossroads(*this);
    PlaceBalls();
    // The loss is only noted with the manager at this point, and only if someone listens; the
    // event is not raised here.
    if (lostBall && LogicEvents::OnBallReachEnd.HasListeners() && TrainManager::instance)
        TrainManager::instance->reached_hole_train = this;
}

// --- Motion ---------------------------------------------------------------------------------

void Train::Move(float move, bool allow_safe_zone, bool allow_insertion) {
    // A zero move still goes through PushWagons but does not count as movement.
    if (move != 0) is_last_move = true;
    const bool forward = move >= 0;
    // The push starts at the rear when going forward and at the front when going back, so each
    // wagon shoves the one ahead of it in the direction of travel.
    PushWagons(forward ? wagons.First() : wagons.Last(), forward, move, allow_insertion);
    if (!allow_safe_zone) return;
    const float free = forward ? GetFreeDistanceForward() : GetFreeDistanceBackward();
    // Free distance is measured after the push. A negative value enlarges the correction: with
    // free at −3, back is SAFE_ZONE + 3. The correction enters from the opposite end, so it too
    // travels through contact between wagons.
    if (free >= SAFE_ZONE) return;
    // One push back restores the safe zone; there is never a third push.
    const float back = SAFE_ZONE - free;
    if (forward)
        PushWagons(wagons.Last(), false, -back, false);
    else
        PushWagons(wagons.First(), true, back, false);
}

// Only the first wagon gets the full move; each later one gets just the overlap its predecessor
// caused. Gaps therefore absorb movement, and wagons beyond a wide enough gap stay put.
float Train::PushWagons(Wagon* node, bool forward, float move, bool allow_insertion) {
    const float connect = ConnectDistance();
    for (Wagon* w = node; w; w = w->Neighbor(forward)) {
        InvalidateGaps();
        const Ball* held = w->GetBall();
        // The nested push passes allow_insertion as false, which switches this branch off, so it
        // cannot nest again.
        if (allow_insertion && held && held->is_frozen) {
            // A frozen ball stays; the part behind it is pushed back instead.
            if (Wagon* behind = w->Neighbor(!forward)) PushWagons(behind, !forward, -move, false);
            // The move is left unchanged, so the wagon beyond the frozen one receives it in full.
            continue;
        }
        const float before = GetDirectionDistance(w, forward);
        w->Move(move, allow_insertion, step_);
        // Example: the move is 5 and the gap ahead is 2. If the wagon travels the full 5, after is
        // −3 and the next wagon is moved by 3. With a gap of 8, after is 3 and the next wagon gets
        // 0. Going backward the overlap keeps its negative sign.
        const float after = GetDirectionDistance(w, forward);
        // Wagons already touching only lose their match block. A match check is asked for when
        // this very step closes the gap, so resting neighbours are not tested again every frame.
        if (before <= connect)
            w->disable_match = false;
        else if (after <= connect)
            NeedCheckMatch3(w, forward);
        // The overlap travels on; zero moves still visit every wagon so growing ones grow.
        move = after < 0 ? (forward ? -after : after) : 0;
    }
    return move;
}

// Shifts every wagon by the same amount, with no overlap passed on, no match flags and no look at
// the free distance.
void Train::GoOut(float move) {
    for (Wagon* w = wagons.First(); w; w = w->Next())
        w->Move(move, true, step_);
    InvalidateGaps();
}

// Without a road the obstacle argument is left as the caller set it.
float Train::GetFreeDistanceForward(Train** obstacle) const {
    const float head = GetHeadPosition();
    if (!road) return Railroad::FREE_WAY - head;
    return road->GetForwardFreeDistance(head, this, obstacle);
}

float Train::GetFreeDistanceBackward() const {
    const float tail = GetTailPosition();
    if (!road) return tail + Railroad::FREE_WAY;
    return road->GetBackwardFreeDistance(tail, this);
}

// Only the sign of move matters, not its size; zero is treated as forward.
bool Train::CanMove(float move) const {
    return (move >= 0 ? GetFreeDistanceForward() : GetFreeDistanceBackward()) >= SAFE_ZONE;
}

bool Train::IsStuck() const {
    return GetFreeDistanceForward() < SAFE_ZONE && GetFreeDistanceBackward() < SAFE_ZONE;
}

// FLT_MAX for a null node reads as "far away", so it fails any connect test.
float Train::GetNextDistance(const Wagon* node) {
    return node ? GetDistance(node, node->Next()) : FLT_MAX;
}

float Train::GetPrevDistance(const Wagon* node) {
    return node ? GetDistance(node->Previous(), node) : FLT_MAX;
}

float Train::GetDirectionDistance(const Wagon* node, bool forward) {
    return forward ? GetNextDistance(node) : GetPrevDistance(node);
}

// A max_gap_size of −1 marks the cache as stale. Gaps are measured with the ball diameter: at
// diameter 10, positions 0, 10 and 25 give gaps 0 and 5, so the answer is 5. Trains of fewer than
// two wagons answer −1 and cache nothing.
float Train::GetMaxGapSize() {
    if (max_gap_size != -1) return max_gap_size;
    if (wagons.Count() < 2) return -1;
    float largest = -FLT_MAX;
    for (const Wagon* w = wagons.First(); w->Next(); w = w->Next())
        largest =
            std::max(largest, w->Next()->transform.position - w->transform.position - cached_ball_diameter);
    max_gap_size = largest;
    return largest;
}

bool Train::IsHasGaps() {
    return GetMaxGapSize() > ConnectDistance();
}

// The cached largest gap rules out closed-up trains cheaply; only then are the pairs walked for a
// gap whose two edge balls match.
bool Train::IsCanMatchCollapse() {
    if (!IsHasGaps()) return false;
    for (const Wagon* w = wagons.First(); w && w->Next(); w = w->Next())
        if (GetDistance(w, w->Next()) > ConnectDistance() &&
            BallManager::IsBallMatch(w->GetBall(), w->Next()->GetBall()))
            return true;
    return false;
}

bool Train::IsCollapsionActive() {
    return is_insertion || IsCanMatchCollapse();
}

// --- Geometry -------------------------------------------------------------------------------

float Train::GetTailPosition() const {
    return wagons.Empty() ? 0 : wagons.First()->transform.position;
}

// The head is the front edge of the last wagon, whereas the tail is the first wagon's own
// position. Both are 0 for an empty train, so that value alone does not tell it from a train at
// the start.
float Train::GetHeadPosition() const {
    return wagons.Empty() ? 0 : wagons.Last()->end();
}

std::vector<Ball*> Train::GetWagonBalls() const {
    std::vector<Ball*> balls;
    balls.reserve(static_cast<size_t>(wagons.Count()));
    for (const Wagon* w = wagons.First(); w; w = w->Next())
        if (Ball* b = w->GetBall()) balls.push_back(b);
    return balls;
}

Wagon* Train::FindWagon(const Ball* ball) const {
    // Without this test a null ball would be "found" in any wagon that has been emptied but not
    // yet swept out.
    if (!ball) return nullptr;
    for (Wagon* w = wagons.First(); w; w = w->Next())
        if (w->GetBall() == ball) return w;
    return nullptr;
}

bool Train::IsInInside(float distance, bool use_safe_zone) const {
    const float zone = use_safe_zone ? SAFE_ZONE : 0;
    return distance >= GetTailPosition() - zone && distance <= GetHeadPosition() + zone;
}

void Train::GetNeighborBalls(const Ball* ball, int direction_count, std::vector<Ball*>& balls, bool forward,
                             float min_dist_to_connect) const {
    // Balls are appended nearest first, without the starting ball, and the walk stops at the first
    // empty wagon. Despite its name, min_dist_to_connect is the widest gap that may be crossed;
    // zero or less turns the gap test off.
    const Wagon* cur = FindWagon(ball);
    for (int i = 0; cur && i < direction_count; ++i) {
        const Wagon* next = cur->Neighbor(forward);
        if (!next || !next->GetBall()) break;
        if (min_dist_to_connect > 0 && GetDirectionDistance(cur, forward) > min_dist_to_connect) break;
        balls.push_back(next->GetBall());
        cur = next;
    }
}

// The wagon stays linked until the next Update, so this can be called while walking the list.
void Train::ClearBall(const Ball* ball) {
    if (Wagon* w = FindWagon(ball)) {
        w->RemoveBall();
        need_clear_empty_wagons = true;
    }
}

// Closes all gaps toward the tail, which keeps its place: with the tail at 30 and widths of 10,
// the wagons end up at 30, 40 and 50.
void Train::ArrangeWagons() {
    if (wagons.Empty()) return;
    float pos = wagons.First()->transform.position;
    for (Wagon* w = wagons.First(); w; w = w->Next()) {
        w->transform.position = pos;
        pos += w->transform.width;
    }
    InvalidateGaps();
    if (road)
        for (Wagon* w = wagons.First(); w; w = w->Next())
            w->UpdateBallPos(*road, false);
}

void Train::SetPosition(float pos) {
    if (wagons.Empty()) return;
    wagons.First()->transform.position = pos;
    ArrangeWagons();
}

// --- Hole registry, lifetime ----------------------------------------------------------------

void Train::OnNearHoleEnter() {
    if (is_near_hole) return;
    is_near_hole = true;
    if (TrainManager* manager = TrainManager::instance.get()) manager->EnterNearHole(this);
}

// The guard makes repeated calls harmless, so callers need not know whether the train was near the
// hole.
void Train::OnNearHoleLeave() {
    if (!is_near_hole) return;
    is_near_hole = false;
    if (TrainManager* manager = TrainManager::instance.get()) manager->ForgetNearHole(this);
    if (driver) driver->UpdateNormalSpeed();
}

// Unlike Release, this releases each wagon before dropping it and keeps the road.
void Train::Clear() {
    for (Wagon* w = wagons.First(); w; w = w->Next())
        w->Release(true);
    wagons.Clear();
    InvalidateGaps();
    driver.reset();
}

void Train::Release() {
    // Has to come before the driver is reset, because leaving the hole makes the driver update its
    // normal speed.
    OnNearHoleLeave();
    road = nullptr;
    driver.reset();
    wagons.Clear();
    InvalidateGaps();
}

void Train::ClearStatic() {
    next_id = 0;
}

// Wagons are appended in their own order after this train's head and keep their positions, so the
// other train is expected to lie ahead.
void Train::CaptureWagonsFrom(Train& other) {
    // Capturing itself would loop forever: each wagon taken from the front would go straight back
    // onto the end of the same list.
    if (&other == this) return;
    while (!other.wagons.Empty()) {
        std::unique_ptr<Wagon> owned = other.wagons.Remove(other.wagons.First());
        Wagon* w = owned.get();
        wagons.AddLast(std::move(owned));
        w->SetBallTrainId(train_id);
        if (road) w->UpdateBallPos(*road, false);
    }
    InvalidateGaps();
    other.InvalidateGaps();
}

void Train::AddNextWagon(std::unique_ptr<Wagon> wagon) {
    if (!wagon) return;
    // Read before AddFirst, after which the tail is the new wagon itself.
    const float tail = GetTailPosition();
    Wagon* w = wagon.get();
    wagons.AddFirst(std::move(wagon));
    w->SetBallTrainId(train_id);
    const float pos = tail - w->transform.width;
    // The new tail starts no further along than the road's beginning. With a width of 10, a tail
    // at 5 gives −5, while a tail at 40 gives 30, which is cut to 0.
    w->transform.position = pos > 0 ? 0 : pos;
    InvalidateGaps();
    if (road) w->UpdateBallPos(*road, false);
}

// The wagon's position and its ball's train id stay as the caller set them, unlike in
// AddNextWagon.
void Train::AddFrontWagon(std::unique_ptr<Wagon> wagon) {
    if (!wagon) return;
    wagons.AddLast(std::move(wagon));
    InvalidateGaps();
}

void Train::RemoveFrontWagons(int count) {
    for (int i = 0; i < count && !wagons.Empty(); ++i)
        wagons.Remove(wagons.Last())->Release(true);
    InvalidateGaps();
}

void Train::InsertToBegin(Ball* ball) {
    auto w = std::make_unique<Wagon>();
    w->SetBall(ball);
    AddNextWagon(std::move(w));
}

// --- Frame step helpers ---------------------------------------------------------------------

bool Train::RemoveWagonsPastEnd() {
    // While a ball is still being inserted, wagons past the end stay; they are looked at again in
    // the next frame.
    if (!road || TrainEnvironment::IsBotGame() || TrainEnvironment::IsActiveNetGame() || is_insertion)
        return false;
    bool lost = false;
    // Bounded by the wagon count, so a cycled road can never spin here.
    for (int guard = wagons.Count(); guard > 0; --guard) {
        Wagon* last = wagons.Last();
        // A wagon counts as past the end by its centre, not its front edge: on a road of length
        // 100, one spanning 95 to 105 still stays.
        if (!last || last->center() <= road->length) break;
        std::unique_ptr<Wagon> owned = wagons.Remove(last);
        InvalidateGaps();
        if (road->IsCycledMode()) {
            // On a cycled road the ball goes into a fresh wagon at the tail and the old wagon is
            // destroyed, so nothing counts as lost.
            InsertToBegin(owned->RemoveBall());
        } else {
            owned->Release(true);
            lost = true;
        }
    }
    return lost;
}

void Train::PlaceBalls() {
    if (!road) return;
    for (Wagon* w = wagons.First(); w; w = w->Next()) {
        // A ball's objects lie apart in memory: the next ball's are fetched while this one moves.
        if (const Wagon* next = w->Next())
            if (const Ball* b = next->GetBall()) {
                // Prefetching is only a hint and does not fault on a bad address, so these
                // pointers need no null test.
                __builtin_prefetch(b->cached_transform);
                __builtin_prefetch(b->node_cached_transform);
                __builtin_prefetch(b->mesh_cached_transform);
            }
        w->UpdateBall(*road);
    }
}

// --- Insertion and collapse ----------------------------------------------------------------

bool Train::InsertBall(Ball* ball, Ball* hit_ball, int player_id, bool& is_matched) {
    is_matched = false;
    if (!ball || !hit_ball) return false;
    // With no room either way the ball is destroyed here, whereas the other false results leave it
    // untouched.
    if (IsStuck()) {
        ball->DestroyBall(true);
        return false;
    }
    Wagon* hit = FindWagon(hit_ball);
    if (!hit) return false;
    auto owned = std::make_unique<Wagon>();
    Wagon* w = owned.get();
    // The new wagon goes on the tail side of the hit one, sharing its position, or on the head
    // side, starting at its end. No room is made yet; later moves push the neighbours apart as it
    // grows.
    if (Ball::IsForwardSide(*ball, *hit_ball)) {
        wagons.InsertBefore(hit, std::move(owned));
        w->transform.position = hit->transform.position;
    } else {
        wagons.InsertAfter(hit, std::move(owned));
        w->transform.position = hit->end();
    }
    w->SetInsertionBall(ball);
    w->SetBallTrainId(train_id);
    w->player_id = player_id;
    is_insertion = true;
    InvalidateGaps();
    if (road) {
        w->UpdateBallPos(*road, true);
        // Until it grows the ball stays where it hit.
        w->UpdateInsertionPos();
    }
    // Reports a match with at least one direct neighbour, not a run of three, and ignores
    // distance.
    is_matched = IsNeighborNodeMatch(w, false) || IsNeighborNodeMatch(w, true);
    return true;
}

void Train::NeedCheckMatch3(Wagon* node, bool forward) {
    if (!node) return;
    Wagon* other = node->Neighbor(forward);
    if (!other || !node->GetBall() || !other->GetBall()) return;
    // The block works once: it swallows this contact and is lifted from both wagons, so the next
    // contact counts.
    if (node->disable_match || other->disable_match) {
        node->disable_match = false;
        other->disable_match = false;
        return;
    }
    // Flagging one wagon of the pair is enough, since CheckMatch3 searches in both directions from
    // it.
    if (BallManager::IsBallMatch(node->GetBall(), other->GetBall())) node->need_check_match3 = true;
}

Wagon* Train::FindFirstMatch3Wagon() {
    for (Wagon* w = wagons.First(); w; w = w->Next()) {
        if (w->need_check_match3) {
            // The flag is consumed here, which is what lets the loop in CheckMatch3 end. Its last
            // scan finds no flag and so passes every wagon, which makes is_insertion reliable
            // afterwards.
            w->need_check_match3 = false;
            return w;
        }
        if (w->is_insertion) is_insertion = true;
    }
    return nullptr;
}

bool Train::CheckMatch3() {
    bool found = false;
    // Rear-most flagged wagon first, until no flag is left.
    while (Wagon* start = FindFirstMatch3Wagon()) {
        // The result says that a flag was handled, even if no run was long enough to collapse.
        found = true;
        Ball* first = start->GetBall();
        if (!first) continue;
        MatchWagons match;
        match.balls.push_back(first);
        Wagon* left = start;
        // The run grows by comparing direct neighbours, not by comparing with the first ball. The
        // balls are collected from the start wagon tailward and then headward, so they are not in
        // road order.
        for (Wagon* p = left->Previous();
             p && IsConnectedLeftRight(p, left) && BallManager::IsBallMatch(left->GetBall(), p->GetBall());
             p = left->Previous()) {
            match.balls.push_back(p->GetBall());
            left = p;
        }
        Wagon* right = start;
        for (Wagon* n = right->Next();
             n && IsConnectedLeftRight(right, n) && BallManager::IsBallMatch(right->GetBall(), n->GetBall());
             n = right->Next()) {
            match.balls.push_back(n->GetBall());
            right = n;
        }
        if (match.balls.size() > 2) {
            match.left_node = left;
            match.right_node = right;
            OnMatch(match);
        }
    }
    return found;
}

// Looks past the run to see whether closing the hole would make another match. In red, red, [blue
// ×3], red the outer reds add up to three, so this is not the last; with a single red on each side
// it is.
void Train::UpdateLastCollapseFlag(MatchWagons& match) const {
    match.is_last_match = true;
    if (!match.left_node || !match.right_node) return;
    const Wagon* behind = match.left_node->Previous();
    const Wagon* front = match.right_node->Next();
    if (!behind || !front || !BallManager::IsBallMatch(behind->GetBall(), front->GetBall())) return;
    const bool outer =
        (behind->Previous() && BallManager::IsBallMatch(behind->GetBall(), behind->Previous()->GetBall())) ||
        (front->Next() && BallManager::IsBallMatch(front->GetBall(), front->Next()->GetBall()));
    if (outer) match.is_last_match = false;
}

void Train::OnMatch(MatchWagons& match) {
    if (!wagons.Contains(match.left_node) || !wagons.Contains(match.right_node)) return;
    UpdateLastCollapseFlag(match);
    // The flag, the driver call and the hole check all use the end wagons or their links, so they
    // must precede RemoveWagons, which destroys them.
    if (match.left_node == wagons.First() && driver) driver->OnTailWagonMatched(match);
    if (is_near_hole && match.right_node == wagons.Last()) OnNearHoleLeave();
    RemoveWagons(match.left_node, match.right_node);
    // The balls are still used here after their wagons are gone; that is why the list holds balls
    // and not wagons.
    LogicEvents::OnCollapseBalls(match.balls, match.is_last_match);
}

void Train::RemoveWagons(Wagon* left, Wagon* right) {
    if (!wagons.Contains(left) || !wagons.Contains(right)) return;
    // Lifting the block on both sides lets the closing gap count as a match. The wagon behind
    // keeps its block while it is within one ball radius of the road's start.
    if (Wagon* behind = left->Previous(); behind && behind->transform.position > Ball::RADIUS())
        behind->disable_match = false;
    if (Wagon* front = right->Next()) front->disable_match = false;
    // The walk goes headward and stops at right, so left must not lie ahead of right, or
    // everything up to the head would be removed.
    for (Wagon* w = left; w;) {
        Wagon* next = w->Next();
        std::unique_ptr<Wagon> owned = wagons.Remove(w);
        owned->Release(false);
        if (w == right) break;
        w = next;
    }
    InvalidateGaps();
    // A road that keeps its count rebuilds the train from the rear at once.
    if (road && road->wagon_spawner && road->wagon_spawner->keep_count_spawned)
        road->wagon_spawner->AddWagons(*this);
}

bool Train::IsNeighborNodeMatch(const Wagon* node, bool forward) const {
    if (!node) return false;
    const Wagon* other = node->Neighbor(forward);
    return other && BallManager::IsBallMatch(node->GetBall(), other->GetBall());
}

bool Train::IsMatchedBallWichNeighbor(const Wagon* wagon) const {
    return IsNeighborNodeMatch(wagon, false) || IsNeighborNodeMatch(wagon, true);
}

bool Train::IsConnectedLeftRight(const Wagon* left, const Wagon* right) const {
    // Takes the absolute value, so an overlap larger than the connect distance counts as
    // disconnected, just like a gap.
    return std::fabs(GetDistance(left, right)) <= ConnectDistance();
}

void Train::MatchAll() {
    if (wagons.Empty()) return;
    MatchWagons match;
    match.left_node = wagons.First();
    match.right_node = wagons.Last();
    match.balls = GetWagonBalls();
    OnMatch(match);
}

// Removes a single ball along the full match path, including the driver and collapse notices, with
// no minimum run length.
void Train::MatchBall(const Ball* ball) {
    Wagon* w = FindWagon(ball);
    if (!w) return;
    MatchWagons match;
    match.left_node = match.right_node = w;
    match.balls.push_back(w->GetBall());
    OnMatch(match);
}

std::optional<Train::Sequence> Train::FindMatchSequence(const Sequence* offset, BALL_TYPE match_type,
                                                        int min_balls, bool allow_gaps) const {
    // Passing the previous result continues the search behind it; if that run reached the head,
    // there is no next wagon and the search ends.
    Wagon* start = offset ? offset->NextNode() : wagons.First();
    if (!start) return std::nullopt;
    const int needed = std::max(1, min_balls);
    Sequence run;
    const Wagon* prev = nullptr;
    for (Wagon* w = start; w; prev = w, w = w->Next()) {
        const Ball* held = w->GetBall();
        // Wagons within one ball diameter of the road's start do not count and break a run, as an
        // empty wagon or another colour does.
        const bool counts = w->transform.position > cached_ball_diameter && held &&
                            BallManager::IsColorMatch(held->type, match_type);
        if (!counts) {
            if (run.count >= needed) return run;
            run.Reset();
            continue;
        }
        if (run.count == 0) {
            run.start_node = w;
            run.count = 1;
        } else if (allow_gaps || IsConnectedLeftRight(prev, w)) {
            ++run.count;
        }
    }
    // Catches a run that reaches the head, where no mismatch follows to end it inside the loop.
    if (run.count >= needed) return run;
    return std::nullopt;
}

// Notes the gaps whose edge balls match. DBG_CheckWagonsCollapse_End then reports those that
// closed and should have collapsed but are still in the list.
void Train::DBG_CheckWagonsCollapse_Begin() {
    check_collapse_list.clear();
    for (Wagon* w = wagons.First(); w && w->Next(); w = w->Next()) {
        Wagon* next = w->Next();
        const float dist = GetDistance(w, next);
        if (dist > ConnectDistance() && !w->disable_match && !next->disable_match &&
            BallManager::IsBallMatch(w->GetBall(), next->GetBall()))
            check_collapse_list.push_back({w, next, dist});
    }
    if (!check_collapse_list.empty()) Log::Info("Balls: " + std::to_string(check_collapse_list.size()));
}

void Train::DBG_CheckWagonsCollapse_End() {
    for (const Pair& pair : check_collapse_list) {
        // The noted wagons may have been destroyed since, so membership is tested before any of
        // their fields is read.
        if (!wagons.Contains(pair.node) || !wagons.Contains(pair.next)) continue;
        if (!IsConnectedLeftRight(pair.node, pair.next)) continue;
        const Wagon* prev = pair.node->Previous();
        const Wagon* after = pair.next->Next();
        const bool prevMatch = prev && IsConnectedLeftRight(prev, pair.node) &&
                               BallManager::IsBallMatch(prev->GetBall(), pair.node->GetBall());
        const bool nextMatch = after && IsConnectedLeftRight(pair.next, after) &&
                               BallManager::IsBallMatch(pair.next->GetBall(), after->GetBall());
        // Two balls alone do not collapse; only a third connected match on either side makes the
        // pair an error.
        if (!prevMatch && !nextMatch) continue;
        if (prevMatch) Log::Warning("Prev collBall");
        Log::Warning("NOT COLLAPSED 1 dist = " + std::to_string(pair.prev_dist));
        Log::Warning("NOT COLLAPSED 2");
        if (nextMatch) Log::Warning("Next collBall");
        Log::Error("Error COLLAPSE!");
    }
    check_collapse_list.clear();
}

// --- Sequence -------------------------------------------------------------------------------

namespace {
Wagon* Advance(Wagon* w, int steps) {
    for (int i = 0; w && i < steps; ++i)
        w = w->Next();
    return w;
}
} // namespace

Wagon* Train::Sequence::NextNode() const {
    // A sequence is just a start wagon and a count, so it holds only while the wagons stay in
    // place. Stepping count times lands on the first wagon after the run.
    return start_node ? Advance(start_node, count) : nullptr;
}

Ball* Train::Sequence::LastBall() const {
    Wagon* w = start_node ? Advance(start_node, count - 1) : nullptr;
    return w ? w->GetBall() : nullptr;
}

Ball* Train::Sequence::MiddleBall() const {
    // For an even count this is the later of the two middle balls: count 3 steps once to the
    // second ball, count 4 steps twice to the third.
    Wagon* w = start_node ? Advance(start_node, count / 2) : nullptr;
    return w ? w->GetBall() : nullptr;
}

std::string Train::Sequence::ToString() const {
    std::string text = "Seq (" + std::to_string(count) + ") : ";
    Wagon* w = start_node;
    for (int i = 0; w && i < count; ++i, w = w->Next())
        if (const Ball* b = w->GetBall()) text += std::string(BallTypeName(b->type)) + " ";
    return text;
}

std::string Train::ToString() const {
    std::string text = "Train{" + std::to_string(train_id) + "}";
    if (driver) text += " " + driver->ToString();
    return text;
}

} // namespace bd
