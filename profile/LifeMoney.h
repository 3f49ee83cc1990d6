#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "level/LogicEvent.h"
#include "profile/FileTime.h"

#include <string>

namespace bd {

class Gui_InfoPlusPanel;

// The gold and lives display in the screen's top corner, held by the game manager for the whole run:
// a money panel whose plus button opens the currency shop and a lives panel with the countdown to the
// next life whose plus button opens the no-lives offer. Both follow the money-and-lives update event,
// and in a network duel the network lives timer. Main thread.
class LifeMoney final : public Component {
    BD_TYPE(LifeMoney, Component)

public:
    // Shows, places and enables the panels: a negative leftOffset stands for zeroLeftOffset; a shown
    // money panel sits at the offset and pushes the lives panel right by panelsOffset.
    void SetLifeMoney(bool showMoney, bool showLife, float leftOffset);
    // A panel that is not active is drawn disabled.
    void SetActive(bool moneyActive, bool lifeActive);
    // The money panel's rectangle in native GUI units; empty without one.
    Rect GetMoneyRect() const;

    // The lives of the network duel's timer while the game manager's netGame is set, else the game
    // manager's.
    static int GetCurLifesCount();
    FileTicks GetTimeToNextLife() const;
    void ApplyLostLife();
    static void ApplyReturnLife();
    // Outside a network duel, raises the game manager's money-and-lives update.
    void OnUpdateLifeMoney();
    // The money plus button: the currency shop, from "main".
    void ShowGetMoneyWindow();
    // The lives plus button: the no-lives offer asking to restore lives, closing when a life is born.
    void ShowRestoreFullLife();

    int moneyCount() const { return moneyCount_; }
    // Writes the count into the money panel's text.
    void set_moneyCount(int value);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- Set on the template (guiDepth, the component's own, goes to both panels)
    Ref<Gui_InfoPlusPanel> moneyPanel;
    Ref<Gui_InfoPlusPanel> lifePanel;
    // Countdown text while no life is being restored.
    std::string emptyTimer = "--:--";
    // Left position used when a negative offset is asked for.
    float zeroLeftOffset = 10;

    // --- Run time
    bool activeTimer = false;
    // Gold and lives last shown; -1 before the first refresh.
    int oldMoney = -1;
    int oldLifes = -1;
    // The lives last shown were network lives.
    bool oldNetGame = false;
    // Horizontal distance from the money panel to the lives panel as laid out on the template.
    float panelsOffset = 0;
    // The shown state of the last SetLifeMoney.
    bool moneyShown = false;
    bool lifeShown = false;
    // Left offset of the panels, in native GUI units.
    float leftOffset = 0;
    // The money panel's rectangle on the screen, in pixels.
    Rect moneyScreenRect;

    // "{0:00}:{1:00}" of the minutes within the hour and the seconds.
    static std::string FormatTimer(FileTicks left);

private:
    void RefreshMoney();
    void RefreshLifes();
    Routine Countdown();

    int moneyCount_ = 0;
    EventSubscription onUpdate_;
    int moneyClick_ = 0;
    int lifeClick_ = 0;
};

} // namespace bd
