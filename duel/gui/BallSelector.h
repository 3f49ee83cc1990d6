#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace bd {

class GameObject;
class JoyMap;
enum class BALL_TYPE : int32_t;

// The pop-up of the choose-colour bonus: the offered colours fly out into a row centred on the play
// zone, the player taps one (or presses its gamepad control "1" to "6"), and the duel rules get that
// colour. Made from a template by the duel rules, which wait until it is gone.
class BallSelector final : public Component {
    BD_TYPE(BallSelector, Component)

public:
    BallSelector() = default;

    // Keeps the offered balls and lays them out; with none offered the selector goes at once.
    void Start() override;
    void Update() override;

    // Every kept ball flies from the selector's origin to its place in the row.
    void LayoutBalls();
    // The gamepad map goes on with controls "1" to "6" on the first six balls; the others are skipped.
    void UpdateJoyMapPositions();
    // Selects the ball that `object` is (or lies under); nothing for any other object.
    void CheckForClick(GameObject* object);
    // The ball at `index` of the kept ones is chosen: effects, the duel's answer, the selector goes.
    void SelectBall(int index);

    // --- Editor-set ---------------------------------------------------------------------------
    // One ball object per colour, colour 0 first, on the selectable-balls layer.
    std::vector<Ref<GameObject>> allBalls;
    float offset = 1;
    float showTime = 1;
    Ease easeType = Ease::OutBack;
    int fxMultiplier = 1;
    Ref<JoyMap> jMap;
    // Set by the creator: bit i set = colour i is offered.
    int ballsMask = 255;

    // --- Run time -----------------------------------------------------------------------------
    std::vector<BALL_TYPE> ballTypes;

    // Gamepad controls that select balls.
    static constexpr int kJoyControls = 6;

private:
    bool selected_ = false;
};

} // namespace bd
