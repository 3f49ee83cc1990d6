/*
 * Turns the XML of a special level into a SpecialLevelSource, or into nothing plus a reason.
 * ForLevel takes the text from embedded resources and FromFile from disk, and both hand it to
 * FromXml, which runs the same checks for either and leaves its callers to put the level or the
 * path in front of the reason. The text is parsed twice there, once into a LevelBlob and once as a
 * plain document for the scene section, and the source is filled in after both halves have passed.
 */
#include "content/levels/SpecialLevelSource.h"

#include "engine/files/Files.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Serial.h"
#include "engine/serial/SerialError.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobFormat.h"
#include "level/LevelBlobLoader.h"
#include "level/LevelBlobValidator.h"

#include <pugixml.hpp>

#include <filesystem>

namespace bd {

namespace {

constexpr const char* kDialogTemplate = "Dialog Template";

// A null error pointer is allowed and simply drops the reason.
std::optional<SpecialLevelSource> Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

// The scene element of a source's LevelBlob root, or an empty node.
pugi::xml_node SceneOf(const pugi::xml_document& doc) {
    // The root's name is compared first, so a scene under some other root counts as absent.
    // Callers may ask the empty node for a child without a check, since pugixml answers with
    // another empty node.
    pugi::xml_node root = doc.document_element();
    return std::string_view(root.name()) == "LevelBlob" ? root.child("scene") : pugi::xml_node();
}

// What a record of a scene without roads may not hold.
std::optional<std::string> RecordFault(const LevelBlob& blob) {
    if (!blob.roads.empty()) return std::string("LevelBlob/roads: a special level lays no roads");
    // Spawn parameters that are present but empty pass.
    if (blob.spawnParams && !blob.spawnParams->empty())
        return std::string("LevelBlob/spawnParams: a special level has no spawners");
    if (!blob.decoration.roads.empty())
        return std::string("LevelBlob/decoration/roads: a special level has no roads for road meshes");
    // Dialogs are not refused outright: they pass when the template is registered, so the verdict
    // on the same text depends on what was registered before the call.
    const bool dialogs = blob.beginDialog || blob.winDialog || blob.looseDialog;
    if (dialogs && !Resources::HasTemplate(kDialogTemplate))
        return std::string("LevelBlob: dialogs need the template \"") + kDialogTemplate +
               "\", which is not registered";
    return LevelBlobValidator::ValidateWithoutRoads(blob, LevelBlobLoader::Catalog());
}

} // namespace

bool SpecialLevelSource::IsSpecialLevel(int levelNum) {
    return levelNum == 135 || levelNum == 152 || levelNum == 165 || levelNum == 177;
}

std::string SpecialLevelSource::ResourceOf(int levelNum) {
    return "SpecialLevels/Level" + std::to_string(levelNum);
}

// A sorting test, not a validation: text that does not parse gives false, and true says no more
// than that a kind element exists, so FromXml can still refuse the same text.
bool SpecialLevelSource::IsSpecialXml(std::string_view text) {
    pugi::xml_document doc;
    try {
        Serial::LoadDocument(doc, text, LevelBlobFormat::XmlLimits());
    } catch (const SerialError&) {
        return false;
    }
    return static_cast<bool>(SceneOf(doc).child("kind"));
}

std::optional<SpecialLevelSource> SpecialLevelSource::ForLevel(int levelNum, std::string* error) {
    const std::string level = "level " + std::to_string(levelNum);
    if (!IsSpecialLevel(levelNum)) return Fail(error, level + " is not a special level");
    std::optional<std::vector<uint8_t>> bytes = Resources::LoadBytes(ResourceOf(levelNum));
    if (!bytes) return Fail(error, level + " has no special source");
    // The view borrows the bytes, which stay alive in this scope until FromXml has returned.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::string why;
    std::optional<SpecialLevelSource> source = FromXml(text, levelNum, &why);
    if (!source) return Fail(error, level + ": " + why);
    return source;
}

// The level number is stored as given and not compared with IsSpecialLevel; ForLevel does that
// before it calls.
std::optional<SpecialLevelSource> SpecialLevelSource::FromXml(std::string_view text, int levelNum,
                                                              std::string* error) {
    std::string why;
    std::unique_ptr<LevelBlob> blob = LevelBlobFormat::FromXml(text, &why);
    if (!blob) return Fail(error, why);
    // An equal or lower version passes; a higher one is refused before RecordFault judges the
    // content.
    if (blob->version > LevelBlobLoader::VERSION())
        return Fail(error, "version " + std::to_string(blob->version) + " is above LB_VERSION " +
                               std::to_string(LevelBlobLoader::VERSION()));
    if (std::optional<std::string> fault = RecordFault(*blob)) return Fail(error, *fault);

    pugi::xml_document doc;
    try {
        Serial::LoadDocument(doc, text, LevelBlobFormat::XmlLimits());
    } catch (const SerialError& e) {
        return Fail(error, e.what());
    }
    const pugi::xml_node scene = SceneOf(doc);
    if (!scene) return Fail(error, "LevelBlob: a special level needs its scene section");
    std::optional<SpecialLevelSection> section = SpecialLevelSection::Read(scene, &why);
    if (!section) return Fail(error, why);

    SpecialLevelSource source;
    source.record = std::move(blob);
    source.scene = std::move(*section);
    source.levelNum = levelNum;
    return source;
}

std::optional<SpecialLevelSource> SpecialLevelSource::FromFile(const std::string& path, int levelNum,
                                                               std::string* error) {
    const std::filesystem::path file(path);
    // A bare name such as level.xml has no parent path, so its folder becomes the current one;
    // maps/level.xml splits into the folder maps and the name level.xml.
    const Files folder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
    std::string unread;
    std::optional<std::vector<uint8_t>> bytes =
        folder.ReadBytes(file.filename().string(), LevelBlobFormat::kMaxXmlBytes, &unread);
    if (!bytes) return Fail(error, path + ": cannot be read: " + unread);
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::string why;
    std::optional<SpecialLevelSource> source = FromXml(text, levelNum, &why);
    if (!source) return Fail(error, path + ": " + why);
    return source;
}

} // namespace bd
