/*
 * Runs the quest objects of a map as small state machines that step through numbered stages. Init
 * picks the starting stage, and later moves go through SetState, which plays the stage's sound,
 * sets its picture and hands over to StageRule, which picks ClassicRule or UniqueRule by object
 * type. Those rules can enter a further stage themselves, so one call may run through several
 * stages before it returns. Timed routines play the longer effects, and some of them finish by
 * paying a resource or moving the stage on. Quests that depend on each other find their partners
 * by type in the scene and push them forward, so a stage change here can ripple through other
 * objects. The additional info numbers choose variants and have to be set before Init, which reads
 * them.
 */
#include "game/objects/QuestObject.h"

#include <cmath>
#include <string>

#include "engine/Collider2D.h"
#include "engine/Draw.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/objects/ChestProduct.h"
#include "game/objects/Hall.h"
#include "game/objects/ObjectParts.h"
#include "game/objects/StagedObjects.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/ModelAnimator.h"
#include "game/rules/AchievementManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/TaskManager.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/TextMesh.h"

namespace game {

namespace {

using OT = ObjectType;
using R = ResourceType;
using S = QuestObject::State;

// Highest picture number an artefact may carry: additionalInfo_1 from 1 to 30 inclusive becomes
// "artefact_1" to "artefact_30".
constexpr int kArtefactSlots = 30;

int Num(S s) {
    return static_cast<int>(s);
}

// Unique quests fill three separate blocks of enum values, 10 + 10 + 5 = 25 types. Values in the
// gaps, such as 402 or 441, are not unique. The test works on raw numbers, so renumbering
// ObjectType means changing these bounds, UniqueNumber and the loop in FillStageSprites together.
bool IsUnique(ObjectType type) {
    const int t = static_cast<int>(type);
    return (t >= 392 && t <= 401) || (t >= 430 && t <= 439) || (t >= 443 && t <= 447);
}

// The quest number of a unique quest, 0 for any other type.
int UniqueNumber(ObjectType type) {
    // Joins the three blocks into one run from 1 to 25: 392 gives 1, 401 gives 10, 430 gives 11,
    // 443 gives 21 and 447 gives 25.
    const int t = static_cast<int>(type);
    if (t >= 392 && t <= 401) return t - 392 + 1;
    if (t >= 430 && t <= 439) return t - 430 + 11;
    if (t >= 443 && t <= 447) return t - 443 + 21;
    return 0;
}

void PlayClip(AudioClipId id) {
    parts::PlaySound(id);
}

// Passes null through, so callers can chain it onto Child or ListPart and need just one check on
// the result.
ModelAnimator* AnimatorOf(engine::GameObject* go) {
    return go ? go->GetComponent<ModelAnimator>() : nullptr;
}

void SetRendererOf(engine::GameObject* go, bool enabled) {
    if (!go) return;
    if (auto* renderer = go->GetComponent<engine::Renderer>()) renderer->SetEnabled(enabled);
}

void PlaySpriteAnimationOf(engine::GameObject* go) {
    if (!go) return;
    if (auto* anim = go->GetComponent<toolkit::SpriteAnimator>()) anim->Play();
}

}  // namespace

// ---- parts ----

engine::GameObject* QuestObject::Child(int index) const {
    // An index outside the children gives null instead of reaching GetChild. The helpers built on
    // this then do nothing, so a template with fewer children skips the effect silently.
    if (index < 0 || transform()->childCount() <= index) return nullptr;
    return transform()->GetChild(index)->gameObject();
}

void QuestObject::ShowChild(int index, bool shown) const {
    if (engine::GameObject* go = Child(index)) go->SetActive(shown);
}

void QuestObject::SetChildSprite(int index, const std::string& name) const {
    engine::GameObject* go = Child(index);
    if (!go) return;
    if (auto* sprite = go->GetComponent<toolkit::Sprite>()) sprite->SetSprite(name);
}

void QuestObject::SetChildAnimatorBool(int index, const char* name, bool value) const {
    if (ModelAnimator* anim = AnimatorOf(Child(index))) anim->SetBool(name, value);
}

void QuestObject::SetAnimatorBool(const char* name, bool value) {
    if (ModelAnimator* anim = GetComponent<ModelAnimator>()) anim->SetBool(name, value);
}

// Like Child, but over objectList: an index past the end gives null, and the callers treat that as
// nothing to show.
engine::GameObject* QuestObject::ListPart(std::size_t index) const {
    return index < objectList.size() ? objectList[index].Get() : nullptr;
}

void QuestObject::ShowListPart(std::size_t index, bool shown) const {
    if (engine::GameObject* go = ListPart(index)) go->SetActive(shown);
}

// Replaces the alpha alone and keeps the sprite's current red, green and blue.
void QuestObject::SetAlpha(float alpha) {
    if (auto* sprite = GetComponent<toolkit::Sprite>()) {
        engine::Color c = sprite->color();
        c.a = alpha;
        sprite->SetColor(c);
    }
}

void QuestObject::SetRendererEnabled(bool enabled) {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(enabled);
}

// Box colliders follow the first flag and every other kind of collider on this object follows the
// second.
void QuestObject::SetCollidersEnabled(bool box, bool other) {
    for (engine::Collider2D* c : GetComponents<engine::Collider2D>()) {
        const bool isBox = dynamic_cast<engine::BoxCollider2D*>(c) != nullptr;
        c->SetEnabled(isBox ? box : other);
    }
}

// Builds an amount with a single slot filled and adds it to the player's resources, naming this
// object as the source.
void QuestObject::Pay(ResourceType slot, int amount) {
    ResourcesAmount gift;
    gift[slot] = amount;
    Player::I().AddResources(gift, this);
}

void QuestObject::TaskSpecial(ObjectType type) {
    if (TaskManager* tasks = TaskManager::I()) tasks->TaskSpecial(type);
}

// Gathers the matches before the caller acts on them, so a caller may change stages or types while
// walking the result. The quest that asks is in the list too if its own type matches; the q10 rule
// relies on that.
std::vector<QuestObject*> QuestObject::QuestsOfType(ObjectType type) {
    std::vector<QuestObject*> found;
    for (QuestObject* quest : engine::FindObjectsOfType<QuestObject>()) {
        if (quest->GetObjectType() == type) found.push_back(quest);
    }
    return found;
}

// ---- what each type is ----

void QuestObject::FillStageSprites() {
    // Holds the stem to which GetSpriteName adds the stage number. Clearing first makes a repeated
    // call harmless. Init calls this before its first SetState, because SetStageLook finds no name
    // for a type that has no entry yet.
    StageSprites.clear();
    StageSprites[OT::Obj_Rock_pass] = "rock_pass_stage_";
    StageSprites[OT::Obj_Obelisk] = "obelisk_stage_";
    StageSprites[OT::Obj_Flyship] = "flyship_stage_";
    // Walks the whole span from 392 to 447 and lets IsUnique drop the gaps. All unique quests
    // share one stem here; the pictures of their own come from UniqueRule, which runs after
    // SetStageLook.
    for (int t = 392; t <= 447; ++t) {
        if (IsUnique(static_cast<OT>(t))) StageSprites[static_cast<OT>(t)] = "flyship_stage_";
    }
    StageSprites[OT::Obj_BridgeBurning01] = "flyship_stage_";
    StageSprites[OT::Obj_BridgeBurning02] = "flyship_stage_";
    StageSprites[OT::Obj_artefact] = "flyship_stage_";
    StageSprites[OT::Obj_Gap] = "gap_stage_";
    StageSprites[OT::Obj_Wall] = "wall_stage_";
    StageSprites[OT::Obj_Kuvshin] = "kuvshin_stage_";
    StageSprites[OT::Obj_Def_tower] = "def_tower_stage_";
    StageSprites[OT::Obj_Rudnik] = "rudnik_stage_";
    StageSprites[OT::Obj_Heaven_forge] = "ko04_merchant_cart_01";
    StageSprites[OT::Obj_Crystals] = "crystals_stage_";
    StageSprites[OT::Obj_Tables] = "tables_stage_";
}

// Obj_Wall at stage 4 gives "wall_stage_4". A type without an entry gives an empty string, which
// SetStageLook takes as leaving the picture alone.
std::string QuestObject::GetSpriteName(ObjectType type, int stage) const {
    const auto found = StageSprites.find(type);
    if (found == StageSprites.end()) return {};
    return found->second + std::to_string(stage);
}

void QuestObject::SetStageLook(int stage) {
    // The artefact's atlas holds only the pictures of its slots; the template's picture stays.
    if (objectType == OT::Obj_artefact) return;
    const std::string name = GetSpriteName(objectType, stage);
    // A name the atlas lacks (the forge cart's numbering is one of them) keeps the current look.
    if (!name.empty()) SetStageSprite(name);
}

// Each type has its own finishing stage, compared for equality and not as a minimum: a rock pass
// is complete at 3, a mine (Obj_Rudnik) at 4 and an obelisk at 5. The answer depends on the
// current objectType, which some rules change along the way.
bool QuestObject::IsComplited() const {
    const int s = Num(state);
    switch (objectType) {
        case OT::Obj_Rock_pass:
        case OT::Obj_Flyship:
        case OT::Obj_Def_tower:
        case OT::Obj_Kuvshin:
            return s == 3;
        case OT::Obj_Rudnik:
            return s == 4;
        case OT::Obj_Crystals:
            return s == 2;
        case OT::Obj_Obelisk:
        case OT::Obj_Gap:
        case OT::Obj_Wall:
        case OT::Obj_Heaven_forge:
        case OT::Obj_BridgeBurning01:
        case OT::Obj_BridgeBurning02:
        case OT::Obj_artefact:
            return s == 5;
        // Tables and q4 never report completion and q3 always does, whatever stage they are in.
        // Unique quests not named here fall to the default and finish at stage 5.
        case OT::Obj_Tables:
            return false;
        case OT::Obj_uniqobjquest_q1:
            return s == 4;
        case OT::Obj_uniqobjquest_q3:
            return true;
        case OT::Obj_uniqobjquest_q4:
            return false;
        default:
            return IsUnique(objectType) && s == 5;
    }
}

// Builds a key from type and current stage: q14 at stage 2 gives "uniqobjquest_q14_2". Types that
// have no stem of their own, the artefact among them, use the rock pass stem.
std::string QuestObject::GetActString() const {
    std::string stem;
    switch (objectType) {
        case OT::Obj_Rock_pass:
            stem = "rock_pass_";
            break;
        case OT::Obj_Obelisk:
            stem = "obelisk_";
            break;
        case OT::Obj_Flyship:
            stem = "flyship_";
            break;
        case OT::Obj_Gap:
            stem = "gap_";
            break;
        case OT::Obj_Wall:
            stem = "wall_";
            break;
        case OT::Obj_Def_tower:
            stem = "def_tower_";
            break;
        case OT::Obj_Rudnik:
            stem = "rudnik_";
            break;
        case OT::Obj_Heaven_forge:
            stem = "heaven_forge_";
            break;
        case OT::Obj_Crystals:
            stem = "crystals_";
            break;
        case OT::Obj_Tables:
            stem = "tables_";
            break;
        case OT::Obj_Kuvshin:
            stem = "kuvshin_";
            break;
        case OT::Obj_BridgeBurning01:
            stem = "bridgeburning_01_";
            break;
        case OT::Obj_BridgeBurning02:
            stem = "bridgeburning_02_";
            break;
        default:
            if (const int q = UniqueNumber(objectType); q > 0) {
                stem = "uniqobjquest_q" + std::to_string(q) + "_";
            } else {
                stem = "rock_pass_";
            }
            break;
    }
    return stem + std::to_string(Num(state));
}

bool QuestObject::IsNeedWoodResource() const {
    return objectType == OT::Obj_Obelisk && state == S::stage3;
}

// ---- life on the level ----

void QuestObject::Init(ObjectType objType) {
    // The additional info fields must be filled by now, since the starting stage, the artefact
    // picture and the q8 shortcut all read them.
    FillStageSprites();
    BaseMapObject::Init(objType);
    // Hidden before the starting stage is entered, because the rule for a wall at stage 3 turns
    // the renderer back on. Hiding after SetState would leave such a wall invisible.
    if (objType == OT::Obj_Flyship || objType == OT::Obj_Wall ||
        objType == OT::Obj_uniqobjquest_q2 || objType == OT::Obj_uniqobjquest_q3 ||
        objType == OT::Obj_uniqobjquest_q4) {
        SetRendererEnabled(false);
    }
    if (objType == OT::Obj_Heaven_forge) {
        SetSprite("ko04_merchant_cart_01");
        SetState(S::stage1);
    } else if (objType == OT::Obj_Wall && additionalInfo_1 >= 1000 && additionalInfo_1 <= 1999) {
        SetState(S::stage3);
    } else {
        SetState(S::stage1);
    }
    // Outside level 10 the forge cart skips its quest: entering stage 5 makes ClassicRule call
    // TurnIntoHall. The cart has already passed through stage 1 above.
    if (objType == OT::Obj_Heaven_forge && Player::I().CurrentLevel() != 10) SetState(S::stage5);

    using parts::SetText;
    switch (objType) {
        case OT::Obj_uniqobjquest_q6:
            SetText(lbl_title, "game_hnt_goal_uniqobjquest_q6");
            SetText(lbl_textNeeded, "game_hnt_need");
            break;
        case OT::Obj_uniqobjquest_q8:
            SetText(lbl_title, "game_hnt_goal_uniqobjquest_q8");
            SetText(lbl_textNeeded, "game_hnt_need");
            // Outside level 24, a remainder of zero means the fountain is already restored: 2000
            // goes straight to stage 2, while 2005 waits at stage 1. IsMechRestore has to be set
            // first, as the stage 2 rule reads it to choose the restored look.
            if (Player::I().CurrentLevel() != 24 && additionalInfo_3 % 1000 == 0) {
                IsMechRestore = true;
                SetState(S::stage2);
            }
            break;
        case OT::Obj_uniqobjquest_q16:
            SetText(lbl_title, "game_hnt_goal_uniqobjquest_q16");
            SetText(lbl_textNeeded, "game_hnt_need");
            break;
        case OT::Obj_uniqobjquest_q19:
            SetText(lbl_title, "game_hnt_goal_uniqobjquest_q19");
            SetText(lbl_textNeeded, "game_hnt_need");
            // The laboratory label is the panel's tenth child, so the panel needs at least ten
            // children before GetChild(9) is valid.
            if (engine::GameObject* panel = tradePanel.Get();
                panel && panel->transform()->childCount() > 9) {
                engine::GameObject* lab = panel->transform()->GetChild(9)->gameObject();
                if (auto* text = lab->GetComponent<toolkit::TextMesh>()) {
                    text->SetText(LocalizationManager::GetLocalizedString("game_hnt_alchlab"));
                    text->Commit();
                }
            }
            break;
        case OT::Obj_uniqobjquest_q22:
            SetText(lbl_title, "game_hnt_goal_uniqobjquest_q22");
            SetText(lbl_textNeeded, "game_hnt_need");
            break;
        case OT::Obj_uniqobjquest_q7:
            // Has to follow the SetState call above, which sets alpha to 1.
            SetAlpha(0.07f);
            break;
        case OT::Obj_uniqobjquest_q3: {
            // Draws an upper limit between 8 and 12 and then a delay between 0 and that limit, so
            // several q3 objects do not start in step. With a limit of 10 the wait lies anywhere
            // from 0 to 10 seconds.
            const float r = engine::Random::Range(8.0f, 12.0f);
            StartRoutine(IE_qo3_ShowAnimation_1(engine::Random::Range(0.0f, r)));
            break;
        }
        case OT::Obj_artefact:
            // A number that names no slot keeps the template's picture.
            if (additionalInfo_1 >= 1 && additionalInfo_1 <= kArtefactSlots) {
                SetSprite("artefact_" + std::to_string(additionalInfo_1));
            }
            // Comes after the stage was entered, since SetState ends by rebuilding the sprite
            // collider. The artefact starts out neither drawn nor clickable.
            SetRendererEnabled(false);
            for (engine::Collider2D* c : GetComponents<engine::Collider2D>()) c->SetEnabled(false);
            break;
        default:
            break;
    }
    if (componentsEnabled) {
        // Lists the holder's direct children so that UnselectComponent can switch them off one by
        // one along with the holder.
        if (engine::GameObject* holder = Components.Get()) {
            for (int i = 0; i < holder->transform()->childCount(); ++i) {
                componentsLIst.emplace_back(holder->transform()->GetChild(i)->gameObject());
            }
        }
    }
}

void QuestObject::Start() {
    if (objectType == OT::Obj_uniqobjquest_q2) StartRoutine(RacoonDanseC());
}

void QuestObject::Update() {
    BaseMapObject::Update();
    // Once OctopusRoutine sets octopusMove, the obelisk's first list part glides to a fixed world
    // position.
    if (objectType == OT::Obj_Obelisk && octopusMove) {
        if (engine::GameObject* piece = ListPart(0)) {
            const engine::Vector3 goal{-2800.0f, 800.0f, 0.0f};
            engine::Vector3 at = piece->transform()->position();
            const engine::Vector3 d = goal - at;
            const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            // The step is 12 units per update and is not scaled by frame time: 1200 units take 100
            // updates.
            constexpr float kStep = 12.0f;
            // The last step lands exactly on the goal, which prevents overshooting. It also covers
            // a length of zero, so the division is never reached with it.
            at = length <= kStep ? goal : at + d * (kStep / length);
            piece->transform()->SetPosition(at);
        }
    }
    // Applies only while q1 has exactly ten children. The tenth is put at z -53 whenever it lies
    // in front of that depth, and its x and y return to 0; once there the test fails and nothing
    // is written until it moves again.
    if (objectType == OT::Obj_uniqobjquest_q1 && transform()->childCount() == 10) {
        engine::Transform* part = transform()->GetChild(9);
        if (part->localPosition().z > -53.0f) part->SetLocalPosition({0.0f, 0.0f, -53.0f});
    }
}

// ---- the stage frame ----

void QuestObject::SetNextState() {
    // Meant for stages 1 to 4. From stage 5 it would store 6, a number that has no case in
    // SetState and no completion rule.
    SetState(static_cast<S>(Num(state) + 1));
}

void QuestObject::SetState(State newState) {
    // Stored before anything else runs, because the sounds, rules and partner quests called below
    // read state and expect the new stage.
    state = newState;
    const int s = Num(newState);
    PlayStageSound(s);
    const bool bridge =
        objectType == OT::Obj_BridgeBurning01 || objectType == OT::Obj_BridgeBurning02;
    switch (s) {
        case 1:
            // Bridges take their picture from side and kind, not from the numbered stems. At stage
            // 1 they also skip the alpha reset and QuestSpecialOperation.
            if (bridge) {
                SetBridgeSprite(1);
            } else {
                SetStageLook(1);
                SetAlpha(1.0f);
                QuestSpecialOperation();
            }
            StageRule(1);
            break;
        case 2:
            // These three keep their present picture at stage 2. The gap is drawn by GapAnimation,
            // and the mine changes its picture at stage 3 through QuestSpecialOperation.
            if (objectType != OT::Obj_Obelisk && objectType != OT::Obj_Gap &&
                objectType != OT::Obj_Rudnik) {
                SetStageLook(2);
            }
            SetAlpha(1.0f);
            // The rule runs after SetStageLook so that a picture it sets wins. It may also enter
            // another stage, and that nested call finishes before this line returns. Whatever
            // follows then sees the later state: a wall entering 2 is already at 5 when
            // QuestSpecialOperation is called below.
            StageRule(2);
            QuestSpecialOperation();
            break;
        case 3:
            if (objectType != OT::Obj_Gap && objectType != OT::Obj_Rudnik) SetStageLook(3);
            SetAlpha(1.0f);
            StageRule(3);
            QuestSpecialOperation();
            break;
        case 4:
            // At stage 4 the special operation runs both before the new look and after the rule.
            // The second call acts on whichever stage the rule left, so for a forge cart, whose
            // rule moves on, that is stage 5.
            QuestSpecialOperation();
            if (objectType != OT::Obj_Gap) SetStageLook(4);
            SetAlpha(1.0f);
            StageRule(4);
            QuestSpecialOperation();
            break;
        case 5:
            QuestSpecialOperation();
            if (objectType != OT::Obj_Gap) SetStageLook(5);
            SetAlpha(1.0f);
            StageRule(5);
            break;
        default:
            break;
    }
    // Done last, when the stage's own sprite changes have been made. Nested stage changes each do
    // it as well.
    RebuildSpriteCollider();
}

// Takes the stage being entered and plays at most the sounds tied to it. For crystals it also does
// work that later steps depend on.
void QuestObject::PlayStageSound(int stage) {
    switch (objectType) {
        case OT::Obj_Obelisk:
            if (stage == 5) PlayClip(AudioClipId::ancient_obelisk);
            break;
        case OT::Obj_Flyship:
            if (stage == 3) PlayClip(AudioClipId::Hull_flying_ship_2);
            break;
        case OT::Obj_Wall:
            if (stage == 3) PlayClip(AudioClipId::walls_1);
            break;
        case OT::Obj_Def_tower:
            if (stage == 3) PlayClip(AudioClipId::defensive_towers);
            break;
        case OT::Obj_Rudnik:
            if (stage == 4) PlayClip(AudioClipId::mithril_mines);
            break;
        case OT::Obj_Crystals:
            if (stage >= 2) PlayClip(AudioClipId::magic_crystals);
            // Runs at every crystal stage, sound or not. It renumbers the row before StageRule is
            // reached, so ClassicRule finds crystalNum already filled in.
            CrystalCheck();
            break;
        case OT::Obj_Kuvshin:
            // The jug's trap sounds twice over.
            if (stage == 3) {
                PlayClip(AudioClipId::pitcher_trap_4);
                PlayClip(AudioClipId::pitcher_trap_4);
            } else if (stage == 4) {
                PlayClip(AudioClipId::pitcher_trap_4);
            }
            break;
        default:
            break;
    }
}

// Holds effects that hang on the current state and not on a stage passed in. Since it starts by
// closing the trade panel, a stage change that calls it also shuts a panel left open from the
// stage before.
void QuestObject::QuestSpecialOperation() {
    HideInfoPanel();
    if (state == S::stage1 && objectType == OT::Obj_Kuvshin) {
        // The jug is invisible at stage 1, with its animator stopped as well as its renderer.
        SetRendererEnabled(false);
        if (ModelAnimator* anim = GetComponent<ModelAnimator>()) anim->SetEnabled(false);
    }
    if (state == S::stage5) {
        switch (objectType) {
            case OT::Obj_Obelisk: {
                if (ModelAnimator* anim = AnimatorOf(ListPart(0))) anim->SetBool("GoHome", true);
                StartRoutine(OctopusRoutine());
                engine::GameObject* spots = ListPart(1);
                // Pairs work point i with child i of the second list part and moves the point's
                // visual there. The shorter of the two lists ends the pairing, and work points
                // that are null or have no visual are skipped.
                for (std::size_t i = 0; spots && i < workPoints.size(); ++i) {
                    if (static_cast<int>(i) >= spots->transform()->childCount()) break;
                    engine::Transform* visual =
                        workPoints[i] ? workPoints[i]->visualPoint.Get() : nullptr;
                    if (visual) {
                        visual->SetPosition(
                            spots->transform()->GetChild(static_cast<int>(i))->position());
                    }
                }
                break;
            }
            case OT::Obj_Wall: {
                PlaySpriteAnimationOf(Child(2));
                SetRendererOf(Child(3), false);
                // The finished wall looks through its siblings under the same parent and lights
                // the tables it finds there.
                if (engine::Transform* parent = transform()->parent()) {
                    for (int i = 0; i < parent->childCount(); ++i) {
                        engine::GameObject* sibling = parent->GetChild(i)->gameObject();
                        if (auto* tables = sibling->GetComponent<QuestTables>()) {
                            tables->ShowTablesLight();
                        }
                    }
                }
                break;
            }
            case OT::Obj_Heaven_forge:
                PlayClip(AudioClipId::heaven_forge);
                break;
            case OT::Obj_Tables:
                Pay(R::Res_table, 5);
                break;
            default:
                break;
        }
    }
    if (state == S::stage3) {
        // Stage 3 has special work for the mine alone. It keeps the stage 2 picture for now,
        // replacing the stage 3 one where SetState would have set it, and RudnikEffect brings in
        // the next picture after the blast.
        if (objectType != OT::Obj_Rudnik) return;
        SetStageSprite(GetSpriteName(objectType, 2));
        StartRoutine(RudnikEffect());
        return;
    }
    if (state == S::stage5 && objectType == OT::Obj_Gap) {
        TaskSpecial(OT::Obj_Gap);
        // The gap has been hidden since its stage 1 rule. Its list parts are swapped while the
        // renderer is off, then it is drawn again for GapAnimation, which sets the pictures.
        SetRendererEnabled(false);
        ShowListPart(0, true);
        ShowListPart(1, true);
        ShowListPart(2, false);
        SetRendererEnabled(true);
        ShowListPart(3, true);
        StartRoutine(GapAnimation());
    }
}

void QuestObject::StageRule(int stage) {
    if (IsUnique(objectType)) {
        UniqueRule(stage);
    } else {
        ClassicRule(stage);
    }
}

void QuestObject::SetBridgeSprite(int stage) {
    // Any nonzero additionalInfo_1 means the right side. Obj_BridgeBurning02 at stage 2 with 0
    // gives "obst_bridgeburning02_state2_left".
    const std::string side = additionalInfo_1 != 0 ? "right" : "left";
    const std::string kind =
        objectType == OT::Obj_BridgeBurning02 ? "obst_bridgeburning02" : "obst_bridgeburning01";
    SetStageSprite(kind + "_state" + std::to_string(stage) + "_" + side);
}

// Rules for the types that are not unique quests. Several stages are mere passages: entering one
// moves straight on through a nested SetState, so the object comes to rest on the last stage of
// the chain.
void QuestObject::ClassicRule(int stage) {
    switch (objectType) {
        case OT::Obj_Rock_pass:
            // Stage 2 passes directly to 3, which is where a rock pass counts as complete.
            if (stage == 2) {
                SetState(S::stage3);
            } else if (stage == 3) {
                SetRendererOf(Child(3), true);
                PlaySpriteAnimationOf(Child(3));
                ShowChild(4, true);
            }
            break;
        case OT::Obj_Flyship:
            if (stage == 2) {
                if (auto* anim = GetComponent<toolkit::SpriteAnimator>()) anim->Play();
                // The routine strips the object's type after 1.21 seconds. Stage 3 is entered
                // right away, while the type is still Obj_Flyship, so the stage 3 sound can play.
                StartRoutine(I_Flyship());
                SetState(S::stage3);
            }
            break;
        case OT::Obj_Gap:
            if (stage == 1) {
                SetStageSprite("gap_stage_1");
                SetRendererEnabled(false);
            }
            break;
        case OT::Obj_Wall:
            // The wall is drawn by children 2 and 3 while its own renderer is off. Stage 3
            // reverses this: the wall's renderer shows the picture and both children are hidden.
            if (stage == 1) {
                SetRendererEnabled(false);
                ShowChild(2, true);
                ShowChild(3, true);
            } else if (stage == 2) {
                SetState(S::stage5);
            } else if (stage == 3) {
                SetRendererEnabled(true);
                SetStageSprite("uniqobjquest_q15_stage_1");
                ShowChild(2, false);
                ShowChild(3, false);
            } else if (stage == 4) {
                SetState(S::stage1);
            }
            break;
        case OT::Obj_Heaven_forge:
            if (stage == 1) {
                SetStageSprite("ko04_merchant_cart_01");
            } else if (stage == 2) {
                SetState(S::stage4);
            } else if (stage == 4) {
                SetStageSprite("ko04_merchant_cart_04");
                SetState(S::stage5);
            } else if (stage == 5) {
                if (engine::GameObject* holder = Child(3);
                    holder && holder->transform()->childCount() > 0) {
                    engine::GameObject* figure = holder->transform()->GetChild(0)->gameObject();
                    if (ModelAnimator* anim = AnimatorOf(figure)) anim->SetBool("IsQuest", false);
                }
                // In level 10 the finished cart stays a quest object; in the other levels it
                // becomes a market.
                if (Player::I().CurrentLevel() != 10) {
                    SetStageSprite("ko04_merchant_cart_05");
                    TurnIntoHall();
                }
            }
            break;
        case OT::Obj_Crystals:
            // Applied again here because SetStageLook has run since CrystalCheck and may have
            // replaced the numbered crystal picture.
            if (stage == 1 || stage == 2) colorCrystal(crystalNum);
            break;
        case OT::Obj_BridgeBurning01:
        case OT::Obj_BridgeBurning02:
            if (stage == 1) {
                SetBridgeSprite(1);
            } else if (stage == 2) {
                SetBridgeSprite(2);
                ShowChild(1, false);
            } else if (stage == 3) {
                // The picture is chosen before the type changes, so a bridge of the second kind
                // still gets its own "obst_bridgeburning02_state3" picture. From then on it counts
                // as the first kind.
                SetBridgeSprite(3);
                if (objectType == OT::Obj_BridgeBurning02) SetObjectType(OT::Obj_BridgeBurning01);
                SetState(S::stage5);
            }
            break;
        case OT::Obj_artefact:
            if (stage == 1 && additionalInfo_1 >= 1 && additionalInfo_1 <= kArtefactSlots) {
                SetSprite("artefact_" + std::to_string(additionalInfo_1));
            }
            break;
        default:
            break;
    }
}

void QuestObject::TurnIntoHall() {
    // Hands the object over to the Hall component that sits beside this one. Without that
    // component a warning is logged and the object remains a quest.
    Hall* hall = GetComponent<Hall>();
    if (!hall) {
        engine::Log::Warning(gameObject()->name() + ": the forge cart has no market to become");
        return;
    }
    // Numbers, ID, interface item and work points are handed over before hall->Init runs. Work
    // points the hall already has are kept; the quest's are passed on just when it has none.
    hall->SetAddiotonalInfo(additionalInfo_1, additionalInfo_2, additionalInfo_3);
    hall->SetObjectID(ObjectID());
    hall->uiItem = uiItem;
    if (hall->workPoints.empty()) hall->workPoints = workPoints;
    hall->SetEnabled(true);
    hall->SetObjectType(OT::Obj_Hall);
    hall->SetAddiotonalInfo(additionalInfo_1, additionalInfo_2, additionalInfo_3);
    hall->Init(OT::Obj_Hall);
    hall->AddPathPoint();
    // Last step, so that this component stops acting for the object once the hall has taken over.
    SetEnabled(false);
}

void QuestObject::TurnIntoPondChest() {
    // Same handover as TurnIntoHall, with the two spawn points added. The quest component is left
    // enabled here, and IE_qo8_ShowAnimation_1 switches it off about 2.3 seconds later.
    ChestProduct* chest = GetComponent<ChestProduct>();
    if (!chest) {
        engine::Log::Warning(gameObject()->name() + ": the fountain has no pond chest to become");
        return;
    }
    chest->SetAddiotonalInfo(additionalInfo_1, additionalInfo_2, additionalInfo_3);
    chest->AddSpawnPoints(spawnPoint, spawnPoint2);
    chest->SetObjectID(ObjectID());
    chest->uiItem = uiItem;
    if (chest->workPoints.empty()) chest->workPoints = workPoints;
    chest->SetEnabled(true);
    chest->SetObjectType(OT::Obj_chest013_pond);
    chest->SetAddiotonalInfo(additionalInfo_1, additionalInfo_2, additionalInfo_3);
    chest->Init(OT::Obj_chest013_pond);
    chest->AddPathPoint();
}

// Rules for the 25 unique quests. Stages without a branch do nothing here, and the quest waits
// there until something else moves it on.
void QuestObject::UniqueRule(int stage) {
    switch (objectType) {
        case OT::Obj_uniqobjquest_q1:
            if (stage == 2) {
                ShowChild(4, false);
                // Gathers the visuals of the first eight work points, at most, on one local
                // position.
                for (std::size_t i = 0; i < workPoints.size() && i < 8; ++i) {
                    engine::Transform* visual =
                        workPoints[i] ? workPoints[i]->visualPoint.Get() : nullptr;
                    if (visual) visual->SetLocalPosition({-27.0f, -257.0f, 0.0f});
                }
                StartRoutine(KuznecWork());
            } else if (stage == 4) {
                CloseHorn();
            }
            break;
        case OT::Obj_uniqobjquest_q2:
            if (stage == 2) {
                ShowChild(5, false);
                ShowChild(6, false);
                ShowChild(7, false);
                // From here on it is an item pickup, no longer a quest.
                SetObjectType(OT::Obst_inv_it5);
                // Written directly instead of through SetState, so no stage 5 sound, picture or
                // rule follows. SetObjectType has already taken this object out of the unique
                // range.
                state = S::stage5;
                // Child 3 is left out and stays as it was, while stage 3 below hides it along with
                // the others.
                for (int i : {0, 1, 2, 4}) ShowChild(i, false);
            } else if (stage == 3) {
                state = S::stage5;
                for (int i = 0; i <= 4; ++i) ShowChild(i, false);
            }
            break;
        case OT::Obj_uniqobjquest_q3:
            if (stage == 5) SetCollidersEnabled(false, false);
            break;
        case OT::Obj_uniqobjquest_q4:
            if (stage == 2) {
                ShowChild(1, false);
                TaskSpecial(OT::Obj_uniqobjquest_q4);
                SetState(S::stage5);
            }
            break;
        case OT::Obj_uniqobjquest_q5:
            if (stage == 2) {
                if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
                ShowChild(1, false);
                SetState(S::stage5);
            }
            break;
        case OT::Obj_uniqobjquest_q6:
            // Without IsMechRestore the quest simply rests at stage 2 and its trade panel, closed
            // by SetState, is the sole visible change.
            if (stage == 2 && IsMechRestore) {
                parts::SetActive(tradePanel, false);
                if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
                SetAnimatorBool("IsShow", true);
                TaskSpecial(OT::Obj_uniqobjquest_q6);
                SetState(S::stage5);
            }
            break;
        case OT::Obj_uniqobjquest_q7:
            if (stage == 2) {
                ShowChild(3, false);
                SetChildSprite(1, "a_cage_without_a_sorceress");
                if (engine::GameObject* cage = Child(1)) {
                    cage->transform()->SetLocalPosition({10.68909f, 34.43697f, -402.27f});
                }
                // Raised while state is still stage 2; listeners run before the quest counts as
                // complete.
                event_cageOpened.Raise(this);
                SetRendererEnabled(false);
                SetState(S::stage5);
            }
            break;
        case OT::Obj_uniqobjquest_q8:
            if (stage == 2) {
                // The restored look needs IsMechRestore, but the change into a pond chest below
                // happens either way. In level 24 the reward is paid and stage 5 is entered first,
                // and the handover still follows.
                if (IsMechRestore) {
                    parts::SetActive(tradePanel, false);
                    SetStageSprite("fountain_02");
                    ShowChild(1, true);
                    if (engine::GameObject* water = Child(1)) {
                        SetRendererOf(water, true);
                        for (int i = 0; i < 2 && i < water->transform()->childCount(); ++i) {
                            water->transform()->GetChild(i)->gameObject()->SetActive(false);
                        }
                    }
                    if (Player::I().CurrentLevel() == 24) {
                        Pay(R::Res_inv_it36, 1);
                        SetState(S::stage5);
                    }
                }
                TurnIntoPondChest();
                StartRoutine(IE_qo8_ShowAnimation_1());
            } else if (stage == 3) {
                if (Player::I().CurrentLevel() != 24) SetState(S::stage5);
            } else if (stage == 5) {
                TaskSpecial(OT::Obj_uniqobjquest_q8);
            }
            break;
        case OT::Obj_uniqobjquest_q9:
            if (stage == 2) {
                SetStageSprite("uniqobjquest_q9_stage_2");
                // q16 cannot pass its stage 2 until q9 has got here. A q16 already waiting there
                // is moved on at once; one still at stage 1 gets IsMechRestore, which makes it
                // skip the wait when it arrives at stage 2.
                for (QuestObject* q16 : QuestsOfType(OT::Obj_uniqobjquest_q16)) {
                    if (q16->state == S::stage2) {
                        q16->SetState(S::stage3);
                    } else if (q16->state == S::stage1) {
                        q16->IsMechRestore = true;
                    }
                }
            } else if (stage == 3) {
                StartRoutine(IE_qo9_ShowAnimation_1());
                SetState(S::stage5);
            }
            break;
        case OT::Obj_uniqobjquest_q10:
            if (stage == 2) {
                SetStageSprite("uniqobjquest_q10_stage_2");
            } else if (stage == 3) {
                SetStageSprite("uniqobjquest_q10_stage_3");
                SetState(S::stage5);
            } else if (stage == 5) {
                // The item is taken once the last q10 finishes. This quest's state is already
                // stage 5, so with three of them the third finds all done, while the first two
                // leave the item alone. Holding none is accepted and nothing is taken.
                bool allDone = true;
                for (QuestObject* q : QuestsOfType(OT::Obj_uniqobjquest_q10)) {
                    allDone = allDone && q->state == S::stage5;
                }
                Player& player = Player::I();
                if (allDone && player.resourcesHave.inv_it23() >= 1) {
                    ResourcesAmount taken;
                    taken.Setinv_it23(1);
                    player.DecreaseResources(taken, this);
                }
            }
            break;
        case OT::Obj_uniqobjquest_q11:
            if (stage == 2) {
                TaskSpecial(OT::Obj_uniqobjquest_q11);
                SetStageSprite("uniqobjquest_q11_stage_4");
                SetState(S::stage5);
            } else if (stage == 5) {
                StartRoutine(IE_qo11_ShowAnimation_2());
            }
            break;
        case OT::Obj_uniqobjquest_q12:
            if (stage == 2) {
                SetChildSprite(0, "uniqobjquest_q12_stage_2");
            } else if (stage == 3) {
                SetChildSprite(0, "uniqobjquest_q12_stage_3");
            } else if (stage == 4) {
                SetState(S::stage5);
            } else if (stage == 5) {
                StartRoutine(IE_qo12_ShowAnimation_2());
            }
            break;
        case OT::Obj_uniqobjquest_q13:
            if (stage == 2) SetState(S::stage5);
            break;
        case OT::Obj_uniqobjquest_q14:
            if (stage == 2) {
                SetAnimatorBool("Show", true);
                SetState(S::stage5);
            }
            break;
        case OT::Obj_uniqobjquest_q15:
            if (stage == 2) {
                SetStageSprite("uniqobjquest_q15_stage_5");
                SetState(S::stage5);
            }
            break;
        case OT::Obj_uniqobjquest_q16:
            if (stage == 2) {
                SetStageSprite("uniqobjquest_q16_stage_1");
                if (IsMechRestore) SetState(S::stage3);
            } else if (stage == 3) {
                SetStageSprite("uniqobjquest_q16_stage_1");
            } else if (stage == 4) {
                StartRoutine(IE_qo16_ShowAnimation_1());
            } else if (stage == 5) {
                SetStageSprite("uniqobjquest_q16_stage_1");
                // The routine ends by entering this stage; started again from here it would
                // repeat the finished quest's work for as long as the level runs.
                if (!q16RoutineEnding_) StartRoutine(IE_qo16_ShowAnimation_1());
                for (QuestObject* q9 : QuestsOfType(OT::Obj_uniqobjquest_q9)) {
                    // Finished q9 quests are passed over, otherwise their closing animation and
                    // task report would run again.
                    if (q9->state != S::stage5) q9->SetState(S::stage3);
                }
            }
            break;
        case OT::Obj_uniqobjquest_q17:
            if (stage == 1) {
                // A q17 that finds a q24 in the scene parks at stage 3, which has no rule. It
                // stays there until q24 reaches stage 5 and puts it at stage 2, from where it runs
                // to its end.
                for (QuestObject* q24 : QuestsOfType(OT::Obj_uniqobjquest_q24)) {
                    (void)q24;
                    SetState(S::stage3);
                }
            } else if (stage == 2) {
                SetState(S::stage5);
            } else if (stage == 5) {
                StartRoutine(IE_qo17_ShowAnimation_1());
            }
            break;
        case OT::Obj_uniqobjquest_q18:
            if (stage == 2) {
                SetStageSprite("uniqobjquest_q18_stage_2");
                SetState(S::stage5);
            }
            break;
        case OT::Obj_uniqobjquest_q19:
            if (stage == 2) {
                SetStageSprite("uniqobjquest_q19_stage_1");
            } else if (stage == 3) {
                SetStageSprite("alembic");
                ShowChild(1, true);
                // The routine takes 3.8 seconds and then enters stage 4 itself, which reports the
                // task and goes on to the payment at stage 5.
                StartRoutine(IE_qo19_ShowAnimation_1());
            } else if (stage == 4) {
                TaskSpecial(OT::Obj_uniqobjquest_q19);
                SetState(S::stage5);
            } else if (stage == 5) {
                Pay(R::Res_inv_it58, 1);
                SetChildSprite(1, "flask_00");
            }
            break;
        case OT::Obj_uniqobjquest_q20:
            if (stage == 2) StartRoutine(IE_qo20_ShowAnimation_1());
            break;
        case OT::Obj_uniqobjquest_q22:
            if (stage == 2) {
                SetStageSprite("uniqobjquest_q18_stage_2");
            } else if (stage == 3) {
                // Covers valves that were opened before this stage was reached. AddValve covers
                // the ones opened while the quest waits here.
                if (countValve >= 3) SetState(S::stage4);
            } else if (stage == 4) {
                SetStageSprite("uniqobjquest_q22_stage_3");
                if (engine::GameObject* panel = tradePanel.Get()) {
                    engine::Transform* t = panel->transform();
                    if (t->childCount() > 5) t->GetChild(5)->gameObject()->SetActive(false);
                    if (t->childCount() > 6) t->GetChild(6)->gameObject()->SetActive(true);
                }
                // Start of a chain: q22 at 4 moves q23 on by one. When q23 reaches 3 it advances
                // q22 and q24, and q24 at its end releases q17.
                for (QuestObject* q23 : QuestsOfType(OT::Obj_uniqobjquest_q23)) {
                    q23->SetNextState();
                }
            } else if (stage == 5) {
                TaskSpecial(OT::Obj_uniqobjquest_q22);
            }
            break;
        case OT::Obj_uniqobjquest_q23:
            if (stage == 3) {
                for (QuestObject* q22 : QuestsOfType(OT::Obj_uniqobjquest_q22)) {
                    q22->SetNextState();
                }
                for (QuestObject* q24 : QuestsOfType(OT::Obj_uniqobjquest_q24)) {
                    q24->SetNextState();
                }
                // Follows the partner updates, so q22 and q24 have already moved on when this
                // quest completes and reports its task.
                SetState(S::stage5);
            } else if (stage == 5) {
                TaskSpecial(OT::Obj_uniqobjquest_q23);
            }
            break;
        case OT::Obj_uniqobjquest_q24:
            if (stage == 2) {
                SetState(S::stage5);
            } else if (stage == 5) {
                StartRoutine(IE_qo24_ShowAnimation_1());
                for (QuestObject* q17 : QuestsOfType(OT::Obj_uniqobjquest_q17)) {
                    q17->SetState(S::stage2);
                }
                TaskSpecial(OT::Obj_uniqobjquest_q24);
            }
            break;
        case OT::Obj_uniqobjquest_q25:
            if (stage == 5) TaskSpecial(OT::Obj_uniqobjquest_q25);
            break;
        default:
            break;
    }
}

// ---- operations others call ----

void QuestObject::AddValve() {
    // Counts in every stage and for every type, but acts just for a q22 waiting at stage 3. The
    // third valve moves it on; with fewer, the count is kept for later.
    ++countValve;
    if (countValve > 2 && objectType == OT::Obj_uniqobjquest_q22 && state == S::stage3) {
        SetState(S::stage4);
    }
}

void QuestObject::ShowInfoPanel() {
    parts::SetActive(tradePanel, true);
}

void QuestObject::HideInfoPanel() {
    if (tradePanel) parts::SetActive(tradePanel, false);
}

// Tells at which stages the quest shows its own trade panel in place of the common one. Showing
// and hiding both ask this, so the answer may change in between; a panel open at that moment is
// closed by the HideInfoPanel call at the start of QuestSpecialOperation.
bool QuestObject::HasOwnPanel() const {
    switch (objectType) {
        case OT::Obj_uniqobjquest_q6:
        case OT::Obj_uniqobjquest_q8:
        case OT::Obj_uniqobjquest_q19:
            return state == S::stage1;
        case OT::Obj_uniqobjquest_q16:
            return state == S::stage2;
        case OT::Obj_uniqobjquest_q22:
            return state == S::stage3 || state == S::stage4;
        default:
            return false;
    }
}

void QuestObject::ShowOwnOrCommonInfo() {
    if (HasOwnPanel()) {
        ShowInfoPanel();
        return;
    }
    BaseMapObject::ShowOwnOrCommonInfo();
}

void QuestObject::HideOwnOrCommonInfo() {
    if (HasOwnPanel()) {
        HideInfoPanel();
        return;
    }
    BaseMapObject::HideOwnOrCommonInfo();
}

void QuestObject::ShowOpenGap() {
    SetState(static_cast<S>(Num(state) + 1));
}

int QuestObject::getGaprNumb() {
    // Counts up first and then returns, so successive calls give one more each time.
    return ++countOpenGapr;
}

int QuestObject::GetCountTablesLight() {
    // Searches the siblings for the first rock pass, keeps it in RockPass and returns its count of
    // open tables. With no parent or no rock pass the result is 0 and RockPass is left unchanged.
    engine::Transform* parent = transform()->parent();
    if (!parent) return 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        for (QuestObject* q : parent->GetChild(i)->gameObject()->GetComponents<QuestObject>()) {
            if (q->GetObjectType() != OT::Obj_Rock_pass) continue;
            RockPass = q;
            return q->countOpenTables;
        }
    }
    return 0;
}

void QuestObject::CloseHorn() {
    // Ends q1: the colliders go off and child 7, whose renderer KuznecWork turned on, is hidden.
    SetCollidersEnabled(false, false);
    ShowChild(7, false);
}

void QuestObject::HandleOnClick() {
    if (GameLogicManager* logic = GameLogicManager::I()) logic->SelectObject(this);
    isNeedShowInfo = false;
}

void QuestObject::SetAdditionalInfo(int a1, int a2, int a3) {
    // Has to be called before Init, which picks stages and pictures from these numbers.
    additionalInfo_1 = a1;
    additionalInfo_2 = a2;
    additionalInfo_3 = a3;
}

void QuestObject::AddPathPoint() {
    // Takes over the path point of a GardenTree on the same object. Without one the current path
    // point stays.
    if (const auto* tree = GetComponent<GardenTree>()) SetObjectPathPoint(tree->ObjectPathPoint());
}

void QuestObject::UnselectComponent() {
    if (!componentsEnabled) return;
    parts::SetActive(Components, false);
    for (const auto& part : componentsLIst) parts::SetActive(part, false);
}

void QuestObject::ResWizardP() {
    // Pays out just while the object is still q2. After the stage 2 rule has changed its type, a
    // call does nothing.
    if (objectType != OT::Obj_uniqobjquest_q2) return;
    ShowChild(3, false);
    Pay(R::Res_inv_it5, 1);
}

void QuestObject::CrystalCheck() {
    // Numbers the crystals under the same parent from 1 in child order and recolours each.
    // Crystals at children 0, 3 and 4 become 1, 2 and 3; other siblings do not use up a number.
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    int num = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        for (QuestObject* q : parent->GetChild(i)->gameObject()->GetComponents<QuestObject>()) {
            if (q->GetObjectType() != OT::Obj_Crystals) continue;
            q->crystalNum = ++num;
            q->colorCrystal(q->crystalNum);
        }
    }
}

void QuestObject::colorCrystal(int num) {
    // Stages other than 1 and 2 leave the crystal as it is. Crystal 2 shows "crystal_2_1" and then
    // "crystal_2_2", with the second entry of spriteList as its glow.
    if (state == S::stage1) {
        SetStageSprite("crystal_" + std::to_string(num) + "_1");
    } else if (state == S::stage2) {
        SetStageSprite("crystal_" + std::to_string(num) + "_2");
        ShowListPart(0, true);
        engine::GameObject* glow = ListPart(0);
        // For num 0 the unsigned result wraps to a huge value. The num >= 1 test below, together
        // with the size check, keeps the lookup inside the list.
        const std::size_t colour = static_cast<std::size_t>(num - 1);
        if (glow && num >= 1 && colour < spriteList.size()) {
            if (auto* sprite = glow->GetComponent<toolkit::Sprite>()) {
                sprite->SetSprite(spriteList[colour]);
            }
        }
    }
}

// ---- timed routines (engine clock) ----

void QuestObject::qo9_ShowAnimation_1() {
    // The qo methods here are entry points that start a routine without passing through SetState.
    // The stage stays as it is unless the routine itself changes it, as those of q16 and q19 do.
    StartRoutine(IE_qo9_ShowAnimation_1());
}
void QuestObject::qo11_ShowAnimation_1() {
    StartRoutine(IE_qo11_ShowAnimation_1());
}
void QuestObject::qo12_ShowAnimation_1() {
    StartRoutine(IE_qo12_ShowAnimation_1());
}
void QuestObject::qo12_ShowAnimation_2() {
    StartRoutine(IE_qo12_ShowAnimation_2());
}
void QuestObject::qo13_ShowAnimation_1() {
    StartRoutine(IE_qo13_ShowAnimation_1());
}
void QuestObject::qo15_ShowAnimation_1() {
    StartRoutine(IE_qo15_ShowAnimation_1());
}
void QuestObject::qo16_ShowAnimation_1() {
    StartRoutine(IE_qo16_ShowAnimation_1());
}
void QuestObject::qo17_ShowAnimation_1() {
    StartRoutine(IE_qo17_ShowAnimation_1());
}
void QuestObject::qo19_ShowAnimation_1() {
    StartRoutine(IE_qo19_ShowAnimation_1());
}

engine::Routine QuestObject::KuznecWork() {
    SetChildAnimatorBool(5, "IsWorked", true);
    SetRendererOf(Child(7), true);
    co_await engine::WaitSeconds(4.21f);
    SetChildAnimatorBool(5, "IsWorkedDone", true);
    if (AchievementManager* trophies = AchievementManager::I()) {
        trophies->EarnAchievement(AchievementType::Gremlin100);
    }
    // Selects the object just as a click would, once the work animation is done.
    HandleOnClick();
}

engine::Routine QuestObject::RacoonDanseC() {
    // The lambda lives in the coroutine's frame, so it can still be used after each wait. A holder
    // that is missing or empty is skipped.
    auto dance = [this](int index) {
        engine::GameObject* holder = Child(index);
        if (!holder || holder->transform()->childCount() == 0) return;
        if (ModelAnimator* anim = AnimatorOf(holder->transform()->GetChild(0)->gameObject())) {
            anim->SetBool("ShowDance", true);
        }
    };
    // The three start at about 0.4, 0.61 and 0.62 seconds, so the last two move almost together.
    co_await engine::WaitSeconds(0.4f);
    dance(5);
    co_await engine::WaitSeconds(0.21f);
    dance(6);
    co_await engine::WaitSeconds(0.01f);
    dance(7);
}

engine::Routine QuestObject::IE_qo3_ShowAnimation_1(float wait) {
    co_await engine::WaitSeconds(wait);
    // The type is checked again after the wait, which can last up to 12 seconds, in case the
    // object has become something else meanwhile.
    if (objectType == OT::Obj_uniqobjquest_q3) SetChildAnimatorBool(1, "Show", true);
}

engine::Routine QuestObject::IE_qo8_ShowAnimation_1() {
    co_await engine::WaitSeconds(2.21f);
    // Empties the pond chest when the remainder is nonzero and the level is not 24. A fountain
    // that Init restored has remainder 0, so its chest keeps the state it was given.
    if (additionalInfo_3 % 1000 != 0 && Player::I().CurrentLevel() != 24) {
        if (ChestProduct* chest = GetComponent<ChestProduct>()) {
            chest->SetState(ChestProduct::State::empty);
        }
    }
    co_await engine::WaitSeconds(0.1f);
    // Switches off the quest component, which TurnIntoPondChest leaves running so that this
    // routine can finish.
    SetEnabled(false);
}

engine::Routine QuestObject::IE_qo9_ShowAnimation_1() {
    co_await engine::WaitSeconds(3.4f);
    SetAnimatorBool("Show", true);
    TaskSpecial(OT::Obj_uniqobjquest_q16);
}

engine::Routine QuestObject::IE_qo11_ShowAnimation_1() {
    // Three pictures 1.4 seconds apart, the last after 4.2 seconds. The stage itself is untouched.
    co_await engine::WaitSeconds(1.4f);
    SetStageSprite("uniqobjquest_q11_stage_2");
    co_await engine::WaitSeconds(1.4f);
    SetStageSprite("uniqobjquest_q11_stage_3");
    co_await engine::WaitSeconds(1.4f);
    SetStageSprite("uniqobjquest_q11_stage_4");
}

engine::Routine QuestObject::IE_qo11_ShowAnimation_2() {
    co_await engine::WaitSeconds(0.2f);
    for (int i = 0; i < 18; ++i) {
        // Flips between two pictures 18 times. The first flip comes after 0.2 seconds and the last
        // after 3.6, ending on the second picture because 17 is odd.
        if (i > 0) co_await engine::WaitSeconds(0.2f);
        SetStageSprite(i % 2 == 0 ? "uniqobjquest_q11_stage_4_1" : "uniqobjquest_q11_stage_4_2");
    }
    // Integer division: -999 .. 999 give the first item, 1000 .. 1999 the second.
    const int band = additionalInfo_1 / 1000;
    // Other bands pay nothing: 2500 gives 2 and -1500 gives -1.
    if (band == 0) {
        Pay(R::Res_inv_it43, 1);
    } else if (band == 1) {
        Pay(R::Res_inv_it45, 1);
    }
}

engine::Routine QuestObject::IE_qo12_ShowAnimation_1() {
    co_await engine::WaitSeconds(1.4f);
    SetChildSprite(0, "uniqobjquest_q12_stage_3");
    co_await engine::WaitSeconds(1.4f);
    SetChildSprite(0, "uniqobjquest_q12_stage_4");
    co_await engine::WaitSeconds(1.4f);
    SetChildSprite(0, "uniqobjquest_q12_stage_5");
}

engine::Routine QuestObject::IE_qo12_ShowAnimation_2() {
    co_await engine::WaitSeconds(3.4f);
    SetChildSprite(0, "uniqobjquest_q12_stage_6_1");
    ShowChild(1, true);
    SetAnimatorBool("Show", true);
}

engine::Routine QuestObject::IE_qo13_ShowAnimation_1() {
    // Child 0 appears after 1.4 seconds, changes its picture after 3.0 and is hidden again after
    // 9.4.
    co_await engine::WaitSeconds(1.4f);
    ShowChild(0, true);
    SetChildSprite(0, "uniqobjquest_q13_stage_1");
    co_await engine::WaitSeconds(1.6f);
    SetChildSprite(0, "uniqobjquest_q13_stage_2");
    co_await engine::WaitSeconds(6.4f);
    ShowChild(0, false);
}

engine::Routine QuestObject::IE_qo15_ShowAnimation_1() {
    co_await engine::WaitSeconds(1.4f);
    SetStageSprite("uniqobjquest_q15_stage_2");
    co_await engine::WaitSeconds(1.4f);
    SetStageSprite("uniqobjquest_q15_stage_3");
    co_await engine::WaitSeconds(1.4f);
    SetStageSprite("uniqobjquest_q15_stage_4");
}

engine::Routine QuestObject::IE_qo16_ShowAnimation_1() {
    co_await engine::WaitSeconds(1.4f);
    ShowChild(1, true);
    ShowChild(2, true);
    co_await engine::WaitSeconds(2.5f);
    ShowChild(4, true);
    // If stage 5 was entered some other way while this ran, or was itself what started it, the
    // quest is already finished and must not enter the stage again.
    if (state == S::stage5) co_return;
    // Raised just around the SetState call, whose stage 5 rule tests it to avoid starting this
    // routine anew. It is lowered right after, so a later entry into stage 5 behaves normally.
    q16RoutineEnding_ = true;
    SetState(S::stage5);
    q16RoutineEnding_ = false;
}

engine::Routine QuestObject::IE_qo17_ShowAnimation_1() {
    co_await engine::WaitSeconds(1.3f);
    // The task is reported 1.3 seconds after stage 5 is entered, together with the animation.
    TaskSpecial(OT::Obj_uniqobjquest_q17);
    SetAnimatorBool("Show", true);
}

engine::Routine QuestObject::IE_qo19_ShowAnimation_1() {
    ShowChild(1, true);
    co_await engine::WaitSeconds(1.2f);
    ShowChild(2, true);
    co_await engine::WaitSeconds(0.8f);
    SetChildSprite(1, "growth_stopping_potion_01");
    co_await engine::WaitSeconds(0.3f);
    SetChildSprite(1, "growth_stopping_potion_02");
    co_await engine::WaitSeconds(0.2f);
    SetChildSprite(1, "growth_stopping_potion_03");
    co_await engine::WaitSeconds(0.2f);
    SetChildSprite(1, "growth_stopping_potion_04");
    co_await engine::WaitSeconds(0.3f);
    // Child 2 is visible from 1.2 to 3.0 seconds, while the pictures of child 1 change. Stage 4
    // follows at 3.8.
    ShowChild(2, false);
    co_await engine::WaitSeconds(0.8f);
    SetState(S::stage4);
}

engine::Routine QuestObject::IE_qo20_ShowAnimation_1() {
    ShowChild(0, true);
    // The quest counts as complete before the waits; the item is paid about 3.3 seconds later.
    SetState(S::stage5);
    co_await engine::WaitSeconds(3.21f);
    co_await engine::WaitSeconds(0.1f);
    Pay(R::Res_inv_it46, 1);
    ShowChild(0, false);
}

engine::Routine QuestObject::IE_qo24_ShowAnimation_1() {
    co_await engine::WaitSeconds(3.4f);
    ShowChild(2, true);
    SetAnimatorBool("Show", true);
}

engine::Routine QuestObject::GapAnimation() {
    co_await engine::WaitSeconds(0.12f);
    // Opens the gap in three pictures 0.12 seconds apart, with the tearing sound on the last.
    // SetState leaves the gap's picture alone from stage 2 on, so these stay in place.
    SetStageSprite("gap_stage_1");
    co_await engine::WaitSeconds(0.12f);
    SetStageSprite("gap_stage_2");
    co_await engine::WaitSeconds(0.12f);
    PlayClip(AudioClipId::tear_tissue_large);
    SetStageSprite("gap_stage_3");
    co_await engine::WaitSeconds(0.12f);
}

engine::Routine QuestObject::RudnikEffect() {
    ShowListPart(4, true);
    co_await engine::WaitSeconds(2.4f);
    // The fifth list part shows for 2.4 seconds before the explosion sound. After that the
    // children of the second are switched on and their particle systems played.
    ShowListPart(4, false);
    PlayClip(AudioClipId::mithril_mines_exp);
    if (engine::GameObject* sparks = ListPart(1)) {
        for (int i = 0; i < sparks->transform()->childCount(); ++i) {
            engine::GameObject* spark = sparks->transform()->GetChild(i)->gameObject();
            spark->SetActive(true);
            if (auto* particles = spark->GetComponent<engine::ParticleSystem>()) particles->Play();
        }
    }
    // Reads state after the wait, so if the mine has already moved on to stage 4 that picture is
    // set and not the one for 3.
    SetStageSprite(GetSpriteName(objectType, Num(state)));
}

engine::Routine QuestObject::I_Flyship() {
    co_await engine::WaitSeconds(1.21f);
    // The flight is over, and from now on lookups and rules that go by type no longer treat this
    // as a ship.
    SetObjectType(OT::Obj_None);
}

engine::Routine QuestObject::OctopusRoutine() {
    co_await engine::WaitSeconds(1.0f);
    // Lets the "GoHome" animation run for a second before Update starts moving the piece. The flag
    // is not cleared here, so the piece is then held at its goal.
    octopusMove = true;
    co_await engine::WaitSeconds(0.25f);
}

}  // namespace game
