#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "level/LogicEvent.h"
#include "road/BallRef.h"

#include <vector>

namespace bd {

class Ball;

// The base of the in-level lessons: the link to the level's life cycle (loaded, play started,
// play ended), the one-lesson-at-a-time bracket and the wait steps scripts are built from.
class TutorialBase : public Component {
    BD_TYPE(TutorialBase, Component)

public:
    // One run of equal-coloured balls.
    struct BallsSeq {
        // The run's balls in chain order.
        std::vector<BallRef> balls;
        // From the mean x, y of the balls to the centre of the play zone.
        float distToCenter = 0;
        // Free for the caller.
        int data = 0;
    };

    // Every run of equal-coloured balls, one ball long or more, of which the side's launcher
    // reaches at least one ball; chains in the train manager's order, each walked in the order of
    // the side's view of it.
    static std::vector<BallsSeq> GetBallSequences(bool isPlayer);

    // The creation step: clears the shared active flag and connects the level hooks.
    void Awake() override;
    // The destroy step: disconnects the level hooks.
    void OnDestroy() override;

    // Level hooks.
    void OnLevelLoaded(int levelNum);
    void OnStartPlay();
    void OnEndPlay();

    // The lesson bracket.
    void Begin();
    void End();
    static bool IsAnyTutorialActive() { return isActive; }

    // Wait steps; each ends by itself in the frame its condition holds.
    Routine WaitPlayStart();
    Routine WaitPlayStart2();
    // No train is busy (full stop) and no fired ball is in flight.
    Routine WaitTrainsStays();
    // No train is busy (full stop); balls in flight are not considered.
    Routine WaitTrainsStays2();

    bool playStarted() const { return playStarted_; }
    void setPlayStarted(bool on) { playStarted_ = on; }
    bool playEnded() const { return playEnded_; }
    void setPlayEnded(bool on) { playEnded_ = on; }

    // The lesson's number in the profile's tutorial mask; 0 or less: never recorded.
    int tutorialID = 0;
    // The level the lesson belongs to; 0 or less: any level.
    int levelFor = 0;
    bool needDestroyAtEnd = true;
    bool needDestroyPlayEnd = true;
    // Some lesson is between Begin and End.
    static inline bool isActive = false;

private:
    static bool TrainsStay();

    bool playStarted_ = false;
    bool playEnded_ = false;
    EventSubscription onLoaded_;
    EventSubscription onStart_;
    EventSubscription onEnd_;
};

} // namespace bd
