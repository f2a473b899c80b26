/*
 * Turns a hall's packed level parameters into a recipe, shows it on the trade panel and drives the
 * hall's lights and working figures. Init decodes through InitObj, which picks a decoder by object
 * kind, rebuilds res_from and res_to from the result and then fills the panel. ShowInfoPanel runs
 * InitObj again before it colours the amounts, so parameters changed in between take effect. The
 * decoders leave their findings in shared type, count and amount fields, so decoding has to come
 * before filling and colouring. The lab's broken look is a separate state that Init sets on level
 * 11 and Restore undoes.
 */
#include "game/objects/Hall.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/core/Schedule.h"
#include "game/data/EnumNames.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/GameIconView.h"
#include "game/objects/QuestObject.h"
#include "game/presentation/ModelAnimator.h"
#include "game/rules/TutorialHooks.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace game {

namespace {

using RT = ResourceType;

// Exclusive upper bound for a kind that may index a ResourcesAmount; IsSlot tests against it.
constexpr int kSlots = static_cast<int>(RT::Res_MaxIndex);

// An inventory item by its number (1 .. 75).
constexpr RT Item(int n) {
    // Counts from 1, so Item(1) is the cast-iron ingot itself. The result is right only while the
    // inventory kinds stay consecutive in the enum.
    return static_cast<RT>(static_cast<int>(RT::Res_inv_it1_castiron_ingot) + n - 1);
}

// The lab's inputs, by first-input code (the other inputs count from 1).
constexpr std::array<RT, 12> kLabInputs{Item(13), Item(9),  Item(59), Item(20),
                                        Item(17), Item(11), Item(10), RT::Res_inv_it4_matches,
                                        Item(6),  Item(50), Item(41), Item(61)};
// The position is the code stored in the level data, so reordering entries changes existing
// recipes. Code 2 gives Item(60); code 10 is past the end, and ByCode then takes it as kind 10.
constexpr std::array<RT, 10> kLabOutputs{Item(15), Item(61), Item(60), Item(59), Item(37),
                                         Item(41), Item(44), Item(50), Item(54), Item(51)};
// The forge's outputs by code; form B reads only the first six.
constexpr std::array<RT, 7> kForgeOutputs{Item(8),  Item(7),  Item(5), Item(19),
                                          Item(48), Item(56), Item(73)};

// The listed kinds have icons of their own in the forge and lab slots.
constexpr RT kOwnIcons[] = {RT::Res_inv_it2_metal_ingot,
                            RT::Res_inv_it3_steel_ingot,
                            RT::Res_inv_it4_matches,
                            Item(5),
                            Item(6),
                            Item(8),
                            Item(9),
                            Item(10),
                            Item(11),
                            Item(12),
                            Item(13),
                            Item(15),
                            Item(17),
                            Item(20),
                            Item(37),
                            Item(41),
                            Item(44),
                            Item(50),
                            Item(51),
                            Item(54),
                            Item(59),
                            Item(60),
                            Item(61)};

// One level parameter holds two numbers in this form; what the halves mean differs between the
// market, the forge and the lab.
struct Code {
    int quotient;   // v / 1000, toward zero
    int remainder;  // v mod 1000, with the sign of v
};

// 2005 splits into 2 and 5. A negative value keeps its sign in both halves: -1500 gives -1 and
// -500.
Code Split(int v) {
    return {v / 1000, v % 1000};
}

// A code outside its table is taken as a resource kind itself.
template <std::size_t N>
RT ByCode(const std::array<RT, N>& table, int code, std::size_t usable = N) {
    // usable can cut the table short. Forge code 6 gives Item(73) in form A, but form B passes 6
    // as the limit, so there the same code becomes kind 6.
    if (code >= 0 && static_cast<std::size_t>(code) < usable) {
        return table[static_cast<std::size_t>(code)];
    }
    // The cast is not range-checked, so the result may be no resource at all; InitObj tests it
    // with IsSlot before indexing with it.
    return static_cast<RT>(code);
}

// Kinds come from level numbers by plain casts, so this has to pass before one is used as an
// index.
bool IsSlot(RT type) {
    const int slot = static_cast<int>(type);
    return slot >= 0 && slot < kSlots;
}

std::string Amount(int amount) {
    return std::to_string(amount);
}

void Show(const engine::Ref<GameIconView>& icon, bool shown) {
    if (GameIconView* view = icon.Get()) view->gameObject()->SetActive(shown);
}

void SetLabel(const engine::Ref<toolkit::TextMesh>& label, const std::string& text) {
    if (toolkit::TextMesh* mesh = label.Get()) mesh->SetText(text);
}

void SetLabelColor(const engine::Ref<toolkit::TextMesh>& label, engine::Color color) {
    if (toolkit::TextMesh* mesh = label.Get()) mesh->SetColor(color);
}

// Goes through GetIconName, so a kind without a picture of its own gets the common icon.
// SetIconKind hands over the kind itself instead.
void SetIconSprite(const engine::Ref<GameIconView>& icon, RT type) {
    if (GameIconView* view = icon.Get()) view->SetIcon(Hall::GetIconName(type));
}

void SetIconKind(const engine::Ref<GameIconView>& icon, RT type) {
    if (GameIconView* view = icon.Get()) view->SetIcon(type);
}

void Place(const engine::Ref<engine::Transform>& t, engine::Vector3 local) {
    if (engine::Transform* transform = t.Get()) transform->SetLocalPosition(local);
}

// Accepts a null parent and returns null for an index out of range, so lookups can be chained
// without checks in between, as FigureOf does.
engine::Transform* ChildAt(engine::Transform* t, int index) {
    if (!t || index < 0 || index >= t->childCount()) return nullptr;
    return t->GetChild(index);
}

}  // namespace

// Wood has a fixed name, the kinds in kOwnIcons build theirs from the enum name, and the rest
// share one icon. Adding a kind to kOwnIcons therefore needs a sprite named "ico_res_" plus its
// enum name.
std::string Hall::GetIconName(ResourceType type) {
    if (type == RT::Res_Wood) return "resurses_wood_1";
    for (RT own : kOwnIcons) {
        if (own == type) return "ico_res_" + std::string(EnumName(type));
    }
    return "ico_res_Res_inv_it7";
}

void Hall::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    for (const auto& light : lights) ToggleLight(light, engine::Random::Range(0, 2) == 1);
    InitObj(objType);
    if (IsAlchemylab()) {
        if (Player::I().CurrentLevel() == 11) SetAlchemyIsBroken();
        // Runs on any level that has a lab, not just level 11: the q19 quest objects found move to
        // stage2.
        for (QuestObject* quest : engine::FindObjectsOfType<QuestObject>()) {
            if (quest->GetObjectType() == ObjectType::Obj_uniqobjquest_q19) {
                quest->SetState(QuestObject::State::stage2);
            }
        }
    }
}

void Hall::ToggleLight(engine::Ref<engine::GameObject> light, bool isEnabled) {
    engine::GameObject* go = light.Get();
    // A light that is gone ends its own chain here, because nothing more is scheduled for it.
    if (!go) return;
    go->SetActive(isEnabled);
    const float after = engine::Random::Range(MinTimeToToggleLight, MaxTimeToToggleLight);
    Schedule::Action(
        this, [this, light, isEnabled] { ToggleLight(light, !isEnabled); }, after, true);
}

// Quotients are resource kinds directly, with no code table: an additionalInfo_1 of 3010 asks for
// 10 of kind 3.
std::vector<ResourceType> Hall::DecodeMarket() {
    const Code in = Split(additionalInfo_1);
    const Code out = Split(additionalInfo_2);
    type_from = static_cast<RT>(in.quotient);
    amount_from_ = in.remainder;
    type_to = static_cast<RT>(out.quotient);
    amount_to_ = out.remainder;
    // The heaven forge is a market told apart by its object name. Its output replaces the one just
    // read: an additionalInfo_3 of 2000 gives one of kind 29, and the remainder is ignored.
    if (gameObject()->name().find("heaven_forge") != std::string::npos) {
        type_to = static_cast<RT>(Split(additionalInfo_3).quotient + 27);
        amount_to_ = 1;
    }
    return {type_from};
}

std::vector<ResourceType> Hall::DecodeForge() {
    // A third parameter of 1 or more selects form B, which reads input and output one parameter
    // later than form A.
    const bool formB = additionalInfo_3 >= 1;
    const Code in = Split(formB ? additionalInfo_2 : additionalInfo_1);
    const Code out = Split(formB ? additionalInfo_3 : additionalInfo_2);
    // One amount serves all inputs. In form A, 2005 and 3001 mean 5 wood and 5 of Item(8) for one
    // Item(19).
    amount_from_ = in.remainder;
    std::vector<RT> inputs;
    switch (in.quotient) {
        case 0:
            type_from = RT::Res_inv_it2_metal_ingot;
            break;
        case 1:
            type_from = RT::Res_inv_it3_steel_ingot;
            break;
        case 2:
            type_from = RT::Res_Wood;
            type_from2 = Item(8);
            type_fromCount = 2;
            inputs = {type_from2};
            break;
        case 3:
            type_from = Item(10);
            type_from2 = Item(11);
            // The third input is the only one of the four that depends on the form.
            type_from3 = formB ? Item(5) : Item(59);
            type_from4 = Item(9);
            type_fromCount = 4;
            inputs = {type_from2, type_from3, type_from4};
            break;
        default:
            type_from = static_cast<RT>(in.quotient);
            break;
    }
    type_to = ByCode(kForgeOutputs, out.quotient, formB ? 6 : kForgeOutputs.size());
    amount_to_ = out.remainder;
    // The switch collects only the extra inputs, so the first one is added here for all cases,
    // including those that left the list empty.
    inputs.insert(inputs.begin(), type_from);
    return inputs;
}

// Both halves of both parameters are codes, with no amounts. In form A, 3001 and 2004 give first
// input code 1, Item(9), second code 3, Item(59), third code 4, Item(20), and output code 2,
// Item(60).
std::vector<ResourceType> Hall::DecodeLab() {
    const bool formB = additionalInfo_3 >= 1;
    const Code a = Split(formB ? additionalInfo_2 : additionalInfo_1);
    const Code b = Split(formB ? additionalInfo_3 : additionalInfo_2);
    const int second = a.quotient;
    const int third = b.remainder;
    type_from = ByCode(kLabInputs, a.remainder);
    // Counts from 1 because 0 means no second input: code 1 is the first table entry. Codes past
    // 12 are taken as kinds.
    type_from2 = second >= 1 && second <= 12 ? kLabInputs[static_cast<std::size_t>(second - 1)]
                                             : static_cast<RT>(second);
    type_from3 = third >= 1 && third <= 12 ? kLabInputs[static_cast<std::size_t>(third - 1)]
                                           : static_cast<RT>(third);
    if (second == 0) type_fromCount = 1;
    if (second >= 1 && second <= 12) type_fromCount = 2;
    // The last matching check wins: with a second code of 3 and a third of 4 the count goes to 2
    // and then to 3.
    if (third >= 1 && third <= 12) type_fromCount = 3;
    type_to = ByCode(kLabOutputs, b.quotient);
    amount_from_ = 1;
    // The lab gives one item per job, except that Item(41) on level 29 comes in sixes.
    amount_to_ = type_to == Item(41) && Player::I().CurrentLevel() == 29 ? 6 : 1;
    // A code of 0 names no input, whatever the count says.
    std::vector<RT> inputs{type_from};
    if (second != 0) inputs.push_back(type_from2);
    if (third != 0) inputs.push_back(type_from3);
    return inputs;
}

void Hall::InitObj(ObjectType objType) {
    // Amounts and both recipe tables are cleared first, since this runs again whenever the panel
    // opens and old inputs must not stay in the recipe.
    amount_from_ = 0;
    amount_to_ = 0;
    res_from = ResourcesAmount();
    res_to = ResourcesAmount();
    std::vector<RT> inputs;
    if (objType == ObjectType::Obj_MetalForge) {
        inputs = DecodeForge();
    } else if (objType == ObjectType::Obj_AlchemyLab) {
        inputs = DecodeLab();
    } else {
        inputs = DecodeMarket();
    }
    for (RT input : inputs) {
        if (IsSlot(input)) {
            // Assigns rather than adds, so a kind listed twice holds the amount once.
            res_from[input] = amount_from_;
        } else {
            engine::Log::Warning("The recipe of " + gameObject()->name() + " asks for kind " +
                                 std::to_string(static_cast<int>(input)) +
                                 ", which is no resource; it is left out");
        }
    }
    if (IsSlot(type_to)) {
        res_to[type_to] = amount_to_;
    } else {
        engine::Log::Warning("The recipe of " + gameObject()->name() + " gives kind " +
                             std::to_string(static_cast<int>(type_to)) +
                             ", which is no resource; it gives nothing");
    }
    // Has to follow decoding: the panel is filled from the type, count and amount fields the
    // decoder has just set.
    if (objType == ObjectType::Obj_MetalForge || objType == ObjectType::Obj_AlchemyLab) {
        FillForgeOrLabPanel();
        SizeBackgrounds();
    } else {
        FillMarketPanel();
    }
}

void Hall::FillMarketPanel() {
    // The same name test as in DecodeMarket; the two must agree or the title will not match the
    // recipe.
    const bool heaven = gameObject()->name().find("heaven_forge") != std::string::npos;
    const char* key = heaven ? "game_hnt_goal_heaven_forge" : "game_hnt_market";
    SetLabel(lbl_title, LocalizationManager::I()->GetLocalizedString(key));
    SetIconKind(icon_from, type_from);
    SetLabel(lbl_from, Amount(amount_from_));
    SetIconKind(icon_to, type_to);
    SetLabel(lbl_to, Amount(amount_to_));
}

// The input count decides which of the four slots are used: one input sits in slot 4, two in slots
// 3 and 4, three in slots 1 to 3. ColourAmounts repeats this mapping, so change both together.
void Hall::FillForgeOrLabPanel() {
    const char* key = IsMetalforge() ? "game_hnt_metalforge" : "game_hnt_alchlab";
    SetLabel(lbl_title, LocalizationManager::I()->GetLocalizedString(key));
    SetIconSprite(icon_from, type_from);
    const std::string amount = Amount(amount_from_);
    switch (type_fromCount) {
        case 1:
            Show(icon_from, false);
            Show(icon_from2, false);
            Show(icon_from3, false);
            Show(icon_from4, true);
            SetIconSprite(icon_from4, type_from);
            SetLabel(lbl_from4, amount);
            Place(resNeed4, {-81.8f, -31.0f, -3.0f});
            Place(resGive, {76.27296f, -31.0f, -3.0f});
            Place(arrow, {9.57f, -29.325f, -3.0f});
            break;
        case 2:
            Show(icon_from, false);
            Show(icon_from2, false);
            Show(icon_from3, true);
            Show(icon_from4, true);
            SetIconSprite(icon_from3, type_from);
            SetIconSprite(icon_from4, type_from2);
            SetLabel(lbl_from3, amount);
            SetLabel(lbl_from4, amount);
            break;
        case 3:
            Show(icon_from, true);
            Show(icon_from2, true);
            Show(icon_from3, true);
            Show(icon_from4, false);
            SetIconSprite(icon_from2, type_from2);
            SetIconSprite(icon_from3, type_from3);
            SetLabel(lbl_from2, amount);
            SetLabel(lbl_from3, amount);
            break;
        default:
            Show(icon_from, true);
            Show(icon_from2, true);
            Show(icon_from3, true);
            Show(icon_from4, true);
            SetIconSprite(icon_from2, type_from2);
            SetIconSprite(icon_from3, type_from3);
            SetIconSprite(icon_from4, type_from4);
            SetLabel(lbl_from2, amount);
            SetLabel(lbl_from3, amount);
            SetLabel(lbl_from4, amount);
            break;
    }
    SetLabel(lbl_from, amount);
    SetIconKind(icon_to, type_to);
    SetIconKind(icon_product, type_to);
    SetLabel(lbl_to, Amount(amount_to_));
}

// One and two inputs share the narrowest width; three and four widen both backgrounds alike.
void Hall::SizeBackgrounds() {
    float width = 445.7723f;
    if (type_fromCount == 3) width = 645.7723f;
    if (type_fromCount >= 4) width = 745.7723f;
    for (const auto& panel : {backgroundPanel1, backgroundPanel2}) {
        if (toolkit::SlicedSprite* sprite = panel.Get()) sprite->SetDimensions({width, 111.0f});
    }
}

void Hall::ColourAmounts() {
    const ResourcesAmount& stock = Player::I().resourcesHave;
    // The range test comes first, so a kind that is no resource is never looked up and counts as
    // not enough.
    auto have = [&stock](RT type, int amount) { return IsSlot(type) && stock[type] >= amount; };
    auto colour = [&](const engine::Ref<toolkit::TextMesh>& label, RT type) {
        SetLabelColor(label, have(type, amount_from_) ? enoughColor : notEnoughColor);
    };
    if (!IsMetalforge() && !IsAlchemylab()) {
        colour(lbl_from, type_from);
        // The market also colours its output by the stock: the label shows whether the player
        // already owns that much of it.
        SetLabelColor(lbl_to, have(type_to, amount_to_) ? enoughColor : notEnoughColor);
        return;
    }
    switch (type_fromCount) {
        case 1:
            colour(lbl_from4, type_from);
            break;
        case 2:
            colour(lbl_from3, type_from);
            colour(lbl_from4, type_from2);
            break;
        case 3:
            colour(lbl_from, type_from);
            colour(lbl_from2, type_from2);
            colour(lbl_from3, type_from3);
            break;
        default:
            colour(lbl_from, type_from);
            colour(lbl_from2, type_from2);
            colour(lbl_from3, type_from3);
            colour(lbl_from4, type_from4);
            break;
    }
    // The output label only ever turns to the enough colour here.
    if (have(type_to, amount_to_)) SetLabelColor(lbl_to, enoughColor);
}

void Hall::ShowInfoPanel() {
    // Decodes afresh so that the labels and the colours below match the current parameters.
    InitObj(objectType);
    const GameGUIManager* gui = GameGUIManager::Inited() ? GameGUIManager::I() : nullptr;
    // Without an interface the line stays null, which skips the position limit below; that is also
    // why gui can be used there unchecked.
    TopPanelLine = gui ? gui->topPanelLine.Get() : nullptr;
    ColourAmounts();
    engine::GameObject* panel = tradePanel.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (engine::Transform* top = TopPanelLine.Get()) {
        // The bars are seen by the interface's camera, the panel by the map's, which moves:
        // the two meet on the screen. The panel keeps its depth, in front of the map.
        const engine::Vector3 at = panel->transform()->position();
        const float limit = gui->InterfaceToMap(top->position()).y;
        // Keeps the panel's origin at least 150 units below the bar. With the limit at 1000, a
        // panel at 900 moves down to 850, while one at 850 or lower stays.
        if (at.y + 150.0f > limit) panel->transform()->SetPosition({at.x, limit - 150.0f, at.z});
    }
}

void Hall::HideInfoPanel() {
    engine::Log::Message("Call hide for " + gameObject()->name());
    if (engine::GameObject* panel = tradePanel.Get()) panel->SetActive(false);
}

// Found by position among the hall's children, so reordering them in the scene breaks this lookup,
// as it does those in FigureOf.
engine::GameObject* Hall::BrokenOverlay() const {
    engine::Transform* overlay = ChildAt(transform(), 8);
    return overlay ? overlay->gameObject() : nullptr;
}

// The forge's figure is the child itself, while the lab's sits one level deeper, as the first
// child of its holder.
engine::GameObject* Hall::FigureOf(int child, bool firstChildOfIt) const {
    engine::Transform* t = ChildAt(transform(), child);
    if (firstChildOfIt) t = ChildAt(t, 0);
    return t ? t->gameObject() : nullptr;
}

void Hall::SetAlchemyIsBroken() {
    isRestored = false;
    if (engine::GameObject* overlay = BrokenOverlay()) overlay->SetActive(true);
    if (engine::GameObject* figure = FigureOf(7, true)) {
        if (auto* anim = figure->GetComponent<ModelAnimator>())
            anim->SetBool("IsAlchemyBroken", true);
    }
}

// Reverses SetAlchemyIsBroken step by step, so a change to one needs its counterpart in the other.
// The tutorial cue is raised last, when the hall already counts as restored.
void Hall::Restore() {
    isRestored = true;
    isRestoredNOW = true;
    if (engine::GameObject* overlay = BrokenOverlay()) overlay->SetActive(false);
    if (engine::GameObject* figure = FigureOf(7, true)) {
        if (auto* anim = figure->GetComponent<ModelAnimator>()) {
            anim->SetBool("IsAlchemyBroken", false);
        }
    }
    // On level 11 the tutorial's next step waits for this.
    if (Player::I().CurrentLevel() == 11) TutorialHooks::Raise(TutorialCue::HallRestored);
}

void Hall::SetFigureFlagFor(engine::GameObject* figure, const char* flag, float seconds) {
    auto* anim = figure ? figure->GetComponent<ModelAnimator>() : nullptr;
    if (!anim) return;
    anim->SetBool(flag, true);
    // The delayed call holds a Ref, so a figure destroyed in the meantime is skipped. The flag
    // text is kept only as a pointer and must outlive the delay, as string literals do.
    engine::Ref<ModelAnimator> held(anim);
    Invoke(seconds, [held, flag] {
        if (ModelAnimator* a = held.Get()) a->SetBool(flag, false);
    });
}

void Hall::ShowKuznecWork() {
    SetFigureFlagFor(FigureOf(4, false), "IsWorked", 0.62f);
}

void Hall::ShowAlchemystWork() {
    SetFigureFlagFor(FigureOf(7, true), "IsShowMixture", 0.62f);
}

// Only stores the numbers; the recipe changes at the next InitObj. additionalInfo_3 keeps its old
// value, which still selects the form in a forge or lab.
void Hall::SetAddiotonalInfo(int a1, int a2) {
    additionalInfo_1 = a1;
    additionalInfo_2 = a2;
}

void Hall::SetAddiotonalInfo(int a1, int a2, int a3) {
    SetAddiotonalInfo(a1, a2);
    additionalInfo_3 = a3;
}

void Hall::AddPathPoint() {
    // Takes the path point from a quest object component beside this one; without such a component
    // the hall's own point stays as it is.
    if (auto* quest = GetComponent<QuestObject>()) SetObjectPathPoint(quest->ObjectPathPoint());
}

}  // namespace game
