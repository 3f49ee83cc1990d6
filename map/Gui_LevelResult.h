#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>
#include <utility>
#include <vector>

namespace bd {

// Base of the result windows: lines of a label and a value, and one button that goes on. The close
// button, the cancel key, a click outside, Enter, the button and the pad's "Ok" all go on, once.
class Gui_LevelResult : public Gui_WindowBase2 {
    BD_TYPE(Gui_LevelResult, Gui_WindowBase2)

public:
    void OnEscape() override { Continue(); }
    void OnEnterPressed() override { Continue(); }
    // Runs OnContinue the first time only.
    void Continue();

    // One line a row: the label's localization key and the value shown after it.
    std::vector<std::pair<std::string, std::string>> lines;
    // Style of a line's label and value (rect: the first line's place; rows follow by its height).
    GuiExLabel lineLabel;
    GuiExLabel lineValue;
    GuiExButton continueButton;

protected:
    // Fills lines; called in the start step.
    virtual void FillLines() {}
    // What going on does.
    virtual void OnContinue() = 0;
    void Start() override;
    void OnClientRect() override;
    // The rows and the button; answers true when the button or the pad's "Ok" was pressed.
    bool DrawLinesAndButton(GuiExButton& button, const std::string& joyControl);

private:
    bool answered_ = false;
};

} // namespace bd
