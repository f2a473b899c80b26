/*
 * Keeps the well's sprite, hint panel and places for firemen in step with two flags, destroyed and
 * empty. Init sets the flags from the object's data and the level number and picks the first
 * sprite; Restore and RestoreMechanism each clear one flag and redraw. All of them redraw through
 * ReplaceSpriteEnding, which rebuilds the name from its bare stem, so the two repairs may come in
 * either order.
 */
#include "game/objects/WaterColumn.h"

#include <string>

#include "engine/Transform.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/rules/TutorialHooks.h"

namespace game {

namespace {

constexpr const char* kDestroyed = "_destroyed";
constexpr const char* kEmpty = "_nw";

// The length test must come first: the subtraction is unsigned, so a name shorter than the suffix
// would wrap to a huge position.
std::string WithoutSuffix(std::string name, const std::string& suffix) {
    if (name.size() >= suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.erase(name.size() - suffix.size());
    }
    return name;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

void WaterColumn::Init(ObjectType objType) {
    isDestroyed = additionalInfo_1 == 1;
    BaseMapObject::Init(objType);
    if (additionalInfo_2 == 2) {
        if (engine::GameObject* b = bucket.Get()) {
            b->transform()->SetLocalPosition({30.6f, -69.0f, -9.0f});
        }
    }
    if (toolkit::TextMesh* title = lbl_title.Get()) {
        title->SetText(LocalizationManager::GetLocalizedString("game_hnt_goal_object04"));
    }
    if (toolkit::TextMesh* needed = lbl_textNeeded.Get()) {
        needed->SetText(LocalizationManager::GetLocalizedString("game_hnt_need"));
    }
    if (Player::I().CurrentLevel() == 27) isMechanismEmpty = true;
    Show(bucket, false);
    Show(tradePanel, false);
    // A well both destroyed and empty shows only its ruin here; the empty look appears once
    // Restore has run.
    ReplaceSpriteEnding(isDestroyed, isMechanismEmpty && !isDestroyed);
}

void WaterColumn::ReplaceSpriteEnding(bool destroyed, bool empty) {
    // The endings come off in the reverse of the order they go on: "a_destroyed_nw" becomes
    // "a_destroyed", then "a".
    std::string name = WithoutSuffix(WithoutSuffix(spriteName, kEmpty), kDestroyed);
    if (name.empty()) return;
    if (destroyed) name += kDestroyed;
    if (empty) name += kEmpty;
    SetSprite(std::move(name));
}

void WaterColumn::Restore() {
    isDestroyed = false;
    ReplaceSpriteEnding(false, isMechanismEmpty);
    // The level-3 tutorial's next step waits for the mended well.
    if (Player::I().CurrentLevel() == 3 && Player::I().TutorialEnabled()) {
        TutorialHooks::Raise(TutorialCue::WaterColumnRestored);
    }
}

void WaterColumn::RestoreMechanism() {
    isMechanismEmpty = false;
    ReplaceSpriteEnding(isDestroyed, false);
}

WorkPointPtr WaterColumn::waterPoint() const {
    return workPoints.empty() ? nullptr : workPoints.front();
}

WorkPointPtr WaterColumn::GetFreeQueuePoint() const {
    WorkPointPtr water = waterPoint();
    if (water && water->IsFree()) return water;
    for (std::size_t i = 2; i < workPoints.size(); ++i) {
        if (workPoints[i] && workPoints[i]->IsFree()) return workPoints[i];
    }
    return nullptr;
}

void WaterColumn::ShowInfoPanel() {
    Show(tradePanel, true);
}

void WaterColumn::HideInfoPanel() {
    Show(tradePanel, false);
}

void WaterColumn::ShowOwnOrCommonInfo() {
    if (!isDestroyed && isMechanismEmpty) {
        ShowInfoPanel();
        return;
    }
    BaseMapObject::ShowOwnOrCommonInfo();
}

void WaterColumn::HideOwnOrCommonInfo() {
    // Hidden whatever the flags say, because the well may have been filled while its panel was up.
    HideInfoPanel();
    BaseMapObject::HideOwnOrCommonInfo();
}

}  // namespace game
