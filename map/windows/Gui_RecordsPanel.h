#pragma once

#include "engine/core/Ref.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <memory>
#include <vector>

namespace bd {

class EnemyInfo;

// The per-level records panel beside the level info and win windows. The host window makes it from
// its template, keeps it disabled, and sets its parent window and level. It never slides in or
// answers cancel by itself: the host owns both.
class Gui_RecordsPanel final : public Gui_WindowBase2 {
    BD_TYPE(Gui_RecordsPanel, Gui_WindowBase2)

public:
    // The level's best score before the result just committed.
    static inline int prevLevelScore = 0;

    int data_levelNum = 0;
    Ref<Gui_WindowBase2> parentWindow;
    // Set by the win window.
    bool winRecords = false;

    // A records reply (none: no list); the panel shows no records, so it keeps nothing.
    void OnGetRecords(const std::vector<std::shared_ptr<EnemyInfo>>* gamers, int place, bool allRecords);
    // Refreshes the gamepad skip flags after the host moved the panel; the panel has no buttons.
    void UpdateJoySkipButtons() {}

protected:
    void Start() override {}
    void Update() override {}
};

} // namespace bd
