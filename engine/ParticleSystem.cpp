/*
 * Runs a particle emitter over one vector of particles. Play resets the clock and the emission
 * debt and sends the burst; each Update ages, moves and removes particles before it emits new
 * ones, and CollectDraw turns those left into draw items. Stop ends only the emission, so Update
 * goes on moving what is out.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    emitting_ = true;
    emitted_ = 0.0f;
    owed_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    emitting_ = false;
    particles_.clear();
}

float ParticleSystem::Spread(float range) {
    // Its own sequence: particles must not move the game's random numbers, which tests seed.
    rng_ = rng_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so unit stays below 1 and the result below +range.
    const float unit = static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
    return (unit * 2.0f - 1.0f) * range;
}

void ParticleSystem::Emit(int count) {
    const Transform* t = transform();
    if (t == nullptr) return;
    const Vector3 origin = t->position();
    constexpr float kRad = std::numbers::pi_v<float> / 180.0f;
    // Particles over maxParticles are dropped, not put off to a later frame.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float angle = (direction + Spread(spread)) * kRad;
        const float speed = startSpeed * (1.0f + Spread(speedSpread));
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor keeps life above zero, since CollectDraw divides by it.
        p.life = std::max(0.01f, startLifetime);
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.x += gravity.x * dt;
        p.velocity.y += gravity.y * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting_) return;
    emitted_ += dt;
    // The frame that reaches the duration emits nothing more.
    if (!loop && emitted_ >= duration) {
        emitting_ = false;
        return;
    }
    // Carries the fraction over: at 10 per second and 0.25 s frames, 2.5 are due, 2 go out and 0.5
    // waits, so the next frame sends 3.
    owed_ += emissionRate * dt;
    const int now = static_cast<int>(owed_);
    owed_ -= static_cast<float>(now);
    Emit(now);
}

void ParticleSystem::CollectDraw(DrawList& list) {
    for (const Particle& p : particles_) {
        const float along = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float size = startSize + (endSize - startSize) * along;
        DrawItem item;
        item.kind = texture.empty() ? DrawKind::Rect : DrawKind::Sprite;
        item.texture = texture;
        item.position = p.position;
        item.size = {size, size};
        item.color = startColor;
        if (fadeOut) item.color.a *= 1.0f - along;
        list.Add(std::move(item));
    }
}

}  // namespace engine
