/*
 * Describes the language table for the XML reader and gives access to its texts by key, scanning
 * the list in order.
 */
#include "foundation/LangTable.h"

#include "engine/serial/Serial.h"

namespace bd {

const RecordType<PairStr>& PairStr::Fields() {
    static const RecordType<PairStr> type("PairStr", {BD_FIELD(PairStr, key), BD_FIELD(PairStr, value)});
    return type;
}

const RecordType<LangTable>& LangTable::Fields() {
    static const RecordType<LangTable> type("LangTable", {BD_FIELD(LangTable, strings)});
    return type;
}

void LangTable::Read(const pugi::xml_node& root) {
    Serial::ReadFields(root, *this);
}

// The pointer refers into strings, so it must not be kept across a SetValue that appends, which
// may move the pairs.
const std::string* LangTable::GetValue(std::string_view key) const {
    for (const PairStr& p : strings)
        if (p.key == key) return &p.value;
    return nullptr;
}

void LangTable::SetValue(std::string_view key, std::string_view text) {
    for (PairStr& p : strings)
        if (p.key == key) {
            p.value = text;
            return;
        }
    strings.push_back({std::string(key), std::string(text)});
}

} // namespace bd
