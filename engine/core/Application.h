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

    static bool isFocused;
    // Delivers a change of focus (window focus, minimise) to every component.
    static void SetFocus(bool focused);

    // Opens a web page in the user's browser; headless runs only log it.
    static void OpenURL(std::string_view url);
    // Set by the windowed backend to open URLs for real.
    static void (*urlOpener)(std::string_view url);
    static bool isHeadless;
};

struct Cursor {
    static bool visible;
};

} // namespace bd
