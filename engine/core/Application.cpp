/*
 * Keeps the process-wide state for quitting, focus, opening links and the cursor. A quit comes
 * from Quit itself or from a signal whose number the handler stores; IsQuitRequested turns that
 * number into a real Quit, so it has to be polled. Links and cursor changes reach the window
 * through function pointers, which are not called while headless.
 */
#include "engine/core/Application.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <cctype>
#include <csignal>

namespace bd {

static bool g_quit = false;
// The signal that asked the game to stop; 0 for none.
static volatile std::sig_atomic_t g_signal = 0;
bool Application::isFocused = true;
bool Application::isHeadless = true;
bool Cursor::visible = true;
void (*Application::urlOpener)(std::string_view) = nullptr;
void (*Application::cursorShower)(bool) = nullptr;

namespace {

// The state the window was last given; none before the first frame with a window.
int g_shownCursor = -1;

// The first Cursor::Apply adds the hook, and from then on the cursor is checked at the end of each
// frame.
void EnsureCursorHook() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    World::Get().AddHook(FramePhase::EndOfFrame, [] { Cursor::Apply(); });
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

} // namespace

void Application::Quit() {
    if (g_quit) return;
    // Set before the broadcast, so a listener that calls Quit again returns at once.
    g_quit = true;
    World::Get().BroadcastQuit();
}

bool Application::IsQuitRequested() {
    if (g_signal != 0 && !g_quit) {
        Log::Info("Application: stopping on signal " + std::to_string(g_signal));
        Quit();
    }
    return g_quit;
}
void Application::ClearQuitRequest() {
    g_quit = false;
    // Left in place, the old signal would start a new quit at the next IsQuitRequested.
    g_signal = 0;
}

void Application::CatchQuitSignals() {
    struct sigaction sa {};
    // The first signal asks for a quit; a second one, with the default action back, ends the game.
    sa.sa_handler = [](int sig) { g_signal = sig; };
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

void Application::SetFocus(bool focused) {
    if (isFocused == focused) return;
    isFocused = focused;
    World::Get().BroadcastFocus(focused);
}

bool Application::IsOpenableURL(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else
        return false;
    if (rest.empty() || rest[0] == '/') return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

void Application::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        Log::Warning("Open URL refused (only http and https links open): " + std::string(url));
        return;
    }
    Log::Info("Open URL: " + std::string(url));
    if (urlOpener && !isHeadless) urlOpener(url);
}

void Cursor::Apply() {
    EnsureCursorHook();
    if (!Application::cursorShower || Application::isHeadless) return;
    const int want = visible ? 1 : 0;
    // The window is called only on a change. The starting -1 matches neither state, so the first
    // call with a window gets through.
    if (want == g_shownCursor) return;
    g_shownCursor = want;
    Application::cursorShower(visible);
}

} // namespace bd
