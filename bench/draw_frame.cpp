// Frames drawn for real with SDL's software renderer into an offscreen target, 1366 x 768, with
// the build's placeholder art: a busy made-up map (ground, objects, walkers, labels, panels).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCamera.h"
#include "toolkit/TextMesh.h"

namespace {

using engine::GameObject;

toolkit::Sprite* Place(const char* collection, const std::string& name, float x, float y, float z) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({x, y, z});
    auto* s = go->AddComponent<toolkit::Sprite>();
    s->SetSprite(toolkit::SpriteCollection::Load(collection), name);
    return s;
}

void BM_DrawBusyMap(benchmark::State& state) {
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(1366, 768, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Engine engine(*backend);
    engine::Random::InitState(7);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->transform()->SetPosition({0, 0, -1000});
    eye->AddComponent<toolkit::SpriteCamera>();
    // A field of tiles a bit larger than the view, as the hex ground lays them.
    const char* grounds[] = {"road000000", "road011011", "water100001", "grbase000110"};
    for (int i = -6; i < 6; ++i) {
        for (int j = -10; j < 10; ++j) {
            Place("ground", grounds[(i + j + 40) % 4], 18.0f * i + 76.0f * j, 78.0f * i + 24.0f * j,
                  900);
        }
    }
    const char* objects[] = {"obj_house01",  "obj_sawmill01", "res_wood",   "res_food",
                             "obst_stone01", "obst_wood02",   "obj_mill02", "obj_quarry01"};
    for (int k = 0; k < 300; ++k) {
        Place("objects", objects[k % 8], engine::Random::Range(-700.0f, 700.0f),
              engine::Random::Range(-400.0f, 400.0f), static_cast<float>(k % 50));
    }
    for (int k = 0; k < 100; ++k) {
        Place("units", k % 2 ? "worker" : "fireman", engine::Random::Range(-680.0f, 680.0f),
              engine::Random::Range(-380.0f, 380.0f), -1);
    }
    for (int k = 0; k < 40; ++k) {
        GameObject* go = GameObject::Create("label");
        go->transform()->SetPosition({-600.0f + 30.0f * k, 300.0f - 15.0f * k, -10});
        auto* t = go->AddComponent<toolkit::TextMesh>();
        t->SetFontSize(20);
        t->SetText("^c620FWood^c00DF " + std::to_string(k));
    }
    for (int k = 0; k < 10; ++k) {
        GameObject* go = GameObject::Create("panel");
        go->transform()->SetPosition({-500.0f + 100.0f * k, -330, -20});
        auto* p = go->AddComponent<toolkit::SlicedSprite>();
        p->SetSprite(toolkit::SpriteCollection::Load("gui"), "panel");
        p->SetDimensions({90, 60});
    }
    engine.Frame();  // textures load in the first frame
    for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_DrawBusyMap)->Unit(benchmark::kMillisecond);

}  // namespace
