/*
 * Keeps a window's state flags and its rest pose. Show and Hide set the final flags directly,
 * while the OnStart and OnFinish hooks bracket an animation, during which the window counts as
 * neither shown nor hidden.
 */
#include "game/gui/vhWindow.h"

#include "engine/Transform.h"

namespace game {

void vhWindow::SetLayer(float layer) {
    engine::Transform* t = transform();
    if (!t) return;
    const engine::Vector3 p = t->position();
    t->SetPosition({p.x, p.y, layer});
}

void vhWindow::Awake() {
    OnCreate();
}

void vhWindow::OnCreate() {
    RecordRestPose();
}

void vhWindow::RecordRestPose() {
    const engine::Transform* t = transform();
    if (!t) return;
    defaultPos = t->localPosition();
    defaultScale = t->localScale();
    defaultRotation = t->localEulerAngles();
}

void vhWindow::Show() {
    if (isNeedNewPosition) {
        if (engine::Transform* t = transform()) {
            newPosition.z = t->position().z;
            t->SetPosition(newPosition);
            // The move is made in world space but the rest pose is local, so it is read back from
            // the transform.
            defaultPos = t->localPosition();
        }
        isNeedNewPosition = false;
    }
    isAnimatePlaying = false;
    isShowed = true;
    isHidden = false;
    // The first show records the pose again, so changes made since creation count; later shows
    // keep it unless a new position is pending.
    if (firstShow) {
        RecordRestPose();
        firstShow = false;
    }
}

void vhWindow::Hide() {
    isAnimatePlaying = false;
    isShowed = false;
    isHidden = true;
}

void vhWindow::OnStartShow() {
    isAnimatePlaying = true;
    isShowed = false;
    isHidden = false;
}

void vhWindow::OnStartHide() {
    isAnimatePlaying = true;
    isShowed = false;
    isHidden = false;
}

void vhWindow::OnFinishShow() {
    isAnimatePlaying = false;
    isShowed = true;
    isHidden = false;
}

void vhWindow::OnFinishHide() {
    isAnimatePlaying = false;
    isShowed = false;
    isHidden = true;
}

}  // namespace game
