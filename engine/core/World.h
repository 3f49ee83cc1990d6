#pragma once

#include "engine/core/GameObject.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// Points of the frame at which engine modules hook in.
enum class FramePhase {
    FixedStep,   // after each round of FixedUpdate (physics)
    AfterUpdate, // after Update, before routines
    AfterLateUpdate,
    GUI,     // the immediate-mode GUI passes
    Pointer, // pointer reports to colliders, after the GUI took what it wanted
    Render,
    EndOfFrame,  // after end-of-frame routines, before deferred destroys
    SceneSwitch, // after deferred destroys: the last point of the frame
    Count
};

// Every scene object and the frame loop that drives them. Main thread only.
class World final {
public:
    static World& Get();

    // Destroys every object at once and clears routines, invokes, time and scenes (tests, shutdown).
    static void Reset();

    // One frame: `dt` of game frame time (before the time scale) and `realDt` of real time.
    void Step(float dt, float realDt);
    void Step(float dt) { Step(dt, dt); }

    // Destroys at the end of the frame; the object stops being updated at once.
    static void Destroy(Object* obj, float delay = 0);
    static void Destroy(GameObject* obj, float delay = 0) { Destroy(static_cast<Object*>(obj), delay); }
    // Keeps a root object (and its children) across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    template <class T> static T* FindObjectOfType(bool includeInactive = false) {
        if (T::StaticType().live == 0) return nullptr;
        for (auto& go : Get().objects_) {
            if (!Get().Visible(*go) || go->IsDestroying() || (!includeInactive && !go->activeInHierarchy()))
                continue;
            if (T* c = go->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        if (T::StaticType().live == 0) return out;
        for (auto& go : Get().objects_) {
            if (!Get().Visible(*go) || go->IsDestroying() || (!includeInactive && !go->activeInHierarchy()))
                continue;
            for (T* c : go->GetComponents<T>())
                out.push_back(c);
        }
        return out;
    }
    // First active object with this name; a path "a/b" walks children.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Objects in creation order, including inactive and destroying ones.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    size_t ObjectCount() const { return objects_.size(); }

    // Module hooks; the id removes them.
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);
    // Called by Reset, so modules can drop their own state.
    int AddResetListener(std::function<void()> fn);

    // Runs a callback of `c`, logging an exception with the object's name instead of passing it on.
    template <class F> static void SafeCall(Component* c, const char* what, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            ReportFailure(c, e.what());
        } catch (...) {
            ReportFailure(c, (std::string("unknown failure in ") + what).c_str());
        }
    }
    // Logs a failure of a component's callback.
    static void ReportFailure(Component* c, const char* message);
    // Active, enabled components whose OnGUI is not known to be empty, in call order.
    void CollectGUIComponents(std::vector<Component*>& out) const;
    // Delivers application focus, pause and quit to every component.
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Suspends Awake until the end of an instantiation, so a template's fields are set first.
    void BeginInstantiate();
    void EndInstantiate();
    bool InInstantiate() const { return batchDepth_ > 0; }
    // Objects made after a mark can be taken back at once, unwoken (a template that failed half-way).
    uint64_t CreationMark() const { return nextCreation_; }
    // Changes whenever a search by type could find something it did not find before: an object or
    // component added, activity or parent changed, a stage begun, ended or committed, an object kept.
    // Process-wide, never repeats, so a remembered miss stays valid only while it is unchanged.
    static uint64_t LookupStamp() { return lookupStamp_; }
    static void TouchLookups() { ++lookupStamp_; }
    void DiscardCreatedSince(uint64_t mark);

    // Destroys everything not kept across loads at once (scene replace); staged objects stay.
    void DestroySceneObjects();
    int currentSceneIndex = -1;

    // A scene built beside the running one. Objects made between BeginStaging and EndStaging belong
    // to the stage: they sleep (no Awake, no callbacks, not drawn) and only the stage's own build sees
    // them, while the build does not see the running scene (kept objects excepted). CommitStage makes
    // them the scene's objects and wakes them; DiscardStage destroys them.
    struct Stage {
        uint32_t id = 0;
        int sceneIndex = -1;
        std::vector<Ref<GameObject>> asleep;
    };
    Stage NewStage(int sceneIndex);
    void BeginStaging(Stage& stage);
    void EndStaging(Stage& stage);
    void CommitStage(Stage& stage);
    void DiscardStage(Stage& stage);
    bool IsStaging() const { return staging_ != nullptr; }
    // Whether finds made now may answer `go` (see Stage).
    bool Visible(const GameObject& go) const;

private:
    friend class GameObject;
    World() = default;
    void Register(std::unique_ptr<GameObject> go);
    void QueueAwake(GameObject* go) { pendingAwake_.push_back(go); }
    // A component whose OnEnable was delivered and that may not have started yet.
    void QueueStart(Component* c) { pendingStart_.emplace_back(c); }
    void MarkDestroying(GameObject* go);
    void ProcessDestroyQueue();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void RunHooks(FramePhase phase);
    void CallStarts();
    void RunFixedSteps();
    void ProcessTimedDestroys();
    // Calls `call` through the pass's component list (engine/core/PassLists) on every enabled component
    // of an active object that has not opted out of the pass (`skipBit`), in object and component order,
    // each as it stands when its turn comes.
    enum Pass { kUpdatePass, kLatePass, kFixedPass };
    void RunPass(Pass pass, uint8_t skipBit, void (*call)(Component*));

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct TimedDestroy {
        Ref<Object> target;
        float time;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Object*> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<GameObject*> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_;
    // Objects that lost a component this frame (its entry is dropped after the destroys).
    std::vector<Ref<GameObject>> lostComponents_;
    std::vector<Hook> hooks_;
    std::vector<std::pair<int, std::function<void()>>> resetListeners_;
    int nextHookId_ = 1;
    int batchDepth_ = 0;
    uint32_t nextStage_ = 1;
    Stage* staging_ = nullptr;
    std::vector<GameObject*> savedAwake_;
    int savedBatchDepth_ = 0;
    uint64_t nextCreation_ = 1;
    static inline uint64_t lookupStamp_ = 1;
    float fixedAccumulator_ = 0;
    bool anyDead_ = false;
};

} // namespace bd
