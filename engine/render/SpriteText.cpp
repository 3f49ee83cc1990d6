/*
 * Lays out text from a bitmap font in local units and draws it as one triangle list per pass.
 * GetBounds derives the box around the anchor from the line count and the widest line; Draw takes
 * that same box, puts each line in it by alignment, and builds the glyph quads once for the
 * outline passes and the final fill to share. Both scale the font's pixels by size over line
 * height, so what is measured matches what is drawn.
 */
#include "engine/render/SpriteText.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <vector>

namespace bd {

namespace {

std::vector<std::u32string> SplitLines(const std::u32string& s) {
    // Starts with one line, so the result is never empty and the unsigned line count minus one in
    // GetBounds cannot wrap around. A trailing '\n' adds an empty last line, which still counts
    // for the height.
    std::vector<std::u32string> lines(1);
    for (char32_t c : s) {
        if (c == U'\n')
            lines.emplace_back();
        else if (c != U'\r')
            lines.back().push_back(c);
    }
    return lines;
}

} // namespace

const Font* SpriteText::UsedFont() const {
    if (font) return font.get();
    // Asked for on first use, then kept and shared by every text without a font of its own.
    static FontPtr fallback = Font::Default();
    return fallback.get();
}

Rect SpriteText::GetBounds() const {
    const Font* f = UsedFont();
    if (!f || text.empty() || f->lineHeight() <= 0) return {};
    float scale = size / f->lineHeight();
    auto lines = SplitLines(Font::DecodeUtf8(text));
    float w = 0;
    for (auto& l : lines)
        w = std::max(w, f->MeasureWidth(l) * scale);
    // Only the lines after the first are spaced: at size 0.5 and spacing 1, three lines give 0.5 +
    // 2 * 0.5 = 1.5.
    float h = size + (lines.size() - 1) * size * lineSpacing;
    // Relies on the order of TextAnchor, three columns to a row: LowerCenter is 7, so column 1 and
    // row 2, which centres the box on x 0 and sets its bottom edge at y 0.
    int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    float x = col == 0 ? 0 : col == 1 ? -w * 0.5f : -w;
    float top = row == 0 ? 0 : row == 1 ? h * 0.5f : h;
    return {x, top - h, w, h};
}

Rect SpriteText::bounds() const {
    Rect b = GetBounds();
    if (b.width <= 0 && b.height <= 0) return {};
    const Mat4& m = transform().localToWorldMatrix();
    Vec3 c[4] = {m.MultiplyPoint({b.x, b.y, 0}), m.MultiplyPoint({b.xMax(), b.y, 0}),
                 m.MultiplyPoint({b.xMax(), b.yMax(), 0}), m.MultiplyPoint({b.x, b.yMax(), 0})};
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (auto& p : c)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return Rect::MinMax(x0, y0, x1, y1);
}

void SpriteText::Draw(RenderContext& ctx) {
    const Font* f = UsedFont();
    if (!f || text.empty() || f->lineHeight() <= 0 || !f->texture()) return;
    const Texture& tex = *f->texture();
    float tw = std::max(1, tex.width()), th = std::max(1, tex.height());
    float scale = size / f->lineHeight();
    Rect box = GetBounds();
    auto lines = SplitLines(Font::DecodeUtf8(text));
    const Mat4& m = transform().localToWorldMatrix();

    struct Quad {
        Vec3 p[4];
        Vec2 uv[4];
    };
    std::vector<Quad> quads;
    float y = box.yMax();
    for (auto& line : lines) {
        float lw = f->MeasureWidth(line) * scale;
        float x = alignment == TextAlignment::Left     ? box.x
                  : alignment == TextAlignment::Center ? box.x + (box.width - lw) * 0.5f
                                                       : box.xMax() - lw;
        for (char32_t c : line) {
            const Glyph* g = f->Find(c);
            // A character the font lacks is skipped without advancing; a space gets no quad but
            // still moves x on.
            if (!g) continue;
            float w = g->rect.width * scale, h = g->rect.height * scale;
            Quad q;
            q.p[0] = {x, y - h, 0}, q.p[1] = {x + w, y - h, 0}, q.p[2] = {x + w, y, 0}, q.p[3] = {x, y, 0};
            float u0 = g->rect.x / tw, u1 = g->rect.xMax() / tw, v0 = g->rect.y / th,
                  v1 = g->rect.yMax() / th;
            q.uv[0] = {u0, v1}, q.uv[1] = {u1, v1}, q.uv[2] = {u1, v0}, q.uv[3] = {u0, v0};
            if (c != U' ') quads.push_back(q);
            x += g->advance * scale;
        }
        y -= size * lineSpacing;
    }
    if (quads.empty()) return;
    DrawStyle style;
    style.texture = f->texture();
    Color tint = Color::White();
    if (sharedMaterial) {
        style.blend = sharedMaterial->blend;
        tint = sharedMaterial->color();
    }
    auto emit = [&](Vec2 offset, const Color& top, const Color& bottom) {
        std::vector<Vec3> pos;
        std::vector<Vec2> uv;
        std::vector<Color> col;
        std::vector<uint32_t> idx;
        for (const Quad& q : quads) {
            uint32_t base = static_cast<uint32_t>(pos.size());
            for (int i = 0; i < 4; ++i) {
                // The offset is added before the matrix, so the outline turns and scales with the
                // object.
                pos.push_back(m.MultiplyPoint(q.p[i] + Vec3{offset.x, offset.y, 0}));
                uv.push_back(q.uv[i]);
                col.push_back(i < 2 ? bottom : top);
            }
            idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        ctx.AddTriangles(style, pos.data(), uv.data(), col.data(), pos.size(), idx.data(), idx.size(), tint);
    };
    if (outline && outlineColor.a > 0 && outlineWidth > 0) {
        // 0.7071 is about 1 / sqrt(2), which keeps the diagonal copies as far out as the straight
        // ones: a width of 0.04 gives about 0.028 on each axis.
        const float d = outlineWidth, k = 0.7071f * outlineWidth;
        const Vec2 offsets[8] = {{d, 0}, {-d, 0}, {0, d}, {0, -d}, {k, k}, {-k, k}, {k, -k}, {-k, -k}};
        for (Vec2 o : offsets)
            emit(o, outlineColor, outlineColor);
    }
    emit({0, 0}, topColor, bottomColor);
    ctx.Label(text);
}

} // namespace bd
