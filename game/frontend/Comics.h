// The comic scenes between the chapters. Two ways of telling a comic exist: a strip of panels
// that slides sideways (ComicsManager) and panels that open and close one after the other with a
// caption under them (ComicsController). Both leave for the scene the player's progress calls
// for, through the loader.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/core/Singletons.h"
#include "game/data/LocalizationManager.h"
#include "game/gui/vhClipAnimation.h"
#include "game/gui/vhWindowManager.h"
#include "toolkit/Sprite.h"
#include "toolkit/TouchItem.h"

namespace game {

// A comic panel's animator: named flags, of which "IsOpened" grows the panel in and fades it out.
// Its motion runs on the frame clock, so a paused game clock never holds a comic.
class ComicsPanelAnimator : public engine::Behaviour {
public:
    static constexpr float kOpenSeconds = 0.35f;

    void SetBool(std::string_view name, bool value);
    // False for a flag never set.
    bool GetBool(std::string_view name) const;
    // 0 closed .. 1 fully open.
    float Openness() const { return openness_; }

protected:
    void Start() override { Apply(); }
    void Update() override;

private:
    void Apply();
    std::map<std::string, bool, std::less<>> flags_;
    float openness_ = 0.0f;
};

// The page turn of a comic: a tap anywhere on the screen, or Space, Return or the right arrow.
// It reads the engine's input itself, because the sprite toolkit's touches are switched off
// while a panel is open.
class ComicsNextButton : public engine::Behaviour {
public:
    engine::Event<> OnClick;

protected:
    void Update() override;

private:
    int finger_ = -1;
};

class ComicsManager : public vhLocalSingletonBehaviour<ComicsManager> {
public:
    static constexpr float kScrollSpeed = 1600.0f;  // units per second of interface time

    engine::Ref<vhWindowManager> windowManager;
    engine::Ref<vhClipAnimation> bottomPanelAnim;
    engine::Ref<toolkit::Sprite> shadowScene;
    engine::Ref<engine::GameObject> panelsHolder;
    std::vector<engine::Ref<engine::GameObject>> panels;
    int currIndex = 0;
    bool isAnimate = false;
    engine::Vector3 currPos;
    engine::Vector3 nextPos;
    engine::Vector3 offPos;

    void OnButton_Next(toolkit::TouchItem* item = nullptr);
    // Where the strip leads on: the map for a new profile and after level 49, else the level.
    static std::string NextScene();
    bool IsLeaving() const { return leaving_; }

protected:
    void Start() override;

private:
    engine::Routine FadeIn();
    engine::Routine Scroll();
    engine::Routine FadeOut();
    bool leaving_ = false;
};

class ComicsController : public engine::Behaviour {
public:
    static constexpr const char* kIsOpenedBoolName = "IsOpened";

    std::vector<engine::Ref<ComicsPanelAnimator>> m_ComicsObjects;
    engine::Event<> m_OnComicsFinished;
    int m_CurrentComics = 0;
    std::vector<std::string> comicsLocalisation_id;
    engine::Ref<engine::GameObject> comicsText;

    void ChangeComics();
    void OnButtonClick();
    // Leaves once, however often the end of the comic is reported.
    void ChangeScene();
    void OpenPanel(ComicsPanelAnimator* animator);
    void ClosePanel(ComicsPanelAnimator* animator);

    // The scene after a comic by the player's progress; `sceneName` is the comic's own scene.
    static std::string NextScene(std::string_view sceneName);
    bool IsLeaving() const { return leaving_; }

protected:
    void Awake() override;
    // The comic opens on its first panel and that panel's caption.
    void Start() override;

private:
    ComicsPanelAnimator* Panel(int index) const;
    void ShowCaption(int index);
    bool leaving_ = false;
};

}  // namespace game
