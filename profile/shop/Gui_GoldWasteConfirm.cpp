/*
 * Shows a modal question about spending gold and hands the answer back through the static
 * lastAnswer. AskToSpend creates the window, sleeps until its object is gone and then reads the
 * answer, while CloseDialog stores the answer and removes the window. As the answer is shared by
 * all confirmations, it is cleared before each new one.
 */
#include "profile/shop/Gui_GoldWasteConfirm.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "foundation/Utils.h"
#include "screens/states/States.h"

#include <exception>
#include <string>

namespace bd {

Gui_GoldWasteConfirm* Gui_GoldWasteConfirm::CreateConfirmState(int price) {
    GameObject* go = Utils::InstantiateResource(kTemplate);
    Gui_GoldWasteConfirm* window = go ? go->GetComponent<Gui_GoldWasteConfirm>() : nullptr;
    if (!window) {
        if (go) World::Destroy(go);
        return nullptr;
    }
    // Must be set before Start, which writes the amount into the text.
    window->goldAmmount = price;
    // An answer of an earlier confirmation is never read for this one.
    lastAnswer = false;
    States::PushWaitGO(go);
    return window;
}

Routine Gui_GoldWasteConfirm::AskToSpend(int price, std::function<void()> onYes) {
    if (price <= 0) co_return;
    Gui_GoldWasteConfirm* window = nullptr;
    try {
        window = CreateConfirmState(price);
    } catch (const std::exception& e) {
        Log::Error(std::string("Gold confirmation not shown: ") + e.what());
    }
    if (!window) co_return;
    // The wait watches the object through a Ref, as the raw window pointer says nothing once the
    // window is destroyed.
    const Ref<GameObject> shown(window->gameObject());
    auto open = [shown] { return shown.alive(); };
    co_await WaitWhile{open};
    if (lastAnswer && onYes) onYes();
}

void Gui_GoldWasteConfirm::Start() {
    lastAnswer = false;
    Gui_WindowBase2::Start();
    text.InitUpdate();
    const std::string amount = std::to_string(goldAmmount);
    std::string shown;
    // Walks the template's text and not the result, so zeros of the amount stay as they are: "0"
    // with 100 gives "100".
    for (char c : text.text)
        shown += c == '0' ? amount : std::string(1, c);
    text.text = shown;
    yesButton.InitUpdate();
}

void Gui_GoldWasteConfirm::OnClientRect() {
    text.Draw();
    icon.Draw();
    yesButton.Draw();
    if (yesButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Ok"))) CloseDialog(true);
}

void Gui_GoldWasteConfirm::CloseDialog(bool isConfirm) {
    // The first answer holds: a second one in the same frame changes nothing.
    if (closed_) return;
    closed_ = true;
    // Stored before the window goes, because AskToSpend reads it once the object is gone.
    lastAnswer = isConfirm;
    World::Destroy(gameObject());
    if (States::wait_go.is_current()) States::root.PopState();
}

} // namespace bd
