/*
 * Paints a sprite's picture from simple shapes, choosing them by the words and digits in the
 * sprite's name. PaintKind is the way in: icons go to PaintIcon, then come figures, pickups and
 * resource piles, and last the ordered table in Rules, where the first matching name part decides;
 * false means that no painter here took the name. The painters share one Pen and work in fractions
 * of the picture, with y growing downwards. Later shapes cover earlier ones, so the order of calls
 * inside a painter is its depth order. Quests hand a painter of the finished thing to Staged,
 * which reveals it from the ground up.
 */
#include "Kinds.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace art {

namespace {

// ---- palettes ----

namespace pal {
// Channels run from 0 to 1. Painters take their lights and darks from these colours through Shade,
// so a change to one entry also moves the trims, seams and shaded sides derived from it in many
// pictures.
constexpr Rgb timber{0.58f, 0.4f, 0.22f};
constexpr Rgb timberDark{0.38f, 0.25f, 0.13f};
constexpr Rgb plaster{0.94f, 0.89f, 0.76f};
constexpr Rgb stone{0.64f, 0.64f, 0.66f};
constexpr Rgb stoneDark{0.42f, 0.42f, 0.46f};
constexpr Rgb tile{0.74f, 0.27f, 0.18f};
constexpr Rgb thatch{0.84f, 0.7f, 0.36f};
constexpr Rgb leaf{0.3f, 0.63f, 0.25f};
constexpr Rgb leafDark{0.18f, 0.44f, 0.17f};
constexpr Rgb water{0.3f, 0.58f, 0.9f};
constexpr Rgb waterDark{0.17f, 0.37f, 0.68f};
constexpr Rgb soil{0.47f, 0.32f, 0.19f};
constexpr Rgb gold{0.97f, 0.8f, 0.2f};
constexpr Rgb iron{0.36f, 0.37f, 0.42f};
constexpr Rgb white{0.97f, 0.97f, 0.95f};
constexpr Rgb black{0.08f, 0.07f, 0.07f};
constexpr Rgb glass{0.98f, 0.92f, 0.55f};
constexpr Rgb skin{0.96f, 0.8f, 0.64f};
constexpr Rgb fire{0.98f, 0.5f, 0.1f};
constexpr Rgb red{0.84f, 0.18f, 0.16f};
constexpr Rgb murk{0.35f, 0.4f, 0.2f};
}  // namespace pal

// ---- reading the name ----

// The number right after `after` in the name, else -1.
int NumberAfter(const std::string& n, const char* after) {
    // The first place where the word occurs decides, and a digit must follow it directly:
    // "obst_bridge04_right" asked for "bridge" gives 4. A word that is absent and a word with no
    // digit behind it both give -1, so callers that need a usable number wrap the result in
    // std::max or std::clamp.
    const auto at = n.find(after);
    if (at == std::string::npos) return -1;
    std::size_t i = at + std::char_traits<char>::length(after);
    if (i >= n.size() || !std::isdigit(static_cast<unsigned char>(n[i]))) return -1;
    int v = 0;
    while (i < n.size() && std::isdigit(static_cast<unsigned char>(n[i])))
        v = v * 10 + (n[i++] - '0');
    return v;
}

// The digits that end the name (or end it before a last "_word"), else -1.
int LastNumber(const std::string& n) {
    // Walks back to the last digit, then back over the run of digits it ends. "obst_stairs02_left"
    // gives 2, since whatever follows the digits is skipped, and a name without digits gives -1.
    // The run has to fit an int, because std::stoi throws on a larger one.
    std::size_t end = n.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(n[end - 1]))) --end;
    if (end == 0) return -1;
    std::size_t b = end;
    while (b > 0 && std::isdigit(static_cast<unsigned char>(n[b - 1]))) --b;
    return std::stoi(n.substr(b, end - b));
}

// A building's level 1 to 3 from its last digit.
int LevelOf(const std::string& n) {
    const int v = LastNumber(n);
    // A number outside 1 to 3 becomes 1 and is not clamped to the nearest level: "house04" gives
    // 1, and so does a name with no digits, where LastNumber returns -1. House relies on this
    // range when it indexes its three-entry tables with level - 1.
    return v >= 1 && v <= 3 ? v : 1;
}

bool Broken(const std::string& n) {
    // Damage is spelled in several ways in the names. "_destroy" already takes in "_destroyed";
    // the plain "destroyed" adds names that have the word without an underscore before it. Farm,
    // Well and Bridge do not call this and look for their own words.
    return HasAny(n, "_broken", "_destroy", "destroyed", "burnen");
}

// ---- the vocabulary of pieces ----

void Shadow(Pen& p, float cx = 0.5f, float cy = 0.9f, float rx = 0.42f, float ry = 0.06f) {
    // The shadow is translucent, so it has to go down before the shapes that stand on it. The
    // defaults centre it on y 0.9, the ground line that the walls and doors of the buildings end
    // on, and spread it from x 0.08 to 0.92.
    p.Oval(cx, cy, rx, ry, pal::black, 0.22f);
}

// x0 and x1 are the wall's edges; the eaves reach 0.04 beyond them on both sides. `base` is the
// lower edge and `top` the ridge, so base is the larger number. The two course lines widen in step
// with the slope: for walls from 0.24 to 0.76 the roof is 0.6 wide, and the line a third of the
// way down is 0.2 wide, from 0.4 to 0.6.
void Gable(Pen& p, float x0, float x1, float base, float top, Rgb col) {
    p.Poly({{x0 - 0.04f, base}, {(x0 + x1) * 0.5f, top}, {x1 + 0.04f, base}}, col);
    p.Edge({{x0 - 0.04f, base}, {(x0 + x1) * 0.5f, top}, {x1 + 0.04f, base}}, Shade(col, 0.55f),
           0.015f);
    // Rows of tiles or thatch.
    for (int i = 1; i < 3; ++i) {
        const float t = static_cast<float>(i) / 3.0f;
        const float y = top + (base - top) * t;
        const float half = (x1 - x0 + 0.08f) * 0.5f * t;
        p.Line((x0 + x1) * 0.5f - half, y, (x0 + x1) * 0.5f + half, y, Shade(col, 0.75f), 0.01f);
    }
}

// A wall of planks (timber), of bricks (masonry) or plain plaster with a timber frame.
enum class Wall { Plaster, Planks, Bricks };
// y0 is the upper edge and y1 the lower one. The panel is laid first and the seams go over it in a
// darker shade of the same colour, so one colour argument is enough for planks and bricks. The
// plaster frame is the exception and uses the fixed dark timber colour.
void Walls(Pen& p, float x0, float y0, float x1, float y1, Rgb col, Wall kind) {
    p.Panel(x0, y0, x1 - x0, y1 - y0, col, 0.015f);
    const Rgb line = Shade(col, 0.72f);
    if (kind == Wall::Planks) {
        // Stopping 0.02 short of the right edge keeps the last seam from running into the panel's
        // border.
        for (float x = x0 + 0.06f; x < x1 - 0.02f; x += 0.07f) p.Line(x, y0, x, y1, line, 0.008f);
    } else if (kind == Wall::Bricks) {
        int row = 0;
        for (float y = y0 + 0.06f; y < y1; y += 0.06f, ++row) {
            p.Line(x0, y, x1, y, line, 0.007f);
            // Joints start 0.08 from the left edge in even rows and 0.04 in odd ones, so they do
            // not line up from course to course. Each runs from its own course line up to the one
            // above, which is why the row counter has to move together with y.
            for (float x = x0 + (row % 2 ? 0.04f : 0.08f); x < x1; x += 0.09f)
                p.Line(x, y - 0.06f, x, y, line, 0.006f);
        }
    } else {
        p.Line(x0, y0 + (y1 - y0) * 0.35f, x1, y0 + (y1 - y0) * 0.35f, pal::timberDark, 0.012f);
        p.Line(x0 + 0.02f, y0, x0 + 0.02f, y1, pal::timberDark, 0.014f);
        p.Line(x1 - 0.02f, y0, x1 - 0.02f, y1, pal::timberDark, 0.014f);
    }
}

// cx is the middle of the door and `bottom` its sill. The oval is centred on the upper edge of the
// box and makes the arch, so the door ends higher than h alone says: with w 0.12, h 0.16 and the
// sill at 0.9, the box ends at 0.74 and the arch at about 0.70.
void Door(Pen& p, float cx, float bottom, float w, float h, Rgb col = pal::timberDark) {
    p.Box(cx - w * 0.5f, bottom - h, w, h, col);
    p.Oval(cx, bottom - h, w * 0.5f, w * 0.35f, col);
    p.Dot(cx + w * 0.25f, bottom - h * 0.45f, 0.012f, pal::gold);
}

// Unlike Door, this takes the upper left corner. The glazing bars are drawn after the pane and
// cross at its middle. `light` is the colour of the pane, by default a lit yellow; the alchemy lab
// passes a green one.
void Window(Pen& p, float x, float y, float w, float h, Rgb light = pal::glass) {
    p.Panel(x, y, w, h, light, 0.012f);
    p.Line(x + w * 0.5f, y, x + w * 0.5f, y + h, pal::timberDark, 0.01f);
    p.Line(x, y + h * 0.5f, x + w, y + h * 0.5f, pal::timberDark, 0.01f);
}

// A direction in picture fractions for an angle in degrees, a length in heights.
SDL_FPoint Toward(Pen& p, float cx, float cy, float deg, float len) {
    // The factor turns degrees into radians. Because y grows downwards, angles turn clockwise on
    // the picture: 0 points right, 90 down, 270 up. The x part is divided by the aspect so that
    // points at one length form a true circle in a picture that is not square: at aspect 2 a
    // length of 0.3 gives 0.15 across but 0.3 down. With a centre of (0, 0) the result is a bare
    // offset, as Sails uses it.
    const float a = deg * 0.0174533f;
    return {cx + std::cos(a) * len / p.aspect(), cy + std::sin(a) * len};
}

// Four lattice sails about a hub.
void Sails(Pen& p, float cx, float cy, float r, float turn, Rgb cloth) {
    // Each arm stands 90 degrees from the last, beginning at `turn`. The cloth starts 18% of the
    // way out, so the hub stays clear, and widens from 0.6 of `side` at the inner end to the whole
    // of it at the tip. `side` is an offset at right angles to the arm, found once per arm and
    // added to the points along it.
    for (int k = 0; k < 4; ++k) {
        const float a = turn + 90.0f * static_cast<float>(k);
        const SDL_FPoint tip = Toward(p, cx, cy, a, r);
        const SDL_FPoint in = Toward(p, cx, cy, a, r * 0.18f);
        const SDL_FPoint side = Toward(p, 0, 0, a + 90.0f, r * 0.26f);
        p.Poly({{in.x, in.y},
                {tip.x, tip.y},
                {tip.x + side.x, tip.y + side.y},
                {in.x + side.x * 0.6f, in.y + side.y * 0.6f}},
               cloth);
        p.Line(cx, cy, tip.x, tip.y, pal::timberDark, 0.018f);
        for (int j = 1; j < 4; ++j) {
            // The laths sit at 0.385, 0.59 and 0.795 of the arm's length, leaving both ends of the
            // cloth free. Their own length grows with t to follow the widening cloth.
            const float t = 0.18f + 0.82f * static_cast<float>(j) / 4.0f;
            const SDL_FPoint a0 = Toward(p, cx, cy, a, r * t);
            p.Line(a0.x, a0.y, a0.x + side.x * (0.6f + 0.4f * t), a0.y + side.y * (0.6f + 0.4f * t),
                   Shade(cloth, 0.7f), 0.008f);
        }
    }
    p.Dot(cx, cy, 0.035f, pal::timberDark);
}

// A spoked wheel.
void Wheel(Pen& p, float cx, float cy, float r, Rgb col) {
    // The rim is a ring of 16 short chords, 22.5 degrees apart. Each of the four spoke lines below
    // runs right through the hub to the far side, so the wheel shows eight spokes. Line widths are
    // shares of r, which lets the same shape serve as a cart wheel, a valve, a finger ring and a
    // shield's rim.
    for (int k = 0; k < 16; ++k) {
        const SDL_FPoint a = Toward(p, cx, cy, 22.5f * static_cast<float>(k), r);
        const SDL_FPoint b = Toward(p, cx, cy, 22.5f * static_cast<float>(k + 1), r);
        p.Line(a.x, a.y, b.x, b.y, col, r * 0.22f);
    }
    for (int k = 0; k < 4; ++k) {
        const SDL_FPoint a = Toward(p, cx, cy, 45.0f * static_cast<float>(k), r);
        const SDL_FPoint b = Toward(p, cx, cy, 45.0f * static_cast<float>(k) + 180.0f, r);
        p.Line(a.x, a.y, b.x, b.y, col, r * 0.12f);
    }
    p.Dot(cx, cy, r * 0.2f, Shade(col, 0.7f));
}

// A round saw: a toothed steel disc.
void SawBlade(Pen& p, float cx, float cy, float r) {
    std::vector<SDL_FPoint> teeth;
    // Points stand 10 degrees apart, alternating between the full radius and 84% of it, so the 36
    // points make 18 teeth. The outline needs an even number of points, or two short ones or two
    // long ones would meet where it closes.
    for (int k = 0; k < 36; ++k) {
        const float len = k % 2 ? r * 0.84f : r;
        teeth.push_back(Toward(p, cx, cy, 10.0f * static_cast<float>(k), len));
    }
    p.PolyV(teeth, {0.78f, 0.8f, 0.84f});
    const SDL_FPoint c = {cx, cy};
    p.Oval(c.x, c.y, r * 0.55f / p.aspect(), r * 0.55f, {0.88f, 0.9f, 0.93f});
    p.Dot(cx, cy, r * 0.18f, pal::iron);
    p.Line(cx - r * 0.3f / p.aspect(), cy - r * 0.3f, cx + r * 0.2f / p.aspect(), cy - r * 0.45f,
           pal::white, 0.01f);
}

// A log's end: bark ring, pale wood, a year ring.
void LogEnd(Pen& p, float cx, float cy, float r) {
    // r is measured in picture heights; dividing it by the aspect for the horizontal radius keeps
    // the log round in a wide or narrow picture. The ovals shrink from bark to core and have to be
    // drawn in that order.
    p.Oval(cx, cy, r / p.aspect(), r, pal::timberDark);
    p.Oval(cx, cy, r * 0.78f / p.aspect(), r * 0.78f, {0.86f, 0.7f, 0.46f});
    p.Oval(cx, cy, r * 0.4f / p.aspect(), r * 0.4f, {0.74f, 0.56f, 0.34f});
    p.Dot(cx, cy, r * 0.08f, pal::timberDark);
}

// A pile of logs seen end on: rows of `bottom`, bottom - 1, ... logs.
void LogPile(Pen& p, float x0, float bottom, float r, int rows) {
    // Each row has one log fewer than the row below and is shifted by one radius, so its logs lie
    // over the hollows; rows rise by 1.7 radii and not 2, which makes them nestle. With x0 0.34,
    // bottom 0.78, r 0.05, two rows and aspect 1, the lower logs centre on x 0.39 and 0.49 at y
    // 0.73, the upper one on 0.44 at 0.645.
    for (int row = 0; row < rows; ++row) {
        const int count = rows - row;
        for (int i = 0; i < count; ++i) {
            const float x = x0 + (static_cast<float>(row) + 2.0f * static_cast<float>(i) + 1.0f) *
                                     r / p.aspect();
            LogEnd(p, x, bottom - r - static_cast<float>(row) * r * 1.7f, r);
        }
    }
}

// A felled trunk lying along the ground from (x0, y) to (x1, y).
void Trunk(Pen& p, float x0, float x1, float y, float r) {
    // The trunk is one thick line of width 2r, so the log end of radius r, drawn last at x1,
    // closes it exactly. The lighter line above the middle gives it a round look. x0 is the left
    // end and must be the smaller, since the bark marks are stepped from x0 towards x1.
    p.Line(x0, y, x1, y, pal::timber, r * 2.0f);
    p.Line(x0, y - r * 0.5f, x1, y - r * 0.5f, Shade(pal::timber, 1.2f), r * 0.3f);
    for (float x = x0 + 0.1f; x < x1 - 0.05f; x += 0.14f)
        p.Line(x, y - r * 0.8f, x + 0.05f, y + r * 0.6f, pal::timberDark, 0.008f);
    LogEnd(p, x1, y, r);
}

// A cut stone block with its top and side faces.
void Block(Pen& p, float x, float y, float s, Rgb col) {
    // x and y are the upper left corner of the front face, s its width; its height is s times the
    // aspect, so the front is square on the picture. The top and side faces lean right and up by
    // 0.3 s, so a block takes more room than s: at x 0.1 and s 0.28 the front ends at 0.38 and the
    // side at 0.464. Leave that space, or let the next block cover it.
    const float d = s * 0.3f;
    p.Poly({{x, y}, {x + d, y - d}, {x + s + d, y - d}, {x + s, y}}, Shade(col, 1.18f));
    p.Poly({{x + s, y},
            {x + s + d, y - d},
            {x + s + d, y + s * p.aspect() - d},
            {x + s, y + s * p.aspect()}},
           Shade(col, 0.72f));
    p.Panel(x, y, s, s * p.aspect(), col, 0.01f);
}

// A rough boulder, its outline jittered by the seed.
void Rock(Pen& p, float cx, float cy, float rx, float ry, Rgb col, std::uint32_t seed) {
    std::vector<SDL_FPoint> pts;
    // Nine points go round the centre, 40 degrees apart. Each takes its own three bits of the
    // seed, which give 0 to 7 and so a radius between 0.78 and 1 of the full one; together they
    // use the low 27 bits. The same seed gives the same outline, and callers shift one hash by
    // different amounts to get neighbours that differ.
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i) / 9.0f * 6.2831853f;
        const float k = 0.78f + 0.22f * static_cast<float>((seed >> (i * 3)) & 7) / 7.0f;
        // A positive sine is the lower half, since y grows downwards. It is flattened to 70%, so
        // the boulder sits on the ground and does not look like a ball.
        pts.push_back({cx + rx * k * std::cos(t),
                       cy + ry * k * std::sin(t) * (std::sin(t) > 0 ? 0.7f : 1.0f)});
    }
    p.PolyV(pts, col);
    p.Oval(cx - rx * 0.25f, cy - ry * 0.35f, rx * 0.35f, ry * 0.2f, Shade(col, 1.25f));
    std::vector<SDL_FPoint> rim;
    // Outline belongs to the canvas and not to the pen, so the points and the line width are
    // converted with P and Px first; the fractions would mean nothing to it.
    for (const SDL_FPoint& q : pts) rim.push_back(p.P(q.x, q.y));
    p.canvas().Outline(rim, Shade(col, 0.5f), p.Px(0.015f));
}

// A pool with a rim and ripples.
void Pool(Pen& p, float cx, float cy, float rx, float ry, Rgb col = pal::water) {
    // The dark oval is the rim and the lighter one the water. The water is a little flatter and
    // moved up by 5% of ry, which leaves 0.23 ry of rim at the near side and 0.13 ry at the far
    // side, so the pool seems to be seen from above. The two ripples are placed relative to the
    // radii and scale with the pool.
    p.Oval(cx, cy, rx, ry, Shade(col, 0.65f));
    p.Oval(cx, cy - ry * 0.05f, rx * 0.9f, ry * 0.82f, col);
    p.Line(cx - rx * 0.5f, cy - ry * 0.2f, cx - rx * 0.1f, cy - ry * 0.2f, Shade(col, 1.4f),
           0.012f);
    p.Line(cx + rx * 0.1f, cy + ry * 0.25f, cx + rx * 0.5f, cy + ry * 0.25f, Shade(col, 1.4f),
           0.012f);
}

// A band of river from left to right between two heights.
void River(Pen& p, float y0, float y1, Rgb col = pal::water) {
    // The band crosses the whole width, so banks and bridges are painted after it. y0 is the far
    // bank, where a darker strip gives the edge some depth. The four ripples alternate between two
    // heights inside the band.
    p.Box(0, y0, 1, y1 - y0, col);
    p.Box(0, y0, 1, 0.03f, Shade(col, 0.7f));
    for (int i = 0; i < 4; ++i) {
        const float x = 0.08f + 0.24f * static_cast<float>(i);
        const float y = y0 + (y1 - y0) * (i % 2 ? 0.7f : 0.4f);
        p.Line(x, y, x + 0.1f, y, Shade(col, 1.35f), 0.012f);
    }
}

// A leafy crown of overlapping puffs.
void Crown(Pen& p, float cx, float cy, float r, Rgb col) {
    // cy is the middle of the crown and r its size in heights; rx is the same size across. The
    // puffs run from dark at the bottom to light at the top, with a small highlight on the upper
    // left, and each covers part of the one before, so changing their order loses the rounded
    // look.
    const float rx = r / p.aspect();
    p.Oval(cx, cy + r * 0.1f, rx * 1.05f, r * 0.9f, Shade(col, 0.7f));
    p.Oval(cx - rx * 0.45f, cy + r * 0.05f, rx * 0.6f, r * 0.6f, col);
    p.Oval(cx + rx * 0.45f, cy + r * 0.1f, rx * 0.6f, r * 0.58f, Shade(col, 0.9f));
    p.Oval(cx, cy - r * 0.3f, rx * 0.65f, r * 0.6f, Shade(col, 1.1f));
    p.Oval(cx - rx * 0.2f, cy - r * 0.45f, rx * 0.25f, r * 0.18f, Shade(col, 1.35f));
}

// A tree by its stage: 0 a seed in soil, 1 a sprout, 2 a sapling ... 6 a grown tree in fruit.
// A burnt one is charred black and grey.
void Tree(Pen& p, int stage, Rgb leaves, Rgb fruit, bool burnt) {
    // A burnt tree swaps bark and crown for greys here, and the shared drawing below then serves
    // both states. The `leaves` argument has no effect on a burnt tree, and its fruit is not drawn
    // either.
    const Rgb bark = burnt ? Rgb{0.15f, 0.12f, 0.1f} : pal::timber;
    const Rgb crown = burnt ? Rgb{0.35f, 0.33f, 0.3f} : leaves;
    p.Oval(0.5f, 0.9f, 0.3f, 0.06f, pal::soil);
    // Stage 0 and below is a seed on its mound. This also takes in the -1 that LastNumber returns
    // for a name without digits, so such a name still gets a picture.
    if (stage <= 0) {
        p.Oval(0.5f, 0.86f, 0.16f, 0.07f, Shade(pal::soil, 1.2f));
        p.Oval(0.5f, 0.83f, 0.04f, 0.03f, burnt ? pal::black : Rgb{0.6f, 0.45f, 0.2f});
        return;
    }
    if (stage == 1) {
        p.Line(0.5f, 0.9f, 0.5f, 0.65f, burnt ? bark : pal::leafDark, 0.03f);
        p.Oval(0.4f, 0.66f, 0.1f, 0.04f, crown);
        p.Oval(0.6f, 0.62f, 0.1f, 0.04f, Shade(crown, 1.15f));
        return;
    }
    // Stage 1 has returned above, so these formulas begin at 2. Trunk and crown grow together:
    // stage 2 has a trunk of 0.45 and a crown radius of 0.17 centred at y 0.45; stage 4 has 0.65
    // and 0.26, centred at 0.25. The trunk ends inside the crown, which is drawn after it and
    // hides the join.
    const float height = 0.25f + 0.1f * static_cast<float>(stage);  // trunk length
    const float r = 0.08f + 0.045f * static_cast<float>(stage);
    const float top = 0.9f - height;
    p.Line(0.5f, 0.9f, 0.5f, top + r * 0.5f, bark, 0.03f + 0.012f * static_cast<float>(stage));
    if (stage >= 4) p.Line(0.5f, top + r, 0.38f, top + r * 0.5f, bark, 0.03f);
    Crown(p, 0.5f, top, r, crown);
    // Embers replace the fruit, one for each stage, dotted from left to right at two alternating
    // heights. The return keeps a burnt tree from bearing fruit as well.
    if (burnt) {
        for (int i = 0; i < stage; ++i)
            p.Dot(0.38f + 0.05f * static_cast<float>(i), top + r * (i % 2 ? 0.2f : -0.1f), 0.02f,
                  pal::fire);
        return;
    }
    // Fruit comes late: none up to stage 4, four pieces at stage 5, seven from stage 6 on. The
    // step of 2.4 radians between them is about 137.5 degrees, which scatters them round the crown
    // without two landing on the same spot.
    const int fruits = stage >= 6 ? 7 : stage == 5 ? 4 : 0;
    for (int i = 0; i < fruits; ++i) {
        const float a = static_cast<float>(i) * 2.4f;
        p.Dot(0.5f + std::cos(a) * r * 0.6f / p.aspect(), top + std::sin(a) * r * 0.55f, 0.03f,
              fruit);
    }
}

// A fir of stacked tiers.
void Fir(Pen& p, Rgb col, bool decorated) {
    p.Box(0.46f, 0.78f, 0.08f, 0.14f, pal::timberDark);
    // Tiers go from the bottom up, each 0.09 narrower on either side and a little lighter. A tier
    // is 0.3 tall but the next starts 0.2 higher, so it covers the tip of the one below; their
    // bases lie at 0.8, 0.6 and 0.4, and the top tip at 0.1. The ornaments come after the tiers to
    // lie on them.
    for (int t = 0; t < 3; ++t) {
        const float y = 0.8f - 0.2f * static_cast<float>(t);
        const float half = 0.36f - 0.09f * static_cast<float>(t);
        p.Poly({{0.5f - half, y}, {0.5f, y - 0.3f}, {0.5f + half, y}},
               Shade(col, 0.85f + 0.1f * static_cast<float>(t)));
    }
    if (!decorated) return;
    const Rgb balls[3] = {pal::red, pal::gold, {0.3f, 0.5f, 0.95f}};
    for (int i = 0; i < 7; ++i)
        p.Dot(0.32f + 0.06f * static_cast<float>(i), 0.72f - 0.08f * static_cast<float>(i % 4),
              0.025f, balls[i % 3]);
    p.Dot(0.5f, 0.18f, 0.04f, pal::gold);
}

// Flames rising from a base point.
void Flame(Pen& p, float cx, float base, float s) {
    // `base` is the foot of the flame and s its size: the highest tongue reaches 1.5 s above the
    // foot and the whole is s wide. The forge's flame with base 0.2 and s 0.09 so ends at 0.065.
    // The smaller gold flame must come second, or the orange one would hide it.
    p.Poly({{cx - s * 0.5f, base},
            {cx - s * 0.35f, base - s * 0.9f},
            {cx - s * 0.05f, base - s * 0.6f},
            {cx + s * 0.05f, base - s * 1.5f},
            {cx + s * 0.3f, base - s * 0.8f},
            {cx + s * 0.5f, base}},
           pal::fire);
    p.Poly({{cx - s * 0.25f, base}, {cx, base - s * 0.8f}, {cx + s * 0.25f, base}}, pal::gold);
}

void Smoke(Pen& p, float cx, float y, float s) {
    // Three puffs rise from y, one s apart, with the middle one pushed to the right so that the
    // column wavers. At 0.7 opacity the picture behind still shows through.
    for (int i = 0; i < 3; ++i)
        p.Oval(cx + s * 0.3f * static_cast<float>(i % 2), y - s * static_cast<float>(i), s * 0.4f,
               s * 0.3f, {0.6f, 0.6f, 0.62f}, 0.7f);
}

void Sparkle(Pen& p, float cx, float cy, float s, Rgb col = {1.0f, 0.97f, 0.7f}) {
    // Eight points alternate between tips at distance s and waist points at 0.2 s, which makes a
    // four-pointed star. The horizontal distances use sx, so the arms look equally long in a
    // picture that is not square.
    const float sx = s / p.aspect();
    p.Poly({{cx - sx, cy},
            {cx - sx * 0.2f, cy - s * 0.2f},
            {cx, cy - s},
            {cx + sx * 0.2f, cy - s * 0.2f},
            {cx + sx, cy},
            {cx + sx * 0.2f, cy + s * 0.2f},
            {cx, cy + s},
            {cx - sx * 0.2f, cy + s * 0.2f}},
           col);
}

// Poles and boards of a site still at work, over the top of the picture.
void Scaffold(Pen& p, float x0, float x1, float y0, float y1) {
    // y0 is the upper end. The first board lies 0.08 below it and the others follow 0.14 apart, so
    // a scaffold shorter than 0.08 would have poles and a brace but no boards. It is meant to go
    // over the building, so it is called after it.
    const Rgb wood{0.8f, 0.65f, 0.4f};
    p.Line(x0, y0, x0, y1, wood, 0.022f);
    p.Line(x1, y0, x1, y1, wood, 0.022f);
    for (float y = y0 + 0.08f; y < y1; y += 0.14f) p.Line(x0, y, x1, y, wood, 0.018f);
    p.Line(x0, y0 + 0.08f, x1, y1, Shade(wood, 0.85f), 0.012f);
}

// Stage pips: k of n filled.
void Pips(Pen& p, int k, int n) {
    for (int i = 0; i < n; ++i) {
        // The row is centred on 0.5 whatever n is: five pips stand at 0.3, 0.4, 0.5, 0.6 and 0.7.
        // The first k are gold and the others grey; k needs no clamping, as a larger one simply
        // fills the row. The pips lie at y 0.955, below the ground line of the quest pictures.
        const float x = 0.5f + (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * 0.1f;
        p.Dot(x, 0.955f, 0.03f, pal::black, 0.6f);
        p.Dot(x, 0.955f, 0.022f, i < k ? pal::gold : Rgb{0.55f, 0.55f, 0.55f});
    }
}

void Crack(Pen& p) {
    // The crack has a fixed place, from about x 0.32 to 0.6 and y 0.35 to 0.84. It therefore suits
    // pictures whose body covers the middle, and it has to be drawn after that body.
    p.Line(0.32f, 0.35f, 0.45f, 0.52f, pal::black, 0.02f);
    p.Line(0.45f, 0.52f, 0.4f, 0.66f, pal::black, 0.02f);
    p.Line(0.4f, 0.66f, 0.58f, 0.84f, pal::black, 0.02f);
    p.Line(0.45f, 0.52f, 0.6f, 0.5f, pal::black, 0.014f);
}

// Little eyes, looking ahead.
void Eyes(Pen& p, float cx, float cy, float gap, float r, Rgb col = pal::black) {
    // `gap` is the distance from the middle to one eye, so the eyes are two gaps apart. The whites
    // are 1.6 times the pupil and are both laid before the pupils. `col` colours the pupils; the
    // trolls, the gremlin and the mimic pass red.
    p.Dot(cx - gap, cy, r * 1.6f, pal::white);
    p.Dot(cx + gap, cy, r * 1.6f, pal::white);
    p.Dot(cx - gap, cy, r, col);
    p.Dot(cx + gap, cy, r, col);
}

// ---- houses: the kind by its walls, roof and sign; the level by its size ----

void Cross(Pen& p, float cx, float cy, float s, Rgb col) {
    p.Box(cx - s * 0.18f, cy - s * 0.5f, s * 0.36f, s, col);
    p.Box(cx - s * 0.5f / p.aspect(), cy - s * 0.18f, s / p.aspect(), s * 0.36f, col);
}

void Gear(Pen& p, float cx, float cy, float r, Rgb col) {
    std::vector<SDL_FPoint> pts;
    // Sixteen points alternate between the full radius and three quarters of it, which makes eight
    // teeth. The extra 11 degrees turn the gear a little, so that no tooth points straight right
    // or straight up.
    for (int k = 0; k < 16; ++k)
        pts.push_back(
            Toward(p, cx, cy, 22.5f * static_cast<float>(k) + 11.0f, k % 2 ? r * 0.75f : r));
    p.PolyV(pts, col);
    p.Dot(cx, cy, r * 0.3f, Shade(col, 0.5f));
}

void House(Pen& p, const std::string& n) {
    // The healer's house has one size. Its name may carry no digit, as in "obj_healerhouse", and
    // LevelOf would then make it the small house of level 1, so level 2 is set here.
    const int level = Has(n, "healer") ? 2 : LevelOf(n);
    enum { Worker, Fire, Wizard, Jester, Healer, Workshop } kind = Worker;
    // These tests are not exclusive, and a later one overwrites an earlier one, the reverse of the
    // first-match order in Rules. A house with none of the words is a worker's.
    if (Has(n, "fireman")) kind = Fire;
    if (Has(n, "wizard")) kind = Wizard;
    if (Has(n, "humorist")) kind = Jester;
    if (Has(n, "healer")) kind = Healer;
    if (Has(n, "workshop")) kind = Workshop;
    // The tables are indexed by level - 1, which LevelOf keeps within 0 to 2. The house grows in
    // both directions: at level 1 it is 0.52 wide with its wall top at 0.56, at level 3 it is 0.8
    // wide with the wall top at 0.36. The ground line at 0.9 is shared by the three levels.
    const float x0s[3] = {0.24f, 0.16f, 0.1f}, x1s[3] = {0.76f, 0.84f, 0.9f};
    const float wallTop[3] = {0.56f, 0.48f, 0.36f}, roofTop[3] = {0.28f, 0.16f, 0.06f};
    const float x0 = x0s[level - 1], x1 = x1s[level - 1];
    float top = wallTop[level - 1];
    const float roof = roofTop[level - 1];
    Rgb wall = pal::plaster, roofCol = pal::tile;
    Wall style = Wall::Plaster;
    // A kind that sets no style here, such as the jester's or the healer's, keeps the plaster
    // walls with their timber frame. In the default case the worker's house shows its progress in
    // the roof: thatch at level 1, tiles above.
    switch (kind) {
        case Fire:
            wall = {0.78f, 0.3f, 0.22f}, roofCol = {0.3f, 0.3f, 0.34f}, style = Wall::Bricks;
            break;
        case Wizard:
            wall = {0.45f, 0.4f, 0.75f}, roofCol = {0.3f, 0.15f, 0.5f}, style = Wall::Bricks;
            break;
        case Jester:
            wall = {0.98f, 0.85f, 0.35f}, roofCol = pal::red;
            break;
        case Healer:
            wall = pal::white, roofCol = {0.2f, 0.6f, 0.55f};
            break;
        case Workshop:
            wall = pal::timber, roofCol = pal::stoneDark, style = Wall::Planks;
            break;
        default:
            roofCol = level == 1 ? pal::thatch : pal::tile;
            break;
    }
    Shadow(p);
    // The chimney goes in before the walls and the roof, so they hide its lower end. The wizard's
    // house has none, because its roof narrows to a point.
    if (level >= 2 && kind != Wizard)
        p.Box(x1 - 0.2f, roof + 0.06f, 0.07f, 0.2f, pal::stoneDark);  // chimney
    Walls(p, x0, top, x1, 0.9f, wall, style);
    if (level == 3) p.Line(x0, 0.62f, x1, 0.62f, Shade(wall, 0.6f), 0.015f);
    if (kind == Wizard) {
        // A tall pointed roof with a moon and stars.
        p.Poly({{x0 - 0.03f, top + 0.02f}, {0.5f, roof - 0.04f}, {x1 + 0.03f, top + 0.02f}},
               roofCol);
        // The moon is a gold disc with a slightly smaller disc in the roof's colour laid over it,
        // a little up and to the right, which leaves a crescent at the lower left. The second disc
        // has to match roofCol, or it would show as a spot.
        p.Dot(0.46f, top - (top - roof) * 0.4f, 0.05f, pal::gold);
        p.Dot(0.48f, top - (top - roof) * 0.43f, 0.045f, roofCol);
        Sparkle(p, 0.56f, top - (top - roof) * 0.2f, 0.035f, pal::gold);
        Sparkle(p, 0.5f, roof + 0.02f, 0.03f, pal::gold);
    } else if (kind == Jester) {
        // A roof of red and yellow wedges with bells.
        const float a = x0 - 0.04f, b = x1 + 0.04f;
        // Four triangles share the ridge point and split the eaves line evenly, red, gold, red,
        // gold from the left. The bells are placed after them on the ridge and on both ends of the
        // eaves.
        for (int i = 0; i < 4; ++i) {
            const float s0 = a + (b - a) * static_cast<float>(i) / 4.0f;
            const float s1 = a + (b - a) * static_cast<float>(i + 1) / 4.0f;
            p.Poly({{0.5f, roof}, {s0, top}, {s1, top}}, i % 2 ? pal::gold : pal::red);
        }
        p.Dot(0.5f, roof, 0.035f, pal::gold);
        p.Dot(a, top, 0.03f, pal::gold);
        p.Dot(b, top, 0.03f, pal::gold);
    } else {
        // The roof starts 0.02 below the top of the wall, so the two overlap and no gap shows
        // between them.
        Gable(p, x0, x1, top + 0.02f, roof, roofCol);
    }
    Door(p, 0.5f, 0.9f, 0.12f, level == 1 ? 0.16f : 0.2f,
         kind == Fire ? Rgb{0.2f, 0.2f, 0.22f} : pal::timberDark);
    // At level 3 the floor line lies at 0.62, so the ground floor windows go just under it at 0.66
    // and a second row is added at 0.44. Lower houses hang their windows 0.08 below the wall top.
    // The smallest worker's house has no windows at all.
    const float wy = level == 3 ? 0.66f : top + 0.08f;
    if (level >= 2 || kind != Worker) {
        Window(p, x0 + 0.05f, wy, 0.1f, 0.09f);
        Window(p, x1 - 0.15f, wy, 0.1f, 0.09f);
    }
    if (level == 3) {
        Window(p, x0 + 0.08f, 0.44f, 0.1f, 0.09f);
        Window(p, 0.45f, 0.44f, 0.1f, 0.09f);
        Window(p, x1 - 0.18f, 0.44f, 0.1f, 0.09f);
        p.Line(0.5f, roof, 0.5f, roof - 0.08f, pal::timberDark, 0.01f);
        p.Poly({{0.5f, roof - 0.08f}, {0.6f, roof - 0.06f}, {0.5f, roof - 0.04f}},
               Shade(roofCol, 1.3f));
    }
    // The kind's sign in the gable or on the wall.
    const float gy = top - (top - roof) * 0.35f;
    // gy lies 35% of the way from the wall top to the ridge; at level 1 that is 0.56 - 0.28 *
    // 0.35, or about 0.46. The sign comes last so that it lies on the finished roof. The wizard's
    // house falls to the default case, as its moon and stars are its sign.
    switch (kind) {
        case Fire:
            p.Poly({{0.45f, gy + 0.04f},
                    {0.47f, gy - 0.04f},
                    {0.53f, gy - 0.04f},
                    {0.55f, gy + 0.04f}},
                   pal::gold);
            p.Dot(0.5f, gy + 0.05f, 0.015f, pal::timberDark);
            p.Poly({{0.3f, 0.74f}, {0.34f, 0.66f}, {0.38f, 0.74f}}, pal::water);
            p.Dot(0.34f, 0.76f, 0.04f, pal::water);
            break;
        case Healer:
            Cross(p, 0.5f, gy + 0.02f, 0.09f, {0.15f, 0.7f, 0.3f});
            break;
        case Jester:
            p.Dot(0.5f, gy + 0.04f, 0.05f, pal::white);
            p.Line(0.47f, gy + 0.06f, 0.53f, gy + 0.06f, pal::red, 0.012f);
            Eyes(p, 0.5f, gy + 0.02f, 0.02f, 0.006f);
            break;
        case Workshop:
            Gear(p, 0.5f, gy + 0.03f, 0.06f, pal::iron);
            break;
        case Worker:
            p.Line(0.44f, gy + 0.08f, 0.56f, gy - 0.02f, pal::timberDark, 0.015f);
            p.Box(0.53f, gy - 0.04f, 0.06f, 0.04f, pal::iron);
            break;
        default:
            break;
    }
}

// ---- production buildings ----

// A stone tower with a cap and four big sails; its level shows in the sacks at its foot.
void Mill(Pen& p, const std::string& n) {
    // The tower itself is the same at each level. The level turns the sails, to 35, 45 or 55
    // degrees, and sets the number of sacks at the foot, one to three from x 0.74 to 0.88.
    const int level = LevelOf(n);
    Shadow(p);
    p.Poly({{0.34f, 0.9f}, {0.41f, 0.38f}, {0.59f, 0.38f}, {0.66f, 0.9f}}, pal::plaster);
    p.Edge({{0.34f, 0.9f}, {0.41f, 0.38f}, {0.59f, 0.38f}, {0.66f, 0.9f}},
           Shade(pal::plaster, 0.55f), 0.012f);
    for (float y = 0.5f; y < 0.88f; y += 0.1f)
        p.Line(0.37f, y, 0.63f, y, Shade(pal::plaster, 0.8f), 0.006f);
    Door(p, 0.5f, 0.9f, 0.1f, 0.14f);
    Window(p, 0.46f, 0.5f, 0.08f, 0.07f);
    p.Poly({{0.38f, 0.4f}, {0.5f, 0.2f}, {0.62f, 0.4f}}, pal::timberDark);
    // The sails go over the tower, the cap and the upper window, since they turn in front of the
    // building. The hub at 0.32 lies on the cap.
    Sails(p, 0.5f, 0.32f, 0.3f, 25.0f + 10.0f * static_cast<float>(level), {0.95f, 0.93f, 0.86f});
    for (int i = 0; i < level; ++i) {
        const float x = 0.74f + 0.07f * static_cast<float>(i);
        p.Oval(x, 0.84f, 0.045f, 0.065f, {0.88f, 0.8f, 0.62f});
        p.Line(x - 0.02f, 0.79f, x + 0.02f, 0.79f, pal::timberDark, 0.01f);
    }
}

// A plank shed, a big round saw in front and a pile of logs.
void Sawmill(Pen& p, const std::string& n) {
    // The level shows in the log pile alone: it has level + 1 rows, so 3, 6 or 10 logs. The pile
    // is drawn last and stands in front of the shed.
    const int level = LevelOf(n);
    Shadow(p);
    Walls(p, 0.08f, 0.46f, 0.6f, 0.9f, pal::timber, Wall::Planks);
    p.Poly({{0.03f, 0.48f}, {0.12f, 0.3f}, {0.56f, 0.3f}, {0.66f, 0.48f}},
           Shade(pal::timberDark, 1.1f));
    p.Box(0.2f, 0.6f, 0.24f, 0.3f, Shade(pal::timberDark, 0.6f));
    // The saw bench and blade.
    p.Box(0.58f, 0.72f, 0.36f, 0.06f, pal::timberDark);
    p.Line(0.62f, 0.78f, 0.62f, 0.9f, pal::timberDark, 0.02f);
    p.Line(0.9f, 0.78f, 0.9f, 0.9f, pal::timberDark, 0.02f);
    SawBlade(p, 0.76f, 0.6f, 0.2f);
    // This plank passes over the lower part of the blade, so the disc seems to cut up through it.
    // Drawn before the blade, it would look as if it lay behind.
    p.Line(0.6f, 0.71f, 0.94f, 0.71f, pal::timber, 0.04f);
    LogPile(p, 0.04f, 0.94f, 0.06f, level + 1);
}

// A grey cliff with its cut face, and squared blocks stacked in front of it.
void Quarry(Pen& p, const std::string& n) {
    const int level = LevelOf(n);
    Shadow(p, 0.5f, 0.9f, 0.46f, 0.07f);
    p.Poly({{0.04f, 0.82f},
            {0.1f, 0.35f},
            {0.28f, 0.18f},
            {0.5f, 0.26f},
            {0.7f, 0.12f},
            {0.92f, 0.3f},
            {0.96f, 0.82f}},
           pal::stoneDark);
    p.Poly({{0.3f, 0.8f}, {0.34f, 0.36f}, {0.66f, 0.32f}, {0.7f, 0.8f}}, Shade(pal::stone, 1.08f));
    for (int i = 0; i < 3; ++i) {
        const float y = 0.45f + 0.12f * static_cast<float>(i);
        p.Line(0.33f, y, 0.67f, y - 0.02f, Shade(pal::stone, 0.75f), 0.01f);
    }
    // Three, four or five blocks by level. The first three stand side by side at x 0.1, 0.3 and
    // 0.5; the rest form a second row, raised by 0.14 and moved by 0.1 so that they rest across
    // two blocks, at 0.2 and 0.4.
    const int blocks = 2 + level;
    for (int i = 0; i < blocks; ++i) {
        const int row = i < 3 ? 0 : 1;
        const float x =
            0.1f + 0.2f * static_cast<float>(row == 0 ? i : i - 3) + 0.1f * static_cast<float>(row);
        Block(p, x, 0.74f - 0.14f * static_cast<float>(row), 0.12f, {0.82f, 0.8f, 0.74f});
    }
    // A pick leaning on the face.
    p.Line(0.78f, 0.9f, 0.72f, 0.56f, pal::timber, 0.02f);
    p.Poly({{0.64f, 0.6f}, {0.73f, 0.54f}, {0.82f, 0.58f}, {0.73f, 0.57f}}, pal::iron);
}

// A hill with a timbered entrance, rails and a cart of gems.
void Mine(Pen& p, const std::string& n) {
    // The level decides the number of gems in the cart, three to five, and adds a lantern by the
    // entrance from level 2. A name without a digit, like the "rudnik" that MineSubject passes,
    // counts as level 1.
    const int level = LevelOf(n);
    Shadow(p, 0.5f, 0.9f, 0.46f, 0.07f);
    p.Oval(0.5f, 0.78f, 0.47f, 0.5f, {0.5f, 0.42f, 0.34f});
    p.Oval(0.36f, 0.48f, 0.12f, 0.07f, Shade(pal::stone, 0.9f));
    p.Oval(0.7f, 0.56f, 0.1f, 0.06f, Shade(pal::stone, 0.9f));
    p.Box(0, 0.9f, 1, 0.1f, {0, 0, 0}, 0);
    // The dark opening under its arch and frame.
    p.Box(0.38f, 0.6f, 0.24f, 0.3f, pal::black);
    // The oval sits on the upper edge of the black box and rounds it into an arch. The posts and
    // the beam follow, so the timber frames the dark opening and is not swallowed by it.
    p.Oval(0.5f, 0.6f, 0.12f, 0.1f, pal::black);
    p.Line(0.37f, 0.9f, 0.37f, 0.56f, pal::timber, 0.035f);
    p.Line(0.63f, 0.9f, 0.63f, 0.56f, pal::timber, 0.035f);
    p.Line(0.33f, 0.56f, 0.67f, 0.56f, pal::timber, 0.04f);
    p.Line(0.44f, 0.9f, 0.36f, 1.0f, pal::iron, 0.012f);
    p.Line(0.56f, 0.9f, 0.64f, 1.0f, pal::iron, 0.012f);
    // The cart.
    p.Poly({{0.7f, 0.76f}, {0.94f, 0.76f}, {0.9f, 0.88f}, {0.74f, 0.88f}}, pal::iron);
    // The gems are small triangles, drawn after the cart so that they stand out over its rim. The
    // hue moves on by 20 degrees for each one, beginning at 185.
    for (int i = 0; i < 2 + level; ++i)
        p.Poly({{0.73f + 0.05f * static_cast<float>(i), 0.77f},
                {0.75f + 0.05f * static_cast<float>(i), 0.68f},
                {0.77f + 0.05f * static_cast<float>(i), 0.77f}},
               FromHue(185.0f + 20.0f * static_cast<float>(i), 0.6f, 0.95f));
    p.Dot(0.76f, 0.9f, 0.025f, pal::black);
    p.Dot(0.88f, 0.9f, 0.025f, pal::black);
    if (level >= 2) {
        p.Line(0.3f, 0.64f, 0.3f, 0.56f, pal::iron, 0.01f);
        p.Dot(0.3f, 0.66f, 0.03f, pal::glass);
    }
}

// A field of furrows in its crop; a destroyed one lies bare with a broken fence.
void Farm(Pen& p, const std::string& n) {
    // The starting value matches no crop on purpose of the tests below: a name with no crop word
    // reaches the final else and gets a field of small green dots. In the loop a later word
    // replaces an earlier one.
    std::string crop = "norn";
    for (const char* c : {"strawberry", "corn", "grapes", "pumpkin", "destroyed"})
        if (Has(n, c)) crop = c;
    if (Has(n, "obj_farm")) {
        const char* byNumber[4] = {"strawberry", "corn", "grapes", "pumpkin"};
        // For the farm building the number picks the crop and overrides the word found above: 1 is
        // strawberry, 2 corn, 3 grapes, 4 pumpkin, and 5 begins again. Adding 3 instead of
        // subtracting 1 keeps the index from going negative when LastNumber returns -1.
        crop = byNumber[(LastNumber(n) + 3) % 4];
    }
    const bool ruined = crop == "destroyed";
    const Rgb ground = ruined ? Rgb{0.55f, 0.48f, 0.4f} : pal::soil;
    p.Poly({{0.02f, 0.62f}, {0.3f, 0.36f}, {0.98f, 0.44f}, {0.74f, 0.94f}}, ground);
    for (int i = 1; i < 5; ++i) {
        // Each furrow joins a point on the field's left edge to the matching point on its right
        // edge. The factors are the differences between the corners: the left edge runs from
        // (0.02, 0.62) to (0.3, 0.36), the right one from (0.74, 0.94) to (0.98, 0.44). Moving a
        // corner of the field means changing them here too.
        const float t = static_cast<float>(i) / 5.0f;
        p.Line(0.02f + 0.28f * t, 0.62f - 0.26f * t, 0.74f + 0.24f * t, 0.94f - 0.5f * t,
               Shade(ground, 0.7f), 0.012f);
    }
    // The fence at the back.
    for (int i = 0; i < 6; ++i) {
        // The posts follow the back edge, which drops slightly to the right. On a ruined farm
        // every second post lies flat and the rail is left out.
        const float x = 0.3f + 0.12f * static_cast<float>(i),
                    y = 0.36f + 0.014f * static_cast<float>(i);
        if (ruined && i % 2) {
            p.Line(x, y, x + 0.06f, y - 0.03f, pal::timberDark, 0.016f);
            continue;
        }
        p.Line(x, y, x, y - 0.1f, pal::timberDark, 0.016f);
    }
    if (!ruined) p.Line(0.3f, 0.31f, 0.9f, 0.38f, pal::timber, 0.012f);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Three rows of four plants follow the slant of the field. Nearer rows have a larger t
            // and so move left: the first plant of the back row stands at about (0.38, 0.42), that
            // of the front row at (0.27, 0.70). Rows run from back to front, so nearer plants
            // cover those behind them.
            const float t = (static_cast<float>(r) + 0.7f) / 3.6f;
            const float x = 0.14f + 0.19f * static_cast<float>(c) + 0.2f * (1.0f - t) + 0.08f;
            const float y =
                0.5f + 0.14f * static_cast<float>(r) + 0.02f * static_cast<float>(c) - 0.08f;
            if (crop == "corn") {
                p.Line(x, y + 0.06f, x, y - 0.14f, {0.45f, 0.62f, 0.2f}, 0.014f);
                p.Oval(x + 0.015f, y - 0.06f, 0.015f, 0.045f, pal::gold);
                p.Line(x, y - 0.02f, x - 0.04f, y - 0.08f, pal::leaf, 0.01f);
            } else if (crop == "grapes") {
                p.Line(x, y + 0.06f, x, y - 0.14f, pal::timberDark, 0.01f);
                p.Oval(x, y - 0.1f, 0.035f, 0.03f, pal::leaf);
                for (int k = 0; k < 3; ++k)
                    p.Dot(x - 0.01f + 0.01f * static_cast<float>(k),
                          y - 0.05f + 0.02f * static_cast<float>(k % 2), 0.017f,
                          {0.5f, 0.2f, 0.6f});
            } else if (crop == "pumpkin") {
                p.Oval(x - 0.03f, y - 0.01f, 0.03f, 0.02f, pal::leaf);
                p.Oval(x, y, 0.04f, 0.035f, {0.95f, 0.55f, 0.12f});
                p.Line(x, y - 0.04f, x, y - 0.02f, pal::leafDark, 0.01f);
            } else if (crop == "strawberry") {
                p.Oval(x, y, 0.045f, 0.03f, pal::leaf);
                p.Dot(x - 0.015f, y + 0.005f, 0.016f, pal::red);
                p.Dot(x + 0.02f, y - 0.01f, 0.016f, pal::red);
            } else if (ruined) {
                p.Line(x, y + 0.03f, x + 0.03f, y - 0.04f, {0.45f, 0.38f, 0.25f}, 0.01f);
            } else {
                p.Dot(x, y, 0.01f, pal::leaf);
            }
        }
    }
}

// A market stall under a striped awning.
void Hall(Pen& p, const std::string&) {
    // The name is not read, as the stall has a single look. The parameter stays because the
    // painters named directly in Rules share the signature of KindFn.
    Shadow(p);
    p.Panel(0.14f, 0.62f, 0.72f, 0.26f, pal::timber);
    p.Line(0.16f, 0.62f, 0.16f, 0.3f, pal::timberDark, 0.02f);
    p.Line(0.84f, 0.62f, 0.84f, 0.3f, pal::timberDark, 0.02f);
    for (int i = 0; i < 6; ++i) {
        // Six strips share the 0.8 of width between x 0.1 and 0.9, white and red in turn. The
        // middle point of each lower edge hangs 0.04 further down, which gives the awning its
        // scalloped hem.
        const float x = 0.1f + 0.8f * static_cast<float>(i) / 6.0f;
        p.Poly({{x, 0.24f},
                {x + 0.8f / 6.0f, 0.24f},
                {x + 0.8f / 6.0f, 0.36f},
                {x + 0.4f / 6.0f, 0.4f},
                {x, 0.36f}},
               i % 2 ? pal::white : pal::red);
    }
    p.Poly({{0.1f, 0.24f}, {0.5f, 0.1f}, {0.9f, 0.24f}}, pal::red);
    const Rgb goods[4] = {pal::red, pal::gold, pal::leaf, {0.95f, 0.55f, 0.12f}};
    for (int i = 0; i < 8; ++i)
        p.Dot(0.22f + 0.08f * static_cast<float>(i), 0.6f - 0.02f * static_cast<float>(i % 2),
              0.03f, goods[i % 4]);
    Block(p, 0.72f, 0.74f, 0.08f, pal::thatch);
}

// Dark stone, a chimney in flames and an anvil in front.
void MetalForge(Pen& p, const std::string&) {
    Shadow(p);
    // The chimney and its flame are laid before the roof, which then hides the chimney's foot. The
    // flame's base at 0.2 is just inside the chimney's upper edge at 0.18, so it seems to come out
    // of it.
    p.Box(0.66f, 0.18f, 0.1f, 0.3f, pal::stoneDark);
    Flame(p, 0.71f, 0.2f, 0.09f);
    Walls(p, 0.12f, 0.42f, 0.82f, 0.9f, {0.35f, 0.33f, 0.36f}, Wall::Bricks);
    p.Poly({{0.08f, 0.44f}, {0.2f, 0.3f}, {0.74f, 0.3f}, {0.86f, 0.44f}}, {0.22f, 0.2f, 0.24f});
    p.Box(0.2f, 0.6f, 0.22f, 0.3f, pal::black);
    p.Oval(0.31f, 0.78f, 0.08f, 0.06f, pal::fire);
    // The anvil.
    p.Poly({{0.52f, 0.72f}, {0.8f, 0.72f}, {0.76f, 0.78f}, {0.56f, 0.78f}}, pal::iron);
    p.Poly({{0.45f, 0.72f}, {0.52f, 0.7f}, {0.52f, 0.74f}}, pal::iron);
    p.Box(0.6f, 0.78f, 0.12f, 0.1f, Shade(pal::iron, 0.8f));
}

// Coloured flasks on a bench.
void Flask(Pen& p, float cx, float bottom, float s, Rgb liquid) {
    // `bottom` is the line the flask stands on and s its size. The stopper ends 1.2 s above that
    // line, so s 0.5 on 0.9 reaches up to 0.3. The liquid is a smaller oval inside the glass,
    // drawn after it, and leaves a pale edge of glass around it.
    p.Box(cx - s * 0.15f, bottom - s * 1.1f, s * 0.3f, s * 0.45f, {0.85f, 0.92f, 0.95f});
    p.Oval(cx, bottom - s * 0.35f, s * 0.45f / p.aspect(), s * 0.38f, {0.85f, 0.92f, 0.95f});
    p.Oval(cx, bottom - s * 0.3f, s * 0.38f / p.aspect(), s * 0.28f, liquid);
    p.Box(cx - s * 0.17f, bottom - s * 1.2f, s * 0.34f, s * 0.1f, pal::timberDark);
}

void AlchemyLab(Pen& p, const std::string& n) {
    Shadow(p);
    Walls(p, 0.24f, 0.4f, 0.76f, 0.9f, {0.5f, 0.62f, 0.55f}, Wall::Bricks);
    p.Oval(0.5f, 0.4f, 0.3f, 0.2f, {0.25f, 0.6f, 0.4f});
    p.Box(0.18f, 0.38f, 0.64f, 0.04f, Shade(pal::stoneDark, 0.9f));
    p.Dot(0.5f, 0.2f, 0.03f, pal::gold);
    Window(p, 0.44f, 0.52f, 0.12f, 0.12f, {0.6f, 0.95f, 0.6f});
    Flask(p, 0.14f, 0.92f, 0.16f, {0.3f, 0.9f, 0.4f});
    Flask(p, 0.86f, 0.92f, 0.14f, {0.85f, 0.3f, 0.8f});
    for (int i = 0; i < 3; ++i)
        p.Dot(0.86f + 0.02f * static_cast<float>(i % 2), 0.68f - 0.06f * static_cast<float>(i),
              0.015f, pal::white, 0.8f);
    // Damage adds a crack over the finished lab; the flasks and bubbles stay as they are.
    if (Broken(n)) Crack(p);
}

void HeavenForge(Pen& p, const std::string&) {
    p.Oval(0.5f, 0.8f, 0.42f, 0.1f, pal::white);
    p.Oval(0.3f, 0.74f, 0.2f, 0.1f, pal::white);
    p.Oval(0.68f, 0.74f, 0.2f, 0.1f, Shade(pal::white, 0.95f));
    // The gold shapes form an anvil, its horn to the left, and the two sparkles hang above it. The
    // three white ovals come first, so it rests on the cloud.
    p.Poly({{0.3f, 0.52f}, {0.74f, 0.52f}, {0.68f, 0.6f}, {0.36f, 0.6f}}, pal::gold);
    p.Poly({{0.2f, 0.52f}, {0.3f, 0.5f}, {0.3f, 0.55f}}, pal::gold);
    p.Box(0.44f, 0.6f, 0.16f, 0.12f, Shade(pal::gold, 0.8f));
    Sparkle(p, 0.24f, 0.3f, 0.06f);
    Sparkle(p, 0.78f, 0.36f, 0.05f);
}

// A staked plot with a rope and a signpost: a building goes here.
void BuildingPlace(Pen& p, const std::string&) {
    p.Oval(0.5f, 0.68f, 0.44f, 0.24f, {0.72f, 0.6f, 0.42f});
    p.Oval(0.5f, 0.66f, 0.38f, 0.18f, {0.78f, 0.66f, 0.48f});
    const SDL_FPoint stakes[4] = {{0.16f, 0.62f}, {0.5f, 0.46f}, {0.84f, 0.62f}, {0.5f, 0.86f}};
    // The stakes are listed in order round the plot, and the remainder leads from the last back to
    // the first, so the rope closes into a loop. Listed in another order, it would cross the plot.
    // The rope hangs 0.08 above the feet of stakes that are 0.1 tall, and the stakes are drawn
    // after it.
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint a = stakes[i], b = stakes[(i + 1) % 4];
        p.Line(a.x, a.y - 0.08f, b.x, b.y - 0.08f, {0.9f, 0.85f, 0.7f}, 0.008f);
    }
    for (const SDL_FPoint& s : stakes) p.Line(s.x, s.y, s.x, s.y - 0.1f, pal::timber, 0.02f);
    p.Line(0.64f, 0.72f, 0.64f, 0.46f, pal::timberDark, 0.02f);
    p.Panel(0.56f, 0.42f, 0.16f, 0.1f, pal::timber);
    p.Line(0.59f, 0.47f, 0.69f, 0.47f, pal::timberDark, 0.01f);
}

void Altar(Pen& p, const std::string& n) {
    const bool broken = Broken(n);
    Shadow(p);
    p.Box(0.3f, 0.58f, 0.4f, 0.3f, pal::stone);
    p.Panel(0.22f, 0.5f, 0.56f, 0.1f, Shade(pal::stone, 1.1f));
    for (int i = 0; i < 3; ++i)
        p.Dot(0.38f + 0.12f * static_cast<float>(i), 0.7f, 0.025f, {0.4f, 0.5f, 0.8f});
    // The stone table is shared. Whole, it carries a flame whose foot is on the table's upper
    // edge; broken, it has a crack and a fallen piece in place of the fire. The fixed seed gives
    // that piece the same outline for each altar.
    if (broken) {
        Crack(p);
        Rock(p, 0.8f, 0.86f, 0.08f, 0.05f, pal::stone, 77u);
    } else {
        Flame(p, 0.5f, 0.5f, 0.18f);
    }
}

// A well: a stone ring with water (or none, or dry and tumbled) under a little roof.
void Well(Pen& p, const std::string& n) {
    // The number is read from the part of the name before "_destroyed", or before "_nw" when the
    // first is absent, so digits after the state word do not count. When neither occurs, find
    // returns npos and substr takes the whole name. "watercolumn02_nw" gives 2 and so a ring
    // tinted towards hue 130; a name with no digits gives 0.
    const int variant = std::max(
        0, LastNumber(n.substr(0, n.find("_destroyed") != std::string::npos ? n.find("_destroyed")
                                                                            : n.find("_nw"))));
    const Rgb ring =
        Mix(pal::stone, FromHue(30.0f + 50.0f * static_cast<float>(variant), 0.35f, 0.75f), 0.4f);
    const bool destroyed = Has(n, "destroyed");
    const bool empty = Has(n, "_nw");
    Shadow(p, 0.5f, 0.9f, 0.36f, 0.06f);
    p.Box(0.22f, 0.6f, 0.56f, 0.28f, ring);
    p.Oval(0.5f, 0.88f, 0.28f, 0.04f, ring);
    p.Oval(0.5f, 0.6f, 0.28f, 0.08f, Shade(ring, 1.15f));
    // The opening turns black when the well is empty or destroyed. Further down the bucket follows
    // the same idea: blue with water, plain timber when empty.
    p.Oval(0.5f, 0.6f, 0.22f, 0.055f, empty || destroyed ? pal::black : pal::water);
    for (int i = 0; i < 4; ++i)
        p.Line(0.22f, 0.67f + 0.06f * static_cast<float>(i), 0.78f,
               0.67f + 0.06f * static_cast<float>(i), Shade(ring, 0.7f), 0.008f);
    // A tumbled well keeps the ring and gets a loose post, a fallen roof and a boulder. The return
    // is needed so that the standing posts, the roof and the bucket below are not drawn as well.
    if (destroyed) {
        p.Line(0.2f, 0.55f, 0.46f, 0.38f, pal::timberDark, 0.03f);
        p.Poly({{0.5f, 0.92f}, {0.62f, 0.76f}, {0.9f, 0.8f}, {0.8f, 0.94f}}, pal::tile);
        Rock(p, 0.12f, 0.9f, 0.07f, 0.05f, ring, 5u);
        Crack(p);
        return;
    }
    p.Line(0.26f, 0.6f, 0.26f, 0.24f, pal::timberDark, 0.03f);
    p.Line(0.74f, 0.6f, 0.74f, 0.24f, pal::timberDark, 0.03f);
    p.Poly({{0.16f, 0.28f}, {0.5f, 0.1f}, {0.84f, 0.28f}}, pal::tile);
    p.Line(0.26f, 0.32f, 0.74f, 0.32f, pal::timber, 0.02f);
    p.Line(0.5f, 0.32f, 0.5f, 0.44f, pal::black, 0.006f);
    p.Poly({{0.45f, 0.44f}, {0.55f, 0.44f}, {0.54f, 0.52f}, {0.46f, 0.52f}},
           empty ? pal::timber : pal::water);
    p.Edge({{0.45f, 0.44f}, {0.55f, 0.44f}, {0.54f, 0.52f}, {0.46f, 0.52f}}, pal::timberDark,
           0.01f);
}

// A ring of stones round a swirl of its colour; grey and still when off.
void Portal(Pen& p, const std::string& n) {
    // The starting grey is for a name without a colour word; if several occur, the last test that
    // matches wins. A disabled portal ignores the colour, and its stones darken too.
    Rgb swirl{0.75f, 0.75f, 0.78f};
    if (Has(n, "blue")) swirl = {0.25f, 0.5f, 1.0f};
    if (Has(n, "green")) swirl = {0.2f, 0.85f, 0.35f};
    if (Has(n, "violet")) swirl = {0.7f, 0.3f, 0.95f};
    const bool off = Has(n, "disabled");
    Shadow(p);
    p.Oval(0.5f, 0.5f, 0.38f, 0.42f, pal::stoneDark);
    p.Oval(0.5f, 0.5f, 0.3f, 0.34f, off ? Rgb{0.25f, 0.25f, 0.28f} : swirl);
    if (!off) {
        p.Oval(0.5f, 0.5f, 0.2f, 0.23f, Shade(swirl, 1.3f));
        p.Oval(0.52f, 0.48f, 0.1f, 0.12f, pal::white, 0.8f);
    }
    // Ten stones stand 36 degrees apart round the ring. They come after the swirl, so they cover
    // its outer edge.
    for (int k = 0; k < 10; ++k) {
        const SDL_FPoint q = Toward(p, 0.5f, 0.5f, 36.0f * static_cast<float>(k), 0.38f);
        p.Dot(q.x, q.y, 0.045f, off ? pal::stoneDark : Shade(pal::stone, 1.1f));
    }
    p.Box(0.2f, 0.86f, 0.6f, 0.06f, pal::stone);
}

void Lantern(Pen& p, const std::string& n) {
    const bool broken = Broken(n);
    Shadow(p, 0.5f, 0.92f, 0.2f, 0.04f);
    // The broken lantern is a picture of its own, with a leaning post, a fallen head and splinters
    // on the ground. It returns here because none of the parts below belong to it.
    if (broken) {
        p.Line(0.5f, 0.92f, 0.64f, 0.38f, pal::iron, 0.04f);
        p.Poly({{0.58f, 0.4f}, {0.74f, 0.32f}, {0.8f, 0.44f}, {0.66f, 0.5f}}, {0.3f, 0.3f, 0.32f});
        for (int i = 0; i < 4; ++i)
            p.Dot(0.3f + 0.08f * static_cast<float>(i), 0.9f, 0.012f, {0.8f, 0.9f, 0.95f});
        return;
    }
    p.Line(0.5f, 0.92f, 0.5f, 0.3f, pal::iron, 0.04f);
    // The glow is a wide translucent oval laid before the glass and the cap, so it shines from
    // behind them and does not tint them.
    p.Oval(0.5f, 0.22f, 0.28f, 0.2f, pal::glass, 0.35f);
    p.Panel(0.4f, 0.14f, 0.2f, 0.16f, pal::glass);
    p.Poly({{0.36f, 0.15f}, {0.5f, 0.06f}, {0.64f, 0.15f}}, pal::iron);
}

void Beehive(Pen& p, const std::string& n) {
    const bool broken = Broken(n);
    Shadow(p);
    if (broken) {
        p.Oval(0.52f, 0.78f, 0.34f, 0.16f, Shade(pal::thatch, 0.8f));
        for (int i = 0; i < 3; ++i)
            p.Line(0.24f + 0.18f * static_cast<float>(i), 0.7f,
                   0.3f + 0.18f * static_cast<float>(i), 0.88f, Shade(pal::thatch, 0.6f), 0.014f);
        p.Oval(0.3f, 0.76f, 0.05f, 0.04f, pal::black);
        Crack(p);
        return;
    }
    // Four rings are stacked from the bottom up, their half-widths falling from 0.34 to 0.16 and
    // their centres rising from 0.8 to 0.38. They are closer together than they are tall, so they
    // overlap, and the two shades in turn make the straw bands visible.
    for (int i = 0; i < 4; ++i) {
        const float w = 0.34f - 0.06f * static_cast<float>(i);
        p.Oval(0.5f, 0.8f - 0.14f * static_cast<float>(i), w, 0.1f,
               i % 2 ? pal::thatch : Shade(pal::thatch, 0.85f));
    }
    p.Oval(0.5f, 0.82f, 0.06f, 0.045f, pal::black);
    p.Line(0.5f, 0.92f, 0.5f, 0.98f, pal::timberDark, 0.03f);
}

void Bee(Pen& p, float cx, float cy, float s) {
    p.Oval(cx, cy - s * 0.6f, s * 0.5f / p.aspect(), s * 0.4f, pal::white, 0.7f);
    p.Oval(cx, cy, s / p.aspect(), s * 0.6f, pal::gold);
    p.Line(cx, cy - s * 0.6f, cx, cy + s * 0.6f, pal::black, s * 0.3f);
}

void Swarm(Pen& p, int count) {
    for (int i = 0; i < count; ++i) {
        // Bees are scattered by the 2.4 radian step, while the distance from the centre runs
        // through cycles of five across and of four down. This keeps them between 0.12 and 0.24
        // from the middle across and between 0.15 and 0.24 down, however large the count is, and
        // no random numbers are needed.
        const float a = static_cast<float>(i) * 2.4f;
        Bee(p, 0.5f + std::cos(a) * 0.3f * (0.4f + 0.1f * static_cast<float>(i % 5)),
            0.5f + std::sin(a) * 0.3f * (0.5f + 0.1f * static_cast<float>(i % 4)), 0.05f);
    }
}

// A red barn with white trim; a destroyed one sags under a broken roof.
void Barn(Pen& p, const std::string& n) {
    const bool broken = Broken(n);
    Shadow(p);
    const Rgb wall{0.72f, 0.2f, 0.16f};
    Walls(p, 0.14f, 0.44f, 0.86f, 0.9f, wall, Wall::Planks);
    // The wall and the door are shared by both states, and just the roof differs: two separate
    // pieces with a gap when broken, one five-cornered shape when whole. The door and the hatch
    // come afterwards and lie over either.
    if (broken) {
        p.Poly({{0.1f, 0.46f}, {0.3f, 0.3f}, {0.5f, 0.4f}}, pal::stoneDark);
        p.Poly({{0.55f, 0.44f}, {0.8f, 0.36f}, {0.92f, 0.5f}}, pal::stoneDark);
        Crack(p);
    } else {
        p.Poly({{0.08f, 0.46f}, {0.24f, 0.24f}, {0.5f, 0.12f}, {0.76f, 0.24f}, {0.92f, 0.46f}},
               pal::stoneDark);
    }
    p.Panel(0.36f, 0.6f, 0.28f, 0.3f, Shade(wall, 0.8f));
    p.Line(0.36f, 0.6f, 0.64f, 0.9f, pal::white, 0.015f);
    p.Line(0.64f, 0.6f, 0.36f, 0.9f, pal::white, 0.015f);
    p.Edge({{0.36f, 0.6f}, {0.64f, 0.6f}, {0.64f, 0.9f}, {0.36f, 0.9f}}, pal::white, 0.015f);
    p.Panel(0.44f, 0.36f, 0.12f, 0.1f, pal::white);
}

void MagicLamp(Pen& p, const std::string& n) {
    const bool broken = Broken(n);
    // The state chooses the metal here, and the other parts of the lamp are shades of it, so a
    // tarnished lamp needs no colours of its own. Below, a broken lamp gets a scratch where a
    // whole one gets a sparkle at its spout.
    const Rgb body = broken ? Rgb{0.55f, 0.52f, 0.48f} : pal::gold;
    Shadow(p, 0.5f, 0.86f, 0.3f, 0.05f);
    p.Oval(0.48f, 0.66f, 0.24f, 0.14f, body);
    p.Poly({{0.66f, 0.64f}, {0.9f, 0.54f}, {0.92f, 0.58f}, {0.7f, 0.72f}}, body);
    p.Line(0.26f, 0.6f, 0.16f, 0.7f, Shade(body, 0.8f), 0.03f);
    p.Oval(0.48f, 0.54f, 0.1f, 0.05f, Shade(body, 0.85f));
    p.Dot(0.48f, 0.48f, 0.03f, Shade(body, 1.1f));
    p.Box(0.4f, 0.78f, 0.16f, 0.06f, Shade(body, 0.75f));
    if (broken) {
        p.Line(0.4f, 0.62f, 0.5f, 0.7f, pal::black, 0.015f);
    } else {
        Sparkle(p, 0.9f, 0.44f, 0.05f);
    }
}

void StandingStones(Pen& p, const std::string& n) {
    const bool broken = Broken(n);
    // The text from the last underscore on is cut off before the number is read:
    // "stonehenge02_broken" gives 2. A number that itself follows the last underscore is cut away
    // with it, and the result is then 1. The number tints the stones, 25 degrees of hue for each
    // step.
    const int k = std::max(1, LastNumber(n.substr(0, n.rfind('_'))));
    const Rgb col =
        Mix(pal::stone, FromHue(200.0f + 25.0f * static_cast<float>(k), 0.3f, 0.7f), 0.3f);
    Shadow(p);
    p.Panel(0.22f, 0.3f, 0.16f, 0.6f, col);
    // The left stone stands in both states. Broken, the right one lies on the ground and a piece
    // of the lintel hangs at the top; whole, the second stone and the lintel across both follow
    // below.
    if (broken) {
        p.Poly({{0.46f, 0.9f}, {0.5f, 0.76f}, {0.94f, 0.8f}, {0.9f, 0.93f}}, Shade(col, 0.9f));
        p.Poly({{0.4f, 0.28f}, {0.52f, 0.2f}, {0.58f, 0.3f}}, Shade(col, 0.8f));
        return;
    }
    p.Panel(0.62f, 0.3f, 0.16f, 0.6f, col);
    p.Panel(0.16f, 0.2f, 0.68f, 0.12f, Shade(col, 1.1f));
    p.Line(0.3f, 0.5f, 0.3f, 0.6f, Shade(col, 0.6f), 0.01f);
}

void Statue(Pen& p, const std::string& n) {
    const bool broken = Broken(n);
    Shadow(p);
    p.Panel(0.3f, 0.7f, 0.4f, 0.2f, pal::stone);
    const Rgb marble{0.9f, 0.9f, 0.86f};
    // The plinth stays. The broken figure leaves its stump on it and lies beside it with its head
    // off; the return keeps the standing figure from appearing too.
    if (broken) {
        p.Poly({{0.5f, 0.92f}, {0.58f, 0.8f}, {0.9f, 0.86f}, {0.84f, 0.95f}}, marble);
        p.Dot(0.9f, 0.84f, 0.06f, marble);
        p.Box(0.44f, 0.6f, 0.12f, 0.1f, marble);
        return;
    }
    p.Poly({{0.4f, 0.7f}, {0.44f, 0.36f}, {0.56f, 0.36f}, {0.6f, 0.7f}}, marble);
    p.Dot(0.5f, 0.28f, 0.08f, marble);
    p.Line(0.56f, 0.4f, 0.68f, 0.2f, marble, 0.04f);
    p.Dot(0.69f, 0.18f, 0.03f, pal::gold);
}

void Tower(Pen& p, const std::string& n) {
    Shadow(p);
    p.Box(0.34f, 0.3f, 0.32f, 0.6f, pal::stone);
    for (int i = 0; i < 4; ++i)
        p.Box(0.3f + 0.11f * static_cast<float>(i), 0.2f, 0.07f, 0.1f, pal::stone);
    p.Box(0.3f, 0.28f, 0.4f, 0.04f, Shade(pal::stone, 0.8f));
    Window(p, 0.46f, 0.42f, 0.08f, 0.1f);
    Door(p, 0.5f, 0.9f, 0.12f, 0.16f);
    // The flame is drawn last and rises from between the battlements. The test looks for "fire"
    // anywhere in the name.
    if (Has(n, "fire")) Flame(p, 0.5f, 0.22f, 0.22f);
}

void Wharf(Pen& p, const std::string& n) {
    const bool broken = Broken(n);
    Pool(p, 0.5f, 0.65f, 0.48f, 0.3f);
    for (int i = 0; i < 7; ++i) {
        // Boards 3 and 4 are left out of a broken wharf, which opens the deck between x 0.42 and
        // 0.65. The posts remain, and a loose board hangs in the gap.
        if (broken && (i == 3 || i == 4)) continue;
        const float x = 0.1f + 0.11f * static_cast<float>(i);
        p.Panel(x, 0.5f, 0.1f, 0.14f, pal::timber, 0.01f);
    }
    for (int i = 0; i < 3; ++i)
        p.Line(0.14f + 0.33f * static_cast<float>(i), 0.64f, 0.14f + 0.33f * static_cast<float>(i),
               0.8f, pal::timberDark, 0.025f);
    if (broken) p.Line(0.44f, 0.64f, 0.52f, 0.78f, pal::timber, 0.03f);
    p.Dot(0.84f, 0.46f, 0.035f, pal::timberDark);
}

void FishNet(Pen& p, const std::string& n) {
    const bool broken = Broken(n);
    River(p, 0.55f, 0.92f);
    p.Line(0.12f, 0.9f, 0.12f, 0.2f, pal::timberDark, 0.03f);
    p.Line(0.88f, 0.9f, 0.88f, 0.2f, pal::timberDark, 0.03f);
    const Rgb rope{0.9f, 0.85f, 0.7f};
    // One loop draws both directions of the mesh, the level ropes and the upright ones. In a torn
    // net the ropes from the fourth on stop at 0.4 in their own direction, so the lower right part
    // falls open and the upper left stays whole.
    for (int i = 0; i < 6; ++i) {
        const float y = 0.25f + 0.1f * static_cast<float>(i);
        p.Line(0.12f, y, broken && i > 2 ? 0.4f : 0.88f, y, rope, 0.008f);
        const float x = 0.12f + 0.15f * static_cast<float>(i);
        p.Line(x, 0.25f, x, broken && i > 2 ? 0.4f : 0.75f, rope, 0.008f);
    }
}

void Castle(Pen& p, const std::string&) {
    Shadow(p);
    Walls(p, 0.2f, 0.45f, 0.8f, 0.9f, pal::stone, Wall::Bricks);
    // The two towers are 0.16 wide and share one drawing. They come after the wall, so they cover
    // its ends. The offsets inside the loop are measured from the tower's left edge, with its
    // middle at x + 0.08.
    for (float x : {0.08f, 0.76f}) {
        p.Panel(x, 0.3f, 0.16f, 0.6f, Shade(pal::stone, 0.95f));
        p.Poly({{x - 0.02f, 0.3f}, {x + 0.08f, 0.12f}, {x + 0.18f, 0.3f}}, {0.3f, 0.35f, 0.7f});
        p.Line(x + 0.08f, 0.12f, x + 0.08f, 0.04f, pal::timberDark, 0.01f);
        p.Poly({{x + 0.08f, 0.04f}, {x + 0.16f, 0.06f}, {x + 0.08f, 0.08f}}, pal::red);
    }
    for (int i = 0; i < 5; ++i)
        p.Box(0.22f + 0.12f * static_cast<float>(i), 0.4f, 0.07f, 0.06f, pal::stone);
    Door(p, 0.5f, 0.9f, 0.16f, 0.22f);
}

// A post with its wheel and the cable, or a cabin on the cable.
void Cableway(Pen& p, const std::string& n) {
    const bool broken = Broken(n);
    Shadow(p, 0.5f, 0.92f, 0.3f, 0.05f);
    // The cable falls from 0.2 at the left to 0.3 at the right and so passes y 0.25 at the middle.
    // The station's wheel and the cabin's hanger are both placed at (0.5, 0.25) to meet it;
    // changing the slope means moving them.
    p.Line(0.02f, 0.2f, 0.98f, 0.3f, pal::black, 0.01f);
    if (Has(n, "station")) {
        p.Line(0.4f, 0.92f, 0.48f, 0.26f, pal::timber, 0.04f);
        p.Line(0.6f, 0.92f, 0.52f, 0.26f, pal::timber, 0.04f);
        Wheel(p, 0.5f, 0.25f, 0.08f, pal::iron);
        p.Panel(0.3f, 0.7f, 0.4f, 0.2f, pal::timber);
        if (broken) Crack(p);
        return;
    }
    p.Line(0.5f, 0.25f, 0.5f, 0.42f, pal::iron, 0.015f);
    if (broken) {
        p.Poly({{0.3f, 0.8f}, {0.4f, 0.6f}, {0.74f, 0.66f}, {0.66f, 0.9f}}, pal::red);
        Crack(p);
        return;
    }
    p.Panel(0.32f, 0.42f, 0.36f, 0.3f, pal::red);
    Window(p, 0.38f, 0.48f, 0.1f, 0.1f);
    Window(p, 0.52f, 0.48f, 0.1f, 0.1f);
}

void Fountain(Pen& p, const std::string& n) {
    Shadow(p);
    p.Oval(0.5f, 0.78f, 0.42f, 0.14f, pal::stone);
    p.Oval(0.5f, 0.74f, 0.36f, 0.1f, pal::water);
    p.Box(0.45f, 0.4f, 0.1f, 0.34f, pal::stone);
    p.Oval(0.5f, 0.4f, 0.18f, 0.06f, pal::stone);
    // The second fountain has a lower jet: its tip is at 0.26 and not 0.18. The falling streams
    // start from the same tip, so they follow the height.
    const float h = Has(n, "02") ? 0.12f : 0.2f;
    p.Line(0.5f, 0.38f, 0.5f, 0.38f - h, pal::water, 0.03f);
    p.Line(0.5f, 0.38f - h, 0.3f, 0.62f, Shade(pal::water, 1.2f), 0.015f);
    p.Line(0.5f, 0.38f - h, 0.7f, 0.62f, Shade(pal::water, 1.2f), 0.015f);
}

// ---- obstacles ----

void Stones(Pen& p, const std::string& n) {
    // The number is the count of boulders, held between 1 and 3, so a name without digits gets
    // one. The outline comes from the hash of the name and stays the same each time the sprite is
    // painted; shifting the hash gives the boulders of one group different shapes.
    const int k = std::clamp(LastNumber(n), 1, 3);
    const std::uint32_t seed = Hash(n);
    Shadow(p, 0.5f, 0.86f, 0.44f, 0.07f);
    if (k == 1) {
        Rock(p, 0.5f, 0.6f, 0.38f, 0.34f, pal::stone, seed);
        p.Oval(0.36f, 0.42f, 0.1f, 0.05f, pal::leaf, 0.8f);
    } else if (k == 2) {
        Rock(p, 0.36f, 0.58f, 0.28f, 0.3f, pal::stone, seed);
        Rock(p, 0.7f, 0.7f, 0.22f, 0.2f, Shade(pal::stone, 0.9f), seed >> 5);
    } else {
        Rock(p, 0.28f, 0.66f, 0.2f, 0.22f, pal::stone, seed);
        Rock(p, 0.56f, 0.52f, 0.24f, 0.3f, Shade(pal::stone, 1.05f), seed >> 4);
        Rock(p, 0.8f, 0.72f, 0.16f, 0.16f, Shade(pal::stone, 0.9f), seed >> 9);
    }
}

// A hole in the ground with its earth rim; filled in, a patch of fresh soil.
void Pit(Pen& p, const std::string& n) {
    // A filled pit is a flat patch with rake marks. It returns before the hole is drawn, so its
    // number plays no part in the size.
    if (Has(n, "engulf")) {
        p.Oval(0.5f, 0.6f, 0.42f, 0.3f, {0.62f, 0.5f, 0.34f});
        for (int i = 0; i < 4; ++i)
            p.Line(0.2f, 0.46f + 0.08f * static_cast<float>(i), 0.8f,
                   0.48f + 0.08f * static_cast<float>(i), {0.7f, 0.58f, 0.4f}, 0.012f);
        return;
    }
    // The second and third pits are larger, 0.9 and 1.0 against 0.8 for the first. Just the ovals
    // scale; the two boulders at the edge keep their places. The brown oval near the upper edge of
    // the black one is the far wall of the hole.
    const float s = Has(n, "03") ? 1.0f : Has(n, "02") ? 0.9f : 0.8f;
    p.Oval(0.5f, 0.6f, 0.46f * s, 0.34f * s, Shade(pal::soil, 1.2f));
    p.Oval(0.5f, 0.62f, 0.36f * s, 0.25f * s, pal::black);
    p.Oval(0.5f, 0.56f, 0.34f * s, 0.15f * s, {0.18f, 0.13f, 0.1f});
    Rock(p, 0.14f, 0.74f, 0.06f, 0.05f, pal::stone, Hash(n));
    Rock(p, 0.84f, 0.5f, 0.05f, 0.04f, pal::stone, Hash(n) >> 3);
}

void BigPit(Pen& p, const std::string& n) {
    p.Oval(0.5f, 0.55f, 0.48f, 0.42f, Shade(pal::soil, 1.1f));
    p.Oval(0.5f, 0.58f, 0.4f, 0.32f, pal::black);
    // Six boulders stand round the rim, 60 degrees apart. Moving the hash by one more bit for each
    // gives them different outlines from a single hash.
    for (int i = 0; i < 6; ++i) {
        const SDL_FPoint q = Toward(p, 0.5f, 0.55f, 60.0f * static_cast<float>(i), 0.42f);
        Rock(p, q.x, q.y, 0.07f, 0.06f, pal::stone, Hash(n) >> i);
    }
}

// Murky water with reeds and bubbles; a plank walk over it once bridged.
void Swamp(Pen& p, const std::string& n) {
    // The name is cut at "_bridge", so digits after that word are not taken for the swamp's
    // number. Number 1 keeps the plain murk colour, and each further one adds 0.2 of the browner
    // tone to the mix.
    const int k = std::max(1, LastNumber(n.substr(0, n.find("_bridge"))));
    const Rgb col = Mix(pal::murk, {0.3f, 0.3f, 0.2f}, 0.2f * static_cast<float>(k - 1));
    p.Oval(0.5f, 0.6f, 0.46f, 0.3f, Shade(col, 0.7f));
    p.Oval(0.5f, 0.6f, 0.4f, 0.24f, col);
    for (int i = 0; i < 3; ++i)
        p.Dot(0.36f + 0.14f * static_cast<float>(i), 0.6f + 0.04f * static_cast<float>(i % 2),
              0.025f, Shade(col, 1.4f));
    // Two reeds stand at the left edge and two at the right, which leaves the middle free for the
    // plank walk. The walk is drawn last, over the water and the bubbles.
    for (int i = 0; i < 4; ++i) {
        const float x =
            i < 2 ? 0.1f + 0.06f * static_cast<float>(i) : 0.8f + 0.06f * static_cast<float>(i - 2);
        p.Line(x, 0.7f, x + 0.02f, 0.34f, {0.4f, 0.55f, 0.2f}, 0.014f);
        p.Oval(x + 0.02f, 0.38f, 0.015f, 0.05f, {0.45f, 0.28f, 0.14f});
    }
    if (Has(n, "_bridge")) {
        for (int i = 0; i < 8; ++i)
            p.Panel(0.1f + 0.1f * static_cast<float>(i), 0.48f, 0.09f, 0.2f, {0.8f, 0.62f, 0.38f},
                    0.01f);
        p.Line(0.1f, 0.5f, 0.9f, 0.5f, pal::timberDark, 0.015f);
    }
}

// Felled trunks across the way, and a stump.
void FallenWood(Pen& p, const std::string& n) {
    const int k = std::clamp(LastNumber(n), 1, 3);
    Shadow(p, 0.5f, 0.86f, 0.44f, 0.06f);
    // One trunk is there whatever the number, and numbers 2 and 3 add a second and a third. Each
    // added one is higher, shorter and thinner, so the heap narrows towards the top.
    Trunk(p, 0.08f, 0.86f, 0.74f, 0.08f);
    if (k >= 2) Trunk(p, 0.16f, 0.78f, 0.56f, 0.07f);
    if (k >= 3) Trunk(p, 0.28f, 0.7f, 0.4f, 0.06f);
    p.Line(0.3f, 0.7f, 0.2f, 0.5f, pal::timberDark, 0.015f);
    p.Oval(0.2f, 0.48f, 0.06f, 0.04f, pal::leaf);
}

// A river with a bridge over it; a broken one lacks its middle, its planks hanging.
void Bridge(Pen& p, const std::string& n) {
    // The left-hand bridge is the same drawing with the pen mirrored. The flag stays set on the
    // pen when this returns; PaintKind clears it after the rule has run.
    p.mirrored = Has(n, "_left");
    // The number after "bridge" chooses the material: 2 stone, 3 dark timber, 4 pale timber,
    // others plain timber. It cannot be read with LastNumber, because in a burning bridge the last
    // number is that of its state.
    const int k = std::max(1, NumberAfter(n, "bridge"));
    const Rgb deck = k == 2   ? pal::stone
                     : k == 3 ? Shade(pal::timber, 0.75f)
                     : k == 4 ? Rgb{0.75f, 0.6f, 0.38f}
                              : pal::timber;
    const bool broken = Has(n, "broken");
    // -1 means that the bridge is not burning. State 1 has four large flames on sound planks,
    // state 2 has two small flames on half-charred ones, and state 3 has black planks and smoke
    // but no fire.
    const int burning = NumberAfter(n, "_state");
    River(p, 0.4f, 0.82f);
    p.Box(0, 0.82f, 1, 0.18f, {0.42f, 0.6f, 0.3f});
    for (int i = 0; i < 9; ++i) {
        const float x = 0.02f + 0.107f * static_cast<float>(i);
        const float y = 0.44f - 0.02f * static_cast<float>(i);
        // Nine planks run across, each 0.02 higher than the last. In a broken bridge 0, 1, 7 and 8
        // stay in place, 2 and 6 hang down at the edges of the gap, and 3 to 5 are gone.
        const bool gone = broken && i >= 2 && i <= 6;
        Rgb plank = deck;
        if (burning >= 2) plank = Mix(deck, pal::black, burning == 3 ? 0.85f : 0.45f);
        if (gone) {
            if (i != 2 && i != 6) continue;
            p.Line(x + 0.05f, y, x + 0.03f + (i == 2 ? -0.03f : 0.04f), y + 0.32f, plank, 0.04f);
            continue;
        }
        p.Panel(x, y, 0.1f, 0.3f, plank, 0.01f);
    }
    // The rail turns black in state 3, one state later than the planks begin to darken. A broken
    // bridge keeps two short ends of it and a loose rope.
    const Rgb rail = burning >= 3 ? pal::black : pal::timberDark;
    if (broken) {
        p.Line(0.02f, 0.36f, 0.22f, 0.32f, rail, 0.018f);
        p.Line(0.78f, 0.22f, 0.98f, 0.18f, rail, 0.018f);
        p.Line(0.22f, 0.32f, 0.3f, 0.6f, {0.9f, 0.85f, 0.7f}, 0.008f);
    } else {
        p.Line(0.02f, 0.36f, 0.98f, 0.18f, rail, 0.018f);
        for (int i = 0; i < 5; ++i)
            p.Line(0.05f + 0.22f * static_cast<float>(i), 0.44f - 0.045f * static_cast<float>(i),
                   0.05f + 0.22f * static_cast<float>(i), 0.35f - 0.045f * static_cast<float>(i),
                   rail, 0.015f);
    }
    if (burning == 1 || burning == 2) {
        const int flames = burning == 1 ? 4 : 2;
        for (int i = 0; i < flames; ++i)
            Flame(p, 0.2f + 0.2f * static_cast<float>(i), 0.6f - 0.04f * static_cast<float>(i),
                  burning == 1 ? 0.2f : 0.13f);
    }
    if (burning == 3) Smoke(p, 0.5f, 0.3f, 0.12f);
}

// Stone steps up a bank; cleared away, only their worn marks stay.
void Stairs(Pen& p, const std::string& n) {
    p.mirrored = Has(n, "_left");
    const bool up = Has(n, "_up");
    const bool gone = Has(n, "engulf");
    // A stairs name without a number gives 0, and the tint then starts at hue 0. Cleared steps
    // ignore the tint and use one earthy colour.
    const int k = std::max(0, NumberAfter(n, "stairs"));
    const Rgb col =
        gone ? Rgb{0.55f, 0.5f, 0.42f}
             : Mix(pal::stone, FromHue(30.0f * static_cast<float>(k), 0.3f, 0.8f), 0.25f);
    for (int i = 0; i < 4; ++i) {
        // Steps going up are seen from the front. Each is 0.06 narrower and starts 0.03 further
        // right, so they stay centred on 0.5. The other steps climb sideways, 0.2 to the right and
        // 0.16 up at a time, with a width of 0.24 so that neighbours overlap.
        const float x =
            up ? 0.2f + 0.03f * static_cast<float>(i) : 0.08f + 0.2f * static_cast<float>(i);
        const float w = up ? 0.6f - 0.06f * static_cast<float>(i) : 0.24f;
        const float y = 0.76f - 0.16f * static_cast<float>(i);
        if (gone) {
            p.Box(x, 0.84f - 0.04f * static_cast<float>(i), w, 0.03f, col, 0.8f);
            continue;
        }
        Block(p, x, y, w, col);
    }
}

void Wallstones(Pen& p, const std::string&) {
    Shadow(p);
    Walls(p, 0.06f, 0.3f, 0.94f, 0.88f, Shade(pal::stone, 0.95f), Wall::Bricks);
    for (int i = 0; i < 5; ++i)
        p.Box(0.06f + 0.19f * static_cast<float>(i), 0.22f, 0.12f, 0.09f, pal::stone);
}

// ---- creatures ----

void Legs(Pen& p, float x0, float x1, float top, float bottom, int count, Rgb col) {
    for (int i = 0; i < count; ++i) {
        // The legs are spread evenly with one at x0 and one at x1. The max keeps a single leg from
        // dividing by zero; it then stands at x0.
        const float x =
            x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(std::max(1, count - 1));
        p.Line(x, top, x, bottom, col, 0.06f);
    }
}

void Troll(Pen& p, const std::string& n) {
    // A 2 anywhere in the name makes the second kind, with blue-grey skin and the club raised. The
    // arm on the club's side is drawn last, so that it closes over the handle.
    const bool second = Has(n, "2");
    const Rgb skin = second ? Rgb{0.45f, 0.55f, 0.65f} : Rgb{0.4f, 0.6f, 0.3f};
    Shadow(p);
    Legs(p, 0.38f, 0.62f, 0.7f, 0.9f, 2, Shade(skin, 0.8f));
    p.Oval(0.5f, 0.58f, 0.26f, 0.22f, skin);
    p.Box(0.32f, 0.62f, 0.36f, 0.12f, pal::timber);
    p.Dot(0.5f, 0.3f, 0.14f, skin);
    Eyes(p, 0.5f, 0.27f, 0.05f, 0.015f, pal::red);
    p.Poly({{0.44f, 0.36f}, {0.46f, 0.32f}, {0.47f, 0.36f}}, pal::white);
    p.Poly({{0.53f, 0.36f}, {0.54f, 0.32f}, {0.56f, 0.36f}}, pal::white);
    p.Line(0.24f, 0.56f, 0.14f, 0.72f, skin, 0.06f);
    // The club, raised by the second kind.
    if (second) {
        p.Line(0.76f, 0.56f, 0.86f, 0.2f, pal::timber, 0.05f);
        p.Dot(0.87f, 0.18f, 0.07f, pal::timberDark);
    } else {
        p.Line(0.76f, 0.56f, 0.9f, 0.82f, pal::timber, 0.05f);
        p.Dot(0.91f, 0.84f, 0.07f, pal::timberDark);
    }
    p.Line(0.74f, 0.5f, 0.78f, 0.6f, skin, 0.06f);
}

// A four-legged beast: body, head with ears and snout, tail; its sizes and colours by kind.
void Beast(Pen& p, Rgb fur, float size, bool pointed, bool longTail, bool mask) {
    // Heights are measured up from the ground at 0.88 and scaled by s, so a small beast still
    // stands on the ground. At size 1 the head is at (0.8, 0.46), at 0.7 at (0.71, 0.586). The
    // beast faces right, and the head's details are offsets from hx and hy.
    const float s = size;
    Shadow(p, 0.5f, 0.88f, 0.4f * s, 0.05f);
    Legs(p, 0.5f - 0.2f * s, 0.5f + 0.2f * s, 0.66f, 0.88f, 4, Shade(fur, 0.75f));
    p.Oval(0.5f, 0.88f - 0.3f * s, 0.3f * s, 0.18f * s, fur);
    const float hx = 0.5f + 0.3f * s, hy = 0.88f - 0.42f * s;
    if (longTail) {
        p.Line(0.5f - 0.28f * s, 0.88f - 0.32f * s, 0.5f - 0.44f * s, 0.88f - 0.5f * s, fur,
               0.06f * s);
        // The dark rings lie along the tail's line, so they are drawn inside the long tail's
        // branch. A mask without a long tail gives just the band over the eyes.
        if (mask)
            for (int i = 0; i < 3; ++i)
                p.Dot(0.5f - (0.32f + 0.05f * static_cast<float>(i)) * s,
                      0.88f - (0.36f + 0.05f * static_cast<float>(i)) * s, 0.02f * s, pal::black);
    }
    if (pointed) {
        p.Poly({{hx - 0.1f * s, hy - 0.04f}, {hx - 0.06f * s, hy - 0.18f * s}, {hx, hy - 0.06f}},
               fur);
        p.Poly({{hx + 0.0f, hy - 0.06f},
                {hx + 0.05f * s, hy - 0.2f * s},
                {hx + 0.08f * s, hy - 0.04f}},
               fur);
    } else {
        p.Dot(hx - 0.07f * s, hy - 0.1f * s, 0.05f * s, Shade(fur, 0.85f));
        p.Dot(hx + 0.07f * s, hy - 0.1f * s, 0.05f * s, Shade(fur, 0.85f));
    }
    // The head comes after the ears and covers their roots. The order then goes snout, nose, mask
    // and eyes; the eyes have to follow the mask, or its black band would hide them.
    p.Dot(hx, hy, 0.12f * s, fur);
    p.Oval(hx + 0.1f * s, hy + 0.04f * s, (pointed ? 0.12f : 0.07f) * s, 0.05f * s,
           Shade(fur, 1.2f));
    p.Dot(hx + (pointed ? 0.2f : 0.15f) * s, hy + 0.03f * s, 0.02f * s, pal::black);
    if (mask) p.Oval(hx, hy - 0.02f * s, 0.1f * s, 0.035f * s, pal::black);
    Eyes(p, hx, hy - 0.03f * s, 0.04f * s, 0.012f * s);
}

void Ghost(Pen& p, const std::string&) {
    const Rgb sheet{0.92f, 0.95f, 1.0f};
    p.Oval(0.5f, 0.92f, 0.24f, 0.04f, pal::black, 0.15f);
    // The lower points alternate between two heights and make a ragged hem. The sheet is slightly
    // translucent, while the eyes and the mouth are solid and drawn after it.
    p.Poly({{0.24f, 0.8f},
            {0.3f, 0.3f},
            {0.5f, 0.12f},
            {0.7f, 0.3f},
            {0.76f, 0.8f},
            {0.66f, 0.72f},
            {0.56f, 0.82f},
            {0.46f, 0.72f},
            {0.36f, 0.82f}},
           sheet, 0.85f);
    p.Oval(0.42f, 0.38f, 0.04f, 0.06f, pal::black);
    p.Oval(0.58f, 0.38f, 0.04f, 0.06f, pal::black);
    p.Oval(0.5f, 0.52f, 0.05f, 0.05f, pal::black);
}

void Bat(Pen& p, float cx, float cy, float s) {
    const Rgb wing{0.2f, 0.15f, 0.25f};
    p.Poly({{cx, cy},
            {cx - s, cy - s * 0.6f},
            {cx - s * 0.7f, cy + s * 0.1f},
            {cx - s * 0.35f, cy - s * 0.1f}},
           wing);
    p.Poly({{cx, cy},
            {cx + s, cy - s * 0.6f},
            {cx + s * 0.7f, cy + s * 0.1f},
            {cx + s * 0.35f, cy - s * 0.1f}},
           wing);
    p.Dot(cx, cy, s * 0.3f, wing);
    p.Dot(cx - s * 0.1f, cy - s * 0.05f, s * 0.06f, pal::red);
    p.Dot(cx + s * 0.1f, cy - s * 0.05f, s * 0.06f, pal::red);
}

void Shark(Pen& p, const std::string&) {
    Pool(p, 0.5f, 0.68f, 0.48f, 0.26f, pal::waterDark);
    p.Poly({{0.3f, 0.64f}, {0.52f, 0.2f}, {0.6f, 0.64f}}, {0.5f, 0.55f, 0.62f});
    p.Line(0.24f, 0.66f, 0.7f, 0.66f, pal::white, 0.02f);
    for (int i = 0; i < 4; ++i)
        p.Poly({{0.66f + 0.05f * static_cast<float>(i), 0.7f},
                {0.685f + 0.05f * static_cast<float>(i), 0.78f},
                {0.71f + 0.05f * static_cast<float>(i), 0.7f}},
               pal::white);
}

void Octopus(Pen& p, Rgb col) {
    Pool(p, 0.5f, 0.78f, 0.46f, 0.18f);
    for (int i = 0; i < 6; ++i) {
        // Arms lean left and right in turn and are drawn before the body, which covers the middle
        // ones where they meet it. The colour is the caller's, so octopus and kraken share this
        // shape.
        const float x = 0.18f + 0.13f * static_cast<float>(i);
        p.Line(x, 0.78f, x + (i % 2 ? 0.06f : -0.06f), 0.58f, col, 0.05f);
        p.Dot(x + (i % 2 ? 0.06f : -0.06f), 0.57f, 0.03f, col);
    }
    p.Oval(0.5f, 0.42f, 0.2f, 0.24f, col);
    Eyes(p, 0.5f, 0.46f, 0.07f, 0.02f);
}

void Fish(Pen& p, float cx, float cy, float s, Rgb col) {
    // The fish faces right. s is half the length of its body in picture heights, and the tail
    // reaches 1.4 s behind the centre, so leave more room at the left than at the right.
    p.Oval(cx, cy, s / p.aspect(), s * 0.5f, col);
    p.Poly({{cx - s * 0.9f / p.aspect(), cy},
            {cx - s * 1.4f / p.aspect(), cy - s * 0.45f},
            {cx - s * 1.4f / p.aspect(), cy + s * 0.45f}},
           col);
    p.Dot(cx + s * 0.5f / p.aspect(), cy - s * 0.1f, s * 0.12f, pal::black);
}

void Tornado(Pen& p, const std::string&) {
    for (int i = 0; i < 7; ++i) {
        // t goes from 0 at the ground to 1 at the top. The ovals rise from y 0.88 to 0.16 while
        // their half-width grows from 0.06 to 0.40, and the sine sways the funnel to the sides.
        const float t = static_cast<float>(i) / 6.0f;
        p.Oval(0.5f + 0.06f * std::sin(t * 6.0f), 0.88f - 0.72f * t, 0.06f + 0.34f * t, 0.05f,
               Shade({0.6f, 0.6f, 0.66f}, 0.8f + 0.3f * t), 0.9f);
    }
    Rock(p, 0.22f, 0.5f, 0.04f, 0.03f, pal::stone, 3u);
    p.Line(0.76f, 0.3f, 0.84f, 0.34f, pal::timber, 0.02f);
}

void Idol(Pen& p, const std::string&) {
    Shadow(p);
    p.Poly({{0.32f, 0.9f}, {0.36f, 0.14f}, {0.64f, 0.14f}, {0.68f, 0.9f}}, {0.55f, 0.5f, 0.42f});
    p.Box(0.38f, 0.3f, 0.08f, 0.05f, pal::black);
    p.Box(0.54f, 0.3f, 0.08f, 0.05f, pal::black);
    p.Box(0.48f, 0.38f, 0.04f, 0.14f, Shade({0.55f, 0.5f, 0.42f}, 0.7f));
    p.Box(0.4f, 0.58f, 0.2f, 0.05f, pal::black);
    p.Line(0.36f, 0.72f, 0.64f, 0.72f, Shade({0.55f, 0.5f, 0.42f}, 0.6f), 0.015f);
}

void Obelus(Pen& p, const std::string&) {
    Shadow(p);
    p.Poly({{0.36f, 0.9f}, {0.42f, 0.2f}, {0.5f, 0.08f}, {0.58f, 0.2f}, {0.64f, 0.9f}},
           pal::stoneDark);
    for (int i = 0; i < 4; ++i)
        p.Dot(0.5f, 0.3f + 0.14f * static_cast<float>(i), 0.025f, {0.5f, 0.85f, 1.0f});
}

void Fern(Pen& p, const std::string& n) {
    const int angle = std::clamp(LastNumber(n), 1, 3);
    for (int i = 0; i < 7; ++i) {
        // Negative angles point upwards here. The seven fronds fan out in steps of 23 degrees, and
        // the number turns the whole fan by 5 degrees at a time: number 1 spans -155 to -17,
        // number 3 spans -145 to -7. The leaflets use the same angle and so lie on their frond.
        const float a = -160.0f + 23.0f * static_cast<float>(i) + 5.0f * static_cast<float>(angle);
        const SDL_FPoint tip = Toward(p, 0.5f, 0.86f, a, 0.6f);
        p.Line(0.5f, 0.86f, tip.x, tip.y, pal::leafDark, 0.02f);
        for (int j = 1; j < 5; ++j) {
            const SDL_FPoint q = Toward(p, 0.5f, 0.86f, a, 0.12f * static_cast<float>(j));
            p.Oval(q.x, q.y, 0.04f, 0.025f, Shade(pal::leaf, 0.9f + 0.05f * static_cast<float>(j)));
        }
    }
}

void WaterLily(Pen& p, const std::string&) {
    Pool(p, 0.5f, 0.6f, 0.46f, 0.3f);
    p.Oval(0.44f, 0.62f, 0.26f, 0.14f, pal::leaf);
    // The notch in the leaf is a triangle in nearly the water's colour laid over it. If the pool's
    // colour changes, this one has to follow.
    p.Poly({{0.44f, 0.62f}, {0.7f, 0.56f}, {0.7f, 0.66f}}, Shade(pal::water, 0.9f));
    for (int i = 0; i < 6; ++i) {
        const SDL_FPoint q = Toward(p, 0.44f, 0.52f, 60.0f * static_cast<float>(i), 0.07f);
        p.Oval(q.x, q.y, 0.05f, 0.04f, {0.98f, 0.7f, 0.85f});
    }
    p.Dot(0.44f, 0.52f, 0.03f, pal::gold);
}

void Tentacles(Pen& p, int count) {
    const Rgb col{0.6f, 0.3f, 0.6f};
    for (int i = 0; i < count; ++i) {
        // The arms are spread from x 0.25 to 0.75; a single one stands at 0.25, where the max also
        // prevents a division by zero. Each is made of three joined lines, thinner from one to the
        // next, which gives the bend and the taper.
        const float x =
            0.25f + 0.5f * static_cast<float>(i) / static_cast<float>(std::max(1, count - 1));
        p.Line(x, 0.92f, x - 0.06f, 0.6f, col, 0.08f);
        p.Line(x - 0.06f, 0.6f, x + 0.04f, 0.3f, col, 0.06f);
        p.Line(x + 0.04f, 0.3f, x + 0.1f, 0.24f, col, 0.04f);
        for (int k = 0; k < 3; ++k)
            p.Dot(x - 0.03f + 0.02f * static_cast<float>(k), 0.7f - 0.14f * static_cast<float>(k),
                  0.012f, {0.9f, 0.7f, 0.85f});
    }
}

void Sleepyhead(Pen& p, const std::string& n) {
    // A 2 in the name changes the cap from red to blue. The six white lines near the top form two
    // letters Z, three strokes each, the upper one smaller.
    const Rgb hat = Has(n, "2") ? Rgb{0.25f, 0.4f, 0.85f} : pal::red;
    Shadow(p);
    p.Oval(0.55f, 0.76f, 0.3f, 0.12f, {0.4f, 0.55f, 0.35f});
    p.Dot(0.26f, 0.7f, 0.1f, pal::skin);
    p.Poly({{0.18f, 0.66f}, {0.26f, 0.6f}, {0.1f, 0.5f}}, hat);
    p.Oval(0.3f, 0.78f, 0.08f, 0.05f, pal::white);
    p.Line(0.22f, 0.69f, 0.26f, 0.69f, pal::black, 0.01f);
    p.Line(0.5f, 0.3f, 0.58f, 0.3f, pal::white, 0.015f);
    p.Line(0.58f, 0.3f, 0.5f, 0.38f, pal::white, 0.015f);
    p.Line(0.5f, 0.38f, 0.58f, 0.38f, pal::white, 0.015f);
    p.Line(0.66f, 0.14f, 0.74f, 0.14f, pal::white, 0.012f);
    p.Line(0.74f, 0.14f, 0.66f, 0.2f, pal::white, 0.012f);
    p.Line(0.66f, 0.2f, 0.74f, 0.2f, pal::white, 0.012f);
}

void Goose(Pen& p, float cx, float cy, float s) {
    // cx and cy are the middle of the body, and the other parts are offsets scaled by s, so the
    // feet reach 0.18 s below cy. The goose faces right.
    p.Oval(cx, cy, 0.16f * s, 0.1f * s, pal::white);
    p.Line(cx + 0.1f * s, cy - 0.02f * s, cx + 0.14f * s, cy - 0.22f * s, pal::white, 0.05f * s);
    p.Dot(cx + 0.14f * s, cy - 0.24f * s, 0.05f * s, pal::white);
    p.Poly({{cx + 0.17f * s, cy - 0.26f * s},
            {cx + 0.26f * s, cy - 0.23f * s},
            {cx + 0.17f * s, cy - 0.21f * s}},
           {0.98f, 0.6f, 0.1f});
    p.Dot(cx + 0.15f * s, cy - 0.25f * s, 0.012f * s, pal::black);
    p.Line(cx, cy + 0.1f * s, cx, cy + 0.18f * s, {0.98f, 0.6f, 0.1f}, 0.02f * s);
}

void Ifrit(Pen& p) {
    const Rgb smoke{0.35f, 0.55f, 0.95f};
    p.Poly({{0.46f, 0.92f},
            {0.36f, 0.7f},
            {0.42f, 0.5f},
            {0.58f, 0.5f},
            {0.6f, 0.72f},
            {0.54f, 0.92f}},
           smoke, 0.9f);
    p.Oval(0.5f, 0.42f, 0.24f, 0.14f, smoke);
    p.Dot(0.5f, 0.22f, 0.14f, smoke);
    Eyes(p, 0.5f, 0.2f, 0.06f, 0.018f, pal::gold);
    p.Line(0.28f, 0.4f, 0.16f, 0.3f, smoke, 0.06f);
    p.Line(0.72f, 0.4f, 0.84f, 0.3f, smoke, 0.06f);
    p.Box(0.4f, 0.06f, 0.2f, 0.04f, pal::gold);
}

void Gremlin(Pen& p) {
    const Rgb skin{0.45f, 0.7f, 0.3f};
    Shadow(p, 0.5f, 0.92f, 0.26f, 0.04f);
    Legs(p, 0.42f, 0.58f, 0.7f, 0.92f, 2, Shade(skin, 0.8f));
    p.Oval(0.5f, 0.62f, 0.18f, 0.16f, {0.5f, 0.35f, 0.2f});
    p.Poly({{0.34f, 0.34f}, {0.04f, 0.2f}, {0.3f, 0.44f}}, skin);
    p.Poly({{0.66f, 0.34f}, {0.96f, 0.2f}, {0.7f, 0.44f}}, skin);
    p.Dot(0.5f, 0.36f, 0.2f, skin);
    Eyes(p, 0.5f, 0.33f, 0.08f, 0.03f, pal::red);
    p.Line(0.42f, 0.46f, 0.58f, 0.46f, pal::black, 0.02f);
}

void Mimic(Pen& p) {
    Shadow(p, 0.5f, 0.92f, 0.36f, 0.04f);
    p.Panel(0.14f, 0.56f, 0.72f, 0.34f, pal::timber);
    p.Poly({{0.14f, 0.5f}, {0.86f, 0.5f}, {0.8f, 0.24f}, {0.2f, 0.24f}}, Shade(pal::timber, 0.8f));
    p.Box(0.18f, 0.5f, 0.64f, 0.07f, {0.6f, 0.1f, 0.15f});
    // Six pairs of teeth share their columns. The upper ones point down to 0.58 and the lower ones
    // up to 0.5, so they overlap across the dark red mouth drawn before them.
    for (int i = 0; i < 6; ++i) {
        const float x = 0.2f + 0.1f * static_cast<float>(i);
        p.Poly({{x, 0.5f}, {x + 0.05f, 0.58f}, {x + 0.1f, 0.5f}}, pal::white);
        p.Poly({{x, 0.57f}, {x + 0.05f, 0.5f}, {x + 0.1f, 0.57f}}, pal::white);
    }
    Eyes(p, 0.5f, 0.34f, 0.12f, 0.03f, pal::red);
}

// A stone guardian, its spear on the side it faces.
void Guardian(Pen& p, const std::string& n) {
    // The spear is drawn at the right, and "left" mirrors the whole figure. As with the bridges,
    // the flag is cleared by PaintKind after the painter returns. The number just tints the stone.
    p.mirrored = Has(n, "left");
    const int k = std::max(1, LastNumber(n));
    const Rgb armour = Mix(pal::stone, FromHue(40.0f * static_cast<float>(k), 0.4f, 0.8f), 0.3f);
    Legs(p, 0.42f, 0.58f, 0.7f, 0.95f, 2, Shade(armour, 0.8f));
    p.Poly({{0.3f, 0.74f}, {0.34f, 0.36f}, {0.66f, 0.36f}, {0.7f, 0.74f}}, armour);
    p.Dot(0.5f, 0.24f, 0.2f, armour);
    p.Box(0.4f, 0.22f, 0.2f, 0.03f, pal::black);
    p.Line(0.78f, 0.95f, 0.78f, 0.06f, pal::timberDark, 0.06f);
    p.Poly({{0.72f, 0.1f}, {0.78f, 0.0f}, {0.84f, 0.1f}}, pal::iron);
}

// ---- plants ----

void DeadTree(Pen& p, Rgb bark) {
    p.Oval(0.5f, 0.92f, 0.24f, 0.04f, pal::soil);
    p.Line(0.5f, 0.92f, 0.5f, 0.3f, bark, 0.09f);
    p.Line(0.5f, 0.52f, 0.22f, 0.28f, bark, 0.045f);
    p.Line(0.5f, 0.44f, 0.8f, 0.2f, bark, 0.04f);
    p.Line(0.3f, 0.35f, 0.26f, 0.14f, bark, 0.025f);
    p.Line(0.72f, 0.27f, 0.82f, 0.34f, bark, 0.02f);
}

void MagicTree(Pen& p, int stage, Rgb leaves) {
    // This is Tree with gold fruit and no burnt state, so its stages mean the same as there. The
    // sparkles start at stage 3, when there is a crown for them to float beside.
    Tree(p, stage, leaves, pal::gold, false);
    if (stage >= 3) {
        Sparkle(p, 0.28f, 0.3f, 0.05f);
        Sparkle(p, 0.74f, 0.22f, 0.04f);
    }
}

void Pumpkin(Pen& p, bool face) {
    const Rgb col{0.95f, 0.55f, 0.12f};
    Shadow(p, 0.5f, 0.86f, 0.36f, 0.05f);
    // The side ribs are darker and drawn first, so the middle one lies over them and the fruit
    // looks round. The face is optional and goes on top, in the gold of a light inside.
    p.Oval(0.34f, 0.62f, 0.2f, 0.24f, Shade(col, 0.9f));
    p.Oval(0.66f, 0.62f, 0.2f, 0.24f, Shade(col, 0.9f));
    p.Oval(0.5f, 0.62f, 0.22f, 0.26f, col);
    p.Line(0.5f, 0.38f, 0.54f, 0.26f, pal::leafDark, 0.04f);
    if (!face) return;
    p.Poly({{0.36f, 0.56f}, {0.42f, 0.48f}, {0.46f, 0.56f}}, pal::gold);
    p.Poly({{0.54f, 0.56f}, {0.58f, 0.48f}, {0.64f, 0.56f}}, pal::gold);
    p.Poly({{0.34f, 0.68f}, {0.5f, 0.76f}, {0.66f, 0.68f}, {0.5f, 0.72f}}, pal::gold);
}

void Ivy(Pen& p, int amount, int version) {
    const Rgb col = version == 3   ? Rgb{0.55f, 0.6f, 0.2f}
                    : version == 2 ? pal::leafDark
                                   : pal::leaf;
    // Each step of `amount` adds three leaves, so an amount of 2 gives six. The angle moves on by
    // about 137.5 degrees per leaf and the distance repeats in cycles of ten, from 0.1 to 0.415,
    // so a dense ivy fills the same area more closely and does not grow out of the picture. An
    // amount of 0 has no leaves and gets a bare stem below.
    for (int i = 0; i < amount * 3; ++i) {
        const float a = static_cast<float>(i) * 2.39996f;
        const float r = 0.1f + 0.035f * static_cast<float>(i % 10);
        p.Oval(0.5f + std::cos(a) * r, 0.55f + std::sin(a) * r * 0.9f, 0.06f, 0.04f,
               Shade(col, 0.85f + 0.03f * static_cast<float>(i % 6)));
    }
    if (amount == 0) p.Line(0.3f, 0.8f, 0.5f, 0.6f, pal::leafDark, 0.015f);
}

// ---- chests, each of its own kind ----

void ChestBody(Pen& p, Rgb body, Rgb band, bool open, Rgb treasure = pal::gold) {
    // The front is the same in both states; the lid differs. Open, it stands up behind, above a
    // dark hollow with the treasure in it, and the treasure must follow the hollow to be seen.
    // Closed, the lid lies on the front with a second band across it. `treasure` has no effect on
    // a closed chest.
    Shadow(p, 0.5f, 0.9f, 0.38f, 0.05f);
    p.Panel(0.16f, 0.5f, 0.68f, 0.38f, body);
    p.Box(0.16f, 0.62f, 0.68f, 0.05f, band);
    if (open) {
        p.Poly({{0.16f, 0.5f}, {0.84f, 0.5f}, {0.8f, 0.16f}, {0.2f, 0.16f}}, Shade(body, 0.7f));
        p.Oval(0.5f, 0.5f, 0.32f, 0.08f, Shade(body, 0.4f));
        p.Oval(0.5f, 0.48f, 0.28f, 0.07f, treasure);
        Sparkle(p, 0.4f, 0.4f, 0.05f);
        Sparkle(p, 0.62f, 0.44f, 0.04f);
    } else {
        p.Poly({{0.14f, 0.52f}, {0.86f, 0.52f}, {0.84f, 0.34f}, {0.16f, 0.34f}},
               Shade(body, 0.85f));
        p.Box(0.14f, 0.48f, 0.72f, 0.05f, band);
    }
}

void Chest(Pen& p, const std::string& n) {
    // The branches below are tried in order, and the first part found in the name decides; a chest
    // with none of them becomes a plain wooden one with a gold lock. Rules sends names with
    // "chest" here before its rows for portals, ponds or houses, so words like "pond" in a chest's
    // name are handled in this function.
    const bool open = Has(n, "_open");
    if (Has(n, "chestinchains")) {
        ChestBody(p, {0.42f, 0.34f, 0.3f}, pal::iron, open);
        if (!open) {
            // Chains cross over the closed chest with a lock in the middle. When it is open, a
            // length of chain lies on the ground in front.
            p.Line(0.16f, 0.36f, 0.84f, 0.86f, pal::iron, 0.06f);
            p.Line(0.84f, 0.36f, 0.16f, 0.86f, pal::iron, 0.06f);
            p.Dot(0.5f, 0.61f, 0.05f, Shade(pal::iron, 1.3f));
        } else {
            p.Line(0.1f, 0.9f, 0.4f, 0.94f, pal::iron, 0.03f);
        }
    } else if (Has(n, "padlock")) {
        ChestBody(p, {0.45f, 0.3f, 0.5f}, pal::gold, open);
        if (!open) {
            p.Panel(0.42f, 0.56f, 0.16f, 0.14f, pal::gold);
            p.Line(0.45f, 0.56f, 0.47f, 0.47f, pal::gold, 0.025f);
            p.Line(0.55f, 0.56f, 0.53f, 0.47f, pal::gold, 0.025f);
            p.Dot(0.5f, 0.63f, 0.015f, pal::black);
        }
    } else if (Has(n, "chest04_box")) {
        const Rgb card{0.82f, 0.66f, 0.42f};
        Shadow(p, 0.5f, 0.9f, 0.38f, 0.05f);
        p.Panel(0.18f, 0.4f, 0.64f, 0.48f, card);
        p.Line(0.18f, 0.4f, 0.82f, 0.88f, Shade(card, 0.7f), 0.02f);
        p.Line(0.82f, 0.4f, 0.18f, 0.88f, Shade(card, 0.7f), 0.02f);
        if (open) {
            p.Poly({{0.18f, 0.4f}, {0.06f, 0.24f}, {0.3f, 0.22f}}, card);
            p.Poly({{0.82f, 0.4f}, {0.94f, 0.24f}, {0.7f, 0.22f}}, card);
            p.Oval(0.5f, 0.4f, 0.26f, 0.05f, pal::gold);
        }
    } else if (Has(n, "pilefoliage")) {
        // Closed, the leaves are the whole picture: 16 of them in a spiral from 0.05 to 0.35 round
        // the middle. Open, the chest is drawn first and six leaves lie scattered about its foot
        // at a fixed distance of 0.4.
        if (open) ChestBody(p, pal::timber, pal::timberDark, true);
        const Rgb leaves[3] = {{0.85f, 0.5f, 0.15f}, {0.75f, 0.3f, 0.12f}, {0.6f, 0.6f, 0.2f}};
        const int heaps = open ? 6 : 16;
        for (int i = 0; i < heaps; ++i) {
            const float a = static_cast<float>(i) * 2.4f;
            const float r = open ? 0.4f : 0.05f + 0.02f * static_cast<float>(i);
            p.Oval(0.5f + std::cos(a) * r, (open ? 0.86f : 0.62f) + std::sin(a) * r * 0.5f, 0.1f,
                   0.06f, leaves[i % 3]);
        }
    } else if (Has(n, "hiding_place")) {
        // A hollow stump.
        Shadow(p);
        p.Poly({{0.2f, 0.9f}, {0.26f, 0.3f}, {0.74f, 0.3f}, {0.8f, 0.9f}}, pal::timber);
        p.Oval(0.5f, 0.3f, 0.24f, 0.07f, {0.86f, 0.7f, 0.46f});
        p.Oval(0.5f, 0.62f, 0.1f, 0.14f, pal::black);
        // Open, the hole shows a glint of gold; closed, leaves slightly larger than the hole cover
        // it completely.
        if (open)
            p.Dot(0.5f, 0.68f, 0.05f, pal::gold);
        else
            p.Oval(0.5f, 0.62f, 0.12f, 0.15f, pal::leaf);
    } else if (Has(n, "nest")) {
        Shadow(p);
        p.Oval(0.5f, 0.66f, 0.38f, 0.2f, {0.6f, 0.45f, 0.25f});
        for (int i = 0; i < 6; ++i)
            p.Line(0.14f + 0.12f * static_cast<float>(i), 0.56f,
                   0.22f + 0.12f * static_cast<float>(i), 0.8f, Shade({0.6f, 0.45f, 0.25f}, 0.7f),
                   0.012f);
        p.Oval(0.5f, 0.58f, 0.28f, 0.08f, {0.35f, 0.25f, 0.15f});
        // The closed nest holds three eggs. Open, a broken shell and a gold piece lie in their
        // place; both are drawn after the dark hollow.
        if (open) {
            p.Poly({{0.38f, 0.56f}, {0.42f, 0.46f}, {0.46f, 0.56f}}, {0.95f, 0.95f, 0.85f});
            p.Dot(0.58f, 0.54f, 0.05f, pal::gold);
        } else {
            for (int i = 0; i < 3; ++i)
                p.Oval(0.4f + 0.1f * static_cast<float>(i), 0.54f, 0.045f, 0.06f,
                       {0.8f, 0.9f, 0.95f});
        }
    } else if (Has(n, "mechanism")) {
        const bool rust = Has(n, "rust");
        // The metal is chosen once, and the body, the bands and the gears are shades of it, so
        // rust changes them together.
        const Rgb metal = rust ? Rgb{0.62f, 0.36f, 0.2f} : pal::iron;
        ChestBody(p, metal, Shade(metal, 1.3f), open);
        Gear(p, 0.32f, 0.7f, 0.09f, Shade(metal, 1.4f));
        Gear(p, 0.62f, 0.74f, 0.07f, Shade(metal, 1.2f));
    } else if (Has(n, "pipe")) {
        // A pipe out of the ground with its valve; open lets the water run.
        Shadow(p);
        p.Box(0.1f, 0.6f, 0.8f, 0.14f, pal::iron);
        p.Box(0.42f, 0.3f, 0.16f, 0.34f, pal::iron);
        Wheel(p, 0.5f, 0.28f, 0.1f, pal::red);
        p.Panel(0.06f, 0.56f, 0.08f, 0.22f, Shade(pal::iron, 1.2f));
        p.Panel(0.86f, 0.56f, 0.08f, 0.22f, Shade(pal::iron, 1.2f));
        if (Has(n, "closed")) {
            p.Line(0.9f, 0.74f, 0.96f, 0.94f, pal::water, 0.04f);
            p.Oval(0.9f, 0.94f, 0.1f, 0.04f, pal::water);
        }
    } else if (Has(n, "woodautomat")) {
        Shadow(p);
        Walls(p, 0.2f, 0.3f, 0.8f, 0.88f, pal::timber, Wall::Planks);
        p.Box(0.3f, 0.64f, 0.4f, 0.14f, pal::black);
        p.Line(0.8f, 0.5f, 0.92f, 0.3f, pal::iron, 0.03f);
        p.Dot(0.92f, 0.3f, 0.04f, pal::red);
        Gear(p, 0.5f, 0.44f, 0.1f, pal::gold);
        if (open) LogPile(p, 0.34f, 0.78f, 0.05f, 2);
    } else if (Has(n, "pond")) {
        const bool second = Has(n, "013");
        // The pool is painted in both states. Closed, a dim chest lies under three bubbles; open,
        // a full chest is drawn over the water. The chest with 013 in its name differs in the
        // colour of its water.
        Pool(p, 0.5f, 0.62f, 0.46f, 0.3f, second ? Rgb{0.25f, 0.6f, 0.6f} : pal::water);
        if (open) {
            ChestBody(p, pal::timber, pal::gold, true);
        } else {
            p.Panel(0.36f, 0.6f, 0.28f, 0.14f, Shade(pal::timber, 0.6f));
            for (int i = 0; i < 3; ++i)
                p.Dot(0.44f + 0.07f * static_cast<float>(i), 0.5f - 0.06f * static_cast<float>(i),
                      0.02f, pal::white, 0.8f);
        }
    } else if (Has(n, "chest012")) {
        // This chest is the one that passes a treasure colour of its own, violet in place of the
        // default gold.
        ChestBody(p, {0.25f, 0.3f, 0.6f}, pal::gold, Has(n, "_open"), {0.7f, 0.3f, 0.9f});
        p.Dot(0.5f, 0.64f, 0.04f, pal::red);
    } else if (Has(n, "chest_product")) {
        // The crate looks the same open or closed, because this branch does not look at the state.
        Shadow(p);
        p.Panel(0.22f, 0.46f, 0.56f, 0.42f, {0.82f, 0.66f, 0.42f});
        p.Line(0.22f, 0.6f, 0.78f, 0.6f, pal::timber, 0.02f);
        p.Line(0.22f, 0.74f, 0.78f, 0.74f, pal::timber, 0.02f);
        p.Dot(0.5f, 0.42f, 0.08f, pal::red);
    } else {
        ChestBody(p, pal::timber, pal::timberDark, open);
        if (!open) p.Panel(0.45f, 0.5f, 0.1f, 0.1f, pal::gold);
    }
}

// ---- items: a picture from a small set, in a colour of the item's own ----

enum class Glyph {
    // The order of these values matters. Item turns a number into a glyph with number % 12 and the
    // artefact rule does the same with (k * 5) % 12, so the first twelve can be reached by number,
    // while Matches and Box have to be named. Inserting or moving an entry changes the pictures of
    // existing items.
    Ingot,
    Bottle,
    Sack,
    Gear,
    Scroll,
    Ring,
    Feather,
    Mushroom,
    Flower,
    Coins,
    Key,
    Crystal,
    Matches,
    Box
};

void DrawGlyph(Pen& p, Glyph g, Rgb col, float cx = 0.5f, float cy = 0.55f, float s = 0.32f) {
    // cx and cy are the middle and s about half the size, in picture heights; sx is the same size
    // across, so shapes keep their proportions. With the defaults, the bottle reaches from its
    // stopper at y 0.198 down to about 0.76.
    const float sx = s / p.aspect();
    switch (g) {
        case Glyph::Ingot:
            p.Poly({{cx - sx, cy + s * 0.4f},
                    {cx - sx * 0.6f, cy - s * 0.3f},
                    {cx + sx * 0.6f, cy - s * 0.3f},
                    {cx + sx, cy + s * 0.4f}},
                   col);
            p.Line(cx - sx * 0.5f, cy - s * 0.15f, cx + sx * 0.3f, cy - s * 0.15f, Shade(col, 1.4f),
                   0.02f);
            break;
        case Glyph::Bottle:
            p.Box(cx - sx * 0.2f, cy - s, sx * 0.4f, s * 0.6f, Shade(col, 1.2f));
            p.Oval(cx, cy + s * 0.1f, sx * 0.6f, s * 0.55f, col);
            p.Box(cx - sx * 0.22f, cy - s * 1.1f, sx * 0.44f, s * 0.15f, pal::timberDark);
            break;
        case Glyph::Sack:
            p.Oval(cx, cy + s * 0.15f, sx * 0.8f, s * 0.7f, col);
            p.Poly({{cx - sx * 0.3f, cy - s * 0.5f},
                    {cx, cy - s * 0.8f},
                    {cx + sx * 0.3f, cy - s * 0.5f}},
                   col);
            p.Line(cx - sx * 0.35f, cy - s * 0.45f, cx + sx * 0.35f, cy - s * 0.45f,
                   pal::timberDark, 0.02f);
            break;
        case Glyph::Gear:
            Gear(p, cx, cy, s * 0.8f, col);
            break;
        case Glyph::Scroll:
            p.Box(cx - sx * 0.7f, cy - s * 0.6f, sx * 1.4f, s * 1.2f, Mix(col, pal::white, 0.6f));
            p.Oval(cx - sx * 0.7f, cy, sx * 0.15f, s * 0.65f, col);
            p.Oval(cx + sx * 0.7f, cy, sx * 0.15f, s * 0.65f, col);
            for (int i = 0; i < 3; ++i)
                p.Line(cx - sx * 0.4f, cy - s * 0.3f + s * 0.3f * static_cast<float>(i),
                       cx + sx * 0.4f, cy - s * 0.3f + s * 0.3f * static_cast<float>(i),
                       Shade(col, 0.6f), 0.01f);
            break;
        case Glyph::Ring:
            // The band is gold whatever the colour; `col` is the stone's. A ring is therefore told
            // apart from others by its stone.
            Wheel(p, cx, cy + s * 0.1f, s * 0.6f, pal::gold);
            p.Poly({{cx - sx * 0.3f, cy - s * 0.5f},
                    {cx, cy - s * 0.9f},
                    {cx + sx * 0.3f, cy - s * 0.5f},
                    {cx, cy - s * 0.35f}},
                   col);
            break;
        case Glyph::Feather:
            p.Poly({{cx - sx * 0.6f, cy + s * 0.8f},
                    {cx - sx * 0.3f, cy - s * 0.2f},
                    {cx + sx * 0.5f, cy - s * 0.9f},
                    {cx + sx * 0.2f, cy + s * 0.1f}},
                   col);
            p.Line(cx - sx * 0.7f, cy + s * 0.9f, cx + sx * 0.45f, cy - s * 0.8f, Shade(col, 0.6f),
                   0.015f);
            break;
        case Glyph::Mushroom:
            p.Box(cx - sx * 0.2f, cy - s * 0.1f, sx * 0.4f, s * 0.8f, pal::plaster);
            p.Poly({{cx - sx, cy},
                    {cx - sx * 0.6f, cy - s * 0.6f},
                    {cx, cy - s * 0.8f},
                    {cx + sx * 0.6f, cy - s * 0.6f},
                    {cx + sx, cy}},
                   col);
            p.Dot(cx - sx * 0.4f, cy - s * 0.35f, s * 0.12f, pal::white);
            p.Dot(cx + sx * 0.35f, cy - s * 0.4f, s * 0.1f, pal::white);
            break;
        case Glyph::Flower:
            p.Line(cx, cy, cx, cy + s, pal::leafDark, 0.02f);
            // Five petals stand 72 degrees apart round a point 0.2 s above the centre. The stem is
            // drawn before them and the gold middle after them, so both joins are hidden.
            for (int i = 0; i < 5; ++i) {
                const SDL_FPoint q =
                    Toward(p, cx, cy - s * 0.2f, 72.0f * static_cast<float>(i), s * 0.4f);
                p.Dot(q.x, q.y, s * 0.22f, col);
            }
            p.Dot(cx, cy - s * 0.2f, s * 0.18f, pal::gold);
            break;
        case Glyph::Coins:
            // The coins are laid from the bottom up, so each covers the back of the one below. Two
            // shades in turn keep the edges visible.
            for (int i = 0; i < 4; ++i)
                p.Oval(cx, cy + s * 0.5f - s * 0.22f * static_cast<float>(i), sx * 0.7f, s * 0.18f,
                       i % 2 ? Shade(col, 0.85f) : col);
            break;
        case Glyph::Key:
            Wheel(p, cx - sx * 0.5f, cy, s * 0.35f, col);
            p.Line(cx - sx * 0.2f, cy, cx + sx * 0.9f, cy, col, s * 0.18f);
            p.Line(cx + sx * 0.7f, cy, cx + sx * 0.7f, cy + s * 0.35f, col, s * 0.14f);
            p.Line(cx + sx * 0.45f, cy, cx + sx * 0.45f, cy + s * 0.25f, col, s * 0.14f);
            break;
        case Glyph::Crystal:
            p.Poly({{cx - sx * 0.5f, cy + s * 0.6f},
                    {cx - sx * 0.6f, cy - s * 0.2f},
                    {cx - sx * 0.2f, cy - s * 0.7f},
                    {cx, cy + s * 0.6f}},
                   Shade(col, 0.85f));
            p.Poly({{cx - sx * 0.2f, cy + s * 0.6f}, {cx, cy - s}, {cx + sx * 0.3f, cy + s * 0.6f}},
                   col);
            p.Poly({{cx + sx * 0.1f, cy + s * 0.6f},
                    {cx + sx * 0.55f, cy - s * 0.4f},
                    {cx + sx * 0.7f, cy + s * 0.6f}},
                   Shade(col, 1.2f));
            break;
        case Glyph::Matches:
            p.Panel(cx - sx * 0.8f, cy - s * 0.1f, sx * 1.6f, s * 0.7f, col);
            for (int i = 0; i < 3; ++i) {
                const float x = cx - sx * 0.4f + sx * 0.4f * static_cast<float>(i);
                p.Line(x, cy - s * 0.1f, x + sx * 0.1f, cy - s * 0.8f, pal::plaster, 0.02f);
                p.Dot(x + sx * 0.1f, cy - s * 0.85f, s * 0.1f, pal::red);
            }
            break;
        case Glyph::Box:
            Block(p, cx - sx * 0.6f, cy - s * 0.3f, s, col);
            break;
    }
}

// Items by their number: one of the pictures and a colour turned by the golden angle, so
// neighbouring numbers differ in both.
void Item(Pen& p, const std::string& n, int number) {
    // The number must not be negative, and PaintPickup sends it here after checking that. Item 13
    // becomes glyph 1, a bottle, and item 14 glyph 2, a sack, with hues 137.508 degrees apart.
    // Items twelve apart share the glyph but not the hue.
    Glyph g = static_cast<Glyph>(number % 12);
    Rgb col = FromHue(static_cast<float>(number) * 137.508f, 0.6f, 0.85f);
    // Names that tell the material override both the glyph and the colour from the number. These
    // are separate tests, so a later match replaces an earlier one.
    if (Has(n, "castiron")) g = Glyph::Ingot, col = {0.3f, 0.3f, 0.32f};
    if (Has(n, "metal_ingot")) g = Glyph::Ingot, col = {0.78f, 0.8f, 0.84f};
    if (Has(n, "steel")) g = Glyph::Ingot, col = {0.5f, 0.6f, 0.75f};
    if (Has(n, "matches")) g = Glyph::Matches, col = {0.85f, 0.3f, 0.2f};
    DrawGlyph(p, g, col);
}

// The fourteen collection pieces, each its own picture.
void CollectionPiece(Pen& p, const std::string& n) {
    const float cx = 0.5f, cy = 0.55f;
    // The chain goes by the first word found. "hat" is the shortest word and stands last, which
    // leaves the longer names their own branches.
    if (Has(n, "anchor")) {
        p.Line(cx, 0.25f, cx, 0.8f, pal::iron, 0.05f);
        p.Line(0.34f, 0.36f, 0.66f, 0.36f, pal::iron, 0.04f);
        p.Line(cx, 0.8f, 0.3f, 0.64f, pal::iron, 0.04f);
        p.Line(cx, 0.8f, 0.7f, 0.64f, pal::iron, 0.04f);
        p.Dot(cx, 0.22f, 0.05f, pal::iron);
    } else if (Has(n, "crystal_ball")) {
        p.Box(0.38f, 0.72f, 0.24f, 0.1f, pal::gold);
        p.Dot(cx, 0.48f, 0.24f, {0.55f, 0.75f, 1.0f});
        p.Dot(0.44f, 0.42f, 0.06f, pal::white, 0.8f);
    } else if (Has(n, "figurinegnome")) {
        p.Oval(cx, 0.7f, 0.16f, 0.16f, {0.3f, 0.4f, 0.8f});
        p.Dot(cx, 0.46f, 0.09f, pal::skin);
        p.Poly({{0.4f, 0.42f}, {cx, 0.14f}, {0.6f, 0.42f}}, pal::red);
        p.Poly({{0.42f, 0.5f}, {cx, 0.66f}, {0.58f, 0.5f}}, pal::white);
    } else if (Has(n, "book")) {
        p.Panel(0.26f, 0.28f, 0.48f, 0.5f, {0.5f, 0.2f, 0.2f});
        p.Box(0.26f, 0.28f, 0.06f, 0.5f, {0.35f, 0.12f, 0.12f});
        Block(p, 0.42f, 0.44f, 0.1f, pal::stone);
    } else if (Has(n, "helmet")) {
        p.Oval(cx, 0.56f, 0.22f, 0.2f, {0.75f, 0.7f, 0.6f});
        p.Box(0.28f, 0.56f, 0.44f, 0.16f, {0.75f, 0.7f, 0.6f});
        p.Poly({{0.28f, 0.5f}, {0.06f, 0.26f}, {0.24f, 0.36f}}, pal::white);
        p.Poly({{0.72f, 0.5f}, {0.94f, 0.26f}, {0.76f, 0.36f}}, pal::white);
    } else if (Has(n, "tentacle")) {
        Tentacles(p, 1);
    } else if (Has(n, "coral")) {
        const Rgb c{0.95f, 0.35f, 0.4f};
        p.Line(cx, 0.85f, cx, 0.45f, c, 0.05f);
        p.Line(cx, 0.6f, 0.3f, 0.3f, c, 0.04f);
        p.Line(cx, 0.55f, 0.72f, 0.25f, c, 0.04f);
        p.Line(0.4f, 0.45f, 0.46f, 0.22f, c, 0.03f);
    } else if (Has(n, "wand")) {
        p.Line(0.3f, 0.85f, 0.62f, 0.35f, pal::timberDark, 0.04f);
        Sparkle(p, 0.66f, 0.28f, 0.14f, pal::gold);
    } else if (Has(n, "jaws")) {
        // The mouth is a pale oval with a dark one inside it. Eight round teeth stand 45 degrees
        // apart at 0.17 from the middle and so straddle the inner edge.
        p.Oval(cx, cy, 0.3f, 0.24f, pal::white);
        p.Oval(cx, cy, 0.2f, 0.14f, Shade(pal::murk, 0.6f));
        for (int i = 0; i < 8; ++i) {
            const SDL_FPoint q = Toward(p, cx, cy, 45.0f * static_cast<float>(i), 0.17f);
            p.Dot(q.x, q.y, 0.03f, pal::white);
        }
    } else if (Has(n, "standard")) {
        p.Line(0.3f, 0.9f, 0.3f, 0.12f, pal::timberDark, 0.03f);
        p.Poly({{0.3f, 0.14f}, {0.8f, 0.2f}, {0.7f, 0.32f}, {0.8f, 0.44f}, {0.3f, 0.44f}},
               pal::red);
        Sparkle(p, 0.48f, 0.29f, 0.06f, pal::gold);
    } else if (Has(n, "club")) {
        p.Line(0.3f, 0.85f, 0.6f, 0.35f, pal::timber, 0.06f);
        p.Dot(0.64f, 0.3f, 0.12f, pal::timberDark);
        p.Dot(0.72f, 0.22f, 0.03f, pal::stone);
    } else if (Has(n, "crown")) {
        p.Poly({{0.22f, 0.7f},
                {0.22f, 0.34f},
                {0.36f, 0.5f},
                {0.5f, 0.28f},
                {0.64f, 0.5f},
                {0.78f, 0.34f},
                {0.78f, 0.7f}},
               pal::gold);
        p.Dot(0.5f, 0.6f, 0.04f, pal::red);
    } else if (Has(n, "shield")) {
        p.Dot(cx, cy, 0.3f, pal::timber);
        Wheel(p, cx, cy, 0.28f, pal::iron);
        p.Dot(cx, cy, 0.08f, pal::iron);
    } else if (Has(n, "hat")) {
        p.Oval(cx, 0.78f, 0.34f, 0.07f, {0.3f, 0.2f, 0.6f});
        p.Poly({{0.3f, 0.78f}, {0.56f, 0.12f}, {0.7f, 0.78f}}, {0.35f, 0.25f, 0.7f});
        Sparkle(p, 0.5f, 0.5f, 0.06f, pal::gold);
    } else {
        // An unknown piece becomes a crystal. Its hue comes from the hash of its name, so it keeps
        // its colour from run to run as long as the name does.
        DrawGlyph(p, Glyph::Crystal, FromHue(static_cast<float>(Hash(n) % 360), 0.6f, 0.9f));
    }
}

// The resources: a basket of food, logs, cut stone, gems; and the level's other pickups.
void ResourcePile(Pen& p, const std::string& n) {
    // The first word found decides. A name with none of the words returns at the end with nothing
    // drawn, and the callers still count it as handled.
    if (Has(n, "food")) {
        p.Poly({{0.18f, 0.5f}, {0.82f, 0.5f}, {0.72f, 0.88f}, {0.28f, 0.88f}}, pal::thatch);
        for (int i = 0; i < 3; ++i)
            p.Line(0.22f, 0.6f + 0.1f * static_cast<float>(i), 0.78f,
                   0.6f + 0.1f * static_cast<float>(i), Shade(pal::thatch, 0.7f), 0.012f);
        p.Dot(0.34f, 0.44f, 0.1f, pal::red);
        p.Dot(0.56f, 0.42f, 0.1f, {0.95f, 0.6f, 0.15f});
        p.Dot(0.46f, 0.32f, 0.09f, pal::red);
        p.Oval(0.7f, 0.42f, 0.1f, 0.07f, {0.85f, 0.65f, 0.35f});
    } else if (Has(n, "wood")) {
        // Three rows make six logs, three at the bottom, then two and one.
        LogPile(p, 0.16f, 0.92f, 0.14f, 3);
    } else if (Has(n, "stone")) {
        Block(p, 0.1f, 0.62f, 0.28f, {0.78f, 0.77f, 0.74f});
        Block(p, 0.46f, 0.62f, 0.28f, {0.72f, 0.72f, 0.7f});
        // The third block lies across the other two, so it has to be drawn after them.
        Block(p, 0.28f, 0.3f, 0.28f, {0.82f, 0.8f, 0.76f});
    } else if (HasAny(n, "gem", "crystalr")) {
        DrawGlyph(p, Glyph::Crystal, {0.35f, 0.85f, 0.95f}, 0.4f, 0.6f, 0.34f);
        DrawGlyph(p, Glyph::Crystal, {0.6f, 0.45f, 0.95f}, 0.68f, 0.68f, 0.22f);
    } else if (Has(n, "key")) {
        DrawGlyph(p, Glyph::Key, pal::gold);
    } else if (Has(n, "table")) {
        p.Panel(0.14f, 0.4f, 0.72f, 0.1f, pal::timber);
        p.Line(0.2f, 0.5f, 0.2f, 0.86f, pal::timberDark, 0.04f);
        p.Line(0.8f, 0.5f, 0.8f, 0.86f, pal::timberDark, 0.04f);
    } else if (Has(n, "octopus")) {
        Tentacles(p, 2);
    } else if (Has(n, "obelus")) {
        Obelus(p, n);
    } else if (Has(n, "gapr")) {
        // The black shape with its uneven outline is the gap itself, without any planks. Rules
        // leads names with "gapr" here when they have no "_stage_" with a number to show.
        p.Poly(
            {{0.1f, 0.6f}, {0.4f, 0.5f}, {0.6f, 0.62f}, {0.9f, 0.54f}, {0.8f, 0.7f}, {0.3f, 0.72f}},
            pal::black);
    } else {
        return;
    }
}

// ---- quests: the finished thing, built up from the ground stage by stage ----

using Subject = void (*)(Pen&, Rgb);

// The functions from here to CageSubject draw the finished thing over the whole picture, and none
// of them knows about stages. Staged cuts off the upper part for an unfinished quest. Those that
// borrow a building's painter ignore the colour and leave the parameter unnamed.
void ObeliskSubject(Pen& p, Rgb col) {
    p.Box(0.3f, 0.82f, 0.4f, 0.08f, pal::stone);
    p.Poly({{0.38f, 0.82f}, {0.44f, 0.18f}, {0.5f, 0.06f}, {0.56f, 0.18f}, {0.62f, 0.82f}}, col);
    p.Poly({{0.44f, 0.18f}, {0.5f, 0.06f}, {0.56f, 0.18f}}, pal::gold);
}
void FlyshipSubject(Pen& p, Rgb col) {
    p.Oval(0.5f, 0.3f, 0.36f, 0.2f, col);
    p.Line(0.2f, 0.3f, 0.8f, 0.3f, Shade(col, 0.7f), 0.015f);
    p.Line(0.3f, 0.46f, 0.34f, 0.66f, pal::timberDark, 0.01f);
    p.Line(0.7f, 0.46f, 0.66f, 0.66f, pal::timberDark, 0.01f);
    p.Poly({{0.2f, 0.66f}, {0.8f, 0.66f}, {0.7f, 0.84f}, {0.3f, 0.84f}}, pal::timber);
    Wheel(p, 0.86f, 0.72f, 0.06f, pal::iron);
}
void TowerSubject(Pen& p, Rgb col) {
    p.Box(0.32f, 0.3f, 0.36f, 0.6f, col);
    for (int i = 0; i < 4; ++i)
        p.Box(0.28f + 0.12f * static_cast<float>(i), 0.2f, 0.08f, 0.1f, col);
    Window(p, 0.45f, 0.45f, 0.1f, 0.12f);
    p.Line(0.5f, 0.2f, 0.5f, 0.06f, pal::timberDark, 0.01f);
    p.Poly({{0.5f, 0.06f}, {0.62f, 0.09f}, {0.5f, 0.12f}}, pal::red);
}
void JugSubject(Pen& p, Rgb col) {
    p.Oval(0.5f, 0.62f, 0.3f, 0.28f, col);
    p.Box(0.4f, 0.18f, 0.2f, 0.2f, col);
    p.Oval(0.5f, 0.18f, 0.14f, 0.04f, Shade(col, 0.6f));
    p.Line(0.68f, 0.3f, 0.8f, 0.5f, Shade(col, 0.8f), 0.04f);
    p.Line(0.26f, 0.6f, 0.74f, 0.6f, Shade(col, 1.3f), 0.02f);
}
void MineSubject(Pen& p, Rgb) {
    // The name passed on has no digit, so Mine draws its level 1: three gems and no lantern.
    Mine(p, "rudnik");
}
void TablesSubject(Pen& p, Rgb col) {
    // Two tables, the second 0.1 further right and 0.3 lower. It comes second because it is the
    // nearer one. Each carries a red and a gold dish.
    for (int i = 0; i < 2; ++i) {
        const float y = 0.5f + 0.3f * static_cast<float>(i);
        p.Panel(0.14f + 0.1f * static_cast<float>(i), y - 0.1f, 0.62f, 0.07f, col);
        p.Line(0.2f + 0.1f * static_cast<float>(i), y - 0.03f, 0.2f + 0.1f * static_cast<float>(i),
               y + 0.08f, pal::timberDark, 0.025f);
        p.Line(0.7f + 0.1f * static_cast<float>(i), y - 0.03f, 0.7f + 0.1f * static_cast<float>(i),
               y + 0.08f, pal::timberDark, 0.025f);
        p.Dot(0.4f + 0.1f * static_cast<float>(i), y - 0.13f, 0.035f, pal::red);
        p.Dot(0.55f + 0.1f * static_cast<float>(i), y - 0.13f, 0.035f, pal::gold);
    }
}
void WallSubject(Pen& p, Rgb col) {
    Walls(p, 0.04f, 0.2f, 0.96f, 0.9f, col, Wall::Bricks);
}
void CrystalsSubject(Pen& p, Rgb col) {
    DrawGlyph(p, Glyph::Crystal, col, 0.36f, 0.6f, 0.3f);
    DrawGlyph(p, Glyph::Crystal, Shade(col, 1.2f), 0.62f, 0.5f, 0.4f);
}
void StatueSubject(Pen& p, Rgb) {
    Statue(p, "statue");
}
void HouseSubject(Pen& p, Rgb) {
    // The name is chosen for what House reads from it: no kind word, so a worker's house, and a 2,
    // so the middle size with a tiled roof, a chimney and windows.
    House(p, "obj_house02");
}
void BridgeSubject(Pen& p, Rgb) {
    // Bridge takes its look from this name: number 4 gives the pale deck, and without "_left",
    // "broken" or "_state" it is whole, not mirrored and not burning.
    Bridge(p, "obst_bridge04_right");
}
void TreeSubject(Pen& p, Rgb col) {
    // Stage 6 is the full-grown tree with seven pieces of fruit, here in gold.
    Tree(p, 6, col, pal::gold, false);
}
void FountainSubject(Pen& p, Rgb) {
    Fountain(p, "fountain");
}
void CartSubject(Pen& p, Rgb col) {
    p.Poly({{0.14f, 0.5f}, {0.86f, 0.5f}, {0.8f, 0.74f}, {0.2f, 0.74f}}, col);
    Wheel(p, 0.3f, 0.78f, 0.1f, pal::timberDark);
    Wheel(p, 0.7f, 0.78f, 0.1f, pal::timberDark);
    p.Oval(0.5f, 0.46f, 0.3f, 0.1f, pal::thatch);
    p.Line(0.86f, 0.62f, 0.98f, 0.56f, pal::timber, 0.02f);
}
void ForgeSubject(Pen& p, Rgb) {
    MetalForge(p, "");
}
void CageSubject(Pen& p, Rgb col) {
    p.Oval(0.5f, 0.22f, 0.3f, 0.1f, col);
    // The bars come after the roof oval and before the base, so they start from the middle of the
    // one and end behind the other.
    for (int i = 0; i < 7; ++i)
        p.Line(0.2f + 0.1f * static_cast<float>(i), 0.22f, 0.2f + 0.1f * static_cast<float>(i),
               0.86f, col, 0.015f);
    p.Box(0.16f, 0.84f, 0.68f, 0.06f, col);
}

// Stages 1 to 5: the bottom part of the finished picture, scaffolding above it, pips below.
void Staged(Pen& p, int stage, Subject subject, Rgb col) {
    stage = std::clamp(stage, 1, 5);
    // The visible share grows from 0.3 at stage 1 to 1 at stage 5 in equal steps of 0.175. `from`
    // is the highest row shown: about 0.66, 0.51, 0.36 and 0.21 for stages 1 to 4 and 0.06 for
    // stage 5. The clamp guarantees that range for callers that pass a raw number.
    const float built = 0.3f + 0.7f * static_cast<float>(stage - 1) / 4.0f;
    const float from = 0.92f - 0.86f * built;
    p.ClipRows(from, 1.0f);
    subject(p, col);
    // The clip has to go before the rest is drawn. The scaffold, the sparkles and part of the top
    // board lie above `from` and would be cut away otherwise.
    p.Unclip();
    if (stage < 5) {
        p.Box(0.1f, from - 0.015f, 0.8f, 0.02f, pal::timberDark);
        // The scaffold stands on the finished part and rises up to 0.35 above it, but not beyond
        // 0.06: at stage 1 it spans 0.31 to 0.66, at stage 4 just 0.06 to 0.21. The straw and the
        // stone block are building material at the foot.
        Scaffold(p, 0.16f, 0.84f, std::max(0.06f, from - 0.35f), from);
        p.Oval(0.78f, 0.9f, 0.12f, 0.04f, pal::thatch);
        Block(p, 0.08f, 0.82f, 0.08f, pal::stone);
    } else {
        Sparkle(p, 0.18f, 0.22f, 0.06f);
        Sparkle(p, 0.84f, 0.32f, 0.05f);
    }
    Pips(p, stage, 5);
}

// A passage blocked by rocks: fewer rocks at every stage, a clear road at the last.
void RockPass(Pen& p, int stage) {
    p.Poly({{0.0f, 0.9f}, {0.04f, 0.2f}, {0.22f, 0.1f}, {0.3f, 0.9f}}, pal::stoneDark);
    p.Poly({{0.7f, 0.9f}, {0.78f, 0.1f}, {0.96f, 0.2f}, {1.0f, 0.9f}}, pal::stoneDark);
    p.Poly({{0.3f, 0.92f}, {0.42f, 0.3f}, {0.58f, 0.3f}, {0.7f, 0.92f}}, {0.82f, 0.72f, 0.5f});
    const SDL_FPoint spots[5] = {
        {0.5f, 0.72f}, {0.4f, 0.56f}, {0.6f, 0.6f}, {0.48f, 0.42f}, {0.56f, 0.82f}};
    // Stage 1 leaves four rocks and stage 5 none. The spots are used from the front of the list,
    // so the later entries are cleared first and the rock at (0.5, 0.72) goes last. The stage must
    // be at least 0 to stay inside the five spots; StageOf returns 1 or more.
    for (int i = 0; i < 5 - stage; ++i)
        Rock(p, spots[i].x, spots[i].y, 0.14f, 0.1f, pal::stone,
             static_cast<std::uint32_t>(i * 977));
    Pips(p, stage, 5);
}

// A gap in the ground: planks laid over it one stage at a time.
void Gap(Pen& p, int stage) {
    p.Box(0, 0.3f, 1, 0.62f, {0.45f, 0.62f, 0.32f});
    p.Poly({{0.3f, 0.3f}, {0.7f, 0.3f}, {0.66f, 0.92f}, {0.34f, 0.92f}}, pal::black);
    // One plank for each stage, from the far side towards the viewer, 0.11 apart. The fifth ends
    // at 0.89, just before the gap does at 0.92. The planks are wider than the gap, so their ends
    // rest on the ground at both sides.
    for (int i = 0; i < stage; ++i)
        p.Panel(0.22f, 0.36f + 0.11f * static_cast<float>(i), 0.56f, 0.09f, pal::timber, 0.01f);
    Pips(p, stage, 5);
}

struct QuestLook {
    // The pair that tells Staged what to draw and in which colour. The subject is a plain function
    // pointer and is called without a null check, so each look must name one.
    Subject subject;
    Rgb col;
};

QuestLook LookOfQuest(const std::string& n) {
    // The named quests come first, and the first word found decides. The colours match those of
    // the "obj_" rows in Rules for most of these quests, so that a quest keeps its look when its
    // name carries no stage.
    if (Has(n, "obelisk")) return {ObeliskSubject, pal::stone};
    if (Has(n, "flyship")) return {FlyshipSubject, {0.9f, 0.55f, 0.3f}};
    if (Has(n, "crystals")) return {CrystalsSubject, {0.4f, 0.8f, 0.95f}};
    if (Has(n, "def_tower")) return {TowerSubject, pal::stone};
    if (Has(n, "kuvshin")) return {JugSubject, {0.75f, 0.45f, 0.3f}};
    if (Has(n, "rudnik")) return {MineSubject, pal::stone};
    if (Has(n, "tables")) return {TablesSubject, pal::timber};
    if (Has(n, "wall")) return {WallSubject, Shade(pal::stone, 0.95f)};
    // The unique quests: each number its own subject and colour.
    static const Subject kinds[12] = {TowerSubject,    JugSubject,  StatueSubject, HouseSubject,
                                      FlyshipSubject,  TreeSubject, BridgeSubject, CrystalsSubject,
                                      FountainSubject, CartSubject, ForgeSubject,  CageSubject};
    // The quest number picks one of twelve subjects in turn, and the golden angle picks its hue:
    // quests 1 and 13 are both jugs, in different colours. A name without the number counts as 0
    // and gets the tower. Changing the order of the table changes the pictures of existing quests.
    const int q = std::max(0, NumberAfter(n, "uniqobjquest_q"));
    return {kinds[q % 12], FromHue(static_cast<float>(q) * 137.508f, 0.45f, 0.8f)};
}

// ---- figures ----

enum class Figure { Plain, Worker, Fireman, Wizard, Jester, Healer };

void Person(Pen& p, Figure f) {
    // The greys are the plain figure's clothes. The switch below changes coat and legs by trade,
    // and a second switch after the head adds hats and tools, because those have to lie over the
    // head and the coat.
    Rgb coat{0.6f, 0.6f, 0.62f}, legs{0.3f, 0.3f, 0.35f};
    switch (f) {
        case Figure::Worker:
            coat = {0.62f, 0.42f, 0.22f}, legs = {0.3f, 0.35f, 0.55f};
            break;
        case Figure::Fireman:
            coat = {0.85f, 0.15f, 0.12f}, legs = {0.2f, 0.22f, 0.4f};
            break;
        case Figure::Wizard:
            coat = {0.42f, 0.25f, 0.75f}, legs = coat;
            break;
        case Figure::Jester:
            coat = {0.95f, 0.8f, 0.15f}, legs = pal::red;
            break;
        case Figure::Healer:
            coat = pal::white, legs = {0.85f, 0.9f, 0.85f};
            break;
        default:
            break;
    }
    p.Oval(0.5f, 0.95f, 0.3f, 0.04f, pal::black, 0.25f);
    // Wizard and healer wear a long robe: no legs are drawn, and the coat runs down to 0.95 and
    // flares out to 0.2 and 0.8. The others have a coat ending at 0.72 over two legs.
    const bool robe = f == Figure::Wizard || f == Figure::Healer;
    if (!robe) {
        p.Line(0.4f, 0.7f, 0.38f, 0.94f, legs, 0.14f);
        p.Line(0.6f, 0.7f, 0.62f, 0.94f, legs, 0.14f);
    }
    p.Poly({{robe ? 0.2f : 0.28f, robe ? 0.95f : 0.72f},
            {0.34f, 0.38f},
            {0.66f, 0.38f},
            {robe ? 0.8f : 0.72f, robe ? 0.95f : 0.72f}},
           coat);
    if (f == Figure::Jester) {
        // The right half of the coat is painted over in red, from the middle line at 0.5 to the
        // coat's own edge, which gives the two-coloured dress.
        p.Poly({{0.5f, 0.38f}, {0.66f, 0.38f}, {0.72f, 0.72f}, {0.5f, 0.72f}}, pal::red);
    }
    if (f == Figure::Worker) p.Box(0.3f, 0.6f, 0.4f, 0.04f, pal::timberDark);
    if (f == Figure::Healer) Cross(p, 0.5f, 0.55f, 0.14f, {0.15f, 0.7f, 0.3f});
    if (f == Figure::Fireman) p.Box(0.32f, 0.52f, 0.36f, 0.04f, pal::gold);
    p.Dot(0.5f, 0.27f, 0.17f, pal::skin);
    p.Dot(0.44f, 0.26f, 0.025f, pal::black);
    p.Dot(0.56f, 0.26f, 0.025f, pal::black);
    switch (f) {
        case Figure::Worker:
            p.Oval(0.5f, 0.16f, 0.2f, 0.07f, {0.3f, 0.55f, 0.25f});
            p.Line(0.72f, 0.44f, 0.86f, 0.64f, pal::timberDark, 0.06f);
            p.Box(0.8f, 0.38f, 0.14f, 0.07f, pal::iron);
            break;
        case Figure::Fireman:
            p.Oval(0.5f, 0.17f, 0.3f, 0.05f, pal::gold);
            p.Oval(0.5f, 0.13f, 0.18f, 0.09f, pal::gold);
            break;
        case Figure::Wizard:
            // The hat comes first, then the star on it. The beard is a white triangle that starts
            // at the chin and falls over the robe, and the staff with its bright tip stands at the
            // right edge of it.
            p.Poly({{0.3f, 0.18f}, {0.56f, -0.1f}, {0.7f, 0.18f}}, {0.3f, 0.18f, 0.6f});
            Sparkle(p, 0.52f, 0.08f, 0.05f, pal::gold);
            p.Poly({{0.38f, 0.32f}, {0.5f, 0.6f}, {0.62f, 0.32f}}, pal::white);
            p.Line(0.8f, 0.95f, 0.8f, 0.3f, pal::timberDark, 0.05f);
            p.Dot(0.8f, 0.28f, 0.05f, {0.5f, 0.9f, 1.0f});
            break;
        case Figure::Jester:
            p.Poly({{0.32f, 0.2f}, {0.12f, 0.02f}, {0.46f, 0.12f}}, pal::red);
            p.Poly({{0.54f, 0.12f}, {0.88f, 0.02f}, {0.68f, 0.2f}}, pal::gold);
            p.Dot(0.12f, 0.03f, 0.05f, pal::gold);
            p.Dot(0.88f, 0.03f, 0.05f, pal::red);
            p.Line(0.44f, 0.34f, 0.56f, 0.34f, pal::red, 0.03f);
            break;
        case Figure::Healer:
            p.Poly({{0.3f, 0.3f},
                    {0.34f, 0.1f},
                    {0.66f, 0.1f},
                    {0.7f, 0.3f},
                    {0.62f, 0.16f},
                    {0.38f, 0.16f}},
                   {0.9f, 0.92f, 0.9f});
            p.Box(0.74f, 0.56f, 0.16f, 0.14f, pal::timber);
            Cross(p, 0.82f, 0.63f, 0.08f, pal::red);
            break;
        default:
            break;
    }
}

Figure FigureOf(const std::string& n) {
    // Two words lead to several of the trades, because the unit names and the icon names differ,
    // as with "fireman" and "firefighter". Plain is also the answer for a name that is no figure
    // at all; callers use it as that test.
    if (HasAny(n, "worker", "builder")) return Figure::Worker;
    if (HasAny(n, "fireman", "firefighter")) return Figure::Fireman;
    if (HasAny(n, "wizard", "mage")) return Figure::Wizard;
    if (Has(n, "humorist")) return Figure::Jester;
    if (Has(n, "healer")) return Figure::Healer;
    return Figure::Plain;
}

// The kind pictures a name is drawn with, first match first.
using KindFn = std::function<void(Pen&, const std::string&)>;
struct KindRule {
    // `part` is looked for anywhere in the sprite's name. `draw` may be empty, as a std::function
    // can be; both loops over the table test it before calling, since calling an empty one throws.
    const char* part;
    KindFn draw;
};

int StageOf(const std::string& n) {
    const int s = NumberAfter(n, "_stage_");
    // A name without a stage number is taken as finished, stage 5, and so is a stage 0. The upper
    // end is not checked here; Staged clamps it itself.
    return s >= 1 ? s : 5;
}

const std::vector<KindRule>& Rules() {
    // The table is built on the first call and then shared. The first matching row wins, so a
    // longer or more special part must stand above a shorter one that it contains: "sawmill01"
    // also contains "mill0", "portal" contains "port", "bigpit" contains "pit", and "fir_tree_02"
    // contains "fir_tree". Put a new row above any row that would take its names.
    static const std::vector<KindRule> rules = {
        // Walkers and the props they hold.
        {"guardian_idle", Guardian},
        {"fireman_bucket", [](Pen& p, const std::string&) {
             p.Poly({{0.15f, 0.2f}, {0.85f, 0.2f}, {0.72f, 0.92f}, {0.28f, 0.92f}}, pal::timber);
             p.Oval(0.5f, 0.22f, 0.35f, 0.1f, pal::water);
         }},
        {"fireman_horn", [](Pen& p, const std::string&) {
             p.Poly({{0.1f, 0.45f}, {0.7f, 0.1f}, {0.9f, 0.5f}, {0.7f, 0.9f}, {0.1f, 0.55f}}, pal::gold);
         }},
        {"wizard_cast", [](Pen& p, const std::string&) {
             Sparkle(p, 0.5f, 0.5f, 0.45f, {0.7f, 0.5f, 1.0f});
             Sparkle(p, 0.5f, 0.5f, 0.25f, pal::white);
         }},
        {"gremlin", [](Pen& p, const std::string&) { Gremlin(p); }},
        {"mimic_chest", [](Pen& p, const std::string&) { Mimic(p); }},
        {"enemy_chest", [](Pen& p, const std::string&) { Mimic(p); }},
        {"bear_cub", [](Pen& p, const std::string&) { Beast(p, {0.7f, 0.5f, 0.3f}, 0.7f, false, false, false); }},
        {"bearsmall", [](Pen& p, const std::string&) { Beast(p, {0.7f, 0.5f, 0.3f}, 0.7f, false, false, false); }},
        {"ifrit", [](Pen& p, const std::string&) { Ifrit(p); }},
        {"geese", [](Pen& p, const std::string&) {
             Goose(p, 0.34f, 0.66f, 1.1f);
             Goose(p, 0.64f, 0.8f, 0.9f);
         }},
        // Looks that a plainer rule below would take for another kind.
        {"gapr_stage_", [](Pen& p, const std::string& n) { Gap(p, std::clamp(NumberAfter(n, "gapr_stage_"), 1, 4)); }},
        {"rock_pass", [](Pen& p, const std::string& n) { RockPass(p, StageOf(n)); }},
        {"gap_stage_", [](Pen& p, const std::string& n) { Gap(p, StageOf(n)); }},
        {"_stage_", [](Pen& p, const std::string& n) {
             // This row takes the staged quests not claimed by the rows above it. Its wide pattern
             // is why the gaps and the rock pass, which have stages of another kind, stand before
             // it.
             const QuestLook look = LookOfQuest(n);
             Staged(p, StageOf(n), look.subject, look.col);
         }},
        {"chest", Chest},
        {"castle_sparkles", [](Pen& p, const std::string&) { Sparkle(p, 0.5f, 0.5f, 0.3f); }},
        {"guardian_sparkles", [](Pen& p, const std::string&) { Sparkle(p, 0.5f, 0.5f, 0.3f); }},
        {"statue_signal", [](Pen& p, const std::string&) { Sparkle(p, 0.5f, 0.5f, 0.3f, pal::gold); }},
        {"magiclamp_glow", [](Pen& p, const std::string&) { p.Oval(0.5f, 0.5f, 0.45f, 0.45f, pal::glass, 0.4f); }},
        {"jacklantern", [](Pen& p, const std::string&) { Pumpkin(p, true); }},
        {"great_magic_tree", [](Pen& p, const std::string& n) { MagicTree(p, 2 + std::clamp(NumberAfter(n, "tree_0"), 1, 4), {0.5f, 0.35f, 0.8f}); }},
        {"sawmill", Sawmill},
        // Buildings.
        {"house", House},
        {"mill0", Mill},
        {"quarry", Quarry},
        {"mine0", Mine},
        {"farm", Farm},
        {"obj_hall", Hall},
        {"hall_light", [](Pen& p, const std::string&) { p.Oval(0.5f, 0.5f, 0.45f, 0.45f, pal::glass, 0.4f); }},
        {"metalforge", MetalForge},
        {"alchemylab", AlchemyLab},
        {"heaven_forge", HeavenForge},
        {"building_place", BuildingPlace},
        {"buildingplace", BuildingPlace},
        {"altar", Altar},
        {"water_column_bucket", [](Pen& p, const std::string&) { DrawGlyph(p, Glyph::Box, pal::timber); }},
        {"water_column", Well},
        {"watercolumn", Well},
        {"portal", Portal},
        {"lantern_glow", [](Pen& p, const std::string&) { p.Oval(0.5f, 0.5f, 0.45f, 0.45f, pal::glass, 0.5f); }},
        {"lantern", Lantern},
        {"bees_about", [](Pen& p, const std::string&) { Swarm(p, 8); }},
        {"bees", [](Pen& p, const std::string&) { Swarm(p, 6); }},
        {"beehive", Beehive},
        {"behives", Beehive},
        {"barn_scaffold", [](Pen& p, const std::string&) { Scaffold(p, 0.1f, 0.9f, 0.1f, 0.9f); }},
        {"barn_smoke", [](Pen& p, const std::string&) { Smoke(p, 0.4f, 0.7f, 0.2f); }},
        {"barn", Barn},
        {"magiclamp", MagicLamp},
        {"stonehenge_sparkles", [](Pen& p, const std::string&) { Sparkle(p, 0.5f, 0.5f, 0.3f); }},
        {"stonehenge", StandingStones},
        {"stoneheadge", StandingStones},
        {"statue", Statue},
        {"tower", Tower},
        {"port", Wharf},
        {"wharf", Wharf},
        {"fish_net", FishNet},
        {"fishnet", FishNet},
        {"castle", Castle},
        {"cable", Cableway},
        {"station", Cableway},
        {"fountain", Fountain},
        {"pond", [](Pen& p, const std::string&) { Pool(p, 0.5f, 0.6f, 0.46f, 0.32f); }},
        // Obstacles and creatures.
        {"obst_stonewall", Wallstones},
        {"obst_stone", Stones},
        {"bigpit", BigPit},
        {"pit", Pit},
        {"swamp", Swamp},
        {"obst_wood", FallenWood},
        {"bridge", Bridge},
        {"stairs", Stairs},
        {"obst_troll", Troll},
        {"obst_bear", [](Pen& p, const std::string&) { Beast(p, {0.45f, 0.3f, 0.18f}, 1.0f, false, false, false); }},
        {"obst_wolf", [](Pen& p, const std::string&) { Beast(p, {0.55f, 0.56f, 0.6f}, 0.9f, true, true, false); }},
        {"raccoon", [](Pen& p, const std::string&) { Beast(p, {0.5f, 0.48f, 0.45f}, 0.75f, true, true, true); }},
        {"ghost", Ghost},
        {"bats", [](Pen& p, const std::string&) {
             Bat(p, 0.3f, 0.4f, 0.16f);
             Bat(p, 0.66f, 0.28f, 0.14f);
             Bat(p, 0.6f, 0.7f, 0.12f);
         }},
        {"shark", Shark},
        {"octopus", [](Pen& p, const std::string&) { Octopus(p, {0.62f, 0.3f, 0.62f}); }},
        {"kraken", [](Pen& p, const std::string&) { Octopus(p, {0.4f, 0.6f, 0.5f}); }},
        {"tintacle", [](Pen& p, const std::string& n) { Tentacles(p, std::clamp(LastNumber(n), 1, 3)); }},
        {"obst_fish2", [](Pen& p, const std::string&) {
             // Two pale fish in one pool. The row has to stand above the "obst_fish" row, whose
             // part is contained in this one and which would give a single orange fish.
             Pool(p, 0.5f, 0.6f, 0.46f, 0.3f);
             Fish(p, 0.4f, 0.56f, 0.14f, {0.6f, 0.75f, 0.9f});
             Fish(p, 0.64f, 0.7f, 0.1f, {0.6f, 0.75f, 0.9f});
         }},
        {"obst_fish", [](Pen& p, const std::string&) {
             Pool(p, 0.5f, 0.6f, 0.46f, 0.3f);
             Fish(p, 0.5f, 0.6f, 0.16f, {0.98f, 0.55f, 0.15f});
         }},
        {"tornado", Tornado},
        {"idol", Idol},
        {"obelus", Obelus},
        {"fern", Fern},
        {"waterlily", WaterLily},
        {"water_leaf", [](Pen& p, const std::string&) { p.Oval(0.5f, 0.5f, 0.4f, 0.3f, pal::leaf); }},
        {"slepyhead", Sleepyhead},
                {"gapr", [](Pen& p, const std::string& n) { ResourcePile(p, n); }},
        {"crystal_glow", [](Pen& p, const std::string& n) { p.Oval(0.5f, 0.5f, 0.45f, 0.45f, FromHue(40.0f * static_cast<float>(LastNumber(n)), 0.5f, 1.0f), 0.4f); }},
        {"crystal_", [](Pen& p, const std::string& n) {
             // The kind is the number right after "crystal_", and the last number is the growth:
             // "crystal_3_2" is kind 3, hue 275, grown, drawn at size 0.36 with a sparkle, while
             // "crystal_3_1" is small and dim. If there is one number, both readings take the same
             // one.
             const int k = std::max(1, NumberAfter(n, "crystal_"));
             const bool grown = LastNumber(n) == 2;
             const Rgb col = FromHue(170.0f + 35.0f * static_cast<float>(k), 0.55f, grown ? 0.95f : 0.6f);
             DrawGlyph(p, Glyph::Crystal, col, 0.5f, 0.6f, grown ? 0.36f : 0.2f);
             if (grown) Sparkle(p, 0.74f, 0.26f, 0.06f);
         }},
        {"crystalr", [](Pen& p, const std::string& n) { ResourcePile(p, n); }},
        {"crystalgoal", [](Pen& p, const std::string&) { DrawGlyph(p, Glyph::Crystal, pal::gold); }},
        // Trees and plants.
        {"garden_tress_burnen_", [](Pen& p, const std::string& n) { Tree(p, LastNumber(n), pal::leaf, pal::red, true); }},
        {"garden_tress_", [](Pen& p, const std::string& n) { Tree(p, LastNumber(n), pal::leaf, pal::red, false); }},
        {"gardentree", [](Pen& p, const std::string&) { Tree(p, 5, pal::leaf, pal::red, false); }},
        {"garden_sprout", [](Pen& p, const std::string&) { Tree(p, 1, pal::leaf, pal::red, false); }},
        {"garden_bed", [](Pen& p, const std::string& n) { Tree(p, 0, pal::leaf, pal::red, Has(n, "burn")); }},
        {"garden_flowers", [](Pen& p, const std::string&) {
             // Five flowers from x 0.15 to 0.83, at two heights in turn, with the hue moving on by
             // 60 degrees for each.
             for (int i = 0; i < 5; ++i) DrawGlyph(p, Glyph::Flower, FromHue(60.0f * static_cast<float>(i), 0.6f, 0.95f), 0.15f + 0.17f * static_cast<float>(i), 0.55f + 0.06f * static_cast<float>(i % 2), 0.14f);
         }},
        {"deadmtree", [](Pen& p, const std::string&) { DeadTree(p, {0.35f, 0.3f, 0.4f}); }},
        {"deadtree", [](Pen& p, const std::string&) { DeadTree(p, {0.35f, 0.27f, 0.2f}); }},
        {"magic_tree_bed", [](Pen& p, const std::string&) { MagicTree(p, 0, {0.6f, 0.4f, 0.85f}); }},
        {"magic_tree_seed", [](Pen& p, const std::string&) { MagicTree(p, 0, {0.6f, 0.4f, 0.85f}); }},
        {"magic_tree_sprout", [](Pen& p, const std::string&) { MagicTree(p, 1, {0.6f, 0.4f, 0.85f}); }},
        {"magic_tree_trunk", [](Pen& p, const std::string&) { DeadTree(p, {0.45f, 0.3f, 0.5f}); }},
        {"magic_tree_", [](Pen& p, const std::string& n) { MagicTree(p, LastNumber(n) == 2 ? 6 : 4, {0.6f, 0.4f, 0.85f}); }},
        {"magictree", [](Pen& p, const std::string&) { MagicTree(p, 5, {0.6f, 0.4f, 0.85f}); }},
        {"komtree", [](Pen& p, const std::string&) { MagicTree(p, 5, {0.25f, 0.6f, 0.6f}); }},
        {"nimbus_sprout", [](Pen& p, const std::string&) { MagicTree(p, 1, {0.85f, 0.9f, 1.0f}); }},
        {"gold_colored_nimbus", [](Pen& p, const std::string&) { MagicTree(p, 6, pal::gold); }},
        {"nimbus", [](Pen& p, const std::string&) { MagicTree(p, 5, {0.85f, 0.9f, 1.0f}); }},
                {"fir_glow", [](Pen& p, const std::string&) { p.Oval(0.5f, 0.5f, 0.45f, 0.45f, pal::glass, 0.4f); }},
        {"fir_tree_02", [](Pen& p, const std::string&) { Fir(p, {0.15f, 0.5f, 0.3f}, true); }},
        {"fir_tree", [](Pen& p, const std::string&) { Fir(p, {0.15f, 0.5f, 0.3f}, false); }},
        {"christmas_tree", [](Pen& p, const std::string&) { Fir(p, {0.15f, 0.5f, 0.3f}, true); }},
        {"christmas_ball", [](Pen& p, const std::string&) { p.Dot(0.5f, 0.55f, 0.3f, pal::red); p.Box(0.45f, 0.18f, 0.1f, 0.08f, pal::gold); }},
        {"toy_glow", [](Pen& p, const std::string&) { p.Oval(0.5f, 0.5f, 0.45f, 0.45f, pal::glass, 0.4f); }},
        {"toy", [](Pen& p, const std::string&) { p.Dot(0.5f, 0.55f, 0.3f, {0.3f, 0.5f, 0.95f}); Sparkle(p, 0.5f, 0.55f, 0.12f); }},
        {"pumpkin_glow", [](Pen& p, const std::string&) { p.Oval(0.5f, 0.5f, 0.45f, 0.45f, {1.0f, 0.7f, 0.3f}, 0.4f); }},
                {"pumpkin", [](Pen& p, const std::string&) { Pumpkin(p, false); }},
        {"ivy_", [](Pen& p, const std::string& n) { Ivy(p, std::max(0, NumberAfter(n, "ivy_")), std::max(1, LastNumber(n))); }},
        {"leaf_particles", [](Pen& p, const std::string&) { Ivy(p, 2, 3); }},
        // Chests.
                {"a_cage", [](Pen& p, const std::string&) { CageSubject(p, pal::iron); }},
        {"growth_stopping_potion", [](Pen& p, const std::string& n) {
             // The liquid goes from pale grey to green in quarters: potion 1 takes a quarter of
             // the green and potion 4 the full colour. The clamp keeps the share between 0.25 and
             // 1.
             const int k = std::clamp(LastNumber(n), 1, 4);
             Flask(p, 0.5f, 0.9f, 0.5f, Mix({0.9f, 0.9f, 0.9f}, {0.3f, 0.85f, 0.4f}, static_cast<float>(k) / 4.0f));
         }},
        {"alembic", [](Pen& p, const std::string&) { Flask(p, 0.4f, 0.9f, 0.5f, {0.3f, 0.85f, 0.4f}); p.Line(0.46f, 0.36f, 0.86f, 0.6f, {0.85f, 0.92f, 0.95f}, 0.03f); }},
        {"flask", [](Pen& p, const std::string&) { Flask(p, 0.5f, 0.9f, 0.5f, {0.85f, 0.3f, 0.8f}); }},
        {"merchant_cart", [](Pen& p, const std::string& n) { Staged(p, std::clamp(LastNumber(n), 1, 5), CartSubject, {0.7f, 0.4f, 0.25f}); }},
        {"holiday_table", [](Pen& p, const std::string&) { TablesSubject(p, {0.8f, 0.3f, 0.3f}); }},
        {"holiday_light", [](Pen& p, const std::string&) { for (int i = 0; i < 6; ++i) p.Dot(0.1f + 0.16f * static_cast<float>(i), 0.4f + 0.08f * static_cast<float>(i % 2), 0.05f, FromHue(60.0f * static_cast<float>(i), 0.7f, 1.0f)); }},
        {"holiday_scene", [](Pen& p, const std::string& n) { Castle(p, n); if (Has(n, "_on")) Sparkle(p, 0.5f, 0.2f, 0.1f); }},
                                        // Quests.
                        {"obj_gap", [](Pen& p, const std::string&) { Gap(p, 1); }},
                {"uniqobjquest", [](Pen& p, const std::string& n) {
             // A unique quest without a stage in its name is shown finished, with no clip,
             // scaffold or pips. Names with "_stage_" have been taken by the row above.
             const QuestLook look = LookOfQuest(n);
             look.subject(p, look.col);
         }},
        {"obj_obelisk", [](Pen& p, const std::string&) { ObeliskSubject(p, pal::stone); }},
        {"obj_flyship", [](Pen& p, const std::string&) { FlyshipSubject(p, {0.9f, 0.55f, 0.3f}); }},
        {"obj_crystals", [](Pen& p, const std::string&) { CrystalsSubject(p, {0.4f, 0.8f, 0.95f}); }},
        {"obj_def_tower", [](Pen& p, const std::string&) { TowerSubject(p, pal::stone); }},
        {"obj_kuvshin", [](Pen& p, const std::string&) { JugSubject(p, {0.75f, 0.45f, 0.3f}); }},
        {"obj_rudnik", [](Pen& p, const std::string&) { Mine(p, "rudnik"); }},
        {"tables", [](Pen& p, const std::string&) { TablesSubject(p, pal::timber); }},
        {"obj_wall", [](Pen& p, const std::string&) { WallSubject(p, pal::stone); }},
        {"obj_rock_pass", [](Pen& p, const std::string&) { RockPass(p, 1); }},
        // Artefacts: a relic of its own on a little plinth.
        {"obj_artefact", [](Pen& p, const std::string&) {
             // The relic still in the ground is shown as a mound with a glint, the same for each.
             // This row stands before "artefact_", which would match a name such as
             // "obj_artefact_3" too.
             p.Oval(0.5f, 0.7f, 0.3f, 0.14f, pal::soil);
             Sparkle(p, 0.5f, 0.5f, 0.2f, pal::gold);
         }},
        {"artefact_", [](Pen& p, const std::string& n) {
             const int k = std::max(1, NumberAfter(n, "artefact_"));
             p.Panel(0.3f, 0.78f, 0.4f, 0.1f, pal::stone);
             // 5 and 12 have no common factor, so artefacts 1 to 12 get twelve different glyphs: 1
             // is a ring, 2 a key, 3 a gear. The thirteenth repeats the first glyph in another
             // hue.
             DrawGlyph(p, static_cast<Glyph>((k * 5) % 12), FromHue(static_cast<float>(k) * 97.0f, 0.65f, 0.9f), 0.5f, 0.5f, 0.28f);
         }},
    };
    return rules;
}

// An item or a collection piece, and how it lies: on the ground as a pile ("res_"), under
// rubble as an obstacle ("obst_"), or alone as an icon.
bool PaintPickup(Pen& p, const std::string& n) {
    // A collection piece is known by "coll_" and an item by a number after "inv_it". If a name has
    // neither, the result is false before anything is drawn, so the caller can go on and try other
    // painters on a clean canvas.
    const bool coll = Has(n, "coll_");
    const int item = NumberAfter(n, "inv_it");
    if (!coll && item < 0) return false;
    // rfind with position 0 tests whether the name starts with the prefix. The leaf patch goes
    // down first, and the thing lies on it.
    if (n.rfind("res_", 0) == 0) p.Oval(0.5f, 0.82f, 0.36f, 0.1f, pal::leaf, 0.8f);
    if (n.rfind("obst_", 0) == 0) {
        // This one item, as an obstacle, is a flight of steps. It returns before the rubble and
        // the icon are drawn.
        if (Has(n, "inv_it13")) {
            Stairs(p, n);
            return true;
        }
        // The two rocks lie low at both sides and are drawn before the thing itself, which stays
        // visible between them. The shifted hash gives the second a different outline.
        Rock(p, 0.26f, 0.8f, 0.16f, 0.1f, pal::stone, Hash(n));
        Rock(p, 0.76f, 0.82f, 0.14f, 0.09f, Shade(pal::stone, 0.9f), Hash(n) >> 7);
    }
    if (coll)
        CollectionPiece(p, n);
    else
        Item(p, n, item);
    return true;
}

// Icons: on a disc, the kind or item they stand for.
bool PaintIcon(Pen& p, const std::string& n) {
    auto disc = [&](Rgb col) {
        // A darker, larger disc under the coloured one makes the rim. The icons that use it call
        // it first, as it would cover anything drawn earlier.
        p.Oval(0.5f, 0.5f, 0.48f, 0.48f, Shade(col, 0.6f));
        p.Oval(0.5f, 0.5f, 0.43f, 0.43f, col);
    };
    if (n.rfind("ico_head_", 0) == 0) {
        disc({0.85f, 0.85f, 0.8f});
        Person(p, FigureOf(n));
        return true;
    }
    if (n.rfind("symbol_", 0) == 0) {
        // The icon's word is turned into the name of an object, and that object's own rule then
        // paints it on the disc. "symbol_eat" becomes "obj_farm01", matches the "farm" row and
        // shows a strawberry field. The second name has to match a row in Rules, or the disc stays
        // empty.
        static const std::pair<const char*, const char*> symbols[] = {
            {"alchemylab", "obj_alchemylab"},
            {"builder", "obj_house01"},
            {"cristall", "obj_mine01"},
            {"eat", "obj_farm01"},
            {"firefighter", "obj_firemanhouse01"},
            {"healer", "obj_healerhouse"},
            {"humorist", "obj_humoristhouse01"},
            {"mage", "obj_wizardhouse01"},
            {"metalforge", "obj_metalforge"},
            {"stone", "obj_quarry01"},
            {"wood", "obj_sawmill01"},
            {"workshop", "obj_workshophouse01"}};
        for (const auto& [word, kind] : symbols) {
            if (!Has(n, word)) continue;
            disc({0.9f, 0.86f, 0.72f});
            for (const KindRule& r : Rules())
                if (r.draw && Has(kind, r.part)) {
                    r.draw(p, kind);
                    break;
                }
            return true;
        }
        return false;
    }
    std::string item;
    // Cuts off the 8 characters of "ico_res_" and keeps the rest as the item's name.
    if (n.rfind("ico_res_", 0) == 0) item = n.substr(8);
    // Drops the 9 characters of the prefix and the last "_word": "resurses_food_small" becomes
    // "res_food". When no further underscore follows, rfind finds the one at 8, the count 8 - 9
    // wraps to a huge unsigned number, and substr takes the rest, so "resurses_food" gives
    // "res_food" too.
    if (n.rfind("resurses_", 0) == 0) item = "res_" + n.substr(9, n.rfind('_') - 9);
    for (char& ch : item) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (!item.empty()) {
        // The names spell gems differently; they are brought to the word that ResourcePile looks
        // for. The loop above has put the name in lower case first, so that the spelling with a
        // capital is found as well.
        if (Has(item, "cristall")) item = "res_gem";
        disc({0.92f, 0.9f, 0.84f});
        const Figure f = FigureOf(item);
        if (f != Figure::Plain) {
            Person(p, f);
            return true;
        }
        // Skipping four characters removes a "res_" prefix. PaintPickup would otherwise take the
        // name for a pile on the ground and lay the leaf patch over the disc. The size test keeps
        // substr from starting beyond the end.
        if (item.size() > 4 && PaintPickup(p, item.substr(4))) return true;
        // An item that begins with "coll_" has just lost that mark to the cut above, where
        // "coll_hat" became "_hat" and was not recognised, so it is caught here by its full name.
        if (Has(item, "coll_")) {
            CollectionPiece(p, item);
            return true;
        }
        ResourcePile(p, item);
        return true;
    }
    if (n == "hammer") {
        p.Line(0.3f, 0.8f, 0.6f, 0.35f, pal::timber, 0.08f);
        p.Poly({{0.42f, 0.3f}, {0.62f, 0.16f}, {0.82f, 0.4f}, {0.64f, 0.5f}}, pal::iron);
        return true;
    }
    if (n == "pick") {
        p.Line(0.3f, 0.85f, 0.6f, 0.3f, pal::timber, 0.07f);
        p.Poly({{0.2f, 0.3f}, {0.6f, 0.18f}, {0.9f, 0.45f}, {0.6f, 0.26f}}, pal::iron);
        return true;
    }
    if (n == "task_solved") {
        disc({0.3f, 0.7f, 0.3f});
        p.Line(0.28f, 0.52f, 0.44f, 0.68f, pal::white, 0.1f);
        p.Line(0.44f, 0.68f, 0.74f, 0.32f, pal::white, 0.1f);
        return true;
    }
    if (Has(n, "upgrade")) {
        // The same arrow serves both states; the disc is red when the name says "not_enough" and
        // green otherwise.
        const Rgb col = Has(n, "not_enough") ? pal::red : Rgb{0.3f, 0.75f, 0.3f};
        disc(col);
        p.Poly({{0.5f, 0.18f},
                {0.8f, 0.5f},
                {0.6f, 0.5f},
                {0.6f, 0.8f},
                {0.4f, 0.8f},
                {0.4f, 0.5f},
                {0.2f, 0.5f}},
               pal::white);
        return true;
    }
    if (n == "ico_unit_at_home") {
        House(p, "obj_house01");
        return true;
    }
    if (n == "ico_humorist") {
        disc(pal::gold);
        Person(p, Figure::Jester);
        return true;
    }
    // A building out of order: a red disc split by a crack; its worker's call for help, a
    // worker's head on amber.
    if (n == "ico_broken") {
        // The three white lines share their end points and form one jagged crack from the top of
        // the disc to the bottom.
        disc(pal::red);
        p.Line(0.5f, 0.12f, 0.4f, 0.42f, pal::white, 0.08f);
        p.Line(0.4f, 0.42f, 0.6f, 0.58f, pal::white, 0.08f);
        p.Line(0.6f, 0.58f, 0.48f, 0.88f, pal::white, 0.08f);
        return true;
    }
    if (n == "ico_broken_head") {
        disc({0.95f, 0.65f, 0.15f});
        Person(p, Figure::Worker);
        return true;
    }
    // No icon of this name is known and nothing has been drawn, which the caller learns from the
    // false result.
    return false;
}

}  // namespace

bool PaintKind(Canvas& c, const SpriteName& s) {
    // The pen lives for one sprite, so the mirrored flag and the clip of one picture cannot reach
    // the next.
    Pen p(c);
    const std::string& n = s.name;
    if (s.collection == "icons") return PaintIcon(p, n);
    if (s.collection == "units") {
        // Plain has two meanings here: the sprite named exactly "unit" is the plain grey figure,
        // and other names that come out as Plain are not people and go on to the tests below.
        const Figure f = FigureOf(n);
        if (f != Figure::Plain || n == "unit") {
            Person(p, f);
            return true;
        }
        // The bare name needs its own test, because the table's row looks for "obst_troll", which
        // "troll" does not contain.
        if (n == "troll") {
            Troll(p, n);
            return true;
        }
    }
    // Icons have returned above, and other collections are not painted here. Props and creatures
    // among the units go on and use the same rules as the objects.
    if (s.collection != "objects" && s.collection != "units") return false;
    // Pickups come before the "res_" test: an item lying on the ground starts with "res_" as well,
    // and ResourcePile would not know it. They also come before the rules, so an item under rubble
    // is not taken for another obstacle.
    if (PaintPickup(p, n)) return true;
    if (n.rfind("res_", 0) == 0) {
        ResourcePile(p, n);
        return true;
    }
    for (const KindRule& r : Rules()) {
        if (!r.draw || !Has(n, r.part)) continue;
        r.draw(p, n);
        // Bridge, Stairs and Guardian may leave the pen mirrored. Clearing the flag here means
        // that they need not do it at each of their ends.
        p.mirrored = false;
        return true;
    }
    return false;
}

}  // namespace art
