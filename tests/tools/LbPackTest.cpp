/*
 * Runs the pack and unpack commands on files in a temporary directory and checks status, messages
 * and the bytes written. Most tests go through LbPack::Run in the same process with string streams
 * for its output, while the last one starts the built executable through the shell. Round trips
 * compare against LevelBlobFormat directly, so the tool is measured against the format code and
 * not just against itself. The failure tests also look at the disk, because a failed command must
 * leave no new output and must not touch an old one.
 */
#include "tools/lbpack/LbPack.h"
#include "bd/SourceDir.h"

#include "level/LevelBlob.h"
#include "level/LevelBlobFormat.h"
#include "level/LevelBlobSettings.h"
#include "tests/level/LevelBlobSamples.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace bd {
namespace {

const std::string kSamples = std::string(BD_SOURCE_DIR) + "/tests/tools/levels/";

struct Result {
    int status;
    std::string out, err;
};

// Despite its name it passes any command line on unchanged, so unpack, --help and the misuse cases
// use it as well.
Result Pack(std::vector<std::string> args) {
    std::ostringstream out, err;
    int status = LbPack::Run(args, out, err);
    return {status, out.str(), err.str()};
}

class LbPackTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (dir.path / name).string(); }
    void Write(const std::string& name, const std::string& text) const { dir.Write(name, text); }
    std::string Read(const std::string& name) const { return dir.Read(name); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir.path / name); }

    test::TempDir dir;
};

TEST_F(LbPackTest, MisuseShowsTheUsageWithStatus2) {
    // In order: no command, no operands, one operand too few, one too many, and an unknown command
    // with the right number of operands.
    const std::vector<std::vector<std::string>> misuses = {
        {}, {"pack"}, {"pack", "a.xml"}, {"unpack", "a", "b", "c"}, {"squash", "a.xml", "b.lb"}};
    for (const auto& args : misuses) {
        Result r = Pack(args);
        // The five cases have 0, 1, 2, 4 and 3 arguments, so the size in the message is enough to
        // tell which one failed.
        EXPECT_EQ(r.status, 2) << args.size();
        EXPECT_EQ(r.err, std::string(LbPack::kUsage) + "\n");
    }
    Result help = Pack({"--help"});
    EXPECT_EQ(help.status, 0);
    // Help that was asked for goes to the normal output, while the same text after a misuse goes
    // to the error stream.
    EXPECT_EQ(help.out, std::string(LbPack::kUsage) + "\n");
}

TEST_F(LbPackTest, PackThenUnpackGivesTheRecordBack) {
    const std::string source = kSamples + "Level12.xml";
    // Later steps read the file this one writes, so a failure must end the test here.
    ASSERT_EQ(Pack({"pack", source, Path("Level12.lb")}).status, 0);
    Result unpacked = Pack({"unpack", Path("Level12.lb"), Path("back.xml")});
    ASSERT_EQ(unpacked.status, 0) << unpacked.err;

    const std::string back = Read("back.xml");
    std::ifstream in(source);
    const std::string sourceText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::unique_ptr<LevelBlob> expected = LevelBlobFormat::FromXml(sourceText);
    ASSERT_TRUE(expected);
    // The source text itself cannot be the yardstick, because it carries a scene section that the
    // blob drops. Parsing it and writing it out again gives the form unpack has to produce.
    EXPECT_EQ(back, LevelBlobFormat::ToXml(*expected));
    // The project's scene section stays in the source.
    EXPECT_NE(sourceText.find("<scene>"), std::string::npos);
    EXPECT_EQ(back.find("<scene"), std::string::npos);

    // Packing the unpacked text again gives the same bytes.
    ASSERT_EQ(Pack({"pack", Path("back.xml"), Path("again.lb")}).status, 0);
    // Equal bytes show that unpacking lost nothing that packing writes, and that packing the same
    // record twice gives the same result.
    EXPECT_EQ(Read("again.lb"), Read("Level12.lb"));
}

TEST_F(LbPackTest, EveryFieldSurvivesTheRoundTrip) {
    const std::string xml = LevelBlobFormat::ToXml(test::FullBlob());
    Write("full.xml", xml);
    ASSERT_EQ(Pack({"pack", Path("full.xml"), Path("full.lb")}).status, 0);
    ASSERT_EQ(Pack({"unpack", Path("full.lb"), Path("full2.xml")}).status, 0);
    EXPECT_EQ(Read("full2.xml"), xml);
    // The blob is the record scrambled with the settings' key.
    const std::string lb = Read("full.lb");
    // Decoding here bypasses the unpack command, so an error that pack and unpack share could not
    // cancel itself out. The span only views lb, which therefore has to stay alive during the
    // call.
    std::optional<std::string> text = LevelBlobFormat::DecodeXml(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(lb.data()), lb.size()),
        *LevelBlobSettings::ScrambleKey());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, xml);
}

TEST_F(LbPackTest, BadFilesFailWithStatus1AndTheReason) {
    std::string good = LevelBlobFormat::ToXml(test::FullBlob());
    // Each call edits a fresh copy of the good record, so a case holds just its one defect. The
    // from text must occur in the record: otherwise find gives npos and replace throws
    // std::out_of_range. Only the first occurrence changes.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The format's own element names include odd spellings. The valid element is smoooth, and the
    // usual spelling smooth is the one rejected, so correcting it here would turn the case around.
    // Each reason is matched as a part of the message.
    const Case cases[] = {
        {"not XML", "level one", "bad XML"},
        {"typo", with("<smoooth>10</smoooth>", "<smooth>10</smooth>"),
         "LevelBlob/roads/Road[0]/smooth: unknown or repeated element"},
        {"newer version", with("<version>1</version>", "<version>2</version>"),
         "version 2 is above LB_VERSION 1"},
        {"missing roads", with("<roadMask>3</roadMask>", "<roadMaskk>3</roadMaskk>"),
         "LevelBlob: the required element roadMask is missing"},
        {"spawner index", with("<abs_road_index>1</abs_road_index>", "<abs_road_index>4</abs_road_index>"),
         "abs_road_index: road 4 does not exist"},
        {"foreign key", with("<string>lvl5_intro_2</string>", "<string>title</string>"),
         "key \"title\" does not start with the dialog's dialogID"},
    };
    for (const Case& c : cases) {
        Write("bad.xml", c.text);
        Result r = Pack({"pack", Path("bad.xml"), Path("bad.lb")});
        EXPECT_EQ(r.status, 1) << c.what;
        // A reverse search limited to position 0 can only match at the start, so this is a prefix
        // test. The message must open with the tool's name and the input path.
        EXPECT_EQ(r.err.rfind("lbpack: " + Path("bad.xml") + ": ", 0), 0u) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.what << ": " << r.err;
        // All cases share this output name, so a file left behind by one would also fail the cases
        // after it.
        EXPECT_FALSE(Exists("bad.lb")) << c.what;
    }
}

TEST_F(LbPackTest, BadBlobsAndPathsFailWithStatus1) {
    // The space after the third escape ends it; a hex digit in that place would be read as part of
    // the escape.
    Write("garbage.lb", "\x01\x02\x03 not a blob");
    Result garbage = Pack({"unpack", Path("garbage.lb"), Path("out.xml")});
    EXPECT_EQ(garbage.status, 1);
    EXPECT_NE(garbage.err.find("the LZF data is corrupt"), std::string::npos) << garbage.err;
    EXPECT_FALSE(Exists("out.xml"));

    // The record is complete and only the key differs from the tool's, so this failure comes from
    // the key and not from the content.
    std::vector<uint8_t> otherKey = LevelBlobFormat::Encode(test::FullBlob(), "Zzzzzz");
    Write("other.lb", std::string(otherKey.begin(), otherKey.end()));
    EXPECT_EQ(Pack({"unpack", Path("other.lb"), Path("out.xml")}).status, 1);

    Result missing = Pack({"pack", Path("nothing.xml"), Path("out.lb")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "lbpack: " + Path("nothing.xml") + ": no such file\n");

    Write("plain", "a file");
    Write("good.xml", LevelBlobFormat::ToXml(test::MinimalBlob()));
    // The parent of this path is a regular file, so the output cannot be created whatever the
    // user's permissions are.
    Result unwritable = Pack({"pack", Path("good.xml"), Path("plain/out.lb")});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("cannot write it"), std::string::npos) << unwritable.err;
}

TEST_F(LbPackTest, AFailedPackKeepsTheOldBlob) {
    Write("level.xml", LevelBlobFormat::ToXml(test::MinimalBlob()));
    ASSERT_EQ(Pack({"pack", Path("level.xml"), Path("level.lb")}).status, 0);
    const std::string before = Read("level.lb");
    // This is well-formed XML with a supported version but without the required elements, so the
    // pack fails after an earlier one has already written level.lb.
    Write("level.xml", "<LevelBlob><version>1</version></LevelBlob>");
    EXPECT_EQ(Pack({"pack", Path("level.xml"), Path("level.lb")}).status, 1);
    EXPECT_EQ(Read("level.lb"), before);
}

// The built executable, with its exit status.
TEST_F(LbPackTest, ExecutableExitStatuses) {
    const std::string exe = BD_LBPACK_PATH;
    ASSERT_TRUE(std::filesystem::exists(exe)) << exe;
    // Every run sends its output to the same two files and the shell empties them first, so
    // reading stderr afterwards shows the latest run alone. Callers quote the paths inside args
    // themselves.
    auto run = [&](const std::string& args) {
        const int raw = std::system(
            ("'" + exe + "' " + args + " >'" + Path("stdout") + "' 2>'" + Path("stderr") + "'").c_str());
        // std::system gives a wait status, not the exit code, so 2 has to be extracted from it. A
        // process that did not exit normally gives -1, which no expected status equals.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    EXPECT_EQ(run(""), 2);
    EXPECT_EQ(Read("stderr"), std::string(LbPack::kUsage) + "\n");
    EXPECT_EQ(run("pack '" + kSamples + "Level7.xml' '" + Path("7.lb") + "'"), 0);
    EXPECT_EQ(run("unpack '" + Path("7.lb") + "' '" + Path("7.xml") + "'"), 0);
    EXPECT_NE(Read("7.xml").find("<name>Sample seven</name>"), std::string::npos);
    Write("broken.xml", "<LevelBlob>");
    EXPECT_EQ(run("pack '" + Path("broken.xml") + "' '" + Path("b.lb") + "'"), 1);
    EXPECT_NE(Read("stderr").find("bad XML"), std::string::npos) << Read("stderr");
}

} // namespace
} // namespace bd
