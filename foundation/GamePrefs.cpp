#include "foundation/GamePrefs.h"

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Serial.h"

#include <stdexcept>

namespace bd {

GamePrefs* GamePrefs::instance() {
    static Ref<GamePrefs> held;
    if (!held.alive()) {
        GamePrefs* loaded = Resources::LoadAsset<GamePrefs>("GamePrefs");
        if (!loaded) throw std::runtime_error("GamePrefs not found! Use KobKob/Game/Create GamePrefs");
        held = Ref<GamePrefs>(loaded);
    }
    return held.get();
}

const RecordType<GamePrefs>& GamePrefs::Fields() {
    static const RecordType<GamePrefs> type("GamePrefs", {
                                                             BD_FIELD(GamePrefs, COUNT_NET_LEVELS),
                                                         });
    return type;
}

void GamePrefs::Read(const pugi::xml_node& root) { Serial::ReadFields(root, *this); }

} // namespace bd
