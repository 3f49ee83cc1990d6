#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace bd {

// Progress of an asynchronous scene load.
struct AsyncOperation {
    float progress = 0; // 0..0.9 while loading, 1 when done
    bool isDone = false;
    bool allowSceneActivation = true; // while false the load waits at 0.9
    int sceneIndex = -1;
};

// Scenes registered by index and name as builders; one scene is active at a time.
class SceneManager final {
public:
    using Builder = std::function<void()>;
    using LoadedListener = std::function<void(int index, const std::string& name)>;

    static void RegisterScene(int index, std::string name, Builder builder);
    static bool HasScene(int index);
    static int IndexOf(std::string_view name); // -1 when unknown
    static std::string NameOf(int index);
    static int sceneCount();

    static int GetActiveSceneIndex();
    static std::string GetActiveSceneName();

    // Starts loading over the next frames; the old scene's objects (but kept ones) go when it activates.
    // Answers null for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Replaces the scene at once (start-up and tests; not from inside a component callback).
    static bool LoadSceneNow(int index);

    // Frames an asynchronous load takes before it may activate.
    static int& LoadFrames();

    static int AddSceneLoadedListener(LoadedListener fn);
    static void RemoveSceneLoadedListener(int id);

    // Advances pending loads; called by the frame loop.
    static void Tick();
    static void Reset();
};

} // namespace bd
