/*
 * Chooses the game's language, remembers it and tells the buttons and the scene that show it. The
 * folders found in the game data set the language flags, RebuildGroups turns those into the
 * offered groups, and Start picks one group from the saved or detected language. Start and flag
 * clicks both end in SetLocale, which saves the choice, loads the text table and raises
 * OnChangeLocale; the buttons answer by reading the manager's state again. Groups must be in place
 * before Start or the panel's Awake runs, since both use the list as it stands. A separate
 * behaviour reloads the scene when the table's path changes.
 */
#include "game/frontend/LanguageSelection.h"

#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "game/data/LocalizationManager.h"
#include "toolkit/TouchItem.h"

namespace game {

namespace {

using engine::Locale;
using engine::Prefs;
using engine::SystemLanguage;

// The error_code overload keeps a failed lookup from throwing; it counts as not there. A folder
// passes as well as a file, unlike in PackagedFile.
bool Packaged(const std::filesystem::path& relative) {
    std::error_code ec;
    return std::filesystem::exists(engine::Paths::DataFolder() / relative, ec);
}

bool PackagedFile(const std::filesystem::path& relative) {
    std::error_code ec;
    return std::filesystem::is_regular_file(engine::Paths::DataFolder() / relative, ec);
}

EditionsLocalizationManager* FindManager() {
    return engine::FindObjectOfType<EditionsLocalizationManager>();
}

// The flag faces of a button: the normal, hover, pressed and disabled sprites.
void ShowOnFaces(SpriteButton* button, const std::string& sprite) {
    if (!button) return;
    for (toolkit::Sprite* face :
         {button->buttonSpriteNormal.Get(), button->buttonSpriteHover.Get(),
          button->buttonSpritePressed.Get(), button->buttonSpriteDisabled.Get()}) {
        if (face) face->SetSprite(sprite);
    }
}

// With no button, the owner's own object is searched. The result may be null, which Listen checks.
toolkit::TouchItem* ItemOf(engine::Behaviour* owner, SpriteButton* button) {
    engine::GameObject* go = button ? button->gameObject() : owner->gameObject();
    return go->GetComponent<toolkit::TouchItem>();
}

// A button of the language choice hears its clicks and the manager's language changes while it
// lives.
template <class T>
void Listen(T* owner, bool on, void (T::*click)(), void (T::*changed)()) {
    // Adding and removing must find the same item and use the same methods, so Awake fills in the
    // button and the manager before it calls this. Registering calls nothing by itself; the first
    // refresh comes with the next OnChangeLocale, such as the one raised by way of the manager's
    // Start.
    toolkit::TouchItem* item = ItemOf(owner, owner->_button.Get());
    EditionsLocalizationManager* m = owner->_editionsLocalizationManager.Get();
    if (on) {
        if (item) item->OnClick.Add(owner, click);
        if (m) m->OnChangeLocale.Add(owner, changed);
    } else {
        if (item) item->OnClick.Remove(owner, click);
        if (m) m->OnChangeLocale.Remove(owner, changed);
    }
}

}  // namespace

// ---- the manager ----

std::optional<Locale> EditionsLocalizationManager::ActiveLocale() const {
    // No saved key and an unmatched saved name give different answers: the first gives the
    // engine's selected locale, which need not be among the groups, the second gives nothing. The
    // search goes by name because the name is all that is stored.
    if (!Prefs::HasKey(kSavedLocale)) return engine::Locales::SelectedLocale();
    const std::string saved = Prefs::GetString(kSavedLocale);
    for (const LocalizationGroup& g : _localizationGroups) {
        if (g.LocalizationChangeButton().currentLocale.name == saved) {
            return g.LocalizationChangeButton().currentLocale;
        }
    }
    return std::nullopt;
}

void EditionsLocalizationManager::SetActiveLocale(const Locale& locale) {
    Prefs::SetString(kSavedLocale, locale.name);
    Prefs::Save();
}

// Falls back in steps: the saved language, then the active locale's code, then "en" when there is
// no active locale.
std::string EditionsLocalizationManager::ActiveLanguage() const {
    if (Prefs::HasKey(kSavedLanguage)) return Prefs::GetString(kSavedLanguage);
    if (const auto locale = ActiveLocale()) return locale->code;
    return "en";
}

void EditionsLocalizationManager::SetActiveLanguage(const std::string& language) {
    Prefs::SetString(kSavedLanguage, language);
    Prefs::Save();
}

// Until a choice is saved this is the device language, even if no group offers it. A stored number
// that matches no group reads as English, so callers do not get a value outside the offered
// languages from the prefs.
SystemLanguage EditionsLocalizationManager::ActiveSystemLanguage() const {
    if (!Prefs::HasKey(kSavedSystemLanguage)) return engine::Application::systemLanguage();
    const auto stored = static_cast<SystemLanguage>(Prefs::GetInt(kSavedSystemLanguage));
    return GroupOf(stored) ? stored : SystemLanguage::English;
}

void EditionsLocalizationManager::SetActiveSystemLanguage(SystemLanguage language) {
    Prefs::SetInt(kSavedSystemLanguage, static_cast<int>(language));
    Prefs::Save();
}

const LocalizationGroup* EditionsLocalizationManager::GroupOf(const Locale& locale) const {
    for (const LocalizationGroup& g : _localizationGroups) {
        if (g.LocalizationChangeButton().currentLocale == locale) return &g;
    }
    return nullptr;
}

const LocalizationGroup* EditionsLocalizationManager::GroupOf(SystemLanguage language) const {
    for (const LocalizationGroup& g : _localizationGroups) {
        if (g.SystemLanguage() == language) return &g;
    }
    return nullptr;
}

void EditionsLocalizationManager::Start() {
    // The stored choice rules once there is one; until then the device language does. A stored
    // locale the edition does not offer, or a device language it lacks, gives English.
    const LocalizationGroup* group = nullptr;
    // With nothing saved, ActiveLocale gives the engine's selected locale, so the device language
    // is asked only when that locale has no group. A saved locale shuts the device language out: a
    // saved Polish locale without a Polish group leads to English even on a Polish device.
    if (const auto locale = ActiveLocale()) group = GroupOf(*locale);
    if (!group && !Prefs::HasKey(kSavedLocale)) {
        group = GroupOf(engine::Application::systemLanguage());
    }
    if (!group) {
        if (Prefs::HasKey(kSavedLocale)) {
            engine::Log::Warning("The saved language \"" + Prefs::GetString(kSavedLocale) +
                                 "\" is not offered; English is used");
        }
        group = GroupOf(SystemLanguage::English);
    }
    if (!group) {
        engine::Log::Error("No languages are offered; the language choice is off");
        return;
    }
    // A language picked by default is saved here too, so from the next start it counts as the
    // stored choice and a change of device language no longer matters.
    SetLocale(group->locale(), group->locale().code, group->SystemLanguage());
}

// Loads the saved language's text table without saving anything or raising OnChangeLocale. If
// either key is absent, nothing is loaded and the choice is left to Start.
void EditionsLocalizationManager::LoadStoredLanguage() {
    if (!Prefs::HasKey(kSavedLocale) || !Prefs::HasKey(kSavedSystemLanguage)) return;
    const auto stored = static_cast<SystemLanguage>(Prefs::GetInt(kSavedSystemLanguage));
    // The number comes from the prefs and may match no enumerator, so only these languages go on
    // to the table path.
    switch (stored) {
        case SystemLanguage::Czech:
        case SystemLanguage::Dutch:
        case SystemLanguage::English:
        case SystemLanguage::French:
        case SystemLanguage::German:
        case SystemLanguage::Polish:
        case SystemLanguage::Russian:
            break;
        default:
            return;  // the manager's start says what an unknown one gives
    }
    LocalizationManager* texts = LocalizationManager::I();
    // The path of the loaded table tells its language, so a table already in place is not loaded
    // twice.
    if (texts->localizationFilesPath != LocalizationManager::TablePathFor(stored)) {
        texts->LoadLocalization(stored);
    }
}

// The order matters. Listeners read the choice back through ActiveLocale and ActiveSystemLanguage,
// which look in the prefs, so raising the event before saving would make them show the previous
// language. The three keys are written together so that name, code and number describe the same
// language.
void EditionsLocalizationManager::SetLocale(const Locale& locale, const std::string& language,
                                            SystemLanguage systemLanguage) {
    engine::Locales::SetSelectedLocale(locale);
    Prefs::SetString(kSavedLocale, locale.name);
    Prefs::SetString(kSavedLanguage, language);
    Prefs::SetInt(kSavedSystemLanguage, static_cast<int>(systemLanguage));
    Prefs::Save();
    LocalizationManager::I()->LoadLocalization(systemLanguage);
    OnChangeLocale.Raise();
}

// Tells which folder layout the game data uses and sets the language flags to match. The first
// test that passes wins: a Localization folder settles the matter even when Localization_en exists
// too. The offered groups do not change until RebuildGroups runs.
void EditionsLocalizationManager::FindLocalizationTemplate() {
    const auto found = [&](const char* name, const char* define) {
        engine::Log::Message(name);
        _localizationDefine = define;
    };
    const auto disable = [&](const char* message) {
        engine::Log::Message(message);
        _haveFrench = _haveGerman = _haveRussian = _haveDutch = false;
        _localizationDefine = "UNDEFINED";
    };
    if (Packaged("Localization")) {
        engine::Log::Message("Quillor or Saverne");
        if (PackagedFile("Localization/string_table.csv")) {
            found("Quillor", "QUILLOR");
            _haveEnglish = true;
            CheckQuillorFolders();
        } else if (Packaged("Localization/_English") || Packaged("Localization/_Default") ||
                   Packaged("Localization/English") || Packaged("Localization/Default")) {
            found("Saverne", "SAVERNE");
            _haveEnglish = true;
            CheckSaverneFolders();
        } else {
            disable("undefined template or localization folder is empty! manager is disabled");
        }
    } else if (PackagedFile("Localization_en/localization.csv")) {
        found("Ostrakin", "OSTRAKIN");
        _haveEnglish = true;
        CheckQuillorFolders();
    } else if (PackagedFile("Localization_en/string_table.csv")) {
        found("Quillor", "QUILLOR");
        _haveEnglish = true;
        CheckQuillorFolders();
    } else if (Packaged("Resources/Localization")) {
        engine::Log::Message("Venmore - glimmerdale engine?");
        if (Packaged("Resources/Localization/RuntimeData")) {
            found("Venmore - glimmerdale engine", "VENMORE");
            _haveEnglish = _haveFrench = _haveGerman = _haveRussian = _haveDutch = false;
        }
    } else {
        disable("undefined template! manager is disabled");
    }
}

// Each flag is assigned rather than only raised, so a folder that is absent clears its language.
// Czech is accepted under either of two codes.
void EditionsLocalizationManager::CheckQuillorFolders() {
    _haveEnglish = Packaged("Localization_en");
    _haveRussian = Packaged("Localization_ru");
    _haveFrench = Packaged("Localization_fr");
    _haveGerman = Packaged("Localization_de");
    _haveDutch = Packaged("Localization_nl");
    _haveCzech = Packaged("Localization_cs") || Packaged("Localization_cz");
    _havePolish = Packaged("Localization_pl");
}

// A language folder may be named with or without the leading underscore. English is not tested
// here; the caller sets it after finding an English or Default folder.
void EditionsLocalizationManager::CheckSaverneFolders() {
    const auto either = [](const char* a, const char* b) {
        return Packaged(std::filesystem::path("Localization") / a) ||
               Packaged(std::filesystem::path("Localization") / b);
    };
    _haveRussian = either("_Russian", "Russian");
    _haveFrench = either("_French", "French");
    _haveGerman = either("_German", "German");
    _haveDutch = either("_Dutch", "Dutch");
    _haveCzech = either("_Czech", "Czech");
    _havePolish = either("_Polish", "Polish");
}

// Brings the groups into line with the flags and can run again without making duplicates. With
// groups English and French, Dutch now present and French gone, Dutch is appended and French
// erased, which leaves English, Dutch. A language without a locale is passed over, neither added
// nor removed. Kept groups hold their place, so the order below is the final one only for a list
// built from empty.
void EditionsLocalizationManager::RebuildGroups() {
    struct Language {
        const std::optional<Locale>& locale;
        const LocalizationChangeButtonTemplate& button;
        SystemLanguage code;
        bool have;
    };
    const Language order[] = {
        {_englishLocale, _englishButton, SystemLanguage::English, _haveEnglish},
        {_dutchLocale, _dutchButton, SystemLanguage::Dutch, _haveDutch},
        {_frenchLocale, _frenchButton, SystemLanguage::French, _haveFrench},
        {_germanLocale, _germanButton, SystemLanguage::German, _haveGerman},
        {_russianLocale, _russianButton, SystemLanguage::Russian, _haveRussian},
        {_czechLocale, _czechButton, SystemLanguage::Czech, _haveCzech},
        {_polishLocale, _polishButton, SystemLanguage::Polish, _havePolish},
    };
    for (const Language& l : order) {
        if (!l.locale) continue;
        if (l.have) {
            if (!GroupOf(l.code)) _localizationGroups.emplace_back(*l.locale, l.button, l.code);
        } else if (l.code != SystemLanguage::English) {
            // English never gets here, so its group survives a cleared flag and Start keeps its
            // last fallback.
            for (auto it = _localizationGroups.begin(); it != _localizationGroups.end(); ++it) {
                if (it->SystemLanguage() == l.code) {
                    // Erasing invalidates the iterator, so the loop has to stop here.
                    _localizationGroups.erase(it);
                    break;
                }
            }
        }
    }
}

// ---- a flag button ----

void LocalizationChangeButton::Awake() {
    // Links that are already set are kept; the lookups fill only empty ones.
    if (!_button) _button = gameObject()->GetComponent<SpriteButton>();
    if (!_editionsLocalizationManager) _editionsLocalizationManager = FindManager();
    Listen(this, true, &LocalizationChangeButton::OnClick,
           &LocalizationChangeButton::UpdateSelected);
}

void LocalizationChangeButton::OnDestroy() {
    Listen(this, false, &LocalizationChangeButton::OnClick,
           &LocalizationChangeButton::UpdateSelected);
}

// The mark is not touched here: SetLocale raises OnChangeLocale, and UpdateSelected then switches
// it on this button and on the other listening flags.
void LocalizationChangeButton::OnClick() {
    EditionsLocalizationManager* m = _editionsLocalizationManager.Get();
    if (!m) return;
    engine::Log::Message("Language chosen: " + _currentLocale.code);
    m->SetLocale(_currentLocale, _currentLocale.code, _currentSystemLanguage);
}

void LocalizationChangeButton::UpdateSelected() {
    EditionsLocalizationManager* m = _editionsLocalizationManager.Get();
    if (engine::GameObject* mark = _selectedLocaleObject.Get(); mark && m) {
        mark->SetActive(m->ActiveSystemLanguage() == _currentSystemLanguage);
    }
}

// Only the language is handed over, so _currentLocale must already be set on the button. The mark
// is set at once because a panel may be built after the last OnChangeLocale; with no active locale
// it is off.
void LocalizationChangeButton::SetDataOnInstantiate(SystemLanguage systemLanguage) {
    _currentSystemLanguage = systemLanguage;
    EditionsLocalizationManager* m = _editionsLocalizationManager.Get();
    if (engine::GameObject* mark = _selectedLocaleObject.Get(); mark && m) {
        const auto active = m->ActiveLocale();
        mark->SetActive(active && *active == _currentLocale);
    }
}

// ---- the panel ----

void LocalizationPanel::Awake() {
    if (!_editionsLocalizationManager) _editionsLocalizationManager = FindManager();
    EditionsLocalizationManager* m = _editionsLocalizationManager.Get();
    if (!m) return;
    int index = 0;
    // Flags are made once, from the groups as they are now; a group added later gets no flag from
    // this panel.
    for (const LocalizationGroup& g : m->LocalizationGroups()) {
        engine::GameObject* copy =
            engine::Instantiate(g.LocalizationChangeButton().templateName, transform());
        if (!copy) continue;
        // With 3 columns, index 4 gives column 1 and row 1: one spacing.x along from firstButton
        // and one spacing.y down. The max keeps a column count of 0 from dividing by zero. A
        // template that yields no copy uses up no index, so the grid has no gap.
        const int col = index % std::max(columns, 1);
        const int row = index / std::max(columns, 1);
        ++index;
        copy->transform()->SetLocalPosition({firstButton.x + spacing.x * static_cast<float>(col),
                                             firstButton.y - spacing.y * static_cast<float>(row),
                                             firstButton.z});
        copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* button = copy->GetComponent<LocalizationChangeButton>()) {
            button->SetDataOnInstantiate(g.SystemLanguage());
        }
    }
}

// ---- the open button ----

void OpenLocalizationPanelButton::Awake() {
    if (!_button) _button = gameObject()->GetComponent<SpriteButton>();
    if (!_editionsLocalizationManager) _editionsLocalizationManager = FindManager();
    Listen(this, true, &OpenLocalizationPanelButton::OnClick,
           &OpenLocalizationPanelButton::UpdateLocaleImage);
}

void OpenLocalizationPanelButton::OnDestroy() {
    Listen(this, false, &OpenLocalizationPanelButton::OnClick,
           &OpenLocalizationPanelButton::UpdateLocaleImage);
}

// Shows the flag of the saved locale or, before any is saved, of the device language. When no
// group matches, the present picture stays.
void OpenLocalizationPanelButton::UpdateLocaleImage() {
    EditionsLocalizationManager* m = _editionsLocalizationManager.Get();
    if (!m) return;
    const LocalizationGroup* group = nullptr;
    if (Prefs::HasKey(EditionsLocalizationManager::kSavedLocale)) {
        if (const auto active = m->ActiveLocale()) group = m->GroupOf(*active);
    } else {
        group = m->GroupOf(engine::Application::systemLanguage());
    }
    if (!group) return;
    const std::string& flag = group->LocalizationChangeButton().normalSprite;
    if (toolkit::Sprite* image = _buttonImage.Get()) image->SetSprite(flag);
    ShowOnFaces(_button.Get(), flag);
}

void OpenLocalizationPanelButton::OnClick() {
    if (LocalizationPanel* panel = _localizationPanel.Get()) panel->gameObject()->SetActive(true);
}

// ---- the scene's texts ----

void ReloadSceneOnLanguageChange::Awake() {
    LocalizationManager* m = LocalizationManager::I();
    // Changed compares against this path to tell a new table from a repeated notice.
    builtWith_ = m->localizationFilesPath;
    m->OnLocalizationChanged.Add(this, &ReloadSceneOnLanguageChange::Changed);
}

void ReloadSceneOnLanguageChange::OnDestroy() {
    // The manager may be gone before this object, and then there is nothing to unhook from.
    if (LocalizationManager* m = LocalizationManager::Instance()) {
        m->OnLocalizationChanged.Remove(this, &ReloadSceneOnLanguageChange::Changed);
    }
}

void ReloadSceneOnLanguageChange::Changed() {
    const std::string& now = LocalizationManager::I()->localizationFilesPath;
    // SetLocale asks for a load even when the language is the same, as it does from Start. Without
    // this check a notice for the same table would reload the scene, whose Start could ask for the
    // load again, without end.
    if (now == builtWith_) return;
    // Updated before the load, so a second notice for the same table asks for no second reload.
    builtWith_ = now;
    engine::SceneManager::LoadScene(engine::SceneManager::activeSceneName());
}

}  // namespace game
