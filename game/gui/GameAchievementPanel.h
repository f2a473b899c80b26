// The level's toasts: the panel that announces a trophy just earned or a collection item just
// found, and the panel of a shown artefact with the seconds left to take it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/data/Types.h"
#include "game/gui/vhClipAnimation.h"
#include "toolkit/TextMesh.h"

namespace game {

class AchievementElement;
class CollectionElement;

class GameAchievementPanel : public engine::Behaviour {
public:
    static constexpr const char* kShowClip = "game_achievement_show";
    static constexpr const char* kHideClip = "game_achievement_hide";

    // A trophy's toast.
    void Show(AchievementType type);
    // A collection item's toast; type is the item's object type.
    void Show(int collectionId, ObjectType type);
    bool IsAnimate() const { return isAnimate; }

    engine::Ref<AchievementElement> trophieIcon;
    engine::Ref<CollectionElement> collectionIcon;
    engine::Ref<vhClipAnimation> anim;
    bool isAnimate = false;
    bool achievmentlock = false;

protected:
    void Update() override;

private:
    engine::Routine ShowToast(bool collection);
};

class GameArtefactsPanel : public engine::Behaviour {
public:
    void Show();
    void Hide();
    // The count-down: the seconds left, rounded half to even.
    void ShowTime(float time);
    bool IsAnimate() const { return isAnimate; }

    engine::Ref<vhClipAnimation> anim;
    bool isAnimate = false;
    engine::Ref<toolkit::TextMesh> timeLabel;
    bool achievmentlock = false;

private:
    engine::Routine SlideIn();
    engine::Routine SlideOut();
    engine::RoutineHandle sliding_;
};

// Waits, frame by frame, while the clip plays.
engine::Routine WhileClipPlays(engine::Ref<vhClipAnimation> anim);
// Waits, frame by frame, while a trophy or item description is open.
engine::Routine WhileTooltipOpen();

}  // namespace game
