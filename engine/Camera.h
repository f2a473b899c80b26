// Orthographic cameras. A camera looks along +z from its position: smaller z is nearer.
// Screen space is in pixels with the origin at the lower left; viewport space is 0..1.
#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Draw.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first active and enabled camera, in creation order, whose object is tagged
    // "MainCamera"; null when none.
    static Camera* main();
    // Active and enabled cameras, by depth (lowest first), ties in creation order.
    static std::vector<Camera*> allCameras();

    // Half the view's height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    // A change of colour applied to the camera's whole picture once it is drawn; none: as drawn.
    const std::optional<ColorMatrix>& colorFilter() const { return colorFilter_; }
    void SetColorFilter(std::optional<ColorMatrix> filter) { colorFilter_ = filter; }
    // Bit n set: objects on layer n are drawn and hit through this camera.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    // -1: the camera draws to the screen; else to the backend's texture of that id and size.
    int targetTexture() const { return targetTexture_; }
    void SetTargetTexture(int id, int width, int height);

    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the target.
    float aspect() const;

    // z of a world point from screen or viewport space is the given z plus the camera's z;
    // z of a screen or viewport point is the distance along the view.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

private:
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    Color backgroundColor_{0.0f, 0.0f, 0.0f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    int cullingMask_ = -1;
    std::optional<ColorMatrix> colorFilter_;
    int targetTexture_ = -1;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
};

}  // namespace engine
