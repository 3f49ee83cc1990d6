#pragma once

#include <functional>
#include <vector>

namespace bd {

// One display mode of the screen.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    bool operator==(const Resolution&) const = default;
};

// The game's window as the backend reports it: size in pixels, density, full-screen state.
// Set by the render backend; tests set it through SetSize and friends.
class Screen final {
public:
    static int width;  // pixels of the drawable area (1024 until a backend reports one)
    static int height; // pixels (768 until a backend reports one)
    static float dpi;  // dots per inch; 0 when unknown
    static bool fullScreen;
    static int sleepTimeout; // seconds before the display may dim: -1 never, -2 the system setting
    // Display modes of the screen, largest first; empty when unknown (no display).
    static std::vector<Resolution> resolutions;
    // The display's present mode (the desktop mode for a window).
    static Resolution currentResolution;

    // Asks the backend for a new window size and full-screen state; the size is seen once the backend
    // reports it (usually the next frame). Without a backend, the values apply at once.
    static void SetResolution(int w, int h, bool full);
    // Switches full screen on or off through the backend (or at once without one).
    static void SetFullScreen(bool full);

    // Sets the reported size (backends, tests).
    static void SetSize(int w, int h);
    // Back to the defaults (1024 x 768, dpi 0, windowed, no modes, no request handler).
    static void Reset();

    // The backend's handler of resolution requests; null without a window.
    static std::function<void(int w, int h, bool full)> resolutionRequest;
};

} // namespace bd
