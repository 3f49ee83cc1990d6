#include "profile/achievements/AchievementManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace bd {
namespace {

TEST(AchievementManager, XorScramblesInPlaceAndTwiceRestores) {
    std::vector<uint8_t> bytes = {0x00, 0x01, 0xff, 0x41, 0x10};
    const std::vector<uint8_t> original = bytes;
    std::vector<uint8_t>& same = AchievementManager::Xor(bytes, "AB");
    EXPECT_EQ(&same, &bytes);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x41, 0x43, 0xbe, 0x03, 0x51}));
    AchievementManager::Xor(bytes, "AB");
    EXPECT_EQ(bytes, original);
}

TEST(AchievementManager, XorWithAnEmptyKeyChangesNothing) {
    std::vector<uint8_t> bytes = {1, 2, 3};
    AchievementManager::Xor(bytes, "");
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(AchievementManager, XorTakesKeyCharactersAsBytes) {
    std::vector<uint8_t> bytes = {0x00, 0x00};
    AchievementManager::Xor(bytes, "\xe9");
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xe9, 0xe9}));
}

TEST(AchievementManager, EventsWithoutAManagerAreDropped) {
    EXPECT_EQ(AchievementManager::instance(), nullptr);
    EXPECT_NO_THROW({
        AchievementManager::Send(Achieve::EVENT::PLAYER_FIRE);
        AchievementManager::Send(Achieve::EVENT::COLLAPSE_COUNT, 5);
    });
}

TEST(AchievementManager, SecondManagerIsReported) {
    LogCapture log;
    GameObject::Create("A")->AddComponent<AchievementManager>();
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Multiple instances"));
    GameObject::Create("B")->AddComponent<AchievementManager>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Multiple instances of Singleton AchievementManager founded!"));
}

TEST(AchievementManager, WithoutAchievementsNothingIsStoredOrRestored) {
    AchievementManager* manager = GameObject::Create("A")->AddComponent<AchievementManager>();
    EXPECT_EQ(AchievementManager::instance(), manager);
    EXPECT_EQ(manager->StoreToString(), "");
    EXPECT_FALSE(manager->RestoreFromString(""));
    EXPECT_FALSE(manager->RestoreFromString("AAAA"));
}

} // namespace
} // namespace bd
