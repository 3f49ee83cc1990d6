/*
 * Gathers triangles into shared vertex and index arrays, split into commands by texture, clip and
 * blend. SetState opens a command, and the Add methods extend the last one. Each command covers a
 * consecutive run of indices, so drawing order is call order.
 */
#include "engine/render/DrawList.h"

namespace bd {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    labels.clear();
    texts.clear();
    curTexture_.reset();
    curClip_.reset();
    curBlend_ = BlendMode::Alpha;
    // Must be reset with the commands: otherwise an equal state would return early from SetState
    // and AddTriangles would find no command to extend.
    haveState_ = false;
}

void DrawList::SetState(const TexturePtr& texture, const std::optional<Rect>& clip) {
    SetState(texture, clip, BlendMode::Alpha);
}

void DrawList::SetState(const TexturePtr& texture, const std::optional<Rect>& clip, BlendMode blend) {
    if (haveState_ && texture == curTexture_ && clip == curClip_ && blend == curBlend_) return;
    curTexture_ = texture;
    curClip_ = clip;
    curBlend_ = blend;
    haveState_ = true;
    // A command without triangles is retargeted rather than left behind empty; its firstIndex
    // still holds, since no indices were added.
    if (!commands.empty() && commands.back().indexCount == 0) {
        commands.back().texture = texture;
        commands.back().clip = clip;
        commands.back().blend = blend;
        return;
    }
    commands.push_back({texture, clip, static_cast<uint32_t>(indices.size()), 0, blend});
}

void DrawList::AddTriangles(const DrawVertex* verts, size_t vertCount, const uint32_t* idx, size_t idxCount) {
    if (!haveState_) SetState(nullptr, std::nullopt);
    uint32_t base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), verts, verts + vertCount);
    // Rebased onto the shared array: with 4 vertices present, 0, 1, 2 become 4, 5, 6.
    for (size_t i = 0; i < idxCount; ++i)
        indices.push_back(base + idx[i]);
    commands.back().indexCount += static_cast<uint32_t>(idxCount);
}

void DrawList::AddQuad(const Rect& r, Vec2 uv0, Vec2 uv1, const Color& c) {
    DrawVertex v[4] = {{{r.x, r.y}, uv0, c},
                       {{r.xMax(), r.y}, {uv1.x, uv0.y}, c},
                       {{r.xMax(), r.yMax()}, uv1, c},
                       {{r.x, r.yMax()}, {uv0.x, uv1.y}, c}};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(v, 4, idx, 6);
}

void DrawList::AddQuad(const Vec2 corners[4], const Vec2 uvs[4], const Color& c) {
    DrawVertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {corners[i], uvs[i], c};
    static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(v, 4, idx, 6);
}

} // namespace bd
