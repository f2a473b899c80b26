// Sprite collections: named pictures cut from texture atlases, looked up by name or by id.
//
// A collection lives in the data folder as "Sprites/<name>.txt", a text file of lines:
//   units_per_pixel U              world units per atlas pixel (default 1)
//   placeholder W H                world size of a missing sprite's box (default 96 x 96)
//   texture PATH W H               an atlas page under the data folder and its pixel size;
//                                  the sprites that follow are cut from it
//   sprite NAME X Y W H [pivot PX PY] [border L R T B]
//                                  a rectangle of the page in pixels from its top left; the
//                                  pivot (fractions from the lower left, default the centre) sits
//                                  at the object's origin; the border (pixels) is what a sliced
//                                  sprite keeps unstretched
// Blank lines and lines starting with '#' are skipped; a bad line is logged and skipped.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace toolkit {

struct SpriteDefinition {
    std::string name;
    int texture = 0;  // index into the collection's textures
    // Where the picture is on its page: 0..1, x and y of its top left corner.
    engine::Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Vector2 size;               // world units
    engine::Vector2 pivot{0.5f, 0.5f};  // fractions of size from the lower left
    float borderLeft = 0.0f;            // world units, for sliced sprites
    float borderRight = 0.0f;
    float borderTop = 0.0f;
    float borderBottom = 0.0f;
};

class SpriteCollection {
public:
    // The collection of that name: registered in code, else read from the data folder once and
    // kept. A collection that cannot be read is logged once and comes back empty, so every
    // lookup in it gives -1 and its sprites draw as placeholders.
    static std::shared_ptr<const SpriteCollection> Load(std::string_view name);
    // Reads collection text (the format above).
    static std::shared_ptr<SpriteCollection> Parse(std::string name, std::string_view text);
    // Makes Load return this collection for its name from now on.
    static void Register(std::shared_ptr<const SpriteCollection> collection);
    // Forgets every loaded and registered collection and the default list (tests; a data folder
    // switch).
    static void ClearCache();
    // Where sprites without a collection of their own look their names up, in this order: the
    // game names its art's collections at start-up. Empty until set, so such sprites show -1.
    static void SetDefaultCollections(const std::vector<std::string>& names);
    static const std::vector<std::shared_ptr<const SpriteCollection>>& DefaultCollections();

    explicit SpriteCollection(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    int Count() const { return static_cast<int>(sprites_.size()); }
    // -1 when the collection has no sprite of that name.
    int GetSpriteIdByName(std::string_view name) const;
    // Null when the id is out of range.
    const SpriteDefinition* GetSprite(int id) const;
    bool IsValidId(int id) const { return id >= 0 && id < Count(); }

    // Atlas pages, as paths under the data folder.
    const std::vector<std::string>& textures() const { return textures_; }
    const std::string& TexturePath(int texture) const;
    engine::Vector2 placeholderSize() const { return placeholderSize_; }
    void SetPlaceholderSize(engine::Vector2 size) { placeholderSize_ = size; }

    int AddTexture(std::string path);
    // The new sprite's id; a name already present keeps its first sprite (a warning, and that
    // sprite's id comes back).
    int AddSprite(SpriteDefinition sprite);

private:
    std::string name_;
    std::vector<std::string> textures_;
    std::vector<SpriteDefinition> sprites_;
    std::unordered_map<std::string, int> byName_;
    engine::Vector2 placeholderSize_{96.0f, 96.0f};
};

}  // namespace toolkit
