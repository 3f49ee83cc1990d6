// The server's content chain on a temporary data root: version tables against the profile's, one
// fetch per differing entry and pass, entries joined over reads and written atomically, ids checked
// against the request and the table.
#include "editor/GameEditor.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/GameManager.h"
#include "net/CommandProcessor.h"
#include "net/LevelProcessor.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/support/NetReset.h"
#include "tests/support/ReplyBytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bd {
namespace {

using test::ReplyBytes;
using CP = CommandProcessor;
using LP = LevelProcessor;
using Bytes = std::vector<uint8_t>;

// Builds a version table reply: two tables, each a 32-bit count followed by one version byte per
// entry. An empty table still sends its count of 0, since the reader needs it to find the second
// one.
ReplyBytes Tables(uint8_t code, const Bytes& first, const Bytes& second) {
    ReplyBytes r;
    r.Reply(code).Int32(static_cast<int32_t>(first.size()));
    r.bytes.insert(r.bytes.end(), first.begin(), first.end());
    r.Int32(static_cast<int32_t>(second.size()));
    r.bytes.insert(r.bytes.end(), second.begin(), second.end());
    return r.End();
}

// An entry reply (26 or 40): id, version byte, length, payload.
ReplyBytes Entry(uint8_t code, int id, int version, const std::string& payload) {
    ReplyBytes r;
    r.Reply(code).Int32(id).Byte(version).Int32(static_cast<int32_t>(payload.size()));
    r.bytes.insert(r.bytes.end(), payload.begin(), payload.end());
    return r.End();
}

// Unlike an entry reply, a picture carries no version byte between its id and its length.
ReplyBytes Picture(int id, const std::string& payload) {
    ReplyBytes r;
    r.Reply(CP::LOAD_LEVEL_IMAGE_CODE).Int32(id).Int32(static_cast<int32_t>(payload.size()));
    r.bytes.insert(r.bytes.end(), payload.begin(), payload.end());
    return r.End();
}

// The version is a full 32-bit number here, not the single byte of an entry reply.
ReplyBytes GameParams(int version, const std::string& payload) {
    ReplyBytes r;
    r.Reply(CP::GET_GAME_PARAMS_CODE).Int32(version);
    // Version 0 ends the reply at once, without even a length, so the reader must not look for
    // one.
    if (version == 0) return r.End();
    r.Int32(static_cast<int32_t>(payload.size()));
    r.bytes.insert(r.bytes.end(), payload.begin(), payload.end());
    return r.End();
}

// Payload bytes of every value 0 ... 255, `n` of them.
std::string Payload(size_t n) {
    std::string s(n, '\0');
    // The step of 7 is odd, so the values 3, 10, 17, ... go through all 256 bytes before they
    // repeat. Zeros and line ends are among them, and a write that treats the payload as text
    // would damage it.
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 7 + 3) & 0xff);
    return s;
}

// Gives each test an empty data root, in-memory preferences, a fresh profile and a game manager.
// The chain keeps its tables, flags and buffers in static members, so they are reset on both sides
// of a test.
class NetContent : public ::testing::Test {
protected:
    void SetUp() override {
        data.UseAsDataRoot();
        Prefs::OpenMemory();
        test::ResetNetworkGame();
        Profile::current = std::make_shared<Profile>();
        p = Profile::current.get();
        GameObject* go = GameObject::Create("GameManager");
        // The object is inactive before the component is added, and instance is then set by hand;
        // the chain needs the manager's flags but no running game.
        go->SetActive(false);
        gm = go->AddComponent<GameManager>();
        GameManager::instance = Ref<GameManager>(gm);
        States::select_level.needReloadMap = false;
        GameEditor::backupGameToDo = false;
        LP::multiplayerUpdated = false;
    }
    void TearDown() override {
        test::ResetNetworkGame();
        States::select_level.needReloadMap = false;
        // The reference is dropped before the world destroys the object it points to.
        GameManager::instance = Ref<GameManager>();
        World::Reset();
        Profile::current.reset();
        Prefs::OpenMemory();
    }
    // One call stands for one read from the connection, so a long reply is delivered in several
    // calls.
    static void Deliver(const Bytes& read) { CP::Receive(read); }
    static void Deliver(const ReplyBytes& r) { CP::Receive(r.bytes); }
    // The request the chain raised: the id asked for, or 0; the flag is taken.
    static int Asked() {
        // Both flags are taken into locals first; exchanging them inside the || would leave the
        // second one up whenever the first was set. The id is not cleared, so it means something
        // only together with a flag.
        const bool level = RequestObject::loadLevel.exchange(false);
        const bool rocket = RequestObject::loadRocketLevel.exchange(false);
        return level || rocket ? RequestObject::loadLevelId : 0;
    }
    bool Has(const std::string& relative) const { return std::filesystem::exists(data.path / relative); }

    test::TempDir data;
    LogCapture log;
    Profile* p = nullptr;
    GameManager* gm = nullptr;
};

TEST_F(NetContent, DifferingLevelEntryIsFetchedAndGameParamsVersionZeroLeavesTheFile) {
    data.Write("GameDesign/GameParams.xml", "mine");
    p->levelParamsVersion = {1, 1, 1};
    // Only the second entry differs, 1 against 2. Ids count from 1, so it is asked for as id 2.
    Deliver(Tables(CP::GET_LEVEL_PARAMS_VERSIONS_CODE, {1, 2, 1}, {}));
    EXPECT_EQ(LP::levelParamsVersion, (Bytes{1, 2, 1}));
    EXPECT_EQ(Asked(), 0) << "the game parameters are asked for first";
    Deliver(GameParams(0, ""));
    EXPECT_EQ(Asked(), 2);
    EXPECT_EQ(data.Read("GameDesign/GameParams.xml"), "mine");

    // A carriage return with line feed and a two-byte UTF-8 character would both show any
    // conversion on the way to the file.
    const std::string xml = "<?xml version=\"1.0\"?>\r\n<EditLevelParams>\xC3\xA9</EditLevelParams>";
    Deliver(Entry(CP::GET_LEVEL_PARAMS_CODE, 2, 2, xml));
    EXPECT_EQ(data.Read("GameDesign/LevelParams2.xml"), xml) << "written byte for byte";
    EXPECT_EQ(p->levelParamsVersion, (Bytes{1, 2, 1}));
    EXPECT_EQ(Asked(), 0) << "nothing else differs";
    // The chain raises this flag when it has nothing more to fetch, so it also marks the end of a
    // pass.
    EXPECT_TRUE(RequestObject::HideConnect.exchange(false));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Problems();
}

TEST_F(NetContent, ProfileTableLongerThanTheServersIsReset) {
    p->levelParamsVersion = {3, 3, 3, 3, 3};
    LP::levelParamsVersion = {1, 1};
    LP::CheckOtherLevels();
    // The long table is not cut, which would give 3, 3, but replaced by one of the server's length
    // filled with 1.
    EXPECT_EQ(p->levelParamsVersion, (Bytes{1, 1}));
    EXPECT_EQ(Asked(), 0);
    // A shorter one is lengthened with 1.
    p->levelParamsVersion = {1};
    LP::levelParamsVersion = {1, 1, 4};
    // The comparison starts from this position, so it is set back to cover the table from its
    // first entry.
    LP::levelParamsFrom = 0;
    LP::CheckOtherLevels();
    EXPECT_EQ(p->levelParamsVersion, (Bytes{1, 1, 1}));
    // The added third entry is 1 against the server's 4, so id 3 is asked for.
    EXPECT_EQ(Asked(), 3);
}

TEST_F(NetContent, BlobOverThreeReadsIsWrittenOnceAfterTheLast) {
    LP::lbLevelVersion = {1, 1, 1, 7, 1};
    p->lbLevelVersion = {1, 1, 1, 1, 1};
    LP::CheckLbLevels();
    // The ids of this table begin at 92, so the differing entry at index 3 is 92 + 3 = 95.
    ASSERT_EQ(Asked(), 95);
    const std::string blob = Payload(5000);
    const Bytes all = Entry(CP::GET_LEVEL_PARAMS_CODE, 95, 7, blob).bytes;
    const auto at = [&](size_t from, size_t to) {
        return Bytes(all.begin() + static_cast<std::ptrdiff_t>(from),
                     all.begin() + static_cast<std::ptrdiff_t>(to));
    };
    Deliver(at(0, 2048));
    // Later reads of a reply carry no code of their own; this member remembers which reply they
    // continue, and 0 means none is open.
    EXPECT_EQ(CP::readNextFragmentId, CP::GET_LEVEL_PARAMS_CODE);
    EXPECT_FALSE(Has("ExtLevels/Level95.lb"));
    Deliver(at(2048, 4096));
    EXPECT_FALSE(Has("ExtLevels/Level95.lb"));
    // The version must not be recorded before the file is complete, or an interrupted download
    // would count as done.
    EXPECT_EQ(p->lbLevelVersion[3], 1);
    // The last part, 5012 - 4096 = 916 bytes, completes the payload.
    Deliver(at(4096, 12 + 5000));
    EXPECT_EQ(CP::readNextFragmentId, 0);
    EXPECT_EQ(data.Read("ExtLevels/Level95.lb"), blob);
    EXPECT_EQ(p->lbLevelVersion, (Bytes{1, 1, 1, 7, 1}));
    EXPECT_TRUE(gm->forceCheckLoadedLevels);
    // The joined parts are dropped after the write, so the next entry starts with an empty buffer.
    EXPECT_TRUE(LP::lb.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Problems();
}

TEST_F(NetContent, MultiplayerLevelWritesItsBlobAndThenItsPicture) {
    Deliver(Tables(CP::GET_ROCKET_LEVEL_VERSIONS_CODE, {}, {1, 1, 1, 4}));
    EXPECT_EQ(p->multiplayerVersion, (Bytes{1, 1, 1, 1})) << "an empty profile table starts all 1";
    // Multiplayer ids begin at 30001, so index 3 is 30004. The picture's file name uses the number
    // within the table, 30004 - 30000 = 4.
    ASSERT_EQ(Asked(), 30004);
    Deliver(Entry(CP::GET_ROCKET_LEVEL_CODE, 30004, 4, "blob bytes"));
    EXPECT_EQ(data.Read("ExtLevels/Level30004.lb"), "blob bytes");
    // The blob's version is recorded as soon as the blob is written, without waiting for the
    // picture.
    EXPECT_EQ(p->multiplayerVersion[3], 4);
    EXPECT_FALSE(Has("ExtLevels/NetImages/level4.jpg"));
    EXPECT_FALSE(LP::multiplayerUpdated) << "the picture comes first";
    // The payload starts with two bytes that are not valid UTF-8, so the picture has to be handled
    // as raw bytes.
    Deliver(Picture(30004, "\xFF\xD8jpeg"));
    EXPECT_EQ(data.Read("ExtLevels/NetImages/level4.jpg"), "\xFF\xD8jpeg");
    EXPECT_TRUE(LP::multiplayerUpdated);
    EXPECT_EQ(Asked(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Problems();
}

TEST_F(NetContent, GameParamsOverTwoReadsAreWrittenAndRecorded) {
    // The 3000 spaces push the reply past one read of 2048 bytes.
    const std::string xml =
        "<?xml version=\"1.0\"?><EditGameParams>" + std::string(3000, ' ') + "</EditGameParams>";
    const Bytes all = GameParams(9, xml).bytes;
    Deliver(Bytes(all.begin(), all.begin() + 2048));
    EXPECT_FALSE(Has("GameDesign/GameParams.xml"));
    Deliver(Bytes(all.begin() + 2048, all.end()));
    EXPECT_EQ(data.Read("GameDesign/GameParams.xml"), xml);
    EXPECT_EQ(p->gameParamsVersion, 9);
    EXPECT_TRUE(GameEditor::backupGameToDo);
    EXPECT_TRUE(States::select_level.needReloadMap);
    EXPECT_TRUE(gm->forceSaveProfile);
}

// Ids other than the one asked for, or outside the table, are dropped: no file, no version, and the
// chain waits for the next pass.
TEST_F(NetContent, WrongIdsAreDropped) {
    p->levelParamsVersion = {1, 1};
    LP::levelParamsVersion = {1, 2};
    LP::CheckOtherLevels();
    ASSERT_EQ(Asked(), 2);
    struct Case {
        uint8_t code;
        int id;
    };
    // Ids 1 and 3 are neighbours of the one asked for, 92 belongs to another table than the code's
    // own files, and 20001 comes with the other reply code. Each must be refused with one warning
    // that names the id.
    for (const Case c : {Case{CP::GET_LEVEL_PARAMS_CODE, 1}, Case{CP::GET_LEVEL_PARAMS_CODE, 3},
                         Case{CP::GET_LEVEL_PARAMS_CODE, 92}, Case{CP::GET_ROCKET_LEVEL_CODE, 20001}}) {
        SCOPED_TRACE(c.id);
        log.Clear();
        Deliver(Entry(c.code, c.id, 2, "x"));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Problems();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "id " + std::to_string(c.id))) << log.Problems();
        EXPECT_EQ(Asked(), 0);
    }
    // Asked for, but beyond the server's table.
    RequestObject::loadLevelId = 3;
    log.Clear();
    // This id equals the one requested, so only the check against the server's table of two
    // entries can refuse it.
    Deliver(Entry(CP::GET_LEVEL_PARAMS_CODE, 3, 2, "x"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "outside")) << log.Problems();
    RequestObject::loadLevelId = 30001;
    Deliver(Picture(30001, "x"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LOAD_LEVEL_IMAGE_CODE")) << log.Problems();
    EXPECT_EQ(p->levelParamsVersion, (Bytes{1, 1}));
    EXPECT_FALSE(Has("GameDesign/LevelParams3.xml"));
    EXPECT_FALSE(Has("GameDesign/LevelParams1.xml"));
    EXPECT_FALSE(Has("ExtLevels/Level92.lb"));
    EXPECT_FALSE(Has("ExtLevels/NetImages/level1.jpg"));
}

// A received version that still differs from the server's moves the comparison past it; the next
// pass asks for it once more.
TEST_F(NetContent, EachEntryIsAskedForAtMostOncePerPass) {
    p->levelParamsVersion = {1, 1, 1};
    Deliver(Tables(CP::GET_LEVEL_PARAMS_VERSIONS_CODE, {1, 2, 1}, {}));
    Deliver(GameParams(0, ""));
    ASSERT_EQ(Asked(), 2);
    // The reply brings version 5 while the table says 2. It is recorded, yet still differs;
    // without moving past the entry the chain would ask for it forever.
    Deliver(Entry(CP::GET_LEVEL_PARAMS_CODE, 2, 5, "<EditLevelParams/>"));
    EXPECT_EQ(p->levelParamsVersion[1], 5);
    EXPECT_EQ(Asked(), 0);
    EXPECT_TRUE(RequestObject::HideConnect.exchange(false)) << "the chain went on";
    // A fresh version table starts the comparison again from the first entry.
    Deliver(Tables(CP::GET_LEVEL_PARAMS_VERSIONS_CODE, {1, 2, 1}, {}));
    Deliver(GameParams(0, ""));
    EXPECT_EQ(Asked(), 2);
}

// A file that cannot be written is logged, its version not recorded, and the chain asks for the next.
TEST_F(NetContent, FailedWriteIsLoggedAndTheChainGoesOn) {
    // A folder that is not empty takes the file's name, so the write cannot replace it.
    std::filesystem::create_directories(data.path / "GameDesign/LevelParams2.xml/inside");
    p->levelParamsVersion = {1, 1, 1};
    LP::levelParamsVersion = {1, 2, 3};
    LP::CheckOtherLevels();
    ASSERT_EQ(Asked(), 2);
    Deliver(Entry(CP::GET_LEVEL_PARAMS_CODE, 2, 2, "<EditLevelParams/>"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LevelParams2.xml")) << log.Problems();
    // The version stays at 1 and keeps differing from the server's 2, which lets a later pass ask
    // for the entry again.
    EXPECT_EQ(p->levelParamsVersion, (Bytes{1, 1, 1}));
    EXPECT_EQ(Asked(), 3);
    Deliver(Entry(CP::GET_LEVEL_PARAMS_CODE, 3, 3, "<EditLevelParams/>"));
    EXPECT_EQ(p->levelParamsVersion, (Bytes{1, 1, 3}));
    EXPECT_EQ(data.Read("GameDesign/LevelParams3.xml"), "<EditLevelParams/>");
}

TEST_F(NetContent, EmptyEntryRecordsItsVersionAndKeepsTheOldFile) {
    data.Write("GameDesign/LevelParams1.xml", "old");
    p->levelParamsVersion = {1};
    LP::levelParamsVersion = {4};
    LP::CheckOtherLevels();
    ASSERT_EQ(Asked(), 1);
    Deliver(Entry(CP::GET_LEVEL_PARAMS_CODE, 1, 4, ""));
    EXPECT_EQ(data.Read("GameDesign/LevelParams1.xml"), "old");
    // With the version recorded the entry no longer differs, so an empty payload is not fetched
    // again and again.
    EXPECT_EQ(p->levelParamsVersion, (Bytes{4}));
}

// The templates name the files the chain writes.
TEST_F(NetContent, PathTemplatesAreThoseOfTheWrittenFiles) {
    const std::string root = data.path.string();
    // The {0} stays in the returned text; it marks where the number goes, as in LevelParams2.xml.
    EXPECT_EQ(LP::paramsPath(), root + "/GameDesign/LevelParams{0}.xml");
    EXPECT_EQ(LP::gameParamsPath(), root + "/GameDesign/GameParams.xml");
    EXPECT_EQ(LP::LBLevelPathTemplate(), root + "/ExtLevels/Level{0}.lb");
    EXPECT_EQ(LP::imagePathTemplate(), root + "/ExtLevels/NetImages/level{0}.jpg");
}

TEST_F(NetContent, VersionHelpers) {
    Bytes table = {5, 6, 7};
    // The index counts from 0, unlike the ids. An index past the end, a negative one and a null
    // table are all ignored.
    LP::UpdateVersion(&table, 1, 9);
    LP::UpdateVersion(&table, 3, 9);
    LP::UpdateVersion(&table, -1, 9);
    LP::UpdateVersion(nullptr, 0, 9);
    EXPECT_EQ(table, (Bytes{5, 9, 7}));
    // The length stays and each version becomes 1, the value that new entries start with.
    LP::InitArray(table);
    EXPECT_EQ(table, (Bytes{1, 1, 1}));
    EXPECT_EQ(LP::AddNewLevels({4}, {2, 2, 2}), (Bytes{4, 1, 1}));
    // A longer table comes back whole; shrinking to the server's length is left to
    // CheckOtherLevels.
    EXPECT_EQ(LP::AddNewLevels({4, 4, 4}, {2}), (Bytes{4, 4, 4}));
}

} // namespace
} // namespace bd
