/*
 * Times a recurring hint that fades glow copies of map sprites in and out. At its start an object
 * looks for its sprite name in the glow atlas; on a match it registers and gets a transparent
 * child sprite. On each beat the highlighter asks the registered objects whether their action can
 * be done, then flashes those that pass. The atlas has to be loaded before the objects start,
 * because one that finds no atlas leaves without registering.
 */
#include "game/gui/ObjectsHighlighter.h"

#include <algorithm>
#include <filesystem>

#include "engine/Collider2D.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/core/AppTimer.h"
#include "game/objects/BaseMapObject.h"
#include "game/rules/GameLogicManager.h"

namespace game {

// ---- ObjectsHighlighter ----

void ObjectsHighlighter::Awake() {
    if (highlightingAtlas) return;
    // A data folder without the glow art has no hints; nothing is reported.
    const std::string file = std::string("Sprites/") + kAtlasName + ".txt";
    if (engine::Files::Exists(engine::Paths::FindData(file))) {
        highlightingAtlas = toolkit::SpriteCollection::Load(kAtlasName);
    }
}

void ObjectsHighlighter::RegisterHighlightingObject(HighlightingObject* ho) {
    highlightingObjects.emplace_back(ho);
}

void ObjectsHighlighter::Update() {
    // A paused level does not beat: a hint is for a player who is playing and stuck.
    const AppTimer* timer = AppTimer::I();
    if (timer && timer->gameTimeScale() <= 0.0f) return;
    timePast += engine::Time::deltaTime();
    if (timePast <= HIGHLIGHT_ALL_OBJECTS_INTERVAL) return;
    // Restarts from zero instead of subtracting the interval: a beat that falls at 15.02 drops the
    // extra 0.02, so long frames never cause two beats in a row.
    timePast = 0.0f;
    HighlightAll();
}

void ObjectsHighlighter::HighlightAll() {
    // An object destroyed since the last beat leaves an empty reference behind; it is dropped here
    // so that the list does not fill up with them.
    std::erase_if(highlightingObjects,
                  [](const engine::Ref<HighlightingObject>& entry) { return !entry; });
    std::vector<HighlightingObject*> selected;
    for (const auto& entry : highlightingObjects) {
        if (entry && entry->ShouldBeHighlighted()) selected.push_back(entry.Get());
    }
    for (HighlightingObject* ho : selected) ho->Highlight();
}

// ---- HighlightingObject ----

void HighlightingObject::Start() {
    auto* renderer = GetComponent<toolkit::Sprite>();
    if (renderer && !renderer->enabled()) {
        // A map object whose own sprite is switched off gets no glow. The component removes
        // itself, and the return keeps it out of the register.
        engine::Destroy(this);
        return;
    }
    ObjectsHighlighter* highlighter = engine::FindObjectOfType<ObjectsHighlighter>();
    if (!highlighter || !highlighter->HighlightingAtlas()) return;
    const auto* obj = GetComponent<BaseObject>();
    std::string look = obj ? obj->spriteName : std::string();
    // The object's own sprite name goes first; the name on the renderer is only the fallback.
    if (look.empty() && renderer) look = renderer->spriteName();
    const auto& atlas = highlighter->HighlightingAtlas();
    // A negative id means the atlas has no sprite of that name. Leaving before the registration
    // means this object is never asked on a beat.
    if (look.empty() || atlas->GetSpriteIdByName(look) < 0) return;
    objHighlihter = highlighter;
    currentBaseObj = GetComponent<BaseMapObject>();
    highlighter->RegisterHighlightingObject(this);

    engine::GameObject* glow = engine::GameObject::Create("highlightElement");
    glow->SetLayer(gameObject()->layer());
    glow->transform()->SetParent(transform(), false);
    glow->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto* sprite = glow->AddComponent<toolkit::Sprite>();
    sprite->SetSprite(atlas, look);
    engine::Color colour = sprite->color();
    // Alpha zero hides the glow until the first flash, while red, green and blue keep the sprite's
    // own values.
    colour.a = 0.0f;
    sprite->SetColor(colour);
    highlightSprite = sprite;
    highlightingNow = false;
}

bool HighlightingObject::ShouldBeHighlighted() {
    BaseObject* obj = currentBaseObj.Get();
    if (!obj) return false;
    const auto* collider = obj->GetComponent<engine::Collider2D>();
    if (!collider || !collider->enabled()) return false;
    GameLogicManager* logic = GameLogicManager::I();
    if (!logic) return false;
    // The action is settled first because the path and cost checks both depend on it.
    const ActionType action = logic->GetAvailableAction(obj, true);
    if (action == ActionType::Act_None) return false;
    if (!logic->PathExists(action, obj)) return false;
    return logic->CanActionBeDone(action, obj);
}

void HighlightingObject::Highlight() {
    // A second routine on the same glow would fight the first over its alpha, so a flash still
    // running is left to finish.
    if (highlightingNow || !gameObject()->activeInHierarchy() || !highlightSprite) return;
    StartRoutine(IE_Highlight());
}

engine::Routine HighlightingObject::IE_Highlight() {
    highlightingNow = true;
    engine::Color colour = highlightSprite ? highlightSprite->color() : engine::Color{};
    // The sprite is fetched anew on every call, as it may be destroyed between two frames. The
    // colour lives in the routine's frame, so the captured reference holds across the waits.
    const auto show = [this, &colour](float alpha) {
        if (toolkit::Sprite* sprite = highlightSprite.Get()) {
            sprite->SetColor({colour.r, colour.g, colour.b, alpha});
        }
    };
    for (int k = 0; k < HIGHLIGHT_TIMES; ++k) {
        for (float t = 0.0f; t < HIGHLIGHT_DURATION;) {
            show(t / HIGHLIGHT_DURATION);
            t += engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        for (float t = 0.0f; t < HIGHLIGHT_DURATION;) {
            show(1.0f - t / HIGHLIGHT_DURATION);
            t += engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        // The fade stops short of zero: with frames of 0.25 s it shows 1, 0.58 and 0.17, then t
        // reaches 0.75 and the loop ends. This call clears the rest.
        show(0.0f);
        co_await engine::WaitSeconds(HIGHLIGHT_INTERVAL_BETWEEN_TIMES);
    }
    highlightingNow = false;
}

}  // namespace game
