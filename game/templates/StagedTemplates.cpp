/*
 * Registers builders for the objects whose look changes in stages: landmarks, guardians, trees,
 * seasonal beds, tables and chests. Each builder first makes the child parts, then calls Staged,
 * which adds the tappable component and gives it its starting sprite, and last stores the parts in
 * that component's fields. Making the children first fixes their positions, which some of the
 * objects read by number. RegisterStagedTemplates registers the guardians' clip library before the
 * templates, since BuildIdleGuardian fetches it by name when an object is built.
 */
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
#include "game/objects/Landmarks.h"
#include "game/objects/QuestObject.h"
#include "game/objects/StagedObjects.h"
#include "game/presentation/BuildingAnimation.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector3;

using templates::Part;

// Wraps the shared helper of the same name to return the sprite component instead of the scene
// object. Only Part is imported from templates, so an unqualified SpritePart here means this one;
// callers that need the object go back through gameObject().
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
    // T has to offer SetSprite as well as whatever Tappable asks of it.
    T* obj = templates::Tappable<T>(root, sprite);
    obj->SetSprite(sprite);
    return obj;
}

// ---- chests ----

struct ChestLook {
    // The registered name, which BuildChest also compares to decide whether the chest gets its
    // ivy.
    const char* prefab;
    // The sprite the chest starts with, whatever its name says: the pipe begins with
    // chest09_pipe_open.
    const char* closed;
};

// The registered builders keep references to these entries, so the table has to live as long as
// the program, as it does at namespace scope.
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
    // The panel, the sparkle and the mended mechanism are made for every chest, even those that
    // never show them, so positions 0 to 2 mean the same everywhere. All three start inactive.
    GameObject* panel = Part(root, "tradePanel", {0.0f, 160.0f, -50.0f}, false);
    SpritePart(*panel, "background", "trade_panel_bg");
    GameObject* sparkle = Part(root, "effects", {0.0f, 0.0f, -2.0f}, false);
    SpritePart(root, "mendedMechanism", "chest08_mechanism_open", {0.0f, 0.0f, -1.0f}, false);
    // Stays null for the chests without ivy; their stage field is then null and their tentacle
    // list empty.
    toolkit::Sprite* ivy = nullptr;
    std::vector<engine::Ref<toolkit::Sprite>> tentacles;
    // Wrapped in a string so that the text is compared; two plain character pointers would compare
    // by address.
    if (std::string(look.prefab) == "prefab_chest012_closed") {
        ivy = SpritePart(root, "ivy", "ivy_0_v1", {0.0f, 0.0f, -3.0f});
        // The ivy itself uses ivy_0_v1, so its ten tentacles count from 1: tentacle1 shows
        // ivy_1_v1 and is entry 0 of the list, tentacle10 shows ivy_10_v1 and is entry 9.
        for (int i = 1; i <= 10; ++i) {
            toolkit::Sprite* t =
                SpritePart(*ivy->gameObject(), "tentacle" + std::to_string(i),
                           "ivy_" + std::to_string(i) + "_v1", {0.0f, 0.0f, -1.0f});
            // Gives each tentacle a first child of its own, with no component added here.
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

// ---- landmarks and their guardians ----

constexpr const char* kGuardianClips = "guardianClips";

void RegisterGuardianClips() {
    auto library = std::make_shared<toolkit::SpriteAnimationLibrary>(kGuardianClips);
    // The clips are added left 1 to 3, then right 1 to 3, so Troll_idle_left_1 goes in first.
    // BuildIdleGuardian names its default clip by id 0, so keep this order in mind when adding
    // clips.
    for (const char* side : {"left", "right"}) {
        for (int n = 1; n <= 3; ++n) {
            toolkit::SpriteAnimationClip clip;
            // Clip and frame names differ: Troll_idle_right_2 holds the single frame
            // guardian_idle_right_2.
            clip.name = std::string("Troll_idle_") + side + "_" + std::to_string(n);
            clip.fps = 4.0f;
            toolkit::SpriteAnimationFrame frame;
            frame.spriteName = "guardian_idle_" + std::string(side) + "_" + std::to_string(n);
            clip.frames.push_back(frame);
            library->AddClip(std::move(clip));
        }
    }
    toolkit::SpriteAnimationLibrary::Register(library);
}

// Makes a picture that starts inactive and returns its scene object, for fields through which the
// owner later switches the whole part on. Called before Staged, so these parts take the first
// child positions.
engine::Ref<engine::GameObject> Hidden(GameObject& root, std::string name,
                                       const std::string& sprite,
                                       Vector3 local = {0.0f, 0.0f, -1.0f}) {
    return SpritePart(root, std::move(name), sprite, local, false)->gameObject();
}

void BuildLantern(GameObject& root) {
    // Uses SpritePart instead of Hidden because the lantern's field wants the sprite component;
    // the part still starts inactive.
    toolkit::Sprite* glow = SpritePart(root, "glow", "lantern_glow", {0.0f, 30.0f, -1.0f}, false);
    Staged<Lantern>(root, "lantern_destroyed")->shinwSprite = glow;
}

void BuildCastle(GameObject& root) {
    auto particles = Hidden(root, "particles", "castle_sparkles");
    Staged<Castle>(root, "castle")->m_Particles = particles;
}

void BuildBeehives(GameObject& root) {
    auto swarm = Hidden(root, "bees", "bees_about_the_hive", {0.0f, 40.0f, -1.0f});
    Staged<Beehives>(root, "beehive_1_destroy")->bees = swarm;
}

// Shared by the guardians with and without a model. G needs the bees and beesParticles fields, and
// the guardian is returned so that BuildIdleGuardian can add its animator.
template <class G>
G* BuildGuardian(GameObject& root, const std::string& sprite) {
    GameObject* swarm = templates::Part(root, "swarm");
    // Left active, unlike the parts made through Hidden.
    GameObject* particles = SpritePart(root, "particles", "guardian_sparkles")->gameObject();
    G* guardian = Staged<G>(root, sprite);
    guardian->bees = swarm;
    guardian->beesParticles = particles;
    return guardian;
}

template <class G>
void BuildIdleGuardian(GameObject& root, const std::string& sprite) {
    // Made before BuildGuardian runs, so the model is child 0 and the swarm and particles move to
    // 1 and 2. For the bees, which have no model, the swarm is child 0.
    toolkit::Sprite* model = SpritePart(root, "model", sprite, {0.0f, 0.0f, -1.0f});
    auto* clips = model->gameObject()->AddComponent<toolkit::SpriteAnimator>();
    clips->SetLibrary(toolkit::SpriteAnimationLibrary::Find(kGuardianClips));
    clips->SetDefaultClipId(0);
    BuildGuardian<G>(root, sprite)->animator = clips;
}

// Serves the statue and the tower; L only needs a signal field that takes a scene object.
template <class L>
void BuildSignalled(GameObject& root, const std::string& sprite, const std::string& signal) {
    auto mark = Hidden(root, "signal", signal, {0.0f, 60.0f, -1.0f});
    Staged<L>(root, sprite)->signal = mark;
}

void BuildStoneheadge(GameObject& root) {
    auto sparkles = Hidden(root, "sparkles", "stonehenge_sparkles");
    Staged<Stoneheadge>(root, "stonehenge_part_1_broken")->sparkleParticles = sparkles;
}

void BuildBarn(GameObject& root) {
    auto scaffold = Hidden(root, "scaffold", "barn_scaffold");
    auto smoke = Hidden(root, "smoke", "barn_smoke", {0.0f, 50.0f, -1.0f});
    // The list keeps the order of the children: scaffold first, smoke second.
    Staged<Barn>(root, "barn_1_destroy")->effects = {scaffold, smoke};
}

void BuildMagicLamp(GameObject& root) {
    auto glow = Hidden(root, "glow", "magiclamp_glow");
    Staged<MagicLamp>(root, "magiclamp_1_destroy")->effect = glow;
}

void BuildHolidayScene(GameObject& root) {
    auto left = Hidden(root, "light0", "holiday_light", {-40.0f, 40.0f, -1.0f});
    auto right = Hidden(root, "light1", "holiday_light", {40.0f, 40.0f, -1.0f});
    Staged<HolidayScene>(root, "holiday_scene")->lights = {left, right};
}

// ---- trees, tables and seasonal objects ----

// Children 0 to 2 are the hint panel, the leaves and the trunk; child 3 the crown the later stages
// show.
void BuildMagicTree(GameObject& root, const std::string& sprite) {
    GameObject* panel = Part(root, "tradePanel", {0.0f, 160.0f, -50.0f}, false);
    SpritePart(*panel, "background", "trade_panel_bg");
    auto leaves = Hidden(root, "leafParticles", "leaf_particles");
    // Starts inactive while the crown after it starts active, yet both must be made in this order
    // to stay at positions 2 and 3.
    SpritePart(root, "trunk", "magic_tree_trunk", {0.0f, 0.0f, -0.5f}, false);
    SpritePart(root, "crown", "", {0.0f, 40.0f, -1.0f});
    auto* tree = Staged<MagicTree>(root, sprite);
    tree->tradePanel = panel;
    tree->lbl_title = Label(*panel, "title", {0.0f, 30.0f, -1.0f});
    // The needed and given texts share a line, 60 to either side of the centre, where a chest has
    // one centred text.
    tree->lbl_textNeeded = Label(*panel, "need", {-60.0f, -10.0f, -1.0f});
    tree->lbl_textGived = Label(*panel, "give", {60.0f, -10.0f, -1.0f});
    tree->leafParticles = leaves;
    tree->m_Animator = root.AddComponent<BuildingAnimation>();
}

// Returns the tree so that the template of quest 10 can take over its work points.
GardenTree* BuildGardenTree(GameObject& root) {
    // The soil lies at z 0.5, on the other side of the root's plane from the overlays at -1.
    auto bed = Hidden(root, "bed", "garden_bed_soil", {0.0f, -30.0f, 0.5f});
    auto* tree = Staged<GardenTree>(root, "garden_bed_1");
    tree->bed = bed;
    return tree;
}

void BuildDeadTree(GameObject& root) {
    auto flowers = Hidden(root, "flowers", "garden_flowers", {0.0f, 20.0f, -1.0f});
    auto leaves = Hidden(root, "leafParticles", "leaf_particles");
    auto* tree = Staged<DeadTree>(root, "garden_tress_burnen_1");
    // Despite its name the field takes the flowers' scene object, not a sprite component.
    tree->sprite_flowers = flowers;
    tree->leafParticles = leaves;
}

// A touch area of its own selects the pumpkin, whose main touch item stays off.
class PumpkinClick : public engine::Behaviour {
public:
    // Both references are filled in by BuildJackLantern after the component is added, so the
    // methods below check them before use.
    engine::Ref<JackLantern> pumpkin;
    engine::Ref<toolkit::TouchItem> item;

protected:
    // Does nothing while item is still unset, as it is when the component has just been added.
    // Pairing this with OnDisable keeps one subscription at a time, however often the area is
    // switched off and on.
    void OnEnable() override {
        if (toolkit::TouchItem* t = item.Get()) t->OnClick.Add(this, &PumpkinClick::Clicked);
    }
    void OnDisable() override {
        if (toolkit::TouchItem* t = item.Get()) t->OnClick.Remove(this, &PumpkinClick::Clicked);
    }

private:
    // Passes the tap on to the pumpkin's own click handler, so both touch areas lead to the same
    // code.
    void Clicked() {
        if (JackLantern* p = pumpkin.Get()) p->HandleOnClick();
    }
};

// S needs the bed and shinwSprite fields. All seasonal objects start as the same garden bed and
// differ in type and glow picture; the result is returned because the pumpkin needs more wiring.
template <class S>
S* BuildSeasonal(GameObject& root, const std::string& glowSprite) {
    auto bed = Hidden(root, "bed", "garden_bed_soil", {0.0f, -30.0f, 0.5f});
    toolkit::Sprite* glow = SpritePart(root, "glow", glowSprite, {0.0f, 0.0f, -1.0f}, false);
    auto* seasonal = Staged<S>(root, "garden_bed_1");
    seasonal->bed = bed;
    seasonal->shinwSprite = glow;
    return seasonal;
}

void BuildJackLantern(GameObject& root) {
    auto* pumpkin = BuildSeasonal<JackLantern>(root, "pumpkin_glow");
    GameObject* area = Part(root, "clickArea", {0.0f, 0.0f, -5.0f});
    area->AddComponent<engine::BoxCollider2D>()->SetSize(
        {templates::kTouchSize, templates::kTouchSize});
    // Adding the component can enable it at once, while item is still null, and then nothing is
    // subscribed. Hence the switch off and on below: the second OnEnable finds the item and adds
    // the handler.
    auto* click = area->AddComponent<PumpkinClick>();
    click->item = area->AddComponent<toolkit::TouchItem>();
    click->pumpkin = pumpkin;
    // Subscribed now that the parts are known.
    area->SetActive(false);
    area->SetActive(true);
}

// Child 1 is the light of a table, put out once the table is laid.
void BuildQuestTables(GameObject& root, const std::string& sprite) {
    // Has to come before the light, which must be child 1.
    auto bed = Hidden(root, "bed", "garden_bed_soil", {0.0f, -30.0f, 0.5f});
    SpritePart(root, "light", "tintacle_1", {0.0f, 20.0f, -1.0f});
    Staged<QuestTables>(root, sprite)->bed = bed;
}

}  // namespace

void RegisterStagedTemplates() {
    using engine::Templates;
    // Comes first so that the clips exist before any guardian can be built from its template.
    RegisterGuardianClips();
    Templates::Register("prefab_lantern", BuildLantern);
    Templates::Register("prefab_castle", BuildCastle);
    Templates::Register("prefab_beehives", BuildBeehives);
    Templates::Register("prefab_bees",
                        [](GameObject& root) { BuildGuardian<Bees>(root, "bees_1"); });
    Templates::Register("prefab_ifrit",
                        [](GameObject& root) { BuildIdleGuardian<Ifrit>(root, "ifrit"); });
    Templates::Register("prefab_geese",
                        [](GameObject& root) { BuildIdleGuardian<Geese>(root, "geese"); });
    Templates::Register("prefab_statue", [](GameObject& root) {
        BuildSignalled<Statue>(root, "statue_broken", "statue_signal");
    });
    Templates::Register("prefab_tower", [](GameObject& root) {
        BuildSignalled<Tower>(root, "tower", "tower_fire");
    });
    Templates::Register("prefab_stoneHeadge", BuildStoneheadge);
    Templates::Register("prefab_wharf",
                        [](GameObject& root) { Staged<Wharf>(root, "port_broken"); });
    Templates::Register("prefab_fishnet",
                        [](GameObject& root) { Staged<FishNet>(root, "fish_net_broken"); });
    Templates::Register("prefab_barn", BuildBarn);
    Templates::Register("prefab_magiclamp", BuildMagicLamp);
    Templates::Register("prefab_holidayScene", BuildHolidayScene);
    Templates::Register("prefab_magicTree",
                        [](GameObject& root) { BuildMagicTree(root, "magic_tree_seed"); });
    // Not to be confused with prefab_deadTree below: this one builds a MagicTree, that one a
    // DeadTree, though both start with the same sprite.
    Templates::Register("prefab_deadmTree",
                        [](GameObject& root) { BuildMagicTree(root, "garden_tress_burnen_1"); });
    Templates::Register("prefab_komTree",
                        [](GameObject& root) { BuildMagicTree(root, "ko5_great_magic_tree_01"); });
    Templates::Register("prefab_nimbusTree",
                        [](GameObject& root) { BuildMagicTree(root, "nimbustree"); });
    Templates::Register("prefab_gardenTree", [](GameObject& root) { BuildGardenTree(root); });
    // Quest 10 starts as a garden tree and takes over once the tree has grown.
    Templates::Register("prefab_uniqobjquest_q10", [](GameObject& root) {
        GardenTree* tree = BuildGardenTree(root);
        auto* quest = root.AddComponent<QuestObject>();
        // Tree and quest sit on one scene object, so the quest is switched off at once to leave
        // the tree in charge.
        quest->SetEnabled(false);
        // The quest is added without Tappable, so it takes its work points from the finished tree.
        quest->workPoints = tree->workPoints;
    });
    Templates::Register("prefab_deadTree", BuildDeadTree);
    Templates::Register("prefab_jackLantern", BuildJackLantern);
    Templates::Register("prefab_christmasTree",
                        [](GameObject& root) { BuildSeasonal<ChristmasTree>(root, "fir_glow"); });
    Templates::Register("prefab_christmasBall",
                        [](GameObject& root) { BuildSeasonal<ChristmasBall>(root, "toy_glow"); });
    Templates::Register("prefab_questTables",
                        [](GameObject& root) { BuildQuestTables(root, "pit_1_1"); });
    Templates::Register("prefab_gapr",
                        [](GameObject& root) { BuildQuestTables(root, "gapr_stage_1_1"); });
    Templates::Register("prefab_crystalr",
                        [](GameObject& root) { BuildQuestTables(root, "obst_crystalr"); });
    Templates::Register("prefab_holidayTable",
                        [](GameObject& root) { Staged<HolidayTable>(root, "holiday_table"); });

    // The loop variable must stay a reference: the lambda captures what it refers to, a table
    // entry that outlives the loop. With a copy, each builder would be left with a dangling
    // reference.
    for (const ChestLook& look : kChests) {
        engine::Templates::Register(look.prefab,
                                    [&look](GameObject& root) { BuildChest(root, look); });
    }
}

}  // namespace game
