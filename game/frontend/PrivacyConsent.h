// Privacy consent: asked once per installation before the objects that depend on it are used.
// The advertising service's own pop-up asks the player's age and sets its three privacy flags;
// players old enough to consent are then asked, in our own window, whether they agree to the
// game's analytics. The answer is the player's: consent is "no" until Agree is pressed, the
// answer is stored, and the data-privacy window can withdraw or give it later.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

// There is no advertising service in this edition: the pop-up is our own age question, the
// flags are kept here, and starting the service only says so in the log.
class AdvertisingSdk {
public:
    struct Flags {
        bool childDirected = false;  // COPPA
        bool consent = false;        // GDPR
        bool doNotSell = false;      // CCPA
    };
    static const Flags& State();
    static void SetFlagsForAge(int age);
    static void Initialise();
    static bool Initialised();
    static void Reset();
};

// The service's privacy pop-up: three age bands; the answer goes to whoever asked.
class AdSdkPrivacyPopup : public engine::Behaviour {
public:
    // The age each band reports: the youngest age the band's rules are decided by.
    static constexpr int kUnder13Age = 12;
    static constexpr int k13To15Age = 15;
    static constexpr int k16OrOverAge = 16;

    void Ask(std::function<void(int age)> answer);
    void OnUnder13_Clicked(toolkit::TouchItem* item = nullptr) { Answer(kUnder13Age); }
    void On13To15_Clicked(toolkit::TouchItem* item = nullptr) { Answer(k13To15Age); }
    void On16OrOver_Clicked(toolkit::TouchItem* item = nullptr) { Answer(k16OrOverAge); }

private:
    void Answer(int age);
    std::function<void(int)> answer_;
};

// The publisher-styled privacy window: Agree gives consent, Decline refuses it.
class PrivacyWindowTallowin : public engine::Behaviour {
public:
    engine::Event<> OnAccept;
    engine::Event<> OnDecline;
    void Agree(toolkit::TouchItem* item = nullptr) { OnAccept.Raise(); }
    void Decline(toolkit::TouchItem* item = nullptr) { OnDecline.Raise(); }
};

class PrivacyPolicyManager : public engine::Behaviour {
public:
    // 1 once the player agreed, 0 when the player refused or withdrew.
    static constexpr const char* PrivacyAcceptedKey = "PrivacyAcceptedKey";
    // 1 once the question was answered either way, so that it is asked once per installation.
    static constexpr const char* PrivacyAnsweredKey = "PrivacyAnsweredKey";

    std::vector<engine::Ref<engine::GameObject>> _blockedObjects;
    engine::Ref<PrivacyWindowTallowin> _privacyWindowTallowin;
    engine::Ref<AdSdkPrivacyPopup> _adSdkPopup;

    static bool Accepted();
    static bool Answered();
    // Stores the player's answer (and saves the store).
    static void StoreAnswer(bool agreed);

    void ShowPrivacyWindow() { ShowAdSdkPrivacy(); }
    void ShowTallowinPrivacy();
    void UnlockBlockedObjects();

protected:
    // The scene has set the fields by then.
    void Start() override;
    void OnDestroy() override;

private:
    void ShowAdSdkPrivacy();
    void OnAgeReported(int age);
    void OnAgreed();
    void OnDeclined();
    void HideTallowinPrivacy();
};

// The data-privacy window of the analytics: the service's privacy page, and collection on or
// off. Off withdraws the consent; on gives it. Either lasts across runs.
class DataPrivacyWindow : public engine::Behaviour {
public:
    engine::Ref<toolkit::TextMesh> stateLabel;  // says whether collection is on

    void OpenDataPrivacy(toolkit::TouchItem* item = nullptr);
    void DisableAnalytics(toolkit::TouchItem* item = nullptr);
    void EnableAnalytics(toolkit::TouchItem* item = nullptr);
    void Close(toolkit::TouchItem* item = nullptr);
    void ShowState();

protected:
    void Start() override;
    void OnEnable() override;
};

class DataPrivacyButton : public engine::Behaviour {
public:
    engine::Ref<DataPrivacyWindow> _dataPrivacyWindow;
    engine::Ref<toolkit::TouchItem> _button;  // its own when unset

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick(toolkit::TouchItem* item);
};

// The terms and privacy links of the privacy label: each link is a label of its own, named by
// its id; a tapped link turns grey and opens its page.
class HyperLinkTallowinOpen : public engine::Behaviour {
public:
    struct Link {
        std::string id;
        engine::Ref<toolkit::TextMesh> label;
    };
    std::vector<Link> links;

    // "url1" the terms page, "url2" the privacy page, empty for any other id.
    static std::string AddressOf(const std::string& id);
    void OnLinkClicked(toolkit::TouchItem* item);
    // What a tap on the link of that id does; an id without a page opens nothing.
    void Follow(const std::string& id);
};

}  // namespace game
