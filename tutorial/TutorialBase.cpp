#include "tutorial/TutorialBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/TrainManager.h"

#include <exception>

namespace bd {

void TutorialBase::Awake() {
    isActive = false;
    onLoaded_ = LogicEvents::OnLevelLoaded.Add([this](int level) { OnLevelLoaded(level); });
    onStart_ = LogicEvents::OnLevelStartPlay.Add([this] { OnStartPlay(); });
    onEnd_ = LogicEvents::OnLevelEndPlay.Add([this] { OnEndPlay(); });
}

void TutorialBase::OnDestroy() {
    onLoaded_.Reset();
    onStart_.Reset();
    onEnd_.Reset();
}

void TutorialBase::OnLevelLoaded(int levelNum) {
    if (levelFor > 0 && levelNum != levelFor) World::Destroy(gameObject());
}

void TutorialBase::OnStartPlay() {
    playStarted_ = true;
}

void TutorialBase::OnEndPlay() {
    playStarted_ = false;
    playEnded_ = true;
    if (!needDestroyPlayEnd) return;
    try {
        World::Destroy(gameObject());
    } catch (const std::exception& e) {
        Log::Warning(e.what(), this);
    }
}

void TutorialBase::Begin() {
    if (isActive) Log::Error("Tutorial allready active!", this);
    isActive = true;
}

void TutorialBase::End() {
    isActive = false;
    if (needDestroyAtEnd) World::Destroy(gameObject());
}

bool TutorialBase::TrainsStay() {
    return TrainManager::instance && TrainManager::instance->IsAllTrainsDontBusy(true);
}

Routine TutorialBase::WaitPlayStart() {
    co_await WaitUntil{[this] { return !isActive && playStarted_; }};
}

Routine TutorialBase::WaitPlayStart2() {
    co_await WaitUntil{[this] { return playStarted_; }};
}

Routine TutorialBase::WaitTrainsStays() {
    co_await WaitUntil{[] { return TrainsStay() && Ball::fly_balls_counter == 0; }};
}

Routine TutorialBase::WaitTrainsStays2() {
    co_await WaitUntil{[] { return TrainsStay(); }};
}

} // namespace bd
