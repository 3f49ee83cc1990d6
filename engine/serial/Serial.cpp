/*
 * Turns text into a checked pugixml tree, and builds and prints the tree for output. LoadDocument
 * refuses oversized text, parses the rest, then walks every node against the remaining limits, so
 * readers of the tree meet only bounded input. StartDocument and SaveDocument are the two ends of
 * writing, and ToXml fills the root between them. All state is in the caller's document.
 */
#include "engine/serial/Serial.h"

#include <sstream>

namespace bd {

void Serial::LoadDocument(pugi::xml_document& doc, std::string_view text, const SerialLimits& limits) {
    // Checked before parsing, since load_buffer makes its own copy of the text.
    if (text.size() > limits.maxBytes)
        throw SerialError("document of " + std::to_string(text.size()) + " bytes is over the limit of " +
                          std::to_string(limits.maxBytes));
    // The doctype is parsed only so that it can be refused; pugixml never expands entities of its own.
    unsigned flags = pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata_single;
    // With parse_ws_pcdata_single, blanks survive when they are an element's only content, so a
    // string of two spaces is not lost.
    pugi::xml_parse_result res = doc.load_buffer(text.data(), text.size(), flags);
    if (!res) throw SerialError("bad XML at offset " + std::to_string(res.offset) + ": " + res.description());

    // Walk the tree without recursion, checking the limits.
    size_t elements = 0, depth = 0;
    pugi::xml_node n = doc.first_child();
    while (n) {
        switch (n.type()) {
        case pugi::node_doctype:
            throw SerialError("a document type declaration is not allowed");
        case pugi::node_element:
            // depth counts the elements above n, so the root has 0 and is tested as 1. With a
            // limit of 64, an element below 63 others passes and its child element throws.
            if (depth + 1 > limits.maxDepth)
                SerialError::At(n, "nested deeper than " + std::to_string(limits.maxDepth) + " elements");
            if (++elements > limits.maxElements)
                throw SerialError("more than " + std::to_string(limits.maxElements) + " elements");
            for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
                if (std::char_traits<char>::length(a.value()) > limits.maxStringBytes)
                    SerialError::At(n, "attribute value over " + std::to_string(limits.maxStringBytes) +
                                           " bytes");
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            if (std::char_traits<char>::length(n.value()) > limits.maxStringBytes)
                SerialError::At(n.parent(), "text over " + std::to_string(limits.maxStringBytes) + " bytes");
            break;
        default:
            break;
        }
        if (n.first_child()) {
            ++depth;
            n = n.first_child();
            continue;
        }
        // Nothing below n: climb until a node has a next sibling. Reaching the document ends the
        // walk, and that step leaves depth alone because it is already 0 at the root.
        while (n && !n.next_sibling()) {
            n = n.parent();
            if (n == doc)
                n = pugi::xml_node();
            else
                --depth;
        }
        if (n) n = n.next_sibling();
    }
}

pugi::xml_node Serial::StartDocument(pugi::xml_document& doc, std::string_view rootName) {
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(std::string(rootName).c_str());
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    return root;
}

std::string Serial::SaveDocument(const pugi::xml_document& doc) {
    std::ostringstream out;
    // The declaration says utf-8, so the encoding is fixed here to match it.
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace bd
