// Frames drawn for real with SDL's software renderer into an offscreen target, 1366 x 768, with
// the build's placeholder art: a busy made-up map (ground, objects, walkers, labels, panels).
// The same frame through SDL's OpenGL renderer in a window runs beside it where there is a
// display with OpenGL (xvfb-run gives one with Mesa's software OpenGL); elsewhere it is skipped.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Draw.h"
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

// The pre-rendered ground: one quad showing the texture the tiles were drawn into.
class GroundQuad : public engine::Renderer {
public:
    int texture = -1;
    engine::Vector2 size;
    void CollectDraw(engine::DrawList& list) override {
        engine::DrawItem item;
        item.renderTexture = texture;
        item.position = transform()->position();
        item.size = size;
        list.Add(item);
    }
};

constexpr int kGroundLayer = 8;

// The busy map; with prerendered, its tiles are drawn once into a texture and the frames show
// that texture instead.
// SoftwareThroughRenderer: the software renderer without its direct blits, every item through
// SDL_Renderer, for comparison.
enum class Output { SoftwareOffscreen, SoftwareThroughRenderer, OpenGlWindow };

std::unique_ptr<engine::SdlBackend> OpenBackend(Output output, std::string& error) {
    if (output != Output::OpenGlWindow) {
        auto backend = engine::SdlBackend::CreateOffscreen(1366, 768, error);
        if (backend) backend->SetDirectBlits(output == Output::SoftwareOffscreen);
        return backend;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    engine::SdlOptions options;
    options.vsync = false;
    options.audio = false;
    options.fixedFrameTime = 1.0 / 60.0;
    auto backend = engine::SdlBackend::Create(options, error);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (backend && backend->RendererName() != "opengl") {
        error = "no OpenGL renderer (" + backend->RendererName() + " instead)";
        return nullptr;
    }
    return backend;
}

void DrawBusyMap(benchmark::State& state, bool prerendered,
                 Output output = Output::SoftwareOffscreen) {
    std::string error;
    auto backend = OpenBackend(output, error);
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
                  900)
                ->gameObject()
                ->SetLayer(kGroundLayer);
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
    if (prerendered) {
        // The view's own size, as the level's texture is made at its map's size.
        const int texture = engine::Graphics::CreateRenderTexture(1366, 768);
        GameObject* ground = GameObject::Create("Ground Camera");
        ground->transform()->SetPosition({0, 0, -1000});
        auto* camera = ground->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(384);
        camera->SetCullingMask(1 << kGroundLayer);
        camera->SetDepth(-10);
        camera->SetTargetTexture(texture, 1366, 768);
        engine.Frame();
        ground->SetActive(false);
        auto* main = engine::Camera::main();
        main->SetCullingMask(main->cullingMask() & ~(1 << kGroundLayer));
        GameObject* quad = GameObject::Create("Ground");
        quad->transform()->SetPosition({0, 0, 900});
        auto* q = quad->AddComponent<GroundQuad>();
        q->texture = texture;
        q->size = {1366, 768};
    }
    engine.Frame();  // textures load in the first frame
    for (auto _ : state) engine.Frame();
}

void BM_DrawBusyMap(benchmark::State& state) {
    DrawBusyMap(state, false);
}
void BM_DrawBusyMapPrerendered(benchmark::State& state) {
    DrawBusyMap(state, true);
}
void BM_DrawBusyMapPrerenderedThroughRenderer(benchmark::State& state) {
    DrawBusyMap(state, true, Output::SoftwareThroughRenderer);
}
void BM_DrawBusyMapPrerenderedOpenGl(benchmark::State& state) {
    DrawBusyMap(state, true, Output::OpenGlWindow);
}
BENCHMARK(BM_DrawBusyMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBusyMapPrerendered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBusyMapPrerenderedThroughRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBusyMapPrerenderedOpenGl)->Unit(benchmark::kMillisecond);

}  // namespace
