#pragma once

#include "engine/core/Math.h"
#include "level/LogicEvent.h"

#include <cstdint>
#include <vector>

namespace bd {

class Ball;
class Collider;
class Spell;
class Train;
enum class BALL_TYPE : int32_t;

// The level-wide events through which road, launchers, levels and the neighbouring services
// tell each other what happened in play. Static members only; raisers never know their
// listeners. Each listener keeps the EventSubscription that Add returns; the listener is
// removed when that subscription goes.
class LogicEvents final {
public:
    LogicEvents() = delete;

    using BallList = std::vector<Ball*>;

    // Never raised: no operation sets the train manager's out-all-trains flag.
    static inline LogicEvent<void()> OnAllTrainsOut;
    // The last train died and the spawn manager cannot start another at once.
    static inline LogicEvent<void()> OnAllTrainsDie;
    static inline LogicEvent<void(Train*)> OnTrainSpawn;
    static inline LogicEvent<void()> OnLevelStartPlay;
    static inline LogicEvent<void()> OnLevelEndPlay;
    static inline LogicEvent<void(Train*)> OnTrainDie;
    static inline LogicEvent<void(Train*)> OnTrainReachRolloutMarker;
    // Balls of a collapse, is-final-collapse flag.
    static inline LogicEvent<void(const BallList&, bool)> OnCollapseBallsBegin;
    static inline LogicEvent<void(const BallList&, bool)> OnCollapseBallsEnd;
    static inline LogicEvent<void(Train*)> OnBallReachEnd;
    // Ball, is-player flag.
    static inline LogicEvent<void(Ball*, bool)> OnBallFired;
    // Flying ball, chain ball it touched, player id, is-matched (written by the listener);
    // answers whether the ball was inserted (false without listeners).
    static inline LogicEvent<bool(Ball*, Ball*, int, bool&)> OnBallTryInsert;
    // Ball, is-match-insertion flag, is-player flag.
    static inline LogicEvent<void(Ball*, bool, bool)> OnBallInsertionStart;
    static inline LogicEvent<void(Ball*)> OnBallInserted;
    // Raised before the ball goes back to the pool.
    static inline LogicEvent<void(Ball*)> OnBallDestroy;
    // Ball and the trigger volume that caught it (null for an automatic catch).
    static inline LogicEvent<void(Ball*, Collider*)> OnBallCatch;
    // Answers a ball colour to deal instead of the generator's, or NONE (-1) for no override.
    static inline LogicEvent<BALL_TYPE()> OnOverrideRocketBallGenerate;
    // Paused flag.
    static inline LogicEvent<void(bool)> OnChangePause;
    static inline LogicEvent<void(Ball*)> OnBallClick;
    static inline LogicEvent<void()> OnMoneyLifeUpdate;
    // Visible flag.
    static inline LogicEvent<void(bool)> OnLevelGuiVisibility;
    // Is-player flag: true when the turn passes to the player.
    static inline LogicEvent<void(bool)> OnChangePlayer;
    // Screen x, screen y, may-fire answer; a listener may only turn true into false.
    static inline LogicEvent<void(float, float, bool&)> OnRequestFireFromClick;
    // Level number.
    static inline LogicEvent<void(int)> OnLevelLoaded;
    // Is-player flag, spell, world position, after-ball-collapse flag.
    static inline LogicEvent<void(bool, const Spell&, Vec3, bool)> OnSpellCast;

    // The collapse report every collapse goes through: statistics, begin and end events, the
    // collapse sound (of `override_sound_color` unless NONE, else of the first ball's colour)
    // and the achievement counter. An empty list reports nothing.
    static void OnCollapseBalls(const BallList& balls, bool is_final_collapse = false,
                                BALL_TYPE override_sound_color = static_cast<BALL_TYPE>(-1));
    // The best combo becomes the larger of itself and `combo_factor`.
    static void OnLevelComboChange(int combo_factor);
    // Whether a tap at this screen point may fire the launcher.
    static bool IsCanRocketFireOnClickAt(float screen_x, float screen_y);

    // Raisers of the query events with their neutral answers.
    static bool RaiseBallTryInsert(Ball* ball, Ball* with, int player_id, bool& is_matched);
    static BALL_TYPE RaiseOverrideRocketBallGenerate();
};

} // namespace bd
