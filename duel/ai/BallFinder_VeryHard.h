#pragma once

#include "duel/ai/BallFinder_Simple.h"
#include "duel/ai/BestBallFinder.h"
#include "foundation/PredictableRnd.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class SlideRocket;

// The hard shot search on one train: values every place where a launcher ball could make a run
// collapse, follows the chain reactions, looks at the other side's best place to spoil it, and picks
// one shot. Plays for the side given at creation; "enemy" below is that side (the opponent in the
// game), "player" the other one. Made anew for each search.
class BallFinder_VeryHard final {
public:
    // One chain step after a collapse. Down is toward lower indexes, up toward higher ones.
    struct Nesting {
        int leftIndex = 0;
        int leftCount = 0;
        int rightIndex = 0;
        int rightCount = 0;
        BALL_TYPE type = BALL_TYPE::NONE;
        BALL_TYPE leftType = BALL_TYPE::NONE;
        BALL_TYPE rightType = BALL_TYPE::NONE;
        // Where an extra ball is aimed; -1 for none.
        int aimIndex = -1;

        // "Nesting left{0} count{1} right{2} count {3}".
        std::string ToString() const;
    };

    // A run of balls of one colour with what its collapse sets off.
    struct Sequence {
        int start_index = 0;
        int count = 0;
        BALL_TYPE type = BALL_TYPE::NONE;
        std::vector<Nesting> nestings;
        float weight = -10000;
        float weightSimple = -10000;
        float life = -10000;
        float damageToOpponent = 0;
        float damageFromOpponent = 0;
        float powerUp = 0;
        float reflectionOpponent = 0;
        float shield = 0;
        float shieldOpponent = 0;
        bool isDream = false;

        int NestingsCount() const { return static_cast<int>(nestings.size()); }
        // "Seq [{0}]=>{1}".
        std::string ToString() const;
    };

    using BallPtr = BestBallFinder::BallPtr;
    using BallPtrs = BestBallFinder::BallPtrs;
    using Result = BestBallFinder::Result;

    // A search for the opponent's side (`is_player` false) or the player's.
    explicit BallFinder_VeryHard(bool is_player = false);
    BallFinder_VeryHard(const BallFinder_VeryHard&) = delete;
    BallFinder_VeryHard& operator=(const BallFinder_VeryHard&) = delete;

    // --- Entry points: set the flags, then the five attempts ----------------------------------

    Result Find(BallPtrs& balls, const std::array<BALL_TYPE, 2>& rocket_balls,
                std::vector<BallPtrs>& player_balls);
    Result Find(BallPtrs& balls, const std::array<BALL_TYPE, 2>& rocket_balls,
                std::vector<BallPtrs>& player_balls, bool _onlyBad);
    Result Find(BallPtrs& balls, const std::array<BALL_TYPE, 2>& rocket_balls,
                std::vector<BallPtrs>& player_balls, bool _onlyBad, bool _dontLookPlayerBad);
    Result FindWithoutBad(BallPtrs& balls, const std::array<BALL_TYPE, 2>& rocket_balls,
                          std::vector<BallPtrs>& player_balls);
    // The second-generation search; a server bot's difficulty limits the chain steps.
    Result FindV2(BallPtrs& balls, const std::array<BALL_TYPE, 2>& rocket_balls,
                  std::vector<BallPtrs>& player_balls, bool _onlyBad);
    // The middle levels: the hard search with probability 3/4, 1/2 or 1/4, else the simple one.
    static Result FindMiddle(BallPtrs& balls, const std::array<BALL_TYPE, 2>& rocket_balls,
                             std::vector<BallPtrs>& player_balls, BestBallFinder::LEVEL veroyatnost,
                             bool is_player = false);

    // --- Places and the final choice ----------------------------------------------------------

    Result Find5Results();
    Result FindMain();
    Result FindGoodPlace(const std::vector<BALL_TYPE>& types, BallPtrs& array);
    Result FindBadPlace();
    Result FindRandomForBlack(const std::vector<BALL_TYPE>& types, BallPtrs& array);
    Result GetRandomBallFromSequence(BALL_TYPE bt, const Sequence& s);
    Result GetRandomBallFromAll(BALL_TYPE bt, BALL_TYPE notBt, BallPtrs& array);
    // The simple search's longest reachable run of bt, weighed by its length alone; none without a run.
    std::optional<Result> FindResult(BALL_TYPE bt, BallPtrs& array);
    Result GetRandomBallFromSequences(BALL_TYPE bt, BallPtrs& array,
                                      const std::vector<BallFinder_Simple::Sequnce>& sequences);
    // Ball types present on the chains, in type order.
    static std::vector<BALL_TYPE> GetTrajektoryTyps();

    // --- Building blocks ----------------------------------------------------------------------

    // The colour weights for the player's side (`player`) or the opponent's.
    static void FillBallTypeWeight(bool player);
    // 0 outside the table.
    static float GetBallTypeWeight(BALL_TYPE bt);
    // The effect of a collapse on the collapsing side's own life.
    static float GetBallTypeLife(BALL_TYPE bt, bool player);
    void CalcDamage(Sequence& s, BALL_TYPE bt, int count, bool player) const;
    // Run length from `index` up (rightDirection) or down in `balls`.
    int GetColorsCount(int index, bool rightDirection) const;
    std::optional<Sequence> FindSequnceFrom(int& index, BALL_TYPE bt) const;
    void FindAllSequence(std::vector<Sequence>& list) const;
    void FindAllSequenceOne(std::vector<Sequence>& list) const;
    // The run covers the whole train.
    bool CheckEnd(const Sequence& s) const;
    bool FindNestings(std::vector<Sequence>& list);
    bool FindNestingsDream(std::vector<Sequence>& list);
    bool BetterSequence(Sequence& s, const Sequence& bestSequence) const;
    bool BetterSequenceSimple(Sequence& s, const Sequence& bestSequence) const;
    // Estimated damage of the shot to the other side, always from the searching side.
    float CalcDmgResult(const Result& result, BallPtrs& balls);
    void SimpleDmg(BALL_TYPE bt, int count, float& dmg, float& powUp, float& sld) const;

    // --- Fields -------------------------------------------------------------------------------

    // The array being examined now.
    BallPtrs* balls = nullptr;
    // The "enemy" fields are the searching side's own and the "player" fields the other side's:
    // when the search serves the player (`is_player`), enemy_balls and enemy_rocket_balls are the
    // player's, player_balls and player_rocket_balls the opponent's.
    // The own side's array of the train; the other side's arrays of every train.
    BallPtrs* enemy_balls = nullptr;
    std::vector<BallPtrs>* player_balls = nullptr;
    // Launcher types in use now; each launcher's (current, next): the own side's, the other side's.
    std::vector<BALL_TYPE> rocket_balls;
    std::vector<BALL_TYPE> enemy_rocket_balls;
    std::vector<BALL_TYPE> player_rocket_balls;
    int resultIndex = -1;
    bool onlyBad = false;
    bool dontLookPlayerBad = false;
    bool withoutBad = false;
    // The search takes the other side's point of view.
    bool thisIsBadFinding = false;
    bool dontPowerNesting = false;
    int maxNestings = 100;
    bool veryHard2 = false;
    int difficultyAI = 5;
    // The searching side's own runs count even when they carry a time bomb (the bomb is the other
    // side's to defuse); set for the opponent's VERYHARD search.
    bool ownBombRuns = false;
    // Weight the side's own places gain per point of the damage they would do to the other side,
    // counting the side's stored power-up; 0 leaves the damage out.
    float attackWeight = 0;
    // The searching side's launcher when it slides.
    SlideRocket* slideRocket = nullptr;
    // The side this search plays for.
    const bool is_player;

    static std::array<float, 16> ballsWeight;
    static PredictableRnd rnd;

private:
    // The side whose point of view the search takes now.
    bool ViewIsPlayer() const { return thisIsBadFinding ? !is_player : is_player; }
    BALL_TYPE TypeAt(int index) const;
    bool AvailableAt(int index) const;
    BALL_TYPE RocketBall(size_t i) const {
        return i < rocket_balls.size() ? rocket_balls[i] : BALL_TYPE::NONE;
    }
    void SetArrays(BallPtrs& balls_, const std::array<BALL_TYPE, 2>& rocket_balls_,
                   std::vector<BallPtrs>& player_balls_);
    // Adds the last step's values to the run and starts the next step from it.
    void AddLastNesting(Sequence& s, Nesting& n) const;
    // The extra-shot options of a chain step with colour c; true when one added the step.
    bool TryAimedStep(Sequence& s, Nesting& n, BALL_TYPE c, bool& usedBudget) const;
    bool TryPlainStep(Sequence& s, Nesting& n) const;
    // The best run of the list by the full or the simple rules, from a fresh run; null when none won.
    Sequence* BestByFullRules(std::vector<Sequence>& list) const;
    Sequence* BestBySimpleRules(std::vector<Sequence*>& list) const;
    // Adds attackWeight times each run's estimated damage to its weights.
    void AddAttackValue(std::vector<Sequence>& list) const;
    // The searching side's stored power-up.
    float OwnPowerUp() const;
    // Middle ball of a run for black disposal: -1 when neither choice is available.
    int MiddleIndex(const Sequence& s) const;
};

} // namespace bd
