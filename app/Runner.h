#pragma once

#include <string>

namespace bd {

// The executable's frame loops around the engine: a window, or an offscreen picture.
class Runner final {
public:
    // Opens the window with the test scene and runs until it is closed (or `frames` frames, if >= 0).
    // Answers the exit code: 0, or 1 when no window could be made.
    static int RunWindow(int frames);
    // Renders `frames` frames offscreen (at least 1) and writes the last one to `file` as PNG.
    // Answers 0, or 1 when the picture could not be made or written.
    static int RunScreenshot(const std::string& file, int frames);
    // Runs `frames` frames with no window, sound or input devices. Answers 0.
    static int RunHeadless(int frames);
};

} // namespace bd
