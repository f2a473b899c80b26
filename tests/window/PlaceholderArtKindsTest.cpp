// The build's placeholder art tells kinds apart by their look: kinds a player must not confuse
// are drawn differently, compared pixel by pixel in the generated atlases.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A sprite's place in the atlas: an index into the loaded pages and a pixel rectangle on that
// page, with x and y at its top left corner. A page of -1 means no page had been loaded when the
// sprite was listed.
struct Cut {
    int page = -1;
    int x = 0, y = 0, w = 0, h = 0;
};

// One collection of the generated art: its pages and where each sprite lies on them.
class Atlas {
public:
    // Reads the collection's text list line by line. The order of lines matters: a "texture" line
    // opens a page, and the "sprite" lines after it are cut from the page loaded last. Lines of
    // another kind are passed over. A list that can't be opened yields no lines, so the atlas
    // stays empty and Has() answers false for every name.
    explicit Atlas(const std::string& collection) {
        const fs::path folder = fs::path(GAME_GENERATED_DATA_DIR);
        std::ifstream in(folder / "Sprites" / (collection + ".txt"));
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string kind, name;
            words >> kind >> name;
            if (kind == "texture") {
                SDL_Surface* page = IMG_Load((folder / name).string().c_str());
                if (page != nullptr) {
                    // At() reads four bytes per pixel in the order red, green, blue, alpha, so
                    // every page is converted to that layout first. The conversion makes a new
                    // surface, owned by pages_; the loaded one is freed separately.
                    pages_.emplace_back(SDL_ConvertSurfaceFormat(page, SDL_PIXELFORMAT_RGBA32, 0),
                                        SDL_FreeSurface);
                    SDL_FreeSurface(page);
                }
            } else if (kind == "sprite") {
                Cut c;
                c.page = static_cast<int>(pages_.size()) - 1;
                words >> c.x >> c.y >> c.w >> c.h;
                // A name listed twice keeps its last rectangle.
                cuts_[name] = c;
            }
        }
    }
    bool Has(const std::string& name) const { return cuts_.count(name) > 0; }
    // The colour at (u, v), fractions of the sprite, weighted by its opacity over black.
    SDL_Color At(const std::string& name, float u, float v) const {
        // Throws for an unknown name, so callers check Has() first.
        const Cut& c = cuts_.at(name);
        const SDL_Surface* page = pages_.at(static_cast<std::size_t>(c.page)).get();
        // Fractions let sprites of different sizes be compared point for point. At u = 1 the
        // product would be c.w, one column past the sprite and perhaps inside its neighbour, so it
        // is held at c.w - 1.
        const int x = c.x + std::min(c.w - 1, static_cast<int>(u * static_cast<float>(c.w)));
        const int y = c.y + std::min(c.h - 1, static_cast<int>(v * static_cast<float>(c.h)));
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width *
        // 4.
        const auto* px = static_cast<const Uint8*>(page->pixels) + y * page->pitch + x * 4;
        // A channel of 200 at alpha 128 becomes 100. At alpha 0 every channel becomes 0, so
        // colours hidden under transparent pixels can't count as a difference.
        const auto mul = [&](Uint8 ch) { return static_cast<Uint8>(ch * px[3] / 255); };
        return {mul(px[0]), mul(px[1]), mul(px[2]), px[3]};
    }

private:
    std::vector<std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>> pages_;
    std::map<std::string, Cut> cuts_;
};

// The share of a grid of points over both pictures where their colours clearly differ.
float Difference(const Atlas& atlas, const std::string& a, const std::string& b) {
    constexpr int kGrid = 40;
    int differing = 0;
    for (int j = 0; j < kGrid; ++j) {
        for (int i = 0; i < kGrid; ++i) {
            // Samples the middle of each grid cell: from 0.0125 for i = 0 to 0.9875 for i = 39.
            const float u = (static_cast<float>(i) + 0.5f) / kGrid;
            const float v = (static_cast<float>(j) + 0.5f) / kGrid;
            const SDL_Color p = atlas.At(a, u, v), q = atlas.At(b, u, v);
            // Alpha is summed as well, so opaque black against full transparency, equal in colour,
            // still gives 255.
            const int d = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) +
                          std::abs(p.a - q.a);
            // The limit is on the sum of four channels: 12 apart in each makes 48 and does not
            // count yet.
            if (d > 48) ++differing;
        }
    }
    return static_cast<float>(differing) / (kGrid * kGrid);
}

// Both sprites are looked up in the one collection named here.
struct Pair {
    const char* collection;
    const char* a;
    const char* b;
};

TEST(PlaceholderArtKindsTest, KindsAPlayerMustTellApartAreDrawnDifferently) {
    const Pair pairs[] = {
        {"objects", "obj_mill01", "obj_sawmill01"},
        {"objects", "obj_mill01", "obj_quarry01"},
        {"objects", "obj_sawmill01", "obj_quarry01"},
        {"objects", "obj_quarry01", "obj_mine01"},
        {"objects", "obst_stone01", "obst_pit01"},
        {"objects", "obst_pit01", "obst_pit01_engulf"},
        {"objects", "garden_tress_2", "garden_tress_6"},
        {"objects", "garden_tress_5", "garden_tress_burnen_5"},
        {"objects", "obst_bridge01_left_broken", "obst_bridge01_left"},
        {"objects", "obst_swamp01", "obst_swamp01_bridge"},
        {"objects", "obj_house01", "obj_house03"},
        {"objects", "obj_house02", "obj_firemanhouse02"},
        {"objects", "obj_wizardhouse02", "obj_humoristhouse02"},
        {"objects", "chest01_simplechest_closed", "chest02_chestinchains_closed"},
        {"objects", "chest01_simplechest_closed", "chest01_simplechest_open"},
        {"objects", "uniqobjquest_q5_stage_1", "uniqobjquest_q5_stage_5"},
        {"objects", "obst_troll", "obst_bear"},
        {"objects", "water_column_1", "water_column_1_destroyed"},
        {"objects", "res_food", "res_wood"},
        {"objects", "res_stone", "res_gem"},
        {"units", "worker", "fireman"},
        {"units", "wizard", "healer"},
        {"units", "humorist", "worker"},
    };
    // Each collection is read and its pages decoded once, at the first pair that names it; later
    // pairs reuse it.
    std::map<std::string, std::unique_ptr<Atlas>> atlases;
    for (const Pair& pair : pairs) {
        auto& atlas = atlases[pair.collection];
        if (!atlas) atlas = std::make_unique<Atlas>(pair.collection);
        SCOPED_TRACE(std::string(pair.a) + " / " + pair.b);
        // A missing name ends the whole test here, with the pair named by the trace, before At()
        // could throw. A pair that merely looks too alike fails without stopping the pairs after
        // it.
        ASSERT_TRUE(atlas->Has(pair.a));
        ASSERT_TRUE(atlas->Has(pair.b));
        // Two looks a tenth of the picture apart or more read differently at a glance.
        EXPECT_GT(Difference(*atlas, pair.a, pair.b), 0.1f);
    }
}

}  // namespace
