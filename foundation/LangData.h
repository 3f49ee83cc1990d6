#pragma once

#include "engine/core/Ref.h"
#include "engine/serial/RecordType.h"
#include "foundation/LangTable.h"
#include "foundation/LocData.h"

#include <string>

namespace bd {

// One language of LocDB. In the XML `table` and `locData` name the two data assets, which LocDB loads.
struct LangData {
    std::string langID;     // e.g. "RU"
    std::string systemName; // the device language that selects it, as Platform::SystemLanguage names it
    std::string tableName;
    std::string locDataName;
    Ref<LangTable> table;
    Ref<LocData> locData;

    static const RecordType<LangData>& Fields();
};

} // namespace bd
