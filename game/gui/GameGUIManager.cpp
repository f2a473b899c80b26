/*
 * Drives the level screen as a chain of routines: FadeIn opens StartPanel, ShowGamePanel slides
 * the bars in and starts the dialog, and the tasks-completed event runs FinishLevel, which records
 * the result before FinishRoutine waits for the effects and opens FinishPanel. The Move methods
 * close the windows and hand over to FadeOut, which loads the next scene. Subscription flags pair
 * the adding of handlers with their removal, and finished_ keeps the finish from running twice.
 */
#include "game/gui/GameGUIManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/core/AppTimer.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/gui/CommonDialogs.h"
#include "game/gui/Dialogs.h"
#include "game/gui/TimerPanel.h"
#include "game/gui/Tutorials.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/TaskManager.h"

namespace game {

namespace {

// Fade speeds are in alpha per second: fading in takes about two thirds of a second, fading out
// half a second.
constexpr float kFadeInSpeed = 1.5f;
constexpr float kFadeOutSpeed = 2.0f;
constexpr float kBarsSeconds = 0.9f;
constexpr float kFinishPoll = 0.1f;

// No running effect forbids finishing (a product still in the air, say).
bool CanFinishLevel() {
    EffectManager* effects = EffectManager::I();
    return effects == nullptr || effects->CanFinishLevel();
}

}  // namespace

std::string LocalizedFormat(std::string_view key, int value) {
    std::string text = LocalizationManager::GetLocalizedString(key);
    const std::string number = std::to_string(value);
    // The search goes on behind the inserted number. With 12, "{0} of {0}" first becomes "12 of
    // {0}", is searched again from index 2 and ends as "12 of 12".
    for (std::size_t at = text.find("{0}"); at != std::string::npos;
         at = text.find("{0}", at + number.size())) {
        text.replace(at, 3, number);
    }
    return text;
}

// ---- start and the tap blocker ----

void GameGUIManager::Start() {
    if (TaskManager* tasks = TaskManager::I()) {
        tasks->event_tasksCompleted.Add(this, &GameGUIManager::FinishLevel);
        // Remembered because FinishLevel may already have removed the handler by the time
        // DoDestroy runs.
        finishSubscribed_ = true;
    }
    // The handle is kept so that SkipLevelOpening can stop the fade before it opens StartPanel.
    fadeIn_ = StartRoutine(FadeIn());
}

void GameGUIManager::OnEnable() {
    if (LocalizationManager* loc = LocalizationManager::I()) {
        loc->OnLocalizationChanged.Add(this, &GameGUIManager::UpdateChangeTutorialButton);
    }
    Player::I().event_tutorial_enabled_changed.Add(this,
                                                   &GameGUIManager::UpdateChangeTutorialButton);
    // One flag stands for both subscriptions above, so OnDisable removes them together and does
    // nothing when called a second time.
    localizationSubscribed_ = true;
    // Brings the button up to date at once, since changes made while this object was disabled
    // raised no call here.
    UpdateChangeTutorialButton();
    if (engine::GameObject* button = levelsGuidePanelButton.Get()) button->SetActive(true);
}

void GameGUIManager::OnDisable() {
    if (!localizationSubscribed_) return;
    localizationSubscribed_ = false;
    if (LocalizationManager* loc = LocalizationManager::I()) {
        loc->OnLocalizationChanged.Remove(this, &GameGUIManager::UpdateChangeTutorialButton);
    }
    Player::I().event_tutorial_enabled_changed.Remove(this,
                                                      &GameGUIManager::UpdateChangeTutorialButton);
}

void GameGUIManager::DoDestroy() {
    // The task manager may be destroyed before this object, so it is asked for again instead of
    // being taken for granted.
    if (finishSubscribed_ && TaskManager::Inited()) {
        TaskManager::I()->event_tasksCompleted.Remove(this, &GameGUIManager::FinishLevel);
    }
    finishSubscribed_ = false;
}

bool GameGUIManager::IsBlockUI() const {
    const engine::GameObject* blocker = uiBlocker.Get();
    return blocker && blocker->activeSelf();
}

void GameGUIManager::UIBlockerSetActive(bool val) {
    if (engine::GameObject* blocker = uiBlocker.Get()) blocker->SetActive(val);
}

void GameGUIManager::SetShade(float alpha) {
    if (toolkit::Sprite* shade = shadowScene.Get()) shade->SetColor({0.0f, 0.0f, 0.0f, alpha});
}

// Each clip name is the bar's prefix plus the direction, such as bottom_panel_show. Hiding plays
// the timer's clip at any difficulty, showing it depends on the difficulty.
void GameGUIManager::PlayBars(bool show) {
    // A bar is switched off while it is out of sight without a clip to keep it there; showing
    // switches it on.
    const auto play = [show](vhClipAnimation* bar, const char* prefix) {
        if (!bar) return;
        // The object has to be active before its clip is started.
        if (show) bar->gameObject()->SetActive(true);
        bar->Play(std::string(prefix) + (show ? "_show" : "_hide"));
    };
    play(bottomPanelAnim.Get(), "bottom_panel");
    play(resourcesPanelAnim.Get(), "resource_panel");
    // Difficulty 0 has no timer.
    if (!show || Player::I().SelectedPlayerData().complexity != 0) {
        play(timerPanelAnim.Get(), "timer_panel");
    }
}

// The shade is made fully black before it is switched on, so the level does not flash up
// uncovered. The loop ends without drawing alpha 0; switching the object off takes its place.
engine::Routine GameGUIManager::FadeIn() {
    float alpha = 1.0f;
    SetShade(alpha);
    if (toolkit::Sprite* shade = shadowScene.Get()) shade->gameObject()->SetActive(true);
    while (alpha > 0.0f) {
        SetShade(alpha);
        alpha = std::max(0.0f, alpha - kFadeInSpeed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    if (toolkit::Sprite* shade = shadowScene.Get()) shade->gameObject()->SetActive(false);
    if (vhWindowManager* windows = windowManager.Get()) {
        windows->ShowWnd("StartPanel", true, false, true);
    }
}

engine::Vector3 GameGUIManager::InterfaceToMap(engine::Vector3 point) const {
    const engine::Camera* ui = interfaceCamera.Get();
    const engine::Camera* map = engine::Camera::main();
    if (!ui || !map) return point;
    // Screen coordinates are the common ground of the two cameras, so the result holds for the map
    // camera's present position and zoom and goes stale when either changes.
    return map->ScreenToWorldPoint(ui->WorldToScreenPoint(point));
}

void GameGUIManager::SkipLevelOpening() {
    // Must come first: a fade left running would open StartPanel after HideAll.
    StopRoutine(fadeIn_);
    if (toolkit::Sprite* shade = shadowScene.Get()) shade->gameObject()->SetActive(false);
    if (vhWindowManager* windows = windowManager.Get()) windows->HideAll(false);
    PlayBars(true);
    if (TimerPanel::Inited()) {
        TimerPanel* timer = TimerPanel::I();
        // The flag keeps a second call from starting another timer routine. The routine is started
        // on the timer itself, so it runs as the timer's and not as this object's.
        if (!timer->_levelstart) {
            timer->_levelstart = true;
            timer->StartRoutine(timer->IE_UpdateTimer());
        }
    }
}

// ---- the level's course ----

void GameGUIManager::ShowGamePanel() {
    StartRoutine(GamePanels());
}

engine::Routine GameGUIManager::GamePanels() {
    PlayBars(true);
    // Taps are swallowed for the 0.9 seconds of the slide, and the blocker is lifted once the
    // dialog has been asked for.
    UIBlockerSetActive(true);
    co_await engine::WaitSeconds(kBarsSeconds);
    DialogsManager::I()->ShowDialog();
    UIBlockerSetActive(false);
}

// Everything that has to last is written and saved before the first wait, so leaving during the
// fireworks does not lose the result. The window itself is left to FinishRoutine.
void GameGUIManager::FinishLevel() {
    // A level finishes once.
    if (finished_) return;
    finished_ = true;
    ++finishCount;
    if (finishSubscribed_ && TaskManager::Inited()) {
        TaskManager::I()->event_tasksCompleted.Remove(this, &GameGUIManager::FinishLevel);
    }
    finishSubscribed_ = false;
    Player& player = Player::I();
    const int level = player.CurrentLevel();
    AnalyticsManager::LevelCompleted(level, player.currStarsAmount);
    player.SetLevelsCountToShowRatePanel(player.LevelsCountToShowRatePanel() - 1);
    // A best result never drops; a never-finished level holds -1.
    auto& best = player.levelStars();
    // Levels count from 1 and the table from 0, so level 5 is entry 4. A level outside the table
    // stores no stars, but the steps below still run for it.
    if (level >= Player::MIN_LEVEL && level <= static_cast<int>(best.size())) {
        int& stored = best[static_cast<std::size_t>(level - 1)];
        // A stored -1 with a result of 2 becomes 2; a later result of 1 leaves it at 2.
        stored = std::max(stored, player.currStarsAmount);
    }
    player.SetMaxAvailableLevel(level + 1);
    player.Save();
    AudioManager::I()->PlaySound(AudioClipId::sound_mission_completed, 3.0f);
    AppTimer::I()->SetGameTimeScale(0.0f);
    // Stays on through the wait and the fireworks; nothing in this routine chain lifts it.
    UIBlockerSetActive(true);
    if (engine::GameObject* button = changeTutorialEnabledButton.Get()) button->SetActive(false);
    StartRoutine(FinishRoutine());
}

// Asks every 0.1 seconds whether the running effects allow the finish, then plays the fireworks to
// their end. A missing effect ends the second wait at once, so the finish window opens in either
// case.
engine::Routine GameGUIManager::FinishRoutine() {
    while (!CanFinishLevel()) co_await engine::WaitSeconds(kFinishPoll);
    const engine::Ref<EffectBase> effect =
        EffectManager::I()->CreateEffect(EffectType::kEffect_LevelFinish, true);
    AudioManager::I()->PlaySound(AudioClipId::sound_firework, 1.0f);
    // The fireworks end by themselves.
    while (effect && effect->IsPlaying()) co_await engine::NextFrame();
    OpenFinishPanel();
}

void GameGUIManager::OpenFinishPanel() {
    if (vhWindowManager* windows = windowManager.Get()) {
        windows->ShowWnd("FinishPanel", true, false, true);
    }
    // Stops the clock here too, so that the window also halts the game when it is opened without
    // FinishLevel.
    AppTimer::I()->SetGameTimeScale(0.0f);
}

void GameGUIManager::OpenPausePanel() {
    if (vhWindowManager* windows = windowManager.Get()) {
        windows->ShowWnd("PausePanel", true, false, true);
    }
    AppTimer::I()->SetGameTimeScale(0.0f);
}

void GameGUIManager::OpenLevelGuidePanel() {
    // The story dialog takes the button as its "next line" while it is open.
    if (DialogsManager::I()->DialogIsActive()) {
        DialogsManager::I()->NextLine();
        // Leaves before the clock is stopped, because the story goes on and no guide is opened.
        return;
    }
    if (engine::GameObject* guide = guidePanel.Get()) guide->SetActive(true);
    AppTimer::I()->SetGameTimeScale(0.0f);
}

// ---- tutorial switch ----

void GameGUIManager::UpdateChangeTutorialButton() {
    Player& player = Player::I();
    if (toolkit::TextMesh* label = changeTutorialEnabledLabel.Get()) {
        label->SetText(LocalizationManager::GetLocalizedString(
            player.TutorialEnabled() ? "game_btn_disable_tutorial" : "game_btn_enable_tutorial"));
    }
    if (engine::GameObject* button = changeTutorialEnabledButton.Get()) {
        button->SetActive(TutorialsManager::HasImplementationForLevel(player.CurrentLevel()));
    }
}

void GameGUIManager::OnChangeTutorialEnabledButton_clicked() {
    const bool on = Player::I().TutorialEnabled();
    GUIPanelsParams::confirmTitle = LocalizationManager::GetLocalizedString(
        on ? "tutorial_txt_disable_tutorial" : "tutorial_txt_enable_tutorial");
    GUIPanelsParams::confirmBody = LocalizationManager::GetLocalizedString(
        on ? "tutorial_dlg_disable_tutorial" : "tutorial_dlg_enable_tutorial");
    // The callbacks sit in static fields and can outlive this object, so they hold a reference
    // that is resolved when they run and not a bare this.
    const engine::Ref<GameGUIManager> self(this);
    const auto close = [self] {
        if (GameGUIManager* gui = self.Get()) {
            if (vhWindowManager* windows = gui->windowManager.Get()) {
                windows->HideWnd("ConfirmPanel", true, false);
            }
        }
    };
    GUIPanelsParams::OnConfirmYes = [close] {
        Player& player = Player::I();
        // The setting is read again when Yes is pressed, so it flips the value of that moment and
        // not the one the texts were chosen by.
        player.SetTutorialEnabled(!player.TutorialEnabled());
        close();
    };
    GUIPanelsParams::OnConfirmNo = close;
    if (vhWindowManager* windows = windowManager.Get()) {
        windows->ChangeWndTo("ConfirmPanel", true, true, true);
    }
}

// ---- leaving the level ----

void GameGUIManager::MoveToGame(bool isRestart) {
    // Open windows are closed before the fade starts; the scene changes when FadeOut has run to
    // full black.
    if (vhWindowManager* windows = windowManager.Get()) windows->HideAll(true);
    StartRoutine(FadeOut(kToGame, isRestart));
}

void GameGUIManager::MoveToMetaMap() {
    if (vhWindowManager* windows = windowManager.Get()) windows->HideAll(true);
    StartRoutine(FadeOut(kToMetaMap, false));
}

void GameGUIManager::MoveToMainMenu() {
    if (vhWindowManager* windows = windowManager.Get()) windows->HideAll(true);
    StartRoutine(FadeOut(kToMainMenu, false));
}

// Each row ties a level to a flag index and a scene. Leaving level 13 for the first time sets flag
// 1 and gives Comics02; the next time the flag is set and the result is MetaMap. The flag is
// changed in memory, so the caller has to save.
std::string GameGUIManager::NextSceneAfterLevel(int level) {
    struct Comic {
        int level;
        int mark;
        const char* scene;
    };
    static constexpr Comic kComics[] = {
        {13, 1, "Comics02"}, {25, 2, "Comics03"}, {37, 3, "Comics04"},
        {49, 4, "Comics05"}, {59, 6, "Comics07"},
    };
    auto& shown = Player::I().comicsShowed();
    for (const Comic& c : kComics) {
        // The entry is fetched before the level is compared, so the flag table must reach index 6
        // whatever level is passed.
        int& mark = shown[static_cast<std::size_t>(c.mark)];
        if (c.level == level && mark == 0) {
            mark = 1;
            return c.scene;
        }
    }
    return "MetaMap";
}

engine::Routine GameGUIManager::FadeOut(ExitMode mode, bool isRestart) {
    Player& player = Player::I();
    // Read before the first wait, so the scene choice at the end rests on the level that was being
    // left when the fade began.
    const int level = player.CurrentLevel();
    float alpha = 0.0f;
    SetShade(alpha);
    if (toolkit::Sprite* shade = shadowScene.Get()) shade->gameObject()->SetActive(true);
    PlayBars(false);
    while (alpha < 1.0f) {
        SetShade(alpha);
        alpha = std::min(1.0f, alpha + kFadeOutSpeed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    // The loop stops as soon as alpha reaches 1 without drawing that value, so full black is set
    // here.
    SetShade(1.0f);
    switch (mode) {
        case kToMetaMap:
            player.SetNextScene("MetaMap");
            engine::SceneManager::LoadScene("Loader");
            break;
        case kToMainMenu:
            player.SetNextScene("MainMenu");
            engine::SceneManager::LoadScene("Loader");
            break;
        case kToGame:
            if (isRestart) {
                // Straight back into the level, without the loading scene and without saving.
                const std::string scene = engine::SceneManager::activeSceneName();
                engine::SceneManager::LoadScene(scene);
            } else {
                // Choosing the scene may mark a comic as shown, so the save has to follow it for
                // the mark to last.
                player.SetNextScene(NextSceneAfterLevel(level));
                player.Save();
                engine::SceneManager::LoadScene("Loader");
            }
            break;
    }
}

}  // namespace game
