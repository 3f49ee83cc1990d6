#include "level/LevelBlobFormat.h"

#include "engine/codec/Lzf.h"
#include "level/LevelBlob.h"
#include "tests/level/LevelBlobSamples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

constexpr const char* kKey = "Abcdef";

std::string Xml() {
    return LevelBlobFormat::ToXml(test::FullBlob());
}

TEST(LevelBlobFormat, EncodeDecodeRoundTrip) {
    const std::vector<uint8_t> bytes = LevelBlobFormat::Encode(test::FullBlob(), kKey);
    std::string error;
    std::unique_ptr<LevelBlob> back = LevelBlobFormat::Decode(bytes, kKey, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(LevelBlobFormat::ToXml(*back), Xml());
}

TEST(LevelBlobFormat, LayersAreScrambledRawLzfOfTheXml) {
    const std::string xml = Xml();
    std::vector<uint8_t> bytes = LevelBlobFormat::Encode(test::FullBlob(), kKey);
    // Byte i is XORed with key character i mod 6, from the first character on.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= static_cast<uint8_t>(kKey[i % 6]);
    std::vector<uint8_t> plain;
    ASSERT_EQ(Lzf::Decompress(bytes, plain), LzfStatus::Ok);
    EXPECT_EQ(std::string(plain.begin(), plain.end()), xml);
    EXPECT_EQ(xml.rfind("<?xml", 0), 0u);
}

TEST(LevelBlobFormat, EmptyKeyLeavesTheLzfBare) {
    const std::vector<uint8_t> bytes = LevelBlobFormat::Encode(test::MinimalBlob(), "");
    std::vector<uint8_t> plain;
    ASSERT_EQ(Lzf::Decompress(bytes, plain), LzfStatus::Ok);
    EXPECT_EQ(std::string(plain.begin(), plain.end()), LevelBlobFormat::ToXml(test::MinimalBlob()));
}

// LZF bytes that expand to `total` bytes of 'a': one literal, then back-references of 264 bytes.
std::vector<uint8_t> Bomb(size_t total) {
    std::vector<uint8_t> lzf{0x00, 'a'};
    for (size_t out = 1; out < total; out += 264)
        lzf.insert(lzf.end(), {0xE0, 0xFF, 0x00}); // length 7 + 255 + 2, offset 1
    return lzf;
}

std::vector<uint8_t> Scrambled(std::vector<uint8_t> bytes, const char* key) {
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= static_cast<uint8_t>(key[i % 6]);
    return bytes;
}

// `depth` elements nested in one another.
std::string Nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "<a>";
    for (int i = 0; i < depth; ++i)
        s += "</a>";
    return s;
}

struct BadBytes {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* error;
};

std::vector<BadBytes> BadByteCases() {
    std::vector<uint8_t> good = LevelBlobFormat::Encode(test::FullBlob(), kKey);
    // Cut inside the last LZF token, and cut on a token boundary in the middle of the XML.
    std::vector<uint8_t> cut(good.begin(), good.end() - 1);
    std::vector<uint8_t> half(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> flipped = good;
    flipped[0] ^= 0xE0; // the first literal run becomes a back-reference before the start
    std::string noRoads = Xml();
    const size_t from = noRoads.find("<roads>"), to = noRoads.find("</roads>") + 8;
    noRoads.erase(from, to - from);
    return {
        {"empty", {}, "the blob is empty"},
        {"wrong key", LevelBlobFormat::Encode(test::FullBlob(), "Zyxwvu"), "the LZF data is corrupt"},
        {"truncated LZF", cut, "the LZF data is corrupt"},
        {"truncated XML", half, "bad XML at offset"},
        {"corrupt LZF", flipped, "the LZF data is corrupt"},
        {"LZF pointing before its start", Scrambled({0x20, 0x00, 'x'}, kKey), "the LZF data is corrupt"},
        {"expansion past the cap", Scrambled(Bomb(LevelBlobFormat::kMaxXmlBytes + 1000), kKey),
         "the LZF data expands past the cap of 4194304 bytes"},
        {"not XML", test::PackText("just some words", kKey), "bad XML"},
        {"other record", test::PackText("<?xml version=\"1.0\"?><GamePrefs/>", kKey),
         "the root element is GamePrefs, expected LevelBlob"},
        {"missing required element", test::PackText(noRoads, kKey),
         "LevelBlob: the required element roads is missing"},
        {"road without points",
         test::PackText(
             "<LevelBlob><version>1</version><roadModes/><levelSpeedFactor>1</levelSpeedFactor>"
             "<roadMask>1</roadMask><roads><Road><splineName>R</splineName></Road></roads></LevelBlob>",
             kKey),
         "LevelBlob/roads/Road: the required element splinePoints is missing"},
        {"DTD with an external entity",
         test::PackText(
             "<?xml version=\"1.0\"?><!DOCTYPE LevelBlob [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
             "<LevelBlob><name>&x;</name></LevelBlob>",
             kKey),
         "a document type declaration is not allowed"},
        {"unknown road mode",
         test::PackText("<LevelBlob><version>1</version><roadModes><ROADMODE>Sideways</ROADMODE></roadModes>"
                        "<levelSpeedFactor>1</levelSpeedFactor><roadMask>1</roadMask><roads/></LevelBlob>",
                        kKey),
         "LevelBlob/roadModes/ROADMODE: \"Sideways\" is not a value of ROADMODE"},
        {"not a number",
         test::PackText("<LevelBlob><version>one</version><roadModes/><levelSpeedFactor>1</levelSpeedFactor>"
                        "<roadMask>1</roadMask><roads/></LevelBlob>",
                        kKey),
         "LevelBlob/version: \"one\" is not an integer"},
        {"too deep", test::PackText("<LevelBlob>" + Nested(20) + "</LevelBlob>", kKey),
         "nested deeper than 16 elements"},
    };
}

TEST(LevelBlobFormat, RefusesBadBytesWithAClearText) {
    for (const BadBytes& c : BadByteCases()) {
        std::string error;
        EXPECT_FALSE(LevelBlobFormat::Decode(c.bytes, kKey, &error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST(LevelBlobFormat, BlobsOverTheFileLimitAreNotRead) {
    std::vector<uint8_t> huge(LevelBlobFormat::kMaxBlobBytes + 1, 0);
    std::string error;
    EXPECT_FALSE(LevelBlobFormat::DecodeXml(huge, kKey, &error));
    EXPECT_NE(error.find("is larger than"), std::string::npos) << error;
}

TEST(LevelBlobFormat, FindsElementsTheRecordDoesNotRead) {
    const std::string good = Xml();
    auto blob = LevelBlobFormat::FromXml(good);
    ASSERT_TRUE(blob);
    EXPECT_EQ(LevelBlobFormat::FindUnreadElement(good, *blob), std::nullopt);

    std::string withScene = good;
    withScene.replace(withScene.find("</LevelBlob>"), 0, "<scene><anything/></scene>");
    EXPECT_EQ(LevelBlobFormat::FindUnreadElement(withScene, *blob), std::nullopt);

    std::string typo = good;
    typo.replace(typo.find("<smoooth>10</smoooth>"), 21, "<smooth>10</smooth>");
    auto typoBlob = LevelBlobFormat::FromXml(typo);
    ASSERT_TRUE(typoBlob);
    EXPECT_EQ(LevelBlobFormat::FindUnreadElement(typo, *typoBlob),
              "LevelBlob/roads/Road[0]/smooth: unknown or repeated element");

    std::string wrongItem = good;
    wrongItem.replace(wrongItem.find("<ROADMODE>KobKob</ROADMODE>"), 27, "<Mode>KobKob</Mode>");
    auto wrongBlob = LevelBlobFormat::FromXml(wrongItem);
    ASSERT_TRUE(wrongBlob);
    EXPECT_EQ(LevelBlobFormat::FindUnreadElement(wrongItem, *wrongBlob),
              "LevelBlob/roadModes/Mode: unknown or repeated element");
}

} // namespace
} // namespace bd
