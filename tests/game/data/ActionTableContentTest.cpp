// The packaged action table: one clean row for every action, and the prices the balance
// description (tools/balance/actions.txt) gives for the actions the first levels lean on.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/data/EnumNames.h"
#include "game/data/ObjectsDataManager.h"

namespace game {
namespace {

using OT = ObjectType;
using AT = ActionType;
using RT = ResourceType;
using Raw = Act_Type_Raw;

ResourcesAmount Amount(std::initializer_list<std::pair<RT, int>> slots) {
    ResourcesAmount amount;
    for (const auto& [slot, value] : slots) amount[slot] = value;
    return amount;
}

std::string Describe(const ResourcesAmount& amount) {
    std::string text;
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        if (amount[slot] == 0) continue;
        if (!text.empty()) text += ", ";
        text += ToString(static_cast<RT>(slot)) + " " + std::to_string(amount[slot]);
    }
    return text.empty() ? "nothing" : text;
}

bool IsUnitSlot(int slot) {
    return ResourcesAmount::IsWorkerSlot(slot);
}

bool NamesUnits(const ResourcesAmount& cost) {
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        if (IsUnitSlot(slot) && cost[slot] > 0) return true;
    }
    return false;
}

class ShippedActionTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto text =
            engine::Files::ReadAll(std::string(GAME_CONTENT_DIR) + "/Config/config.tsv");
        ASSERT_TRUE(text.has_value()) << "content/Config/config.tsv is missing";
        engine::LogCapture capture;
        config = ConfigParser::GetConfigData(*text);
        manager = std::make_unique<ObjectsDataManager>();
        manager->LoadConfig(config);
        complaints.clear();
        for (const engine::LogEntry& entry : capture.Entries()) {
            if (entry.level != engine::LogLevel::Message) complaints.push_back(entry.text);
        }
    }
    static void TearDownTestSuite() { manager.reset(); }
    void SetUp() override { ASSERT_NE(manager, nullptr); }

    ObjectsDataManager& table = *manager;
    static inline ConfigData config;
    static inline std::unique_ptr<ObjectsDataManager> manager;
    static inline std::vector<std::string> complaints;
};

TEST_F(ShippedActionTable, LoadsWithoutAComplaint) {
    EXPECT_TRUE(complaints.empty()) << complaints.front();
    EXPECT_EQ(config.costs.actions_resources.size(), EnumTraits<Raw>::Entries().size());
}

TEST_F(ShippedActionTable, EveryActionHasItsRow) {
    for (const auto& entry : EnumTraits<Raw>::Entries()) {
        const std::string name(entry.name);
        EXPECT_TRUE(table.acts_costs().contains(entry.value)) << name << " has no cost row";
        EXPECT_TRUE(table.acts_gives().contains(entry.value)) << name << " has no reward row";
        EXPECT_TRUE(table.acts_time().contains(entry.value)) << name << " has no time";
    }
}

// A job that takes time is done by someone: a row with work time and no unit would be queued
// and never dispatched. Production cycles run by themselves and the stun is a pause, not a job.
TEST_F(ShippedActionTable, TimedJobsNameTheirUnits) {
    for (const auto& [type, time] : table.acts_time()) {
        const std::string name = ToString(type);
        if (time == 0 || name.starts_with("act_production_") || type == Raw::act_stun_delay) {
            continue;
        }
        EXPECT_TRUE(NamesUnits(table.acts_costs().at(type))) << name << " lasts " << time << " s";
    }
}

TEST_F(ShippedActionTable, BuildingAHouse) {
    const ResourcesAmount cost = table.GetBuildingCost(OT::Obj_House01);
    EXPECT_EQ(cost, Amount({{RT::Res_Worker, 1}, {RT::Res_Wood, 20}})) << Describe(cost);
    EXPECT_EQ(table.GetActionTime(OT::Obj_House01, AT::Act_Obj_Build), 8);
    // The rules give a new house its units; the row gives nothing of its own.
    const ResourcesAmount reward = table.GetReward(OT::Obj_House01, AT::Act_Obj_Build);
    EXPECT_EQ(reward, Amount({{RT::Res_Worker, 1}})) << Describe(reward);
}

TEST_F(ShippedActionTable, GatheringPiles) {
    struct Pile {
        OT type;
        RT slot;
        int amount;
    };
    for (const Pile& pile :
         {Pile{OT::Res_Food, RT::Res_Food, 10}, Pile{OT::Res_Wood, RT::Res_Wood, 10},
          Pile{OT::Res_Stone, RT::Res_Stone, 10}, Pile{OT::Res_Gem, RT::Res_Gem, 3}}) {
        SCOPED_TRACE(ToString(pile.type));
        const ResourcesAmount cost = table.GetObstRemoveCost(pile.type);
        EXPECT_EQ(cost, Amount({{RT::Res_Worker, 1}})) << Describe(cost);
        const ResourcesAmount reward = table.GetReward(pile.type, AT::Act_Res_Take);
        EXPECT_EQ(reward, Amount({{pile.slot, pile.amount}})) << Describe(reward);
        EXPECT_EQ(table.GetActionTime(pile.type, AT::Act_Res_Take), 1);
    }
}

TEST_F(ShippedActionTable, UpgradingAMillCostsTheNextLevel) {
    const ResourcesAmount toTwo = table.GetUpgradeCost(OT::Obj_Mill01, 1);
    EXPECT_EQ(toTwo, Amount({{RT::Res_Worker, 1}, {RT::Res_Wood, 30}, {RT::Res_Stone, 10}}))
        << Describe(toTwo);
    EXPECT_EQ(table.GetActionTime(OT::Obj_Mill01, AT::Act_Obj_Upgrade), 10);
    const ResourcesAmount toThree = table.GetUpgradeCost(OT::Obj_Mill02, 2);
    EXPECT_EQ(
        toThree,
        Amount({{RT::Res_Worker, 2}, {RT::Res_Wood, 40}, {RT::Res_Stone, 20}, {RT::Res_Gem, 5}}))
        << Describe(toThree);
    // Each level makes more, and sooner.
    EXPECT_EQ(table.GetProductionTime(OT::Obj_Mill01), 15);
    EXPECT_EQ(table.GetProductionTime(OT::Obj_Mill03), 10);
    const ResourcesAmount product = table.GetReward(OT::Obj_Mill02, AT::Act_Res_Product);
    EXPECT_EQ(product, Amount({{RT::Res_Food, 15}})) << Describe(product);
}

TEST_F(ShippedActionTable, RemovingObstacles) {
    const ResourcesAmount stone = table.GetObstRemoveCost(OT::Obst_Stone02);
    EXPECT_EQ(stone, Amount({{RT::Res_Worker, 2}, {RT::Res_Food, 10}})) << Describe(stone);
    EXPECT_EQ(table.GetActionTime(OT::Obst_Stone02, AT::Act_Obst_Remove), 6);
    // Each of the two workers brings ten stone home.
    const ResourcesAmount gain = table.GetReward(OT::Obst_Stone02, AT::Act_Obst_Remove);
    EXPECT_EQ(gain, Amount({{RT::Res_Stone, 10}})) << Describe(gain);

    const ResourcesAmount bridge = table.GetObstRemoveCost(OT::Obst_Bridge01);
    EXPECT_EQ(bridge, Amount({{RT::Res_Worker, 1}, {RT::Res_Wood, 10}})) << Describe(bridge);
    const ResourcesAmount fern = table.GetObstRemoveCost(OT::Obst_Fern01);
    EXPECT_EQ(fern, Amount({{RT::Res_Fireman, 1}})) << Describe(fern);
}

TEST_F(ShippedActionTable, RestoringAFarmAndItsCrop) {
    const ResourcesAmount restore = table.GetUpgradeCost(OT::Obj_Farm01, 1);
    EXPECT_EQ(restore, Amount({{RT::Res_Worker, 1}, {RT::Res_Wood, 10}})) << Describe(restore);
    EXPECT_EQ(table.GetProductionTime(OT::Obj_Farm01), 10);
    const ResourcesAmount crop = table.GetReward(OT::Obj_Farm01, AT::Act_Obj_Work);
    EXPECT_EQ(crop, Amount({{RT::Res_Food, 15}})) << Describe(crop);
}

// The inventory panel crafts a recipe as soon as the stock covers it, so a recipe that asked for
// food or a unit would quietly eat the player's stock.
TEST_F(ShippedActionTable, RecipesPayWithItemsOnly) {
    const RT products[] = {RT::Res_inv_it71, RT::Res_inv_it72, RT::Res_inv_it32, RT::Res_inv_it34,
                           RT::Res_inv_it69, RT::Res_inv_it21, RT::Res_inv_it70};
    for (RT product : products) {
        const auto type = EnumFromName<OT>(EnumName(product));
        ASSERT_TRUE(type.has_value());
        SCOPED_TRACE(ToString(product));
        const ResourcesAmount cost = table.GetInventoryRecipeCost(*type);
        int items = 0;
        for (int slot = 0; slot < kResourceSlots; ++slot) {
            if (cost[slot] == 0) continue;
            EXPECT_GE(slot, static_cast<int>(RT::Res_inv_it1_castiron_ingot)) << Describe(cost);
            items += cost[slot];
        }
        EXPECT_EQ(items, 2) << Describe(cost);
        EXPECT_EQ(table.GetInventoryRecipeReward(*type), Amount({{product, 1}}));
    }
    const ResourcesAmount matches = table.GetInventoryRecipeCost(OT::Res_inv_it72);
    EXPECT_EQ(matches, Amount({{RT::Res_inv_it4_matches, 1}, {RT::Res_inv_it71, 1}}))
        << Describe(matches);
}

}  // namespace
}  // namespace game
