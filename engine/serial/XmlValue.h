/*
 * Maps each supported C++ type to the text or child elements that hold it, chosen at compile time
 * through specialisations of XmlValue. Scalars convert through text, vectors and colours through
 * named float children, while arrays, optionals, pointers and records pass their parts on, so
 * nested values use the same interface. Absent has to be asked before Write, because the optional
 * and pointer forms dereference what they are given. Text that does not convert throws SerialError
 * with the path of its element.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/serial/EnumTable.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/XmlText.h"

#include <pugixml.hpp>

#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bd {

// A declaration is enough here, since calls on Fields() sit in templates and are resolved when a
// record type is used. The full class must be visible by then.
template <class T> class RecordType;

// A record type takes part in XML once it has `static const RecordType<T>& Fields()`.
template <class T>
concept SerialRecord = requires {
    { T::Fields() } -> std::same_as<const RecordType<T>&>;
};

// How one kind of value is read from and written to its element. Specialised below for numbers,
// booleans, texts, enumerations, vectors, colours, records, arrays and optional values.
template <class V> struct XmlValue;

namespace serial_detail {

// The first text or CDATA child, or an empty view for an element without one. The view points into
// the document and must not outlive it.
inline std::string_view TextOf(const pugi::xml_node& el) {
    return el.text().get();
}

inline void SetText(pugi::xml_node& el, const std::string& s) {
    el.text().set(s.c_str());
}

// These names are part of the file format: a vector of int32_t has children called "int". After a
// change here, arrays in existing files would read as empty, because the array reader skips
// children of other names.
template <class V> constexpr std::string_view IntegerItemName() {
    if constexpr (std::is_same_v<V, int8_t>)
        return "byte";
    else if constexpr (std::is_same_v<V, uint8_t>)
        return "unsignedByte";
    else if constexpr (std::is_same_v<V, int16_t>)
        return "short";
    else if constexpr (std::is_same_v<V, uint16_t>)
        return "unsignedShort";
    else if constexpr (std::is_same_v<V, int32_t>)
        return "int";
    else if constexpr (std::is_same_v<V, uint32_t>)
        return "unsignedInt";
    else if constexpr (std::is_same_v<V, int64_t>)
        return "long";
    else
        return "unsignedLong";
}

} // namespace serial_detail

// Parses at 64 bits and narrows only after the range check, so out keeps its old value when the
// text is refused.
template <class V>
requires std::integral<V> &&(!std::same_as<V, bool>)struct XmlValue<V> {
    static std::string_view ItemName() { return serial_detail::IntegerItemName<V>(); }
    static bool Absent(const V&) { return false; }
    static void Read(const pugi::xml_node& el, V& out) {
        std::string_view t = serial_detail::TextOf(el);
        if constexpr (std::is_signed_v<V>) {
            int64_t v = 0;
            if (!XmlText::ParseInt64(t, v) || v < std::numeric_limits<V>::min() ||
                v > std::numeric_limits<V>::max())
                SerialError::At(el, "\"" + std::string(t) + "\" is not an integer of type " +
                                        std::string(ItemName()));
            out = static_cast<V>(v);
        } else {
            uint64_t v = 0;
            // A minus already fails in ParseUInt64; "300" for a uint8_t parses and then fails
            // against 255.
            if (!XmlText::ParseUInt64(t, v) || v > std::numeric_limits<V>::max())
                SerialError::At(el, "\"" + std::string(t) + "\" is not an integer of type " +
                                        std::string(ItemName()));
            out = static_cast<V>(v);
        }
    }
    // to_string promotes the small types to int, so an int8_t of 65 is written as "65" and not as
    // a letter.
    static void Write(pugi::xml_node& el, const V& v) { serial_detail::SetText(el, std::to_string(v)); }
};

template <> struct XmlValue<float> {
    static std::string_view ItemName() { return "float"; }
    static bool Absent(const float&) { return false; }
    static void Read(const pugi::xml_node& el, float& out) {
        std::string_view t = serial_detail::TextOf(el);
        if (!XmlText::ParseFloat(t, out)) SerialError::At(el, "\"" + std::string(t) + "\" is not a number");
    }
    static void Write(pugi::xml_node& el, const float& v) {
        serial_detail::SetText(el, XmlText::FormatFloat(v));
    }
};

namespace serial_detail {

// Reads the float children named by `names` into `slots`; others are ignored.
template <size_t N>
void ReadFloats(const pugi::xml_node& el, const char* const (&names)[N], float* const (&slots)[N]) {
    // Children may come in any order. A missing name leaves its slot as it was, and when one
    // occurs twice the later value stands.
    for (pugi::xml_node child = el.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const char* name = child.name();
        for (size_t i = 0; i < N; ++i)
            if (std::strcmp(name, names[i]) == 0) XmlValue<float>::Read(child, *slots[i]);
    }
}

// N is deduced from both arrays, so names and values of different length do not compile. Children
// are appended in the order of names.
template <size_t N>
void WriteFloats(pugi::xml_node& el, const char* const (&names)[N], const float (&values)[N]) {
    for (size_t i = 0; i < N; ++i) {
        pugi::xml_node c = el.append_child(names[i]);
        XmlValue<float>::Write(c, values[i]);
    }
}

} // namespace serial_detail

template <> struct XmlValue<double> {
    static std::string_view ItemName() { return "double"; }
    static bool Absent(const double&) { return false; }
    static void Read(const pugi::xml_node& el, double& out) {
        std::string_view t = serial_detail::TextOf(el);
        if (!XmlText::ParseDouble(t, out)) SerialError::At(el, "\"" + std::string(t) + "\" is not a number");
    }
    static void Write(pugi::xml_node& el, const double& v) {
        serial_detail::SetText(el, XmlText::FormatDouble(v));
    }
};

template <> struct XmlValue<bool> {
    static std::string_view ItemName() { return "boolean"; }
    static bool Absent(const bool&) { return false; }
    static void Read(const pugi::xml_node& el, bool& out) {
        std::string_view t = serial_detail::TextOf(el);
        if (!XmlText::ParseBool(t, out))
            SerialError::At(el, "\"" + std::string(t) + "\" is not true or false");
    }
    static void Write(pugi::xml_node& el, const bool& v) { el.text().set(v ? "true" : "false"); }
};

template <> struct XmlValue<std::string> {
    static std::string_view ItemName() { return "string"; }
    static bool Absent(const std::string&) { return false; }
    // Not trimmed, since blanks may belong to the text. An empty element gives an empty string,
    // replacing what out held.
    static void Read(const pugi::xml_node& el, std::string& out) { out = serial_detail::TextOf(el); }
    static void Write(pugi::xml_node& el, const std::string& v) {
        // An empty string gets no text node; Read gives it back as empty.
        if (!v.empty()) serial_detail::SetText(el, v);
    }
};

template <SerialEnum E> struct XmlValue<E> {
    static std::string_view ItemName() { return EnumTableOf(E{}).typeName; }
    static bool Absent(const E&) { return false; }
    static void Read(const pugi::xml_node& el, E& out) {
        std::string_view t = XmlText::Trim(serial_detail::TextOf(el));
        if (!EnumTableOf(E{}).Find(t, out))
            SerialError::At(el, "\"" + std::string(t) + "\" is not a value of " + std::string(ItemName()));
    }
    static void Write(pugi::xml_node& el, const E& v) {
        std::string_view name = EnumTableOf(E{}).Name(v);
        // An unnamed value is refused because its element would hold nothing that Read could look
        // up. ToXml does not catch the error, so it reaches the caller.
        if (name.empty())
            throw SerialError(SerialError::PathOf(el) + ": value " +
                              std::to_string(static_cast<long long>(v)) + " of " + std::string(ItemName()) +
                              " has no name");
        serial_detail::SetText(el, std::string(name));
    }
};

template <> struct XmlValue<Vec2> {
    static std::string_view ItemName() { return "Vector2"; }
    static bool Absent(const Vec2&) { return false; }
    static void Read(const pugi::xml_node& el, Vec2& v) {
        // Names and addresses pair up by position, so both lists must keep the same order, here
        // and in Write. The braced list is a temporary that lasts until the call returns.
        static const char* const names[] = {"x", "y"};
        serial_detail::ReadFloats(el, names, {&v.x, &v.y});
    }
    static void Write(pugi::xml_node& el, const Vec2& v) {
        static const char* const names[] = {"x", "y"};
        serial_detail::WriteFloats(el, names, {v.x, v.y});
    }
};

template <> struct XmlValue<Vec3> {
    static std::string_view ItemName() { return "Vector3"; }
    static bool Absent(const Vec3&) { return false; }
    static void Read(const pugi::xml_node& el, Vec3& v) {
        static const char* const names[] = {"x", "y", "z"};
        serial_detail::ReadFloats(el, names, {&v.x, &v.y, &v.z});
    }
    static void Write(pugi::xml_node& el, const Vec3& v) {
        static const char* const names[] = {"x", "y", "z"};
        serial_detail::WriteFloats(el, names, {v.x, v.y, v.z});
    }
};

template <> struct XmlValue<Color> {
    static std::string_view ItemName() { return "Color"; }
    static bool Absent(const Color&) { return false; }
    // An element without an "a" child keeps the alpha that c had before the read.
    static void Read(const pugi::xml_node& el, Color& c) {
        static const char* const names[] = {"r", "g", "b", "a"};
        serial_detail::ReadFloats(el, names, {&c.r, &c.g, &c.b, &c.a});
    }
    static void Write(pugi::xml_node& el, const Color& c) {
        static const char* const names[] = {"r", "g", "b", "a"};
        serial_detail::WriteFloats(el, names, {c.r, c.g, c.b, c.a});
    }
};

template <SerialRecord R> struct XmlValue<R> {
    // The record's name also names its elements inside an array, so renaming a record changes
    // those as well as the document root.
    static std::string_view ItemName() { return R::Fields().Name(); }
    static bool Absent(const R&) { return false; }
    static void Read(const pugi::xml_node& el, R& out) { R::Fields().Read(el, out); }
    static void Write(pugi::xml_node& el, const R& v) { R::Fields().Write(el, v); }
};

// An array: one child per item, named after the item type; children of other names are skipped.
// A present element replaces the whole array.
template <class V, class A> struct XmlValue<std::vector<V, A>> {
    // Never absent, even when empty: an empty element clears the target on reading. There is no
    // ItemName, so an array directly inside an array does not compile; a record between them gives
    // the items a name.
    static bool Absent(const std::vector<V, A>&) { return false; }
    static void Read(const pugi::xml_node& el, std::vector<V, A>& out) {
        // The old items go before the first new one is read, so a bad item leaves only those read
        // before it. {1, 2, 3} read from a single int child of 9 becomes {9}.
        out.clear();
        std::string_view item = XmlValue<V>::ItemName();
        for (pugi::xml_node child = el.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element || item != child.name()) continue;
            // A new value per item, so a field missing in one item cannot take over the previous
            // item's.
            V v{};
            XmlValue<V>::Read(child, v);
            out.push_back(std::move(v));
        }
    }
    static void Write(pugi::xml_node& el, const std::vector<V, A>& items) {
        std::string item(XmlValue<V>::ItemName());
        for (size_t i = 0; i < items.size(); ++i) {
            pugi::xml_node c = el.append_child(item.c_str());
            // vector<bool> stores packed bits, so the element is turned into a real bool for Write
            // to refer to.
            if constexpr (std::is_same_v<V, bool>)
                XmlValue<bool>::Write(c, static_cast<bool>(items[i]));
            else
                XmlValue<V>::Write(c, items[i]);
        }
    }
};

// A value that may be absent: left out when none, made and read when its element is there.
template <class V> struct XmlValue<std::optional<V>> {
    static bool Absent(const std::optional<V>& v) { return !v.has_value(); }
    static void Read(const pugi::xml_node& el, std::optional<V>& out) {
        // Starts from a default V even when a value was there, so no old fields show through. If
        // the read throws, out holds the partly read value.
        out.emplace();
        XmlValue<V>::Read(el, *out);
    }
    static void Write(pugi::xml_node& el, const std::optional<V>& v) { XmlValue<V>::Write(el, *v); }
};

template <class V> struct XmlValue<std::unique_ptr<V>> {
    static bool Absent(const std::unique_ptr<V>& v) { return v == nullptr; }
    static void Read(const pugi::xml_node& el, std::unique_ptr<V>& out) {
        // Read apart and moved in last: when the read throws, out keeps the object it had, unlike
        // the optional form. On success the old object is destroyed.
        auto made = std::make_unique<V>();
        XmlValue<V>::Read(el, *made);
        out = std::move(made);
    }
    static void Write(pugi::xml_node& el, const std::unique_ptr<V>& v) { XmlValue<V>::Write(el, *v); }
};

} // namespace bd
