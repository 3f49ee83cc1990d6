#include "content/ResultTemplates.h"

#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "map/Gui_AddGameWin.h"
#include "map/Gui_LevelEndLocalMP.h"
#include "map/Gui_LevelLoose.h"
#include "map/Gui_LocalMPStatistic.h"
#include "map/Gui_MiniGameWin.h"

#include <string>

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

GameObject* LevelLoose(const char* name) {
    GameObject* go = GameObject::Create(name);
    const Rect size(0, 0, kWidth, 320);
    auto* w = Window<Gui_LevelLoose>(go, size, "RESULT_LOOSE_HEADER");
    w->label1 = Label(Rect(0, 20, kInner, 120), "RESULT_LOOSE_TEXT", 26);
    const float buttonsY = size.height - 48 - 84;
    w->exitButton = Button(Rect(kInner * 0.5f - 230, buttonsY, 200, 64), "RESULT_EXIT");
    w->replayButton = Button(Rect(kInner * 0.5f + 30, buttonsY, 200, 64), "RESULT_RESTART");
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
    add("Gui_LevelEndLocalMP",
        [] { return LocalMPWindow<Gui_LevelEndLocalMP>("Gui_LevelEndLocalMP", "RESULT_MP_HEADER", 1); });
    add("Gui_LocalMPStatistic",
        [] { return LocalMPWindow<Gui_LocalMPStatistic>("Gui_LocalMPStatistic", "STAT_HEADER", 7); });
}

} // namespace bd
