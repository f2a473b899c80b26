/*
 * Checks the engine's services against real files, environment variables and captured log entries:
 * logging, file writes, background reads, preferences, folders, language, the address opener and
 * the cursor. File tests each work in a temporary folder of their own and count log entries to
 * tell which failure was reported. The console level, path overrides, preferences and launcher are
 * shared by the whole process, so a test that changes one puts it back before it ends, and a new
 * test must do the same.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Cursor.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Opener.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/ReadRequest.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the text can be read back on the next line. Binary mode keeps newlines as given.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// The game's window hides plain messages from its console; captures still see every level,
// since tests and tools read them.
TEST(Log, TheConsoleLevelHidesOnlyFromTheConsole) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    // Captures nest: the inner one does not take entries away from the outer one, so both end up
    // with all three.
    engine::LogCapture outer(true);
    std::string console;
    {
        engine::LogCapture inner(true);
        ::testing::internal::CaptureStderr();
        engine::Log::Message("a tap");
        engine::Log::Warning("a gap");
        engine::Log::Error("a fault");
        // Stderr is collected while the inner capture is still alive, so its text shows what
        // reaches the console during a capture.
        console = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(inner.Entries().size(), 3u);
        EXPECT_EQ(inner.Count(engine::LogLevel::Message, "a tap"), 1);
    }
    // Back to the level that shows everything, which the last check and later tests rely on.
    engine::Log::SetConsoleLevel(engine::LogLevel::Message);
    // Warnings and errors carry a prefix on the console; a plain message, as the last check shows,
    // is printed bare.
    EXPECT_EQ(console, "warning: a gap\nerror: a fault\n");
    EXPECT_EQ(outer.Entries().size(), 3u);
    ::testing::internal::CaptureStderr();
    engine::Log::Message("shown again");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "shown again\n");
}

// The first write finds no earlier file, so there is no backup to make. The second turns "one"
// into the backup, and the temporary file is gone afterwards.
TEST(Files, AtomicWriteKeepsThePreviousFileAsBackup) {
    testsupport::TempDir dir;
    const auto file = dir / "player.dat";
    ASSERT_TRUE(engine::Files::WriteAtomic(file, "one"));
    EXPECT_FALSE(engine::Files::Exists(engine::Files::BackupPath(file)));
    ASSERT_TRUE(engine::Files::WriteAtomic(file, "two"));
    EXPECT_EQ(engine::Files::ReadAll(file), "two");
    EXPECT_EQ(engine::Files::ReadAll(engine::Files::BackupPath(file)), "one");
    EXPECT_FALSE(engine::Files::Exists(dir / "player.dat.tmp"));
}

TEST(Files, FailedWriteLeavesTheFileAlone) {
    testsupport::TempDir dir;
    engine::LogCapture log;
    // WriteAtomic does not create the folder it writes into; a missing one is a logged failure.
    EXPECT_FALSE(engine::Files::WriteAtomic(dir / "missing-folder" / "x.dat", "data"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Cannot write"), 1);
}

// The backup is the previous file itself, as flushed as it was when it was written, not a copy
// made afterwards.
TEST(Files, TheBackupIsThePreviousFileItself) {
    testsupport::TempDir dir;
    const auto file = dir / "player.dat";
    ASSERT_TRUE(engine::Files::WriteAtomic(file, "one"));
    struct stat first {};
    // The inode has to be read before the second write, while the name still leads to the first
    // file.
    ASSERT_EQ(::stat(file.c_str(), &first), 0);
    ASSERT_TRUE(engine::Files::WriteAtomic(file, "two"));
    struct stat backup {};
    ASSERT_EQ(::stat(engine::Files::BackupPath(file).c_str(), &backup), 0);
    // An equal inode number means the backup name leads to the very same file on disk. A copy made
    // while "one" still existed would have a number of its own.
    EXPECT_EQ(backup.st_ino, first.st_ino);
}

// Folder iteration has no defined order, so the names are sorted to allow comparing whole lists.
// Folders and links are listed as well as plain files.
std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// What went wrong is logged in the system's own words, and no temporary file stays behind.
TEST(Files, FailuresAreToldInTheSystemsWordsAndLeaveNoTemporaryFile) {
    // One way for a write to go wrong: written tells whether the new text still reaches the save,
    // level and words which log entry reports the trouble.
    struct Case {
        const char* name;
        const char* inTheWay;  // what stands under which name before the third write
        bool written;
        engine::LogLevel level;
        const char* words;
    };
    for (const Case& c :
         {Case{"disk full", "player.dat.tmp", false, engine::LogLevel::Error, "Cannot write"},
          Case{"backup name taken", "player.dat.bak", true, engine::LogLevel::Warning,
               "Cannot keep a backup"}}) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const auto file = dir / "player.dat";
        // Two writes put both the save and its backup in place, so the third one has something to
        // lose.
        ASSERT_TRUE(engine::Files::WriteAtomic(file, "one"));
        ASSERT_TRUE(engine::Files::WriteAtomic(file, "two"));
        const fs::path blocked = dir / c.inTheWay;
        std::string expected;
        // A file cannot take the place of a folder, which the system reports as EISDIR. The old
        // backup is removed first because a folder cannot be created where a file stands, and the
        // inner folder keeps the obstacle from being deleted as an empty one.
        if (c.written) {
            fs::remove(blocked);
            fs::create_directories(blocked / "inside");
            expected = std::strerror(EISDIR);
        } else {
            // On Linux each write to /dev/full fails with ENOSPC, so a link to it under the
            // temporary name acts as a full disk without filling one.
            fs::create_symlink("/dev/full", blocked);
            expected = std::strerror(ENOSPC);
        }
        engine::LogCapture log;
        EXPECT_EQ(engine::Files::WriteAtomic(file, "three"), c.written);
        // Both counts match the same entry: it must hold the engine's words and the system's. The
        // latter come from strerror, not a literal, as their wording depends on the system.
        EXPECT_EQ(log.Count(c.level, c.words), 1);
        EXPECT_EQ(log.Count(c.level, expected), 1) << "the words: " << expected;
        // Losing the backup is only a warning and the save still becomes "three". A failed write
        // of the temporary file leaves the save at "two".
        EXPECT_EQ(engine::Files::ReadAll(file), c.written ? "three" : "two");
        // Besides what stands in the way, only the save and its backup.
        std::vector<std::string> names = FolderNames(dir.path());
        std::vector<std::string> kept{"player.dat", "player.dat.bak"};
        // The obstacle's name is taken out of both lists. With the backup name blocked only
        // "player.dat" is compared; with the temporary name blocked the expected list keeps both
        // files, and it does not matter whether the link is still there.
        std::erase(names, std::string(c.inTheWay));
        std::erase(kept, std::string(c.inTheWay));
        EXPECT_EQ(names, kept);
    }
}

// A write that failed after its backup leaves the backup the same file as the save; the next
// write still leaves only the two.
TEST(Files, TheWriteAfterAFailedOneLeavesOnlyTheSaveAndItsBackup) {
    testsupport::TempDir dir;
    const auto file = dir / "player.dat";
    ASSERT_TRUE(engine::Files::WriteAtomic(file, "one"));
    // The write of "two" fails through this link. The next write must succeed under the same name,
    // so the link may not survive to catch it too.
    fs::create_symlink("/dev/full", dir / "player.dat.tmp");
    {
        engine::LogCapture log;
        ASSERT_FALSE(engine::Files::WriteAtomic(file, "two"));
    }
    ASSERT_TRUE(engine::Files::WriteAtomic(file, "three"));
    // On POSIX, renaming one name of a file onto another name of that same file does nothing and
    // leaves both. A stray name left that way would show up in this listing.
    EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"player.dat", "player.dat.bak"}));
    EXPECT_EQ(engine::Files::ReadAll(file), "three");
    // "two" never became the save, so the file before "three" is still "one".
    EXPECT_EQ(engine::Files::ReadAll(engine::Files::BackupPath(file)), "one");
}

// The two moves follow each other at once, so a name built from a coarse clock alone would repeat.
// A missing file gives an empty result.
TEST(Files, MoveAsideNeverOverwrites) {
    testsupport::TempDir dir;
    const auto file = dir / "player.dat";
    WriteFile(file, "first");
    auto a = engine::Files::MoveAside(file);
    WriteFile(file, "second");
    auto b = engine::Files::MoveAside(file);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_FALSE(engine::Files::Exists(file));
    EXPECT_EQ(engine::Files::ReadAll(*a), "first");
    EXPECT_EQ(engine::Files::ReadAll(*b), "second");
    EXPECT_FALSE(engine::Files::MoveAside(dir / "nothing-here"));
}

TEST(Files, ReadRequestDeliversTheBytes) {
    testsupport::TempDir dir;
    WriteFile(dir / "a.txt", "hello");
    auto ok = engine::ReadRequest::Start(dir / "a.txt");
    auto bad = engine::ReadRequest::Start(dir / "b.txt");
    // Start returns before the reading is done. No application is running here, so the requests
    // must finish without frames being stepped.
    while (!ok->IsDone() || !bad->IsDone()) {
    }
    EXPECT_TRUE(ok->Succeeded());
    EXPECT_EQ(ok->Text(), "hello");
    EXPECT_FALSE(bad->Succeeded());
    // The error names the file, so a failed read can be traced to its path.
    EXPECT_NE(bad->Error().find("b.txt"), std::string::npos);
}

class PrefsTest : public ::testing::Test {
protected:
    // The folder is set before the reload, so the store forgets earlier values and reads from the
    // temporary folder, not from the player's own.
    void SetUp() override {
        engine::Paths::SetSaveFolder(dir.path());
        engine::Prefs::Reload();
    }
    // The same order backwards: with the overrides gone, the reload drops this test's values
    // before another test asks. The temporary folder is a member and outlives this call.
    void TearDown() override {
        engine::Paths::ResetOverrides();
        engine::Prefs::Reload();
    }
    testsupport::TempDir dir;
};

TEST_F(PrefsTest, ValuesSurviveAReloadWithTheirTypes) {
    engine::Prefs::SetInt("PrivacyAcceptedKey", 1);
    engine::Prefs::SetFloat("volume", 0.25f);
    // The preferences file is text that uses tabs as separators, so tabs, newlines and backslashes
    // inside a value must be escaped to come back unchanged.
    engine::Prefs::SetString("saved locale", "tab\there\nand newline \\ backslash");
    // No save call stands between setting and reloading, so the values have to reach the disk
    // without one.
    engine::Prefs::Reload();
    EXPECT_TRUE(engine::Prefs::HasKey("PrivacyAcceptedKey"));
    EXPECT_EQ(engine::Prefs::GetInt("PrivacyAcceptedKey"), 1);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(engine::Prefs::GetString("saved locale"), "tab\there\nand newline \\ backslash");
    // Asking with the wrong type gives the default, as the engine's store does.
    EXPECT_EQ(engine::Prefs::GetInt("saved locale", 7), 7);
    engine::Prefs::DeleteKey("volume");
    engine::Prefs::Reload();
    EXPECT_FALSE(engine::Prefs::HasKey("volume"));
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // SetUp has already called Reload, yet this file is noticed. Reload only forgets the values;
    // the file is read at the first question, here HasKey.
    WriteFile(dir / "prefs.txt", "garbage without tabs\n");
    engine::LogCapture log;
    EXPECT_FALSE(engine::Prefs::HasKey("x"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "damaged"), 1);
    // Writing after the damage creates a new store beside the one moved aside, which must still be
    // there to be counted.
    engine::Prefs::SetInt("x", 3);
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        // rfind with position 0 looks only at the start of the name, so this tests for the prefix;
        // what follows it may vary.
        if (e.path().filename().string().rfind("prefs.txt.damaged-", 0) == 0) ++aside;
    }
    EXPECT_EQ(aside, 1);
}

TEST(Paths, OverridesComeFirst) {
    testsupport::TempDir dir;
    engine::Paths::SetSaveFolder(dir / "save");
    engine::Paths::SetDataFolder(dir / "data");
    EXPECT_EQ(engine::Paths::SaveFolder(), dir / "save");
    EXPECT_TRUE(fs::is_directory(dir / "save"));  // created on demand
    EXPECT_EQ(engine::Paths::DataFolder(), dir / "data");
    engine::Paths::ResetOverrides();
    ::setenv("GAME_SAVE_DIR", (dir / "env").c_str(), 1);
    // With the overrides cleared the environment variable names the folder.
    EXPECT_EQ(engine::Paths::SaveFolder(), dir / "env");
    ::unsetenv("GAME_SAVE_DIR");
}

TEST(Application, SystemLanguageFromLocaleNames) {
    using engine::SystemLanguage;
    struct Case {
        const char* locale;
        SystemLanguage expected;
    } cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"de", SystemLanguage::German},
        {"cs_CZ", SystemLanguage::Czech},
        {"pl_PL.utf8", SystemLanguage::Polish},
        {"fr_CA", SystemLanguage::French},
        {"en_GB.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"zh_TW", SystemLanguage::ChineseTraditional},
    };
    // The language part decides, whatever region or encoding follows: "fr_CA" is French. Chinese
    // is different, as "zh_TW" selects the traditional script. "C" and the empty name give
    // Unknown.
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Application::LanguageFromLocale(c.locale), c.expected) << c.locale;
    }
    ::setenv("GAME_LANGUAGE", "nl_NL", 1);
    // The variable decides the answer, so the result does not depend on the locale of the machine
    // running the test.
    EXPECT_EQ(engine::Application::systemLanguage(), SystemLanguage::Dutch);
    ::unsetenv("GAME_LANGUAGE");
    // Pins the number itself, so inserting or reordering languages in the enum shows up here.
    EXPECT_EQ(static_cast<int>(SystemLanguage::Russian), 30);
}

}  // namespace

// Addresses reach the desktop's opener only as web pages or mail drafts, whole, as one argument.
TEST(Opener, HandsOnOnlyWebAndMailAddresses) {
    struct Case {
        std::string address;
        bool opens;
    };
    // The scheme is matched without regard to case and must be followed by something; blanks and
    // line breaks are refused. The last address is 20 characters longer than kMaxLength, since the
    // limit is filled after the 20 of its beginning.
    const Case cases[] = {
        {"https://example.org/page?id=1", true},
        {"http://example.org", true},
        {"HTTPS://example.org", true},
        {"mailto:team@example.org?subject=Hi%20there", true},
        {"https://", false},
        {"mailto:", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm -rf", false},
        {"https://example.org/;reboot", true},  // harmless: no shell ever reads it
        {"https://example.org/" + std::string(engine::Opener::kMaxLength, 'a'), false},
    };
    std::vector<std::vector<std::string>> started;
    // The replacement launcher only records its arguments, so no program starts. It refers to a
    // local list and must be reset before that list goes away.
    engine::Opener::SetLauncher([&](const std::vector<std::string>& arguments) {
        started.push_back(arguments);
        return true;
    });
    for (const Case& c : cases) {
        started.clear();
        EXPECT_EQ(engine::Opener::Open(c.address), c.opens) << c.address;
        if (c.opens) {
            // ASSERT, because the next line reads the first element.
            ASSERT_EQ(started.size(), 1u) << c.address;
            EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", c.address}));
        } else {
            EXPECT_TRUE(started.empty()) << c.address;
        }
    }
    engine::Opener::ResetLauncher();
}

TEST(Opener, AnOpenerThatCannotStartIsAFailure) {
    // The address itself is acceptable, so the false result can only come from the launcher.
    engine::Opener::SetLauncher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(engine::Opener::Open("https://example.org"));
    engine::Opener::ResetLauncher();
}

TEST(Cursor, TheRequestReachesTheBackend) {
    // The engine has to exist first, as its headless backend is what receives the request. An
    // empty picture path there stands for the system cursor.
    engine::HeadlessEngine app;
    engine::Cursor::SetCursor("cursor.png", {0.0f, 0.0f});
    EXPECT_EQ(app.backend.cursorPicture(), fs::path("cursor.png"));
    EXPECT_FALSE(engine::Cursor::IsSystem());
    engine::Cursor::SetSystemCursor();
    EXPECT_TRUE(app.backend.cursorPicture().empty());
    EXPECT_TRUE(engine::Cursor::IsSystem());
}
