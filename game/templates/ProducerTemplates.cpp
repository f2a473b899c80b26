/*
 * Fills the template registry with builders: functions that take a bare scene object and hang
 * child parts and game components on it, each stored under a prefab name. A builder makes the
 * parts, adds the object's main component and wires the parts into that component's fields. Some
 * parts are also read by their position among the children, so the order of the Part and
 * SpritePart calls matters. Trolls depend on a clip library as well: RegisterProducerTemplates
 * registers it ahead of the templates, and BuildTroll looks it up by name when a troll is built.
 */
#include "game/templates/ProducerTemplates.h"
#include "game/templates/TemplateParts.h"

#include <array>
#include <cctype>
#include <memory>
#include <string>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/gui/BoostsPanel.h"
#include "game/gui/GameIconView.h"
#include "game/gui/ObjectsHighlighter.h"
#include "game/objects/Hall.h"
#include "game/objects/Obstacle.h"
#include "game/objects/ProductionBuilding.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/presentation/ModelAnimator.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector3;

using templates::Part;
using templates::SpritePart;
using templates::Tappable;

engine::Ref<engine::Renderer> PathBlockerMark(GameObject& root) {
    // The object is left alone and only its sprite is switched off, so the owner shows the mark by
    // enabling the returned renderer.
    GameObject* mark = SpritePart(root, "pathBlocker", "path_blocker", {0.0f, 0.0f, -1.0f});
    auto* sprite = mark->GetComponent<toolkit::Sprite>();
    sprite->SetEnabled(false);
    return sprite;
}

// ---- production ----

void BuildProducer(GameObject& root, ResourceType product, int level) {
    auto* building = Tappable<ProductionBuilding>(root);
    building->product_type = product;
    building->workAnim = root.AddComponent<BuildingAnimation>();
    // The trailing false makes a part start inactive, so a new building shows neither broken icon,
    // nor the active humorist one, until something switches them on.
    building->brokenIcon =
        SpritePart(root, "brokenIcon", "ico_broken", {0.0f, 90.0f, -2.0f}, false);
    building->brokenHeadIcon =
        SpritePart(root, "brokenHeadIcon", "ico_broken_head", {0.0f, 130.0f, -2.0f}, false);
    building->m_HumoristIcon =
        SpritePart(root, "humoristIcon", "ico_humorist", {50.0f, 90.0f, -2.0f});
    // Shares x and y with the plain humorist icon and differs only in z (-3 against -2), so the
    // two overlap without lying at the same depth.
    building->m_ActiveHumoristIcon =
        SpritePart(root, "activeHumoristIcon", "ico_humorist_active", {50.0f, 90.0f, -3.0f}, false);
    GameObject* marker =
        SpritePart(root, "upgradeableIcon", "building_not_enough_resources_to_upgrade",
                   {-50.0f, 90.0f, -2.0f});
    // The upgrade marker belongs to a second component on the same root, not to the building, and
    // that component takes the marker's sprite rather than its scene object.
    root.AddComponent<UpgradeableBuilding>()->upgradeableIcon =
        marker->GetComponent<toolkit::Sprite>();
    // Levels 1 and 2 get no such part and leave anim_workerAtHome unset here, so code that uses
    // the field has to allow for that.
    if (level == 3) {
        GameObject* home = Part(root, "workerAtHome");
        building->anim_workerAtHome = home->AddComponent<BuildingAnimation>();
    }
}

void BuildAltar(GameObject& root) {
    auto* altar = Tappable<Altar>(root, "altar_broken");
    altar->workAnim = root.AddComponent<BuildingAnimation>();
}

// ---- trade ----

GameIconView* IconPart(GameObject& parent, std::string name, Vector3 local) {
    // The view and its sprite live on one object and are linked by hand here. Callers get the view
    // and go back through gameObject() when they need to hang something on the slot, as BuildHall
    // does for the amounts.
    GameObject* slot = SpritePart(parent, std::move(name), "", local);
    auto* icon = slot->AddComponent<GameIconView>();
    icon->iconSprite = slot->GetComponent<toolkit::Sprite>();
    return icon;
}

toolkit::TextMesh* LabelPart(GameObject& parent, std::string name, Vector3 local) {
    return Part(parent, std::move(name), local)->AddComponent<toolkit::TextMesh>();
}

toolkit::SlicedSprite* Background(GameObject& panel, std::string name, float z) {
    auto* sprite =
        Part(panel, std::move(name), {0.0f, 0.0f, z})->AddComponent<toolkit::SlicedSprite>();
    // Both trade backgrounds share this picture and size and differ only in z: BuildHall puts them
    // at 0 and -0.5, with the icons and the arrow at -3.
    sprite->SetSprite("trade_panel_bg");
    sprite->SetDimensions({445.7723f, 111.0f});
    return sprite;
}

// Child positions the hall reads: 4 the smith, 7 the alchemist's stand (its child 0 the figure),
// 8 the lab's broken overlay.
void BuildHall(GameObject& root, const char* sprite) {
    // The panel takes position 0 and starts inactive, which hides everything hung below it; the
    // two lights follow at 1 and 2.
    GameObject* panel = Part(root, "tradePanel", {0.0f, 160.0f, -50.0f}, false);
    GameObject* lightA = SpritePart(root, "light0", "hall_light", {-40.0f, 40.0f, -1.0f});
    GameObject* lightB = SpritePart(root, "light1", "hall_light", {40.0f, 40.0f, -1.0f});
    // The roof, sign and chimney get no component here, yet they hold positions 3, 5 and 6.
    // Without the roof the smith would slide from 4 to 3 and the hall would read the wrong child.
    Part(root, "roof");
    GameObject* smith = Part(root, "smith", {30.0f, -20.0f, -1.0f});
    smith->AddComponent<ModelAnimator>();
    Part(root, "sign");
    Part(root, "chimney");
    GameObject* stand = Part(root, "alchemistStand", {-30.0f, -20.0f, -1.0f});
    Part(*stand, "alchemist")->AddComponent<ModelAnimator>();
    SpritePart(root, "brokenOverlay", "alchemylab_broken", {0.0f, 0.0f, -2.0f}, false);

    // Added after the nine fixed children, so that whatever is appended from here on lands past
    // position 8.
    auto* hall = Tappable<Hall>(root, sprite);
    hall->lights = {lightA, lightB};
    hall->tradePanel = panel;
    hall->backgroundPanel1 = Background(*panel, "background1", 0.0f);
    hall->backgroundPanel2 = Background(*panel, "background2", -0.5f);
    hall->lbl_title = LabelPart(*panel, "title", {0.0f, 40.0f, -1.0f});
    hall->icon_from = IconPart(*panel, "from1", {-280.0f, -31.0f, -3.0f});
    hall->icon_from2 = IconPart(*panel, "from2", {-200.0f, -31.0f, -3.0f});
    hall->icon_from3 = IconPart(*panel, "from3", {-120.0f, -31.0f, -3.0f});
    // The first three slots stand 80 apart (-280, -200, -120), but the fourth is at -81.8, only
    // 38.2 past the third. The hall also receives its transform, as it does for the arrow and the
    // target slot.
    GameIconView* last = IconPart(*panel, "from4", {-81.8f, -31.0f, -3.0f});
    hall->icon_from4 = last;
    // Each amount is a child of its icon, so offsets add up: -31 for the icon and -30 for the
    // label put it at y -61 in the panel, and it moves and hides with its slot.
    hall->lbl_from = LabelPart(*hall->icon_from->gameObject(), "amount", {0.0f, -30.0f, -1.0f});
    hall->lbl_from2 = LabelPart(*hall->icon_from2->gameObject(), "amount", {0.0f, -30.0f, -1.0f});
    hall->lbl_from3 = LabelPart(*hall->icon_from3->gameObject(), "amount", {0.0f, -30.0f, -1.0f});
    hall->lbl_from4 = LabelPart(*last->gameObject(), "amount", {0.0f, -30.0f, -1.0f});
    hall->resNeed4 = last->transform();
    hall->arrow = SpritePart(*panel, "arrow", "trade_arrow", {9.57f, -29.325f, -3.0f})->transform();
    GameIconView* give = IconPart(*panel, "to", {76.27296f, -31.0f, -3.0f});
    hall->icon_to = give;
    hall->resGive = give->transform();
    hall->lbl_to = LabelPart(*give->gameObject(), "amount", {0.0f, -30.0f, -1.0f});
    // Hangs on the root instead of the panel, so it does not disappear while the panel is
    // inactive.
    hall->icon_product = IconPart(root, "product", {0.0f, 60.0f, -1.0f});
}

// ---- obstacles ----

void BuildObstacle(GameObject& root) {
    auto* obstacle = Tappable<Obstacle>(root);
    obstacle->renderer_pathBlocker = PathBlockerMark(root);
}

// The bear and the raccoon show a model whose animator sits at their first child (the raccoon's
// one level further down).
void BuildModelObstacle(GameObject& root, bool figureBelowModel) {
    // Must come before BuildObstacle, which adds the path blocker mark; the other way round the
    // mark would be the first child.
    GameObject* model = Part(root, "model");
    GameObject* animated = figureBelowModel ? Part(*model, "figure") : model;
    animated->AddComponent<ModelAnimator>();
    BuildObstacle(root);
}

void BuildTroll(GameObject& root) {
    GameObject* model = SpritePart(root, "model", "troll_stand_left_1");
    auto* clips = model->AddComponent<toolkit::SpriteAnimator>();
    // The lookup happens each time a troll is built, so the library has to be registered by then.
    clips->SetLibrary(toolkit::SpriteAnimationLibrary::Find(kTrollClips));
    // No sprite is passed, because the picture and its animator sit on the model child.
    auto* troll = Tappable<Troll>(root);
    troll->animator = clips;
    troll->render = model->GetComponent<toolkit::Sprite>();
}

void BuildSleepyhead(GameObject& root) {
    GameObject* pivot = SpritePart(root, "model", "sleepyhead");
    auto* sleeper = Tappable<Sleepyhead>(root);
    sleeper->modelPivot = pivot->transform();
    sleeper->animator = pivot->AddComponent<ModelAnimator>();
    sleeper->renderer_pathBlocker = PathBlockerMark(root);
}

void BuildFern(GameObject& root) {
    // The fern and the kraken get no Tappable component; their picture and animator sit directly
    // on the root.
    root.AddComponent<toolkit::Sprite>()->SetSprite("fern");
    root.AddComponent<ModelAnimator>();
    Part(root, "IdleParticles");
}

void BuildKraken(GameObject& root) {
    root.AddComponent<toolkit::Sprite>()->SetSprite("kraken");
    root.AddComponent<ModelAnimator>();
}

void RegisterTrollClips() {
    auto library = std::make_shared<toolkit::SpriteAnimationLibrary>(kTrollClips);
    for (const char* name :
         {"Troll_stand_left", "Troll_stand_right", "Troll_yawn_left", "Troll_yawn_right"}) {
        toolkit::SpriteAnimationClip clip;
        clip.name = name;
        // Eight frames at 8 per second make each clip last one second, and Once keeps it from
        // looping.
        clip.fps = 8.0f;
        clip.wrapMode = toolkit::SpriteAnimationClip::WrapMode::Once;
        std::string frame = name;
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold.
        for (char& c : frame) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (int i = 1; i <= 8; ++i) {
            toolkit::SpriteAnimationFrame f;
            // Clip names keep their capital while frame names are lower case and count from 1:
            // Troll_yawn_left plays troll_yawn_left_1 to troll_yawn_left_8.
            f.spriteName = frame + "_" + std::to_string(i);
            clip.frames.push_back(f);
        }
        library->AddClip(std::move(clip));
    }
    toolkit::SpriteAnimationLibrary::Register(library);
}

}  // namespace

void RegisterProducerTemplates() {
    using engine::Templates;
    RegisterTrollClips();
    struct Family {
        const char* name;
        ResourceType product;
    };
    // Four families at three levels give twelve templates, named by appending the level:
    // prefabs_mills1 to prefabs_mines3.
    static constexpr Family kFamilies[] = {{"prefabs_mills", ResourceType::Res_Food},
                                           {"prefabs_sawmills", ResourceType::Res_Wood},
                                           {"prefabs_quarries", ResourceType::Res_Stone},
                                           {"prefabs_mines", ResourceType::Res_Gem}};
    for (const Family& family : kFamilies) {
        for (int level = 1; level <= 3; ++level) {
            // Copied so that the lambda holds plain values; it runs long after the loop variables
            // are gone.
            const ResourceType product = family.product;
            Templates::Register(
                family.name + std::to_string(level),
                [product, level](GameObject& root) { BuildProducer(root, product, level); });
        }
    }
    Templates::Register("prefab_altar", BuildAltar);
    Templates::Register("prefab_farm", [](GameObject& root) { Tappable<Farm>(root); });
    // The market, forge and lab share one builder and differ only in the root's sprite, so a
    // change to BuildHall's children reaches all three.
    Templates::Register("prefab_hall", [](GameObject& root) { BuildHall(root, "market"); });
    Templates::Register("prefab_metalforge",
                        [](GameObject& root) { BuildHall(root, "metalforge"); });
    Templates::Register("prefab_alchemylab",
                        [](GameObject& root) { BuildHall(root, "alchemylab"); });

    Templates::Register("prefab_obstacle", BuildObstacle);
    // The small bear is a plain obstacle here, without the model child that the big bear gets
    // below.
    for (const char* name :
         {"prefab_waterlily", "prefab_fish2", "prefab_ghost", "prefab_wolf", "prefab_idol",
          "prefab_tornado", "prefab_bats", "prefab_shark", "prefab_stairs", "prefab_bearsmall"}) {
        Templates::Register(name, BuildObstacle);
    }
    Templates::Register("prefab_bear", [](GameObject& root) { BuildModelObstacle(root, false); });
    Templates::Register("prefab_raccoon", [](GameObject& root) { BuildModelObstacle(root, true); });
    // The fish and the stone wall are built as trolls too, so a change to BuildTroll also affects
    // them.
    for (const char* name : {"prefab_troll", "prefab_troll2", "prefab_fish", "prefab_stonewall"}) {
        Templates::Register(name, BuildTroll);
    }
    Templates::Register("prefab_sleepyhead", BuildSleepyhead);
    Templates::Register("prefab_sleepyhead2", BuildSleepyhead);
    Templates::Register("prefab_fern", BuildFern);
    Templates::Register("prefab_kraken", BuildKraken);
    Templates::Register("magicparticle", [](GameObject& root) {
        root.AddComponent<toolkit::Sprite>()->SetSprite("magic_particle");
    });
}

}  // namespace game
