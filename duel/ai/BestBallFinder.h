#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "road/Ball.h"
#include "road/BallRef.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class SlideRocket;
class Train;

// The duel's shot search, on the duel object: before each of its shots a side asks which chain ball
// to aim at, which of its launcher's two balls to fire and with which sideways offset. The search
// plays for the side given (`is_player`); the game asks it for the opponent. It reads what a player
// sees: the chains on the field and the launcher's two balls. Runs once per shot, never per frame.
class BestBallFinder final : public Component {
    BD_TYPE(BestBallFinder, Component)

public:
    // The difficulty levels: which search runs.
    enum class LEVEL : int32_t {
        SIMPLE = 0,
        MIDDLE_25 = 1,
        MIDDLE_50 = 2,
        MIDDLE_75 = 3,
        VERYHARD = 4,
        BAD = 5,
        VERYHARD_BAD = 6,
        VERYHARD_WITHOUT_BAD = 7,
        VERYHARD_2 = 8,
        VERYHARD_BOT1 = 9,
        VERYHARD_BOT2 = 10,
        VERYHARD_BOT3 = 11,
    };

    // One chain ball as seen from one side's launcher.
    struct BallPtr {
        BallRef ball;
        // A free shot line from the launcher reaches the ball.
        bool is_avaliabale = false;
        // Sideways start of the free line from the ball's x: 0, -radius or +radius.
        float x_offset = 0;
        // The ball's centre lies in the play zone.
        bool is_visible = false;

        // "BallPtr[{type}] aval:{availability}".
        std::string ToString() const;
    };
    using BallPtrs = std::vector<BallPtr>;

    // One proposed shot. An empty result has weight -1000 and no target.
    struct Result {
        Result() = default;
        // Empty when `ballPtr` is missing or its ball is gone, whatever the other arguments.
        Result(BALL_TYPE type, float weight, BallPtr* ballPtr);
        Result(BALL_TYPE type, float weight, BallPtr* ballPtr, int index, int nestingsCount);
        Result(BALL_TYPE type, float weight, BallPtr* ballPtr, int index, int nestingsCount,
               float damageToOpponent);

        bool HasTarget() const { return static_cast<bool>(target_ball); }
        // -100000 without a target, else `weight`.
        float GetRealWeight() const;
        bool operator>(const Result& o) const { return GetRealWeight() > o.GetRealWeight(); }
        bool operator<(const Result& o) const { return GetRealWeight() < o.GetRealWeight(); }
        // The second-generation comparison of two shots on the current side's shots left.
        static bool ResultFirstBestThanSecond(const Result& first, const Result& second);

        float weight = -1000;
        BallRef target_ball;
        float x_offset = 0;
        BALL_TYPE ball_type_to_fire = BALL_TYPE::NONE;
        int index = 0;
        // Chain steps the shot sets off.
        int nestingsCount = 0;
        Ball::FORCE_INSERT_SIDE force_insert_side = Ball::FORCE_INSERT_SIDE::NONE;
        // The target's record in the search's arrays; valid only inside the search that made it,
        // and cleared on the answers of FindIn and FindBestBall.
        BallPtr* target_ball_ptr = nullptr;
        float damageToOpponent = 0;
        // Prepares a chain reaction that needs a later shot.
        bool isDream = false;
        // Spoils a place that would be good for the other side.
        bool isBadResult = false;
    };

    BestBallFinder() = default;

    void Start() override;

    // The shot for the side's launcher (the opponent's by default); none when no train gives a
    // targeted result.
    std::optional<Result> FindBestBall(bool is_player = false);
    // The search on one train, with the other side's views of every train.
    std::optional<Result> FindIn(const Train& tr, std::vector<BallPtrs>& player_balls,
                                 bool is_player = false);
    // The difficulty switch and the mercy rule for one train; `balls` is the searching side's view.
    std::optional<Result> FindBestResult(BallPtrs& balls, const std::array<BALL_TYPE, 2>& rocket_balls,
                                         std::vector<BallPtrs>& player_balls, bool is_player = false);

    // The train's balls in wagon order, as the player's launcher (`is_player`) or the opponent's sees them.
    static BallPtrs ConvertTrain(const Train& tr, bool is_player);
    // One view per train of the train manager, in its order.
    static std::vector<BallPtrs> CalcBallsVisibility(bool is_player);
    // Fills visibility, availability and offset of the record.
    static void CheckBallVisibility(BallPtr& bp, bool is_player);
    // The side's launcher when it slides; none for a turning launcher or none at all.
    static SlideRocket* GetSlideRocket(bool is_player);

    // Debug display of both sides' views on the chain balls (editor only).
    void ShowDebugBallsVisibility();
    void UpdateVisibilityComponents(bool is_player);
    void UpdateDebugVisComponent(const BallPtr& p, bool is_player);
    // Gap along the train to the next ball; 0 without a wagon or a following wagon.
    static float GetDistToNext(const Ball* ball);

    // Shots left in the current side's turn (1 without a duel).
    static int ShotsLeft();

    // A BestBallFinder::LEVEL value, set per level by the editor.
    int32_t difficultyLevel = 0;
    // The mercy budget: lowered by the mercy rule, never raised.
    int poddavki = 100;
    // Centre offset of a ball touching the target while standing one radius to its side.
    static Vec2 offset_ball;
    // Shot-line sweeps made so far by the visibility test (the benchmark reports them).
    static inline int64_t sweepCount = 0;
};

} // namespace bd
