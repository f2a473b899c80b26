#include "game/templates/StagedTemplates.h"
#include "game/templates/TemplateParts.h"

#include <array>
#include <string>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/gui/ObjectsHighlighter.h"
#include "game/objects/ChestProduct.h"
#include "game/presentation/BuildingAnimation.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector3;

using templates::Part;

toolkit::Sprite* SpritePart(GameObject& parent, std::string name, const std::string& sprite,
                            Vector3 local = {}, bool active = true) {
    return templates::SpritePart(parent, std::move(name), sprite, local, active)
        ->GetComponent<toolkit::Sprite>();
}

toolkit::TextMesh* Label(GameObject& parent, std::string name, Vector3 local) {
    return Part(parent, std::move(name), local)->AddComponent<toolkit::TextMesh>();
}

// A tappable object whose look starts as the template's sprite, so the stage rules that swap
// looks by name see it.
template <class T>
T* Staged(GameObject& root, const std::string& sprite) {
    T* obj = templates::Tappable<T>(root, sprite);
    obj->SetSprite(sprite);
    return obj;
}

// ---- chests ----

struct ChestLook {
    const char* prefab;
    const char* closed;
};

constexpr ChestLook kChests[] = {
    {"prefab_chest_product", "obj_chest_product"},
    {"prefab_chest01_simplechest", "chest01_simplechest_closed"},
    {"prefab_chest02_chestinchains", "chest02_chestinchains_closed"},
    {"prefab_chest03_chestpadlock", "chest03_chestpadlock_closed"},
    {"prefab_chest04_box", "chest04_box_closed"},
    {"prefab_chest05_pilefoliage", "chest05_pilefoliage_closed"},
    {"prefab_chest06_hiding_place", "chest06_hiding_place_closed"},
    {"prefab_chest07_nest", "chest07_nest_closed"},
    {"prefab_chest08_mechanism", "chest08_mechanism_closed"},
    {"prefab_chest09_pipe", "chest09_pipe_open"},
    {"prefab_chest010_woodautomat", "chest010_woodautomat_closed"},
    {"prefab_chest011_pond", "chest011_pond"},
    {"prefab_chest012_closed", "chest012_closed"},
    {"prefab_chest013_pond", "chest013_pond"},
};

// Children 0 and 1 are the hint panel and the padlock's sparkle; child 2 the mended mechanism a
// rusty one shows on its level; the closed chest is overgrown with ivy.
void BuildChest(GameObject& root, const ChestLook& look) {
    GameObject* panel = Part(root, "tradePanel", {0.0f, 160.0f, -50.0f}, false);
    SpritePart(*panel, "background", "trade_panel_bg");
    GameObject* sparkle = Part(root, "effects", {0.0f, 0.0f, -2.0f}, false);
    SpritePart(root, "mendedMechanism", "chest08_mechanism_open", {0.0f, 0.0f, -1.0f}, false);
    toolkit::Sprite* ivy = nullptr;
    std::vector<engine::Ref<toolkit::Sprite>> tentacles;
    if (std::string(look.prefab) == "prefab_chest012_closed") {
        ivy = SpritePart(root, "ivy", "ivy_0_v1", {0.0f, 0.0f, -3.0f});
        for (int i = 1; i <= 10; ++i) {
            toolkit::Sprite* t =
                SpritePart(*ivy->gameObject(), "tentacle" + std::to_string(i),
                           "ivy_" + std::to_string(i) + "_v1", {0.0f, 0.0f, -1.0f});
            Part(*t->gameObject(), "leaves");
            tentacles.emplace_back(t);
        }
    }
    auto* chest = Staged<ChestProduct>(root, look.closed);
    chest->tradePanel = panel;
    chest->lbl_title = Label(*panel, "title", {0.0f, 30.0f, -1.0f});
    chest->lbl_textNeeded = Label(*panel, "need", {0.0f, -10.0f, -1.0f});
    chest->effects = sparkle;
    chest->workAnim = root.AddComponent<BuildingAnimation>();
    chest->stage = ivy;
    chest->tentacles = std::move(tentacles);
}

}  // namespace

void RegisterStagedTemplates() {
    for (const ChestLook& look : kChests) {
        engine::Templates::Register(look.prefab,
                                    [&look](GameObject& root) { BuildChest(root, look); });
    }
}

}  // namespace game
