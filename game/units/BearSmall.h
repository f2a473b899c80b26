// The bear cub of the quest levels: placed where its path begins and held there until the enemy
// manager releases it, it walks its path to the end and meets its mother (the q3 quest object),
// who advances four stages while the quest goal is counted; after a short reunion both leave the
// scene. On the caged-figure level it stays in its cage until a quest stage opens it, walks its
// path, and leaves the level at the end.
//
// What a quest drives: OpenCage() frees the caged figure; Release() (the enemy manager's, once
// the record's delay has passed) lets a placed cub walk; IsWalkOver() tells that it has reached
// the end of its path; QuestObjectB is the mother it met.
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/units/EnemyWalker.h"

namespace game {

class QuestObject;

class BearSmall : public EnemyWalker {
public:
    // The level on which the figure is a caged one.
    static constexpr int kCagedFigureLevel = 25;
    static constexpr const char* kIdleAnimationName = "Idle";

    engine::Ref<QuestObject> QuestObjectB;
    int spamDelay = 0;
    // Held where it was placed until the enemy manager releases it.
    bool IsPremierFois = true;
    // The caged figure waits for its cage to open, released or not.
    bool inCage = false;

    void OpenCage() { inCage = false; }
    void Release() {
        IsPremierFois = false;
        if (!inCage) isRunPaused = false;
    }
    bool IsHeld() const { return IsPremierFois || inCage; }
    bool IsWalkOver() const { return walkOver_; }
    bool IsReunionOver() const { return reunionOver_; }

    bool DeInit(bool destroy, float destroyDelay) override;

protected:
    void Start() override;
    void Update() override;
    bool TurnsAtEnds() const override { return false; }
    void PlayStanding() override { PlayAnimation(ActionType::Act_None, kIdleAnimationName); }
    const char* FrozenStateName() const override { return kIdleAnimationName; }
    void OnPathEnd() override;

private:
    engine::Routine Reunion(engine::Ref<QuestObject> mother);

    bool walkOver_ = false;
    bool reunionOver_ = false;
    bool gone_ = false;
};

}  // namespace game
