// The extras of the main menu: the extras window, the soundtrack player, the wallpapers and the
// sketch pages. The soundtrack and the wallpapers can be copied to the player's documents; a
// copy never replaces a file that is there already, and the player is told where it went or
// that it failed.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/gui/vhWindow.h"
#include "game/gui/vhWindowCustomClip.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

// Copies into the player's documents.
struct ExtrasCopy {
    // The player's documents folder joined with the product's name.
    static std::filesystem::path TargetFolder();
    // The file name of a listed path; empty when it has none ("", ".", "..").
    static std::string FileNameOf(const std::string& listed);
    // The name itself when it is free in the folder, else "name (2).ext", "name (3).ext", ...
    static std::filesystem::path FreePath(const std::filesystem::path& folder,
                                          const std::string& fileName);
    struct Result {
        bool ok = false;
        std::filesystem::path saved;  // where the copy went
        std::string problem;          // why it failed
    };
    // Creates the folder when missing and copies the file to a free name in it.
    static Result CopyInto(const std::filesystem::path& source,
                           const std::filesystem::path& folder);
};

// The confirmation box both copy windows share: a question, then what came of it.
struct ExtrasConfirmation {
    engine::Ref<engine::GameObject> window;
    engine::Ref<toolkit::TextMesh> message;
    engine::Ref<toolkit::TouchItem> button;  // confirms the copy, then closes the box
};

class BonusPanel : public vhWindowCustomClip {
public:
    engine::Ref<engine::GameObject> GuidePanel;

    void OnButtonOk_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonCancel_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonMusic_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonSketch_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonGuide_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonWallpapers_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonCreate_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonDelete_Clicked(toolkit::TouchItem* item = nullptr);
    void UpdateButtons() {}
    void Show() override;

private:
    int complexityInt = 0;
};

// A base of the two copy windows: the box, its question and its answer.
class ExtrasCopyWindow : public vhWindowCustomClip {
public:
    ExtrasConfirmation confirmation;
    std::filesystem::path _savePath;

    // Shows the question for a copy into `folder`; Confirm copies.
    void ShowConfirmationWindow(const std::filesystem::path& folder);
    void OnConfirmSave(toolkit::TouchItem* item = nullptr);
    void OnCloseConfirmation(toolkit::TouchItem* item = nullptr);
    bool ConfirmationShown() const;

protected:
    // The copy itself; the message the player reads after it.
    virtual std::string Save(const std::filesystem::path& folder) = 0;
    static std::string SavedAt(const std::filesystem::path& where);
    static std::string Failed(const std::string& problem);
    void OnDestroy() override;
};

class CollectorsMusicPanel : public ExtrasCopyWindow {
public:
    static constexpr int kTracks = 6;
    // Each track's clip and the file it is copied from, in track order: the names are fixed,
    // so a button always copies its own track whatever a folder listing says.
    struct Track {
        const char* clip;
        const char* file;
    };
    static const std::array<Track, kTracks>& Tracks();

    engine::Ref<engine::AudioSource> AudioPlayer;
    std::vector<std::string> AudioClips;
    std::vector<std::string> AudioFiles;
    std::string _savedFileName;

    void Play(int index);
    void Pause(int index);
    void Download(int index);
    void OnTrackPlayButton_Clicked(int track) { Play(track - 1); }
    void OnTrackPauseButton_Clicked(int track) { Pause(track - 1); }
    void OnTrackDownloadButton_Clicked(int track) { Download(track - 1); }
    void OnButtonOk_Clicked(toolkit::TouchItem* item = nullptr);
    // The packaged file of a track's file name.
    static std::filesystem::path GetAudioPath(const std::string& name);

    // Every show, animated or not: the track files, and the game's music paused.
    void Show() override;

protected:
    void OnCreate() override;
    std::string Save(const std::filesystem::path& folder) override;
};

class CollectorsWallpapersPanel : public ExtrasCopyWindow {
public:
    std::vector<std::filesystem::path> _wallpaperFiles;

    void Download(toolkit::TouchItem* item = nullptr);
    void OnButtonOk_Clicked(toolkit::TouchItem* item = nullptr);
    static std::filesystem::path WallpaperFolder();

    void Show() override;

protected:
    void OnEnable() override;
    std::string Save(const std::filesystem::path& folder) override;

private:
    void ListWallpapers();
};

// A sketch page's picture, read from its file the first time the page shows.
class SketchPicture : public engine::Behaviour {
public:
    std::string path;  // under the data folder
    engine::Ref<toolkit::Sprite> sprite;
    float width = 0.0f;  // shown this wide, its proportions kept

protected:
    void OnEnable() override;

private:
    bool loaded_ = false;
};

class CollectorsSketchPanel : public vhWindow {
public:
    std::vector<engine::Ref<engine::GameObject>> SketchPanels;
    engine::Ref<engine::GameObject> PrevButton;
    engine::Ref<engine::GameObject> NextButton;
    int currentPanel = 0;

    void Show() override;
    void OnButtonNext_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonPrev_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonExit_Clicked(toolkit::TouchItem* item = nullptr);
    void Redraw();
};

}  // namespace game
