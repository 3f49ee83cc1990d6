/*
 * Makes a state's window from a template and destroys it again; an exception from the template
 * becomes a logged error and a null result.
 */
#include "screens/states/StateWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/Utils.h"
#include "net/Gui_NetWindow.h"
#include "screens/states/GameState.h"

#include <exception>
#include <string>
#include <utility>

namespace bd {

GameObject* StateWindow::Make(std::string_view name, GameState* state, std::function<void()> onClose) {
    GameObject* go = nullptr;
    try {
        go = Utils::InstantiateResource(name);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
    if (!go) return nullptr;
    // Both components are optional. A window without Gui_NetWindow never receives onClose, so its
    // state has to be left some other way.
    if (auto* window = go->GetComponent<Gui_WindowBase2>()) window->parentState = state;
    if (auto* window = go->GetComponent<Gui_NetWindow>()) window->onClose = std::move(onClose);
    return go;
}

void StateWindow::Destroy(Ref<GameObject>& go) {
    if (GameObject* object = go.get()) World::Destroy(object);
    go.reset();
}

} // namespace bd
