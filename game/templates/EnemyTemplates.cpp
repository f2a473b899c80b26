/*
 * Builds the gremlin, chest and bear cub figures and registers a builder for each under a prefab
 * name. A builder adds the unit's component to the root first, because the shared helpers and
 * later lines write the model, animator, shadow and touch area into its fields. The gremlin and
 * the chest also get a one-shot clip with a timed event, and a component on the model that points
 * back to the unit.
 */
#include "game/templates/EnemyTemplates.h"

#include <string>
#include <utility>

#include "engine/AudioSource.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/templates/TemplateParts.h"
#include "game/units/BearSmall.h"
#include "game/units/Chest.h"
#include "game/units/FigureAnimator.h"
#include "game/units/Gremlin.h"
#include "toolkit/Sprite.h"
#include "toolkit/TouchItem.h"

namespace game {

namespace {

constexpr float kEnemyTouchSize = 80.0f;

// Makes a clip that plays once and fires one event, at seconds after its start. The time should
// lie within the length, as in the chest's 0.6 of 0.8.
FigureAnimator::Clip OneShotClip(float length, std::string event, float at) {
    FigureAnimator::Clip clip;
    clip.length = length;
    clip.loop = false;
    clip.events.push_back({at, std::move(event)});
    return clip;
}

// The figure's model with its picture and animator, and its shadow.
engine::GameObject* Figure(engine::GameObject& root, BaseMoveableObject* walker,
                           const std::string& sprite) {
    engine::GameObject* model = templates::SpritePart(root, "model", sprite);
    // Fills the walker's fields, so SetClip on its animator has to come after this call.
    walker->modelTransfrom = model->transform();
    walker->animator = model->AddComponent<FigureAnimator>();
    walker->modelShadow = templates::Part(root, "shadow");
    return model;
}

// The touch area lies on a child of its own, so the figure can stop taking taps without
// going out of play.
toolkit::TouchItem* TouchPart(engine::GameObject& root) {
    engine::GameObject* touch = templates::Part(root, "touch");
    touch->AddComponent<engine::BoxCollider2D>()->SetSize({kEnemyTouchSize, kEnemyTouchSize});
    return touch->AddComponent<toolkit::TouchItem>();
}

void BuildGremlin(engine::GameObject& root) {
    root.AddComponent<engine::AudioSource>()->clip = "sound_enemy";
    auto* gremlin = root.AddComponent<Gremlin>();
    gremlin->spriteObject = false;
    engine::GameObject* model = Figure(root, gremlin, "gremlin");
    // The event comes half a second in, so kGrabSeconds must not be shorter than 0.5.
    gremlin->animator->SetClip(Gremlin::kPickUpAnimationName,
                               OneShotClip(Gremlin::kGrabSeconds, "PickUpResource", 0.5f));
    // Sits on the model, beside the animator whose clip carries the event.
    model->AddComponent<GremlinAnimationEvents>()->m_TargetUnit = gremlin;
    gremlin->uiItem = TouchPart(root);
    auto* trigger = templates::Part(root, "trigger")->AddComponent<GremlinCollider>();
    // The links go both ways: the trigger knows its gremlin, and the gremlin its trigger.
    trigger->m_TargetUnit = gremlin;
    gremlin->aCollider = trigger;
    gremlin->m_ResourceIcon =
        templates::SpritePart(root, "resourceIcon", "", {0.0f, 60.0f, -1.0f}, false)
            ->GetComponent<toolkit::Sprite>();
}

void BuildChest(engine::GameObject& root) {
    root.AddComponent<engine::AudioSource>()->clip = "sound_enemy_appear";
    auto* chest = root.AddComponent<Chest>();
    chest->spriteObject = false;
    engine::GameObject* model = Figure(root, chest, "mimic_chest");
    chest->animator->SetClip(Chest::kDeadTriggerName, OneShotClip(0.8f, "DeadEvent", 0.6f));
    model->AddComponent<ChestAnimationEvents>()->m_Target = chest;
    chest->uiItem = TouchPart(root);
}

// The cub gets no touch area, sound or clip here, so its uiItem is left as it was.
void BuildBearSmall(engine::GameObject& root) {
    auto* cub = root.AddComponent<BearSmall>();
    cub->spriteObject = false;
    Figure(root, cub, "bear_cub");
}

}  // namespace

void RegisterEnemyTemplates() {
    engine::Templates::Register("prefab_gremlin", BuildGremlin);
    engine::Templates::Register("prefab_chest", BuildChest);
    engine::Templates::Register("prefab_bearsmall", BuildBearSmall);
}

}  // namespace game
