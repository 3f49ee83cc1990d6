#include "engine/codec/Base64.h"

#include <gtest/gtest.h>

using namespace bd;

namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

} // namespace

TEST(Base64, EncodesKnownTexts) {
    EXPECT_EQ(Base64::Encode({}), "");
    EXPECT_EQ(Base64::Encode(Bytes("f")), "Zg==");
    EXPECT_EQ(Base64::Encode(Bytes("fo")), "Zm8=");
    EXPECT_EQ(Base64::Encode(Bytes("foo")), "Zm9v");
    EXPECT_EQ(Base64::Encode(Bytes("foobar")), "Zm9vYmFy");
    EXPECT_EQ(Base64::Encode(std::vector<uint8_t>{0xFB, 0xFF, 0xBF}), "+/+/");
}

TEST(Base64, RoundTripsEveryByteValueAndLength) {
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<uint8_t>(i));
    for (size_t n = 0; n <= all.size(); n += 1 + n / 8) {
        std::vector<uint8_t> in(all.begin(), all.begin() + n);
        auto out = Base64::Decode(Base64::Encode(in));
        ASSERT_TRUE(out) << n;
        EXPECT_EQ(*out, in);
    }
}

TEST(Base64, RejectsBadText) {
    const char* bad[] = {
        "Zg=",      // length not a multiple of 4
        "Zm9",      // missing padding
        "Zm9v!A==", // character outside the alphabet
        "Zg==Zg==", // padding in the middle
        "Z===",     // too much padding
        "=Zm9",     // padding first
        "Zh==",     // stray bits under the padding
        "Zm9=",     // stray bits under the padding
        "Zm9v\n",   // white space
        "Zm 9",     // white space
        "Zm-_",     // the URL alphabet
    };
    for (const char* t : bad)
        EXPECT_FALSE(Base64::Decode(t)) << t;
    EXPECT_TRUE(Base64::Decode(""));
}
