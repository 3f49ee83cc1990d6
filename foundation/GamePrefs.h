#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"

namespace bd {

// The game's tunables, a data asset loaded by the name "GamePrefs".
class GamePrefs final : public Asset {
    BD_TYPE(GamePrefs, Asset)

public:
    // Network levels: this or the number of level pictures on disk, whichever is larger.
    int COUNT_NET_LEVELS = 10;

    // The record, loaded on first use and again after the held one was destroyed; throws
    // std::runtime_error when there is no "GamePrefs" asset.
    static GamePrefs* instance();

    static const RecordType<GamePrefs>& Fields();
    void Read(const pugi::xml_node& root) override;
};

} // namespace bd
