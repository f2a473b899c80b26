/*
 * Creates the tutorial script that matches the started level and walks it through its steps. The
 * level-start event only builds the script, with its steps hidden; the first step is launched when
 * the game time scale next changes to 1. From there, presses and cues from the game call Next(),
 * which zooms the camera out, hides the current step and shows the following one with the
 * interface blocked. curTutorialIndex is the shared position: -1 before the first step,
 * StepCount() or more after the last. The remaining helpers stop and release the game clock and
 * place pointers over map objects.
 */
#include "game/gui/Tutorials.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/TimerPanel.h"
#include "game/gui/TutorialScripts.h"
#include "game/objects/BaseMapObject.h"
#include "game/presentation/PinchToZoomCamera2D.h"
#include "game/rules/GameLogicManager.h"
#include "game/units/Worker.h"
#include "toolkit/TextMesh.h"

namespace game {

namespace {

// Tutorial buttons always show their captions in this green.
constexpr engine::Color kButtonCaption{88.0f / 255.0f, 127.0f / 255.0f, 22.0f / 255.0f, 1.0f};
constexpr float kQueueWaiterDelay = 0.1f;

// Walks depth first, a parent before its children, and does not test whether an object is active.
// That matters because OnCreate() has already hidden every step when it calls this, and the
// buttons inside those steps must still be found.
void CollectTouchItems(engine::Transform* t, std::vector<toolkit::TouchItem*>& out) {
    for (auto* item : t->gameObject()->GetComponents<toolkit::TouchItem>()) out.push_back(item);
    for (int k = 0; k < t->childCount(); ++k) CollectTouchItems(t->GetChild(k), out);
}

void CollectTextMeshes(engine::Transform* t, std::vector<toolkit::TextMesh*>& out) {
    for (auto* text : t->gameObject()->GetComponents<toolkit::TextMesh>()) out.push_back(text);
    for (int k = 0; k < t->childCount(); ++k) CollectTextMeshes(t->GetChild(k), out);
}

}  // namespace

// nth counts from zero, and only objects of the right type use it up, because && skips the
// decrement on a type mismatch. With nth = 1 and objects A, B, A, a search for A lowers nth to 0
// at the first A, passes over B and returns the third object. With too few matches the result is
// null.
BaseMapObject* FirstMapObjectOfType(ObjectType type, int nth) {
    for (BaseMapObject* obj : engine::FindObjectsOfType<BaseMapObject>()) {
        if (obj->GetObjectType() == type && nth-- == 0) return obj;
    }
    return nullptr;
}

engine::Vector3 MapToInterface(engine::Vector3 mapPoint) {
    const engine::Camera* map = engine::Camera::main();
    const engine::Camera* ui =
        GameGUIManager::Inited() ? GameGUIManager::I()->interfaceCamera.Get() : nullptr;
    // Without both cameras no conversion is possible, so the caller gets its map coordinates back
    // unchanged instead of an error.
    if (!map || !ui) return mapPoint;
    // Screen pixels are the common ground between the two cameras: the map camera projects the
    // point to the screen, and the interface camera turns that spot into its own world.
    return ui->ScreenToWorldPoint(map->WorldToScreenPoint(mapPoint));
}

// ---- the launcher ----

const std::vector<TutorialsManager::ImplementationPrefabDescription>&
TutorialsManager::ShippedTable() {
    // Built on the first call and kept, so the returned reference stays valid and no other file's
    // static initialisation has to come first.
    static const std::vector<ImplementationPrefabDescription> table = ShippedTutorialTable();
    return table;
}

bool TutorialsManager::HasImplementationForLevel(int level) {
    // A live manager's table takes priority since it may hold rows of its own; the shipped table
    // lets the question be answered before any manager exists.
    const auto& table = Inited() ? I()->implementationsPrefabsDescriptions : ShippedTable();
    return std::any_of(table.begin(), table.end(),
                       [level](const auto& row) { return row.targetLevel == level; });
}

bool TutorialsManager::HoldsGameClock() {
    if (!Inited()) return false;
    const TutorialImplementation* running = I()->implementation.Get();
    return running != nullptr && running->holdsGameClock;
}

void TutorialsManager::DoAwake() {
    // Rows already set on the manager win as a whole; the shipped table is a fallback for an empty
    // list and is not merged in.
    if (implementationsPrefabsDescriptions.empty())
        implementationsPrefabsDescriptions = ShippedTable();
    if (GameLogicManager* logic = GameLogicManager::I()) {
        logic->event_levelStarted.Add(this, &TutorialsManager::LevelStarted_handler);
        levelSubscribed_ = true;
    }
    TutorialHooks::handler = &TutorialsManager::HandleCue;
}

void TutorialsManager::DoDestroy() {
    // At teardown the game logic may already be gone, so the flag alone is not enough to decide on
    // touching it.
    if (levelSubscribed_ && GameLogicManager::Inited()) {
        GameLogicManager::I()->event_levelStarted.Remove(this,
                                                         &TutorialsManager::LevelStarted_handler);
    }
    levelSubscribed_ = false;
    TutorialHooks::handler = nullptr;
}

void TutorialsManager::OnEnable() {
    Player::I().event_tutorial_enabled_changed.Add(
        this, &TutorialsManager::TutorialEnabledChanged_handler);
    switchSubscribed_ = true;
}

void TutorialsManager::OnDisable() {
    if (switchSubscribed_) {
        Player::I().event_tutorial_enabled_changed.Remove(
            this, &TutorialsManager::TutorialEnabledChanged_handler);
        switchSubscribed_ = false;
    }
    // Still set only while a created script waits for the clock to reach 1, so removing the
    // handler here also cancels that launch.
    if (gameTimeEventAssociated) {
        gameTimeEventAssociated = false;
        AppTimer::I()->event_GameTimeScaleChanged.Remove(this,
                                                         &TutorialsManager::GameTimeScaled_handler);
    }
}

void TutorialsManager::LevelStarted_handler(int) {
    // Unsubscribing comes before any early return, so one manager reacts to a single level start
    // even when tutorials are off or the level has none. The event's own argument is unused; the
    // level comes from the player.
    if (levelSubscribed_ && GameLogicManager::Inited()) {
        GameLogicManager::I()->event_levelStarted.Remove(this,
                                                         &TutorialsManager::LevelStarted_handler);
    }
    levelSubscribed_ = false;
    Player& player = Player::I();
    if (!player.TutorialEnabled()) return;
    const int level = player.CurrentLevel();
    // If two rows name the same level, the first one is used.
    const auto row = std::find_if(implementationsPrefabsDescriptions.begin(),
                                  implementationsPrefabsDescriptions.end(),
                                  [level](const auto& r) { return r.targetLevel == level; });
    if (row == implementationsPrefabsDescriptions.end()) return;
    engine::GameObject* instance = engine::Instantiate(row->targetPrefab, transform());
    if (instance == nullptr) return;
    instance->transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
    implementation = instance->GetComponent<TutorialImplementation>();
    if (!implementation) return;
    gameTimeEventAssociated = true;
    // The script is launched by the clock, not here. A template without a TutorialImplementation
    // has returned above, so it leaves no subscription behind.
    AppTimer::I()->event_GameTimeScaleChanged.Add(this, &TutorialsManager::GameTimeScaled_handler);
}

void TutorialsManager::GameTimeScaled_handler(float value) {
    // Changes to any other scale, such as 0 for a pause, leave the subscription waiting. The exact
    // comparison works because 1.0f is represented exactly.
    if (value != 1.0f) return;
    // Must go before the launch. A script can later stop the clock and ReleaseGameClock() sets it
    // back to 1; with the handler still attached, that would launch the tutorial again from its
    // first step.
    AppTimer::I()->event_GameTimeScaleChanged.Remove(this,
                                                     &TutorialsManager::GameTimeScaled_handler);
    gameTimeEventAssociated = false;
    LaunchImplementation();
}

void TutorialsManager::LaunchImplementation() {
    // Tutorials may have been switched off between the creation of the script and this moment.
    if (!Player::I().TutorialEnabled()) return;
    if (TutorialImplementation* script = implementation.Get()) script->Launch();
}

void TutorialsManager::TutorialEnabledChanged_handler() {
    if (Player::I().TutorialEnabled()) {
        // Switching on reloads the scene, so the script is built through the normal level start.
        // Switching off only needs the running one hidden.
        engine::SceneManager::LoadScene(engine::SceneManager::activeSceneName());
        return;
    }
    if (TutorialImplementation* script = implementation.Get()) {
        script->gameObject()->SetActive(false);
    }
    // The step on show had turned the blocker on, and hiding the script does not run NextStep() to
    // turn it off.
    if (GameGUIManager::Inited()) GameGUIManager::I()->UIBlockerSetActive(false);
}

void TutorialsManager::HandleCue(TutorialCue cue) {
    if (!Inited()) return;
    TutorialImplementation* script = I()->implementation.Get();
    if (script == nullptr) return;
    // Game objects send cues without knowing which tutorial runs. Each cast yields null unless the
    // running script is the one that cares, so a cue in any other level does nothing.
    switch (cue) {
        case TutorialCue::FarmRestored:
            if (auto* t = dynamic_cast<TutorialImplementation01*>(script)) t->RestoreFarm();
            break;
        case TutorialCue::WaterColumnRestored:
            if (auto* t = dynamic_cast<TutorialImplementation03*>(script)) t->isWaitFireOff = true;
            break;
        case TutorialCue::DeadMagicTreeGrew:
        case TutorialCue::HallRestored:
            if (auto* t = dynamic_cast<TutorialImplementation05*>(script)) t->Next();
            break;
        case TutorialCue::StoneRemoved:
            if (auto* t = dynamic_cast<TutorialImplementation06*>(script)) t->NextRP();
            break;
        case TutorialCue::BuildingBroken:
            if (auto* t = dynamic_cast<TutorialImplementation26*>(script)) t->BrokenBuilding();
            break;
    }
}

// ---- the step machine ----

void TutorialImplementation::Awake() {
    // Keeps a repeated call from rebuilding the step list and hiding a step that is already on
    // show.
    if (created_) return;
    created_ = true;
    OnCreate();
}

void TutorialImplementation::OnCreate() {
    if (engine::Camera* main = engine::Camera::main()) {
        pinchCamera = main->gameObject()->GetComponent<PinchToZoomCamera2D>();
    }
    tutorials.clear();
    engine::Transform* root = transform();
    // The order of the template's children is the order of the steps: child 0 becomes step 0.
    // Moving a child in the template changes the tutorial.
    for (int k = 0; k < root->childCount(); ++k) {
        engine::GameObject* step = root->GetChild(k)->gameObject();
        step->SetActive(false);
        tutorials.emplace_back(step);
    }
    std::vector<toolkit::TouchItem*> items;
    CollectTouchItems(root, items);
    for (toolkit::TouchItem* item : items) {
        std::vector<toolkit::TextMesh*> texts;
        CollectTextMeshes(item->transform(), texts);
        for (toolkit::TextMesh* text : texts) text->SetColor(kButtonCaption);
    }
}

void TutorialImplementation::Blocker(bool on) {
    if (GameGUIManager::Inited()) GameGUIManager::I()->UIBlockerSetActive(on);
}

// Gives null before launch, after the last step, and also when the current step has been hidden
// without advancing, so a non-null result means a step is switched on.
engine::GameObject* TutorialImplementation::CurrentStep() const {
    if (curTutorialIndex < 0 || curTutorialIndex >= StepCount()) return nullptr;
    engine::GameObject* step = tutorials[static_cast<std::size_t>(curTutorialIndex)].Get();
    return step && step->activeSelf() ? step : nullptr;
}

void TutorialImplementation::Launch() {
    // The value -1 makes Next() skip the zoom-out and show step 0 immediately.
    curTutorialIndex = -1;
    Next();
}

void TutorialImplementation::Next() {
    // Calls made during the zoom-out are dropped. Without this, two quick presses on step 2 would
    // schedule two advances and end on step 4, with step 3 hardly seen.
    if (zoomPending_) return;
    // The level's camera takes its pinch control once the level has loaded, after the script.
    if (!pinchCamera) {
        if (engine::Camera* main = engine::Camera::main()) {
            pinchCamera = main->gameObject()->GetComponent<PinchToZoomCamera2D>();
        }
    }
    PinchToZoomCamera2D* camera = pinchCamera.Get();
    if (camera == nullptr || curTutorialIndex == -1) {
        NextStep();
        return;
    }
    zoomPending_ = true;
    // The step comes when the zoom-out is done. A zoom the player's pinch cuts short, or a camera
    // that cannot zoom, never reports back, so the tutorial keeps its own time.
    camera->FullZoomOut(kZoomOutSeconds);
    // The flag is cleared before the step changes, so an advance triggered by the new step's
    // activation is accepted.
    Invoke(kZoomOutSeconds, [this] {
        zoomPending_ = false;
        NextStep();
    });
}

void TutorialImplementation::NextStep() {
    HideCurrent();
    ++curTutorialIndex;
    // With three steps, advancing from index 2 gives 3, which fails the test and frees the
    // interface. The same branch is taken if the script was switched off during the zoom-out, so a
    // late callback cannot block the level again.
    if (gameObject()->activeInHierarchy() && curTutorialIndex < StepCount()) {
        Blocker(true);
        if (engine::GameObject* step = tutorials[static_cast<std::size_t>(curTutorialIndex)].Get())
            step->SetActive(true);
    } else {
        Blocker(false);
    }
}

void TutorialImplementation::HideCurrent() {
    if (curTutorialIndex == -1 || curTutorialIndex >= StepCount()) return;
    if (curTutorialIndex < 0) return;
    if (engine::GameObject* step = tutorials[static_cast<std::size_t>(curTutorialIndex)].Get())
        step->SetActive(false);
}

void TutorialImplementation::ObjButton_Clicked(toolkit::TouchItem* button) {
    if (button == nullptr) return;
    // Where the finger was; a press without a touch (a simulated one) stands for a tap on the
    // button's own spot of the screen.
    engine::Vector2 at = button->TouchPosition();
    // No touch camera means that the press did not come from a finger, so TouchPosition() is
    // replaced by the button's own screen position.
    if (button->TouchCamera() == nullptr) {
        const engine::Camera* ui =
            GameGUIManager::Inited() ? GameGUIManager::I()->interfaceCamera.Get() : nullptr;
        if (ui != nullptr) at = ui->WorldToScreenPoint(button->transform()->position()).xy();
    }
    // The button has to vanish before the hit test. Left active, it could be found under its own
    // tap and be clicked again by the loop below.
    button->gameObject()->SetActive(false);
    const engine::Camera* main = engine::Camera::main();
    if (main == nullptr) return;
    toolkit::TouchItem* last = nullptr;
    for (engine::Collider2D* hit : engine::Physics2D::HitTest(*main, at)) {
        auto* item = hit->gameObject()->GetComponentInParent<toolkit::TouchItem>();
        // Several colliders can lead to the same parent item; when they follow one another in the
        // hits, the item is clicked once.
        if (item == nullptr || item == last) continue;
        last = item;
        item->SimulateClick();
    }
}

// The flag is written through the pointer after two waits, so it must outlive the routine's
// suspension; pass a member, not a local.
engine::Routine TutorialImplementation::QueueWaiter(bool* needToRunWaiter) {
    const auto workerOut = [] {
        for (Worker* worker : engine::FindObjectsOfType<Worker>()) {
            if (worker->gameObject()->activeInHierarchy()) return true;
        }
        return false;
    };
    co_await engine::WaitUntil(workerOut);
    co_await engine::WaitSeconds(kQueueWaiterDelay);
    *needToRunWaiter = false;
    // Set ahead of the scale change so that anything reacting to the change already sees
    // HoldsGameClock() return true.
    holdsGameClock = true;
    AppTimer::I()->SetGameTimeScale(0.0f);
    // A second wait may stop the clock again while the first subscription stands; the flag
    // prevents a duplicate handler.
    if (!clockSubscribed_) {
        clockSubscribed_ = true;
        Player::I().event_tutorial_enabled_changed.Add(
            this, &TutorialImplementation::TutorialEnabledChangedHandler);
    }
}

void TutorialImplementation::ReleaseGameClock() {
    holdsGameClock = false;
    AppTimer::I()->SetGameTimeScale(1.0f);
    if (clockSubscribed_) {
        clockSubscribed_ = false;
        Player::I().event_tutorial_enabled_changed.Remove(
            this, &TutorialImplementation::TutorialEnabledChangedHandler);
    }
}

void TutorialImplementation::TutorialEnabledChangedHandler() {
    // Switching tutorials off hides the step that would have restarted the clock, so the clock is
    // released here or the game would stay frozen. Switching them on just drops the subscription
    // and leaves the scale alone.
    if (!Player::I().TutorialEnabled()) {
        ReleaseGameClock();
        return;
    }
    clockSubscribed_ = false;
    Player::I().event_tutorial_enabled_changed.Remove(
        this, &TutorialImplementation::TutorialEnabledChangedHandler);
}

// ---- placement ----

void PanelTutorialLevel4::OnEnable() {
    // Only x follows the timer; y and z stay as laid out. With the timer at x = 500 and xOffset =
    // 40, the panel goes to 460. Without a timer it keeps its place.
    TimerPanel* timer = engine::FindObjectOfType<TimerPanel>();
    if (timer == nullptr) return;
    engine::Vector3 p = transform()->position();
    p.x = timer->transform()->position().x - xOffset;
    transform()->SetPosition(p);
}

// An explicitly assigned target wins over the type search. Null means that there is nothing to
// point at yet, and Place() then leaves the pointer where it was.
engine::Transform* TutorialPointer::Target() const {
    if (engine::Transform* t = target.Get()) return t;
    if (targetType == ObjectType::Obj_None) return nullptr;
    BaseMapObject* obj = FirstMapObjectOfType(targetType, nth);
    return obj ? obj->transform() : nullptr;
}

void TutorialPointer::Place() {
    engine::Transform* t = Target();
    if (t == nullptr) return;
    engine::Vector3 at = t->position();
    // A map object is shown through the map's camera; an interface object stands where it is.
    if (!target) at = MapToInterface(at);
    // The pointer keeps its own depth, because the target's z belongs to a different layer and
    // could put the pointer behind other interface elements.
    const float z = transform()->position().z;
    transform()->SetPosition({at.x + offset.x, at.y + offset.y, z});
}

}  // namespace game
