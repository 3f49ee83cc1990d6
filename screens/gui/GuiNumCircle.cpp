/*
 * Gives each badge its own copy of a shared look, then shows a count in it. Set makes the copy on
 * first use, so Init need not be called beforehand.
 */
#include "screens/gui/GuiNumCircle.h"

#include <string>

namespace bd {

void GuiNumCircleInstance::Init() {
    instance = circleAsset ? *circleAsset : GuiNumCircle{};
    GuiNumCircle& c = *instance;
    Rect r = c.circle.rect;
    // The circle takes its texture's size only when drawn, so the number's rectangle is worked out
    // here in advance.
    if ((r.width == 0 || r.height == 0) && c.circle.texture) {
        r.width = static_cast<float>(c.circle.texture->width());
        r.height = static_cast<float>(c.circle.texture->height());
    }
    c.number.rect = r;
    // Set before UpdateStyle, which applies the text settings.
    c.number.style.textAnchor = TextAnchor::MiddleCenter;
    c.number.style.wordWrap = false;
    c.number.Init();
    c.number.UpdateStyle();
}

void GuiNumCircleInstance::Set(int v) {
    if (!instance) Init();
    instance->curNum = v;
    // 12 shows "12" and -1 shows "!"; 0 is stored too, but Draw and isEnabled treat it as hidden.
    instance->number.text = v < 0 ? "!" : std::to_string(v);
}

void GuiNumCircleInstance::Draw(float x, float y) {
    if (!instance || instance->curNum == 0) return;
    instance->circle.Draw(pos.x + x, pos.y + y);
    instance->number.Draw(pos.x + x, pos.y + y);
}

} // namespace bd
