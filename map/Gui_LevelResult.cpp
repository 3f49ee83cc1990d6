/*
 * Runs the shared part of the result windows: a subclass supplies the rows through FillLines and
 * the next step through OnContinue. Rows are filled once at start, so their source values must be
 * set by then.
 */
#include "map/Gui_LevelResult.h"

#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"

namespace bd {

void Gui_LevelResult::Start() {
    FillLines();
    lineLabel.InitUpdate();
    lineValue.InitUpdate();
    continueButton.InitUpdate();
    Gui_WindowBase2::Start();
}

void Gui_LevelResult::Continue() {
    if (answered_) return;
    // Set before OnContinue runs, so a nested call returns at once.
    answered_ = true;
    OnContinue();
}

bool Gui_LevelResult::DrawLinesAndButton(GuiExButton& button, const std::string& joyControl) {
    // With a height of 40 the third row sits 80 lower.
    const float step = lineLabel.rect.height;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float dy = step * static_cast<float>(i);
        lineLabel.Draw(LocDB::Get(lines[i].first), Vec2{0, dy});
        lineValue.Draw(lines[i].second, Vec2{0, dy});
    }
    button.Draw();
    return button.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed(joyControl));
}

void Gui_LevelResult::OnClientRect() {
    if (DrawLinesAndButton(continueButton, "Ok")) Continue();
}

} // namespace bd
