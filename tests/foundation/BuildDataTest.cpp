/*
 * Loads the build data and version records through the resource system and checks their contents
 * and how the version record is held. Two tests read the shipped assets and clear the caches
 * around themselves, while the other two point the asset root at a temporary directory.
 */
#include "foundation/BuildData.h"
#include "foundation/BundleVerCode.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Serial.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// The shipped build data is the desktop build; every other flag keeps its default.
TEST(BuildData, ShippedAssetIsTheDesktopBuild) {
    Resources::ClearCaches();
    BuildData* data = Resources::LoadAsset<BuildData>("BuildData");
    ASSERT_NE(data, nullptr);
    // Comparing the XML of both objects covers every serialized field at once, so a changed flag
    // shows up without being listed here.
    BuildData expected;
    expected.standalone = true;
    EXPECT_EQ(Serial::ToXml(*data), Serial::ToXml(expected));
    EXPECT_EQ(data->levelsStartIndex, 6);
    Resources::ClearCaches();
}

TEST(BundleVerCode, ShippedRecordNamesTheVersion) {
    Resources::ClearCaches();
    BundleVerCode* record = BundleVerCode::Instance();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->buildVersion, "1.0.0");
    EXPECT_EQ(BundleVerCode::Instance(), record);
    Resources::ClearCaches();
}

TEST(BundleVerCode, MissingRecordIsReplacedByAnEmptyOneThatIsKept) {
    test::TempDir dir;
    dir.UseAsAssets();
    LogCapture log;
    BundleVerCode* record = BundleVerCode::Instance();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->buildVersion, "");
    // The edit marks the object, and the next call must return this same instance and not load or
    // make another.
    record->buildVersion = "local";
    EXPECT_EQ(BundleVerCode::Instance(), record);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(BundleVerCode, SetterReplacesTheHeldRecord) {
    test::TempDir dir;
    dir.UseAsAssets();
    dir.Write("BundleVerCode.xml", "<BundleVerCode><buildVersion>1.0</buildVersion></BundleVerCode>");
    EXPECT_EQ(BundleVerCode::Instance()->buildVersion, "1.0");
    auto next = std::make_unique<BundleVerCode>();
    next->buildVersion = "2.0";
    // Taken before the move, because SetInstance takes over the ownership and leaves next empty.
    BundleVerCode* raw = next.get();
    BundleVerCode::SetInstance(std::move(next));
    EXPECT_EQ(BundleVerCode::Instance(), raw);
    EXPECT_EQ(BundleVerCode::Instance()->buildVersion, "2.0");
}

} // namespace
} // namespace bd
