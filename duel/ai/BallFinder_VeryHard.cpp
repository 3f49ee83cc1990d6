/*
 * Scores runs of matching balls on a train and the chain reactions that follow when a run is
 * removed and its neighbours meet. The run searches fill a list of sequences, FindNestings or
 * FindNestingsDream extends each one with links spreading outwards, and the comparison methods
 * weigh a candidate against the best so far, including the life both sides stand to lose. Colour
 * weights live in a static table that FillBallTypeWeight has to fill for the side being judged
 * before weights are read. The methods that look at balls work through the balls pointer, which
 * has to point at the train in question. CalcDmgResult stands apart: it replays one finished shot
 * and estimates its damage.
 */
#include "duel/ai/BallFinder_VeryHard.h"

#include "duel/DuelComponent.h"
#include "duel/Personage.h"
#include "level/RocketManager.h"
#include "road/BallManager.h"
#include "road/Bonus.h"

#include <algorithm>

namespace bd {

// Shared by every finder and by both sides: filling it for one side overwrites the weights of the
// other.
std::array<float, 16> BallFinder_VeryHard::ballsWeight{};
PredictableRnd BallFinder_VeryHard::rnd{2};

namespace {

// Null when that side has no personage, which the callers check before use.
const Personage* SideInfo(bool player) {
    return player ? DuelComponent::GetPlayerInfo() : DuelComponent::GetEnemyInfo();
}

float BlackSpallFactor() {
    const DuelComponent* duel = DuelComponent::instance.get();
    return duel ? duel->blackSpallFactor : 1.0f;
}

float CurrentLife(bool player) {
    const Personage* p = SideInfo(player);
    return p ? static_cast<float>(p->rpg_params.life) : 0.0f;
}

bool HasTimeBomb(const Ball* b) {
    return b && b->GetBonusType() == BONUS_TYPE::TIME_BOMB;
}

} // namespace

std::string BallFinder_VeryHard::Nesting::ToString() const {
    return "Nesting left" + std::to_string(leftIndex) + " count" + std::to_string(leftCount) + " right" +
           std::to_string(rightIndex) + " count " + std::to_string(rightCount);
}

std::string BallFinder_VeryHard::Sequence::ToString() const {
    return "Seq [" + std::to_string(start_index) + "]=>" + std::to_string(count);
}

BallFinder_VeryHard::BallFinder_VeryHard(bool is_player_) : is_player(is_player_) {
    slideRocket = BestBallFinder::GetSlideRocket(is_player);
}

// --- Colours --------------------------------------------------------------------------------------

void BallFinder_VeryHard::FillBallTypeWeight(bool player) {
    // Clearing first means that without a personage for this side each colour weighs 0, rather
    // than keeping the values of an earlier fill.
    ballsWeight.fill(0);
    const Personage* me = SideInfo(player);
    const Personage* opponent = SideInfo(!player);
    if (!me) return;
    const SpellFactors& f = me->spell_factors;
    // This is the opponent's power-up, not the side's own: the stronger the hit being prepared
    // against it, the more yellow is worth. With reflect 20 and power-up 3, yellow weighs 0.2 +
    // 0.8 + 0.3 = 1.3.
    const float p = opponent ? static_cast<float>(opponent->rpg_params.powerup) : 0.0f;
    const float k = me->life_k1();
    auto w = [](BALL_TYPE bt) -> float& { return ballsWeight[static_cast<size_t>(BallIndex(bt))]; };
    w(BALL_TYPE::COLOR1_BLUE) = std::max(f.shield / 100 + 0.8f, 0.0f);
    // Green depends on life_k1: at exactly 1 it is worth nothing, below 0.5 it gains 27 percent. A
    // life factor of 1 gives 0.1 + 0.9 = 1 in between and 1.27 below 0.5.
    w(BALL_TYPE::COLOR2_GREEN) =
        std::max((f.life / 10 + 0.9f) * (k < 0.5f ? 1.27f : 1.0f) * (k == 1 ? 0.0f : 1.0f), 0.0f);
    w(BALL_TYPE::COLOR3_RED) = std::max(f.attack / 10 + 1, 0.0f);
    w(BALL_TYPE::COLOR4_YELLOW) = std::max(f.reflect / 100 + 0.8f + p / 10, 0.0f);
    w(BALL_TYPE::COLOR5_VIOLET) = std::max(f.powerup / 10 + 1, 0.0f);
    w(BALL_TYPE::COLOR6_WHITE) = 0;
    // The one negative weight, so a longer black run scores worse; with a factor of 1 each ball
    // costs 1.1.
    w(BALL_TYPE::COLOR7_BLACK) = -1.1f * BlackSpallFactor();
    // Copies of the finished single-colour weights; a two-colour ball is worth the sum of its two
    // colours, so these have to be set before the sums.
    const float blue = w(BALL_TYPE::COLOR1_BLUE), green = w(BALL_TYPE::COLOR2_GREEN),
                red = w(BALL_TYPE::COLOR3_RED), yellow = w(BALL_TYPE::COLOR4_YELLOW),
                violet = w(BALL_TYPE::COLOR5_VIOLET);
    w(BALL_TYPE::COLOR8_REDGREEN) = red + green;
    w(BALL_TYPE::COLOR9_BLUEYELLOW) = blue + yellow;
    w(BALL_TYPE::COLOR10_YELLOWRED) = yellow + red;
    w(BALL_TYPE::COLOR11_VIOLETBLUE) = violet + blue;
    w(BALL_TYPE::COLOR12_GREENVIOLET) = green + violet;
    w(BALL_TYPE::COLOR13_REDBLUE) = red + blue;
    w(BALL_TYPE::COLOR14_GREENYELLOW) = green + yellow;
}

float BallFinder_VeryHard::GetBallTypeWeight(BALL_TYPE bt) {
    const int i = BallIndex(bt);
    // An index outside the table weighs 0 instead of reading past the array.
    return i >= 0 && i < static_cast<int>(ballsWeight.size()) ? ballsWeight[static_cast<size_t>(i)] : 0.0f;
}

float BallFinder_VeryHard::GetBallTypeLife(BALL_TYPE bt, bool player) {
    if (bt == BALL_TYPE::COLOR7_BLACK) return -BlackSpallFactor();
    if (bt == BALL_TYPE::COLOR2_GREEN) {
        const Personage* p = SideInfo(player);
        return p ? p->spell_factors.life : 0.0f;
    }
    return 0;
}

// Adds the effect of one removed run to the sequence's running totals. It has to be called in the
// order in which the runs collapse, because a violet run stores power-up that the next red run
// spends.
void BallFinder_VeryHard::CalcDamage(Sequence& s, BALL_TYPE bt, int count, bool player) const {
    const Personage* side = SideInfo(player);
    if (!side) return;
    const SpellFactors& f = side->spell_factors;
    const float n = static_cast<float>(count);
    switch (bt) {
    case BALL_TYPE::COLOR1_BLUE:
        s.shield += f.shield + n;
        break;
    case BALL_TYPE::COLOR5_VIOLET:
        s.powerUp += f.powerup + n;
        break;
    case BALL_TYPE::COLOR3_RED: {
        // With attack 2, four balls and 3 stored power-up the hit is 9. The power-up is then used
        // up, so a second red run in the chain starts without it. An opponent shield of 0.5 lets
        // 4.5 through.
        const float a = f.attack + n + s.powerUp;
        s.powerUp = 0;
        s.damageToOpponent += a - a * s.shieldOpponent;
        // The reflected part is reduced by the side's own shield, and that shield is spent only if
        // something still comes back. Reflection is cleared after the hit, so later red runs of
        // the same chain are not reflected again.
        const float reflected = a * s.reflectionOpponent - a * s.reflectionOpponent * s.shield;
        if (reflected > 0) s.shield = 0;
        s.reflectionOpponent = 0;
        s.damageFromOpponent += reflected;
        break;
    }
    default:
        break;
    }
}

// --- Runs -----------------------------------------------------------------------------------------

BALL_TYPE BallFinder_VeryHard::TypeAt(int index) const {
    // Out-of-range indices give NONE, so callers may ask about the places just beyond either end
    // of the train.
    if (!balls || index < 0 || index >= static_cast<int>(balls->size())) return BALL_TYPE::NONE;
    const Ball* b = (*balls)[static_cast<size_t>(index)].ball.get();
    return b ? b->type : BALL_TYPE::NONE;
}

bool BallFinder_VeryHard::AvailableAt(int index) const {
    return balls && index >= 0 && index < static_cast<int>(balls->size()) &&
           (*balls)[static_cast<size_t>(index)].is_avaliabale;
}

// Length of the run starting at index and going one way, the starting ball included. Each ball is
// compared with the starting one, not with its neighbour. Zero means that the chain can't continue
// here: the index is off the train, the starting ball is missing or not visible, or a time bomb
// was met.
int BallFinder_VeryHard::GetColorsCount(int index, bool rightDirection) const {
    if (!balls || index < 0 || index >= static_cast<int>(balls->size())) return 0;
    const BallPtr& first = (*balls)[static_cast<size_t>(index)];
    const Ball* fb = first.ball.get();
    if (!fb || !first.is_visible || HasTimeBomb(fb)) return 0;
    const BALL_TYPE t = fb->type;
    const int n = static_cast<int>(balls->size());
    const int step = rightDirection ? 1 : -1;
    int count = 1;
    for (int i = index + step; i >= 0 && i < n; i += step) {
        const Ball* b = (*balls)[static_cast<size_t>(i)].ball.get();
        // The bomb is tested before the colour, so a bomb on the first ball beyond the run also
        // gives 0, not just one inside it. A missing ball simply ends the run.
        if (HasTimeBomb(b)) return 0;
        if (!b || !BallManager::IsColorMatch(t, b->type)) break;
        ++count;
    }
    return count;
}

// Finds the next run of bt at or after index. On return index stands after that run, or at the end
// of the train, even when nothing is returned, so a caller can loop on it without checking for
// progress.
std::optional<BallFinder_VeryHard::Sequence> BallFinder_VeryHard::FindSequnceFrom(int& index,
                                                                                  BALL_TYPE bt) const {
    const int n = balls ? static_cast<int>(balls->size()) : 0;
    auto matches = [&](int i) {
        const Ball* b = (*balls)[static_cast<size_t>(i)].ball.get();
        return b && BallManager::IsColorMatch(bt, b->type);
    };
    while (index < n && !matches(index))
        ++index;
    if (index >= n) return std::nullopt;
    const int start = index;
    bool bomb = false, available = false;
    while (index < n && matches(index)) {
        const BallPtr& bp = (*balls)[static_cast<size_t>(index)];
        bomb = bomb || HasTimeBomb(bp.ball.get());
        available = available || bp.is_avaliabale;
        ++index;
    }
    // A run holding a time bomb is accepted only with ownBombRuns set and thisIsBadFinding clear.
    // A run without a reachable ball is refused in any case, since no shot could start it.
    if ((bomb && !(ownBombRuns && !thisIsBadFinding)) || !available) return std::nullopt;
    Sequence s;
    s.start_index = start;
    s.count = index - start;
    return s;
}

// Splits the train into neighbouring runs and appends those of at least two balls with a reachable
// one among them, with life and damage already estimated. Two is enough because the fired ball
// makes the third.
void BallFinder_VeryHard::FindAllSequence(std::vector<Sequence>& list) const {
    const int n = balls ? static_cast<int>(balls->size()) : 0;
    int i = 0;
    while (i < n) {
        const BALL_TYPE t = TypeAt(i);
        int j = i;
        bool available = false;
        while (j < n && BallManager::IsColorMatch(t, TypeAt(j))) {
            available = available || AvailableAt(j);
            ++j;
        }
        // When the type doesn't match even itself, the inner loop takes no ball; stepping over
        // that place keeps the scan from standing still.
        if (j == i) j = i + 1;
        if (j - i >= 2 && available) {
            Sequence& s = list.emplace_back();
            s.start_index = i;
            s.count = j - i;
            s.type = t;
            s.life = GetBallTypeLife(t, ViewIsPlayer()) + static_cast<float>(s.count);
            CalcDamage(s, t, s.count, ViewIsPlayer());
        }
        i = j;
    }
}

// The same scan, but single balls are kept too, and life and damage are left at their initial
// values.
void BallFinder_VeryHard::FindAllSequenceOne(std::vector<Sequence>& list) const {
    const int n = balls ? static_cast<int>(balls->size()) : 0;
    int i = 0;
    while (i < n) {
        const BALL_TYPE t = TypeAt(i);
        int j = i;
        bool available = false;
        while (j < n && BallManager::IsColorMatch(t, TypeAt(j))) {
            available = available || AvailableAt(j);
            ++j;
        }
        if (j == i) j = i + 1;
        if (available) {
            Sequence& s = list.emplace_back();
            s.start_index = i;
            s.count = j - i;
            s.type = t;
        }
        i = j;
    }
}

// A run that covers the whole train leaves no neighbours to meet, so there is no chain to look
// for.
bool BallFinder_VeryHard::CheckEnd(const Sequence& s) const {
    return s.start_index == 0 && balls && s.count >= static_cast<int>(balls->size());
}

// --- Chain reactions ------------------------------------------------------------------------------

void BallFinder_VeryHard::AddLastNesting(Sequence& s, Nesting& n) const {
    if (s.nestings.empty()) {
        // Without links the gap is the run itself: a run at 5 of three balls has its edges at 4
        // and 8.
        n.leftIndex = s.start_index - 1;
        n.rightIndex = s.start_index + s.count;
        return;
    }
    const Nesting& last = s.nestings.back();
    const int count = last.leftCount + last.rightCount;
    // An aimed link is worth one ball more, the one fired into it: two balls below, one above and
    // an aimed shot count as four.
    s.weight += GetBallTypeWeight(last.type) * static_cast<float>(count + (last.aimIndex >= 0 ? 1 : 0));
    s.life += GetBallTypeLife(last.type, ViewIsPlayer()) + static_cast<float>(count);
    CalcDamage(s, last.type, count, ViewIsPlayer());
    // The edges move outwards past the removed balls. From edges 4 and 8 with two below and one
    // above, the next ones are 2 and 9. A side whose count was set to 0 keeps its edge, since its
    // balls stay on the train.
    n.leftIndex = last.leftIndex - last.leftCount;
    n.rightIndex = last.rightIndex + last.rightCount;
}

// Tries to continue the chain by firing one ball of colour c at the gap. It pushes the link and
// reports the spent shot only on success; on failure n is left untouched, so the caller can go on
// to try a plain step with it.
bool BallFinder_VeryHard::TryAimedStep(Sequence& s, Nesting& n, BALL_TYPE c, bool& usedBudget) const {
    usedBudget = false;
    const bool sidesMatch = BallManager::IsColorMatch(n.leftType, n.rightType);
    const bool lowerC = BallManager::IsColorMatch(n.leftType, c);
    const bool upperC = BallManager::IsColorMatch(n.rightType, c);
    if (!sidesMatch && lowerC && n.leftCount >= 2 && AvailableAt(n.rightIndex)) {
        // The extra ball lands just above the collapsed stretch and completes the lower run.
        n.type = c;
        n.aimIndex = n.rightIndex;
        n.rightCount = 0;
    } else if (!sidesMatch && upperC && n.rightCount >= 2 && AvailableAt(n.leftIndex)) {
        // The mirror case: the run above the gap is completed, and the balls below stay, hence the
        // zero count.
        n.type = c;
        n.aimIndex = n.leftIndex + 1;
        // One ball on each side doesn't collapse by itself; the fired ball makes the three. The
        // lower ball is preferred as target when both can be reached.
        n.leftCount = 0;
    } else if (sidesMatch && lowerC && upperC && n.leftCount == 1 && n.rightCount == 1 &&
               (AvailableAt(n.leftIndex) || AvailableAt(n.rightIndex))) {
        n.type = c;
        n.aimIndex = AvailableAt(n.leftIndex) ? n.leftIndex : n.rightIndex;
    } else {
        return false;
    }
    s.nestings.push_back(n);
    usedBudget = true;
    return true;
}

bool BallFinder_VeryHard::TryPlainStep(Sequence& s, Nesting& n) const {
    if (!BallManager::IsColorMatch(n.leftType, n.rightType)) return false;
    // Both sides together need three balls with at least one on each side, so 2 + 1 and 1 + 2 pass
    // while 1 + 1 needs an aimed shot.
    if (!((n.leftCount >= 2 && n.rightCount >= 1) || (n.leftCount == 1 && n.rightCount >= 2))) return false;
    n.type = n.leftType;
    // Minus one marks a link without an extra shot; AddLastNesting tests for it when counting
    // balls.
    n.aimIndex = -1;
    s.nestings.push_back(n);
    return true;
}

// Grows the chain of each run in the list, link by link, until the sides no longer collapse, a
// count is 0 or maxNestings is reached. Returns true if any run gained a link, with or without an
// extra shot.
bool BallFinder_VeryHard::FindNestings(std::vector<Sequence>& list) {
    bool found = false;
    for (Sequence& s : list) {
        if (CheckEnd(s)) continue;
        // The launcher ball left over after starting the run: if the first one has the run's
        // colour it is spent on the start, so the second is the spare, otherwise the first.
        const BALL_TYPE c = RocketBall(0) == s.type ? RocketBall(1) : RocketBall(0);
        // At most one extra ball per chain. With a single shot left it goes into starting the run,
        // so only plain steps remain.
        int budget = BestBallFinder::ShotsLeft() == 1 ? 0 : 1;
        for (;;) {
            Nesting n;
            AddLastNesting(s, n);
            // Counted on the train as it stands, since the collapsed balls are still in the list;
            // the gap is bridged by the two edge indices alone.
            n.leftCount = GetColorsCount(n.leftIndex, false);
            n.rightCount = GetColorsCount(n.rightIndex, true);
            if (n.leftCount == 0 || n.rightCount == 0 || s.NestingsCount() >= maxNestings) break;
            n.type = c;
            n.leftType = TypeAt(n.leftIndex);
            n.rightType = TypeAt(n.rightIndex);
            bool added = false;
            if (budget >= 1) {
                bool used = false;
                added = TryAimedStep(s, n, c, used);
                if (!added && BallManager::IsColorMatch(n.leftType, n.rightType) &&
                    BallManager::IsColorMatch(n.leftType, c) && BallManager::IsColorMatch(n.rightType, c)) {
                    // The chain collapses anyway; an extra ball makes it larger.
                    int cand = -1;
                    // Only the side with a single ball is a candidate. With two or more on both
                    // sides cand stays -1, and the plain step below takes the link without
                    // spending the shot.
                    if (n.leftCount == 1 && n.rightCount >= 2)
                        cand = n.leftIndex;
                    else if (n.leftCount >= 2 && n.rightCount == 1)
                        cand = n.rightIndex;
                    if (cand >= 0 && AvailableAt(cand)) {
                        n.type = n.leftType;
                        // With dontPowerNesting the link is still added, but no ball is aimed at
                        // it and the budget stays for a later link.
                        if (!dontPowerNesting) {
                            n.aimIndex = cand;
                            used = true;
                        }
                        s.nestings.push_back(n);
                        added = true;
                    }
                }
                if (used) --budget;
            }
            if (!added) added = TryPlainStep(s, n);
            if (!added) break;
            found = true;
        }
    }
    return found;
}

// Plans chains where both launcher balls are candidates for the extra shot, whichever one that
// takes. Unlike FindNestings it returns true only if some link used that shot; plain links are
// still added to the sequences but don't count towards the answer.
bool BallFinder_VeryHard::FindNestingsDream(std::vector<Sequence>& list) {
    if (veryHard2 && difficultyAI < 3) return false;
    const DuelComponent* duel = DuelComponent::instance.get();
    bool answer = false;
    for (Sequence& s : list) {
        if (CheckEnd(s)) continue;
        const BALL_TYPE a = RocketBall(0), b = RocketBall(1);
        // In this mode the run's own colour must be one that the duel can give to this side's
        // launcher, as otherwise the run could never be started.
        if (veryHard2 && !(duel && duel->IsBallTypeCanBeOnRocket(BallIndex(s.type), ViewIsPlayer())))
            continue;
        s.isDream = true;
        // The plan needs a shot beyond the one that starts the run, so with one left the whole
        // search ends.
        if (BestBallFinder::ShotsLeft() == 1) return false;
        int budget = 1;
        bool exhausted = false;
        for (;;) {
            Nesting n;
            AddLastNesting(s, n);
            n.leftCount = GetColorsCount(n.leftIndex, false);
            n.rightCount = GetColorsCount(n.rightIndex, true);
            if (n.leftCount == 0 || n.rightCount == 0 || s.NestingsCount() >= maxNestings) break;
            n.leftType = TypeAt(n.leftIndex);
            n.rightType = TypeAt(n.rightIndex);
            const bool sidesMatch = BallManager::IsColorMatch(n.leftType, n.rightType);
            bool added = false, used = false;
            if (!exhausted) {
                // These three try the same cases as TryAimedStep for a given colour, and change n
                // only when they succeed.
                auto lower = [&](BALL_TYPE c) {
                    if (sidesMatch || !BallManager::IsColorMatch(n.leftType, c) || n.leftCount < 2 ||
                        !AvailableAt(n.rightIndex))
                        return false;
                    n.type = c;
                    n.aimIndex = n.rightIndex;
                    n.rightCount = 0;
                    return true;
                };
                auto upper = [&](BALL_TYPE c) {
                    if (sidesMatch || !BallManager::IsColorMatch(n.rightType, c) || n.rightCount < 2 ||
                        !AvailableAt(n.leftIndex))
                        return false;
                    n.type = c;
                    n.aimIndex = n.leftIndex + 1;
                    n.leftCount = 0;
                    return true;
                };
                auto bothOne = [&](BALL_TYPE c) {
                    if (!sidesMatch || !BallManager::IsColorMatch(n.leftType, c) ||
                        !BallManager::IsColorMatch(n.rightType, c) || n.leftCount != 1 || n.rightCount != 1)
                        return false;
                    if (AvailableAt(n.leftIndex))
                        n.aimIndex = n.leftIndex;
                    else if (AvailableAt(n.rightIndex))
                        n.aimIndex = n.rightIndex;
                    else
                        return false;
                    n.type = c;
                    return true;
                };
                // The order decides ties: the first launcher ball is tried on both single-sided
                // cases before the second, and the one-and-one case comes last for both.
                if (lower(a) || upper(a) || lower(b) || upper(b) || bothOne(a) || bothOne(b)) {
                    used = true;
                    added = true;
                } else {
                    // The chain collapses anyway; an extra ball makes it larger.
                    for (BALL_TYPE c : {a, b}) {
                        if (!sidesMatch || !BallManager::IsColorMatch(n.leftType, c) ||
                            !BallManager::IsColorMatch(n.rightType, c))
                            continue;
                        int cand = -1;
                        if (n.leftCount == 1 && n.rightCount >= 2)
                            cand = n.leftIndex;
                        else if (n.leftCount >= 2 && n.rightCount == 1)
                            cand = n.rightIndex;
                        if (cand < 0 || !AvailableAt(cand)) continue;
                        // Without power shots the link takes the colour of the lower side and
                        // costs nothing; otherwise the ball is aimed at the single-ball side and
                        // uses the budget.
                        if (dontPowerNesting) {
                            n.type = n.leftType;
                        } else {
                            n.type = c;
                            n.aimIndex = cand;
                            used = true;
                        }
                        added = true;
                        break;
                    }
                }
                if (added) {
                    s.nestings.push_back(n);
                    if (used) --budget;
                }
            }
            if (!added) added = TryPlainStep(s, n);
            if (!added) break;
            // Once the extra shot is spent, the following passes can add plain steps only.
            exhausted = budget < 1;
            if (used) answer = true;
        }
    }
    return answer;
}

// --- Comparisons ----------------------------------------------------------------------------------

bool BallFinder_VeryHard::BetterSequence(Sequence& s, const Sequence& best) const {
    const bool me = ViewIsPlayer();
    const float meLife = CurrentLife(me);
    const float opponentLife = CurrentLife(!me);
    const int ns = s.NestingsCount(), nb = best.NestingsCount();
    bool ahead = s.weight > best.weight;
    // A longer chain can win without being heavier. In the ordinary mode it may be up to about a
    // tenth lighter if it has two links: against a best of 10, a weight of 9.5 passes as 10.45,
    // while 9 gives 9.9 and fails.
    if (!ahead && ns > nb) {
        if (s.weight == best.weight)
            ahead = true;
        else if (veryHard2)
            ahead = ns >= 2;
        else
            ahead = s.weight * 1.1f > best.weight && ns >= 2;
    }
    bool better = false;
    if (!veryHard2) {
        if (ahead && s.life >= 0) {
            better = true;
        } else if (ahead && s.life > best.life) {
            // A run that costs life is taken only as the lesser evil. Its weight drops to -10000
            // so that a later candidate of ordinary weight counts as ahead of it.
            better = true;
            s.weight = -10000;
        }
    } else {
        // A best with two or more links can't be displaced by a shorter chain here, however heavy.
        better = ahead && (ns >= nb || nb <= 1);
        // Refused outright when the life lost would exceed what the side has: at 3 life, a change
        // of -4 is rejected and -3 is not.
        if (better && s.life < 0 && s.life + meLife < 0) {
            s.weight = -10000;
            return false;
        }
    }
    // A chain that finishes the opponent skips the check of damage taken below, and is marked to
    // outrank ordinary candidates.
    if (s.damageToOpponent >= opponentLife) {
        s.weight = 10000;
        s.life = 10000;
        return better;
    }
    return better && s.damageFromOpponent < meLife;
}

// The same decision on weightSimple, with the number of links ignored. Equal weights keep the
// current best.
bool BallFinder_VeryHard::BetterSequenceSimple(Sequence& s, const Sequence& best) const {
    const bool me = ViewIsPlayer();
    const float meLife = CurrentLife(me);
    const float opponentLife = CurrentLife(!me);
    bool better = false;
    if (s.weightSimple > best.weightSimple) {
        if (s.life >= 0) {
            better = true;
        } else if (s.life > best.life) {
            better = true;
            s.weightSimple = -10000;
        }
    }
    if (s.damageToOpponent >= opponentLife) {
        s.weightSimple = 10000;
        s.life = 10000;
        return better;
    }
    // A candidate whose reflected damage would use up the side's remaining life is turned down.
    return better && s.damageFromOpponent < meLife;
}

// --- Damage estimate ------------------------------------------------------------------------------

float BallFinder_VeryHard::CalcDmgResult(const Result& result, BallPtrs& balls_) {
    balls = &balls_;
    const Personage* me = SideInfo(is_player);
    const Personage* other = SideInfo(!is_player);
    float p = me ? static_cast<float>(me->rpg_params.powerup) : 0.0f;
    float sld = other ? static_cast<float>(other->rpg_params.shield) : 0.0f;
    float d = 0;
    const Ball* target = result.target_ball.get();
    if (!target || !BallManager::IsColorMatch(result.ball_type_to_fire, target->type)) return 0;
    const int up = GetColorsCount(result.index, true);
    const int down = GetColorsCount(result.index, false);
    // A lone matching ball plus the fired one makes only two, so nothing is removed.
    if (up <= 1 && down <= 1) return 0;
    // Both counts include the target, and the double count stands for the fired ball. For a run at
    // 4 to 6 hit at 5, each count is 2 and the sum 4 is three balls plus the shot; hi becomes 7
    // and lo 3, the first places outside the run.
    SimpleDmg(result.ball_type_to_fire, up + down, d, p, sld);
    int hi = result.index + up, lo = result.index - down;
    // Follows the collapse outwards without further shots. A link needs matching edges and three
    // balls in all; the step limit is a cap on the walk.
    for (int step = 0; step < 100; ++step) {
        const int cu = GetColorsCount(hi, true);
        const int cd = GetColorsCount(lo, false);
        if (cu == 0 || cd == 0) break;
        if (!BallManager::IsColorMatch(TypeAt(lo), TypeAt(hi))) break;
        if (cu + cd < 3) break;
        SimpleDmg(TypeAt(lo), cu + cd, d, p, sld);
        lo -= cd;
        hi += cu;
    }
    return d;
}

// Carries power-up and shield from one removed run to the next through its reference arguments, so
// the calls have to follow the order of collapse. Colours other than violet and red change
// nothing.
void BallFinder_VeryHard::SimpleDmg(BALL_TYPE bt, int count, float& dmg, float& powUp, float& sld) const {
    const Personage* me = SideInfo(is_player);
    if (!me) return;
    const SpellFactors& f = me->spell_factors;
    if (bt == BALL_TYPE::COLOR5_VIOLET) {
        powUp += f.powerup + static_cast<float>(count);
    } else if (bt == BALL_TYPE::COLOR3_RED) {
        const float a = f.attack + static_cast<float>(count) + powUp;
        powUp = 0;
        // The shield works in percent and at most 100 is used per hit. A hit of 9 against 50 deals
        // 4.5 and leaves no shield; against 150 it deals 0 and leaves 50 for the next red run.
        const float e = std::min(sld, 100.0f);
        sld -= e;
        dmg += a - a * e / 100;
    }
}

} // namespace bd
