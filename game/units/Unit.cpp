#include "game/units/Unit.h"

namespace game {

float Unit::curRunSpeed() const {
    return RunSpeed;
}
PathInfo Unit::GetPathToObject(BaseObject* obj) {
    return BaseMoveableObject::GetPathToObject(obj);
}
void Unit::ResetAnimationRelatedObjects() {}
float Unit::GetAnimationSpeed(int animNameHash) {
    return BaseMoveableObject::GetAnimationSpeed(animNameHash);
}
void Unit::StartRunToWorkObject(BaseObject*) {}
void Unit::OnWorkComplete() {}
void Unit::RunToWorkObject(Callback) {}
void Unit::RunToHouse() {}
void Unit::OnReturnedToHouse() {}
void Unit::OnWorkObjectReached() {}
engine::Routine Unit::AnimateWork(float, Callback callback) {
    if (callback) callback();
    co_return;
}
void Unit::HandleGameTimeScaleChanged(float val) {
    BaseMoveableObject::OnGameTimeScaleChanged(val);
}
void Unit::StopBeforeStun() {}
void Unit::DoStun() {}
void Unit::AddWorkPointToPath(PathInfo&, const WorkPoint*) {}
engine::Routine Unit::IE_waitHorn() {
    co_return;
}
engine::Routine Unit::IE_waitHornforUniwObject1() {
    co_return;
}
engine::Routine Unit::IE_waitHornforUniwObject2() {
    co_return;
}
float Unit::WorkTime() const {
    return 0.0f;
}
ResourcesAmount Unit::RewardOfGoal() const {
    return {};
}
void Unit::Start() {
    BaseMoveableObject::Start();
}
void Unit::OnDestroy() {
    BaseMoveableObject::OnDestroy();
}
void Unit::ScheduleRunToHouse(float) {}
void Unit::CancelRunToHouse() {}
void Unit::AddRewardToLoot() {}
void Unit::ScheduledRunToHouse() {}
void Unit::EndStun() {}

}  // namespace game
