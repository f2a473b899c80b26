// The loading scene's one component: it loads the scene named in Player.nextScene in the
// background, holds its activation while a bar fills at a fixed pace, and lets it in once both
// are done. A level's background pre-render starts here, so the level opens fully drawn.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Draw.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "toolkit/ProgressBar.h"

namespace game {

class Loader : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "Loader";
    // Where an unknown target goes instead, so a bad name never leaves the player here.
    static constexpr const char* kFallbackScene = "MainMenu";

    engine::Ref<engine::Renderer> progresRender;
    engine::Ref<toolkit::ProgressBar> progress;
    // Each hundredth of the bar waits multiplier x 0.01 seconds.
    float multiplier = 0.1f;

    // The level's background pre-render; installed by the presentation when it has one.
    static inline std::function<void()> startCreatingTexture;

    // The hundredths the bar shows now.
    int Steps() const { return steps_; }
    const std::shared_ptr<engine::AsyncOperation>& Operation() const { return operation_; }

    // Stores the target and loads the loading scene: every scene change after the splash.
    static void MoveTo(const std::string& scene);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Load();
    void ShowSteps(int steps);

    std::shared_ptr<engine::AsyncOperation> operation_;
    int steps_ = 0;
};

}  // namespace game
