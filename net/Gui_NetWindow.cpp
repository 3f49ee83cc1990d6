/*
 * Draws a text with up to two buttons and hands their presses to the callbacks of the state that
 * made the window.
 */
#include "net/Gui_NetWindow.h"

#include "screens/states/GameState.h"

namespace bd {

void Gui_NetWindow::Start() {
    messageLabel.InitUpdate();
    button.InitUpdate();
    button2.InitUpdate();
    Gui_WindowBase2::Start();
}

void Gui_NetWindow::Close() {
    // A window without a parent state may close at any time.
    if (parentState && !parentState->is_current()) return;
    if (onClose) onClose();
}

void Gui_NetWindow::OnEscape() {
    Close();
}

void Gui_NetWindow::OnEnterPressed() {
    Close();
}

void Gui_NetWindow::OnClientRect() {
    messageLabel.Draw();
    if (onButton2) {
        button2.Draw();
        // Returning here keeps one pass from also running Close.
        if (button2.lastPressed && (!parentState || parentState->is_current())) return onButton2();
    }
    // A width of zero on the template means no main button.
    if (button.buttonRect.width <= 0) return;
    button.Draw();
    if (button.lastPressed) Close();
}

} // namespace bd
