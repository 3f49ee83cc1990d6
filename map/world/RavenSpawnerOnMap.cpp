/*
 * Runs three endless spawn loops side by side, one for each template. The two single-raven loops
 * share the counter l, so their copies are numbered in one sequence.
 */
#include "map/world/RavenSpawnerOnMap.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

#include <string>

namespace bd {

void RavenSpawnerOnMap::Start() {
    StartRoutine(SpawnLoop(&ManyRavenPrefab, &minTimeSpawnMany, &maxTimeSpawnMany, &k));
    StartRoutine(SpawnLoop(&OneRavenInPrefab, &minTimeSpawn, &maxTimeSpawn, &l));
    StartRoutine(SpawnLoop(&OneRavenOutPrefab, &minTimeSpawn, &maxTimeSpawn, &l));
}

// Takes pointers to the fields, so a changed template or time range counts from the next round on.
// The wait comes first, so nothing appears at once.
Routine RavenSpawnerOnMap::SpawnLoop(const std::string* prefab, const float* minTime, const float* maxTime,
                                     int* counter) {
    for (;;) {
        co_await WaitForSeconds{Random::Range(*minTime, *maxTime)};
        // A failed spawn doesn't use up its number.
        if (Spawn(*prefab, *counter)) ++*counter;
    }
}

GameObject* RavenSpawnerOnMap::Spawn(const std::string& prefab, int number) {
    if (prefab.empty() || !Resources::HasTemplate(prefab)) return nullptr;
    GameObject* copy = Resources::Instantiate(prefab);
    if (!copy) return nullptr;
    const Vec3 own = copy->transform().position();
    copy->transform().SetPosition(Vec3{own.x, Random::Range(DownerY, UpperY), own.z});
    copy->transform().SetRotation(Quat::Identity());
    copy->transform().SetParent(&transform(), true);
    const std::string::size_type slash = prefab.rfind('/');
    // Only the part after the last slash is kept: "Map/Raven" with number 3 gives "Raven 3".
    copy->name =
        (slash == std::string::npos ? prefab : prefab.substr(slash + 1)) + " " + std::to_string(number);
    return copy;
}

} // namespace bd
