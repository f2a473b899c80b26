// The finish window "FinishPanel" of a won level: as it appears it banks the level's remaining
// base resources into the player's four resource progressions and shows them, picks the buttons
// for a normal or a perfect result and records the result; once shown it reveals the stars one
// by one. Continue goes on to the next level, Restart plays this one again.
#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/gui/vhWindowCustomClip.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

class FinishPanel : public vhWindowCustomClip {
public:
    // Shown for fewer than 3 stars, and for 3.
    engine::Ref<engine::GameObject> buttonGroupNormal;
    engine::Ref<engine::GameObject> buttonGroupExpert;
    // Hidden at first, revealed one by one.
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    int i = 0;
    // Food, wood, stone, gem.
    std::array<engine::Ref<toolkit::ProgressBar>, 4> resourceBar;
    std::array<engine::Ref<toolkit::TextMesh>, 4> textValuePlayer;
    std::array<engine::Ref<toolkit::TextMesh>, 4> textValueNeed;

    // What the next step of a progression needs at its level (100 from level 10 on).
    static int NeededAmount(int progressionLevel);

    void ShowResourcesStatistic();
    void OnButtonContinue_Click(toolkit::TouchItem* item);
    void OnButtonRestart_Click(toolkit::TouchItem* item);

    // A show without a clip raises no notification: both steps run here then.
    void Show() override;

protected:
    void OnStartShow() override;
    void OnFinishShow() override;

private:
    void StartShowSteps();
    void FinishShowSteps();
    engine::Routine RevealStars();
    void HideSelf();
    bool showStarted_ = false;
};

}  // namespace game
