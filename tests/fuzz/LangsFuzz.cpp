// libFuzzer target: arbitrary text as the data folder's "langs.txt". The filter it makes offers only
// languages the game has, and always at least one.
#include "engine/files/Files.h"
#include "foundation/LangsFilter.h"
#include "foundation/LocDB.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bd::LocDB* db = [] {
        // No real data folder: the filter reads only the fuzzer's text.
        bd::Files::SetDataRoot("/nonexistent/bd-fuzz-data");
        auto* d = new bd::LocDB();
        for (const char* id : {"EN", "RU", "DE"}) {
            bd::LangData lang;
            lang.langID = id;
            d->langs.push_back(lang);
        }
        d->currentLangIndex = 1;
        return d;
    }();
    bd::LangsFilter filter(*db);
    filter.Apply(std::string_view(reinterpret_cast<const char*>(data), size));
    if (filter.GetLangsCount() < 1) std::abort();
    for (int i = 0; i < filter.GetLangsCount(); ++i)
        if (filter.GetLangName(i).empty()) std::abort();
    const int current = filter.GetCurLangIndex();
    if (current < -1 || current >= filter.GetLangsCount()) std::abort();
    return 0;
}
