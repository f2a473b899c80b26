// Facts about the running application: platform, product name, system language, quitting.
#pragma once

#include <string>

#include "engine/Event.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

// The engine's system-language codes; the numbers are stored in preferences, so they are fixed.
enum class SystemLanguage {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
    Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
    French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19,
    Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25,
    Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31,
    Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37,
    Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

class Application {
public:
    static RuntimePlatform Platform();
    // The product's display name and the folder name used under the user's data folder.
    static const std::string& ProductName();
    static const std::string& ProductFolderName();

    // Read from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order; GAME_LANGUAGE overrides
    // (a code such as "ru" or "de_DE.UTF-8"). A language we cannot name is Unknown.
    static SystemLanguage systemLanguage();
    static SystemLanguage LanguageFromLocale(const std::string& locale);
    static std::string LanguageName(SystemLanguage language);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool IsQuitting();
    static void ResetQuit();  // for tests that run several sessions in one process

    // Raised with true when the window gets the focus back and with false when it loses it.
    static Event<bool>& focusChanged();
    static bool isFocused();
    static void SetFocused(bool focused);  // the input pump's report; raises focusChanged
};

}  // namespace engine
