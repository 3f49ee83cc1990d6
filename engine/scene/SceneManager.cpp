#include "engine/scene/SceneManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <deque>
#include <map>
#include <vector>

namespace bd {

namespace {

struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};

struct Pending {
    std::shared_ptr<AsyncOperation> op;
    int frames = 0;
};

struct State {
    std::map<int, SceneEntry> scenes;
    std::deque<Pending> pending;
    std::vector<std::pair<int, SceneManager::LoadedListener>> listeners;
    int nextListener = 1;
    int loadFrames = 3;
    bool hooked = false;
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
    World::Get().AddResetListener([] { SceneManager::Reset(); });
}

void Activate(int index) {
    State& s = S();
    auto it = s.scenes.find(index);
    if (it == s.scenes.end()) return;
    World& w = World::Get();
    w.DestroySceneObjects();
    w.currentSceneIndex = index;
    w.BeginInstantiate();
    try {
        if (it->second.builder) it->second.builder();
    } catch (const std::exception& e) {
        Log::Error("Scene " + it->second.name + " failed to build: " + e.what());
    }
    w.EndInstantiate();
    std::string name = it->second.name;
    auto listeners = s.listeners;
    for (auto& [id, fn] : listeners) {
        try {
            fn(index, name);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
}

} // namespace

void SceneManager::RegisterScene(int index, std::string name, Builder builder) {
    EnsureHooked();
    S().scenes[index] = {std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(int index) {
    return S().scenes.count(index) > 0;
}

int SceneManager::IndexOf(std::string_view name) {
    for (auto& [i, e] : S().scenes)
        if (e.name == name) return i;
    return -1;
}

std::string SceneManager::NameOf(int index) {
    auto it = S().scenes.find(index);
    return it == S().scenes.end() ? std::string() : it->second.name;
}

int SceneManager::sceneCount() {
    return static_cast<int>(S().scenes.size());
}

int SceneManager::GetActiveSceneIndex() {
    return World::Get().currentSceneIndex;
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
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex = index;
    S().pending.push_back({op, 0});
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
    Activate(index);
    return true;
}

int& SceneManager::LoadFrames() {
    return S().loadFrames;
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
    Pending& p = s.pending.front();
    ++p.frames;
    int need = std::max(1, s.loadFrames);
    p.op->progress = std::min(0.9f, 0.9f * static_cast<float>(p.frames) / static_cast<float>(need));
    if (p.frames < need || !p.op->allowSceneActivation) return;
    auto op = p.op;
    s.pending.pop_front();
    Activate(op->sceneIndex);
    op->progress = 1.0f;
    op->isDone = true;
}

void SceneManager::Reset() {
    State& s = S();
    s.pending.clear();
}

} // namespace bd
