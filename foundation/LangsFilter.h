#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bd {

class LocDB;

// The languages the options screens' language button cycles through, in its order. The optional
// file "langs.txt" in the data folder names them by identifier; without it (or when it names no
// language) every language is offered in the order of LocDB.
class LangsFilter final {
public:
    // The file in the data folder.
    static constexpr const char* kFileName = "langs.txt";

    // Reads the filter file for `db`, which outlives the filter.
    explicit LangsFilter(LocDB& db);
    LangsFilter(const LangsFilter&) = delete;
    LangsFilter& operator=(const LangsFilter&) = delete;

    // Makes the remap from the text of a filter file: names separated by commas and white space.
    void Apply(std::string_view text);

    int GetLangsCount() const { return static_cast<int>(remap.size()); }
    // Position of the current language in the remap; -1 when it is not there.
    int GetCurLangIndex() const;
    // Identifier of the language at `position`; empty outside the remap.
    std::string GetLangName(int position) const;
    // Makes the language at `position` current (LocDB::SwitchLang's errors for a bad position).
    void SwitchLang(int position);
    // The next offered language after the current one, wrapping; position 0 when the current one
    // is not offered.
    void NextLang();

    // Language indices in the order offered.
    std::vector<int> remap;

private:
    LocDB& db_;
};

} // namespace bd
