#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace bd {

class Sprite;

// A row of ball sprites showing a small count (such as remaining steps), rearranged with a short tween
// when the count changes.
class BallStepCounter final : public Component {
    BD_TYPE(BallStepCounter, Component)

public:
    enum class ALIGN : int32_t { HORIZONTAL = 0, VERTICAL = 1 };

    void Start() override;
    // SetCurrentCount when the count differs.
    void UpdateBallCount(int count);
    void SetCurrentCount(int count);
    // Local slot of ball i of n.
    Vec3 SlotOf(int i, int n) const;

    // --- Set on the template
    Ref<Sprite> firstBall;
    float maxBallDistance = 1;
    float maxBallSpace = 1;
    ALIGN align = ALIGN::HORIZONTAL;

    // --- Run time
    int cur_count = 0;
    std::vector<Ref<Sprite>> balls;
};

// A row of ball sprites showing a value in halves: full balls plus a half marker.
class BallProgress final : public Component {
    BD_TYPE(BallProgress, Component)

public:
    enum class SIDE : int32_t { RIGHT = 0, LEFT = 1 };

    // Disables every sprite under it.
    void Hide();
    // Adds copies at every call (the row is never cleared).
    void SetValue(float v);

    // --- Set on the template: its first child sprite is the half marker.
    Ref<Sprite> firstBall;
    float width = 1;
    SIDE side = SIDE::RIGHT;

    // The balls of the row, `firstBall` first.
    std::vector<Ref<Sprite>> balls;
};

} // namespace bd
