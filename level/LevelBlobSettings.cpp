/*
 * Gives the level blob code its scramble key from one shared settings record. Instance() finds the
 * record through a reference kept in Held() and loads the asset when that reference is no longer
 * alive; SetInstance swaps or drops it. ScrambleKey checks the key on each call, so a changed
 * record is checked again.
 */
#include "level/LevelBlobSettings.h"

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Serial.h"

namespace bd {

namespace {

Ref<LevelBlobSettings>& Held() {
    // A function-local static, so it is built on first use and does not depend on the start-up
    // order of other files.
    static Ref<LevelBlobSettings> held;
    return held;
}

} // namespace

LevelBlobSettings* LevelBlobSettings::Instance() {
    Ref<LevelBlobSettings>& held = Held();
    if (!held.alive()) held = Ref<LevelBlobSettings>(Resources::LoadAsset<LevelBlobSettings>(kAssetName));
    return held.get();
}

void LevelBlobSettings::SetInstance(std::unique_ptr<LevelBlobSettings> record) {
    if (!record) {
        // Both the reference and the registered asset go, so the next Instance() asks Resources
        // afresh.
        Held().reset();
        Resources::UnloadAsset(kAssetName);
        return;
    }
    // Ownership moves to Resources; Held() keeps a reference to the registered object. The cast is
    // valid because that object was passed in as a LevelBlobSettings.
    Held() = Ref<LevelBlobSettings>(
        static_cast<LevelBlobSettings*>(Resources::RegisterAsset(kAssetName, std::move(record))));
}

std::optional<std::string> LevelBlobSettings::ScrambleKey(std::string* error) {
    const LevelBlobSettings* settings = Instance();
    if (!settings) {
        if (error) *error = "the level blob settings (" + std::string(kAssetName) + ") are missing";
        return std::nullopt;
    }
    if (!IsValidKey(settings->scrambleKey)) {
        if (error) *error = "the level blob scramble key is not six ASCII letters";
        return std::nullopt;
    }
    return settings->scrambleKey;
}

bool LevelBlobSettings::IsValidKey(const std::string& key) {
    if (key.size() != 6) return false;
    // Plain ranges instead of isalpha keep the answer independent of the locale.
    for (char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

const RecordType<LevelBlobSettings>& LevelBlobSettings::Fields() {
    static const RecordType<LevelBlobSettings> type("LevelBlobSettings",
                                                    {BD_FIELD(LevelBlobSettings, scrambleKey)});
    return type;
}

void LevelBlobSettings::Read(const pugi::xml_node& root) {
    Serial::ReadFields(root, *this);
}

} // namespace bd
