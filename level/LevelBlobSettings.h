#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"

#include <memory>
#include <optional>
#include <string>

namespace bd {

// Settings of the level-blob format shared by every blob producer and reader: the data asset
// "LevelBlobSettings" (assets/LevelBlobSettings.xml).
class LevelBlobSettings final : public Asset {
    BD_TYPE(LevelBlobSettings, Asset)

public:
    // Name of the data asset.
    static constexpr const char* kAssetName = "LevelBlobSettings";

    // The key of the scramble layer: six ASCII letters.
    std::string scrambleKey;

    // The held record, loaded on first use; null (and an error logged) when the asset is missing.
    static LevelBlobSettings* Instance();
    // Replaces the held record (kept among the data assets); null drops it so the next use loads again.
    static void SetInstance(std::unique_ptr<LevelBlobSettings> record);
    // The scramble key of the held record; none, with the reason in `error`, when there is no record
    // or its key is not six ASCII letters.
    static std::optional<std::string> ScrambleKey(std::string* error = nullptr);
    // Whether `key` is six ASCII letters.
    static bool IsValidKey(const std::string& key);

    static const RecordType<LevelBlobSettings>& Fields();
    void Read(const pugi::xml_node& root) override;
};

} // namespace bd
