/*
 * Kills a process in the middle of saving, again and again, and checks that the store reopens with
 * one complete profile. A forked child saves numbered rounds to a file and reports each finished
 * round through a pipe; the parent kills it, reads the remaining reports and loads the file
 * itself. Since Fill derives a profile from its round number, RoundOf can tell a whole snapshot
 * from a mixture.
 */
#include "engine/prefs/Prefs.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace bd {
namespace {

// Every field a round touches follows from the round number.
void Fill(Profile& p, int32_t round) {
    p.name = "round " + std::to_string(round);
    // Stays within 1 to 180, so the level is a valid one in every round.
    p.cur_level = 1 + round % 180;
    p.goldMoney = round;
    p.crystals = round * 2;
    p.splitId = "1000000" + std::to_string(1000 + round % 9000);
    // The length varies from 1 to 40 entries, so successive saves differ in size as well as in
    // content.
    p.levelSteps.assign(static_cast<size_t>(1 + round % 40), round);
    p.levelScores = {round, -round};
    p.letters.assign(static_cast<size_t>(round % 5), Letter{});
    for (Letter& l : p.letters)
        l.remoteValue = round;
    p.lastTime = FileTime::FromFileTime(133485408000000000 + round);
    p.netScore = round;
    p.userId = int64_t{round} << 20;
}

// The round a loaded profile holds when it is one whole snapshot; -1 when it mixes rounds.
int32_t RoundOf(const Profile& p) {
    // Gold holds the round number itself, so it serves as the key from which the other fields are
    // rebuilt and compared.
    Profile expected;
    Fill(expected, p.goldMoney);
    const bool whole = p.name == expected.name && p.cur_level == expected.cur_level &&
                       p.crystals == expected.crystals && p.splitId == expected.splitId &&
                       p.levelSteps == expected.levelSteps && p.levelScores == expected.levelScores &&
                       p.letters == expected.letters && p.lastTime == expected.lastTime &&
                       p.netScore == expected.netScore && p.userId == expected.userId;
    return whole ? p.goldMoney : -1;
}

// The child: loads the profile, then saves round after round, reporting each committed one on `out`.
[[noreturn]] void SaveForever(const std::string& path, int32_t firstRound, int out) {
    // _exit skips the exit handlers inherited from the test process. The codes 3, 4 and 5 show up
    // in the parent's failure message.
    if (!Prefs::OpenFile(path)) _exit(3);
    ProfileManager manager;
    if (!Profile::current) _exit(4);
    for (int32_t round = firstRound;; ++round) {
        Fill(*Profile::current, round);
        manager.SaveProfile();
        // Reported only after SaveProfile has returned, which gives the parent its lower bound.
        if (write(out, &round, sizeof round) != sizeof round) _exit(5);
    }
}

// Returns false on timeout, end of file or error; a partly read number is completed first.
bool ReadRound(int fd, int32_t& round, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&round);
    while (got < sizeof round) {
        ssize_t n = read(fd, bytes + got, sizeof round - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

TEST(ProfileCrash, KilledWhileSavingReopensOneWholeSnapshot) {
    test::TempDir dir;
    const std::string path = (dir.path / "settings.db").string();
    std::mt19937 rng(std::random_device{}());
    int32_t last = 0;
    for (int kill = 0; kill < 12; ++kill) {
        Profile::current.reset();
        Prefs::OpenMemory();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // Each child has its own range, from 1, then from 100001, so a snapshot left by an earlier
        // child falls below `last`.
        const int32_t first = 1 + kill * 100000;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(path, first, fds[1]);
        }
        // While the parent held a write end, the pipe would never report end of file after the
        // child's death.
        close(fds[1]);
        // At least one committed round, then a kill at a random moment of the saving.
        int32_t round = 0;
        ASSERT_TRUE(ReadRound(fds[0], round, 20000)) << "the saving child stalled or died";
        last = round;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with " << status;
        // Reports written before the kill are still in the pipe; the newest one counts.
        while (ReadRound(fds[0], round, 500))
            last = round;
        close(fds[0]);

        ProfileManager::isFirstRun = false;
        ASSERT_TRUE(Prefs::OpenFile(path));
        ProfileManager manager;
        ASSERT_TRUE(Profile::current);
        EXPECT_FALSE(ProfileManager::isFirstRun) << "kill " << kill;
        const int32_t stored = RoundOf(*Profile::current);
        EXPECT_GE(stored, last) << "kill " << kill;
        // The kill can land between commit and report: with 7 reported, 8 may already be stored. A
        // mixed profile gives -1 and fails the lower bound.
        EXPECT_LE(stored, last + 1) << "kill " << kill;
        Prefs::Close();
        EXPECT_FALSE(std::filesystem::exists(path + ".broken")) << "the store was damaged by the kill";
    }
    Profile::current.reset();
    Prefs::OpenMemory();
}

} // namespace
} // namespace bd
