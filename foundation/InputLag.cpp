/*
 * Logs timestamps for comparing when objects are switched on with when the player's object moves.
 * Start launches the routines, which wait in game time, while Update compares Rocket's position
 * with temp on each frame.
 */
#include "foundation/InputLag.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <charconv>
#include <string>

namespace bd {

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kWaitForPlayer = 10;

std::string TimeText() {
    char buf[48];
    // to_chars writes no terminator, so the string is cut at the returned end pointer.
    auto res = std::to_chars(buf, buf + sizeof buf, Time::time);
    return std::string(buf, res.ptr);
}

} // namespace

void InputLag::Start() {
    if (First && Second) StartRoutine(TestSequence());
    FindPlayers();
    if (sameObjects.empty()) StartRoutine(WaitSequence());
}

void InputLag::FindPlayers() {
    sameObjects.clear();
    for (GameObject* go : World::FindGameObjectsWithTag(kPlayerTag))
        sameObjects.emplace_back(go);
}

Routine InputLag::TestSequence() {
    co_await WaitForSeconds{FirstDelay};
    Log::Info("===Test Input Lag start in time(" + TimeText() + ")===");
    if (First) First->SetActive(true);
    co_await WaitForSeconds{SecondDelay};
    Log::Info("===Test Input Lag end in time(" + TimeText() + ")===");
    if (Second) Second->SetActive(true);
}

Routine InputLag::WaitSequence() {
    co_await WaitForSeconds{kWaitForPlayer};
    if (sameObjects.empty()) {
        FindPlayers();
        co_await NextFrame{};
    }
    // Rocket is looked up only when exactly one tagged object was found.
    if (sameObjects.size() == 1) Rocket = World::FindWithTag(kPlayerTag);
    if (Rocket) temp = Rocket->transform().position();
}

void InputLag::Update() {
    if (!Rocket) return;
    const Vec3 pos = Rocket->transform().position();
    // The length is squared, so the limit is a move of 0.00001 units. Smaller moves leave temp
    // alone and add up until they pass it.
    if ((pos - temp).SqrLength() < 1e-10f) return;
    temp = pos;
    Log::Info("===Position changet in(" + TimeText() + ")===");
}

} // namespace bd
