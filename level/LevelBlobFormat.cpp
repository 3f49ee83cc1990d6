/*
 * Converts a level blob to and from its stored bytes: the record is written as XML, compressed
 * with LZF and then scrambled with a key. Decoding runs the same chain backwards, and the XML must
 * pass a check for required elements before it is read into a record. The two halves, bytes to
 * text and text to record, can also be called separately. Parse failures travel as SerialError
 * inside and leave as a null or empty result with an optional message. A further check writes a
 * record back to XML to find input elements that the reader did not take up.
 */
#include "level/LevelBlobFormat.h"

#include "engine/codec/Lzf.h"
#include "engine/codec/Scramble.h"
#include "engine/serial/Serial.h"
#include "level/LevelBlob.h"

#include <pugixml.hpp>

#include <initializer_list>
#include <map>

namespace bd {

namespace {

// Looks at direct children and tests presence alone: an element that is there but empty passes.
void Require(const pugi::xml_node& el, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (!el.child(name)) SerialError::At(el, std::string("the required element ") + name + " is missing");
}

// Elements without which a blob means nothing; every other field has a usable default.
void CheckRequired(const pugi::xml_node& root) {
    // Only these five are required at the top. The loops below run zero times for an absent
    // section, so optional parts may be left out, but entries that are present must be complete.
    Require(root, {"version", "roadModes", "levelSpeedFactor", "roadMask", "roads"});
    for (pugi::xml_node roads : root.children("roads"))
        for (pugi::xml_node road : roads.children("Road"))
            Require(road, {"splineName", "splinePoints"});
    for (pugi::xml_node list : root.children("spawnParams"))
        for (pugi::xml_node s : list.children("SpawnerParams"))
            Require(s, {"type", "balls_count", "abs_road_index"});
    for (pugi::xml_node decoration : root.children("decoration")) {
        for (pugi::xml_node groups : decoration.children("groundGroups"))
            for (pugi::xml_node group : groups.children("Group"))
                for (pugi::xml_node objects : group.children("objects"))
                    for (pugi::xml_node o : objects.children("GroundObject"))
                        Require(o, {"templateName"});
        for (pugi::xml_node heads : decoration.children("heads"))
            for (pugi::xml_node head : heads.children("Head"))
                Require(head, {"name"});
        for (pugi::xml_node meshes : decoration.children("roads"))
            for (pugi::xml_node mesh : meshes.children("PathMeshGeneratorParams"))
                Require(mesh, {"splineName", "texturePath"});
    }
    // A level may lack any of the three dialogs; one that is present needs its ID, and each
    // language entry needs its code and texts.
    for (const char* dialog : {"beginDialog", "winDialog", "looseDialog"})
        for (pugi::xml_node d : root.children(dialog)) {
            Require(d, {"dialogID"});
            for (pugi::xml_node list : d.children("locStrings"))
                for (pugi::xml_node s : list.children("LocStrings"))
                    Require(s, {"langID", "texts"});
        }
}

// The first element under `in` with no counterpart (same name, same place among its namesakes) under `out`.
std::optional<std::string> FirstUnmatched(const pugi::xml_node& in, const pugi::xml_node& out, bool root) {
    // Counts namesakes so that repeated elements pair up by position. If the input has two "music"
    // elements and the output one, the second has index 1, finds no partner and is reported. Names
    // and places are compared, not values.
    std::map<std::string, int> seen;
    for (pugi::xml_node child = in.first_child(); child; child = child.next_sibling()) {
        // Text and comment nodes are not fields, so they are passed over.
        if (child.type() != pugi::node_element) continue;
        const int index = seen[child.name()]++;
        // A "scene" element directly under the root is tolerated; deeper down the flag is false
        // and the name gets no exception.
        if (root && std::string_view(child.name()) == "scene") continue;
        pugi::xml_node match;
        int k = 0;
        for (pugi::xml_node o : out.children(child.name()))
            if (k++ == index) {
                match = o;
                break;
            }
        if (!match) return SerialError::PathOf(child) + ": unknown or repeated element";
        if (auto deeper = FirstUnmatched(child, match, false)) return deeper;
    }
    return std::nullopt;
}

} // namespace

// Bounds for parsing incoming text; the string limit works out at 65536 bytes.
SerialLimits LevelBlobFormat::XmlLimits() {
    SerialLimits limits;
    limits.maxBytes = kMaxXmlBytes;
    limits.maxElements = 200000;
    limits.maxDepth = 16;
    limits.maxStringBytes = size_t(64) << 10;
    return limits;
}

std::string LevelBlobFormat::ToXml(const LevelBlob& blob) {
    return Serial::ToXml(blob);
}

// Returns null on a SerialError and writes the message if error is given; other exceptions pass
// through to the caller.
std::unique_ptr<LevelBlob> LevelBlobFormat::FromXml(std::string_view text, std::string* error) {
    try {
        pugi::xml_document doc;
        Serial::LoadDocument(doc, text, XmlLimits());
        const pugi::xml_node root = doc.document_element();
        if (!root || std::string_view(root.name()) != LevelBlob::Fields().Name())
            throw SerialError("the root element is " + std::string(root ? root.name() : "missing") +
                              ", expected LevelBlob");
        // Must precede the read: in a finished record a missing roadMask would look the same as
        // one that was stored as -1, its default.
        CheckRequired(root);
        auto blob = std::make_unique<LevelBlob>();
        Serial::ReadRoot(root, *blob);
        return blob;
    } catch (const SerialError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

// An empty result means every compared element has a counterpart. A string is either the path of
// the first one without, or the message of a parse failure.
std::optional<std::string> LevelBlobFormat::FindUnreadElement(std::string_view text, const LevelBlob& blob) {
    try {
        pugi::xml_document in, out;
        Serial::LoadDocument(in, text, XmlLimits());
        const std::string written = ToXml(blob);
        // The text written here is parsed with default limits, not the ones set for incoming XML.
        Serial::LoadDocument(out, written, SerialLimits{});
        const pugi::xml_node inRoot = in.document_element(), outRoot = out.document_element();
        if (std::string_view(inRoot.name()) != outRoot.name())
            return SerialError::PathOf(inRoot) + ": the root element is not " + outRoot.name();
        return FirstUnmatched(inRoot, outRoot, true);
    } catch (const SerialError& e) {
        return std::string(e.what());
    }
}

std::vector<uint8_t> LevelBlobFormat::Encode(const LevelBlob& blob, std::string_view key) {
    const std::string xml = ToXml(blob);
    std::vector<uint8_t> bytes =
        Lzf::Compress(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(xml.data()), xml.size()));
    // Scrambling is the last step here and the first one undone in DecodeXml; the two functions
    // have to change together.
    Scramble::Apply(bytes, key);
    return bytes;
}

std::optional<std::string> LevelBlobFormat::DecodeXml(std::span<const uint8_t> bytes, std::string_view key,
                                                      std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (bytes.empty()) return fail("the blob is empty");
    // Checked before the copy below, so an oversized input is refused without allocating for it.
    if (bytes.size() > kMaxBlobBytes)
        return fail("the blob of " + std::to_string(bytes.size()) + " bytes is larger than " +
                    std::to_string(kMaxBlobBytes) + " bytes");
    // Scramble works in place and the input is read-only, hence the copy. Applying it again with
    // the same key restores the compressed bytes.
    std::vector<uint8_t> data(bytes.begin(), bytes.end());
    Scramble::Apply(data, key);
    std::vector<uint8_t> xml;
    // The output cap is handed to the decompressor because a small blob can expand enormously. A
    // wrong key is not detected as such; it shows up as data that does not decompress or, failing
    // that, does not parse.
    switch (Lzf::Decompress(data, xml, kMaxXmlBytes)) {
    case LzfStatus::Ok:
        break;
    case LzfStatus::TooLarge:
        return fail("the LZF data expands past the cap of " + std::to_string(kMaxXmlBytes) + " bytes");
    default:
        return fail("the LZF data is corrupt (a damaged file, or one scrambled with another key)");
    }
    if (xml.empty()) return fail("the LZF data holds nothing");
    return std::string(xml.begin(), xml.end());
}

// The message comes from whichever stage failed, since both write to the same error string.
std::unique_ptr<LevelBlob> LevelBlobFormat::Decode(std::span<const uint8_t> bytes, std::string_view key,
                                                   std::string* error) {
    std::optional<std::string> xml = DecodeXml(bytes, key, error);
    if (!xml) return nullptr;
    return FromXml(*xml, error);
}

} // namespace bd
