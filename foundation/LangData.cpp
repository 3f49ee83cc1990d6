/*
 * Describes the serialized fields of LangData, built once on first use. The XML names table and
 * locData fill the two name strings; the Ref members of those names are not listed.
 */
#include "foundation/LangData.h"

namespace bd {

const RecordType<LangData>& LangData::Fields() {
    static const RecordType<LangData> type("LangData", {
                                                           BD_FIELD(LangData, langID),
                                                           BD_FIELD(LangData, systemName),
                                                           {"table", &LangData::tableName},
                                                           {"locData", &LangData::locDataName},
                                                       });
    return type;
}

} // namespace bd
