#include "game/gui/TimerPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "game/core/AppTimer.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/gui/GameGUIManager.h"
#include "game/presentation/AudioManager.h"
#include "game/rules/TaskManager.h"
#include "tween/Tween.h"

namespace game {

namespace {

constexpr float kStepSeconds = 0.2f;
constexpr float kTimePerStep = 0.1f;
constexpr float kBurstSeconds = 0.5f;

// The freeze boost arrives with the boosts (it stops the level time above level 18); until then
// nothing freezes it.
bool FreezeStopsTimer() {
    return false;
}

}  // namespace

void TimerPanel::Start() {
    if (engine::SceneManager::activeSceneName() != "MainMenu") {
        Player::I().currStarsAmount = 3;
        UpdateLevelText();
        StartRoutine(IE_UpdateTimer());
    }
    LocalizationManager::I()->OnLocalizationChanged.Add(this, &TimerPanel::UpdateLevelText);
}

void TimerPanel::DoDestroy() {
    if (LocalizationManager* loc = LocalizationManager::I()) {
        loc->OnLocalizationChanged.Remove(this, &TimerPanel::UpdateLevelText);
    }
}

void TimerPanel::UpdateLevelText() {
    if (toolkit::TextMesh* label = levelNumber.Get()) {
        label->SetText(LocalizedFormat("game_txt_level", Player::I().CurrentLevel()));
        label->Commit();
    }
}

std::array<int, 3> TimerPanel::Limits() const {
    const TaskManager* tasks = TaskManager::Inited() ? TaskManager::I() : nullptr;
    if (!tasks) return {0, 0, 0};
    return {tasks->endCodtitionAmount03(), tasks->endCodtitionAmount02(),
            tasks->endCodtitionAmount01()};
}

engine::Routine TimerPanel::IE_UpdateTimer() {
    if (Player::I().SelectedPlayerData().complexity == 0) co_return;
    ShowBar();
    co_await engine::WaitSeconds(kStepSeconds);
    while (true) {
        TimerStep();
        ShowBar();
        if (currIndex >= 4) currIndex = 0;
        co_await engine::WaitSeconds(kStepSeconds);
    }
}

void TimerPanel::ShowBar() {
    if (engine::GameObject* filler = timeProgressFiller.Get()) filler->SetActive(true);
    if (toolkit::ProgressBar* bar = timeProgress.Get()) bar->gameObject()->SetActive(true);
}

void TimerPanel::TimerStep() {
    const float factor = FreezeStopsTimer() ? 0.0f : 1.0f;
    if (!PauseTimer) {
        levelTime += factor * AppTimer::I()->gameTimeScale() * kTimePerStep;
        // Rounded to a ten-thousandth, so that tenths added up land on the whole seconds of the
        // limits instead of just below them.
        levelTime = static_cast<float>(std::round(static_cast<double>(levelTime) * 1e4) / 1e4);
    }
    const std::array<int, 3> limit = Limits();

    // One warning per step, the earliest star first.
    for (int i = 0; i < 3; ++i) {
        if (isNeedAnimating[i] && limit[i] > 0 && limit[i] - levelTime < offLevelTimeToAnim) {
            PlayWarning(i);
            isNeedAnimating[i] = false;
            break;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (isNeedAlert[i] && limit[i] > 0 && levelTime + alertDelaySeconds >= limit[i]) {
            isNeedAlert[i] = false;
            engine::Log::Message("===>timer start audio " + std::to_string(i + 1) + " ");
            AudioManager::I()->PlaySound(AudioClipId::sound_clocking);
        }
    }

    // At most one star per step. A star is only ever taken, so however the limits are ordered
    // the count never rises, and a limit of 0 takes nothing.
    PassLimitsThatAreNone();
    for (int i = 0; i < 3; ++i) {
        if (isNeedHidding[i] && limit[i] > 0 && levelTime >= limit[i] && _levelstart) {
            engine::Log::Message("===>timer start hide" + std::to_string(i + 1) + " ");
            Player& player = Player::I();
            player.currStarsAmount = std::max(0, player.currStarsAmount - 1);
            isNeedHidding[i] = false;
            StartRoutine(HideStar(i));
            currIndex = std::max(currIndex, i + 1);
            break;
        }
    }

    if (currIndex == 1) engine::Log::Message("===>timer start progress2 ");
    if (toolkit::ProgressBar* bar = timeProgress.Get()) bar->SetValue(BarValue());
}

void TimerPanel::PassLimitsThatAreNone() {
    // A star without a limit is passed, without being lost, once the ones before it are gone,
    // so the bar moves on to the next segment.
    const std::array<int, 3> limit = Limits();
    for (int i = 0; i < 3; ++i) {
        if (!isNeedHidding[i]) continue;
        if (limit[i] > 0) return;
        isNeedHidding[i] = false;
        isNeedAnimating[i] = false;
        isNeedAlert[i] = false;
        currIndex = std::max(currIndex, i + 1);
    }
}

float TimerPanel::BarValue() const {
    const std::array<int, 3> limit = Limits();
    const std::array<float, 3>& p = progressValue;
    // Down from `from` at limit a to `to` at limit b; a segment without length (equal limits, a
    // missing one) stands at its end.
    const auto segment = [this](float from, float to, int a, int b) {
        const int span = b - a;
        if (span <= 0) return to;
        return from - (from - to) * (levelTime - static_cast<float>(a)) / static_cast<float>(span);
    };
    switch (currIndex) {
        case 0:
            return segment(1.0f, p[0], 0, limit[0]);
        case 1:
            return segment(p[0], p[1], std::max(0, limit[0]), limit[1]);
        case 2:
            return segment(p[1], p[2], limit[1] > 0 ? limit[1] : std::max(0, limit[0]), limit[2]);
        default:
            return 0.0f;
    }
}

void TimerPanel::PlayWarning(int index) {
    engine::Transform* star = starsAnims[static_cast<std::size_t>(index)].Get();
    if (!star) return;
    const engine::Vector3 rest = star->localScale();
    tween::Sequence pulse = tween::MakeSequence();
    for (int k = 0; k < 5; ++k) {
        pulse.Append(tween::Scale(star, rest * 1.3f, 0.25f));
        pulse.Append(tween::Scale(star, rest, 0.25f));
    }
    pulse.SetLink(star);
}

engine::Routine TimerPanel::HideStar(int index) {
    engine::Log::Message("===>timer hide stars ");
    engine::GameObject* star = stars[static_cast<std::size_t>(index)].Get();
    if (star) star->SetActive(false);
    toolkit::Sprite* burst = hideEffect.Get();
    if (!burst) co_return;
    engine::Transform* t = burst->transform();
    const engine::Vector3 at = star ? star->transform()->localPosition() : hideEffectPos;
    hideEffectPos = {at.x, at.y, t->localPosition().z};
    t->SetLocalPosition(hideEffectPos);
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Color c = burst->color();
    c.a = 1.0f;
    burst->SetColor(c);
    burst->gameObject()->SetActive(true);
    const tween::Tween grow = tween::Scale(t, {2.5f, 2.5f, 1.0f}, kBurstSeconds);
    tween::Fade(burst, 0.0f, kBurstSeconds);
    while (grow.IsActive()) co_await engine::NextFrame();
    co_await engine::WaitSeconds(kStepSeconds);
    if (toolkit::Sprite* still = hideEffect.Get()) still->gameObject()->SetActive(false);
}

}  // namespace game
