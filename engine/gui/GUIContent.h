#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace bd {

// What a control shows: a text, a picture, or both.
struct GUIContent {
    GUIContent() = default;
    GUIContent(std::string t) : text(std::move(t)) {}
    GUIContent(const char* t) : text(t ? t : "") {}
    GUIContent(TexturePtr img) : image(std::move(img)) {}
    GUIContent(std::string t, TexturePtr img) : text(std::move(t)), image(std::move(img)) {}

    bool empty() const { return text.empty() && !image; }

    std::string text;
    TexturePtr image;
};

} // namespace bd
