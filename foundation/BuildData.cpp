/*
 * Describes the build flags as a table of named fields and fills them from an XML node through the
 * shared field reader.
 */
#include "foundation/BuildData.h"

#include "engine/serial/Serial.h"

namespace bd {

// The table is built on the first call and the same object is returned from then on, so callers
// may keep the reference. gameEditorForRun is left out on purpose of its role: it is a static
// switch for the current run, not part of the stored record.
const RecordType<BuildData>& BuildData::Fields() {
    static const RecordType<BuildData> type("BuildData", {
                                                             BD_FIELD(BuildData, debug),
                                                             BD_FIELD(BuildData, mobile),
                                                             BD_FIELD(BuildData, gameEditorEnabled),
                                                             BD_FIELD(BuildData, enableDownloadLBLevels),
                                                             BD_FIELD(BuildData, levelsStartIndex),
                                                             BD_FIELD(BuildData, standalone),
                                                             BD_FIELD(BuildData, steam),
                                                             BD_FIELD(BuildData, appleTV),
                                                             BD_FIELD(BuildData, allowAskLike),
                                                             BD_FIELD(BuildData, cheat),
                                                             BD_FIELD(BuildData, useTestServer),
                                                             BD_FIELD(BuildData, editorSplitGroup),
                                                             BD_FIELD(BuildData, buildLogger),
                                                             BD_FIELD(BuildData, buildNumber),
                                                         });
    return type;
}

// Writes straight into this object's members; no range is checked and nothing is derived from the
// values here.
void BuildData::Read(const pugi::xml_node& root) {
    Serial::ReadFields(root, *this);
}

} // namespace bd
