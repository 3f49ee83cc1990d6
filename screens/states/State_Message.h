#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <string>

namespace bd {

class Gui_Message;

// The message box: a header and a text shown over the current state until the player closes the
// window. Pushed on the root host; shown again while on the stack, it only changes its window.
class State_Message final : public GameState {
public:
    State_Message() : GameState("Message") {}

    static constexpr const char* kTemplate = "Gui_Message";

    // Show(header, message, "Gui_Message").
    void Show(const std::string& titleKey, const std::string& textKey);
    // Shows the localization keys `titleKey` (header) and `textKey` in a window of template
    // `templateName`. On the stack already: the same template only takes the new texts, another one
    // replaces the window. Otherwise the window is made and the state pushed. A template that cannot
    // be made is logged and shows nothing.
    void Show(const std::string& titleKey, const std::string& textKey, const std::string& templateName);

    // Pops itself once its window is gone.
    void Update() override;
    void OnExit() override;
    // The window hides while another state covers the box.
    void OnPaused() override;
    void OnResume() override;

    // The keys last asked for.
    std::string titleKey;
    std::string textKey;
    // The shown window, and the template it was made from.
    Ref<Gui_Message> gui;
    std::string guiTemplate;

private:
    // Makes the window of `templateName` with the texts; null (logged) when it cannot be made.
    Gui_Message* CreateWindow(const std::string& templateName);
    void DestroyWindow();
};

} // namespace bd
