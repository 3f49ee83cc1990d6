/*
 * Scrolls the localised credits upwards in real time and closes the window when the text has
 * passed. LoadText builds the text and measures its height, Update moves icon and label together,
 * and OnClientRect draws them inside the scroll area.
 */
#include "map/menus/Gui_Credits.h"

#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"

#include <algorithm>

namespace bd {

namespace {

// Prefers the static version string, then the one in the prefs instance; with neither, the label
// shows just "ver".
std::string AppVersion() {
    if (!GamePrefs::bundle_version.empty()) return GamePrefs::bundle_version;
    const GamePrefs* prefs = GamePrefs::instance();
    return prefs ? prefs->BUNDLE_VER : std::string();
}

} // namespace

void Gui_Credits::Start() {
    Gui_WindowBase2::Start();
    LoadText();
    UpdateTextStyles();
    bundleBuildLabel.InitUpdate();
    // The listener captures this window, so OnDestroy has to remove it; an id of 0 means none is
    // registered.
    if (LocDB* loc = LocDB::Instance())
        langListener_ = loc->AddLangChangedListener([this](const std::string&) { LoadText(); });
}

void Gui_Credits::OnDestroy() {
    if (langListener_ != 0)
        if (LocDB* loc = LocDB::Instance()) loc->RemoveLangChangedListener(langListener_);
    langListener_ = 0;
    Gui_WindowBase2::OnDestroy();
}

void Gui_Credits::LoadText() {
    const std::string source = LocDB::Get(locIdCreditsText);
    // A negative tabSize counts as 0, which simply drops the tabs.
    const std::string tab(static_cast<size_t>(std::max(0, tabSize)), ' ');
    text.clear();
    for (char c : source)
        if (c == '\t')
            text += tab;
        else
            text += c;
    mainLabel.locID.clear();
    mainLabel.text = text;
    // The label is as tall as its wrapped text, so its bottom edge tells when it has passed.
    mainLabel.rect.height = mainLabel.style.gui_style().CalcHeight(GUIContent(text), mainLabel.rect.width);
    bundleBuildLabel.locID.clear();
    bundleBuildLabel.text = "ver" + AppVersion();
}

void Gui_Credits::UpdateTextStyles() {
    // Position and text are put back after InitUpdate, and the height is measured again with the
    // style it leaves. Needs LoadText to have filled `text`.
    const float top = mainLabel.rect.y;
    mainLabel.InitUpdate();
    mainLabel.text = text;
    mainLabel.rect.y = top;
    mainLabel.rect.height = mainLabel.style.gui_style().CalcHeight(GUIContent(text), mainLabel.rect.width);
}

void Gui_Credits::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    JoyManager::ScaleCurControlls(localScale);
    UpdateJoyClosePos();
}

void Gui_Credits::Update() {
    Gui_WindowBase2::Update();
    const float now = Time::realtimeSinceStartup;
    // Without an earlier time the step is 0; otherwise the first one would cover the whole time
    // since startup.
    const float step = lastTime > 0 ? (now - lastTime) * scrollSpeed : 0;
    lastTime = now;
    mainIcon.rect.y -= step;
    mainLabel.rect.y -= step;
    // Label coordinates are relative to the scroll group: at y -500 and height 480 the bottom edge
    // is at -20, above the group's top.
    if (mainLabel.rect.y + mainLabel.rect.height < 0) OnEscape();
}

void Gui_Credits::OnEscape() {
    // Update can come here again on later frames, so an object already being destroyed is left
    // alone.
    if (!IsDestroying()) World::Destroy(gameObject());
}

void Gui_Credits::OnClientRect() {
    GUI::BeginGroup(clientScrollArea);
    mainIcon.Draw();
    mainLabel.Draw();
    GUI::EndGroup();
    // Drawn outside the group, so the version stays in place while the credits scroll.
    bundleBuildLabel.Draw();
}

} // namespace bd
