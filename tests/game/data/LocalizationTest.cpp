/*
 * Checks localization in three layers: the parser that turns table lines into keys and shown text,
 * the manager that chooses a table for a language and tells listeners, and the label component
 * that follows those switches. Parsing, file paths and scale limits are tested as plain functions.
 * The rest uses the LocalizationFiles fixture, which writes small tables into a temporary data
 * folder and then starts a headless engine, because the manager is shared by the whole app and
 * needs a new run to start clean. Load order matters in these tests, since each successful load
 * replaces the table before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Paths.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/data/LocalizationManager.h"
#include "support/TempDir.h"
#include "toolkit/TextMesh.h"

namespace game {
namespace {

using L = engine::SystemLanguage;

// The marker for an absent key keeps it apart from a key whose value is empty, which some cases
// expect.
std::string Lookup(const LocalizationManager::Table& table, const std::string& key) {
    const auto it = table.find(key);
    return it == table.end() ? "<missing>" : it->second;
}

// Each case is a single line that must give a single entry. The first comma ends the key, later
// ones belong to the value; at signs vanish from keys, outer quotes are removed and doubled quotes
// become one.
TEST(StringTable, Format) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;
    };
    // In the gradient cases the number of lines picks the first colour code and each further line
    // takes the next one: one line gets ^1, two get ^2 and ^3, three get ^4 to ^6, four get ^4 to
    // ^7. The tag colours the whole value even when it stands in a later line, as in grad3. Colour
    // tags turn into codes up to 8; color9 stays as text.
    const Case cases[] = {
        {"plain,Hello", "plain", "Hello"},
        {"cr,Hello\r", "cr", "Hello"},
        {"commas,one, two, three", "commas", "one, two, three"},
        {"k@e@y,x", "key", "x"},
        {"quoted,\"Say \"\"hi\"\", friend\"", "quoted", "Say \"hi\", friend"},
        {"quotedcr,\"a, b\"\r", "quotedcr", "a, b"},
        {"lonequote,\"", "lonequote", ""},
        {"br,one<br>two", "br", "one\ntwo"},
        {"grad1,<gradient>Title", "grad1", "^1Title"},
        {"grad2,<gradient>a<br>b", "grad2", "^2a\n^3b"},
        {"grad3,a<br><gradient>b<br>c", "grad3", "^4a\n^5b\n^6c"},
        {"grad4,<gradient>a<br>b<br>c<br>d", "grad4", "^4a\n^5b\n^6c\n^7d"},
        {"color,<color3>red<color0> and <color8>", "color", "^3red^0 and ^8"},
        {"nine,<color9>", "nine", "<color9>"},
        {"at,@closed@", "at", "closed"},
        {"empty,", "empty", ""},
        {"\xEF\xBB\xBF"
         "bom,first key",
         "bom", "first key"},
        {"\xEF\xBB\xBF@bom@,first key", "bom", "first key"},
    };
    for (const Case& c : cases) {
        const auto table = LocalizationManager::ParseStringTable(c.line);
        EXPECT_EQ(Lookup(table, c.key), c.value) << c.line;
        EXPECT_EQ(table.size(), 1u) << c.line;
    }
}

TEST(StringTable, LinesWithoutKeyAreSkippedAndTheFirstKeyWins) {
    engine::LogCapture log;
    const auto table = LocalizationManager::ParseStringTable(
        "no comma here\n,no key\na,first\na,second\nb,last\n@a,third");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(Lookup(table, "a"), "first");
    EXPECT_EQ(Lookup(table, "b"), "last");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "key a"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "line 4:"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "line 6:"), 1);
    // Two entries in total means the two lines without a key were skipped without a message.
    EXPECT_EQ(log.Entries().size(), 2u);
}

// A value that opens with an at sign runs to the next one, across line breaks. The first line
// loses its carriage return while the later ones keep theirs, hence the mixed line ends in the
// expected text.
TEST(StringTable, AtSignValuesRunOverTheFollowingLines) {
    const auto table = LocalizationManager::ParseStringTable(
        "long,@First line\r\nsecond, with comma\r\nlast@\r\nafter,ok\r\n");
    EXPECT_EQ(Lookup(table, "long"), "First line\nsecond, with comma\r\nlast");
    // The continued lines are read again as lines of their own.
    EXPECT_EQ(Lookup(table, "second"), " with comma");
    EXPECT_EQ(Lookup(table, "after"), "ok");
    // Without a closing sign the value runs to the end of the text.
    const auto open = LocalizationManager::ParseStringTable("open,@never closed\nmore");
    EXPECT_EQ(Lookup(open, "open"), "never closed\nmore");
}

// With the flag set even a short text gets the 0.45 scale. Without it the length decides: up to 45
// characters no scale, 46 to 65 the 0.40 one, from 66 on the 0.37 one.
TEST(LocalizationItem, CollectionMenuScale) {
    EXPECT_EQ(LocalizationItem::CollectionMenuScale(true, "short"), 0.4522807f);
    EXPECT_EQ(LocalizationItem::CollectionMenuScale(false, std::string(46, 'a')), 0.4022807f);
    EXPECT_EQ(LocalizationItem::CollectionMenuScale(false, std::string(45, 'a')), std::nullopt);
    EXPECT_EQ(LocalizationItem::CollectionMenuScale(false, std::string(66, 'a')), 0.3722807f);
    EXPECT_EQ(LocalizationItem::CollectionMenuScale(false, std::string(65, 'a')), 0.4022807f);
    std::string cyrillic;
    // Each round adds one two-byte letter. Counting bytes would give 92 and choose the scale for
    // 66 and more.
    for (int i = 0; i < 46; ++i) cyrillic += "\xd0\x96";  // counted in characters, not bytes
    EXPECT_EQ(LocalizationItem::CollectionMenuScale(false, cyrillic), 0.4022807f);
}

TEST(LocalizationManager, WithoutARunningEngineKeysShowThemselves) {
    EXPECT_EQ(LocalizationManager::GetLocalizedString("hello"), "hello");
    EXPECT_FALSE(LocalizationManager::KeyEnabled("hello"));
}

// Five languages have a folder of their own; those without one, such as Japanese, get the English
// path. The Czech folder ends in cz, not in the ISO language code cs.
TEST(LocalizationManager, LanguageFiles) {
    EXPECT_EQ(LocalizationManager::TablePathFor(L::Czech), "Localization_cz/string_table.csv");
    EXPECT_EQ(LocalizationManager::TablePathFor(L::French), "Localization_fr/string_table.csv");
    EXPECT_EQ(LocalizationManager::TablePathFor(L::German), "Localization_de/string_table.csv");
    EXPECT_EQ(LocalizationManager::TablePathFor(L::Polish), "Localization_pl/string_table.csv");
    EXPECT_EQ(LocalizationManager::TablePathFor(L::Russian), "Localization_ru/string_table.csv");
    EXPECT_EQ(LocalizationManager::TablePathFor(L::English), "Localization_en/string_table.csv");
    EXPECT_EQ(LocalizationManager::TablePathFor(L::Japanese), "Localization_en/string_table.csv");
    EXPECT_EQ(LocalizationManager::TablePathFor(L::Unknown), "Localization_en/string_table.csv");
}

class LocalizationFiles : public ::testing::Test {
protected:
    // The German table lacks game_hnt_market on purpose. Files and data folder must be in place
    // before the engine starts, so that whatever the manager loads comes from them.
    void SetUp() override {
        Write("Localization_en/string_table.csv", "hello,Hello\ngame_hnt_market,Market\n");
        Write("Localization_de/string_table.csv", "hello,Hallo\n");
        engine::Paths::SetDataFolder(folder.path());
        app.emplace(0.1);  // a new run: the app-wide manager starts afresh
    }
    // Undoes SetUp in reverse: the engine ends while the data folder is still set. The temporary
    // folder is a member and outlives both steps.
    void TearDown() override {
        app.reset();
        engine::Paths::ResetOverrides();
    }
    // Replaces a file that already exists, which lets a test swap a table before loading it.
    // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
    // statement, so the file is complete on return.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    testsupport::TempDir folder;
    // Optional, so that SetUp and TearDown decide when the run begins and ends.
    std::optional<engine::HeadlessEngine> app;
};

TEST_F(LocalizationFiles, SwitchingLanguageReloadsAndTellsListeners) {
    LocalizationManager& m = *LocalizationManager::I();
    int changes = 0;
    m.OnLocalizationChanged.Add([&changes] { ++changes; });
    m.LoadLocalization(L::English);
    EXPECT_EQ(LocalizationManager::GetLocalizedString("hello"), "Hello");
    EXPECT_EQ(m.CurrentLanguage(), L::English);
    m.LoadLocalization(L::German);
    EXPECT_EQ(LocalizationManager::GetLocalizedString("hello"), "Hallo");
    // The English table loaded before has this key and the German one does not. Seeing the key
    // itself proves that a load replaces the table and does not merge into it.
    EXPECT_EQ(LocalizationManager::GetLocalizedString("game_hnt_market"), "game_hnt_market");
    EXPECT_EQ(m.CurrentLanguage(), L::German);
    EXPECT_EQ(m.localizationFilesPath, "Localization_de/string_table.csv");
    EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationFiles, FailedLoadKeepsThePreviousTable) {
    LocalizationManager& m = *LocalizationManager::I();
    m.LoadLocalization(L::English);
    // The English text is already in memory; removing its file takes away only the fallback for
    // the next load.
    std::filesystem::remove(folder / "Localization_en/string_table.csv");
    int changes = 0;
    m.OnLocalizationChanged.Add([&changes] { ++changes; });
    engine::LogCapture log;
    m.LoadLocalization(L::French);  // no French table, and now no English one either
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Localization_fr/string_table.csv"), 1);
    // Text, language and path all stay as they were, and listeners hear nothing, because no new
    // table came in.
    EXPECT_EQ(LocalizationManager::GetLocalizedString("hello"), "Hello");
    EXPECT_EQ(m.CurrentLanguage(), L::English);
    EXPECT_EQ(m.localizationFilesPath, "Localization_en/string_table.csv");
    EXPECT_EQ(changes, 0);
}

// A language whose table is missing shows English, not the language chosen before it.
TEST_F(LocalizationFiles, AMissingTableShowsEnglish) {
    LocalizationManager& m = *LocalizationManager::I();
    m.LoadLocalization(L::German);
    ASSERT_EQ(LocalizationManager::GetLocalizedString("hello"), "Hallo");
    int changes = 0;
    m.OnLocalizationChanged.Add([&changes] { ++changes; });
    engine::LogCapture log;
    m.LoadLocalization(L::Polish);  // no Polish table
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "English is shown"), 1);
    EXPECT_EQ(LocalizationManager::GetLocalizedString("hello"), "Hello");
    // The path names the file that was read, while the current language below is the one asked
    // for. The switch still counts as a change.
    EXPECT_EQ(m.localizationFilesPath, "Localization_en/string_table.csv");
    EXPECT_EQ(m.CurrentLanguage(), L::Polish);
    EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationFiles, MissingKeysShowThemselves) {
    LocalizationManager::I()->LoadLocalization(L::English);
    EXPECT_EQ(LocalizationManager::GetLocalizedString("no_such_key"), "no_such_key");
    EXPECT_EQ(LocalizationManager::GetLocalizedString(""), "");
    EXPECT_EQ(LocalizationManager::GetCharacterInfo("hello"), "hello");
    EXPECT_TRUE(LocalizationManager::KeyEnabled("hello"));
    // Part of a key is enough: "hnt_mar" lies inside game_hnt_market.
    EXPECT_TRUE(LocalizationManager::KeyEnabled("hnt_mar"));
    EXPECT_FALSE(LocalizationManager::KeyEnabled("goodbye"));
}

TEST_F(LocalizationFiles, LabelsFollowLanguageSwitches) {
    LocalizationManager::I()->LoadLocalization(L::English);
    auto* label = engine::GameObject::Create("label")->AddComponent<LocalizationItem>();
    label->ChangeText("hello");
    EXPECT_EQ(label->shownText, "Hello");
    EXPECT_EQ(label->GetCharacterInfo("game_hnt_market"), "Market");
    EXPECT_TRUE(label->KeyEnabled("hel"));

    // ChangeText is not called again, so the label has to refresh through the change event alone.
    LocalizationManager::I()->LoadLocalization(L::German);
    EXPECT_EQ(label->shownText, "Hallo");

    label->gameObject()->SetActive(false);
    LocalizationManager::I()->LoadLocalization(L::English);
    label->gameObject()->SetActive(true);  // enabling reads the current table
    EXPECT_EQ(label->shownText, "Hello");

    engine::DestroyImmediate(label->gameObject());
    LocalizationManager::I()->LoadLocalization(L::German);  // no call into the destroyed label
}

// The text mesh on the item's object shows the key's text, follows switches and takes the
// collection menu's scale.
TEST_F(LocalizationFiles, DrivesTheTextMeshOnItsObject) {
    // Must be written before the German load below. Its 50 characters fall in the 46 to 65 band.
    Write("Localization_de/string_table.csv", "hello,Hallo\nlong," + std::string(50, 'x') + "\n");
    LocalizationManager::I()->LoadLocalization(L::English);
    engine::GameObject* go = engine::GameObject::Create("label");
    auto* mesh = go->AddComponent<toolkit::TextMesh>();
    // A scale that no rule produces, so an untouched mesh can be told from a rescaled one.
    mesh->SetScale({0.7f, 0.7f, 1.0f});
    auto* label = go->AddComponent<LocalizationItem>();
    label->ChangeText("hello");
    EXPECT_EQ(mesh->text(), "Hello");
    LocalizationManager::I()->LoadLocalization(L::German);
    EXPECT_EQ(mesh->text(), "Hallo");

    // No table has this key, so it shows itself, and its 20 characters are too few to scale.
    label->ChangeText("short_in_every_table");
    label->ChangeTextCollectionMenu(false);  // short: the scale stays
    EXPECT_EQ(mesh->scale().x, 0.7f);
    label->ChangeText("long");
    label->ChangeTextCollectionMenu(false);
    EXPECT_EQ(mesh->scale().x, 0.4022807f);
    EXPECT_EQ(mesh->scale().y, 0.4022807f);
    // Applying a scale sets z to 0, although it was 1 before.
    EXPECT_EQ(mesh->scale().z, 0.0f);
    label->ChangeTextCollectionMenu(true);
    EXPECT_EQ(mesh->scale().x, 0.4522807f);
    EXPECT_EQ(mesh->text(), std::string(50, 'x'));
}

TEST_F(LocalizationFiles, CollectionMenuScalesLongTexts) {
    Write("Localization_en/string_table.csv", "long," + std::string(50, 'x') + "\nshort,tiny\n");
    LocalizationManager::I()->LoadLocalization(L::English);
    auto* label = engine::GameObject::Create("label")->AddComponent<LocalizationItem>();
    // Set directly, without ChangeText, so the call below must look the text up itself. The length
    // that counts is the text's: the key "long" has 4 characters, its text 50.
    label->stringId = "short";
    label->ChangeTextCollectionMenu(false);
    EXPECT_EQ(label->textScale, std::nullopt);
    label->stringId = "long";
    label->ChangeTextCollectionMenu(false);
    EXPECT_EQ(label->textScale, 0.4022807f);
    label->ChangeTextCollectionMenu(true);
    EXPECT_EQ(label->textScale, 0.4522807f);
}

TEST_F(LocalizationFiles, FirstUseLoadsTheSystemLanguageWithoutAnEvent) {
    // The variable has to be set before the first lookup, which triggers the load, and is removed
    // afterwards so that later tests do not see it.
    setenv("GAME_LANGUAGE", "de", 1);
    EXPECT_EQ(LocalizationManager::GetLocalizedString("hello"), "Hallo");
    unsetenv("GAME_LANGUAGE");
    // This implicit load does not record a language: the manager still reports the enum's zero
    // value while showing German text.
    EXPECT_EQ(LocalizationManager::I()->CurrentLanguage(), static_cast<L>(0));
}

}  // namespace
}  // namespace game
