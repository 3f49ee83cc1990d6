#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gui/GUIStyle.h"

#include <memory>
#include <string>

namespace bd {

class GUISkin;

// The older, simpler window base: a framed group centred on the native layout, a client area, cancel
// and Enter. No parent state, no slide and no outside click.
class Gui_WindowBase : public Component {
    BD_TYPE(Gui_WindowBase, Component)

public:
    virtual void OnEscape() {}
    virtual void OnEnterPressed() {}

    // Skin, centring, frame style, client rectangle and the window sound.
    void Awake() override;

    std::shared_ptr<GUISkin> skin;
    Rect rect{};
    bool needCenterRect = true;
    std::string windowStyle;
    Vec2 clientOffset{};
    float addHeight = 0;
    // Run time.
    GUIStyle style;
    Rect clientRect{};

protected:
    void Update() override;
    void OnGUI() override;
    virtual void OnHeader() {}
    virtual void OnWindow(int /*id*/) {}
};

} // namespace bd
