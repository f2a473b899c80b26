/*
 * Turns a sprite's collection, name and size into an SDL surface. FamilyOf sorts the sprite into a
 * Family, which then decides its default size, its fallback painter and whether it may carry
 * words, while ColourOf takes a colour from the name. DefaultSize has to run before Paint, since
 * Paint creates the surface at exactly the sprite's width and height. Paint offers the sprite to
 * PaintKind first, uses the family's painter when that declines, and writes the label once the
 * canvas is gone. The painters work largely in fractions of the canvas, so their shapes follow the
 * size a list gives, and no state is kept between calls.
 */
#include "Paint.h"

#include "Canvas.h"
#include "Kinds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art {

namespace {

// A trophy not earned ("_dis") and an artefact not found ("_uncolored") are drawn as the earned
// or found picture drained of its colour.
std::string GreyedBase(const std::string& n) {
    for (const std::string tail : {"_dis", "_uncolored"}) {
        // The strict size test keeps the subtraction from wrapping below zero and leaves a name
        // that is nothing but the tail alone. So "cup_dis" gives "cup", while "_dis" gives the
        // empty string.
        if (n.size() > tail.size() && n.compare(n.size() - tail.size(), tail.size(), tail) == 0)
            return n.substr(0, n.size() - tail.size());
    }
    // Empty means "not a greyed name"; ColourOf and Paint both test for that.
    return "";
}

Rgb OwnColourOf(const std::string& n);

// The colour a name's words suggest, else one of its own.
Rgb ColourOf(const std::string& n) {
    // The colour is looked up without the tail, so the greyed picture starts from the same colour
    // as its coloured twin, even when that colour comes from the hash of the name.
    const std::string base = GreyedBase(n);
    if (base.empty()) return OwnColourOf(n);
    const Rgb c = OwnColourOf(base);
    // The mean of the three channels, darkened by a quarter: "wood_dis" takes wood's 0.6, 0.4,
    // 0.2, whose mean is 0.4, and becomes 0.3 in each channel.
    const float grey = (c.r + c.g + c.b) / 3.0f * 0.75f;
    return {grey, grey, grey};
}

// The first matching line wins, so the order is part of the result: "stone_house" comes out stone
// grey because the stone words are tested before "house". A new word has to go above any line that
// would otherwise claim the same names.
Rgb OwnColourOf(const std::string& n) {
    if (HasAny(n, "food", "strawberry", "red")) return {0.85f, 0.3f, 0.25f};
    if (HasAny(n, "wood", "log", "sawmill", "barn")) return {0.6f, 0.4f, 0.2f};
    if (HasAny(n, "stone", "rock", "quarry", "statue", "stonehenge", "wall"))
        return {0.6f, 0.6f, 0.62f};
    if (HasAny(n, "gem", "cristall", "crystal", "mine")) return {0.3f, 0.75f, 0.85f};
    if (HasAny(n, "water", "lake", "fountain", "river", "pond", "aqueduct", "akveduk", "blue"))
        return {0.25f, 0.5f, 0.9f};
    if (HasAny(n, "yellow", "gold", "corn", "humorist")) return {0.9f, 0.8f, 0.25f};
    if (HasAny(n, "orange", "pumpkin", "fire")) return {0.95f, 0.55f, 0.15f};
    if (HasAny(n, "wizard", "mage", "violet", "grapes", "magic")) return {0.6f, 0.35f, 0.8f};
    if (HasAny(n, "healer")) return {0.85f, 0.9f, 0.85f};
    if (HasAny(n, "dry", "dead", "burnen", "broken", "destroy")) return {0.5f, 0.42f, 0.32f};
    if (HasAny(n, "swamp")) return {0.4f, 0.45f, 0.25f};
    if (HasAny(n, "pit", "gap", "hole")) return {0.25f, 0.2f, 0.18f};
    if (HasAny(n, "snow", "frozen", "ice")) return {0.9f, 0.95f, 1.0f};
    if (HasAny(n, "tree", "bush", "green", "flower", "garden", "plant", "sprout", "fir", "leaf",
               "grass", "grbase"))
        return {0.3f, 0.65f, 0.3f};
    if (HasAny(n, "house")) return {0.35f, 0.5f, 0.8f};
    // No word matched: the hash picks a hue from 0 to 359 at fixed saturation and value, so
    // different names tend to differ while one name keeps its colour.
    return FromHue(static_cast<float>(Hash(n) % 360), 0.45f, 0.8f);
}

// The shapes Paint can fall back on. A new member needs a rule in FamilyOf and a case in Paint's
// switch; without a case in DefaultSize it gets 128 by 128, and it is labelled unless Paint's
// label condition leaves it out.
enum class Family {
    House,
    Building,
    Pile,
    Obstacle,
    Plant,
    Water,
    Rock,
    Tile,
    Icon,
    Figure,
    Panel,
    Solid,
    Glow,
    // The stages of growing things and the states of chests, told apart at a glance.
    Bed,
    Sprout,
    DeadTree,
    Chest,
    Flag,
    // The level's ground picture and its horizon band, one of each per chapter.
    Field,
    Horizon,
    // The level start window's picture of the chapter's land: its sky and hills over its ground.
    World
};

// Collections are tested before words in the name, and narrow words before wide ones. The first
// rule that fits decides, so moving a line can change the size, shape and label of existing
// sprites.
Family FamilyOf(const SpriteName& s) {
    const std::string& n = s.name;
    if (s.collection == "ground") return Family::Tile;
    // The glows are copies of the map objects and keep their names, so the collection must decide
    // here. Further down, a glow named "tree_house" would be taken for a House.
    if (s.collection == "glow") return Family::Glow;
    if (s.collection == "icons") return Family::Icon;
    if (s.collection == "units") return Family::Figure;
    // The flag and world prefixes have to be tested before the general "gui" rule, which takes
    // everything else in that collection.
    if (s.collection == "gui" && n.rfind("flag_", 0) == 0) return Family::Flag;
    if (s.collection == "gui" && n.rfind("sp_world", 0) == 0) return Family::World;
    if (s.collection == "gui") return n == "white" ? Family::Solid : Family::Panel;
    if (s.collection == "scenery" && (n.rfind("ground_", 0) == 0 || n == "grounda"))
        return Family::Field;
    if (s.collection == "scenery" && n.rfind("background_", 0) == 0) return Family::Horizon;
    // The front end's backgrounds and clouds are plain fields, not buildings.
    if ((s.collection == "menu" || s.collection == "map") &&
        HasAny(n, "background", "half", "cloud"))
        return Family::Panel;
    // Tested ahead of the plant, water and rock words, so a name such as "tree_house" is a House
    // and not a Plant.
    if (Has(n, "house")) return Family::House;
    if (n.rfind("res_", 0) == 0) return Family::Pile;
    if (n.rfind("chest", 0) == 0 || n == "obj_chest_product") return Family::Chest;
    // Beds, sprouts and dead trees come before the Plant rule because their names can also hold
    // "tree" or "garden". A "nimbus" name is kept out here and reaches Plant instead:
    // "magic_tree_bed_nimbus" is a Plant.
    if (HasAny(n, "garden_bed", "magic_tree_bed", "magic_tree_seed") && !Has(n, "nimbus"))
        return Family::Bed;
    if (HasAny(n, "sprout")) return Family::Sprout;
    if (HasAny(n, "burnen", "dead_tree", "deadtree", "dry_tree")) return Family::DeadTree;
    if (HasAny(n, "water", "lake", "fountain", "pond", "waterfall", "aqueduct", "akveduk"))
        return Family::Water;
    if (HasAny(n, "tree", "bush", "flower", "plant", "garden", "sprout", "fir_", "nimbus", "buds",
               "thorns", "spine", "leaf", "cypress"))
        return Family::Plant;
    if (HasAny(n, "rock", "stone", "statue", "totem", "arch", "assetground")) return Family::Rock;
    // Reached only by names no earlier word claimed, so "obst_rock" is already a Rock by now,
    // while "obst_bridge" becomes an Obstacle.
    if (n.rfind("obst", 0) == 0) return Family::Obstacle;
    // The catch-all: a name without any known word is drawn as a building.
    return Family::Building;
}

}  // namespace

void DefaultSize(SpriteName& s) {
    // A size counts only when both sides are given. With width 200 and height 0 the family's pair
    // replaces both values.
    if (s.width > 0 && s.height > 0) return;
    int w = 128, h = 128;
    switch (FamilyOf(s)) {
        case Family::House:
            w = 150, h = 150;
            break;
        case Family::Building:
            w = 180, h = 160;
            break;
        case Family::Pile:
            w = 96, h = 80;
            break;
        case Family::Obstacle:
            w = 128, h = 104;
            break;
        case Family::Plant:
            w = 112, h = 144;
            break;
        case Family::Water:
            w = 160, h = 112;
            break;
        case Family::Rock:
            w = 120, h = 104;
            break;
        case Family::Tile:
            // Must leave room for PaintTile's hexagon, whose corners lie at fixed pixel distances
            // of up to 46.9 from the centre. Half of 96 is 48, which leaves about one pixel on
            // each side.
            w = 96, h = 96;
            break;
        case Family::Icon:
            w = 64, h = 64;
            break;
        case Family::Figure:
            w = 48, h = 72;
            break;
        case Family::Panel:
            w = 64, h = 64;
            break;
        case Family::Solid:
            w = 8, h = 8;
            break;
        case Family::Glow:
            // Keeps the initial 128 by 128. The glows made from map objects arrive with the
            // object's size already set and return at the top.
            break;
        case Family::Bed:
            w = 112, h = 64;
            break;
        case Family::Sprout:
            w = 72, h = 96;
            break;
        case Family::DeadTree:
            w = 112, h = 144;
            break;
        case Family::Chest:
            w = 112, h = 96;
            break;
        case Family::Flag:
            w = 120, h = 80;
            break;
        case Family::Field:
            w = 256, h = 256;
            break;
        case Family::Horizon:
            w = 512, h = 384;
            break;
        case Family::World:
            w = 160, h = 160;
            break;
    }
    s.width = w;
    s.height = h;
}

namespace {

void PaintHouse(Canvas& c, Rgb col) {
    const float w = c.w(), h = c.h();
    c.Box(w * 0.18f, h * 0.45f, w * 0.64f, h * 0.45f, col);
    // The eaves end at 0.47 of the height while the walls start at 0.45, so no gap can open
    // between roof and walls. The outline is drawn last and stays visible across that overlap.
    c.Polygon({{w * 0.08f, h * 0.47f}, {w * 0.5f, h * 0.1f}, {w * 0.92f, h * 0.47f}},
              Shade(col, 0.6f));
    c.Box(w * 0.43f, h * 0.65f, w * 0.14f, h * 0.25f, Shade(col, 0.45f));
    c.Outline({{w * 0.18f, h * 0.45f},
               {w * 0.82f, h * 0.45f},
               {w * 0.82f, h * 0.9f},
               {w * 0.18f, h * 0.9f}},
              Shade(col, 0.4f), 2);
}

void PaintBuilding(Canvas& c, Rgb col) {
    const float w = c.w(), h = c.h();
    c.Box(w * 0.1f, h * 0.35f, w * 0.8f, h * 0.55f, col);
    c.Box(w * 0.05f, h * 0.25f, w * 0.9f, h * 0.12f, Shade(col, 0.6f));
    for (int i = 0; i < 3; ++i) {
        c.Box(w * (0.2f + 0.22f * static_cast<float>(i)), h * 0.5f, w * 0.12f, h * 0.14f,
              Shade(col, 0.5f));
    }
    c.Outline(
        {{w * 0.1f, h * 0.35f}, {w * 0.9f, h * 0.35f}, {w * 0.9f, h * 0.9f}, {w * 0.1f, h * 0.9f}},
        Shade(col, 0.4f), 2);
}

void PaintPile(Canvas& c, Rgb col) {
    const float w = c.w(), h = c.h();
    const float r = std::min(w, h) * 0.17f;
    // The bottom row is listed first and the single top piece last, so each higher piece overlaps
    // those it rests on.
    const float spots[6][2] = {{0.3f, 0.7f}, {0.5f, 0.72f}, {0.7f, 0.7f},
                               {0.4f, 0.5f}, {0.6f, 0.5f},  {0.5f, 0.32f}};
    for (const auto& s : spots) {
        c.Ellipse(w * s[0], h * s[1], r, r * 0.85f, Shade(col, 0.55f));
        // Smaller and two pixels higher than the dark ellipse before it, which leaves a shaded rim
        // that is thickest at the bottom.
        c.Ellipse(w * s[0], h * s[1] - 2, r * 0.9f, r * 0.75f, col);
    }
}

void PaintObstacle(Canvas& c, Rgb col, const std::string& n) {
    const float w = c.w(), h = c.h();
    // The name's words pick the look in the order pit or gap, bridge, wood, blob; a bridge that
    // also has "wood" in its name is still drawn as a bridge.
    if (Has(n, "pit") || Has(n, "gap")) {
        c.Ellipse(w * 0.5f, h * 0.55f, w * 0.42f, h * 0.32f, Shade(col, 1.6f));
        // The hole's centre sits a little lower than the rim's, so more rim shows at the far side:
        // 0.11 of the height at the top against 0.05 at the bottom. That makes it read as a
        // hollow.
        c.Ellipse(w * 0.5f, h * 0.58f, w * 0.34f, h * 0.24f, col);
        return;
    }
    if (Has(n, "bridge")) {
        c.Box(0, h * 0.35f, w, h * 0.3f, {0.3f, 0.5f, 0.85f});
        const bool broken = Has(n, "broken");
        for (int i = 0; i < 6; ++i) {
            // Leaving out the two middle planks opens the bridge from 0.32 to 0.65 of its width,
            // with the water showing through.
            if (broken && (i == 2 || i == 3)) continue;
            c.Box(w * (0.05f + 0.15f * static_cast<float>(i)), h * 0.28f, w * 0.12f, h * 0.44f,
                  {0.55f, 0.38f, 0.2f});
        }
        return;
    }
    if (Has(n, "wood")) {
        for (int i = 0; i < 3; ++i) {
            const float y = h * (0.35f + 0.17f * static_cast<float>(i));
            c.Box(w * 0.12f, y, w * 0.76f, h * 0.14f,
                  Shade(col, 0.9f + 0.1f * static_cast<float>(i)));
            c.Ellipse(w * 0.12f, y + h * 0.07f, h * 0.07f, h * 0.07f, Shade(col, 1.4f));
        }
        return;
    }
    // A blob of its colour.
    std::vector<SDL_FPoint> p;
    const std::uint32_t seed = Hash(n);
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i) / 9.0f * 6.2831853f;
        // Three bits of the hash per corner, 0 to 7, scale the radius from 0.75 to 1.0; bits worth
        // 3 give about 0.857. Nine corners use 27 of the 32 bits, so more than ten would shift
        // past what the seed holds.
        const float k = 0.75f + 0.25f * static_cast<float>((seed >> (i * 3)) & 7) / 7.0f;
        p.push_back(
            {w * 0.5f + w * 0.42f * k * std::cos(t), h * 0.55f + h * 0.38f * k * std::sin(t)});
    }
    c.Polygon(p, col);
    c.Outline(p, Shade(col, 0.5f), 2);
}

void PaintPlant(Canvas& c, Rgb col) {
    const float w = c.w(), h = c.h();
    c.Box(w * 0.44f, h * 0.55f, w * 0.12f, h * 0.4f, {0.45f, 0.3f, 0.15f});
    c.Ellipse(w * 0.5f, h * 0.4f, w * 0.4f, h * 0.32f, Shade(col, 0.7f));
    c.Ellipse(w * 0.45f, h * 0.36f, w * 0.3f, h * 0.24f, col);
}

void PaintWater(Canvas& c, Rgb col) {
    const float w = c.w(), h = c.h();
    c.Ellipse(w * 0.5f, h * 0.5f, w * 0.47f, h * 0.42f, Shade(col, 0.75f));
    c.Ellipse(w * 0.5f, h * 0.5f, w * 0.4f, h * 0.34f, col);
    c.Ellipse(w * 0.4f, h * 0.42f, w * 0.15f, h * 0.06f, Shade(col, 1.35f));
}

void PaintRock(Canvas& c, Rgb col) {
    const float w = c.w(), h = c.h();
    const std::vector<SDL_FPoint> p = {{w * 0.1f, h * 0.9f},
                                       {w * 0.2f, h * 0.4f},
                                       {w * 0.45f, h * 0.15f},
                                       {w * 0.75f, h * 0.3f},
                                       {w * 0.92f, h * 0.9f}};
    c.Polygon(p, col);
    c.Polygon({{w * 0.45f, h * 0.15f}, {w * 0.75f, h * 0.3f}, {w * 0.55f, h * 0.5f}},
              Shade(col, 1.25f));
    c.Outline(p, Shade(col, 0.5f), 2);
}

// Matches prefixes only, and none of them begins another, so the order of these lines does not
// matter. Tiles take their colour from here and ignore the one ColourOf found.
Rgb TileColour(const std::string& n) {
    if (n.rfind("riverfrozen", 0) == 0) return {0.75f, 0.9f, 0.95f};
    if (n.rfind("riverbase", 0) == 0) return {0.3f, 0.6f, 0.7f};
    if (n.rfind("road", 0) == 0) return {0.82f, 0.72f, 0.5f};
    if (n.rfind("water", 0) == 0) return {0.3f, 0.5f, 0.85f};
    if (n.rfind("ground", 0) == 0) return {0.6f, 0.45f, 0.3f};
    if (n.rfind("limestone", 0) == 0) return {0.8f, 0.8f, 0.75f};
    if (n.rfind("grbase", 0) == 0) return {0.45f, 0.65f, 0.35f};
    if (n.rfind("grsnow", 0) == 0) return {0.92f, 0.94f, 0.97f};
    if (n.rfind("rdfrozen", 0) == 0) return {0.85f, 0.85f, 0.8f};
    if (n.rfind("rdbase", 0) == 0) return {0.72f, 0.6f, 0.42f};
    return {0.5f, 0.5f, 0.5f};
}

void PaintTile(Canvas& c, const std::string& n) {
    const float w = c.w(), h = c.h();
    const Rgb col = TileColour(n);
    // The ground's cells sit on a slightly turned hexagonal lattice; its six steps to the
    // neighbours, in the order of the index's digits from the right (up, right up, right down,
    // down, left down, left up), in world units with y up. A cell is the hexagon whose corners
    // lie a third of the way to each pair of adjacent neighbours, drawn a little larger so
    // that neighbours overlap instead of leaving seams.
    constexpr float kStep[6][2] = {{18, 78},   {76, 24},   {58, -54},
                                   {-18, -78}, {-76, -24}, {-58, 54}};
    // A third of the sum of two adjacent steps is the point where three cells meet; the factor
    // 1.05 is the overlap. For corner 0 the sum (94, 102) becomes (32.9, 35.7), which on a 96 by
    // 96 tile lands at (80.9, 12.3), as y is flipped for the screen. These are pixels, not
    // fractions, so the hexagon does not scale with the sprite.
    constexpr float kGrow = 1.05f / 3.0f;
    std::vector<SDL_FPoint> p;  // corner k lies between the steps k and k + 1
    for (int k = 0; k < 6; ++k) {
        const float x = (kStep[k][0] + kStep[(k + 1) % 6][0]) * kGrow;
        const float y = (kStep[k][1] + kStep[(k + 1) % 6][1]) * kGrow;
        p.push_back({w * 0.5f + x, h * 0.5f - y});
    }
    c.Polygon(p, col);
    // A 1 borders other ground and shows as a darker edge.
    const std::string digits = n.size() >= 6 ? n.substr(n.size() - 6) : std::string("000000");
    for (int d = 0; d < 6; ++d) {
        // Digit d counts from the right, so it sits at index 5 - d. The side facing step d runs
        // from corner d - 1 to corner d, and d + 5 stands in for d - 1 to avoid a negative
        // remainder. A name ending in "000001" sets d = 0 and darkens the top side, from corner 5
        // to corner 0.
        if (digits[static_cast<std::size_t>(5 - d)] != '1') continue;
        c.Line(p[static_cast<std::size_t>((d + 5) % 6)], p[static_cast<std::size_t>(d)],
               Shade(col, 0.55f), 6);
    }
}

void PaintIcon(Canvas& c, Rgb col) {
    const float w = c.w(), h = c.h();
    c.Ellipse(w * 0.5f, h * 0.5f, w * 0.46f, h * 0.46f, Shade(col, 0.55f));
    c.Ellipse(w * 0.5f, h * 0.5f, w * 0.4f, h * 0.4f, col);
}

void PaintFigure(Canvas& c, Rgb col) {
    const float w = c.w(), h = c.h();
    c.Polygon(
        {{w * 0.2f, h * 0.95f}, {w * 0.3f, h * 0.4f}, {w * 0.7f, h * 0.4f}, {w * 0.8f, h * 0.95f}},
        col);
    // Both radii come from the width, so the head stays a circle on a tall canvas.
    c.Ellipse(w * 0.5f, h * 0.25f, w * 0.22f, w * 0.22f, {0.95f, 0.8f, 0.65f});
}

void PaintPanel(Canvas& c, Rgb col, int border) {
    const float w = c.w(), h = c.h();
    // The frame is half of b thick, so with a border of 12 the 6 pixel frame lies wholly inside
    // the edge that is not stretched. Without a border the minimum of 4 still gives a 2 pixel
    // frame.
    const float b = static_cast<float>(std::max(border, 4));
    c.Box(0, 0, w, h, Shade(col, 0.5f));
    c.Box(b * 0.5f, b * 0.5f, w - b, h - b, col);
}

// The chapter's season from the last digit of the name: 1 spring green, 2 summer, 3 autumn,
// 4 late autumn, 5 winter.
int ChapterOf(const std::string& n) {
    const char last = n.empty() ? '1' : n.back();
    // The result is 1 to 5 for every input, which the callers rely on when they index their
    // five-colour tables with it minus one. "grounda" and an empty name both give 1.
    return last >= '1' && last <= '5' ? last - '0' : 1;
}

// A meadow, opaque to the edges, with faint tufts scattered over it.
void PaintField(Canvas& c, const std::string& n) {
    // The first chapter's is the level camera's own grass green, so the map looks as before
    // the picture came and the window tests still tell objects from grass.
    constexpr Rgb kGrass[5] = {{0.33f, 0.52f, 0.28f},
                               {0.55f, 0.66f, 0.28f},
                               {0.7f, 0.58f, 0.3f},
                               {0.58f, 0.5f, 0.36f},
                               {0.86f, 0.9f, 0.94f}};
    const Rgb col = kGrass[ChapterOf(n) - 1];
    const float w = c.w(), h = c.h();
    c.Box(0, 0, w, h, col);
    // Seeding from the name gives each field its own scatter and repeats it on the next run.
    std::uint32_t seed = Hash(n);
    for (int k = 0; k < 40; ++k) {
        // A linear congruential step that relies on unsigned wrap-around. Bits 8 to 23 are used
        // because the lowest bits of such a generator repeat quickly; each tuft takes one step for
        // x and another for y.
        seed = seed * 1664525u + 1013904223u;
        const float x = static_cast<float>(seed >> 8 & 0xFFFF) / 65535.0f * w;
        seed = seed * 1664525u + 1013904223u;
        const float y = static_cast<float>(seed >> 8 & 0xFFFF) / 65535.0f * h;
        c.Ellipse(x, y, w * 0.03f, h * 0.015f, Shade(col, k % 2 ? 0.95f : 1.05f));
    }
}

// Sky over a line of far hills; below the hills the picture is clear, so the ground shows.
void PaintHorizon(Canvas& c, const std::string& n) {
    constexpr Rgb kHills[5] = {{0.35f, 0.55f, 0.4f},
                               {0.42f, 0.55f, 0.32f},
                               {0.6f, 0.45f, 0.3f},
                               {0.45f, 0.4f, 0.38f},
                               {0.8f, 0.85f, 0.92f}};
    const int chapter = ChapterOf(n);
    const float w = c.w(), h = c.h();
    const Rgb sky = chapter == 5 ? Rgb{0.7f, 0.78f, 0.88f} : Rgb{0.55f, 0.75f, 0.95f};
    for (int band = 0; band < 6; ++band) {
        const float top = h * 0.1f * static_cast<float>(band);
        // Six bands cover the top 0.6 of the picture, brightening downward from 0.85 to 1.10. The
        // extra pixel makes each band overlap the next, so rounding leaves no clear line between
        // them.
        c.Box(0, top, w, h * 0.1f + 1.0f, Shade(sky, 0.85f + 0.05f * static_cast<float>(band)));
    }
    const Rgb hills = kHills[chapter - 1];
    for (int k = 0; k < 5; ++k) {
        const float x = w * (0.1f + 0.2f * static_cast<float>(k));
        // The hills' centres are 0.2 of the width apart and each reaches 0.16 to either side, so
        // neighbours overlap; the alternating shade keeps them distinct.
        c.Ellipse(x, h * 0.62f, w * 0.16f, h * 0.16f, Shade(hills, k % 2 ? 0.8f : 1.0f));
    }
    // Joins the hills into one ridge and covers the sky's lower edge at 0.6 of the height, since
    // the strip runs from 0.55 to 0.63.
    c.Box(0, h * 0.55f, w, h * 0.08f, Shade(hills, 0.9f));
}

// A mound of soil with furrows: nothing grows on it yet.
void PaintBed(Canvas& c) {
    const float w = c.w(), h = c.h();
    const Rgb soil{0.45f, 0.3f, 0.18f};
    c.Ellipse(w * 0.5f, h * 0.6f, w * 0.46f, h * 0.3f, Shade(soil, 0.7f));
    c.Ellipse(w * 0.5f, h * 0.55f, w * 0.4f, h * 0.24f, soil);
    for (int i = 0; i < 3; ++i) {
        const float y = h * (0.45f + 0.1f * static_cast<float>(i));
        c.Line({w * 0.25f, y}, {w * 0.75f, y}, Shade(soil, 0.55f), 2);
    }
}

// A stem with two leaves over a little soil: young.
void PaintSprout(Canvas& c, Rgb col) {
    const float w = c.w(), h = c.h();
    c.Ellipse(w * 0.5f, h * 0.88f, w * 0.4f, h * 0.08f, {0.45f, 0.3f, 0.18f});
    c.Line({w * 0.5f, h * 0.88f}, {w * 0.5f, h * 0.4f}, {0.3f, 0.55f, 0.25f}, 4);
    c.Ellipse(w * 0.36f, h * 0.42f, w * 0.16f, h * 0.07f, col);
    c.Ellipse(w * 0.64f, h * 0.34f, w * 0.16f, h * 0.07f, Shade(col, 1.15f));
}

// A bare trunk with broken branches and no crown: dead.
void PaintDeadTree(Canvas& c) {
    const float w = c.w(), h = c.h();
    const Rgb bark{0.35f, 0.27f, 0.2f};
    c.Box(w * 0.44f, h * 0.3f, w * 0.12f, h * 0.65f, bark);
    c.Line({w * 0.5f, h * 0.5f}, {w * 0.2f, h * 0.25f}, bark, 5);
    c.Line({w * 0.5f, h * 0.42f}, {w * 0.78f, h * 0.18f}, bark, 4);
    c.Line({w * 0.3f, h * 0.33f}, {w * 0.28f, h * 0.12f}, bark, 3);
}

// A chest: shut with its lid down, or open with the lid thrown back and gold inside.
void PaintChest(Canvas& c, Rgb col, const std::string& n) {
    const float w = c.w(), h = c.h();
    // For a name with "pipe" in it, "closed" selects the open chest; other names need "_open".
    const bool open = Has(n, "_open") || (Has(n, "pipe") && Has(n, "closed"));
    c.Box(w * 0.15f, h * 0.45f, w * 0.7f, h * 0.45f, col);
    if (open) {
        c.Ellipse(w * 0.5f, h * 0.47f, w * 0.3f, h * 0.1f, {0.95f, 0.8f, 0.2f});
        c.Polygon({{w * 0.15f, h * 0.45f},
                   {w * 0.85f, h * 0.45f},
                   {w * 0.8f, h * 0.1f},
                   {w * 0.2f, h * 0.1f}},
                  Shade(col, 0.7f));
    } else {
        c.Box(w * 0.12f, h * 0.3f, w * 0.76f, h * 0.17f, Shade(col, 0.75f));
        c.Box(w * 0.45f, h * 0.4f, w * 0.1f, h * 0.14f, {0.85f, 0.75f, 0.3f});
    }
    c.Outline({{w * 0.15f, h * 0.45f},
               {w * 0.85f, h * 0.45f},
               {w * 0.85f, h * 0.9f},
               {w * 0.15f, h * 0.9f}},
              Shade(col, 0.45f), 2);
}

// A broken or destroyed look: a jagged crack across the picture.
void PaintCrack(Canvas& c) {
    const float w = c.w(), h = c.h();
    const Rgb dark{0.15f, 0.12f, 0.1f};
    c.Line({w * 0.3f, h * 0.3f}, {w * 0.45f, h * 0.5f}, dark, 3);
    c.Line({w * 0.45f, h * 0.5f}, {w * 0.4f, h * 0.65f}, dark, 3);
    c.Line({w * 0.4f, h * 0.65f}, {w * 0.6f, h * 0.85f}, dark, 3);
}

// A language's flag in its stripes, so the language panel reads at a glance.
void PaintFlag(Canvas& c, const std::string& name) {
    const float w = c.w(), h = c.h();
    const Rgb white{1, 1, 1}, red{0.85f, 0.1f, 0.15f}, blue{0.1f, 0.2f, 0.6f};
    const auto rows = [&](std::initializer_list<Rgb> colours) {
        float y = 0;
        const float step = h / static_cast<float>(colours.size());
        // The comma expression draws the stripe and then moves down. Each stripe is a pixel too
        // tall and the next one covers the excess, which hides seams when the height does not
        // divide evenly.
        for (const Rgb& col : colours) c.Box(0, y, w, step + 1, col), y += step;
    };
    if (name == "flag_fr") {
        c.Box(0, 0, w / 3 + 1, h, blue);
        c.Box(w / 3, 0, w / 3 + 1, h, white);
        c.Box(2 * w / 3, 0, w / 3 + 1, h, red);
    } else if (name == "flag_de") {
        rows({{0.05f, 0.05f, 0.05f}, red, {1.0f, 0.8f, 0.0f}});
    } else if (name == "flag_nl") {
        rows({{0.7f, 0.1f, 0.15f}, white, {0.1f, 0.25f, 0.55f}});
    } else if (name == "flag_ru") {
        rows({white, {0.0f, 0.22f, 0.65f}, red});
    } else if (name == "flag_pl") {
        rows({white, red});
    } else if (name == "flag_cs") {
        rows({white, red});
        // Drawn after the stripes because it lies over them, with its tip at the centre of the
        // flag.
        c.Polygon({{0, 0}, {w * 0.5f, h * 0.5f}, {0, h}}, {0.07f, 0.27f, 0.5f});
    } else {
        // Any flag name without a branch above gets this design. The order is the layering: white
        // diagonals, red diagonals, the white cross, then the red cross, each narrower red leaving
        // a white rim.
        c.Box(0, 0, w, h, {0.0f, 0.15f, 0.45f});
        c.Line({0, 0}, {w, h}, white, h * 0.2f);
        c.Line({w, 0}, {0, h}, white, h * 0.2f);
        c.Line({0, 0}, {w, h}, red, h * 0.07f);
        c.Line({w, 0}, {0, h}, red, h * 0.07f);
        c.Box(w * 0.42f, 0, w * 0.16f, h, white);
        c.Box(0, h * 0.35f, w, h * 0.3f, white);
        c.Box(w * 0.45f, 0, w * 0.1f, h, red);
        c.Box(0, h * 0.41f, w, h * 0.18f, red);
    }
}

// Colours to their grey, alpha kept.
void Desaturate(SDL_Surface* surface) {
    if (SDL_LockSurface(surface) != 0) return;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, which may be larger than four bytes times the width.
        auto* row = reinterpret_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint8* px = row + x * 4;
            const auto grey =
                static_cast<Uint8>((px[0] * 30 + px[1] * 59 + px[2] * 11) / 100 * 3 / 4);
            px[0] = px[1] = px[2] = grey;
        }
    }
    SDL_UnlockSurface(surface);
}

}  // namespace

// Paint uses this to leave out the label, and main uses it to choose the collections that get
// contact sheets, judging each by its first sprite.
bool MapArt(const SpriteName& s) {
    return s.collection == "objects" || s.collection == "units" || s.collection == "icons" ||
           s.collection == "scenery";
}

// The words at the bottom, dark on a light strip.
void DrawLabel(SDL_Surface* target, const std::string& name, TTF_Font* font, bool asWritten) {
    if (font == nullptr || target->w < 40 || target->h < 40) return;
    std::string words = name;
    if (!asWritten) std::replace(words.begin(), words.end(), '_', ' ');
    SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, words.c_str(), {20, 20, 20, 255},
                                                       static_cast<Uint32>(target->w - 4));
    if (text == nullptr) return;
    // The words may cover at most the lower half of the picture.
    const int h = std::min(text->h, target->h / 2);
    SDL_Rect strip{0, target->h - h - 2, target->w, h + 2};
    // SDL_FillRect overwrites pixels instead of blending, so the strip replaces the picture
    // beneath it with white at alpha 170.
    SDL_FillRect(target, &strip, SDL_MapRGBA(target->format, 255, 255, 255, 170));
    // When the text is too tall its last lines are kept and the first are cut: 60 pixels of text
    // on a 96 pixel picture leave 48, read from row 12 downward.
    SDL_Rect src{0, text->h - h, text->w, h};
    SDL_Rect dst{(target->w - text->w) / 2, target->h - h - 1, text->w, h};
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(text, &src, target, &dst);
    SDL_FreeSurface(text);
}

// The caller owns the returned surface and has to free it.
SDL_Surface* Paint(const SpriteName& s, TTF_Font* labelFont) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    const Rgb col = ColourOf(s.name);
    const Family family = FamilyOf(s);
    {
        // The enclosing braces end the canvas's life before DrawLabel writes to the same surface
        // directly.
        Canvas c(surface);
        if (!c.ok()) {
            SDL_FreeSurface(surface);
            return nullptr;
        }
        // The map's kinds, walkers and icons have pictures of their own; an artefact not yet
        // found is its found picture drained of colour.
        SpriteName own = s;
        // PaintKind is given the name without its greying tail, so it sees the ordinary kind.
        // Family and fallback colour were already taken from the full name above.
        const std::string base = GreyedBase(s.name);
        if (!base.empty()) own.name = base;
        // A glow carries the name of a map object, so it must not be offered to PaintKind, which
        // could draw the object itself; the test order ensures the call is skipped.
        const bool drawn = family != Family::Glow && PaintKind(c, own);
        if (drawn) {
            c.Flush();
            // Desaturate works on the surface's pixels and not through the canvas, hence the flush
            // before it. Only this path needs it: the fallback painters receive a colour that
            // ColourOf has already greyed.
            if (!base.empty()) Desaturate(surface);
        }
        if (!drawn) switch (family) {
                case Family::House:
                    PaintHouse(c, col);
                    break;
                case Family::Building:
                    PaintBuilding(c, col);
                    break;
                case Family::Pile:
                    PaintPile(c, col);
                    break;
                case Family::Obstacle:
                    PaintObstacle(c, col, s.name);
                    break;
                case Family::Plant:
                    PaintPlant(c, col);
                    break;
                case Family::Water:
                    PaintWater(c, col);
                    break;
                case Family::Rock:
                    PaintRock(c, col);
                    break;
                case Family::Tile:
                    PaintTile(c, s.name);
                    break;
                case Family::Icon:
                    PaintIcon(c, col);
                    break;
                case Family::Figure:
                    PaintFigure(c, col);
                    break;
                case Family::Panel:
                    PaintPanel(c, col, s.border);
                    break;
                case Family::Solid:
                    c.Box(0, 0, c.w(), c.h(), {1, 1, 1});
                    break;
                case Family::Bed:
                    PaintBed(c);
                    break;
                case Family::Sprout:
                    PaintSprout(c, col);
                    break;
                case Family::DeadTree:
                    PaintDeadTree(c);
                    break;
                case Family::Chest:
                    PaintChest(c, col, s.name);
                    break;
                case Family::Flag:
                    PaintFlag(c, s.name);
                    break;
                case Family::Field:
                    PaintField(c, s.name);
                    break;
                case Family::Horizon:
                    PaintHorizon(c, s.name);
                    break;
                case Family::World:
                    // The ground has to come first because it fills the whole picture; the horizon
                    // then covers only the upper part. Both read the same last digit, so their
                    // seasons agree.
                    PaintField(c, s.name);
                    PaintHorizon(c, s.name);
                    // The pass with 0 draws the top and left sides of the frame, the pass with 1
                    // the bottom and right.
                    for (const float edge : {0.0f, 1.0f}) {
                        c.Box(0, edge * (c.h() - 3), c.w(), 3, {0.25f, 0.2f, 0.15f});
                        c.Box(edge * (c.w() - 3), 0, 3, c.h(), {0.25f, 0.2f, 0.15f});
                    }
                    break;
                case Family::Glow:
                    // Soft rings that brighten toward the middle.
                    for (int ring = 0; ring < 6; ++ring) {
                        // The rings shrink from full size to a quarter, k = 1.0, 0.85 and so on to
                        // 0.25. The middle therefore receives six faint coats and the rim only
                        // one.
                        const float k = 1.0f - static_cast<float>(ring) * 0.15f;
                        c.Ellipse(c.w() * 0.5f, c.h() * 0.5f, c.w() * 0.5f * k, c.h() * 0.5f * k,
                                  {1.0f, 0.95f, 0.7f}, 0.18f);
                    }
                    break;
            }
        if (!drawn && family != Family::Tile && family != Family::Glow &&
            HasAny(s.name, "_broken", "_destroy")) {
            // Marks fallback pictures only, after the shape so that it lies on top. A fallback
            // "obst_bridge_broken" gets both the missing planks and the crack.
            PaintCrack(c);
        }
        c.Flush();
    }
    // Tiles join into ground and panels stretch: words on them would only be in the way.
    // The map's art goes without words: a kind reads by its look, and the contact sheet
    // (--sheet) names every picture.
    if (!MapArt(s) && family != Family::Tile && family != Family::Panel &&
        family != Family::Solid && family != Family::Glow && family != Family::Flag &&
        family != Family::Field && family != Family::Horizon && family != Family::World) {
        DrawLabel(surface, s.label.empty() ? s.name : s.label, labelFont);
    }
    return surface;
}

}  // namespace art
