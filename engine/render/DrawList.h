#pragma once

#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace bd {

// One vertex in screen pixels (origin top-left, y down), with UVs (origin top-left) and a colour.
struct DrawVertex {
    Vec2 pos;
    Vec2 uv;
    Color color;
};

// A run of indexed triangles sharing one texture (none: plain colour) and one clip rectangle.
struct DrawCommand {
    TexturePtr texture;
    std::optional<Rect> clip; // screen pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    BlendMode blend = BlendMode::Alpha;
};

// Drawing requests of one frame, in painter's order. Filled by the scene renderer and the GUI,
// rendered by the SDL backend, kept by the recording one.
class DrawList {
public:
    void Clear();
    // Starts a new command when texture or clip changes.
    void SetState(const TexturePtr& texture, const std::optional<Rect>& clip);
    void SetState(const TexturePtr& texture, const std::optional<Rect>& clip, BlendMode blend);
    // Adds triangles; indices are relative to the first of `verts`.
    void AddTriangles(const DrawVertex* verts, size_t vertCount, const uint32_t* idx, size_t idxCount);
    // Axis-aligned quad with UVs from uv0 (top-left) to uv1 (bottom-right).
    void AddQuad(const Rect& r, Vec2 uv0, Vec2 uv1, const Color& c);
    void AddQuad(const Vec2 corners[4], const Vec2 uvs[4], const Color& c); // tl, tr, br, bl

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;
    // Free-form tags of what was drawn (texture names, text), kept for tests.
    std::vector<std::string> labels;
    // Where each GUI text was drawn: its lines' bounds in screen pixels, cut by the clip (kept for tests).
    struct TextBox {
        std::string text;
        Rect rect;
    };
    std::vector<TextBox> texts;

private:
    TexturePtr curTexture_;
    std::optional<Rect> curClip_;
    BlendMode curBlend_ = BlendMode::Alpha;
    bool haveState_ = false;
};

} // namespace bd
