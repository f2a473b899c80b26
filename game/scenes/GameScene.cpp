// The level scene. Managers are made in the order their start hooks must run: the action table
// before the level loader, which hands the map objects their durations while they are created.
#include "game/scenes/GameScene.h"

#include <string>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "game/core/AppTimer.h"
#include "game/core/Schedule.h"
#include "game/data/LevelDataManager.h"
#include "game/data/ObjectsDataManager.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/gui/ObjectsHighlighter.h"
#include "game/presentation/BackgroundPrerender.h"
#include "game/presentation/EffectManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/HexGrid.h"
#include "game/rules/AchievementManager.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/ArtefactsManager.h"
#include "game/rules/BreakingBuildManager.h"
#include "game/rules/DiseaseUnitManager.h"
#include "game/rules/EnemyManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/scenes/LevelBackground.h"
#include "game/scenes/LevelFrame.h"
#include "game/scenes/TutorialLayout.h"
#include "game/templates/Templates.h"
#include "game/units/PathGraph.h"

namespace game {

namespace {

// The level's background: a tap that reaches no map object clears the selection.
class BackgroundTap : public engine::Behaviour {
protected:
    // The manager is asked for only after Inited() says it exists, so a tap without one is
    // ignored.
    void OnTouchUpAsButton() override {
        if (ObjectsManager::Inited()) ObjectsManager::I()->OnBGColliderClicked();
    }
};

// The square is far wider than the view, so a tap anywhere can land on it; at depth 5000 it lies
// 7000 from the camera at -2000, behind the map, and map objects get the tap first.
constexpr float kBackgroundSize = 100000.0f;
constexpr float kBackgroundDepth = 5000.0f;
constexpr float kCameraDepth = -2000.0f;
constexpr float kCameraSize = 384.0f;

// Creates an object of the given name and puts one T on it. Fields set through the returned
// pointer are written after AddComponent has finished, so T must not need them while it is being
// added.
template <class T>
T* Manager(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

}  // namespace

void BuildGameScene() {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition({0.0f, 0.0f, kCameraDepth});
    cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(kCameraSize);

    auto* background = engine::GameObject::Create("Background");
    background->transform()->SetPosition({0.0f, 0.0f, kBackgroundDepth});
    background->AddComponent<engine::BoxCollider2D>()->SetSize({kBackgroundSize, kBackgroundSize});
    background->AddComponent<BackgroundTap>();

    // The timer is set up by a plain call, not as a component, and before the first manager, so
    // all of them can count on it.
    AppTimer::Init();
    // The calls below are a sequence, not a list to sort: a new manager goes above
    // LevelDataManager, and after those its start hook relies on.
    Manager<ObjectsDataManager>("ObjectsDataManager");
    Manager<ScheduleHelper>("ScheduleHelper");
    Manager<PathGraph>("PathGraph");
    Manager<TaskManager>("TaskManager");
    Manager<GameLogicManager>("GameLogicManager");
    Manager<ActionsQueueManager>("ActionsQueueManager");
    Manager<ObjectsManager>("ObjectsManager");
    Manager<EnemyManager>("EnemyManager");
    Manager<BoostsManager>("BoostsManager");
    Manager<HexGrid>("HexGrid")->tileTemplate = kHexCellTemplate;
    auto* scenery = Manager<EnvironmentManager>("EnvironmentManager");
    scenery->envObjectTemplate = kEnvObjectTemplate;
    scenery->AnimatedEnvironmentObjects = AnimatedSceneryTemplates();
    // The scenery's templates and the level background are in place before the rendering of the
    // ground starts below.
    BuildLevelBackground();
    // Until the loading scene prepares the ground, the level scene renders it itself.
    Manager<BackTextureManager>("BackTextureManager")->StartCreatingTexture();
    Manager<EffectManager>("EffectManager");
    Manager<ActionPanelsManager>("ActionPanelsManager");
    Manager<InfoPanelManager>("InfoPanelManager");
    Manager<ObjectsHighlighter>("ObjectsHighlighter");
    auto* incidents = engine::GameObject::Create("LevelIncidents");
    incidents->AddComponent<DiseaseUnitManager>();
    incidents->AddComponent<BreakingBuildManager>();
    incidents->AddComponent<ArtefactsManager>();
    incidents->AddComponent<AchievementManager>();
    BuildLevelFrame();
    // Last of all: creating the level's map objects needs the managers and the frame built above.
    Manager<LevelDataManager>("LevelDataManager");
}

void RegisterGameScene() {
    engine::SceneManager::Register(std::string(kGameSceneName), [] { BuildGameScene(); });
    // The empty function leaves the new object bare; registering it still makes the name known, so
    // that creating it by name finds a template.
    engine::Templates::Register("ui_checkmark", [](engine::GameObject&) {});
    engine::Templates::Register("ui_progress_circle", [](engine::GameObject&) {});
    RegisterTutorialTemplates();
}

}  // namespace game
