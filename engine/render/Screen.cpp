/*
 * Holds the window state in static values and routes size changes either to the installed handler
 * or straight into those values.
 */
#include "engine/render/Screen.h"

namespace bd {

int Screen::width = 1024;
int Screen::height = 768;
float Screen::dpi = 0;
bool Screen::fullScreen = false;
int Screen::sleepTimeout = -2;
std::vector<Resolution> Screen::resolutions;
Resolution Screen::currentResolution{1024, 768, 60};
std::function<void(int, int, bool)> Screen::resolutionRequest;

void Screen::SetResolution(int w, int h, bool full) {
    if (w <= 0 || h <= 0) return;
    // With a handler, nothing is stored here; width, height and fullScreen keep their old values
    // until written elsewhere.
    if (resolutionRequest) {
        resolutionRequest(w, h, full);
        return;
    }
    SetSize(w, h);
    fullScreen = full;
}

void Screen::SetFullScreen(bool full) {
    if (full == fullScreen) return;
    SetResolution(width, height, full);
}

void Screen::SetSize(int w, int h) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
}

// Repeats the initialisers above, so change both together.
void Screen::Reset() {
    width = 1024;
    height = 768;
    dpi = 0;
    fullScreen = false;
    sleepTimeout = -2;
    resolutions.clear();
    currentResolution = {1024, 768, 60};
    resolutionRequest = nullptr;
}

} // namespace bd
