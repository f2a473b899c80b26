// The root of the level screen's interface: it fades the level in and opens the goal window,
// slides the bars in when the goal is confirmed, ends the level when its tasks are met (result
// recorded and saved, finish window opened), serves the pause, guide and tutorial buttons and the
// tap blocker, and leaves the level behind a fade-out.
#pragma once

#include <string>
#include <string_view>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "game/core/Singletons.h"
#include "game/gui/StartMessage.h"
#include "game/gui/TimerPanel.h"
#include "game/gui/vhClipAnimation.h"
#include "game/gui/vhWindowManager.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace game {

// The localised text of the key with "{0}" replaced by the number (the key itself when the table
// lacks it).
std::string LocalizedFormat(std::string_view key, int value);

class GameGUIManager : public vhLocalSingletonBehaviour<GameGUIManager> {
public:
    // Exit modes of the fade-out.
    enum ExitMode { kToGame = 0, kToMetaMap = 1, kToMainMenu = 2 };

    engine::Ref<vhWindowManager> windowManager;
    engine::Ref<vhClipAnimation> bottomPanelAnim;
    engine::Ref<vhClipAnimation> resourcesPanelAnim;
    engine::Ref<vhClipAnimation> timerPanelAnim;
    // Full-screen black shade of the fades; inactive otherwise.
    engine::Ref<toolkit::Sprite> shadowScene;
    // Full-screen object that swallows taps while active.
    engine::Ref<engine::GameObject> uiBlocker;
    engine::Ref<engine::GameObject> changeTutorialEnabledButton;
    engine::Ref<engine::GameObject> levelsGuidePanelButton;
    engine::Ref<engine::GameObject> guidePanel;
    engine::Ref<toolkit::TextMesh> changeTutorialEnabledLabel;
    // The camera that draws the interface, and the lower edge of the screen's top bars in its
    // view: popups over the map keep below that edge.
    engine::Ref<engine::Camera> interfaceCamera;
    engine::Ref<engine::Transform> topPanelLine;
    // How often the level finished: it finishes once.
    int finishCount = 0;

    bool IsBlockUI() const;
    void UIBlockerSetActive(bool val);

    // The goal window's OK: the bars slide in, then the story dialog or the start message.
    void ShowGamePanel();
    // The tasks are met: records the result, saves, stops the clock and opens the finish window.
    void FinishLevel();
    void OpenFinishPanel();
    void OpenPausePanel();
    void OpenLevelGuidePanel();
    void MoveToGame(bool isRestart);
    void MoveToMetaMap();
    void MoveToMainMenu();
    void UpdateChangeTutorialButton();
    void OnChangeTutorialEnabledButton_clicked();

    // For tools and tests that play a level without its opening: no fade, no goal window, no
    // start message; the bars are in and the timer's star rules are live. The game clock is
    // the caller's (StartMessage::Dismiss starts it).
    void SkipLevelOpening();
    // Where a point of the interface's view lies on the map as the main camera shows it: the
    // same spot of the screen. The point itself when either camera is missing.
    engine::Vector3 InterfaceToMap(engine::Vector3 point) const;
    // Whether the level has finished (its tasks met).
    bool IsLevelFinished() const { return finished_; }

    // The scene to load next for a level left by Continue (the comic rule); marks the comic.
    static std::string NextSceneAfterLevel(int level);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void DoDestroy() override;

private:
    engine::Routine FadeIn();
    engine::Routine GamePanels();
    engine::Routine FinishRoutine();
    engine::Routine FadeOut(ExitMode mode, bool isRestart);
    void SetShade(float alpha);
    void PlayBars(bool show);

    engine::RoutineHandle fadeIn_;
    bool finishSubscribed_ = false;
    bool finished_ = false;
    bool localizationSubscribed_ = false;
};

}  // namespace game
