/*
 * Turns a built-in level, a designer's file, XML text or blob bytes into one LevelSource, or into
 * nothing plus a reason. FromFile picks FromXml or FromBlob by extension, while ForLevel joins a
 * loaded blob with a separate scene resource. Where a scene section may be present, the result
 * passes through Check, which compares that section with the record's spawners.
 */
#include "content/levels/LevelSource.h"

#include "engine/files/Files.h"
#include "engine/resources/Resources.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobFormat.h"
#include "level/LevelBlobLoader.h"

#include <filesystem>

namespace bd {

namespace {

// Returns an empty optional so that a caller can set the reason and leave in one statement; a null
// `error` drops the reason.
std::optional<LevelSource> Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

// The checked source, or none with the reason.
std::optional<LevelSource> Checked(LevelSource source, std::string* error) {
    if (std::optional<std::string> fault = source.Check()) return Fail(error, *fault);
    return source;
}

} // namespace

std::string LevelSource::SceneResourceOf(int levelNum) {
    return "LevelScenes/Level" + std::to_string(levelNum);
}

std::optional<LevelSource> LevelSource::ForLevel(int levelNum, std::string* error) {
    LevelSource source;
    source.levelNum = levelNum;
    source.blob = LevelBlobLoader::GetLevelBlob(levelNum);
    if (!source.blob) return Fail(error, "level " + std::to_string(levelNum) + " has no usable level blob");
    // A level without this resource is still valid: `scene` stays empty and Check passes it.
    if (std::optional<std::vector<uint8_t>> bytes = Resources::LoadBytes(SceneResourceOf(levelNum))) {
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        std::string why;
        source.scene = LevelSceneSection::FromXml(text, &why);
        // The resource exists, so a text without a scene element is refused too; its reason comes
        // back empty and is worded here.
        if (!source.scene)
            return Fail(error, "level " + std::to_string(levelNum) +
                                   " scene: " + (why.empty() ? std::string("no scene element") : why));
    }
    return Checked(std::move(source), error);
}

std::optional<LevelSource> LevelSource::FromFile(const std::string& path, int levelNum, std::string* error) {
    const std::filesystem::path file(path);
    // A bare name such as `my.xml` has no parent path, so it is looked up in the current
    // directory.
    const Files folder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
    std::string unread;
    std::optional<std::vector<uint8_t>> bytes =
        folder.ReadBytes(file.filename().string(), LevelBlobFormat::kMaxBlobBytes, &unread);
    if (!bytes) return Fail(error, path + ": cannot be read: " + unread);
    std::optional<LevelSource> source;
    std::string why;
    // The match is exact: `a.lb` is read as a blob, while `a.LB` or a name without an extension is
    // parsed as XML.
    if (file.extension() == ".lb") {
        source = FromBlob(*bytes, levelNum, &why);
    } else {
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        source = FromXml(text, levelNum, &why);
    }
    if (!source) return Fail(error, path + ": " + why);
    return source;
}

std::optional<LevelSource> LevelSource::FromXml(std::string_view text, int levelNum, std::string* error) {
    std::string why;
    std::unique_ptr<LevelBlob> blob = LevelBlobFormat::FromXml(text, &why);
    if (!blob) return Fail(error, why);
    // A misspelt element would otherwise play with its field's default.
    if (std::optional<std::string> unread = LevelBlobFormat::FindUnreadElement(text, *blob))
        return Fail(error, *unread);
    if (blob->version > LevelBlobLoader::VERSION())
        return Fail(error, "version " + std::to_string(blob->version) + " is above LB_VERSION " +
                               std::to_string(LevelBlobLoader::VERSION()));
    if (std::optional<std::string> fault = LevelBlobLoader::Validate(*blob)) return Fail(error, *fault);
    LevelSource source;
    source.levelNum = levelNum;
    source.blob = std::move(blob);
    source.scene = LevelSceneSection::FromXml(text, &why);
    // Only a non-empty reason is a fault here: a record without a scene element is accepted,
    // unlike in ForLevel.
    if (!source.scene && !why.empty()) return Fail(error, why);
    return Checked(std::move(source), error);
}

std::optional<LevelSource> LevelSource::FromBlob(std::span<const uint8_t> bytes, int levelNum,
                                                 std::string* error) {
    LevelSource source;
    source.levelNum = levelNum;
    source.blob = LevelBlobLoader::LoadLevelBlobFromBuffer(bytes, error);
    // The loader was given `error` itself, so no reason is added. Check is skipped: with a blob
    // and no scene it would find nothing.
    if (!source.blob) return std::nullopt;
    return source;
}

std::optional<std::string> LevelSource::Check() const {
    if (!blob) return "no level blob";
    if (!scene) return std::nullopt;
    // Kinds are gathered in record order because the section's spawners are matched by position. A
    // record without spawnParams gives an empty list, which is still compared.
    std::vector<int32_t> kinds;
    if (blob->spawnParams)
        for (const LevelBlob::SpawnerParams& p : *blob->spawnParams)
            kinds.push_back(static_cast<int32_t>(p.type));
    return scene->CheckAgainst(kinds);
}

} // namespace bd
