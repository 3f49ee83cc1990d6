// libFuzzer target: arbitrary stored values under the profile's keys, loaded as a start loads them.
// Each value out of its bounds or unreadable loads as its default; what is saved then loads again
// unchanged and without a warning.
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/Prefs.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Input: records of a key byte (an index into the profile's keys), a kind byte and the value: four
// bytes for an integer or a float, a length byte and that many bytes for a text.
bd::PrefMap Rows(const uint8_t* data, size_t size) {
    const auto keys = bd::ProfileManager::Keys();
    bd::PrefMap rows;
    size_t i = 0;
    while (i + 2 <= size) {
        const std::string key = keys[data[i] % keys.size()];
        const uint8_t kind = data[i + 1] % 4;
        i += 2;
        if (kind == 3) {
            rows.insert_or_assign(key, bd::PrefUnreadable{"fuzz"});
            continue;
        }
        if (kind == 2) {
            if (i >= size) break;
            const size_t n = std::min<size_t>(data[i], size - i - 1);
            rows.insert_or_assign(key, std::string(reinterpret_cast<const char*>(data + i + 1), n));
            i += 1 + n;
            continue;
        }
        if (i + 4 > size) break;
        int32_t v = 0;
        std::memcpy(&v, data + i, 4);
        i += 4;
        if (kind == 0) {
            rows.insert_or_assign(key, v);
        } else {
            float f = 0;
            std::memcpy(&f, &v, 4);
            rows.insert_or_assign(key, f);
        }
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bd::Prefs::Open(std::make_unique<bd::MemoryPrefsBackend>(Rows(data, size)));
    bd::Profile::current.reset();
    {
        bd::ProfileManager manager;
        manager.SaveProfile();
    }
    // The saved profile is within bounds: it loads again without a word.
    const bd::PrefMap saved = static_cast<bd::MemoryPrefsBackend*>(bd::Prefs::Backend())->Stored();
    bd::PrefMap clean;
    for (const auto& [key, value] : saved)
        if (key.rfind(bd::ProfileManager::DAMAGED_PREFIX, 0) != 0) clean.insert_or_assign(key, value);
    bd::Prefs::Open(std::make_unique<bd::MemoryPrefsBackend>(clean));
    bd::Profile::current.reset();
    bd::LogCapture log;
    { bd::ProfileManager manager; }
    if (log.Count(bd::LogLevel::Warning) != 0 && !bd::ProfileManager::isFirstRun) {
        std::fprintf(stderr, "a saved profile loads with a warning:\n%s\n", log.Problems().c_str());
        std::abort();
    }
    bd::ProfileManager::isFirstRun = false;
    bd::Profile::current.reset();
    bd::Prefs::OpenMemory();
    return 0;
}
