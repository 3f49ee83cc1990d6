/*
 * Makes its own collider a trigger at start and reports departures by message, so receivers need
 * no link to it.
 */
#include "level/special/BorderKiller.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace bd {

void BorderKiller::Start() {
    if (Collider* own = GetComponent<Collider>()) own->SetTrigger(true);
}

void BorderKiller::OnTriggerExit(Collider& other) {
    if (GameObject* go = other.gameObject()) go->SendMessageUpwards("OnBorder");
}

} // namespace bd
