// The level scene's source of action costs, rewards and durations: the action table keyed by
// row name, and the rule that turns (object type, action) into a row name.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/Singletons.h"
#include "game/data/ConfigParser.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "game/data/generated/ActTypeRaw.h"

namespace game {

class BaseObject;

class ObjectsDataManager : public vhLocalSingletonBehaviour<ObjectsDataManager> {
public:
    using Act_Type_Raw = game::Act_Type_Raw;
    // The product resource of the chest that a map object belongs to, if any. The map-object
    // layer installs it; the name rule asks it for production on chests.
    using ChestProductLookup =
        std::function<std::optional<ResourceType>(const BaseObject* objSelf)>;

    static constexpr std::string_view configPath = "Config/config.tsv";

    // Empty tables, stage counters at 1; the scene's instance is ObjectsDataManager::I().
    ObjectsDataManager() = default;

    // When the scene starts: reads the packaged action table; a missing file is an error and
    // leaves the tables empty.
    void Start() override;
    // Builds the three tables from the rows; unknown and repeated names are skipped with a warning.
    void LoadConfig(const ConfigData& config);
    void LoadConfigText(std::string_view text) { LoadConfig(ConfigParser::GetConfigData(text)); }

    static void SetChestProductLookup(ChestProductLookup lookup);

    // The name rule; objSelf is needed only for production on chests. Advances the stage
    // counters of the rock pass, the tables and gap, and the jug on every call that reaches them.
    Act_Type_Raw getRawActType(ObjectType obj, ActionType act, const BaseObject* objSelf = nullptr);

    ResourcesAmount GetBuildingCost(ObjectType type);
    ResourcesAmount GetUpgradeCost(ObjectType type, int curLevel);
    ResourcesAmount GetObstRemoveCost(ObjectType type);
    ResourcesAmount GetEnableCost(ObjectType objType);
    // The padlock chest of level 20 has a fixed price; currentLevel is the player's level.
    ResourcesAmount GetSpecialChestCost(ObjectType type, int currentLevel);
    ResourcesAmount GetSpecialChestCost(ObjectType type);  // at the player's current level
    ResourcesAmount GetInventoryRecipeCost(ObjectType type);
    ResourcesAmount GetTreeGrowCost();
    ResourcesAmount GetTreeGrowCost2();
    ResourcesAmount GetTreeGrowCost3();
    ResourcesAmount GetTreeGrowCost4();
    ResourcesAmount GetTreeNimbusCost();
    ResourcesAmount GetMagicTreeCost();
    ResourcesAmount GetKOMTreeCost();
    ResourcesAmount GetDeadMTreeCost();
    ResourcesAmount GetBarnCost();
    ResourcesAmount GetJackLanternGrowCost();
    ResourcesAmount GetChristmasTreeGrowCost();
    ResourcesAmount GetChristmasBallGrowCost();
    ResourcesAmount GetTreeRestoreCost();
    // "act_upgrade_" + the quest object's stage name ("rock_pass_2", ...).
    ResourcesAmount GetQuestObjUpgradeCostByName(std::string_view actString);
    template <class QuestObject>
    ResourcesAmount GetQuestObjUpgradeCost(const QuestObject& obj) {
        return GetQuestObjUpgradeCostByName(obj.GetActString());
    }
    ResourcesAmount GetGremlinKillCost();
    ResourcesAmount GetSignalTowerBurnCost();
    ResourcesAmount GetRemoveKrakenCost();
    ResourcesAmount GetSpeedUpProductionCost();
    ResourcesAmount GetHealWorkerCost();
    ResourcesAmount GetRepairBuildingCost();
    ResourcesAmount GetChestProductOpenCost();

    ResourcesAmount GetReward(ObjectType type, ActionType action, const BaseObject* obj = nullptr);
    ResourcesAmount GetAltarReward(ObjectType type);
    ResourcesAmount GetInventoryRecipeReward(ObjectType type);

    int GetActionTime(ObjectType type, ActionType action);
    int GetProductionTime(ObjectType type);

    const std::map<Act_Type_Raw, ResourcesAmount>& acts_costs() const { return acts_costs_; }
    const std::map<Act_Type_Raw, ResourcesAmount>& acts_gives() const { return acts_gives_; }
    const std::map<Act_Type_Raw, int>& acts_time() const { return acts_time_; }
    int rp_stage() const { return rp_stage_; }
    int t_stage() const { return t_stage_; }
    int k_stage() const { return k_stage_; }

private:
    std::string BuildName(ObjectType obj, ActionType act, const BaseObject* objSelf);
    std::string ChestProductionName(ObjectType obj, const BaseObject* objSelf) const;
    ResourcesAmount CostRow(Act_Type_Raw name) const;
    ResourcesAmount RewardRow(Act_Type_Raw name) const;
    // The reward row, or zeros with a warning when the table lacks it.
    ResourcesAmount RequiredRewardRow(Act_Type_Raw name, std::string_view asker) const;
    ResourcesAmount NamedCost(ObjectType type, ActionType action) {
        return CostRow(getRawActType(type, action));
    }

    std::map<Act_Type_Raw, ResourcesAmount> acts_costs_;
    std::map<Act_Type_Raw, ResourcesAmount> acts_gives_;
    std::map<Act_Type_Raw, int> acts_time_;
    int rp_stage_ = 1;
    int t_stage_ = 1;
    int k_stage_ = 1;
};

}  // namespace game
