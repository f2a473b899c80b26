// Analytics reports of the level flow. For now they are only recorded; the consent and the local
// sink come with the front end.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

class AnalyticsManager {
public:
    static void LevelStarted(int levelNumber) { sent_.emplace_back("LevelStarted", levelNumber); }
    static void LevelRestarted(int levelNumber) {
        sent_.emplace_back("LevelRestarted", levelNumber);
    }
    // An event by name alone (the level camera's first zoom).
    static void SendEvent(const std::string& name) { sent_.emplace_back(name, 0); }
    static const std::vector<std::pair<std::string, int>>& Sent() { return sent_; }
    static void ResetRecord() { sent_.clear(); }

private:
    static inline std::vector<std::pair<std::string, int>> sent_;
};

}  // namespace game
