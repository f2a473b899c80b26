/*
 * Loads the packaged key and value lines into a map and answers lookups from it. The first I()
 * runs Reload(), which fills a new object before it replaces the stored one. That replacement
 * destroys the old object, so a reference from I() must not be kept across a Reload().
 */
#include "game/data/LinkSettings.h"

#include <memory>
#include <set>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/data/TextParsing.h"

namespace game {

namespace {

std::unique_ptr<LinkSettings>& Stored() {
    static std::unique_ptr<LinkSettings> stored;
    return stored;
}

}  // namespace

const LinkSettings& LinkSettings::I() {
    if (!Stored()) Reload();
    return *Stored();
}

void LinkSettings::Reload() {
    auto s = std::make_unique<LinkSettings>();
    const auto path = engine::Paths::FindData(std::string(kFile));
    if (const auto text = engine::Files::ReadAll(path)) {
        s->Parse(*text);
    } else {
        engine::Log::Warning("No " + path.string() + "; store and service links open nothing");
    }
    Stored() = std::move(s);
}

void LinkSettings::Parse(std::string_view text) {
    text = text::WithoutByteOrderMark(text);
    text::ForEachLine(text, [&](std::string_view line, int) {
        line = text::Trim(line);
        if (line.empty() || line.front() == '#') return;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) return;
        // The line is split at its first "=", so "a = b=c" stores "b=c" under "a". A key given
        // again replaces the earlier value.
        values_[std::string(text::Trim(line.substr(0, eq)))] =
            std::string(text::Trim(line.substr(eq + 1)));
    });
}

std::string LinkSettings::Get(const std::string& key) const {
    if (const auto it = values_.find(key); it != values_.end()) return it->second;
    static std::set<std::string> reported;
    if (reported.insert(key).second) {
        engine::Log::Warning("The link settings have no " + key + "; it opens nothing");
    }
    return {};
}

}  // namespace game
