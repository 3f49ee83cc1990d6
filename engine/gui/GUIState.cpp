/*
 * Holds the GUI's single shared state and the helpers that test the mouse against open clips and
 * windows, reset what belongs to one pass and copy draw lists.
 */
#include "engine/gui/GUIState.h"

#include <algorithm>

namespace bd {

namespace {

bool InsideClip(const GUIClip& c, Vec2 screen) {
    Vec2 p = c.matrix.Inverse().MultiplyPoint(Vec3(screen)).xy();
    return c.rect.Contains(p);
}

} // namespace

GUIState& GUIState::Get() {
    static GUIState state;
    return state;
}

uint64_t GUIState::WindowKey(uint32_t component, int id) {
    // The top bit keeps a key from being kNoWindow, even for component 0 and id 0. The component
    // fills bits 31 to 62 and the id the low 31, so -1 becomes 0x7fffffff.
    return (uint64_t{1} << 63) | (uint64_t{component} << 31) | static_cast<uint32_t>(id & 0x7fffffff);
}

std::optional<Rect> GUIState::ScreenClip() const {
    const GUIClip* c = clip();
    if (!c) return std::nullopt;
    const Rect& r = c->rect;
    // All four corners are needed, since a rotated matrix can make any of them the outermost.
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

bool GUIState::MouseVisible(Vec2 screen) const {
    if (mouseWindow != currentWindow) return false;
    // With no clip open this is true.
    return std::all_of(clips.begin(), clips.end(), [&](const GUIClip& c) { return InsideClip(c, screen); });
}

// Windows, pending scrolls, focus and the draw list are left alone, as they outlive a pass.
void GUIState::ResetPassState() {
    offsets.clear();
    clips.clear();
    scrollViews.clear();
    nextControlName.clear();
    nextControl = 0;
    currentWindow = kNoWindow;
    mouseWindow = kNoWindow;
}

void AppendDrawList(DrawList& to, const DrawList& from) {
    std::vector<DrawVertex> verts;
    std::vector<uint32_t> idx;
    for (const DrawCommand& cmd : from.commands) {
        if (cmd.indexCount == 0) continue;
        to.SetState(cmd.texture, cmd.clip, cmd.blend);
        verts.clear();
        idx.clear();
        for (uint32_t i = 0; i < cmd.indexCount; ++i) {
            // Vertices are written out one per index, so a quad of 4 vertices and 6 indices
            // becomes 6 vertices numbered 0 to 5.
            verts.push_back(from.vertices[from.indices[cmd.firstIndex + i]]);
            idx.push_back(i);
        }
        to.AddTriangles(verts.data(), verts.size(), idx.data(), idx.size());
    }
    to.labels.insert(to.labels.end(), from.labels.begin(), from.labels.end());
    to.texts.insert(to.texts.end(), from.texts.begin(), from.texts.end());
}

} // namespace bd
