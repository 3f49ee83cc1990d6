#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_BaseInfoWindow.h"

namespace bd {

// The win window of an additional level: the launcher it rewards with an Ok mark. Its button, the
// pad's "Ok", the close button and the cancel input go on towards the map.
class Gui_AddGameWin final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_AddGameWin, Gui_BaseInfoWindow)

public:
    // Shows the launcher rewarded for `level`, when there is one.
    void Init(int level);
    // Goes on towards the map (once).
    void OnEscape() override;

    int level = 0;
    GuiIcon rocketIcon;
    TexturePtr iconOk;
    Rect iconOkRect{};

protected:
    void Start() override;
    void OnClientRect() override;

private:
    bool left_ = false;
};

} // namespace bd
