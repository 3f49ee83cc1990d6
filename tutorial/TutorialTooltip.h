#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "foundation/Utils.h"
#include "screens/gui/GuiExLabel.h"
#include "tutorial/ConsoleBtnIcon.h"

#include <string>
#include <vector>

namespace bd {

class Gui_WindowBase2;

// The hint bubble of lessons and hints: a framed box with a localized text, an arrow pointing from the
// box to its anchor and an optional gamepad-button icon, drawn over everything in reference-screen
// units. The anchor is the object's world position unless a fixed GUI position is given. The box stands
// above and to the right of the anchor and flips left or below at the zone's right and top edges.
// Users show and hide it by switching its object, and call UpdateWindowPosAndSize() after a move.
class TutorialTooltip final : public Component {
    BD_TYPE(TutorialTooltip, Component)

public:
    // --- Set on the template (the drawing depth is guiDepth)
    std::string windowStyle;
    // Fixed anchor in reference-screen units; (0, 0) anchors at the object's world position.
    Vec2 overrideGuiPos{0, 0};
    // With a fixed anchor: the anchor is relative to this window's top-left corner.
    Ref<Gui_WindowBase2> parentGuiWindow;
    float labelTopOffset = 0;
    // The text: x and y of its rectangle are the margins, its width the wrapping width.
    GuiExLabel label;
    int fontSizeMobile = 40;
    float widthMobile = 600;
    // Distance of the box from its anchor: x sideways, y upwards.
    Vec2 fromTargetOffset{0, 0};
    TexturePtr arrowTexture;
    // The arrow relative to the box's bottom-left corner.
    Vec2 arrowToWindowOffset{0, 0};
    TexturePtr ButtonTexture;
    TexturePtr PS4ButtonTexture;
    TexturePtr XBOXButtonTexture;
    // Position (relative to the box's bottom-left corner) and size of the icon.
    Rect PS4ButtonToWindowOffset{};
    std::vector<ConsoleBtnIcon> PS4ButtonToLangOffset;
    std::vector<ConsoleBtnIcon> XboxOneButtonToLangOffset;
    // Keep the box inside the level's play field instead of the screen.
    bool usePlayZone = false;
    // In a level: what the bubble points at, drawn objects the box never covers (nor its anchor).
    std::vector<Ref<GameObject>> keepClear;
    Utils::SinCosAnimator moveAnimator;
    bool useRealTimeDT = false;
    // In a development build, place the box again every frame.
    bool debugRealUpdatePos = false;

    // --- Computed
    Vec2 offset{0, 0};
    Rect windowRect{};
    // A negative width or height draws the picture mirrored along that axis.
    Rect arrowRect{};
    Rect PS4ButtonRect{};

    // The object's world position.
    Vec3 targetPos() const;
    // Places the box, the arrow and the icon for the current anchor.
    void UpdateWindowPosAndSize();
    // The box's size at (0, 0): the text and its margins.
    Rect CalcWindowRect() const;
    // The reference-GUI boxes of what the bubble points at: the drawn bounds of each shown object
    // of keepClear and a small square at the anchor.
    std::vector<Rect> SubjectRects(Vec2 anchor) const;
    // The icon position of the current language in each table; (0, 0) with the fault logged when the
    // table has no entry for it.
    Vec2 UpdatePS4ButtonPosToLang() const;
    Vec2 UpdateXboxOneButtonPosToLang() const;
    // The text has been loaded and fitted (the first show happened).
    bool textFitted() const { return fitted_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    void OnDrawGizmos() override;

private:
    // Loads and fits the text once, then places the box.
    void FitText();

    bool fitted_ = false;
};

} // namespace bd
