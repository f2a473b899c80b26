// The addresses and keys of the stores, the publisher's pages, the feedback mail and the
// services, read from the packaged "Config/links.txt" ("key=value" lines, "#" starts a comment)
// so that none of them is written into the game itself. A missing file or key gives an empty
// value, with a message in the log, and an empty address opens nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

class LinkSettings {
public:
    static constexpr std::string_view kFile = "Config/links.txt";

    // The keys the game reads.
    static constexpr const char* kPublisherPage = "publisher_page";
    static constexpr const char* kStorePage = "store_page";
    static constexpr const char* kFeedbackMail = "feedback_mail";
    static constexpr const char* kTermsPage = "terms_page";
    static constexpr const char* kPrivacyPage = "privacy_page";
    static constexpr const char* kAnalyticsPrivacyPage = "analytics_privacy_page";
    static constexpr const char* kAdKeyAndroid = "ad_key_android";
    static constexpr const char* kAdKeyIos = "ad_key_ios";
    static constexpr const char* kOtherGamesAndroid = "other_games_android";
    static constexpr const char* kOtherGamesIos = "other_games_ios";
    static constexpr const char* kOtherGamesMac = "other_games_mac";
    static constexpr const char* kRateAndroid = "rate_page_android";
    static constexpr const char* kRateIos = "rate_page_ios";
    static constexpr const char* kRateMac = "rate_page_mac";

    // The packaged file, read on first use.
    static const LinkSettings& I();
    // Reads the packaged file again (tests change the data folder).
    static void Reload();

    void Parse(std::string_view text);
    // The value, or empty (logged once per key) when the file has none.
    std::string Get(const std::string& key) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace game
