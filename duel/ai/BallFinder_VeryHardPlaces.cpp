// The hard search's places and final choice: good places for the side's own balls, the other
// side's best place to spoil, black-ball disposal, the fallbacks, the retries and the entry points.
#include "duel/ai/BallFinder_VeryHard.h"

#include "duel/DuelComponent.h"
#include "duel/Personage.h"
#include "duel/ai/BallFinder_Simple.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "foundation/GameManager.h"
#include "level/SlideRocket.h"
#include "net/Connector.h"
#include "road/Ball.h"

#include <algorithm>

namespace bd {

namespace {

using Result = BallFinder_VeryHard::Result;

// A targetless result never replaces a targeted one.
bool Replaces(const Result& r, const Result& current, bool v2) {
    if (!r.HasTarget() && current.HasTarget()) return false;
    // When neither result has a target, the ordering still decides, so one targetless result can
    // replace another.
    return v2 ? Result::ResultFirstBestThanSecond(r, current) : r > current;
}

} // namespace

// --- Entry points ---------------------------------------------------------------------------------

void BallFinder_VeryHard::SetArrays(BallPtrs& balls_, const std::array<BALL_TYPE, 2>& rocket_balls_,
                                    std::vector<BallPtrs>& player_balls_) {
    // Keeps pointers to the caller's arrays, so these must outlive the search and must not be
    // resized while a result still points into them. The launcher types are copied.
    enemy_balls = &balls_;
    balls = &balls_;
    player_balls = &player_balls_;
    enemy_rocket_balls.assign(rocket_balls_.begin(), rocket_balls_.end());
}

// The overloads with flags and the V2 entry end up here after setting their members. Nothing here
// resets a flag, so one set by an earlier call would carry over if the object were used again.
Result BallFinder_VeryHard::Find(BallPtrs& b, const std::array<BALL_TYPE, 2>& rb, std::vector<BallPtrs>& pb) {
    SetArrays(b, rb, pb);
    return Find5Results();
}

Result BallFinder_VeryHard::Find(BallPtrs& b, const std::array<BALL_TYPE, 2>& rb, std::vector<BallPtrs>& pb,
                                 bool _onlyBad) {
    onlyBad = _onlyBad;
    return Find(b, rb, pb);
}

Result BallFinder_VeryHard::Find(BallPtrs& b, const std::array<BALL_TYPE, 2>& rb, std::vector<BallPtrs>& pb,
                                 bool _onlyBad, bool _dontLookPlayerBad) {
    onlyBad = _onlyBad;
    dontLookPlayerBad = _dontLookPlayerBad;
    return Find(b, rb, pb);
}

// withoutBad makes FindBadPlace return an empty result at once, leaving the own places, black
// disposal and the random fallback.
Result BallFinder_VeryHard::FindWithoutBad(BallPtrs& b, const std::array<BALL_TYPE, 2>& rb,
                                           std::vector<BallPtrs>& pb) {
    withoutBad = true;
    return Find(b, rb, pb);
}

Result BallFinder_VeryHard::FindV2(BallPtrs& b, const std::array<BALL_TYPE, 2>& rb, std::vector<BallPtrs>& pb,
                                   bool _onlyBad) {
    onlyBad = _onlyBad;
    dontPowerNesting = true;
    // Switches the final choice to the second ordering in Replaces, lets low difficulties skip the
    // spoiling comparison, and rules out black disposal in FindMain.
    veryHard2 = true;
    if (GameManager::IsBotGame()) {
        // A missing opponent record counts as the default difficulty.
        const std::shared_ptr<EnemyInfo>& enemy = Connector::instance()->enemyInfo;
        difficultyAI = enemy ? enemy->difficulty : 5;
        static constexpr int kNestingsByDifficulty[] = {1, 2, 3, 6, 1000};
        // Difficulties 1 to 5 map to table positions 0 to 4, so difficulty 4 allows 6 steps. A
        // value outside that range leaves maxNestings as it was.
        if (difficultyAI >= 1 && difficultyAI <= 5) maxNestings = kNestingsByDifficulty[difficultyAI - 1];
    } else {
        difficultyAI = 5;
        maxNestings = 1000;
    }
    return Find(b, rb, pb);
}

Result BallFinder_VeryHard::FindMiddle(BallPtrs& b, const std::array<BALL_TYPE, 2>& rb,
                                       std::vector<BallPtrs>& pb, BestBallFinder::LEVEL veroyatnost,
                                       bool is_player) {
    bool hard = false;
    // The generator is static and shared by the levels and both sides, so its cycle is set before
    // each draw. MIDDLE_75 uses the same cycle of 4 as MIDDLE_25 but inverts the draw. Any other
    // level falls through to the simple search.
    switch (veroyatnost) {
    case BestBallFinder::LEVEL::MIDDLE_75:
        rnd.SetCycle(4);
        hard = !rnd.Next();
        break;
    case BestBallFinder::LEVEL::MIDDLE_50:
        rnd.SetCycle(2);
        hard = rnd.Next();
        break;
    case BestBallFinder::LEVEL::MIDDLE_25:
        rnd.SetCycle(4);
        hard = rnd.Next();
        break;
    default:
        break;
    }
    if (!hard) return BallFinder_Simple::Find(b, rb, is_player);
    BallFinder_VeryHard finder(is_player);
    // The hard branch is the first-generation search with its flags at their defaults, not V2.
    return finder.Find(b, rb, pb);
}

// --- Attempts -------------------------------------------------------------------------------------

Result BallFinder_VeryHard::Find5Results() {
    // Repeats the whole search while a sliding launcher cannot stand where the sideways shot needs
    // it. If all five attempts fail that test, the fifth result is returned as it is.
    Result r;
    for (int attempt = 0; attempt < 5; ++attempt) {
        r = FindMain();
        // No target, or a target without a sideways offset, needs no launcher position check.
        if (!r.target_ball_ptr || r.x_offset == 0) break;
        const Ball* target = r.target_ball.get();
        const float x = target ? target->transform().position().x : 0.0f;
        // The tested position lies one ball radius from the target, on the side opposite to the
        // offset. With the target at x 5, a radius of 0.5 and a positive offset, it is 4.5.
        const float test = r.x_offset > 0 ? x - Ball::RADIUS() : x + Ball::RADIUS();
        if (!slideRocket || slideRocket->IsBallInXRange(test)) break;
        // Takes the ball out of the next attempt, which would otherwise be free to pick it again.
        // The mark is written into the caller's array and stays there after the search.
        r.target_ball_ptr->is_avaliabale = false;
    }
    r.force_insert_side = Ball::FORCE_INSERT_SIDE::BACK;
    return r;
}

Result BallFinder_VeryHard::FindMain() {
    // The other side's launcher balls are read anew on each attempt, and they must be in place
    // before FindBadPlace uses them.
    const std::array<BALL_TYPE, 2> other =
        is_player ? DuelComponent::GetEnemyBalls() : DuelComponent::GetPlayerBalls();
    player_rocket_balls.assign(other.begin(), other.end());
    thisIsBadFinding = false;

    // The weight table is static and holds one side's weights at a time, so it has to be filled
    // right before the search that reads it.
    FillBallTypeWeight(is_player);
    Result good = FindGoodPlace(enemy_rocket_balls, *enemy_balls);

    FillBallTypeWeight(!is_player);
    // Turns the point of view round for FindGoodPlace, which FindBadPlace calls again for the
    // other side. It also switches off the attack value there.
    thisIsBadFinding = true;
    Result bad = FindBadPlace();
    bad.isBadResult = true;
    // Black fired at a black ball does not count as spoiling, so that result is dropped.
    if (bad.ball_type_to_fire == BALL_TYPE::COLOR7_BLACK && bad.HasTarget() &&
        bad.target_ball->type == BALL_TYPE::COLOR7_BLACK)
        bad = Result();
    // The own search has already run; only its result is discarded. The choice is then between the
    // spoiling shot and the random fallback.
    if (onlyBad) good = Result();
    // The index helpers such as TypeAt take no array and read through this pointer, so it must be
    // back on the own array before the checks below.
    balls = enemy_balls;

    const int shots = BestBallFinder::ShotsLeft();
    if (good.HasTarget()) {
        // Below difficulty 3, V2 takes any own place, even one with a negative weight, and never
        // weighs it against spoiling.
        if (veryHard2 && difficultyAI < 3) return good;
        if (good.weight >= 0) {
            // Spoiling must be worth more than twice the own place: against a good weight of 3, a
            // bad weight of 8 passes (4 > 3) and 6 does not (3 > 3). Further, the own shot must
            // have no chain, the other side's must have one, and at most one shot may be left.
            bool spoil = bad.HasTarget() && bad.weight > 0 && bad.weight / 2 > good.weight &&
                         bad.index != good.index + 1 && good.nestingsCount == 0 && bad.nestingsCount >= 1 &&
                         shots <= 1;
            // A black ball is used for spoiling only where neither the target nor the ball before
            // it is black.
            if (spoil && bad.ball_type_to_fire == BALL_TYPE::COLOR7_BLACK)
                spoil = bad.target_ball->type != BALL_TYPE::COLOR7_BLACK &&
                        TypeAt(bad.index - 1) != BALL_TYPE::COLOR7_BLACK;
            return spoil ? bad : good;
        }
        if (veryHard2) return good;
        // Reached only with an own place of negative weight: getting rid of a ball is preferred if
        // it has a weight of at least zero.
        Result black = FindRandomForBlack(enemy_rocket_balls, *enemy_balls);
        return black.weight >= 0 ? black : good;
    }
    // Without an own place, any positive weight is enough for spoiling; the factor of two does not
    // apply.
    if (bad.HasTarget() && bad.weight > 0) return bad;

    // Last resort: any reachable ball.
    balls = enemy_balls;
    const BALL_TYPE e0 = enemy_rocket_balls.size() > 0 ? enemy_rocket_balls[0] : BALL_TYPE::NONE;
    const BALL_TYPE e1 = enemy_rocket_balls.size() > 1 ? enemy_rocket_balls[1] : BALL_TYPE::NONE;
    const BALL_TYPE fire = e0 != BALL_TYPE::NONE ? e0 : e1;
    int available = 0;
    for (const BallPtr& bp : *enemy_balls)
        if (bp.is_avaliabale) ++available;
    if (available == 0) return Result();
    int pick = Random::Range(0, available);
    for (size_t i = 0; i < enemy_balls->size(); ++i) {
        // The countdown runs only on reachable balls, because the first test short-circuits. With
        // pick 2, the first two reachable balls are passed over and the third is returned.
        if (!(*enemy_balls)[i].is_avaliabale || pick-- > 0) continue;
        return Result(fire, 0.01f, &(*enemy_balls)[i], static_cast<int>(i), 0);
    }
    return Result();
}

// --- Good places ----------------------------------------------------------------------------------

BallFinder_VeryHard::Sequence* BallFinder_VeryHard::BestByFullRules(std::vector<Sequence>& list) const {
    // A fresh run has weights of -10000 and serves as the bar for the first candidate. The
    // returned pointer refers into the list, which must not grow or shrink while it is in use.
    const Sequence fresh;
    Sequence* best = nullptr;
    for (Sequence& s : list)
        if (BetterSequence(s, best ? *best : fresh)) best = &s;
    return best;
}

BallFinder_VeryHard::Sequence* BallFinder_VeryHard::BestBySimpleRules(std::vector<Sequence*>& list) const {
    // Takes pointers so that the caller can offer a filtered subset without copying the runs.
    const Sequence fresh;
    Sequence* best = nullptr;
    for (Sequence* s : list)
        if (BetterSequenceSimple(*s, best ? *best : fresh)) best = s;
    return best;
}

// Serves both points of view: collects the runs of the given colours, follows their chains,
// gathers one or more candidates from each kind of shot and keeps the best. The result points into
// the array passed in.
Result BallFinder_VeryHard::FindGoodPlace(const std::vector<BALL_TYPE>& types, BallPtrs& array) {
    // The helpers read these two members instead of parameters. They are not restored here, so a
    // caller that goes on with another array must set balls again.
    balls = &array;
    rocket_balls = types;
    const int shots = BestBallFinder::ShotsLeft();
    const bool view = ViewIsPlayer();
    // The side's own places value the damage they would do.
    const bool pressing = attackWeight > 0 && !thisIsBadFinding;
    std::vector<Result> results;
    std::vector<Sequence> runs, singles;

    for (BALL_TYPE bt : types) {
        if (bt == BALL_TYPE::NONE) continue;
        int index = 0;
        while (index < static_cast<int>(array.size())) {
            // Moves index forward itself, also when it finds nothing; the loop relies on that to
            // end.
            std::optional<Sequence> s = FindSequnceFrom(index, bt);
            if (!s) continue;
            s->type = bt;
            // The extra one is the ball to be fired: a run of 2 with colour weight 3 is worth 9.
            s->weight = s->weightSimple = GetBallTypeWeight(bt) * static_cast<float>(s->count + 1);
            s->life = GetBallTypeLife(bt, view) + static_cast<float>(s->count + 1);
            // Set before CalcDamage, so that the stored power-up is already on the run when its
            // damage is worked out.
            if (pressing) s->powerUp = OwnPowerUp();
            CalcDamage(*s, bt, s->count, view);
            (s->count >= 2 ? runs : singles).push_back(std::move(*s));
        }
    }
    const bool chained = FindNestings(runs);
    // Singles get chain steps only when two shots are left and both launcher balls have the same
    // colour. Otherwise their nestings stay empty, which the single-ball step below depends on.
    const bool doubleShot = shots >= 2 && types.size() >= 2 && types[0] == types[1] && FindNestings(singles);
    // Comes after the chain steps, since these add their own values to the run.
    if (pressing) {
        AddAttackValue(runs);
        AddAttackValue(singles);
    }

    // Chain shots.
    if (chained) {
        if (const Sequence* best = BestByFullRules(runs)) {
            bool aimed = false;
            for (const Nesting& n : best->nestings) {
                if (n.aimIndex < 0) continue;
                aimed = true;
                // Each aimed step becomes a candidate of its own, firing that step's colour, yet
                // carries the weight and damage of the whole chain.
                results.emplace_back(n.type, best->weight, &array[static_cast<size_t>(n.aimIndex)],
                                     n.aimIndex, best->NestingsCount(), best->damageToOpponent);
                resultIndex = n.aimIndex;
            }
            if (!aimed) {
                // With no aimed step, the shot goes to a random reachable ball of the run itself.
                // The helper does not fill in the damage, so it is added afterwards.
                Result r = GetRandomBallFromSequence(best->type, *best);
                r.damageToOpponent = best->damageToOpponent;
                results.push_back(r);
            }
        }
    }

    // Two balls of one colour: a single ball can be the base of a chain.
    if (doubleShot) {
        if (const Sequence* best = BestByFullRules(singles))
            results.emplace_back(best->type, best->weight, &array[static_cast<size_t>(best->start_index)],
                                 best->start_index, best->NestingsCount(), best->damageToOpponent);
    }

    // Dream shots: a chain that a later shot completes.
    std::vector<Sequence> all;
    FindAllSequence(all);
    if (shots >= 2 && FindNestingsDream(all)) {
        if (const Sequence* best = BestByFullRules(all)) {
            // Here the last aimed step wins, unlike the chain shots above. If no step is aimed,
            // the result stays targetless and cannot displace a targeted one.
            Result r;
            for (const Nesting& n : best->nestings)
                if (n.aimIndex >= 0)
                    r = Result(n.type, best->weight, &array[static_cast<size_t>(n.aimIndex)], n.aimIndex,
                               best->NestingsCount(), best->damageToOpponent);
            r.isDream = true;
            results.push_back(r);
        }
    }

    // Plain runs, without those whose first chain step has equal colours on both sides.
    if (!runs.empty()) {
        std::vector<Sequence*> kept;
        for (Sequence& s : runs)
            if (s.nestings.empty() || s.nestings.front().leftType != s.nestings.front().rightType)
                kept.push_back(&s);
        if (const Sequence* best = BestBySimpleRules(kept)) {
            Result r = GetRandomBallFromSequence(best->type, *best);
            // The helper filled in the full weight, chain included; a plain run competes with its
            // simple weight.
            r.weight = best->weightSimple;
            r.damageToOpponent = best->damageToOpponent;
            results.push_back(r);
        }
    }

    // Single balls.
    if (!singles.empty()) {
        // Singles that start a chain belong to the double shot above. The rest are compared by
        // weightSimple, which counts two balls, but offered at the bare colour weight: with weight
        // 3 a single is offered at 3, while a pair has 9.
        const Sequence* best = nullptr;
        for (const Sequence& s : singles)
            if (s.nestings.empty() && (!best || s.weightSimple > best->weightSimple)) best = &s;
        if (best && array[static_cast<size_t>(best->start_index)].is_avaliabale)
            results.emplace_back(best->type, GetBallTypeWeight(best->type),
                                 &array[static_cast<size_t>(best->start_index)], best->start_index, 0);
    }

    Result choice;
    for (const Result& r : results) {
        if (!Replaces(r, choice, veryHard2)) continue;
        choice = r;
        // The helpers above also wrote resultIndex for candidates that may have lost, so it is set
        // again with each new leader.
        resultIndex = choice.index;
    }
    return choice;
}

void BallFinder_VeryHard::AddAttackValue(std::vector<Sequence>& list) const {
    // Both weights are raised because the full and the simple rules end in different ones. With
    // attackWeight 0.5, a damage of 10 adds 5 to each.
    for (Sequence& s : list) {
        s.weight += attackWeight * s.damageToOpponent;
        s.weightSimple += attackWeight * s.damageToOpponent;
    }
}

float BallFinder_VeryHard::OwnPowerUp() const {
    const Personage* me = is_player ? DuelComponent::GetPlayerInfo() : DuelComponent::GetEnemyInfo();
    return me ? static_cast<float>(me->rpg_params.powerup) : 0.0f;
}

// Counts the reachable balls first, then draws among them, so each draw lands on a ball that can
// be hit. NONE, an empty run, no array or no reachable ball gives a targetless result.
Result BallFinder_VeryHard::GetRandomBallFromSequence(BALL_TYPE bt, const Sequence& s) {
    if (bt == BALL_TYPE::NONE || s.count <= 0 || !balls) return Result();
    int available = 0;
    for (int i = s.start_index; i < s.start_index + s.count; ++i)
        if (AvailableAt(i)) ++available;
    if (available == 0) return Result();
    int pick = Random::Range(0, available);
    for (int i = s.start_index; i < s.start_index + s.count; ++i) {
        if (!AvailableAt(i) || pick-- > 0) continue;
        resultIndex = i;
        return Result(bt, s.weight, &(*balls)[static_cast<size_t>(i)], i, s.NestingsCount());
    }
    return Result();
}

// Draws from the reachable balls of the array whose colour is not notBt; entries without a ball
// are left out. The weight is a fixed 1, whatever the colour.
Result BallFinder_VeryHard::GetRandomBallFromAll(BALL_TYPE bt, BALL_TYPE notBt, BallPtrs& array) {
    auto eligible = [&](const BallPtr& bp) {
        const Ball* b = bp.ball.get();
        return bp.is_avaliabale && b && b->type != notBt;
    };
    int count = 0;
    for (const BallPtr& bp : array)
        if (eligible(bp)) ++count;
    if (count == 0) return Result();
    int pick = Random::Range(0, count);
    for (size_t i = 0; i < array.size(); ++i) {
        if (!eligible(array[i]) || pick-- > 0) continue;
        resultIndex = static_cast<int>(i);
        return Result(bt, 1, &array[i], static_cast<int>(i), 0);
    }
    return Result();
}

std::optional<Result> BallFinder_VeryHard::FindResult(BALL_TYPE bt, BallPtrs& array) {
    std::vector<BallFinder_Simple::Sequnce> longest;
    int index = 0;
    while (index < static_cast<int>(array.size())) {
        const std::optional<BallFinder_Simple::Sequnce> s =
            BallFinder_Simple::FindSequnceFrom(index, bt, array);
        if (!s) continue;
        // Keeps the runs that tie for the longest: lengths 2, 3, 3 end with both runs of 3, as the
        // first 3 clears the 2.
        if (!longest.empty() && s->count < longest.front().count) continue;
        if (!longest.empty() && s->count > longest.front().count) longest.clear();
        longest.push_back(*s);
    }
    if (longest.empty()) return std::nullopt;
    return GetRandomBallFromSequences(bt, array, longest);
}

Result
BallFinder_VeryHard::GetRandomBallFromSequences(BALL_TYPE bt, BallPtrs& array,
                                                const std::vector<BallFinder_Simple::Sequnce>& sequences) {
    Result r = BallFinder_Simple::GetRandomBallFromSequences(bt, array, sequences);
    if (!r.HasTarget()) return r;
    // Replaces the weight by the length of the run that holds the chosen ball. Index 5 in a run
    // starting at 4 with 3 balls gives 3.
    for (const BallFinder_Simple::Sequnce& s : sequences)
        if (r.index >= s.start_index && r.index < s.start_index + s.count)
            r.weight = static_cast<float>(s.count);
    return r;
}

std::vector<BALL_TYPE> BallFinder_VeryHard::GetTrajektoryTyps() {
    std::vector<BALL_TYPE> types;
    for (int i = 0; i < kBallColorCount; ++i)
        if (Ball::trajectory_colors[static_cast<size_t>(i)] > 0) types.push_back(BallColor(i));
    return types;
}

// --- Bad places -----------------------------------------------------------------------------------

Result BallFinder_VeryHard::FindBadPlace() {
    if (withoutBad || !enemy_balls || !player_balls) return Result();
    std::vector<BALL_TYPE> types = player_rocket_balls;
    // Considers every colour still on the chains instead of the other side's launcher balls, which
    // remain the fallback when no colour is found.
    if (dontLookPlayerBad) {
        types = GetTrajektoryTyps();
        if (types.empty()) types = player_rocket_balls;
    }
    BallPtrs& enemy = *enemy_balls;
    if (enemy.empty()) return Result();

    Result kept;
    for (BallPtrs& pa : *player_balls) {
        // player_balls covers every train, so the matching one is recognised by having the same
        // first ball as the own array.
        if (pa.empty() || pa.front().ball.get() != enemy.front().ball.get()) continue;
        Result r = FindGoodPlace(types, pa);
        // Uses the plain ordering even in V2; the second ordering applies only inside
        // FindGoodPlace.
        if (r.HasTarget() && r > kept) kept = r;
    }
    balls = enemy_balls;
    if (!kept.HasTarget()) return Result();

    // The side must fire a colour other than the other side's.
    const BALL_TYPE e0 = enemy_rocket_balls.size() > 0 ? enemy_rocket_balls[0] : BALL_TYPE::NONE;
    const BALL_TYPE e1 = enemy_rocket_balls.size() > 1 ? enemy_rocket_balls[1] : BALL_TYPE::NONE;
    const BALL_TYPE t = kept.ball_type_to_fire;
    // If the other side wants red, red and blue in the launcher fire blue. With two reds neither
    // ball can spoil the run, so the shot goes to a random ball that is not red.
    if (t == e0 && t == e1) return GetRandomBallFromAll(t, t, enemy);
    const BALL_TYPE chosen = t == e0 ? e1 : e0;
    kept.ball_type_to_fire = chosen;
    // The index comes from the other side's array but is used on the own one, so both must list
    // the train's balls in the same order. The aim moves one ball up if that ball is reachable;
    // otherwise it stays.
    const size_t next = static_cast<size_t>(kept.index + 1);
    if (next < enemy.size() && enemy[next].is_avaliabale)
        kept = Result(chosen, kept.weight, &enemy[next], kept.index + 1, kept.nestingsCount);
    if (static_cast<size_t>(kept.index) < enemy.size() &&
        enemy[static_cast<size_t>(kept.index)].is_avaliabale)
        return kept;
    return GetRandomBallFromAll(e0, chosen, enemy);
}

// --- Black disposal -------------------------------------------------------------------------------

int BallFinder_VeryHard::MiddleIndex(const Sequence& s) const {
    // A run from 10 with 5 balls gives 12, then 11 as second choice. For 2 or 3 balls both choices
    // are the same ball. Callers pass runs of at least 2, which keeps the second choice inside the
    // run.
    const int mid = s.start_index + s.count / 2;
    if (AvailableAt(mid)) return mid;
    return AvailableAt(s.start_index + 1) ? s.start_index + 1 : -1;
}

// Looks for a place to drop a ball without a collapse. Borders between neighbouring runs come
// first; splitting a run by its middle is tried only when no border was offered.
Result BallFinder_VeryHard::FindRandomForBlack(const std::vector<BALL_TYPE>& types, BallPtrs& array) {
    balls = &array;
    std::vector<Sequence> seqs;
    FindAllSequenceOne(seqs);
    Result best;
    auto offer = [&](BALL_TYPE bt, float value, int index) {
        Result r(bt, value, &array[static_cast<size_t>(index)], index, 0);
        if (r > best) best = r;
    };
    constexpr BALL_TYPE black = BALL_TYPE::COLOR7_BLACK;
    bool any = false;
    for (BALL_TYPE bt : types) {
        if (seqs.size() < 2) break;
        for (size_t i = 0; i + 1 < seqs.size(); ++i) {
            const Sequence& p = seqs[i];
            const Sequence& q = seqs[i + 1];
            // A border is aimed at through the first ball of the upper run, so that ball has to be
            // reachable.
            if (!AvailableAt(q.start_index)) continue;
            float value = 0;
            // Joining a single ball of the same colour builds a pair, and counts three times the
            // colour weight: 6 for a weight of 2. Black gets a fixed 2.
            if ((bt == p.type && p.count == 1) || (bt == q.type && q.count == 1))
                value = bt == black ? 2.0f : 3 * GetBallTypeWeight(bt);
            else if (bt == p.type || bt == q.type)
                continue;
            else
                value = bt == black ? 0.0f
                                    : std::max(GetBallTypeWeight(p.type), 0.0f) +
                                          std::max(GetBallTypeWeight(q.type), 0.0f);
            offer(bt, value, q.start_index);
            any = true;
        }
    }
    const bool bothBlack = types.size() >= 2 && types[0] == black && types[1] == black;
    if (bothBlack && !any) {
        for (size_t i = 0; i + 1 < seqs.size(); ++i) {
            if (seqs[i].type == black || seqs[i + 1].type == black || !AvailableAt(seqs[i + 1].start_index))
                continue;
            offer(black, 1, seqs[i + 1].start_index);
            any = true;
        }
        if (!any) {
            for (const Sequence& s : seqs) {
                if (s.type == black || s.count < 2) continue;
                const int mid = MiddleIndex(s);
                // Splits a coloured run, preferring the shortest: a run of 2 is worth 0.5, one of
                // 4 only 0.25.
                if (mid >= 0) offer(black, 1.0f / static_cast<float>(s.count), mid);
            }
        }
    } else if (!any) {
        // Picks a launcher ball that is not black, if there is one, to break up a black run.
        const BALL_TYPE fire =
            !types.empty() && types[0] != black ? types[0] : (types.size() > 1 ? types[1] : black);
        for (const Sequence& s : seqs) {
            if (s.type != black || s.count < 2) continue;
            const int mid = MiddleIndex(s);
            // The value is the run's length, so the longest black run is preferred, the reverse of
            // the coloured case above.
            if (mid >= 0) offer(fire, static_cast<float>(s.count), mid);
        }
    }
    return best;
}

} // namespace bd
