#pragma once

#include <memory>
#include <string>

namespace bd {

struct LevelSource;
struct SpecialLevelSource;

// The level scenes, registered with the scene manager: scene levels 1 to 91 at the scene index of
// their level number (level 1 at the game's first level scene index), each built from its
// source; the special levels 135, 152, 165 and 177 whose source is built in, at scene indices 100
// to 103; "EmptyLevel", which builds the blob level the blob loader holds (or a level file); and
// "EmptyNetLevel", the same for the network duel.
class LevelScenes final {
public:
    LevelScenes() = delete;

    static constexpr int kLastSceneLevel = 91;
    // After the special levels' scenes.
    static constexpr int kEmptyLevelSceneIndex = 190;
    static constexpr const char* kEmptyLevelScene = "EmptyLevel";
    // The network duel's blob level: the same with the turn timers and the chat.
    static constexpr int kEmptyNetLevelSceneIndex = 191;
    static constexpr const char* kEmptyNetLevelScene = "EmptyNetLevel";

    // Registers every level scene and the templates they use; later calls re-register only when
    // the game manager's numbering moved the indexes.
    static void Register();
    // A scene level whose built-in blob exists, a special level whose source is built in, or a blob
    // level (92 on) whose blob loads.
    static bool HasLevel(int levelNum);
    // The scene index of a level: its own for scene levels, "EmptyLevel"'s for blob levels; -1 for a
    // level that is neither.
    static int SceneIndexOf(int levelNum);
    // "lv" + the level number for scene and special levels, "EmptyLevel" for the others.
    static std::string SceneNameOf(int levelNum);
    // The source "EmptyLevel" builds in place of the blob loader's current blob; null to clear. Each
    // setting, null too, clears the other file source.
    static void SetFileSource(std::shared_ptr<const LevelSource> source);
    // The same for a special level file.
    static void SetSpecialFileSource(std::shared_ptr<const SpecialLevelSource> source);
};

} // namespace bd
