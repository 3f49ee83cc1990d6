/*
 * Forwards a component's calls to its game object or to the RoutineScheduler, where the component
 * itself is passed as the owner of routines and timed calls. SetEnabled only flips the flag and
 * leaves the OnEnable and OnDisable callbacks to GameObject::RefreshComponent.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace bd {

Component::~Component() {
    // The type is read from the field since a virtual GetType() here would already answer
    // Component. It stays null until GameObject::Attach, so a component never attached changes no
    // count.
    if (counted_) counted_->CountLive(-1);
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) owner_->RefreshComponent(*this, owner_->activeInHierarchy());
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && owner_->stage() == 0 && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    RoutineScheduler::Stop(handle);
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAll(this);
}

void Component::Invoke(std::string_view name, std::function<void()> fn, float delay, float repeat) {
    RoutineScheduler::Invoke(this, std::string(name), std::move(fn), delay, repeat);
}

void Component::CancelInvoke(std::string_view name) {
    RoutineScheduler::CancelInvoke(this, name);
}

void Component::CancelInvoke() {
    RoutineScheduler::CancelInvoke(this, {});
}

bool Component::IsInvoking(std::string_view name) const {
    return RoutineScheduler::IsInvoking(this, name);
}

} // namespace bd
