/*
 * Takes the player through the consent question and carries the answer to the stored preferences
 * and the analytics. The manager hides the blocked objects, gets an age from the pop-up, turns it
 * into flags, and either stores a refusal or shows the window with Agree and Decline. The paths
 * that end the question store an answer and unlock the objects again; a new path must do both, or
 * the objects stay hidden and the question returns at the next start. The data-privacy window
 * changes the same stored answer later.
 */
#include "game/frontend/PrivacyConsent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Opener.h"
#include "engine/Prefs.h"
#include "game/data/LinkSettings.h"
#include "game/data/LocalizationManager.h"
#include "game/frontend/AnalyticsManager.h"

namespace game {

// ---- the advertising service that is not there ----

namespace {
AdvertisingSdk::Flags flags_;
bool initialised_ = false;
}  // namespace

const AdvertisingSdk::Flags& AdvertisingSdk::State() {
    return flags_;
}

bool AdvertisingSdk::Initialised() {
    return initialised_;
}

void AdvertisingSdk::Reset() {
    flags_ = {};
    initialised_ = false;
}

void AdvertisingSdk::SetFlagsForAge(int age) {
    // The three ages the pop-up reports come out as: 12 is child-directed, no consent, do not
    // sell; 15 is no consent, do not sell; 16 is consent alone.
    flags_.childDirected = age < 13;
    flags_.consent = age > 15;
    flags_.doNotSell = age < 16;
}

void AdvertisingSdk::Initialise() {
    initialised_ = true;
    engine::Log::Message("No advertising service in this edition; nothing to start");
}

void AdSdkPrivacyPopup::Ask(std::function<void(int)> answer) {
    answer_ = std::move(answer);
    gameObject()->SetActive(true);
}

void AdSdkPrivacyPopup::Answer(int age) {
    // A second tap before the pop-up is gone answers nothing twice.
    auto answer = std::move(answer_);
    // A moved-from std::function is not certain to be empty, so it is cleared by hand. Clearing
    // and hiding come before the call, so a callback that calls Ask again keeps its new question
    // and its visible pop-up.
    answer_ = nullptr;
    gameObject()->SetActive(false);
    if (answer) answer(age);
}

// ---- consent ----

bool PrivacyPolicyManager::Accepted() {
    return engine::Prefs::GetInt(PrivacyAcceptedKey, 0) > 0;
}

bool PrivacyPolicyManager::Answered() {
    // Kept apart from Accepted because a refusal and a question never put both read 0 there; only
    // this key tells them apart.
    return engine::Prefs::GetInt(PrivacyAnsweredKey, 0) > 0;
}

void PrivacyPolicyManager::StoreAnswer(bool agreed) {
    engine::Prefs::SetInt(PrivacyAcceptedKey, agreed ? 1 : 0);
    engine::Prefs::SetInt(PrivacyAnsweredKey, 1);
    engine::Prefs::Save();
}

void PrivacyPolicyManager::Start() {
    if (Answered()) {
        UnlockBlockedObjects();
    } else {
        for (const auto& o : _blockedObjects) {
            if (engine::GameObject* go = o.Get()) go->SetActive(false);
        }
        ShowAdSdkPrivacy();
    }
    // Connected even when the answer is already stored, since ShowPrivacyWindow can put the
    // question again later.
    if (PrivacyWindowTallowin* w = _privacyWindowTallowin.Get()) {
        w->OnAccept.Add(this, &PrivacyPolicyManager::OnAgreed);
        w->OnDecline.Add(this, &PrivacyPolicyManager::OnDeclined);
    }
}

void PrivacyPolicyManager::OnDestroy() {
    if (PrivacyWindowTallowin* w = _privacyWindowTallowin.Get()) {
        w->OnAccept.Remove(this, &PrivacyPolicyManager::OnAgreed);
        w->OnDecline.Remove(this, &PrivacyPolicyManager::OnDeclined);
    }
}

void PrivacyPolicyManager::ShowAdSdkPrivacy() {
    AdSdkPrivacyPopup* popup = _adSdkPopup.Get();
    if (popup == nullptr) {
        // Without the pop-up the age is unknown: the strictest flags, and our own question.
        engine::Log::Warning("No privacy pop-up in the scene; asking for consent directly");
        OnAgeReported(AdSdkPrivacyPopup::kUnder13Age);
        return;
    }
    // The pop-up holds the callback until a band is tapped, and this manager may be gone by then,
    // so the callback carries a Ref that it tests and not a bare this.
    engine::Ref<PrivacyPolicyManager> self(this);
    popup->Ask([self](int age) {
        if (PrivacyPolicyManager* m = self.Get()) m->OnAgeReported(age);
    });
}

void PrivacyPolicyManager::OnAgeReported(int age) {
    AdvertisingSdk::SetFlagsForAge(age);
    AdvertisingSdk::Initialise();
    // The flags just set decide the way: 16 goes on to the window, while 12 and 15 store a refusal
    // and unlock at once.
    if (AdvertisingSdk::State().consent) {
        // Old enough to decide: the player is asked, and nothing is collected until Agree.
        ShowTallowinPrivacy();
        return;
    }
    // A child cannot give consent: the answer is no.
    StoreAnswer(false);
    UnlockBlockedObjects();
}

void PrivacyPolicyManager::ShowTallowinPrivacy() {
    if (PrivacyWindowTallowin* w = _privacyWindowTallowin.Get()) {
        w->gameObject()->SetActive(true);
    } else {
        engine::Log::Warning("No privacy window in the scene; consent stays not given");
        // With no window there is nobody to press a button, so the refusal is stored here and the
        // blocked objects do not wait for good.
        StoreAnswer(false);
        UnlockBlockedObjects();
    }
}

void PrivacyPolicyManager::HideTallowinPrivacy() {
    if (PrivacyWindowTallowin* w = _privacyWindowTallowin.Get()) w->gameObject()->SetActive(false);
}

void PrivacyPolicyManager::OnAgreed() {
    // The consent is stored before collection is switched on; EnableAnalytics keeps the same
    // order.
    StoreAnswer(true);
    AnalyticsManager::SetCollectionEnabled(true);
    AnalyticsManager::ConsentGiven();
    HideTallowinPrivacy();
    UnlockBlockedObjects();
}

void PrivacyPolicyManager::OnDeclined() {
    StoreAnswer(false);
    HideTallowinPrivacy();
    UnlockBlockedObjects();
}

void PrivacyPolicyManager::UnlockBlockedObjects() {
    for (const auto& o : _blockedObjects) {
        if (engine::GameObject* go = o.Get()) go->SetActive(true);
    }
}

// ---- the data-privacy window ----

void DataPrivacyWindow::Start() {
    // The analytics here is a local file: nothing to initialise, only the state to show.
    ShowState();
}

void DataPrivacyWindow::OnEnable() {
    // The button opens this window by activating it, so the label is read afresh at each opening.
    ShowState();
}

void DataPrivacyWindow::ShowState() {
    if (toolkit::TextMesh* label = stateLabel.Get()) {
        // The label follows what the analytics is doing now, not the stored answer, so ShowState
        // has to come after a change of collection.
        label->SetText(LocalizationManager::GetLocalizedString(AnalyticsManager::IsRecording()
                                                                   ? "privacy_txt_collection_on"
                                                                   : "privacy_txt_collection_off"));
    }
}

void DataPrivacyWindow::OpenDataPrivacy(toolkit::TouchItem*) {
    const std::string page = LinkSettings::I().Get(LinkSettings::kAnalyticsPrivacyPage);
    if (!page.empty()) engine::Opener::Open(page);
}

void DataPrivacyWindow::DisableAnalytics(toolkit::TouchItem*) {
    AnalyticsManager::SetCollectionEnabled(false);
    PrivacyPolicyManager::StoreAnswer(false);
    ShowState();
}

void DataPrivacyWindow::EnableAnalytics(toolkit::TouchItem*) {
    PrivacyPolicyManager::StoreAnswer(true);
    AnalyticsManager::SetCollectionEnabled(true);
    AnalyticsManager::ConsentGiven();
    ShowState();
}

void DataPrivacyWindow::Close(toolkit::TouchItem*) {
    gameObject()->SetActive(false);
}

void DataPrivacyButton::Start() {
    if (_button.Get() == nullptr) _button = gameObject()->GetComponent<toolkit::TouchItem>();
    if (toolkit::TouchItem* b = _button.Get())
        b->OnClickItem.Add(this, &DataPrivacyButton::OnClick);
}

void DataPrivacyButton::OnDestroy() {
    if (toolkit::TouchItem* b = _button.Get()) {
        b->OnClickItem.Remove(this, &DataPrivacyButton::OnClick);
    }
}

void DataPrivacyButton::OnClick(toolkit::TouchItem*) {
    if (DataPrivacyWindow* w = _dataPrivacyWindow.Get()) w->gameObject()->SetActive(true);
}

// ---- the terms and privacy links ----

std::string HyperLinkTallowinOpen::AddressOf(const std::string& id) {
    if (id == "url1") return LinkSettings::I().Get(LinkSettings::kTermsPage);
    if (id == "url2") return LinkSettings::I().Get(LinkSettings::kPrivacyPage);
    return {};
}

void HyperLinkTallowinOpen::OnLinkClicked(toolkit::TouchItem* item) {
    if (item == nullptr) return;
    for (const Link& l : links) {
        // A link is found by its game object, so the label and the touch item must sit on the same
        // one; the first match ends the search.
        if (toolkit::TextMesh* label = l.label.Get();
            label && label->gameObject() == item->gameObject()) {
            Follow(l.id);
            return;
        }
    }
}

void HyperLinkTallowinOpen::Follow(const std::string& id) {
    for (const Link& l : links) {
        if (l.id != id) continue;
        // The loop has no break, so labels sharing the id turn grey together. This happens before
        // the address is looked up, so a link without a page turns grey too.
        if (toolkit::TextMesh* label = l.label.Get()) label->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    }
    const std::string address = AddressOf(id);
    if (address.empty()) {
        engine::Log::Warning("The privacy label has no page for the link " + id);
        return;
    }
    engine::Opener::Open(address);
}

}  // namespace game
