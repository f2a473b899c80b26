// The extras copy the soundtrack and the wallpapers into the player's documents without ever
// replacing a file, and tell the player where the copy went or that it failed.
#include <unistd.h>

#include <fstream>

#include "FrontendTestSupport.h"
#include "game/frontend/BonusExtras.h"

namespace fronttest {
namespace {

namespace fs = std::filesystem;
using game::CollectorsMusicPanel;
using game::ExtrasCopy;

// Tests copying extras at two levels, the file functions that pick a free name and the panels that
// ask before they copy, and also the paging of the sketch viewer. Tests put small text files in
// temporary folders, point the engine's documents and data paths there, call the panels' handlers
// and read the results back. A panel copies on confirmation, so the handler that opens the
// question has to be called first. WriteFile makes missing parent folders and replaces what a file
// held.
void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A file that is not there reads as an empty string, so comparing with a text that is not empty
// also shows that the file exists.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ExtrasCopy, OnlyTheFileNameOfAListedPathIsUsed) {
    struct Case {
        const char* listed;
        const char* name;
    };
    // Everything up to the last slash is dropped, so "../../.bashrc" gives ".bashrc" and cannot
    // lead out of the target folder. Paths that end in a folder, such as "..", "." or "Audio/",
    // leave no name at all.
    const Case cases[] = {
        {"music_01.wav", "music_01.wav"},
        {"Audio/music_01.wav", "music_01.wav"},
        {"../../.bashrc", ".bashrc"},
        {"/etc/passwd", "passwd"},
        {"..", ""},
        {".", ""},
        {"", ""},
        {"Audio/", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ExtrasCopy::FileNameOf(c.listed), c.name) << c.listed;
}

class ExtrasCopyFiles : public ::testing::Test {
protected:
    testsupport::TempDir dir;
};

TEST_F(ExtrasCopyFiles, ATakenNameGetsTheNextNumber) {
    WriteFile(dir / "src" / "track.wav", "new");
    const fs::path into = dir / "docs" / "Hamlet Builders";
    struct Case {
        const char* saved;
    };
    // The folder is not cleared between rounds: the first copy takes track.wav, the second finds
    // it taken and gets (2), the third gets (3). The number goes before the extension, so the file
    // type is kept.
    const Case cases[] = {{"track.wav"}, {"track (2).wav"}, {"track (3).wav"}};
    WriteFile(into / "keep.wav", "old");
    for (const Case& c : cases) {
        const ExtrasCopy::Result r = ExtrasCopy::CopyInto(dir / "src" / "track.wav", into);
        ASSERT_TRUE(r.ok) << r.problem;
        EXPECT_EQ(r.saved, into / c.saved);
        EXPECT_EQ(ReadFile(r.saved), "new");
    }
    // What was there before is untouched.
    WriteFile(dir / "src" / "keep.wav", "other");
    // Source and target differ in content here, so a replaced file would show as "other" in the
    // last check.
    const ExtrasCopy::Result r = ExtrasCopy::CopyInto(dir / "src" / "keep.wav", into);
    EXPECT_EQ(r.saved, into / "keep (2).wav");
    EXPECT_EQ(ReadFile(into / "keep.wav"), "old");
}

TEST_F(ExtrasCopyFiles, FailuresAreReportedNotHidden) {
    WriteFile(dir / "src" / "track.wav", "new");
    // A file where the folder should be: the folder cannot be made.
    WriteFile(dir / "blocked", "a file");
    // The folder x would have to lie inside a regular file, so making it fails whatever the user's
    // rights are.
    EXPECT_FALSE(ExtrasCopy::CopyInto(dir / "src" / "track.wav", dir / "blocked" / "x").ok);
    // A source that is not there.
    EXPECT_FALSE(ExtrasCopy::CopyInto(dir / "src" / "none.wav", dir / "docs").ok);
}

// The soundtrack window: the question first, then where the copy went, or that it failed.
class MusicPanelTest : public FrontendTest {
protected:
    // The folders are set and filled before the panel is created, and the panel's fields are wired
    // before the closing Step, so code that runs on the first frame finds them ready.
    MusicPanelTest() {
        engine::Paths::SetDocumentsFolder(docs.path());
        engine::Paths::SetGeneratedDataFolder(data.path());
        for (const auto& t : CollectorsMusicPanel::Tracks()) {
            // Each file holds its own clip name as text, so a button that copies the wrong track
            // is noticed by its content.
            WriteFile(data / "Audio" / t.file, t.clip);
        }
        engine::GameObject* go = engine::GameObject::Create("Music");
        panel = go->AddComponent<CollectorsMusicPanel>();
        box = engine::GameObject::Create("Box");
        // Hidden from the start, so an active box later means that the panel opened it.
        box->SetActive(false);
        panel->confirmation.window = box;
        panel->confirmation.message = box->AddComponent<toolkit::TextMesh>();
        panel->confirmation.button =
            engine::GameObject::Create("Confirm")->AddComponent<toolkit::TouchItem>();
        // Whatever list the panel came with is replaced by the track table, so that both have the
        // same order.
        panel->AudioFiles.clear();
        for (const auto& t : CollectorsMusicPanel::Tracks()) panel->AudioFiles.emplace_back(t.file);
        Step();
    }
    std::string Message() const { return panel->confirmation.message->text(); }
    // Raises the button's click event directly, without a pointer. The one button has two jobs:
    // the first click copies, the next closes the box.
    void Confirm() { panel->confirmation.button->OnClickItem.Raise(nullptr); }

    testsupport::TempDir docs;
    testsupport::TempDir data;
    engine::Ref<CollectorsMusicPanel> panel;
    engine::Ref<engine::GameObject> box;
};

TEST_F(MusicPanelTest, EachButtonCopiesItsOwnTrackAndSaysWhereAfterwards) {
    const fs::path into = docs / "Hamlet Builders";
    for (int track = 1; track <= CollectorsMusicPanel::kTracks; ++track) {
        panel->OnTrackDownloadButton_Clicked(track);
        ASSERT_TRUE(box->activeSelf());
        // The question must not claim a saved copy before the player has agreed to it.
        EXPECT_EQ(Message().find("Saved at"), std::string::npos) << "before the copy";
        Confirm();
        // Buttons count tracks from 1 and the table from 0, so button 2 belongs to Tracks()[1].
        const auto& t = CollectorsMusicPanel::Tracks()[static_cast<std::size_t>(track - 1)];
        EXPECT_EQ(ReadFile(into / t.file), t.clip) << track;
        EXPECT_EQ(Message(), "Saved at: " + (into / t.file).string());
        Confirm();  // now it closes the box
        EXPECT_FALSE(box->activeSelf());
    }
    // The loop has already copied track 2 as music_01.wav, so asking again takes the next free
    // name.
    panel->OnTrackDownloadButton_Clicked(2);
    Confirm();
    EXPECT_EQ(Message(), "Saved at: " + (into / "music_01 (2).wav").string());
}

TEST_F(MusicPanelTest, AFolderThatCannotBeWrittenSaysSo) {
    // The product's folder is taken by a file, so nothing can go there.
    WriteFile(docs / "Hamlet Builders", "in the way");
    panel->OnTrackDownloadButton_Clicked(1);
    Confirm();
    EXPECT_NE(Message().find("could not be saved"), std::string::npos) << Message();
    EXPECT_EQ(Message().find("Saved at"), std::string::npos);
}

TEST_F(MusicPanelTest, AReadOnlyFolderSaysSo) {
    // The superuser writes into read-only folders; the folder in the way above covers it then.
    if (geteuid() == 0) GTEST_SKIP() << "read-only folders do not stop the superuser";
    fs::create_directories(docs / "Hamlet Builders");
    // Replaces all the folder's rights: the owner can still list and enter it but cannot create a
    // file in it.
    fs::permissions(docs / "Hamlet Builders", fs::perms::owner_read | fs::perms::owner_exec);
    panel->OnTrackDownloadButton_Clicked(1);
    Confirm();
    // The message was set by Confirm, so giving the rights back before reading it does not affect
    // the result.
    fs::permissions(docs / "Hamlet Builders", fs::perms::owner_all);
    EXPECT_NE(Message().find("could not be saved"), std::string::npos) << Message();
}

TEST_F(MusicPanelTest, TrackNumbersOutsideTheListDoNothing) {
    // Numbers start at 1, so 0 is the nearest one below the list and would become index -1 if it
    // were used unchecked.
    for (const int track : {0, 7, -3, 100}) {
        panel->OnTrackDownloadButton_Clicked(track);
        EXPECT_FALSE(box->activeSelf()) << track;
        // The fixture sets no AudioPlayer, and nothing is checked after these two calls: they only
        // have to return.
        panel->OnTrackPlayButton_Clicked(track);
        panel->OnTrackPauseButton_Clicked(track);
    }
}

TEST_F(MusicPanelTest, PlayAndPauseFollowTheCurrentTrack) {
    auto* source = panel->gameObject()->AddComponent<engine::AudioSource>();
    panel->AudioPlayer = source;
    panel->AudioClips = {"music_main_menu", "music_01"};
    // Play and Pause take an index from 0 into AudioClips, unlike the button handlers, which count
    // from 1.
    panel->Play(0);
    EXPECT_EQ(source->clip, "music_main_menu");
    EXPECT_TRUE(source->isPlaying());
    panel->Pause(1);  // not the current one
    EXPECT_TRUE(source->isPlaying());
    panel->Play(1);
    EXPECT_EQ(source->clip, "music_01");
    panel->Pause(1);
    // Paused, not stopped, so the source still knows that it has a track under way.
    EXPECT_TRUE(source->isPaused());
}

TEST_F(FrontendTest, WallpapersAreTheJpegsOfTheirFolderCopiedWithoutReplacing) {
    testsupport::TempDir docs, data;
    engine::Paths::SetDocumentsFolder(docs.path());
    engine::Paths::SetGeneratedDataFolder(data.path());
    // Each file's content is its own name. The extension counts whatever its case, and only the
    // last one, so B.JPG is taken and d.jpeg.txt is not.
    for (const char* name : {"a.jpg", "B.JPG", "c.png", "d.jpeg.txt"}) {
        WriteFile(data / "Wallpaper" / name, name);
    }
    // The player's own file has the name of a wallpaper but other content, so replacing it would
    // show.
    WriteFile(docs / "Hamlet Builders" / "a.jpg", "mine");
    auto* panel =
        engine::GameObject::Create("Wallpapers")->AddComponent<game::CollectorsWallpapersPanel>();
    Step();
    ASSERT_EQ(panel->_wallpaperFiles.size(), 2u);
    // The list is in byte order: 'B' is 66 and 'a' is 97, so the capital comes first.
    EXPECT_EQ(panel->_wallpaperFiles[0].filename(), "B.JPG");
    EXPECT_EQ(panel->_wallpaperFiles[1].filename(), "a.jpg");
    panel->ShowConfirmationWindow(game::ExtrasCopy::TargetFolder());
    // One confirmation copies the whole list; only the name already taken gets a number, while
    // B.JPG keeps its own.
    panel->OnConfirmSave();
    EXPECT_EQ(ReadFile(docs / "Hamlet Builders" / "a.jpg"), "mine");
    EXPECT_EQ(ReadFile(docs / "Hamlet Builders" / "a (2).jpg"), "a.jpg");
    EXPECT_EQ(ReadFile(docs / "Hamlet Builders" / "B.JPG"), "B.JPG");
    EXPECT_FALSE(fs::exists(docs / "Hamlet Builders" / "c.png"));
}

TEST_F(FrontendTest, SketchPagesStayWithinTheirBounds) {
    auto* panel =
        engine::GameObject::Create("Sketches")->AddComponent<game::CollectorsSketchPanel>();
    std::vector<engine::GameObject*> pages;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(engine::GameObject::Create("Page" + std::to_string(i)));
        panel->SketchPanels.emplace_back(pages.back());
    }
    engine::GameObject* prev = engine::GameObject::Create("Prev");
    engine::GameObject* next = engine::GameObject::Create("Next");
    panel->PrevButton = prev;
    panel->NextButton = next;
    panel->Show();
    struct Case {
        // A pointer to the handler, so that each row names the button it presses; both handlers
        // have the same signature.
        void (game::CollectorsSketchPanel::*press)(toolkit::TouchItem*);
        int page;
    };
    // Pages count from 0 and the rows build on each other: back at page 0 stays there, two steps
    // forward reach page 2, a third stays at 2, and back gives 1. Paging does not wrap around.
    const Case cases[] = {
        {&game::CollectorsSketchPanel::OnButtonPrev_Clicked, 0},
        {&game::CollectorsSketchPanel::OnButtonNext_Clicked, 1},
        {&game::CollectorsSketchPanel::OnButtonNext_Clicked, 2},
        {&game::CollectorsSketchPanel::OnButtonNext_Clicked, 2},
        {&game::CollectorsSketchPanel::OnButtonPrev_Clicked, 1},
    };
    // Show() alone must already hide the back button on the first page, before any press has
    // updated it.
    EXPECT_FALSE(prev->activeSelf());
    for (const Case& c : cases) {
        (panel->*c.press)(nullptr);
        EXPECT_EQ(panel->currentPanel, c.page);
        // Exactly one page is visible at a time, so the page just left must be hidden.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i]->activeSelf(), i == c.page);
        EXPECT_EQ(prev->activeSelf(), c.page > 0);
        EXPECT_EQ(next->activeSelf(), c.page < 2);
    }
}

}  // namespace
}  // namespace fronttest
