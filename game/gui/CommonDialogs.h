// The windows several scenes share: settings, difficulty with its hover hints, credits, rating,
// and the confirm and message windows, which carry no text of their own: their opener fills
// GUIPanelsParams first. Also the copyright label.
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/gui/SpriteButton.h"
#include "game/gui/vhWindowCustomClip.h"
#include "toolkit/Button.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

// The texts and callbacks of the confirm and message windows, one set for the whole game.
class GUIPanelsParams {
public:
    using PanelButtonClick = std::function<void()>;

    static inline std::string confirmTitle;
    static inline std::string confirmBody;
    static inline PanelButtonClick OnConfirmYes;
    static inline PanelButtonClick OnConfirmNo;
    static inline std::string messageTitle;
    static inline std::string messageBody;
    static inline PanelButtonClick OnMessageOk;

    // Drops every callback. A callback holds a scene's objects, so none may outlive its use or
    // its scene: the windows take them out before running one, and a scene change clears them.
    static void ClearCallbacks();
    // From now on, clears the callbacks whenever a scene is loaded; safe to call again.
    static void ClearOnSceneChange();
};

// A window that shows the title and body its opener filled in GUIPanelsParams.
class ParamsTextPanel : public vhWindowCustomClip {
public:
    engine::Ref<toolkit::TextMesh> title;
    engine::Ref<toolkit::TextMesh> body;

protected:
    ParamsTextPanel(const std::string* titleText, const std::string* bodyText)
        : titleText_(titleText), bodyText_(bodyText) {}
    void OnEnable() override;
    void OnStartShow() override;

private:
    void ShowTexts();
    const std::string* titleText_;
    const std::string* bodyText_;
};

class ConfirmPanel : public ParamsTextPanel {
public:
    ConfirmPanel()
        : ParamsTextPanel(&GUIPanelsParams::confirmTitle, &GUIPanelsParams::confirmBody) {}
    void OnButtonClick_Yes(toolkit::TouchItem* item = nullptr);
    void OnButtonClick_No(toolkit::TouchItem* item = nullptr);

protected:
    void OnDestroy() override;
};

class MessagePanel : public ParamsTextPanel {
public:
    MessagePanel()
        : ParamsTextPanel(&GUIPanelsParams::messageTitle, &GUIPanelsParams::messageBody) {}
    void OnButtonClick_Ok(toolkit::TouchItem* item = nullptr);

protected:
    void OnDestroy() override;
};

class SettingsPanel : public vhWindowCustomClip {
public:
    engine::Ref<toolkit::Scrollbar> sliderSound;
    engine::Ref<toolkit::Scrollbar> sliderMusic;
    engine::Ref<toolkit::ToggleButton> toggleFullscreen;
    engine::Ref<toolkit::ToggleButton> toggleSystemCursor;
    engine::Ref<SpriteButton> soundButton;
    engine::Ref<SpriteButton> musicButton;
    engine::Ref<SpriteButton> complexityButton;
    engine::Event<> m_ShowCreditsEvent;

    int soundVolumeCachedValue = 100;
    int musicVolumeCachedValue = 100;
    bool fullscreenCachedValue = false;
    bool systemCursorCachedValue = false;

    // Applies the cursor choice: the platform's own, or the game's picture. The window backend
    // installs it; without one the choice is only stored.
    static inline std::function<void(bool systemCursor)> cursorHandler;

    void OnSliderSound_ValueChanged(toolkit::Scrollbar* scrollbar);
    void OnSliderMusic_ValueChanged(toolkit::Scrollbar* scrollbar);
    void OnToggleFullscreen_Toggle(toolkit::ToggleButton* toggle);
    void OnToggleSystemCursor_Changed(toolkit::ToggleButton* toggle);
    void OnButtonSound_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonMusic_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonDecline_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonOk_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonCredits_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonComplexity_Clicked(toolkit::TouchItem* item = nullptr);

protected:
    void OnEnable() override;
    void OnStartShow() override;

private:
    void Remember();
    void UpdateIcons();
    void UpdateSliders();
    void Close();
    // The toggles and sliders raise their events while the window sets them.
    bool applying_ = false;
};

class ComplexityPanel : public vhWindowCustomClip {
public:
    int complexityInt = 1;
    engine::Ref<SpriteButton> easyButton;
    engine::Ref<SpriteButton> normalButton;
    engine::Ref<SpriteButton> hardButton;
    engine::Ref<engine::GameObject> InfoPanel;

    void OnButtonEasy_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonNormal_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonHard_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonOk_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonCancel_Clicked(toolkit::TouchItem* item = nullptr);

protected:
    void OnStartShow() override;

private:
    void ShowStates();
};

// The hover hint of a difficulty button.
class complexitybutton : public engine::Behaviour {
public:
    int complexity = 2;  // 1 relaxed, 2 normal, 3 hard
    bool showed = false;
    engine::Ref<engine::GameObject> Infopanel;
    engine::Ref<ComplexityPanel> complexityPanel;

    // The hint's text key for a difficulty, empty for any other value.
    static const char* HintKey(int complexity);

protected:
    void Start() override;
    void Update() override;
};

class CreditsPanel : public vhWindowCustomClip {
public:
    void OnButtonOk_Clicked(toolkit::TouchItem* item = nullptr);
};

// Shows the project's copyright line.
class CopyrightText : public engine::Behaviour {
public:
    engine::Ref<toolkit::TextMesh> copyrightText;

protected:
    void Start() override;
};

class RatePanel : public vhWindowCustomClip {
public:
    // Opens the store's rating page; the window backend installs it.
    static inline std::function<void(const std::string& url)> openUrlHandler;
    void OnButtonRateNow_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonRateLater_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonRateNotNow_Clicked(toolkit::TouchItem* item = nullptr);
};

}  // namespace game
