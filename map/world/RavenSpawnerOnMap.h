#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <string>

namespace bd {

// Keeps sending ravens across the map: flocks, and single ravens flying in and out, each copy made
// under this object after a random wait, at its template's x and depth and a random height.
class RavenSpawnerOnMap final : public Component {
    BD_TYPE(RavenSpawnerOnMap, Component)

public:
    // Templates of a single raven flying in, one flying out, and a flock.
    std::string OneRavenInPrefab;
    std::string OneRavenOutPrefab;
    std::string ManyRavenPrefab;
    // The height range of the copies.
    float UpperY = 0;
    float DownerY = 0;
    // Seconds between single ravens, and between flocks.
    float minTimeSpawn = 0;
    float maxTimeSpawn = 0;
    float minTimeSpawnMany = 0;
    float maxTimeSpawnMany = 0;
    // Running numbers of the single ravens (in and out together) and of the flocks.
    int l = 1;
    int k = 1;

    void Start() override;

private:
    Routine SpawnLoop(const std::string* prefab, const float* minTime, const float* maxTime, int* counter);
    // A copy of the template named after it, a blank and the number; null for an unknown template.
    GameObject* Spawn(const std::string& prefab, int number);
};

} // namespace bd
