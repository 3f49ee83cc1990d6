#pragma once

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// Limits on pictures read from outside; larger ones are refused before they are decoded.
struct ImageLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;
    size_t maxBytes = 32u << 20; // encoded size
};

// Size of a PNG or JPEG picture read from its header, without decoding it; none for other data.
std::optional<std::pair<int, int>> PeekImageSize(const uint8_t* data, size_t size);

// Decodes PNG or JPEG bytes into RGBA pixels; none (with `error` set) for damaged, unknown or too large data.
std::optional<Image> DecodeImage(const std::vector<uint8_t>& bytes, std::string* error = nullptr,
                                 const ImageLimits& limits = {});
// Reads and decodes a picture file.
std::optional<Image> LoadImageFile(const std::string& path, std::string* error = nullptr,
                                   const ImageLimits& limits = {});
// Writes a PNG file; false (with `error` set) when it cannot.
bool SavePng(const Image& image, const std::string& path, std::string* error = nullptr);

// Textures by resource path: registered ones first (Resources::Register<Texture>), then a .png or .jpg
// file of that name under the assets folder, cached once read. Null, with an error logged, when neither.
TexturePtr LoadTexture(std::string_view path);

} // namespace bd
