#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// Asks whether to watch a video; the answer is left in lastAnswer when the window closes.
class Gui_ShowVideoConfirm final : public Gui_WindowBase2 {
    BD_TYPE(Gui_ShowVideoConfirm, Gui_WindowBase2)

public:
    static constexpr const char* kTemplate = "Gui_ShowVideoConfirm";

    // The answer of the last window: true for yes.
    static inline bool lastAnswer = false;

    // Makes the window from its template and waits for it; null when it cannot be made.
    static Gui_ShowVideoConfirm* CreateConfirmState();

    // Stores the answer and closes the window.
    void Close(bool answer);
    void OnEscape() override { Close(false); }
    void OnEnterPressed() override { Close(true); }

    GuiExLabel text;
    TexturePtr icon;
    Rect iconRect{};
    GuiExButton yesButton;

protected:
    void Awake() override;
    void Start() override;
    void OnClientRect() override;
};

} // namespace bd
