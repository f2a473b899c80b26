#include "game/gui/TimerPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "game/core/AppTimer.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/gui/GameGUIManager.h"
#include "game/presentation/AudioManager.h"
#include "game/rules/BoostsManager.h"
#include "game/rules/TaskManager.h"
#include "tween/Tween.h"

namespace game {

namespace {

constexpr float kStepSeconds = 0.2f;
constexpr float kTimePerStep = 0.1f;
constexpr float kBurstSeconds = 0.5f;
// A limit that reads 0 stands for this many seconds.
constexpr int kLimitInPlaceOfZero = 100;
// The freeze boost holds the level time only after the first levels.
constexpr int kLastLevelFreezeIgnores = 18;

bool FreezeStopsTimer() {
    if (Player::I().CurrentLevel() <= kLastLevelFreezeIgnores) return false;
    if (!BoostsManager::Inited()) return false;
    const BoostsManager::Boost* freeze =
        BoostsManager::I()->Find(BoostsManager::BoostType::FreezeTime);
    return freeze && freeze->isWorking();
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
    std::array<int, 3> limit = Limits();

    // One warning per step, the earliest star first.
    for (int i = 0; i < 3; ++i) {
        if (isNeedAnimating[i] && static_cast<float>(limit[i]) - levelTime < offLevelTimeToAnim) {
            PlayWarning(i);
            isNeedAnimating[i] = false;
            break;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (isNeedAlert[i] && levelTime + alertDelaySeconds >= static_cast<float>(limit[i])) {
            isNeedAlert[i] = false;
            engine::Log::Message("===>timer start audio " + std::to_string(i + 1) + " ");
            AudioManager::I()->PlaySound(AudioClipId::sound_clocking);
        }
    }

    ReplaceZeroLimits();
    limit = Limits();

    // At most one star per step. A star is only ever taken, so however the limits are ordered
    // the count never rises.
    for (int i = 0; i < 3; ++i) {
        if (isNeedHidding[i] && levelTime >= static_cast<float>(limit[i]) && _levelstart) {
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

void TimerPanel::ReplaceZeroLimits() {
    // Level files may leave a limit at 0 and rely on this stand-in; by then its warning and
    // clock have already gone off in this step. It is the file's 0 that is replaced, whatever
    // the difficulty: the hard mode's allowance then comes off the stand-in, so a hard level is
    // never more lenient than the same level played normally.
    if (!TaskManager::Inited()) return;
    TaskManager* tasks = TaskManager::I();
    const std::array<int, 3> stored = tasks->StoredStarLimits();
    if (stored[0] == 0) {
        tasks->SetendCodtitionAmount03(kLimitInPlaceOfZero);
        engine::Log::Message("===>timer start kostil1 ");
    }
    if (stored[1] == 0) {
        tasks->SetendCodtitionAmount02(kLimitInPlaceOfZero);
        engine::Log::Message("===>timer start kostil2 ");
    }
    if (stored[2] == 0) {
        tasks->SetendCodtitionAmount01(kLimitInPlaceOfZero);
        engine::Log::Message("===>timer start kostil3 ");
    }
}

float TimerPanel::BarValue() const {
    const std::array<int, 3> limit = Limits();
    const std::array<float, 3>& p = progressValue;
    // Down from `from` at limit a to `to` at limit b; a segment without length (equal or
    // disordered limits) stands at its end. The span is taken wide: limits come from level files.
    const auto segment = [this](float from, float to, int a, int b) {
        const std::int64_t span = std::int64_t{b} - std::int64_t{a};
        if (span <= 0) return to;
        const double done = (static_cast<double>(levelTime) - a) / static_cast<double>(span);
        return static_cast<float>(from - (from - to) * done);
    };
    switch (currIndex) {
        case 0:
            return segment(1.0f, p[0], 0, limit[0]);
        case 1:
            return segment(p[0], p[1], limit[0], limit[1]);
        case 2:
            return segment(p[1], p[2], limit[1], limit[2]);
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
