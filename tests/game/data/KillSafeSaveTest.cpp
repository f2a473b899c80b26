// Saving is safe when the game is killed: a child process saves the profiles in a loop and is
// killed with SIGKILL, at random moments and right after each step the save takes in the folder.
// After every kill the save loads with the newest profiles the child saved or the one it was
// saving, at most one temporary file lies beside "player.dat" and "player.dat.bak", and the next
// save clears it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/data/PlayerProfile.h"
#include "game/data/PlayerSaveFolder.h"
#include "game/data/PlayerTestData.h"

namespace {

namespace fs = std::filesystem;
using game::PlayerProfile;

// Which save of the loop a profile set is: each save is the profiles of the last with its first
// profile's count moved on.
int Generation(const game::GameData& data) {
    const game::PlayerData* first = data.ids.Find("Jérôme");
    return first ? first->workerFullCount : 0;
}

game::GameData GenerationData(int generation) {
    game::GameData data = player_test::FullGameData(3);
    data.ids.Find("Jérôme")->workerFullCount = generation;
    return data;
}

// The child: loads, then saves one generation after another, telling the parent of each save
// that returned. It never returns.
[[noreturn]] void SaveForever(int report) {
    PlayerProfile profile;
    int generation = Generation(profile.data);
    while (true) {
        profile.data = GenerationData(++generation);
        if (!profile.Save()) ::_exit(3);
        if (::write(report, &generation, sizeof generation) != sizeof generation) ::_exit(4);
    }
}

class KillSafeSaveTest : public player_test::SaveFolderTest {
protected:
    // The files of the folder other than the save and its backup.
    std::vector<std::string> Strays() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name != "player.dat" && name != "player.dat.bak") names.push_back(name);
        }
        return names;
    }
    // Waits for the n-th change the child makes in the folder (a file created or renamed in).
    static void WaitForChanges(int watch, int n) {
        alignas(inotify_event) char buffer[4096];
        while (n > 0) {
            pollfd p{watch, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) return;
            const ssize_t got = ::read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got && n > 0;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                --n;
            }
        }
    }
    static void Drain(int watch) {
        char buffer[4096];
        while (::read(watch, buffer, sizeof buffer) > 0) {
        }
    }
};

TEST_F(KillSafeSaveTest, EveryKillLeavesTheNewestOrTheInFlightProfiles) {
    constexpr int kKills = 240;
    std::mt19937 pick(20261229);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_CREATE | IN_MOVED_TO), 0);

    int confirmed = 0;  // the newest generation a child said it saved
    int kills = 0, saves = 0, strayKills = 0, inFlight = 0, fromBackup = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int kill = 0; kill < kKills; ++kill) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        Drain(watch);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            SaveForever(report[1]);
        }
        ::close(report[1]);
        if (kill % 2 == 0) {
            ::usleep(std::uniform_int_distribution<useconds_t>(0, 6000)(pick));
        } else {
            WaitForChanges(watch, std::uniform_int_distribution<int>(1, 9)(pick));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child stopped by itself with status " << WEXITSTATUS(status);
        int generation = 0;
        while (::read(report[0], &generation, sizeof generation) == sizeof generation) {
            ++saves;
            confirmed = generation;
        }
        ::close(report[0]);
        ++kills;

        const std::vector<std::string> strays = Strays();
        EXPECT_LE(strays.size(), 1u) << "kill " << kill << ": " << ::testing::PrintToString(strays);
        engine::LogCapture log;
        PlayerProfile loaded;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0) << "kill " << kill;
        fromBackup += log.Contains("from the backup") ? 1 : 0;
        const int found = Generation(loaded.data);
        EXPECT_TRUE(found == confirmed || found == confirmed + 1)
            << "kill " << kill << ": loaded " << found << " after " << confirmed << " was saved";
        inFlight += found == confirmed + 1 ? 1 : 0;
        if (!strays.empty()) {
            ++strayKills;
            ASSERT_TRUE(loaded.Save());
            EXPECT_TRUE(Strays().empty())
                << "kill " << kill << ": the next save left " << ::testing::PrintToString(Strays());
        }
        confirmed = found;
        if (HasFailure()) break;
    }
    ::close(watch);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "kill-safe save: %d kills in %.1f s, %d saves completed; %d kills left a temporary file, "
        "%d loaded the save in flight, %d needed the backup\n",
        kills, seconds, saves, strayKills, inFlight, fromBackup);
    EXPECT_EQ(kills, kKills);
}

}  // namespace
