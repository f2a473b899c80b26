// "Loader": a background, a caption and the paced bar.
#include "engine/GameObject.h"
#include "game/frontend/Loader.h"
#include "game/scenes/FrontendScenes.h"
#include "game/scenes/SceneKit.h"

namespace game {

void BuildLoaderScene() {
    using namespace scenekit;
    engine::Camera* camera = SceneCamera();
    camera->SetBackgroundColor({0.12f, 0.16f, 0.1f, 1.0f});
    engine::GameObject* root = engine::GameObject::Create("LoaderScreen");
    engine::Transform* t = root->transform();
    Picture(Child(t, "Background", {0.0f, 0.0f, 100.0f}), "loader_background", {1366.0f, 768.0f},
            kWhite, Collection("menu"));
    Label(t, "Caption", Text("loader_txt_loading"), {0.0f, -200.0f, -1.0f}, 28.0f, kLightInk);
    toolkit::ProgressBar* bar =
        MakeProgressBar(t, "Progress", {0.0f, -250.0f, -1.0f}, {600.0f, 28.0f});
    // The bar is built before the loader because the loader is given two things from it: the bar
    // itself and the sprite of its filled part. Both have to be set here, since the component
    // comes with neither. The background's z of 100 keeps it behind the caption and the bar at -1.
    auto* loader = root->AddComponent<Loader>();
    loader->progress = bar;
    loader->progresRender = bar->filledSprite.Get();
}

}  // namespace game
