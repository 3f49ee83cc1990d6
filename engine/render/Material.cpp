/*
 * Looks up material parameters by name, with one map per kind, so a float and a colour may share a
 * name. A missing name yields a default and inserts nothing, which keeps the Has... answers
 * unchanged by reads.
 */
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

// Null can mean an absent name or a stored null texture; HasTexture tells them apart.
TexturePtr Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(std::string(name));
    return it == textures_.end() ? nullptr : it->second;
}

Mat4 Material::GetMatrix(std::string_view name) const {
    auto it = matrices_.find(std::string(name));
    return it == matrices_.end() ? Mat4::Identity() : it->second;
}

// Scale and offset share one record, so setting only the offset leaves the scale at (1, 1).
Vec2 Material::GetTextureScale(std::string_view name) const {
    auto it = placements_.find(std::string(name));
    return it == placements_.end() ? Vec2{1, 1} : it->second.scale;
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    auto it = placements_.find(std::string(name));
    return it == placements_.end() ? Vec2{0, 0} : it->second.offset;
}

} // namespace bd
