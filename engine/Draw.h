// What a frame draws: items collected from the renderers, sorted per camera from far to near.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

enum class DrawKind { Sprite, Text, Line, Rect };

struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    // Filled by the renderer, in world space:
    std::string texture;     // texture, or the sprite collection of a sprite
    std::string sprite;      // sprite name in the collection; -1 ids draw as placeholders
    std::string text;        // Text items
    float fontSize = 0.0f;   // Text items, world units
    Vector3 position;        // centre of the item; z orders it (far = larger z)
    Vector2 size;            // world units
    Vector3 lineEnd;         // Line items run from position to lineEnd
    float lineWidth = 1.0f;  // Line items, pixels
    float rotation = 0.0f;   // degrees, counter-clockwise about the centre
    bool flipX = false;
    bool flipY = false;
    Color color;

    // Filled by the engine:
    int camera = -1;  // index into DrawList::cameras
    Rect screenRect;  // pixels, origin at the lower left of the camera's target
    Vector2 screenLineStart;
    Vector2 screenLineEnd;
    float screenFontSize = 0.0f;
    std::uint64_t sequence = 0;  // collection order; keeps ties in the order they came
};

enum class CameraClearFlags { SolidColor, Depth, Nothing };

struct CameraPass {
    std::uint64_t cameraId = 0;  // instance id of the Camera component
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color clearColor;
    int targetTexture = -1;  // -1: the screen
    int pixelWidth = 0;
    int pixelHeight = 0;
    int firstItem = 0;  // this camera's items are items[firstItem, firstItem + itemCount)
    int itemCount = 0;
};

struct DrawList {
    std::vector<CameraPass> cameras;  // by depth, lowest first
    std::vector<DrawItem> items;      // by camera, then far to near

    void Add(DrawItem item);
    void Clear() {
        cameras.clear();
        items.clear();
    }
};

// A component that draws: the engine calls CollectDraw once per camera that sees its layer,
// every frame while it is active and enabled.
class Renderer : public Behaviour {
public:
    virtual void CollectDraw(DrawList& list) = 0;
};

}  // namespace engine
