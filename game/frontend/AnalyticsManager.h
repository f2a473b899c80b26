// Analytics reports. For now they are only recorded; the consent and the local sink come with
// the front end.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

class AnalyticsManager {
public:
    // One report: the event's name and its integer parameters by name, in order.
    struct Report {
        std::string name;
        std::vector<std::pair<std::string, int>> parameters;
    };

    static void LevelStarted(int levelNumber) {
        sent_.push_back({"LevelStarted", {{"levelNumber", levelNumber}}});
    }
    static void LevelRestarted(int levelNumber) {
        sent_.push_back({"LevelRestarted", {{"levelNumber", levelNumber}}});
    }
    static void LevelCompleted(int levelNumber, int stars) {
        sent_.push_back({"LevelCompleted", {{"levelNumber", levelNumber}, {"stars", stars}}});
    }
    static void AllTrophiesWon() { sent_.push_back({"AllTrophiesWon", {}}); }
    static const std::vector<Report>& Sent() { return sent_; }
    static void ResetRecord() { sent_.clear(); }

private:
    static inline std::vector<Report> sent_;
};

// The older text events some screens still report. They reach no service; the last texts are
// kept so that what a screen reports can be seen.
class AnalyticsEvents {
public:
    static void SendEvent(const std::string& eventName) { texts_.push_back(eventName); }
    static const std::vector<std::string>& Texts() { return texts_; }
    static void ResetRecord() { texts_.clear(); }

private:
    static inline std::vector<std::string> texts_;
};

}  // namespace game
