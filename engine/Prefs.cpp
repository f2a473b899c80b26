/*
 * Keeps typed preferences in a map that mirrors prefs.txt in the save folder. Lookups and changes
 * go through Loaded, which reads the file when the store is stale or the save folder has moved,
 * and each change rewrites the whole file. A getter falls back to its default when the key is
 * missing, has another type or does not parse as a number.
 */
#include "engine/Prefs.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {

namespace {

// One line per key: a type letter (i, f, s), a tab, the escaped key, a tab, the escaped value.
struct Value {
    char type;
    // Numbers are kept as text too, and parsed on each read.
    std::string text;
};

struct Store {
    // The file the values came from; Loaded compares it with the current path to notice a new save
    // folder.
    std::filesystem::path file;
    std::map<std::string, Value> values;
    bool loaded = false;
};

Store& TheStore() {
    static Store s;
    return s;
}

// Tabs and line breaks separate fields and records in the file, so they must not appear raw; the
// backslash is escaped as well so that Unescape can tell them apart.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // A lone backslash at the end, or an unknown escape below, marks the text as damaged.
        if (++i == s.size()) return std::nullopt;
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

bool Parse(const std::string& text, std::map<std::string, Value>& values) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const auto t1 = line.find('\t');
        const auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        // The first tab must follow a single type letter. For i, tab, hp, tab, 10 the tabs are at
        // 1 and 4, so the key is the 2 characters from 2 and the value starts at 5.
        if (t1 != 1 || t2 == std::string::npos) return false;
        const char type = line[0];
        if (type != 'i' && type != 'f' && type != 's') return false;
        auto key = Unescape(line.substr(2, t2 - 2));
        auto value = Unescape(line.substr(t2 + 1));
        if (!key || !value) return false;
        // If a key occurs twice, the later line wins.
        values[*key] = {type, *value};
    }
    return true;
}

Store& Loaded() {
    Store& s = TheStore();
    const auto file = Paths::SaveFolder() / "prefs.txt";
    if (s.loaded && s.file == file) return s;
    // Marked as loaded before reading, so a missing file gives an empty store and is not looked
    // for on each access.
    s = Store{file, {}, true};
    auto text = Files::ReadAll(file);
    if (!text) return s;
    if (!Parse(*text, s.values)) {
        // Parse may have stored some lines before it failed; a damaged file is dropped as a whole.
        s.values.clear();
        auto moved = Files::MoveAside(file);
        Log::Warning("Preferences file " + file.string() + " is damaged; starting with defaults" +
                     (moved ? " (kept as " + moved->string() + ")" : ""));
    }
    return s;
}

void Write(Store& s) {
    std::string out;
    for (const auto& [key, v] : s.values) {
        out += v.type;
        out += '\t';
        out += Escape(key);
        out += '\t';
        out += Escape(v.text);
        out += '\n';
    }
    Files::WriteAtomic(s.file, out, false);
}

void Set(const std::string& key, char type, std::string text) {
    Store& s = Loaded();
    // Replaces the type along with the value: after SetInt on a key that held a string, GetString
    // returns its default.
    s.values[key] = {type, std::move(text)};
    Write(s);
}

// The pointer leads into the store's map, so use it before the next change or reload.
const Value* Find(const std::string& key, char type) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    return (it != s.values.end() && it->second.type == type) ? &it->second : nullptr;
}

}  // namespace

bool Prefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const Value* v = Find(key, 'i');
    if (v == nullptr) return defaultValue;
    int out = defaultValue;
    const auto* end = v->text.data() + v->text.size();
    // A number out of range for the type also gives the default.
    if (std::from_chars(v->text.data(), end, out).ec != std::errc()) return defaultValue;
    return out;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    const Value* v = Find(key, 'f');
    if (v == nullptr) return defaultValue;
    float out = defaultValue;
    const auto* end = v->text.data() + v->text.size();
    if (std::from_chars(v->text.data(), end, out).ec != std::errc()) return defaultValue;
    return out;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Value* v = Find(key, 's');
    return v == nullptr ? defaultValue : v->text;
}

void Prefs::SetInt(const std::string& key, int value) { Set(key, 'i', std::to_string(value)); }

void Prefs::SetFloat(const std::string& key, float value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes the shortest text that reads back as the same float, whatever the locale,
    // and adds no terminator, so r.ptr marks the end.
    Set(key, 'f', std::string(buf, r.ptr));
}

void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, 's', value); }

void Prefs::DeleteKey(const std::string& key) {
    Store& s = Loaded();
    // Deleting an unknown key leaves the file untouched.
    if (s.values.erase(key) > 0) Write(s);
}

void Prefs::DeleteAll() {
    Store& s = Loaded();
    s.values.clear();
    Write(s);
}

void Prefs::Save() { Write(Loaded()); }

// Only marks the store stale; the next access reads the file again.
void Prefs::Reload() { TheStore().loaded = false; }

}  // namespace engine
