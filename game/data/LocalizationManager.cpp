/*
 * Reads a language's string table into a map, serves text lookups from it and keeps labels in step
 * with language switches. LoadLocalization() picks the path, LoadingLocalization() reads the file
 * and ParseStringTable() builds the map, which replaces the old one only after a successful read.
 * A switch then raises OnLocalizationChanged, on which the subscribed LocalizationItem labels look
 * their keys up again and update their meshes. The static text lookups share one instance and
 * return the key itself when there is no table or no entry.
 */
#include "game/data/LocalizationManager.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/data/TextParsing.h"
#include "toolkit/TextMesh.h"

namespace game {

namespace {

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        // The search goes on behind the inserted text, so a replacement is not matched again: four
        // quotes in a row become two, not one.
        at += to.size();
    }
}

void EraseAll(std::string& s, char c) {
    std::erase(s, c);
}

// "<gradient>" colours each line of the text: the first with ^1 (one line), ^2 (two lines) or
// ^4 (three and more), each following line with the next number.
void ApplyGradient(std::string& value) {
    const size_t tag = value.find("<gradient>");
    if (tag == std::string::npos) return;
    value.erase(tag, std::string_view("<gradient>").size());
    int lines = 1;
    for (char c : value) lines += c == '\n';
    int code = lines <= 2 ? lines : 4;
    std::string out = "^" + std::to_string(code++);
    for (char c : value) {
        out += c;
        if (c == '\n') out += "^" + std::to_string(code++);
    }
    value = std::move(out);
}

size_t CodePoints(std::string_view text) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte Cyrillic
    // letter counts once.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

// The instance's table; none outside a running engine, where every key shows as itself.
static const LocalizationManager::Table* CurrentTable(bool charInfo) {
    if (!engine::Engine::Current()) return nullptr;
    const LocalizationManager* m = LocalizationManager::Instance();
    if (!m) return nullptr;
    return charInfo ? &m->localizationCharInfo() : &m->localization();
}

std::string LocalizationManager::GetLocalizedString(std::string_view id) {
    const Table* table = CurrentTable(false);
    if (!table) return std::string(id);
    const auto it = table->find(std::string(id));
    return it == table->end() ? std::string(id) : it->second;
}

bool LocalizationManager::KeyEnabled(std::string_view id) {
    const Table* table = CurrentTable(false);
    if (!table) return false;
    if (table->count(std::string(id))) return true;
    // The slow path scans the whole table for a key that contains the id. An empty id matches as
    // soon as the table has one entry.
    for (const auto& entry : *table) {
        if (entry.first.find(id) != std::string::npos) return true;
    }
    return false;
}

std::string LocalizationManager::GetCharacterInfo(std::string_view id) {
    const Table* table = CurrentTable(true);
    if (!table) return std::string(id);
    const auto it = table->find(std::string(id));
    return it == table->end() ? std::string(id) : it->second;
}

std::string LocalizationManager::TablePathFor(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::Czech:
            return "Localization_cz/string_table.csv";
        case L::French:
            return "Localization_fr/string_table.csv";
        case L::German:
            return "Localization_de/string_table.csv";
        case L::Polish:
            return "Localization_pl/string_table.csv";
        case L::Russian:
            return "Localization_ru/string_table.csv";
        default:
            return "Localization_en/string_table.csv";
    }
}

LocalizationManager::Table LocalizationManager::ParseStringTable(std::string_view text) {
    Table table;
    text = text::WithoutByteOrderMark(text);
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        ++lineNumber;
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // On a last line without a newline this is one past the end of the text, which ends the
        // loop and is why the run-on step below checks it before calling substr.
        const size_t next = end + 1;  // where the following lines begin
        start = next;

        const size_t comma = line.find(',');
        // Lines without a comma or with an empty key are skipped. The run-on lines of a multi-line
        // value pass here too, and one that holds a comma after its first character becomes an
        // entry.
        if (comma == std::string_view::npos || comma == 0) continue;
        std::string key(line.substr(0, comma));
        EraseAll(key, '@');
        std::string value(line.substr(comma + 1));
        // The carriage return has to go before the quotes are handled, because the closing quote
        // is removed simply as the last character.
        if (const size_t cr = value.find('\r'); cr != std::string::npos) value.erase(cr, 1);

        if (const size_t quote = value.find('"'); quote != std::string::npos) {
            value.erase(0, quote + 1);
            if (!value.empty()) value.pop_back();  // the closing quote
            ReplaceAll(value, "\"\"", "\"");
        }
        // Done before ApplyGradient(), which counts line breaks to choose its colours.
        ReplaceAll(value, "<br>", "\n");

        // A value opened by "@" runs on over the next lines of the file up to the closing "@";
        // those lines are still read as lines of their own.
        if (!value.empty() && value.front() == '@' && value.back() != '@') {
            const std::string_view rest =
                next < text.size() ? text.substr(next) : std::string_view();
            value += '\n';
            value += rest.substr(0, rest.find('@'));
        }
        EraseAll(value, '@');

        ApplyGradient(value);
        for (char digit = '0'; digit <= '8'; ++digit) {
            ReplaceAll(value, std::string("<color") + digit + ">", std::string("^") + digit);
        }
        // emplace may have moved the key away even when it adds nothing, so the warning takes the
        // name from the entry already there.
        if (const auto [at, added] = table.emplace(std::move(key), std::move(value)); !added) {
            engine::Log::Warning("String table line " + std::to_string(lineNumber) + ": the key " +
                                 at->first + " comes again; its first text is kept");
        }
    }
    return table;
}

void LocalizationManager::LoadLocalization() {
    localizationFilesPath = TablePathFor(engine::Application::systemLanguage());
    LoadingLocalization();
}

void LocalizationManager::LoadLocalization(engine::SystemLanguage language) {
    // Kept so that a switch in which both reads fail can put the path back next to the table it
    // belongs to.
    const std::string previousPath = localizationFilesPath;
    localizationFilesPath = TablePathFor(language);
    bool loaded = LoadingLocalization();
    // A language whose table is missing shows English rather than the language before it.
    const std::string english = TablePathFor(engine::SystemLanguage::English);
    if (!loaded && localizationFilesPath != english) {
        engine::Log::Warning("No texts for " + engine::Application::LanguageName(language) +
                             "; English is shown");
        localizationFilesPath = english;
        loaded = LoadingLocalization();
    }
    if (!loaded) {
        localizationFilesPath = previousPath;
        return;
    }
    // This is the language asked for, even when the English table stands in for it. It is set
    // before the event so that handlers read the new value.
    currentLanguage_ = language;
    OnLocalizationChanged.Raise();
}

bool LocalizationManager::LoadingLocalization() {
    const auto path = engine::Paths::DataFolder() / localizationFilesPath;
    const auto text = engine::Files::ReadAll(path);
    if (!text) {
        engine::Log::Error("String table not found: " + path.string() +
                           (localization_.empty() ? std::string("; texts show their keys")
                                                  : std::string("; the previous texts stay")));
        return false;
    }
    localization_ = ParseStringTable(*text);
    return true;
}

void LocalizationItem::Awake() {
    if (LocalizationManager* m = LocalizationManager::Instance()) {
        m->OnLocalizationChanged.Add(this, &LocalizationItem::Localize);
    }
}

// Takes back the subscription made in Awake(), so that a later switch does not call a destroyed
// label.
void LocalizationItem::OnDestroy() {
    if (LocalizationManager* m = LocalizationManager::Instance()) {
        m->OnLocalizationChanged.Remove(this, &LocalizationItem::Localize);
    }
}

void LocalizationItem::Localize() {
    shownText = LocalizationManager::GetLocalizedString(stringId);
    if (toolkit::TextMesh* mesh = gameObject()->GetComponent<toolkit::TextMesh>()) {
        mesh->SetText(shownText);
        mesh->Commit();
    }
}

void LocalizationItem::ChangeText(std::string_view locitem) {
    stringId = std::string(locitem);
    Localize();
}

void LocalizationItem::ChangeTextCollectionMenu(bool tittle) {
    // Must run first: the scale depends on the length of the text it puts in shownText.
    Localize();
    const auto scale = CollectionMenuScale(tittle, shownText);
    if (!scale) return;
    textScale = scale;
    if (toolkit::TextMesh* mesh = gameObject()->GetComponent<toolkit::TextMesh>()) {
        mesh->SetScale({*scale, *scale, 0.0f});
        mesh->Commit();
    }
}

std::optional<float> LocalizationItem::CollectionMenuScale(bool tittle, std::string_view text) {
    if (tittle) return 0.4522807f;
    const size_t length = CodePoints(text);
    // From 46 to 65 characters the text gets the middle scale, from 66 the smallest; up to 45 the
    // caller keeps the scale it had.
    if (length > 65) return 0.3722807f;
    if (length > 45) return 0.4022807f;
    return std::nullopt;
}

}  // namespace game
