#include "engine/render/Material.h"

namespace bd {

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(std::string(name));
    return it == floats_.end() ? fallback : it->second;
}

Color Material::GetColor(std::string_view name, const Color& fallback) const {
    auto it = colors_.find(std::string(name));
    return it == colors_.end() ? fallback : it->second;
}

TexturePtr Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(std::string(name));
    return it == textures_.end() ? nullptr : it->second;
}

} // namespace bd
