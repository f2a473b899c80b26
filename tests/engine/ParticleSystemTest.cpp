// The particle emitter: bursts and a steady rate, lifetimes, fading, the stop that lets the
// particles out there live on, and the squares handed to the backend.
#include "engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Camera.h"
#include "engine/Transform.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using enginetest::EngineTest;

// Drives a particle emitter through frames of 0.1 s and checks its live count, its playing and
// emitting flags, and the rectangles last drawn by the backend. Emitter returns it without calling
// Play, so a test sets the fields first and then starts it.
ParticleSystem* Emitter(float x, float y) {
    GameObject* go = GameObject::Create("sparks");
    go->transform()->SetPosition({x, y, 0.0f});
    return go->AddComponent<ParticleSystem>();
}

TEST_F(EngineTest, ABurstLivesItsLifetimeFadingOutAndThenTheEmitterHasStopped) {
    ParticleSystem* p = Emitter(0, 0);
    p->burstCount = 5;
    // Leaves the burst as the only source, so the count is exactly 5.
    p->emissionRate = 0.0f;
    p->duration = 0.2f;
    p->startLifetime = 1.0f;
    p->startSpeed = 10.0f;
    p->speedSpread = 0.0f;
    p->spread = 0.0f;  // straight up
    p->Play();
    EXPECT_EQ(p->particleCount(), 5);
    EXPECT_TRUE(p->isPlaying());
    GameObject* eye = GameObject::Create("camera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<engine::Camera>();
    // At 0.5 s of a 1 s life, each particle has risen 0.5 * 10 = 5 units and its alpha has dropped
    // to 0.5.
    app.Step(5);  // half their life
    const auto& list = app.backend.lastDrawList();
    ASSERT_EQ(list.items.size(), 5u);
    EXPECT_EQ(list.items[0].kind, engine::DrawKind::Rect);
    EXPECT_NEAR(list.items[0].position.y, 5.0f, 1e-3f);
    EXPECT_NEAR(list.items[0].color.a, 0.5f, 1e-3f);
    EXPECT_FALSE(p->isEmitting()) << "its duration is over";
    EXPECT_TRUE(p->isPlaying()) << "while particles live";
    // Reaches 1.1 s, clear of the 1 s lifetime rather than right on it.
    app.Step(6);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(EngineTest, ALoopingEmitterEmitsAtItsRateUntilStopped) {
    ParticleSystem* p = Emitter(3, 4);
    p->loop = true;
    p->emissionRate = 20.0f;  // two a frame of 0.1 s
    p->startLifetime = 0.35f;
    p->Play();
    app.Step(10);
    EXPECT_TRUE(p->isEmitting());
    EXPECT_EQ(p->particleCount(), 8) << "four frames' worth are alive, 0 to 0.3 s old";
    p->Stop();
    app.Step();
    EXPECT_TRUE(p->isPlaying()) << "the last particles play out";
    app.Step(4);
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    // Ends emission as well as dropping the particles: loop is still set, yet nothing is playing
    // afterwards.
    p->Clear();
    EXPECT_FALSE(p->isPlaying());
}

}  // namespace
