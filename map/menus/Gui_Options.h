#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>
#include <vector>

namespace bd {

// The options drop-down: a column of buttons that slides down out of the options button while the
// options state is current. A button with width 0 is hidden. The buttons call the state's operations.
class Gui_Options final : public Gui_WindowBase2 {
    BD_TYPE(Gui_Options, Gui_WindowBase2)

public:
    // Places `btn` centred under fromPos below lastOffset (which grows by offset and its height) and
    // starts its slide from fromPos; a hidden button gets width 0.
    void InitButton(const std::string& joyBtnName, GuiExButton& btn, Vec2 fromPos, float& lastOffset,
                    bool enabled);
    // Music and sound icons by their mutes, the language flag and name.
    void UpdateButtonIcons();

    // --- Set on the template
    // Easing and seconds of the buttons' drop (unscaled).
    Ease showEase = Ease::OutQuad;
    float showTime = 0.25f;
    // Vertical gap before each shown button.
    float offset = 10;
    GuiExButton musicButton, soundButton, helpButton, langButton, aboutButton, resetButton, exitButton;
    // The language name over the language button.
    GuiExLabel langName;
    TexturePtr btnMusicIcon0, btnMusicIcon1, btnSoundIcon0, btnSoundIcon1;
    // Set when the map opens the options through the cancel input.
    static inline bool fromMapInCancel = false;

    // The final rectangles of the shown buttons (screen GUI units), by gamepad control name.
    struct Placed {
        std::string joyName;
        GuiExButton* button = nullptr;
        Rect from{}, to{};
    };
    std::vector<Placed> placed;
    // Unscaled time at which the drop started.
    float showStart = 0;

protected:
    void Awake() override;
    void Update() override;
    void OnClientRect() override;

private:
    // Draws `btn` at its slid position; answers whether it was pressed.
    bool PressButton(GuiExButton& btn, const std::string& joyBtnName);
    Rect CurrentRect(const GuiExButton& btn) const;
};

} // namespace bd
