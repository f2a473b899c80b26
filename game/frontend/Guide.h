// The walkthrough guide: a picture of each level as it starts. The menu's guide picks a world,
// shows its levels' thumbnails and any level's full-size picture with paging across the worlds;
// the level's guide shows the level's own picture over the level, the bars hidden and the map
// blocked, until it is closed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/data/LocalizationManager.h"
#include "game/gui/vhWindowCustomClip.h"
#include "toolkit/Sprite.h"
#include "toolkit/TouchItem.h"

namespace game {

// How a guide panel is sized on the screen, as a canvas scaler does it: matching the reference
// layout's width, height or a mix of both, or expanding to keep all of it in view.
struct GuideScaler {
    static constexpr float kReferenceWidth = 1366.0f;
    static constexpr float kReferenceHeight = 768.0f;

    bool expand = false;
    float matchWidthOrHeight = 0.5f;
    float referencePixelsPerUnit = 100.0f;

    // The panel's scale in the scene (whose height always shows the reference height) for a
    // screen of this width over height.
    float ScaleFor(float aspect) const;
};

// The guide's pictures, made by the build from each level's start.
struct GuidePictures {
    static constexpr int kLevels = 59;
    // The levels of each world, in order: the chapters.
    static constexpr int kWorldLevels[5] = {13, 12, 12, 12, 10};

    static std::string Screenshot(int level);  // "Guide/screenshot_NN.png"
    static std::string Thumbnail(int level);   // "Guide/thumb_NN.png"
    // Shows the picture file on the sprite at that size; a file that does not read leaves a
    // labelled placeholder of its name.
    static void Show(toolkit::Sprite* sprite, const std::string& path, engine::Vector2 size);
};

class CollectorsGuidePanel : public vhWindowCustomClip {
public:
    static constexpr float kExpandPixelsPerUnit = 141.7f;

    engine::Ref<engine::GameObject> MainPanel;
    engine::Ref<engine::GameObject> LevelsPanel;
    engine::Ref<engine::GameObject> FullSizePanel;
    std::vector<std::string> loc1, loc2, loc3, loc4, loc5;
    std::vector<std::vector<std::string>> sprites;
    std::vector<std::string> locitemTitle;
    engine::Ref<LocalizationItem> textTitle;
    std::vector<engine::Ref<engine::GameObject>> screenbuttons;
    engine::Ref<engine::GameObject> PrevButton;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> FullSizePrevButton;
    engine::Ref<engine::GameObject> FullSizeNextButton;
    engine::Ref<toolkit::Sprite> FullSizeInstruction;
    engine::Vector2 fullSizeArea{960.0f, 540.0f};
    engine::Vector2 thumbnailArea{200.0f, 112.0f};
    std::vector<std::string> Screenshots;
    int currentPanel = 0;
    int currentScreenshot = 0;
    GuideScaler scaler;

    void Show() override;

    // World 1 to 5.
    void ShowWorld(int i);
    void OnButtonNext_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonPrev_Clicked(toolkit::TouchItem* item = nullptr);
    // Level 1 to the number of screenshots.
    void ShowFullSize(int level);
    void OnFullSizeButtonNext_Clicked(toolkit::TouchItem* item = nullptr);
    void OnFullSizeButtonPrev_Clicked(toolkit::TouchItem* item = nullptr);
    void CloseButton(toolkit::TouchItem* item = nullptr);
    void CloseGuidePanel(toolkit::TouchItem* item = nullptr);
    void CloseLevelPanel(toolkit::TouchItem* item = nullptr);
    void CloseFullSizePanel(toolkit::TouchItem* item = nullptr);
    void OnButtonExit_Clicked(toolkit::TouchItem* item = nullptr);

    // The view shown: 0 the world choice, 1 a world's levels, 2 a full-size picture.
    int View() const;
    int WorldCount() const { return static_cast<int>(sprites.size()); }

protected:
    void OnCreate() override;

private:
    void RefreshWorld();
    void RefreshFullSize();
    void ShowOnly(engine::GameObject* view);
    void Close();
    void ApplyLayout();
};

class LevelCollectorsGuidePanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> FullSizePanel;
    std::vector<std::string> Screenshots;
    engine::Ref<toolkit::Sprite> InstructionImage;
    engine::Vector2 instructionArea{960.0f, 540.0f};
    engine::Ref<engine::GameObject> TopPanel;
    // The level screen has two top bars; this is the other one.
    engine::Ref<engine::GameObject> TopRightPanel;
    engine::Ref<engine::GameObject> BottomPanel;
    engine::Ref<engine::GameObject> ObjectsManager;
    bool IsUIBlockerActiveOnStart = false;
    GuideScaler scaler;

    void CloseButton(toolkit::TouchItem* item = nullptr);
    void CloseFullSizePanel(toolkit::TouchItem* item = nullptr) { CloseButton(item); }

    // The game time scale found when the guide opened, which closing gives back.
    float FoundTimeScale() const { return foundTimeScale_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ApplyLayout();
    void SetMapDetailActive(bool on);
    float foundTimeScale_ = 1.0f;
};

}  // namespace game
