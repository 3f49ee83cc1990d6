/*
 * Pins the stored form of int arrays: each value becomes four bytes, lowest first, and those bytes
 * become Base64 text that must decode to the same values.
 */
#include "engine/codec/LittleEndian.h"

#include "engine/codec/Base64.h"

#include <gtest/gtest.h>

using namespace bd;

TEST(LittleEndian, StoresIntArraysAsBase64OfFourBytesEach) {
    std::vector<int32_t> values{1, -1, 300};
    std::vector<uint8_t> bytes = LittleEndian::FromInt32Array(values);
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(bytes[0], 1);
    // 300 is 0x012C, so byte 8 holds 0x2C and byte 9 holds 0x01.
    EXPECT_EQ(bytes[8], 300 & 0xFF);
    EXPECT_EQ(bytes[9], 300 >> 8);
    std::string text = Base64::Encode(bytes);
    EXPECT_EQ(text, "AQAAAP////8sAQAA");
    auto back = LittleEndian::ToInt32Array(*Base64::Decode(text));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, values);
    EXPECT_EQ(Base64::Encode(LittleEndian::FromInt32Array({})), "");
    EXPECT_EQ(LittleEndian::ReadInt32(bytes, 4), -1);
    // A read at 9 needs bytes 9 to 12, but the last index is 11.
    EXPECT_FALSE(LittleEndian::ReadInt32(bytes, 9));
}

TEST(LittleEndian, ByteCountNotAMultipleOfFourIsRejected) {
    EXPECT_FALSE(LittleEndian::ToInt32Array(std::vector<uint8_t>{1, 0, 0, 0, 2}));
    EXPECT_FALSE(LittleEndian::ToInt32Array(std::vector<uint8_t>{1, 0, 0}));
    // Zero bytes are a whole number of ints, so an answer is present here.
    EXPECT_TRUE(LittleEndian::ToInt32Array({}));
}
