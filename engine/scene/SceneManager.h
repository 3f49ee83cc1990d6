#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// Progress of an asynchronous scene load.
struct AsyncOperation {
    float progress = 0; // 0..0.9 while loading (the share of build steps done), 1 when done
    bool isDone = false;
    bool allowSceneActivation = true; // while false a built scene waits at 0.9
    int sceneIndex = -1;
    // Build steps done and to do (the scene's waking counts as one more), and the longest one in seconds.
    int stepsDone = 0;
    int stepCount = 0;
    double longestStep = 0;
};

// Scenes registered by index and name as builders; one scene is active at a time.
class SceneManager final {
public:
    using Builder = std::function<void()>;
    using Step = std::function<void()>;
    // Answers the steps of one build, called when that build begins; steps may share state through it.
    using StepsBuilder = std::function<std::vector<Step>()>;
    using LoadedListener = std::function<void(int index, const std::string& name)>;

    // A scene built by one call.
    static void RegisterScene(int index, std::string name, Builder builder);
    // Starts work a build will need on worker threads (its art); runs on the main thread.
    using Preparer = std::function<void()>;

    // A scene built by several steps, run over several frames when loaded asynchronously; `prepare`
    // is run by PrepareScene.
    static void RegisterSteppedScene(int index, std::string name, StepsBuilder steps,
                                     Preparer prepare = nullptr);
    static bool HasScene(int index);
    // Forgets every registered scene and puts the step budget and hook back, as the program starts.
    static void ClearScenes();
    static int IndexOf(std::string_view name); // -1 when unknown
    static std::string NameOf(int index);
    static int sceneCount();

    static int GetActiveSceneIndex();
    static std::string GetActiveSceneName();
    // The scene being built while one of its build steps runs, else the active one.
    static int GetBuildingSceneIndex();

    // Builds the scene over the next frames beside the running one, which goes on until the new one is
    // built; then, at the end of a frame, the old scene's objects (but kept ones) are destroyed and the
    // new ones woken. Loads asked while one runs follow in turn. Answers null for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Runs the scene's preparer ahead of its load (a loading screen, as it appears), once until that
    // load; LoadSceneAsync runs it when nothing did. Unknown scenes are ignored.
    static void PrepareScene(int index);
    static void PrepareScene(std::string_view name);
    // Replaces the scene at once (start-up and tests; not from inside a component callback).
    static bool LoadSceneNow(int index);

    // Seconds of a frame after which no further build step starts (at least one runs each frame);
    // 0: one step a frame. The default, kEveryStep, runs every step in the frame the load begins and
    // reads no clock, so the frames a load takes never depend on how fast the machine is; a frame
    // loop that runs in real time sets a time.
    static constexpr double kEveryStep = std::numeric_limits<double>::infinity();
    static double& StepBudget();
    // Run before every build step; tests slow the steps with it as a busy machine would.
    static void SetStepHook(std::function<void()> hook);

    static int AddSceneLoadedListener(LoadedListener fn);
    static void RemoveSceneLoadedListener(int id);

    // Runs build steps of the pending load; called by the frame loop after Update.
    static void Tick();
    // Switches to a built scene; called by the frame loop at the end of the frame.
    static void SwitchIfReady();
    static void Reset();
};

} // namespace bd
