/*
 * Moves trees, seasonal decorations and quest tables through their stages. SetState is the centre
 * of each class: it records the new state first, then changes sprites, plays sounds or starts
 * timed routines, and some of those routines call SetState again when their waits end. Init enters
 * the first state at once, except for quest tables, which enter it after a short delay. Two
 * classes work with QuestObject: a grown garden tree can hand its place to one on the same scene
 * object, and quest tables take their number from one and report to another. The player's inv_it5
 * stock links the garden sprout, which uses one up, with the jack lantern, which waits for one.
 */
#include "game/objects/StagedObjects.h"

#include <string>

#include "engine/Transform.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/objects/Landmarks.h"
#include "game/objects/ObjectParts.h"
#include "game/objects/QuestObject.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/TaskManager.h"
#include "game/rules/TutorialHooks.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace game {

namespace {

using namespace parts;

using OT = ObjectType;

// Switches the touch behaviour only, leaving its scene object as it is; an object without a touch
// item is skipped.
void SetTouchItem(BaseObject& obj, bool enabled) {
    if (engine::Behaviour* item = obj.uiItem.Get()) item->SetEnabled(enabled);
}

}  // namespace

// ---- the magic-tree family ----

void MagicTree::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    // No type has a rule for stage 1, so this only sets the state and the look from the template
    // stays.
    SetState(State::stage1);
    if (objType == OT::Obj_KOMTree) {
        SetText(lbl_title, "game_hnt_goal_komobject05");
        SetText(lbl_textNeeded, "game_hnt_need");
    } else if (objType == OT::Obj_MagicTree) {
        SetText(lbl_title, "game_hnt_goalm_object01");
        SetText(lbl_textNeeded, "game_hnt_need");
        SetText(lbl_textGived, "game_hnt_give");
    }
}

void MagicTree::SetNextState() {
    // Stage 5 is the end: further calls do nothing, so the cast below cannot leave the enum's
    // range.
    if (state == State::stage5) return;
    SetState(static_cast<State>(static_cast<int>(state) + 1));
}

void MagicTree::SetCrown(const char* name) {
    // The crown is the fourth child (index 3), so a template with three children or fewer keeps
    // its look without an error.
    if (transform()->childCount() <= 3) return;
    if (auto* crown = transform()->GetChild(3)->gameObject()->GetComponent<toolkit::Sprite>()) {
        crown->SetSprite(name);
    }
}

// The state is stored before the rules run, because a rule may call SetState again. The rules test
// newState, which a nested call cannot change, while the state field may already be further on
// when the outer call returns.
void MagicTree::SetState(State newState) {
    state = newState;
    switch (objectType) {
        case OT::Obj_MagicTree:
            if (newState == State::stage2) SetStageSprite("magic_tree_bed");
            if (newState == State::stage3) SetStageSprite("magic_tree_sprout");
            // Stage 4 sets no sprite here: Restore raises isRestore and plays the building
            // animation. The crown changes only in stage 5.
            if (newState == State::stage4) Restore();
            if (newState == State::stage5) {
                SetActive(tradePanel, false);
                SetCrown("magic_tree_2");
            }
            break;
        case OT::Obj_DeadMTree:
            if (newState == State::stage2) {
                SetStageSprite("magic_tree_1");
                // The level-5 tutorial's next step waits for this.
                if (Player::I().CurrentLevel() == 5 && Player::I().TutorialEnabled()) {
                    TutorialHooks::Raise(TutorialCue::DeadMagicTreeGrew);
                }
            }
            if (newState == State::stage3) SetStageSprite("magic_tree_2");
            break;
        case OT::Obj_NimbusTree:
            if (newState == State::stage2) SetStageSprite("nimbus_sprout_1");
            if (newState == State::stage3) SetStageSprite("gold_colored_nimbus_2");
            if (newState == State::stage4) {
                Restore();
                SetStageSprite("garden_bed_gold_nimbus_0");
            }
            break;
        case OT::Obj_KOMTree:
            if (newState == State::stage2) {
                SetStageSprite("ko5_great_magic_tree_02");
                // With the pipe already restored, the tree needs no trade: the panel is closed and
                // PipeRoutine moves it on by itself. Otherwise it stays in stage 2, where
                // HasOwnPanel lets its panel open.
                if (IsPipeRestore) {
                    StartRoutine(PipeRoutine());
                    SetActive(tradePanel, false);
                }
            }
            if (newState == State::stage3) {
                SetActive(tradePanel, false);
                SetStageSprite("ko5_great_magic_tree_03");
            }
            if (newState == State::stage4) {
                // The KOM tree passes its giving stage without stopping.
                Restore();
                // The nested call runs to its end here, so a caller that asked for stage 4 finds
                // the tree in stage 5. Keep the else below: it stops the outer call from also
                // running the stage 5 rule.
                SetState(State::stage5);
            } else if (newState == State::stage5) {
                StartRoutine(FlowerRoutine());
                // The task is told at once, while the flowers are still opening.
                if (TaskManager* tasks = TaskManager::I()) tasks->TaskSpecial(OT::Obj_KOMTree);
            }
            break;
        default:
            break;
    }
}

engine::Routine MagicTree::PipeRoutine() {
    SetActive(tradePanel, false);
    co_await engine::WaitSeconds(3.4f);
    // Steps on from whatever stage the tree is in after the 3.4 seconds, normally from 2 to 3. A
    // stage change made during the wait would shift the result by one.
    SetNextState();
    SetActive(tradePanel, false);
}

// Shows four crown pictures in turn. The last name ends in 4 and gets no wait after it, so the
// full crown stands 1.6 + 3 * 0.2 = 2.2 seconds after the start.
engine::Routine MagicTree::FlowerRoutine() {
    co_await engine::WaitSeconds(1.6f);
    for (const char* part : {"ko5_great_magic_tree_04_part1", "ko5_great_magic_tree_04_part2",
                             "ko5_great_magic_tree_04_part3", "ko5_great_magic_tree_04_part4"}) {
        SetCrown(part);
        if (std::string(part).back() != '4') co_await engine::WaitSeconds(0.2f);
    }
}

void MagicTree::Restore() {
    isRestore = true;
    // The flag must be set before this return, since a nimbus tree is marked restored too but
    // plays no building animation.
    if (IsNimbusTree()) return;
    if (BuildingAnimation* anim = m_Animator.Get()) anim->Play();
}

void MagicTree::ShowInfoPanel() {
    SetActive(tradePanel, true);
}

void MagicTree::HideInfoPanel() {
    SetActive(tradePanel, false);
}

// The answer follows the current stage, so a panel opened in one stage is not closed by
// HideOwnOrCommonInfo after the stage has changed. That is why SetState closes tradePanel itself
// when it enters the stage after the trade.
bool MagicTree::HasOwnPanel() const {
    return (objectType == OT::Obj_MagicTree && state == State::stage4) ||
           (objectType == OT::Obj_KOMTree && state == State::stage2);
}

void MagicTree::ShowOwnOrCommonInfo() {
    if (HasOwnPanel()) {
        ShowInfoPanel();
        return;
    }
    BaseMapObject::ShowOwnOrCommonInfo();
}

void MagicTree::HideOwnOrCommonInfo() {
    if (HasOwnPanel()) {
        HideInfoPanel();
        return;
    }
    BaseMapObject::HideOwnOrCommonInfo();
}

// ---- garden tree ----

void GardenTree::Init(ObjectType objType) {
    // The base is set up as an ordinary garden tree even for the quest type; the quest type is
    // given to the QuestObject only in HandOver, once the tree has grown.
    BaseMapObject::Init(objType == OT::Obj_uniqobjquest_q10 ? OT::Obj_GardenTree : objType);
    SetState(State::bed);
}

void GardenTree::SetState(State newState) {
    state = newState;
    // In the first state the stage sprite is itself the garden bed, so the separate bed part is
    // shown only under the sprout and the tree.
    SetActive(bed, newState != State::bed);
    switch (newState) {
        case State::bed:
            SetStageSprite("garden_bed_1");
            break;
        case State::sprout: {
            SetStageSprite("garden_sprout");
            // The seedling takes its seed from the stock, through the player so that the
            // counters, the tasks and the inventory see it go.
            Player& player = Player::I();
            // With an empty stock the sprout still appears and nothing is taken.
            if (player.resourcesHave.inv_it5() >= 1) {
                ResourcesAmount seed;
                seed.Setinv_it5(1);
                player.DecreaseResources(seed, this);
            }
            break;
        }
        case State::tree:
            SetStageSprite("garden_tress_" + std::to_string(treeNum));
            // A QuestObject on the same scene object marks this as a quest tree. HandOver then
            // replaces the picture chosen by treeNum with garden_tress_1.
            if (auto* quest = GetComponent<QuestObject>()) HandOver(*quest);
            break;
    }
    RebuildSpriteCollider();
}

// Passes the tree's identity to the quest component and retires this one. Type, ID, additional
// info, touch item and work points are in place before quest.Init runs, so Init can rely on them.
// This component is disabled last, when the quest has everything.
void GardenTree::HandOver(QuestObject& quest) {
    SetStageSprite("garden_tress_1");
    RebuildSpriteCollider();
    quest.additionalInfo_1 = additionalInfo_1;
    quest.additionalInfo_2 = additionalInfo_2;
    quest.additionalInfo_3 = additionalInfo_3;
    // The touch item first: the quest takes the taps from it when it is switched on.
    quest.uiItem = uiItem;
    quest.SetEnabled(true);
    quest.SetObjectType(OT::Obj_uniqobjquest_q10);
    quest.SetObjectID(ObjectID());
    quest.workPoints = workPoints;
    quest.Init(OT::Obj_uniqobjquest_q10);
    quest.SetObjectPathPoint(ObjectPathPoint());
    SetEnabled(false);
}

// ---- dead tree ----

void DeadTree::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    isRestored = false;
    SetState(State::stage1);
    SetActive(sprite_flowers, false);
}

// Changes no sprite: the restored look comes from Restoring. Entering stage 5 directly marks the
// tree restored but leaves it looking dead.
void DeadTree::SetState(State newState) {
    state = newState;
    if (newState == State::stage5) isRestored = true;
    RebuildSpriteCollider();
}

void DeadTree::Restore() {
    StartRoutine(Restoring());
}

// The leaves fly for 0.6 seconds before the tree changes, covering the swap. The picture number
// comes from additionalInfo_2, so 3 gives garden_tress_3.
engine::Routine DeadTree::Restoring() {
    SetActive(leafParticles, true);
    co_await engine::WaitSeconds(0.6f);
    SetState(State::stage5);
    isRestored = true;
    SetStageSprite("garden_tress_" + std::to_string(additionalInfo_2));
    SetActive(sprite_flowers, true);
}

// ---- the pumpkin, the fir and the tree toy ----

void SeasonalObject::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    SetState(State::bed);
}

// Sets picture and opacity together. An alpha of 0 makes the object invisible while it stays
// active and keeps its sprite.
void SeasonalObject::Look(const char* name, float alpha) {
    SetStageSprite(name);
    if (auto* sprite = GetComponent<toolkit::Sprite>()) {
        engine::Color c = sprite->color();
        c.a = alpha;
        sprite->SetColor(c);
    }
}

void JackLantern::SetState(State newState) {
    state = newState;
    // Taps are off in every state; the touch item is switched on only briefly by AutoSelect and
    // SelectThroughOwnItem.
    SetTouchItem(*this, false);
    switch (newState) {
        case State::bed:
            Look("bees_1", 0.0f);
            break;
        case State::sprout:
            break;
        case State::tree:
            Look("icon_pumpkin", 1.0f);
            PlaySound(AudioClipId::sound_jack_lantern_build);
            break;
        case State::enable:
            StartShining(*this, shinwSprite);
            PlaySound(AudioClipId::sound_jack_lantern_enable);
            break;
    }
    RebuildSpriteCollider();
}

void JackLantern::Update() {
    // Checked each frame. IsClick is set before the routine starts, so a stock that stays at one
    // or more does not start it again on the next frame.
    if (!IsClick && Player::I().resourcesHave.inv_it5() >= 1) {
        IsClick = true;
        StartRoutine(AutoSelect());
    }
}

// Turns the touch item on just for the selection and off again after it. isNeedShowInfo is cleared
// after SelectObject, so the order of these lines matters.
void JackLantern::SelectThroughOwnItem() {
    SetTouchItem(*this, true);
    if (GameLogicManager* logic = GameLogicManager::I()) logic->SelectObject(this);
    isNeedShowInfo = false;
    SetTouchItem(*this, false);
}

void JackLantern::HandleOnClick() {
    SelectThroughOwnItem();
}

// Selects the lantern for the player 1.2 + 0.2 = 1.4 seconds after the stock is noticed. The touch
// item is already on for the last 0.2 seconds.
engine::Routine JackLantern::AutoSelect() {
    co_await engine::WaitSeconds(1.2f);
    SetTouchItem(*this, true);
    co_await engine::WaitSeconds(0.2f);
    SelectThroughOwnItem();
    co_await engine::WaitSeconds(4.2f);
}

// The look shared by the fir and the toy before they are built: an invisible bed, then a visible
// sprout. Returns false, changing nothing, for the later states.
bool SeasonalObject::PlantedLook(State newState) {
    if (newState == State::bed) {
        Look("garden_bed_1", 0.0f);
        return true;
    }
    if (newState == State::sprout) {
        Look("garden_sprout", 1.0f);
        return true;
    }
    return false;
}

void ChristmasTree::SetState(State newState) {
    state = newState;
    switch (newState) {
        case State::bed:
        case State::sprout:
            PlantedLook(newState);
            break;
        case State::tree:
            Look("fir_tree_01", 1.0f);
            PlaySound(AudioClipId::sound_jack_lantern_build);
            break;
        case State::enable:
            Look("fir_tree_02", 1.0f);
            StartShining(*this, shinwSprite);
            PlaySound(AudioClipId::sound_christmas_tree);
            break;
    }
    RebuildSpriteCollider();
}

void ChristmasBall::SetState(State newState) {
    state = newState;
    switch (newState) {
        case State::bed:
        case State::sprout:
            PlantedLook(newState);
            break;
        case State::tree:
            Look("toy", 1.0f);
            PlaySound(AudioClipId::sound_christmas_toy);
            break;
        // The toy has no separate enabled look; it keeps the picture from the tree state.
        case State::enable:
            break;
    }
    RebuildSpriteCollider();
}

// ---- quest tables ----

void QuestTables::SetChildSprite(int index, const char* name) {
    if (transform()->childCount() <= index) return;
    auto* sprite = transform()->GetChild(index)->gameObject()->GetComponent<toolkit::Sprite>();
    if (sprite) sprite->SetSprite(name);
}

void QuestTables::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    if (objType == OT::Obj_Quest_tables) {
        SetStageSprite("pit_1_1");
        // Picks the pit and its tentacle as a pair: 0 gives pit_2_1 with tintacle_2, 1 keeps
        // pit_1_1 with tintacle_1, and 2 gives pit_3_1 with tintacle_3. Other values keep pit_1_1
        // and the template's tentacle.
        if (additionalInfo_2 == 0) {
            SetStageSprite("pit_2_1");
            SetChildSprite(1, "tintacle_2");
        } else if (additionalInfo_2 == 1) {
            SetChildSprite(1, "tintacle_1");
        } else if (additionalInfo_2 == 2) {
            SetStageSprite("pit_3_1");
            SetChildSprite(1, "tintacle_3");
        }
    }
    StartRoutine(StartLater());
}

engine::Routine QuestTables::StartLater() {
    co_await engine::WaitSeconds(1.02f);
    // The pieces are numbered in turn by the level's quest object; without one each keeps the
    // number it was made with.
    if (auto* quest = engine::FindObjectOfType<QuestObject>()) NumbGapr = quest->getGaprNumb();
    // Must follow the numbering, because the bed state builds the sprite name from NumbGapr: piece
    // 3 shows gapr_stage_1_3.
    SetState(State::bed);
}

void QuestTables::SetState(State newState) {
    state = newState;
    switch (newState) {
        case State::bed:
            if (IsObst_gapr()) SetStageSprite("gapr_stage_1_" + std::to_string(NumbGapr));
            break;
        case State::sprout:
            PlaySound(AudioClipId::sound_fern_opened);
            ShowTablesLight();
            break;
        case State::tree:
            if (IsObst_gapr()) SetStageSprite("gapr_stage_4_" + std::to_string(NumbGapr));
            break;
    }
    RebuildSpriteCollider();
}

void QuestTables::ShowGap() {
    QuestObject* gap = Gap.Get();
    if (!gap) return;
    // Counted before the call, so ShowOpenGap sees this table included. Each call adds one, so
    // call it once per table laid.
    ++gap->countOpenTables;
    gap->ShowOpenGap();
}

// Takes the table out of play, despite the name: its type becomes none, the renderer of its second
// child is switched off, and its path point forgets it. The child itself stays active.
void QuestTables::ShowTablesLight() {
    SetObjectType(OT::Obj_None);
    if (transform()->childCount() > 1) {
        engine::GameObject* light = transform()->GetChild(1)->gameObject();
        if (auto* renderer = light->GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    }
    if (ObjectPathPoint()) ObjectPathPoint()->RemovePointObject(this);
}

}  // namespace game
