/*
 * Saves small records through XMLSerializator, loads them back, and checks what a failed save or
 * load leaves behind. Each record type describes its fields in a static table that Fields()
 * returns, and the serializer works from that table. The file tests work in temporary folders of
 * their own and compare the loaded record with Sample(). A load answers through both its return
 * value and the optional: success fills the optional, failure empties it.
 */
#include "foundation/XMLSerializator.h"

#include "engine/log/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bd {
namespace {

// Holds a number, a text and a list, so one round trip covers all three kinds of field. A new
// member joins the defaulted comparison by itself but also has to be listed in Fields(), and needs
// a non-default value in Sample() for its loss to show.
struct EditParams {
    int playerStepsCount = 0;
    std::string enemyRocketName;
    std::vector<int> playerBalls;
    bool operator==(const EditParams&) const = default;
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid. Its root name is the element name expected in the file and differs
    // from the struct's name.
    static const RecordType<EditParams>& Fields() {
        static const RecordType<EditParams> type("EditLevelParams",
                                                 {
                                                     BD_FIELD(EditParams, playerStepsCount),
                                                     BD_FIELD(EditParams, enemyRocketName),
                                                     BD_FIELD(EditParams, playerBalls),
                                                 });
        return type;
    }
};

struct OtherRecord {
    int value = 0;
    static const RecordType<OtherRecord>& Fields() {
        static const RecordType<OtherRecord> type("OtherRecord", {BD_FIELD(OtherRecord, value)});
        return type;
    }
};

// No field keeps its default, so a field dropped on the way to the file or back makes the
// comparison fail.
EditParams Sample() {
    EditParams p;
    p.playerStepsCount = 25;
    p.enemyRocketName = "Rocket_Frog";
    p.playerBalls = {0, 3, 5};
    return p;
}

TEST(XMLSerializator, SavedFileLoadsBackTheSameRecord) {
    test::TempDir dir;
    // Nothing here creates the GameDesign folder, so the save has to.
    std::string file = (dir.path / "GameDesign" / "Level7.xml").string();
    ASSERT_TRUE(XMLSerializator::SaveTo(Sample(), file));
    EXPECT_NE(dir.Read("GameDesign/Level7.xml").find("<EditLevelParams"), std::string::npos);
    std::optional<EditParams> loaded;
    ASSERT_TRUE(XMLSerializator::LoadFrom(file, loaded));
    EXPECT_EQ(*loaded, Sample());
}

TEST(XMLSerializator, SaveReplacesTheOldFileWholeAndLeavesNoTemporaryFile) {
    test::TempDir dir;
    // The old text is far longer than the record, so a save that overwrote only its beginning
    // would leave x's behind and the load would fail.
    dir.Write("params.xml", std::string(5000, 'x'));
    std::string file = (dir.path / "params.xml").string();
    ASSERT_TRUE(XMLSerializator::SaveTo(Sample(), file));
    std::optional<EditParams> loaded;
    ASSERT_TRUE(XMLSerializator::LoadFrom(file, loaded));
    EXPECT_EQ(*loaded, Sample());
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(XMLSerializator, FailedSaveAnswersFalseAndKeepsTheOldFile) {
    test::TempDir dir;
    dir.Write("blocker", "a file where a folder should be");
    LogCapture log;
    // The parent of the target is a plain file, so no folder can be made there.
    EXPECT_FALSE(XMLSerializator::SaveTo(Sample(), (dir.path / "blocker" / "params.xml").string()));
    EXPECT_EQ(dir.Read("blocker"), "a file where a folder should be");
    // A folder in place of the file: the rename fails and the folder stays.
    std::filesystem::create_directories(dir.path / "taken");
    EXPECT_FALSE(XMLSerializator::SaveTo(Sample(), (dir.path / "taken").string()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path / "taken"));
}

TEST(XMLSerializator, LoadFailuresAnswerFalseAndLeaveNoRecord) {
    test::TempDir dir;
    dir.Write("broken.xml", "<EditLevelParams><playerStepsCount>2</playerSt");
    dir.Write("other.xml", "<?xml version=\"1.0\"?><OtherRecord><value>3</value></OtherRecord>");
    dir.Write("badvalue.xml", "<EditLevelParams><playerStepsCount>many</playerStepsCount></EditLevelParams>");
    dir.Write("doctype.xml", "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><EditLevelParams/>");
    // One name for each kind of failure: no file, a tag cut off, another record's root, text in a
    // number field, and a document type declaration.
    for (const char* name : {"missing.xml", "broken.xml", "other.xml", "badvalue.xml", "doctype.xml"}) {
        // Starts out filled, so the check below shows that a failed load clears the optional and
        // does not merely leave it alone.
        std::optional<EditParams> loaded = Sample();
        EXPECT_FALSE(XMLSerializator::LoadFrom((dir.path / name).string(), loaded)) << name;
        EXPECT_FALSE(loaded.has_value()) << name;
    }
}

TEST(XMLSerializator, PathsThatLeaveTheirFolderAreRefused) {
    test::TempDir dir, outside;
    outside.Write("target.xml", "<EditLevelParams><playerStepsCount>7</playerStepsCount></EditLevelParams>");
    std::filesystem::create_directories(dir.path / "sub");
    std::filesystem::create_symlink(outside.path / "target.xml", dir.path / "link.xml");
    // Resolves to params.xml inside the temporary folder, yet is refused for its ".." step. The
    // folder "sub" exists, so the path would work on disk.
    const std::string upward = (dir.path / "sub" / ".." / "params.xml").string();
    for (const std::string& file : {upward, std::string("../params.xml"), (dir.path / "link.xml").string()}) {
        EXPECT_FALSE(XMLSerializator::SaveTo(Sample(), file)) << file;
        std::optional<EditParams> loaded = Sample();
        EXPECT_FALSE(XMLSerializator::LoadFrom(file, loaded)) << file;
        EXPECT_FALSE(loaded.has_value()) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path / "params.xml"));
    // A save through the link would have put Sample()'s 25 in place of the 7.
    EXPECT_NE(outside.Read("target.xml").find("<playerStepsCount>7<"), std::string::npos);
}

TEST(XMLSerializator, SerializerIsMadeOncePerType) {
    const auto& first = XMLSerializator::GetSerializer<EditParams>();
    const auto& again = XMLSerializator::GetSerializer<EditParams>();
    // Compares addresses: both calls must return the same object, not an equal one.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first.RootName(), "EditLevelParams");
    EXPECT_EQ(XMLSerializator::GetSerializer<OtherRecord>().RootName(), "OtherRecord");
}

} // namespace
} // namespace bd
