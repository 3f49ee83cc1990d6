#include "engine/gui/GUIState.h"

#include <algorithm>

namespace bd {

GUIState& GUIState::Get() {
    static GUIState state;
    return state;
}

std::optional<Rect> GUIState::ScreenClip() const {
    const GUIClip* c = clip();
    if (!c) return std::nullopt;
    const Rect& r = c->rect;
    Vec2 pts[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p : pts) {
        Vec2 s = c->matrix.MultiplyPoint(Vec3(p)).xy();
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void GUIState::ResetPassState() {
    offsets.clear();
    clips.clear();
    nextControl = 0;
}

} // namespace bd
