#include "game/units/Worker.h"

namespace game {

std::string Worker::GetAnimationNameAndEnableObjects(ActionType action,
                                                     const std::string& animName) {
    return Unit::GetAnimationNameAndEnableObjects(action, animName);
}
void Worker::StartRunToWorkObject(BaseObject* objTowork) {
    Unit::StartRunToWorkObject(objTowork);
}
void Worker::OnWorkComplete() {
    Unit::OnWorkComplete();
}
void Worker::HandleOnClick() {}
void Worker::Spawn_PickEffect() {}
void Worker::Spawn_HummerEffect() {}
void Worker::Spawn_AxeEffect() {}
void Worker::Start() {
    Unit::Start();
}
void Worker::OnEnable() {}
void Worker::OnDisable() {}
void Worker::SpawnToolEffect(const engine::Ref<engine::Transform>&, EffectType) {}

void WorkerAnimationEvents::Spawn_PickEffect() {}
void WorkerAnimationEvents::Spawn_HummerEffect() {}
void WorkerAnimationEvents::Spawn_AxeEffect() {}
void WorkerAnimationEvents::Spawn_TakeEffect() {}

}  // namespace game
