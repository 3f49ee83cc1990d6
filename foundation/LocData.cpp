/*
 * Lists the two fields of a language's data asset that are serialized and fills them from its XML
 * node.
 */
#include "foundation/LocData.h"

#include "engine/serial/Serial.h"

namespace bd {

const RecordType<LocData>& LocData::Fields() {
    static const RecordType<LocData> type("LocData",
                                          {BD_FIELD(LocData, mainLogoPos), BD_FIELD(LocData, flag)});
    return type;
}

void LocData::Read(const pugi::xml_node& root) {
    Serial::ReadFields(root, *this);
}

} // namespace bd
