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
#include "game/objects/Cableway.h"
#include "game/objects/House.h"
#include "game/objects/Obstacle.h"
#include "game/objects/Portal.h"
#include "game/objects/QuestObject.h"
#include "game/objects/WaterColumn.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/presentation/DecorAnimators.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/HexGrid.h"
#include "game/presentation/ModelAnimator.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/ProducerTemplates.h"
#include "game/templates/QuestTemplates.h"
#include "game/templates/StagedTemplates.h"
#include "game/templates/TemplateParts.h"
#include "game/units/FigureAnimator.h"
#include "game/units/Fireman.h"
#include "game/units/Healer.h"
#include "game/units/Humorist.h"
#include "game/units/PathesHighlighter.h"
#include "game/units/Wizard.h"
#include "game/units/Worker.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

namespace {

using templates::kTouchSize;
// Four spots around an object, enough for the largest crew a job asks for; these objects stand
// 200 units apart on the fixture graphs, so their spots keep closer than the producers'.
constexpr std::array<engine::Vector3, 4> kWorkSpots{{
    {-50.0f, -40.0f, 0.0f},
    {50.0f, -40.0f, 0.0f},
    {-50.0f, 40.0f, 0.0f},
    {50.0f, 40.0f, 0.0f},
}};

engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vector3 local = {},
                          bool active = true) {
    return templates::Part(parent, std::move(name), local, active);
}

toolkit::Sprite* SpriteChild(engine::GameObject& parent, std::string name, std::string sprite,
                             engine::Vector3 local = {}, bool active = true) {
    return templates::SpritePart(parent, std::move(name), std::move(sprite), local, active)
        ->GetComponent<toolkit::Sprite>();
}

// The parts every tappable object has: its sprite, a touch area, the touch item and work spots.
template <class T>
T* MapObject(engine::GameObject& root) {
    return templates::Tappable<T>(root, {}, kWorkSpots);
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

// Each kind of unit has its own figure ("worker", "fireman", ...).
void BuildUnit(engine::GameObject& root, Unit* unit, const char* figure) {
    engine::GameObject* model = Child(root, "model");
    unit->modelTransfrom = model->transform();
    unit->animator = model->AddComponent<FigureAnimator>();
    model->AddComponent<toolkit::Sprite>()->SetSprite(figure);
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
    BuildUnit(root, worker, "worker");
    engine::GameObject& model = *worker->modelTransfrom->gameObject();
    worker->pick = Child(model, "pick", {}, false);
    worker->hammer = Child(model, "hammer", {}, false);
    worker->axe = Child(model, "axe", {}, false);
    worker->bag = Child(model, "bag", {}, false);
    worker->pickEffectTransform = Child(model, "pickEffect", {20.0f, 0.0f, 0.0f})->transform();
    worker->hummerEffectTransform = Child(model, "hummerEffect", {20.0f, 0.0f, 0.0f})->transform();
    worker->axeEffectTransform = Child(model, "axeEffect", {20.0f, 0.0f, 0.0f})->transform();
    // What the worker carries home rides on its head, a pile's picture at half size.
    worker->ico_res = SpriteChild(root, "ico_res", "res_food", {0.0f, 50.0f, -1.0f}, false);
    worker->ico_res->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    model.AddComponent<WorkerAnimationEvents>()->target = worker;
}

FigureAnimator::Clip MakeClip(float length, bool loop,
                              std::vector<FigureAnimator::ClipEvent> events) {
    FigureAnimator::Clip clip;
    clip.length = length;
    clip.loop = loop;
    clip.events = std::move(events);
    return clip;
}

// The horn loops: each round may end a horn job; the chase-off falls halfway through.
void BuildFireman(engine::GameObject& root) {
    auto* fireman = root.AddComponent<Fireman>();
    BuildUnit(root, fireman, "fireman");
    engine::GameObject& model = *fireman->modelTransfrom->gameObject();
    fireman->bucket =
        SpriteChild(model, "bucket", "fireman_bucket", {15.0f, 0.0f, -1.0f}, false)->gameObject();
    fireman->bucket_idle =
        SpriteChild(model, "bucket_idle", "fireman_bucket", {20.0f, -20.0f, -1.0f}, false)
            ->gameObject();
    fireman->pipe =
        SpriteChild(model, "pipe", "fireman_horn", {10.0f, 20.0f, -1.0f}, false)->gameObject();
    FigureAnimator* animator = fireman->animator.Get();
    animator->SetClip("hit", MakeClip(1.5f, false, {{1.4f, "WaterHitFinished"}}));
    animator->SetClip("honk",
                      MakeClip(1.2f, true, {{0.6f, "HonkOnEnemyDone"}, {1.2f, "HonkFinished"}}));
    model.AddComponent<FiremanAnimationEvents>()->target = fireman;
}

// One cast: the burst halfway, the end at the clip's end.
void BuildWizard(engine::GameObject& root) {
    auto* wizard = root.AddComponent<Wizard>();
    BuildUnit(root, wizard, "wizard");
    wizard->castClip =
        MakeClip(2.0f, false, {{1.0f, "SpawnCastEffect"}, {2.0f, "CastEffectEnded"}});
    wizard->modelTransfrom->gameObject()->AddComponent<WizardAnimationEvents>()->target = wizard;
}

void BuildHumorist(engine::GameObject& root) {
    auto* humorist = root.AddComponent<Humorist>();
    BuildUnit(root, humorist, "humorist");
    root.AddComponent<HumoristCollider>()->m_UnitReference = humorist;
    humorist->modelTransfrom->gameObject()->AddComponent<HumoristAnimationEvents>()->target =
        humorist;
}

void BuildHealer(engine::GameObject& root) {
    auto* healer = root.AddComponent<Healer>();
    BuildUnit(root, healer, "healer");
    root.AddComponent<HealerCollider>()->m_UnitReference = healer;
    healer->modelTransfrom->gameObject()->AddComponent<HealerAnimationEvents>()->target = healer;
}

// Work point 0 is where the drawing fireman stands, 1 no queue place, 2 and 3 the queue.
void BuildWaterColumn(engine::GameObject& root) {
    WaterColumn* well = MapObject<WaterColumn>(root);
    well->bucket = SpriteChild(root, "bucket", "water_column_bucket", {0.0f, -40.0f, -1.0f}, false)
                       ->gameObject();
    engine::GameObject* panel = Child(root, "tradePanel", {0.0f, 160.0f, -50.0f}, false);
    SpriteChild(*panel, "background", "trade_panel_bg");
    well->tradePanel = panel;
    well->lbl_title =
        Child(*panel, "title", {0.0f, 40.0f, -1.0f})->AddComponent<toolkit::TextMesh>();
    well->lbl_textNeeded =
        Child(*panel, "needed", {0.0f, 0.0f, -1.0f})->AddComponent<toolkit::TextMesh>();
}

void BuildPortal(engine::GameObject& root) {
    MapObject<Portal>(root);
}

// The near station's cabin starts at its left spot and shuttles to the far station's right one.
void BuildCableway(engine::GameObject& root) {
    Cableway* station = MapObject<Cableway>(root);
    station->Cabin =
        SpriteChild(root, "cabin", "cable_railway_destroyed", {0.0f, 60.0f, -2.0f})->gameObject();
    station->Rope = Child(root, "rope", {}, false);
    station->sparkleParticles = Child(root, "sparkles", {0.0f, 0.0f, -3.0f}, false);
    station->LeftStationRopeStart = Child(root, "ropeStart", {20.0f, 60.0f, 0.0f})->transform();
    station->RightStationRopeFinish = Child(root, "ropeFinish", {-20.0f, 60.0f, 0.0f})->transform();
    station->CabinLeftStation = Child(root, "cabinLeft", {20.0f, 50.0f, -2.0f})->transform();
    station->CabinRightStation = Child(root, "cabinRight", {-20.0f, 50.0f, -2.0f})->transform();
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
    // The artefact has two touch areas, both woken with it, and the animator of its reveal.
    Register("prefab_artefact", [](engine::GameObject& root) {
        MapObject<QuestObject>(root);
        root.AddComponent<engine::CircleCollider2D>()->SetRadius(kTouchSize * 0.5f);
        root.AddComponent<ModelAnimator>();
    });

    Register("prefab_worker", BuildWorker);
    Register("prefab_fireman", BuildFireman);
    Register("prefab_wizard", BuildWizard);
    Register("prefab_humorist", BuildHumorist);
    Register("prefab_healer", BuildHealer);
    Register("wizard_castEffect", [](engine::GameObject& root) {
        root.AddComponent<toolkit::Sprite>()->SetSprite("wizard_cast");
    });
    Register(PathesHighlighter::kDotTemplate, [](engine::GameObject& root) {
        root.AddComponent<toolkit::Sprite>()->SetSprite("path_dot_green");
    });
    Register("prefab_waterColumn", BuildWaterColumn);
    Register("prefab_portal", BuildPortal);
    Register("prefab_cableway", BuildCableway);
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
    // Chests, landmarks and trees, whose looks follow their stages.
    RegisterStagedTemplates();
    // The enemy walkers.
    RegisterEnemyTemplates();
    // Quest objects, whose parts follow their stages.
    RegisterQuestTemplates();
}

}  // namespace game
