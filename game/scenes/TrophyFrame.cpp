/*
 * Builds the trophy and artefact parts of a level screen in code and wires them to the managers
 * found in the scene. BuildTrophyToasts makes the tooltip, two toasts hung on camera anchors and
 * the sprite that flies to the artefact panel, then fills in the managers' fields, so the managers
 * must exist before it runs. BuildTrophyWindows makes two inactive windows and returns them to its
 * caller. Both share the same small builders for backings, icons and buttons, and named art passes
 * through a lookup that falls back to the default collections.
 */
#include "game/scenes/TrophyFrame.h"

#include <string>

#include "engine/Collider2D.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "game/frontend/TrophyScreens.h"
#include "game/gui/GameAchievementPanel.h"
#include "game/gui/OpacityAdapter.h"
#include "game/gui/SpriteButton.h"
#include "game/gui/vhClipAnimation.h"
#include "game/gui/vhWindowClips.h"
#include "game/rules/AchievementManager.h"
#include "game/rules/ArtefactsManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/scenes/LevelFrameParts.h"
#include "toolkit/SpriteCamera.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

using frame::kInk;
using frame::kLightInk;
// In front of the bars (950), behind the windows (900 and nearer) and the tooltip.
constexpr float kToastZ = 930.0f;
// Smaller z is nearer the camera: the tooltip at 20 stands in front of the windows, and the flying
// artefact at -30 in front of the tooltip.
constexpr float kTooltipZ = 20.0f;
constexpr float kFlightZ = -30.0f;
// World units per frame of the found artefact's flight into its panel.
constexpr float kFlightStep = 24.0f;
// With five columns the middle one is index 2 and falls on x = 0. BuildTrophyWindows counts on
// this in its column - 2, so a new count needs a new offset there.
constexpr int kTrophyColumns = 5;
constexpr float kIconStep = 150.0f;

// A collection of the art made at build time; without it (a data folder of the rules' tests)
// null, and the names are looked up in the default collections.
std::shared_ptr<const toolkit::SpriteCollection> Art(const char* collection) {
    // The file is looked for first, so Load is asked only for collections that were built. Callers
    // must be ready for null: they either skip SetCollection or go through Show.
    const std::string file = std::string("Sprites/") + collection + ".txt";
    if (!engine::Files::Exists(engine::Paths::FindData(file))) return nullptr;
    return toolkit::SpriteCollection::Load(collection);
}

// Works for any sprite type with both forms of SetSprite: a collection with a name, or a name
// alone.
template <class S>
void Show(S* sprite, const char* collection, const char* name) {
    if (auto art = Art(collection)) {
        sprite->SetSprite(art, name);
    } else {
        sprite->SetSprite(name);
    }
}

// A panel of the interface art stretched to its size, optionally touchable.
void Backing(GameObject* go, const char* sprite, Vector2 size, bool swallowsTaps) {
    auto* back = go->AddComponent<toolkit::SlicedSprite>();
    Show(back, "gui", sprite);
    back->SetDimensions(size);
    // The collider has the size of the art, so it covers the whole window, gaps between buttons
    // included. The toasts, slots and tooltip pass false, so their backings put no collider over
    // the level.
    if (swallowsTaps) go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

// A pressable button of the interface art whose click the caller binds.
toolkit::TouchItem* PressButton(Transform* parent, const std::string& name, const char* key,
                                Vector3 local, Vector2 size) {
    GameObject* go = frame::Child(parent, name, local);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* item = go->AddComponent<toolkit::TouchItem>();
    auto* faces = go->AddComponent<SpriteButton>();
    // Makes one full-size child per face. Normal and hover show the same art but get an object
    // each, so hiding one does not hide the other.
    const auto face = [&](const char* sprite) {
        GameObject* f = frame::Child(go->transform(), sprite, {});
        auto* s = f->AddComponent<toolkit::SlicedSprite>();
        Show(s, "gui", sprite);
        s->SetDimensions(size);
        return s;
    };
    faces->buttonSpriteNormal = face("button");
    faces->buttonSpriteHover = face("button");
    faces->buttonSpritePressed = face("button_pressed");
    faces->buttonSpriteDisabled = face("button_disabled");
    // One unit nearer than the faces, which lie at z 0, so the text stays visible whichever face
    // is shown.
    frame::Label(go->transform(), "Label", frame::Text(key), {0.0f, 0.0f, -1.0f}, 22.0f, kLightInk);
    return item;
}

// Gives a toast its show and hide clips and puts it in the pose at the end of the hide clip, where
// a finished hide would leave it. The clips must be added before the lookup, which searches the
// map they go into. If the hide clip is not there or is null, the toast stays as it was built.
vhClipAnimation* ToastClips(GameObject* go) {
    auto* clips = go->AddComponent<vhClipAnimation>();
    clips->AddShippedClip(GameAchievementPanel::kShowClip);
    clips->AddShippedClip(GameAchievementPanel::kHideClip);
    // Out of sight until a toast comes.
    if (const auto it = clips->clips.find(GameAchievementPanel::kHideClip);
        it != clips->clips.end() && it->second) {
        clips->Sample(GameAchievementPanel::kHideClip, it->second->MaxAnimTime());
    }
    return clips;
}

// Makes two objects: the anchor component places the holder, and the returned child sits at the
// holder's origin. The toast's clips go on the child, so they can move it without competing with
// the anchor for one transform.
GameObject* Anchored(Transform* ui, engine::Camera* camera, const std::string& name,
                     toolkit::Anchor anchor, Vector2 offset) {
    GameObject* holder = frame::Child(ui, name + "Anchor", {0.0f, 0.0f, kToastZ});
    auto* place = holder->AddComponent<toolkit::CameraAnchor>();
    place->anchor = anchor;
    place->offset = offset;
    place->anchorCamera = camera;
    return frame::Child(holder->transform(), name, {});
}

// A trophy icon that also carries a collection item, with its press and release bound.
GameObject* TrophyIcon(Transform* parent, const std::string& name, Vector3 local,
                       AchievementType type, bool onLevel, float size) {
    GameObject* go = frame::Child(parent, name, local);
    auto* sprite = go->AddComponent<toolkit::Sprite>();
    go->AddComponent<engine::BoxCollider2D>()->SetSize({size, size});
    auto* item = go->AddComponent<toolkit::TouchItem>();
    auto* trophy = go->AddComponent<AchievementElement>();
    trophy->trophieAtlas = Art("gui");
    trophy->trophieSprite = sprite;
    trophy->Onlevel = onLevel;
    // Init follows the atlas, the sprite and Onlevel, so whatever it reads from them is already
    // set.
    trophy->Init(type);
    item->OnDownItem.Add(trophy, &AchievementElement::OnButtonAchievement_Down);
    item->OnUpItem.Add(trophy, &AchievementElement::OnButtonAchievement_Up);
    return go;
}

// The component sits on the holder and only the panel below it is switched off. The tooltip itself
// thus stays active and can turn its panel on again.
void BuildTooltip(Transform* ui) {
    GameObject* holder = frame::Child(ui, "AchievementDescription", {0.0f, 0.0f, kTooltipZ});
    auto* tooltip = holder->AddComponent<AchievementDescription>();
    GameObject* panel = frame::Child(holder->transform(), "Panel", {});
    Backing(panel, "panel_dark", {420.0f, 170.0f}, false);
    tooltip->titleLabel =
        frame::Label(panel->transform(), "Title", "", {0.0f, 52.0f, -1.0f}, 26.0f, kLightInk);
    toolkit::TextMesh* body =
        frame::Label(panel->transform(), "Body", "", {0.0f, -15.0f, -1.0f}, 20.0f, kLightInk);
    // In a panel 420 wide, a wrap width of 380 leaves a margin of 20 on either side.
    body->SetWordWrapWidth(380.0f);
    tooltip->bodyLabel = body;
    // Read from the finished label, so the tooltip knows the spacing its body text was built with.
    tooltip->bodyLineSpacing = body->lineSpacing();
    tooltip->panel = panel;
    panel->SetActive(false);
}

}  // namespace

void BuildTrophyToasts(Transform* ui, engine::Camera* camera) {
    BuildTooltip(ui);

    // The offset is measured to the toast's centre: 130 below the top edge, and with a height of
    // 150 its upper side lies 55 below that edge.
    GameObject* toast =
        Anchored(ui, camera, "GameAchievementPanel", toolkit::Anchor::UpperCenter, {0.0f, -130.0f});
    Backing(toast, "panel_dark", {150.0f, 150.0f}, false);
    auto* trophies = toast->AddComponent<GameAchievementPanel>();
    trophies->anim = ToastClips(toast);
    GameObject* icon = TrophyIcon(toast->transform(), "Icon", {0.0f, 0.0f, -1.0f},
                                  AchievementType::AllArtefacts, true, 130.0f);
    // One icon serves both kinds of toast: the trophy element and the collection element sit on
    // the same object and draw on the same sprite, so the picture set last is the one seen.
    auto* item = icon->AddComponent<CollectionElement>();
    item->collectAtlas = Art("gui");
    item->collectSprite = icon->GetComponent<toolkit::Sprite>();
    trophies->trophieIcon = icon->GetComponent<AchievementElement>();
    trophies->collectionIcon = item;
    // Handed over last, when the clips and both icons are set. Without a manager in the scene the
    // toast is still built, but no manager holds it.
    if (auto* manager = engine::FindObjectOfType<AchievementManager>()) manager->panel = trophies;

    // Centred 110 from the left edge and 180 wide, the panel starts 20 units in from the side of
    // the screen.
    GameObject* found =
        Anchored(ui, camera, "GameArtefactsPanel", toolkit::Anchor::UpperLeft, {110.0f, -170.0f});
    Backing(found, "panel_dark", {180.0f, 150.0f}, false);
    auto* artefactPanel = found->AddComponent<GameArtefactsPanel>();
    artefactPanel->anim = ToastClips(found);
    GameObject* picture = frame::Child(found->transform(), "Artefact", {0.0f, 15.0f, -1.0f});
    auto* image = picture->AddComponent<toolkit::Sprite>();
    // Just the collection is set, because which artefact to show is not known while the screen is
    // being built. Without built art the sprite keeps its default collection.
    if (auto objects = Art("objects")) image->SetCollection(objects);
    artefactPanel->timeLabel =
        frame::Label(found->transform(), "Time", "", {0.0f, -52.0f, -1.0f}, 26.0f, kLightInk);

    // A child of the interface root rather than of the artefact panel, so the panel's anchor and
    // clips do not carry it along during its flight.
    GameObject* flying = frame::Child(ui, "MovedArtefact", {0.0f, 0.0f, kFlightZ});
    auto* flyingSprite = flying->AddComponent<toolkit::Sprite>();
    if (auto objects = Art("objects")) flyingSprite->SetCollection(objects);
    // The sprite is switched off, not the object, so the transform handed to the manager below
    // belongs to an active object.
    flyingSprite->SetEnabled(false);

    if (auto* artefacts = engine::FindObjectOfType<ArtefactsManager>()) {
        artefacts->gameArtefactsPanel = artefactPanel;
        artefacts->artefact_image = image;
        artefacts->movedArtefact = flying->transform();
        // At 24 units a frame, a flight of 480 units takes 20 frames.
        artefacts->speedmove = kFlightStep;
        // I() is called only once the objects manager is known to be up; otherwise the field is
        // left as it was.
        if (ObjectsManager::Inited()) artefacts->objectsManager = ObjectsManager::I();
    }
}

namespace {

// A window placed inactive, as the window manager expects, with its background, title, clips
// and the window it goes back to.
template <class W>
W* ScreenWindow(Transform* ui, const char* name, const char* titleKey, Vector2 size,
                const char* backWindow) {
    GameObject* go = GameObject::Create(name);
    // Switched off before it gets its parent and components, so the window is not active while
    // half built.
    go->SetActive(false);
    go->transform()->SetParent(ui, false);
    W* w = go->AddComponent<W>();
    w->backWindow = backWindow;
    Backing(frame::Child(go->transform(), "Background", {}), "panel", size, true);
    go->AddComponent<OpacityAdapter>();
    // The name serves both the object and the lookup of its shipped clips, so renaming a window
    // touches both.
    vhWindowClips::Shipped().Attach(*w, name);
    // The title's centre lies 40 below the upper edge: y = 260 in a window 600 high, 240 in one
    // 560 high.
    frame::Label(go->transform(), "Title", frame::Text(titleKey),
                 {0.0f, size.y * 0.5f - 40.0f, -1.0f}, 34.0f);
    return w;
}

}  // namespace

std::vector<vhWindow*> BuildTrophyWindows(Transform* ui, const char* backWindow) {
    auto* trophies = ScreenWindow<AchievementsPanel>(
        ui, "AchievementsPanel", "achievements_txt_header", {860.0f, 600.0f}, backWindow);
    Transform* t = trophies->transform();
    // Makes an icon for each value below MAX, so the enum has to run from 0 without gaps. For k =
    // 7 the column is 2 and the row 1, which puts the icon at x = 0, y = -10.
    for (int k = 0; k < static_cast<int>(AchievementType::MAX); ++k) {
        const int column = k % kTrophyColumns;
        const int row = k / kTrophyColumns;
        TrophyIcon(t, "Trophy" + std::to_string(k),
                   {kIconStep * static_cast<float>(column - 2),
                    140.0f - kIconStep * static_cast<float>(row), -1.0f},
                   static_cast<AchievementType>(k), false, 120.0f);
    }
    PressButton(t, "ButtonOk", "common_btn_back", {0.0f, -250.0f, -1.0f}, {240.0f, 52.0f})
        ->OnClickItem.Add(trophies, &AchievementsPanel::OnButtonOk_Clicked);

    auto* artefacts = ScreenWindow<ArtefactsPanel>(ui, "ArtefactsPanel", "artefacts_txt_header",
                                                   {760.0f, 560.0f}, backWindow);
    Transform* a = artefacts->transform();
    for (int page = 0; page < ArtefactsPanel::kPages; ++page) {
        GameObject* pageObject =
            frame::Child(a, "World" + std::to_string(page + 1), {0.0f, 20.0f, -1.0f});
        // Slots fill rows of three from the upper left: slot 4 is in column 1 and row 1, at x = 0,
        // y = -90.
        for (int i = 0; i < ArtefactsPanel::kSlotsPerPage; ++i) {
            GameObject* slot = frame::Child(pageObject->transform(), "Slot" + std::to_string(i),
                                            {-200.0f + 200.0f * static_cast<float>(i % 3),
                                             80.0f - 170.0f * static_cast<float>(i / 3), 0.0f});
            GameObject* artefactPicture =
                frame::Child(slot->transform(), "Picture", {0.0f, 0.0f, -1.0f});
            auto* pictureSprite = artefactPicture->AddComponent<toolkit::Sprite>();
            if (auto art = Art("gui")) pictureSprite->SetCollection(art);
            // An empty frame shows until the picture is switched on.
            artefactPicture->SetActive(false);
            Backing(frame::Child(slot->transform(), "Frame", {0.0f, 0.0f, 1.0f}), "panel_dark",
                    {150.0f, 150.0f}, false);
        }
        // The pages lie on top of one another, so just the first may start active.
        pageObject->SetActive(page == 0);
        // A page's place in this list is its page number, so pages must be added in building
        // order.
        artefacts->artefactsPanel.emplace_back(pageObject);
    }
    artefacts->countArtefacts_Label =
        frame::Label(a, "Count", "0/6", {0.0f, -190.0f, -1.0f}, 28.0f);
    toolkit::TouchItem* prev =
        PressButton(a, "ButtonPrev", "common_btn_prev", {-250.0f, -190.0f, -1.0f}, {150.0f, 52.0f});
    prev->OnClickItem.Add(artefacts, &ArtefactsPanel::OnButtonPrev_Clicked);
    // The panel gets the SpriteButton besides the click binding, since that component holds the
    // disabled face.
    artefacts->PrevButton = prev->GetComponent<SpriteButton>();
    toolkit::TouchItem* next =
        PressButton(a, "ButtonNext", "common_btn_next", {250.0f, -190.0f, -1.0f}, {150.0f, 52.0f});
    next->OnClickItem.Add(artefacts, &ArtefactsPanel::OnButtonNext_Clicked);
    artefacts->NextButton = next->GetComponent<SpriteButton>();
    // The window's lower edge is at -280 and this button reaches down to -276, so there is no room
    // to move it lower.
    PressButton(a, "ButtonOk", "common_btn_back", {0.0f, -250.0f, -1.0f}, {240.0f, 52.0f})
        ->OnClickItem.Add(artefacts, &ArtefactsPanel::OnButtonOk_Clicked);
    return {trophies, artefacts};
}

}  // namespace game
