// Quest objects on the small producers' level: made from their real templates, advanced as the
// work results advance them, with the art's own sprite names as the default collection so a
// stage picture the art lacks keeps the current look as in the game.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/objects/ProductionTestSupport.h"
#include "game/objects/QuestObject.h"
#include "game/rules/TaskManager.h"
#include "game/templates/Templates.h"
#include "toolkit/SpriteCollection.h"

namespace quests_test {

// The names the placeholder art holds in its "objects" collection, from the art's own list, and
// the object looks the art builds from the name tables that the quests use.
inline void RegisterArtNames() {
    auto objects = std::make_shared<toolkit::SpriteCollection>("objects");
    auto add = [&objects](const std::string& name) {
        toolkit::SpriteDefinition sprite;
        sprite.name = name;
        objects->AddSprite(sprite);
    };
    std::ifstream list(std::string(GAME_SOURCE_DIR) + "/tools/placeholder_art/sprite_names.txt");
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream words(line);
        std::string collection, name;
        if (words >> collection >> name && collection == "objects") add(name);
    }
    for (const char* kind : {"obst_bridgeburning01", "obst_bridgeburning02"}) {
        for (int state = 1; state <= 3; ++state) {
            for (const char* side : {"_left", "_right"}) {
                add(std::string(kind) + "_state" + std::to_string(state) + side);
            }
        }
    }
    for (int slot = 1; slot <= 30; ++slot) add("artefact_" + std::to_string(slot));
    toolkit::SpriteCollection::Register(objects);
    toolkit::SpriteCollection::SetDefaultCollections({"objects"});
}

class QuestTest : public producers_test::ProducersTest {
protected:
    QuestTest() {
        game::RegisterTemplates();
        RegisterArtNames();
    }
    ~QuestTest() override { toolkit::SpriteCollection::ClearCache(); }

    game::QuestObject* Quest(game::ObjectType type, int point = 2, int info1 = 0, int info2 = 0,
                             int info3 = 0) {
        return Make<game::QuestObject>(type, point, info1, info2, info3);
    }
    // Counts the goals given as (task type, amount) from now on.
    static void Tasks(std::vector<game::LDTask> tasks) {
        game::TaskManager::I()->LoadData({}, {}, std::move(tasks), {});
    }
    static int TaskCount(int slot = 0) { return game::TaskManager::I()->taskHaveAmount[slot]; }
    static bool Shown(game::QuestObject* quest, int child) {
        return quest->transform()->GetChild(child)->gameObject()->activeSelf();
    }
};

}  // namespace quests_test
