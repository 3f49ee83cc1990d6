#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/TextStyle.h"

#include <string>
#include <vector>

namespace bd {

class AchieveWindow;

// Every achievement's plate in a scrolled list, greyed until obtained, under an obtained/total count.
class Gui_AchievesList final : public Gui_WindowBase2 {
    BD_TYPE(Gui_AchievesList, Gui_WindowBase2)

public:
    void OnEscape() override;
    // Destroys the window.
    void Exit();

    // Space between two plates.
    float offsetBetweenAch = 0;
    Rect progressRect;
    TextStyle progressStyle;
    // The visible list, in the client area.
    Rect scrollRect;
    // The scrolled content: narrower than scrollRect by viewRectWidthSub, as high as the plates.
    Rect viewScrollRect;
    float viewRectWidthSub = 20;
    Vec2 clientScale{1, 1};
    std::string progress_string;
    Vec2 scroll_pos;
    std::vector<Ref<AchieveWindow>> ach_wnds;

protected:
    void Start() override;
    void OnClientRect() override;

private:
    void CreateList();
};

} // namespace bd
