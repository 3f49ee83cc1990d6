/*
 * Checks the analytics helpers: the spell levels they raise in the current profile, the numbers
 * and texts they derive, and the delivery of reports to a replaceable sink. The helpers read the
 * global profile, play statistics and sink, so each test sets the one it needs and clears it
 * before its locals go away.
 */
#include "profile/AnalyticManager.h"
#include "level/PlayStats.h"
#include "profile/Profile.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

TEST(AnalyticManager, AnalyticsTrackRaisesTheBoughtLevelOfUpgradableSpells) {
    Profile::current = std::make_shared<Profile>();
    // A reference into the current profile, valid only until the reset at the end of this test.
    SpellLevels& u = Profile::current->currentShopUpgrades;
    const std::pair<SpellType, int32_t*> spells[] = {
        {SpellType::ATTACK, &u.attackLevel},   {SpellType::LIFE, &u.lifeLevel},
        {SpellType::SHIELD, &u.shieldLevel},   {SpellType::REFLECTION, &u.reflectLevel},
        {SpellType::POWERUP, &u.powerupLevel}, {SpellType::ULMAHEALTH, &u.ulmaHealthLevel},
    };
    for (const auto& [spell, level] : spells) {
        const SpellLevels before = u;
        AnalyticManager::AnalyticsTrack(spell);
        // Each level goes from 0 to 1 and is then put back, so comparing the whole struct shows
        // that no other level moved.
        EXPECT_EQ(*level, 1) << static_cast<int>(spell);
        *level = 0;
        EXPECT_EQ(u, before) << "only its own level moves";
    }
    // Values outside the six spells above change no level.
    for (int other : {0, 6, 8, -1}) {
        AnalyticManager::AnalyticsTrack(static_cast<SpellType>(other));
        EXPECT_EQ(u, SpellLevels{}) << other;
    }
    Profile::current.reset();
    AnalyticManager::AnalyticsTrack(SpellType::ATTACK); // no profile: nothing
}

TEST(AnalyticManager, ParsePriceReadsTheDigits) {
    EXPECT_EQ(AnalyticManager::ParsePrice("beadline.gold.t6"), 6);
    // Digits are joined across the letters between them. A text without digits gives 0, and a
    // number too large for an int stops at INT_MAX.
    EXPECT_EQ(AnalyticManager::ParsePrice("a1b2c3"), 123);
    EXPECT_EQ(AnalyticManager::ParsePrice("gold"), 0);
    EXPECT_EQ(AnalyticManager::ParsePrice("99999999999999"), INT_MAX);
}

TEST(AnalyticManager, GameTimeRoundsHalvesToEven) {
    // Minutes plus one half: 0 -> 0.5 -> 0, 1 -> 1.5 -> 2, 2 -> 2.5 -> 2, 2.6 -> 3.1 -> 3.
    EXPECT_EQ(AnalyticManager::GameTimeOf(0), 0);
    EXPECT_EQ(AnalyticManager::GameTimeOf(60), 2);
    EXPECT_EQ(AnalyticManager::GameTimeOf(120), 2);
    EXPECT_EQ(AnalyticManager::GameTimeOf(156), 3);
    EXPECT_EQ(AnalyticManager::GetGameTime(), 0); // no running level
    PlayStats stats;
    stats.playTime = 180;
    PlayStats::instance = &stats;
    EXPECT_EQ(AnalyticManager::GetGameTime(), 4); // 3.5 -> 4
    // The statistics live on this test's stack, so the global pointer must not outlast them.
    PlayStats::instance = nullptr;
}

TEST(AnalyticManager, ReportsReachTheSinkWithTheirTexts) {
    std::vector<std::string> got;
    AnalyticManager::sink = [&](const std::string& n, const std::string& p) { got.push_back(n + "|" + p); };
    AnalyticManager::Analytics("Level_Win", "Level=07");
    // The extra flag does not change what the sink receives.
    AnalyticManager::Analytics("Soft_Menu", "Level=12", true);
    AnalyticManager::sink = nullptr;
    // With no sink the report is dropped, so the list keeps its two entries.
    AnalyticManager::Analytics("Lost", "");
    EXPECT_EQ(got, (std::vector<std::string>{"Level_Win|Level=07", "Soft_Menu|Level=12"}));
    // Levels are padded to two digits; longer ones stay whole.
    EXPECT_EQ(AnalyticManager::LevelText(7), "07");
    EXPECT_EQ(AnalyticManager::LevelText(112), "112");
    // The next multiple of 50 above the gold, 2000 from 1950 on.
    EXPECT_EQ(AnalyticManager::RoundedGold(0), "50");
    // An exact multiple moves on to the next one: 100 gives 150. 1949 lies in the step that ends
    // at 1950.
    EXPECT_EQ(AnalyticManager::RoundedGold(100), "150");
    EXPECT_EQ(AnalyticManager::RoundedGold(1949), "1950");
    EXPECT_EQ(AnalyticManager::RoundedGold(1950), "2000");
    EXPECT_EQ(AnalyticManager::RoundedGold(90000), "2000");
}

} // namespace
} // namespace bd
