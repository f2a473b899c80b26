/*
 * Draws the boost buttons from the records BoostsManager holds, and the marker that tells whether
 * a building's upgrade is affordable. BoostsPanel waits in a coroutine until the boosts are
 * loaded, then turns on the items whose boost is available. Each running item reads its record on
 * every Update and sets its sprites for ready, cooling down or working; a click only goes to
 * BoostsManager, and the look follows from the state read afterwards. The upgrade marker works by
 * event instead, redrawing when the player's resources change.
 */
#include "game/gui/BoostsPanel.h"

#include <cmath>

#include "engine/GameObject.h"
#include "game/data/Player.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/House.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/units/Unit.h"

namespace game {

namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

template <class T>
void Show(const engine::Ref<T>& ref, bool shown) {
    if (T* c = ref.Get()) c->gameObject()->SetActive(shown);
}

// Gives 0 for a boost missing from the table; the callers test for that before dividing.
float FullTime(const std::map<BoostsManager::BoostType, float>& table,
               BoostsManager::BoostType type) {
    const auto it = table.find(type);
    return it != table.end() ? it->second : 0.0f;
}

}  // namespace

const BoostsManager::Boost* UIBoostItem::boost() const {
    if (!BoostsManager::Inited()) return nullptr;
    return BoostsManager::I()->Find(boostType);
}

void UIBoostItem::OnClick() {
    if (BoostsManager::Inited()) BoostsManager::I()->UseBoost(boostType);
}

void UIBoostItem::OnBoostCooldownComplete() {
    if (EffectManager::Inited()) {
        // The offset is added to the world position, so the button's own scale and rotation do not
        // change it.
        EffectManager::I()->CreateEffect(EffectType::kEffect_BoostAvailable,
                                         transform()->position() + effectSpawnLocalPos, nullptr,
                                         true);
    }
    if (AudioManager* audio = AudioManager::I()) {
        audio->PlaySound(AudioClipId::sound_bonus_ready, 0.0f);
    }
}

void UIBoostItem::Update() {
    const BoostsManager::Boost* b = boost();
    if (!b) return;
    if (!b->isAvailable) {
        Show(workTimeProgressBar, false);
        Show(sprite_active, false);
        Show(sprite_coolDownLine, false);
        if (toolkit::Sprite* back = sprite_background.Get()) {
            back->gameObject()->SetActive(true);
            back->SetColor(kGrey);
        }
        Show(sprite_foreground, false);
        // Ends the polling: the grey look stays unless the component is enabled again.
        SetEnabled(false);
        return;
    }
    const bool ready = b->isReadyToUse();
    const bool working = b->isWorking();
    // The marker line doubles as the memory of the last update: if it is still active while the
    // boost is ready, the cool-down has just ended. This must come before the Show calls below,
    // which switch the line off; after them the ready effect would never play.
    if (const toolkit::Sprite* line = sprite_coolDownLine.Get();
        line && line->gameObject()->activeSelf() && ready) {
        OnBoostCooldownComplete();
    }
    Show(sprite_active, working);
    Show(workTimeProgressBar, working);
    Show(sprite_background, !working);
    Show(sprite_foreground, !working);
    Show(sprite_coolDownLine, !ready && !working);
    if (!ready && !working) {
        const float full = FullTime(BoostsManager::BoostCooldownTime(), boostType);
        // The share of the cool-down already over. With 40 s in full and 10 s left c is 0.75,
        // which by the default limits gives a fill of 0.092 + 0.75 * 0.848 = 0.728 and puts the
        // marker at y -69.6 + 0.75 * 88.6 = -3.15.
        const float c = full > 0.0f ? 1.0f - b->remainingCooldownTime / full : 1.0f;
        if (FilledSprite* fill = sprite_foreground.Get()) {
            // At the end the fill jumps to a whole 1, since the scale itself stops at fill_maxVal.
            fill->fillValue =
                std::fabs(c - 1.0f) < 1e-4f ? 1.0f : fill_minVal + c * (fill_maxVal - fill_minVal);
            fill->Build();
        }
        if (toolkit::Sprite* line = sprite_coolDownLine.Get()) {
            line->transform()->SetLocalPosition(coolDownLine_minPos +
                                                (coolDownLine_maxPos - coolDownLine_minPos) * c);
        }
    }
    if (working) {
        const float full = FullTime(BoostsManager::BoostWorkTime(), boostType);
        if (toolkit::ProgressBar* bar = workTimeProgressBar.Get()) {
            // Runs down from full to empty: 5 s left of 20 gives 0.25.
            bar->SetValue(full > 0.0f ? b->remainingWorkTime / full : 0.0f);
        }
    }
}

void BoostsPanel::Start() {
    StartRoutine(ShowAvailable());
}

engine::Routine BoostsPanel::ShowAvailable() {
    // An empty list counts as not loaded yet, so the items keep the state they were set up with
    // until a boost appears.
    while (!BoostsManager::Inited() || BoostsManager::I()->boosts.empty()) {
        co_await engine::NextFrame();
    }
    const BoostsManager& manager = *BoostsManager::I();
    for (const auto& ref : boostItems) {
        UIBoostItem* item = ref.Get();
        if (!item) continue;
        const BoostsManager::Boost* b = manager.Find(item->boostType);
        // An item whose boost has no record is hidden like an unavailable one.
        item->gameObject()->SetActive(b && b->isAvailable);
    }
}

void UpgradeableBuilding::Start() {
    if (!curBuilding) curBuilding = GetComponent<BaseBuilding>();
    BaseBuilding* building = curBuilding.Get();
    if (!building || !GameLogicManager::Inited()) return;
    // Asked once, at the start: a building with no upgrade on offer now hides its marker and never
    // subscribes.
    if (GameLogicManager::I()->GetAvailableAction(building, true) != ActionType::Act_Obj_Upgrade) {
        if (toolkit::Sprite* icon = upgradeableIcon.Get()) icon->gameObject()->SetActive(false);
        return;
    }
    if (toolkit::Sprite* icon = upgradeableIcon.Get()) icon->gameObject()->SetActive(true);
    Player::I().event_resourcesAmountChanged.Add(this, &UpgradeableBuilding::UpdateIcon);
    subscribed_ = true;
    // The event tells only of later changes, so the first drawing is made by hand.
    UpdateIcon(Player::I().resourcesHave);
}

void UpgradeableBuilding::OnDestroy() {
    // Only a marker that subscribed has a handler to take back; removing it keeps the player's
    // event from calling a destroyed marker.
    if (!subscribed_) return;
    Player::I().event_resourcesAmountChanged.Remove(this, &UpgradeableBuilding::UpdateIcon);
    subscribed_ = false;
}

// The amount passed in is ignored; the rules are asked again instead.
void UpgradeableBuilding::UpdateIcon(const ResourcesAmount&) {
    BaseBuilding* building = curBuilding.Get();
    toolkit::Sprite* icon = upgradeableIcon.Get();
    if (!building || !icon || !GameLogicManager::Inited()) return;
    // While the house's worker is diseased the marker keeps its last sprite.
    if (const auto* house = dynamic_cast<const House*>(building);
        house && house->workerDiseased()) {
        return;
    }
    const bool affordable =
        GameLogicManager::I()->CheckIfActionCanBeDone(ActionType::Act_Obj_Upgrade, building);
    icon->SetSprite(affordable ? "building_enough_resources_to_upgrade"
                               : "building_not_enough_resources_to_upgrade");
}

}  // namespace game
