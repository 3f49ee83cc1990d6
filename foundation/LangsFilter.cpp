/*
 * Narrows and reorders the languages of LocDB for selection. remap turns a position in the
 * filtered list into an index in db_.langs, and the methods taking a position translate through
 * it, while the current language itself stays in LocDB.
 */
#include "foundation/LangsFilter.h"

#include "engine/files/Files.h"
#include "foundation/LocDB.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace bd {

namespace {

// A filter file is a short list of names.
constexpr size_t kMaxFilterBytes = 64 * 1024;

bool IsSeparator(char c) {
    return c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

LangsFilter::LangsFilter(LocDB& db) : db_(db) {
    remap.resize(db_.langs.size());
    // Starts with every language in its own order, which remains in force when the file cannot be
    // read.
    std::iota(remap.begin(), remap.end(), 0);
    if (std::optional<std::string> text = Files::Data().ReadText(kFileName, kMaxFilterBytes)) Apply(*text);
}

// The order of the text becomes the order of positions and unknown names are dropped. With
// languages RU, EN, DE the text "EN, XX RU" gives remap {1, 0}.
void LangsFilter::Apply(std::string_view text) {
    std::vector<int> found;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSeparator(text[i]))
            ++i;
        size_t start = i;
        while (i < text.size() && !IsSeparator(text[i]))
            ++i;
        // Separators at the end of the text leave an empty name.
        if (i == start) continue;
        std::string_view name = text.substr(start, i - start);
        for (size_t l = 0; l < db_.langs.size(); ++l)
            if (db_.langs[l].langID == name) {
                found.push_back(static_cast<int>(l));
                break;
            }
    }
    // A text without any known name keeps the former list, so it cannot leave nothing to select.
    if (!found.empty()) remap = std::move(found);
}

int LangsFilter::GetCurLangIndex() const {
    auto it = std::find(remap.begin(), remap.end(), db_.currentLangIndex);
    return it == remap.end() ? -1 : static_cast<int>(it - remap.begin());
}

std::string LangsFilter::GetLangName(int position) const {
    if (position < 0 || position >= GetLangsCount()) return {};
    int index = remap[position];
    return index >= 0 && index < static_cast<int>(db_.langs.size()) ? db_.langs[index].langID : std::string();
}

void LangsFilter::SwitchLang(int position) {
    if (position < 0 || position >= GetLangsCount())
        throw std::runtime_error("[Localization] Invalid language index switch to: " +
                                 std::to_string(position));
    db_.SwitchLang(remap[position]);
}

void LangsFilter::NextLang() {
    if (remap.empty()) return;
    int cur = GetCurLangIndex();
    // A current language outside the filter leads to position 0; with three positions, 2 wraps to
    // 0.
    SwitchLang(cur < 0 ? 0 : (cur + 1) % GetLangsCount());
}

} // namespace bd
