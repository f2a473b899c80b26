/*
 * Runs the step-by-step tutorials of the levels, moving each script on as the player presses its
 * buttons and as the level answers. A press is usually passed on with ObjButton_Clicked, after
 * which the handler advances, hides the step, or arms a wait. Waits take three forms: a flag that
 * Update polls, an event subscription, or a routine. Worker-trip scripts share the house and
 * worker that WorkerTripTutorial finds, and their clicks subscribe to the worker's return.
 * Subscriptions are paired with a flag so that they are added once and removed only if added. Many
 * counters are compared by their value before the increment, so "== 1" means the second press.
 */
#include "game/gui/TutorialScripts.h"

#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "engine/Screen.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/TasksPanel.h"
#include "game/gui/TimerPanel.h"
#include "game/objects/BuildingPlace.h"
#include "game/objects/Hall.h"
#include "game/objects/House.h"
#include "game/objects/Obstacle.h"
#include "game/objects/ProductionBuilding.h"
#include "game/rules/DiseaseUnitManager.h"
#include "game/rules/EnemyManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/units/Chest.h"
#include "game/units/Gremlin.h"
#include "game/units/Unit.h"
#include "game/units/Worker.h"

namespace game {

namespace {

using OT = ObjectType;

constexpr float kStage8Delay = 0.1f;
// Seconds between the dequeue press of script 02 and its next step.
constexpr float kDequeueWait = 4.2f;
constexpr float kMovementBoostReadyIn = 0.1f;
// Where an arrow stands on what it follows.
constexpr engine::Vector3 kArrowOnMover{0.0f, 200.0f, 90.0f};

ProductionBuilding* FirstProductionBuilding() {
    return engine::FindObjectOfType<ProductionBuilding>();
}

bool SpriteContains(const BaseObject& obj, const char* part) {
    // An obstacle's state is read from its sprite name: a bridge is whole once "broken" is gone
    // from it, and a swamp is crossed once "bridge" is in it. The match is case-sensitive.
    return obj.spriteName.find(part) != std::string::npos;
}

// Exact positions name one obstacle of a level's layout.
bool SameX(float a, float b) {
    // The tolerance absorbs float rounding: 5.0 and 5.0004 are the same place, 5.0 and 5.002 are
    // not.
    return std::fabs(a - b) < 0.001f;
}

// The level time does not grow while PauseTimer is set, so scripts that launch with the level free
// clear it here. A level with no timer panel needs nothing.
void ClearTimerPause() {
    if (TimerPanel* timer = engine::FindObjectOfType<TimerPanel>()) timer->PauseTimer = false;
}

// Makes the arrow a child of the target, so it moves along without any update per frame. The
// offset is local to the target. BackUnder undoes the parenting.
void Follow(engine::GameObject* arrow, engine::Transform* target) {
    if (arrow == nullptr || target == nullptr) return;
    arrow->transform()->SetParent(target, false);
    arrow->transform()->SetLocalPosition(kArrowOnMover);
}

// Takes the arrow off whatever it was following and returns it to its tip. Handlers call it before
// they go on with the script, so that the arrow is no longer tied to a gremlin or chest.
void BackUnder(engine::GameObject* arrow, engine::GameObject* tip) {
    if (arrow && tip) arrow->transform()->SetParent(tip->transform(), false);
}

}  // namespace

// Levels 1, 3, 5, 8, 11 and 12 are fixed by the objects that call their scripts; the others are
// where their idea first comes up.
std::vector<TutorialsManager::ImplementationPrefabDescription> ShippedTutorialTable() {
    // The number in a prefab's name is not the level: level 6 takes "Tutorial12" and level 8
    // "Tutorial06", while "Tutorial05" serves both 5 and 11. Levels without a row, such as 17,
    // have no entry here.
    return {
        {1, "Tutorial01"},  {2, "Tutorial02"},  {3, "Tutorial03"},  {4, "TutorialMarket"},
        {5, "Tutorial05"},  {6, "Tutorial12"},  {7, "Tutorial07"},  {8, "Tutorial06"},
        {9, "Tutorial09"},  {10, "Tutorial10"}, {11, "Tutorial05"}, {12, "Tutorial26"},
        {13, "Tutorial04"}, {14, "Tutorial14"}, {15, "Tutorial08"}, {16, "ChestTutorial"},
        {19, "Tutorial19"}, {22, "Tutorial22"}, {38, "Tutorial38"},
    };
}

// ---- the first trips ----

void WorkerTripTutorial::Start() {
    StartRoutine(FindHouse());
}

engine::Routine WorkerTripTutorial::FindHouse() {
    // The house may not exist yet when the script starts, so this looks again once per frame until
    // it does.
    while (!cachedHouse) {
        cachedHouse = engine::FindObjectOfType<House>();
        if (!cachedHouse) co_await engine::NextFrame();
    }
    House* house = cachedHouse.Get();
    // Only the first unit of the house is watched, and only if it is a Worker. With an empty list,
    // or another kind of unit in front, cachedWorker stays unset and SubscribeOnce does nothing.
    if (!house->workers.empty() && dynamic_cast<Worker*>(house->workers.front().Get())) {
        cachedWorker = house->workers.front();
    }
    // Script 02 gets a first guess at its building area here. OnBuildingArea_Clicked replaces it
    // if it finds an area under the button.
    if (auto* two = dynamic_cast<TutorialImplementation02*>(this)) {
        two->cachedBuildingArea = engine::FindObjectOfType<BuildingArea>();
    }
}

// Attaches the return handler at most once, however many clicks ask for it, so one trip home is
// not counted twice. The flag is set only after a worker was found, so a click that comes before
// FindHouse has finished leaves a later click free to subscribe.
void WorkerTripTutorial::SubscribeOnce() {
    if (cachedWorkerEventAssociated) return;
    Unit* worker = cachedWorker.Get();
    if (worker == nullptr) return;
    worker->unitReturnedHome_event.Add(this, &WorkerTripTutorial::OnReturned);
    cachedWorkerEventAssociated = true;
}

void WorkerTripTutorial::Unsubscribe() {
    if (!cachedWorkerEventAssociated) return;
    // Cleared even if the worker no longer exists, so a later SubscribeOnce can attach again. A
    // second call in a row returns at the flag.
    cachedWorkerEventAssociated = false;
    if (Unit* worker = cachedWorker.Get()) {
        worker->unitReturnedHome_event.Remove(this, &WorkerTripTutorial::OnReturned);
    }
}

void WorkerTripTutorial::OnDestroy() {
    // The worker can outlive the script, and his event must not call into a destroyed one.
    Unsubscribe();
}

void TutorialImplementation01::OnCreate() {
    TutorialImplementation::OnCreate();
    cachedWorkerEventAssociated = false;
    noWayPanelEventAssociated = false;
    resourcesPicked = 0;
    returnedToHomeCount = 0;
}

// The first return is only counted and the subscription stays; Update advances for it through
// stage1. From the second on, each return drops the subscription and advances, so the next trip
// needs a new SubscribeOnce from a click.
void TutorialImplementation01::HandleWorkerReturnedHome() {
    const int before = returnedToHomeCount++;
    if (before == 0) return;
    Unsubscribe();
    // Stored before Next so that Update's check for the second trip does not advance again: at the
    // second return both numbers are 2 and the check fails.
    advancedAtCount_ = returnedToHomeCount;
    Next();
}

void TutorialImplementation01::Update() {
    Player& player = Player::I();
    if (stage5 && player.resourcesHave[ResourceType::Res_Wood] == 5) {
        stage5 = false;
        Next();
    }
    // The worker's first trip home, armed by OnResource1Button_Clicked.
    if (stage1 && returnedToHomeCount == 1) {
        stage1 = false;
        Next();
    }
    // Waits for the player to put up the sawmill, so the level is freed on each frame of the wait.
    // Once the sawmill stands, the blocker goes back on, and that call has to come last to outlast
    // the one above.
    if (sawmillWaitBuild) {
        Blocker(false);
        ProductionBuilding* building = FirstProductionBuilding();
        if (building && building->GetObjectType() == OT::Obj_Sawmill01) {
            for (Farm* farm : engine::FindObjectsOfType<Farm>()) {
                // Farms of this kind still at work are finished at once when the sawmill is up.
                // Those already done are skipped, so production is not completed twice.
                if (farm->GetObjectType() == OT::Obj_Farm01 && !farm->productionCompleted) {
                    farm->ProductionCompleted();
                }
            }
            Next();
            sawmillWaitBuild = false;
            Blocker(true);
        }
    }
    if (sawmillWaitProd) {
        // Its product has landed on the map.
        ProductionBuilding* building = FirstProductionBuilding();
        if (building && building->GetObjectType() == OT::Obj_Sawmill01 && building->product) {
            Next();
            sawmillWaitProd = false;
        }
    }
    // Armed by Stage8Routine. The level stays free while the player repairs the bridge.
    if (stage8) {
        Blocker(false);
        for (Obstacle* obstacle : engine::FindObjectsOfType<Obstacle>()) {
            if (obstacle->GetObjectType() == OT::Obst_Bridge01 &&
                !SpriteContains(*obstacle, "broken")) {
                stage8 = false;
                Next();
                // Leaves at the first whole bridge; with two of them on the map the script would
                // otherwise advance twice in one frame.
                break;
            }
        }
    }
    // The second trip home advances once, when the count comes to it.
    if (returnedToHomeCount == 2 && advancedAtCount_ != 2) {
        advancedAtCount_ = 2;
        Next();
    }
}

void TutorialImplementation01::OnResource1Button_Clicked(toolkit::TouchItem* button) {
    if (engine::GameObject* arrow = arrowTopPanel.Get()) {
        if (auto* bar = engine::FindObjectOfType<ResourcesHavePanel>()) {
            const engine::Vector3 p = bar->transform()->position();
            // The arrow goes 200 units below the resource panel and keeps its own depth: a panel
            // at y 900 puts it at y 700.
            arrow->transform()->SetPosition({p.x, p.y - 200.0f, arrow->transform()->position().z});
        }
    }
    ObjButton_Clicked(button);
    const int before = resourcesPicked++;
    // The index is tested before Next changes it. On the first pick Next moves on and HideCurrent
    // then acts on the step it moved to; stage1 makes Update bring the following one when the
    // worker is home.
    if (curTutorialIndex == 2) {
        if (before == 0) Next();
        stage1 = true;
        HideCurrent();
    }
    SubscribeOnce();
}

void TutorialImplementation01::OnResource2Button_Clicked(toolkit::TouchItem* button) {
    // The second resource is ignored until the first was picked, and the press is not passed on
    // either.
    if (resourcesPicked <= 0) return;
    ObjButton_Clicked(button);
    // Only the pick that finds the counter at 1 hides the step; the counter is then 2, and further
    // picks just pass the press on and subscribe.
    if (resourcesPicked++ == 1) HideCurrent();
    SubscribeOnce();
}

void TutorialImplementation01::OnRepairFarm_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    HideCurrent();
}

void TutorialImplementation01::OnRemoveObstacle_1Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    // The rule shared by the handlers below: after more than two returns the script advances on
    // the press itself. Before that it subscribes, and the worker's return advances it.
    if (returnedToHomeCount > 2) {
        Next();
    } else {
        HideCurrent();
        SubscribeOnce();
    }
}

void TutorialImplementation01::OnRemoveObstacle_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    // Set whatever the return count is, so Update starts watching for the sawmill's product in
    // either case.
    sawmillWaitProd = true;
    if (returnedToHomeCount > 2) {
        Next();
    } else {
        SubscribeOnce();
    }
}

void TutorialImplementation01::OnRemoveObstacle_Clicked2(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    if (returnedToHomeCount > 2) {
        Blocker(false);
        Next();
        // Repeated so that the level ends up free whatever Next has done to the blocker.
        Blocker(false);
    } else {
        SubscribeOnce();
    }
}

void TutorialImplementation01::OnRemoveObstacle_Clicked3(toolkit::TouchItem*) {
    // The product lies wherever it landed on the map, so the press is not passed on by the
    // button's position. Instead the product's own touch item is found through its building and
    // clicked. With no product there, only the step logic below runs.
    if (ProductionBuilding* building = FirstProductionBuilding()) {
        if (BaseObject* product = building->product.Get()) {
            if (auto* item = product->gameObject()->GetComponentInChildren<toolkit::TouchItem>()) {
                item->SimulateClick();
            }
        }
    }
    if (returnedToHomeCount > 2) {
        Next();
    } else {
        SubscribeOnce();
    }
}

void TutorialImplementation01::OnFarmOk_Clicked(toolkit::TouchItem*) {
    // Subscribes on the first OK only. If the panels manager is not up yet, the flag stays false
    // and a later OK tries again.
    if (!noWayPanelEventAssociated && ActionPanelsManager::Inited()) {
        ActionPanelsManager::I()->noWayPanelShowed_event.Add(
            this, &TutorialImplementation01::NoWayPanelShowedHandler);
        noWayPanelEventAssociated = true;
    }
    Blocker(false);
}

void TutorialImplementation01::NoWayPanelShowedHandler() {
    House* house = cachedHouse.Get();
    // Advances only when the panel shows while exactly one worker is at home. In other cases the
    // subscription stays, and the next showing is tested anew.
    if (house == nullptr || house->workersAtHomeCount() != 1) return;
    Next();
    ActionPanelsManager::I()->noWayPanelShowed_event.Remove(
        this, &TutorialImplementation01::NoWayPanelShowedHandler);
    noWayPanelEventAssociated = false;
}

void TutorialImplementation01::OnStage8_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    // The watch for the bridge starts only if the script advances here. OnStage81_Clicked does the
    // same without looking at the return count.
    if (returnedToHomeCount > 2) {
        Next();
        StartRoutine(Stage8Routine());
    } else {
        SubscribeOnce();
    }
}

void TutorialImplementation01::OnStage81_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    Next();
    StartRoutine(Stage8Routine());
}

void TutorialImplementation01::OnStage9_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    if (returnedToHomeCount <= 2) {
        SubscribeOnce();
    } else {
        Next();
        // From the next Update on, the script watches for the sawmill to be built.
        sawmillWaitBuild = true;
    }
}

engine::Routine TutorialImplementation01::Stage8Routine() {
    // Update starts looking for the whole bridge only after this short delay, not in the frame of
    // the press.
    co_await engine::WaitSeconds(kStage8Delay);
    stage8 = true;
}

void TutorialImplementation01::OnDestroy() {
    WorkerTripTutorial::OnDestroy();
    // At teardown the manager may be gone before this script, so it is asked for only while it
    // exists.
    if (noWayPanelEventAssociated && ActionPanelsManager::Inited()) {
        ActionPanelsManager::I()->noWayPanelShowed_event.Remove(
            this, &TutorialImplementation01::NoWayPanelShowedHandler);
    }
    noWayPanelEventAssociated = false;
}

// ---- script 02 ----

void TutorialImplementation02::OnCreate() {
    TutorialImplementation::OnCreate();
    cachedWorkerEventAssociated = false;
    resourcesPicked = resourcedPicked2 = returnedToHomeCount = 0;
}

// Each return ends its own subscription, so each trip must be asked for by a click. After a
// building step the advance is put off until the new building has a product; ProductWait makes it
// then.
void TutorialImplementation02::HandleWorkerReturnedHome() {
    ++returnedToHomeCount;
    Unsubscribe();
    if (m_IsNeedToWaitForProduct) {
        StartRoutine(ProductWait());
    } else {
        Next();
    }
}

void TutorialImplementation02::OnResourceChain_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    ++resourcesPicked;
    SubscribeOnce();
}

void TutorialImplementation02::OnResource1Button_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    ++resourcesPicked;
    HideCurrent();
    SubscribeOnce();
}

void TutorialImplementation02::OnResource2Button_Clicked(toolkit::TouchItem* button) {
    if (resourcesPicked <= 0) return;
    ObjButton_Clicked(button);
    if (resourcesPicked++ == 1) HideCurrent();
    SubscribeOnce();
}

// Works only after an earlier pick. If the worker is still being watched, his return keeps the
// rule already set for it. If not, a new trip is watched, and its return advances without waiting
// for a product.
void TutorialImplementation02::OnResource3Button_Clicked(toolkit::TouchItem* button) {
    if (resourcesPicked <= 0) return;
    ObjButton_Clicked(button);
    ++resourcesPicked;
    HideCurrent();
    if (!cachedWorkerEventAssociated) {
        m_IsNeedToWaitForProduct = false;
        SubscribeOnce();
    }
}

void TutorialImplementation02::HandleRes2Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    // The second press starts the wait for everyone to be home. The counter then passes 1 for
    // good, so a third press cannot start a second wait.
    if (resourcedPicked2++ == 1) {
        HideCurrent();
        StartRoutine(AllHomeWait());
    }
}

// The button lies in the interface while the area lies in the level, so the two are matched
// through the screen. The interface camera turns the button's position into a screen point, and
// the main camera tests what is under that point. The first hit that belongs to a BuildingArea
// wins; without one, the area found by FindHouse stays.
void TutorialImplementation02::OnBuildingArea_Clicked(toolkit::TouchItem* button) {
    if (const engine::Camera* main = engine::Camera::main()) {
        const engine::Camera* ui =
            GameGUIManager::Inited() ? GameGUIManager::I()->interfaceCamera.Get() : nullptr;
        const engine::Vector2 screen =
            ui ? ui->WorldToScreenPoint(button->transform()->position()).xy() : engine::Vector2{};
        for (engine::Collider2D* hit : engine::Physics2D::HitTest(*main, screen)) {
            if (auto* area = hit->gameObject()->GetComponentInParent<BuildingArea>()) {
                cachedBuildingArea = area;
                break;
            }
        }
    }
    ObjButton_Clicked(button);
    HideCurrent();
    // The flag keeps repeated presses from adding the handler again, which would advance twice for
    // one finished building.
    if (BuildingArea* area = cachedBuildingArea.Get(); area && !cachedBuildingAreaEventAssociated) {
        area->workFinished_event.Add(this,
                                     &TutorialImplementation02::HandleBuildingAreaWorkFinished);
        cachedBuildingAreaEventAssociated = true;
    }
    // Makes the worker's next return wait for a product in ProductWait.
    m_IsNeedToWaitForProduct = true;
}

void TutorialImplementation02::HandleBuildingAreaWorkFinished() {
    if (BuildingArea* area = cachedBuildingArea.Get()) {
        area->workFinished_event.Remove(this,
                                        &TutorialImplementation02::HandleBuildingAreaWorkFinished);
    }
    cachedBuildingAreaEventAssociated = false;
    // Looked up only now because the work on the area has just finished. Its first product is then
    // awaited through productCreated_event.
    cachedProductionBuilding = FirstProductionBuilding();
    if (ProductionBuilding* building = cachedProductionBuilding.Get();
        building && !productCreatedEventAssociated) {
        building->productCreated_event.Add(
            this, &TutorialImplementation02::ShowNextWhenFarmCollectedAndWoodProduced);
        productCreatedEventAssociated = true;
    }
    Next();
}

void TutorialImplementation02::ShowNextWhenFarmCollectedAndWoodProduced() {
    StartRoutine(WoodCreated());
}

engine::Routine TutorialImplementation02::WoodCreated() {
    // The frame's wait takes the removal below out of the event call that started this routine, so
    // the handler list is not changed while it is being run through.
    co_await engine::NextFrame();
    if (productCreatedEventAssociated) {
        if (ProductionBuilding* building = cachedProductionBuilding.Get()) {
            building->productCreated_event.Remove(
                this, &TutorialImplementation02::ShowNextWhenFarmCollectedAndWoodProduced);
        }
        productCreatedEventAssociated = false;
    }
    // The step needs both the wood and a click on the farm, in either order. The one that comes
    // first only sets its flag, and the second advances: wood then farm moves on in
    // OnRepairFarm_Clicked, farm then wood moves on here.
    isWoodCreated = true;
    if (isFarmClicked) Next();
}

void TutorialImplementation02::OnRepairFarm_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    isFarmClicked = true;
    if (isWoodCreated) {
        Next();
    } else {
        // The wood is still to come, so the step is only put away; WoodCreated brings the next
        // one.
        HideCurrent();
    }
    Blocker(false);
}

void TutorialImplementation02::HandleButtonOKAndHide(toolkit::TouchItem*) {
    HideCurrent();
    Blocker(false);
}

void TutorialImplementation02::HandleButtonAndHide(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    HideCurrent();
}

void TutorialImplementation02::OnActionPavilionButton_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    HideCurrent();
    SubscribeOnce();
}

void TutorialImplementation02::CountResClick(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    // Two presses are asked for: the first finds 0 and only counts, the second finds 1 and
    // advances, and later ones do nothing more.
    if (countResClick++ == 1) Next();
}

void TutorialImplementation02::OnBees_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    Next();
}

void TutorialImplementation02::OnActionQueueButton_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    Next();
    // The waiter gets the address of this script's own flag, so both work on the same value.
    if (m_IsNeedToRunWaiter) StartRoutine(QueueWaiter(&m_IsNeedToRunWaiter));
}

void TutorialImplementation02::OnActionDequeuButton_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    // The clock is released at once, but the next step follows only after kDequeueWait. Script 04
    // advances on the press itself.
    ReleaseGameClock();
    StartRoutine(Wait42());
}

engine::Routine TutorialImplementation02::ProductWait() {
    ProductionBuilding* first = FirstProductionBuilding();
    // With no production building there is nothing to wait for, and the script moves on at once
    // instead of standing still.
    if (first == nullptr) {
        m_IsNeedToWaitForProduct = false;
        Next();
        co_return;
    }
    // Held as a Ref, not a raw pointer, so the loop notices if the building goes away during the
    // wait. It then ends, and the script advances as if the product had come.
    const engine::Ref<ProductionBuilding> building(first);
    while (building && !building->product) co_await engine::NextFrame();
    // Cleared before the advance so that the next trip home counts by itself again.
    m_IsNeedToWaitForProduct = false;
    Next();
}

engine::Routine TutorialImplementation02::AllHomeWait() {
    // A worker who was just sent out may still count as being at home. Without this second the
    // test below could pass before he has left.
    co_await engine::WaitSeconds(1.0f);
    const auto anyAway = [this] {
        House* house = cachedHouse.Get();
        // A lost house counts as everyone being home, so the wait ends instead of running on.
        // Empty entries in the worker list are skipped too.
        if (house == nullptr) return false;
        for (const auto& unit : house->workers) {
            if (unit && !unit->isAtHome) return true;
        }
        return false;
    };
    while (anyAway()) co_await engine::NextFrame();
    Next();
}

engine::Routine TutorialImplementation02::Wait42() {
    co_await engine::WaitSeconds(kDequeueWait);
    Next();
}

void TutorialImplementation02::OnDestroy() {
    // Drops the worker's event first; the two flags below then tell which of the building events
    // are still attached.
    WorkerTripTutorial::OnDestroy();
    if (cachedBuildingAreaEventAssociated) {
        if (BuildingArea* area = cachedBuildingArea.Get()) {
            area->workFinished_event.Remove(
                this, &TutorialImplementation02::HandleBuildingAreaWorkFinished);
        }
    }
    if (productCreatedEventAssociated) {
        if (ProductionBuilding* building = cachedProductionBuilding.Get()) {
            building->productCreated_event.Remove(
                this, &TutorialImplementation02::ShowNextWhenFarmCollectedAndWoodProduced);
        }
    }
}

// ---- script 03 ----

void TutorialImplementation03::OnCreate() {
    TutorialImplementation::OnCreate();
    cachedWorkerEventAssociated = false;
    if (engine::GameObject* arrow = arrowTimer.Get()) {
        if (TimerPanel* timer = engine::FindObjectOfType<TimerPanel>()) {
            const engine::Vector3 p = timer->transform()->position();
            // Places the arrow 300 units to the right of the timer panel, keeping its own depth.
            arrow->transform()->SetPosition({p.x + 300.0f, p.y, arrow->transform()->position().z});
        }
    }
}

// In this script each awaited return advances, from the first one on.
void TutorialImplementation03::HandleWorkerReturnedHome() {
    Unsubscribe();
    Next();
}

void TutorialImplementation03::Update() {
    if (curTutorialIndex == 2 && StepCount() > 2) {
        engine::GameObject* step = tutorials[2].Get();
        // A screen height of 0 gives the ratio 0 instead of a division by zero.
        const float ratio = engine::Screen::height() > 0
                                ? static_cast<float>(engine::Screen::width()) /
                                      static_cast<float>(engine::Screen::height())
                                : 0.0f;
        // Rounds the ratio to one decimal: 1024 by 768 is 1.333, which becomes 13 and then 1.3, so
        // it matches. 1280 by 1024 is 1.25, rounds up to 13 and matches as well; 1920 by 1080
        // gives 1.8 and does not. The exact comparison works because 13 / 10 and the literal round
        // to the same float.
        const bool squareScreen = std::round(ratio * 10.0f) / 10.0f == 1.3f;
        // Difficulty 0 has no timer bar to point at.
        const bool noTimer = Player::I().SelectedPlayerData().complexity == 0;
        if (step && step->transform()->childCount() > 0 && (squareScreen || noTimer)) {
            // Only the step's first child is switched off; the rest of the step still shows. This
            // is repeated on each frame while step 2 is current.
            step->transform()->GetChild(0)->gameObject()->SetActive(false);
        }
    }
    if (isWaitFireOff) {
        // Cleared before Next, so one signal advances once.
        isWaitFireOff = false;
        Blocker(true);
        Next();
    }
}

void TutorialImplementation03::OnActionPavilionButton_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    HideCurrent();
    SubscribeOnce();
}

void TutorialImplementation03::CountResClick(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    if (countResClick++ == 1) Next();
}

void TutorialImplementation03::On_ClickedStage3(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    Next();
    Blocker(false);
}

// ---- the queue, items and buildings ----

void TutorialImplementation04::Next() {
    // The level is freed after the base has changed the step, so whatever the base does to the
    // blocker, an advance through this override leaves the player free to act.
    TutorialImplementation::Next();
    Blocker(false);
}

void TutorialImplementation04::Update() {
    // Steps 3 and 7 wait for the player to find an ingot and a gem on the map: the level stays
    // free while they show.
    if ((curTutorialIndex == 3 || curTutorialIndex == 7) && CurrentStep() != nullptr) {
        Blocker(false);
    }
    const ResourcesAmount& have = Player::I().resourcesHave;
    // Tested only while step 3 is current, so an ingot the player already holds advances as soon
    // as that step comes up. The flag keeps it to one advance; the gem at step 7 works the same
    // way.
    if (have[ResourceType::Res_inv_it2_metal_ingot] >= 1 && !IsFindMetal && curTutorialIndex == 3) {
        IsFindMetal = true;
        Next();
    }
    if (have[ResourceType::Res_Gem] >= 1 && !IsFindGem && curTutorialIndex == 7) {
        IsFindGem = true;
        Next();
    }
}

void TutorialImplementation04::OnActionQueueButton_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    Next();
    if (m_IsNeedToRunWaiter) StartRoutine(QueueWaiter(&m_IsNeedToRunWaiter));
}

void TutorialImplementation04::OnActionDequeuButton_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    Next();
    ReleaseGameClock();
}

void TutorialImplementation05::Next() {
    TutorialImplementation::Next();
    Blocker(false);
}

// ---- gremlins ----

void GremlinTutorial::OnEnable() {
    // Enabling the script again makes it show a gremlin anew, since the created event is attached
    // again below.
    gremlinWasCreatedHandlerCalled = false;
    if (!EnemyManager::Inited()) return;
    EnemyManager* enemies = EnemyManager::I();
    enemies->gremlinWasCreated_event.Add(this, &GremlinTutorial::GremlinWasCreated_handler);
    enemies->gremlinWasDestroied_event.Add(this, &GremlinTutorial::GremlinWasDestroyed);
    subscribed_ = true;
}

void GremlinTutorial::OnDisable() {
    if (!subscribed_ || !EnemyManager::Inited()) return;
    subscribed_ = false;
    EnemyManager* enemies = EnemyManager::I();
    // The created handler removes itself at the first gremlin, so it is taken off here only if
    // none has come.
    if (!gremlinWasCreatedHandlerCalled) {
        enemies->gremlinWasCreated_event.Remove(this, &GremlinTutorial::GremlinWasCreated_handler);
    }
    enemies->gremlinWasDestroied_event.Remove(this, &GremlinTutorial::GremlinWasDestroyed);
}

void GremlinTutorial::GremlinWasCreated_handler(Gremlin* gremlin) {
    gremlinWasCreatedHandlerCalled = true;
    Blocker(true);
    if (EnemyManager::Inited()) {
        // Only the first gremlin is shown; those that come later must not hold the level again.
        EnemyManager::I()->gremlinWasCreated_event.Remove(
            this, &GremlinTutorial::GremlinWasCreated_handler);
    }
    if (engine::GameObject* a = arrow.Get()) a->SetActive(true);
    if (engine::GameObject* t = tip.Get()) t->SetActive(true);
    if (gremlin != nullptr) Follow(arrow.Get(), gremlin->transform());
    // The qualified call runs the base version directly and bypasses an override of Next in a
    // derived script.
    TutorialImplementation::Next();
}

void GremlinTutorial::OnTip_clicked(toolkit::TouchItem* button) {
    BackUnder(arrow.Get(), tip.Get());
    ObjButton_Clicked(button);
    // Whether the tip moves the script on is left to the derived script through tipAdvances. The
    // arrow is switched off last, after any step change.
    if (tipAdvances) TutorialImplementation::Next();
    if (engine::GameObject* a = arrow.Get()) a->SetActive(false);
}

void GremlinTutorial::OnActionOKButton_Clicked(toolkit::TouchItem*) {
    HideCurrent();
    Blocker(false);
}

void TutorialImplementation06::OnCreate() {
    TutorialImplementation::OnCreate();
    // The level-8 tip only puts the arrow away.
    tipAdvances = false;
}

void TutorialImplementation06::Update() {
    if (curTutorialIndex == 3) Blocker(false);
    // Waits for the one swamp at kSwampX to be bridged; another swamp on the map does not count.
    // The level is free meanwhile.
    if (stage5) {
        Blocker(false);
        for (Obstacle* swamp : engine::FindObjectsOfType<Obstacle>()) {
            if (swamp->GetObjectType() == OT::Obst_Swamp01 &&
                SameX(swamp->transform()->localPosition().x, kSwampX) &&
                SpriteContains(*swamp, "bridge")) {
                TutorialImplementation::Next();
                Blocker(true);
                stage5 = false;
                // Hands over to the next wait. The block below runs in this same frame and ends by
                // freeing the level, so the player can go on to the house directly.
                stage6 = true;
                break;
            }
        }
    }
    // Waits for a humorist house to stand anywhere on the level. A house that is already there
    // counts at once.
    if (stage6) {
        for (House* house : engine::FindObjectsOfType<House>()) {
            if (house->GetObjectType() == OT::Obj_HumoristHouse01) {
                TutorialImplementation::Next();
                Blocker(true);
                stage6 = false;
                Blocker(false);
                break;
            }
        }
        Blocker(false);
    }
    // Armed by NextStage8. Any sawmill on the level satisfies it, and the last call leaves the
    // level free whether or not one was found.
    if (stage8) {
        Blocker(false);
        for (ProductionBuilding* b : engine::FindObjectsOfType<ProductionBuilding>()) {
            if (b->GetObjectType() == OT::Obj_Sawmill01) {
                TutorialImplementation::Next();
                Blocker(true);
                stage8 = false;
                break;
            }
        }
        Blocker(false);
    }
}

void TutorialImplementation06::OnTutorialButton_ClickedFromBeehive(toolkit::TouchItem* button) {
    HideCurrent();
    ObjButton_Clicked(button);
    Blocker(false);
}

void TutorialImplementation06::OnTutorialButton_ClickedFromHumoristHouse(
    toolkit::TouchItem* button) {
    HideCurrent();
    Blocker(false);
    ObjButton_Clicked(button);
    Blocker(false);
}

void TutorialImplementation06::OnTutorialButton_ClickedFromHumoristHouse2(toolkit::TouchItem*) {
    Blocker(false);
    HideCurrent();
    Blocker(false);
}

void TutorialImplementation06::OnTutorialButton_ClickedFromSawmill(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    TutorialImplementation::Next();
}

void TutorialImplementation06::Stage2Button(toolkit::TouchItem*) {
    TutorialImplementation::Next();
    Blocker(true);
}

void TutorialImplementation06::Stage5Button(toolkit::TouchItem*) {
    TutorialImplementation::Next();
    // From here Update watches for the bridged swamp, and stage6 follows from that.
    stage5 = true;
}

void TutorialImplementation06::Stage6Button(toolkit::TouchItem*) {
    TutorialImplementation::Next();
    Blocker(false);
}

void TutorialImplementation06::NextStage8(toolkit::TouchItem*) {
    // Only puts the step away and starts the wait for a sawmill; the advance comes from Update.
    stage8 = true;
    Blocker(false);
    HideCurrent();
}

void TutorialImplementation07::OnCreate() {
    TutorialImplementation::OnCreate();
    if (!BoostsManager::Inited()) return;
    auto& boosts = BoostsManager::I()->boosts;
    const auto it = boosts.find(BoostsManager::BoostType::MovementSpeed);
    // The first step asks the player to use this boost, so its cooldown is cut to a moment.
    // Without this he might have to wait out the full time before he could follow the step. A
    // boost that is not in the map is left alone.
    if (it != boosts.end()) it->second.SetRemainingCooldownTime(kMovementBoostReadyIn);
}

void TutorialImplementation07::Update() {
    // The first step asks for the boost button, which lies under the blocker: the level stays
    // free while it shows.
    if (firstStep && CurrentStep() != nullptr) Blocker(false);
    // A speed factor other than 1 shows that the boost is in effect, which means the player has
    // used it.
    if (firstStep && BoostsManager::Inited() && BoostsManager::I()->MovementSpeedCoeff() != 1.0f) {
        HideCurrent();
        Next();
        firstStep = false;
    }
}

void TutorialImplementation07::OnTutorialButton_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    Next();
}

void TutorialImplementation08::Start() {
    Blocker(false);
    stage1 = true;
}

void TutorialImplementation08::Update() {
    if (!stage1) return;
    Blocker(false);
    // Needs at least four stones and the wood at kWoodX gone. With four stones and the wood still
    // there, the loop returns and the wait goes on. The stones are tested first, so the obstacles
    // are searched only when they could matter.
    if (Player::I().resourcesHave[ResourceType::Res_Stone] <= 3) return;
    for (Obstacle* wood : engine::FindObjectsOfType<Obstacle>()) {
        if (wood->GetObjectType() == OT::Obst_Wood01 &&
            SameX(wood->transform()->localPosition().x, kWoodX)) {
            return;
        }
    }
    Next();
    stage1 = false;
}

void TutorialImplementation08::OnActionMarketButton_Clicked(toolkit::TouchItem* button) {
    engine::Vector2 at = button->TouchPosition();
    const engine::Camera* ui =
        GameGUIManager::Inited() ? GameGUIManager::I()->interfaceCamera.Get() : nullptr;
    // Without a touch camera on the button, its own position seen through the interface camera
    // stands in for the touch position.
    if (button->TouchCamera() == nullptr && ui) {
        at = ui->WorldToScreenPoint(button->transform()->position()).xy();
    }
    button->gameObject()->SetActive(false);
    if (const engine::Camera* main = engine::Camera::main()) {
        toolkit::TouchItem* last = nullptr;
        for (engine::Collider2D* hit : engine::Physics2D::HitTest(*main, at)) {
            auto* item = hit->gameObject()->GetComponentInParent<toolkit::TouchItem>();
            // An item with several colliders can be hit more than once; repeats that follow each
            // other are skipped. Hits A, A, B are handled as A and B.
            if (item == nullptr || item == last) continue;
            last = item;
            auto* obj = item->gameObject()->GetComponent<BaseObject>();
            // Only the hall is selected, and other objects under the point are passed over. The
            // script advances whether or not the hall was found.
            if (obj && obj->GetObjectType() == OT::Obj_Hall && GameLogicManager::Inited()) {
                GameLogicManager::I()->SelectObject(obj);
            }
        }
    }
    Next();
}

void TutorialImplementation08::OnActionOkButton_Clicked(toolkit::TouchItem*) {
    HideCurrent();
    Blocker(false);
}

void TutorialImplementation09::OnActionQueueButton_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    // The presses find 0, 1 and 2, so the third one advances.
    if (resourcesPicked++ == 2) {
        Next();
    } else {
        // The step asks for three presses: its button stays for the next one.
        button->gameObject()->SetActive(true);
    }
}

void TutorialImplementation09::OnActionDequeuButton_Clicked(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    Next();
}

void TutorialImplementation10::Start() {
    workFinishedEventAssociated = false;
}

void TutorialImplementation10::OnHallBtn_clicked(toolkit::TouchItem* button) {
    const engine::Camera* ui =
        GameGUIManager::Inited() ? GameGUIManager::I()->interfaceCamera.Get() : nullptr;
    if (const engine::Camera* main = engine::Camera::main(); main && ui) {
        const engine::Vector2 screen = ui->WorldToScreenPoint(button->transform()->position()).xy();
        for (engine::Collider2D* hit : engine::Physics2D::HitTest(*main, screen)) {
            cachedHall = hit->gameObject()->GetComponentInParent<Hall>();
            // Each hit overwrites cachedHall, so the loop must stop at the first hall or a later
            // hit would clear it again.
            if (cachedHall) break;
        }
    }
    ObjButton_Clicked(button);
    // Two presses are asked for. The first finds 0 and puts the button back for the next one; the
    // second hides the step and waits for the hall to finish its work.
    if (counter <= 0) {
        ++counter;
        button->gameObject()->SetActive(true);
    } else {
        HideCurrent();
        if (Hall* hall = cachedHall.Get(); hall && !workFinishedEventAssociated) {
            workFinishedEventAssociated = true;
            hall->workFinished_event.Add(this, &TutorialImplementation10::WorkFinished_handler);
        }
    }
    Blocker(false);
}

void TutorialImplementation10::WorkFinished_handler() {
    // Cleared before Next, so if the script is disabled as a result, OnDisable does not remove the
    // handler a second time.
    workFinishedEventAssociated = false;
    if (Hall* hall = cachedHall.Get()) {
        hall->workFinished_event.Remove(this, &TutorialImplementation10::WorkFinished_handler);
    }
    Next();
}

void TutorialImplementation10::OnDisable() {
    if (!workFinishedEventAssociated) return;
    workFinishedEventAssociated = false;
    if (Hall* hall = cachedHall.Get()) {
        hall->workFinished_event.Remove(this, &TutorialImplementation10::WorkFinished_handler);
    }
}

// ---- enemies, boosts and incidents ----

void TutorialImplementation12::Launch() {
    if (engine::GameObject* a = arrow.Get()) a->SetActive(false);
    Blocker(false);
    if (engine::GameObject* t = tip.Get()) t->SetActive(false);
    // This script launches with its arrow and tip off and the level free, so the level time must
    // run too.
    ClearTimerPause();
}

void BoostTutorial::OnEnable() {
    if (!gremlinSubscribed_ && EnemyManager::Inited()) {
        EnemyManager::I()->gremlinWasDestroied_event.Add(this, &BoostTutorial::GremlinWasDestroyed);
        gremlinSubscribed_ = true;
    }
}

void BoostTutorial::OnDisable() {
    if (boostSubscribed_ && BoostsManager::Inited()) {
        BoostsManager::I()->event_boostUsed.Remove(this, &BoostTutorial::Handleevent_boostUsed);
    }
    // The used event is attached again by Update when the boost next becomes ready.
    boostSubscribed_ = false;
}

void BoostTutorial::Launch() {
    // Update does nothing before this, so a boost that is ready early is asked for only after the
    // launch.
    launched_ = true;
    Blocker(false);
    ClearTimerPause();
}

void BoostTutorial::Update() {
    if (isUsedBonus || !launched_ || !BoostsManager::Inited()) return;
    const BoostsManager::Boost* boost = BoostsManager::I()->Find(kind);
    // A boost that is not found counts as not ready, so no ask appears for it.
    const bool ready = boost != nullptr && boost->isReadyToUse();
    // The ask comes when the boost becomes ready; closed with OK it stays closed until the boost
    // has been used or is ready anew, so the level is never held behind it.
    if (ready && !wasReady_) {
        // Set back so that Next arrives at the first step again each time the ask is repeated.
        curTutorialIndex = -1;
        TutorialImplementation::Next();
        if (!boostSubscribed_) {
            BoostsManager::I()->event_boostUsed.Add(this, &BoostTutorial::Handleevent_boostUsed);
            boostSubscribed_ = true;
        }
    }
    // Remembers the last frame's state so that only the change is acted on: not ready then ready
    // asks, ready then ready does not.
    wasReady_ = ready;
}

void BoostTutorial::Handleevent_boostUsed(BoostsManager::BoostType type) {
    if (type != kind) return;
    // Ends the script's work for good: Update returns at once from now on. Other boosts have been
    // turned away above.
    isUsedBonus = true;
    HideCurrent();
    Blocker(false);
    if (boostSubscribed_ && BoostsManager::Inited()) {
        BoostsManager::I()->event_boostUsed.Remove(this, &BoostTutorial::Handleevent_boostUsed);
    }
    boostSubscribed_ = false;
}

void BoostTutorial::OnActionOKButton_Clicked(toolkit::TouchItem*) {
    HideCurrent();
    Blocker(false);
}

void TutorialImplementation26::OnCreate() {
    TutorialImplementation::OnCreate();
    Blocker(false);
}

void TutorialImplementation26::Update() {
    // Lifts the blocker on each frame, so even a step change that puts it on cannot hold the level
    // for longer than that.
    Blocker(false);
}

void TutorialImplementation26::BrokenBuilding() {
    // Only the first broken building advances; stage1 is cleared afterwards and later calls return
    // here.
    if (!stage1) return;
    Next();
    stage1 = false;
}

void TutorialImplementation38::OnCreate() {
    TutorialImplementation::OnCreate();
    if (GameLogicManager::Inited()) {
        GameLogicManager::I()->event_afterObjectCreated.Add(
            this, &TutorialImplementation38::HandleRestoreObject);
        subscribed_ = true;
    }
    Blocker(false);
}

void TutorialImplementation38::OnDestroy() {
    // The flag is set only if the manager existed in OnCreate, and the manager may be gone again
    // by now, so both are tested.
    if (subscribed_ && GameLogicManager::Inited()) {
        GameLogicManager::I()->event_afterObjectCreated.Remove(
            this, &TutorialImplementation38::HandleRestoreObject);
    }
    subscribed_ = false;
}

void TutorialImplementation38::Update() {
    Blocker(false);
    const auto* diseases = engine::FindObjectOfType<DiseaseUnitManager>();
    // The first diseased unit advances the script once; stage1 then closes this test.
    if (diseases && diseases->firstdiseased && stage1) {
        Next();
        stage1 = false;
    }
}

void TutorialImplementation38::HandleRestoreObject(BaseObject* obj) {
    // Reacts to each humorist house that is created while the script lives, with no flag to limit
    // it. Other objects are ignored.
    if (obj && obj->GetObjectType() == OT::Obj_HumoristHouse01) Next();
}

void TutorialImplementation38::OnTutorialButton_ClickedFromBeehive(toolkit::TouchItem* button) {
    HideCurrent();
    ObjButton_Clicked(button);
    Blocker(false);
}

void TutorialImplementation38::OnTutorialButton_ClickedFromHumoristHouse(
    toolkit::TouchItem* button) {
    HideCurrent();
    ObjButton_Clicked(button);
    Blocker(false);
}

void TutorialImplementation38::OnTutorialButton_ClickedFromHumoristHouse2(toolkit::TouchItem*) {
    HideCurrent();
    Blocker(false);
}

void TutorialImplementation38::OnTutorialButton_ClickedFromSawmill(toolkit::TouchItem* button) {
    ObjButton_Clicked(button);
    Next();
}

// ---- the running chest ----

void ChestTutorial::OnEnable() {
    if (!EnemyManager::Inited()) return;
    EnemyManager* enemies = EnemyManager::I();
    // The two events have a flag each because they end at different moments: the created one at
    // the first chest, the destroyed one when the tip is pressed.
    if (!createdSubscribed_) {
        enemies->chestCreated_event.Add(this, &ChestTutorial::ChestCreatedHandler);
        createdSubscribed_ = true;
    }
    if (!destroyedSubscribed_) {
        enemies->chestDestoyed.Add(this, &ChestTutorial::ChestDestroyed);
        destroyedSubscribed_ = true;
    }
}

void ChestTutorial::OnDisable() {
    if (!EnemyManager::Inited()) return;
    EnemyManager* enemies = EnemyManager::I();
    if (createdSubscribed_)
        enemies->chestCreated_event.Remove(this, &ChestTutorial::ChestCreatedHandler);
    if (destroyedSubscribed_) enemies->chestDestoyed.Remove(this, &ChestTutorial::ChestDestroyed);
    createdSubscribed_ = destroyedSubscribed_ = false;
}

void ChestTutorial::Launch() {
    curTutorialIndex = -1;
    // The first step is brought up before the launch hides the arrow and the tip.
    // ChestCreatedHandler then only has to switch them on when a chest appears.
    TutorialImplementation::Next();
    if (engine::GameObject* a = arrow.Get()) a->SetActive(false);
    Blocker(false);
    if (engine::GameObject* t = tip.Get()) t->SetActive(false);
}

void ChestTutorial::ChestCreatedHandler(Chest* chest) {
    // Only the first chest is shown: the record sends a new one after each catch, and the level
    // is never held again for it.
    if (createdSubscribed_ && EnemyManager::Inited()) {
        EnemyManager::I()->chestCreated_event.Remove(this, &ChestTutorial::ChestCreatedHandler);
        createdSubscribed_ = false;
    }
    Blocker(true);
    if (engine::GameObject* a = arrow.Get()) a->SetActive(true);
    if (engine::GameObject* t = tip.Get()) t->SetActive(true);
    // The arrow runs with the chest.
    if (chest != nullptr) Follow(arrow.Get(), chest->transform());
}

void ChestTutorial::ChestDestroyed() {
    // The arrow is a child of the chest at this point and has to leave it before the script goes
    // on.
    BackUnder(arrow.Get(), tip.Get());
    TutorialImplementation::Next();
}

void ChestTutorial::OnTip_Clicked(toolkit::TouchItem* button) {
    // The press advances the script below, so the end of the chest must not advance it again.
    if (destroyedSubscribed_ && EnemyManager::Inited()) {
        EnemyManager::I()->chestDestoyed.Remove(this, &ChestTutorial::ChestDestroyed);
        destroyedSubscribed_ = false;
    }
    BackUnder(arrow.Get(), tip.Get());
    ObjButton_Clicked(button);
    TutorialImplementation::Next();
}

}  // namespace game
