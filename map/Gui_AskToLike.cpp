/*
 * Shows a window with three choices and passes one answer to the caller's callback. Button presses
 * and escape all end in Answer, which closes the window and runs the callback at most once.
 */
#include "map/Gui_AskToLike.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "screens/states/States.h"

#include <utility>

namespace bd {

void Gui_AskToLike::ShowWindow(OnResult onResult) {
    GameObject* go = Resources::Instantiate(kTemplate);
    if (!go) return;
    if (Gui_AskToLike* window = go->GetComponent<Gui_AskToLike>()) window->onResult = std::move(onResult);
    States::PushWaitGO(go);
}

void Gui_AskToLike::Answer(RESULT result) {
    // A second press, or an escape after the first answer, is dropped here.
    if (answered_) return;
    answered_ = true;
    // The callback may replace this window's callback while it runs.
    const OnResult callback = onResult;
    World::Destroy(gameObject());
    if (callback) callback(result);
}

void Gui_AskToLike::Start() {
    messageLabel.InitUpdate();
    btnYes.InitUpdate();
    btnLater.InitUpdate();
    btnNever.InitUpdate();
    Gui_WindowBase2::Start();
}

void Gui_AskToLike::OnClientRect() {
    messageLabel.Draw();
    btnYes.Draw();
    // Returning at once leaves the later buttons undrawn, so one pass gives one answer.
    if (btnYes.lastPressed) return Answer(RESULT::YES);
    btnLater.Draw();
    if (btnLater.lastPressed) return Answer(RESULT::LATER);
    btnNever.Draw();
    if (btnNever.lastPressed) return Answer(RESULT::NEVER_REMIND);
}

void Gui_AskToLike::OnEscape() {
    Answer(RESULT::LATER);
}

} // namespace bd
