/*
 * Draws the trophy and collection icons, their shared tooltip and the windows for trophies and
 * artefacts. Pressing an icon hands it to the one AchievementDescription, which gets text keys
 * from GameConsts, translates them and moves beside the icon; releasing hides it. Icon pictures
 * are chosen by enum position in name tables, and a trophy the player lacks gets a "_dis" picture.
 * The artefacts window keeps a page number from which UpdatePanels rebuilds the pages, buttons,
 * pictures and count. Both windows close through CloseOrGoBack, which hides the tooltip first.
 */
#include "game/frontend/TrophyScreens.h"

#include <string>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "game/data/GameConsts.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/gui/vhWindowManager.h"

namespace game {

namespace {

// Icons further left than this would put their tooltip past the screen's edge.
constexpr float kLeftmostTooltipX = -720.0f;
// Where such a tooltip goes instead: an icon at x -800 puts it at -500, while one at -700 keeps
// -700.
constexpr float kLeftTooltipX = -500.0f;
// The collection tooltip stands lower than the trophy's.
constexpr float kCollectionTooltipDrop = 300.0f;
// Applied only to icons with Onlevel set; others keep the scale they have.
constexpr engine::Vector3 kOnLevelScale{0.45f, 0.45f, 0.0f};
constexpr engine::Vector3 kCollectionScale{0.6f, 0.6f, 0.0f};
constexpr engine::Vector3 kBodyScale{0.4415557f, 0.4430661f, 0.0f};
constexpr engine::Vector3 kTightBodyScale{0.4215557f, 0.4030661f, 0.0f};
// The one title key whose body text gets the smaller scale and the tight line spacing.
constexpr const char* kTightTitle = "collinfopanel_title_10";

// A null atlas is allowed: the sprite is then given the name alone.
void SetSpriteFrom(toolkit::Sprite& sprite,
                   const std::shared_ptr<const toolkit::SpriteCollection>& atlas,
                   const std::string& name) {
    if (atlas) {
        sprite.SetSprite(atlas, name);
    } else {
        sprite.SetSprite(name);
    }
}

void CloseOrGoBack(vhWindow* window, const std::string& backWindow) {
    // Inited is asked first, so that closing a window also works where no tooltip has been set up.
    if (AchievementDescription::Inited()) AchievementDescription::I()->Hide();
    vhWindowManager* windows = vhSingleWindowManager::GetWndManager();
    if (!windows) return;
    // A back window that the manager cannot find is treated like none: this window is simply
    // hidden.
    if (!backWindow.empty() && windows->FindWindow(backWindow)) {
        windows->ChangeWndTo(backWindow, true, true, true);
    } else {
        windows->HideWnd(window, true, false);
    }
}

}  // namespace

// ---- the tooltip ----

void AchievementDescription::MoveTo(engine::Vector3 position) {
    targetPos = position;
    // Moved before the panel is switched on, so it does not appear at the previous icon's place.
    transform()->SetPosition(position);
    if (engine::GameObject* p = panel.Get()) p->SetActive(true);
}

bool AchievementDescription::IsShown() const {
    const engine::GameObject* p = panel.Get();
    // Looks at the panel's own switch, the one MoveTo and Hide set, and not at its parents.
    return p && p->activeSelf();
}

void AchievementDescription::Show(AchievementElement* targetObj, float offsetDirection) {
    if (!targetObj) return;
    GameConsts::GetTrophieStrings(targetObj->type, strTitle, strBody);
    if (strTitle.empty()) engine::Log::Error("!!!");
    if (toolkit::TextMesh* title = titleLabel.Get()) {
        title->SetText(LocalizationManager::GetLocalizedString(strTitle));
        title->Commit();
    }
    if (toolkit::TextMesh* body = bodyLabel.Get()) {
        // A tight collection tooltip before must not squeeze this one.
        body->SetLineSpacing(bodyLineSpacing);
        body->SetText(LocalizationManager::GetLocalizedString(strBody));
        body->Commit();
    }
    engine::Vector3 at = targetObj->transform()->position();
    if (at.x < kLeftmostTooltipX) at.x = kLeftTooltipX;
    // The factor's sign picks the side: a negative offsetDirection puts the tooltip on the other
    // side of the icon from a positive one.
    at.y += offsetDirection * ACHIEVEMENT_DESCRIPTION_Y_OFFSET;
    // Keeps the tooltip's own depth; taking the icon's could put it behind other pictures.
    at.z = transform()->position().z;
    MoveTo(at);
}

void AchievementDescription::Show(CollectionElement* targetObj, float offsetDirection, bool) {
    if (!targetObj) return;
    GameConsts::GetCollectionItemStrings(targetObj->objType, strTitle, strBody);
    // Without a title there is nothing to show, and the panel stays as it was.
    if (strTitle.empty()) return;
    if (toolkit::TextMesh* title = titleLabel.Get()) {
        title->SetText(LocalizationManager::GetLocalizedString(strTitle));
        title->Commit();
    }
    if (toolkit::TextMesh* body = bodyLabel.Get()) {
        const bool tight = strTitle == kTightTitle;
        // Scale and spacing are set for either case, as the same label serves all items and would
        // otherwise keep the last tight values.
        body->SetScale(tight ? kTightBodyScale : kBodyScale);
        body->SetLineSpacing(tight ? kTightLineSpacing : bodyLineSpacing);
        body->SetText(LocalizationManager::GetLocalizedString(strBody));
        body->Commit();
    }
    const engine::Vector3 icon = targetObj->transform()->position();
    // An icon at y 100 gives -200 before the direction's offset is added. The x is taken as it is,
    // without the left-edge replacement used for trophies.
    MoveTo({icon.x,
            icon.y - kCollectionTooltipDrop + offsetDirection * ACHIEVEMENT_DESCRIPTION_Y_OFFSET,
            transform()->position().z});
}

void AchievementDescription::Hide() {
    // Only the panel is switched off; the tooltip's own object is left alone and can be moved and
    // shown again.
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}

// ---- the trophy icon ----

std::string AchievementElement::SpriteBaseName(AchievementType type) {
    // The order must follow the values of AchievementType, since the value is the index: 0 gives
    // "octopus" and 7 "all_trophies". A value outside the table gives an empty name, which
    // UpdateGraphics takes as a reason to leave the picture alone.
    static constexpr std::array<const char*, 15> kNames = {
        "octopus",   "working",  "builder",      "funny",    "expert01",
        "expert02",  "expert03", "all_trophies", "expert04", "best",
        "clearroad", "gardener", "miller",       "troll",    "healer"};
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(kNames.size())) return "";
    return kNames[static_cast<std::size_t>(index)];
}

void AchievementElement::Init(AchievementType val) {
    // Set first, because UpdateGraphics reads the type.
    type = val;
    UpdateGraphics();
}

void AchievementElement::OnEnable() {
    // The player's marks may have changed while the icon was disabled, so the picture is chosen
    // anew.
    UpdateGraphics();
}

void AchievementElement::UpdateGraphics() {
    suffix = "";
    const auto& marks = Player::I().achievements();
    const auto index = static_cast<std::size_t>(type);
    // A type beyond the list counts as not earned, and a negative one becomes a huge index and
    // ends here too. With type 1, a mark of 0 gives "working_dis" and a mark of 1 gives "working".
    if (index >= marks.size() || marks[index] <= 0) suffix = "_dis";
    toolkit::Sprite* sprite = trophieSprite.Get();
    if (!sprite) return;
    if (Onlevel) sprite->SetScale(kOnLevelScale);
    const std::string base = SpriteBaseName(type);
    if (base.empty()) return;
    SetSpriteFrom(*sprite, trophieAtlas, base + suffix);
}

void AchievementElement::OnButtonAchievement_Down(toolkit::TouchItem*) {
    AchievementDescription* tooltip = AchievementDescription::Instance();
    // The flag marks a trophy icon. Otherwise a CollectionElement on the same object supplies the
    // tooltip, and without one the press shows nothing.
    if (IsAchivmentPush) {
        tooltip->Show(this, offsetDirection);
    } else if (auto* item = GetComponent<CollectionElement>()) {
        tooltip->Show(item, offsetDirection, true);
    }
}

void AchievementElement::OnButtonAchievement_Up(toolkit::TouchItem*) {
    AchievementDescription::Instance()->Hide();
}

// ---- the collection-item icon ----

std::string CollectionElement::SpriteName(ObjectType type) {
    // Follows the order of the ObjectType values from Res_coll_anchor on; a new value between them
    // would shift every later name.
    static constexpr std::array<const char*, 14> kNames = {"anchor",
                                                           "crystal_ball",
                                                           "figurine_of_the_gnome",
                                                           "fortification_book",
                                                           "harpy_helmet",
                                                           "kraken_tentacle",
                                                           "magic_coral",
                                                           "magic_wand",
                                                           "shark_jaws",
                                                           "standard_of_victory",
                                                           "troll_club",
                                                           "troll_chief_crown",
                                                           "troll_shield",
                                                           "wizard's_hat"};
    // Counted from the first collection item, so Res_coll_anchor gives 0 and the value two after
    // it gives "figurine_of_the_gnome". Types before or past the table get an empty name.
    const int index = static_cast<int>(type) - static_cast<int>(ObjectType::Res_coll_anchor);
    if (index < 0 || index >= static_cast<int>(kNames.size())) return "";
    return kNames[static_cast<std::size_t>(index)];
}

void CollectionElement::Init(int id, ObjectType type) {
    // Stored here as well, since UpdateGraphics returns early without a sprite and the tooltip
    // still needs the type.
    objType = type;
    UpdateGraphics(id, type);
}

void CollectionElement::UpdateGraphics(int, ObjectType type) {
    toolkit::Sprite* sprite = collectSprite.Get();
    if (!sprite) return;
    sprite->SetScale(kCollectionScale);
    const std::string name = SpriteName(type);
    if (name.empty()) return;
    SetSpriteFrom(*sprite, collectAtlas, name);
    // Reached only when a name was found, so a direct call with an unknown type keeps both the old
    // picture and the old type.
    objType = type;
}

void CollectionElement::OnButtonAchievement_Down(toolkit::TouchItem*) {
    AchievementDescription::Instance()->Show(this, offsetDirection, true);
}

// The item stays on the icon: a later press shows its tooltip again.
void CollectionElement::OnButtonAchievement_Up(toolkit::TouchItem*) {
    AchievementDescription::Instance()->Hide();
}

// ---- the trophies window ----

void AchievementsPanel::OnStartShow() {
    vhWindowCustomClip::OnStartShow();
    // A tooltip left over from another screen must not stay over the window.
    AchievementDescription::Instance()->Hide();
}

void AchievementsPanel::OnButtonOk_Clicked(toolkit::TouchItem*) {
    // Clicks outside the shown state are dropped, or they could start a second window change.
    if (!IsShowed()) return;
    CloseOrGoBack(this, backWindow);
}

// ---- the artefacts window ----

void ArtefactsPanel::OnCreate() {
    vhWindowCustomClip::OnCreate();
    // Pages count from 1, while artefactsPanel is indexed from 0.
    currentPanel = 1;
    UpdatePanels();
}

void ArtefactsPanel::ShowFirstPage() {
    currentPanel = 1;
    UpdatePanels();
}

void ArtefactsPanel::OnButtonNext_Clicked(toolkit::TouchItem*) {
    // On the last page the number stays, and the update merely repeats the same view.
    if (currentPanel + 1 <= kPages) ++currentPanel;
    UpdatePanels();
}

void ArtefactsPanel::OnButtonPrev_Clicked(toolkit::TouchItem*) {
    if (currentPanel - 1 > 0) --currentPanel;
    UpdatePanels();
}

void ArtefactsPanel::OnButtonOk_Clicked(toolkit::TouchItem*) {
    if (!IsShowed()) return;
    CloseOrGoBack(this, backWindow);
}

void ArtefactsPanel::UpdatePanels() {
    const int page = currentPanel;
    for (std::size_t k = 0; k < artefactsPanel.size(); ++k) {
        if (engine::GameObject* p = artefactsPanel[k].Get()) {
            p->SetActive(static_cast<int>(k) == page - 1);
        }
    }
    if (SpriteButton* prev = PrevButton.Get()) prev->gameObject()->SetActive(page > 1);
    if (SpriteButton* next = NextButton.Get()) next->gameObject()->SetActive(page < kPages);
    const auto& found = Player::I().artefacts();
    int count = 0;
    // A page without a panel gives null: no pictures are touched, but the count below is still
    // made.
    engine::GameObject* pageObject = page >= 1 && page <= static_cast<int>(artefactsPanel.size())
                                         ? artefactsPanel[static_cast<std::size_t>(page - 1)].Get()
                                         : nullptr;
    for (int i = 0; i < kSlotsPerPage; ++i) {
        // Index into the player's list across all pages: the first slot of page 2 is
        // kSlotsPerPage.
        const int k = kSlotsPerPage * (page - 1) + i;
        engine::GameObject* picture = nullptr;
        if (pageObject && i < pageObject->transform()->childCount()) {
            engine::Transform* slot = pageObject->transform()->GetChild(i);
            // The picture is the slot's first child; only that child is switched, so the slot
            // itself stays visible.
            if (slot->childCount() > 0) picture = slot->GetChild(0)->gameObject();
        }
        const bool isFound =
            k >= 0 && k < static_cast<int>(found.size()) && found[static_cast<std::size_t>(k)] > 0;
        // Counted before the picture is checked, so a slot without one still adds to the number.
        if (isFound) ++count;
        if (!picture) continue;
        picture->SetActive(isFound);
        if (!isFound) continue;
        if (auto* sprite = picture->GetComponent<toolkit::Sprite>()) {
            // Sprite names count from 1: index 0 uses "artefact_gui_1".
            sprite->SetSprite("artefact_gui_" + std::to_string(k + 1));
        }
    }
    if (toolkit::TextMesh* label = countArtefacts_Label.Get()) {
        // The count is for the current page only, and the total is fixed text, not taken from
        // kSlotsPerPage.
        label->SetText(std::to_string(count) + "/6");
        label->Commit();
    }
}

}  // namespace game
