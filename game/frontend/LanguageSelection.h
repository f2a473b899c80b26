// The language choice: a manager that applies and remembers the chosen language, a panel of flag
// buttons, one per language the edition ships, and the button that opens the panel showing the
// current language's flag. The choice lives in the preference store, not in the save file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Locales.h"
#include "engine/Ref.h"
#include "game/gui/SpriteButton.h"
#include "toolkit/Sprite.h"

namespace game {

class EditionsLocalizationManager;

// A flag button's template as the scene refers to it: the template's name and what it sets on the
// button it builds, readable without building one.
struct LocalizationChangeButtonTemplate {
    std::string templateName;
    engine::Locale currentLocale;
    std::string normalSprite;
};

class LocalizationGroup {
public:
    LocalizationGroup(engine::Locale locale,
                      LocalizationChangeButtonTemplate localizationChangeButton,
                      engine::SystemLanguage systemLanguage)
        : _locale(std::move(locale)),
          _localizationChangeButton(std::move(localizationChangeButton)),
          _systemLanguage(systemLanguage) {}

    const engine::Locale& locale() const { return _locale; }
    const LocalizationChangeButtonTemplate& LocalizationChangeButton() const {
        return _localizationChangeButton;
    }
    engine::SystemLanguage SystemLanguage() const { return _systemLanguage; }

private:
    engine::Locale _locale;
    LocalizationChangeButtonTemplate _localizationChangeButton;
    engine::SystemLanguage _systemLanguage;
};

class EditionsLocalizationManager : public engine::Behaviour {
public:
    static constexpr const char* kSavedLocale = "saved locale";
    static constexpr const char* kSavedLanguage = "saved language";
    static constexpr const char* kSavedSystemLanguage = "saved system language";

    std::string _localizationDefine = "UNDEFINED";
    std::string _previousLocalizationDefine;
    // A language whose locale is unset is never offered.
    std::optional<engine::Locale> _englishLocale, _frenchLocale, _germanLocale, _russianLocale,
        _dutchLocale, _polishLocale, _czechLocale;
    LocalizationChangeButtonTemplate _englishButton, _frenchButton, _germanButton, _russianButton,
        _dutchButton, _czechButton, _polishButton;
    std::vector<LocalizationGroup> _localizationGroups;
    bool _haveEnglish = false, _haveFrench = false, _haveGerman = false, _haveRussian = false,
         _haveDutch = false, _haveCzech = false, _havePolish = false;
    engine::Event<> OnChangeLocale;

    const std::vector<LocalizationGroup>& LocalizationGroups() const { return _localizationGroups; }
    std::optional<engine::Locale> ActiveLocale() const;
    void SetActiveLocale(const engine::Locale& locale);
    // Always a language's identifier code ("en"); English when none is stored.
    std::string ActiveLanguage() const;
    void SetActiveLanguage(const std::string& language);
    // A stored code that no offered language has reads as English.
    engine::SystemLanguage ActiveSystemLanguage() const;
    void SetActiveSystemLanguage(engine::SystemLanguage language);

    // Selects the locale, stores the choice, loads its string table and raises OnChangeLocale.
    void SetLocale(const engine::Locale& locale, const std::string& language,
                   engine::SystemLanguage systemLanguage);

    // Loads the stored language's texts ahead of the manager's start, for a scene that lays out
    // its texts before its objects wake: so it is built once, in the player's language.
    static void LoadStoredLanguage();

    // The group of a locale or of a language code; null when none is offered.
    const LocalizationGroup* GroupOf(const engine::Locale& locale) const;
    const LocalizationGroup* GroupOf(engine::SystemLanguage language) const;

    // The preparation step: finds which packaged language folders the edition ships, then
    // rebuilds the offered languages from them (English is never removed). The scene builder
    // runs it once the locales and button templates are set.
    void FindLocalizationTemplate();
    void RebuildGroups();

protected:
    void Start() override;

private:
    void CheckQuillorFolders();
    void CheckSaverneFolders();
};

class LocalizationChangeButton : public engine::Behaviour {
public:
    engine::Ref<toolkit::Sprite> _buttonImage;
    engine::Ref<engine::GameObject> _selectedLocaleObject;
    engine::Locale _currentLocale;
    engine::SystemLanguage _currentSystemLanguage = engine::SystemLanguage::English;
    std::string _normalSprite;
    engine::Ref<SpriteButton> _button;
    engine::Ref<EditionsLocalizationManager> _editionsLocalizationManager;

    const engine::Locale& CurrentLocale() const { return _currentLocale; }
    const std::string& NormalSprite() const { return _normalSprite; }
    SpriteButton* Button() const { return _button.Get(); }

    void SetDataOnInstantiate(engine::SystemLanguage systemLanguage);
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateSelected();
};

class LocalizationPanel : public engine::Behaviour {
public:
    engine::Ref<EditionsLocalizationManager> _editionsLocalizationManager;
    // Where the flag buttons go, one row after another.
    int columns = 4;
    engine::Vector2 spacing{150.0f, 110.0f};
    engine::Vector3 firstButton{-225.0f, 60.0f, -1.0f};

protected:
    void Awake() override;
};

class OpenLocalizationPanelButton : public engine::Behaviour {
public:
    engine::Ref<toolkit::Sprite> _buttonImage;
    engine::Ref<LocalizationPanel> _localizationPanel;
    engine::Ref<SpriteButton> _button;
    engine::Ref<EditionsLocalizationManager> _editionsLocalizationManager;

    void UpdateLocaleImage();
    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override { UpdateLocaleImage(); }
    void OnDestroy() override;
};

// Builds its scene again when another string table is loaded, so every text the scene laid out
// shows in the new language at once.
class ReloadSceneOnLanguageChange : public engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Changed();
    std::string builtWith_;
};

}  // namespace game
