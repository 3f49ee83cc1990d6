/*
 * Edits a pending choice of size and screen mode, copied from Screen at the start. The buttons
 * change that choice and its texts, and the display itself changes only through Apply.
 */
#include "map/Gui_VideoSettings.h"

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "foundation/LocDB.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

void Gui_VideoSettings::Start() {
    width = Screen::width;
    height = Screen::height;
    fullScreen = Screen::fullScreen;
    resolutionLabel.InitUpdate();
    resolutionButton.InitUpdate();
    fullScreenButton.InitUpdate();
    applyButton.InitUpdate();
    UpdateTexts();
    Gui_WindowBase2::Start();
}

void Gui_VideoSettings::UpdateTexts() {
    resolutionButton.label.text = std::to_string(width) + " x " + std::to_string(height);
    fullScreenButton.label.text = LocDB::Get(fullScreen ? "VIDEO_FULLSCREEN_ON" : "VIDEO_FULLSCREEN_OFF");
}

void Gui_VideoSettings::NextResolution() {
    const auto& modes = Screen::resolutions;
    if (modes.empty()) return;
    // A size missing from the list leads to the first mode. When several modes share the size, the
    // last match wins, so the step gets past all of them; the last of 3 modes gives (2 + 1) % 3 =
    // 0.
    size_t next = 0;
    for (size_t i = 0; i < modes.size(); ++i)
        if (modes[i].width == width && modes[i].height == height) next = (i + 1) % modes.size();
    width = modes[next].width;
    height = modes[next].height;
    UpdateTexts();
}

void Gui_VideoSettings::Apply() {
    if (width > 0 && height > 0) Screen::SetResolution(width, height, fullScreen);
}

void Gui_VideoSettings::OnEscape() {
    if (States::videoSettings.is_current()) States::videoSettings.OnReturn();
}

void Gui_VideoSettings::OnClientRect() {
    resolutionLabel.Draw();
    resolutionButton.Draw();
    // Each press is read after its button's Draw, and a handled one ends this pass.
    if (resolutionButton.lastPressed) return NextResolution();
    fullScreenButton.Draw();
    if (fullScreenButton.lastPressed) {
        fullScreen = !fullScreen;
        return UpdateTexts();
    }
    applyButton.Draw();
    if (applyButton.lastPressed) Apply();
}

} // namespace bd
