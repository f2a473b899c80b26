/*
 * Builds wallpapers and sketch pages by setting the game's sprites on a painted background and
 * saving the canvas to disk. WriteExtras first gathers a pool of scene sprites, then for each page
 * fills the background, lets Place paint and scale a few picks from the pool, and hands the canvas
 * to Save. The picks follow from the page number and the pool's order, with no randomness. A
 * failed save is remembered in the result while the later pages are still made; a canvas that
 * cannot be created ends the run at once.
 */
#include "Extras.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "Paint.h"

namespace fs = std::filesystem;

namespace art {

namespace {

// The kinds a scene is made of, by their names' words.
bool IsSceneSprite(const SpriteName& s) {
    for (const char* part : {"house", "farm", "mill", "hall", "well", "tree", "sawmill", "quarry",
                             "worker", "healer", "wizard", "fireman"}) {
        if (s.name.find(part) != std::string::npos) return true;
    }
    return false;
}

std::vector<SpriteName> SceneSprites(
    const std::map<std::string, std::vector<SpriteName>>& collections) {
    std::vector<SpriteName> out;
    for (const char* name : {"objects", "units", "scenery"}) {
        const auto it = collections.find(name);
        if (it == collections.end()) continue;
        for (const SpriteName& s : it->second) {
            if (IsSceneSprite(s) && s.width > 0 && s.height > 0) out.push_back(s);
        }
    }
    // Place picks by index, so the pool's order decides the scenes. Sorting by name makes the
    // picks independent of the order in which the collections list their sprites.
    std::sort(out.begin(), out.end(),
              [](const SpriteName& a, const SpriteName& b) { return a.name < b.name; });
    return out;
}

void Gradient(SDL_Surface* s, SDL_Color top, SDL_Color bottom, int from, int to) {
    for (int y = from; y < to; ++y) {
        const float k = static_cast<float>(y - from) / static_cast<float>(std::max(to - from, 1));
        auto mix = [k](Uint8 a, Uint8 b) {
            return static_cast<Uint8>(static_cast<float>(a) * (1.0f - k) +
                                      static_cast<float>(b) * k);
        };
        SDL_Rect row{0, y, s->w, 1};
        SDL_FillRect(s, &row,
                     SDL_MapRGBA(s->format, mix(top.r, bottom.r), mix(top.g, bottom.g),
                                 mix(top.b, bottom.b), 255));
    }
}

// Draws the sprites along the ground line, scaled to a common height band, from `first` on.
void Place(SDL_Surface* canvas, const std::vector<SpriteName>& sprites, std::size_t first,
           int count, int groundY, float scale, bool sketch) {
    if (sprites.empty()) return;
    // One slot more than the count leaves a margin at both sides: five sprites on 1920 pixels
    // stand at 320, 640, 960, 1280 and 1600.
    const int step = canvas->w / (count + 1);
    for (int i = 0; i < count; ++i) {
        // Steps of 7 keep neighbours in the sorted pool, which look alike, from standing side by
        // side; the remainder wraps round a short pool.
        SpriteName s = sprites[(first + static_cast<std::size_t>(i) * 7) % sprites.size()];
        SDL_Surface* picture = Paint(s, nullptr);
        if (picture == nullptr) continue;
        if (sketch) {
            // Pencil on paper: the shape's darkness only, lightened.
            SDL_LockSurface(picture);
            auto* px = static_cast<Uint32*>(picture->pixels);
            for (int k = 0; k < picture->w * picture->h; ++k) {
                Uint8 r, g, b, a;
                SDL_GetRGBA(px[k], picture->format, &r, &g, &b, &a);
                // The weights add up to 100, so black gives 90 and white 90 + 25500 / 160 = 249.
                // Green and blue are then cut a little to warm the grey.
                const auto grey =
                    static_cast<Uint8>(std::min(255, 90 + (r * 30 + g * 59 + b * 11) / 160));
                px[k] = SDL_MapRGBA(picture->format, grey, static_cast<Uint8>(grey * 0.95f),
                                    static_cast<Uint8>(grey * 0.85f), a);
            }
            SDL_UnlockSurface(picture);
        }
        const int w = static_cast<int>(static_cast<float>(picture->w) * scale);
        const int h = static_cast<int>(static_cast<float>(picture->h) * scale);
        // Sprites stand on their bottom edge. Those with an odd index drop by a sixth of their
        // height, which breaks up the straight line.
        SDL_Rect dst{step * (i + 1) - w / 2, groundY - h + (i % 2) * h / 6, w, h};
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(picture, nullptr, canvas, &dst);
        SDL_FreeSurface(picture);
    }
}

bool Save(SDL_Surface* s, const fs::path& path, bool jpeg) {
    std::error_code ec;
    // The error code is left unread, because a directory that could not be made shows up as a
    // failed save just below, with its message.
    fs::create_directories(path.parent_path(), ec);
    const int rc = jpeg ? IMG_SaveJPG(s, path.c_str(), 90) : IMG_SavePNG(s, path.c_str());
    if (rc != 0) {
        std::fprintf(stderr, "placeholder_art: cannot write %s (%s)\n", path.c_str(),
                     IMG_GetError());
        return false;
    }
    return true;
}

std::string Numbered(const char* stem, int n, const char* extension) {
    char name[64];
    std::snprintf(name, sizeof name, "%s_%02d%s", stem, n, extension);
    return name;
}

}  // namespace

bool WriteExtras(const fs::path& out,
                 const std::map<std::string, std::vector<SpriteName>>& collections) {
    const std::vector<SpriteName> sprites = SceneSprites(collections);
    bool ok = true;
    for (int n = 1; n <= kWallpapers; ++n) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
        if (s == nullptr) return false;
        const SDL_Color skies[] = {{110, 170, 230, 255}, {240, 170, 110, 255}, {70, 80, 150, 255}};
        // The index needs one sky per wallpaper, so raising kWallpapers means adding colours here.
        Gradient(s, skies[n - 1], {230, 240, 250, 255}, 0, 700);
        Gradient(s, {110, 170, 80, 255}, {60, 110, 50, 255}, 700, 1080);
        Place(s, sprites, static_cast<std::size_t>(n * 3), 5, 760, 2.2f, false);
        // The larger, lower row comes second so that it overlaps the far one.
        Place(s, sprites, static_cast<std::size_t>(n * 5 + 1), 7, 1010, 2.6f, false);
        // Save stands before `&& ok`, so it still runs after an earlier page has failed.
        ok = Save(s, out / "Wallpaper" / Numbered("wallpaper", n, ".jpg"), true) && ok;
        SDL_FreeSurface(s);
    }
    for (int n = 1; n <= kSketchPages; ++n) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 900, 560, 32, SDL_PIXELFORMAT_RGBA32);
        if (s == nullptr) return false;
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 244, 236, 214, 255));
        Place(s, sprites, static_cast<std::size_t>(n * 11), 3, 470, 1.6f, true);
        ok = Save(s, out / "Sketches" / Numbered("sketch", n, ".png"), false) && ok;
        SDL_FreeSurface(s);
    }
    return ok;
}

}  // namespace art
