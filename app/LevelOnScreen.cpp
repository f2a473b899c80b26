#include "app/LevelOnScreen.h"

#include <cctype>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "game/data/EnumNames.h"
#include "game/data/Player.h"
#include "game/objects/BaseObject.h"
#include "game/scenes/GameScene.h"
#include "game/templates/Templates.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"

namespace app {

std::string KindSpriteName(int objectType) {
    std::string name(game::EnumName(static_cast<game::ObjectType>(objectType)));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void RegisterScenes() {
    toolkit::SpriteCollection::SetDefaultCollections(
        {"objects", "units", "icons", "gui", "scenery", "ground"});
    // Every template once: the producers registered again would put the obstacle's builder back
    // over the bear-cub enemy's template of the same name, and no cub could walk.
    game::RegisterTemplates();
    game::RegisterGameScene();
    engine::SceneManager::Register(std::string(game::kGameSceneName), [] {
        game::BuildGameScene();
        engine::GameObject::Create("Level Looks")->AddComponent<LevelLooks>();
    });
}

void StartLevel(int level) {
    RegisterScenes();
    game::Player& player = game::Player::I();
    if (player.CurrentLevel() != level) player.SetCurrentLevel(level);
    engine::SceneManager::LoadScene(game::kGameSceneName);
}

void LevelLooks::Start() {
    if (engine::Camera* map = engine::Camera::main()) {
        map->SetBackgroundColor({0.33f, 0.52f, 0.28f, 1.0f});
    }
}

void LevelLooks::LateUpdate() {
    // The objects keep their look as a name until the game hands it to their sprites itself; a
    // kind without a look of its own shows its kind's picture.
    for (game::BaseObject* o : engine::FindObjectsOfType<game::BaseObject>()) {
        if (!o->spriteObject || o->objectType == game::ObjectType::Obj_None) continue;
        auto* sprite = o->GetComponent<toolkit::Sprite>();
        if (!sprite) continue;
        const std::string wanted =
            o->spriteName.empty() ? KindSpriteName(static_cast<int>(o->objectType)) : o->spriteName;
        if (sprite->spriteName() != wanted) sprite->SetSprite(wanted);
    }
}

}  // namespace app
