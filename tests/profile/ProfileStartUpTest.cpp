/*
 * Puts saved values into Prefs, or leaves them out, then starts the game through Spawn() and
 * checks which profile becomes current. The first test also saves the profile again, so values
 * travel from Prefs to Profile::current and back to Prefs. Prefs must be filled before Spawn(),
 * because the profile is loaded during that call.
 */
#include "profile/ProfileManager.h"
#include "tests/foundation/GameManagerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace bd {
namespace {

class ProfileStartUpTest : public test::GameManagerTest {
protected:
    void TearDown() override {
        // The flag is static, so a true left by a first start would carry over into the next test
        // of the process.
        ProfileManager::isFirstRun = false;
        test::GameManagerTest::TearDown();
    }
};

TEST_F(ProfileStartUpTest, StartUpLoadsTheStoredProfileBeforeTheShopTables) {
    Prefs::SetString("Name", "Kim");
    Prefs::SetInt("CurLevel", 9);
    Prefs::SetInt("Gold", 5);
    // As a number, 12345678901 does not fit in 32 bits, so the id has to stay a string to survive
    // loading and saving.
    Prefs::SetString("SplitId", "12345678901");
    Prefs::SetString("LastTime", "abc");
    Prefs::Save();
    ProfileManager::isFirstRun = false;

    ASSERT_TRUE(Spawn());
    ASSERT_TRUE(Profile::current);
    const Profile& p = *Profile::current;
    EXPECT_FALSE(ProfileManager::isFirstRun);
    EXPECT_EQ(p.name, "Kim");
    EXPECT_EQ(p.cur_level, 9);
    EXPECT_EQ(p.splitId, "12345678901");
    // No restore time is known yet when the profile loads: the damaged timer falls back to now.
    const auto off = std::chrono::duration_cast<std::chrono::seconds>(p.lastTime - FileTime::Now());
    EXPECT_LE(std::abs(off.count()), 5);

    GameManager::SaveProfile();
    EXPECT_EQ(Prefs::GetString("SplitId"), "12345678901");
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 9);
}

TEST_F(ProfileStartUpTest, FirstStartStoresANewProfile) {
    ASSERT_TRUE(Spawn());
    EXPECT_TRUE(ProfileManager::isFirstRun);
    ASSERT_TRUE(Profile::current);
    EXPECT_EQ(Prefs::GetString("SplitId"), Profile::current->splitId);
    EXPECT_EQ(Profile::current->splitId.size(), 11u);
}

} // namespace
} // namespace bd
