/*
 * Owns the game objects and drives them through each frame: timed destroys, starts, fixed steps,
 * then the update passes with hooks and routines between them. Destroying has two stages: Destroy
 * marks and queues, and ProcessDestroyQueue later runs the callbacks and frees the memory, so raw
 * pointers held during the passes stay valid. Objects are kept in creation order, which starts,
 * searches and broadcasts follow. Staging borrows the awake batch (pendingAwake_ and batchDepth_)
 * to build a scene asleep beside the running one, until the stage is committed or discarded.
 */
#include "engine/core/World.h"

#include "engine/core/PassLists.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace bd {

World& World::Get() {
    static World world;
    return world;
}

// A null component is accepted: the message is then logged with no object attached.
void World::ReportFailure(Component* c, const char* message) {
    Log::Error(message, c ? c->gameObject() : nullptr);
}

// Takes ownership. Appending under a growing creationOrder_ keeps objects_ sorted by creation. An
// object made while staging carries the stage's id, which hides it from the running scene's
// searches.
void World::Register(std::unique_ptr<GameObject> go) {
    TouchLookups();
    go->creationOrder_ = nextCreation_++;
    if (staging_) {
        go->stage_ = staging_->id;
        go->sceneIndex_ = staging_->sceneIndex;
    }
    objects_.push_back(std::move(go));
}

// Stage 0 is the running scene. With stage 3 being built, objects of stage 3 are visible and those
// of stage 4 are not; a stage 0 object then counts only if its root is kept across loads or itself
// belongs to stage 3.
bool World::Visible(const GameObject& go) const {
    const uint32_t building = staging_ ? staging_->id : 0;
    if (go.stage_ != 0) return go.stage_ == building;
    if (building == 0) return true;
    const Transform* t = &go.transform_;
    while (t->parent())
        t = t->parent();
    const GameObject* root = t->gameObject();
    return root->keepOnLoad_ || root->stage_ == building;
}

World::Stage World::NewStage(int sceneIndex) {
    Stage stage;
    stage.id = nextStage_++;
    stage.sceneIndex = sceneIndex;
    return stage;
}

// Does nothing while a stage is already open; stages do not nest.
void World::BeginStaging(Stage& stage) {
    if (staging_) return;
    TouchLookups();
    staging_ = &stage;
    // The stage's sleepers take the place of the running scene's batch.
    savedAwake_ = std::move(pendingAwake_);
    savedBatchDepth_ = batchDepth_;
    pendingAwake_.clear();
    for (auto& r : stage.asleep)
        if (GameObject* go = r.get()) pendingAwake_.push_back(go);
    stage.asleep.clear();
    // Depth 1 keeps the stage asleep: a Begin/EndInstantiate pair inside it goes from 1 to 2 and
    // back to 1, and waking needs 0.
    batchDepth_ = 1;
}

// Ignored unless this stage is the open one, so CommitStage and DiscardStage can call it either
// way.
void World::EndStaging(Stage& stage) {
    if (staging_ != &stage) return;
    TouchLookups();
    // The sleepers go back to the stage as handles, so one that dies before the stage is opened
    // again or committed is skipped there.
    stage.asleep.assign(pendingAwake_.begin(), pendingAwake_.end());
    pendingAwake_ = std::move(savedAwake_);
    savedAwake_.clear();
    batchDepth_ = savedBatchDepth_;
    staging_ = nullptr;
}

void World::CommitStage(Stage& stage) {
    EndStaging(stage);
    TouchLookups();
    // Done before anything wakes, so that the woken components find the stage's objects, and each
    // other, as part of the running scene.
    for (auto& go : objects_)
        if (go->stage_ == stage.id) go->stage_ = 0;
    stage.id = 0;
    if (stage.asleep.empty()) return;
    // The running scene's own batch is set aside while the stage's sleepers wake, and put back
    // with its depth afterwards.
    std::vector<GameObject*> awake = std::move(pendingAwake_);
    const int depth = batchDepth_;
    pendingAwake_.clear();
    for (auto& r : stage.asleep)
        if (GameObject* go = r.get()) pendingAwake_.push_back(go);
    stage.asleep.clear();
    // EndInstantiate takes this from 1 to 0, which is what makes it wake the batch.
    batchDepth_ = 1;
    EndInstantiate();
    pendingAwake_ = std::move(awake);
    batchDepth_ = depth;
}

void World::DiscardStage(Stage& stage) {
    EndStaging(stage);
    // Id 0 means committed or discarded before. Going on would match every stage 0 object, which
    // is the running scene.
    if (stage.id == 0) return;
    for (auto& go : objects_) {
        // Roots are enough: MarkDestroying and later DestroyNow reach the children.
        if (go->stage_ != stage.id || go->destroying_ || go->transform_.parent()) continue;
        MarkDestroying(go.get());
        destroyQueue_.push_back(go.get());
    }
    stage.asleep.clear();
    stage.id = 0;
}

// Tears everything down at once, without the destroy queue. Each round sends OnDisable to all
// objects, then OnDestroy, and only then marks them dead, so a callback can still reach the other
// objects of its round through a Ref. hooks_ and resetListeners_ are kept, because TickList
// registers its own just once per process.
void World::Reset() {
    World& w = Get();
    TouchLookups();
    // The lists hold raw component pointers, so they are emptied before the components are freed.
    // A pass that is running sees the size drop to zero and ends.
    PassLists::Get().Clear();
    // Objects made by OnDestroy callbacks are torn down too.
    for (int round = 0; round < 8 && !w.objects_.empty(); ++round) {
        // Moved out so that objects made by callbacks land in a fresh list and get a round of
        // their own. After eight rounds the rest are dropped without callbacks.
        auto objects = std::move(w.objects_);
        w.objects_.clear();
        for (auto& go : objects) {
            for (auto& c : go->components_) {
                if (c->enableDelivered_) {
                    // Cleared before the call, so that OnDisable is not delivered a second time if
                    // the callback leads back here.
                    c->enableDelivered_ = false;
                    SafeCall(c.get(), "OnDisable", [&] { c->OnDisable(); });
                }
            }
        }
        for (auto& go : objects) {
            go->destroying_ = true;
            for (auto& c : go->components_) {
                c->destroying_ = true;
                if (c->awoken_) SafeCall(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
            }
        }
        for (auto& go : objects) {
            for (auto& c : go->components_)
                c->MarkDead();
            go->MarkDead();
        }
    }
    // Callbacks may have attached components since the first clearing.
    PassLists::Get().Clear();
    w.objects_.clear();
    w.destroyQueue_.clear();
    w.timedDestroys_.clear();
    w.pendingAwake_.clear();
    w.pendingStart_.clear();
    w.lostComponents_.clear();
    w.batchDepth_ = 0;
    w.staging_ = nullptr;
    w.savedAwake_.clear();
    w.savedBatchDepth_ = 0;
    w.fixedAccumulator_ = 0;
    w.currentSceneIndex = -1;
    TouchLookups();
    RoutineScheduler::Reset();
    Time::Reset();
    // A copy, so a listener may add another without disturbing the loop. Listeners run last, when
    // the world is already empty.
    auto listeners = w.resetListeners_;
    for (auto& [id, fn] : listeners)
        fn();
}

// Null and dead objects are ignored. With a delay the object is not marked and goes on as usual
// until due: at time 10 with delay 2, it is destroyed in the first frame whose time reaches 12.
void World::Destroy(Object* obj, float delay) {
    if (!obj || !obj->alive()) return;
    World& w = Get();
    if (delay > 0) {
        w.timedDestroys_.push_back({Ref<Object>(obj), Time::time + delay});
        return;
    }
    if (obj->GetType().IsA(GameObject::StaticType())) {
        auto* go = static_cast<GameObject*>(obj);
        // Already queued, or covered by a parent that is.
        if (go->destroying_) return;
        w.MarkDestroying(go);
    } else if (obj->GetType().IsA(Component::StaticType())) {
        auto* c = static_cast<Component*>(obj);
        if (c->destroying_) return;
        c->destroying_ = true;
    }
    w.destroyQueue_.push_back(obj);
}

// Marks the whole subtree at once, so searches and passes skip it from now on, although its
// callbacks and freeing come later. The components' own flags are left alone.
void World::MarkDestroying(GameObject* go) {
    TouchLookups();
    go->destroying_ = true;
    for (Transform* child : go->transform_.children())
        MarkDestroying(child->gameObject());
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // The flag goes on the root because DestroySceneObjects looks at roots only, and Visible walks
    // up to the root to read it.
    GameObject* root = obj->transform().root()->gameObject();
    root->keepOnLoad_ = true;
    TouchLookups();
}

// Runs the final callbacks, then marks the component dead. The memory stays in the owner's list
// until ProcessDestroyQueue has cleared the pass lists, so callers may go on walking that list by
// index.
void World::DestroyComponentNow(Component* c) {
    if (!c->alive()) return;
    c->destroying_ = true;
    if (c->enableDelivered_) {
        c->enableDelivered_ = false;
        SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
    }
    // A component that never awoke gets no OnDestroy.
    if (c->awoken_) SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
    // After the callbacks, so that routines they start are stopped as well.
    RoutineScheduler::StopAll(c);
    RoutineScheduler::CancelInvoke(c, {});
    c->MarkDead();
    PassLists::Get().NoteDeath();
    // An owner being destroyed needs no pruning: its components go with it.
    if (c->owner_ && !c->owner_->destroying_) lostComponents_.emplace_back(c->owner_);
}

// Children go first, then this object's components, then the object itself. It is freed later,
// when dead objects are erased from objects_.
void World::DestroyNow(GameObject* go) {
    if (!go->alive()) return;
    TouchLookups();
    go->destroying_ = true;
    // A copy, because each child takes itself out of the parent's list as it dies.
    auto kids = go->transform_.children();
    for (Transform* k : kids)
        DestroyNow(k->gameObject());
    // By index with the size read each time, since a callback may add components and move the
    // vector's storage.
    for (size_t i = 0; i < go->components_.size(); ++i)
        DestroyComponentNow(go->components_[i].get());
    // Leaves the parent no pointer to a transform that is about to be freed.
    if (Transform* p = go->transform_.parent()) p->RemoveChild(&go->transform_);
    go->transform_.parent_ = nullptr;
    go->ForgetActive();
    go->MarkDead();
    anyDead_ = true;
}

void World::ProcessDestroyQueue() {
    // Destroy callbacks may destroy more; run until nothing is left.
    while (!destroyQueue_.empty()) {
        // Handles, because one entry may kill another: with a child and its parent both queued,
        // whichever goes second may already be dead and is skipped.
        std::vector<Ref<Object>> queue;
        for (Object* o : destroyQueue_)
            queue.emplace_back(o);
        // Emptied before the callbacks run; whatever they queue is taken by the next turn of the
        // outer loop.
        destroyQueue_.clear();
        for (auto& ref : queue) {
            Object* o = ref.get();
            if (!o) continue;
            if (o->GetType().IsA(GameObject::StaticType()))
                DestroyNow(static_cast<GameObject*>(o));
            else if (o->GetType().IsA(Component::StaticType()))
                DestroyComponentNow(static_cast<Component*>(o));
        }
    }
    // Must come before the erasing below, as it asks each listed component whether it is alive.
    PassLists::Get().ForgetDead();
    auto lost = std::move(lostComponents_);
    lostComponents_.clear();
    for (auto& ref : lost) {
        GameObject* go = ref.get();
        // The owner died as well and takes its components along.
        if (!go) continue;
        auto& cs = go->components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return !c->alive(); }), cs.end());
        TouchLookups();
    }
    if (anyDead_) {
        TouchLookups();
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& g) { return !g->alive(); }),
                       objects_.end());
        anyDead_ = false;
    }
}

void World::ProcessTimedDestroys() {
    if (timedDestroys_.empty()) return;
    // Entries still to come move to the front, due ones to the back. At time 12, of entries for
    // 11, 13 and 12, the one for 13 stays and the other two are destroyed. Partitioning does not
    // keep their order.
    auto due = std::partition(timedDestroys_.begin(), timedDestroys_.end(),
                              [](const TimedDestroy& t) { return t.time > Time::time; });
    std::vector<TimedDestroy> now(due, timedDestroys_.end());
    timedDestroys_.erase(due, timedDestroys_.end());
    for (auto& t : now)
        if (Object* o = t.target.get()) Destroy(o);
}

// Queues the running scene's roots, leaving out kept and staged ones, and destroys them before
// returning. Objects already being destroyed are in the queue and go in the same sweep.
void World::DestroySceneObjects() {
    for (auto& go : objects_) {
        if (go->transform_.parent() || go->keepOnLoad_ || go->destroying_ || go->stage_ != 0) continue;
        MarkDestroying(go.get());
        destroyQueue_.push_back(go.get());
    }
    ProcessDestroyQueue();
}

// Undoes creation from a given point: with mark 40, objects 40 and 41 go and 39 stays. Unlike
// Destroy, it frees them before returning.
void World::DiscardCreatedSince(uint64_t mark) {
    // Collected first, because OnDestroy callbacks may create objects and so grow objects_. Such
    // newcomers are not in this list and survive.
    std::vector<GameObject*> made;
    for (auto& go : objects_)
        if (go->creationOrder_ >= mark && go->alive()) made.push_back(go.get());
    if (made.empty()) return;
    auto isMade = [&](const GameObject* g) { return std::find(made.begin(), made.end(), g) != made.end(); };
    // Both queues hold raw pointers, which would dangle once the objects are freed below.
    pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(), isMade),
                        pendingAwake_.end());
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                       [&](Object* o) {
                                           return o->GetType().IsA(GameObject::StaticType()) &&
                                                  isMade(static_cast<GameObject*>(o));
                                       }),
                        destroyQueue_.end());
    // Destroying a parent also destroys its children, which may come later in this list.
    for (GameObject* go : made)
        if (go->alive()) DestroyNow(go);
    PassLists::Get().ForgetDead();
    TouchLookups();
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](auto& g) { return g->creationOrder_ >= mark && !g->alive(); }),
                   objects_.end());
}

void World::BeginInstantiate() {
    ++batchDepth_;
}

// Only the outermost call wakes the batch; a call without a matching begin is ignored.
void World::EndInstantiate() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    // Handles, since waking one object may destroy another that is still waiting.
    std::vector<Ref<GameObject>> refs(pending.begin(), pending.end());
    for (auto& r : refs) {
        GameObject* go = r.get();
        if (!go || go->destroying_) continue;
        bool active = go->activeInHierarchy();
        // Components added by a callback are reached too, as the size is read again. Whether the
        // object is active was decided once, before its first component.
        for (size_t i = 0; i < go->components_.size(); ++i)
            go->RefreshComponent(*go->components_[i], active);
    }
}

int World::AddHook(FramePhase phase, std::function<void()> fn) {
    // Hooks and reset listeners draw on the same counter, so no id stands for both.
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void World::RemoveHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

int World::AddResetListener(std::function<void()> fn) {
    int id = nextHookId_++;
    resetListeners_.emplace_back(id, std::move(fn));
    return id;
}

// Runs the phase's hooks in the order they were added; one added for this phase meanwhile still
// runs in this round. A standard exception is logged and the remaining hooks go on.
void World::RunHooks(FramePhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase) continue;
        // A copy, because a hook that adds or removes hooks may move or destroy the stored
        // function while it runs.
        auto fn = hooks_[i].fn;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
}

void World::CallStarts() {
    if (pendingStart_.empty()) return;
    // Starts go in the order of the objects' creation, then of the components on each object. As
    // when walking every object: objects made by a Start wait for the next frame, and so do
    // components added to an object once its turn came or to the object being started.
    struct Entry {
        uint64_t order;
        size_t index;
        Ref<Component> ref;
    };
    // Objects made from here on get this number or a higher one, which is how they are told apart
    // and put off to the next frame.
    const uint64_t limit = nextCreation_;
    std::vector<Entry> batch;
    std::vector<Ref<Component>> later;
    bool any = false;
    uint64_t lastOrder = 0;
    size_t lastIndex = 0;
    GameObject* current = nullptr;
    size_t currentCount = 0;
    // Sorts the pending components into this frame's batch and those for later. Ones that are
    // dead, started, disabled or being destroyed are dropped, not put off.
    auto take = [&] {
        for (auto& r : pendingStart_) {
            Component* c = r.get();
            if (!c || c->started_ || !c->enableDelivered_ || c->destroying_ || !c->owner_) continue;
            GameObject* go = c->owner_;
            auto& cs = go->components_;
            size_t index = 0;
            while (index < cs.size() && cs[index].get() != c)
                ++index;
            const uint64_t order = go->creationOrder_;
            // Due means after the last position handled. If that was component 1 of object 5, then
            // (6, 0) is due and (5, 2) is too if it was there when object 5 had its turn; (5, 0)
            // and (4, 3) wait.
            bool due = order < limit && index < cs.size() &&
                       (!any || order > lastOrder || (order == lastOrder && index > lastIndex)) &&
                       !(go == current && index >= currentCount);
            if (due)
                batch.push_back({order, index, std::move(r)});
            else
                later.push_back(std::move(r));
        }
        pendingStart_.clear();
        std::sort(batch.begin(), batch.end(), [](const Entry& a, const Entry& b) {
            return a.order != b.order ? a.order < b.order : a.index < b.index;
        });
    };
    take();
    // Walks by index and moves each entry out, because the batch may be rebuilt inside the loop.
    for (size_t next = 0; next < batch.size();) {
        Entry e = std::move(batch[next++]);
        Component* c = e.ref.get();
        if (!c) continue;
        GameObject* go = c->owner_;
        if (go != current) {
            // An object's turn: one being destroyed starts nothing.
            current = go;
            // Components a Start adds to its own object get an index at or beyond this count, so
            // they wait.
            currentCount = go->components_.size();
            any = true;
            lastOrder = e.order;
            lastIndex = e.index;
            if (go->destroying_) {
                while (next < batch.size() && batch[next].order == e.order)
                    ++next;
                continue;
            }
        }
        any = true;
        lastOrder = e.order;
        lastIndex = e.index;
        if (c->started_ || !c->enableDelivered_ || c->destroying_) continue;
        // Set before the call, so a Start that disables and enables its own component is not run
        // again.
        c->started_ = true;
        SafeCall(c, "Start", [c] { c->Start(); });
        // For example, with (7, 0) left and a Start of object 5 enabling (6, 0), the new batch is
        // (6, 0), (7, 0).
        if (!pendingStart_.empty()) {
            // A Start enabled more: merge them in where their turn is.
            for (size_t i = next; i < batch.size(); ++i)
                pendingStart_.push_back(std::move(batch[i].ref));
            batch.clear();
            next = 0;
            take();
        }
    }
    for (auto& r : later)
        pendingStart_.push_back(std::move(r));
}

void World::RunPass(Pass pass, uint8_t skipBit, void (*call)(Component*)) {
    // The pass is cast by value below, so the two enums must keep the same numbers.
    static_assert(int(kUpdatePass) == PassLists::kUpdate && int(kLatePass) == PassLists::kLate &&
                  int(kFixedPass) == PassLists::kFixed);
    PassLists::Get().Run(static_cast<PassLists::Pass>(pass), skipBit, call);
}

// Spends frame time in equal steps and carries the rest over: with a step of 0.02 and a frame of
// 0.05, two steps run and 0.01 remains.
void World::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime;
    float saved = Time::deltaTime;
    int steps = 0;
    // Lets a step run when rounding leaves the sum a hair short of it.
    const float eps = 1e-5f;
    while (fixedAccumulator_ + eps >= Time::fixedDeltaTime && steps < 20) {
        Time::inFixedStep = true;
        // Code called in a step reads the step's length as deltaTime; the frame's value is put
        // back at the end.
        Time::deltaTime = Time::fixedDeltaTime;
        RunPass(kFixedPass, Component::kSkipFixedUpdate, [](Component* c) {
            if (c->started_) SafeCall(c, "FixedUpdate", [c] { c->FixedUpdate(); });
        });
        RunHooks(FramePhase::FixedStep);
        Time::fixedTime += Time::fixedDeltaTime;
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
    }
    // At the cap the remaining time is dropped, so a long stall does not burden later frames. A
    // frame of 1 second with steps of 0.02 simulates 0.4 and forgets 0.6.
    if (steps == 20) fixedAccumulator_ = 0;
    Time::inFixedStep = false;
    Time::deltaTime = saved;
}

// One frame. Timed destroys come before the starts, so an object that is due does not start first.
void World::Step(float dt, float realDt) {
    Time::BeginFrame(dt, realDt);
    ProcessTimedDestroys();
    CallStarts();
    RunFixedSteps();
    RunPass(kUpdatePass, Component::kSkipUpdate, [](Component* c) {
        if (c->started_) SafeCall(c, "Update", [c] { c->Update(); });
    });
    RunHooks(FramePhase::AfterUpdate);
    RoutineScheduler::Tick();
    RunPass(kLatePass, Component::kSkipLateUpdate, [](Component* c) {
        if (c->started_) SafeCall(c, "LateUpdate", [c] { c->LateUpdate(); });
    });
    RunHooks(FramePhase::AfterLateUpdate);
    RunHooks(FramePhase::GUI);
    RunHooks(FramePhase::Pointer);
    RunHooks(FramePhase::Render);
    RoutineScheduler::TickEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    // After the hooks above, so they can still use objects destroyed in this frame, and before
    // SceneSwitch, which begins with the queue worked off.
    ProcessDestroyQueue();
    RunHooks(FramePhase::SceneSwitch);
}

// Refills `out` in creation order. The pointers are raw and hold until the components are freed.
void World::CollectGUIComponents(std::vector<Component*>& out) const {
    out.clear();
    for (auto& go : objects_) {
        if (go->destroying_ || !go->activeInHierarchy()) continue;
        for (auto& c : go->components_)
            if (c->started_ && c->enabled_ && !c->destroying_ && !(c->skip_ & Component::kSkipGUI))
                out.push_back(c.get());
    }
}

// Reaches inactive and disabled components too; staged objects are left out. The handles are
// gathered first because a callback may create or destroy objects, which would upset a walk over
// objects_.
void World::BroadcastFocus(bool focused) {
    auto refs = std::vector<Ref<Component>>();
    for (auto& go : objects_)
        if (go->stage_ == 0)
            for (auto& c : go->components_)
                refs.emplace_back(c.get());
    for (auto& r : refs)
        if (Component* c = r.get())
            SafeCall(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
}

void World::BroadcastPause(bool paused) {
    auto refs = std::vector<Ref<Component>>();
    for (auto& go : objects_)
        if (go->stage_ == 0)
            for (auto& c : go->components_)
                refs.emplace_back(c.get());
    for (auto& r : refs)
        if (Component* c = r.get())
            SafeCall(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
    auto refs = std::vector<Ref<Component>>();
    for (auto& go : objects_)
        if (go->stage_ == 0)
            for (auto& c : go->components_)
                refs.emplace_back(c.get());
    for (auto& r : refs)
        if (Component* c = r.get()) SafeCall(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

// The first match by creation wins. Inactive objects, and those being destroyed, are passed over.
static GameObject* FindByName(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view name,
                              bool rootOnly) {
    for (auto& go : objects) {
        if (!World::Get().Visible(*go) || go->IsDestroying() || !go->activeInHierarchy()) continue;
        if (rootOnly && go->transform().parent()) continue;
        if (go->name == name) return go.get();
    }
    return nullptr;
}

// Takes a plain name or a path. "/A/B" needs A to be a root, while "A/B" takes the first A
// anywhere; B must then be a direct child. There is no going back: if that A has no B, the result
// is null even if another A has one.
GameObject* World::Find(std::string_view name) {
    auto& objects = Get().objects_;
    size_t slash = name.find('/');
    if (slash == std::string_view::npos) return FindByName(objects, name, false);
    bool rooted = slash == 0;
    if (rooted) {
        name.remove_prefix(1);
        slash = name.find('/');
    }
    GameObject* cur = FindByName(objects, name.substr(0, slash), rooted);
    while (cur && slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
        slash = name.find('/');
        Transform* t = cur->transform().Find(name.substr(0, slash));
        // An inactive object on the path ends the search.
        cur = t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
    }
    return cur;
}

GameObject* World::FindWithTag(std::string_view tag) {
    for (auto& go : Get().objects_)
        if (Get().Visible(*go) && !go->IsDestroying() && go->activeInHierarchy() && go->tag == tag)
            return go.get();
    return nullptr;
}

// In creation order, and empty when nothing matches.
std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& go : Get().objects_)
        if (Get().Visible(*go) && !go->IsDestroying() && go->activeInHierarchy() && go->tag == tag)
            out.push_back(go.get());
    return out;
}

} // namespace bd
