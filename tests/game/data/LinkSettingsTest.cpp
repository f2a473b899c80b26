// The stores' and services' addresses come from the packaged link settings, not from the code.
#include "game/data/LinkSettings.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/data/GameConsts.h"

namespace game {
namespace {

// The text mixes a byte order mark, a comment, a blank line, padding, a carriage return and a line
// without an equals sign. Only the first equals sign splits a line, so the one inside the address
// stays in the value.
TEST(LinkSettings, KeyValueLinesWithCommentsAndBlanks) {
    LinkSettings s;
    s.Parse(
        "\xEF\xBB\xBF# where links lead\n\n store_page = https://a.example/x?y=1 \r\n"
        "no equals sign here\nfeedback_mail=me@example.org\n");
    EXPECT_EQ(s.Get("store_page"), "https://a.example/x?y=1");
    EXPECT_EQ(s.Get("feedback_mail"), "me@example.org");
    engine::LogCapture log;
    // A missing key reads as empty and warns on its first lookup only, so two calls leave one
    // warning.
    EXPECT_EQ(s.Get("no_such_key"), "");
    EXPECT_EQ(s.Get("no_such_key"), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no_such_key"), 1);
}

TEST(LinkSettings, TheStoreLinksOfTheGameAreThePackagedOnes) {
    engine::Paths::SetDataFolder(GAME_CONTENT_DIR);
    // The reload must follow the folder change, or settings read earlier would still answer.
    LinkSettings::Reload();
    engine::LogCapture log;
    for (const std::string& link :
         {GameConsts::InGameConstants::RateURL_Android(),
          GameConsts::InGameConstants::RateURL_IOS(), GameConsts::InGameConstants::RateURL_MAC(),
          GameConsts::InGameConstants::OtherGamesURL_Android(),
          GameConsts::InGameConstants::OtherGamesURL_IOS(),
          GameConsts::InGameConstants::OtherGamesURL_MAC()}) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
    }
    for (const char* key : {LinkSettings::kPublisherPage, LinkSettings::kStorePage,
                            LinkSettings::kFeedbackMail, LinkSettings::kTermsPage,
                            LinkSettings::kPrivacyPage, LinkSettings::kAnalyticsPrivacyPage}) {
        EXPECT_FALSE(LinkSettings::I().Get(key).empty()) << key;
    }
    EXPECT_EQ(LinkSettings::I().Get(LinkSettings::kAdKeyAndroid).size(), 48u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
    engine::Paths::ResetOverrides();
    // Drops the packaged settings again, after the override is gone, so later tests do not inherit
    // them.
    LinkSettings::Reload();
}

}  // namespace
}  // namespace game
