// The outward links of the menus: the publisher's page in the store, the rating window (the
// store page or a feedback mail), the portal edition's website button, and the two components
// that keep corner buttons inside the screen's safe area. Every address comes from the link
// settings or, for the portal, from the file the portal puts beside the game.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Collider2D.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/frontend/EditionSwitches.h"
#include "toolkit/Anchor.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCamera.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TextInput.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

// Safe areas as the corner components compare them.
struct SafeArea {
    float xMin = 0.0f, yMin = 0.0f, xMax = 0.0f, yMax = 0.0f;
    bool operator==(const SafeArea&) const = default;
    static SafeArea Current();
};

class GamesTallowinLink : public GoogleAndAppStoreOnly {
public:
    std::string _googlePlayLink;  // the link settings' publisher page when left empty
    bool _safeAreaFix = true;
    bool _buttonOnLeftSide = true;
    SafeArea _lastSafeArea;
    engine::Vector3 _offset;

    void OpenOurGames(toolkit::TouchItem* item = nullptr);
    // The button's place in the upper corner of its side, inside the safe area; the start
    // position is the offset from that corner on both sides.
    static engine::Vector3 PlaceFor(engine::Vector3 offset, const SafeArea& safe, float screenWidth,
                                    float screenHeight, bool leftSide);

protected:
    void Start() override;
    void Update() override;

private:
    void Place();
};

class RateUsWindow : public engine::Behaviour {
public:
    static constexpr const char* RateUsPrefsKey = "RateUsSanded";

    engine::Ref<toolkit::TextInput> _inputField;
    engine::Ref<toolkit::TextMesh> _problemLabel;  // says when the mail could not be opened
    std::string _email;                            // the link settings' feedback mail when empty

    void ShowRateUs();
    void OpenStore(toolkit::TouchItem* item = nullptr);
    void SendEmail(toolkit::TouchItem* item = nullptr);
    void Close(toolkit::TouchItem* item = nullptr);
    // Form encoding with "%20" for spaces.
    static std::string MyEscapeUrl(std::string_view url);
    // The store page of this game, addressed by its application id.
    static std::string StorePage();
    std::string MailTo() const;
};

class SafeAreaMover : public engine::Behaviour {
public:
    SafeArea _lastSafeArea;
    // The pixel offset of an anchor point that keeps it inside the safe area; centres unchanged.
    static std::optional<engine::Vector2> OffsetFor(toolkit::Anchor anchor, const SafeArea& safe,
                                                    float screenWidth, float screenHeight);

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
    engine::Ref<toolkit::CameraAnchor> anchor_;
    bool applied_ = false;
};

enum class eQuorvelButtonState {
    kNormal = 0,
    kHoverOver = 1,
    kPressed = 2,
    kDisabled = 3,
    kNumStates = 4
};

// The portal edition's website button: its address and its two pictures come from the files the
// portal puts beside the game.
class Quorvelbutton : public engine::Behaviour {
public:
    static constexpr std::size_t kMaxAddressLength = 2000;

    engine::Ref<toolkit::Sprite> buttonSprite;
    engine::Ref<engine::BoxCollider2D> buttonCollider;
    std::string website_url;
    std::shared_ptr<const toolkit::SpriteCollection> normalState;
    std::shared_ptr<const toolkit::SpriteCollection> activeState;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    engine::Ref<toolkit::TouchItem> uiItem;

    eQuorvelButtonState ButtonState() const { return buttonState; }
    void SetButtonState(eQuorvelButtonState state) {
        buttonState = state;
        ChangeTexture();
    }

    // The address of a website shortcut: the value of the first line that holds "URL" or
    // "url", and only an http or https address under kMaxAddressLength characters.
    static std::string ParseWebsiteFile(std::string_view text);
    // The portal's files, beside the data folder.
    static std::string PortalFile(const std::string& name);

    void ChangeTexture();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();
    void HoverOver() { Change(eQuorvelButtonState::kHoverOver); }
    void HoverOut() { Change(eQuorvelButtonState::kNormal); }
    void Down() { Change(eQuorvelButtonState::kPressed); }
    void Up() { Change(eQuorvelButtonState::kNormal); }
    void Click();
    void Change(eQuorvelButtonState state);
    void Subscribe(bool on);
    eQuorvelButtonState buttonState = eQuorvelButtonState::kNormal;
    bool subscribed_ = false;
};

// The advertising network's application keys; this edition has no advertising, so nothing
// starts it.
class AdNetworkController {
public:
    std::string AndroidKey() const;
    std::string IosKey() const;
    void Init() {}
};

}  // namespace game
