// Loading and saving "player.dat": the backup, and what happens to files that do not read back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "engine/Files.h"
#include "engine/Log.h"
#include "formats/NrbfTestBytes.h"
#include "game/data/PlayerProfile.h"
#include "game/data/PlayerSaveFolder.h"
#include "game/data/PlayerTestData.h"

namespace {

namespace fs = std::filesystem;
using game::GameData;
using game::PlayerProfile;

class PlayerProfileTest : public player_test::SaveFolderTest {
protected:
    fs::path Main() const { return dir / "player.dat"; }
    fs::path Backup() const { return engine::Files::BackupPath(Main()); }

    static void Put(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string Get(const fs::path& path) {
        return engine::Files::ReadAll(path).value_or("<none>");
    }

    // The files moved aside, by content.
    std::vector<std::string> Aside() const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            if (e.path().filename().string().find(".damaged-") != std::string::npos)
                found.push_back(Get(e.path()));
        }
        return found;
    }
    void RemoveAside() const {
        for (const auto& e : fs::directory_iterator(dir.path())) {
            if (e.path().filename().string().find(".damaged-") != std::string::npos)
                fs::remove(e.path());
        }
    }

    // Saves `older`, then `newer`, so that the backup holds `older`; returns the newer bytes.
    std::string SaveTwice(const GameData& older, const GameData& newer) {
        PlayerProfile p;
        p.data = older;
        EXPECT_TRUE(p.Save());
        p.data = newer;
        EXPECT_TRUE(p.Save());
        return Get(Main());
    }
};

TEST_F(PlayerProfileTest, AMissingFileGivesTheFirstRunDataAndWritesNothing) {
    engine::LogCapture log;
    PlayerProfile p;
    EXPECT_TRUE(p.data == GameData());
    EXPECT_EQ(p.data.musicVolume, 15);
    EXPECT_EQ(p.data.LevelsCountToShowRatePanel, 7);
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PlayerProfileTest, SavesThroughAReplacementAndKeepsThePreviousFile) {
    const GameData older = player_test::FullGameData(2);
    const GameData newer = player_test::FullGameData(6);
    SaveTwice(older, newer);
    PlayerProfile loaded;
    EXPECT_TRUE(loaded.data == newer);
    std::string error;
    const auto backup = game::ReadGameData(Get(Backup()), error);
    ASSERT_TRUE(backup) << error;
    EXPECT_TRUE(*backup == older);
    EXPECT_FALSE(fs::exists(dir / "player.dat.tmp"));
}

// Cut at every byte, so at every record boundary too: the damaged file is kept aside as it was,
// and the profiles come back from the backup, or, without one, the first-run data is used.
TEST_F(PlayerProfileTest, ATruncatedFileIsMovedAsideAndTheBackupUsed) {
    // A backup without profiles keeps the loop quick; its settings tell it from the first run.
    const GameData older = player_test::FullGameData(0);
    const std::string good = SaveTwice(older, player_test::FullGameData(1));
    const std::string backupBytes = Get(Backup());
    for (std::size_t n = 0; n < good.size(); ++n) {
        const std::string cut = good.substr(0, n);
        Put(Main(), cut);
        engine::LogCapture log;
        PlayerProfile p;
        ASSERT_TRUE(p.data == older) << "cut at " << n;
        ASSERT_FALSE(fs::exists(Main())) << "cut at " << n;
        ASSERT_EQ(Aside(), std::vector<std::string>{cut}) << "cut at " << n;
        ASSERT_EQ(Get(Backup()), backupBytes);
        ASSERT_EQ(log.Count(engine::LogLevel::Error, "is damaged"), 1) << "cut at " << n;
        ASSERT_TRUE(log.Contains("from the backup"));
        RemoveAside();
    }

    fs::remove(Backup());
    Put(Main(), good.substr(0, good.size() / 2));
    engine::LogCapture log;
    PlayerProfile p;
    EXPECT_TRUE(p.data == GameData());
    EXPECT_EQ(Aside(), std::vector<std::string>{good.substr(0, good.size() / 2)});
    EXPECT_TRUE(log.Contains("Starting with first-run player data"));
}

// A changed byte either still reads as a save of ours, with the same profiles, and stays where it
// is, or it is refused and kept aside while the backup is used. Nothing is overwritten.
TEST_F(PlayerProfileTest, AFlippedByteNeverCostsTheProfiles) {
    const GameData older = player_test::FullGameData(0);
    const GameData newer = player_test::FullGameData(1);
    const std::string good = SaveTwice(older, newer);
    const std::string backupBytes = Get(Backup());
    int refused = 0;
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string damaged = good;
        damaged[i] = static_cast<char>(damaged[i] ^ 0xFF);
        Put(Main(), damaged);
        engine::LogCapture log;
        PlayerProfile p;
        if (fs::exists(Main())) {
            ASSERT_EQ(Get(Main()), damaged) << "byte " << i;
            ASSERT_TRUE(Aside().empty());
            ASSERT_EQ(p.data.ids.Count(), newer.ids.Count()) << "byte " << i;
        } else {
            ++refused;
            ASSERT_TRUE(p.data == older) << "byte " << i;
            ASSERT_EQ(Aside(), std::vector<std::string>{damaged}) << "byte " << i;
            RemoveAside();
        }
        ASSERT_EQ(Get(Backup()), backupBytes);
    }
    // Most bytes are structure, names and markers; the integers are the rest.
    EXPECT_GT(refused, static_cast<int>(good.size()) / 4);
}

TEST_F(PlayerProfileTest, AbsurdCountsAndLengthsAreRefused) {
    using namespace nrbf_test;
    const GameData older = player_test::FullGameData(2);
    SaveTwice(older, player_test::FullGameData(1));
    const std::vector<std::string> hostile = {
        Bytes().header(1).u8(kArraySinglePrimitive).i32(1).i32(0x7FFFFFFF).u8(kPtInt32).data(),
        Bytes()
            .header(1)
            .u8(kArraySingleObject)
            .i32(1)
            .i32(200)
            .u8(kNullMultiple)
            .i32(200)
            .end()
            .data(),
        Bytes().header(1).u8(kString).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x07).data(),
        Bytes().header(1).u8(kSystemClassWithMembers).i32(1).str("x").i32(0x7FFFFFFF).data(),
    };
    for (const std::string& bytes : hostile) {
        Put(Main(), bytes);
        engine::LogCapture log;
        PlayerProfile p;
        EXPECT_TRUE(p.data == older);
        EXPECT_EQ(Aside(), std::vector<std::string>{bytes});
        RemoveAside();
    }
}

TEST_F(PlayerProfileTest, ADamagedBackupIsMovedAsideToo) {
    Put(Main(), "garbage");
    Put(Backup(), "more garbage");
    engine::LogCapture log;
    PlayerProfile p;
    EXPECT_TRUE(p.data == GameData());
    auto aside = Aside();
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ(aside, (std::vector<std::string>{"garbage", "more garbage"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is damaged"), 2);

    // The next save starts a new file and leaves the kept ones alone.
    p.data = player_test::FullGameData(1);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Aside().size(), 2u);
    EXPECT_TRUE(PlayerProfile().data == p.data);
}

TEST_F(PlayerProfileTest, TheBackupStandsInForAMissingFile) {
    const GameData older = player_test::FullGameData(3);
    SaveTwice(older, player_test::FullGameData(1));
    fs::remove(Main());
    engine::LogCapture log;
    PlayerProfile p;
    EXPECT_TRUE(p.data == older);
    EXPECT_TRUE(log.Contains("from the backup"));
}

bool CanWriteIn(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    const bool ok = static_cast<bool>(std::ofstream(probe));
    fs::remove(probe);
    return ok;
}

TEST_F(PlayerProfileTest, AFailedSaveSaysSoAndChangesNoFile) {
    PlayerProfile p;
    p.data = player_test::FullGameData(2);
    ASSERT_TRUE(p.Save());
    const std::string before = Get(Main());
    ::chmod(dir.path().c_str(), 0555);
    // The superuser writes in read-only folders; a folder in the way of the temporary file stops
    // it.
    if (CanWriteIn(dir.path())) fs::create_directory(dir / "player.dat.tmp");
    p.data = player_test::FullGameData(5);
    engine::LogCapture log;
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(log.Count(engine::LogLevel::Error, "Cannot write") > 0);
    EXPECT_EQ(Get(Main()), before);
    EXPECT_EQ(p.data.ids.Count(), 5);  // still in memory for the next try
    fs::remove(dir / "player.dat.tmp");
    ::chmod(dir.path().c_str(), 0755);
}

TEST_F(PlayerProfileTest, DataThatWouldNotReadBackIsNotSaved) {
    PlayerProfile p;
    p.data = player_test::FullGameData(2);
    ASSERT_TRUE(p.Save());
    const std::string before = Get(Main());
    for (const auto& change : std::vector<std::function<void(GameData&)>>{
             [](GameData& d) { d.ids.Add(std::string(5000, 'n'), game::PlayerData()); },
             [](GameData& d) {
                 for (int i = 0; i < 5; ++i)
                     d.ids.Add("extra " + std::to_string(i), game::PlayerData());
             }}) {
        GameData changed = p.data;
        change(changed);
        PlayerProfile q;
        q.data = changed;
        engine::LogCapture log;
        EXPECT_FALSE(q.Save());
        EXPECT_TRUE(log.Contains("would not read back"));
        EXPECT_EQ(Get(Main()), before);
    }
}

TEST_F(PlayerProfileTest, ADamagedFileThatCannotMoveIsNeverSavedOver) {
    Put(Main(), "garbage");
    ::chmod(dir.path().c_str(), 0555);
    if (CanWriteIn(dir.path())) {
        ::chmod(dir.path().c_str(), 0755);
        GTEST_SKIP() << "the superuser can move files in a read-only folder";
    }
    engine::LogCapture log;
    PlayerProfile p;
    EXPECT_TRUE(p.data == GameData());
    EXPECT_TRUE(log.Contains("could not be moved aside"));
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(log.Contains("Not saving over the damaged save file"));
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(Get(Main()), "garbage");
    // Writable again: the save moves the damaged file aside first.
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Aside(), std::vector<std::string>{"garbage"});
}

}  // namespace
