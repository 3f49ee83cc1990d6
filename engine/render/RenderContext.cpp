/*
 * Projects world-space triangles to screen pixels for one camera and appends them to its draw
 * list, with the same clip rectangle on each batch. AddTriangles picks one of three routes: plain
 * meshes go straight to Emit, a screen-aligned quad with a repeating texture goes to
 * EmitTiledQuad, and other repeating triangles are cut tile by tile in EmitWrapped. All routes end
 * in Emit. An alpha threshold is applied beforehand by swapping in a cached copy from
 * CutoutTexture.
 */
#include "engine/render/RenderContext.h"

#include "engine/render/Camera.h"

#include <cmath>
#include <list>
#include <map>
#include <vector>

namespace bd {

RenderContext::RenderContext(const Camera& camera, DrawList& out, int screenWidth, int screenHeight)
    : camera_(camera), out_(out), screenWidth_(screenWidth), screenHeight_(screenHeight) {
    Rect p = camera.pixelRect();
    bool full =
        p.x <= 0.5f && p.y <= 0.5f && p.width >= screenWidth - 0.5f && p.height >= screenHeight - 0.5f;
    // The camera's rectangle counts y from the bottom and the draw list from the top: with 768
    // rows, a rectangle at y 0 and 384 high gets clip y 384. A camera within half a pixel of the
    // full screen leaves clip_ empty.
    if (!full) clip_ = Rect{p.x, screenHeight - (p.y + p.height), p.width, p.height};
}

Vec2 RenderContext::ToScreen(Vec3 world) const {
    Vec3 s = camera_.WorldToScreenPoint(world);
    return {s.x, static_cast<float>(screenHeight_) - s.y};
}

void RenderContext::Emit(const TexturePtr& tex, BlendMode blend, const DrawVertex* v, size_t n,
                         const uint32_t* idx, size_t ni) {
    out_.SetState(tex, clip_, blend);
    out_.AddTriangles(v, n, idx, ni);
}

namespace {

DrawVertex LerpVertex(const DrawVertex& a, const DrawVertex& b, float t) {
    return {Vec2::Lerp(a.pos, b.pos, t), Vec2::Lerp(a.uv, b.uv, t), Color::Lerp(a.color, b.color, t)};
}

// Keeps the part of a polygon where the uv coordinate `axis` is >= lo (sign 1) or <= hi (sign -1).
void ClipPolygon(std::vector<DrawVertex>& poly, int axis, float bound, float sign) {
    if (poly.empty()) return;
    std::vector<DrawVertex> out;
    auto inside = [&](const DrawVertex& v) { return ((axis == 0 ? v.uv.x : v.uv.y) - bound) * sign >= 0; };
    for (size_t i = 0; i < poly.size(); ++i) {
        const DrawVertex& a = poly[i];
        const DrawVertex& b = poly[(i + 1) % poly.size()];
        bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        // An edge with one end inside gains a vertex on the bound. Its ends lie on different
        // sides, so cb - ca is not zero; from u 0.5 to 1.5 with bound 1, t is 0.5.
        if (ia != ib) {
            float ca = axis == 0 ? a.uv.x : a.uv.y, cb = axis == 0 ? b.uv.x : b.uv.y;
            float t = (bound - ca) / (cb - ca);
            out.push_back(LerpVertex(a, b, t));
        }
    }
    poly.swap(out);
}

} // namespace

void RenderContext::EmitWrapped(const TexturePtr& tex, BlendMode blend, const DrawVertex tri[3]) {
    float u0 = std::min({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x}),
          u1 = std::max({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x});
    float v0 = std::min({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y}),
          v1 = std::max({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y});
    // A triangle whose u is constant at a whole number, say 2, has floor and ceil both 2; forcing
    // one column keeps it from vanishing.
    int iu0 = static_cast<int>(std::floor(u0)), iu1 = std::max(iu0 + 1, static_cast<int>(std::ceil(u1)));
    int iv0 = static_cast<int>(std::floor(v0)), iv1 = std::max(iv0 + 1, static_cast<int>(std::ceil(v1)));
    // A runaway tiling (huge UVs) is drawn clamped rather than split into millions of pieces.
    if (static_cast<long>(iu1 - iu0) * (iv1 - iv0) > 4096) {
        static const uint32_t idx[3] = {0, 1, 2};
        Emit(tex, blend, tri, 3, idx, 3);
        return;
    }
    for (int iu = iu0; iu < iu1; ++iu)
        for (int iv = iv0; iv < iv1; ++iv) {
            std::vector<DrawVertex> poly(tri, tri + 3);
            ClipPolygon(poly, 0, static_cast<float>(iu), 1);
            ClipPolygon(poly, 0, static_cast<float>(iu + 1), -1);
            ClipPolygon(poly, 1, static_cast<float>(iv), 1);
            ClipPolygon(poly, 1, static_cast<float>(iv + 1), -1);
            if (poly.size() < 3) continue;
            // Shifting by the tile number brings the piece into 0..1: u 2.25 in tile 2 becomes
            // 0.25.
            for (auto& v : poly)
                v.uv = {v.uv.x - iu, v.uv.y - iv};
            // Cutting a triangle by straight lines leaves a convex polygon, so a fan from vertex 0
            // covers it: five points give (0,1,2), (0,2,3), (0,3,4).
            std::vector<uint32_t> idx;
            for (uint32_t k = 1; k + 1 < poly.size(); ++k)
                idx.insert(idx.end(), {0, k, k + 1});
            Emit(tex, blend, poly.data(), poly.size(), idx.data(), idx.size());
        }
}

// Every refusal comes before the first Emit, so a false result leaves the list untouched and the
// caller can draw the same quad another way.
bool RenderContext::EmitTiledQuad(const TexturePtr& tex, BlendMode blend, const DrawVertex v[4],
                                  const uint32_t idx[6]) {
    // The two triangles must share one edge, the diagonal between opposite corners.
    int shared = 0, diag[2] = {0, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j)
            if (idx[i] == idx[j] && shared < 2) diag[shared++] = static_cast<int>(idx[i]);
    if (shared != 2) return false;
    for (int i = 0; i < 6; ++i)
        if (idx[i] > 3) return false;
    const DrawVertex& a = v[diag[0]];
    const DrawVertex& b = v[diag[1]];
    if (a.pos.x == b.pos.x || a.pos.y == b.pos.y) return false;
    // The other two corners, one at (b.x, a.y) and one at (a.x, b.y), u following x and v following y.
    int side = -1, other = -1;
    for (int i = 0; i < 4; ++i) {
        if (i == diag[0] || i == diag[1]) continue;
        if (v[i].pos.x == b.pos.x && v[i].pos.y == a.pos.y && v[i].uv.x == b.uv.x && v[i].uv.y == a.uv.y)
            side = i;
        else if (v[i].pos.x == a.pos.x && v[i].pos.y == b.pos.y && v[i].uv.x == a.uv.x && v[i].uv.y == b.uv.y)
            other = i;
    }
    if (side < 0 || other < 0) return false;
    // One colour is written to all corners of every tile, so a quad with a gradient must take the
    // per-triangle path.
    for (int i = 0; i < 4; ++i)
        if (!(v[i].color == a.color)) return false;
    float ua = a.uv.x, ub = b.uv.x, va = a.uv.y, vb = b.uv.y;
    if (ua == ub || va == vb) return false;
    int iu0 = static_cast<int>(std::floor(std::min(ua, ub))),
        iu1 = static_cast<int>(std::ceil(std::max(ua, ub)));
    int iv0 = static_cast<int>(std::floor(std::min(va, vb))),
        iv1 = static_cast<int>(std::ceil(std::max(va, vb)));
    // The caller then falls back to EmitWrapped, whose equal limit draws the two triangles
    // unsplit.
    if (static_cast<long>(iu1 - iu0) * (iv1 - iv0) > 4096) return false;
    // Screen position of a texture coordinate along each axis.
    auto xAt = [&](float u) { return a.pos.x + (u - ua) * ((b.pos.x - a.pos.x) / (ub - ua)); };
    auto yAt = [&](float w) { return a.pos.y + (w - va) * ((b.pos.y - a.pos.y) / (vb - va)); };
    static const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    for (int iu = iu0; iu < iu1; ++iu) {
        // Cuts the tile to the quad's own range, so the first and last columns may be partial: u 0
        // to 2.5 over x 100 to 350 gives pieces 100-200, 200-300 and 300-350, the last with u 0 to
        // 0.5.
        float u0 = std::max(static_cast<float>(iu), std::min(ua, ub)),
              u1 = std::min(static_cast<float>(iu + 1), std::max(ua, ub));
        if (u1 <= u0) continue;
        for (int iv = iv0; iv < iv1; ++iv) {
            float w0 = std::max(static_cast<float>(iv), std::min(va, vb)),
                  w1 = std::min(static_cast<float>(iv + 1), std::max(va, vb));
            if (w1 <= w0) continue;
            // Outer edges reuse the corner positions exactly, so rounding cannot shift the
            // outline. Inner edges are computed from the same whole u on both sides, so
            // neighbouring tiles meet without a gap.
            float x0 = u0 == std::min(ua, ub) ? (ua < ub ? a.pos.x : b.pos.x) : xAt(u0);
            float x1 = u1 == std::max(ua, ub) ? (ua < ub ? b.pos.x : a.pos.x) : xAt(u1);
            float y0 = w0 == std::min(va, vb) ? (va < vb ? a.pos.y : b.pos.y) : yAt(w0);
            float y1 = w1 == std::max(va, vb) ? (va < vb ? b.pos.y : a.pos.y) : yAt(w1);
            const float tu0 = u0 - iu, tu1 = u1 - iu, tv0 = w0 - iv, tv1 = w1 - iv;
            const DrawVertex tile[4] = {{{x0, y0}, {tu0, tv0}, a.color},
                                        {{x1, y0}, {tu1, tv0}, a.color},
                                        {{x1, y1}, {tu1, tv1}, a.color},
                                        {{x0, y1}, {tu0, tv1}, a.color}};
            Emit(tex, blend, tile, 4, quad, 6);
        }
    }
    return true;
}

void RenderContext::AddTriangles(const DrawStyle& style, const Vec3* positions, const Vec2* uvs,
                                 const Color* colors, size_t vertexCount, const uint32_t* indices,
                                 size_t indexCount, const Color& tint) {
    if (vertexCount == 0 || indexCount < 3) return;
    TexturePtr tex = style.texture;
    // The alpha test is baked into the pixels here, as Emit takes no threshold. CutoutTexture
    // reads from its source, so it must not be given null.
    if (tex && style.cutoff >= 0) tex = CutoutTexture(tex, style.cutoff);
    std::vector<DrawVertex> verts(vertexCount);
    bool outside = false;
    for (size_t i = 0; i < vertexCount; ++i) {
        verts[i].pos = ToScreen(positions[i]);
        verts[i].uv = uvs ? uvs[i] : Vec2{};
        verts[i].color = colors ? colors[i] * tint : tint;
        // The small tolerance keeps rounding at 0 or 1 from sending an ordinary mesh down the
        // splitting path.
        if (verts[i].uv.x < -1e-4f || verts[i].uv.x > 1.0001f || verts[i].uv.y < -1e-4f ||
            verts[i].uv.y > 1.0001f)
            outside = true;
    }
    if (!(tex && outside && tex->wrapMode == TextureWrapMode::Repeat)) {
        std::vector<uint32_t> idx;
        idx.reserve(indexCount);
        for (size_t i = 0; i + 2 < indexCount; i += 3) {
            if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount)
                continue;
            idx.insert(idx.end(), {indices[i], indices[i + 1], indices[i + 2]});
        }
        Emit(tex, style.blend, verts.data(), verts.size(), idx.data(), idx.size());
        return;
    }
    // A straight rectangle on screen tiles into straight rectangles, which backends draw fastest.
    if (vertexCount == 4 && indexCount == 6 && EmitTiledQuad(tex, style.blend, verts.data(), indices)) return;
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount)
            continue;
        DrawVertex tri[3] = {verts[indices[i]], verts[indices[i + 1]], verts[indices[i + 2]]};
        EmitWrapped(tex, style.blend, tri);
    }
}

void RenderContext::AddQuad(const DrawStyle& style, const Vec3 corners[4], const Vec2 uvs[4],
                            const Color& color) {
    // Both triangles share the diagonal 0-2, the layout EmitTiledQuad looks for.
    static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(style, corners, uvs, nullptr, 4, idx, 6, color);
}

namespace {

struct CutoutEntry {
    std::weak_ptr<Texture> source;
    unsigned version = 0;
    TexturePtr texture;
};

} // namespace

TexturePtr CutoutTexture(const TexturePtr& source, float cutoff) {
    static std::map<std::pair<const Texture*, int>, CutoutEntry> cache;
    static std::list<std::pair<const Texture*, int>> order;
    // Rounds to one of 256 levels, so close thresholds share an entry: 0.5 gives 128.
    int level = static_cast<int>(math::Clamp01(cutoff) * 255.0f + 0.5f);
    auto key = std::make_pair(source.get(), level);
    auto it = cache.find(key);
    // The key holds a bare address that a later texture may reuse, so the weak pointer must still
    // lead to this very source. A differing version number also forces a rebuild.
    if (it != cache.end() && it->second.source.lock() == source && it->second.version == source->version)
        return it->second.texture;
    auto tex = std::make_shared<Texture>(source->name + "#cutout", source->image());
    tex->filterMode = source->filterMode;
    tex->wrapMode = source->wrapMode;
    // Alpha is the top byte. At level 128, alpha 127 clears the whole pixel, while alpha 128
    // becomes 255 with its colour kept; alpha 0 is cleared even at level 0.
    for (uint32_t& p : tex->EditImage().pixels)
        p = (p >> 24) < static_cast<uint32_t>(level) || (p >> 24) == 0 ? 0 : (p | 0xff000000u);
    // Only a new key joins the queue; a rebuilt entry keeps its place, so each key is queued once.
    // Past 64 keys the one added first goes, however recently it was used.
    if (it == cache.end()) {
        order.push_back(key);
        if (order.size() > 64) {
            cache.erase(order.front());
            order.pop_front();
        }
    }
    cache[key] = {source, source->version, tex};
    return tex;
}

} // namespace bd
