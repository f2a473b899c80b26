// What a frame draws: items collected from the renderers, sorted per camera from far to near.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

enum class DrawKind { Sprite, Text, Line, Rect, Mesh };

// One corner of a Mesh item: a world point and where it samples the texture (0..1, origin at
// the image's top left, v growing downwards as image rows do).
struct DrawVertex {
    Vector2 position;
    Vector2 uv;
};

struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    // Filled by the renderer, in world space:
    std::string texture;     // image file under the data folder ("Sprites/objects.png")
    std::string sprite;      // the sprite's name, for the placeholder's label
    int spriteId = 0;        // -1: the collection lacks the sprite; drawn as a labelled box
    int renderTexture = -1;  // >= 0: draw that render texture instead of the image file
    // Part of the texture shown by Sprite items: 0..1, x, y at the image's top left.
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    std::string text;        // Text items
    std::string font;        // Text items; empty: the default font
    float fontSize = 0.0f;   // Text items, world units
    Vector3 position;        // centre of the item; z orders it (far = larger z)
    Vector2 size;            // world units
    Vector3 lineEnd;         // Line items run from position to lineEnd
    float lineWidth = 1.0f;  // Line items, pixels
    float rotation = 0.0f;   // degrees, counter-clockwise about the centre
    bool flipX = false;
    bool flipY = false;
    Color color;
    // Mesh items: triangles over the vertices (three indices each), textured like sprites.
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;

    // Filled by the engine:
    int camera = -1;  // index into DrawList::cameras
    Rect screenRect;  // pixels, origin at the lower left of the camera's target
    Vector2 screenLineStart;
    Vector2 screenLineEnd;
    std::vector<Vector2> screenVertices;  // Mesh items, parallel to vertices
    float screenFontSize = 0.0f;
    std::uint64_t sequence = 0;  // collection order; keeps ties in the order they came
};

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A change of colour applied to a camera's finished picture, pixel by pixel: each of red, green
// and blue becomes a weighted sum of the three (rows give red, green, blue); alpha is kept.
struct ColorMatrix {
    float m[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};

    Color Apply(Color c) const;
    bool operator==(const ColorMatrix&) const = default;
};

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
    // Applied to the whole target once this camera's items are drawn.
    std::optional<ColorMatrix> colorFilter;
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

struct TextMetrics {
    float width = 0.0f;   // of the widest line
    float height = 0.0f;  // of all lines
    float lineHeight = 0.0f;
};

// Every character advances `advance` times the size and a line is one size high: the metrics of
// the headless backend, and of any backend without fonts.
TextMetrics FixedAdvanceMetrics(float size, std::string_view text, float advance);

// The drawing services of the running backend.
class Graphics {
public:
    // Text measured as the backend draws it; without a running engine, half the size per
    // character and one size per line, as the headless backend measures.
    static TextMetrics MeasureText(std::string_view font, float size, std::string_view text);
    // A texture cameras can draw into (Camera::SetTargetTexture) and sprites can show; -1, with
    // an error in the log, when the backend cannot make one or the size is not positive.
    static int CreateRenderTexture(int width, int height);
    static void ReleaseRenderTexture(int id);
};

}  // namespace engine
