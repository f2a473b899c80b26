// String tables: every text the player reads is looked up by key in the table of the current
// language; a key without a text shows as itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "game/core/Singletons.h"

namespace game {

class LocalizationManager : public vhGlobalSingletonBehaviour<LocalizationManager> {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // The text of `id` in the current table, or `id` itself. The first lookup creates the
    // app-wide instance (LocalizationManager::I()), which loads the system language's table.
    static std::string GetLocalizedString(std::string_view id);
    // True when a key equals `id` or contains it.
    static bool KeyEnabled(std::string_view id);
    // The character-info table is never filled, so this gives `id` back.
    static std::string GetCharacterInfo(std::string_view id);

    // "Localization_xx/string_table.csv" of a language (English for the languages without one).
    static std::string TablePathFor(engine::SystemLanguage language);
    // The string-table format: "key,value" lines with quoting, "@" multi-line values,
    // "<br>", "<gradient>" and "<colorN>" codes; the first line of a key wins, and a repeated key
    // is reported with its line. A byte order mark in front is dropped.
    static Table ParseStringTable(std::string_view text);

    LocalizationManager() = default;

    void DoAwake() override { LoadLocalization(); }
    // Loads the system language's table without raising OnLocalizationChanged.
    void LoadLocalization();
    // Switches to `language` and raises OnLocalizationChanged once its table is loaded. A
    // language whose table cannot be read gets the English table; when that cannot be read
    // either, the previous table and language stay.
    void LoadLocalization(engine::SystemLanguage language);

    engine::SystemLanguage CurrentLanguage() const { return currentLanguage_; }
    const Table& localization() const { return localization_; }
    const Table& localizationCharInfo() const { return localizationCharInfo_; }

    std::string localizationFilesPath = "Localization/string_table.csv";
    engine::Event<> OnLocalizationChanged;

private:
    // Reads the table at localizationFilesPath; false (table unchanged) when it cannot be read.
    bool LoadingLocalization();

    Table localization_;
    Table localizationCharInfo_;
    // Value 0 of the engine's language list until the first switch; readers treat it as English.
    engine::SystemLanguage currentLanguage_ = static_cast<engine::SystemLanguage>(0);
};

// Shows the text of a key on a label and follows language switches: subscribed while it lives,
// re-read whenever it is enabled.
class LocalizationItem : public engine::Behaviour {
public:
    std::string stringId;
    // What the label shows, and the scale the collection menu gave it; the text mesh on the
    // same object, when there is one, shows and takes them.
    std::string shownText;
    std::optional<float> textScale;

    void Localize();
    void ChangeText(std::string_view locitem);
    void ChangeText() { Localize(); }
    void ChangeTextCollectionMenu(bool tittle);
    std::string GetCharacterInfo(std::string_view locitem) const {
        return LocalizationManager::GetLocalizedString(locitem);
    }
    bool KeyEnabled(std::string_view locitem) const {
        return LocalizationManager::KeyEnabled(locitem);
    }
    // The text-mesh scale (x and y; z is 0) the collection menu gives a text of this many
    // characters; nullopt leaves the scale as it is.
    static std::optional<float> CollectionMenuScale(bool tittle, std::string_view text);

protected:
    void Awake() override;
    void OnEnable() override { Localize(); }
    void OnDestroy() override;
};

}  // namespace game
