#pragma once

#include <curl/curl.h>

#include <string>

namespace bd {

// The calls of the system's libcurl, opened on first use so that a run that never asks for the
// network does not map it (and the TLS and directory libraries it pulls in).
struct CurlLibrary {
    CURLcode (*globalInit)(long flags);
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*easyGetinfo)(CURL* easy, CURLINFO info, ...);
    void (*easyCleanup)(CURL* easy);
    const char* (*easyStrerror)(CURLcode code);
    CURLM* (*multiInit)();
    CURLMcode (*multiAddHandle)(CURLM* multi, CURL* easy);
    CURLMcode (*multiRemoveHandle)(CURLM* multi, CURL* easy);
    CURLMcode (*multiPerform)(CURLM* multi, int* running);
    CURLMsg* (*multiInfoRead)(CURLM* multi, int* left);
    CURLMcode (*multiPoll)(CURLM* multi, curl_waitfd extra[], unsigned int count, int timeoutMs, int* ret);
    CURLMcode (*multiWakeup)(CURLM* multi);
    CURLMcode (*multiCleanup)(CURLM* multi);

    // The library, opened (and globally initialised) at the first call; null when it cannot be
    // opened, with the reason in `why`. Any thread.
    static const CurlLibrary* Get(std::string* why = nullptr);
};

} // namespace bd
