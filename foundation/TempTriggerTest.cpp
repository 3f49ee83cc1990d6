/*
 * Turns four physics callbacks into log lines made of the own object's name, the event and the
 * other object's name; it keeps no state.
 */
#include "foundation/TempTriggerTest.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

#include <string>

namespace bd {

namespace {

std::string NameOf(const Collider* c) {
    // Covers a null collider and one without an object, so the line is still written, with "none"
    // as the name.
    return c && c->gameObject() ? c->gameObject()->name : std::string("none");
}

} // namespace

void TempTriggerTest::OnTriggerEnter(Collider& other) {
    Log::Info(gameObject()->name + " OnTriggerEnter " + NameOf(&other));
}

void TempTriggerTest::OnTriggerExit(Collider& other) {
    Log::Info(gameObject()->name + " OnTriggerExit " + NameOf(&other));
}

void TempTriggerTest::OnCollisionEnter(const Collision& collision) {
    Log::Info(gameObject()->name + " OnCollisionEnter " + NameOf(collision.collider));
}

void TempTriggerTest::OnCollisionExit(const Collision& collision) {
    Log::Info(gameObject()->name + " OnCollisionExit " + NameOf(collision.collider));
}

} // namespace bd
