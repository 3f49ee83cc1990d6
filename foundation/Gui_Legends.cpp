#include "foundation/Gui_Legends.h"

namespace bd {

void Gui_Legends::ChangeState(const ChangeStateClass& csc) {
    XButoonDraw = csc.Xbutton;
    OButoonDraw = csc.Obutton;
    SqButoonDraw = csc.Sqbutton;
    TrButoonDraw = csc.Trbutton;
    R1ButoonDraw = csc.R1button;
    R2ButoonDraw = csc.R2button;
    RAButoonDraw = csc.RAbutton;
    L1ButoonDraw = csc.L1button;
    L2ButoonDraw = csc.L2button;
    LAButoonDraw = csc.LAbutton;
    OptionsButoonDraw = csc.Optionsbutton;
    currentCSC = csc;
}

} // namespace bd
