#pragma once

#include <string>
#include <string_view>

namespace bd {

// The running application: quit request, focus, cursor and URLs.
class Application final {
public:
    // Asks the frame loop to stop after this frame; components get OnApplicationQuit.
    static void Quit();
    static bool IsQuitRequested();
    static void ClearQuitRequest();
    // SIGTERM, SIGINT and SIGHUP ask for a quit, seen by the next IsQuitRequested(), so that the frame
    // loop ends and the game saves as on any other way out. A second signal ends the game at once.
    static void CatchQuitSignals();

    static bool isFocused;
    // Delivers a change of focus (window focus, minimise) to every component.
    static void SetFocus(bool focused);

    // Opens an http or https link in the user's browser; any other scheme, or a link with spaces or
    // control characters, is refused and logged. Headless runs only log it.
    static void OpenURL(std::string_view url);
    // Whether OpenURL would hand the link on.
    static bool IsOpenableURL(std::string_view url);
    // Set by the windowed backend to open URLs and show or hide the cursor for real.
    static void (*urlOpener)(std::string_view url);
    static void (*cursorShower)(bool visible);
    static bool isHeadless;
};

// The mouse cursor over the window; a change reaches the window at the end of the frame.
struct Cursor {
    static bool visible;
    // Hands the state on to the window when it changed; the frame hook calls it.
    static void Apply();
};

} // namespace bd
