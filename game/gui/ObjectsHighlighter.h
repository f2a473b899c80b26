// Hints: every 15 seconds of running play the level flashes a glow over each map object on
// which the player could start an action right now, so a player who is stuck sees where to tap.
// ObjectsHighlighter keeps the register and the beat; HighlightingObject, on the map objects
// that can glow, owns its glow sprite and plays the flash.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"

namespace game {

class BaseObject;
class HighlightingObject;

class ObjectsHighlighter : public engine::Behaviour {
public:
    static constexpr float HIGHLIGHT_ALL_OBJECTS_INTERVAL = 15.0f;
    // The glow collection's name in the packaged art.
    static constexpr const char* kAtlasName = "glow";

    // The glow sprites: each has the name of the map object sprite it covers.
    std::shared_ptr<const toolkit::SpriteCollection> highlightingAtlas;
    std::vector<engine::Ref<HighlightingObject>> highlightingObjects;
    float timePast = 0.0f;

    const std::shared_ptr<const toolkit::SpriteCollection>& HighlightingAtlas() const {
        return highlightingAtlas;
    }
    void RegisterHighlightingObject(HighlightingObject* ho);
    // One beat: every registered object that should glow now flashes.
    void HighlightAll();

protected:
    void Awake() override;
    void Update() override;
};

class HighlightingObject : public engine::Behaviour {
public:
    static constexpr float HIGHLIGHT_DURATION = 0.6f;
    static constexpr int HIGHLIGHT_TIMES = 3;
    static constexpr float HIGHLIGHT_INTERVAL_BETWEEN_TIMES = 0.0f;

    engine::Ref<toolkit::Sprite> highlightSprite;
    bool highlightingNow = false;
    engine::Ref<BaseObject> currentBaseObj;
    engine::Ref<ObjectsHighlighter> objHighlihter;

    void Highlight();
    // Tappable, with an action available, a way from a house with its workers, and its cost
    // covered. Asks without side effects: a hint never opens a popup or plays a sound.
    bool ShouldBeHighlighted();

protected:
    void Start() override;

private:
    engine::Routine IE_Highlight();
};

}  // namespace game
