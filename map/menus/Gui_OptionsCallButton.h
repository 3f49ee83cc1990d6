#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "foundation/ANCHOR.h"
#include "level/LogicEvent.h"
#include "screens/gui/GuiExButton.h"
#include "screens/states/State_Options.h"

namespace bd {

class GameState;

// The small corner button of the main menu, the map and the levels that opens the options drop-down
// and closes it again. Only one exists at a time.
class Gui_OptionsCallButton final : public Component {
    BD_TYPE(Gui_OptionsCallButton, Component)

public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    // Hides the button, if it exists.
    static void HideButton();
    // Opens or closes the options (the centred desktop window in the desktop build, else the drop-down):
    // nothing without a button, while it cannot work, or within two frames of the last switch.
    static void TrySwitchDropDownMenu();
    // The drop-down or the desktop options window is the current state.
    static bool OptionsOpen();
    // Places the gamepad control "Options" of the current map at the button's centre.
    void UpdateJoyPos();
    // The screen the button belongs to (or the options) is current and not busy.
    bool IsCanWork() const;
    // The gamepad's Y icon is wanted.
    bool IsNeedY() const;
    // The map's cancel input: switches the drop-down when the button can work.
    void fromMapInUserCancel();
    // The button's rectangle in GUI units.
    Rect ButtonRect() const { return button.buttonRect; }

    // --- Set on the template (the GUI depth is Component::guiDepth)
    ANCHOR anchor = ANCHOR::RIGHT_TOP;
    GuiExButton button;
    TexturePtr buttonPointsIcon;
    TexturePtr buttonYIcon;
    OPTIONS_MODE mode = OPTIONS_MODE::MAINMENU;
    // Scale of the gamepad control "Options" when above 0.
    float forceJoyMapScale = 0;

    // --- Run time
    Rect baseRect{};
    GameState* parentState = nullptr;
    bool yShowed = false;
    // The button is drawn (the open options still show it).
    bool showButton = true;
    // The live button, or empty.
    static inline Ref<Gui_OptionsCallButton> instance;
    // Frame number until which a switch is refused.
    static inline int skipSwitchFrame = 0;

private:
    // In a level the button follows its object's local offset (the button set slides it away).
    void FollowObject();
    Rect editorRect_{};
    Vec2 followedOffset_{};
    EventSubscription fireFromClick_;
};

} // namespace bd
