#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "map/hud/BonusSelector.h"

#include <string>
#include <vector>

namespace bd {

class BonusSpriteButton;
class SpriteButton;

// The level's bonus bar: a column of bonus buttons; in slide-out mode a touch pulls them out into a large
// column at the top of the play field, where the player picks one.
class BonusPlanka final : public BonusSelector {
    BD_TYPE(BonusPlanka, BonusSelector)

public:
    void Init() override;
    // Ignored while the column is out.
    void SetDisabled(bool flag) override;
    void UpdateBonusCounts() override;
    void OnChangeDuelGUI() override;
    void UpdateBonusBlinking(bool flag);
    // World position of the first button of `b`, else the zero point.
    Vec3 GetPosition(BONUS b) const;
    void PullOutButtons();
    void ReturnButtonsToHome();
    // The column is out (the bonus-slide-selector state is current).
    bool IsSlideModeActive() const;
    // The column is ready for a choice and the bar is not disabled.
    bool IsButtonsReady() const;
    bool IsLockClick() const;
    void OnPressButton(SpriteButton* btn);
    void OnReleaseButton(SpriteButton* btn);
    void OnReleaseBlockedButton(BonusSpriteButton* btn);
    void ClearBlockingMessages(const BonusSpriteButton* except);
    // An additional level while the shop keeps bonuses off there.
    static bool IsNeedDisableForRocketsLevel();
    // No bar in multiplayer games, the premium edition, the desktop build and the rocket levels.
    static bool IsBarSwitchedOff();

    void LateUpdate() override;
    void OnDestroy() override;

    // The bonus whose button plays its activation effect at the next count update; shared by all bars.
    static inline BONUS showFXFor = BONUS::NONE;

    // --- Set on the template
    // The buttons, top first.
    std::vector<Ref<BonusSpriteButton>> buttons;
    std::string strBlockingMsg = "BONUS_BLOCKING_MSG";
    float timeBlockingMsg = 4;
    bool useSlideOutMode = false;
    float slideXOffset = 0;
    float slideYOffset = 0;
    float slideTopOffset = 0;
    float slideScaleZoom = 2;
    Ease slideEasy = Ease::OutQuad;
    float slideTime = 0.3f;

    // --- Run time
    bool forceToClose = false;
    std::vector<Vec3> btnInitPositions;
    bool buttonsIsReady = false;
    bool disableDisabling = false;
    Rect slideOutRect{};
    float startPullOutTime = 0;
    bool disabledFlag = false;
    // The bar was set up (not switched off).
    bool initialized = false;

private:
    Routine SetTouchZone();
    Routine ReadyAfterSlide();
    std::vector<EventSubscription> subs_;
};

} // namespace bd
