/*
 * Opens the game's outward links and keeps corner buttons inside the screen's safe area. Addresses
 * are read from LinkSettings or, for the website button, from a file beside the game, and go to
 * engine::Opener; an empty one opens nothing. The rating window's Close stores the key that
 * ShowRateUs tests, so an answered window stays away. The corner components remember the last safe
 * area and place themselves again from Update when it changes. The website button hides in Start
 * unless its build flag, address and both pictures are there; later, touch events set a state that
 * ChangeTexture turns into a picture.
 */
#include "game/frontend/StoreLinks.h"

#include <cctype>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Opener.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "game/data/LinkSettings.h"
#include "game/data/LocalizationManager.h"
#include "game/data/ProjectSettings.h"
#include "game/data/TextParsing.h"
#include "game/frontend/ImageFile.h"

namespace game {

// The engine gives a corner and a size. Edges are kept instead, since the placing code needs the
// far edges: x 100 with width 2200 becomes xMin 100 and xMax 2300.
SafeArea SafeArea::Current() {
    const engine::Rect r = engine::Screen::safeArea();
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

// ---- the publisher's page ----

engine::Vector3 GamesTallowinLink::PlaceFor(engine::Vector3 offset, const SafeArea& safe,
                                            float screenWidth, float screenHeight, bool leftSide) {
    // Zero or negative while the safe area lies within the screen: a height of 1080 with yMax 1040
    // gives -40, so the button moves down by 40.
    const float down = safe.yMax - screenHeight;
    if (leftSide) return {offset.x + safe.xMin, offset.y + down, offset.z};
    // The start position counts once on this side too: twice would push a button that starts
    // right of the centre off the screen.
    return {offset.x + (safe.xMax - screenWidth), offset.y + down, offset.z};
}

void GamesTallowinLink::Start() {
    if (_googlePlayLink.empty())
        _googlePlayLink = LinkSettings::I().Get(LinkSettings::kPublisherPage);
    if (!_safeAreaFix) return;
    // The start position is taken before the first Place, which overwrites it. Later placings
    // begin from this copy, so their shifts do not add up.
    _offset = transform()->position();
    Place();
}

void GamesTallowinLink::Update() {
    // The safe area can change while the menu is open, for instance when the device is turned, so
    // it is compared at each update.
    if (_safeAreaFix && SafeArea::Current() != _lastSafeArea) Place();
}

void GamesTallowinLink::Place() {
    _lastSafeArea = SafeArea::Current();
    transform()->SetPosition(
        PlaceFor(_offset, _lastSafeArea, static_cast<float>(engine::Screen::width()),
                 static_cast<float>(engine::Screen::height()), _buttonOnLeftSide));
}

void GamesTallowinLink::OpenOurGames(toolkit::TouchItem*) {
    if (!_googlePlayLink.empty()) engine::Opener::Open(_googlePlayLink);
}

// ---- the rating window ----

void RateUsWindow::ShowRateUs() {
    // The key's presence decides, not its value: once Close has stored it, this call hides the
    // window instead of showing it.
    gameObject()->SetActive(!engine::Prefs::HasKey(RateUsPrefsKey));
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several escapes: the bytes C3
// A9 give "%C3%A9".
std::string RateUsWindow::MyEscapeUrl(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : url) {
        // A plain char may be negative, which isalnum does not accept and which would spoil the
        // index into kHex.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            out.push_back('%');
            // The high four bits come first: '&' is 0x26 and becomes "%26".
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 15]);
        }
    }
    return out;
}

std::string RateUsWindow::StorePage() {
    const std::string page = LinkSettings::I().Get(LinkSettings::kStorePage);
    // Stays empty without a configured page, so that OpenStore can tell; "?id=" with the id alone
    // would pass its test for emptiness.
    if (page.empty()) return {};
    return page + "?id=" + MyEscapeUrl(BuildEdition::Current().applicationId);
}

// An address set on the window wins over the settings. Subject and body are escaped so that an '&'
// typed by the player does not end the body and begin another mail field. A missing input field
// gives an empty body.
std::string RateUsWindow::MailTo() const {
    const std::string mail =
        _email.empty() ? LinkSettings::I().Get(LinkSettings::kFeedbackMail) : _email;
    if (mail.empty()) return {};
    const toolkit::TextInput* input = _inputField.Get();
    return "mailto:" + mail + "?subject=" + MyEscapeUrl(engine::Application::ProductName()) +
           "&body=" + MyEscapeUrl(input != nullptr ? input->Text() : std::string());
}

void RateUsWindow::OpenStore(toolkit::TouchItem*) {
    const std::string page = StorePage();
    // A page that did not open is no rating: the window stays for another try.
    if (page.empty() || !engine::Opener::Open(page)) {
        engine::Log::Warning("The store page could not be opened; the rating window stays");
        if (toolkit::TextMesh* label = _problemLabel.Get()) {
            label->SetText(LocalizationManager::GetLocalizedString("rateus_txt_store_failed"));
        }
        return;
    }
    Close();
}

void RateUsWindow::SendEmail(toolkit::TouchItem*) {
    const std::string mail = MailTo();
    // A mail that was never opened was not sent: the rating is not done, and the text stays.
    if (mail.empty() || !engine::Opener::Open(mail)) {
        engine::Log::Warning("The feedback mail could not be opened; the rating window stays");
        if (toolkit::TextMesh* label = _problemLabel.Get()) {
            label->SetText(LocalizationManager::GetLocalizedString("rateus_txt_mail_failed"));
        }
        return;
    }
    Close();
}

void RateUsWindow::Close(toolkit::TouchItem*) {
    // Whichever way Close is reached, the window counts as answered and ShowRateUs keeps it hidden
    // from then on.
    engine::Prefs::SetString(RateUsPrefsKey, "True");
    engine::Prefs::Save();
    gameObject()->SetActive(false);
}

// ---- corner buttons inside the safe area ----

std::optional<engine::Vector2> SafeAreaMover::OffsetFor(toolkit::Anchor anchor,
                                                        const SafeArea& safe, float screenWidth,
                                                        float screenHeight) {
    // Both differences are zero or negative inside the screen: a width of 2400 with xMax 2300
    // gives -100, which pulls a right-hand anchor inwards.
    const float right = safe.xMax - screenWidth;
    const float top = safe.yMax - screenHeight;
    switch (anchor) {
        case toolkit::Anchor::LowerLeft:
            return engine::Vector2{safe.xMin, safe.yMin};
        case toolkit::Anchor::LowerRight:
            return engine::Vector2{right, safe.yMin};
        case toolkit::Anchor::MiddleLeft:
            return engine::Vector2{safe.xMin, 0.0f};
        case toolkit::Anchor::MiddleRight:
            return engine::Vector2{right, 0.0f};
        case toolkit::Anchor::UpperLeft:
            return engine::Vector2{safe.xMin, top};
        case toolkit::Anchor::UpperRight:
            return engine::Vector2{right, top};
        default:
            // No value, unlike a zero offset, tells Apply to leave the anchor's own offset alone.
            return std::nullopt;
    }
}

void SafeAreaMover::Start() {
    // Fetched before Apply, which reads it.
    anchor_ = gameObject()->GetComponent<toolkit::CameraAnchor>();
    Apply();
}

void SafeAreaMover::Update() {
    if (SafeArea::Current() != _lastSafeArea) Apply();
}

void SafeAreaMover::Apply() {
    // Stored before the anchor is checked, so an object without one does not run Apply again at
    // each update.
    _lastSafeArea = SafeArea::Current();
    toolkit::CameraAnchor* a = anchor_.Get();
    if (a == nullptr) return;
    if (const auto offset =
            OffsetFor(a->anchor, _lastSafeArea, static_cast<float>(engine::Screen::width()),
                      static_cast<float>(engine::Screen::height()))) {
        // Assigned, not added, so repeated calls for the same safe area give the same place.
        a->offset = *offset;
    }
}

// ---- the portal's website button ----

std::string Quorvelbutton::ParseWebsiteFile(std::string_view text) {
    text = text::WithoutByteOrderMark(text);
    std::string found;
    bool done = false;
    text::ForEachLine(text, [&](std::string_view line, int) {
        // The first matching line decides, even when its value turns out empty or unusable; later
        // lines are passed over.
        if (done) return;
        if (line.find("URL") == std::string_view::npos &&
            line.find("url") == std::string_view::npos) {
            return;
        }
        done = true;
        // Cut at the first '=', so an address that has '=' in its query stays whole: "URL=a?b=c"
        // gives "a?b=c". A matching line without '=' is taken entire.
        const size_t eq = line.find('=');
        found = std::string(text::Trim(eq == std::string_view::npos ? line : line.substr(eq + 1)));
    });
    auto lower = found.substr(0, 8);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool web = lower.starts_with("http://") || lower.starts_with("https://");
    // Tested before the warning, so a file without an address gives no message.
    if (found.empty()) return {};
    // The limit itself is already too long: 1999 characters pass, 2000 do not.
    if (!web || found.size() >= kMaxAddressLength || !engine::Opener::IsOpenable(found)) {
        engine::Log::Warning("The portal's website file does not hold a web address of under " +
                             std::to_string(kMaxAddressLength) + " characters; no website button");
        return {};
    }
    return found;
}

std::string Quorvelbutton::PortalFile(const std::string& name) {
    const bool mac = engine::Application::Platform() == engine::RuntimePlatform::OSXPlayer;
    return std::string(mac ? "../../fsdata/" : "../fsdata/") + name;
}

void Quorvelbutton::Hide() {
    gameObject()->SetActive(false);
}

void Quorvelbutton::Start() {
    if (!ProjectSettings::I()->isQuorvel_build) {
        Hide();
        return;
    }
    const auto text = engine::Files::ReadAll(engine::Paths::FindData(PortalFile("website.url")));
    // A missing or empty file leaves website_url as it was; a file with text replaces it, with an
    // empty address when the text is refused.
    if (text && !text->empty()) website_url = ParseWebsiteFile(*text);
    if (website_url.empty()) {
        Hide();
        return;
    }
    normalState = ImageFile::AsCollection(PortalFile("logo_na.png"), "logo_na");
    activeState = ImageFile::AsCollection(PortalFile("logo_a.png"), "logo_a");
    if (!normalState || !activeState) {
        Hide();
        return;
    }
    ChangeTexture();
}

void Quorvelbutton::ChangeTexture() {
    toolkit::TouchItem* item = uiItem.Get();
    // Enabled first and disabled again at the end if need be, so that leaving kDisabled through
    // SetButtonState makes the item respond again.
    if (item != nullptr) item->SetEnabled(true);
    const auto& picture =
        buttonState == eQuorvelButtonState::kHoverOver ? activeState : normalState;
    if (picture) {
        const toolkit::SpriteDefinition* def = picture->GetSprite(0);
        if (def != nullptr) {
            scale.x = def->size.x;
            scale.y = def->size.y;
        }
        if (toolkit::Sprite* s = buttonSprite.Get()) s->SetSprite(picture, 0);
        // The touch area follows the picture's size, as the two pictures may differ. Without a
        // sprite definition the previous size is used.
        if (engine::BoxCollider2D* c = buttonCollider.Get()) c->SetSize({scale.x, scale.y});
    }
    if (buttonState == eQuorvelButtonState::kDisabled && item != nullptr) item->SetEnabled(false);
}

void Quorvelbutton::Change(eQuorvelButtonState state) {
    // Touch events cannot bring a disabled button back; that takes a direct SetButtonState.
    if (buttonState == eQuorvelButtonState::kDisabled) return;
    SetButtonState(state);
}

void Quorvelbutton::Click() {
    if (buttonState != eQuorvelButtonState::kDisabled) SetButtonState(eQuorvelButtonState::kNormal);
    if (!website_url.empty()) engine::Opener::Open(website_url);
}

void Quorvelbutton::Subscribe(bool on) {
    toolkit::TouchItem* item = uiItem.Get();
    // The flag keeps a repeated enable from adding the handlers twice. With no item it stays
    // unchanged, so a later enable can still subscribe.
    if (item == nullptr || on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        item->OnHoverOver.Add(this, &Quorvelbutton::HoverOver);
        item->OnHoverOut.Add(this, &Quorvelbutton::HoverOut);
        item->OnDown.Add(this, &Quorvelbutton::Down);
        item->OnUp.Add(this, &Quorvelbutton::Up);
        item->OnRelease.Add(this, &Quorvelbutton::Up);
        item->OnClick.Add(this, &Quorvelbutton::Click);
    } else {
        // Must mirror the additions above, or a handler would stay attached after the button is
        // disabled.
        item->OnHoverOver.Remove(this, &Quorvelbutton::HoverOver);
        item->OnHoverOut.Remove(this, &Quorvelbutton::HoverOut);
        item->OnDown.Remove(this, &Quorvelbutton::Down);
        item->OnUp.Remove(this, &Quorvelbutton::Up);
        item->OnRelease.Remove(this, &Quorvelbutton::Up);
        item->OnClick.Remove(this, &Quorvelbutton::Click);
    }
}

void Quorvelbutton::OnEnable() {
    // An item that is already set is kept; the lookup has to come before Subscribe, which does
    // nothing without one.
    if (uiItem.Get() == nullptr) uiItem = gameObject()->GetComponent<toolkit::TouchItem>();
    Subscribe(true);
}

void Quorvelbutton::OnDisable() {
    Subscribe(false);
}

// ---- advertising keys ----

std::string AdNetworkController::AndroidKey() const {
    // Read from the settings at each call, as in IosKey; no copy is kept here.
    return LinkSettings::I().Get(LinkSettings::kAdKeyAndroid);
}

std::string AdNetworkController::IosKey() const {
    return LinkSettings::I().Get(LinkSettings::kAdKeyIos);
}

}  // namespace game
