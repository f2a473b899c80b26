/*
 * Sets up a menu's choice of language from one table of shipped languages. The table feeds both
 * the flag-button templates and the manager's fields, and the two meet through the template name,
 * which TemplateOf alone composes. The manager is filled first, then the hidden panel is tied to
 * it, and last the open button is tied to both, so the order of the three blocks matters.
 */
#include "game/scenes/LanguageChoiceLayout.h"

#include "engine/Collider2D.h"
#include "engine/Templates.h"
#include "game/gui/SpriteButton.h"
#include "game/scenes/SceneKit.h"

namespace game {

namespace {

using namespace scenekit;
using engine::GameObject;
using engine::Locale;
using engine::SystemLanguage;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr Vector2 kFlagSize{120.0f, 80.0f};
// A flag button takes the taps on its flag and on its name below it.
constexpr Vector2 kFlagButtonSize{136.0f, 120.0f};
// Moves the tap area down to take in the name: it spans y from -76 to 44, the flag -40 to 40 and
// the name line about -68 to -44.
constexpr Vector2 kFlagButtonCentre{0.0f, -16.0f};
constexpr Vector2 kPanelSize{660.0f, 420.0f};

// Each language with its locale and the name it calls itself by, which every player can find
// whatever language the menu is in.
using M = EditionsLocalizationManager;
// One row of the table. The member pointers say which of the manager's fields belong to the
// language, so one loop can fill them all in without a case for each language.
struct ShippedLanguage {
    SystemLanguage code;
    Locale locale;
    const char* ownName;
    // The manager's fields of the language.
    std::optional<Locale> M::*localeField;
    LocalizationChangeButtonTemplate M::*buttonField;
};

// A further language needs a row here, a pair of fields in the manager and a sprite named "flag_"
// plus its locale code.
const ShippedLanguage kLanguages[] = {
    {SystemLanguage::English,
     {"English (en)", "en"},
     "English",
     &M::_englishLocale,
     &M::_englishButton},
    {SystemLanguage::Dutch, {"Dutch (nl)", "nl"}, "Nederlands", &M::_dutchLocale, &M::_dutchButton},
    {SystemLanguage::French,
     {"French (fr)", "fr"},
     "Français",
     &M::_frenchLocale,
     &M::_frenchButton},
    {SystemLanguage::German,
     {"German (de)", "de"},
     "Deutsch",
     &M::_germanLocale,
     &M::_germanButton},
    {SystemLanguage::Russian,
     {"Russian (ru)", "ru"},
     "Русский",
     &M::_russianLocale,
     &M::_russianButton},
    {SystemLanguage::Czech, {"Czech (cs)", "cs"}, "Čeština", &M::_czechLocale, &M::_czechButton},
    {SystemLanguage::Polish, {"Polish (pl)", "pl"}, "Polski", &M::_polishLocale, &M::_polishButton},
};

// Gives "LanguageButton_en" and "flag_en" for the code "en". Registration and the manager both
// take the name from here; composing it separately would risk a button that finds no template.
LocalizationChangeButtonTemplate TemplateOf(const ShippedLanguage& l) {
    return {"LanguageButton_" + l.locale.code, l.locale, "flag_" + l.locale.code};
}

void BuildFlagButton(GameObject& root, const ShippedLanguage& l) {
    const std::string flag = "flag_" + l.locale.code;
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->SetSize(kFlagButtonSize);
    box->SetOffset(kFlagButtonCentre);
    root.AddComponent<toolkit::TouchItem>();
    auto* faces = root.AddComponent<SpriteButton>();
    // The four states share one flag picture and differ in tint alone, so a language needs just
    // one sprite: hover takes off a little blue, pressed darkens to 0.8 and disabled to half.
    const auto face = [&](const char* name, engine::Color tint) {
        return Picture(Child(root.transform(), name, {}), flag, kFlagSize, tint);
    };
    faces->buttonSpriteNormal = face("Normal", kWhite);
    faces->buttonSpriteHover = face("Hover", {1.0f, 1.0f, 0.9f, 1.0f});
    faces->buttonSpritePressed = face("Pressed", {0.8f, 0.8f, 0.8f, 1.0f});
    faces->buttonSpriteDisabled = face("Disabled", {0.5f, 0.5f, 0.5f, 1.0f});
    // Lies behind the flag at z = 1 and fills the whole tap area. The flag is 16 narrower, so 8
    // units of the mark show on either side of it when it is on.
    GameObject* mark =
        Child(root.transform(), "Selected", {kFlagButtonCentre.x, kFlagButtonCentre.y, 1.0f});
    Panel(mark, "panel_dark", kFlagButtonSize);
    mark->SetActive(false);
    // Centred at y = -40 - 16 = -56, just under the flag, and kept within 128 by 24 so that a long
    // name does not run past the button.
    frame::KeepInside(Label(root.transform(), "Name", l.ownName,
                            {0.0f, -kFlagSize.y * 0.5f - 16.0f, -1.0f}, 20.0f),
                      kFlagButtonSize.x - 8.0f, 24.0f);
    auto* button = root.AddComponent<LocalizationChangeButton>();
    button->_currentLocale = l.locale;
    button->_normalSprite = flag;
    button->_selectedLocaleObject = mark;
    button->_button = faces;
}

}  // namespace

void RegisterLanguageButtonTemplates() {
    for (const ShippedLanguage& l : kLanguages) {
        // The row is copied into the builder, which runs later, when a button is made from the
        // template.
        engine::Templates::Register(TemplateOf(l).templateName,
                                    [l](GameObject& root) { BuildFlagButton(root, l); });
    }
}

LanguageChoice BuildLanguageChoice(Transform* root, Vector3 openAt) {
    RegisterLanguageButtonTemplates();
    LanguageChoice choice;

    GameObject* managerObject = Child(root, "EditionsLocalizationManager", {});
    managerObject->AddComponent<ReloadSceneOnLanguageChange>();
    auto* m = managerObject->AddComponent<EditionsLocalizationManager>();
    for (const ShippedLanguage& l : kLanguages) {
        engine::Locales::AddAvailable(l.locale);
        m->*l.localeField = l.locale;
        m->*l.buttonField = TemplateOf(l);
    }
    // Both calls come after the loop, so that they run with the locale and button fields of all
    // the languages set.
    m->FindLocalizationTemplate();
    m->RebuildGroups();
    choice.manager = m;

    GameObject* panelObject = Child(root, "LocalizationPanel", {0.0f, 0.0f, -200.0f});
    // Hidden before the panel component is added, so its manager and grid values are in place
    // before it is first shown.
    panelObject->SetActive(false);
    GameObject* background = Child(panelObject->transform(), "Background", {0.0f, 0.0f, 1.0f});
    Panel(background, "panel", kPanelSize);
    // Taps on the panel stay on it.
    background->AddComponent<engine::BoxCollider2D>()->SetSize(kPanelSize);
    background->AddComponent<toolkit::TouchItem>();
    Label(panelObject->transform(), "Title", Text("language_txt_header"),
          {0.0f, kPanelSize.y * 0.5f - 40.0f, -1.0f}, 30.0f);
    auto* panel = panelObject->AddComponent<LocalizationPanel>();
    panel->_editionsLocalizationManager = m;
    panel->firstButton = {-225.0f, 80.0f, -2.0f};
    // Against flag buttons of 136 by 120 this leaves gaps of 14 across and 10 down; a smaller step
    // would make their tap areas overlap.
    panel->spacing = {150.0f, 130.0f};
    // Back just hides the panel and leaves the chosen language alone. The plain pointer is enough,
    // because the button is a child of the panel it captures.
    Button(panelObject->transform(), "ButtonBack", Text("common_btn_back"),
           {0.0f, -kPanelSize.y * 0.5f + 40.0f, -2.0f}, {200.0f, 52.0f})
        ->OnClick.Add([panelObject] { panelObject->SetActive(false); });
    choice.panel = panel;

    GameObject* open = Child(root, "ButtonLanguage", openAt);
    open->AddComponent<engine::BoxCollider2D>()->SetSize(kFlagSize);
    open->AddComponent<toolkit::TouchItem>();
    auto* faces = open->AddComponent<SpriteButton>();
    // The faces start on the English flag, and the normal one is also passed on below as the
    // button's image.
    faces->buttonSpriteNormal =
        Picture(Child(open->transform(), "Normal", {}), "flag_en", kFlagSize);
    faces->buttonSpriteHover = Picture(Child(open->transform(), "Hover", {}), "flag_en", kFlagSize);
    faces->buttonSpritePressed = Picture(Child(open->transform(), "Pressed", {}), "flag_en",
                                         kFlagSize, {0.8f, 0.8f, 0.8f, 1.0f});
    auto* openButton = open->AddComponent<OpenLocalizationPanelButton>();
    openButton->_buttonImage = faces->buttonSpriteNormal;
    openButton->_button = faces;
    openButton->_localizationPanel = panel;
    openButton->_editionsLocalizationManager = m;
    choice.openButton = openButton;
    return choice;
}

}  // namespace game
