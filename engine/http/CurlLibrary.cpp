/*
 * Opens the system's libcurl at run time and fills a table of function pointers from it. Get does
 * this once per run and hands out the same table or the same failure afterwards.
 */
#include "engine/http/CurlLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace bd {

namespace {

// The library's name with its ABI version, as the system's loader finds it.
constexpr const char* kSoname = "libcurl.so.4";

using Loaded = LoadedLibrary<CurlLibrary>;

Loaded Open() {
    Loaded l;
    SharedLibrary so;
    if (!so.Open(kSoname, l.why)) return l;
    CurlLibrary& c = l.lib;
    bool ok = so.Find("curl_global_init", c.globalInit, l.why);
    // Find stands before "&& ok" so that it runs even after an earlier miss; the other way round,
    // the first missing symbol would skip the remaining lookups.
    ok = so.Find("curl_easy_init", c.easyInit, l.why) && ok;
    ok = so.Find("curl_easy_setopt", c.easySetopt, l.why) && ok;
    ok = so.Find("curl_easy_getinfo", c.easyGetinfo, l.why) && ok;
    ok = so.Find("curl_easy_cleanup", c.easyCleanup, l.why) && ok;
    ok = so.Find("curl_easy_strerror", c.easyStrerror, l.why) && ok;
    ok = so.Find("curl_multi_init", c.multiInit, l.why) && ok;
    ok = so.Find("curl_multi_add_handle", c.multiAddHandle, l.why) && ok;
    ok = so.Find("curl_multi_remove_handle", c.multiRemoveHandle, l.why) && ok;
    ok = so.Find("curl_multi_perform", c.multiPerform, l.why) && ok;
    ok = so.Find("curl_multi_info_read", c.multiInfoRead, l.why) && ok;
    ok = so.Find("curl_multi_poll", c.multiPoll, l.why) && ok;
    ok = so.Find("curl_multi_wakeup", c.multiWakeup, l.why) && ok;
    ok = so.Find("curl_multi_cleanup", c.multiCleanup, l.why) && ok;
    // A partly filled table is not usable: the library is closed and l.ok is not set.
    if (!ok) {
        so.Close();
        return l;
    }
    // Kept open for the rest of the run: transfers may still be finishing at exit.
    if (c.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        l.why = std::string(kSoname) + ": global initialisation failed";
        return l;
    }
    l.ok = true;
    return l;
}

} // namespace

const CurlLibrary* CurlLibrary::Get(std::string* why) {
    // A static local is initialised once even when several threads arrive together, which also
    // keeps curl_global_init to a single call. A failed open is not tried again.
    static const Loaded loaded = Open();
    return loaded.Get(why);
}

} // namespace bd
