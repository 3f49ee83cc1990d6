#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bd {

class Sprite;

// An endlessly scrolling background piece (a cloud, a far hill): it drifts left and, once it has left
// the play zone on the left, comes back from the right, behind `nextFoneObject` when that is further.
class FoneLayer final : public Component {
    BD_TYPE(FoneLayer, Component)
public:
    // Base leftward speed, world units per second, and the random extra on top.
    float speed = 1;
    float speedVariance = 0;
    float cur_speed = 0;
    // Each respawn scales the piece by 1 + uniform [-sizeVariance, sizeVariance].
    float sizeVariance = 0;
    float maxY = 0;
    float minY = 0;
    // Extra random horizontal gap of a respawned piece.
    float xVairance = 0;
    Ref<FoneLayer> nextFoneObject;
    Ref<Sprite> sprite;
    Rect viewRect;

    void Awake() override;
    void Start() override;
    void Update() override;

    float CalcSpeed() const;
    bool IsInCamera() const;
    void NewSpawn();
    void GenerateNewPos();
};

} // namespace bd
