#include "content/ResultTemplates.h"

#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "foundation/JoyMap.h"
#include "map/Gui_AddGameWin.h"
#include "map/Gui_ExitLevel.h"
#include "map/Gui_GameEndInfo.h"
#include "map/Gui_LevelEndLocalMP.h"
#include "map/Gui_LevelLoose.h"
#include "map/Gui_LocalMPStatistic.h"
#include "map/Gui_MiniGameWin.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace bd {

namespace {

using namespace kit;

constexpr float kWidth = 600;
constexpr float kInner = kWidth - 48;
constexpr float kRow = 44;

// A result window: rows of a label and a value, and the button that goes on at the bottom.
template <class T>
T* ResultWindow(const char* name, const std::string& header, int rows, const std::string& buttonKey) {
    GameObject* go = GameObject::Create(name);
    const float height = 48 + 30 + kRow * static_cast<float>(rows) + 30 + 64 + 20;
    auto* w = Window<T>(go, Rect(0, 0, kWidth, height), header);
    w->lineLabel = Label(Rect(20, 30, kInner * 0.6f - 20, kRow), "", 24, TextAnchor::MiddleLeft);
    w->lineValue = Label(Rect(kInner * 0.6f, 30, kInner * 0.4f - 20, kRow), "", 24, TextAnchor::MiddleRight);
    w->continueButton = Button(Rect((kInner - 220) * 0.5f, height - 48 - 84, 220, 64), buttonKey);
    return w;
}

GameObject* MiniGameWin() {
    auto* w = ResultWindow<Gui_MiniGameWin>("Gui_MiniGameWin", "RESULT_WIN_HEADER", 5, "RESULT_CONTINUE");
    return w->gameObject();
}

GameObject* AddGameWin() {
    auto* w = ResultWindow<Gui_AddGameWin>("Gui_AddGameWin", "RESULT_WIN_HEADER", 2, "RESULT_CONTINUE");
    return w->gameObject();
}

// A gamepad map under the window with the named controls side by side (left to right).
void AddJoyMap(GameObject* go, const char* name, std::initializer_list<const char*> controls) {
    GameObject* mapObject = GameObject::Create(name, &go->transform());
    auto* map = mapObject->AddComponent<JoyMap>();
    std::vector<std::string> names(controls.begin(), controls.end());
    for (size_t i = 0; i < names.size(); ++i) {
        ControlEntry entry;
        entry.name = names[i];
        entry.position = GameObject::Create(names[i], &mapObject->transform());
        if (i > 0) entry.left = names[i - 1];
        if (i + 1 < names.size()) entry.right = names[i + 1];
        map->controls.push_back(std::move(entry));
    }
    map->StartState = names.size() > 1 ? names[names.size() - 1] : names.front();
}

GameObject* LevelLoose(const char* name) {
    GameObject* go = GameObject::Create(name);
    const Rect size(0, 0, kWidth, 380);
    auto* w = Window<Gui_LevelLoose>(go, size, "RESULT_LOOSE_HEADER");
    w->exitLabel1ID = "LOOSE_EXIT_TEXT1";
    w->exitLabel2ID = "LOOSE_EXIT_TEXT2";
    w->buttleLabel1ID = "LOOSE_BUTTLE_TEXT1";
    w->buttleLabel2ID = "LOOSE_BUTTLE_TEXT2";
    w->label1 = Label(Rect(0, 14, kInner, 110), "", 26);
    w->icon = Icon(Rect(60, 140, 48, 44), "Icons/Heart");
    w->label2 = Label(Rect(120, 130, kInner - 160, 64), "", 22, TextAnchor::MiddleLeft, kWarning);
    const float buttonsY = size.height - 48 - 84;
    w->exitButton = Button(Rect(kInner * 0.5f - 230, buttonsY, 200, 64), "RESULT_EXIT");
    w->replayButton = Button(Rect(kInner * 0.5f + 30, buttonsY, 200, 64), "RESULT_REPLAY");
    AddJoyMap(go, "JMap_LevelLoose", {"Exit", "Replay", "Close"});
    return go;
}

GameObject* ExitLevel() {
    GameObject* go = GameObject::Create("Gui_ExitLevel");
    auto* w = Window<Gui_ExitLevel>(go, Rect(0, 0, 520, 240), "EXIT_LEVEL_HEADER");
    w->topSpace = 20;
    w->minBtnWidth = 180;
    w->betweenBtnSpace = 40;
    return go;
}

GameObject* GameEndInfo() {
    GameObject* go = GameObject::Create("Gui_GameEndInfo");
    auto* w = Window<Gui_GameEndInfo>(go, Rect(0, 0, 560, 280), "GAME_END_HEADER");
    w->messageLabel = Label(Rect(0, 10, 512, 170), "LEVEL_NOT_EXIST", 26);
    return go;
}

// The two-player windows: replay on the left, exit on the right.
template <class T> GameObject* LocalMPWindow(const char* name, const std::string& header, int rows) {
    auto* w = ResultWindow<T>(name, header, rows, "RESULT_REPLAY");
    const float y = w->continueButton.buttonRect.y;
    w->continueButton.buttonRect = Rect(kInner * 0.5f - 230, y, 200, 64);
    w->exitButton = Button(Rect(kInner * 0.5f + 30, y, 200, 64), "RESULT_EXIT");
    return w->gameObject();
}

} // namespace

void ResultTemplates::Register() {
    auto add = [](const char* name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add("Gui_MiniGameWin", MiniGameWin);
    add("Gui_AddGameWin", AddGameWin);
    add("Gui_LevelLoose", [] { return LevelLoose("Gui_LevelLoose"); });
    add("Gui_LevelLooseSteam", [] { return LevelLoose("Gui_LevelLooseSteam"); });
    add("Gui_ExitLevel", ExitLevel);
    add("Gui_GameEndInfo", GameEndInfo);
    add("Gui_LevelEndLocalMP",
        [] { return LocalMPWindow<Gui_LevelEndLocalMP>("Gui_LevelEndLocalMP", "RESULT_MP_HEADER", 1); });
    add("Gui_LocalMPStatistic",
        [] { return LocalMPWindow<Gui_LocalMPStatistic>("Gui_LocalMPStatistic", "STAT_HEADER", 7); });
}

} // namespace bd
