/*
 * Wraps the layout toggle and slider so that a choice or a 0 to 1 value goes in and the value
 * after this GUI pass comes out. Nothing is kept between calls, so the caller stores the result
 * and passes it in again on the next pass.
 */
#include "screens/gui/GUILayoutExtension.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"

namespace bd {

namespace {

GUISkin& CurrentSkin() {
    return GUI::skin ? *GUI::skin : *GUISkin::Default();
}

} // namespace

int GUILayoutExtension::Radio(int value, const std::vector<std::string>& labels,
                              std::string_view style_name) {
    const GUIStyle& style = CurrentSkin().GetStyle(style_name);
    // Each toggle reads the value as the earlier ones left it, so a click before the set entry wins.
    for (size_t i = 0; i < labels.size(); ++i) {
        // With value 0, a click on entry 2 keeps 0 at the first toggle and then sets 2. Clicking
        // the set entry makes its toggle answer false, which changes nothing.
        const int index = static_cast<int>(i);
        if (GUILayout::Toggle(value == index, GUIContent(labels[i]), style)) value = index;
    }
    return value;
}

float GUILayoutExtension::FilledSlider(float value, const RectOffset& offset,
                                       std::string_view fill_style_name) {
    const float result = GUILayout::HorizontalSlider(value, 0, 1);
    if (result > 0 && Event::current().type == EventType::Repaint) {
        // Read straight after the slider, because any control laid out in between would become the
        // last one.
        const Rect r = GUILayout::GetLastRect();
        // Left and top only move the fill; right and bottom add to its size. At result 0.5, width
        // 200 and right 10 the fill is 105 wide.
        GUI::Label(Rect(r.x + static_cast<float>(offset.left), r.y + static_cast<float>(offset.top),
                        result * (r.width + static_cast<float>(offset.right)),
                        r.height + static_cast<float>(offset.bottom)),
                   GUIContent(), CurrentSkin().GetStyle(fill_style_name));
    }
    return result;
}

} // namespace bd
