#pragma once

#include <string>

namespace bd {

// The executable's frame loops around the engine: a window, or an offscreen picture.
class Runner final {
public:
    // `level` > 0 starts that level directly; 0 starts the game in its root scene.
    // Opens the window with the game and runs until it is closed (or `frames` frames, if >= 0).
    // Answers the exit code: 0, or 1 when no window could be made.
    static int RunWindow(int frames, int level);
    // Renders `frames` frames offscreen (at least 1) and writes the last one to `file` as PNG.
    // Answers 0, or 1 when the picture could not be made or written.
    static int RunScreenshot(const std::string& file, int frames, int level);
    // Runs `frames` frames with no window, sound or input devices. Answers 0.
    static int RunHeadless(int frames, int level);
};

} // namespace bd
