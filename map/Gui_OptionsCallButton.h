#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

// The button that opens the options from the map or a level.
class Gui_OptionsCallButton final : public Component {
    BD_TYPE(Gui_OptionsCallButton, Component)

public:
    void Awake() override;
    void OnDestroy() override;

    // Hides the button, if it exists.
    static void HideButton();
    // Places the button's gamepad navigation control.
    void UpdateJoyPos();

    // The live button, or empty.
    static inline Ref<Gui_OptionsCallButton> instance;
    // The button is drawn.
    bool showButton = true;
};

} // namespace bd
