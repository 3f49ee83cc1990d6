#pragma once

#include "engine/serial/RecordType.h"

#include <optional>
#include <string>
#include <string_view>

namespace bd {

// Records to and from XML in the element-per-field form: the root element is named after the record,
// each field an element named after the field, in table order. Text from outside is parsed with no
// DTD (a document type declaration is refused, so no external entity) and within SerialLimits.
class Serial final {
public:
    // Parses `text` into `out` (a fresh value); false with the reason in `error` (when given) on any fault,
    // and `out` is then left as it was.
    template <SerialRecord T>
    static bool FromXml(std::string_view text, T& out, std::string* error = nullptr,
                        const SerialLimits& limits = {}) {
        try {
            pugi::xml_document doc;
            LoadDocument(doc, text, limits);
            T value{};
            ReadRoot(doc.document_element(), value);
            out = std::move(value);
            return true;
        } catch (const SerialError& e) {
            if (error) *error = e.what();
            return false;
        }
    }
    template <SerialRecord T>
    static std::optional<T> FromXml(std::string_view text, std::string* error = nullptr,
                                    const SerialLimits& limits = {}) {
        std::optional<T> out(std::in_place);
        if (!FromXml(text, *out, error, limits)) out.reset();
        return out;
    }

    // Reads the root element of a parsed document into `obj`, checking the root's name; throws SerialError
    // (and `obj` may then be partly read).
    template <SerialRecord T> static void ReadRoot(const pugi::xml_node& root, T& obj) {
        std::string_view want = T::Fields().Name();
        if (!root) throw SerialError("no root element, expected " + std::string(want));
        if (want != root.name())
            throw SerialError("root element is " + std::string(root.name()) + ", expected " +
                              std::string(want));
        T::Fields().Read(root, obj);
    }
    // Reads the children of any element into `obj` (a data asset's own root); throws SerialError.
    template <SerialRecord T> static void ReadFields(const pugi::xml_node& element, T& obj) {
        T::Fields().Read(element, obj);
    }

    // The whole document: declaration, root element with the schema namespace declarations, indented.
    // Throws SerialError only for an enumeration value that has no name.
    template <SerialRecord T> static std::string ToXml(const T& obj) {
        pugi::xml_document doc;
        pugi::xml_node root = StartDocument(doc, T::Fields().Name());
        T::Fields().Write(root, obj);
        return SaveDocument(doc);
    }

    // Parses `text` under `limits` into `doc`; throws SerialError for bad XML, a DTD or a broken limit.
    static void LoadDocument(pugi::xml_document& doc, std::string_view text, const SerialLimits& limits);
    // Adds the declaration and the root element.
    static pugi::xml_node StartDocument(pugi::xml_document& doc, std::string_view rootName);
    static std::string SaveDocument(const pugi::xml_document& doc);
};

} // namespace bd
