#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace bd {

class Sprite;
class SpriteText;

// One side's ball row on the duel panel: the colours its launcher can be given and, beside them, its
// shots this turn, bright for the side whose turn it is and dimmed for the other.
class BallsGUI final : public Component {
    BD_TYPE(BallsGUI, Component)

public:
    BallsGUI() = default;

    // The counter's colours become the active ones; every ball is hidden.
    void Awake() override;
    void OnDestroy() override;
    // The widest span of the row, as a yellow line with a small sphere at each end.
    void OnDrawGizmos() override;

    // Shows the balls whose colour bit is set in `ballsMask` and drops the others; then lays them out.
    void Init(int ballsMask, bool isPlayer);
    // The shots counter, in the active colours when `is_active`, else in `nonActiveColor`.
    void SetCurrentCounter(int counter, bool is_active);
    // The row swells and shrinks three times and ends at its own scale.
    void Ping();
    // World position of the counter (the row's own without one).
    Vec3 GetTargetPos() const;
    // Place of ball `index` of `all` in the row.
    Vec3 CalcPosForIndex(int index, int all) const;
    // Every shown ball moves to its place over 0.3 s.
    void UpdatePositions();

    // --- Editor-set ---------------------------------------------------------------------------
    // One sprite per ball colour, colour 0 first.
    std::vector<Ref<Sprite>> aviableBalls;
    Ref<SpriteText> number;
    Color nonActiveColor = Color::White();
    float maxBallDistance = 1;
    float maxBallSpace = 1;

    // --- Run time -----------------------------------------------------------------------------
    Color activeColorTop = Color::White();
    Color activeColorBottom = Color::White();
    bool isPlayerBalls = true;

private:
    Vec3 ownScale_{1, 1, 1};
    // Each shown ball's own depth.
    std::vector<float> depth_;
};

} // namespace bd
