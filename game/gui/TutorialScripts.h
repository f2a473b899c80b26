// The levels' tutorial scripts: each decides when its steps advance, hide, block the level or
// pass a tap through; the steps themselves are the children of its template.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/gui/Tutorials.h"
#include "game/rules/BoostsManager.h"

namespace game {

// These names appear below only as Ref members and pointer parameters, so forward declarations are
// enough here; a source file that calls into one of these types must include its full definition.
class House;
class Unit;
class BuildingArea;
class ProductionBuilding;
class Hall;
class Gremlin;
class Chest;
class BaseObject;

// The tutorial table the game ships: level and template name.
std::vector<TutorialsManager::ImplementationPrefabDescription> ShippedTutorialTable();

// The house and its worker the first levels' scripts follow, and the return subscription they
// share. Subscribed once at most: a single return never runs a step twice.
class WorkerTripTutorial : public TutorialImplementation {
public:
    // Both references start empty. FindHouse() is a routine and can still be waiting after Start()
    // has returned, so test them before use.
    engine::Ref<House> cachedHouse;
    engine::Ref<Unit> cachedWorker;
    bool cachedWorkerEventAssociated = false;
    int returnedToHomeCount = 0;

protected:
    void Start() override;
    void OnDestroy() override;
    void SubscribeOnce();
    void Unsubscribe();
    // Each script that follows the worker supplies its own reaction here. A class derived from
    // WorkerTripTutorial stays abstract, and cannot be created, until it overrides this.
    virtual void HandleWorkerReturnedHome() = 0;

private:
    engine::Routine FindHouse();
    // A fixed member of the base that forwards to the derived script's override. The subscription
    // can therefore be kept entirely in this class, with one function to add and remove, whichever
    // script is running.
    void OnReturned() { HandleWorkerReturnedHome(); }
};

class TutorialImplementation01 : public WorkerTripTutorial {
public:
    engine::Ref<engine::GameObject> arrowTopPanel;
    int resourcesPicked = 0;
    bool noWayPanelEventAssociated = false;
    bool sawmillWaitBuild = false;
    bool sawmillWaitProd = false;
    bool stage8 = false;
    bool stage5 = false;
    bool stage1 = false;

    // Reached from TutorialsManager::HandleCue() on the FarmRestored cue. It does not look at
    // which step is showing, so the cue advances from whatever step is current, except while an
    // earlier advance is still waiting for its zoom-out, when Next() ignores the call.
    void RestoreFarm() { Next(); }
    void OnResource1Button_Clicked(toolkit::TouchItem* button);
    void OnResource2Button_Clicked(toolkit::TouchItem* button);
    void OnRepairFarm_Clicked(toolkit::TouchItem* button);
    void OnRemoveObstacle_1Clicked(toolkit::TouchItem* button);
    void OnRemoveObstacle_Clicked(toolkit::TouchItem* button);
    void OnRemoveObstacle_Clicked2(toolkit::TouchItem* button);
    void OnRemoveObstacle_Clicked3(toolkit::TouchItem* button);
    void OnFarmOk_Clicked(toolkit::TouchItem* button);
    void OnStage8_Clicked(toolkit::TouchItem* button);
    void OnStage81_Clicked(toolkit::TouchItem* button);
    void OnStage9_Clicked(toolkit::TouchItem* button);

protected:
    // The base OnCreate() hides the steps and fills the tutorials list that the step machine
    // indexes. C++ does not chain overrides, so that happens only if the override calls the base
    // version.
    void OnCreate() override;
    void Update() override;
    // Replaces WorkerTripTutorial::OnDestroy() rather than adding to it; the base part runs only
    // when it is called explicitly. Keep that in mind when changing the cleanup here, since the
    // return subscription belongs to the base.
    void OnDestroy() override;
    void HandleWorkerReturnedHome() override;

private:
    void NoWayPanelShowedHandler();
    engine::Routine Stage8Routine();
    // The return count the last count rule fired for: each count advances once.
    int advancedAtCount_ = -1;
};

class TutorialImplementation02 : public WorkerTripTutorial {
public:
    int resourcesPicked = 0;
    int resourcedPicked2 = 0;
    int countResClick = 0;
    engine::Ref<BuildingArea> cachedBuildingArea;
    engine::Ref<ProductionBuilding> cachedProductionBuilding;
    bool cachedBuildingAreaEventAssociated = false;
    bool productCreatedEventAssociated = false;
    bool m_IsNeedToWaitForProduct = false;
    bool isFarmClicked = false;
    bool isWoodCreated = false;
    // QueueWaiter() takes the address of a bool and clears it after its waits, just before it
    // stops the game clock. A flag handed to it must still exist many frames later, which a member
    // of the script does and a local of the calling function would not.
    bool m_IsNeedToRunWaiter = true;

    void OnResourceChain_Clicked(toolkit::TouchItem* button);
    void OnResource1Button_Clicked(toolkit::TouchItem* button);
    void OnResource2Button_Clicked(toolkit::TouchItem* button);
    void OnResource3Button_Clicked(toolkit::TouchItem* button);
    void HandleRes2Clicked(toolkit::TouchItem* button);
    void OnBuildingArea_Clicked(toolkit::TouchItem* button);
    void OnRepairFarm_Clicked(toolkit::TouchItem* button);
    // Returns at once; the waiting is done by ProductWait() over later frames. A caller must not
    // assume that production has ended when this comes back.
    void WaitForEndProduction() { StartRoutine(ProductWait()); }
    void HandleButtonOKAndHide(toolkit::TouchItem*);
    void HandleButtonAndHide(toolkit::TouchItem* button);
    void OnActionPavilionButton_Clicked(toolkit::TouchItem* button);
    // Both resource buttons feed the same counting function, so the pressed button itself is the
    // only thing that tells the two presses apart.
    void OnActionRes1Button_Clicked(toolkit::TouchItem* button) { CountResClick(button); }
    void OnActionRes2Button_Clicked(toolkit::TouchItem* button) { CountResClick(button); }
    void OnBees_Clicked(toolkit::TouchItem* button);
    void OnActionQueueButton_Clicked(toolkit::TouchItem* button);
    void OnActionDequeuButton_Clicked(toolkit::TouchItem* button);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleWorkerReturnedHome() override;

private:
    void CountResClick(toolkit::TouchItem* button);
    void HandleBuildingAreaWorkFinished();
    void ShowNextWhenFarmCollectedAndWoodProduced();
    engine::Routine ProductWait();
    engine::Routine AllHomeWait();
    engine::Routine WoodCreated();
    engine::Routine Wait42();
};

class TutorialImplementation03 : public WorkerTripTutorial {
public:
    int countResClick = 0;
    engine::Ref<engine::GameObject> arrowTimer;
    // Set by the WaterColumnRestored cue. Unlike the farm cue, which calls Next() directly, this
    // one only records that the event happened; the script has to read the flag and decide on the
    // advance itself.
    bool isWaitFireOff = false;

    void OnActionPavilionButton_Clicked(toolkit::TouchItem* button);
    void OnActionRes1Button_Clicked(toolkit::TouchItem* button) { CountResClick(button); }
    void OnActionRes2Button_Clicked(toolkit::TouchItem* button) { CountResClick(button); }
    void On_ClickedStage3(toolkit::TouchItem* button);

protected:
    void OnCreate() override;
    void Update() override;
    void HandleWorkerReturnedHome() override;

private:
    void CountResClick(toolkit::TouchItem* button);
};

class TutorialImplementation04 : public TutorialImplementation {
public:
    bool m_IsNeedToRunWaiter = true;
    bool IsFindMetal = false;
    bool IsFindGem = false;

    // The base advance, then the level is free at once.
    void Next();
    // Which button was pressed does not matter, so the parameter is unnamed. The call finds this
    // class's own Next(), not the base one, and so includes the extra work declared above.
    void OnOk_Clicked(toolkit::TouchItem*) { Next(); }
    void OnActionQueueButton_Clicked(toolkit::TouchItem* button);
    void OnActionDequeuButton_Clicked(toolkit::TouchItem* button);

protected:
    void Update() override;
};

class TutorialImplementation05 : public TutorialImplementation {
public:
    // Reached in two ways: from the OK button, and from HandleCue() on the DeadMagicTreeGrew and
    // HallRestored cues. HandleCue() casts to this type before calling, so it gets this version
    // and not the base one.
    void Next();
    void OnOk_Clicked(toolkit::TouchItem*) { Next(); }
};

// The gremlin tutorials follow the first gremlin with an arrow and advance with each one driven
// off.
class GremlinTutorial : public TutorialImplementation {
public:
    bool gremlinWasCreatedHandlerCalled = false;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> tip;

    void GremlinWasCreated_handler(Gremlin* gremlin);
    void OnTip_clicked(toolkit::TouchItem* button);
    void OnActionOKButton_Clicked(toolkit::TouchItem*);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Whether the tip's press advances too.
    bool tipAdvances = true;

private:
    // The qualified name goes straight to the base advance, with no count of gremlins and no check
    // of the current step. If a second gremlin is driven off while the first one's zoom-out is
    // still pending, Next() returns early and the two give a single step.
    void GremlinWasDestroyed() { TutorialImplementation::Next(); }
    bool subscribed_ = false;
};

class TutorialImplementation06 : public GremlinTutorial {
public:
    bool stage5 = false;
    bool stage6 = false;
    bool stage8 = false;

    // Called by HandleCue() when a stone is removed. It uses the shared advance, so the cue moves
    // on from any step and not just from one about stones.
    void NextRP() { TutorialImplementation::Next(); }
    void OnTutorialButton_ClickedFromBeehive(toolkit::TouchItem* button);
    void OnTutorialButton_ClickedFromHumoristHouse(toolkit::TouchItem* button);
    void OnTutorialButton_ClickedFromHumoristHouse2(toolkit::TouchItem*);
    void OnTutorialButton_ClickedFromSawmill(toolkit::TouchItem* button);
    // The default argument lets this be bound to a button and also be called from code with no
    // button at all. The body must therefore cope with a null pointer; the same holds for the
    // other handlers declared this way.
    void Stage2Button(toolkit::TouchItem* = nullptr);
    void Stage5Button(toolkit::TouchItem* = nullptr);
    void Stage6Button(toolkit::TouchItem* = nullptr);
    void NextStage8(toolkit::TouchItem* = nullptr);

    // The swamp the level-8 layout bridges first.
    static constexpr float kSwampX = 589.899f;

protected:
    void OnCreate() override;
    void Update() override;
};

class TutorialImplementation07 : public TutorialImplementation {
public:
    bool firstStep = true;
    void OnTutorialButton_Clicked(toolkit::TouchItem* button);

protected:
    void OnCreate() override;
    void Update() override;
};

class TutorialImplementation08 : public TutorialImplementation {
public:
    bool stage1 = false;
    void OnActionMarketButton_Clicked(toolkit::TouchItem* button);
    void OnActionOkButton_Clicked(toolkit::TouchItem*);

    // The wood pile the level-8 market tutorial waits to see cleared.
    static constexpr float kWoodX = -820.7994f;

protected:
    void Start() override;
    void Update() override;
};

class TutorialImplementation09 : public TutorialImplementation {
public:
    int resourcesPicked = 0;
    void OnActionQueueButton_Clicked(toolkit::TouchItem* button);
    void OnActionDequeuButton_Clicked(toolkit::TouchItem* button);
};

class TutorialImplementation10 : public TutorialImplementation {
public:
    // Starts empty, so it needs a test before use in any callback that can run before the hall has
    // been found.
    engine::Ref<Hall> cachedHall;
    bool workFinishedEventAssociated = false;
    int counter = 0;
    void OnHallBtn_clicked(toolkit::TouchItem* button);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void WorkFinished_handler();
};

class TutorialImplementation12 : public GremlinTutorial {
public:
    // LaunchImplementation() calls Launch() through a base pointer, so this version runs in place
    // of the base one. The reset of curTutorialIndex to -1 and the first Next() then take place
    // only if this code asks for them.
    void Launch() override;
};

// The boost tutorials: once the boost of their kind is ready, step 0 asks the player to use it;
// the use ends them, and each gremlin driven off advances.
class BoostTutorial : public TutorialImplementation {
public:
    bool isUsedBonus = false;
    // The derived constructors overwrite this in their bodies, after the base part has been built.
    // Code in a constructor of BoostTutorial would still see WorkSpeed, whichever script is being
    // created; read the field later, from the lifecycle methods.
    BoostsManager::BoostType kind = BoostsManager::BoostType::WorkSpeed;

    void Launch() override;
    void OnActionOKButton_Clicked(toolkit::TouchItem*);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Handleevent_boostUsed(BoostsManager::BoostType type);
    void GremlinWasDestroyed() { TutorialImplementation::Next(); }
    bool launched_ = false;
    // Boost use and gremlin removal are separate subscriptions, so each has its own flag and one
    // can be removed without assuming that the other was ever added.
    bool boostSubscribed_ = false;
    bool gremlinSubscribed_ = false;
    // Whether the boost was ready last frame: the ask comes when it becomes ready, not on every
    // frame while it stays so.
    bool wasReady_ = false;
};

class TutorialImplementation14 : public BoostTutorial {
public:
    TutorialImplementation14() { kind = BoostsManager::BoostType::WorkSpeed; }
};
class TutorialImplementation19 : public BoostTutorial {
public:
    TutorialImplementation19() { kind = BoostsManager::BoostType::FreezeTime; }
};
// Behaves exactly as TutorialImplementation19 does, with the same boost kind; what the player sees
// can differ only through the steps in its template.
class TutorialImplementation22 : public BoostTutorial {
public:
    TutorialImplementation22() { kind = BoostsManager::BoostType::FreezeTime; }
};

class TutorialImplementation26 : public TutorialImplementation {
public:
    // Starts true here and in TutorialImplementation38, while the flag of the same name starts
    // false in TutorialImplementation01 and TutorialImplementation08. Do not carry its meaning
    // over from one script to another.
    bool stage1 = true;
    void BrokenBuilding();

protected:
    void OnCreate() override;
    void Update() override;
};

class TutorialImplementation38 : public TutorialImplementation {
public:
    bool stage1 = true;
    // The handlers here share names with those of TutorialImplementation06, but the two classes
    // have no common base that declares them. A change to one script's handler does not reach the
    // other.
    void OnTutorialButton_ClickedFromBeehive(toolkit::TouchItem* button);
    void OnTutorialButton_ClickedFromHumoristHouse(toolkit::TouchItem* button);
    void OnTutorialButton_ClickedFromHumoristHouse2(toolkit::TouchItem*);
    void OnTutorialButton_ClickedFromSawmill(toolkit::TouchItem* button);
    void Stage5Button(toolkit::TouchItem* = nullptr) { TutorialImplementation::Next(); }

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleRestoreObject(BaseObject* obj);
    bool subscribed_ = false;
};

class ChestTutorial : public TutorialImplementation {
public:
    // ChestTutorial is not a GremlinTutorial, so it keeps an arrow and a tip of its own; nothing
    // done to the gremlin scripts' fields affects these.
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> tip;

    void Launch() override;
    void ChestCreatedHandler(Chest* chest);
    void OnTip_Clicked(toolkit::TouchItem* button);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The chest caught or gone: the arrow it carried comes back before the chest is destroyed.
    void ChestDestroyed();
    // The creation and destruction events are tracked apart, because a chest may have appeared
    // without yet being gone when the script is disabled.
    bool createdSubscribed_ = false;
    bool destroyedSubscribed_ = false;
};

}  // namespace game
