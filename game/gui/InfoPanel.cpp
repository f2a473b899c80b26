// The long-press information popup: which popup an object gets, and its amounts.
#include "game/gui/InfoPanel.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "game/data/GameConsts.h"
#include "game/data/LevelDataManager.h"
#include "game/data/LocalizationManager.h"
#include "game/data/ObjectsDataManager.h"
#include "game/data/Player.h"
#include "game/gui/NoResourcesPanel.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/BuildingPlace.h"
#include "game/objects/Cableway.h"
#include "game/objects/Hall.h"
#include "game/objects/House.h"
#include "game/objects/Obstacle.h"
#include "game/objects/Portal.h"
#include "game/objects/ProductionBuilding.h"
#include "game/objects/QuestObject.h"
#include "game/rules/GameLogicManager.h"
#include "game/units/Unit.h"

namespace game {

namespace {

using O = ObjectType;
using R = ResourceType;
using A = ActionType;
using Kind = InfoPanelManager::PanelKind;

// The range of object type numbers that can have a popup, both ends included.
constexpr int kFirstType = 1;
constexpr int kLastType = 447;

// Units of the popup's layout, scaled with the map camera like the popup itself.
constexpr float kTopClearance = 150.0f;
// How far below its former place the popup goes when it would reach the top bars.
constexpr float kBelowTheBar = 300.0f;
// A side gap smaller than kBorderReach triggers a push that leaves kBorderPush. The second is
// larger, so a pushed popup does not trigger again in the next frame.
constexpr float kBorderReach = 200.0f;
constexpr float kBorderPush = 300.0f;

// Both ends belong to the range.
bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}
bool OneOf(int v, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

// An empty key gives empty text without a table lookup; Show relies on this for popups that have
// no give label.
std::string Localized(const std::string& key) {
    return key.empty() ? std::string() : LocalizationManager::GetLocalizedString(key);
}

void SetText(const engine::Ref<toolkit::TextMesh>& ref, const std::string& text) {
    if (toolkit::TextMesh* t = ref.Get()) {
        t->SetText(text);
        t->Commit();
    }
}

// Changes the height alone, relative to the parent, and keeps x and z.
void SetLocalY(engine::Transform* t, float y) {
    if (!t) return;
    const engine::Vector3 at = t->localPosition();
    t->SetLocalPosition({at.x, y, at.z});
}

engine::Transform* TransformOf(const engine::Ref<toolkit::TextMesh>& ref) {
    toolkit::TextMesh* t = ref.Get();
    return t ? t->transform() : nullptr;
}
engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.Get();
    return go ? go->transform() : nullptr;
}

// Created on the first call, so a reader can be registered from another file's static initialiser
// whatever the order of initialisation.
std::vector<InfoPanelManager::StateReader>& Readers() {
    static std::vector<InfoPanelManager::StateReader> readers;
    return readers;
}

// The fields of the classes built so far.
bool ReadOwnClasses(const BaseMapObject& obj, InfoState& s) {
    // The tests stand side by side and are not chained, so an object fills the fields of each
    // class it belongs to. Fields of other classes keep the defaults of InfoState.
    if (const auto* b = dynamic_cast<const BaseBuilding*>(&obj)) s.isBroken = b->isBroken;
    if (const auto* h = dynamic_cast<const House*>(&obj)) s.workerDiseased = h->workerDiseased();
    if (const auto* f = dynamic_cast<const Farm*>(&obj)) s.isDestroyed = f->isDestroyed;
    if (const auto* a = dynamic_cast<const Altar*>(&obj)) s.isRestored = a->isRestored;
    if (const auto* h = dynamic_cast<const Hall*>(&obj)) s.isRestored = h->isRestored;
    if (const auto* p = dynamic_cast<const Portal*>(&obj)) s.isActivated = p->isActivated;
    if (const auto* c = dynamic_cast<const Cableway*>(&obj)) s.isRestore = c->isRestore;
    if (const auto* q = dynamic_cast<const QuestObject*>(&obj)) {
        s.state = static_cast<int>(q->state);
        s.isComplited = q->IsComplited();
    }
    if (const auto* site = dynamic_cast<const BuildingArea*>(&obj)) s.objToBuild = site->objToBuild;
    if (const auto* o = dynamic_cast<const Obstacle*>(&obj)) s.creator = o->creator;
    return true;
}

}  // namespace

// ---- the popup ----

void InfoPanel::Start() {
    ReadBorders();
}

// Takes the visible corners in world units and moves them inwards by the padding: a view from -960
// to 960 with a padding of 20 gives borders of -940 and 940. Without a main camera the last
// borders stay.
void InfoPanel::ReadBorders() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const engine::Vector3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    xMin = low.x + padding;
    yMin = low.y + padding;
    xMax = high.x - padding;
    yMax = high.y - padding;
}

// Fills the texts, picks the layout by which groups have content, then switches the popup on and
// moves it clear of the top bars. It runs again on each change of the player's resources through
// UpdatePanel, so each step has to bear repeating.
void InfoPanel::Show(const std::string& title, const std::string& needKey,
                     const std::string& giveKey, const ResourcesAmount& needAmounts,
                     const ResourcesAmount& giveAmounts) {
    // The arguments are kept so that UpdatePanel can show the same popup again.
    titleLabel = title;
    needLabel = needKey;
    giveLabel = giveKey;
    need = needAmounts;
    give = giveAmounts;
    SetText(textTitle, Localized(titleLabel));
    SetText(textNeed, Localized(needLabel));
    SetText(textGive, Localized(giveLabel));

    // Only the first kind given is shown.
    bool gives = false;
    // The loop ends at the first amount above zero: with 5 in slot 1 and 2 in slot 3, the popup
    // shows slot 1 with 5.
    for (int slot = 0; slot < kResourceSlots && !gives; ++slot) {
        if (give[slot] <= 0) continue;
        gives = true;
        if (GameIconView* icon = giveIcons.Get()) icon->SetIcon(static_cast<R>(slot));
        SetText(giveValues, std::to_string(give[slot]));
    }
    if (engine::GameObject* g = giveGroup.Get()) g->SetActive(gives);

    resIndexes_.clear();
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        if (need[slot] <= 0) continue;
        // Slots from Res_Worker to Res_Wizard are put in front, so they come before the other
        // costs. Each goes to the very front, so two of them end up in reverse slot order.
        if (slot >= static_cast<int>(R::Res_Worker) && slot <= static_cast<int>(R::Res_Wizard)) {
            resIndexes_.insert(resIndexes_.begin(), slot);
        } else {
            resIndexes_.push_back(slot);
        }
    }
    const ResourcesAmount& have = Player::I().resourcesHave;
    for (std::size_t j = 0; j < resIndexes_.size(); ++j) {
        const int slot = resIndexes_[j];
        // Icons and values are checked separately against their own arrays; costs beyond the
        // popup's rows are left out.
        if (j < needIcons.size()) {
            if (GameIconView* icon = needIcons[j].Get()) icon->SetIcon(static_cast<R>(slot));
        }
        if (j < needValues.size()) {
            if (toolkit::TextMesh* value = needValues[j].Get()) {
                value->SetText(std::to_string(need[slot]));
                // Having exactly the needed amount counts as enough: 5 of 5 gets enoughColor, 4 of
                // 5 notEnoughColor.
                value->SetColor(have[slot] < need[slot] ? notEnoughColor : enoughColor);
                value->Commit();
            }
        }
    }
    const bool needs = !resIndexes_.empty();
    if (engine::GameObject* g = needGroup.Get()) g->SetActive(needs);

    // With both groups the title moves up and they stack below it. With one, title and group sit
    // closer to the middle, and with none the title stands alone.
    if (needs && gives) {
        SetLocalY(TransformOf(textTitle), 51.0f);
        SetLocalY(TransformOf(needGroup), 6.0f);
        SetLocalY(TransformOf(giveGroup), -38.0f);
    } else if (needs || gives) {
        SetLocalY(TransformOf(textTitle), 28.0f);
        SetLocalY(TransformOf(needs ? needGroup : giveGroup), -16.0f);
    } else {
        SetLocalY(TransformOf(textTitle), 6.0f);
    }

    gameObject()->SetActive(true);
    // The flag keeps repeated calls from adding the handler twice, since UpdatePanel itself comes
    // back through here.
    if (!resourcesChangedEventHandlerAssigned) {
        Player::I().event_resourcesAmountChanged.Add(this, &InfoPanel::UpdatePanel);
        resourcesChangedEventHandlerAssigned = true;
    }
    // Over an object near the top the popup would cover the top bar: it goes below the object.
    engine::Transform* parent = transform()->parent();
    if (const engine::Transform* line = TopPanelLine.Get(); parent && line) {
        const float scale = PopupScale();
        const engine::Vector3 at = parent->position();
        // The parent is moved and not the popup. At scale 1, with the object at 700 and the line
        // at 800, 700 + 150 passes the line and the parent goes to 400. A repeated Show then finds
        // 550 below the line and leaves it there.
        if (at.y + kTopClearance * scale > InterfaceYInWorld(*line)) {
            parent->SetPosition({at.x, at.y - kBelowTheBar * scale, at.z});
        }
    }
    // Read again on each show, because the camera may have moved or zoomed since Start.
    ReadBorders();
}

void InfoPanel::Hide() {
    // Without this removal the next change of resources would call UpdatePanel, and Show would
    // switch the hidden popup on again.
    if (resourcesChangedEventHandlerAssigned) {
        Player::I().event_resourcesAmountChanged.Remove(this, &InfoPanel::UpdatePanel);
        resourcesChangedEventHandlerAssigned = false;
    }
    gameObject()->SetActive(false);
}

// Covers a popup destroyed while it is still shown, which never went through Hide.
void InfoPanel::OnDestroy() {
    if (resourcesChangedEventHandlerAssigned) {
        Player::I().event_resourcesAmountChanged.Remove(this, &InfoPanel::UpdatePanel);
        resourcesChangedEventHandlerAssigned = false;
    }
}

void InfoPanel::UpdatePanel(const ResourcesAmount&) {
    // Show takes references and writes these same fields, so it is given copies and not the fields
    // themselves.
    const std::string title = titleLabel, needKey = needLabel, giveKey = giveLabel;
    const ResourcesAmount needAmounts = need, giveAmounts = give;
    Show(title, needKey, giveKey, needAmounts, giveAmounts);
}

// Keeps the popup off the side borders by moving its parent along x. At scale 1, with a width of
// 400, xMin at -900 and the popup at -600, the left gap is 100, below 200, so the parent goes to
// -400. The left side is tested first and wins when both gaps are too small.
void InfoPanel::Update() {
    if (coolpanel) return;
    engine::Transform* parent = transform()->parent();
    const toolkit::SlicedSprite* back = background.Get();
    if (!parent || !back) return;
    const float scale = PopupScale();
    const float half = back->dimensions().x * 0.5f * scale;
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 p = parent->position();
    if (at.x - half - xMin < kBorderReach * scale) {
        parent->SetPosition({xMin + half + kBorderPush * scale, p.y, p.z});
    } else if (xMax - (at.x + half) < kBorderReach * scale) {
        parent->SetPosition({xMax - half - kBorderPush * scale, p.y, p.z});
    }
}

// ---- the manager ----

void InfoPanelManager::AddStateReader(StateReader reader) {
    // A null reader or one already in the list is ignored, so registering twice does not make it
    // run twice.
    if (reader && std::find(Readers().begin(), Readers().end(), reader) == Readers().end()) {
        Readers().push_back(reader);
    }
}

InfoState InfoPanelManager::StateOf(const BaseMapObject& obj) {
    InfoState state;
    ReadOwnClasses(obj, state);
    // Registered readers run after the built-in ones and in order of registration, so a later
    // reader can overwrite a field.
    for (StateReader reader : Readers()) reader(obj, state);
    return state;
}

// Decides by type number and state; the first matching test wins, so a new type has to go before
// any range that would catch it. A finished object mostly gets None, as there is nothing left to
// pay for.
InfoPanelManager::PanelKind InfoPanelManager::PanelFor(ObjectType objectType, const InfoState& s) {
    const int t = static_cast<int>(objectType);
    if (!In(t, kFirstType, kLastType)) return Kind::None;
    if (t == 1) return Kind::Build;
    if (In(t, 3, 11) || In(t, 70, 72)) return Kind::House;
    if (In(t, 12, 23) || t == 112) return Kind::Production;
    if (OneOf(t, {110, 111, 113})) return Kind::Upgrade;
    // A destroyed object of these types offers its rebuilding, an intact one its yield.
    if (In(t, 43, 46)) return s.isDestroyed ? Kind::Build : Kind::Gives;
    if (t == 76) return s.isDestroyed ? Kind::Build : Kind::None;
    if (In(t, 30, 38) || OneOf(t, {55, 57, 60, 68, 75, 77, 78}) || In(t, 81, 84) ||
        OneOf(t, {107, 108, 114}) || In(t, 133, 146) || In(t, 165, 168) || In(t, 402, 404) ||
        OneOf(t, {406, 407, 418})) {
        return Kind::Needs;
    }
    if (In(t, 87, 90) || In(t, 92, 95) || OneOf(t, {106, 169, 392, 393, 395, 397, 398, 400}) ||
        OneOf(t, {430, 431, 433}) || In(t, 435, 441) || In(t, 443, 447)) {
        return s.isComplited ? Kind::None : Kind::Needs;
    }
    if (t == 91 || t == 432) return s.isComplited ? Kind::None : Kind::Gives;
    if (t == 401) return s.state == 2 ? Kind::Gives : Kind::Needs;
    if (t == 161 || In(t, 170, 179) || OneOf(t, {405, 428, 429})) {
        return s.state == 0 ? Kind::Gives : Kind::None;
    }
    if (t == 47) return s.isRestored ? Kind::None : Kind::Needs;
    if (OneOf(t, {48, 86, 104, 105, 109})) return s.state == 2 ? Kind::None : Kind::Needs;
    if (t == 85) return s.state == 3 ? Kind::None : Kind::Needs;
    if (OneOf(t, {49, 52, 56, 58, 59, 67, 69, 74, 115, 117})) {
        return s.isRestore ? Kind::None : Kind::Needs;
    }
    if (t == 61) return s.isActivated ? Kind::None : Kind::Needs;
    if (t == 62 || t == 370) return s.isRestored ? Kind::None : Kind::Needs;
    // The other way round from its neighbours: the cost shows while the object is destroyed or its
    // mechanism is empty, and otherwise there is no popup.
    if (t == 50) {
        return s.isDestroyed || s.isMechanismEmpty ? Kind::Needs : Kind::None;
    }
    // The giving state is tested before isRestore, so a restored tree in that state still shows
    // its yield. For type 51, state 4 gives; in other states it is None when restored and Needs
    // when not.
    const auto tree = [&s](int givingState) {
        if (s.state == givingState) return Kind::Gives;
        return s.isRestore ? Kind::None : Kind::Needs;
    };
    if (t == 51 || t == 421) return tree(4);
    if (t == 420) return tree(2);
    if (t == 422) return tree(3);
    if (OneOf(t, {2, 53, 54}) || In(t, 63, 66) || OneOf(t, {73, 79, 101, 116, 118}) ||
        In(t, 162, 164) || OneOf(t, {369, 419})) {
        return Kind::None;
    }
    // Types that no test above has claimed, such as 39 to 42, show what they give.
    return Kind::Gives;
}

// Gives the text key for a building site by the building it is meant for. An empty result makes
// ShowInfoPanel open nothing.
std::string InfoPanelManager::BuildTitle(ObjectType building) {
    switch (building) {
        case O::Obj_House01:
            return "game_hnt_build_area01";
        case O::Obj_WizardHouse01:
            return "game_hnt_build_area02";
        case O::Obj_FiremanHouse01:
            return "game_hnt_build_area03";
        case O::Obj_Mill01:
            return "game_hnt_build_area04";
        case O::Obj_Sawmill01:
            return "game_hnt_build_area05";
        case O::Obj_Quarry01:
            return "game_hnt_build_area06";
        case O::Obj_Mine01:
            return "game_hnt_build_area07";
        case O::Obj_HumoristHouse01:
            return "game_hnt_build_area09";
        case O::Obj_WorkshopHouse01:
            return "game_gnt_workshop_upgrade01";
        case O::Obj_HealerHouse:
            return "game_gnt_healer";
        case O::Obj_MetalForge:
            return "game_hnt_metalforge";
        case O::Obj_AlchemyLab:
            return "game_hnt_alchlab";
        default:
            return "";
    }
}

void InfoPanelManager::ShowInfoPanel(BaseMapObject* obj) {
    // Set before the checks, so shownFor and showCount record the request even when no popup
    // follows, and a null object clears shownFor.
    shownFor = obj;
    ++showCount;
    if (!obj) return;
    const ObjectType type = obj->GetObjectType();
    const InfoState state = StateOf(*obj);
    const std::string name(GameConsts::ObjectTypeToInfoName(type));
    const std::string give = "game_hnt_give";
    switch (PanelFor(type, state)) {
        case Kind::None:
            return;
        case Kind::Build: {
            // A building site is titled by what will stand on it; a destroyed object that gets the
            // same popup keeps its own name.
            const std::string title =
                type == O::Obj_BuildingPlace ? BuildTitle(state.objToBuild) : name;
            if (title.empty()) return;
            Fill(obj, state, title, "game_hnt_build", give);
            return;
        }
        case Kind::House:
            // The label is more than text: Fill compares it with the heal and repair keys to
            // choose the amounts, so renaming a key here means changing it there as well.
            Fill(obj, state, name, state.workerDiseased ? "game_hnt_heal" : "game_hnt_upgrade",
                 give);
            return;
        case Kind::Production:
            Fill(obj, state, name, state.isBroken ? "game_hnt_repair" : "game_hnt_upgrade", give);
            return;
        case Kind::Upgrade:
            Fill(obj, state, name, "game_hnt_upgrade", give);
            return;
        case Kind::Gives:
            Fill(obj, state, name, "game_hnt_need", give);
            return;
        case Kind::Needs: {
            std::string title = name;
            // Two obstacles take a title other than their own name, the water lily just for one
            // value of additionalInfo_1.
            if (type == O::Obst_Waterlily && obj->additionalInfo_1 == 1) {
                title = "game_hnt_obstacle06";
            } else if (type == O::Obst_Fern01) {
                title = "game_hnt_obstacle10";
            }
            // The empty label leaves the give text blank, but Fill still works out a reward, and
            // Show displays it if there is one.
            Fill(obj, state, title, "game_hnt_need", "");
            return;
        }
    }
}

// Places the container over the object, works out cost and reward by type, then picks the popup
// with as many cost rows as needed. objAction, resNeed and resGive are members, so they keep the
// values of the last popup after it closes.
void InfoPanelManager::Fill(BaseMapObject* obj, const InfoState& state, const std::string& title,
                            const std::string& needLabel, const std::string& giveLabel) {
    // The old popup is hidden before the container moves, which also ends its subscription to
    // resource changes. With the reference cleared, the early returns below leave no popup marked
    // as shown.
    if (InfoPanel* shown = currShowedPanel.Get()) shown->Hide();
    currShowedPanel = nullptr;
    if (engine::Transform* container = panelsContainer.Get()) {
        const float scale = PopupScale();
        container->SetLocalScale({scale, scale, 1.0f});
        // The offset is scaled like the popup, so the distance to the object keeps its proportion
        // at any zoom. The container keeps its own depth.
        const engine::Vector3 at = obj->transform()->position() + panelOffset * scale;
        container->SetPosition({at.x, at.y, container->position().z});
    }
    GameLogicManager* logic = GameLogicManager::I();
    ObjectsDataManager* table = ObjectsDataManager::I();
    const ObjectType type = obj->GetObjectType();
    const int t = static_cast<int>(type);
    // The next level of a building has the next type number, so this holds just for types that the
    // branches below list as upgradable.
    const auto next = static_cast<ObjectType>(t + 1);
    const auto present = [](ObjectType building) {
        return LevelDataManager::Inited() && LevelDataManager::I()->IsBuildingPresent(building);
    };
    // The starting point for all types: the available action and its cost. Branches below replace
    // the cost where a building has no further upgrade.
    objAction = logic->GetAvailableAction(obj, true);
    resNeed = logic->GetResourcesAmountForAction(objAction, obj);
    resGive = ResourcesAmount();
    const bool heal = needLabel == "game_hnt_heal";
    const bool repair = needLabel == "game_hnt_repair";

    if (t == 1) {
        const ObjectType b = state.objToBuild;
        // The listed buildings are shown with their reward for being built, the rest with the
        // reward of their work. A site for type 6 uses Act_Obj_Build, one for type 12
        // Act_Obj_Work.
        const bool builds = OneOf(static_cast<int>(b), {3, 6, 9, 110, 113, 369, 370});
        resGive = table->GetReward(b, builds ? A::Act_Obj_Build : A::Act_Obj_Work, obj);
    } else if (OneOf(t, {3, 4, 6, 7, 9, 10, 70, 71})) {
        if (heal) {
            // Adds the healer to the cost already found, so healing can need one more row.
            resNeed[R::Res_Healer] = 1;
        } else if (present(next)) {
            // When the level has the next stage, its reward is shown beside the cost found above:
            // type 3 shows what type 4 brings. Otherwise the cost is emptied and the building
            // shows its own reward.
            resGive = table->GetReward(next, A::Act_Obj_Build, obj);
        } else {
            resNeed = ResourcesAmount();
            resGive = table->GetReward(type, A::Act_Obj_Build, obj);
        }
    } else if (OneOf(t, {5, 8, 11, 72})) {
        // The last stages have no next type to look up, so apart from healing they show no cost
        // and their own reward.
        if (heal) {
            resNeed[R::Res_Healer] = 1;
        } else {
            resNeed = ResourcesAmount();
            resGive = table->GetReward(type, A::Act_Obj_Build, obj);
        }
    } else if (OneOf(t, {12, 13, 15, 16, 18, 19, 21, 22})) {
        // The same choice for producing buildings, but with the reward of Act_Obj_Work, and with a
        // worker as the cost of a repair.
        if (repair) {
            resNeed[R::Res_Worker] = 1;
        } else if (present(next)) {
            resGive = table->GetReward(next, A::Act_Obj_Work, obj);
        } else {
            resNeed = ResourcesAmount();
            resGive = table->GetReward(type, A::Act_Obj_Work, obj);
        }
    } else if (OneOf(t, {14, 17, 20, 23})) {
        if (repair) {
            resNeed[R::Res_Worker] = 1;
        } else {
            resNeed = ResourcesAmount();
            resGive = table->GetReward(type, A::Act_Obj_Work, obj);
        }
    } else if (In(t, 43, 46)) {
        resGive.AddResources(table->GetReward(type, A::Act_Obj_Work, obj));
    } else if (state.creator != O::Obj_None && dynamic_cast<const Obstacle*>(obj)) {
        // An obstacle made by another object takes its reward from that creator: the altar has a
        // table by obstacle type, other creators are asked for their product.
        if (state.creator == O::Obj_Altar) {
            resGive = table->GetAltarReward(type);
        } else {
            objAction = A::Act_Res_Product;
            resGive = table->GetReward(state.creator, objAction, obj);
        }
    } else {
        resGive = logic->GetReward(objAction, obj);
        // This quest object gives one extra inventory item on top of the regular reward, but just
        // in state 2 and for an upgrade.
        if (type == O::Obj_uniqobjquest_q10 && state.state == 2 &&
            objAction == A::Act_Obj_Upgrade) {
            resGive[R::Res_inv_it42] += 1;
        }
    }
    // Comes last on purpose: the known contents of a chest replace whatever reward was found
    // above.
    if (In(t, 39, 42) && state.insideChest) resGive = state.chestHolds;

    int kinds = 0;
    for (int slot = 0; slot < kResourceSlots; ++slot) kinds += resNeed[slot] > 0 ? 1 : 0;
    // The popup at index n has n + 1 cost rows. No cost and one cost both use index 0, three costs
    // use index 2.
    const std::size_t index = static_cast<std::size_t>(std::max(kinds, 1) - 1);
    if (index >= panels.size()) {
        // With no popups set up at all it stays silent; the warning is for a set that lacks the
        // needed size.
        if (!panels.empty()) {
            engine::Log::Warning("An information popup was asked for " + std::to_string(kinds) +
                                 " cost kinds and has rows for 1 to " +
                                 std::to_string(panels.size()) + "; it is not shown");
        }
        return;
    }
    InfoPanel* panel = panels[index].Get();
    if (!panel) return;
    currShowedPanel = panel;
    panel->Show(title, needLabel, giveLabel, resNeed, resGive);
}

// Also clears shownFor, and can be called when nothing is shown.
void InfoPanelManager::HideInfoPanel() {
    if (InfoPanel* shown = currShowedPanel.Get()) shown->Hide();
    currShowedPanel = nullptr;
    shownFor = nullptr;
}

}  // namespace game
