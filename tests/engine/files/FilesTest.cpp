/*
 * Exercises Files against a real directory tree: reading, writing, listing and deleting below one
 * root folder, refusal of paths that leave it, and the choice of the default data root. The
 * fixture gives each of its tests a fresh temporary tree in which the root sits beside a folder
 * named outside, so a path that escaped would reach a real file the test can inspect. Several
 * tests check the disk directly instead of through Files, so a mistake shared by its reads and
 * writes would still show. The data root tests change process-wide state and put it back when they
 * end.
 */
#include "engine/files/Files.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

using namespace bd;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "bd_files_XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer it is given, so tmpl must be writable and
        // base can be taken from it only after this call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        base = tmpl;
        root = base / "root";
        fs::create_directories(root);
        fs::create_directories(base / "outside");
        std::ofstream(base / "outside" / "secret.txt") << "secret";
    }
    void TearDown() override { fs::remove_all(base); }

    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        // Binary mode and the raw buffer iterator keep every byte as stored. A file that cannot be
        // opened comes back as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path base, root;
};

// Restores an environment variable when it goes out of scope.
class EnvGuard {
public:
    // Copies the value, because a later setenv may invalidate the pointer from getenv. A variable
    // that was unset leaves old_ empty, which the destructor tells apart from one set to an empty
    // string. The name itself is not copied and must outlive the guard.
    explicit EnvGuard(const char* name) : name_(name) {
        const char* v = std::getenv(name);
        if (v) old_ = v;
    }
    ~EnvGuard() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

TEST(FilesRoot, DefaultFollowsXdgDataHomeThenHome) {
    // The guards must exist before the first setenv, or they would save the test's own values.
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Files::DefaultDataRoot(), "/srv/xdg/beadline");
    // A relative XDG_DATA_HOME counts as unset, so the answer falls back to the folder under HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(Files::DefaultDataRoot(), "/home/player/.local/share/beadline");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::DefaultDataRoot(), "/home/player/.local/share/beadline");
}

TEST(FilesRoot, DataDirOptionWinsAndIsMadeAbsolute) {
    // The root is shared by the whole process, so it is saved here and set back on the last line.
    // The checks between use EXPECT, which lets a failing run still reach that line.
    std::string before = Files::DataRoot();
    Files::SetDataRoot("/tmp/bd_explicit/");
    // An absolute path is kept as given, trailing slash included. A relative one is joined to the
    // current folder.
    EXPECT_EQ(Files::DataRoot(), "/tmp/bd_explicit/");
    Files::SetDataRoot("some/dir");
    EXPECT_EQ(Files::DataRoot(), (fs::current_path() / "some/dir").string());
    EXPECT_EQ(Files::Data().Root(), fs::path(Files::DataRoot()));
    Files::SetDataRoot(before);
}

TEST_F(FilesTest, WritesAndReadsBackBytesAndText) {
    Files f(root);
    // Zeros in the middle and at the end show that the length decides how much is stored, not a
    // terminator.
    std::vector<uint8_t> bytes{0, 1, 2, 255, 0};
    // ExtLevels does not exist yet, so the write has to create the parent folder too.
    ASSERT_TRUE(f.WriteBytes("ExtLevels/Level5.lb", bytes));
    EXPECT_EQ(f.ReadBytes("ExtLevels/Level5.lb"), bytes);
    ASSERT_TRUE(f.WriteText("langs.txt", "RU,EN"));
    EXPECT_EQ(f.ReadText("langs.txt"), "RU,EN");
    EXPECT_TRUE(f.Exists("ExtLevels"));
    EXPECT_TRUE(f.Exists("./ExtLevels//Level5.lb"));
    ASSERT_TRUE(f.WriteText("empty.txt", ""));
    EXPECT_EQ(f.ReadText("empty.txt"), "");
}

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    Files f(root);
    ASSERT_TRUE(f.WriteText("a.xml", std::string(1000, 'x')));
    // Much shorter than the first text, so leftover x characters would show if the old file were
    // overwritten without being cut.
    ASSERT_TRUE(f.WriteText("a.xml", "short"));
    EXPECT_EQ(Slurp(root / "a.xml"), "short");
    int entries = 0;
    for (auto& e : fs::directory_iterator(root)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(FilesTest, FailedWriteKeepsWhatWasThere) {
    Files f(root);
    // A folder already holds the target name, so there is no file to replace and its contents must
    // survive.
    fs::create_directories(root / "taken");
    std::ofstream(root / "taken" / "inner.txt") << "kept";
    LogCapture log;
    EXPECT_FALSE(f.WriteText("taken", "new"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "write failed"));
    EXPECT_EQ(Slurp(root / "taken" / "inner.txt"), "kept");
    std::ofstream(root / "plain") << "file";
    // Here the parent is a regular file, so no folder can be made for the new file.
    EXPECT_FALSE(f.WriteText("plain/below.txt", "x"));
    EXPECT_EQ(Slurp(root / "plain"), "file");
    int entries = 0;
    for (auto& e : fs::directory_iterator(root)) {
        (void)e;
        ++entries;
    }
    // Just taken and plain: the two failed writes left nothing behind.
    EXPECT_EQ(entries, 2);
}

TEST_F(FilesTest, MissingFileReadsAsNoneWithoutNoise) {
    Files f(root);
    LogCapture log;
    EXPECT_FALSE(f.ReadBytes("nothing.bin"));
    EXPECT_FALSE(f.Exists("nothing.bin"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FilesTest, PathsThatLeaveTheRootAreRefused) {
    Files f(root);
    fs::create_symlink(base / "outside", root / "link");
    fs::create_symlink(base / "outside" / "secret.txt", root / "secret-link");
    fs::create_directories(root / "inner");
    fs::create_symlink(root / "inner", root / "inner-link");
    std::ofstream(root / "inner" / "ok.txt") << "ok";
    // Covers climbing out with "..", an absolute path, the root itself reached by way of inner,
    // links to a folder and to a file outside, and backslashes, which Linux would accept as part
    // of a name.
    const char* refused[] = {"../outside/secret.txt",
                             "/etc/passwd",
                             "inner/../../outside/secret.txt",
                             "inner/..",
                             "..",
                             "link/secret.txt",
                             "secret-link",
                             "link",
                             "a\\..\\b"};
    for (const char* p : refused) {
        // A new capture for each path, so a warning about an earlier one cannot satisfy the check
        // below.
        LogCapture log;
        EXPECT_FALSE(f.Resolve(p)) << p;
        EXPECT_FALSE(f.ReadBytes(p)) << p;
        EXPECT_FALSE(f.Exists(p)) << p;
        EXPECT_FALSE(f.WriteText(p, "bad")) << p;
        // Also refuses names below a refused path. For "inner/.." this gives inner/../x, which
        // would end inside the root and is refused all the same.
        EXPECT_FALSE(f.WriteText(std::string(p) + "/x", "bad")) << p;
        EXPECT_FALSE(f.Delete(p)) << p;
        EXPECT_TRUE(f.List(p, "*").empty()) << p;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused path")) << p;
    }
    EXPECT_EQ(Slurp(base / "outside" / "secret.txt"), "secret");
    EXPECT_FALSE(fs::exists(base / "outside" / "x"));
    EXPECT_FALSE(fs::exists(base / "outside" / "secret.txt" / "x"));
    // A link that stays inside is fine.
    EXPECT_EQ(f.ReadText("inner-link/ok.txt"), "ok");
}

TEST_F(FilesTest, OversizeAndNonRegularFilesAreRefused) {
    Files f(root);
    ASSERT_TRUE(f.WriteText("big.bin", std::string(2000, 'b')));
    LogCapture log;
    // The limit is inclusive: 2000 bytes fail against 1999 and pass against 2000.
    EXPECT_FALSE(f.ReadBytes("big.bin", 1999));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "over the limit"));
    EXPECT_TRUE(f.ReadBytes("big.bin", 2000));
    // Nothing writes to this pipe, so an ordinary blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(f.ReadBytes("pipe"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a regular file"));
    fs::create_directories(root / "dir");
    EXPECT_FALSE(f.ReadBytes("dir"));
}

TEST_F(FilesTest, ListsFilesByPatternSorted) {
    Files f(root);
    for (const char* n : {"level10.jpg", "level2.jpg", "level.png", "Level3.jpg", "xlevel4.jpg"})
        ASSERT_TRUE(f.WriteText(std::string("ExtLevels/NetImages/") + n, "x"));
    // A folder whose name fits the pattern is left out, hence five entries for "*" and not six.
    // Sorting goes by character, so level10 comes before level2.
    fs::create_directories(root / "ExtLevels/NetImages/level9.jpg");
    EXPECT_EQ(f.List("ExtLevels/NetImages", "level*.jpg"),
              (std::vector<std::string>{"level10.jpg", "level2.jpg"}));
    EXPECT_EQ(f.List("ExtLevels/NetImages", "*").size(), 5u);
    EXPECT_TRUE(f.List("NoSuchFolder", "*").empty());
}

TEST_F(FilesTest, DeletesByPatternOnlyTheMatches) {
    Files f(root);
    ASSERT_TRUE(f.MakeFolder("GameDesign/sub"));
    for (const char* n : {"GameParams.xml", "LevelParams1.xml", "LevelParams12.xml", "GameParams.csv"})
        ASSERT_TRUE(f.WriteText(std::string("GameDesign/") + n, "x"));
    // The star takes "1" as well as "12", and the result is the number of files removed.
    EXPECT_EQ(f.DeleteMatching("GameDesign", "LevelParams*.xml"), 2);
    EXPECT_EQ(f.List("GameDesign", "*"), (std::vector<std::string>{"GameParams.csv", "GameParams.xml"}));
    EXPECT_TRUE(f.Delete("GameDesign/GameParams.xml"));
    EXPECT_FALSE(f.Delete("GameDesign/GameParams.xml"));
    // Delete removes files only, so even an empty folder stays.
    EXPECT_FALSE(f.Delete("GameDesign/sub"));
    EXPECT_TRUE(f.Exists("GameDesign/sub"));
}

TEST(FilesPattern, MatchesGlobs) {
    // The pattern must cover the whole name and is case sensitive. A star takes any run, even an
    // empty one, and a question mark takes exactly one character. For "aaab" against "*a*b" the
    // second star has to absorb the spare letters before the final b.
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"level1.jpg", "level*.jpg", true},
        {"level.jpg", "level*.jpg", true},
        {"level1.jpeg", "level*.jpg", false},
        {"alevel1.jpg", "level*.jpg", false},
        {"a.b.c", "*.c", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"", "*", true},
        {"x", "", false},
        {"aaab", "*a*b", true},
        {"LEVEL1.JPG", "level*.jpg", false},
        {"Level12.lb", "Level*.lb", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Files::MatchPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}
