// "MetaMap": the road over two map halves with a spot per level, the current level's marker,
// scenery that wakes as its level opens, the bar of ways on and the shared windows.
#include <string>

#include "engine/GameObject.h"
#include "game/data/Player.h"
#include "game/frontend/MetaMap.h"
#include "game/gui/vhClipAnimation.h"
#include "game/scenes/CommonDialogsLayout.h"
#include "game/scenes/FrontendScenes.h"
#include "game/scenes/MetaMapLayout.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TrophyFrame.h"

namespace game {

namespace {

using namespace scenekit;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Smaller z is nearer the camera: the ground at 1500, then roads and scenery at 1450, spots at
// 1400, the bar at 950 and the shade at 10 in front of them.
constexpr float kBackZ = 1500.0f;
constexpr float kRoadZ = 1450.0f;
constexpr float kSpotZ = 1400.0f;
constexpr float kBarZ = 950.0f;
constexpr float kShadeZ = 10.0f;

// Every level gets the same starting look, whatever the player's progress: the first spot picture,
// with the flag and stars hidden. The button component receives the level number, the atlas and
// references to these parts, so the look can be changed later without searching for children.
MapLevelButton* BuildLevelButton(Transform* half, int level, const MapSpot& spot) {
    const auto map = Collection("map");
    GameObject* go = Child(half, "Level" + std::to_string(level), {spot.x, spot.y, kSpotZ});
    auto* sprite = go->AddComponent<toolkit::Sprite>();
    sprite->SetSprite(map, "spot_1");
    go->AddComponent<engine::BoxCollider2D>()->SetSize({64.0f, 64.0f});
    go->AddComponent<toolkit::TouchItem>();
    Label(go->transform(), "Number", std::to_string(level), {0.0f, 0.0f, -1.0f}, 22.0f, kInk);
    auto* button = go->AddComponent<MapLevelButton>();
    button->levelNum = level;
    button->mapButtonAtlas = map;
    button->buttonSprite = sprite;
    GameObject* flag = Child(go->transform(), "Flag", {22.0f, 44.0f, -2.0f});
    Picture(flag, "map_flag", {36.0f, 48.0f}, kWhite, map);
    flag->SetActive(false);
    button->flag = flag;
    GameObject* group = Child(go->transform(), "Stars", {0.0f, -44.0f, -2.0f});
    for (int k = 0; k < 3; ++k) {
        // The stars stand at -26, 0 and 26, each 24 wide with gaps of 2, and enter the list from
        // left to right. Both the star and its group start inactive, so a star is seen only once
        // both have been switched on.
        GameObject* star =
            Child(group->transform(), "Star" + std::to_string(k), {-26.0f + 26.0f * k, 0.0f, 0.0f});
        Picture(star, "star_full", {24.0f, 24.0f});
        star->SetActive(false);
        button->stars.emplace_back(star);
    }
    group->SetActive(false);
    button->starsGroup = group;
    return button;
}

// Builds the levels from first to last, both included, under one object, so a whole half can be
// switched at once. The spots come from MapSpotOf, which the roads and the scenery use too, so a
// change of layout moves all three together.
GameObject* BuildHalf(Transform* root, const char* name, const char* picture, int first, int last) {
    GameObject* half = Child(root, name, {});
    Picture(Child(half->transform(), "Ground", {0.0f, 0.0f, kBackZ}), picture, {1366.0f, 768.0f},
            kWhite, Collection("map"));
    for (int level = first; level <= last; ++level) {
        const MapSpot spot = MapSpotOf(level);
        // The first level of a half has no road leading to it, since the level before it, if there
        // is one, lies on the other half.
        if (level > first) {
            // The road between this spot and the one before.
            const MapSpot prev = MapSpotOf(level - 1);
            // One small picture marks the middle between two neighbouring spots. Level 7 is at
            // (510, 270) and level 8 at (510, 188), as the second row runs back, so the piece for
            // level 8 lies at (510, 229).
            GameObject* road = Child(half->transform(), "Road" + std::to_string(level),
                                     {(spot.x + prev.x) / 2.0f, (spot.y + prev.y) / 2.0f, kRoadZ});
            Picture(road, "map_road", {18.0f, 18.0f}, kWhite, Collection("map"));
        }
        BuildLevelButton(half->transform(), level, spot);
    }
    // A piece of scenery per row of the road, awake once its first level is open.
    for (int level = first; level <= last; level += kMapColumns) {
        // In the first half the steps give levels 1, 8, 15 and on to 43, the first of each of the
        // seven rows. As rows alternate in direction, level 1's piece stands at the left end and
        // level 8's at the right.
        const MapSpot spot = MapSpotOf(level);
        GameObject* piece = Child(half->transform(), "Scenery" + std::to_string(level),
                                  {spot.x - 70.0f, spot.y + 40.0f, kRoadZ});
        // The picture is a child of its own so that it alone is switched off. The component sits
        // on the parent, which stays active while the scenery is hidden.
        GameObject* look = Child(piece->transform(), "Look", {});
        Picture(look, "map_tree", {60.0f, 70.0f}, kWhite, Collection("map"));
        look->SetActive(false);
        auto* env = piece->AddComponent<MapEnvironmentObject>();
        env->levelNum = level;
        env->envObject = look;
    }
    return half;
}

}  // namespace

// The manager is added first and its references are filled in as the parts are built; the window
// managers come last, once their windows exist.
void BuildMetaMapScene() {
    SceneCamera()->SetBackgroundColor({0.3f, 0.5f, 0.3f, 1.0f});
    GameObject* root = GameObject::Create("MetaMap");
    Transform* t = root->transform();
    auto* manager = root->AddComponent<MetaMapManager>();
    // Both halves are centred on the same point with a full ground each, so they lie over one
    // another and the manager needs both to switch between them. The second starts at level 50,
    // right after the first's last.
    manager->Map1 = BuildHalf(t, "Map1", "map_half_1", 1, kFirstHalfLast);
    manager->Map2 = BuildHalf(t, "Map2", "map_half_2", kFirstHalfLast + 1, Player::MAX_LEVEL);
    // One unit behind the spots and in front of the road. At 92 wide around a spot of 64, it shows
    // as a rim of 14 on each side. It starts at the centre of the map, not at a level.
    GameObject* marker = Child(t, "SelectEffect", {0.0f, 0.0f, kSpotZ + 1.0f});
    Picture(marker, "select_marker", {92.0f, 92.0f}, kWhite, Collection("map"));
    manager->selectEffect = marker;

    const BottomBar bottom = MakeBottomBar(t, {0.0f, -345.0f, kBarZ}, {1280.0f, 76.0f});
    GameObject* bar = bottom.bar;
    manager->bottomPanelAnim = bottom.slide;
    // Seven buttons from -540 in steps of 180 end at 540. The step equals a button's width, so
    // they touch without overlapping, and the outer edges at 630 stay inside the bar's half width
    // of 640.
    BarButtons<MetaMapManager>(
        bar->transform(), manager,
        {
            {"ButtonMenu", "map_btn_menu", &MetaMapManager::MoveToMainMenu},
            {"ButtonTrophies", "map_btn_trophies", &MetaMapManager::OpenAchievementsPanel},
            {"ButtonArtefacts", "map_btn_artefacts", &MetaMapManager::OpenArtefactsPanel},
            {"ButtonCollection", "map_btn_collection", &MetaMapManager::MoveToCollection},
            {"ButtonSettings", "map_btn_settings", &MetaMapManager::OpenSettingsPanel},
            {"ButtonChangeMap", "", &MetaMapManager::ChangeMap},
            {"ButtonPlay", "map_btn_play", &MetaMapManager::MoveToGame},
        },
        -540.0f, 180.0f);
    // The name must match the one in the table above, as the result is used at once. This button's
    // captions are its children, made below.
    Transform* change = bar->transform()->Find("ButtonChangeMap");
    manager->changeMapButton = change->gameObject();
    // The names of the halves run long in some languages: each keeps to the button's face.
    const auto halfLabel = [change](const char* name, const char* key) {
        // The button's face is 180 by 56, so the caption gets 164 by 48, a margin of 8 at the
        // sides and 4 above and below.
        return frame::KeepInside(
                   Label(change, name, Text(key), {0.0f, 0.0f, -2.0f}, 22.0f, kLightInk),
                   kBarButton.x - 16.0f, kBarButton.y - 8.0f)
            ->gameObject();
    };
    // The two captions lie on the same spot, so only one may be active at a time. The way to the
    // second half is the one shown at first, which fits a map that opens on the first half.
    manager->changeMapButtonLabel1 = halfLabel("ToSecond", "map_btn_second_half");
    GameObject* toFirst = halfLabel("ToFirst", "map_btn_first_half");
    toFirst->SetActive(false);
    manager->changeMapButtonLabel2 = toFirst;
    manager->trophyButton = bar->transform()->Find("ButtonTrophies")->gameObject();

    GameObject* ui = Child(t, "Windows", {});
    const CommonDialogs dialogs = BuildCommonDialogs(ui->transform());
    // The common dialogs come before the trophy windows, and the window manager compares windows
    // by this order. The list must be complete before the managers are made from it.
    std::vector<vhWindow*> windows = dialogs.All();
    for (vhWindow* w : BuildTrophyWindows(ui->transform(), "")) windows.push_back(w);
    manager->windowManager = WindowManagers(ui->transform(), windows);
    manager->shadowScene = Shade(t, kShadeZ);
}

}  // namespace game
