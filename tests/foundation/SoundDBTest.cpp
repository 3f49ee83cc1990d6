/*
 * Checks the sound table, the click helpers and the random choice of level music. The table tests
 * compare SoundDB's fields with the clips that Sounds registers, and feed small XML documents to
 * Read to see what is tolerated and what is refused. The button tests count plays on the fixture's
 * recorder. The music tests add RandomChangeMusic to an object that already holds a KobkobLevel
 * and look at the music the level receives.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/serial/SerialError.h"
#include "foundation/RandomChangeMusic.h"
#include "foundation/SoundButton.h"
#include "level/KobkobLevel.h"
#include "tests/foundation/SoundTestSupport.h"
#include "tests/foundation/TestRandom.h"

#include <pugixml.hpp>

#include <set>

namespace bd {
namespace {

using test::SoundTest;
using test::TestClip;

// The shipped table, read once the content's boot has registered the game's clips.
SoundDB* Table() {
    Sounds::Init();
    return Resources::LoadAsset<SoundDB>("SoundDB");
}

TEST(SoundDB, EveryEntryOfTheAssetIsTheSynthesisedClipOfItsName) {
    SoundDB* db = Table();
    ASSERT_NE(db, nullptr);
    std::set<std::string> fields;
    // The names are collected here and in the next loop, so that the whole set can be compared
    // with the synthesised one afterwards.
    for (const auto& [name, member] : SoundDB::ClipFields()) {
        fields.insert(std::string(name));
        const std::string& path = db->*member;
        EXPECT_EQ(path, Sounds::TablePath(name)) << name;
        // Stops the test at the first missing clip, whereas a wrong path only records a failure
        // and lets the loop go on.
        ASSERT_NE(Sounds::Get(path), nullptr) << name;
    }
    for (const auto& [name, member] : SoundDB::AdvancedFields()) {
        fields.insert(std::string(name));
        const AdvancedClip& a = db->*member;
        EXPECT_EQ(a.clip, Sounds::TablePath(name)) << name;
        EXPECT_NE(Sounds::Get(a.clip), nullptr) << name;
        // Heartbeat and score counter repeat until their owner stops them.
        EXPECT_GT(a.period, 0) << name;
        EXPECT_LE(a.overallLength, 0) << name;
    }
    // The table and the synthesised set name the same clips.
    auto names = Sounds::TableNames();
    // Comparing sets catches both directions: a field without a clip and a clip without a field.
    EXPECT_EQ(fields, std::set<std::string>(names.begin(), names.end()));
    ASSERT_EQ(db->notes.size(), 7u);
    for (size_t i = 0; i < db->notes.size(); ++i) {
        // Notes are numbered from zero, so seven entries run from notes/0 to notes/6 and the order
        // in the list matters.
        EXPECT_EQ(db->notes[i], "Sounds/SFX/notes/" + std::to_string(i));
        EXPECT_NE(Sounds::Get(db->notes[i]), nullptr) << i;
    }
}

TEST(SoundDB, APathThatNamesNoClipIsLogged) {
    pugi::xml_document doc;
    // Three cases in one document: a path with no clip, a valid path padded with spaces and an
    // element that is not a field.
    ASSERT_TRUE(doc.load_string("<SoundDB><buttonClick>Sounds/SFX/noSuch</buttonClick>"
                                "<getCoin> Sounds/SFX/getCoin </getCoin><mystery>x</mystery></SoundDB>"));
    Sounds::Init();
    SoundDB db;
    LogCapture log;
    db.Read(doc.document_element());
    // The unknown path is kept as written; it is only reported.
    EXPECT_EQ(db.buttonClick, "Sounds/SFX/noSuch");
    EXPECT_EQ(db.getCoin, "Sounds/SFX/getCoin");
    // Exactly one warning: the padded path is trimmed and resolves, and the mystery element passes
    // without one.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "buttonClick"));
}

TEST(SoundDB, AMalformedRepeatSettingIsRefusedWithItsPlace) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<SoundDB><dieHearth><period>fast</period></dieHearth></SoundDB>"));
    SoundDB db;
    try {
        db.Read(doc.document_element());
        FAIL() << "no error";
    } catch (const SerialError& e) {
        // The message has to name the nested element, so that a bad value can be traced to its
        // place in the table.
        EXPECT_NE(std::string(e.what()).find("dieHearth/period"), std::string::npos) << e.what();
    }
}

TEST(SoundDB, TheInstanceGoesWithItsTable) {
    {
        SoundDB db;
        // The table dies at the end of this scope, and its destructor must clear the static
        // pointer or it would dangle.
        SoundDB::instance = &db;
    }
    EXPECT_EQ(SoundDB::instance, nullptr);
}

TEST_F(SoundTest, ButtonsClickWhenPressedAndCheckBoxesWhenChanged) {
    MakeManager();
    struct Case {
        // The old value matters to check boxes only; BtnSnd is given the value alone.
        bool value, old, checkBox;
        int clicks, ticks;
    };
    // A button clicks when its value is true. A check box ticks on a change in either direction,
    // so true to false gives one tick and true to true gives none.
    const Case cases[] = {
        {true, false, false, 1, 0}, {false, false, false, 0, 0}, {true, false, true, 0, 1},
        {false, true, true, 0, 1},  {true, true, true, 0, 0},    {false, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        rec->ClearLog();
        bool answer = c.checkBox ? SoundButton::CheckBoxSnd(c.value, c.old) : SoundButton::BtnSnd(c.value);
        EXPECT_EQ(answer, c.value);
        EXPECT_EQ(Plays("buttonClick"), c.clicks);
        EXPECT_EQ(Plays("checkBoxClick"), c.ticks);
    }
}

TEST(RandomChangeMusic, PicksEveryClipIncludingTheLast) {
    test::RandomGuard guard;
    Random::InitState(77);
    auto* r = GameObject::Create("Level")->AddComponent<RandomChangeMusic>();
    r->ACLMP = {TestClip("a"), TestClip("b"), TestClip("c")};
    std::map<std::string, int> count;
    for (int i = 0; i < 3000; ++i)
        ++count[r->ChooseMusic()->name];
    // A range that stopped one short would never pick "c" and would leave two names here.
    EXPECT_EQ(count.size(), 3u);
    // 3000 picks over three clips average 1000 each. The spread of a fair choice is about 26, so
    // 120 leaves ample room while still catching a skewed pick.
    for (const auto& [name, n] : count)
        EXPECT_NEAR(n, 1000, 120) << name;
}

TEST(RandomChangeMusic, FewerThanTwoClipsChangeNothing) {
    auto* r = GameObject::Create("Level")->AddComponent<RandomChangeMusic>();
    EXPECT_EQ(r->ChooseMusic(), nullptr);
    r->ACLMP = {TestClip("only")};
    // One clip offers no choice, so the answer is null as for an empty list, not the clip itself.
    EXPECT_EQ(r->ChooseMusic(), nullptr);
}

TEST(RandomChangeMusic, GivenPathsMakesOnlyThePickedClip) {
    test::RandomGuard guard;
    Random::InitState(5);
    // Shared with the makers, which stay registered in Resources and may outlive this test's
    // locals.
    auto made = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> paths;
    for (const char* name : {"pickA", "pickB", "pickC"}) {
        const std::string path = std::string("Test/Sounds/") + name;
        // Each maker notes its path before registering the clip, so the list shows which clips
        // were really made.
        Resources::RegisterMaker<AudioClip>(path, Resources::MakeMaker([path, made] {
                                                made->push_back(path);
                                                Resources::Register<AudioClip>(path, TestClip(path));
                                            }));
        paths.push_back(path);
    }
    GameObject* go = GameObject::Create("Level");
    auto* level = go->AddComponent<KobkobLevel>();
    go->AddComponent<RandomChangeMusic>(paths);
    // Checked right after AddComponent with no frame in between: the pick and the hand-over happen
    // while the component is being added. That is why the level is added first.
    ASSERT_EQ(made->size(), 1u);
    ASSERT_TRUE(level->music);
    EXPECT_EQ(level->music->name, made->front());
    World::Destroy(go);
}

TEST(RandomChangeMusic, WhenCreatedGivesItsLevelOneOfTheClips) {
    test::RandomGuard guard;
    GameObject* go = GameObject::Create("Level");
    auto* level = go->AddComponent<KobkobLevel>();
    const std::vector<AudioClipPtr> clips = {TestClip("a"), TestClip("b")};
    auto* r = go->AddComponent<RandomChangeMusic>(clips);
    EXPECT_EQ(r->zzL.get(), level);
    ASSERT_TRUE(level->music);
    // No seed is set here, so either clip is a correct result.
    EXPECT_TRUE(level->music == clips[0] || level->music == clips[1]);

    GameObject* other = GameObject::Create("Level2");
    auto* quiet = other->AddComponent<KobkobLevel>();
    other->AddComponent<RandomChangeMusic>(std::vector<AudioClipPtr>{TestClip("only")});
    // A single clip leaves the level without music, in line with ChooseMusic answering null.
    EXPECT_FALSE(quiet->music);
    World::Destroy(go);
    World::Destroy(other);
}

} // namespace
} // namespace bd
