#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/gui/GUIStyle.h"
#include "engine/routine/Routine.h"
#include "foundation/ANCHOR.h"
#include "screens/gui/TiledTextureRect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace bd {

class BaseState;
class GameState;
class GUISkin;

// Base of the game's windows, drawn each frame in immediate mode in native GUI units. A window is
// centred, slides in from a side of the screen, dims the screen behind it, draws its frame, header,
// client area and close button, answers cancel, Enter and a click outside it, and refreshes its texts
// when the language changes. While parentState is set and not current it draws only its dimming and
// reacts to nothing. Subclasses fill OnClientRect, OnEscape and OnEnterPressed; an override of a step
// calls the base step to keep its behaviour.
class Gui_WindowBase2 : public Component {
    BD_TYPE(Gui_WindowBase2, Component)

public:
    // Number of windows and panels sliding in; gamepad maps are not ready while it is above 0. Windows
    // and panels running a slide of their own add 1 when it starts and take 1 when it ends (not below 0).
    static inline int32_t globalSlideInProgress = 0;

    // --- Set on the template (the GUI depth is Component::guiDepth)
    // Nine-slice background used instead of the frame style when it has a texture.
    TiledTextureRect tiledFone;
    // The next late frame step rebuilds the tiled background.
    bool forceUpdateTileFone = false;
    // Skin style of the frame.
    std::string windowStyle = "Window";
    // Position and size in native GUI units; the position is replaced by centring.
    Rect windowRect{};
    bool needCenterRect = true;
    // Extra height counted when centring (times localScale).
    float topCenterOffset = 0;
    bool disableShowSlide = false;
    // Full-screen dimming behind the window while its alpha is above 0.
    Color backFoneColor{0, 0, 0, 0.7f};
    std::string headerLocID;
    std::string headerStyle = "Header";
    // How far the header line's area reaches beyond windowRect.
    RectOffset headerOffset;
    // Draw the close button and answer cancel and outside clicks.
    bool needCloseBtn = true;
    // Its position is relative to the window's top-right corner.
    Rect closeBtnRect{};
    // Optional style of an extra background label, reaching foneOffset beyond the window.
    std::string foneStyle;
    RectOffset foneOffset;
    // How far the client area reaches beyond the window (negative values shrink it).
    RectOffset clientAreaOffset;
    // Pivot on the window rectangle of the window's scale.
    ANCHOR scaleAnchor = ANCHOR::LEFT_TOP;
    // The state that owns the window, set by code after creation.
    GameState* parentState = nullptr;
    bool closeOutsideWindowClick = true;
    // Scale used when centring and for the outside-click test.
    float localScale = 1;

    // --- Run time
    GUIStyle style;
    std::shared_ptr<GUISkin> skin;
    std::string headerLocalizedString;
    bool showSlideInProgress = false;
    ANCHOR fromSide = ANCHOR::LEFT_MIDDLE;
    // The root host's current state when the window started.
    BaseState* currentState = nullptr;

    // Centres windowRect on the visible screen; states call it again after a resolution change.
    void CenterWindowRect();
    // Sets showSlideInProgress and leaves the counter alone.
    void ChangeSlideState(bool isSlide) { showSlideInProgress = isSlide; }
    // The cancel action (close button, cancel key, outside click); the base does nothing.
    virtual void OnEscape() {}
    // The Enter key's action; the base does nothing.
    virtual void OnEnterPressed() {}

    // A modal confirmation: makes the window of template `name`, shows it through the wait-for-object
    // state until the window is destroyed, and answers the window (null when the template is missing
    // or holds no T). The caller waits while the window lives, then reads the window class's answer.
    template <class T> static T* ShowModal(std::string_view name) {
        GameObject* go = InstantiateModal(name);
        T* window = go ? go->GetComponent<T>() : nullptr;
        if (go && !window) DiscardModal(go);
        return window;
    }

    // Creation step: skin, desktop scale, close-button size, centring, styles, texts, language events.
    void Awake() override;
    void LateUpdate() override;

protected:
    // Refreshes localized texts: the header's.
    virtual void UpdateStrings();
    // Gives back the slide count and leaves the language event.
    void OnDestroy() override;
    // Registers the gamepad map, plays the window sound and starts the slide-in.
    void Start() override;
    // Lowers the slide count; overrides call it first.
    virtual void OnShowSlideComplete();
    // Outside clicks, cancel and Enter.
    void Update() override;
    // Dimming, frame, background, inside, header and close button.
    void OnGUI() override;
    virtual void DrawHeader();
    // The window's inside; the base draws the client area.
    virtual void OnWindow();
    // Before the window group begins (to change the GUI matrix or colour).
    virtual void OnWindowBefore() {}
    // The client area's content, relative to the client area.
    virtual void OnClientRect() {}

    // Tells the gamepad navigation where a control is: the centre of `rect` (window coordinates).
    void UpdateJoyControlPos(std::string_view joyControl, Rect rect) const;
    void UpdateJoyClosePos() const;
    void StartShowSlide();
    // AspectKeeper::GetScaledGUIMatrix of the window with its object's scale.
    Mat4 GetGuiMatrix() const;
    void DrawCloseButton();
    // A layout line over windowRect grown by `offset`, started with a flexible space.
    void BeginDrawLayoutLine(const RectOffset& offset);
    void EndDrawLayoutLine();
    void DrawClientArea();
    // windowRect grown by clientAreaOffset, in window coordinates.
    Rect clientArea() const { return clientAreaOffset.Add(Rect(0, 0, windowRect.width, windowRect.height)); }
    // The escape of a click, run once the release that caused it has passed.
    void StartEscapeAfterClick();
    // Ends a modal window after its choice: its object goes, and the wait for it ends with it.
    void CloseModal();

private:
    static GameObject* InstantiateModal(std::string_view name);
    static void DiscardModal(GameObject* go);
    void OnChangeLang(const std::string& langID);
    void UpdateTiledFone();
    Routine OnEscapeAfterClick();
    bool IsClickOutsideWindow() const;

    int langListener_ = 0;
    RoutineHandle escapeAfterClick_;
};

} // namespace bd
