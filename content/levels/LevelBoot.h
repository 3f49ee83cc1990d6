#pragma once

#include "level/LevelState.h"

#include <string>

namespace bd {

// Starts a level directly (`beadline --level N`), as the editor's start button does: the game's
// start from the root scene when no game manager runs yet, then, once the game manager has
// started, the play-level state's LoadAndPlayLevel from the root state (a level file: the empty
// level scene, which builds the file). Tells when the level's result is known and what it was.
class LevelBoot final {
public:
    LevelBoot() = delete;

    // Call once before the frames run (not from inside a component callback). False when the
    // level has no scene or the game could not start; the reason is logged.
    static bool StartLevel(int n);
    // The same for a level file (`beadline --level-file PATH`): a plain XML source or a .lb blob,
    // checked whole first. False, with the reason in `error`, for a bad file.
    static bool StartLevelFile(const std::string& path, std::string* error);
    // The level number a file stands for: N for "Level<N>.xml" or "Level<N>.lb", else 1. A file whose
    // number is not a level's plays as level 1, with a warning.
    static int LevelNumberOfFile(const std::string& path);
    // The last of the numbered levels (1 to it exist, the special levels among them).
    static int LastLevel();
    // Whether level `n` exists: one of the numbered levels or a built special level.
    static bool HasLevelNumber(int n);
    // The levels that exist, for messages: "1 to 180" (with the special levels above a gap listed
    // after it).
    static std::string LevelRange();
    // Asks the application to quit once the result is known and the next frame has run (headless
    // runs).
    static void SetQuitWhenOver(bool quit);

    // The level was handed to the result screen (or could not start).
    static bool IsOutroOver();
    // "level N: RESULT" with the result's name (NONE while the level runs).
    static std::string ResultText();
    // "level N: UNFINISHED": the run stopped before the level ended.
    static std::string UnfinishedText();
    static LevelState::Result Result();

    // From the play-level state when it hands the level to the result screen: the level ended with
    // `result`.
    static void ReportEnd(int levelNum, LevelState::Result result);
    // The name of a result: "NONE", "WIN", "LOOSE", "BOTH_DIED".
    static const char* ResultName(LevelState::Result result);

private:
    static bool StartDriver();
    // The special levels' side: their sources are checked, not their blobs.
    static bool StartSpecialLevel(int n);
    static bool IsSpecialFile(const std::string& path);
    static bool StartSpecialLevelFile(const std::string& path, int n, std::string* error);
};

} // namespace bd
