#pragma once

#include <string>

namespace bd {

// What the executable starts: a level file, a level by number (> 0), a registered scene by name,
// or the game in its root scene (0).
struct LevelChoice {
    int level = 0;
    std::string file;
    std::string scene;
};

// The executable's frame loops around the engine: a window, or an offscreen picture.
class Runner final {
public:
    // A bad level file or a level that cannot start answers 1 with the reason logged.
    // Opens the window with the game and runs until it is closed (or `frames` frames, if >= 0).
    // Answers the exit code: 0, or 1 when no window could be made.
    static int RunWindow(int frames, const LevelChoice& choice);
    // Renders `frames` frames offscreen (at least 1) and writes the last one to `file` as PNG.
    // Answers 0, or 1 when the picture could not be made or written.
    static int RunScreenshot(const std::string& file, int frames, const LevelChoice& choice);
    // Loads every data file of assets/ the start-up reads; false, with "<file>: <reason>" logged for
    // the first bad one.
    static bool LoadDataFiles();
    // Opens the settings store in the data folder (`typedDir`, the user's --data-dir, or the default
    // one when empty). False, with "--data-dir DIR: reason" or the folder in use logged, when the game
    // must not start: the user's folder cannot be read and written, or another game holds the folder.
    // The default folder unusable plays in memory and tells the player on the first screen.
    static bool OpenDataFolder(const std::string& typedDir);
    // Why `--level n` cannot start: "there is no level n (levels are ...)"; empty for a level that
    // exists, the built-in blob levels among them.
    static std::string LevelProblem(int n);
    // SIGTERM and SIGINT end the frame loop as closing the window does.
    static void CatchQuitSignals();
    // Saves the profile and every setting and closes the store (at exit).
    static void SaveAndClose();
    // Whether `name` is a scene `--scene` can start (the debug scenes are registered first).
    static bool HasScene(const std::string& name);
    // Sets the DRAW_DEBUG tunable for this run when `on`, and the debug layer to the tunable.
    static void SetDrawDebug(bool on);

    // A level's run with no frame count given stops after an hour of play.
    static constexpr int kLevelFrameCap = 216000;
    // The bare game's run with no frame count given.
    static constexpr int kBareFrames = 60;

    // Runs `frames` frames (< 0: the caps above) with no window, sound or input devices; a level
    // quits once its outro is over and prints its result, or "level N: UNFINISHED" when the frames
    // ran out first. Answers 0, or 1 when a level reached kLevelFrameCap unfinished: it never ends.
    static int RunHeadless(int frames, const LevelChoice& choice);
};

} // namespace bd
