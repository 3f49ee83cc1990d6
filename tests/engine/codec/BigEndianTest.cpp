/*
 * Checks how signed 32 and 64 bit integers are laid out with the highest byte first, and what
 * happens at the edges of a buffer. Values go out through the array, append and write-at-offset
 * forms and come back through reads at an offset. A read can answer nothing and an offset write
 * answers whether it took place, so a failed access can't be mistaken for the value 0.
 */
#include "engine/codec/BigEndian.h"

#include <gtest/gtest.h>

#include <limits>

using namespace bd;

TEST(BigEndian, WritesMostSignificantByteFirst) {
    EXPECT_EQ(BigEndian::WriteInt32(-2), (std::array<uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(BigEndian::WriteInt32(0x01020304), (std::array<uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(BigEndian::WriteInt64(4294967298LL), (std::array<uint8_t, 8>{0, 0, 0, 1, 0, 0, 0, 2}));
}

TEST(BigEndian, ReadsWhatItWrites) {
    const std::vector<uint8_t> b{0, 0, 0, 1, 0, 0, 0, 2};
    EXPECT_EQ(BigEndian::ReadInt64(b, 0), 4294967298LL);
    EXPECT_EQ(BigEndian::ReadInt64(std::vector<uint8_t>(8, 0xFF), 0), -1);
    EXPECT_EQ(BigEndian::ReadInt32(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFE}, 0), -2);
    for (int64_t v : {std::numeric_limits<int64_t>::min(), int64_t(-1), int64_t(0), int64_t(77),
                      std::numeric_limits<int64_t>::max()}) {
        std::vector<uint8_t> buf;
        BigEndian::AppendInt64(v, buf);
        // The cast keeps the low 32 bits: the int64 minimum becomes 0 and the maximum becomes -1.
        // These 4 bytes follow the 8 already appended, hence the read at offset 8.
        BigEndian::AppendInt32(static_cast<int32_t>(v), buf);
        EXPECT_EQ(BigEndian::ReadInt64(buf, 0), v);
        EXPECT_EQ(BigEndian::ReadInt32(buf, 8), static_cast<int32_t>(v));
    }
    std::vector<uint8_t> frame(10, 0xAA);
    // Offset 3 covers bytes 3 to 6, so 2 and 7 are the neighbours that must keep their filler.
    ASSERT_TRUE(BigEndian::WriteInt32(-5, frame, 3));
    EXPECT_EQ(frame[2], 0xAA);
    EXPECT_EQ(BigEndian::ReadInt32(frame, 3), -5);
    EXPECT_EQ(frame[7], 0xAA);
}

TEST(BigEndian, OutOfBoundsAnswersNoneAndWritesNothing) {
    std::vector<uint8_t> buf(6, 0x11);
    EXPECT_FALSE(BigEndian::ReadInt32(buf, 3));
    EXPECT_FALSE(BigEndian::ReadInt32(buf, 7));
    // Adding 4 to this offset wraps round to 3, which a check of the form offset + 4 <= size would
    // let through.
    EXPECT_FALSE(BigEndian::ReadInt32(buf, std::numeric_limits<size_t>::max()));
    EXPECT_FALSE(BigEndian::ReadInt64(buf, 0));
    EXPECT_TRUE(BigEndian::ReadInt32(buf, 2));
    EXPECT_FALSE(BigEndian::WriteInt32(1, buf, 3));
    EXPECT_FALSE(BigEndian::WriteInt64(1, buf, 0));
    EXPECT_FALSE(BigEndian::WriteInt32(1, buf, std::numeric_limits<size_t>::max() - 1));
    EXPECT_EQ(buf, std::vector<uint8_t>(6, 0x11));
    EXPECT_FALSE(BigEndian::ReadInt32({}, 0));
}
