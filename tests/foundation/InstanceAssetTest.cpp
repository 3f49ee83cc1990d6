/*
 * Loads assets of a small test type and checks which one its static Instance() returns: null
 * before the first, then the newest, and null again after one of them is unloaded.
 */
#include "foundation/InstanceAsset.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

class Texts final : public InstanceAsset<Texts> {
    BD_TYPE(Texts, InstanceAsset<Texts>)
};

class InstanceAssetTest : public ::testing::Test {
protected:
    // The registry outlives a test, so a leftover asset would break the null check in the next
    // one.
    void TearDown() override { Resources::ClearCaches(); }
};

TEST_F(InstanceAssetTest, RegistersWhenLoaded) {
    EXPECT_EQ(Texts::Instance(), nullptr);
    Asset* a = Resources::RegisterAsset("TextsA", std::make_unique<Texts>());
    EXPECT_EQ(Texts::Instance(), a);
}

TEST_F(InstanceAssetTest, NewestWinsAndTheSecondIsReported) {
    Resources::RegisterAsset("TextsA", std::make_unique<Texts>());
    LogCapture log;
    Asset* b = Resources::RegisterAsset("TextsB", std::make_unique<Texts>());
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries()[0].message, "Texts allready exist");
    // The error names the asset that was registered before, not the newcomer.
    EXPECT_EQ(log.Entries()[0].context, "TextsA");
    EXPECT_EQ(Texts::Instance(), b);
}

TEST_F(InstanceAssetTest, UnloadingAnyAssetClearsTheRegistry) {
    Resources::RegisterAsset("TextsA", std::make_unique<Texts>());
    Resources::RegisterAsset("TextsB", std::make_unique<Texts>());
    // TextsB is the registered one and stays loaded, yet Instance() becomes null.
    Resources::UnloadAsset("TextsA");
    EXPECT_EQ(Texts::Instance(), nullptr);
}

} // namespace
} // namespace bd
