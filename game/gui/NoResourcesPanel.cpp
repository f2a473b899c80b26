/*
 * Keeps a popup on the map from sliding under a bar that another camera draws. Each frame the
 * bar's edge goes from interface space to screen space to map space, and the popup is lowered if
 * it comes too close. Awake has to record the layout place before OnEnable puts the popup back
 * there.
 */
#include "game/gui/NoResourcesPanel.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace game {

namespace {

// The interface's layout is 768 units high whatever the window (see the level frame).
constexpr float kLayoutHalfHeight = 384.0f;
constexpr const char* kInterfaceCamera = "GUI Camera";

engine::Camera* InterfaceCamera() {
    engine::GameObject* go = engine::Find(kInterfaceCamera);
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

float PopupScale() {
    const engine::Camera* map = engine::Camera::main();
    if (!map || map->orthographicSize() <= 0.0f) return 1.0f;
    // Half the height seen over half the layout: an orthographic size of 768 gives 2, so a
    // clearance of 150 becomes 300 world units.
    return map->orthographicSize() / kLayoutHalfHeight;
}

float InterfaceYInWorld(const engine::Transform& line) {
    const engine::Camera* ui = InterfaceCamera();
    const engine::Camera* map = engine::Camera::main();
    // With either camera absent there is nothing to convert through, so the line's own y is used.
    if (!ui || !map) return line.position().y;
    const engine::Vector3 screen = ui->WorldToScreenPoint(line.position());
    return map->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).y;
}

void NoResourcesPanel::Awake() {
    layoutPosition_ = transform()->localPosition();
}

void NoResourcesPanel::OnEnable() {
    transform()->SetLocalPosition(layoutPosition_);
}

void NoResourcesPanel::Start() {
    FindTopPanelLine();
}

void NoResourcesPanel::FindTopPanelLine() {
    if (TopPanelLine) return;
    // The frame hands the line over; a scene of another make marks it by name.
    if (engine::GameObject* go = engine::Find("TopPanelLine")) TopPanelLine = go->transform();
}

void NoResourcesPanel::Update() {
    if (!TopPanelLine) FindTopPanelLine();
    const engine::Transform* line = TopPanelLine.Get();
    if (!line) return;
    const float limit = InterfaceYInWorld(*line);
    const float clearance = kClearance * PopupScale();
    engine::Transform* own = transform();
    const engine::Vector3 at = own->position();
    // Only lowers. At scale 1 with the limit at 300, a popup at 200 goes to 150 and one at 100
    // stays.
    if (at.y + clearance > limit) own->SetPosition({at.x, limit - clearance, at.z});
}

}  // namespace game
