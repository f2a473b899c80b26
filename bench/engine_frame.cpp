// One engine frame of a busy scene: 1,000 objects with 3 behaviours each and 1,000 routines
// waiting (on a condition, as waits on the game clock do, or on engine seconds).
#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/backend/headless/HeadlessEngine.h"

namespace {

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

class Mover : public engine::Behaviour {
protected:
    void Update() override {
        engine::Vector3 p = transform()->localPosition();
        p.x += 0.001f;
        transform()->SetLocalPosition(p);
    }
};

class Waiter : public engine::Behaviour {
public:
    bool go = false;
    engine::Routine WaitForFlag() {
        co_await engine::WaitUntil([this] { return go; });
    }
    engine::Routine WaitLong() { co_await engine::WaitSeconds(1e6f); }

protected:
    void LateUpdate() override {}
};

void BuildScene(int objects, bool conditionWaits) {
    for (int i = 0; i < objects; ++i) {
        engine::GameObject* go = engine::GameObject::Create("object");
        go->AddComponent<Ticker>();
        go->AddComponent<Mover>();
        auto* w = go->AddComponent<Waiter>();
        w->StartRoutine(conditionWaits ? w->WaitForFlag() : w->WaitLong());
    }
}

void BM_EngineFrame(benchmark::State& state) {
    engine::HeadlessEngine app;
    BuildScene(1000, state.range(0) != 0);
    app.Step(2);  // past the Start of every behaviour
    for (auto _ : state) app.Step();
    state.SetLabel(state.range(0) ? "routines wait on a condition" : "routines wait on seconds");
}
BENCHMARK(BM_EngineFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
