/*
 * Checks the lookups of AvatarsDB, first on a small table built in memory and then on the authored
 * asset. The first tests pin down the order of search and the fallback for unknown frames; the
 * last one checks rules that the authored data has to keep, so an edit of the asset can break it
 * without any change of code.
 */
#include "level/AvatarsDB.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace bd {
namespace {

// Both entries share a name but not a frame, so a lookup by name has to choose while a lookup by
// frame does not. The second entry reuses the variable and so keeps the first one's descID.
std::unique_ptr<AvatarsDB> TwoAvatars() {
    auto made = std::make_unique<AvatarsDB>();
    AvatarsDB& db = *made;
    AvatarsDB::Avatar a;
    a.name = "Hero";
    a.frameId = "Frame_Hero";
    a.foneIndex = 3;
    a.descID = "HERO_DESC";
    db.avatars.push_back(a);
    a.name = "Hero";
    a.frameId = "Frame_Hero_2";
    a.foneIndex = 4;
    db.avatars.push_back(a);
    return made;
}

TEST(AvatarsDB, FindsTheFirstAvatarByNameOrFrame) {
    const auto made = TwoAvatars();
    const AvatarsDB& db = *made;
    EXPECT_EQ(db.FindByName("Hero"), &db.avatars[0]);
    EXPECT_EQ(db.FindByName("Nobody"), nullptr);
    EXPECT_EQ(db.FindByFrameId("Frame_Hero_2"), &db.avatars[1]);
    EXPECT_EQ(db.GetFoneIndexByAvatarFrame("Frame_Hero"), 3);
    // The background's frame name is "AvatarFone" followed by the index, here 4.
    EXPECT_EQ(db.GetFoneFrameByAvatarFrame("Frame_Hero_2"), "AvatarFone4");
}

TEST(AvatarsDB, AnUnknownFrameHasTheFirstBackgroundAndIsLogged) {
    const auto made = TwoAvatars();
    const AvatarsDB& db = *made;
    LogCapture log;
    EXPECT_EQ(db.FindByFrameId("Ghost"), nullptr);
    EXPECT_EQ(db.GetFoneIndexByAvatarFrame("Ghost"), 1);
    EXPECT_EQ(db.GetFoneFrameByAvatarFrame("Ghost"), "AvatarFone1");
    // Three lookups, three errors: the call that builds the frame name logs once, not once more
    // for the index it needs.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not found Avatar Ghost in AvatarDB"));
}

TEST(AvatarsDB, TheAuthoredTableHasOneHeroineAndDistinctFrames) {
    const AvatarsDB* db = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
    ASSERT_NE(db, nullptr);
    ASSERT_GE(db->avatars.size(), 2u);
    std::set<std::string> frames;
    int rightFacing = 0;
    for (const AvatarsDB::Avatar& a : db->avatars) {
        frames.insert(a.frameId);
        rightFacing += a.isRightOrient ? 1 : 0;
        EXPECT_GE(a.foneIndex, 1) << a.name;
        EXPECT_EQ(a.atlas, "Avatars") << a.name;
        EXPECT_FALSE(a.locIdName.empty()) << a.name;
        EXPECT_FALSE(a.descID.empty()) << a.name;
    }
    // The set drops repeats, so equal sizes mean that no two avatars share a frame.
    EXPECT_EQ(frames.size(), db->avatars.size());
    EXPECT_EQ(rightFacing, 1);
    const AvatarsDB::Avatar* heroine = db->FindByName("Mira");
    ASSERT_NE(heroine, nullptr);
    EXPECT_TRUE(heroine->isRightOrient);
    EXPECT_EQ(db->GetFoneFrameByAvatarFrame(heroine->frameId), "AvatarFone1");
}

} // namespace
} // namespace bd
