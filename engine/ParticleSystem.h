// A small particle emitter: squares (or a sprite image) thrown out at a rate and in bursts, each
// living a set time, moving at its speed under gravity, growing or shrinking and fading out.
// Particles live in world space, so an emitter that moves leaves its trail behind. Drawn as
// coloured rectangles, or as textured items when `texture` is set, by either backend.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Draw.h"
#include "engine/Math.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    // Seconds the emitter emits for after Play; with loop it emits until stopped.
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    float emissionRate = 10.0f;  // particles per second
    int burstCount = 0;          // particles at once when it starts playing
    float startLifetime = 1.0f;  // seconds
    float startSpeed = 50.0f;    // world units per second
    float speedSpread = 0.3f;    // share of the speed drawn at random either way
    float direction = 90.0f;     // degrees, counter-clockwise from +x (90: up)
    float spread = 45.0f;        // degrees either side of the direction
    Vector2 gravity{0.0f, 0.0f};
    float startSize = 8.0f;
    float endSize = 8.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool fadeOut = true;  // alpha falls to 0 over each particle's life
    std::string texture;  // image under the data folder; empty: plain rectangles
    int maxParticles = 200;

    void Play();
    // Emitting stops; the particles out there live their lives to the end.
    void Stop();
    // Stops and removes every particle at once.
    void Clear();
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void CollectDraw(DrawList& list) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vector3 position;
        Vector2 velocity;
        float age = 0.0f;
        float life = 1.0f;
    };
    void Emit(int count);
    // Uniform in -range..range.
    float Spread(float range);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitted_ = 0.0f;  // seconds since Play
    float owed_ = 0.0f;     // fractional particles due
    std::uint32_t rng_ = 12345u;
};

}  // namespace engine
