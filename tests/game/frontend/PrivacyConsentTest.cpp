// Consent is the player's own answer: "no" until Agree, stored, asked once, withdrawable, and
// the analytics file stays empty without it.
#include <fstream>

#include "FrontendTestSupport.h"
#include "engine/Opener.h"
#include "game/data/LinkSettings.h"
#include "game/frontend/PrivacyConsent.h"

namespace fronttest {
namespace {

using game::AdSdkPrivacyPopup;
using game::AdvertisingSdk;
using game::AnalyticsManager;
using game::PrivacyPolicyManager;

class PrivacyConsentTest : public FrontendTest {
protected:
    // Clears the stored answers and the SDK's state, so each test starts as a player who was never
    // asked. "Empty" is a scene with nothing in it; loading it clears away what Build made.
    PrivacyConsentTest() {
        engine::Prefs::DeleteKey(PrivacyPolicyManager::PrivacyAnsweredKey);
        engine::Prefs::DeleteKey(PrivacyPolicyManager::PrivacyAcceptedKey);
        AdvertisingSdk::Reset();
        engine::SceneManager::Register("Empty", [] {});
    }

    // A scene with the manager, the pop-up, the window and two blocked objects.
    void Build() {
        engine::GameObject* popup = engine::GameObject::Create("Popup");
        // Both windows are switched off before they get their components, so one that is active
        // later was opened by the code under test.
        popup->SetActive(false);
        popup_ = popup->AddComponent<AdSdkPrivacyPopup>();
        engine::GameObject* window = engine::GameObject::Create("Window");
        window->SetActive(false);
        window_ = window->AddComponent<game::PrivacyWindowTallowin>();
        for (const char* name : {"Play", "Bar"}) {
            blocked_.emplace_back(engine::GameObject::Create(name));
        }
        auto* m = engine::GameObject::Create("Privacy")->AddComponent<PrivacyPolicyManager>();
        // The fields are filled before the first step, because the manager acts on them while the
        // steps below run.
        m->_adSdkPopup = popup_;
        m->_privacyWindowTallowin = window_;
        for (auto& b : blocked_) m->_blockedObjects.push_back(b);
        Step(2);
    }
    // Not the opposite of Released: with one object on and the other off, both return false, so a
    // partial release fails either check.
    bool Blocked() const {
        for (const auto& b : blocked_) {
            if (b->activeSelf()) return false;
        }
        return true;
    }
    bool Released() const {
        for (const auto& b : blocked_) {
            if (!b->activeSelf()) return false;
        }
        return true;
    }
    // A file that was never created cannot be opened, so the loop does not run and the count is 0,
    // the same as for an empty file.
    std::size_t AnalyticsLines() const {
        std::ifstream in(saves / AnalyticsManager::kSinkFile);
        std::size_t n = 0;
        for (std::string line; std::getline(in, line);) ++n;
        return n;
    }

    engine::Ref<AdSdkPrivacyPopup> popup_;
    engine::Ref<game::PrivacyWindowTallowin> window_;
    std::vector<engine::Ref<engine::GameObject>> blocked_;
};

TEST_F(PrivacyConsentTest, TheAgeSetsTheFlagsAndOnlyAnAgreeGivesConsent) {
    struct Case {
        void (AdSdkPrivacyPopup::*band)(toolkit::TouchItem*);
        bool childDirected, consentFlag, doNotSell;
        bool asked;  // old enough: our window asks
    };
    // The middle band is not child-directed but still gets no consent flag and "do not sell". Only
    // the oldest band is asked further.
    const Case cases[] = {
        {&AdSdkPrivacyPopup::OnUnder13_Clicked, true, false, true, false},
        {&AdSdkPrivacyPopup::On13To15_Clicked, false, false, true, false},
        {&AdSdkPrivacyPopup::On16OrOver_Clicked, false, true, false, true},
    };
    for (const Case& c : cases) {
        engine::Prefs::DeleteKey(PrivacyPolicyManager::PrivacyAnsweredKey);
        engine::SceneManager::LoadScene("Empty");
        Step(2);
        // Build appends to this list, so without the clear the checks would still include objects
        // from the scene just left.
        blocked_.clear();
        Build();
        ASSERT_TRUE(popup_->gameObject()->activeSelf());
        EXPECT_TRUE(Blocked());
        EXPECT_FALSE(PrivacyPolicyManager::Accepted());
        (popup_.Get()->*c.band)(nullptr);
        Step();
        const auto& flags = AdvertisingSdk::State();
        EXPECT_EQ(flags.childDirected, c.childDirected);
        // The SDK's flag is separate from the player's answer: at 16 or over it is already true
        // while Accepted() is still false.
        EXPECT_EQ(flags.consent, c.consentFlag);
        EXPECT_EQ(flags.doNotSell, c.doNotSell);
        EXPECT_TRUE(AdvertisingSdk::Initialised());
        EXPECT_EQ(window_->gameObject()->activeSelf(), c.asked);
        // Until the player agrees there is no consent, whatever the age.
        EXPECT_FALSE(PrivacyPolicyManager::Accepted());
        // Below 16 there is nothing more to ask, so Play and the bar are released at once. From 16
        // they stay blocked until the second window is answered.
        EXPECT_EQ(Released(), !c.asked);
    }
}

TEST_F(PrivacyConsentTest, AgreeAndDeclineAreStoredAndAskedOnce) {
    struct Case {
        bool agree;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        // Only the "answered" key is removed. In the second round the accepted value from the
        // first is still stored as true, so Decline has to overwrite it.
        engine::Prefs::DeleteKey(PrivacyPolicyManager::PrivacyAnsweredKey);
        engine::SceneManager::LoadScene("Empty");
        Step(2);
        blocked_.clear();
        Build();
        popup_->On16OrOver_Clicked();
        Step();
        if (c.agree) {
            window_->Agree();
        } else {
            window_->Decline();
        }
        Step();
        EXPECT_TRUE(Released());
        EXPECT_FALSE(window_->gameObject()->activeSelf());
        // Reads the preferences from storage again, so the next checks do not rest on values held
        // in memory.
        engine::Prefs::Reload();
        EXPECT_EQ(PrivacyPolicyManager::Accepted(), c.agree);
        EXPECT_EQ(AnalyticsManager::IsRecording(), c.agree);

        // The next start asks nothing and releases at once.
        engine::SceneManager::LoadScene("Empty");
        Step(2);
        blocked_.clear();
        Build();
        EXPECT_FALSE(popup_->gameObject()->activeSelf());
        EXPECT_TRUE(Released());
        EXPECT_EQ(PrivacyPolicyManager::Accepted(), c.agree);
    }
}

TEST_F(PrivacyConsentTest, TheAnalyticsFileStaysEmptyWithoutConsent) {
    Build();
    AnalyticsManager::LevelStarted(1);  // not answered yet
    popup_->On16OrOver_Clicked();
    Step();
    AnalyticsManager::LevelStarted(2);  // asked, not agreed
    EXPECT_EQ(AnalyticsLines(), 0u);
    window_->Agree();
    AnalyticsManager::LevelStarted(3);
    // One line, not three: events sent before consent are dropped, not kept and written once the
    // player agrees.
    EXPECT_EQ(AnalyticsLines(), 1u);
}

TEST_F(PrivacyConsentTest, TheDataPrivacyWindowWithdrawsAndGivesConsentForGood) {
    // The answer is stored directly, so this test needs neither the pop-up nor the manager.
    PrivacyPolicyManager::StoreAnswer(true);
    auto* window =
        engine::GameObject::Create("DataPrivacy")->AddComponent<game::DataPrivacyWindow>();
    Step();
    AnalyticsManager::LevelStarted(1);
    EXPECT_EQ(AnalyticsLines(), 1u);

    window->DisableAnalytics();
    engine::Prefs::Reload();  // a later run
    EXPECT_FALSE(PrivacyPolicyManager::Accepted());
    // Announcing consent must not override the stored refusal: the event after it is dropped and
    // the count stays at 1.
    AnalyticsManager::ConsentGiven();
    AnalyticsManager::LevelStarted(2);
    EXPECT_EQ(AnalyticsLines(), 1u);

    window->EnableAnalytics();
    engine::Prefs::Reload();
    EXPECT_TRUE(PrivacyPolicyManager::Accepted());
    AnalyticsManager::LevelStarted(3);
    // The file is added to, not started again: the line from before the withdrawal plus the new
    // one make 2.
    EXPECT_EQ(AnalyticsLines(), 2u);
}

TEST_F(PrivacyConsentTest, TheLabelsLinksOpenTheirPagesAndAnUnknownOneNothing) {
    std::vector<std::string> opened;
    // The replacement keeps a real browser from opening and records the last argument, which is
    // the page. It holds a reference to the local list, so it has to be reset before the test
    // ends.
    engine::Opener::SetLauncher([&](const std::vector<std::string>& arguments) {
        opened.push_back(arguments.back());
        return true;
    });
    game::LinkSettings::Reload();
    auto* links = engine::GameObject::Create("Links")->AddComponent<game::HyperLinkTallowinOpen>();
    for (const char* id : {"url1", "url2", "url3"}) {
        auto* label = engine::GameObject::Create(id)->AddComponent<toolkit::TextMesh>();
        links->links.push_back({id, label});
    }
    struct Case {
        const char* id;
        const char* page;  // "" opens nothing
    };
    // "url3" has a label but no page, and the empty id has neither; both must open nothing.
    const Case cases[] = {
        {"url2", "https://hamlet-builders.example.org/pp"},
        {"url1", "https://hamlet-builders.example.org/tos"},
        {"url3", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so an opening left from the row before cannot pass for this one.
        opened.clear();
        links->Follow(c.id);
        if (*c.page == '\0') {
            EXPECT_TRUE(opened.empty()) << c.id;
        } else {
            EXPECT_EQ(opened, std::vector<std::string>{c.page}) << c.id;
        }
    }
    // A followed link turns grey.
    const engine::Color grey = links->links[1].label->color();
    EXPECT_FLOAT_EQ(grey.r, 0.5f);
    engine::Opener::ResetLauncher();
}

}  // namespace
}  // namespace fronttest
