/*
 * Keeps a table of scene builders and replaces the running scene with a newly built one, either
 * within one call or over several frames. An asynchronous load joins a queue; the after-update
 * hook builds the front entry step by step into a World stage, and the scene-switch hook later
 * destroys the old objects and commits that stage. Both hooks look no further than the front
 * entry, so loads finish in the order they were asked for. Everything is shared through one
 * function-local State, and a failing build step is logged without ending the load.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <chrono>
#include <deque>
#include <map>

namespace bd {

namespace {

using Clock = std::chrono::steady_clock;

struct SceneEntry {
    std::string name;
    SceneManager::StepsBuilder steps;
    SceneManager::Preparer prepare;
};

struct Pending {
    std::shared_ptr<AsyncOperation> op;
    World::Stage stage;
    std::vector<SceneManager::Step> steps;
    size_t next = 0;
    // Tells a load whose step list has not been asked for yet from one whose builder answered no
    // steps; both have an empty vector.
    bool begun = false;
};

struct State {
    std::map<int, SceneEntry> scenes;
    std::deque<std::unique_ptr<Pending>> pending;
    std::vector<std::pair<int, SceneManager::LoadedListener>> listeners;
    int nextListener = 1;
    double stepBudget = SceneManager::kEveryStep;
    std::function<void()> stepHook;
    bool hooked = false;
    // Set while SwitchIfReady swaps scenes, so a nested call during the destroying or committing
    // returns at once.
    bool switching = false;
    int building = -1; // the scene whose build step runs, -1 outside one
    int prepared = -1; // the scene prepared for its coming load, -1 for none
};

State& S() {
    static State s;
    return s;
}

void EnsureHooked() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    World::Get().AddHook(FramePhase::AfterUpdate, [] { SceneManager::Tick(); });
    World::Get().AddHook(FramePhase::SceneSwitch, [] { SceneManager::SwitchIfReady(); });
    World::Get().AddResetListener([] { SceneManager::Reset(); });
}

// The empty string is static because the result is a reference and must outlive the call for
// unknown indices.
const std::string& NameOrEmpty(int index) {
    static const std::string none;
    auto it = S().scenes.find(index);
    return it == S().scenes.end() ? none : it->second.name;
}

// Runs `fn`, logging a failure as the scene's; answers the seconds it took.
double RunStep(int index, const std::function<void()>& fn) {
    const auto start = Clock::now();
    // Restores the previous index instead of -1, so a step that itself builds another scene gets
    // its own index back afterwards.
    struct Building {
        int saved;
        explicit Building(int index) : saved(S().building) { S().building = index; }
        ~Building() { S().building = saved; }
    } building(index);
    try {
        if (fn) fn();
    } catch (const std::exception& e) {
        Log::Error("Scene " + NameOrEmpty(index) + " failed to build: " + e.what());
    } catch (...) {
        Log::Error("Scene " + NameOrEmpty(index) + " failed to build");
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void NoteStep(AsyncOperation& op, double seconds) {
    if (seconds > op.longestStep) op.longestStep = seconds;
}

// The builder runs through RunStep too, so it sees the scene as the one being built, and if it
// throws the load goes on with an empty list.
std::vector<SceneManager::Step> StepsOf(int index) {
    std::vector<SceneManager::Step> steps;
    auto it = S().scenes.find(index);
    if (it == S().scenes.end() || !it->second.steps) return steps;
    RunStep(index, [&] { steps = it->second.steps(); });
    return steps;
}

void TellLoaded(int index) {
    const std::string name = NameOrEmpty(index);
    // Iterates over a copy, since a listener may add or remove listeners; one removed during the
    // round is still called in it.
    auto listeners = S().listeners;
    for (auto& [id, fn] : listeners) {
        try {
            fn(index, name);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
}

void UpdateProgress(Pending& p) {
    AsyncOperation& op = *p.op;
    const size_t n = p.steps.size();
    op.stepsDone = static_cast<int>(p.next);
    op.stepCount = static_cast<int>(n) + 1;
    op.progress = n == 0 ? 0.9f : 0.9f * static_cast<float>(p.next) / static_cast<float>(n);
}

} // namespace

void SceneManager::RegisterScene(int index, std::string name, Builder builder) {
    // The builder is copied into a fresh one-step list for each build, so the scene can be loaded
    // again.
    RegisterSteppedScene(index, std::move(name),
                         [builder = std::move(builder)] { return std::vector<Step>{builder}; });
}

void SceneManager::RegisterSteppedScene(int index, std::string name, StepsBuilder steps, Preparer prepare) {
    EnsureHooked();
    S().scenes[index] = {std::move(name), std::move(steps), std::move(prepare)};
    // A new registration brings its own preparer, which the old mark would cause to be skipped.
    if (S().prepared == index) S().prepared = -1;
}

void SceneManager::PrepareScene(int index) {
    State& s = S();
    auto it = s.scenes.find(index);
    if (it == s.scenes.end() || s.prepared == index) return;
    // Marked before the preparer runs, so a nested call for the same scene returns. Just one index
    // is remembered: preparing scene 2 after scene 1 makes scene 1 prepare again.
    s.prepared = index;
    if (it->second.prepare) RunStep(index, it->second.prepare);
}

void SceneManager::PrepareScene(std::string_view name) {
    const int index = IndexOf(name);
    if (index >= 0) PrepareScene(index);
}

void SceneManager::ClearScenes() {
    State& s = S();
    s.scenes.clear();
    // Takes the default from a fresh State, so the initial value is written in one place.
    // Listeners and queued loads are left alone.
    s.stepBudget = State{}.stepBudget;
    s.stepHook = nullptr;
    s.prepared = -1;
}

bool SceneManager::HasScene(int index) {
    return S().scenes.count(index) > 0;
}

// The map is ordered by index, so of two scenes with the same name the lowest index is found.
int SceneManager::IndexOf(std::string_view name) {
    for (auto& [i, e] : S().scenes)
        if (e.name == name) return i;
    return -1;
}

std::string SceneManager::NameOf(int index) {
    return NameOrEmpty(index);
}

int SceneManager::sceneCount() {
    return static_cast<int>(S().scenes.size());
}

int SceneManager::GetActiveSceneIndex() {
    return World::Get().currentSceneIndex;
}

int SceneManager::GetBuildingSceneIndex() {
    return S().building >= 0 ? S().building : GetActiveSceneIndex();
}

std::string SceneManager::GetActiveSceneName() {
    return NameOf(GetActiveSceneIndex());
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    EnsureHooked();
    if (!HasScene(index)) {
        Log::Error("Scene " + std::to_string(index) + " is not registered");
        return nullptr;
    }
    PrepareScene(index);
    // Cleared once the load is queued, so a later load of the same scene runs its preparer again.
    S().prepared = -1;
    auto p = std::make_unique<Pending>();
    p->op = std::make_shared<AsyncOperation>();
    p->op->sceneIndex = index;
    auto op = p->op;
    S().pending.push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene " + std::string(name) + " is not registered");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

bool SceneManager::LoadSceneNow(int index) {
    EnsureHooked();
    if (!HasScene(index)) return false;
    World& w = World::Get();
    // Checked before anything is destroyed, so a refused call leaves the running scene as it was.
    if (w.IsStaging()) {
        Log::Error("Scene " + NameOf(index) + " cannot load while another is being built");
        return false;
    }
    w.DestroySceneObjects();
    w.currentSceneIndex = index;
    w.BeginInstantiate();
    for (const Step& step : StepsOf(index))
        RunStep(index, step);
    w.EndInstantiate();
    TellLoaded(index);
    return true;
}

double& SceneManager::StepBudget() {
    return S().stepBudget;
}

void SceneManager::SetStepHook(std::function<void()> hook) {
    S().stepHook = std::move(hook);
}

int SceneManager::AddSceneLoadedListener(LoadedListener fn) {
    EnsureHooked();
    int id = S().nextListener++;
    S().listeners.emplace_back(id, std::move(fn));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    auto& l = S().listeners;
    for (auto it = l.begin(); it != l.end(); ++it)
        if (it->first == id) {
            l.erase(it);
            return;
        }
}

void SceneManager::Tick() {
    State& s = S();
    if (s.pending.empty()) return;
    Pending* p = s.pending.front().get();
    World& w = World::Get();
    // Also stops a build step that calls Tick from starting another step inside itself.
    if (w.IsStaging()) return;
    const int index = p->op->sceneIndex;
    const auto start = Clock::now();
    auto spent = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    if (!p->begun) {
        p->begun = true;
        p->stage = w.NewStage(index);
        w.BeginStaging(p->stage);
        p->steps = StepsOf(index);
        w.EndStaging(p->stage);
    }
    // One step at least, more while the frame's budget lasts.
    const bool everyStep = s.stepBudget == kEveryStep;
    bool first = true;
    // Time counts from the start of Tick, including the builder call. With a budget of 0.004 and
    // steps of 0.003 seconds, the second starts at 0.003 and the third waits for the next frame.
    while (p->next < p->steps.size() && (first || everyStep || spent() < s.stepBudget)) {
        first = false;
        // Moved into a local so the callable stays alive while it runs, even if it clears the
        // queue and thereby frees the Pending and its list.
        Step step = std::move(p->steps[p->next]);
        if (s.stepHook) s.stepHook();
        w.BeginStaging(p->stage);
        const double took = RunStep(index, step);
        // The step may have cleared the loads (a world reset).
        if (s.pending.empty() || s.pending.front().get() != p) return;
        // Staging is closed after each step, so the old scene's code that runs between steps is
        // outside it.
        w.EndStaging(p->stage);
        NoteStep(*p->op, took);
        ++p->next;
    }
    UpdateProgress(*p);
}

void SceneManager::SwitchIfReady() {
    State& s = S();
    if (s.switching || s.pending.empty()) return;
    Pending* p = s.pending.front().get();
    // A load held back by allowSceneActivation also holds those queued behind it.
    if (!p->begun || p->next < p->steps.size() || !p->op->allowSceneActivation) return;
    // Owned locally from here, so a Reset during the switch cannot free the stage being committed.
    std::unique_ptr<Pending> done = std::move(s.pending.front());
    s.pending.pop_front();
    s.switching = true;
    World& w = World::Get();
    const int index = done->op->sceneIndex;
    const auto start = Clock::now();
    w.DestroySceneObjects();
    w.currentSceneIndex = index;
    w.CommitStage(done->stage);
    NoteStep(*done->op, std::chrono::duration<double>(Clock::now() - start).count());
    s.switching = false;
    done->op->stepsDone = done->op->stepCount = static_cast<int>(done->steps.size()) + 1;
    done->op->progress = 1.0f;
    // Set before the listeners are told, so they find the operation finished.
    done->op->isDone = true;
    TellLoaded(index);
}

// Abandoned operations keep isDone false for whoever still holds them; registered scenes and
// listeners stay.
void SceneManager::Reset() {
    State& s = S();
    s.pending.clear();
    s.switching = false;
}

} // namespace bd
