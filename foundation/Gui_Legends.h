#pragma once

#include "engine/core/Component.h"

#include <string>

namespace bd {

// Which pad buttons the gamepad legend shows, and the text key of each.
struct ChangeStateClass {
    bool Xbutton = false;
    bool Obutton = false;
    bool Sqbutton = false;
    bool Trbutton = false;
    bool R1button = false;
    bool R2button = false;
    bool RAbutton = false;
    bool L1button = false;
    bool L2button = false;
    bool LAbutton = false;
    bool Optionsbutton = false;
    std::string XLabelID = "LEGEND_SELECT";
    std::string OLabelID = "LEGEND_BACK";
    std::string SqLabelID = "LEGEND_UPGRADES";
    std::string TrLabelID;
    std::string R1LabelID = "LEGEND_ZOOM_IN";
    std::string R2LabelID;
    std::string RALabelID = "LEGEND_MOVE_MAP";
    std::string L1LabelID = "LEGEND_ZOOM_OUT";
    std::string L2LabelID;
    std::string LALabelID = "LEGEND_SELECT_LEVEL";
    std::string OptionsLabelID = "LEGEND_OPTIONS";
};

// The gamepad legend: one row per pad button that does something on the screen.
class Gui_Legends final : public Component {
    BD_TYPE(Gui_Legends, Component)

public:
    // Whether the legend is drawn.
    static inline bool show = true;

    // Shows the buttons `csc` switches on, with its texts, and keeps it as currentCSC.
    void ChangeState(const ChangeStateClass& csc);

    ChangeStateClass currentCSC;
    bool XButoonDraw = true;
    bool OButoonDraw = true;
    bool SqButoonDraw = true;
    bool TrButoonDraw = true;
    bool R1ButoonDraw = true;
    bool R2ButoonDraw = true;
    bool RAButoonDraw = true;
    bool L1ButoonDraw = true;
    bool L2ButoonDraw = true;
    bool LAButoonDraw = true;
    bool OptionsButoonDraw = true;
};

} // namespace bd
