#include "game/objects/QuestObject.h"

#include <string>

#include "engine/Collider2D.h"
#include "engine/Draw.h"

namespace game {

namespace {

constexpr int kArtefactSlots = 30;

}  // namespace

void QuestObject::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    if (objType != ObjectType::Obj_artefact) return;
    // A number that names no slot keeps the template's picture.
    if (additionalInfo_1 >= 1 && additionalInfo_1 <= kArtefactSlots) {
        SetSprite("artefact_" + std::to_string(additionalInfo_1));
    }
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    for (engine::Collider2D* c : GetComponents<engine::Collider2D>()) c->SetEnabled(false);
}

}  // namespace game
