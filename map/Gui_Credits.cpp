/*
 * Draws the credits text over a close button, which goes through OnEscape to destroy the game
 * object that carries this window.
 */
#include "map/Gui_Credits.h"

#include "engine/core/World.h"

namespace bd {

void Gui_Credits::Start() {
    creditsLabel.InitUpdate();
    closeButton.InitUpdate();
    Gui_WindowBase2::Start();
}

void Gui_Credits::OnEscape() {
    World::Destroy(gameObject());
}

void Gui_Credits::OnClientRect() {
    creditsLabel.Draw();
    closeButton.Draw();
    if (closeButton.lastPressed) OnEscape();
}

} // namespace bd
