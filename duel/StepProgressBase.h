#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace bd {

class Rocket;
class Sprite;
class SpriteText;

// The turn timer of one side in network duels with time pressure: the whole seconds left, the
// short-time look with a tick every second, and at the run-out the side's shots are taken away once
// its launcher is ready. Without time pressure the object removes itself. Counts in unscaled time.
class StepProgressBase : public Component {
    BD_TYPE(StepProgressBase, Component)

public:
    void Start() override;
    void Update() override;

    // Shows the counter's object, its marker hidden.
    void Show();
    // Hides the counter's object; idle.
    void Hide();
    // Starts the turn's time (the game settings' seconds per shot times the shots left), or, with
    // `addtime` above 0 while running, extends it by `addtime`.
    void StartProgress(float addtime);
    // Idle, the look back to normal.
    void StopProgress();

    // --- Editor-set -----------------------------------------------------------------------------
    // Marker shown while the time is short (the player's counter only).
    Ref<Sprite> blinker;
    Ref<SpriteText> numberTimer;
    Color numColorTop{1, 0.949f, 0.671f, 1};
    Color numColorBot{1, 0.475f, 0, 1};
    Color numColorDangerTop{1, 0, 0, 1};
    Color numColorDangerBot{1, 0, 0, 1};
    Color blinkColor{1, 0, 0, 1};
    float blinkDuration = 1;

    // --- Run time -------------------------------------------------------------------------------
    bool blink = false;
    // Seconds left; 0 idle; below 0 ran out, waiting for the launcher.
    float timer = 0;
    // Last whole second at which the tick sounded.
    int oldTime = 0;
    Ref<Rocket> rocket;

protected:
    StepProgressBase() = default;

    // The counter of the player's side.
    virtual bool IsPlayerSide() const = 0;
    virtual void SetInstance(bool set) = 0;

private:
    Routine SetUp();
    Routine EndTurnAfterSpells();
    void SetNumberColors(bool danger);
    void ShowBlinker(bool on);
    void SetNumber(const char* text);
};

} // namespace bd
