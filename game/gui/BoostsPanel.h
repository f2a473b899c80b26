// The boost buttons: each fires its boost, shows the cool-down as a fill with a moving marker and
// the work time as a bar, and flashes when the boost is ready again. The panel shows the buttons
// of the boosts the level has.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/data/ResourcesAmount.h"
#include "game/gui/FilledSprite.h"
#include "game/objects/BaseMapObject.h"
#include "game/rules/BoostsManager.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Sprite.h"

namespace game {

class UIBoostItem : public engine::Behaviour {
public:
    BoostsManager::BoostType boostType = BoostsManager::BoostType::None;
    engine::Ref<FilledSprite> sprite_foreground;
    engine::Ref<toolkit::Sprite> sprite_background;
    engine::Ref<toolkit::Sprite> sprite_active;
    engine::Ref<toolkit::ProgressBar> workTimeProgressBar;
    engine::Ref<toolkit::Sprite> sprite_coolDownLine;
    float fill_minVal = 0.092f;
    float fill_maxVal = 0.94f;
    engine::Vector3 coolDownLine_minPos{0.0f, -69.6f, -0.7f};
    engine::Vector3 coolDownLine_maxPos{0.0f, 19.0f, -0.7f};
    engine::Vector3 effectSpawnLocalPos{0.0f, 30.0f, -5.0f};

    // The record of boostType, or null while the level's boosts are not loaded.
    const BoostsManager::Boost* boost() const;
    void OnClick();
    void OnBoostCooldownComplete();

protected:
    void Update() override;
};

class BoostsPanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIBoostItem>> boostItems;

protected:
    void Start() override;

private:
    engine::Routine ShowAvailable();
};

// The marker on an upgradeable building: whether the stock covers the upgrade now.
class UpgradeableBuilding : public engine::Behaviour {
public:
    engine::Ref<toolkit::Sprite> upgradeableIcon;
    engine::Ref<BaseBuilding> curBuilding;

    void UpdateIcon(const ResourcesAmount& amount);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace game
