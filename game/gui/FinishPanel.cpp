/*
 * Runs the window at the end of a level: it banks leftover resources into four progressions, picks
 * the buttons by the stars, saves, then reports the stars and reveals them one by one. The work is
 * split into start and finish steps, driven by the base window's OnStartShow and OnFinishShow;
 * Show runs both itself when the start hook didn't fire. Star count and stock are read from the
 * shared Player, so both must be final before Show.
 */
#include "game/gui/FinishPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/gui/CommonDialogs.h"
#include "game/gui/Dialogs.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/Inventory.h"
#include "game/rules/AchievementManager.h"

namespace game {

namespace {

constexpr float kStarDelay = 0.2f;
// The most levels one progression gains per finish; the remainder stays banked.
constexpr int kStepsPerFinish = 3;

// One progression of the profile: its level and its banked amount.
struct Progression {
    int (Player::*level)();
    void (Player::*setLevel)(int);
    int (Player::*value)();
    void (Player::*setValue)(int);
    ResourceType resource;
};

// Index k also selects the entry in resourceBar, textValueNeed and textValuePlayer, so the order
// must match theirs.
const std::array<Progression, 4> kProgressions = {{
    {&Player::resource1_level, &Player::Setresource1_level, &Player::resource1_value,
     &Player::Setresource1_value, ResourceType::Res_Food},
    {&Player::resource2_level, &Player::Setresource2_level, &Player::resource2_value,
     &Player::Setresource2_value, ResourceType::Res_Wood},
    {&Player::resource3_level, &Player::Setresource3_level, &Player::resource3_value,
     &Player::Setresource3_value, ResourceType::Res_Stone},
    {&Player::resource4_level, &Player::Setresource4_level, &Player::resource4_value,
     &Player::Setresource4_value, ResourceType::Res_Gem},
}};

}  // namespace

// The amount that completes a level: 12 at level 0, 6400 at level 9, and 100 for anything outside
// 0 to 9.
int FinishPanel::NeededAmount(int progressionLevel) {
    static constexpr int kNeeds[] = {12, 25, 50, 100, 200, 400, 800, 1600, 3200, 6400};
    if (progressionLevel < 0 || progressionLevel >= static_cast<int>(std::size(kNeeds))) {
        return 100;
    }
    return kNeeds[progressionLevel];
}

// With level 0, 5 banked and a stock of 50, the total 55 pays 12 and then 25. That leaves 18 at
// level 2, short of 50, so the bar shows 18 of 50. An exact match counts as reached.
void FinishPanel::ShowResourcesStatistic() {
    Player& player = Player::I();
    for (std::size_t k = 0; k < kProgressions.size(); ++k) {
        const Progression& p = kProgressions[k];
        int value = (player.*p.value)();
        int level = (player.*p.level)();
        int need = NeededAmount(level);
        for (int step = 0; step < kStepsPerFinish; ++step) {
            // In 64 bits: a stock and a carry at the limits of a count must not overflow.
            const std::int64_t banked = std::int64_t{player.resourcesHave[p.resource]} + value;
            if (static_cast<float>(need) > static_cast<float>(banked)) break;
            // The total already holds the stock, which is zeroed next; otherwise the following
            // step would count it twice.
            value = SaturatedCount(banked - need, "the banked stock");
            // Straight into the stock, without an event: the level is over.
            player.resourcesHave[p.resource] = 0;
            ++level;
            need = NeededAmount(level);
        }
        (player.*p.setValue)(value);
        (player.*p.setLevel)(level);
        // When no level was gained, the stock was never moved into value and is added for display
        // only. After three gains shown can exceed need: 1000 from level 0 leaves 913 of 100, a
        // bar value of 9.13.
        const int shown = SaturatedCount(std::int64_t{player.resourcesHave[p.resource]} + value,
                                         "the banked stock");
        if (toolkit::ProgressBar* bar = resourceBar[k].Get()) {
            bar->SetValue(static_cast<float>(shown) / static_cast<float>(need));
        }
        if (toolkit::TextMesh* t = textValueNeed[k].Get()) t->SetText(std::to_string(need));
        if (toolkit::TextMesh* t = textValuePlayer[k].Get()) t->SetText(std::to_string(shown));
    }
}

// The flag is cleared first, because OnStartShow sets it during the base call. If it is still
// clear afterwards, both steps run here.
void FinishPanel::Show() {
    showStarted_ = false;
    vhWindowCustomClip::Show();
    if (!showStarted_) {
        StartShowSteps();
        FinishShowSteps();
    }
}

void FinishPanel::OnStartShow() {
    vhWindowCustomClip::OnStartShow();
    showStarted_ = true;
    StartShowSteps();
}

void FinishPanel::OnFinishShow() {
    vhWindowCustomClip::OnFinishShow();
    FinishShowSteps();
}

// Meant to run once per opening: a second pass could gain up to three more levels from the
// remainder. Saving comes last, after the banking.
void FinishPanel::StartShowSteps() {
    ShowResourcesStatistic();
    Player& player = Player::I();
    const bool perfect = player.currStarsAmount >= 3;
    if (engine::GameObject* g = buttonGroupNormal.Get()) g->SetActive(!perfect);
    if (engine::GameObject* g = buttonGroupExpert.Get()) g->SetActive(perfect);
    const auto& found = player.collectionitemUnlock();
    if (std::all_of(found.begin(), found.end(), [](int mark) { return mark > 0; })) {
        AchievementManager::I()->EarnAchievement(AchievementType::AllCollectionItems);
    }
    player.SaveLevelData();
}

void FinishPanel::FinishShowSteps() {
    Player& player = Player::I();
    AnalyticsEvents::SendEvent("Level - Stars: " + std::to_string(player.CurrentLevel()) + " - " +
                               std::to_string(player.currStarsAmount));
    // The stars need an active object to run the routine; the event above is sent either way.
    if (gameObject()->activeInHierarchy()) StartRoutine(RevealStars());
}

engine::Routine FinishPanel::RevealStars() {
    // Clamped to the star objects there are. The wait precedes each star, so the third appears
    // after about 0.6 seconds.
    const int count = std::clamp(Player::I().currStarsAmount, 0, static_cast<int>(stars.size()));
    for (i = 0; i < count; ++i) {
        co_await engine::WaitSeconds(kStarDelay);
        if (engine::GameObject* star = stars[static_cast<std::size_t>(i)].Get()) {
            star->SetActive(true);
        }
    }
}

void FinishPanel::HideSelf() {
    if (!GameGUIManager::Inited()) return;
    if (vhWindowManager* windows = GameGUIManager::I()->windowManager.Get()) {
        windows->HideWnd(this, true, false);
    }
}

void FinishPanel::OnButtonContinue_Click(toolkit::TouchItem*) {
    // A second tap while the window goes would skip a level.
    if (!IsShowed()) return;
    // The window goes first and the level changes last, after the inventory is closed.
    HideSelf();
    if (CellsPanel* cells = CellsPanel::Find()) cells->CloseInventoryGUI();
    if (GameGUIManager::Inited()) GameGUIManager::I()->MoveToGame(false);
    if (LevelDataManager::Inited()) LevelDataManager::I()->NextLevel();
}

// Ignores a second tap as Continue does, but leaves the inventory alone and passes true to
// MoveToGame.
void FinishPanel::OnButtonRestart_Click(toolkit::TouchItem*) {
    if (!IsShowed()) return;
    AnalyticsEvents::SendEvent("Restart Level: " + std::to_string(Player::I().CurrentLevel()));
    HideSelf();
    if (GameGUIManager::Inited()) GameGUIManager::I()->MoveToGame(true);
    if (LevelDataManager::Inited()) LevelDataManager::I()->RestartLevel();
}

}  // namespace game
