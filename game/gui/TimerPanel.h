// The timer bar of the level screen: the level time, and the stars the player still holds, one
// lost at each of the level's time limits, with a warning on the star and a ticking clock before
// each limit and a burst where a lost star stood. At difficulty 0 there is no timer.
#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/core/Singletons.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace game {

class TimerPanel : public vhLocalSingletonBehaviour<TimerPanel> {
public:
    engine::Ref<toolkit::TextMesh> levelNumber;
    // 1 full, 0 empty.
    engine::Ref<toolkit::ProgressBar> timeProgress;
    engine::Ref<engine::GameObject> timeProgressFiller;
    // The burst where a lost star stood: its sprite grows and fades.
    engine::Ref<toolkit::Sprite> hideEffect;
    // Index 0 goes at the 3-star limit, 1 at the 2-star limit, 2 at the 1-star limit.
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    // What the warning before a limit pulses.
    std::array<engine::Ref<engine::Transform>, 3> starsAnims;

    // Set by the goal window's OK: stars are taken only after it.
    bool _levelstart = false;
    // The bar at the 3-star, 2-star and 1-star limit.
    std::array<float, 3> progressValue{0.5f, 0.2f, 0.0f};
    std::array<bool, 3> isNeedHidding{true, true, true};
    std::array<bool, 3> isNeedAnimating{true, true, true};
    std::array<bool, 3> isNeedAlert{true, true, true};
    engine::Vector3 hideEffectPos;
    float levelTime = 0.0f;
    float offLevelTimeToAnim = 5.0f;
    // The bar's segment: 0 before the 3-star limit, 1 after it, 2 after the 2-star limit, 3
    // after the 1-star limit.
    int currIndex = 0;
    float alertDelaySeconds = 10.0f;
    // While set the level time does not grow.
    bool PauseTimer = false;

    // A new timer routine for the caller to start on this component. While the game clock runs,
    // each running copy adds 0.1 s of level time per 0.2 s step.
    engine::Routine IE_UpdateTimer();
    void UpdateLevelText();

    // The limits as the timer reads them: T3, T2, T1.
    std::array<int, 3> Limits() const;

protected:
    void Start() override;
    void DoDestroy() override;

private:
    void TimerStep();
    void ReplaceZeroLimits();
    float BarValue() const;
    void ShowBar();
    void PlayWarning(int index);
    engine::Routine HideStar(int index);
};

}  // namespace game
