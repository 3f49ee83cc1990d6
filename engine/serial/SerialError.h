#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace bd {

// Bounds on a document read from outside.
struct SerialLimits {
    size_t maxBytes = size_t(16) << 20;      // size of the whole text
    size_t maxElements = 500000;             // elements in the document
    size_t maxDepth = 64;                    // nesting of elements, the root being 1
    size_t maxStringBytes = size_t(1) << 20; // one text or attribute value
};

// Bad XML for a record: the message names the element ("LevelBlob/roads/Road[2]/smoooth: ...").
class SerialError final : public std::runtime_error {
public:
    explicit SerialError(const std::string& message) : std::runtime_error(message) {}
    // Throws an error about `element`, prefixed with its path from the root.
    [[noreturn]] static void At(const pugi::xml_node& element, std::string_view what);
    // The path of an element: names from the root, with [i] among same-named siblings.
    static std::string PathOf(const pugi::xml_node& element);
};

} // namespace bd
