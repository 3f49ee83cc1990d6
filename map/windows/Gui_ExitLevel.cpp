/*
 * Draws a centred line with a Yes and a No button and acts on the answer. Mouse clicks and the
 * window's key handlers lead to the same OnYes and OnNo. Those share one flag, so only the first
 * answer counts and the window is destroyed once.
 */
#include "map/windows/Gui_ExitLevel.h"

#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

namespace {

// A localized button of the line, at least minWidth wide.
bool LineButton(const std::string& key, float minWidth) {
    const GUIContent content(LocDB::Get(key));
    float width = minWidth;
    // A long translation widens the button: text needing 210 against a minimum of 160 gives 210.
    if (GUI::skin) width = std::max(width, GUI::skin->button.CalcSize(content).x);
    return SoundButton::BtnSnd(GUILayout::Button(content, {GUILayout::Width(width), GUILayout::Height(56)}));
}

} // namespace

void Gui_ExitLevel::OnClientRect() {
    const Rect area = clientArea();
    GUILayout::BeginArea(Rect(0, 0, area.width, area.height));
    GUILayout::FlexibleSpace();
    GUILayout::BeginHorizontal();
    GUILayout::FlexibleSpace();
    const bool yes = LineButton("YES", minBtnWidth);
    GUILayout::Space(betweenBtnSpace);
    const bool no = LineButton("NO", minBtnWidth);
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    GUILayout::FlexibleSpace();
    GUILayout::EndArea();
    // The clicks are only noted above and handled here, once all layout groups are closed, because
    // either answer destroys this window.
    if (yes)
        OnYes();
    else if (no)
        OnNo();
}

void Gui_ExitLevel::OnYes() {
    if (answered_) return;
    answered_ = true;
    // With no level object left there is no result to show, and the window just closes.
    if (States::play_level.level.get()) States::play_level.ShowResultLevel();
    World::Destroy(gameObject());
}

void Gui_ExitLevel::OnNo() {
    if (answered_) return;
    answered_ = true;
    World::Destroy(gameObject());
}

} // namespace bd
