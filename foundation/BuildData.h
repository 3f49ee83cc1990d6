#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"

#include <cstdint>
#include <string>

namespace bd {

// The flags that say what kind of build this is: the data asset "BuildData" (assets/BuildData.xml),
// referenced by the game manager, which exposes the flags as properties.
class BuildData final : public Asset {
    BD_TYPE(BuildData, Asset)

public:
    bool debug = false;                  // the map shows its debug controls
    bool mobile = false;                 // a phone or tablet build
    bool gameEditorEnabled = false;      // the in-game editor is available
    bool enableDownloadLBLevels = false; // extra levels may be downloaded from the server
    int32_t levelsStartIndex = 6;        // scene index of level 1
    bool standalone = false;             // a desktop build
    bool steam = false;                  // a store-front desktop build
    bool appleTV = false;                // a TV-box build
    bool allowAskLike = false;           // the game may ask the player to like it
    // Read by nothing.
    bool cheat = false;
    bool useTestServer = false;
    int32_t editorSplitGroup = 0;
    std::string buildLogger; // object template
    int32_t buildNumber = 0;

    // The editor enabled for this run whatever the file says (the command line's --editor).
    static inline bool gameEditorForRun = false;

    static const RecordType<BuildData>& Fields();
    void Read(const pugi::xml_node& root) override;
};

} // namespace bd
