/*
 * Drives a walker along its own copy of the record's path. BeginPath copies the points and resets
 * the place in them; temp then starts PathRoutine, which waits, picks the next point, starts a run
 * to it and polls until the run is over. curPathPointInd, pathDeltaInd and m_CurrentPassCount
 * outlive the routine, so a restart goes on from them. When the points or the turns are used up,
 * control passes to the subclass's OnPathEnd.
 */
#include "game/units/EnemyWalker.h"

#include <string>

#include "engine/Log.h"
#include "game/data/Player.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/GameLogicManager.h"
#include "toolkit/TouchItem.h"

namespace game {

void EnemyWalker::SubscribeTaps() {
    if (auto* item = dynamic_cast<toolkit::TouchItem*>(uiItem.Get()); item && !clickSubscribed_) {
        // HandleOnClick is virtual, so a tap reaches a subclass's override through this pointer.
        item->OnClick.Add(this, &EnemyWalker::HandleOnClick);
        clickSubscribed_ = true;
    }
}

void EnemyWalker::OnEnable() {
    BaseMoveableObject::OnEnable();
    SubscribeTaps();
    Player::I().event_sound_volume_changed.Add(this, &EnemyWalker::HandleOnSoundsVolumeChanged);
}

void EnemyWalker::OnDisable() {
    if (auto* item = dynamic_cast<toolkit::TouchItem*>(uiItem.Get()); item && clickSubscribed_) {
        item->OnClick.Remove(this, &EnemyWalker::HandleOnClick);
    }
    // Cleared even when the touch item is gone, so the next enabling can subscribe again.
    clickSubscribed_ = false;
    Player::I().event_sound_volume_changed.Remove(this, &EnemyWalker::HandleOnSoundsVolumeChanged);
    BaseMoveableObject::OnDisable();
}

void EnemyWalker::OnDestroy() {
    if (ActionsQueueManager::Inited()) {
        ActionsQueueManager::I()->RemoveAction(ActionType::Act_Obj_Demolish, this);
    }
    BaseMoveableObject::OnDestroy();
}

void EnemyWalker::HandleOnClick() {
    if (GameLogicManager::Inited()) GameLogicManager::I()->SelectObject(this);
}

void EnemyWalker::HandleOnSoundsVolumeChanged() {
    if (engine::AudioSource* sound = OwnSound()) {
        sound->SetVolume(static_cast<float>(Player::I().SoundVolume()) / 100.0f);
    }
}

// Read from the record, not from pathPoints, whose first point may have been dropped on the way.
PathPointPtr EnemyWalker::SpawnPoint() const {
    if (!info || info->path.points.empty()) return nullptr;
    return info->path.points.front().point;
}

void EnemyWalker::BeginPath() {
    // Without a record the copy is empty: the walker stays where it is, and PathRoutine ends at
    // once without calling OnPathEnd.
    pathPoints = info ? info->path.points : std::vector<EnemyPathPoint>{};
    curPathPointInd = 0;
    pathDeltaInd = 1;
    m_CurrentPassCount = 0;
    shrunk_ = false;
    if (!pathPoints.empty() && pathPoints.front().point) {
        const engine::Vector3 at = pathPoints.front().point->PointPosition();
        SetPosition({at.x, at.y, WorkersLayer.z});
    }
}

void EnemyWalker::temp() {
    StopPathRoutine();
    path_ = StartRoutine(PathRoutine());
}

void EnemyWalker::StopPathRoutine() {
    if (path_) StopRoutine(path_);
    path_ = {};
}

void EnemyWalker::SpotOnModel() {
    if (fakeWorkPoint && modelTransfrom) {
        if (engine::Transform* spot = fakeWorkPoint->visualPoint.Get()) {
            spot->SetParent(modelTransfrom.Get(), false);
            spot->SetLocalPosition({0.0f, 0.0f, 80.0f});
        }
    }
}

void EnemyWalker::LeavePathPoint() {
    SetObjectPathPoint(nullptr);
}

engine::Routine EnemyWalker::PathRoutine() {
    for (;;) {
        if (pathPoints.empty()) co_return;
        if (pathPoints.size() == 1) {
            // A path of one point from the start is a post the walker keeps; one that its
            // visited-once points wore down is walked to its end.
            if (shrunk_) {
                OnPathEnd();
            } else {
                PlayStanding();
            }
            co_return;
        }
        if (curPathPointInd < 0 || curPathPointInd >= static_cast<int>(pathPoints.size())) {
            engine::Log::Warning(name() + ": lost its place on its path; the walk ends");
            OnPathEnd();
            co_return;
        }
        // The pause is checked only after the delay, so a delay of 5 also runs down while the
        // walker is paused.
        if (const int wait = pathPoints[curPathPointInd].delay; wait > 0) {
            PlayStanding();
            co_await engine::WaitSeconds(static_cast<float>(wait));
        }
        while (isRunPaused) co_await engine::NextFrame{};
        if (LeavesPath()) co_return;

        // Taken before the erase, after which the index names another point. Going forward on A,
        // B, C with B visited once, dropping index 1 moves C there, so the index is not advanced
        // as well.
        const PathPointPtr here = pathPoints[curPathPointInd].point;
        if (pathPoints[curPathPointInd].isOneShot) {
            pathPoints.erase(pathPoints.begin() + curPathPointInd);
            shrunk_ = true;
            if (pathPoints.size() < 2) {
                SetObjectPathPoint(here);
                OnPathEnd();
                co_return;
            }
        } else {
            curPathPointInd += pathDeltaInd;
        }
        const int count = static_cast<int>(pathPoints.size());
        if (TurnsAtEnds()) {
            // A path that ends where it began is a loop, walked again from its second point.
            if (curPathPointInd == count && pathPoints.back().point == pathPoints.front().point) {
                // The pass count is left alone here, so a loop is not ended by the number of its
                // rounds.
                curPathPointInd = 1;
            }
            // On A, B, C the index goes from 2 to 3, turns to 1 with the pass count at 1, and the
            // walker heads back. From A it falls to -1, the count becomes 2, above kPassCount, and
            // the walk ends at A.
            if ((curPathPointInd >= count && pathDeltaInd == 1) ||
                (curPathPointInd < 0 && pathDeltaInd == -1)) {
                pathDeltaInd = -pathDeltaInd;
                curPathPointInd = pathDeltaInd == -1 ? count - 2 : 1;
                ++m_CurrentPassCount;
                if (m_CurrentPassCount > kPassCount) {
                    SetObjectPathPoint(here);
                    OnPathEnd();
                    co_return;
                }
            }
        } else if (curPathPointInd >= count) {
            SetObjectPathPoint(here);
            OnPathEnd();
            co_return;
        }

        // Has to come before GetPathToPoint, which starts the route from the figure's own path
        // point.
        SetObjectPathPoint(here);
        const bool walking =
            StartRunToObject(nullptr, GetPathToPoint(pathPoints[curPathPointInd].point), nullptr);
        // A leg that cannot be walked still takes a frame, so a loop of such legs never spins.
        if (!walking) co_await engine::NextFrame{};
        while (IsWalking()) co_await engine::NextFrame{};
    }
}

}  // namespace game
