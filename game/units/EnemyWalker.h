// What the level's enemy walkers (gremlin, mimic chest, bear cub) share: their enemy record and
// the walk along their own copy of its path, leg by leg, waiting where a point asks for it and
// dropping the points that are visited once. Gremlins and chests turn at the path's ends and go
// home at the second turn; a cub walks to the end once.
#pragma once

#include <vector>

#include "engine/AudioSource.h"
#include "engine/Routine.h"
#include "game/rules/EnemyManager.h"
#include "game/units/BaseMoveableObject.h"

namespace game {

class EnemyWalker : public BaseMoveableObject {
public:
    using EnemyInfo = EnemyManager::EnemyInfo;
    using EnemyPathPoint = EnemyManager::EnemyPathPoint;

    // Turns at the path's ends before the walker goes home.
    static constexpr int kPassCount = 1;

    // Set by the enemy manager before the walker starts.
    EnemyManager::EnemyInfoPtr info;
    int curPathPointInd = 0;
    std::vector<EnemyPathPoint> pathPoints;
    int m_CurrentPassCount = 0;
    int pathDeltaInd = 1;

    void OnPathPointChanged() override { BaseMoveableObject::OnPathPointChanged(); }
    // Starts the walk along the path again from where the walker is in it.
    virtual void temp();
    // The first point of the record's path, where the walker came from; none without a path.
    PathPointPtr SpawnPoint() const;
    bool IsPathRoutineRunning() const { return IsRoutineRunning(path_); }
    // A tap selects the walker like any map object; the tap road offers what can be done to it.
    virtual void HandleOnClick();
    void HandleOnSoundsVolumeChanged();

protected:
    // Taps and the sound volume are followed while the walker is enabled; the template may give
    // the touch item only after the walker was enabled, so Start subscribes too.
    void OnEnable() override;
    void OnDisable() override;
    // A demolish job still waiting on the walker is withdrawn (its cost comes back).
    void OnDestroy() override;
    void SubscribeTaps();
    // The walker's own sound, kept at the player's volume.
    virtual engine::AudioSource* OwnSound() const { return nullptr; }
    // Copies the record's path and stands the walker on its first point.
    void BeginPath();
    void StopPathRoutine();
    // The spot a unit is sent to (a fireman honks standing there) moves with the walker's model.
    void SpotOnModel();
    // The walker stands still for good or for a while: what it plays then.
    virtual void PlayStanding() { PlayAnimation(ActionType::Act_None, ""); }
    virtual bool TurnsAtEnds() const { return true; }
    // Checked after every wait: the walk along the path stops for good.
    virtual bool LeavesPath() const { return false; }
    // The walk along the path is over (the second turn, or the end of a cub's path). Also when
    // visited-once points left fewer than two to walk between.
    virtual void OnPathEnd() = 0;
    // Takes the walker off the point it stands on, so no point query meets it once it is gone.
    void LeavePathPoint();

private:
    engine::Routine PathRoutine();

    engine::RoutineHandle path_;
    bool shrunk_ = false;  // a visited-once point has been dropped
    bool clickSubscribed_ = false;
};

}  // namespace game
