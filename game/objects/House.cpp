#include "game/objects/House.h"

#include "game/units/Unit.h"

namespace game {

int House::freeWorkersCount() const {
    return 0;
}
int House::workersAtHomeCount() const {
    return 0;
}
void House::SetCurrentHealer(Unit* healer) {
    m_CurrentHealer = healer;
}
void House::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
}
bool House::DeInit(bool destroy, float destroyDelay) {
    return BaseBuilding::DeInit(destroy, destroyDelay);
}
void House::InitWorkers(House*) {}
Unit* House::SendWorker(BaseObject*, ActionType) {
    return nullptr;
}
void House::HandleWorkerReturnedHome(Unit*) {}
void House::SetDisease() {}
void House::HealWorker() {}
void House::RestoreTentaclesSpecialForLevel14() {}
void House::SetDiseaseSpecialForLevel14() {}
void House::SetTentaclesSpecialForLevel14() {}
ResourcesAmount House::UnitsAmount() const {
    return {};
}
std::string House::UnitTemplate() const {
    return {};
}
void House::RefreshIcons() {}
void House::OnDestroy() {
    BaseBuilding::OnDestroy();
}

}  // namespace game
