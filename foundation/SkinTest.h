#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gui/GUISkin.h"

#include <array>
#include <memory>
#include <string>

namespace bd {

// Four draggable demo windows of every control, drawn in three skins.
class SkinTest final : public Component {
    BD_TYPE(SkinTest, Component)

public:
    static constexpr int kWindows = 4;
    static constexpr int kListRows = 20;

    void OnGUI() override;

    // The text of list row `i`.
    static std::string ListItemText(int i);

    // The skins of the windows (null: the default skin); window i uses skin min(i, 2).
    std::array<std::shared_ptr<GUISkin>, 3> skins;
    std::array<Rect, kWindows> windowRects{Rect{20, 20, 320, 400}, Rect{260, 30, 320, 420},
                                           Rect{260, 30, 320, 200}, Rect{360, 20, 320, 400}};

    // The controls' values, shared by the windows.
    std::string textField = "Text field";
    std::string textArea = "Text area\nwith two lines";
    bool toggle = true;
    float horizontalSlider = 0.5f;
    float verticalSlider = 0.5f;
    float horizontalScrollbar = 0.5f;
    float verticalScrollbar = 0.5f;
    Vec2 listScroll;
    std::array<bool, kListRows> listToggles{};

private:
    void DrawWindow(int id);
};

} // namespace bd
