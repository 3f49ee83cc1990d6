/*
 * Builds the readable path of an element by climbing from it to the root, and throws errors that
 * carry it.
 */
#include "engine/serial/SerialError.h"

#include <pugixml.hpp>

#include <vector>

namespace bd {

std::string SerialError::PathOf(const pugi::xml_node& element) {
    std::vector<std::string> parts;
    // The document node is not an element, so the climb ends above the root.
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
        std::string part = n.name();
        // same counts the siblings of this name, and index is the element's place among them, from
        // 0. The third of three Road elements gives Road[2]; a lone Road stays bare.
        size_t index = 0, same = 0;
        pugi::xml_node parent = n.parent();
        for (pugi::xml_node s = parent.first_child(); s; s = s.next_sibling()) {
            if (s.type() != pugi::node_element || part != s.name()) continue;
            if (s == n) index = same;
            ++same;
        }
        if (same > 1) part += "[" + std::to_string(index) + "]";
        parts.push_back(std::move(part));
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

void SerialError::At(const pugi::xml_node& element, std::string_view what) {
    throw SerialError(PathOf(element) + ": " + std::string(what));
}

} // namespace bd
