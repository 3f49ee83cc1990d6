/*
 * Builds one plate per achievement state when the window starts, then draws the plates in a scroll
 * view along with a count such as 3/12. CreateList gets its plates from NewAchieveShower, parents
 * them to this window and fixes each position once, so drawing does no layout. Plates, greying and
 * count are a snapshot: an achievement obtained while the window is open changes none of them
 * until CreateList runs again.
 */
#include "profile/achievements/Gui_AchievesList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/resources/Resources.h"
#include "profile/achievements/AchieveWindow.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/achievements/NewAchieveShower.h"

#include <algorithm>

namespace bd {

void Gui_AchievesList::Start() {
    progressStyle.Init(skin ? skin->GetStyle("WhiteText") : GUIStyle());
    progressStyle.UpdateStyle();
    CreateList();
    Gui_WindowBase2::Start();
}

void Gui_AchievesList::CreateList() {
    ach_wnds.clear();
    int obtained = 0;
    size_t total = 0;
    float plateHeight = 0;
    if (const AchievementManager* manager = AchievementManager::instance()) {
        total = manager->states.size();
        for (size_t i = 0; i < manager->states.size(); ++i) {
            const AchieveState& s = manager->states[i];
            if (s.obtained) ++obtained;
            const Achievement* a = s.parent.get();
            AchieveWindow* wnd = a ? NewAchieveShower::CreateAchieveWindow(*a) : nullptr;
            // Without a shower or its template there is no plate, yet the state still counts in
            // both totals and its slot stays empty, since positions use i.
            if (!wnd) continue;
            GameObject* go = wnd->gameObject();
            go->transform().SetParent(&transform(), false);
            const std::string_view base = Resources::BaseName(NewAchieveShower::instance->achieveWndPrefab);
            go->name = std::string(base) + " " + std::to_string(i);
            wnd->disabled = !s.obtained;
            plateHeight = wnd->GetHeight();
            // With plates 80 high and a gap of 10, plate 2 starts at 2 * 90 = 180.
            wnd->pos = {0, static_cast<float>(i) * (plateHeight + offsetBetweenAch)};
            ach_wnds.emplace_back(wnd);
        }
    }
    const float n = static_cast<float>(total);
    // Three such plates need 3 * 90 - 10 = 260, as no gap follows the last one. A short or empty
    // list takes the height of scrollRect instead.
    viewScrollRect = {0, 0, scrollRect.width - viewRectWidthSub,
                      std::max(scrollRect.height, n * (plateHeight + offsetBetweenAch) - offsetBetweenAch)};
    progress_string = std::to_string(obtained) + "/" + std::to_string(total);
}

void Gui_AchievesList::OnClientRect() {
    Gui_WindowBase2::OnClientRect();
    GUI::Label(progressRect, GUIContent(progress_string), progressStyle);
    scroll_pos = GUI::BeginScrollView(scrollRect, scroll_pos, viewScrollRect, false, false, GUIStyle::none(),
                                      GUI::skin->GetStyle("VerticalScrollbar"));
    for (const Ref<AchieveWindow>& wnd : ach_wnds)
        if (AchieveWindow* w = wnd.get()) w->Draw();
    GUI::EndScrollView();
}

void Gui_AchievesList::OnEscape() {
    Exit();
}

void Gui_AchievesList::Exit() {
    World::Destroy(gameObject());
}

} // namespace bd
