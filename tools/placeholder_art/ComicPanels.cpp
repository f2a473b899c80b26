/*
 * Paints the comic panels from a fixed table that gives each one a sky, a ground and a few
 * pictures standing on it. ComicPanelNames lists the table's panels with their size, and
 * PaintComicPanel takes such an entry and finds its row again by the name built from the comic and
 * panel numbers. It then works from back to front: two colour gradients, the actors scaled from
 * the game's own placeholder pictures, and the border last. Nothing is kept between calls except
 * the table, which is built on first use.
 */
#include "ComicPanels.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "Paint.h"

namespace art {

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 560;

// Channels are bytes from 0 to 255, as SDL_MapRGBA takes them, unlike the 0..1 floats of the type
// with this name in Canvas.h.
struct Rgb {
    Uint8 r, g, b;
};

// What stands in a panel: a picture of the game's art, where its foot is (fractions of the
// panel) and how much larger than its own size it is drawn.
struct Actor {
    // The collection also affects the size: PaintComicPanel doubles the scale of "units".
    const char* collection;
    const char* name;
    float x, y;
    float scale;
};

// The comic and panel numbers together are the key and must not repeat; with two equal rows the
// search would take the later one. Actors are drawn in list order, so a later one covers an
// earlier one where they overlap.
struct PanelPlan {
    int comic, panel;
    Rgb sky, ground;
    std::vector<Actor> actors;
};

// The story of the captions, told with the chapter's houses and people.
const std::vector<PanelPlan>& Plans() {
    static const Rgb kDay{150, 200, 235}, kDusk{235, 170, 120}, kNight{60, 70, 120};
    static const Rgb kGrass{110, 160, 80}, kMarsh{90, 110, 80}, kRock{150, 140, 120};
    // Each actor's y is at least 0.7, below the horizon that PaintComicPanel sets at 0.6, so the
    // feet rest on the ground. Keep new rows below it too.
    static const std::vector<PanelPlan> plans = {
        {1,
         1,
         kDay,
         kGrass,
         {{"objects", "obj_hall", 0.5f, 0.8f, 1.2f},
          {"objects", "obj_gardentree", 0.2f, 0.85f, 1.0f},
          {"objects", "obj_gardentree", 0.82f, 0.82f, 0.9f}}},
        {1,
         2,
         kDusk,
         kGrass,
         {{"objects", "obj_mill01", 0.35f, 0.8f, 1.2f},
          {"objects", "obj_deadtree", 0.7f, 0.85f, 1.1f}}},
        {1,
         3,
         kDay,
         kGrass,
         {{"objects", "obj_hall", 0.3f, 0.8f, 1.0f}, {"units", "worker", 0.6f, 0.88f, 1.6f}}},
        {1,
         4,
         kDay,
         kGrass,
         {{"units", "worker", 0.35f, 0.88f, 1.6f},
          {"units", "worker", 0.5f, 0.9f, 1.6f},
          {"units", "worker", 0.65f, 0.88f, 1.6f}}},
        {2,
         1,
         kDay,
         kGrass,
         {{"objects", "obj_sawmill01", 0.3f, 0.8f, 1.1f},
          {"objects", "obj_farm01", 0.7f, 0.82f, 1.1f}}},
        {2, 2, kDusk, kRock, {{"units", "troll", 0.5f, 0.88f, 1.8f}}},
        {2,
         3,
         kDusk,
         kRock,
         {{"units", "troll", 0.65f, 0.88f, 1.8f}, {"units", "worker", 0.3f, 0.9f, 1.6f}}},
        {3,
         1,
         kDay,
         kRock,
         {{"units", "troll", 0.7f, 0.88f, 1.4f}, {"units", "worker", 0.3f, 0.9f, 1.6f}}},
        {3, 2, kNight, kMarsh, {{"objects", "obj_tower", 0.5f, 0.82f, 1.3f}}},
        {3, 3, kNight, kMarsh, {{"units", "wizard", 0.5f, 0.88f, 1.8f}}},
        {4,
         1,
         kNight,
         kMarsh,
         {{"units", "wizard", 0.4f, 0.88f, 1.8f}, {"objects", "obj_tower", 0.75f, 0.82f, 1.0f}}},
        {4, 2, kDay, kMarsh, {{"units", "healer", 0.5f, 0.88f, 1.8f}}},
        {4,
         3,
         kDay,
         kMarsh,
         {{"units", "healer", 0.3f, 0.88f, 1.6f},
          {"units", "worker", 0.5f, 0.9f, 1.6f},
          {"units", "worker", 0.7f, 0.88f, 1.6f}}},
        {5, 1, kDay, kGrass, {{"units", "wizard_cast", 0.5f, 0.88f, 1.8f}}},
        {5, 2, kDusk, kRock, {{"objects", "obj_magictree", 0.5f, 0.82f, 1.2f}}},
        {5,
         3,
         kDay,
         kGrass,
         {{"objects", "obj_hall", 0.3f, 0.8f, 1.0f}, {"units", "worker", 0.65f, 0.9f, 1.6f}}},
        {6,
         1,
         kDusk,
         kRock,
         {{"objects", "obj_komtree", 0.3f, 0.82f, 1.1f},
          {"objects", "obj_nimbustree", 0.7f, 0.82f, 1.1f}}},
        {6, 2, kDusk, kRock, {{"units", "troll", 0.5f, 0.88f, 2.0f}}},
        {6, 3, kDay, kRock, {{"objects", "flyship_stage_1", 0.5f, 0.82f, 1.2f}}},
        {6,
         4,
         kDay,
         kGrass,
         {{"objects", "obj_farm01", 0.3f, 0.82f, 1.0f},
          {"units", "worker", 0.6f, 0.9f, 1.6f},
          {"units", "fireman", 0.75f, 0.88f, 1.6f}}},
        {7,
         1,
         kDay,
         kGrass,
         {{"units", "troll", 0.4f, 0.88f, 1.8f}, {"objects", "obj_hall", 0.75f, 0.8f, 0.9f}}},
        {7, 2, kDay, kGrass, {{"objects", "obj_flyship", 0.5f, 0.7f, 1.3f}}},
        {7,
         3,
         kDusk,
         kGrass,
         {{"objects", "obj_hall", 0.5f, 0.8f, 1.1f},
          {"units", "worker", 0.25f, 0.9f, 1.6f},
          {"units", "wizard", 0.75f, 0.9f, 1.6f}}},
    };
    // The table is static, so pointers into it stay valid after the call; PaintComicPanel relies
    // on that.
    return plans;
}

// Comic 3, panel 2 gives "comic03_panel2". The zero is fixed text, not padding, so the two-digit
// form holds only for comics 1 to 9. Listing and painting both use this function, which keeps
// their names in step.
std::string NameOf(int comic, int panel) {
    return "comic0" + std::to_string(comic) + "_panel" + std::to_string(panel);
}

// Row y1 is not painted, so t stays below 1 and the last row stops just short of the bottom
// colour. An empty range skips the loop, and with it the division by zero.
void Fill(SDL_Surface* s, int y0, int y1, Rgb top, Rgb bottom) {
    for (int y = y0; y < y1; ++y) {
        const float t = static_cast<float>(y - y0) / static_cast<float>(y1 - y0);
        const auto mix = [t](Uint8 a, Uint8 b) {
            // The difference b - a is computed as an int, so it may be negative: from 200 to 100
            // at t = 0.5 gives 150.
            return static_cast<Uint8>(static_cast<float>(a) + (b - a) * t);
        };
        SDL_Rect row{0, y, s->w, 1};
        SDL_FillRect(s, &row,
                     SDL_MapRGBA(s->format, mix(top.r, bottom.r), mix(top.g, bottom.g),
                                 mix(top.b, bottom.b), 255));
    }
}

Rgb Darker(Rgb c, float f) {
    return {static_cast<Uint8>(c.r * f), static_cast<Uint8>(c.g * f), static_cast<Uint8>(c.b * f)};
}

}  // namespace

std::vector<SpriteName> ComicPanelNames() {
    std::vector<SpriteName> out;
    for (const PanelPlan& p : Plans())
        out.push_back({"comics", NameOf(p.comic, p.panel), kWidth, kHeight, 0});
    return out;
}

// Returns a new surface that the caller must free, or null when no plan has the name or the
// surface cannot be created. Only the name is compared, not the collection.
SDL_Surface* PaintComicPanel(const SpriteName& panel) {
    const PanelPlan* plan = nullptr;
    for (const PanelPlan& p : Plans())
        if (NameOf(p.comic, p.panel) == panel.name) plan = &p;
    if (plan == nullptr) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, panel.width, panel.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    // Multiplying first matters in whole numbers, since 6 / 10 alone is 0. A height of 560 puts
    // the horizon at row 336.
    const int horizon = panel.height * 6 / 10;
    // The sky grows lighter down to the horizon and the ground darker away from it, so both are at
    // their plain colour where they meet.
    Fill(surface, 0, horizon, Darker(plan->sky, 0.8f), plan->sky);
    Fill(surface, horizon, panel.height, plan->ground, Darker(plan->ground, 0.7f));
    for (const Actor& a : plan->actors) {
        // The zero size is only a start; DefaultSize has to run before Paint and before the
        // scaling below reads the width and height.
        SpriteName look{a.collection, a.name, 0, 0, 0};
        DefaultSize(look);
        // Without their labels: the panel tells its story by pictures alone.
        SDL_Surface* picture = Paint(look, nullptr);
        if (picture == nullptr) {
            std::fprintf(stderr, "placeholder_art: cannot paint %s for %s\n", a.name,
                         panel.name.c_str());
            // One missing picture leaves a gap in the scene and a message, not a missing panel.
            continue;
        }
        // Lets the background show through the picture's transparent pixels when it is blitted.
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        // Figures are small on the map; in a panel they are the actors.
        const float scale = a.scale * (std::string_view(a.collection) == "units" ? 2.0f : 1.0f);
        const int w = static_cast<int>(static_cast<float>(look.width) * scale);
        const int h = static_cast<int>(static_cast<float>(look.height) * scale);
        // The plan's point is the middle of the picture's bottom edge, while SDL wants the top
        // left corner. At (0.5, 0.82) in a 1000 by 560 panel, a picture of 200 by 200 starts at
        // (400, 259).
        SDL_Rect dst{static_cast<int>(a.x * panel.width) - w / 2,
                     static_cast<int>(a.y * panel.height) - h, w, h};
        SDL_BlitScaled(picture, nullptr, surface, &dst);
        // Each picture is painted afresh for its actor and freed here, even when the same worker
        // appears three times.
        SDL_FreeSurface(picture);
    }
    // The panel's ink border.
    const Uint32 ink = SDL_MapRGBA(surface->format, 40, 30, 20, 255);
    // Drawn after the actors so that it covers whatever reaches the panel's edge.
    for (const SDL_Rect& edge :
         {SDL_Rect{0, 0, panel.width, 6}, SDL_Rect{0, panel.height - 6, panel.width, 6},
          SDL_Rect{0, 0, 6, panel.height}, SDL_Rect{panel.width - 6, 0, 6, panel.height}})
        SDL_FillRect(surface, &edge, ink);
    return surface;
}

}  // namespace art
