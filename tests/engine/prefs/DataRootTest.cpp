/*
 * Checks that opening the settings store in a data folder either works or is refused with the
 * right reason, and that one folder serves one game at a time. Each test gets its own temporary
 * folder. Permission cases run in a forked child under an ordinary user, which sends its answer
 * back through a pipe. The locking test plays the second game itself by holding the lock file
 * through its own descriptor.
 */
#include "engine/files/Files.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace bd;
namespace fs = std::filesystem;

namespace {

class DataRoot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "bd_root_XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so it needs the string's
        // own writable buffer.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        before = Files::DataRoot();
    }
    void TearDown() override {
        Prefs::OpenMemory();
        Files::SetDataRoot(before);
        std::error_code ec;
        // The cases take permissions away, and a folder of mode 000 can't be emptied by an
        // ordinary user. The outer folder comes first because the inner one is reached through it.
        // With an error code, a missing folder does not throw.
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::permissions(dir / "data", fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }

    // Runs OpenDataRoot on `root` in a child process as the unprivileged user (root reads and writes
    // anything); answers the child's "ok", "in use" or reason.
    std::string OpenAsUser(const fs::path& root) {
        int fds[2];
        if (pipe(fds) != 0) return "no pipe";
        // Giving up root can't be undone within a process, so a child does it; the data root and
        // store it opens stay out of the parent too.
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            // Groups and group id have to change before the user id, because the process may no
            // longer change them once it has stopped being root.
            if (getuid() == 0 &&
                (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0))
                _exit(3);
            Files::SetDataRoot(root.string());
            const Prefs::RootResult r = Prefs::OpenDataRoot();
            const std::string answer = r ? "ok" : r.inUse ? "in use" : r.why;
            if (write(fds[1], answer.data(), answer.size()) < 0) _exit(4);
            // Leaves without running the exit handlers and stream buffers inherited from the test
            // program.
            _exit(0);
        }
        // The parent must close its own copy of the writing end, or the read loop would never see
        // the end of the data and would hang.
        close(fds[1]);
        std::string got;
        char buf[256];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
            got.append(buf, static_cast<size_t>(n));
        close(fds[0]);
        int status = 0;
        // Waits only after reading to the end, since a child blocked on a full pipe would never
        // exit.
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed";
        return got;
    }

    // A folder of the unprivileged user's own, for the cases to spoil.
    fs::path UserFolder() {
        fs::path data = dir / "data";
        fs::create_directories(data);
        // mkdtemp makes the folder accessible to its owner alone, so the outer folder has to
        // change hands as well for the user to get to the inner one.
        chown(dir.c_str(), user->pw_uid, user->pw_gid);
        chown(data.c_str(), user->pw_uid, user->pw_gid);
        return data;
    }

    fs::path dir;
    std::string before;
    // Null if there is no such account, in which case the test is skipped. It points to storage of
    // the C library that later getpwnam or getpwuid calls may overwrite.
    const passwd* user = getuid() == 0 ? getpwnam("nobody") : getpwuid(getuid());
};

} // namespace

TEST_F(DataRoot, AFolderThatCannotBeReadAndWrittenIsRefusedWithItsReason) {
    if (!user) GTEST_SKIP() << "no unprivileged user to run the cases as";
    struct Case {
        const char* what;
        // Spoils the fresh folder it is given and returns the path to open, which may be a
        // different one.
        std::function<fs::path(const fs::path& data)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a read-only folder",
         [](const fs::path& d) {
             chmod(d.c_str(), 0555);
             return d;
         },
         "cannot write in the folder: Permission denied"},
        {"a folder of mode 000",
         [](const fs::path& d) {
             chmod(d.c_str(), 0);
             return d;
         },
         "cannot write in the folder: Permission denied"},
        {"a read-only store",
         [this](const fs::path& d) {
             std::ofstream(d / Prefs::kFileName) << "";
             chown((d / Prefs::kFileName).c_str(), user->pw_uid, user->pw_gid);
             chmod((d / Prefs::kFileName).c_str(), 0444);
             return d;
         },
         "settings.db: Permission denied"},
        {"another user's store",
         [](const fs::path& d) {
             std::ofstream(d / Prefs::kFileName) << "";
             chown((d / Prefs::kFileName).c_str(), 0, 0);
             chmod((d / Prefs::kFileName).c_str(), 0600);
             return d;
         },
         "settings.db: Permission denied"},
        {"a store that is a folder",
         [](const fs::path& d) {
             fs::create_directories(d / Prefs::kFileName);
             return d;
         },
         "settings.db: it is not a file"},
        {"a store that is a dangling link",
         [](const fs::path& d) {
             fs::create_symlink(d / "gone.db", d / Prefs::kFileName);
             return d;
         },
         "settings.db: it is a link to nothing"},
        {"a folder of the system", [](const fs::path&) { return fs::path("/proc/self"); },
         "cannot write in the folder"},
        {"a name too long for the file system", [](const fs::path& d) { return d / std::string(300, 'x'); },
         "cannot make the folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // The previous case may have left the folder without permissions, so they are restored
        // before it is removed and built anew.
        fs::permissions(dir / "data", fs::perms::owner_all, ec);
        fs::remove_all(dir / "data", ec);
        const fs::path root = c.make(UserFolder());
        // rfind from position 0 tests for a prefix, so the reason may go on after the given text.
        // The second call runs only on failure, for the message.
        EXPECT_EQ(OpenAsUser(root).rfind(c.reason, 0), 0u) << OpenAsUser(root);
    }
    // The user's own folder is fine.
    std::error_code ec;
    fs::permissions(dir / "data", fs::perms::owner_all, ec);
    fs::remove_all(dir / "data", ec);
    // The counterpart to the refusals: the same child and user succeed when nothing is spoiled.
    EXPECT_EQ(OpenAsUser(UserFolder()), "ok");
}

TEST_F(DataRoot, ASecondGameOnTheSameFolderIsRefused) {
    const fs::path data = dir / "data";
    Files::SetDataRoot(data.string());
    // Only the outer folder exists so far, so opening has to create this one.
    ASSERT_TRUE(Prefs::OpenDataRoot());
    Prefs::SetInt("Gold", 5);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    // Another game holds the folder.
    const int other = open((data / Prefs::kLockName).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // flock belongs to the open file description, so a second open of the lock file conflicts even
    // within one process, just as it would between two games.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    const Prefs::RootResult r = Prefs::OpenDataRoot();
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.inUse);
    EXPECT_EQ(r.why, "another game is using this data folder");
    // The refused open must not leave the stored value readable.
    EXPECT_FALSE(Prefs::HasKey("Gold"));
    // Closing the descriptor releases the lock, as the end of the other game would.
    close(other);
    // Its store is as the first game left it, and the folder is free again once that game ends.
    ASSERT_TRUE(Prefs::OpenDataRoot());
    EXPECT_EQ(Prefs::GetInt("Gold"), 5);
    // The lock is held while the store is open.
    const int probe = open((data / Prefs::kLockName).c_str(), O_RDWR | O_CLOEXEC);
    // Failing to get the lock is the expected result here, as Prefs holds it until Close.
    EXPECT_NE(flock(probe, LOCK_EX | LOCK_NB), 0);
    close(probe);
    Prefs::Close();
}
