#pragma once

#include "engine/core/Math.h"

namespace bd {

class GameObject;

namespace fx {

// A particle emitter of the procedural effects.
struct Emitter {
    const char* name = "Emitter";
    const char* texture = "FX/Glow";
    Color color = Color::White();
    bool loop = true;
    float rate = 30;
    int burst = 0;
    float life = 0.6f;
    float speed = 0.4f;
    float size = 0.5f;
    float endSize = 0.2f;
    float radius = 0.15f;
};

// Sorting order of the emitters, above the balls.
constexpr int kOrderFx = 25;

// An emitter on a child of `root`: looping, or one burst that frees its object when done.
void AddEmitter(GameObject* root, const Emitter& e);

} // namespace fx
} // namespace bd
