// "Splash": a picture on black, a tap area over the whole screen, and the two managers.
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/frontend/Splash.h"
#include "game/scenes/FrontendScenes.h"
#include "game/scenes/SceneKit.h"

namespace game {

void BuildSplashScene() {
    using namespace scenekit;
    SceneCamera()->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();

    engine::GameObject* editionObject = engine::GameObject::Create("AdditionalSplashManager");
    auto* editionImage = Child(editionObject->transform(), "Image", {0.0f, 0.0f, 100.0f})
                             ->AddComponent<toolkit::Sprite>();
    auto* edition = editionObject->AddComponent<EditionSplashShow>();
    edition->imageRender = editionImage;
    // The show gets its sprite before the manager is handed the show, so the manager starts with a
    // complete one.
    editionObject->AddComponent<AdditionalSplashManager>()->show = edition;

    engine::GameObject* root = engine::GameObject::Create("Splash");
    auto* image =
        Child(root->transform(), "Image", {0.0f, 0.0f, 100.0f})->AddComponent<toolkit::Sprite>();
    // White with zero alpha leaves the picture's own colours untouched but invisible, so the scene
    // opens on plain black until the alpha is raised.
    image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto* splash = root->AddComponent<SplashManager>();
    splash->imageRender = image;

    // Smaller z is nearer, so at 50 the tap area lies in front of both pictures at 100.
    engine::GameObject* touch = Child(root->transform(), "TouchArea", {0.0f, 0.0f, 50.0f});
    touch->AddComponent<engine::BoxCollider2D>()->SetSize(kFullScreen);
    auto* item = touch->AddComponent<toolkit::TouchItem>();
    // Both handlers hang on the same press, so one tap is reported to the splash and to the
    // edition show alike, whichever picture is up.
    item->OnDown.Add(splash, &SplashManager::OnPointer_Down);
    item->OnDown.Add(edition, &EditionSplashShow::OnPointer_Down);
}

}  // namespace game
