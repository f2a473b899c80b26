// The level scene on screen, as the game executable runs it until the level interface of later
// work exists: the art's collections, the level scene for a chosen level, and in that scene a
// camera that shows the whole map, the map objects' looks on their sprites, a plain text overlay
// of the stock and the tasks, and a click that dismisses the start.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace app {

// The layer the overlay is drawn on, by its own camera in front of the map's.
inline constexpr int kOverlayLayer = 30;

// Registers the game's scenes and templates (the level scene with the parts below) and points
// sprites without a collection at the art.
void RegisterScenes();
// RegisterScenes, then loads the level scene for `level`.
void StartLevel(int level);

// The lower-case name of an object kind, which names its placeholder picture.
std::string KindSpriteName(int objectType);

// The overlay: the level, the stock, each task with its count, and a line of what to do next.
class LevelOverlay : public engine::Behaviour {
public:
    engine::Ref<toolkit::TextMesh> stockLine;
    engine::Ref<toolkit::TextMesh> statusLine;
    std::vector<engine::Ref<toolkit::TextMesh>> taskLines;

    // What the lines show now (the window test reads them).
    std::string StockText() const;
    std::string StatusText() const;
    std::vector<std::string> TaskTexts() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void FitCamera();
    void SyncLooks();
    void Refresh();
    void AnyPress(toolkit::TouchItem*);

    bool fitted_ = false;
    int framesWithoutLevel_ = 0;
};

}  // namespace app
