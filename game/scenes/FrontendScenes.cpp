/*
 * Registers each scene around the levels under its name with a function that lays it out, so the
 * layout runs when the scene is built, not here.
 */
#include "game/scenes/FrontendScenes.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace game {

void RegisterFrontendScenes() {
    engine::SceneManager::Register(std::string(kSplashSceneName), [] { BuildSplashScene(); });
    engine::SceneManager::Register(std::string(kLoaderSceneName), [] { BuildLoaderScene(); });
    engine::SceneManager::Register(std::string(kMainMenuSceneName), [] { BuildMainMenuScene(); });
    engine::SceneManager::Register(std::string(kMetaMapSceneName), [] { BuildMetaMapScene(); });
    engine::SceneManager::Register(std::string(kCollectionSceneName),
                                   [] { BuildCollectionScene(); });
    for (int k = 1; k <= 7; ++k) {
        // k is captured by value because the builder runs after the loop; k = 3 gives "Comics03".
        engine::SceneManager::Register("Comics0" + std::to_string(k), [k] { BuildComicsScene(k); });
    }
}

}  // namespace game
