// Houses: the units each kind enters into the stock and takes out again, the unit objects it
// makes and hands on at an upgrade, sending, icons, disease and healing, and the bound healer
// house of level 14.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/units/UnitTestLevel.h"
#include "game/units/Worker.h"

namespace game {
namespace {

using A = ActionType;
using O = ObjectType;
using R = ResourceType;

// Colour expected on the icon of a sick unit, given as bytes over 255: 64/255 is about 0.25 and
// 132/255 about 0.52, with blue at full. kWhite is the colour of an icon whose unit is well.
const engine::Color kTint{64.0f / 255.0f, 132.0f / 255.0f, 1.0f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Each test runs on its own fixture object, so houses and units made through level in one test are
// not handed to the next.
class HouseTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level;

    // The count runs over the whole played list, so it adds up through a test. An expectation made
    // later in the same test has to give the total so far, not the plays since the last check.
    int Sounds(AudioClipId id) const {
        const auto& played = AudioManager::I()->playedSounds;
        return static_cast<int>(std::count(played.begin(), played.end(), id));
    }
    // Counts icons whose object is active and ignores their colour, so the tinted icon of a sick
    // unit counts too. Each entry is dereferenced, so iconUnit must hold no null reference.
    static int IconsShown(const House& house) {
        return static_cast<int>(std::count_if(
            house.iconUnit.begin(), house.iconUnit.end(),
            [](const engine::Ref<toolkit::Sprite>& s) { return s->gameObject()->activeSelf(); }));
    }
};

TEST_F(HouseTest, EachKindEntersItsUnitsAtInitAndTakesThemOutAtDeInit) {
    // The units column is the amount expected in the stock under that kind. The house must also
    // make as many unit objects as its level, which is checked apart from the stock.
    struct Case {
        O type;
        R kind;
        int units;
    } cases[] = {
        {O::Obj_House01, R::Res_Worker, 1},           {O::Obj_House03, R::Res_Worker, 3},
        {O::Obj_FiremanHouse02, R::Res_Fireman, 2},   {O::Obj_WizardHouse01, R::Res_Wizard, 1},
        {O::Obj_HumoristHouse03, R::Res_Humorist, 3}, {O::Obj_HealerHouse, R::Res_Healer, 1},
    };
    // Each house goes on a point of its own, 1 to 6, so no two cases share a place.
    int point = 1;
    for (const Case& c : cases) {
        // An empty stock makes c.units an absolute amount. House01 and House03 both enter
        // Res_Worker, so a remainder from one would otherwise distort the other.
        level.Stock().Clear();
        auto* house = level.Add<House>(c.type, point++);
        ASSERT_NE(house, nullptr) << EnumName(c.type);
        EXPECT_EQ(house->workerType, c.kind);
        EXPECT_EQ(level.Stock()[c.kind], c.units) << EnumName(c.type);
        EXPECT_EQ(static_cast<int>(house->workers.size()), house->level);
        // Taking the house down must remove exactly what it entered: for Obj_House03 the stock
        // goes 0, 3, 0.
        house->DeInit(false, 0.0f);
        EXPECT_EQ(level.Stock()[c.kind], 0) << EnumName(c.type);
    }
    // One of the six cases is a healer house, so one play is expected over the whole loop, and
    // taking it down must not add a second.
    EXPECT_EQ(Sounds(AudioClipId::healer_house), 1);
}

TEST_F(HouseTest, AWorkshopAddsNoUnitsButStillMakesWorkers) {
    auto* workshop = level.Add<House>(O::Obj_WorkshopHouse02, 1);
    EXPECT_EQ(Sounds(AudioClipId::workshop), 1);
    for (R kind : {R::Res_Worker, R::Res_Fireman, R::Res_Wizard, R::Res_Humorist, R::Res_Healer}) {
        EXPECT_EQ(level.Stock()[kind], 0);
    }
    // The level comes from the kind, although nothing was entered into the stock. It decides that
    // two workers are made below.
    EXPECT_EQ(workshop->level, 2);
    // Its units come when it is built, as the work result does it.
    workshop->InitWorkers(nullptr);
    // This must stop the test on a wrong size, because front() on an empty vector is undefined.
    ASSERT_EQ(workshop->workers.size(), 2u);
    EXPECT_NE(dynamic_cast<Worker*>(workshop->workers.front().Get()), nullptr);
}

TEST_F(HouseTest, UnitsStartHiddenAtHomeOnTheHousesPoint) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse02, 2);
    ASSERT_EQ(house->workers.size(), 2u);
    for (const engine::Ref<Unit>& unit : house->workers) {
        // The figure is hidden while the unit is at home. The house's icon stands for it instead,
        // which is why two icons show at the end of this test.
        EXPECT_FALSE(unit->gameObject()->activeSelf());
        EXPECT_TRUE(unit->isAtHome);
        EXPECT_TRUE(unit->IsFree());
        EXPECT_EQ(unit->objectHouse.Get(), house);
        EXPECT_EQ(unit->unitType, R::Res_Fireman);
        EXPECT_EQ(unit->ObjectPathPoint(), house->ObjectPathPoint());
        const engine::Vector3 at = unit->transform()->position();
        // Point 2 gives x = 200. In depth the unit stands 200 beyond its point, so z is compared
        // with the point's own z rather than a fixed number.
        EXPECT_FLOAT_EQ(at.x, 200.0f);
        EXPECT_FLOAT_EQ(at.z, house->ObjectPathPoint()->PointPosition().z + 200.0f);
    }
    EXPECT_EQ(house->freeWorkersCount(), 2);
    EXPECT_EQ(house->workersAtHomeCount(), 2);
    EXPECT_EQ(IconsShown(*house), 2);
}

TEST_F(HouseTest, AnUpgradeKeepsTheUnitsAndMakesOnlyTheMissingOne) {
    auto* old = level.Add<House>(O::Obj_House02, 1);
    ASSERT_EQ(level.Stock().worker(), 2);
    // The addresses are noted before the old house is taken down, so that the checks below can
    // tell a unit handed on from a new one of the same kind.
    std::vector<Unit*> before{old->workers[0].Get(), old->workers[1].Get()};
    old->DeInit(true, 0.0f);
    auto* next = level.Add<House>(O::Obj_House03, 2);
    // The old house takes its two out and the new one enters three: 2 - 2 + 3 = 3. Without the
    // first step the stock would hold 5.
    EXPECT_EQ(level.Stock().worker(), 3);
    // The old house is passed in as the source of the units. Its two keep places 0 and 1, and one
    // new unit fills place 2.
    next->InitWorkers(old);
    ASSERT_EQ(next->workers.size(), 3u);
    EXPECT_EQ(next->workers[0].Get(), before[0]);
    EXPECT_EQ(next->workers[1].Get(), before[1]);
    // Units handed on must name the new house as their home, otherwise they would still belong to
    // the one that was replaced.
    for (const engine::Ref<Unit>& unit : next->workers) EXPECT_EQ(unit->objectHouse.Get(), next);
}

TEST_F(HouseTest, SendingTheLastHealthyUnitStopsTheAtHomeAnimationAndTintsTheSickOne) {
    auto* house = level.Add<House>(O::Obj_House02, 1);
    auto* stone = level.Add(O::Obst_Stone01, 3);
    // One of the two units falls ill, which leaves one free and brings up the healer icon.
    house->SetDisease();
    EXPECT_TRUE(house->workerDiseased());
    EXPECT_TRUE(house->m_HealerIcon->activeSelf());
    EXPECT_EQ(house->freeWorkersCount(), 1);
    ASSERT_TRUE(house->anim_workerAtHome->isPlaying);

    Unit* sent = level.Send(house, stone, A::Act_Obst_Remove).front();
    ASSERT_NE(sent, nullptr);
    // The unit sent is the first in the list. The disease is a count on the house, so it does not
    // tie the illness to a particular unit object.
    EXPECT_EQ(sent, house->workers.front().Get());
    EXPECT_EQ(house->freeWorkersCount(), 0);
    EXPECT_FALSE(house->haveFreeWorkers());
    // A frame has to pass before the animation and the icons are read.
    level.Step();
    EXPECT_FALSE(house->anim_workerAtHome->isPlaying);
    // One unit is out and the one left at home is sick, so a single icon shows and it carries the
    // tint. Tinting starts from icon 0.
    EXPECT_EQ(IconsShown(*house), 1);
    EXPECT_EQ(house->iconUnit[0]->color(), kTint);
    EXPECT_EQ(house->iconUnit[1]->color(), kWhite);
}

TEST_F(HouseTest, AHouseWithEveryUnitOutSendsNobody) {
    auto* house = level.Add<House>(O::Obj_House01, 1);
    auto* stone = level.Add(O::Obst_Stone01, 3);
    ASSERT_NE(level.Send(house, stone, A::Act_Obst_Remove).front(), nullptr);
    // The capture starts after the first send, so the message looked for can come only from the
    // refused one.
    engine::LogCapture log;
    EXPECT_EQ(house->SendWorker(stone, A::Act_Obst_Remove), nullptr);
    EXPECT_TRUE(log.Contains("no free unit"));
}

TEST_F(HouseTest, DiseaseIsCappedAtTheLevelAndWaitsWhileAHealingRuns) {
    auto* house = level.Add<House>(O::Obj_House02, 1);
    // While a healing runs, a new disease is dropped and not saved up: the count is still 0 once
    // the flag is cleared.
    house->isHealing = true;
    house->SetDisease();
    EXPECT_EQ(house->countDiseased, 0);
    house->isHealing = false;
    // Four calls on a house of level 2 take the count 1, 2, 2, 2.
    for (int i = 0; i < 4; ++i) house->SetDisease();
    EXPECT_EQ(house->countDiseased, 2);
    EXPECT_EQ(house->freeWorkersCount(), 0);
    EXPECT_EQ(house->iconUnit[0]->color(), kTint);
    EXPECT_EQ(house->iconUnit[1]->color(), kTint);

    // Each call heals one unit. The healer icon stays while the count is 1 and goes when it
    // reaches 0.
    house->HealWorker();
    EXPECT_EQ(house->countDiseased, 1);
    EXPECT_TRUE(house->m_HealerIcon->activeSelf());
    house->HealWorker();
    EXPECT_EQ(house->countDiseased, 0);
    EXPECT_FALSE(house->m_HealerIcon->activeSelf());
    // Either of two clips may play for a healing, so their sum is checked: two healings, two
    // plays.
    EXPECT_EQ(Sounds(AudioClipId::healer_0) + Sounds(AudioClipId::healer_1), 2);
    // Healing with nobody ill resets the count and plays nothing.
    house->countDiseased = -3;
    house->HealWorker();
    EXPECT_EQ(house->countDiseased, 0);
    EXPECT_EQ(Sounds(AudioClipId::healer_0) + Sounds(AudioClipId::healer_1), 2);
}

TEST_F(HouseTest, AHealerInTheHouseShowsItsIconAndDoublesTheHouseBoost) {
    auto* house = level.Add<House>(O::Obj_House01, 1);
    auto* healerHouse = level.Add<House>(O::Obj_HealerHouse, 3);
    Unit* healer = healerHouse->workers.front().Get();
    EXPECT_FLOAT_EQ(house->HealerBoostScale(), 1.0f);
    house->SetCurrentHealer(healer);
    EXPECT_TRUE(house->m_ActiveHealerIcon->activeSelf());
    EXPECT_FLOAT_EQ(house->HealerBoostScale(), 2.0f);
    // A null healer means that the healer has left, so the icon goes off again.
    house->SetCurrentHealer(nullptr);
    EXPECT_FALSE(house->m_ActiveHealerIcon->activeSelf());
}

TEST_F(HouseTest, OnLevel14TheFiremanHouseStartsSickAndTheHealerHouseBound) {
    // The level number has to be set before the houses are added, because they take their special
    // start state while being added.
    Player::I().SetCurrentLevel(14);
    auto* firemen = level.Add<House>(O::Obj_FiremanHouse01, 1);
    EXPECT_EQ(firemen->countDiseased, 1);
    EXPECT_FALSE(firemen->haveFreeWorkers());
    // The unit is marked as out by hand. On other levels its icon would then go dark, as the
    // sending test shows.
    firemen->workers.front()->isAtHome = false;
    firemen->RefreshIcons();
    EXPECT_EQ(IconsShown(*firemen), 1);  // every icon shows on this level

    auto* healerHouse = level.Add<House>(O::Obj_HealerHouse, 3);
    // A bound healer house enters nothing yet, while the first test expects 1 from the same kind.
    EXPECT_EQ(level.Stock().healer(), 0);
    EXPECT_TRUE(healerHouse->isNeedRestore);
    EXPECT_TRUE(healerHouse->tentacles->activeSelf());
    EXPECT_EQ(healerHouse->freeWorkersCount(), 0);
    // Restoring does the entry that was held back, swaps the tentacles for the effects and leaves
    // nobody ill.
    healerHouse->RestoreTentaclesSpecialForLevel14();
    EXPECT_EQ(level.Stock().healer(), 1);
    EXPECT_FALSE(healerHouse->isNeedRestore);
    EXPECT_FALSE(healerHouse->tentacles->activeSelf());
    EXPECT_TRUE(healerHouse->effects->activeSelf());
    EXPECT_EQ(healerHouse->countDiseased, 0);
    EXPECT_EQ(Sounds(AudioClipId::healer_house), 1);
}

}  // namespace
}  // namespace game
