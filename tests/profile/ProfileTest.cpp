#include "profile/Profile.h"

#include "profile/ProfileManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

class ProfileTest : public ::testing::Test {
protected:
    void TearDown() override { Profile::current.reset(); }
};

TEST_F(ProfileTest, ManagerMakesANewProfileCurrent) {
    Profile::current.reset();
    ProfileManager manager;
    ASSERT_TRUE(Profile::current);
    EXPECT_EQ(Profile::current->cur_level, 1);
    EXPECT_FALSE(Profile::current->isCowboy);
    EXPECT_TRUE(Profile::current->levelPasses.empty());
    EXPECT_EQ(Profile::current->GetCurRocket(), "");
}

TEST_F(ProfileTest, ResetKeepsContentVersionsAndPayerSegment) {
    ProfileManager manager;
    Profile& old = *Profile::current;
    old.cur_level = 40;
    old.swap_used = true;
    old.tutorShowedMask = 0x1f;
    old.achiev_states = "abc";
    old.isCowboy = true;
    old.gameParamsVersion = 3;
    old.levelParamsVersion = {1};
    old.lbLevelVersion = {2, 2};
    old.rocketLevelVersion = {3};
    old.multiplayerVersion = {4};

    manager.ResetProfile();

    const Profile& p = *Profile::current;
    EXPECT_NE(&p, &old);
    EXPECT_EQ(p.cur_level, 1);
    EXPECT_FALSE(p.swap_used);
    EXPECT_EQ(p.tutorShowedMask, 0);
    EXPECT_EQ(p.achiev_states, "");
    EXPECT_TRUE(p.isCowboy);
    EXPECT_EQ(p.gameParamsVersion, 3);
    EXPECT_EQ(p.levelParamsVersion, (std::vector<uint8_t>{1}));
    EXPECT_EQ(p.lbLevelVersion, (std::vector<uint8_t>{2, 2}));
    EXPECT_EQ(p.rocketLevelVersion, (std::vector<uint8_t>{3}));
    EXPECT_EQ(p.multiplayerVersion, (std::vector<uint8_t>{4}));
}

TEST_F(ProfileTest, ResetWithoutAProfileMakesANewOne) {
    ProfileManager manager;
    Profile::current.reset();
    manager.ResetProfile();
    ASSERT_TRUE(Profile::current);
    EXPECT_EQ(Profile::current->gameParamsVersion, 0);
}

TEST_F(ProfileTest, CurrentRocketOnlyWhenBought) {
    Profile p;
    struct Case {
        const char* cur;
        const char* bought;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", ""},
        {"Crossbow", "", ""},
        {"Crossbow", "Cannon,", ""},
        {"Crossbow", "Cannon,Crossbow,", "Crossbow"},
    };
    for (const Case& c : cases) {
        p.curRocket = c.cur;
        p.rockets = c.bought;
        EXPECT_EQ(p.GetCurRocket(), c.expected) << c.cur << " / " << c.bought;
    }
}

} // namespace
} // namespace bd
