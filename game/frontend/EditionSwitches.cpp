/*
 * Carries out each switch's choice when its object wakes. Awake asks the subclass's Action about
 * the current edition, so the declaration has to be in place before the scene's objects wake; a
 * later change does not reach them.
 */
#include "game/frontend/EditionSwitches.h"

#include <string>

#include "engine/GameObject.h"

namespace game {

BuildEdition& BuildEdition::Current() {
    static BuildEdition build;
    return build;
}

bool GoogleAndIosOnly::IsGooglePlay(const BuildEdition& b) {
    if (b.platform != BuildEdition::Platform::Android) return false;
    if (!IsPackageInstalled(b)) return false;
    return std::string(b.applicationId).find("google") != std::string::npos;
}

void EditionSwitch::Awake() {
    switch (Action(BuildEdition::Current())) {
        case EditionAction::Keep:
            break;
        case EditionAction::RemoveSelf:
            engine::Destroy(this);
            break;
        case EditionAction::Hide:
            gameObject()->SetActive(false);
            break;
        case EditionAction::Destroy:
            engine::Destroy(gameObject());
            break;
        case EditionAction::DestroyNow:
            engine::DestroyImmediate(gameObject());
            break;
        case EditionAction::DestroyRealisation:
            DestroyRealisation();
            break;
    }
}

void EditionSwitch::DestroyRealisation() {
    engine::Destroy(gameObject());
}

// Only the referenced component and the switch go; the object stays, unlike in the base version,
// which destroys it whole. With an empty reference just the switch is removed.
void GoogleAndAppStoreComponent::DestroyRealisation() {
    if (engine::Component* c = _component.Get()) engine::Destroy(c);
    engine::Destroy(this);
}

void GoogleAndIosComponent::DestroyRealisation() {
    if (engine::Component* c = _component.Get()) engine::Destroy(c);
    engine::Destroy(this);
}

}  // namespace game
