#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "map/hud/BonusSelector.h"

#include <vector>

namespace bd {

class BonusSpriteButton;
class SpriteButton;

// The bonus wheel: bonus buttons on an arc at the bottom of a circle, turned by dragging sideways, scrolling
// through a ring of all configured bonuses while only a few are visible.
class WheelController final : public BonusSelector {
    BD_TYPE(WheelController, BonusSelector)

public:
    // Once only. Fewer than two visible buttons log an error and leave the wheel inert.
    void Init() override;
    void SetDisabled(bool flag) override;
    void UpdateBonusCounts() override;
    void OnPressButton(SpriteButton* btn);
    void OnReleaseButton(SpriteButton* btn);

    Vec3 GetAnglePosition(float a) const;
    Vec3 GetCursorPos() const;
    // Arc width, neighbour angle and the first slot; a factor outside [0, 1] is logged and clamped.
    void CalcGeometry();
    void InitButtons();
    void ActivateBorderButtons(bool flag);
    void ArrangeButtons();
    void ReplaceButton(bool replaceLastButton);
    Vec3 GetAngleScale(float a) const;
    // Turns the wheel by `offset` radians at once and arranges the buttons.
    void Turn(float offset);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- Set on the template
    std::vector<BONUS> bonusTypes;
    int visibleButtons = 3;
    float minScale = 0.5f;
    float maxScaleAngle = 0;
    float radius = 1;
    float radiusFactor = 0.5f;
    Rect touchZone{};
    float moveElasticBreak = 1;
    float moveDropSpeed = 1;
    float moveDropMaxSpeed = 1;
    float minDistToDrag = 1;
    float dragRotateFactor = 1;
    float dovodkaBreak = 0.3f;
    Ref<BonusSpriteButton> firstButton;

    // --- Run time
    std::vector<Ref<BonusSpriteButton>> buttons;
    float angle = 0;
    float angleDelta = 0;
    float startAngle = 0;
    float curAngleOffset = 0;
    bool isDragging = false;
    bool disabled = false;
    Vec3 dragFrom{};
    Vec3 dragDelta{};
    Vec3 targetPosDelta{};
    bool isStartDragPressed = false;
    Vec3 startDragScreenPosition{};
    bool buttonPressed = false;
    // The geometry is usable (at least two visible buttons).
    bool working = false;

    // One frame of the drag and the turn, with `dt` seconds of unscaled time.
    void Step(float dt);

private:
    bool CheckDragStarted();
    std::vector<EventSubscription> subs_;
};

} // namespace bd
