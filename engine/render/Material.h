#pragma once

#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bd {

// A shader name with named float, colour and texture parameters. Renderers share materials;
// Clone() makes an independent copy.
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

    // "_MainTex" and "_Color".
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }

    std::string name;
    std::string shader;
    BlendMode blend = BlendMode::Alpha;

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, TexturePtr> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace bd
