#pragma once

#include "engine/serial/SerialError.h"
#include "engine/serial/XmlValue.h"

#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Readers of the strict scene sections of level sources: named children, each given once unless
// they repeat, values inside their ranges. A fault is a SerialError at the element.
namespace bd::section {

using Reader = std::function<void(const pugi::xml_node&)>;
struct Child {
    const char* name;
    Reader read;
};

// Reads the element children of `el` by name; an unknown element, or a repeated one where items
// do not repeat, is an error.
inline void ReadChildren(const pugi::xml_node& el, const std::vector<Child>& known, bool repeatable = false) {
    std::vector<std::string> seen;
    for (pugi::xml_node c = el.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const Child* match = nullptr;
        for (const Child& k : known)
            if (std::string_view(k.name) == c.name()) match = &k;
        if (!match) SerialError::At(c, "unknown element");
        if (!repeatable) {
            for (const std::string& s : seen)
                if (s == c.name()) SerialError::At(c, "given twice");
            seen.emplace_back(c.name());
        }
        match->read(c);
    }
}

template <class T> Reader Into(T& value) {
    return [&value](const pugi::xml_node& el) { XmlValue<T>::Read(el, value); };
}

inline void NeedRange(const pugi::xml_node& el, double v, double lo, double hi) {
    if (!std::isfinite(v) || v < lo || v > hi)
        SerialError::At(el, std::to_string(v) + " is outside " + std::to_string(lo) + " ... " +
                                std::to_string(hi));
}

template <class T> Reader Ranged(T& value, double lo, double hi) {
    return [&value, lo, hi](const pugi::xml_node& el) {
        XmlValue<T>::Read(el, value);
        NeedRange(el, static_cast<double>(value), lo, hi);
    };
}

} // namespace bd::section
