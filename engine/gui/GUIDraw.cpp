/*
 * Turns GUI rectangles, nine-slices, styled boxes and text into textured quads in the draw list
 * held by GUIState. Style chooses one state of a style, draws its background through Sliced, then
 * the image through Quad and the words through Text; Sliced and Text end in Quad as well. Quad
 * adds the group offset, cuts by the clip and only then applies GUI::matrix, an order the exact
 * cut depends on. Next to the quads, the list collects string tags and the boxes where text shows.
 */
#include "engine/gui/GUIDraw.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUIState.h"
#include "engine/gui/GUIText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace bd {

namespace {

// Compares bytes, so only identical matrices match. A clip rectangle may be compared with a GUI
// rectangle only when both belong to the same matrix space.
bool SameMatrix(const Mat4& a, const Mat4& b) {
    return std::memcmp(a.m, b.m, sizeof(a.m)) == 0;
}

// Pixels per GUI unit under the current matrix, for sharp text.
float PixelScale() {
    const Mat4& m = GUI::matrix;
    // The lengths of the first two columns are the scales of the axes, and rotation leaves them
    // alone: a scale of 2 turned by 90 degrees has columns (0, 2) and (-2, 0) and still gives 2.
    float sx = std::sqrt(m.at(0, 0) * m.at(0, 0) + m.at(1, 0) * m.at(1, 0));
    float sy = std::sqrt(m.at(0, 1) * m.at(0, 1) + m.at(1, 1) * m.at(1, 1));
    float s = std::max(sx, sy);
    // Within one percent of 1 the scale counts as exactly 1, as does one that is not finite.
    if (!std::isfinite(s) || std::fabs(s - 1) < 0.01f) return 1;
    return std::clamp(s, 0.1f, 8.0f);
}

// Lists the candidates from most to least specific; on, active and hover together fill all six
// slots. An "on" control whose on-states have no picture falls back to the plain ones. The result
// refers into `s`.
const GUIStyleState& PickState(const GUIStyle& s, GUIDrawFlags f) {
    const GUIStyleState* order[6];
    int n = 0;
    if (f.on) {
        if (f.active) order[n++] = &s.onActive;
        if (f.hover) order[n++] = &s.onHover;
        order[n++] = &s.onNormal;
    }
    if (f.active) order[n++] = &s.active;
    if (f.hover) order[n++] = &s.hover;
    order[n++] = &s.normal;
    // A state without a picture of its own shows the next plainer one.
    for (int i = 0; i < n; ++i)
        if (order[i]->background) return *order[i];
    // With no picture at all the state still matters, since Style takes the text colour from it.
    return f.on ? s.onNormal : s.normal;
}

} // namespace

bool GUIDraw::Clipped(const Rect& rect) {
    const GUIState& st = GUIState::Get();
    const GUIClip* clip = st.clip();
    // Under another matrix the two rectangles cannot be compared, so the answer is the cautious
    // one: not clipped.
    if (!clip || !SameMatrix(clip->matrix, GUI::matrix)) return false;
    Vec2 off = st.offset();
    Rect r = Rect::MinMax(std::min(rect.x, rect.xMax()) + off.x, std::min(rect.y, rect.yMax()) + off.y,
                          std::max(rect.x, rect.xMax()) + off.x, std::max(rect.y, rect.yMax()) + off.y);
    // Touching edges count as outside: a rectangle starting at x = 50 is clipped by a clip that
    // ends at 50.
    return r.x >= clip->rect.xMax() || r.xMax() <= clip->rect.x || r.y >= clip->rect.yMax() ||
           r.yMax() <= clip->rect.y;
}

bool GUIDraw::Repainting() {
    return GUIState::Get().event.type == EventType::Repaint;
}

Color GUIDraw::Tint(const Color& c) {
    Color t = c * GUI::color;
    if (!GUI::enabled) t.a *= 0.5f;
    return t;
}

void GUIDraw::RecordTextBox(const std::string& text, Rect r) {
    GUIState& st = GUIState::Get();
    const Vec2 off = st.offset();
    r.x += off.x;
    r.y += off.y;
    const Mat4& m = GUI::matrix;
    if (const GUIClip* clip = st.clip(); clip && SameMatrix(clip->matrix, m)) {
        const float x0 = std::max(r.x, clip->rect.x), y0 = std::max(r.y, clip->rect.y);
        const float x1 = std::min(r.xMax(), clip->rect.xMax()), y1 = std::min(r.yMax(), clip->rect.yMax());
        // Text cut away completely leaves no box.
        if (x1 <= x0 || y1 <= y0) return;
        r = Rect::MinMax(x0, y0, x1, y1);
    }
    const Vec2 a = m.MultiplyPoint(Vec3(Vec2{r.x, r.y})).xy(),
               b = m.MultiplyPoint(Vec3(Vec2{r.xMax(), r.yMax()})).xy();
    st.drawList.texts.push_back(
        {text, Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y))});
}

void GUIDraw::Label(const std::string& tag) {
    if (Repainting()) GUIState::Get().drawList.labels.push_back(tag);
}

void GUIDraw::Quad(const Rect& rect, const TexturePtr& texture, Vec2 uv0, Vec2 uv1, const Color& color) {
    if (!Repainting()) return;
    GUIState& st = GUIState::Get();
    Vec2 off = st.offset();
    Rect r{rect.x + off.x, rect.y + off.y, rect.width, rect.height};
    // A negative size is turned positive by moving the origin, and swapping the texture
    // coordinates keeps the mirroring: x = 10, width = -4 becomes x = 6, width = 4 with uv0.x and
    // uv1.x exchanged.
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
        std::swap(uv0.x, uv1.x);
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
        std::swap(uv0.y, uv1.y);
    }
    // Written with negation so that a NaN size is dropped too; the cut below divides by both
    // sizes.
    if (!(r.width > 0) || !(r.height > 0)) return;
    const Mat4& m = GUI::matrix;
    const GUIClip* clip = st.clip();
    if (clip && SameMatrix(clip->matrix, m)) {
        // Cut in GUI space, so the clip is exact under any rotation of the matrix.
        float x0 = std::max(r.x, clip->rect.x), y0 = std::max(r.y, clip->rect.y);
        float x1 = std::min(r.xMax(), clip->rect.xMax()), y1 = std::min(r.yMax(), clip->rect.yMax());
        if (x1 <= x0 || y1 <= y0) return;
        // Rounding never carries a coordinate past the quad's own: a renderer may refuse the whole
        // draw for a coordinate off the picture.
        auto u = [&](float x) {
            // The texture is cut in proportion to the rectangle: for a quad from 0 to 100 with u
            // from 0 to 1, a clip starting at 25 gives u = 0.25.
            return std::clamp(uv0.x + (uv1.x - uv0.x) * (x - r.x) / r.width, std::min(uv0.x, uv1.x),
                              std::max(uv0.x, uv1.x));
        };
        auto v = [&](float y) {
            return std::clamp(uv0.y + (uv1.y - uv0.y) * (y - r.y) / r.height, std::min(uv0.y, uv1.y),
                              std::max(uv0.y, uv1.y));
        };
        // Both lambdas read uv0, uv1 and r by reference, so all four values must be computed
        // before any of these is overwritten.
        Vec2 n0{u(x0), v(y0)}, n1{u(x1), v(y1)};
        uv0 = n0;
        uv1 = n1;
        r = Rect::MinMax(x0, y0, x1, y1);
    }
    Vec2 corners[4];
    Vec2 pts[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    for (int i = 0; i < 4; ++i)
        corners[i] = m.MultiplyPoint(Vec3(pts[i])).xy();
    // Same corner order as `pts`: top-left, top-right, bottom-right, bottom-left.
    Vec2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
    st.drawList.SetState(texture, st.ScreenClip());
    st.drawList.AddQuad(corners, uvs, color);
}

void GUIDraw::Sliced(const Rect& rect, const TexturePtr& tex, const RectOffset& border, const Color& color) {
    if (!tex || !Repainting()) return;
    if (border == RectOffset{} || tex->width() <= 0 || tex->height() <= 0) {
        Quad(rect, tex, {0, 0}, {1, 1}, color);
        return;
    }
    // Unlike in Quad, a negative size is only normalised here and does not mirror the picture.
    Rect r = rect;
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    float W = static_cast<float>(tex->width()), H = static_cast<float>(tex->height());
    float L = static_cast<float>(border.left), R = static_cast<float>(border.right);
    float T = static_cast<float>(border.top), B = static_cast<float>(border.bottom);
    // A rectangle smaller than its borders squeezes them.
    if (L + R > r.width && L + R > 0) {
        // Both borders keep their proportion: 10 + 10 in a width of 10 gives k = 0.5, so 5 + 5,
        // and the middle column becomes empty and is skipped below.
        float k = r.width / (L + R);
        L *= k;
        R *= k;
    }
    if (T + B > r.height && T + B > 0) {
        float k = r.height / (T + B);
        T *= k;
        B *= k;
    }
    float xs[4] = {r.x, r.x + L, r.xMax() - R, r.xMax()};
    float ys[4] = {r.y, r.y + T, r.yMax() - B, r.yMax()};
    // Uses the unsqueezed borders, so a squeezed corner shows its whole piece of texture, only
    // smaller.
    float us[4] = {0, border.left / W, 1 - border.right / W, 1};
    float vs[4] = {0, border.top / H, 1 - border.bottom / H, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect cell = Rect::MinMax(xs[col], ys[row], xs[col + 1], ys[row + 1]);
            if (cell.width <= 0 || cell.height <= 0) continue;
            Quad(cell, tex, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, color);
        }
}

void GUIDraw::Text(const Rect& rect, const std::string& text, const GUIStyle& style, const Color& color) {
    if (text.empty() || !Repainting()) return;
    float scale = PixelScale();
    // Lines are broken and placed at the base size and only rasterised at the scaled one, so
    // zooming the matrix does not move line breaks.
    FontDesc base = GUIText::SpecOf(style);
    FontDesc raster = base;
    raster.size = GUIText::RasterSize(base.size, scale);
    // Texels per GUI unit of the rasterised lines.
    float k = static_cast<float>(raster.size) / static_cast<float>(std::max(1, base.size));
    // A wrapping width of at least 1 keeps an empty rectangle from being passed as 0, the value
    // used for text that does not wrap.
    TextLayout lay = GUIText::Layout(base, text, style.wordWrap ? std::max(1.0f, rect.width) : 0.0f);
    // The nine alignments count row by row: 5 gives row 1, column 2, which is middle right.
    int row = static_cast<int>(style.alignment) / 3, col = static_cast<int>(style.alignment) % 3;
    float y = row == 0
                  ? rect.y
                  : (row == 1 ? rect.y + (rect.height - lay.height()) * 0.5f : rect.yMax() - lay.height());
    std::optional<Rect> bounds;
    for (const TextLine& line : lay.lines) {
        float x = col == 0
                      ? rect.x
                      : (col == 1 ? rect.x + (rect.width - line.width) * 0.5f : rect.xMax() - line.width);
        if (TexturePtr tex = GUIText::LineTexture(raster, line.text)) {
            // Dividing by k brings texels back to GUI units: base size 10 rasterised at 20 gives k
            // = 2, and a texture 80 wide covers 40 units.
            const Rect r{std::round(x), std::round(y), tex->width() / k, tex->height() / k};
            Quad(r, tex, {0, 0}, {1, 1}, color);
            if (line.width > 0) {
                const Rect ink{r.x, r.y, line.width, lay.lineHeight};
                bounds = bounds ? Rect::MinMax(std::min(bounds->x, ink.x), std::min(bounds->y, ink.y),
                                               std::max(bounds->xMax(), ink.xMax()),
                                               std::max(bounds->yMax(), ink.yMax()))
                                : ink;
            }
        }
        // Advances even for a line that got no texture, so the lines after it keep their places.
        y += lay.lineHeight;
    }
    Label("text:" + text);
    if (bounds) RecordTextBox(text, *bounds);
}

void GUIDraw::Style(const Rect& rect, const GUIContent& content, const GUIStyle& style, GUIDrawFlags flags) {
    if (!Repainting() || Clipped(rect)) return;
    const GUIStyleState& state = PickState(style, flags);
    if (state.background) {
        Sliced(rect, state.background, style.border, Tint(GUI::backgroundColor));
        Label("style:" + style.name);
    }
    if (content.empty()) return;
    Rect inner = style.padding.Remove(rect);
    inner.x += style.contentOffset.x;
    inner.y += style.contentOffset.y;
    Rect textRect = inner;
    if (content.image) {
        float iw = static_cast<float>(content.image->width()),
              ih = static_cast<float>(content.image->height());
        if (iw > 0 && ih > 0) {
            Rect box = inner;
            // Beside text the image gets only the width it needs at full height. With inner 100 x
            // 20 and an image of 40 x 40 the box is 20 wide, k is 0.5, and the text keeps the
            // remaining 80.
            if (!content.text.empty()) box.width = std::min(inner.width, inner.height * iw / ih);
            // The limit of 1 means an image is shrunk to fit but never enlarged.
            float k = std::min({box.width / iw, box.height / ih, 1.0f});
            float w = iw * k, h = ih * k;
            Rect img{box.x + (box.width - w) * 0.5f, box.y + (box.height - h) * 0.5f, w, h};
            Quad(img, content.image, {0, 0}, {1, 1}, Tint(GUI::contentColor));
            Label("tex:" + content.image->name);
            textRect.x += box.width;
            textRect.width -= box.width;
        }
    }
    Text(textRect, content.text, style, Tint(state.textColor * GUI::contentColor));
}

} // namespace bd
