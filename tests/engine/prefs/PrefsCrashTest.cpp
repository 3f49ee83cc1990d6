#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

using namespace bd;
namespace fs = std::filesystem;

namespace {

constexpr int kKeysPerSave = 40;

// The child: save after save, each one changing every key, reporting each committed round on `out`.
[[noreturn]] void SaveForever(const std::string& path, int out) {
    if (!Prefs::OpenFile(path)) _exit(3);
    for (int32_t round = 1; round < 1000000; ++round) {
        for (int k = 0; k < kKeysPerSave; ++k)
            Prefs::SetInt("K" + std::to_string(k), round);
        Prefs::SetString("Text", "round " + std::to_string(round));
        Prefs::SetFloat("Half", static_cast<float>(round) * 0.5f);
        if (!Prefs::Save()) _exit(4);
        if (write(out, &round, sizeof round) != sizeof round) _exit(5);
    }
    _exit(0);
}

// Reads one reported round; false on end of pipe or after the time-out.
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

} // namespace

TEST(PrefsCrash, KilledWhileSavingReopensWithTheLastCommittedValues) {
    std::string tmpl = (fs::temp_directory_path() / "bd_crash_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    fs::path dir = tmpl;
    std::string path = (dir / "settings.db").string();
    Prefs::OpenMemory();

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        SaveForever(path, fds[1]);
    }
    close(fds[1]);

    // Let it commit a good number of rounds, then kill it while it is busy saving.
    int32_t last = 0, round = 0;
    while (last < 150 && ReadRound(fds[0], round, 20000))
        last = round;
    ASSERT_GE(last, 150) << "the saving child stalled or died";
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    while (ReadRound(fds[0], round, 1000))
        last = round;
    close(fds[0]);

    // The store holds one whole round: the last reported, or the one committed just before the kill.
    ASSERT_TRUE(Prefs::OpenFile(path));
    int32_t stored = Prefs::GetInt("K0", -1);
    EXPECT_GE(stored, last);
    EXPECT_LE(stored, last + 1);
    for (int k = 1; k < kKeysPerSave; ++k)
        EXPECT_EQ(Prefs::GetInt("K" + std::to_string(k), -1), stored) << k;
    EXPECT_EQ(Prefs::GetString("Text"), "round " + std::to_string(stored));
    EXPECT_EQ(Prefs::GetFloat("Half"), static_cast<float>(stored) * 0.5f);
    Prefs::Close();
    EXPECT_FALSE(fs::exists(path + ".broken")) << "the store was damaged by the kill";
    Prefs::OpenMemory();
    fs::remove_all(dir);
}
