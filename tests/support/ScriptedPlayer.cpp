#include "tests/support/ScriptedPlayer.h"

#include "engine/core/Transform.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/KobkobLevel.h"
#include "level/RotateRocket.h"
#include "level/SlideRocket.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

// A head this close to the hole (route distance) puts its chain in danger.
constexpr float kDangerDistance = 3;
// A shot meets nothing after this long: it has left the field.
constexpr float kMaxFlight = 1.2f;
// Frames a plan may take to line up before it is given up, and how long its target is skipped.
constexpr int kPlanFrames = 40;
constexpr int kSkipFrames = 60;
// Candidates checked against the shot's flight per decision.
constexpr int kMaxTries = 120;
// Seconds a shot costs besides its flight (aiming, the ball going in).
constexpr float kShotOverhead = 0.4f;
// What a gap closing with matching ends, a collapse at a train's rear and a collapse that stops a
// head near the hole are worth, in balls.
constexpr float kJoinValue = 5;
constexpr float kTailValue = 3;
constexpr float kDangerValue = 6;
// Steps to wait for a better chance before a shot that collapses nothing, while no chain is in
// danger.
constexpr int kPatience = 8;
// How far off its aim a launcher played with the stick may rest.
constexpr float kPadRest = 0.08f;
// Steps to wait when no collapse there is can be lined up, before settling for less.
constexpr int kRetrySteps = 8;

Vec3 Flat(Vec3 v) {
    return Vec3{v.x, v.y, 0};
}

bool Match(BALL_TYPE a, BALL_TYPE b) {
    return BallManager::IsColorMatch(a, b);
}

float FrameTime() {
    return GameManager::dt > 0 ? GameManager::dt : 1.0f / 60;
}

const SlideRocket* AsSlide(const Rocket& rocket) {
    return rocket.GetType().IsA(SlideRocket::StaticType()) ? static_cast<const SlideRocket*>(&rocket)
                                                           : nullptr;
}

bool IsRotate(const Rocket& rocket) {
    return rocket.GetType().IsA(RotateRocket::StaticType());
}

} // namespace

// --- Seeing the chains -----------------------------------------------------------------------

void ScriptedPlayer::See(const Rocket& rocket) {
    seen_.clear();
    chains_.clear();
    launcher_ = ShotNow(rocket).origin;
    const TrainManager* manager = TrainManager::instance.get();
    if (!manager) return;
    const float dt = FrameTime();
    const float diameter = Ball::DIAMETER();
    for (const Train* train : manager->trains) {
        const Railroad* road = train->GetRoad();
        if (!road) continue;
        Chain chain;
        chain.road = road;
        Line& line = chain.line;
        const Wagon* prev = nullptr;
        for (const Wagon* w = train->GetFirstWagon(); w; w = w->Next()) {
            Ball* b = w->GetBall();
            if (!b || b->GetState() != Ball::State::TRAJECTORY) continue;
            Seen s;
            s.ball = b;
            s.type = b->type;
            s.pos = Flat(b->transform().position());
            s.roadDir = b->RoadDirection();
            s.dist = b->path_distance;
            // The ball's last move along its road, one frame long; a jump (a ball just placed)
            // says nothing of its speed.
            s.speed = b->last_delta_move / dt;
            if (std::fabs(s.speed) > 30) s.speed = 0;
            const TrainEngine& engine = train->engine;
            if (engine.acceleration != 0 &&
                std::fabs(s.speed - engine.cur_speed) < 0.02f + 0.02f * std::fabs(s.speed)) {
                s.accel = engine.acceleration;
                s.toSpeed = engine.to_speed;
            }
            s.chain = static_cast<int>(chains_.size());
            if (prev) {
                const bool touch = train->IsConnectedLeftRight(prev, w);
                line.touch.push_back(touch);
                line.link.push_back(touch || Match(line.type.back(), s.type));
            }
            line.id.push_back(static_cast<int>(seen_.size()));
            line.type.push_back(s.type);
            line.pending.push_back(w->is_insertion);
            seen_.push_back(s);
            prev = w;
        }
        if (line.id.empty()) continue;
        const Wagon* rear = train->GetFirstWagon();
        line.rearIsTail = rear && rear->GetBall() == seen_[static_cast<size_t>(line.id.front())].ball;
        const Seen& head = seen_[static_cast<size_t>(line.id.back())];
        chain.holeLeft = road->length - head.dist - diameter * 0.5f;
        chain.danger = chain.holeLeft < kDangerDistance;
        Settle(line);
        for (size_t k = 0; k < line.id.size(); ++k)
            seen_[static_cast<size_t>(line.id[k])].line = static_cast<int>(k);
        chain.headBlock = static_cast<int>(line.id.size()) - 1;
        while (chain.headBlock > 0 && line.touch[static_cast<size_t>(chain.headBlock - 1)])
            --chain.headBlock;
        chains_.push_back(std::move(chain));
    }
    // Balls of other chains in the way of a head near the hole: clearing them opens the way.
    for (const Chain& chain : chains_) {
        if (!chain.danger || chain.line.id.empty()) continue;
        const Vec3 head = seen_[static_cast<size_t>(chain.line.id.back())].pos;
        const Vec3 way = head - launcher_;
        const float length2 = way.SqrLength();
        if (length2 <= 0) continue;
        for (Seen& s : seen_) {
            if (&chains_[static_cast<size_t>(s.chain)] == &chain) continue;
            const float t = math::Clamp01(Vec3::Dot(s.pos - launcher_, way) / length2);
            if (Vec3::Distance(launcher_ + way * t, s.pos) < diameter * 1.5f) s.shields = true;
        }
    }
}

void ScriptedPlayer::Settle(Line& line) const {
    // A run of three collapses when a ball in it finishes going in or a gap in it closes.
    for (bool again = true; again;) {
        again = false;
        const int n = static_cast<int>(line.id.size());
        for (int a = 0; a < n;) {
            int b = a;
            bool due = line.pending[static_cast<size_t>(a)] != 0;
            while (b + 1 < n && line.link[static_cast<size_t>(b)] &&
                   Match(line.type[static_cast<size_t>(b)], line.type[static_cast<size_t>(b + 1)])) {
                due = due || !line.touch[static_cast<size_t>(b)] || line.pending[static_cast<size_t>(b + 1)];
                ++b;
            }
            if (due && b - a + 1 >= 3) {
                Outcome ignored;
                Collapse(line, a, ignored);
                again = true;
                break;
            }
            a = b + 1;
        }
    }
}

void ScriptedPlayer::Collapse(Line& line, int k, Outcome& out) const {
    while (k >= 0) {
        const int n = static_cast<int>(line.id.size());
        int a = k, b = k;
        while (a > 0 && line.link[static_cast<size_t>(a - 1)] &&
               Match(line.type[static_cast<size_t>(a - 1)], line.type[static_cast<size_t>(a)]))
            --a;
        while (b + 1 < n && line.link[static_cast<size_t>(b)] &&
               Match(line.type[static_cast<size_t>(b)], line.type[static_cast<size_t>(b + 1)]))
            ++b;
        if (b - a + 1 < 3) break;
        for (int i = a; i <= b; ++i)
            if (const int id = line.id[static_cast<size_t>(i)]; id >= 0) {
                ++out.removed;
                if (seen_[static_cast<size_t>(id)].shields) out.shield = true;
            }
        if (a == 0 && line.rearIsTail) out.tail = true;
        const bool left = a > 0, right = b + 1 < n;
        // The gap left behind closes when its ends match, and the run there is checked.
        const bool joins =
            left && right &&
            Match(line.type[static_cast<size_t>(a - 1)], line.type[static_cast<size_t>(b + 1)]);
        if (joins) ++out.joins;
        const auto from = static_cast<std::ptrdiff_t>(a), to = static_cast<std::ptrdiff_t>(b + 1);
        line.id.erase(line.id.begin() + from, line.id.begin() + to);
        line.type.erase(line.type.begin() + from, line.type.begin() + to);
        line.pending.erase(line.pending.begin() + from, line.pending.begin() + to);
        // Links a-1..b become one (between the balls either side), or none at an end.
        const std::ptrdiff_t linkFrom = left ? from - 1 : from;
        const std::ptrdiff_t linkTo =
            std::min<std::ptrdiff_t>(to, static_cast<std::ptrdiff_t>(line.link.size()));
        line.link.erase(line.link.begin() + linkFrom, line.link.begin() + linkTo);
        line.touch.erase(line.touch.begin() + linkFrom, line.touch.begin() + linkTo);
        if (left && right) {
            line.link.insert(line.link.begin() + linkFrom, joins);
            line.touch.insert(line.touch.begin() + linkFrom, false);
        }
        k = joins ? a - 1 : -1;
    }
}

// --- Valuing a shot --------------------------------------------------------------------------

ScriptedPlayer::Outcome ScriptedPlayer::Effect(Place place, BALL_TYPE colour) const {
    const Seen& s = seen_[static_cast<size_t>(place.ball)];
    Line line = chains_[static_cast<size_t>(s.chain)].line;
    return Insert(line, s.line, place.front, colour);
}

ScriptedPlayer::Outcome ScriptedPlayer::Insert(Line& line, int at, bool front, BALL_TYPE colour) const {
    Outcome out;
    // The new ball sits at position k: after the hit ball on its front side, before it on its
    // rear side, joined to the hit ball and to the ball beyond as that one was.
    const int k = front ? at + 1 : at;
    const int n = static_cast<int>(line.id.size());
    const bool hasLeft = k > 0, hasRight = k < n;
    const bool oldTouch = hasLeft && hasRight && line.touch[static_cast<size_t>(k - 1)];
    line.id.insert(line.id.begin() + k, -1);
    line.type.insert(line.type.begin() + k, colour);
    line.pending.insert(line.pending.begin() + k, 1);
    if (hasLeft) {
        const bool touch = front || oldTouch;
        const bool link = touch || Match(line.type[static_cast<size_t>(k - 1)], colour);
        if (hasRight) {
            line.touch[static_cast<size_t>(k - 1)] = touch;
            line.link[static_cast<size_t>(k - 1)] = link;
        } else {
            line.touch.push_back(touch);
            line.link.push_back(link);
        }
    }
    if (hasRight) {
        const bool touch = !front || oldTouch;
        const bool link = touch || Match(colour, line.type[static_cast<size_t>(k + 1)]);
        line.touch.insert(line.touch.begin() + k, touch);
        line.link.insert(line.link.begin() + k, link);
    }
    // The run the new ball joins, among balls it touches.
    int a = k, b = k;
    while (a > 0 && line.touch[static_cast<size_t>(a - 1)] &&
           Match(line.type[static_cast<size_t>(a - 1)], line.type[static_cast<size_t>(a)]))
        --a;
    while (b + 1 < n + 1 && line.touch[static_cast<size_t>(b)] &&
           Match(line.type[static_cast<size_t>(b)], line.type[static_cast<size_t>(b + 1)]))
        ++b;
    out.run = b - a + 1;
    Collapse(line, k, out);
    return out;
}

ScriptedPlayer::Value ScriptedPlayer::ValueOf(Place place, BALL_TYPE colour) const {
    Value v;
    if (place.ball < 0) {
        v.tier = Tier::Pass;
        return v;
    }
    const Seen& s = seen_[static_cast<size_t>(place.ball)];
    if (s.line < 0) return v;
    const Chain& chain = chains_[static_cast<size_t>(s.chain)];
    const Outcome out = Effect(place, colour);
    v.removed = out.removed;
    const float length = chain.road->length > 0 ? chain.road->length : 1;
    const float closeness = math::Clamp01(s.dist / length);
    // Whether the ball goes in among the balls that push the head.
    const int k = place.front ? s.line + 1 : s.line;
    const bool headBlock = k > chain.headBlock || (k == chain.headBlock && !place.front);
    const bool pushesDanger = chain.danger && headBlock;
    const bool crowdsDanger = chain.danger;
    const bool followUp = Match(other_, colour);
    if (intent == Intent::Miss) {
        if (out.run == 1 && out.removed == 0) {
            v.tier = Tier::Plain;
            v.score = -closeness;
        }
        return v;
    }
    const float rate = RateOf(s);
    if (out.removed > 0) {
        v.tier = Tier::Collapse;
        // A closing gap and a collapse at the rear each roll the train back.
        float gain = static_cast<float>(out.removed) + kJoinValue * static_cast<float>(out.joins) +
                     (out.tail ? kTailValue : 0.0f) + 2 * closeness;
        if (pushesDanger) gain += kDangerValue * (1 + closeness);
        if (out.shield) gain += kDangerValue;
        v.score = gain * rate;
    } else if (out.run == 2 && (!crowdsDanger || followUp)) {
        // A pair the other held ball completes next is a collapse two shots away.
        v.tier = Tier::Pair;
        v.score = (1 - closeness + (followUp ? 2.0f : 0.0f)) * rate;
    } else {
        v.tier = Tier::Plain;
        v.score = -closeness - (pushesDanger ? 5.0f : 0.0f) + (out.run == 2 ? 0.5f : 0.0f);
    }
    return v;
}

float ScriptedPlayer::RateOf(const Seen& s) const {
    // Shots that land sooner come back sooner: what they do is valued per second of flight.
    const float flight = Vec3::Distance(s.pos, launcher_) / GamePrefs::instance()->FIRE_BALL_SPEED;
    return 0.3f / (flight + kShotOverhead);
}

// --- Aiming ----------------------------------------------------------------------------------

float ScriptedPlayer::Travel(const Seen& s, float t) {
    if (s.accel == 0) return s.speed * t;
    // Speeding up or braking until the target speed, then steady.
    const float change = std::max(0.0f, (s.toSpeed - s.speed) / s.accel);
    const float first = std::min(t, change);
    return s.speed * first + 0.5f * s.accel * first * first + s.toSpeed * (t - first);
}

Vec3 ScriptedPlayer::Predict(const Seen& s, float t, float along) const {
    const Railroad* road = chains_[static_cast<size_t>(s.chain)].road;
    const float d = math::Clamp(s.dist + Travel(s, t) + along, 0.0f, road->length);
    return Flat(road->GetPositionOnRoad(d));
}

ScriptedPlayer::Shot ScriptedPlayer::ShotNow(const Rocket& rocket) const {
    Shot shot;
    const Ball* held = rocket.cur_ball.get();
    shot.origin = Flat(held ? held->transform().position() : rocket.transform().position());
    shot.dir = Flat(rocket.transform().up()).Normalized();
    return shot;
}

ScriptedPlayer::Shot ScriptedPlayer::ShotFor(const Rocket& rocket, Vec3 cursor) const {
    Shot shot = ShotNow(rocket);
    const Vec3 pivot = Flat(rocket.transform().position());
    if (const SlideRocket* slide = AsSlide(rocket)) {
        shot.origin.x += math::Clamp(cursor.x, slide->min_x, slide->max_x) - pivot.x;
    } else if (IsRotate(rocket)) {
        const Vec3 dir = Flat(cursor - pivot).Normalized();
        if (dir.SqrLength() == 0) return shot;
        // The held ball turns with the launcher.
        const Vec3 off = shot.origin - pivot;
        const Vec3 up = shot.dir, right{up.y, -up.x, 0};
        const float lx = Vec3::Dot(off, right), ly = Vec3::Dot(off, up);
        shot.dir = dir;
        shot.origin = pivot + Vec3{dir.y, -dir.x, 0} * lx + dir * ly;
    }
    return shot;
}

bool ScriptedPlayer::Aim(const Rocket& rocket, Place place, Vec3& cursor) const {
    if (place.ball < 0) return false;
    const Seen& s = seen_[static_cast<size_t>(place.ball)];
    const float speed = GamePrefs::instance()->FIRE_BALL_SPEED;
    const float diameter = Ball::DIAMETER();
    const float dt = FrameTime();
    const Shot now = ShotNow(rocket);
    const Vec3 pivot = Flat(rocket.transform().position());
    const SlideRocket* slide = AsSlide(rocket);
    if (!slide && !IsRotate(rocket)) return false;
    // The shot meets the ball where its centre is a diameter from the ball's, on the planned side
    // of the ball along its road: aim the shot's line through that point.
    const float side = place.front ? 1.0f : -1.0f;
    float t = dt;
    Vec3 contact;
    for (int i = 0; i < 4; ++i) {
        const Vec3 at = Predict(s, t, 0);
        Vec3 road = Predict(s, t, 0.1f) - Predict(s, t, -0.1f);
        road = road.SqrLength() > 1e-8f ? road.Normalized() : s.roadDir;
        const Vec3 origin = slide ? Vec3{at.x, now.origin.y, 0} : pivot;
        const Vec3 dir = slide ? Vec3::Up() : Flat(at - origin).Normalized();
        contact = at + SideContact(road * side, dir) * diameter;
        t = dt + std::max(0.0f, Vec3::Dot(contact - origin, dir)) / speed;
    }
    if (slide) {
        if (contact.y <= now.origin.y) return false;
        float x = contact.x - (now.origin.x - pivot.x);
        // Past the end of the slide the shot may still graze the ball.
        const float reachable = math::Clamp(x, slide->min_x, slide->max_x);
        if (std::fabs(reachable - x) > 0.85f * diameter) return false;
        x = reachable;
        cursor = Vec3{x, pivot.y, 0};
        return true;
    }
    if (Vec3::Distance(contact, pivot) <= Vec3::Distance(now.origin, pivot)) return false;
    cursor = contact;
    return true;
}

Vec3 ScriptedPlayer::SideContact(Vec3 want, Vec3 shot) {
    // Where on the ball a shot flying along `shot` can touch it: its near side, at least this far
    // round from the point it glances off.
    constexpr float kAcross = 0.45f;
    const float along = Vec3::Dot(want, shot);
    if (along <= -kAcross) return want;
    Vec3 across = want - shot * along;
    across = across.SqrLength() > 1e-8f ? across.Normalized() : Vec3{shot.y, -shot.x, 0};
    return shot * -kAcross + across * std::sqrt(1 - kAcross * kAcross);
}

ScriptedPlayer::Place ScriptedPlayer::FirstHit(const Shot& shot, float lead) const {
    const float speed = GamePrefs::instance()->FIRE_BALL_SPEED;
    const float diameter = Ball::DIAMETER();
    const float touch2 = diameter * diameter;
    // Straight-line motion first, for every ball; then the nearest few again along their roads.
    struct Found {
        float t;
        int ball;
    };
    std::vector<Found> found;
    for (size_t i = 0; i < seen_.size(); ++i) {
        const Seen& s = seen_[i];
        // The mean speed over a typical flight, for a ball that speeds up or brakes.
        const Vec3 v = s.roadDir * (s.accel == 0 ? s.speed : Travel(s, lead + 0.3f) / (lead + 0.3f));
        const Vec3 w0 = s.pos + v * lead - shot.origin;
        const Vec3 vr = v - shot.dir * speed;
        const float a = Vec3::Dot(vr, vr), b = 2 * Vec3::Dot(w0, vr), c = Vec3::Dot(w0, w0) - touch2;
        if (c <= 0 || a <= 0) continue;
        const float disc = b * b - 4 * a * c;
        if (disc < 0) continue;
        const float t = (-b - std::sqrt(disc)) / (2 * a);
        if (t < 0 || t > kMaxFlight) continue;
        found.push_back({t, static_cast<int>(i)});
    }
    if (found.empty()) return {};
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.t < y.t; });
    int best = -1;
    float bestT = kMaxFlight;
    Vec3 bestFly, bestAt;
    for (size_t j = 0; j < found.size() && j < 4; ++j) {
        if (found[j].t > bestT + 0.1f) break;
        const Seen& s = seen_[static_cast<size_t>(found[j].ball)];
        float t = found[j].t;
        Vec3 at;
        bool touches = false;
        for (int i = 0; i < 3; ++i) {
            at = Predict(s, lead + t, 0);
            // When the shot, flying on, comes within a diameter of that point.
            const Vec3 w = at - shot.origin;
            const float along = Vec3::Dot(w, shot.dir);
            const float side2 = w.SqrLength() - along * along;
            touches = side2 < touch2;
            if (!touches) break;
            t = std::max(0.0f, (along - std::sqrt(touch2 - side2)) / speed);
        }
        if (touches && t < bestT) {
            bestT = t;
            best = found[j].ball;
            bestFly = shot.origin + shot.dir * (speed * t);
            bestAt = at;
        }
    }
    if (best < 0) return {};
    const Seen& s = seen_[static_cast<size_t>(best)];
    return Place{best, !Ball::IsForwardSide(bestFly, s.roadDir, bestAt)};
}

bool ScriptedPlayer::FindPass(const Rocket& rocket, Vec3& cursor) const {
    const Vec3 pivot = Flat(rocket.transform().position());
    const float dt = FrameTime();
    // The free aim nearest the present one.
    auto clear = [&](Vec3 c) { return FirstHit(ShotFor(rocket, c), dt).ball < 0; };
    if (const SlideRocket* slide = AsSlide(rocket)) {
        for (float step = 0; step <= slide->max_x - slide->min_x; step += 0.2f)
            for (float x : {pivot.x - step, pivot.x + step}) {
                if (x < slide->min_x || x > slide->max_x) continue;
                const Vec3 c{x, pivot.y, 0};
                if (clear(c)) {
                    cursor = c;
                    return true;
                }
            }
        return false;
    }
    if (IsRotate(rocket)) {
        const Vec3 up = ShotNow(rocket).dir;
        const float now = std::atan2(up.y, up.x);
        for (int step = 0; step <= 36; ++step)
            for (int sign : {-1, 1}) {
                const float a = now + static_cast<float>(sign * step) * (kDeg2Rad * 5);
                const Vec3 c = pivot + Vec3{std::cos(a), std::sin(a), 0} * 3;
                if (clear(c)) {
                    cursor = c;
                    return true;
                }
            }
    }
    return false;
}

bool ScriptedPlayer::Accepts(const Plan& plan, Place hit, BALL_TYPE colour) const {
    if (colour != plan.colour) return false;
    if (plan.value.tier == Tier::Pass) return hit.ball < 0;
    if (hit.ball < 0) return false;
    const Value v = ValueOf(hit, colour);
    if (v.tier != plan.value.tier) return false;
    if (v.tier == Tier::Collapse) return v.removed >= plan.value.removed;
    return v.score >= plan.value.score - 1;
}

// --- Playing ---------------------------------------------------------------------------------

bool ScriptedPlayer::PlanChoice(Rocket& rocket) {
    if (!asked_) {
        asked_ = true;
        choiceSteps_ = 0;
        choice_ = chooser();
    }
    if (!choice_ || ++choiceSteps_ > kRetrySteps) return false;
    const BALL_TYPE cur = rocket.cur_ball->type, next = rocket.next_ball->type;
    const BALL_TYPE colour = choice_->colour;
    const bool canSwap = next != cur && !HasFlag(rocket.disableFlags, DISABLE_FLAGS::SWAP) && !pad;
    int at = -1;
    for (size_t i = 0; i < seen_.size(); ++i)
        if (seen_[i].ball == choice_->target.get() && seen_[i].line >= 0) at = static_cast<int>(i);
    if (at < 0 || (colour != cur && (colour != next || !canSwap))) {
        // The target is gone or the colour is not held any more: ask again for the next step.
        asked_ = false;
        return false;
    }
    other_ = colour == cur ? next : cur;
    Place best{at, false};
    Value value = ValueOf(best, colour);
    if (const Value front = ValueOf(Place{at, true}, colour);
        front.tier > value.tier || (front.tier == value.tier && front.score > value.score)) {
        best.front = true;
        value = front;
    }
    if (value.tier == Tier::None) value.tier = Tier::Plain;
    Vec3 cursor;
    if (!Aim(rocket, best, cursor)) return false;
    Plan plan;
    plan.target = choice_->target;
    plan.front = best.front;
    plan.colour = colour;
    plan.value = value;
    plan.cursor = cursor;
    if (!Accepts(plan, FirstHit(ShotFor(rocket, cursor), FrameTime()), colour)) return false;
    if (colour != cur) {
        rocket.TryChangeBall();
        if (!rocket.cur_ball || rocket.cur_ball->type != colour) return false;
        ++swaps;
    }
    plan_ = plan;
    return true;
}

bool ScriptedPlayer::MakePlan(Rocket& rocket) {
    if (chooser) {
        if (PlanChoice(rocket)) return true;
        if (choice_ && choiceSteps_ <= kRetrySteps) return false;
    }
    const BALL_TYPE cur = rocket.cur_ball->type, next = rocket.next_ball->type;
    const bool canSwap =
        next != cur && !HasFlag(rocket.disableFlags, DISABLE_FLAGS::SWAP) && swappedForShot_ == 0 && !pad;
    struct Candidate {
        Place place;
        BALL_TYPE colour;
        Value value;
    };
    std::vector<Candidate> candidates;
    const Ball* skip = skipFrames_ > 0 ? skipped_.get() : nullptr;
    for (int pass = 0; pass < (canSwap ? 2 : 1); ++pass) {
        const BALL_TYPE colour = pass == 0 ? cur : next;
        other_ = pass == 0 ? next : cur;
        for (size_t i = 0; i < seen_.size(); ++i) {
            if (seen_[i].line < 0 || seen_[i].ball == skip || seen_[i].dist < Ball::RADIUS()) continue;
            for (bool front : {false, true}) {
                const Place place{static_cast<int>(i), front};
                Value v = ValueOf(place, colour);
                if (v.tier == Tier::None) continue;
                if (pass == 1) v.score -= 0.05f; // a swap costs a little
                candidates.push_back({place, colour, v});
            }
        }
    }
    auto order = [](const Candidate& a, const Candidate& b) {
        return a.value.tier != b.value.tier ? a.value.tier > b.value.tier : a.value.score > b.value.score;
    };
    std::stable_sort(candidates.begin(), candidates.end(), order);

    const float dt = FrameTime();
    bool passTried = intent == Intent::Miss;
    bool danger = false;
    for (const Chain& chain : chains_)
        danger = danger || chain.danger;
    // Nothing better than a shot past the chains: wait a little while the chains move.
    const bool patient = intent == Intent::Clear && !danger && idleSteps_ < kPatience;
    int tries = 0;
    for (const Candidate& c : candidates) {
        if (c.value.tier < Tier::Pair && patient) {
            ++idleSteps_;
            return false;
        }
        // Collapses there are, but the chains move too unsteadily to line one up: a few steps more.
        if (c.value.tier < Tier::Collapse && candidates.front().value.tier == Tier::Collapse &&
            missedSteps_ < kRetrySteps) {
            ++missedSteps_;
            return false;
        }
        if (!passTried && c.value.tier < Tier::Pass) {
            passTried = true;
            Vec3 cursor;
            if (FindPass(rocket, cursor)) {
                plan_ = Plan{};
                plan_.colour = cur;
                plan_.value.tier = Tier::Pass;
                plan_.cursor = cursor;
                return true;
            }
        }
        if (++tries > kMaxTries) break;
        Vec3 cursor;
        other_ = c.colour == cur ? next : cur;
        if (!Aim(rocket, c.place, cursor)) continue;
        Plan plan;
        plan.target = BallRef(seen_[static_cast<size_t>(c.place.ball)].ball);
        plan.front = c.place.front;
        plan.colour = c.colour;
        plan.value = c.value;
        plan.cursor = cursor;
        if (!Accepts(plan, FirstHit(ShotFor(rocket, cursor), dt), c.colour)) continue;
        if (c.colour != cur) {
            rocket.TryChangeBall();
            if (!rocket.cur_ball || rocket.cur_ball->type != c.colour) continue;
            ++swaps;
            swappedForShot_ = 1;
        }
        plan_ = plan;
        return true;
    }
    if (!candidates.empty() && candidates.front().value.tier == Tier::Collapse &&
        missedSteps_ < kRetrySteps) {
        ++missedSteps_;
        return false;
    }
    if (patient) {
        ++idleSteps_;
        return false;
    }
    if (!passTried) {
        Vec3 cursor;
        if (FindPass(rocket, cursor)) {
            plan_ = Plan{};
            plan_.colour = cur;
            plan_.value.tier = Tier::Pass;
            plan_.cursor = cursor;
            return true;
        }
    }
    return false;
}

bool ScriptedPlayer::Step() {
    if (skipFrames_ > 0) --skipFrames_;
    // The stick rests unless this step steers.
    if (pad) pad->stick(0);
    Rocket* rocket = Rocket::current.get();
    const KobkobLevel* level = KobkobLevel::instance.get();
    if (!level || !KobkobLevel::IsPlaying() || level->IsSequenceInProgress() || !rocket ||
        !rocket->is_active() || !rocket->player_control) {
        planned_ = false;
        return false;
    }
    if (!rocket->cur_ball || !rocket->next_ball || !rocket->IsReadyFire() ||
        HasFlag(rocket->disableFlags, DISABLE_FLAGS::FIRE))
        return false;
    See(*rocket);
    if (seen_.empty()) {
        planned_ = false;
        return false;
    }
    const BALL_TYPE cur = rocket->cur_ball->type;
    int target = -1;
    if (planned_) {
        bool valid = plan_.colour == cur && ++plan_.frames <= kPlanFrames;
        if (valid && plan_.value.tier != Tier::Pass) {
            const Ball* b = plan_.target.get();
            for (size_t i = 0; i < seen_.size() && b; ++i)
                if (seen_[i].ball == b && seen_[i].line >= 0) target = static_cast<int>(i);
            valid = target >= 0;
        }
        if (!valid) {
            if (plan_.target) {
                skipped_ = plan_.target;
                skipFrames_ = kSkipFrames;
            }
            planned_ = false;
        }
    }
    if (!planned_) {
        if (!MakePlan(*rocket)) return false;
        planned_ = true;
        target = -1;
        if (const Ball* b = plan_.target.get())
            for (size_t i = 0; i < seen_.size(); ++i)
                if (seen_[i].ball == b) target = static_cast<int>(i);
    }
    // Fire when the launcher's present aim does what was planned.
    other_ = rocket->next_ball ? rocket->next_ball->type : BALL_TYPE::NONE;
    if (Accepts(plan_, FirstHit(ShotNow(*rocket), 0), rocket->cur_ball->type)) {
        const bool collapse = plan_.value.tier == Tier::Collapse;
        if (pad) {
            // The press is played in the next frame, with the launcher held still.
            pad->stick(0);
            pad->fire();
            ++shots;
            if (collapse) ++collapseShots;
            planned_ = false;
            asked_ = false;
            idleSteps_ = 0;
            missedSteps_ = 0;
            return true;
        }
        rocket->TryFire();
        if (!rocket->cur_ball) {
            ++shots;
            if (collapse) ++collapseShots;
            planned_ = false;
            asked_ = false;
            swappedForShot_ = 0;
            idleSteps_ = 0;
            missedSteps_ = 0;
            return true;
        }
    }
    Vec3 cursor = plan_.cursor;
    if (target >= 0 && !Aim(*rocket, Place{target, plan_.front}, cursor)) {
        planned_ = false;
        return false;
    }
    plan_.cursor = cursor;
    if (pad) {
        // The stick moves the launcher at up to its top speed; within a frame's move it rests.
        const float dx = cursor.x - rocket->transform().position().x;
        pad->stick(std::fabs(dx) < kPadRest ? 0.0f : (dx > 0 ? 1.0f : -1.0f));
        return false;
    }
    rocket->targetCursorPos =
        AsSlide(*rocket) ? Vec3{cursor.x, rocket->targetCursorPos.y, rocket->targetCursorPos.z} : cursor;
    return false;
}

bool ScriptedPlayer::PlaceProfile(int level) {
    Profile* profile = Profile::current.get();
    if (!profile) return false;
    profile->cur_level = level;
    profile->tutorShowedMask = -1;
    profile->swap_used = true;
    profile->intro_showed = true;
    return true;
}

} // namespace bd
