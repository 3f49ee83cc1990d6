/*
 * Keeps one message window in step with one state on the root stack. Show either updates the live
 * window, replaces it, or creates it and pushes the state. From then on the window's life drives
 * the state: once the gui reference is dead, Update pops the state, and OnExit destroys whatever
 * window is left.
 */
#include "screens/states/State_Message.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "screens/gui/Gui_Message.h"
#include "screens/states/HostState.h"
#include "screens/states/States.h"

namespace bd {

void State_Message::Show(const std::string& titleKey_, const std::string& textKey_) {
    Show(titleKey_, textKey_, kTemplate);
}

void State_Message::Show(const std::string& titleKey_, const std::string& textKey_,
                         const std::string& templateName) {
    titleKey = titleKey_;
    textKey = textKey_;
    if (States::root.IsInStack(this)) {
        if (Gui_Message* shown = gui.get(); shown && guiTemplate == templateName) {
            shown->UpdateMessageStrings(titleKey, textKey);
            return;
        }
        // The old window goes first, which also empties gui; if the new template then fails,
        // Update finds no window and pops the state.
        DestroyWindow();
        // A box covered by another state keeps its new window hidden until it is resumed.
        if (Gui_Message* window = CreateWindow(templateName); window && States::root.IsPaused(this))
            window->gameObject()->SetActive(false);
        return;
    }
    // The window is made before the push, so a failing template leaves the stack untouched.
    if (!CreateWindow(templateName)) return;
    States::root.PushState(this);
}

Gui_Message* State_Message::CreateWindow(const std::string& templateName) {
    GameObject* go = Resources::HasTemplate(templateName) ? Resources::Instantiate(templateName) : nullptr;
    Gui_Message* window = go ? go->GetComponent<Gui_Message>() : nullptr;
    if (!window) {
        // An instance without a Gui_Message component is destroyed here, as nothing else would
        // hold it.
        if (go) World::Destroy(go);
        Log::Error("Cannot instantiate Resource: " + templateName);
        return nullptr;
    }
    window->UpdateMessageStrings(titleKey, textKey);
    gui = window;
    guiTemplate = templateName;
    return window;
}

void State_Message::DestroyWindow() {
    if (Gui_Message* window = gui.get()) World::Destroy(window->gameObject());
    gui.reset();
}

void State_Message::Update() {
    if (!gui.alive()) PopState();
}

void State_Message::OnExit() {
    GameState::OnExit();
    DestroyWindow();
}

void State_Message::OnPaused() {
    GameState::OnPaused();
    if (Gui_Message* window = gui.get()) window->gameObject()->SetActive(false);
}

void State_Message::OnResume() {
    GameState::OnResume();
    if (Gui_Message* window = gui.get()) window->gameObject()->SetActive(true);
}

} // namespace bd
