/*
 * Runs the extras windows of the main menu and copies soundtrack and wallpaper files into the
 * player's documents. Both copy windows go the same way: Download opens the shared confirmation
 * box with a target folder, the box's button calls the window's own Save, and the text that Save
 * returns replaces the question. The button's listener is swapped after the copy, so the next
 * press closes the box. The sketch window works apart from this: it shows one page at a time, and
 * each picture is read when its page is first enabled.
 */
#include "game/frontend/BonusExtras.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/frontend/ImageFile.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MenuScreens.h"
#include "game/gui/vhWindowManager.h"
#include "game/presentation/AudioManager.h"

namespace fs = std::filesystem;

namespace game {

namespace {

using windows::SwitchTo;
vhWindowManager* Windows() {
    return windows::Manager();
}
void Close(vhWindow* self) {
    windows::Hide(self);
}

// Fills the text's "{0}" with the value (or puts it after the text when there is none).
std::string Format(const char* key, const std::string& value) {
    std::string text = LocalizationManager::GetLocalizedString(key);
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        // Only the first placeholder is filled; a translation that repeats it keeps the second as
        // plain text.
        text.replace(at, 3, value);
    } else {
        text += " " + value;
    }
    return text;
}

}  // namespace

// ---- copying ----

fs::path ExtrasCopy::TargetFolder() {
    fs::path documents = engine::Paths::DocumentsFolder();
    if (engine::Application::Platform() == engine::RuntimePlatform::OSXPlayer) {
        documents /= "Documents";
    }
    return documents / engine::Application::ProductName();
}

std::string ExtrasCopy::FileNameOf(const std::string& listed) {
    // Dropping the folders means the result is joined to the target folder as a plain name:
    // "a/b/song.wav" gives "song.wav", while "a/.." gives ".." and is turned down below.
    const std::string name = fs::path(listed).filename().string();
    if (name.empty() || name == "." || name == "..") return {};
    return name;
}

// This only looks and reserves nothing, so the name can be taken again before it is used; CopyInto
// allows for that.
fs::path ExtrasCopy::FreePath(const fs::path& folder, const std::string& fileName) {
    const fs::path first = folder / fileName;
    std::error_code ec;
    if (!fs::exists(first, ec)) return first;
    const fs::path name(fileName);
    const std::string stem = name.stem().string();
    const std::string extension = name.extension().string();
    // Counting starts at 2 because the file with the plain name is the first: with "music_01.wav"
    // taken, the first candidate is "music_01 (2).wav".
    for (int n = 2;; ++n) {
        const fs::path candidate = folder / (stem + " (" + std::to_string(n) + ")" + extension);
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

ExtrasCopy::Result ExtrasCopy::CopyInto(const fs::path& source, const fs::path& folder) {
    Result r;
    const std::string name = FileNameOf(source.string());
    std::error_code ec;
    // The source is checked before the folder is created, so a missing file or a directory given
    // as source leaves no empty folder behind.
    if (name.empty() || !fs::is_regular_file(source, ec)) {
        r.problem = "missing file " + source.string();
        return r;
    }
    fs::create_directories(folder, ec);
    // The error code is tested and not the return value, because create_directories also returns
    // false when the folder already exists.
    if (ec) {
        r.problem = "cannot create " + folder.string() + ": " + ec.message();
        return r;
    }
    // A name taken between the look and the copy is not overwritten either: the copy refuses
    // an existing target and the next free name is tried.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The free name is looked up anew on each attempt: if " (2)" was taken in the meantime,
        // this round arrives at " (3)".
        const fs::path target = FreePath(folder, name);
        ec.clear();
        if (fs::copy_file(source, target, fs::copy_options::none, ec)) {
            r.ok = true;
            r.saved = target;
            return r;
        }
        // Only a taken name is worth another attempt; a full disk or a refused write would fail
        // under the next name too.
        if (ec != std::errc::file_exists) {
            r.problem = "cannot copy to " + target.string() + ": " + ec.message();
            // The name was free and a taken one fails before anything is written, so a file
            // there now is our own partial copy, of no use to the player.
            std::error_code ignored;
            if (fs::exists(target, ignored)) fs::remove(target, ignored);
            return r;
        }
    }
    // Reached only when every attempt found its name taken between the look and the copy.
    r.problem = "no free name for " + name + " in " + folder.string();
    return r;
}

// ---- the extras window ----

void BonusPanel::Show() {
    vhWindowCustomClip::Show();
    complexityInt = Player::I().SelectedPlayerData().complexity;
}

void BonusPanel::OnButtonOk_Clicked(toolkit::TouchItem*) {
    Close(this);
}

void BonusPanel::OnButtonCancel_Clicked(toolkit::TouchItem*) {
    Close(this);
    SwitchTo("SettingsPanel");
}

void BonusPanel::OnButtonMusic_Clicked(toolkit::TouchItem*) {
    Close(this);
    SwitchTo("CollectorsMusicPanel");
}

void BonusPanel::OnButtonSketch_Clicked(toolkit::TouchItem*) {
    Close(this);
    SwitchTo("CollectorsSketchPanel");
}

void BonusPanel::OnButtonGuide_Clicked(toolkit::TouchItem*) {
    Close(this);
    // Only a guide that is there gives the quit button back when it closes.
    vhWindowManager* w = Windows();
    if (w == nullptr || w->FindWindow("CollectorsGuidePanel") == nullptr) {
        engine::Log::Warning("The menu has no walkthrough guide");
        return;
    }
    if (MainMenuManager::Inited()) MainMenuManager::I()->SetExitButtonActive(false);
    SwitchTo("CollectorsGuidePanel");
}

void BonusPanel::OnButtonWallpapers_Clicked(toolkit::TouchItem*) {
    Close(this);
    SwitchTo("CollectorsWallpapersPanel");
}

void BonusPanel::OnButtonCreate_Clicked(toolkit::TouchItem*) {
    SwitchTo("NewPlayerPanel");
}

void BonusPanel::OnButtonDelete_Clicked(toolkit::TouchItem*) {
    // The callback captures nothing, so it does not depend on this panel still existing when it
    // runs.
    menu::AskToDeleteSelectedProfile([] {
        SwitchTo("PlayersPanel");
        Player::I().DeletePlayer();
    });
}

// ---- the confirmation box ----

bool ExtrasCopyWindow::ConfirmationShown() const {
    const engine::GameObject* w = confirmation.window.Get();
    return w != nullptr && w->activeSelf();
}

void ExtrasCopyWindow::ShowConfirmationWindow(const fs::path& folder) {
    // The button's press carries no folder, so it is kept here for OnConfirmSave to read.
    _savePath = folder;
    if (toolkit::TextMesh* m = confirmation.message.Get()) {
        m->SetText(Format("extras_txt_save_question", folder.string()));
    }
    if (toolkit::TouchItem* b = confirmation.button.Get()) {
        // One listener at a time, whatever was pressed before.
        b->OnClickItem.Remove(this, &ExtrasCopyWindow::OnConfirmSave);
        // A box that was hidden before its second press still has the closing listener attached.
        // Left on, it would make one press both save and close, and the player would not see the
        // outcome.
        b->OnClickItem.Remove(this, &ExtrasCopyWindow::OnCloseConfirmation);
        b->OnClickItem.Add(this, &ExtrasCopyWindow::OnConfirmSave);
    }
    if (engine::GameObject* w = confirmation.window.Get()) w->SetActive(true);
}

void ExtrasCopyWindow::OnConfirmSave(toolkit::TouchItem*) {
    toolkit::TouchItem* b = confirmation.button.Get();
    // Taken off before the copy starts, so that one question leads to one copy; another needs
    // ShowConfirmationWindow again.
    if (b != nullptr) b->OnClickItem.Remove(this, &ExtrasCopyWindow::OnConfirmSave);
    // Save is the derived window's own copy and returns text for success and failure alike, so
    // both outcomes are shown the same way.
    const std::string outcome = Save(_savePath);
    if (toolkit::TextMesh* m = confirmation.message.Get()) m->SetText(outcome);
    // From here on the same button closes the box. It is attached after the outcome is set, so the
    // press that dismisses the box comes after the message.
    if (b != nullptr) b->OnClickItem.Add(this, &ExtrasCopyWindow::OnCloseConfirmation);
}

void ExtrasCopyWindow::OnCloseConfirmation(toolkit::TouchItem*) {
    if (toolkit::TouchItem* b = confirmation.button.Get()) {
        b->OnClickItem.Remove(this, &ExtrasCopyWindow::OnCloseConfirmation);
    }
    if (engine::GameObject* w = confirmation.window.Get()) w->SetActive(false);
}

void ExtrasCopyWindow::OnDestroy() {
    // The listeners point at this window, so they must go before it does. Either may be attached,
    // depending on whether the box was last asking or answering, hence both are removed.
    if (toolkit::TouchItem* b = confirmation.button.Get()) {
        b->OnClickItem.Remove(this, &ExtrasCopyWindow::OnConfirmSave);
        b->OnClickItem.Remove(this, &ExtrasCopyWindow::OnCloseConfirmation);
    }
}

std::string ExtrasCopyWindow::SavedAt(const fs::path& where) {
    return Format("extras_txt_saved_at", where.string());
}

std::string ExtrasCopyWindow::Failed(const std::string& problem) {
    // The technical reason goes to the log only; the player reads a general localized message.
    engine::Log::Warning("The extras could not be saved: " + problem);
    return LocalizationManager::GetLocalizedString("extras_txt_save_failed");
}

// ---- the soundtrack ----

const std::array<CollectorsMusicPanel::Track, CollectorsMusicPanel::kTracks>&
CollectorsMusicPanel::Tracks() {
    // The position in this table is the index that Play, Pause and Download take. The track
    // buttons count from 1, so track 1 is the main menu music and track 2 is "music_01".
    static const std::array<Track, kTracks> tracks = {{
        {"music_main_menu", "music_main_menu.wav"},
        {"music_01", "music_01.wav"},
        {"music_02", "music_02.wav"},
        {"music_03", "music_03.wav"},
        {"music_04", "music_04.wav"},
        {"music_05", "music_05.wav"},
    }};
    return tracks;
}

fs::path CollectorsMusicPanel::GetAudioPath(const std::string& name) {
    return engine::Paths::FindData(fs::path("Audio") / name);
}

void CollectorsMusicPanel::OnCreate() {
    vhWindowCustomClip::OnCreate();
    // Filled only when empty, so a list that was set beforehand is kept. Its order must match the
    // buttons.
    if (AudioClips.empty()) {
        for (const Track& t : Tracks()) AudioClips.emplace_back(t.clip);
    }
}

void CollectorsMusicPanel::Show() {
    vhWindowCustomClip::Show();
    if (AudioFiles.empty()) {
        for (const Track& t : Tracks()) AudioFiles.emplace_back(t.file);
    }
    // OnButtonOk_Clicked resumes the music, so a new way of closing this window has to do the
    // same.
    if (AudioManager* audio = AudioManager::I()) audio->PauseMusic();
}

void CollectorsMusicPanel::Play(int index) {
    engine::AudioSource* player = AudioPlayer.Get();
    // The button handlers pass track - 1, so a track number of 0 arrives as -1 and is ignored
    // here.
    if (player == nullptr || index < 0 || index >= static_cast<int>(AudioClips.size())) return;
    const std::string& clip = AudioClips[static_cast<std::size_t>(index)];
    // Only a change of track stops the player and swaps the clip. The same track, when paused,
    // goes on through UnPause, and when already playing it is left alone.
    if (player->clip != clip) {
        player->Stop();
        player->clip = clip;
    }
    if (player->isPaused()) {
        player->UnPause();
    } else if (!player->isPlaying()) {
        player->Play();
    }
}

void CollectorsMusicPanel::Pause(int index) {
    engine::AudioSource* player = AudioPlayer.Get();
    if (player == nullptr || index < 0 || index >= static_cast<int>(AudioClips.size())) return;
    // The pause button of a track other than the loaded one does nothing, so it cannot silence its
    // neighbour.
    if (player->clip == AudioClips[static_cast<std::size_t>(index)] && player->isPlaying()) {
        player->Pause();
    }
}

void CollectorsMusicPanel::Download(int index) {
    if (index < 0 || index >= static_cast<int>(AudioFiles.size())) {
        // Adding 1 turns the index back into the number on the button: index 6 is reported as
        // track 7.
        engine::Log::Warning("No soundtrack file for track " + std::to_string(index + 1));
        return;
    }
    // The choice is remembered until the box is confirmed, since Save receives only the folder.
    // The packaged path is looked up then, not now.
    _savedFileName = ExtrasCopy::FileNameOf(AudioFiles[static_cast<std::size_t>(index)]);
    ShowConfirmationWindow(ExtrasCopy::TargetFolder());
}

std::string CollectorsMusicPanel::Save(const fs::path& folder) {
    // Empty when no track was chosen through Download, or when the listed entry had no usable file
    // name.
    if (_savedFileName.empty()) return Failed("no track chosen");
    const ExtrasCopy::Result r = ExtrasCopy::CopyInto(GetAudioPath(_savedFileName), folder);
    return r.ok ? SavedAt(r.saved) : Failed(r.problem);
}

void CollectorsMusicPanel::OnButtonOk_Clicked(toolkit::TouchItem*) {
    if (engine::AudioSource* player = AudioPlayer.Get(); player && player->isPlaying()) {
        player->Stop();
    }
    if (AudioManager* audio = AudioManager::I()) audio->ResumeMusic();
    Close(this);
}

// ---- the wallpapers ----

fs::path CollectorsWallpapersPanel::WallpaperFolder() {
    return engine::Paths::FindData("Wallpaper");
}

void CollectorsWallpapersPanel::OnEnable() {
    ListWallpapers();
}

void CollectorsWallpapersPanel::Show() {
    vhWindowCustomClip::Show();
    ListWallpapers();
}

void CollectorsWallpapersPanel::ListWallpapers() {
    // Called from both OnEnable and Show, the listing is done once and then reused. An empty
    // result is not remembered, so the folder is read again the next time.
    if (!_wallpaperFiles.empty()) return;
    std::error_code ec;
    // The error code forms keep a missing or unreadable folder from throwing: the loop does not
    // start, or ends early with what was found so far.
    for (fs::directory_iterator it(WallpaperFolder(), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        // The lower-case copy serves only the extension test, so "Beach.JPG" is accepted and its
        // path keeps its spelling. The unsigned char parameter matters because tolower is
        // undefined for negative values other than EOF.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name.size() >= 4 && name.ends_with(".jpg")) _wallpaperFiles.push_back(it->path());
    }
    // The same order on every machine.
    std::sort(_wallpaperFiles.begin(), _wallpaperFiles.end());
}

void CollectorsWallpapersPanel::Download(toolkit::TouchItem*) {
    ShowConfirmationWindow(ExtrasCopy::TargetFolder());
}

std::string CollectorsWallpapersPanel::Save(const fs::path& folder) {
    if (_wallpaperFiles.empty()) return Failed("no wallpapers in " + WallpaperFolder().string());
    // The first failure ends the run and is what the player is told; files copied before it stay
    // in the folder.
    for (const fs::path& file : _wallpaperFiles) {
        const ExtrasCopy::Result r = ExtrasCopy::CopyInto(file, folder);
        if (!r.ok) return Failed(r.problem);
    }
    // Several files were written, so the message names the folder, where the soundtrack window
    // names the file itself.
    return SavedAt(folder);
}

void CollectorsWallpapersPanel::OnButtonOk_Clicked(toolkit::TouchItem*) {
    Close(this);
}

// ---- the sketches ----

void SketchPicture::OnEnable() {
    if (loaded_) return;
    // Set before the file is read, so a picture that fails to load is not tried again each time
    // the page is enabled.
    loaded_ = true;
    toolkit::Sprite* s = sprite.Get();
    auto picture = ImageFile::AsCollection(path, "sketch");
    if (s == nullptr || !picture) return;
    const toolkit::SpriteDefinition* def = picture->GetSprite(0);
    s->SetSprite(picture, "sketch");
    if (def != nullptr && width > 0.0f && def->size.x > 0.0f) {
        // One factor for both axes keeps the proportions: a width of 6 for a picture 4 units wide
        // gives 1.5. A width of 0 skips this and leaves the scale as it was.
        const float k = width / def->size.x;
        s->transform()->SetLocalScale({k, k, 1.0f});
    }
}

void CollectorsSketchPanel::Show() {
    vhWindow::Show();
    currentPanel = 0;
    Redraw();
}

void CollectorsSketchPanel::OnButtonNext_Clicked(toolkit::TouchItem*) {
    if (currentPanel + 1 < static_cast<int>(SketchPanels.size())) ++currentPanel;
    Redraw();
}

void CollectorsSketchPanel::OnButtonPrev_Clicked(toolkit::TouchItem*) {
    if (currentPanel > 0) --currentPanel;
    Redraw();
}

void CollectorsSketchPanel::OnButtonExit_Clicked(toolkit::TouchItem*) {
    Close(this);
}

void CollectorsSketchPanel::Redraw() {
    const int pages = static_cast<int>(SketchPanels.size());
    // The inner max matters when there are no pages: the upper bound would be -1, and std::clamp
    // requires that it is not below the lower one.
    currentPanel = std::clamp(currentPanel, 0, std::max(pages - 1, 0));
    for (int i = 0; i < pages; ++i) {
        if (engine::GameObject* page = SketchPanels[static_cast<std::size_t>(i)].Get())
            page->SetActive(i == currentPanel);
    }
    if (engine::GameObject* prev = PrevButton.Get()) prev->SetActive(currentPanel > 0);
    // With three pages, page index 2 gives 3 < 3, so the next button disappears on the last page.
    // With no pages both buttons are hidden.
    if (engine::GameObject* next = NextButton.Get()) next->SetActive(currentPanel + 1 < pages);
}

}  // namespace game
