#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"

#include <string>
#include <string_view>
#include <vector>

namespace bd {

// One text of a language table.
struct PairStr {
    std::string key;
    std::string value;

    static const RecordType<PairStr>& Fields();
};

// The texts of one language: a data asset such as assets/Lang/EN.xml,
// <LangTable><strings><PairStr><key>K</key><value>Text</value></PairStr>...</strings></LangTable>.
// Keys are unique within a table.
class LangTable final : public Asset {
    BD_TYPE(LangTable, Asset)

public:
    std::vector<PairStr> strings;

    // The value of `key` by linear search; null when absent.
    const std::string* GetValue(std::string_view key) const;
    // Sets `key` to `text`, replacing the value of an existing key, else appending a pair.
    void SetValue(std::string_view key, std::string_view text);

    static const RecordType<LangTable>& Fields();
    void Read(const pugi::xml_node& root) override;
};

} // namespace bd
