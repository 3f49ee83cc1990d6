/*
 * Chooses one shot for one side of the duel. FindBestBall takes the other side's view of every
 * train, then has FindIn turn each train into the searching side's records and pass them to
 * FindBestResult, which runs the search for the difficulty level and may swap its answer for a
 * milder one. The best targeted answer over the trains is returned. The records are filled by
 * CheckBallVisibility, which tests up to three shot lines per ball. The mercy budget carries over
 * from one shot to the next.
 */
#include "duel/ai/BestBallFinder.h"

#include "duel/DuelComponent.h"
#include "duel/Personage.h"
#include "duel/ai/BallFinder_Simple.h"
#include "duel/ai/BallFinder_VeryHard.h"
#include "duel/ai/DebugBallVisibility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/BaseLevel.h"
#include "level/RocketManager.h"
#include "level/SlideRocket.h"
#include "net/NetworkDuel.h"
#include "profile/shop/ShopDB.h"
#include "road/BallManager.h"
#include "road/Train.h"
#include "road/TrainEnvironment.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"

#include <cmath>

namespace bd {

Vec2 BestBallFinder::offset_ball;

namespace {

using LEVEL = BestBallFinder::LEVEL;

bool IsLevel(int32_t value, LEVEL level) {
    return value == static_cast<int32_t>(level);
}

// The current life of the side the mercy rule spares; none without a duel.
std::optional<int> SparedLife(bool is_player) {
    const Personage* spared = is_player ? DuelComponent::GetEnemyInfo() : DuelComponent::GetPlayerInfo();
    if (!spared) return std::nullopt;
    return spared->rpg_params.life;
}

} // namespace

// --- Records --------------------------------------------------------------------------------------

std::string BestBallFinder::BallPtr::ToString() const {
    const Ball* b = ball.get();
    return "BallPtr[" + std::string(BallTypeName(b ? b->type : BALL_TYPE::NONE)) +
           "] aval:" + (is_avaliabale ? "True" : "False");
}

BestBallFinder::Result::Result(BALL_TYPE type, float weight_, BallPtr* ballPtr)
    : Result(type, weight_, ballPtr, 0, 0, 0) {}

BestBallFinder::Result::Result(BALL_TYPE type, float weight_, BallPtr* ballPtr, int index_,
                               int nestingsCount_)
    : Result(type, weight_, ballPtr, index_, nestingsCount_, 0) {}

BestBallFinder::Result::Result(BALL_TYPE type, float weight_, BallPtr* ballPtr, int index_,
                               int nestingsCount_, float damageToOpponent_) {
    if (!ballPtr || !ballPtr->ball) return;
    weight = weight_;
    target_ball = ballPtr->ball;
    x_offset = ballPtr->x_offset;
    ball_type_to_fire = type;
    index = index_;
    nestingsCount = nestingsCount_;
    // A raw pointer into the caller's record array: growing or destroying that array leaves it
    // dangling, while target_ball is held separately.
    target_ball_ptr = ballPtr;
    damageToOpponent = damageToOpponent_;
}

float BestBallFinder::Result::GetRealWeight() const {
    return HasTarget() ? weight : -100000.0f;
}

// Ranks by rule first and by weight last. With two or more shots left, a result that is not bad
// beats a bad one outright. With at most one left, the bad one wins only with at least 2 nestings
// against 0. Otherwise a count of 2 or more that exceeds the other decides, and weight settles the
// rest: 3 against 2 wins at any weight, while 1 against 0 goes by weight.
bool BestBallFinder::Result::ResultFirstBestThanSecond(const Result& first, const Result& second) {
    const int s = ShotsLeft();
    const int n1 = first.nestingsCount, n2 = second.nestingsCount;
    const bool oneBad = first.isBadResult != second.isBadResult;
    bool byWeight = false;
    if (s >= 2 && oneBad) return second.isBadResult;
    // With exactly two shots left and one dream in the pair, matching colours give the win to the
    // plain shot. Otherwise the dream wins when it has more nestings and the plain shot has at
    // most 1, for example 2 against 1. Other pairs, such as 3 against 2, skip the nesting rule and
    // go by weight.
    if (s == 2 && first.isDream != second.isDream) {
        if (BallManager::IsColorMatch(first.ball_type_to_fire, second.ball_type_to_fire))
            return !first.isDream;
        if (first.isDream) {
            if (n1 > n2 && n2 <= 1) return true;
        } else if (n1 <= 1 && n1 < n2) {
            return false;
        }
        byWeight = true;
    } else if (s <= 1 && oneBad) {
        if (first.isBadResult) return n1 >= 2 && n2 == 0;
        return !(n2 >= 2 && n1 == 0);
    }
    if (!byWeight) {
        if (n1 >= 2 && n1 > n2) return true;
        if (n2 >= 2 && n2 > n1) return false;
    }
    return first.GetRealWeight() > second.GetRealWeight();
}

// --- Component ------------------------------------------------------------------------------------

void BestBallFinder::Start() {
    const float r = Ball::RADIUS();
    const float d = Ball::DIAMETER();
    // Two touching balls have their centres d apart; with r of that sideways, Pythagoras gives the
    // height. A radius of 0.5 and a diameter of 1 give (0.5, 0.866).
    offset_ball = Vec2{r, std::sqrt(d * d - r * r)};
}

int BestBallFinder::ShotsLeft() {
    const DuelComponent* duel = DuelComponent::instance.get();
    return duel ? duel->shootCounter() : 1;
}

// --- Visibility -----------------------------------------------------------------------------------

SlideRocket* BestBallFinder::GetSlideRocket(bool is_player) {
    if (!RocketManager::IsInstanced()) return nullptr;
    Rocket* rocket = RocketManager::instance()->GetRocket(is_player);
    if (!rocket || !rocket->GetType().IsA(SlideRocket::StaticType())) return nullptr;
    return static_cast<SlideRocket*>(rocket);
}

void BestBallFinder::CheckBallVisibility(BallPtr& bp, bool is_player) {
    // Reset first, since the early exits below would otherwise keep values from a previous test.
    bp.is_avaliabale = false;
    bp.is_visible = false;
    bp.x_offset = 0;
    const Ball* ball = bp.ball.get();
    if (!ball) return;
    const Vec3 pos = ball->transform().position();
    if (std::fabs(pos.z) > GamePrefs::instance()->MAX_VIS_RADIUS_DELTA) return;
    if (const BaseLevel* level = BaseLevel::instance.get()) {
        const Rect& zone = level->playZoneRect;
        // The zone is half open: with xMin -5 and width 10, x = -5 is inside and x = 5 is outside.
        // A ball outside still gets the line tests below, so it can be available without being
        // visible.
        bp.is_visible = pos.x >= zone.xMin() && pos.x < zone.xMin() + zone.width && pos.y >= zone.yMin() &&
                        pos.y < zone.yMin() + zone.height;
    }
    const SlideRocket* rocket = GetSlideRocket(is_player);
    if (!rocket) return;
    const float d = Ball::DIAMETER();
    const float r = Ball::RADIUS();
    const float side = std::sqrt(d * d - r * r);
    // Offsets from the ball, each one diameter long: straight, then left, then right. The first
    // free line wins, so a sideways offset is reported only when the straight line is blocked.
    const Vec3 lines[3] = {{0, d, 0}, {-r, side, 0}, {r, side, 0}};
    for (const Vec3& line : lines) {
        ++sweepCount;
        if (rocket->CheckBallCollision(line, ball, is_player)) {
            bp.is_avaliabale = true;
            bp.x_offset = line.x;
            return;
        }
    }
}

BestBallFinder::BallPtrs BestBallFinder::ConvertTrain(const Train& tr, bool is_player) {
    BallPtrs out;
    out.reserve(static_cast<size_t>(tr.GetWagonsCount()));
    for (const Wagon* w = tr.GetFirstWagon(); w; w = w->Next()) {
        Ball* ball = w->GetBall();
        // Wagons without a ball get no record, so a record's index can be lower than its wagon's
        // position.
        if (!ball) continue;
        BallPtr& bp = out.emplace_back();
        bp.ball = ball;
        CheckBallVisibility(bp, is_player);
    }
    return out;
}

std::vector<BestBallFinder::BallPtrs> BestBallFinder::CalcBallsVisibility(bool is_player) {
    std::vector<BallPtrs> out;
    const TrainManager* tm = TrainManager::instance.get();
    if (!tm) return out;
    out.reserve(tm->trains.size());
    // A train without balls still adds an empty view, which keeps the views lined up with the
    // train list by index.
    for (const Train* tr : tm->trains)
        out.push_back(ConvertTrain(*tr, is_player));
    return out;
}

// --- Search ---------------------------------------------------------------------------------------

std::optional<BestBallFinder::Result> BestBallFinder::FindBestBall(bool is_player) {
    // A network opponent's shots come from the server.
    if (!is_player && GameManager::IsActiveNetGame()) return NetworkDuel::instance()->PrepareClickResult();
    const TrainManager* tm = TrainManager::instance.get();
    if (!tm) return std::nullopt;
    std::vector<BallPtrs> player_balls = CalcBallsVisibility(!is_player);
    const bool v2 = IsLevel(difficultyLevel, LEVEL::VERYHARD_2);
    std::optional<Result> best;
    for (const Train* tr : tm->trains) {
        std::optional<Result> r = FindIn(*tr, player_balls, is_player);
        // A targetless result never replaces a targeted one.
        if (!r || !r->HasTarget()) continue;
        // Both comparisons are strict, so on a full tie the earlier train keeps its shot.
        if (!best || (v2 ? Result::ResultFirstBestThanSecond(*r, *best) : *r > *best)) best = r;
    }
    return best;
}

std::optional<BestBallFinder::Result>
BestBallFinder::FindIn(const Train& tr, std::vector<BallPtrs>& player_balls, bool is_player) {
    BallPtrs balls = ConvertTrain(tr, is_player);
    const std::array<BALL_TYPE, 2> rocket =
        is_player ? DuelComponent::GetPlayerBalls() : DuelComponent::GetEnemyBalls();
    std::optional<Result> r = FindBestResult(balls, rocket, player_balls, is_player);
    // The record lives in the local `balls`, which dies on return; the caller works with
    // target_ball instead.
    if (r) r->target_ball_ptr = nullptr;
    return r;
}

std::optional<BestBallFinder::Result>
BestBallFinder::FindBestResult(BallPtrs& balls, const std::array<BALL_TYPE, 2>& rocket_balls,
                               std::vector<BallPtrs>& player_balls, bool is_player) {
    Result main;
    // The alternative for the mercy rule. SIMPLE and the MIDDLE levels leave it empty, so they pay
    // for the extra search only when the rule needs it.
    std::optional<Result> second;
    BallFinder_VeryHard finder(is_player);
    switch (static_cast<LEVEL>(difficultyLevel)) {
    case LEVEL::SIMPLE:
        main = BallFinder_Simple::Find(balls, rocket_balls, is_player);
        break;
    case LEVEL::MIDDLE_25:
    case LEVEL::MIDDLE_50:
    case LEVEL::MIDDLE_75:
        main = BallFinder_VeryHard::FindMiddle(balls, rocket_balls, player_balls,
                                               static_cast<LEVEL>(difficultyLevel), is_player);
        break;
    case LEVEL::VERYHARD:
        // The opponent's hardest search plays its runs whatever bombs they carry, and values the
        // damage its places would do.
        finder.ownBombRuns = !is_player;
        if (!is_player) finder.attackWeight = 1;
        main = finder.Find(balls, rocket_balls, player_balls);
        second = finder.Find(balls, rocket_balls, player_balls, true);
        break;
    case LEVEL::BAD:
        main = finder.Find(balls, rocket_balls, player_balls, true);
        second = main;
        break;
    case LEVEL::VERYHARD_BAD:
        main = finder.Find(balls, rocket_balls, player_balls, false, true);
        second = finder.Find(balls, rocket_balls, player_balls, true);
        break;
    case LEVEL::VERYHARD_WITHOUT_BAD:
        main = finder.FindWithoutBad(balls, rocket_balls, player_balls);
        second = finder.Find(balls, rocket_balls, player_balls, true);
        break;
    case LEVEL::VERYHARD_2:
        main = finder.FindV2(balls, rocket_balls, player_balls, false);
        second = finder.FindV2(balls, rocket_balls, player_balls, true);
        break;
    // The three BOT levels and values outside the enum give no shot.
    default:
        return std::nullopt;
    }
    if (!main.HasTarget()) return main;

    // The mercy rule: early levels spare the other side a killing shot while the budget lasts.
    const BaseLevel* level = BaseLevel::instance.get();
    const int levelNum = level ? level->level_state.level_num : 0;
    if (levelNum >= ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::DONT_KILL_LAST_LEVEL)) return main;
    // The draws run from 0 to 49, so at a budget of 50 or more the mercy check always goes on. At
    // 30 only the draws 0 to 29 go on, 60 percent, and at 0 the rule is off.
    if (Random::Range(0, 50) >= poddavki) return main;
    const std::optional<int> life = SparedLife(is_player);
    if (!life) return main;
    BallFinder_VeryHard fresh(is_player);
    // Damage is rounded up before the test: 9.2 against a life of 10 counts as 10 and so as a
    // kill.
    if (std::ceil(fresh.CalcDmgResult(main, balls)) < static_cast<float>(*life)) return main;
    // Spent as soon as the main shot would kill, even if no milder one turns up. As this runs per
    // train, one call of FindBestBall can lower the budget more than once.
    poddavki = std::max(poddavki - 10, 0);
    if (!second) second = fresh.Find(balls, rocket_balls, player_balls, true);
    // When the alternative kills as well, this train offers no shot and FindBestBall goes on with
    // the other trains.
    if (std::ceil(fresh.CalcDmgResult(*second, balls)) >= static_cast<float>(*life)) return std::nullopt;
    return second;
}

// --- Debug display --------------------------------------------------------------------------------

void BestBallFinder::ShowDebugBallsVisibility() {
    UpdateVisibilityComponents(true);
    UpdateVisibilityComponents(false);
}

void BestBallFinder::UpdateVisibilityComponents(bool is_player) {
    for (const BallPtrs& train : CalcBallsVisibility(is_player))
        for (const BallPtr& p : train)
            UpdateDebugVisComponent(p, is_player);
}

// Both passes share one component per ball: the player's pass writes the down fields and the
// opponent's the up fields, so neither erases the other's marks.
void BestBallFinder::UpdateDebugVisComponent(const BallPtr& p, bool is_player) {
    Ball* ball = p.ball.get();
    if (!ball) return;
    DebugBallVisibility* vis = ball->gameObject()->GetComponent<DebugBallVisibility>();
    if (!vis) vis = ball->gameObject()->AddComponent<DebugBallVisibility>();
    if (is_player) {
        vis->drawDown = p.is_avaliabale;
        vis->downXOffset = p.x_offset;
    } else {
        vis->drawUp = p.is_avaliabale;
        vis->upXOffset = p.x_offset;
    }
    const float dist = GetDistToNext(ball);
    const float limit = TrainEnvironment::Dynamics().MAX_BALL_CONNECT_DIST;
    vis->distLen = 10 * dist;
    vis->drawDist = dist > limit;
    if (vis->drawDist) Log::Info("Diff = " + std::to_string(limit - dist));
}

float BestBallFinder::GetDistToNext(const Ball* ball) {
    const TrainManager* tm = TrainManager::instance.get();
    if (!ball || !tm) return 0;
    const Wagon* wagon = tm->FindWagonNode(ball);
    if (!wagon || !wagon->Next()) return 0;
    return Train::GetDistance(wagon, wagon->Next());
}

} // namespace bd
