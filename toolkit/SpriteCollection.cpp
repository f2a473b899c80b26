/*
 * Turns collection text into sprite records and shares the results by name. Load looks in a
 * process-wide cache first; on a miss it reads the file, has Parse build the collection and stores
 * it, while Register puts a ready one into the same cache. Parse goes line by line, carrying the
 * current scale and atlas page forward, and hands finished records to AddTexture and AddSprite,
 * which give out vector indices as ids. The default list holds shared pointers of its own, apart
 * from the cache.
 */
#include "toolkit/SpriteCollection.h"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace toolkit {

namespace {

using Cache = std::map<std::string, std::shared_ptr<const SpriteCollection>, std::less<>>;

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::vector<std::shared_ptr<const SpriteCollection>>& Defaults() {
    static std::vector<std::shared_ptr<const SpriteCollection>> defaults;
    return defaults;
}

std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole token must be a finite number: "12px" stops before the end and fails, and from_chars
// would take "inf" or "nan", which isfinite turns away.
bool ToFloat(std::string_view s, float& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// Reads `count` numbers from tokens[at...]; false when any is missing or not a number.
bool Numbers(const std::vector<std::string_view>& tokens, std::size_t at, std::size_t count,
             float* out) {
    if (at + count > tokens.size()) return false;
    for (std::size_t k = 0; k < count; ++k) {
        if (!ToFloat(tokens[at + k], out[k])) return false;
    }
    return true;
}

struct Page {
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace

std::shared_ptr<const SpriteCollection> SpriteCollection::Load(std::string_view name) {
    Cache& cache = TheCache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string relative = "Sprites/" + std::string(name) + ".txt";
    const auto path = engine::Paths::FindData(relative);
    std::shared_ptr<const SpriteCollection> loaded;
    if (auto text = engine::Files::ReadAll(path)) {
        loaded = Parse(std::string(name), *text);
    } else {
        engine::Log::Error("Sprite collection \"" + std::string(name) + "\" not found (" +
                           path.string() + "); its sprites show as placeholders");
        loaded = std::make_shared<SpriteCollection>(std::string(name));
    }
    // A failed read is stored too, as an empty collection, so later calls for that name neither
    // touch the disk nor log again.
    cache.emplace(std::string(name), loaded);
    return loaded;
}

// Scale and page apply from their line onward: a units_per_pixel further down leaves the sprites
// above it as they were.
std::shared_ptr<SpriteCollection> SpriteCollection::Parse(std::string name, std::string_view text) {
    auto c = std::make_shared<SpriteCollection>(std::move(name));
    float unitsPerPixel = 1.0f;
    Page page;
    int texture = -1;
    int lineNumber = 0;
    auto complain = [&](std::string_view why) {
        engine::Log::Error("Sprite collection \"" + c->name() + "\", line " +
                           std::to_string(lineNumber) + ": " + std::string(why) + "; line skipped");
    };
    std::size_t pos = 0;
    // The <= lets a last line without a newline through; npos then puts pos one past the size and
    // ends the loop. A text that ends in a newline, or an empty one, gives one more blank line,
    // which is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto t = Tokens(line);
        if (t.empty() || t[0].front() == '#') continue;
        float v[4];
        if (t[0] == "units_per_pixel") {
            // The order of these tests matters: v holds values only once Numbers has succeeded.
            // The token count also turns away trailing extras.
            if (t.size() != 2 || !Numbers(t, 1, 1, v) || v[0] <= 0.0f) {
                complain("units_per_pixel needs one positive number");
                continue;
            }
            unitsPerPixel = v[0];
        } else if (t[0] == "placeholder") {
            if (t.size() != 3 || !Numbers(t, 1, 2, v) || v[0] <= 0.0f || v[1] <= 0.0f) {
                complain("placeholder needs a positive width and height");
                continue;
            }
            c->placeholderSize_ = {v[0], v[1]};
        } else if (t[0] == "texture") {
            if (t.size() != 4 || !Numbers(t, 2, 2, v) || v[0] <= 0.0f || v[1] <= 0.0f) {
                complain("texture needs a path and a positive pixel width and height");
                texture = -1;  // the sprites that follow have no page to be cut from
                continue;
            }
            texture = c->AddTexture(std::string(t[1]));
            page = {v[0], v[1]};
        } else if (t[0] == "sprite") {
            if (texture < 0) {
                complain("sprite before any valid texture line");
                continue;
            }
            // The rectangle may touch the page's edge: X 192 with W 64 fits a page 256 wide, X 193
            // does not. Tokens past the sixth are options.
            if (t.size() < 6 || !Numbers(t, 2, 4, v) || v[2] <= 0.0f || v[3] <= 0.0f ||
                v[0] < 0.0f || v[1] < 0.0f || v[0] + v[2] > page.width ||
                v[1] + v[3] > page.height) {
                complain("sprite needs a name and a rectangle inside its texture");
                continue;
            }
            SpriteDefinition d;
            d.name = std::string(t[1]);
            d.texture = texture;
            // Pixels become fractions of the page: X 64 and W 32 on a page 256 wide give 0.25 and
            // 0.125. The size is in world units, so W 32 at 0.5 units per pixel gives 16.
            d.uv = {v[0] / page.width, v[1] / page.height, v[2] / page.width, v[3] / page.height};
            d.size = {v[2] * unitsPerPixel, v[3] * unitsPerPixel};
            const float pixelW = v[2];
            const float pixelH = v[3];
            bool ok = true;
            // k stands on a keyword and steps over it and its numbers, 3 tokens for a pivot and 5
            // for a border. With both, k goes 6, 9, 14 and meets t.size(). One bad option drops
            // the whole sprite, not just the option.
            for (std::size_t k = 6; k < t.size() && ok;) {
                float w[4];
                if (t[k] == "pivot" && Numbers(t, k + 1, 2, w)) {
                    d.pivot = {w[0], w[1]};
                    k += 3;
                } else if (t[k] == "border" && Numbers(t, k + 1, 4, w) && w[0] >= 0.0f &&
                           w[1] >= 0.0f && w[2] >= 0.0f && w[3] >= 0.0f && w[0] + w[1] <= pixelW &&
                           w[2] + w[3] <= pixelH) {
                    d.borderLeft = w[0] * unitsPerPixel;
                    d.borderRight = w[1] * unitsPerPixel;
                    d.borderTop = w[2] * unitsPerPixel;
                    d.borderBottom = w[3] * unitsPerPixel;
                    k += 5;
                } else {
                    ok = false;
                }
            }
            if (!ok) {
                complain("sprite options are pivot PX PY and border L R T B within the sprite");
                continue;
            }
            c->AddSprite(std::move(d));
        } else {
            complain("unknown keyword \"" + std::string(t[0]) + "\"");
        }
    }
    return c;
}

void SpriteCollection::Register(std::shared_ptr<const SpriteCollection> collection) {
    if (!collection) return;
    // Replaces an entry of the same name; holders of the earlier collection keep it alive through
    // their shared pointers.
    TheCache()[collection->name()] = std::move(collection);
}

void SpriteCollection::ClearCache() {
    TheCache().clear();
    Defaults().clear();
}

void SpriteCollection::SetDefaultCollections(const std::vector<std::string>& names) {
    auto& defaults = Defaults();
    defaults.clear();
    // Loads at once, so a name that cannot be read still takes its place in the order, as an empty
    // collection.
    for (const std::string& name : names) defaults.push_back(Load(name));
}

const std::vector<std::shared_ptr<const SpriteCollection>>& SpriteCollection::DefaultCollections() {
    return Defaults();
}

int SpriteCollection::GetSpriteIdByName(std::string_view name) const {
    // Heterogeneous lookup needs a transparent hash; a string key is cheap enough here.
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

// The pointer goes into sprites_, so it lasts only until an AddSprite makes the vector grow; the
// id stays good.
const SpriteDefinition* SpriteCollection::GetSprite(int id) const {
    return IsValidId(id) ? &sprites_[static_cast<std::size_t>(id)] : nullptr;
}

const std::string& SpriteCollection::TexturePath(int texture) const {
    static const std::string none;
    return texture >= 0 && texture < static_cast<int>(textures_.size())
               ? textures_[static_cast<std::size_t>(texture)]
               : none;
}

int SpriteCollection::AddTexture(std::string path) {
    textures_.push_back(std::move(path));
    return static_cast<int>(textures_.size()) - 1;
}

int SpriteCollection::AddSprite(SpriteDefinition sprite) {
    if (const auto it = byName_.find(sprite.name); it != byName_.end()) {
        engine::Log::Warning("Sprite collection \"" + name_ + "\" has sprite \"" + sprite.name +
                             "\" twice; the first one stays");
        return it->second;
    }
    // The count before the push is the new sprite's index, which keeps ids and sprites_ in step.
    // The name is copied into the map first, since the move afterwards gives the record's strings
    // away.
    const int id = Count();
    byName_.emplace(sprite.name, id);
    sprites_.push_back(std::move(sprite));
    return id;
}

}  // namespace toolkit
