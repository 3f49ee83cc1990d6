#pragma once

#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bd {

// A shader name with named float, colour, matrix and texture parameters (each texture with a scale and
// an offset). Renderers share materials; Clone() makes an independent copy.
class Material final {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
    // The value, or `fallback` when the material has none of that name.
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const { return floats_.count(std::string(name)) != 0; }

    void SetColor(std::string_view name, const Color& c) { colors_[std::string(name)] = c; }
    Color GetColor(std::string_view name, const Color& fallback = Color::White()) const;
    bool HasColor(std::string_view name) const { return colors_.count(std::string(name)) != 0; }

    void SetTexture(std::string_view name, TexturePtr t) { textures_[std::string(name)] = std::move(t); }
    TexturePtr GetTexture(std::string_view name) const;
    bool HasTexture(std::string_view name) const { return textures_.count(std::string(name)) != 0; }

    void SetMatrix(std::string_view name, const Mat4& m) { matrices_[std::string(name)] = m; }
    // The matrix, or the identity when the material has none of that name.
    Mat4 GetMatrix(std::string_view name) const;
    bool HasMatrix(std::string_view name) const { return matrices_.count(std::string(name)) != 0; }

    // Scale and offset of a named texture's coordinates: (1, 1) and (0, 0) unless set.
    void SetTextureScale(std::string_view name, Vec2 scale) { placements_[std::string(name)].scale = scale; }
    void SetTextureOffset(std::string_view name, Vec2 offset) {
        placements_[std::string(name)].offset = offset;
    }
    Vec2 GetTextureScale(std::string_view name) const;
    Vec2 GetTextureOffset(std::string_view name) const;

    // "_MainTex" and "_Color".
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }

    std::string name;
    std::string shader;
    BlendMode blend = BlendMode::Alpha;
    // Materials of a lower queue are drawn first; the default is the geometry queue.
    int renderQueue = kDefaultRenderQueue;
    static constexpr int kDefaultRenderQueue = 2000;

private:
    struct Placement {
        Vec2 scale{1, 1};
        Vec2 offset{0, 0};
    };
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, TexturePtr> textures_;
    std::map<std::string, Mat4> matrices_;
    std::map<std::string, Placement> placements_;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace bd
