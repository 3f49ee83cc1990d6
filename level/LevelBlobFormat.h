#pragma once

#include "engine/serial/SerialError.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class LevelBlob;

// The level blob file, from the outside in: a scramble layer with a short repeating key, raw LZF
// with no size header, and the XML of the `LevelBlob` record. Reads bound everything they take
// from outside: the decompressed size, the XML's depth, counts and string sizes (no DTD), and
// the record's required elements. Pure apart from the record; any thread.
class LevelBlobFormat final {
public:
    LevelBlobFormat() = delete;

    // Largest XML text a blob may hold, so the largest LZF output.
    static constexpr size_t kMaxXmlBytes = size_t(4) << 20;
    // Largest blob file or resource read (LZF can grow incompressible data by a few percent).
    static constexpr size_t kMaxBlobBytes = kMaxXmlBytes + kMaxXmlBytes / 16 + 64;

    // Bounds of the XML parser for a blob's document.
    static SerialLimits XmlLimits();

    // The record as XML in the element-per-field form, with declaration and root element LevelBlob.
    static std::string ToXml(const LevelBlob& blob);
    // Parses the XML of a record: none, with the reason in `error`, on bad XML, a DTD, a broken
    // limit, a wrong root, a missing required element or a bad value. Unknown elements are skipped.
    static std::unique_ptr<LevelBlob> FromXml(std::string_view text, std::string* error = nullptr);
    // The first element of `text` that the record does not read (unknown or repeated), as a path;
    // none when every element is read. The root's "scene" section is allowed. For the level packer.
    static std::optional<std::string> FindUnreadElement(std::string_view text, const LevelBlob& blob);

    // The file bytes of a blob: its XML compressed and scrambled with `key`.
    static std::vector<uint8_t> Encode(const LevelBlob& blob, std::string_view key);
    // Undoes the scramble layer and the compression: the XML text, or none with the reason.
    static std::optional<std::string> DecodeXml(std::span<const uint8_t> bytes, std::string_view key,
                                                std::string* error = nullptr);
    // DecodeXml then FromXml. Neither the version nor the record's contents are checked here.
    static std::unique_ptr<LevelBlob> Decode(std::span<const uint8_t> bytes, std::string_view key,
                                             std::string* error = nullptr);
};

} // namespace bd
