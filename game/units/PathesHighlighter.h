// The route preview: when a tapped object cannot be reached, or lacks healthy units, the routes
// from the houses that would do its job are drawn through the obstacles as dotted lines, green
// up to the first obstacle of each route and red from there, while the obstacles in the way
// blink red and the dots shrink away over 2 s of game time.
#pragma once

#include <string>
#include <vector>

#include "engine/Draw.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/core/Singletons.h"
#include "game/units/PathGraph.h"
#include "toolkit/Sprite.h"

namespace game {

class BaseObject;

// Finds the blocked routes to an object and hands them to the highlighter.
class PathesUtility {
public:
    // None, or an object whose touch item is disabled, only clears the preview.
    static void HighlightPathesForObject(BaseObject* obj);

    // The object of the last request (none for a clearing one) and the number of requests, as
    // the level's checks read them.
    static BaseObject* Highlighted();
    static int RequestCount() { return requests_; }
    static void ResetRecord();

private:
    static inline engine::Ref<BaseObject> highlighted_;
    static inline int requests_ = 0;
};

class PathesHighlighter : public vhLocalSingletonBehaviour<PathesHighlighter> {
public:
    // The template a dot is made from; its sprite's name holds "green" or "red".
    static constexpr const char* kDotTemplate = "pathDot";
    // The dot spacing along a segment.
    static constexpr float HEX_SIZE = 60.0f;

    std::vector<engine::Ref<toolkit::Sprite>> pathPoints;  // the pool; in use while shown
    float highlightTime = 2.0f;
    float obstacleBlinkTimes = 3.0f;
    engine::Color obstacleBlinkColor{1.0f, 0.0f, 0.0f, 1.0f};
    float curHighlightTime = 0.0f;
    // The blinking obstacles' sprites (a sleeper's or fern's path-blocker mark, else the main
    // sprite) with their colours before the blink, by the same index.
    std::vector<engine::Ref<toolkit::Sprite>> curObstacles;
    std::vector<engine::Color> curObstacles_startColor;

    // Clears the preview, then draws each route and starts the animation (none: only clears).
    void HighlightPathes(const std::vector<PathInfo>* pathes);
    void HighlightPath(const PathInfo& aPath);
    // Ends the preview: dots hidden at full size, obstacles in their own colours.
    void Reset();

    bool IsAnimating() const { return IsRoutineRunning(animation_); }
    // Dots in sight, and how many of them are red.
    int ShownDots() const;
    int ShownRedDots() const;
    // The dots of a segment of this length.
    static int DotsForLength(float length);

private:
    engine::Routine Animate();
    toolkit::Sprite* TakeDot();
    void Record(BaseObject& obstacle);
    // The blocker mark renderers blink softer: their alpha stays at most 0.5.
    bool IsBlockerMark(const toolkit::Sprite* sprite) const;

    engine::RoutineHandle animation_;
    std::vector<bool> curObstacles_isMark;
};

}  // namespace game
