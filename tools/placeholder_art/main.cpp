// Writes the placeholder art: for every sprite name the game uses, a simple picture of our own,
// packed into PNG atlas pages with one collection file per collection ("Sprites/<name>.txt" in
// the format the toolkit reads).
//
//   placeholder_art --out DIR [--names FILE]... [--content DIR] [--sheet DIR]
//
// --sheet also writes contact sheets of the map art (objects, units, icons, scenery) into DIR, each
// picture with its sprite name under it: the map itself carries no names.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ComicPanels.h"
#include "Extras.h"
#include "Names.h"
#include "Paint.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 2048;
constexpr int kPadding = 2;  // keeps filtered neighbours from bleeding into each other

struct Placed {
    art::SpriteName sprite;
    int page = 0;
    int x = 0;
    int y = 0;
};

// Shelves of the tallest first, left to right, top to bottom, a new page when one is full.
std::vector<Placed> Pack(std::vector<art::SpriteName> sprites, std::vector<int>& pageHeights) {
    std::stable_sort(
        sprites.begin(), sprites.end(),
        [](const art::SpriteName& a, const art::SpriteName& b) { return a.height > b.height; });
    std::vector<Placed> out;
    int page = 0, x = 0, y = 0, shelf = 0;
    pageHeights.assign(1, 0);
    for (const art::SpriteName& s : sprites) {
        const int w = s.width + kPadding, h = s.height + kPadding;
        if (x + w > kPageWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + h > kPageHeight) {
            ++page;
            pageHeights.push_back(0);
            x = y = shelf = 0;
        }
        out.push_back({s, page, x, y});
        x += w;
        shelf = std::max(shelf, h);
        pageHeights[static_cast<std::size_t>(page)] =
            std::max(pageHeights[static_cast<std::size_t>(page)], y + h);
    }
    return out;
}

TTF_Font* LabelFont(int spriteHeight) {
    static std::map<int, TTF_Font*> fonts;
    const int pixels = spriteHeight < 90 ? 9 : spriteHeight < 150 ? 11 : 13;
    auto it = fonts.find(pixels);
    if (it == fonts.end()) {
        TTF_Font* f = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", pixels);
        if (f == nullptr)
            std::fprintf(stderr, "placeholder_art: no label font (%s)\n", TTF_GetError());
        if (f != nullptr) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
        it = fonts.emplace(pixels, f).first;
    }
    return it->second;
}

bool WriteCollection(const fs::path& folder, const std::string& name,
                     const std::vector<art::SpriteName>& sprites) {
    std::vector<int> heights;
    const std::vector<Placed> placed = Pack(sprites, heights);
    std::vector<SDL_Surface*> pages;
    for (const int h : heights) {
        // Pages only as tall as their sprites need, in steps of 64.
        const int height = std::max(64, (h + 63) / 64 * 64);
        SDL_Surface* page =
            SDL_CreateRGBSurfaceWithFormat(0, kPageWidth, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (page == nullptr) return false;
        SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 0, 0, 0, 0));
        pages.push_back(page);
    }
    std::string text = "# Placeholder art made by tools/placeholder_art; do not edit.\n";
    int current = -1;
    bool ok = true;
    for (const Placed& p : placed) {
        if (p.page != current) {
            current = p.page;
            text += "texture Sprites/" + name + "_" + std::to_string(p.page) + ".png " +
                    std::to_string(kPageWidth) + " " +
                    std::to_string(pages[static_cast<std::size_t>(p.page)]->h) + "\n";
        }
        SDL_Surface* picture = name == "comics" ? art::PaintComicPanel(p.sprite)
                                                : art::Paint(p.sprite, LabelFont(p.sprite.height));
        if (picture == nullptr) {
            std::fprintf(stderr, "placeholder_art: cannot paint %s (%s)\n", p.sprite.name.c_str(),
                         SDL_GetError());
            ok = false;
            continue;
        }
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_Rect dst{p.x, p.y, p.sprite.width, p.sprite.height};
        SDL_BlitSurface(picture, nullptr, pages[static_cast<std::size_t>(p.page)], &dst);
        SDL_FreeSurface(picture);
        text += "sprite " + p.sprite.name + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
                " " + std::to_string(p.sprite.width) + " " + std::to_string(p.sprite.height);
        if (p.sprite.border > 0) {
            const std::string b = std::to_string(p.sprite.border);
            text += " border " + b + " " + b + " " + b + " " + b;
        }
        text += "\n";
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const fs::path png = folder / (name + "_" + std::to_string(i) + ".png");
        if (IMG_SavePNG(pages[i], png.c_str()) != 0) {
            std::fprintf(stderr, "placeholder_art: cannot write %s (%s)\n", png.c_str(),
                         IMG_GetError());
            ok = false;
        }
        SDL_FreeSurface(pages[i]);
    }
    std::ofstream(folder / (name + ".txt")) << text;
    return ok;
}

// The "picture" entries are files of their own, shown without a collection (the splash
// pictures, the game logo): the name is the path under the output folder, without ".png".
// A language's game logo carries the game's name in that language, from the string table in
// the logo's folder of the packaged data.
std::string LocalizedGameName(const fs::path& content, const std::string& picture) {
    const std::string logo = "/game_logo";
    if (content.empty() || picture.size() <= logo.size() ||
        picture.compare(picture.size() - logo.size(), logo.size(), logo) != 0) {
        return {};
    }
    const fs::path folder = picture.substr(0, picture.size() - logo.size());
    std::ifstream table(content / folder / "string_table.csv");
    const std::string key = "title_txt_game_name,";
    for (std::string line; std::getline(table, line);) {
        if (line.rfind(key, 0) != 0) continue;
        std::string name = line.substr(key.size());
        if (!name.empty() && name.back() == '\r') name.pop_back();
        return name;
    }
    return {};
}

bool WritePictures(const fs::path& out, const fs::path& content,
                   const std::vector<art::SpriteName>& pictures) {
    bool ok = true;
    for (art::SpriteName p : pictures) {
        if (p.label.empty()) p.label = LocalizedGameName(content, p.name);
        const fs::path png = out / (p.name + ".png");
        std::error_code ec;
        fs::create_directories(png.parent_path(), ec);
        SDL_Surface* picture = art::Paint(p, LabelFont(p.height));
        if (picture == nullptr || IMG_SavePNG(picture, png.c_str()) != 0) {
            std::fprintf(stderr, "placeholder_art: cannot write %s\n", png.c_str());
            ok = false;
        }
        if (picture != nullptr) SDL_FreeSurface(picture);
    }
    return ok;
}

// Pages of cells, each a picture fitted into its cell with its sprite name under it.
bool WriteSheets(const fs::path& folder, const std::string& name,
                 const std::vector<art::SpriteName>& sprites) {
    constexpr int kCell = 150, kText = 30, kColumns = 12, kRows = 10;
    TTF_Font* font = LabelFont(0);
    bool ok = true;
    for (std::size_t first = 0, page = 0; first < sprites.size();
         first += kColumns * kRows, ++page) {
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
            0, kColumns * kCell, kRows * (kCell + kText), 32, SDL_PIXELFORMAT_RGBA32);
        if (sheet == nullptr) return false;
        SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 96, 128, 80, 255));
        for (std::size_t i = first; i < std::min(sprites.size(), first + kColumns * kRows); ++i) {
            const art::SpriteName& s = sprites[i];
            const int col = static_cast<int>((i - first) % kColumns);
            const int row = static_cast<int>((i - first) / kColumns);
            SDL_Surface* picture = art::Paint(s, nullptr);
            if (picture == nullptr) continue;
            const float k = std::min(1.0f, static_cast<float>(kCell - 4) /
                                               static_cast<float>(std::max(s.width, s.height)));
            const int w = static_cast<int>(static_cast<float>(s.width) * k);
            const int h = static_cast<int>(static_cast<float>(s.height) * k);
            SDL_Rect dst{col * kCell + (kCell - w) / 2, row * (kCell + kText) + (kCell - h) / 2, w,
                         h};
            SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
            SDL_BlitScaled(picture, nullptr, sheet, &dst);
            SDL_FreeSurface(picture);
            SDL_Surface* cell =
                SDL_CreateRGBSurfaceWithFormat(0, kCell, kText, 32, SDL_PIXELFORMAT_RGBA32);
            if (cell == nullptr) continue;
            SDL_FillRect(cell, nullptr, SDL_MapRGBA(cell->format, 0, 0, 0, 0));
            art::DrawLabel(cell, s.name, font, true);
            SDL_Rect at{col * kCell, row * (kCell + kText) + kCell, kCell, kText};
            SDL_BlitSurface(cell, nullptr, sheet, &at);
            SDL_FreeSurface(cell);
        }
        const fs::path png = folder / (name + "_sheet_" + std::to_string(page) + ".png");
        if (IMG_SavePNG(sheet, png.c_str()) != 0) {
            std::fprintf(stderr, "placeholder_art: cannot write %s\n", png.c_str());
            ok = false;
        }
        SDL_FreeSurface(sheet);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out;
    fs::path content;  // the packaged data, for the texts some pictures carry
    fs::path sheets;   // where the named contact sheets go, if anywhere
    std::vector<fs::path> lists;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--out") {
            out = argv[i + 1];
        } else if (a == "--content") {
            content = argv[i + 1];
        } else if (a == "--sheet") {
            sheets = argv[i + 1];
        } else if (a == "--names") {
            lists.emplace_back(argv[i + 1]);
        } else {
            std::fprintf(stderr,
                         "usage: placeholder_art --out DIR [--names FILE]... [--content DIR] "
                         "[--sheet DIR]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(
            stderr,
            "usage: placeholder_art --out DIR [--names FILE]... [--content DIR] [--sheet DIR]\n");
        return 2;
    }
    std::vector<art::SpriteName> names = art::NamesFromTables();
    for (const art::SpriteName& panel : art::ComicPanelNames()) names.push_back(panel);
    for (const fs::path& list : lists) {
        if (!art::ReadNameList(list, names)) {
            std::fprintf(stderr, "placeholder_art: cannot read %s\n", list.c_str());
            return 1;
        }
    }
    // One picture per name in a collection; a later entry (the list's) sets its size.
    std::map<std::string, std::vector<art::SpriteName>> collections;
    std::map<std::pair<std::string, std::string>, std::size_t> seen;
    for (art::SpriteName& n : names) {
        art::DefaultSize(n);
        auto& list = collections[n.collection];
        const auto key = std::make_pair(n.collection, n.name);
        if (const auto it = seen.find(key); it != seen.end()) {
            list[it->second] = n;
            continue;
        }
        seen.emplace(key, list.size());
        list.push_back(n);
    }
    // The hint glows: one per map object look, of its size and name.
    if (const auto objects = collections.find("objects"); objects != collections.end()) {
        std::vector<art::SpriteName> glows = objects->second;
        for (art::SpriteName& g : glows) g.collection = "glow";
        collections["glow"] = std::move(glows);
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "placeholder_art: %s\n", TTF_GetError());
        return 1;
    }
    const fs::path folder = out / "Sprites";
    std::error_code ec;
    fs::create_directories(folder, ec);
    bool ok = true;
    if (const auto pictures = collections.find("picture"); pictures != collections.end()) {
        ok = WritePictures(out, content, pictures->second);
        collections.erase(pictures);
    }
    ok = art::WriteExtras(out, collections) && ok;
    int count = 0;
    for (const auto& [name, sprites] : collections) {
        ok = WriteCollection(folder, name, sprites) && ok;
        count += static_cast<int>(sprites.size());
    }
    if (!sheets.empty()) {
        fs::create_directories(sheets, ec);
        for (const auto& [name, sprites] : collections) {
            if (!sprites.empty() && art::MapArt(sprites.front()))
                ok = WriteSheets(sheets, name, sprites) && ok;
        }
    }
    std::printf("placeholder_art: %d sprites in %zu collections under %s\n", count,
                collections.size(), folder.c_str());
    return ok ? 0 : 1;
}
