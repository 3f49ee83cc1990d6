#include "level/LevelBlobLoader.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/GamePrefs.h"
#include "level/BallTypeCounts.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobFormat.h"
#include "level/LevelBlobSettings.h"
#include "tests/level/LevelBlobSamples.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

class LevelBlobLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.UseAsDataRoot();
        savedCatalog = LevelBlobLoader::Catalog();
        LevelBlobLoader::Catalog() = test::SampleCatalog();
        LevelBlobLoader::ClearLevelBlob();
        std::optional<std::string> k = LevelBlobSettings::ScrambleKey();
        ASSERT_TRUE(k);
        key = *k;
    }
    void TearDown() override {
        LevelBlobLoader::Catalog() = savedCatalog;
        LevelBlobLoader::ClearLevelBlob();
        LevelBlobSettings::SetInstance(nullptr);
        Resources::ClearCaches();
    }

    static LevelBlob Named(std::string name) {
        LevelBlob blob = test::FullBlob();
        blob.name = std::move(name);
        return blob;
    }
    std::vector<uint8_t> Bytes(const LevelBlob& blob) const { return LevelBlobFormat::Encode(blob, key); }
    void WriteDownloaded(int level, const std::vector<uint8_t>& bytes) const {
        ASSERT_TRUE(Files::Data().WriteBytes("ExtLevels/Level" + std::to_string(level) + ".lb", bytes));
    }
    static void RegisterBuiltIn(int level, std::vector<uint8_t> bytes) {
        Resources::RegisterBytes("BuildInLB/Level" + std::to_string(level), std::move(bytes));
    }

    test::TempDir dir;
    LevelBlobCatalog savedCatalog;
    std::string key;
};

TEST_F(LevelBlobLoaderTest, DownloadedBlobIsPreferredToTheBuiltInOne) {
    RegisterBuiltIn(92, Bytes(Named("Built-in")));
    auto blob = LevelBlobLoader::LoadLevelBlob(92);
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->name, "Built-in");
    WriteDownloaded(92, Bytes(Named("Downloaded")));
    blob = LevelBlobLoader::LoadLevelBlob(92);
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->name, "Downloaded");
}

TEST_F(LevelBlobLoaderTest, NoBlobAnywhereAnswersNoneQuietly) {
    LogCapture log;
    // A number the game has no level of.
    EXPECT_FALSE(LevelBlobLoader::LoadLevelBlob(9300));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    RegisterBuiltIn(9300, {});
    EXPECT_FALSE(LevelBlobLoader::LoadLevelBlob(9300));
}

struct BadBlob {
    const char* what;
    std::function<std::vector<uint8_t>(const std::string& key)> bytes;
    const char* reason;
};

std::vector<BadBlob> BadBlobs() {
    auto spoiled = [](std::function<void(LevelBlob&)> spoil) {
        return [spoil](const std::string& key) {
            LevelBlob blob = test::FullBlob();
            spoil(blob);
            return LevelBlobFormat::Encode(blob, key);
        };
    };
    return {
        {"wrong key", [](const std::string&) { return LevelBlobFormat::Encode(test::FullBlob(), "Qwerty"); },
         "the LZF data is corrupt"},
        {"truncated LZF",
         [](const std::string& key) {
             auto b = LevelBlobFormat::Encode(test::FullBlob(), key);
             b.pop_back();
             return b;
         },
         "the LZF data is corrupt"},
        {"corrupt LZF",
         [](const std::string& key) {
             auto b = LevelBlobFormat::Encode(test::FullBlob(), key);
             b[0] ^= 0xE0;
             return b;
         },
         "the LZF data is corrupt"},
        {"expansion past the cap",
         [](const std::string& key) {
             std::vector<uint8_t> lzf{0x00, '<'};
             for (size_t out = 1; out <= LevelBlobFormat::kMaxXmlBytes; out += 264)
                 lzf.insert(lzf.end(), {0xE0, 0xFF, 0x00});
             for (size_t i = 0; i < lzf.size(); ++i)
                 lzf[i] ^= static_cast<uint8_t>(key[i % key.size()]);
             return lzf;
         },
         "the LZF data expands past the cap"},
        {"version above LB_VERSION", spoiled([](LevelBlob& b) { b.version = 2; }),
         "version 2 is above LB_VERSION 1"},
        {"missing required element",
         [](const std::string& key) {
             std::string xml = LevelBlobFormat::ToXml(test::FullBlob());
             const size_t from = xml.find("<version>"), to = xml.find("</version>") + 10;
             xml.erase(from, to - from);
             return test::PackText(xml, key);
         },
         "LevelBlob: the required element version is missing"},
        {"road index out of range", spoiled([](LevelBlob& b) { (*b.spawnParams)[0].abs_road_index = 7; }),
         "abs_road_index: road 7 does not exist"},
        {"no spawners", spoiled([](LevelBlob& b) { b.spawnParams->clear(); }),
         "LevelBlob/spawnParams: a level needs at least one spawner"},
        {"colour counts", spoiled([](LevelBlob& b) { b.levelPlayParams.enemyBalls->counts.resize(15); }),
         "enemyBalls/counts: has 15 entries"},
        {"unknown template",
         spoiled([](LevelBlob& b) { b.decoration.groundGroups[0].objects[0].templateName = "Scenery/Rock"; }),
         "no template \"Scenery/Rock\" is registered"},
        {"foreign dialog keys", spoiled([](LevelBlob& b) { b.beginDialog->locIDs[0] = "shop_title"; }),
         "key \"shop_title\" does not start with the dialog's dialogID \"lvl5_intro_\""},
    };
}

TEST_F(LevelBlobLoaderTest, BadDownloadedBlobsFallBackToTheBuiltInOne) {
    RegisterBuiltIn(95, Bytes(Named("Built-in")));
    for (const BadBlob& bad : BadBlobs()) {
        WriteDownloaded(95, bad.bytes(key));
        LogCapture log;
        std::unique_ptr<LevelBlob> blob = LevelBlobLoader::LoadLevelBlob(95);
        ASSERT_TRUE(blob) << bad.what;
        EXPECT_EQ(blob->name, "Built-in") << bad.what;
        const std::string refused = "Level blob " + LevelBlobLoader::GetUpdatedLevelPath(95) + " refused: ";
        EXPECT_TRUE(log.Contains(LogLevel::Error, refused)) << bad.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, bad.reason))
            << bad.what << ": " << (log.Entries().empty() ? "" : log.Entries()[0].message);
    }
}

TEST_F(LevelBlobLoaderTest, BadBlobsAreRefusedFromBuffersWithTheReason) {
    for (const BadBlob& bad : BadBlobs()) {
        std::string error;
        EXPECT_FALSE(LevelBlobLoader::LoadLevelBlobFromBuffer(bad.bytes(key), &error)) << bad.what;
        EXPECT_NE(error.find(bad.reason), std::string::npos) << bad.what << ": " << error;
    }
}

TEST_F(LevelBlobLoaderTest, BadBuiltInBlobWithoutDownloadIsAFailedLoad) {
    RegisterBuiltIn(96, BadBlobs()[6].bytes(key));
    LogCapture log;
    EXPECT_FALSE(LevelBlobLoader::PrepareLevelBlob(96));
    EXPECT_EQ(LevelBlobLoader::GetCurLevelBlobNum(), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level blob BuildInLB/Level96 refused: "));
}

TEST_F(LevelBlobLoaderTest, VersionCheckAgainstTheTunable) {
    EXPECT_EQ(LevelBlobLoader::VERSION(), GamePrefs::instance()->LB_VERSION);
    EXPECT_EQ(LevelBlobLoader::VERSION(), 1);
    EXPECT_FALSE(LevelBlobLoader::CheckVersion(nullptr));
    auto blob = std::make_unique<LevelBlob>(test::MinimalBlob());
    blob->version = 1;
    EXPECT_TRUE(LevelBlobLoader::CheckVersion(std::move(blob)));
    blob = std::make_unique<LevelBlob>(test::MinimalBlob());
    blob->version = 2;
    EXPECT_FALSE(LevelBlobLoader::CheckVersion(std::move(blob)));
}

TEST_F(LevelBlobLoaderTest, CacheLoadsOnceAndAnotherNumberReplacesIt) {
    EXPECT_EQ(LevelBlobLoader::GetCurLevelBlobNum(), -1);
    WriteDownloaded(100, Bytes(Named("Hundred")));
    WriteDownloaded(101, Bytes(Named("Hundred and one")));
    std::shared_ptr<const LevelBlob> first = LevelBlobLoader::GetLevelBlob(100);
    ASSERT_TRUE(first);
    EXPECT_EQ(LevelBlobLoader::GetCurLevelBlobNum(), 100);
    // A second ask does not read the file again.
    WriteDownloaded(100, Bytes(Named("Changed")));
    EXPECT_EQ(LevelBlobLoader::GetLevelBlob(100), first);
    EXPECT_EQ(LevelBlobLoader::PrepareLevelBlob(100), first);
    std::shared_ptr<const LevelBlob> other = LevelBlobLoader::PrepareLevelBlob(101);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->name, "Hundred and one");
    EXPECT_EQ(LevelBlobLoader::GetCurLevelBlobNum(), 101);
    EXPECT_EQ(LevelBlobLoader::GetLevelBlob(100)->name, "Changed");
    // Past the last built-in blob, with none downloaded.
    EXPECT_FALSE(LevelBlobLoader::GetLevelBlob(181));
    EXPECT_EQ(LevelBlobLoader::GetCurLevelBlobNum(), -1);
    LevelBlobLoader::GetLevelBlob(101);
    LevelBlobLoader::ClearLevelBlob();
    EXPECT_EQ(LevelBlobLoader::GetCurLevelBlobNum(), -1);
}

TEST_F(LevelBlobLoaderTest, DownloadedCountEndsAtTheFirstGap) {
    for (int level : {97, 98, 100})
        WriteDownloaded(level, Bytes(test::MinimalBlob()));
    EXPECT_EQ(LevelBlobLoader::CalcDownloadedLBLevelsCount(5), 2);
    EXPECT_EQ(LevelBlobLoader::CalcDownloadedLBLevelsCount(6), 1);
    EXPECT_EQ(LevelBlobLoader::CalcDownloadedLBLevelsCount(0), 0);
}

TEST_F(LevelBlobLoaderTest, PlacesAndNames) {
    const std::string root = Files::DataRoot();
    EXPECT_EQ(LevelBlobLoader::GetUpdatedLevelPath(), root + "/ExtLevels/");
    EXPECT_EQ(LevelBlobLoader::GetLevelPathTemplate(), root + "/ExtLevels/Level{0}.lb");
    EXPECT_EQ(LevelBlobLoader::GetUpdatedLevelPath(97), root + "/ExtLevels/Level97.lb");
    EXPECT_EQ(LevelBlobLoader::GetBuildInLevelPathTemplate(false), "BuildInLB/Level{0}");
    EXPECT_EQ(LevelBlobLoader::GetBuildInLevelPathTemplate(true), "BuildInLB/Level{0}.bytes");
    EXPECT_EQ(LevelBlobLoader::GetBuildInLevelPath(3), "BuildInLB/Level3");
    EXPECT_EQ(LevelBlobLoader::GetBuildInLevelFullPathForEditor(3),
              root + "/ExtLevels/Resources/BuildInLB/Level3.bytes");
}

TEST_F(LevelBlobLoaderTest, ScrambleKeyComesFromTheSettings) {
    EXPECT_TRUE(LevelBlobSettings::IsValidKey(key));
    const std::vector<uint8_t> withShippedKey = Bytes(test::MinimalBlob());
    EXPECT_TRUE(LevelBlobLoader::LoadLevelBlobFromBuffer(withShippedKey));

    auto other = std::make_unique<LevelBlobSettings>();
    other->scrambleKey = key == "Hijklm" ? "Nopqrs" : "Hijklm";
    const std::string otherKey = other->scrambleKey;
    LevelBlobSettings::SetInstance(std::move(other));
    std::string error;
    EXPECT_FALSE(LevelBlobLoader::LoadLevelBlobFromBuffer(withShippedKey, &error));
    EXPECT_NE(error.find("the LZF data is corrupt"), std::string::npos) << error;
    EXPECT_TRUE(
        LevelBlobLoader::LoadLevelBlobFromBuffer(LevelBlobFormat::Encode(test::MinimalBlob(), otherKey)));
    auto saved = LevelBlobLoader::SaveLevelBlobToBuffer(test::MinimalBlob());
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, LevelBlobFormat::Encode(test::MinimalBlob(), otherKey));

    auto bad = std::make_unique<LevelBlobSettings>();
    bad->scrambleKey = "short";
    LevelBlobSettings::SetInstance(std::move(bad));
    EXPECT_FALSE(LevelBlobLoader::LoadLevelBlobFromBuffer(withShippedKey, &error));
    EXPECT_EQ(error, "the level blob scramble key is not six ASCII letters");
    EXPECT_FALSE(LevelBlobLoader::SaveLevelBlobToBuffer(test::MinimalBlob()));
}

TEST(LevelBlobSettings, KeysAreSixAsciiLetters) {
    EXPECT_TRUE(LevelBlobSettings::IsValidKey("AbCdEf"));
    EXPECT_FALSE(LevelBlobSettings::IsValidKey(""));
    EXPECT_FALSE(LevelBlobSettings::IsValidKey("Abcde"));
    EXPECT_FALSE(LevelBlobSettings::IsValidKey("Abcde1"));
    EXPECT_FALSE(LevelBlobSettings::IsValidKey("Abcdefg"));
    EXPECT_FALSE(LevelBlobSettings::IsValidKey("Abcd\xc3\xa9"));
}

} // namespace
} // namespace bd
