#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bd {

class OverGUICamera;

// The kinds of prize.
enum class PRIZE_TYPE : int32_t { MONEY = 0, CRISTALLS = 1, BONUS1 = 2, BONUS2 = 3, BONUS3 = 4 };

// The prize window, made from "Gui_AddPrize" by the prize state: the waiting prizes of the game
// manager's lists side by side, each kind's icon over its count, handed over by one button after the
// effect's delay. Leaving without the button keeps the prizes.
class Gui_AddPrize final : public Gui_WindowBase2 {
    BD_TYPE(Gui_AddPrize, Gui_WindowBase2)

public:
    static constexpr int kKinds = 5;
    // The x of each entry by the number of entries (2 to 5).
    static std::vector<float> EntryXs(int entries);

    // --- Set on the template: one icon and one label per kind, indexed by the kind
    std::vector<GuiIcon> PrizesIcon;
    std::vector<GuiExLabel> PrizeCountLabels;
    GuiExButton getAllButton;
    float allEffectTime = 1.5f;
    Ref<OverGUICamera> overGuiRoot;
    std::string allEffectPS;

    // --- Run time
    Rect startRect{};
    bool alreadySend = false;
    float sendAllTimer = 0;
    bool showAllEffect = false;
    // The entries of the lists that are shown: a known kind and a count of 0 or more.
    std::vector<PRIZE_TYPE> kinds;
    std::vector<int32_t> counts;

    // Credits the prizes and clears the lists, then closes.
    void ProcessLettersMainThread();
    void AddPrize();
    void Return();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnClientRect() override;
    void OnEscape() override { Return(); }
    void OnEnterPressed() override { Return(); }

private:
    // Takes the usable entries of the game manager's lists; the others are logged.
    void ReadLists();
    void Layout();
};

} // namespace bd
