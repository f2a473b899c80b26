// The tutorials' and the story dialog's templates: every step a speech panel with its text, and
// the arrows and buttons that show the player where to tap. A button over a map object follows
// that object on the screen and passes its tap through to it.
#include "game/scenes/TutorialLayout.h"

#include <string>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "game/data/LocalizationManager.h"
#include "game/gui/Dialogs.h"
#include "game/gui/TasksPanel.h"
#include "game/gui/TimerPanel.h"
#include "game/gui/TutorialScripts.h"
#include "game/gui/vhWindowManager.h"
#include "game/objects/BaseMapObject.h"
#include "game/scenes/LevelFrameParts.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using frame::Child;
using OT = ObjectType;

// Centred at y = 170 with a height of 150, the speech panel covers y from 95 to 245 and leaves the
// middle of the screen free.
constexpr Vector2 kPanelSize{620.0f, 150.0f};
constexpr Vector3 kPanelAt{0.0f, 170.0f, 0.0f};
constexpr Vector2 kOverSize{130.0f, 130.0f};
// The arrow picture is 80 high, so its lower end is at 70, just clear of the tap area below it,
// which reaches up to 65.
constexpr Vector3 kArrowAbove{0.0f, 110.0f, -2.0f};
constexpr float kTextSize = 22.0f;
constexpr float kDialogScale = 0.6f;

// Puts the object and everything below it on the interface layer. The layer is set object by
// object, so a child added after this call keeps its own.
void SetLayer(GameObject* go) {
    go->SetLayer(vhWindowManager::kInterfaceLayer);
    for (int k = 0; k < go->transform()->childCount(); ++k) {
        SetLayer(go->transform()->GetChild(k)->gameObject());
    }
}

// A label that shows a text key.
toolkit::TextMesh* KeyLabel(engine::Transform* parent, const std::string& name,
                            const std::string& key, Vector3 at, float width) {
    toolkit::TextMesh* label = frame::Label(
        parent, name, LocalizationManager::GetLocalizedString(key), at, kTextSize, frame::kInk);
    label->SetWordWrapWidth(width);
    // The text is already filled in above; the key is kept on the same object so that the text can
    // be looked up again from it.
    label->gameObject()->AddComponent<LocalizationItem>()->stringId = key;
    return label;
}

// A step: the speech panel and its text.
GameObject* Step(GameObject& root, const std::string& key, Vector3 at = kPanelAt) {
    // The step is named after its text key, and its panel becomes child 0. Ok relies on that place
    // to find the panel, so nothing may be put before it on a step that gets an OK button.
    GameObject* step = Child(root.transform(), key, {});
    GameObject* panel = Child(step->transform(), "Panel", at);
    frame::Panel(panel, "tutorial_frame", kPanelSize);
    // 40 less than the panel's width leaves a margin of 20 on either side of the text.
    KeyLabel(panel->transform(), "Text", key, {0.0f, 0.0f, -1.0f}, kPanelSize.x - 40.0f);
    return step;
}

// An arrow pointing at a map object (the nth of its kind) or at an interface object.
GameObject* Arrow(GameObject* step, OT type, int nth = 0, engine::Transform* target = nullptr) {
    GameObject* arrow = Child(step->transform(), "Arrow", {0.0f, 0.0f, -3.0f});
    // The picture is a child set off upwards, so the arrow object itself can stand exactly on its
    // target while the drawing stays above it.
    frame::Picture(Child(arrow->transform(), "Picture", kArrowAbove), "tutorial_arrow",
                   {60.0f, 80.0f});
    auto* pointer = arrow->AddComponent<TutorialPointer>();
    pointer->targetType = type;
    pointer->nth = nth;
    // Interface arrows pass Obj_None together with a target. The target may be null, when the bar
    // it should point at is not in the scene.
    pointer->target = target;
    return arrow;
}

// The script and the handler have separate type parameters because a handler inherited from a base
// class has that base in its type, even when written as &Script::Handler. The cast turns the
// script into the class the handler belongs to, so both arguments of Add agree.
template <class S, class B>
toolkit::TouchItem* Bind(toolkit::TouchItem* item, S* script,
                         void (B::*handler)(toolkit::TouchItem*)) {
    item->OnClickItem.Add(static_cast<B*>(script), handler);
    return item;
}

// Hangs the button on the step's first child, the speech panel, so it moves and hides with the
// panel. It is centred on the panel's lower edge, at x = 220, y = -75. Being 150 wide it ends at x
// = 295, which is 15 inside the panel's right side.
template <class S, class B>
toolkit::TouchItem* Ok(GameObject* step, S* script, void (B::*handler)(toolkit::TouchItem*),
                       const char* key = "tutorial_btn_ok") {
    toolkit::TouchItem* button = frame::Button(
        step->transform()->GetChild(0), "ButtonOk", LocalizationManager::GetLocalizedString(key),
        {kPanelSize.x * 0.5f - 90.0f, -kPanelSize.y * 0.5f, -2.0f}, {150.0f, 44.0f});
    return Bind(button, script, handler);
}

// A button over a map object with an arrow above it: the player's tap on the object lands on the
// button, which hands it on.
template <class S, class B>
toolkit::TouchItem* Over(GameObject* step, OT type, S* script,
                         void (B::*handler)(toolkit::TouchItem*), int nth = 0) {
    GameObject* arrow = Arrow(step, type, nth);
    // The button is a child of the arrow, not of the step, so whatever moves the arrow to its
    // object takes the tap area along. It has no sprite, just a collider 130 by 130.
    GameObject* go = Child(arrow->transform(), "ButtonOver", {0.0f, 0.0f, -1.0f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize(kOverSize);
    auto* item = go->AddComponent<toolkit::TouchItem>();
    return Bind(item, script, handler);
}

// The bar is searched for while the tutorial is being built, so it has to be in the scene by then.
// Otherwise the result is null and the arrow has no target.
engine::Transform* ResourcesBar() {
    auto* bar = engine::FindObjectOfType<ResourcesHavePanel>();
    return bar ? bar->transform() : nullptr;
}

// Null in a level without a timer panel; BuildTutorial03 makes its arrow all the same and leaves
// the rest to the script.
engine::Transform* TimerBar() {
    auto* timer = engine::FindObjectOfType<TimerPanel>();
    return timer ? timer->transform() : nullptr;
}

// Puts the script on the root, above the steps. Builders call it first because the buttons they
// make are bound to the pointer it returns.
template <class S>
S* Script(GameObject& root) {
    return root.AddComponent<S>();
}

// Pads the level to two digits but not the step: Key(3, 0) gives "tutorial_level03_0" and Key(12,
// 2) gives "tutorial_level12_2". The level is the one in the text key, which can differ from the
// number in the template's name.
std::string Key(int level, int step) {
    const std::string number = level < 10 ? "0" + std::to_string(level) : std::to_string(level);
    return "tutorial_level" + number + "_" + std::to_string(step);
}

// ---- the first levels ----

void BuildTutorial01(GameObject& root) {
    using T = TutorialImplementation01;
    T* s = Script<T>(root);
    // Counts the steps, so the keys run in the same order as the root's children, here 0 to 12. A
    // step put in between shifts the keys of all that follow, so the texts have to be renumbered
    // with it.
    int n = 0;
    Ok(Step(root, Key(1, n++)), s, &T::OnOk_Clicked);
    GameObject* bar = Step(root, Key(1, n++));
    s->arrowTopPanel = Arrow(bar, OT::Obj_None, 0, ResourcesBar());
    Ok(bar, s, &T::OnOk_Clicked);
    Over(Step(root, Key(1, n++)), OT::Res_Wood, s, &T::OnResource1Button_Clicked);
    // Has text but no button or arrow, so no tap bound here leads on from it.
    Step(root, Key(1, n++));
    Over(Step(root, Key(1, n++)), OT::Res_Food, s, &T::OnRemoveObstacle_1Clicked);
    Over(Step(root, Key(1, n++)), OT::Obj_Farm01, s, &T::OnRepairFarm_Clicked);
    // The bridge trip is counted: the site's step then lets the level go on while it is built.
    Over(Step(root, Key(1, n++)), OT::Obst_Bridge01, s, &T::OnStage8_Clicked);
    Over(Step(root, Key(1, n++)), OT::Obj_BuildingPlace, s, &T::OnStage9_Clicked);
    Step(root, Key(1, n++));
    Over(Step(root, Key(1, n++)), OT::Obj_Farm01, s, &T::OnRemoveObstacle_Clicked);
    Step(root, Key(1, n++));
    Over(Step(root, Key(1, n++)), OT::Obj_Sawmill01, s, &T::OnRemoveObstacle_Clicked3);
    Ok(Step(root, Key(1, n++)), s, &T::OnOk_Clicked);
}

void BuildTutorial02(GameObject& root) {
    using T = TutorialImplementation02;
    T* s = Script<T>(root);
    int n = 0;
    Ok(Step(root, Key(2, n++)), s, &T::OnOk_Clicked);
    Over(Step(root, Key(2, n++)), OT::Res_Wood, s, &T::OnResource1Button_Clicked);
    Over(Step(root, Key(2, n++)), OT::Obj_BuildingPlace, s, &T::OnBuildingArea_Clicked);
    Ok(Step(root, Key(2, n++)), s, &T::HandleButtonOKAndHide);
}

void BuildTutorial03(GameObject& root) {
    using T = TutorialImplementation03;
    T* s = Script<T>(root);
    int n = 0;
    Over(Step(root, Key(3, n++)), OT::Obst_Wood01, s, &T::OnActionPavilionButton_Clicked);
    // Two jobs at once: the second press goes on.
    GameObject* queue = Step(root, Key(3, n++));
    // Both buttons stand on one step, each below an arrow of its own and with its own handler, so
    // the script can tell the two presses apart.
    Over(queue, OT::Obj_Mill01, s, &T::OnActionRes1Button_Clicked);
    Over(queue, OT::Obst_Wood01, s, &T::OnActionRes2Button_Clicked);
    GameObject* timer = Step(root, Key(3, n++));
    // The first child is the pointer at the timer bar, taken away where there is none.
    s->arrowTimer = Arrow(timer, OT::Obj_None, 0, TimerBar());
    // Step has already made the panel child 0, so the arrow is moved in front of it and the panel
    // becomes child 1. Ok must therefore not be used on this step: it would hang its button on the
    // arrow.
    s->arrowTimer->transform()->SetSiblingIndex(0);
    Over(timer, OT::Obj_WaterColumn, s, &T::On_ClickedStage3);
    Step(root, Key(3, n++));
    Ok(Step(root, Key(3, n++)), s, &T::OnOk_Clicked);
}

void BuildTutorial05(GameObject& root) {
    using T = TutorialImplementation05;
    T* s = Script<T>(root);
    GameObject* heavy = Step(root, Key(5, 0));
    // Unlike Over, a bare arrow adds no tap area: the stone is pointed out, and the OK button is
    // what the player presses to go on.
    Arrow(heavy, OT::Obst_Stone02);
    Ok(heavy, s, &T::OnOk_Clicked);
    GameObject* market = Step(root, Key(5, 1));
    Arrow(market, OT::Obj_Hall);
    Ok(market, s, &T::OnOk_Clicked);
    // Where the level has a withered magic tree, its first sign of life goes on from here.
    GameObject* tree = Step(root, Key(5, 2));
    Arrow(tree, OT::Obj_DeadMTree);
    Ok(tree, s, &T::OnOk_Clicked);
}

// ---- the scripts of later levels, on their fixtures until those levels come ----

void BuildTutorial04(GameObject& root) {
    using T = TutorialImplementation04;
    T* s = Script<T>(root);
    // The texts are those of level 13, steps 0 to 8. Steps 1 and 2 need a tap on the wood, 3 and 7
    // have text alone, and the other five (0, 4, 5, 6 and 8) close with OK.
    for (int n = 0; n < 9; ++n) {
        GameObject* step = Step(root, Key(13, n));
        if (n == 1) {
            Over(step, OT::Res_Wood, s, &T::OnActionQueueButton_Clicked);
        } else if (n == 2) {
            Over(step, OT::Res_Wood, s, &T::OnActionDequeuButton_Clicked);
        } else if (n != 3 && n != 7) {
            // Steps 3 and 7 wait for the first metal ingot and the first gem.
            Ok(step, s, &T::OnOk_Clicked);
        }
    }
}

// Builds steps 0 to 3, which the gremlin tutorials share; a caller with more steps adds them
// afterwards, from 4 on. The first handler is named through S, so a script that declares its own
// version gets that one there.
template <class S>
void GremlinSteps(GameObject& root, S* s, int level) {
    Ok(Step(root, Key(level, 0)), s, &S::OnActionOKButton_Clicked);
    GameObject* follow = Step(root, Key(level, 1));
    // No TutorialPointer here: the script holds the tip and can move it itself. The arrow is the
    // tip's child, so it goes wherever the tip goes.
    s->tip = Child(follow->transform(), "Tip", {0.0f, -40.0f, -2.0f});
    // The word template is required because the type of s->tip depends on S; without it the
    // compiler reads the < as a comparison.
    s->tip->template AddComponent<engine::BoxCollider2D>()->SetSize(kOverSize);
    Bind(s->tip->template AddComponent<toolkit::TouchItem>(), static_cast<GremlinTutorial*>(s),
         &GremlinTutorial::OnTip_clicked);
    s->arrow = Child(s->tip->transform(), "Arrow", {0.0f, 0.0f, -1.0f});
    frame::Picture(s->arrow.Get(), "tutorial_arrow", {60.0f, 80.0f});
    for (int n = 2; n < 4; ++n) {
        Ok(Step(root, Key(level, n)), static_cast<GremlinTutorial*>(s),
           &GremlinTutorial::OnActionOKButton_Clicked);
    }
}

template <class S>
void BuildBoostTutorial(GameObject& root, int level) {
    // S decides just which component is added. The buttons are bound through the base class, so
    // one body serves all three boost tutorials, whose texts differ by level.
    auto* s = static_cast<BoostTutorial*>(Script<S>(root));
    for (int n = 0; n < 3; ++n)
        Ok(Step(root, Key(level, n)), s, &BoostTutorial::OnActionOKButton_Clicked);
}

void BuildTutorial06(GameObject& root) {
    using T = TutorialImplementation06;
    T* s = Script<T>(root);
    // Steps 0 to 3 come from here, so the keys below go on from 4. The call has to stay first, or
    // the children would no longer be in the order of their keys.
    GremlinSteps(root, s, 8);
    Ok(Step(root, Key(8, 4)), s, &T::Stage5Button);
    Step(root, Key(8, 5));
    Ok(Step(root, Key(8, 6)), s, &T::Stage6Button);
    Ok(Step(root, Key(8, 7)), s, &T::NextStage8);
    Ok(Step(root, Key(8, 8)), s, &T::OnActionOKButton_Clicked);
}

void BuildTutorial07(GameObject& root) {
    using T = TutorialImplementation07;
    T* s = Script<T>(root);
    // Text alone; the OK button comes with the second step.
    Step(root, Key(7, 0));
    Ok(Step(root, Key(7, 1)), s, &T::OnOk_Clicked);
}

void BuildTutorial08(GameObject& root) {
    using T = TutorialImplementation08;
    T* s = Script<T>(root);
    Step(root, Key(15, 0));
    // The tap on the hall is bound here, while the steps before and after it have no tap area over
    // the map.
    Over(Step(root, Key(15, 1)), OT::Obj_Hall, s, &T::OnActionMarketButton_Clicked);
    Ok(Step(root, Key(15, 2)), s, &T::OnActionOkButton_Clicked);
}

// The market level: steps the player reads and closes.
void BuildMarketTutorial(GameObject& root) {
    using T = TutorialImplementation05;
    // The script is the one Tutorial05 uses, with two steps in place of three, so a change to
    // TutorialImplementation05 affects both templates.
    T* s = Script<T>(root);
    GameObject* market = Step(root, Key(4, 0));
    Arrow(market, OT::Obj_Hall);
    Ok(market, s, &T::OnOk_Clicked);
    GameObject* mine = Step(root, Key(4, 1));
    Arrow(mine, OT::Obj_BuildingPlace);
    Ok(mine, s, &T::OnOk_Clicked);
}

void BuildTutorial09(GameObject& root) {
    using T = TutorialImplementation09;
    T* s = Script<T>(root);
    Over(Step(root, Key(9, 0)), OT::Res_Wood, s, &T::OnActionQueueButton_Clicked);
    Over(Step(root, Key(9, 1)), OT::Res_Wood, s, &T::OnActionDequeuButton_Clicked);
    Ok(Step(root, Key(9, 2)), s, &T::OnOk_Clicked);
}

void BuildTutorial10(GameObject& root) {
    using T = TutorialImplementation10;
    T* s = Script<T>(root);
    Over(Step(root, Key(10, 0)), OT::Obj_Hall, s, &T::OnHallBtn_clicked);
    Ok(Step(root, Key(10, 1)), s, &T::OnOk_Clicked);
}

void BuildTutorial12(GameObject& root) {
    // The four shared steps are the whole tutorial, with the texts of level 6.
    GremlinSteps(root, Script<TutorialImplementation12>(root), 6);
}

void BuildTutorial26(GameObject& root) {
    using T = TutorialImplementation26;
    T* s = Script<T>(root);
    // Three steps closed with OK, using the texts of level 12.
    for (int n = 0; n < 3; ++n) Ok(Step(root, Key(12, n)), s, &T::OnOk_Clicked);
}

void BuildTutorial38(GameObject& root) {
    using T = TutorialImplementation38;
    T* s = Script<T>(root);
    Ok(Step(root, Key(38, 0)), s, &T::OnTutorialButton_ClickedFromHumoristHouse2);
    // The second step alone goes to Stage5Button; the other three share one handler.
    Ok(Step(root, Key(38, 1)), s, &T::Stage5Button);
    Ok(Step(root, Key(38, 2)), s, &T::OnTutorialButton_ClickedFromHumoristHouse2);
    Ok(Step(root, Key(38, 3)), s, &T::OnTutorialButton_ClickedFromHumoristHouse2);
}

void BuildChestTutorial(GameObject& root) {
    auto* s = Script<ChestTutorial>(root);
    Step(root, Key(16, 0));
    GameObject* follow = Step(root, Key(16, 1));
    // Laid out like the tip in GremlinSteps, but bound to ChestTutorial's own handler, so a change
    // to the tip's size or place has to be made in both.
    s->tip = Child(follow->transform(), "Tip", {0.0f, -40.0f, -2.0f});
    s->tip->AddComponent<engine::BoxCollider2D>()->SetSize(kOverSize);
    Bind(s->tip->AddComponent<toolkit::TouchItem>(), s, &ChestTutorial::OnTip_Clicked);
    s->arrow = Child(s->tip->transform(), "Arrow", {0.0f, 0.0f, -1.0f});
    frame::Picture(s->arrow.Get(), "tutorial_arrow", {60.0f, 80.0f});
    Ok(Step(root, Key(16, 2)), s, &ChestTutorial::OnOk_Clicked);
}

// ---- the story dialog ----

void BuildLevelDialog(GameObject& root) {
    auto* dialog = root.AddComponent<DialogImplementation01>();
    GameObject* page = Child(root.transform(), "Page", {});
    // The speakers' places are set in the panel's own units, which the panel scales to the
    // screen.
    GameObject* panel = Child(page->transform(), "SpeechPanel", {0.0f, -170.0f, 0.0f});
    // At a scale of 0.6 the frame of 1700 by 420 appears as 1020 by 252, and the figure set at x =
    // -428 stands about 257 left of the centre.
    panel->transform()->SetLocalScale({kDialogScale, kDialogScale, 1.0f});
    frame::Panel(panel, "dialog_frame", {1700.0f, 420.0f});
    // Child 0 the figure, 1 the name, 5 the line; 2 to 4 the frame's trim.
    GameObject* figure = Child(panel->transform(), "Figure", {-428.0f, 0.0f, -2.0f});
    dialog->CharSprite = frame::Picture(figure, "worker", {220.0f, 300.0f}, frame::kWhite,
                                        frame::Collection("figures"));
    GameObject* name =
        KeyLabel(panel->transform(), "Name", "Worker", {-459.0f, 126.0f, -2.0f}, 300.0f)
            ->gameObject();
    dialog->CharTittle = name->GetComponent<LocalizationItem>();
    // These objects are empty, but they take up places 2 to 4. Removing one would shift the line
    // away from index 5.
    for (const char* trim : {"TrimTop", "TrimBottom", "TrimSide"}) {
        Child(panel->transform(), trim, {0.0f, 0.0f, -1.0f});
    }
    // Divided by the panel's scale so that the line appears at size 22: it is set at about 36.7
    // and shrunk by 0.6.
    KeyLabel(panel->transform(), "Line", "", {-89.79f, -7.0f, -2.0f}, 900.0f)
        ->SetFontSize(kTextSize / kDialogScale);
    dialog->dialogPanels = {panel};
    // Off until it has a line to say.
    panel->SetActive(false);
    dialog->localizationItem = name->GetComponent<LocalizationItem>();
    // Taps anywhere go on to the next line; it lies behind the panel's own parts.
    GameObject* zone = Child(page->transform(), "ClickZone", {0.0f, 0.0f, 5.0f});
    // Reaches 2000 units from the page's centre in every direction, so it does not depend on the
    // screen's shape.
    zone->AddComponent<engine::BoxCollider2D>()->SetSize({4000.0f, 4000.0f});
    auto* item = zone->AddComponent<toolkit::TouchItem>();
    item->OnClick.Add(dialog, &DialogImplementation01::Next);
    // Off together with the panel; left on, it would lie over the level while nobody is speaking.
    zone->SetActive(false);
    dialog->clickZONE = zone;
}

void Register(const std::string& name, engine::Templates::Builder builder) {
    // The builder is captured by copy because the lambda is kept after this call returns. The
    // layer is set after the builder has run, when all the parts exist.
    engine::Templates::Register(name, [builder](GameObject& root) {
        builder(root);
        SetLayer(&root);
    });
}

}  // namespace

// Hands over builders under the names the templates are asked for by. The building is done when a
// builder is called with a root, so lookups such as the resources bar see the scene of that
// moment.
void RegisterTutorialTemplates() {
    Register("Tutorial01", BuildTutorial01);
    Register("Tutorial02", BuildTutorial02);
    Register("Tutorial03", BuildTutorial03);
    Register("Tutorial04", BuildTutorial04);
    Register("Tutorial05", BuildTutorial05);
    Register("Tutorial06", BuildTutorial06);
    Register("Tutorial07", BuildTutorial07);
    Register("Tutorial08", BuildTutorial08);
    Register("TutorialMarket", BuildMarketTutorial);
    Register("Tutorial09", BuildTutorial09);
    Register("Tutorial10", BuildTutorial10);
    Register("Tutorial12", BuildTutorial12);
    // BuildBoostTutorial also needs the level, so a lambda supplies it and fits the call to a
    // builder that takes just the root.
    Register("Tutorial14",
             [](GameObject& root) { BuildBoostTutorial<TutorialImplementation14>(root, 14); });
    Register("Tutorial19",
             [](GameObject& root) { BuildBoostTutorial<TutorialImplementation19>(root, 19); });
    Register("Tutorial22",
             [](GameObject& root) { BuildBoostTutorial<TutorialImplementation22>(root, 22); });
    Register("Tutorial26", BuildTutorial26);
    Register("Tutorial38", BuildTutorial38);
    Register("ChestTutorial", BuildChestTutorial);
    Register("LevelDialog", BuildLevelDialog);
}

}  // namespace game
