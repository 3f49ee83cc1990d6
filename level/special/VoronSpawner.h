#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace bd {

class VoronCtrl;

// Releases the plane level's crows in waves at random points of its volume. Sits disabled until the
// start of play.
class VoronSpawner final : public Component {
    BD_TYPE(VoronSpawner, Component)

public:
    // Split into wavesCount groups of size / wavesCount templates; group w serves wave w.
    std::vector<std::string> voronTemplates;
    int wavesCount = 1;
    // Crows per second of each wave.
    std::vector<float> spawnFrequency;
    float voronBaseSpeed = 1;
    float voronSpeedSpread = 0;
    float testRadius = 1;
    int toSpawn = 3;
    int spawned = 0;
    float timer = 0;

    void Update() override;
    // Debug layer: the test sphere.
    void OnDrawGizmos() override;
    // The current wave.
    int Wave() const;
    void SpawnVoron();
    VoronCtrl* CreateVoron();
    // A point of the volume where no shot flies near, or the last one tried.
    Vec3 GeneratePosition() const;
    // The template index for a random draw `r` in [0, n) of the current wave.
    int TemplateIndex(int r) const;
};

} // namespace bd
