#include "game/templates/QuestTemplates.h"

#include <initializer_list>
#include <string>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "game/objects/ChestProduct.h"
#include "game/objects/Hall.h"
#include "game/objects/QuestObject.h"
#include "game/presentation/ModelAnimator.h"
#include "game/templates/TemplateParts.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/TextMesh.h"

namespace game {

namespace {

using engine::GameObject;
using templates::Part;

struct QuestLook {
    const char* prefab;
    const char* sprite;                 // the first look
    std::initializer_list<int> hidden;  // children 0..9 that a stage rule shows later
    std::initializer_list<int> unlit;   // children whose picture a stage rule switches on
};

// Children 0..9 are each a picture with an animator and an inner figure (child 0 of a child);
// which of them a type uses is up to its rules.
const QuestLook kQuests[] = {
    {"prefab_rock_pass", "rock_pass_stage_1", {4}, {3}},
    {"prefab_obelisk", "obelisk_stage_1", {}, {}},
    {"prefab_flyship", "flyship_stage_1", {}, {}},
    {"prefab_gap", "gap_stage_1", {}, {}},
    {"prefab_wall", "wall_stage_1", {}, {}},
    {"prefab_def_tower", "def_tower_stage_1", {}, {}},
    {"prefab_rudnik", "rudnik_stage_1", {}, {}},
    {"prefab_crystals", "crystals_stage_1", {}, {}},
    {"prefab_tables", "tables_stage_1", {}, {}},
    {"prefab_kuvshin", "kuvshin_stage_1", {}, {}},
    {"prefab_burningbuilng_01", "obst_bridgeburning01_state1_left", {}, {}},
    {"prefab_burningbuilng_02", "obst_bridgeburning02_state1_left", {}, {}},
    {"prefab_uniqobjquest_q1", "uniqobjquest_q1", {}, {7}},
    {"prefab_uniqobjquest_q2", "uniqobjquest_q2", {}, {}},
    {"prefab_uniqobjquest_q3", "uniqobjquest_q3", {}, {}},
    {"prefab_uniqobjquest_q4", "uniqobjquest_q4", {}, {}},
    {"prefab_uniqobjquest_q5", "uniqobjquest_q5", {}, {}},
    {"prefab_uniqobjquest_q6", "uniqobjquest_q6", {}, {}},
    {"prefab_uniqobjquest_q7", "uniqobjquest_q7", {}, {}},
    {"prefab_uniqobjquest_q9", "uniqobjquest_q9_stage_1", {}, {}},
    {"prefab_uniqobjquest_q11", "uniqobjquest_q11_stage_1", {}, {}},
    {"prefab_uniqobjquest_q12", "uniqobjquest_q12", {1}, {}},
    {"prefab_uniqobjquest_q13", "uniqobjquest_q13", {0}, {}},
    {"prefab_uniqobjquest_q14", "uniqobjquest_q14", {}, {}},
    {"prefab_uniqobjquest_q15", "uniqobjquest_q15_stage_1", {}, {}},
    {"prefab_uniqobjquest_q16", "uniqobjquest_q16", {1, 2, 4}, {}},
    {"prefab_uniqobjquest_q17", "uniqobjquest_q17", {}, {}},
    {"prefab_uniqobjquest_q18", "uniqobjquest_q18", {}, {}},
    {"prefab_uniqobjquest_q19", "uniqobjquest_q19", {1, 2}, {}},
    {"prefab_uniqobjquest_q20", "uniqobjquest_q20", {0}, {}},
    {"prefab_uniqobjquest_q21", "uniqobjquest_q21", {}, {}},
    {"prefab_uniqobjquest_q22", "uniqobjquest_q22", {}, {}},
    {"prefab_uniqobjquest_q23", "uniqobjquest_q23", {}, {}},
    {"prefab_uniqobjquest_q24", "uniqobjquest_q24", {2}, {}},
    {"prefab_uniqobjquest_q25", "uniqobjquest_q25", {}, {}},
};

bool Holds(std::initializer_list<int> list, int value) {
    for (int v : list) {
        if (v == value) return true;
    }
    return false;
}

// Children 0..9, the hint panel (its children 5, 6 and 9 are what a quest needs and has, and the
// hall it waits for), and the holder of the type's extra parts; then the tappable parts.
QuestObject* BuildQuest(GameObject& root, const QuestLook& look) {
    for (int i = 0; i < kQuestChildren; ++i) {
        GameObject* child =
            Part(root, "part" + std::to_string(i), {0.0f, 0.0f, -1.0f}, !Holds(look.hidden, i));
        auto* sprite = child->AddComponent<toolkit::Sprite>();
        sprite->SetEnabled(!Holds(look.unlit, i));
        child->AddComponent<toolkit::SpriteAnimator>();
        child->AddComponent<ModelAnimator>();
        Part(*child, "figure")->AddComponent<ModelAnimator>();
    }
    GameObject* panel = Part(root, "tradePanel", {0.0f, 160.0f, -50.0f}, false);
    for (int i = 0; i < kQuestChildren; ++i) {
        GameObject* line = Part(*panel, "line" + std::to_string(i), {0.0f, 0.0f, -1.0f}, i != 6);
        if (i == 9) line->AddComponent<toolkit::TextMesh>();
    }
    GameObject* title = Part(*panel, "title", {0.0f, 30.0f, -1.0f});
    GameObject* need = Part(*panel, "need", {0.0f, -10.0f, -1.0f});
    GameObject* extras = Part(root, "parts", {0.0f, 0.0f, -2.0f});
    std::vector<engine::Ref<GameObject>> list;
    for (int i = 0; i < 5; ++i) {
        GameObject* piece = Part(*extras, "piece" + std::to_string(i), {}, false);
        piece->AddComponent<toolkit::Sprite>();
        piece->AddComponent<ModelAnimator>();
        for (int k = 0; k < 4; ++k) {
            GameObject* spot = Part(*piece, "spot" + std::to_string(k),
                                    {-60.0f + 40.0f * static_cast<float>(k), -80.0f, 0.0f}, false);
            spot->AddComponent<engine::ParticleSystem>();
        }
        list.emplace_back(piece);
    }

    auto* quest = templates::Tappable<QuestObject>(root, look.sprite);
    quest->SetSprite(look.sprite);
    root.AddComponent<toolkit::SpriteAnimator>();
    root.AddComponent<ModelAnimator>();
    quest->tradePanel = panel;
    quest->lbl_title = title->AddComponent<toolkit::TextMesh>();
    quest->lbl_textNeeded = need->AddComponent<toolkit::TextMesh>();
    quest->objectList = std::move(list);
    quest->spriteList = {"crystal_glow_1", "crystal_glow_2", "crystal_glow_3",
                         "crystal_glow_4", "crystal_glow_5", "crystal_glow_6"};
    return quest;
}

// A second map object on the same scene object takes over once the quest turns into it; it
// shares the quest's touch item and work spots and stays off until then.
template <class T>
T* Successor(GameObject& root, QuestObject& quest) {
    T* next = root.AddComponent<T>();
    next->SetEnabled(false);
    next->uiItem = quest.uiItem;
    next->workPoints = quest.workPoints;
    next->SetSprite(quest.spriteName);
    return next;
}

}  // namespace

void RegisterQuestTemplates() {
    for (const QuestLook& look : kQuests) {
        engine::Templates::Register(look.prefab,
                                    [&look](GameObject& root) { BuildQuest(root, look); });
    }
    // The fountain of quest 8 becomes a pond chest.
    engine::Templates::Register("prefab_uniqobjquest_q8", [](GameObject& root) {
        static const QuestLook look{"prefab_uniqobjquest_q8", "fountain_01", {1}, {}};
        QuestObject* quest = BuildQuest(root, look);
        Successor<ChestProduct>(root, *quest);
    });
    // The forge cart becomes a market hall; the merchant on child 3 drops his quest pose.
    engine::Templates::Register("prefab_heaven_forge", [](GameObject& root) {
        static const QuestLook look{"prefab_heaven_forge", "ko04_merchant_cart_01", {}, {}};
        QuestObject* quest = BuildQuest(root, look);
        Successor<Hall>(root, *quest);
    });
}

}  // namespace game
