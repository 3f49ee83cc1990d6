/*
 * Lets the player pick a screen size and full-screen mode, and applies both together. Start turns
 * the display's modes into rows and records the present settings as both the current and the old
 * choice. The GUI pass changes only the current choice, and Apply is enabled while the two differ.
 * Applying sets the screen, saves the mode, makes the choice the old one and centres the windows
 * again.
 */
#include "map/menus/Gui_VideoSettings.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMapScroller.h"
#include "foundation/SoundButton.h"
#include "map/menus/Gui_MainMenuSteam.h"
#include "screens/states/States.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

constexpr const char* kToggleStyle = "toggleMobile";

// Without a skin the default skin's plain toggle is used.
const GUIStyle& ToggleStyle() {
    return GUI::skin ? GUI::skin->GetStyle(kToggleStyle) : GUISkin::Default()->toggle;
}

} // namespace

std::vector<Resolution> Gui_VideoSettings::BuildResolutionList(std::vector<Resolution> modes) {
    // A display without modes may report an empty one.
    std::erase_if(modes, [](const Resolution& r) { return r.width <= 0 || r.height <= 0; });
    // The platform lists its modes largest first; the walk below expects them ascending.
    std::stable_sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        if (a.width != b.width) return a.width < b.width;
        if (a.height != b.height) return a.height < b.height;
        return a.refreshRate < b.refreshRate;
    });
    std::vector<Resolution> list;
    // Keeps the last mode of each size, the one with the highest refresh rate: 800x600 at 60,
    // 1024x768 at 60 and 1024x768 at 75 give 1024x768 at 75, then 800x600. An empty list skips the
    // loop.
    for (int i = static_cast<int>(modes.size()) - 1; i >= 0; --i) {
        const Resolution& r = modes[static_cast<size_t>(i)];
        const bool last = i == static_cast<int>(modes.size()) - 1;
        if (last || r.width != modes[static_cast<size_t>(i + 1)].width ||
            r.height != modes[static_cast<size_t>(i + 1)].height)
            list.push_back(r);
    }
    return list;
}

int Gui_VideoSettings::FindRow(int width, int height) const {
    for (size_t i = 0; i < resolutions.size(); ++i)
        if (resolutions[i].width == width && resolutions[i].height == height) return static_cast<int>(i);
    return -1;
}

void Gui_VideoSettings::Start() {
    resolutions = BuildResolutionList(Screen::resolutions);
    // resStrings runs parallel to resolutions: the same index must mean the same row in both.
    resStrings.clear();
    for (const Resolution& r : resolutions)
        resStrings.push_back(std::to_string(r.width) + " x " + std::to_string(r.height));
    curFullscreen = oldFullScreen = Screen::fullScreen;
    // Gives -1 when the present size is not among the modes, for instance in a window of another
    // size; no box is ticked then.
    curResolutionIndex = oldResolutionIndex = FindRow(Screen::width, Screen::height);
    // The scroller needs the row count before it can tell the bar's range.
    scroller.Init(static_cast<int>(resolutions.size()));
    scrollBarMax = scroller.GetMaxScrollBarPos();
    Gui_WindowBase2::Start();
    fullscreenCheckLabel.InitUpdate();
    scrollStringStyle.InitUpdate();
    applyButton.InitUpdate();
    JoyManager::ScaleCurControlls(localScale);
    if (JoyMapScroller* joy = joyMap.get()) joy->Init(&scroller, static_cast<int>(resolutions.size()));
}

void Gui_VideoSettings::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyClosePos();
    UpdateJoyControlPos("FullScreen", fullscreenCheckRect);
    UpdateJoyControlPos("Apply", applyButton.buttonRect);
    if (JoyMapScroller* joy = joyMap.get()) joy->InitJoyCursors(windowRect, GetGuiMatrix());
}

void Gui_VideoSettings::Update() {
    Gui_WindowBase2::Update();
    scroller.Update();
}

void Gui_VideoSettings::ChooseRow(int row) {
    if (row < 0 || row >= static_cast<int>(resolutions.size())) return;
    // Just the choice changes here; the screen keeps its size until Apply.
    curResolutionIndex = row;
}

void Gui_VideoSettings::OnClientRect() {
    // Rows are placed relative to the scroll group, each shifted by its scrolled offset.
    scroller.UpdateSliding();
    GUI::BeginGroup(scroller.scrollRect);
    for (int i = 0; i < static_cast<int>(resolutions.size()); ++i) {
        const float y = scroller.GetScrolledValue(i);
        const Rect text(scrollStringRect.x, scrollStringRect.y + y, scrollStringRect.width,
                        scrollStringRect.height);
        GUI::Label(text, GUIContent(resStrings[static_cast<size_t>(i)]), scrollStringStyle.gui_style());
        const Rect box(scrollCheckRect.x, scrollCheckRect.y + y, scrollCheckRect.width,
                       scrollCheckRect.height);
        const bool on = i == curResolutionIndex;
        // Toggle returns the new value, so a difference means a click. Clicking the ticked row
        // also counts as one, but the test for !on below leaves it chosen, which makes the boxes
        // act like radio buttons.
        const bool clicked = GUI::Toggle(box, on, GUIContent(), ToggleStyle()) != on;
        bool cursor = false;
        if (JoyMapScroller* joy = joyMap.get()) cursor = joy->IsPressedRow("Cursor", i);
        if (SoundButton::BtnSnd(clicked || cursor) && !on) ChooseRow(i);
    }
    GUI::EndGroup();

    if (scrollBarMax > 0) {
        // One notch of the wheel is 0.1 of the axis.
        const float wheel = Input::mouseScrollDelta().y * 0.1f;
        ScrollWheel = std::fabs(wheel) > 0.05f ? wheel : 0;
        // The range is longer by scrollSize to make room for the thumb: with a size of 10 and a
        // maximum of 90 it runs from 0 to 100.
        scrollBarPos = GUI::VerticalScrollbar(scrollBar, scroller.GetScrollBarPos(), scrollSize, 0,
                                              scrollSize + scrollBarMax);
        // A wheel delta of 1 becomes 0.1 and moves the bar by -10, say from 30 to 20; the clamp
        // holds it within the list.
        scrollBarPos = std::clamp(scrollBarPos + ScrollWheel * -100, 0.0f, scrollBarMax);
        // The scroller is written to only on a real change, so an idle bar does not disturb it.
        if (scrollBarPos != scroller.GetScrollBarPos()) {
            scroller.SetFromScrollBar(scrollBarPos);
            Log::Info("scrollBarPos " + std::to_string(scrollBarPos));
        }
    }

    fullscreenCheckLabel.Draw();
    const bool full = GUI::Toggle(fullscreenCheckRect, curFullscreen, GUIContent(), ToggleStyle());
    // The gamepad is asked only when the box was not clicked, so both in one pass cannot cancel
    // each other out.
    if (full != curFullscreen)
        curFullscreen = full;
    else if (SoundButton::BtnSnd(JoyManager::IsPressed("FullScreen")))
        curFullscreen = !curFullscreen;

    const bool wasEnabled = GUI::enabled;
    GUI::enabled = wasEnabled && changed();
    applyButton.Draw();
    // The gamepad press does not go through the drawn button, so the enabled flag has to be tested
    // here as well.
    if (GUI::enabled && (applyButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Apply"))))
        ApplyCurrentResolution();
    GUI::enabled = wasEnabled;

    if (InputManager::IsUserCancel()) OnEscape();
}

void Gui_VideoSettings::ApplyCurrentResolution() {
    if (curResolutionIndex < 0 || curResolutionIndex >= static_cast<int>(resolutions.size())) return;
    const Resolution& r = resolutions[static_cast<size_t>(curResolutionIndex)];
    Screen::SetResolution(r.width, r.height, curFullscreen);
    GameManager::SaveVideoMode(r.width, r.height, curFullscreen);
    // Makes changed() false, which disables Apply until the next choice.
    oldFullScreen = curFullscreen;
    oldResolutionIndex = curResolutionIndex;
    CenterAfterChangeResolution();
    // The windows are centred at once and again one real second later, for a screen size that
    // settles only after the call.
    centerLater_ = StartRoutine(CenterLater());
}

Routine Gui_VideoSettings::CenterLater() {
    co_await WaitForRealSeconds{1};
    CenterAfterChangeResolution();
}

void Gui_VideoSettings::CenterAfterChangeResolution() {
    CenterWindowRect();
    // The main menu window may not exist, in which case this window alone is centred.
    if (Gui_MainMenuSteam* menu = Gui_MainMenuSteam::instance.get()) menu->CenterWindow();
}

void Gui_VideoSettings::OnEscape() {
    // Pops only its own state, never one that has come on top.
    if (States::videoSettings.is_current()) States::root.PopState();
}

} // namespace bd
