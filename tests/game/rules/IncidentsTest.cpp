// Breakdowns and diseases on small star levels: their intervals count game time only once the
// start message is dismissed, targets are taken in turn, a single building breaks only once, an
// intact workshop ends breakdowns, and no unit kind falls ill down to its last healthy unit.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/objects/House.h"
#include "game/objects/ProductionBuilding.h"
#include "game/rules/BreakingBuildManager.h"
#include "game/rules/DiseaseUnitManager.h"
#include "support/StagedLevels.h"

namespace {

using game::ObjectType;
using game::ResourceType;
using testsupport::OnArm;

// The type numbers these objects carry in the level text, passed to OnArm as its third argument.
constexpr int kMill = 12, kSawmill = 15, kWorkshop = 110, kFiremanHouse = 9, kWizardHouse = 6,
              kHealerHouse = 113, kWoodPile = 40;

// Makes a piece of JSON that starts with a comma, so it can follow other fields and be joined with
// Diseases. The shortest and longest time are equal, which leaves no chance in the interval:
// Breakdowns(20) breaks a building 20 game seconds after the start is dismissed.
std::string Breakdowns(int seconds) {
    const std::string s = std::to_string(seconds);
    return R"(, "mill01": 1, "sawmill01": 1, "crashbuildenabled": 1, "crash_minTime": )" + s +
           R"(, "crash_maxTime": )" + s;
}
// Equal bounds again, so an illness comes exactly every given number of seconds.
std::string Diseases(int seconds) {
    const std::string s = std::to_string(seconds);
    return R"(, "diseaseEnabled": 1, "disease_minTime": )" + s + R"(, "disease_maxTime": )" + s;
}

// Every level here is a star with a house in the middle, which has id 1; the tests give the arms
// the ids from 2 upwards, so HouseAt(1) is the middle house throughout.
class IncidentsTest : public ::testing::Test {
protected:
    // Loads the star level, runs prepare before the managers make their first lists, and lets
    // them make them; the start is not dismissed yet.
    void Open(const std::string& extras, const std::string& objects, int arms,
              const std::function<void()>& prepare = {}) {
        data.WriteLevel(kLevel, testsupport::StarLevel(extras, objects, arms));
        level = std::make_unique<testsupport::LevelHarness>(data.path());
        ASSERT_TRUE(level->Load(kLevel));
        // Must come before the first step, as the managers read the buildings' state when they
        // make their lists. A workshop broken later than this would already be listed as intact.
        if (prepare) prepare();
        level->StepSeconds(1.0);
    }
    // Looks the manager up anew on each call and dereferences the result, so it needs a loaded
    // level.
    static game::BreakingBuildManager& Breaking() {
        return *engine::FindObjectOfType<game::BreakingBuildManager>();
    }
    static game::DiseaseUnitManager& Disease() {
        return *engine::FindObjectOfType<game::DiseaseUnitManager>();
    }
    // Gives null for an id that is gone or belongs to something other than a production building.
    // Broken dereferences the result, so it may be asked only about mills and sawmills still
    // standing.
    game::ProductionBuilding* Building(int id) const {
        return dynamic_cast<game::ProductionBuilding*>(level->Object(id));
    }
    game::House* HouseAt(int id) const { return dynamic_cast<game::House*>(level->Object(id)); }
    bool Broken(int id) const { return Building(id)->isBroken; }
    // Adds up the ill units of all houses, for tests that do not care which house was hit.
    int DiseasedUnits() const {
        int n = 0;
        for (const game::House* house :
             game::ObjectsManager::I()->GetComponentsInChildren<game::House>())
            n += house->countDiseased;
        return n;
    }

    static constexpr int kLevel = 44;
    testsupport::StagedData data;
    std::unique_ptr<testsupport::LevelHarness> level;
};

TEST_F(IncidentsTest, BuildingsBreakInTurnEveryIntervalOnceTheStartIsDismissed) {
    Open(Breakdowns(20), OnArm(0, 2, kMill) + OnArm(1, 3, kSawmill), 2);
    // Two whole intervals of 20 pass behind the start message, and none of them may count.
    level->StepSeconds(40.0);
    EXPECT_FALSE(Broken(2)) << "the level has not started";
    level->DismissStart();
    // Stops just short of the interval: nothing at 19.8 seconds, the first building at 20.2. The
    // later steps of 20 keep this offset, so each check falls 0.2 seconds after a breakdown is
    // due.
    level->StepSeconds(19.8);
    EXPECT_FALSE(Broken(2));
    level->StepSeconds(0.4);
    EXPECT_TRUE(Broken(2));
    EXPECT_FALSE(Broken(3));
    EXPECT_TRUE(Breaking().firstbroken);
    level->StepSeconds(20.0);
    EXPECT_TRUE(Broken(3));
    // The turn comes back to the first building once both have had theirs.
    Building(2)->RepairBuilding();
    level->StepSeconds(20.0);
    EXPECT_TRUE(Broken(2));
    EXPECT_TRUE(Breaking().brokeComplete);
}

TEST_F(IncidentsTest, NoIntervalAdvancesWhileTheLevelIsPaused) {
    Open(Breakdowns(5) + Diseases(5), OnArm(0, 2, kMill), 1);
    level->DismissStart();
    // One frame runs after the dismissal, so the pause falls into play and not onto the start
    // message.
    level->Step();
    game::AppTimer::I()->SetGameTimeScale(0.0f);
    level->StepSeconds(30.0);
    EXPECT_FALSE(Broken(2));
    EXPECT_EQ(DiseasedUnits(), 0);
    game::AppTimer::I()->SetGameTimeScale(1.0f);
    // Long enough for one interval of 5 but not for two, so exactly one unit is ill.
    level->StepSeconds(5.5);
    EXPECT_TRUE(Broken(2));
    EXPECT_EQ(DiseasedUnits(), 1);
}

TEST_F(IncidentsTest, ASingleProductionBuildingBreaksOnlyOnce) {
    Open(Breakdowns(5), OnArm(0, 2, kMill), 1);
    level->DismissStart();
    ASSERT_TRUE(level->StepUntil([&] { return Broken(2); }, 6.0));
    Building(2)->RepairBuilding();
    // Six intervals pass with the mill repaired. With two buildings the turn would come back to
    // it; a list of one gets a single round.
    level->StepSeconds(30.0);
    EXPECT_FALSE(Broken(2));
}

// A building replaced by its next level leaves the list; the next round starts over on the new
// list, and a list that lost every building breaks nothing.
TEST_F(IncidentsTest, ARoundAfterCandidatesVanishedTakesTheNewList) {
    Open(Breakdowns(10), OnArm(0, 2, kMill) + OnArm(1, 3, kSawmill), 2);
    level->DismissStart();
    // The mill breaks at 10 seconds and the sawmill at 20, so both have had their turn when the
    // list changes.
    ASSERT_TRUE(level->StepUntil([&] { return Broken(3); }, 25.0));
    game::ObjectsManager& registry = *game::ObjectsManager::I();
    game::BaseObject* sawmill = Building(3);
    // The new building is made from the old one while that still stands, so the old one leaves
    // only afterwards.
    auto* upgraded = dynamic_cast<game::ProductionBuilding*>(
        registry.CreateBuilding(sawmill, ObjectType::Obj_Sawmill02));
    ASSERT_NE(upgraded, nullptr);
    sawmill->DeInit(true, 0.0f);
    level->Step();
    // The mill is still broken from the first round; without the repair the check below would pass
    // with no new breakdown.
    Building(2)->RepairBuilding();
    level->StepSeconds(10.0);
    // The round began again at index 0, broke the mill and moved on to 1, so the upgraded sawmill
    // is next and still intact.
    EXPECT_EQ(Breaking().brokeIndex, 1);
    EXPECT_TRUE(Broken(2));
    EXPECT_FALSE(upgraded->isBroken);

    Building(2)->DeInit(true, 0.0f);
    upgraded->DeInit(true, 0.0f);
    level->Step();
    // Two more intervals come due with no building left, and they must pass without harm.
    level->StepSeconds(25.0);
    EXPECT_TRUE(Breaking().buildings.empty());
}

struct WorkshopCase {
    const char* name;
    bool broken;       // the workshop is broken when the level starts
    bool builtInPlay;  // the workshop is built after the first breakdown
    bool breakdowns;   // buildings still break after that
};

class WorkshopStop : public IncidentsTest, public ::testing::WithParamInterface<WorkshopCase> {};

TEST_P(WorkshopStop, AnIntactWorkshopEndsTheBreakdowns) {
    const WorkshopCase& c = GetParam();
    // When the workshop is to be built in play, a wood pile holds its place on the third arm until
    // then.
    const int placeType = c.builtInPlay ? kWoodPile : kWorkshop;
    Open(Breakdowns(5) + R"(, "workshophouse01": 1)",
         OnArm(0, 2, kMill) + OnArm(1, 3, kSawmill) + OnArm(2, 4, placeType, 0, 0, 5), 3, [&] {
             // The broken case has the workshop standing from the start, so object 4 is a house
             // here and the cast in HouseAt succeeds.
             if (c.broken) HouseAt(4)->isBroken = true;
         });
    level->DismissStart();
    if (c.builtInPlay) {
        ASSERT_TRUE(level->StepUntil([&] { return Broken(2); }, 6.0));
        game::BaseObject* place = level->Object(4);
        ASSERT_NE(game::ObjectsManager::I()->CreateBuilding(place, ObjectType::Obj_WorkshopHouse01),
                  nullptr);
        place->DeInit(true, 0.0f);
        level->Step();
        // Clears the breakdown that came before the workshop, so a broken building found below can
        // only be a new one.
        Building(2)->RepairBuilding();
    }
    // Two intervals of 5 fit in, time enough for the mill and the sawmill to break if breakdowns
    // go on.
    level->StepSeconds(12.0);
    EXPECT_EQ(Broken(2) || Broken(3), c.breakdowns);
    EXPECT_EQ(Breaking().ActiveWorkshopEnabled, !c.breakdowns);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkshopStop,
                         ::testing::Values(WorkshopCase{"StandingIntact", false, false, false},
                                           WorkshopCase{"StandingBroken", true, false, true},
                                           WorkshopCase{"BuiltDuringPlay", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bounds that make no interval would bring an incident every frame: the level keeps the usual
// 15 to 25 seconds and the log says why.
struct BoundsCase {
    const char* name;
    const char* enabled;
    const char* min;
    const char* max;
    bool warned;
};

// Runs each pair of bounds against both managers at once.
class IncidentBounds : public IncidentsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(IncidentBounds, BoundsThatMakeNoIntervalKeepTheUsualOnes) {
    const BoundsCase& c = GetParam();
    // Opened before the level so that warnings given while loading are caught.
    engine::LogCapture log;
    const std::string both = std::string(", \"crashbuildenabled\": ") + c.enabled +
                             ", \"crash_minTime\": " + c.min + ", \"crash_maxTime\": " + c.max +
                             ", \"diseaseEnabled\": " + c.enabled +
                             ", \"disease_minTime\": " + c.min + ", \"disease_maxTime\": " + c.max;
    Open(both, OnArm(0, 2, kMill), 1);
    level->DismissStart();
    // Beyond every bound in the table but short of 15 seconds, so a level that kept the bad bounds
    // would show an incident by now.
    level->StepSeconds(10.0);
    // Two warnings, one from the breakdowns and one from the diseases. Incidents that are switched
    // off give none, even with bounds of 0 and 0.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "which is no interval"), c.warned ? 2 : 0);
    if (c.warned) {
        EXPECT_FALSE(Broken(2));
        EXPECT_EQ(HouseAt(1)->countDiseased, 0);
        EXPECT_FLOAT_EQ(Breaking().timeMin, 15.0f);
        EXPECT_FLOAT_EQ(Disease().timeMax, 25.0f);
        // Brings the time to 26 seconds: past the longest usual wait of 25, so the first incident
        // has come, and before 30, the earliest a second could follow, so exactly one unit is ill.
        level->StepSeconds(16.0);
        EXPECT_TRUE(Broken(2));
        EXPECT_EQ(HouseAt(1)->countDiseased, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IncidentBounds,
                         ::testing::Values(BoundsCase{"NoneGiven", "1", "0", "0", true},
                                           BoundsCase{"Negative", "1", "-5", "8", true},
                                           BoundsCase{"Reversed", "1", "8", "2", true},
                                           BoundsCase{"Switched off", "0", "0", "0", false},
                                           BoundsCase{"AFewSeconds", "1", "1", "3", false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // Test names may not contain spaces, so "Switched off" becomes
                             // "Switchedoff".
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(IncidentsTest, DiseasesComeEveryIntervalFromTheDismissedStart) {
    // The arm holds a pile and no house, so each illness can only fall on the middle house.
    Open(Diseases(10), OnArm(0, 2, kWoodPile, 0, 0, 5), 1);
    level->StepSeconds(30.0);
    EXPECT_EQ(HouseAt(1)->countDiseased, 0);
    level->DismissStart();
    level->StepSeconds(9.8);
    EXPECT_EQ(HouseAt(1)->countDiseased, 0);
    EXPECT_FALSE(Disease().firstdiseased);
    level->StepSeconds(0.4);
    EXPECT_EQ(HouseAt(1)->countDiseased, 1);
    EXPECT_TRUE(Disease().firstdiseased);
    // The second illness is due at 20 seconds and the time is now 20.2.
    level->StepSeconds(10.0);
    EXPECT_EQ(HouseAt(1)->countDiseased, 2);
}

struct IllnessCase {
    const char* name;
    std::string objects;
    int arms;
    int mostDiseased;  // over many rounds, in the houses of the arms (the middle house aside)
};

// Each case gives the arms' houses different specialists and says how many of them may be ill in
// the end.
class LastHealthyUnit : public IncidentsTest, public ::testing::WithParamInterface<IllnessCase> {};

TEST_P(LastHealthyUnit, NoKindFallsIllDownToItsLastHealthyUnit) {
    const IllnessCase& c = GetParam();
    Open(Diseases(2), c.objects, c.arms);
    level->DismissStart();
    // Twenty rounds at an interval of 2, far more than there are units to fall ill, so the counts
    // have reached their limit.
    level->StepSeconds(40.0);
    // The middle house of three workers keeps one of them.
    EXPECT_EQ(HouseAt(1)->countDiseased, 2);
    int diseased = 0;
    // The arms' ids run from 2 to arms + 1. The sum is taken because the limit holds for the kind:
    // of two firemen in two houses one falls ill, whichever it is.
    for (int id = 2; id < 2 + c.arms; ++id) diseased += HouseAt(id)->countDiseased;
    EXPECT_EQ(diseased, c.mostDiseased);
}

// A kind with a single unit is never hit, even when another kind stands beside it: one fireman and
// one wizard give 0, not 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LastHealthyUnit,
    ::testing::Values(
        IllnessCase{"OneFireman", OnArm(0, 2, kFiremanHouse), 1, 0},
        IllnessCase{"TwoFiremen", OnArm(0, 2, kFiremanHouse) + OnArm(1, 3, kFiremanHouse), 2, 1},
        IllnessCase{"HealerAndWorkshop", OnArm(0, 2, kHealerHouse) + OnArm(1, 3, kWorkshop), 2, 0},
        IllnessCase{"FiremanAndWizard", OnArm(0, 2, kFiremanHouse) + OnArm(1, 3, kWizardHouse), 2,
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IncidentsTest, HealthyUnitsAreCountedByHouseFamily) {
    Open("", OnArm(0, 2, kFiremanHouse) + OnArm(1, 3, kFiremanHouse) + OnArm(2, 4, kWizardHouse),
         3);
    // Makes one of the two firemen ill directly, with no interval running, so the fireman row
    // expects 2 - 1 = 1.
    HouseAt(2)->SetDisease();
    const game::DiseaseUnitManager& diseases = Disease();
    struct Row {
        ResourceType kind;
        ObjectType family;
        int healthy;
    };
    // Obj_House02 and Obj_House01 both give the 3 workers, so the level named within a family does
    // not matter. Asked for by resource, healers are counted among these same 3.
    for (const Row& row : {Row{ResourceType::Res_Worker, ObjectType::Obj_House02, 3},
                           Row{ResourceType::Res_Fireman, ObjectType::Obj_FiremanHouse03, 1},
                           Row{ResourceType::Res_Wizard, ObjectType::Obj_WizardHouse01, 1},
                           Row{ResourceType::Res_Humorist, ObjectType::Obj_HumoristHouse01, 0},
                           Row{ResourceType::Res_Healer, ObjectType::Obj_House01, 3}}) {
        EXPECT_EQ(diseases.getCountFreeUnit(row.kind), row.healthy) << game::EnumName(row.kind);
        EXPECT_EQ(diseases.getCountFreeUnit(row.family), row.healthy) << game::EnumName(row.family);
    }
    // The healer house as a building type gives 0, unlike the healer resource above, and a mill
    // has no units to count.
    EXPECT_EQ(diseases.getCountFreeUnit(ObjectType::Obj_HealerHouse), 0);
    EXPECT_EQ(diseases.getCountFreeUnit(ObjectType::Obj_Mill01), 0);
}

}  // namespace
