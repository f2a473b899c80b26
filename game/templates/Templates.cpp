#include "game/templates/Templates.h"

#include <array>
#include <string>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/gui/BoostsPanel.h"
#include "game/gui/ObjectsHighlighter.h"
#include "game/gui/WorkPanel.h"
#include "game/objects/BuildingPlace.h"
#include "game/objects/House.h"
#include "game/objects/Obstacle.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/presentation/DecorAnimators.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/HexGrid.h"
#include "game/templates/ProducerTemplates.h"
#include "game/units/FigureAnimator.h"
#include "game/units/Worker.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

namespace {

// Map objects stand 200 units apart on the fixture graphs; their touch areas stay inside that.
constexpr float kTouchSize = 120.0f;
// Four spots around an object, enough for the largest crew a job asks for.
constexpr std::array<engine::Vector3, 4> kWorkSpots{{
    {-50.0f, -40.0f, 0.0f},
    {50.0f, -40.0f, 0.0f},
    {-50.0f, 40.0f, 0.0f},
    {50.0f, 40.0f, 0.0f},
}};

engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vector3 local = {},
                          bool active = true) {
    engine::GameObject* child = engine::GameObject::Create(std::move(name));
    child->transform()->SetParent(parent.transform(), false);
    child->transform()->SetLocalPosition(local);
    child->SetActive(active);
    return child;
}

toolkit::Sprite* SpriteChild(engine::GameObject& parent, std::string name, std::string sprite,
                             engine::Vector3 local = {}, bool active = true) {
    engine::GameObject* child = Child(parent, std::move(name), local, active);
    auto* s = child->AddComponent<toolkit::Sprite>();
    s->SetSprite(sprite);
    return s;
}

// The parts every tappable object has: its sprite, a touch area, the touch item and work spots.
template <class T>
T* MapObject(engine::GameObject& root) {
    root.AddComponent<toolkit::Sprite>();
    root.AddComponent<engine::BoxCollider2D>()->SetSize({kTouchSize, kTouchSize});
    auto* item = root.AddComponent<toolkit::TouchItem>();
    T* obj = root.AddComponent<T>();
    obj->uiItem = item;
    root.AddComponent<HighlightingObject>();
    for (std::size_t i = 0; i < kWorkSpots.size(); ++i) {
        engine::GameObject* spot = Child(root, "workPoint" + std::to_string(i), kWorkSpots[i]);
        auto point = std::make_shared<WorkPoint>();
        point->visualPoint = spot->transform();
        obj->workPoints.push_back(point);
    }
    return obj;
}

void BuildHouse(engine::GameObject& root, int icons) {
    House* house = MapObject<House>(root);
    for (int i = 0; i < icons; ++i) {
        house->iconUnit.emplace_back(
            SpriteChild(root, "iconUnit" + std::to_string(i), "ico_unit_at_home",
                        {-30.0f + 30.0f * static_cast<float>(i), 70.0f, -1.0f}));
    }
    house->m_HealerIcon = Child(root, "healerIcon", {0.0f, 100.0f, -1.0f}, false);
    house->m_ActiveHealerIcon = Child(root, "activeHealerIcon", {0.0f, 100.0f, -1.0f}, false);
    house->tentacles = Child(root, "tentacles", {}, false);
    house->effects = Child(root, "effects", {}, false);
    root.AddComponent<UpgradeableBuilding>()->upgradeableIcon = SpriteChild(
        root, "upgradeableIcon", "building_not_enough_resources_to_upgrade", {50.0f, 70.0f, -1.0f});
    house->anim_workerAtHome = root.AddComponent<BuildingAnimation>();
}

void BuildSite(engine::GameObject& root) {
    BuildingArea* site = MapObject<BuildingArea>(root);
    site->icon = SpriteChild(root, "icon", "", {0.0f, 0.0f, -1.0f});
    SpriteChild(root, "place", "building_place01");
}

void BuildUnit(engine::GameObject& root, Unit* unit) {
    engine::GameObject* model = Child(root, "model");
    unit->modelTransfrom = model->transform();
    unit->animator = model->AddComponent<FigureAnimator>();
    model->AddComponent<toolkit::Sprite>()->SetSprite("unit");
    unit->modelShadow = Child(root, "shadow");
    unit->effect_stun = Child(root, "effect_stun", {0.0f, 80.0f, -1.0f}, false);
    unit->effect_speedBoost = Child(root, "effect_speedBoost", {}, false);
    unit->effect_slowDown = Child(root, "effect_slowDown", {}, false);
}

void BuildWorker(engine::GameObject& root) {
    // A production building's own worker can be tapped; the figure lies behind the map objects,
    // so it never takes a tap meant for one of them.
    root.AddComponent<engine::BoxCollider2D>()->SetSize({40.0f, 60.0f});
    auto* item = root.AddComponent<toolkit::TouchItem>();
    auto* worker = root.AddComponent<Worker>();
    worker->uiItem = item;
    BuildUnit(root, worker);
    engine::GameObject& model = *worker->modelTransfrom->gameObject();
    worker->pick = Child(model, "pick", {}, false);
    worker->hammer = Child(model, "hammer", {}, false);
    worker->axe = Child(model, "axe", {}, false);
    worker->bag = Child(model, "bag", {}, false);
    worker->pickEffectTransform = Child(model, "pickEffect", {20.0f, 0.0f, 0.0f})->transform();
    worker->hummerEffectTransform = Child(model, "hummerEffect", {20.0f, 0.0f, 0.0f})->transform();
    worker->axeEffectTransform = Child(model, "axeEffect", {20.0f, 0.0f, 0.0f})->transform();
    worker->ico_res = SpriteChild(root, "ico_res", "res_food", {0.0f, 60.0f, -1.0f}, false);
    model.AddComponent<WorkerAnimationEvents>()->target = worker;
}

void BuildWorkPanel(engine::GameObject& root) {
    auto* panel = root.AddComponent<WorkPanel>();
    SpriteChild(root, "background", "work_panel_bg");
    engine::GameObject* fill = Child(root, "fill", {0.0f, 0.0f, -1.0f});
    auto* sprite = fill->AddComponent<toolkit::FilledSprite>();
    sprite->SetSprite("work_panel_fill");
    sprite->SetFillValue(0.0f);
    panel->imageFill = sprite;
    engine::GameObject* label = Child(root, "timer", {0.0f, 20.0f, -2.0f});
    panel->timerLabel = label->AddComponent<toolkit::TextMesh>();
}

// One ground tile: its picture from the ground tiles' collection, off until it has a type.
void BuildHexCell(engine::GameObject& root) {
    auto* cell = root.AddComponent<HexCell>();
    // Looked up in the game's collections, as the map objects' pictures are.
    auto* sprite = root.AddComponent<toolkit::Sprite>();
    sprite->SetEnabled(false);
    cell->spriteTile = sprite;
    root.SetLayer(kBackTextureLayer);
}

// One scenery piece: its picture from the scenery collection, shown once it has a kind.
void BuildEnvObject(engine::GameObject& root) {
    auto* piece = root.AddComponent<AnimatedEnvObject>();
    auto* sprite = root.AddComponent<toolkit::Sprite>();
    sprite->SetEnabled(false);
    piece->spriteEnvObject = sprite;
    root.SetLayer(kBackTextureLayer);
}

void Register(const std::string& name, engine::Templates::Builder builder) {
    engine::Templates::Register(name, std::move(builder));
}

}  // namespace

const std::vector<std::string>& AnimatedSceneryTemplates() {
    static const std::vector<std::string> names = {"flowers_1_Animated", "flowers_2_Animated"};
    return names;
}

void RegisterTemplates() {
    for (int level = 1; level <= 3; ++level) {
        const std::string n = std::to_string(level);
        for (const char* family : {"prefabs_houses", "prefabs_wizardHouses",
                                   "prefabs_firemanHouses", "prefabs_humoristHouses"}) {
            Register(family + n, [level](engine::GameObject& root) { BuildHouse(root, level); });
        }
    }
    Register("prefab_healerhouse", [](engine::GameObject& root) { BuildHouse(root, 1); });
    Register("prefab_workshop", [](engine::GameObject& root) { BuildHouse(root, 3); });
    Register("prefab_buildingArea", BuildSite);
    Register("prefab_obstacle", [](engine::GameObject& root) { MapObject<Obstacle>(root); });
    Register("prefab_baseObject", [](engine::GameObject& root) { MapObject<BaseMapObject>(root); });

    Register("prefab_worker", BuildWorker);
    // The other kinds walk and work as plain units until their own behaviour comes.
    for (const char* kind :
         {"prefab_fireman", "prefab_wizard", "prefab_humorist", "prefab_healer"}) {
        Register(kind,
                 [](engine::GameObject& root) { BuildUnit(root, root.AddComponent<Unit>()); });
    }
    Register("prefab_workPanel", BuildWorkPanel);
    Register(kHexCellTemplate, BuildHexCell);
    Register(kEnvObjectTemplate, BuildEnvObject);
    for (const std::string& name : AnimatedSceneryTemplates()) {
        // The flowers sway: the companion shows the flower itself and swings about its pivot.
        const std::string sprite = name.substr(0, name.size() - std::string("_Animated").size());
        Register(name, [sprite](engine::GameObject& root) {
            auto* picture = root.AddComponent<toolkit::Sprite>();
            picture->SetSprite(sprite);
            picture->SetEnabled(false);
            auto* wiggle = root.AddComponent<DecorAssetWiggleAnimator>();
            wiggle->angleDeflection = 6.0f;
            wiggle->TimeSwing = 4.0f;
            wiggle->unCorrectAnchor = true;
        });
    }
    // The producing and trading buildings and the obstacles, over the placeholders above.
    RegisterProducerTemplates();
}

}  // namespace game
