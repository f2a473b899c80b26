/*
 * Loads the next scene in the background behind a bar that runs at its own pace. MoveTo stores the
 * target name in Player and opens the loader scene, where Start launches the Load routine that
 * reads the name back. Load holds the new scene's activation until the bar has taken its timed
 * steps and the operation reports enough progress.
 */
#include "game/frontend/Loader.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/data/Player.h"
#include "game/scenes/GameScene.h"

namespace game {

namespace {
constexpr int kHeldSteps = 90;
constexpr float kLevelMultiplier = 4.5f;
constexpr float kFullPause = 0.2f;
}  // namespace

void Loader::MoveTo(const std::string& scene) {
    Player::I().SetNextScene(scene);
    engine::SceneManager::LoadScene(kSceneName);
}

void Loader::Awake() {
    // A very fast change must never show an empty bar.
    if (engine::Renderer* render = progresRender.Get()) render->SetEnabled(false);
}

void Loader::Start() {
    StartRoutine(Load());
}

void Loader::ShowSteps(int steps) {
    steps_ = steps;
    if (toolkit::ProgressBar* bar = progress.Get())
        bar->SetValue(static_cast<float>(steps) / 100.0f);
}

engine::Routine Loader::Load() {
    if (engine::Renderer* render = progresRender.Get()) render->SetEnabled(false);
    std::string target = Player::I().NextScene();
    // The loader's own name is refused too, since accepting it would make this scene load itself
    // again and again.
    if (!engine::SceneManager::IsRegistered(target) || target == kSceneName) {
        engine::Log::Error("The loader was asked for the scene \"" + target +
                           "\", which does not exist; going to " + kFallbackScene);
        target = kFallbackScene;
    }
    operation_ = engine::SceneManager::LoadSceneAsync(target);
    if (!operation_) co_return;
    // Without this the new scene could replace the loader before the bar has filled.
    operation_->SetAllowSceneActivation(false);
    multiplier = 0.1f;
    if (target == kGameSceneName) {
        if (startCreatingTexture) startCreatingTexture();
        // A level's step waits 4.5 x 0.01 = 0.045 seconds, so 90 steps take about 4 seconds; other
        // targets wait 0.001 a step, about 0.09 in all.
        multiplier = kLevelMultiplier;
    }
    // The pace is fixed: it does not follow the real load.
    ShowSteps(0);
    while (steps_ < kHeldSteps) {
        co_await engine::WaitSeconds(multiplier * 0.01f);
        if (engine::Renderer* render = progresRender.Get()) render->SetEnabled(true);
        ShowSteps(steps_ + 1);
    }
    const std::shared_ptr<engine::AsyncOperation> op = operation_;
    while (true) {
        while (op->progress() < 0.9f) {
            if (op->isDone()) co_return;
            co_await engine::NextFrame();
        }
        ShowSteps(100);
        co_await engine::WaitSeconds(kFullPause);
        op->SetAllowSceneActivation(true);
        co_await engine::NextFrame();
    }
}

}  // namespace game
