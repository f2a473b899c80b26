/*
 * Plays a window's show or hide as a routine that, frame by frame, offsets position, scale and
 * rotation from the rest pose and sets the opacity. Show and Hide run the base step first, pick a
 * clip by the reverse and alternate flags and hand it to Play, which replaces a running routine
 * with a new PlayClip. In action-panel mode Update also pulls the panel and the window back inside
 * limits that Start takes from the camera.
 */
#include "game/gui/vhWindowCustomClip.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void vhWindowCustomClip::SetLayer(float layer) {
    vhWindow::SetLayer(layer);
}

void vhWindowCustomClip::OnCreate() {
    vhWindow::OnCreate();
    opacityAdapter = GetComponent<OpacityAdapter>();
}

void vhWindowCustomClip::Start() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 lowerLeft = cam->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    xMin = lowerLeft.x;
    yMin = lowerLeft.y;
    xMax = cam->ViewportToWorldPoint({1.0f, 0.0f, 0.0f}).x;
    yMax = cam->ViewportToWorldPoint({0.0f, 1.0f, 0.0f}).y;
}

vhCustomClip* vhWindowCustomClip::ChosenShowClip() const {
    if (isReverse) return (isAlternateAnims ? altAnimShowReverseClip : animShowReverseClip).Get();
    return (isAlternateAnims ? altAnimShowClip : animShowClip).Get();
}

vhCustomClip* vhWindowCustomClip::ChosenHideClip() const {
    if (isReverse) return (isAlternateAnims ? altAnimHideReverseClip : animHideReverseClip).Get();
    return (isAlternateAnims ? altAnimHideClip : animHideClip).Get();
}

void vhWindowCustomClip::Show() {
    vhWindow::Show();
    if (isAnimated) Play(ChosenShowClip(), true);
}

void vhWindowCustomClip::Hide() {
    vhWindow::Hide();
    if (isAnimated) Play(ChosenHideClip(), false);
}

void vhWindowCustomClip::Play(vhCustomClip* clip, bool show) {
    // Routines run only on an active object; an inactive window simply stays as the base left it.
    if (!clip || !gameObject() || !gameObject()->activeInHierarchy()) return;
    // An interrupted animation never reports its end.
    StopAllRoutines();
    StartRoutine(PlayClip(clip, show));
}

engine::Routine vhWindowCustomClip::PlayClip(engine::Ref<vhCustomClip> clip, bool show) {
    if (show) {
        OnStartShow();
    } else {
        OnStartHide();
    }
    const engine::Vector3 restRotation = defaultRotation;
    float t = 0.0f;
    while (true) {
        const vhCustomClip* c = clip.Get();
        // A clip destroyed midway ends the loop like a finished one, so the end is still reported
        // below.
        if (!c || c->IsAnimFinished(t)) break;
        // Time advances before sampling: with frames of 0.02 s the first pose drawn is the one at
        // 0.02, not at 0.
        t += engine::Time::deltaTime();
        engine::Transform* tr = transform();
        // Curve values are offsets, so a scale curve at 0 means the rest scale; the alpha below is
        // absolute.
        tr->SetLocalPosition(defaultPos + c->GetPosition(t));
        tr->SetLocalScale(defaultScale + c->GetScale(t));
        tr->SetLocalEulerAngles(restRotation + c->GetEulerAngles(t));
        if (OpacityAdapter* adapter = opacityAdapter.Get()) {
            adapter->opacity = {0.0f, 0.0f, 0.0f, c->GetAlphaValue(t)};
            // At once too: a window made active this frame has its first frame update only in
            // the next, and would be drawn opaque for a frame.
            adapter->Apply();
        }
        co_await engine::NextFrame();
    }
    if (show) {
        OnFinishShow();
    } else {
        OnFinishHide();
    }
}

void vhWindowCustomClip::Update() {
    if (actionpanel) KeepActionPanelInView();
}

void vhWindowCustomClip::KeepActionPanelInView() {
    engine::Transform* line = TopPanelLine.Get();
    engine::Transform* panel = ActionPanel.Get();
    // The panel drops further than the test asks, so it does not trigger again next frame: line at
    // 500 and panel at 400 gives 500 < 550, the panel goes to 290, and 500 < 440 is false.
    if (line && panel && line->position().y < panel->position().y + 150.0f) {
        panel->SetPosition({panel->position().x, line->position().y - 210.0f, 0.0f});
    }
    const toolkit::SlicedSprite* bg = background.Get();
    engine::Transform* parent = transform()->parent();
    if (!bg || !parent) return;
    // A mirrored window has a negative scale; its half width must stay positive.
    const float halfWidth = bg->GetBounds().extents.x * std::abs(bg->transform()->lossyScale().x);
    // The window's own position is tested but its parent is moved. With xMin -400 and half width
    // 100, a window at x -300 gives -403, and the parent goes to -270.
    if (transform()->position().x - halfWidth - 3.0f <= xMin) {
        parent->SetPosition({xMin + halfWidth + 30.0f, parent->position().y, 0.0f});
    }
    if (transform()->position().x + halfWidth + 3.0f >= xMax) {
        parent->SetPosition({xMax - halfWidth - 30.0f, parent->position().y, 0.0f});
    }
}

}  // namespace game
