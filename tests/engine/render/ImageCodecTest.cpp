/*
 * Checks reading sizes, decoding, saving and texture lookup using byte arrays built in memory and
 * one temporary PNG. The hand-made headers carry no pixel data, so they reach the size checks and
 * then fail if decoding goes on.
 */
#include "engine/render/ImageCodec.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace bd {
namespace {

// Gives the 33 bytes of a PNG signature and IHDR chunk, with width and height written high byte
// first: 300 becomes 00 00 01 2c.
std::vector<uint8_t> PngHeader(uint32_t w, uint32_t h) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8)
            b.push_back(static_cast<uint8_t>(v >> s));
    // Bit depth 8 and colour type 6 (RGBA), three zero method bytes, then four zero bytes in the
    // place of the checksum.
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

TEST(ImageCodec, PeeksPngAndJpegSizes) {
    auto png = PngHeader(300, 200);
    auto size = PeekImageSize(png.data(), png.size());
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, std::make_pair(300, 200));
    // SOI, an APP0 segment of 4 bytes, then SOF0 with height 17 and width 33.
    std::vector<uint8_t> jpg = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x04, 0x00, 0x00, 0xff,
                                0xc0, 0x00, 0x11, 0x08, 0x00, 0x11, 0x00, 0x21};
    size = PeekImageSize(jpg.data(), jpg.size());
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, std::make_pair(33, 17));
    std::vector<uint8_t> junk = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    EXPECT_FALSE(PeekImageSize(junk.data(), junk.size()));
}

TEST(ImageCodec, RefusesPicturesOverTheLimitBeforeDecoding) {
    std::string error;
    ImageLimits limits;
    // One pixel under the header's 101, so the width alone causes the refusal.
    limits.maxWidth = 100;
    EXPECT_FALSE(DecodeImage(PngHeader(101, 10), &error, limits));
    EXPECT_NE(error.find("too large"), std::string::npos);
    // The width limit is still 100, which a 10 x 10 picture passes, so this refusal comes from the
    // byte limit.
    limits.maxBytes = 8;
    EXPECT_FALSE(DecodeImage(PngHeader(10, 10), &error, limits));
    EXPECT_NE(error.find("too large"), std::string::npos);
}

TEST(ImageCodec, DamagedDataIsAnErrorNotAPicture) {
    std::string error;
    EXPECT_FALSE(DecodeImage(PngHeader(4, 4), &error)); // header only, no pixel data
    EXPECT_NE(error.find("damaged"), std::string::npos);
    EXPECT_FALSE(DecodeImage({1, 2, 3}, &error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos);
    EXPECT_FALSE(LoadImageFile(TempPath("bd_no_such_picture.png"), &error));
}

TEST(ImageCodec, PngRoundTripKeepsPixels) {
    Image img(3, 2, 0);
    img.at(0, 0) = 0xff0000ffu;
    // Half-transparent on purpose: whole pixel words are compared below, so colour must survive
    // next to partial alpha.
    img.at(2, 1) = 0x80ff8000u;
    std::string path = TempPath("bd_codec_roundtrip.png"), error;
    ASSERT_TRUE(SavePng(img, path, &error)) << error;
    auto back = LoadImageFile(path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, img.pixels);
    std::remove(path.c_str());
    EXPECT_FALSE(SavePng(Image(), path, &error));
}

TEST(ImageCodec, LoadTextureFindsRegisteredOnesAndRefusesPathsOutOfTheAssets) {
    auto t = std::make_shared<Texture>("Road/Test", Image(1, 1, 0xffffffffu));
    // The key differs from the texture's own name, "Road/Test", so the lookup goes by the
    // registered path.
    Resources::Register<Texture>("Tests/Road", t);
    EXPECT_EQ(LoadTexture("Tests/Road"), t);
    EXPECT_EQ(LoadTexture("../etc/passwd"), nullptr);
    EXPECT_EQ(LoadTexture("/etc/passwd"), nullptr);
    EXPECT_EQ(LoadTexture("Tests/Missing"), nullptr);
}

} // namespace
} // namespace bd
