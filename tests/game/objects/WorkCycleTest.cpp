// The work cycle on map objects: a tap against a long press with its popup, the popup kept back
// while a job on the object is queued, the work animation that ends a unit's work, the looping
// and closing work effects, and the progress panels kept apart.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Templates.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/gui/WorkPanel.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/units/UnitTestLevel.h"

namespace game {
namespace {

using A = ActionType;
using E = EffectType;
using O = ObjectType;

// Drives map objects through real touches of the headless backend where the press matters, and
// through direct calls to WorkerArrived and WorkFinished where only the work's effects matter.
class WorkCycleTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level;
    int selections = 0;

    void SetUp() override {
        // Counts selections of an object. A change to no object arrives as null and adds nothing.
        GameLogicManager::I()->event_selectedObjectChanged.Add(
            [this](BaseObject* obj) { selections += obj ? 1 : 0; });
    }
    // Goes through the main camera, so the touch lands where the object is seen and not at its
    // world coordinates.
    engine::Vector2 ScreenOf(const BaseObject* obj) const {
        return engine::Camera::main()->WorldToScreenPoint(obj->transform()->position()).xy();
    }
    // Touch 0 held on the object for that long, then lifted.
    void Hold(const BaseObject* obj, double seconds) {
        // Press and Lift each run one step of their own, so the touch lasts slightly longer than
        // the given time. Keep that in mind near the limit between tap and long press.
        Press(obj);
        level.StepSeconds(seconds);
        Lift(obj);
    }
    void Press(const BaseObject* obj) {
        level.Engine().backend.TouchDown(ScreenOf(obj));
        // The step lets the game see the touch before the test goes on. Lift does the same for the
        // release.
        level.Step();
    }
    void Lift(const BaseObject* obj) {
        level.Engine().backend.TouchUp(ScreenOf(obj));
        level.Step();
    }
    // Counts in the record of the types made so far, so an effect that has already ended still
    // counts.
    static int Count(E type) {
        const auto& made = EffectManager::I()->createdEffects;
        return static_cast<int>(std::count(made.begin(), made.end(), type));
    }
    // The unit stands on the object's first spot, as it does once it has walked there.
    static Unit* Crew(House* house, BaseMapObject* obj, A action, int spot = 0) {
        // The same number picks the worker of the house and the spot on the object. Using at()
        // makes a number out of range throw instead of reading past the end.
        Unit* unit = house->workers.at(static_cast<std::size_t>(spot)).Get();
        unit->gameObject()->SetActive(true);
        unit->currentAction = action;
        unit->workPoint = obj->workPoints.at(static_cast<std::size_t>(spot));
        // The link is needed in both directions: the unit knows its spot and the spot its worker.
        // WorkFinished later clears the worker from the spot.
        unit->workPoint->SetCurrentWorker(unit);
        return unit;
    }
};

// The limit lies between the two holds: 0.15 s is a tap and 0.25 s opens the popup. After the
// release the popup is still there at 0.1 s and gone at about 0.25 s.
TEST_F(WorkCycleTest, AShortHoldIsATapAndALongOneShowsThePopupInstead) {
    auto* house = level.Add<House>(O::Obj_House01, 1);
    InfoPanelManager* info = InfoPanelManager::I();
    Hold(house, 0.15);
    EXPECT_EQ(selections, 1);
    // The tap was refused (no cost to pay for an upgrade): the in-queue mark stays off.
    EXPECT_FALSE(house->IsInTaskQueue());
    // Waits well past the long-press time to show that a short touch does not leave a popup that
    // opens late.
    level.StepSeconds(1.0);
    EXPECT_EQ(info->showCount, 0);
    EXPECT_FALSE(house->isInfoShowed);

    Press(house);
    level.StepSeconds(0.25);
    EXPECT_TRUE(house->isInfoShowed);
    EXPECT_EQ(info->shownFor.Get(), house);
    Lift(house);
    EXPECT_EQ(selections, 1);  // the release of a long press is no tap
    level.StepSeconds(0.1);
    EXPECT_TRUE(house->isInfoShowed);
    level.StepSeconds(0.15);
    EXPECT_FALSE(house->isInfoShowed);
    EXPECT_EQ(info->shownFor.Get(), nullptr);
    EXPECT_FALSE(house->_isPressed);
}

TEST_F(WorkCycleTest, PressingAgainWithinTheHideDelayKeepsThePopupOpen) {
    auto* house = level.Add<House>(O::Obj_House01, 1);
    Hold(house, 0.3);
    ASSERT_TRUE(house->isInfoShowed);
    // 0.1 s is inside the hide delay. The second press then lasts 0.5 s, longer than that delay,
    // so a hide that was not called off would have closed the popup by the check.
    level.StepSeconds(0.1);
    Press(house);
    level.StepSeconds(0.5);
    EXPECT_TRUE(house->isInfoShowed);
    Lift(house);
    // Both releases ended long presses, so neither may count as a tap.
    EXPECT_EQ(selections, 0);
    level.StepSeconds(0.3);
    EXPECT_FALSE(house->isInfoShowed);
}

TEST_F(WorkCycleTest, AQueuedJobKeepsThePopupBackUntilItIsGone) {
    auto* house = level.Add<House>(O::Obj_House01, 1);
    auto job = std::make_shared<ActionsQueueManager::Action>();
    job->target = house;
    job->action = A::Act_Obj_Upgrade;
    job->cost[ResourceType::Res_Worker] = 5;  // more than the level has: the job keeps waiting
    auto& waiting = ActionsQueueManager::I()->actionsQueue;
    waiting.push_back(job);
    Press(house);
    level.StepSeconds(0.5);
    // The two flags part here: the long press has been noted, but the popup waits for the queue.
    EXPECT_TRUE(house->isNeedShowInfo);
    EXPECT_FALSE(house->isInfoShowed);
    waiting.clear();
    // The touch is still down, so one step after the queue is emptied the popup opens without a
    // new press.
    level.Step();
    EXPECT_TRUE(house->isInfoShowed);
}

TEST_F(WorkCycleTest, AnArtefactCountsItsPopupAsShownButShowsNothing) {
    auto* artefact = level.Add(O::Obj_artefact, 2);
    ASSERT_NE(artefact, nullptr);
    // An artefact lies hidden and untouchable until the artefacts manager shows it.
    for (auto* c : artefact->GetComponents<engine::Collider2D>()) {
        EXPECT_FALSE(c->enabled());
        c->SetEnabled(true);
    }
    Press(artefact);
    level.StepSeconds(0.3);
    // The object goes through the same shown and hidden states as others, while the info panel is
    // never asked to show anything.
    EXPECT_TRUE(artefact->isInfoShowed);
    EXPECT_EQ(InfoPanelManager::I()->showCount, 0);
    Lift(artefact);
    level.StepSeconds(0.3);
    EXPECT_FALSE(artefact->isInfoShowed);
}

TEST_F(WorkCycleTest, AnEndingWorkAnimationEndsTheWorkInsteadOfTheClock) {
    auto* house = level.Add<House>(O::Obj_House01, 1);
    auto* statue = level.Add(O::Obj_Statue, 3);
    ASSERT_NE(statue, nullptr);
    auto* anim = statue->gameObject()->AddComponent<BuildingAnimation>();
    statue->workAnim = anim;
    // Two rounds of one part with a delay of 1.5 s make 3.0 s, the working time expected below.
    anim->repeatCount = 2;
    anim->cycleParts.resize(1);
    anim->cycleParts[0].delay = 1.5f;  // a part with nothing to play ends once it has started
    Unit* unit = level.Send(house, statue, A::Act_Obj_Work).front();
    // The time is measured from the arrival, so the walk has to be over first. The assertion stops
    // the test if the unit does not get there.
    ASSERT_GE(level.StepUntil([&] { return unit->workPoint && unit->workPoint->isWorkerArrived; }),
              0.0);
    EXPECT_TRUE(unit->objectToWorkHaveAnimation);
    EXPECT_TRUE(anim->isPlaying);
    const double worked = level.StepUntil([&] { return unit->currentAction == A::Act_None; });
    EXPECT_NEAR(worked, 3.0, 0.1);
    // Both marks on the unit must be cleared, or its next job would start with the state of this
    // one.
    EXPECT_FALSE(unit->objectToWorkHaveAnimation);
    EXPECT_FALSE(unit->needToStopWork);

    // An endless animation leaves the work to the clock.
    anim->repeatCount = -1;
    Unit* again = level.Send(house, statue, A::Act_Obj_Work).front();
    // The pointer is tested first because the unit is held by the test across many steps.
    ASSERT_GE(level.StepUntil([&] {
        return again && again->currentAction == A::Act_Obj_Work &&
               again->workPoint->isWorkerArrived;
    }),
              0.0);
    EXPECT_FALSE(again->objectToWorkHaveAnimation);
    level.StepUntil([&] { return again->currentAction == A::Act_None; });

    // Nor does one of no repetitions, which never ends by itself either: the unit would wait
    // for it for ever.
    anim->StopImmediately();
    anim->repeatCount = 0;
    Unit* third = level.Send(house, statue, A::Act_Obj_Work).front();
    ASSERT_GE(level.StepUntil([&] {
        return third && third->currentAction == A::Act_Obj_Work &&
               third->workPoint->isWorkerArrived;
    }),
              0.0);
    EXPECT_FALSE(third->objectToWorkHaveAnimation);
    // The unit must finish within 60 s by the clock, although the animation gives it no end.
    EXPECT_GE(level.StepUntil([&] { return third->currentAction == A::Act_None; }, 60.0), 0.0);
}

TEST_F(WorkCycleTest, AnUpgradeLoopsItsEffectAndEndsWithTheLevelUp) {
    auto* house = level.Add<House>(O::Obj_House02, 1);
    Unit* unit = Crew(house, house, A::Act_Obj_Upgrade);
    // These values are set by hand because no action was sent. With one worker needed, a single
    // arrival starts the work.
    house->neededWorkers = 1;
    house->currentAction_passive = A::Act_Obj_Upgrade;
    house->WorkerArrived(unit);
    ASSERT_NE(house->effect.Get(), nullptr);
    EXPECT_EQ(house->effect->effectType, E::kEffect_BuildingLoop);
    EXPECT_TRUE(house->effect->isPlaying);
    EXPECT_FLOAT_EQ(house->effectPos.z, house->transform()->position().z - 40.0f);
    // Keeps its own pointer to the loop, so it can be checked after WorkFinished whatever the
    // house then refers to.
    EffectBase* loop = house->effect.Get();
    ASSERT_NE(house->currWorkPanel.Get(), nullptr);  // an upgrade takes longer than a second

    house->WorkFinished(unit, A::Act_Obj_Upgrade);
    EXPECT_FALSE(loop->isPlaying);
    EXPECT_EQ(Count(E::kEffect_BuildingLevelUp), 1);
    EXPECT_EQ(house->currWorkPanel.Get(), nullptr);
    EXPECT_EQ(unit->workPoint->CurrentWorker(), nullptr);
}

TEST_F(WorkCycleTest, TheBigPitEndsWithTwoEffectsFortyApartAndTheCastleWithNone) {
    auto* house = level.Add<House>(O::Obj_House02, 1);
    auto* pit = level.Add(O::Obst_BigPit01, 3);
    Unit* unit = Crew(house, pit, A::Act_Obst_Remove);
    pit->neededWorkers = 1;
    pit->WorkerArrived(unit);
    ASSERT_NE(pit->effect.Get(), nullptr);
    pit->WorkFinished(unit, A::Act_Obst_Remove);
    ASSERT_EQ(Count(E::kEffect_BuildingEnd), 2);
    std::vector<float> xs;
    // Reads the list of effects themselves, since positions are needed and not just types. An
    // entry can be empty and is skipped.
    for (const auto& ref : EffectManager::I()->effectsList) {
        if (ref && ref->effectType == E::kEffect_BuildingEnd) {
            xs.push_back(ref->transform()->position().x);
            EXPECT_FLOAT_EQ(ref->transform()->position().z, pit->transform()->position().z - 140);
        }
    }
    ASSERT_EQ(xs.size(), 2u);
    // The difference has a sign: the effect made first lies 40 further along x than the second.
    EXPECT_FLOAT_EQ(xs[0] - xs[1], 40.0f);

    auto* castle = level.Add(O::Obj_Castle, 5);
    // Spot 1 takes the second worker of the house and the second spot of the castle, so the unit
    // used for the pit is left alone.
    Unit* second = Crew(house, castle, A::Act_Obj_Build, 1);
    castle->neededWorkers = 1;
    // The pit's effects are already in the record, so the size is compared before and after. An
    // equal size shows that neither the start nor the end of the castle's work made one.
    const int before = static_cast<int>(EffectManager::I()->createdEffects.size());
    castle->WorkerArrived(second);
    castle->WorkFinished(second, A::Act_Obj_Build);
    EXPECT_EQ(static_cast<int>(EffectManager::I()->createdEffects.size()), before);
}

TEST_F(WorkCycleTest, PanelsInARowAtOneHeightAreMovedApartPairByPair) {
    // The list of panels is static and shared by all objects. It is emptied first so that panels
    // from elsewhere do not take part in the pairs.
    BaseMapObject::ClearWorkPanels();
    std::vector<WorkPanel*> panels;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go =
            engine::Instantiate("prefab_workPanel", {100.0f * static_cast<float>(i), 0.0f, 0.0f});
        panels.push_back(go->GetComponent<WorkPanel>());
        BaseMapObject::workPanels.emplace_back(panels.back());
    }
    BaseMapObject::SeparatePanels();
    // The panels start at x 0, 100 and 200 with y 0. The first two, each with a neighbour further
    // right, end 10 higher, and the last one keeps its height.
    EXPECT_FLOAT_EQ(panels[0]->transform()->position().y, 10.0f);
    EXPECT_FLOAT_EQ(panels[1]->transform()->position().y, 10.0f);
    EXPECT_FLOAT_EQ(panels[2]->transform()->position().y, 0.0f);
    // Far apart, or at clearly different heights, panels stay.
    panels[2]->transform()->SetPosition({500.0f, 0.0f, 0.0f});
    // Panel 0 is still at height 10, so it is 80 below panel 1, and panel 2 is 400 away from panel
    // 1 in x. No pair is close in both directions.
    panels[1]->transform()->SetPosition({100.0f, 90.0f, 0.0f});
    BaseMapObject::SeparatePanels();
    EXPECT_FLOAT_EQ(panels[1]->transform()->position().y, 90.0f);
    EXPECT_FLOAT_EQ(panels[2]->transform()->position().y, 0.0f);
    // Leaves no pointers to this test's panels in the static list.
    BaseMapObject::ClearWorkPanels();
}

TEST_F(WorkCycleTest, TheCentreOfPointsIsTheirMeanAndTheOriginForNone) {
    auto* house = level.Add<House>(O::Obj_House01, 2);
    const engine::Vector3 centre = BaseMapObject::CenterOfPoints(house->workPoints);
    EXPECT_FLOAT_EQ(centre.x, 200.0f);
    EXPECT_FLOAT_EQ(centre.y, 0.0f);
    // An empty list has no mean, as the division would be by zero. The origin is the agreed
    // answer, and a result of NaN would fail the comparison.
    const engine::Vector3 none = BaseMapObject::CenterOfPoints({});
    EXPECT_FLOAT_EQ(none.x, 0.0f);
}

}  // namespace
}  // namespace game
