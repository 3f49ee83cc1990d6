/*
 * Simulates particles on the CPU and draws them as one batch of quads. Update and Simulate both
 * advance through Step, which moves and retires live particles, emits new ones and ends or
 * restarts the cycle. Particles hold world positions, so the emitter's transform matters only at
 * the moment of Spawn.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/RenderContext.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace bd {

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Calling this while already emitting changes nothing; after a stop it begins a fresh cycle
    // with its burst.
    if (!emitting_) {
        time_ = 0;
        emitDebt_ = 0;
        if (burstCount > 0) Emit(burstCount);
    }
    emitting_ = true;
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Detach() {
    transform().SetParent(nullptr, true);
    Stop();
    // Destruction is left to a later Step, which finds emission off and, in time, no particles
    // left.
    destroyWhenDone_ = true;
}

void ParticleSystem::Spawn() {
    // At the cap a particle is dropped, not postponed.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    Vec3 origin = transform().position();
    float base = std::atan2(transform().up().y, transform().up().x);
    // The spread is centred on the up direction: 90 degrees gives 45 to either side, 360 gives the
    // full circle.
    float half = spreadAngle * 0.5f * kDeg2Rad;
    float a = base + Random::Range(-half, half);
    Vec3 dir{std::cos(a), std::sin(a), 0};
    float r = shapeRadius > 0 ? Random::Range(0.0f, shapeRadius) : 0.0f;
    // One direction serves both offset and velocity, so particles fly straight away from the
    // centre.
    p.position = origin + dir * r;
    p.velocity = dir * startSpeed;
    // The minimum keeps the life above zero, even for a zero or negative startLifetime.
    p.life = std::max(0.01f, startLifetime);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Update() {
    Step(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void ParticleSystem::Simulate(float t, bool withChildren) {
    if (t > 0) {
        // Long spans advance in small steps, so emission and motion stay as in frames.
        constexpr float kMaxStep = 1.0f / 30;
        // The last step takes the remainder: 0.05 s runs as about 0.033 and then 0.017.
        for (float left = t; left > 0; left -= kMaxStep)
            Step(std::min(left, kMaxStep));
    }
    if (!withChildren) return;
    // The search already reaches deeper levels, so each system is simulated without its children;
    // otherwise nested ones would advance more than once.
    for (Transform* child : transform().children())
        for (ParticleSystem* ps : child->gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (ps != this) ps->Simulate(t, false);
}

void ParticleSystem::Step(float dt) {
    // Live particles advance before emission, so new ones start at age 0 in their spawn position.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    if (emitting_) {
        time_ += dt;
        // Carries fractions between steps. At 20 per second and 0.02 s steps the debt grows 0.4,
        // 0.8, 1.2; the third step emits one and keeps 0.2. Without it, short frames would emit
        // nothing.
        emitDebt_ += rateOverTime * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
        if (time_ >= duration) {
            if (loop) {
                // Keeps the overshoot, so a 1 s cycle reaching 1.02 restarts at 0.02. The lower
                // bound avoids a zero divisor.
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
                if (burstCount > 0) Emit(burstCount);
            } else {
                emitting_ = false;
                time_ = duration;
            }
        }
    }
    // Checked last, after ageing and emission have settled whether anything is still playing.
    if ((destroyWhenDone_ || (destroyAfterDuration && !loop)) && !isPlaying()) World::Destroy(gameObject());
}

Rect ParticleSystem::bounds() const {
    if (particles_.empty()) return {};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Particle& p : particles_) {
        // Takes the larger of birth and end size, so the box covers the quad at any age.
        float h = p.size * std::max(1.0f, endSizeFactor) * 0.5f;
        x0 = std::min(x0, p.position.x - h), y0 = std::min(y0, p.position.y - h);
        x1 = std::max(x1, p.position.x + h), y1 = std::max(y1, p.position.y + h);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void ParticleSystem::Draw(RenderContext& ctx) {
    if (particles_.empty()) return;
    DrawStyle style;
    style.texture = texture;
    Color tint = Color::White();
    if (sharedMaterial) {
        // The material's texture replaces the system's own only when it is not null.
        if (TexturePtr t = sharedMaterial->mainTexture()) style.texture = t;
        style.blend = sharedMaterial->blend;
        tint = sharedMaterial->color();
    }
    std::vector<Vec3> pos;
    std::vector<Vec2> uv;
    std::vector<Color> col;
    std::vector<uint32_t> idx;
    pos.reserve(particles_.size() * 4);
    for (const Particle& p : particles_) {
        float k = p.life > 0 ? math::Clamp01(p.age / p.life) : 1;
        Color c = p.color;
        if (useColorOverLifetime) c = c * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, k);
        // Half the edge at this age: size 0.3, end factor 2 and half a life give 0.3 * 1.5 * 0.5 =
        // 0.225.
        float h = p.size * (1 + (endSizeFactor - 1) * k) * 0.5f;
        // Taken before the corners are added, so the second particle's indices start at 4:
        // triangles 4, 5, 6 and 4, 6, 7.
        uint32_t base = static_cast<uint32_t>(pos.size());
        pos.insert(pos.end(), {p.position + Vec3{-h, -h, 0}, p.position + Vec3{h, -h, 0},
                               p.position + Vec3{h, h, 0}, p.position + Vec3{-h, h, 0}});
        // The lower corners get v = 1 because texture coordinates start at the top left.
        uv.insert(uv.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
        col.insert(col.end(), {c, c, c, c});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    ctx.AddTriangles(style, pos.data(), uv.data(), col.data(), pos.size(), idx.data(), idx.size(), tint);
    ctx.Label("particles");
}

} // namespace bd
