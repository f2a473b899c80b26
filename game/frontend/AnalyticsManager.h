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
    static const std::vector<std::pair<std::string, int>>& Sent() { return sent_; }
    static void ResetRecord() { sent_.clear(); }

private:
    static inline std::vector<std::pair<std::string, int>> sent_;
};

}  // namespace game
