// The preference store: a few typed values kept in "prefs.txt" in the save folder.
// Every change is written at once, atomically; a damaged file is moved aside and the store
// starts empty, with a warning in the log.
#pragma once

#include <string>

namespace engine {

class Prefs {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store now (changes are written anyway; kept for callers that ask for it).
    static void Save();
    // Forgets what is in memory; the next access reads the save folder's file again.
    static void Reload();
};

}  // namespace engine
