// Refusal popups and the information popup, recorded.
#include "game/gui/ActionPanelsManager.h"

#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/gui/PathesUtility.h"
#include "game/objects/BaseMapObject.h"

namespace game {

namespace {
constexpr float kPopupSeconds = 2.0f;
}

void ActionPanelsManager::Show(PanelKind kind, BaseObject* obj, const ResourcesAmount& amounts) {
    shownPanels.push_back({kind, engine::Ref<BaseObject>(obj), amounts});
    current_ = obj;
    hideIn_ = kPopupSeconds;
}

void ActionPanelsManager::ShowPanel_NotEnoughResources(BaseObject* obj,
                                                       const ResourcesAmount& resNeed) {
    const ResourcesAmount& have = Player::I().resourcesHave;
    ResourcesAmount missing;
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        if (have[slot] < resNeed[slot]) missing[slot] = resNeed[slot] - have[slot];
    }
    Show(PanelKind::NotEnoughResources, obj, missing);
}

void ActionPanelsManager::ShowPanel_NotEnoughResources(BaseObject* obj,
                                                       const ResourcesAmount& resNeed, bool) {
    Show(PanelKind::NeededUnits, obj, resNeed);
}

void ActionPanelsManager::ShowPanel_NoWay(BaseObject* obj) {
    Show(PanelKind::NoWay, obj, ResourcesAmount());
    event_noWay.Raise();
}

void ActionPanelsManager::ShowPanel_NoWell(BaseObject* obj) {
    Show(PanelKind::NoWell, obj, ResourcesAmount());
}

bool ActionPanelsManager::IsCanShowInfo(const BaseMapObject* obj) const {
    const BaseObject* shown = current_.Get();
    return shown == nullptr || shown != static_cast<const BaseObject*>(obj);
}

void ActionPanelsManager::Update() {
    if (!current_) return;
    hideIn_ -= AppTimer::I()->gameDTime();
    if (hideIn_ <= 0.0f) current_ = nullptr;
}

void InfoPanelManager::ShowInfoPanel(BaseMapObject* obj) {
    shownFor = obj;
    ++showCount;
}

}  // namespace game
