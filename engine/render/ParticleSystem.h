#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <vector>

namespace bd {

// A simple emitter: particles born at the object's position (within `shapeRadius`) fly outward in the
// XY plane, fade through the colour over their life and are drawn as textured quads in world space,
// so moving or detaching the emitter leaves live particles where they are.
class ParticleSystem final : public Renderer {
    BD_TYPE(ParticleSystem, Renderer)
public:
    float duration = 1; // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1; // seconds
    float startSpeed = 2;    // units per second
    float startSize = 0.3f;  // units
    Color startColor = Color::White();
    float rateOverTime = 20; // particles per second while emitting
    int burstCount = 0;      // particles at the start of each cycle
    int maxParticles = 500;
    float shapeRadius = 0;
    float spreadAngle = 360; // degrees around the emitter's up direction
    float gravity = 0;       // units per second squared, down
    bool useColorOverLifetime = false;
    Color colorOverLifetimeStart = Color::White(); // multiplies startColor at birth ...
    Color colorOverLifetimeEnd{1, 1, 1, 0};        // ... and at death
    float endSizeFactor = 1;                       // size at death relative to birth
    bool useUnscaledTime = false;
    // Destroys the object once a non-looping cycle is over and its particles are gone.
    bool destroyAfterDuration = false;
    // The particle picture; none draws plain squares. The material's main texture wins if set.
    TexturePtr texture;

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Removes every particle at once.
    void Clear();
    // Emits `count` particles now.
    void Emit(int count);
    // Unparents the emitter, stops it and destroys it once its particles are gone.
    void Detach();

    bool isEmitting() const { return emitting_; }
    // Emitting or any particle alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isStopped() const { return !isPlaying(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Plays when `playOnAwake` is set (at the first frame, so fields set after creation count).
    void Start() override;
    void Update() override;
    // Advances the particles and the emission by `t` seconds now, whatever the time scale; with
    // `withChildren` the systems below this object too.
    void Simulate(float t, bool withChildren = true);
    void Draw(RenderContext& ctx) override;
    Rect bounds() const override;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float life = 1;
        float size = 0.3f;
        Color color;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void Spawn();
    void Step(float dt);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool destroyWhenDone_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
};

} // namespace bd
