/*
 * Packs byte vectors with LZF, unpacks them again and checks the status given for each kind of bad
 * input. Decompress finds the output size itself up to a cap and answers TooLarge beyond it, while
 * DecompressInto is told the capacity and answers TooSmall. In both, damaged data is Corrupt, and
 * a failed call is expected to leave the output empty.
 */
#include "engine/codec/Lzf.h"

#include <gtest/gtest.h>

#include <string>

using namespace bd;

namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

std::vector<uint8_t> Sample() {
    std::string s;
    // Each record is 21 bytes and the digit cycles through 0 to 6, so the 8400 bytes repeat every
    // 147. That is what makes the size limit of a quarter, 2100 bytes, easy to meet.
    for (int i = 0; i < 400; ++i)
        s += "<Road><x>" + std::to_string(i % 7) + "</x></Road>";
    return Bytes(s);
}

} // namespace

TEST(Lzf, RoundTripsTextAndIncompressibleBytes) {
    std::vector<uint8_t> noise(5000);
    uint32_t x = 12345;
    // A fixed seed and wrapping 32 bit arithmetic give the same noise in each run; the top byte is
    // taken because the low bits of such a generator repeat quickly.
    for (auto& b : noise)
        b = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
    for (const auto& in : {Sample(), noise, Bytes("a"), Bytes("abcabcabcabc")}) {
        std::vector<uint8_t> packed = Lzf::Compress(in);
        ASSERT_FALSE(packed.empty());
        std::vector<uint8_t> out;
        ASSERT_EQ(Lzf::Decompress(packed, out), LzfStatus::Ok);
        EXPECT_EQ(out, in);
    }
    EXPECT_LT(Lzf::Compress(Sample()).size(), Sample().size() / 4);
}

TEST(Lzf, EmptyInputGivesEmptyOutput) {
    EXPECT_TRUE(Lzf::Compress({}).empty());
    std::vector<uint8_t> out{1, 2};
    EXPECT_EQ(Lzf::Decompress({}, out), LzfStatus::Ok);
    EXPECT_TRUE(out.empty());
}

TEST(Lzf, SmallBufferIsToldApartFromCorruptData) {
    std::vector<uint8_t> in = Sample();
    std::vector<uint8_t> packed = Lzf::Compress(in);
    std::vector<uint8_t> out;
    // One byte short is the tightest failing capacity; the exact size below must succeed.
    EXPECT_EQ(Lzf::DecompressInto(packed, in.size() - 1, out), LzfStatus::TooSmall);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(Lzf::DecompressInto(packed, in.size(), out), LzfStatus::Ok);
    EXPECT_EQ(out, in);

    // A back reference before the start of the output.
    std::vector<uint8_t> backRef{0x20, 0x10};
    // 0x20 0x10 asks for 3 bytes starting 17 back, while nothing has been written yet.
    EXPECT_EQ(Lzf::DecompressInto(backRef, 1000, out), LzfStatus::Corrupt);
}

TEST(Lzf, BadInputsAnswerAClearStatus) {
    std::vector<uint8_t> packed = Lzf::Compress(Sample());
    // Raw LZF has no length: a cut between two instructions reads as shorter data, so cut inside a literal
    // run.
    std::vector<uint8_t> literals = Lzf::Compress(Bytes("0123456789abcdefghijklmnopqrstuvwxyz"));
    // The 36 characters are all different, so there is nothing to refer back to and the packed
    // form is made of literals.
    std::vector<uint8_t> truncated(literals.begin(), literals.begin() + 10);
    // A literal run of 32 bytes with only 3 present.
    std::vector<uint8_t> shortLiteral{31, 'a', 'b', 'c'};
    struct Case {
        const char* what;
        std::vector<uint8_t> in;
        size_t cap;
        LzfStatus expect;
    } cases[] = {
        {"truncated", truncated, Lzf::kDefaultCap, LzfStatus::Corrupt},
        {"literal past the end", shortLiteral, Lzf::kDefaultCap, LzfStatus::Corrupt},
        {"back reference before the start", {0x20, 0x10}, Lzf::kDefaultCap, LzfStatus::Corrupt},
        {"over the cap", packed, 1000, LzfStatus::TooLarge},
    };
    for (const Case& c : cases) {
        // Starts non-empty so that the check below shows the call cleared it.
        std::vector<uint8_t> out{9};
        EXPECT_EQ(Lzf::Decompress(c.in, out, c.cap), c.expect) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
    }
}

TEST(Lzf, GrowsTheBufferForHighlyCompressedData) {
    std::vector<uint8_t> zeros(1 << 20, 0);
    std::vector<uint8_t> packed = Lzf::Compress(zeros);
    ASSERT_LT(packed.size() * 50, zeros.size());
    std::vector<uint8_t> out;
    ASSERT_EQ(Lzf::Decompress(packed, out), LzfStatus::Ok);
    EXPECT_EQ(out, zeros);
    // The cap is inclusive: one byte under the real size fails, the real size passes.
    EXPECT_EQ(Lzf::Decompress(packed, out, zeros.size() - 1), LzfStatus::TooLarge);
    EXPECT_EQ(Lzf::Decompress(packed, out, zeros.size()), LzfStatus::Ok);
}
