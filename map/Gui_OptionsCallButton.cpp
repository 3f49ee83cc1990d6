#include "map/Gui_OptionsCallButton.h"

namespace bd {

void Gui_OptionsCallButton::Awake() {
    instance = this;
}

void Gui_OptionsCallButton::OnDestroy() {
    if (instance == this) instance.reset();
}

void Gui_OptionsCallButton::HideButton() {
    if (Gui_OptionsCallButton* button = instance.get()) button->showButton = false;
}

// The button has no gamepad navigation.
void Gui_OptionsCallButton::UpdateJoyPos() {}

} // namespace bd
