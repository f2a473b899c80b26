#include "game/objects/BaseMapObject.h"

#include <algorithm>
#include <string_view>

#include "game/core/LinqExtensions.h"
#include "game/data/EnumNames.h"

namespace game {

namespace {

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

bool BaseMapObject::IsAllWorkersArrived() const {
    if (neededWorkers == 0) return false;
    const auto arrived =
        std::count_if(workPoints.begin(), workPoints.end(),
                      [](const WorkPointPtr& p) { return p && p->isWorkerArrived; });
    return arrived == neededWorkers;
}

void BaseMapObject::Init(ObjectType objType) {
    // The shared list of progress panels is emptied when a level loads (ClearWorkPanels), not
    // here: an object built while others work must not drop their panels.
    BaseObject::Init(objType);
}

WorkPointPtr BaseMapObject::GetClosestFreeWorkPoint(engine::Vector3 workerPosition) {
    auto distance = [workerPosition](const WorkPointPtr& p) {
        engine::Transform* spot = p ? p->visualPoint.Get() : nullptr;
        // A point whose spot is gone sorts last; it can still be held.
        return spot ? SquaredDistance(workerPosition, spot->position()) : 3.4e38f;
    };
    const std::vector<WorkPointPtr> nearestFirst =
        From(workPoints)
            .SortBy([&distance](const WorkPointPtr& a, const WorkPointPtr& b) {
                return distance(a) < distance(b);
            })
            .ToList();
    for (const WorkPointPtr& point : nearestFirst) {
        if (point && point->IsFree()) return point;
    }
    return nullptr;
}

void BaseBuilding::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    maxLevel = 0;
    isBroken = false;
    if (IsHall() || IsFarm() || IsMetalforge() || IsAlchemylab()) maxLevel = 1;
    if (IsHouse() || IsProductionBuilding() || IsFiremanHouse() || IsWizardHouse() ||
        IsHumoristHouse() || IsHealerHouse()) {
        maxLevel = 3;
    }
    const std::string_view name = EnumName(objType);
    if (name.find("01") != std::string_view::npos || IsFarm() || IsHall() || IsMetalforge() ||
        IsAlchemylab() || IsHealerHouse()) {
        level = 1;
    } else if (name.find("02") != std::string_view::npos) {
        level = 2;
    } else if (name.find("03") != std::string_view::npos) {
        level = 3;
    }
}

}  // namespace game

namespace game {

std::vector<engine::Ref<WorkPanel>> BaseMapObject::workPanels;

void BaseMapObject::ClearWorkPanels() {
    workPanels.clear();
}
void BaseMapObject::HandleOnClick() {}
void BaseMapObject::OnDown() {}
void BaseMapObject::OnUp() {}
void BaseMapObject::HideInfoPanel() {}
void BaseMapObject::WorkerArrived(Unit*) {}
void BaseMapObject::WorkFinished(Unit*, ActionType) {}
void BaseMapObject::OnWorkAnimFinished(BuildingAnimation*) {}
void BaseMapObject::SmoothHighlight(float, float) {}
engine::Vector3 BaseMapObject::CenterOfPoints(const std::vector<WorkPointPtr>&) {
    return {};
}
void BaseMapObject::SeparatePanels() {}
void BaseMapObject::OnEnable() {}
void BaseMapObject::OnDisable() {}
void BaseMapObject::Update() {}
void BaseMapObject::OnDestroy() {
    BaseObject::OnDestroy();
}
bool BaseMapObject::HasQueuedJob() const {
    return false;
}
void BaseMapObject::ShowOwnOrCommonInfo() {}
void BaseMapObject::CreateStartWorkEffect(ActionType) {}
void BaseMapObject::CreateEndWorkEffect(ActionType) {}
engine::Routine BaseMapObject::PressPoll() {
    co_return;
}
engine::Routine BaseMapObject::DelayedHide() {
    co_return;
}
engine::Routine BaseMapObject::Highlight(float, float) {
    co_return;
}
void BaseMapObject::Subscribe(bool) {}

}  // namespace game
