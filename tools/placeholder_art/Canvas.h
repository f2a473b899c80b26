// The drawing surface of the placeholder art: filled polygons, lines and ellipses on an SDL
// software renderer, and a pen that takes its coordinates as fractions of the picture.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace art {

struct Rgb {
    float r, g, b;
};

// A k below 1 darkens and one above 1 lightens; the clamp stops a channel at 1, so a strong
// lightening also shifts the hue.
inline Rgb Shade(Rgb c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f),
            std::clamp(c.b * k, 0.0f, 1.0f)};
}

// A t of 0 gives a, 1 gives b. Nothing is clamped here: a t outside 0..1 runs past the two colours
// and is cut only when Canvas turns the result into bytes.
inline Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// FNV-1a: the same name gives the same colour on every build.
inline std::uint32_t Hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the hash from one platform to another.
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Hue is in degrees, s and v in 0..1. For hue 30 with s and v at 1, c is 1, x is 1 - |0.5 - 1| =
// 0.5 and m is 0, giving the orange (1, 0.5, 0).
inline Rgb FromHue(float hue, float s, float v) {
    hue = std::fmod(hue, 360.0f);
    // fmod keeps the sign of its input, so -30 becomes 330 here; otherwise it would fall into the
    // first branch below.
    if (hue < 0) hue += 360.0f;
    const float c = v * s;
    const float x = c * (1.0f - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1.0f));
    const float m = v - c;
    Rgb o{0, 0, 0};
    if (hue < 60)
        o = {c, x, 0};
    else if (hue < 120)
        o = {x, c, 0};
    else if (hue < 180)
        o = {0, c, x};
    else if (hue < 240)
        o = {0, x, c};
    else if (hue < 300)
        o = {x, 0, c};
    else
        o = {c, 0, x};
    return {o.r + m, o.g + m, o.b + m};
}

inline bool Has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

template <class... P>
bool HasAny(const std::string& s, P... parts) {
    // Stops at the first part found; with no parts at all the fold is false.
    return (Has(s, parts) || ...);
}

class Canvas {
public:
    // The renderer draws into the caller's surface, which the canvas does not own and which must
    // outlive it. Check ok() before drawing, since creating the renderer can fail. Without the
    // blend mode SDL would overwrite pixels and ignore alpha.
    explicit Canvas(SDL_Surface* s) : surface_(s), r_(SDL_CreateSoftwareRenderer(s)) {
        if (r_ != nullptr) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    }
    ~Canvas() {
        if (r_ != nullptr) SDL_DestroyRenderer(r_);
    }
    // A copy would destroy the same renderer a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    bool ok() const { return r_ != nullptr; }
    float w() const { return static_cast<float>(surface_->w); }
    float h() const { return static_cast<float>(surface_->h); }

    void Polygon(const std::vector<SDL_FPoint>& p, Rgb c, float alpha = 1.0f) {
        if (p.size() < 3) return;
        const SDL_Color col = Col(c, alpha);
        // A fan from the centre fills every shape that is star-shaped about it, blobs included.
        SDL_FPoint centre{0, 0};
        // This is the mean of the corners, not the centre of the area, so crowding points on one
        // side pulls the fan's hub towards them.
        for (const SDL_FPoint& q : p) centre.x += q.x, centre.y += q.y;
        centre.x /= static_cast<float>(p.size());
        centre.y /= static_cast<float>(p.size());
        std::vector<SDL_Vertex> v{{centre, col, {0, 0}}};
        for (const SDL_FPoint& q : p) v.push_back({q, col, {0, 0}});
        std::vector<int> idx;
        const int n = static_cast<int>(p.size());
        // Vertex 0 is the hub and the rim starts at 1; the modulo closes the ring. With four
        // corners the last triangle is {0, 4, 1}.
        for (int i = 0; i < n; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
        SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
    }
    void Outline(const std::vector<SDL_FPoint>& p, Rgb c, float width) {
        for (std::size_t i = 0; i < p.size(); ++i) Line(p[i], p[(i + 1) % p.size()], c, width);
    }
    void Line(SDL_FPoint a, SDL_FPoint b, Rgb c, float width, float alpha = 1.0f) {
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // A line without length has no direction, and the next step would divide by zero.
        if (len <= 0) return;
        // Half the width along the line's normal. From (0,0) to (10,0) with width 4 this is (0,
        // 2), so the quad reaches from y = 2 to y = -2.
        const float nx = -dy / len * width * 0.5f, ny = dx / len * width * 0.5f;
        Polygon({{a.x + nx, a.y + ny},
                 {b.x + nx, b.y + ny},
                 {b.x - nx, b.y - ny},
                 {a.x - nx, a.y - ny}},
                c, alpha);
    }
    void Ellipse(float cx, float cy, float rx, float ry, Rgb c, float alpha = 1.0f) {
        std::vector<SDL_FPoint> p;
        // Larger ellipses get more corners, within 10 to 40: radii 30 and 20 give 30, while radii
        // 5 and 5 would give 6 and are raised to 10.
        const int steps = std::clamp(static_cast<int>((rx + ry) * 0.6f), 10, 40);
        for (int i = 0; i < steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps) * 6.2831853f;
            p.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
        }
        Polygon(p, c, alpha);
    }
    void Box(float x, float y, float bw, float bh, Rgb c, float alpha = 1.0f) {
        Polygon({{x, y}, {x + bw, y}, {x + bw, y + bh}, {x, y + bh}}, c, alpha);
    }
    // Limits drawing to the rectangle (pixels); a null one lifts the limit.
    void Clip(const SDL_Rect* r) { SDL_RenderSetClipRect(r_, r); }
    // SDL may queue draw calls, so flush before reading the surface's pixels while the canvas is
    // still alive.
    void Flush() { SDL_RenderFlush(r_); }

private:
    static SDL_Color Col(Rgb c, float a) {
        auto ch = [](float v) {
            // Adding a half rounds to nearest instead of cutting off: 0.5 becomes 128, and 1 stays
            // 255.
            return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        return {ch(c.r), ch(c.g), ch(c.b), ch(a)};
    }
    SDL_Surface* surface_;
    SDL_Renderer* r_;
};

// Coordinates as fractions of the picture (0..1, y down), optionally mirrored left to right;
// line widths as fractions of the picture's smaller side.
class Pen {
public:
    // The size is read once here, and the canvas is held by reference, so it must outlive the pen.
    explicit Pen(Canvas& c) : c_(c), w_(c.w()), h_(c.h()) {}
    Canvas& canvas() { return c_; }
    float aspect() const { return w_ / h_; }
    // Takes effect for the calls that follow; it can be switched between strokes.
    bool mirrored = false;

    // Every drawn shape passes its points through here, which is what makes mirroring work
    // throughout. On a picture 200 wide, x = 0.25 lands at 50, or at 150 when mirrored.
    SDL_FPoint P(float x, float y) const { return {(mirrored ? 1.0f - x : x) * w_, y * h_}; }
    void Poly(std::initializer_list<SDL_FPoint> pts, Rgb col, float a = 1.0f) {
        c_.Polygon(Points(pts), col, a);
    }
    void PolyV(const std::vector<SDL_FPoint>& pts, Rgb col, float a = 1.0f) {
        std::vector<SDL_FPoint> q;
        for (const SDL_FPoint& f : pts) q.push_back(P(f.x, f.y));
        c_.Polygon(q, col, a);
    }
    void Edge(std::initializer_list<SDL_FPoint> pts, Rgb col, float width) {
        c_.Outline(Points(pts), col, Px(width));
    }
    // Goes through Poly and not Canvas::Box so that the corners are mirrored: x 0.1 with width 0.2
    // then covers 0.7 to 0.9.
    void Box(float x, float y, float bw, float bh, Rgb col, float a = 1.0f) {
        Poly({{x, y}, {x + bw, y}, {x + bw, y + bh}, {x, y + bh}}, col, a);
    }
    // A box with a darker rim.
    void Panel(float x, float y, float bw, float bh, Rgb col, float rim = 0.02f) {
        Box(x, y, bw, bh, col);
        // The rim is centred on the box's edge, so half its width falls outside the box; it is
        // drawn after the fill to stay on top.
        Edge({{x, y}, {x + bw, y}, {x + bw, y + bh}, {x, y + bh}}, Shade(col, 0.55f), rim);
    }
    // Each radius scales with its own side, so equal radii give a circle only on a square picture;
    // Dot is for the others.
    void Oval(float cx, float cy, float rx, float ry, Rgb col, float a = 1.0f) {
        const SDL_FPoint c = P(cx, cy);
        c_.Ellipse(c.x, c.y, rx * w_, ry * h_, col, a);
    }
    // A circle round in pixels, its radius a fraction of the smaller side.
    void Dot(float cx, float cy, float r, Rgb col, float a = 1.0f) {
        const SDL_FPoint c = P(cx, cy);
        c_.Ellipse(c.x, c.y, Px(r), Px(r), col, a);
    }
    void Line(float x1, float y1, float x2, float y2, Rgb col, float width, float a = 1.0f) {
        c_.Line(P(x1, y1), P(x2, y2), col, Px(width), a);
    }
    // Only the part of the picture from y0 to y1 (fractions) is drawn until Unclip.
    void ClipRows(float y0, float y1) {
        // The clip spans the full width, so mirroring does not matter. The top is cut down to a
        // whole row and a part row in the height counts as one: 0.25 to 0.5 of 50 rows gives 13
        // rows from row 12.
        const SDL_Rect r{0, static_cast<int>(y0 * h_), static_cast<int>(w_),
                         static_cast<int>((y1 - y0) * h_ + 0.999f)};
        c_.Clip(&r);
    }
    void Unclip() { c_.Clip(nullptr); }
    // Never less than one pixel, so thin lines survive on small pictures: 0.02 of a smaller side
    // of 40 is 0.8 and becomes 1.
    float Px(float f) const { return std::max(1.0f, f * std::min(w_, h_)); }

private:
    std::vector<SDL_FPoint> Points(std::initializer_list<SDL_FPoint> pts) const {
        std::vector<SDL_FPoint> q;
        q.reserve(pts.size());
        for (const SDL_FPoint& f : pts) q.push_back(P(f.x, f.y));
        return q;
    }
    Canvas& c_;
    float w_, h_;
};

}  // namespace art
