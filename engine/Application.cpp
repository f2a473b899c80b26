/*
 * Answers questions about the running process from compile-time macros, environment variables and
 * a few file-level variables. For the language, systemLanguage takes one environment value, trims
 * it and passes it to LanguageFromLocale, which looks its leading letters up in kLanguages;
 * LanguageName searches the same table by enum value. Focus, quit and frame-rate state are plain
 * variables without synchronisation, so callers on several threads must do their own ordering.
 */
#include "engine/Application.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {
// Stays set once Quit has run, until ResetQuit clears it; a second session in the process would
// otherwise start out quitting.
bool g_quit = false;
bool g_focused = true;
int g_targetFrameRate = -1;

struct LanguageCode {
    const char* code;
    SystemLanguage language;
    const char* name;
};

// Codes must be lower case, because the lookup lowers its input first. Norwegian has two rows so
// that both "nb" and "no" resolve. The "zh" row serves only LanguageName, since LanguageFromLocale
// returns for Chinese before it reaches the table.
constexpr LanguageCode kLanguages[] = {
    {"af", SystemLanguage::Afrikaans, "Afrikaans"},   {"ar", SystemLanguage::Arabic, "Arabic"},
    {"eu", SystemLanguage::Basque, "Basque"},         {"be", SystemLanguage::Belarusian, "Belarusian"},
    {"bg", SystemLanguage::Bulgarian, "Bulgarian"},   {"ca", SystemLanguage::Catalan, "Catalan"},
    {"zh", SystemLanguage::Chinese, "Chinese"},       {"cs", SystemLanguage::Czech, "Czech"},
    {"da", SystemLanguage::Danish, "Danish"},         {"nl", SystemLanguage::Dutch, "Dutch"},
    {"en", SystemLanguage::English, "English"},       {"et", SystemLanguage::Estonian, "Estonian"},
    {"fo", SystemLanguage::Faroese, "Faroese"},       {"fi", SystemLanguage::Finnish, "Finnish"},
    {"fr", SystemLanguage::French, "French"},         {"de", SystemLanguage::German, "German"},
    {"el", SystemLanguage::Greek, "Greek"},           {"he", SystemLanguage::Hebrew, "Hebrew"},
    {"hu", SystemLanguage::Hungarian, "Hungarian"},   {"is", SystemLanguage::Icelandic, "Icelandic"},
    {"id", SystemLanguage::Indonesian, "Indonesian"}, {"it", SystemLanguage::Italian, "Italian"},
    {"ja", SystemLanguage::Japanese, "Japanese"},     {"ko", SystemLanguage::Korean, "Korean"},
    {"lv", SystemLanguage::Latvian, "Latvian"},       {"lt", SystemLanguage::Lithuanian, "Lithuanian"},
    {"nb", SystemLanguage::Norwegian, "Norwegian"},   {"no", SystemLanguage::Norwegian, "Norwegian"},
    {"pl", SystemLanguage::Polish, "Polish"},         {"pt", SystemLanguage::Portuguese, "Portuguese"},
    {"ro", SystemLanguage::Romanian, "Romanian"},     {"ru", SystemLanguage::Russian, "Russian"},
    {"sh", SystemLanguage::SerboCroatian, "SerboCroatian"},
    {"sk", SystemLanguage::Slovak, "Slovak"},         {"sl", SystemLanguage::Slovenian, "Slovenian"},
    {"es", SystemLanguage::Spanish, "Spanish"},       {"sv", SystemLanguage::Swedish, "Swedish"},
    {"th", SystemLanguage::Thai, "Thai"},             {"tr", SystemLanguage::Turkish, "Turkish"},
    {"uk", SystemLanguage::Ukrainian, "Ukrainian"},   {"vi", SystemLanguage::Vietnamese, "Vietnamese"},
};

// A variable set to an empty string counts as unset, so an empty LC_ALL falls through to the next
// name. The result points into the environment: copy it before anything changes the variables.
const char* FirstSet(std::initializer_list<const char*> names) {
    for (const char* n : names) {
        const char* v = std::getenv(n);
        if (v != nullptr && *v != '\0') return v;
    }
    return nullptr;
}
}  // namespace

// Decided when compiling, not at run time. Targets that match none of the macros report
// LinuxPlayer.
RuntimePlatform Application::Platform() {
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(__ANDROID__)
    return RuntimePlatform::Android;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

const std::string& Application::ProductName() {
    static const std::string name = "Hamlet Builders";
    return name;
}

const std::string& Application::ProductFolderName() {
    static const std::string name = "hamlet-builders";
    return name;
}

// Collects leading letters in lower case and stops at the first other character: "de_DE.UTF-8"
// gives "de", hence German. "POSIX" gives "posix", which matches no row, so it ends as Unknown, as
// does an empty string.
SystemLanguage Application::LanguageFromLocale(const std::string& locale) {
    // "C" and "POSIX" carry no language; everything else starts with a two-letter code.
    std::string code;
    for (char c : locale) {
        // The cast matters: passing a negative char to isalpha is undefined behaviour.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (code == "zh") {
        // The region is searched for in the whole string, because code holds only the letters
        // before the separator. "zh_TW.UTF-8" is Traditional; plain "zh" or "zh_CN" is Simplified.
        if (locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos) {
            return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    for (const auto& l : kLanguages) {
        if (code == l.code) return l.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage Application::systemLanguage() {
    // List order is priority. Only the first non-empty value is used: if it names an unknown
    // language, the later variables are not tried.
    const char* v = FirstSet({"GAME_LANGUAGE", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
    if (v == nullptr) return SystemLanguage::Unknown;
    std::string s(v);
    // LANGUAGE may list several, separated by colons: the first one counts.
    if (auto colon = s.find(':'); colon != std::string::npos) s.resize(colon);
    return LanguageFromLocale(s);
}

std::string Application::LanguageName(SystemLanguage language) {
    // The two Chinese variants have no table row, so they are named here.
    if (language == SystemLanguage::ChineseSimplified) return "ChineseSimplified";
    if (language == SystemLanguage::ChineseTraditional) return "ChineseTraditional";
    for (const auto& l : kLanguages) {
        if (l.language == language) return l.name;
    }
    return "Unknown";
}

int Application::targetFrameRate() { return g_targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { g_targetFrameRate = fps; }

Event<bool>& Application::focusChanged() {
    static Event<bool> event;
    return event;
}
bool Application::isFocused() { return g_focused; }
void Application::SetFocused(bool focused) {
    // Repeated reports of the same state raise nothing.
    if (focused == g_focused) return;
    // Stored before raising, so handlers that call isFocused see the new state.
    g_focused = focused;
    focusChanged().Raise(focused);
}

void Application::Quit() { g_quit = true; }
bool Application::IsQuitting() { return g_quit; }
void Application::ResetQuit() { g_quit = false; }

}  // namespace engine
