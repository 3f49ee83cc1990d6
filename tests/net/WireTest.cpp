/*
 * Checks the byte forms and text forms of the network records without a running game. Replies are
 * built byte by byte and read back through a reader that remembers its first failure, so a caller
 * may read a whole record and ask once at the end whether it was good. The table of command codes
 * is compared over the full range of a byte. Letters are saved and loaded through the profile's
 * byte stream, where bad input must be refused without touching the object.
 */
#include "net/CommandProcessor.h"
#include "net/EnemyInfo.h"
#include "net/Letter.h"
#include "net/LevelInfo.h"
#include "net/NetCaps.h"
#include "net/WireReader.h"
#include "profile/ByteStream.h"
#include "tests/support/ReplyBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bd {
namespace {

using test::ReplyBytes;

TEST(NetWire, Encodings) {
    // The reads below must follow the order of these writes. A long text is written here by its
    // parts, a four-byte length of 3 and then its three bytes.
    const ReplyBytes b = ReplyBytes()
                             .Int32(-2)
                             .Int64(0x0102030405060708)
                             .Byte(200)
                             .Byte(1)
                             .Byte(2)
                             .Text("héllo")
                             .Int32(3)
                             .Raw({'a', 'b', 'c'})
                             .Int32(12345)
                             .Text("");
    WireReader r(b, 0);
    EXPECT_EQ(r.Int32(), -2);
    EXPECT_EQ(r.Int64(), 0x0102030405060708);
    EXPECT_EQ(r.Byte(), 200);
    EXPECT_TRUE(r.Flag());
    EXPECT_FALSE(r.Flag()); // only 1 is true
    // The accented letter takes two bytes in UTF-8, so a length counted in characters would cut
    // the text and shift the reads after it.
    EXPECT_EQ(r.ShortText(), "héllo");
    EXPECT_EQ(r.LongText(NetCaps::MAX_XML_BYTES), "abc");
    EXPECT_FLOAT_EQ(r.Thousandths(), 12.345f);
    EXPECT_EQ(r.ShortText(), "");
    EXPECT_TRUE(r.ok());
    // Ending exactly at the size shows that no read took a byte too many or too few.
    EXPECT_EQ(r.position(), b.size());
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(NetWire, AReadPastTheEndIsReportedNotDone) {
    // Three bytes are too few for each case: the numbers and the long text's length need at least
    // four, and the short text takes 5 as its length with only two bytes left.
    const ReplyBytes b = ReplyBytes().Raw({5, 2, 3});
    struct Case {
        const char* name;
        void (*read)(WireReader&);
    };
    for (const Case& c :
         {Case{"int32", [](WireReader& r) { r.Int32(); }}, Case{"int64", [](WireReader& r) { r.Int64(); }},
          Case{"text", [](WireReader& r) { r.ShortText(); }},
          Case{"long text", [](WireReader& r) { r.LongText(100); }},
          Case{"bytes", [](WireReader& r) { r.Bytes(4); }}}) {
        WireReader r(b, 0);
        c.read(r);
        EXPECT_FALSE(r.ok()) << c.name;
        // Once failed, everything after reads nothing.
        EXPECT_EQ(r.Byte(), 0) << c.name;
        // Position 1 is allowed because a short text may have consumed its length byte before the
        // failure shows.
        EXPECT_LE(r.position(), 1u) << c.name;
    }
    // A position past the end, and lengths out of range.
    WireReader past(b, 10);
    past.Byte();
    EXPECT_FALSE(past.ok());
    // A length of -1 must not turn into a huge unsigned count; the read gives an empty text and
    // fails.
    const ReplyBytes negative = ReplyBytes().Int32(-1).Raw({1, 2});
    WireReader n(negative, 0);
    EXPECT_EQ(n.LongText(100), "");
    EXPECT_FALSE(n.ok());
    // All three bytes are present, so only the limit of 2 can make this read fail.
    const ReplyBytes above = ReplyBytes().Int32(3).Raw({1, 2, 3});
    WireReader a(above, 0);
    a.LongText(2);
    EXPECT_FALSE(a.ok());
    // The end of the span is the end: a byte beyond the read's count is not read.
    const std::vector<uint8_t> buffer = {0, 0, 0, 7, 9};
    // The span covers four of the five bytes. Starting at 1 leaves three, and the 9 behind them
    // would complete the number if the bound were not kept.
    WireReader bounded(std::span<const uint8_t>(buffer.data(), 4), 1);
    bounded.Int32();
    EXPECT_FALSE(bounded.ok());
}

TEST(NetWire, CodeTables) {
    using CP = CommandProcessor;
    const std::vector<int> chain = {3, 4, 6, 7, 10, 11, 13, 14, 15, 16, 20, 21, 22, 31, 35, 37, 38};
    const std::vector<int> fragments = {18, 26, 27, 34, 40, 41};
    int known = 0;
    // Walking all 256 values compares the flags in both directions: a listed code without its flag
    // fails, and so does a flag on a code that is not listed.
    for (int code = 0; code < 256; ++code) {
        const CP::CodeInfo* info = CP::FindCode(static_cast<uint8_t>(code));
        if (!info) continue;
        ++known;
        EXPECT_EQ(info->chain, std::find(chain.begin(), chain.end(), code) != chain.end()) << code;
        EXPECT_EQ(info->fragments, std::find(fragments.begin(), fragments.end(), code) != fragments.end())
            << code;
    }
    // The total catches a code added to or dropped from the table even when it carries neither
    // flag.
    EXPECT_EQ(known, 46);
    EXPECT_STREQ(CP::FindCode(CP::EXPIRED_GAME)->name, "EXPIRED_GAME");
    EXPECT_STREQ(CP::FindCode(66)->name, "SERVER_PING_CODE");
    for (int none : {0, 5, 46, 54, 56, 65, 67})
        EXPECT_EQ(CP::FindCode(static_cast<uint8_t>(none)), nullptr) << none;
}

TEST(NetRecords, LetterRoundTripsWithoutItsMark) {
    Letter l("fb42", CommandProcessor::LETTER_TYPE::GOLDEN_KEY, "Zoë");
    EXPECT_TRUE(l.newLetter);
    l.select = true;
    l.remoteValue = 1234567;
    // The mark is set only to show that it is not saved: the letter read back has it false, so it
    // is cleared here before the two are compared.
    l.markLetter = true;
    ByteWriter w;
    l.SaveTo(w);
    ByteReader r(w.Bytes());
    Letter back;
    ASSERT_TRUE(back.ReadFrom(r));
    l.markLetter = false;
    EXPECT_EQ(back, l);

    // Empty id and name are single zero bytes.
    ByteWriter e;
    Letter().SaveTo(e);
    const std::vector<uint8_t> empty = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(e.Bytes(), empty);
}

TEST(NetRecords, BadLetterBytesAreAnErrorAndChangeNothing) {
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {5, 'a'},                          // a text longer than the bytes
        {0xFF, 0xFF, 0xFF, 0xFF, 0x7F},    // a text length above 32 bits
        {0, 1, 0, 0},                      // cut in the type
        {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}, // cut in the value
    };
    for (const std::vector<uint8_t>& bytes : bad) {
        // The letter starts with real contents, so a read that stored some fields before failing
        // would show in the comparison.
        Letter l("keep", CommandProcessor::LETTER_TYPE::SEND_GOLD, "me");
        const Letter before = l;
        ByteReader r(bytes);
        EXPECT_FALSE(l.ReadFrom(r)) << bytes.size();
        EXPECT_EQ(l, before);
    }
}

TEST(NetRecords, TextForms) {
    EXPECT_EQ(Letter("s1", CommandProcessor::LETTER_TYPE::REQUEST_FOR_HELP_LIVE, "Al").ToString(),
              "Letter[name=Al;socialId=s1;type=REQUEST_FOR_HELP_LIVE]");
    // A type without a name is written as its number.
    EXPECT_EQ(Letter::TypeName(static_cast<CommandProcessor::LETTER_TYPE>(9)), "9");
    // The fourth value, 50, does not appear in the text.
    EXPECT_EQ((LevelInfo{7, 300, 2, 50}).ToString(), "LevelInfo[level=7;score=300;step=2]");
    EXPECT_EQ(CommandProcessor::GameHolder(3, 30001, "duel").ToString(),
              "GameHolder[key=3;level=30001;name=duel]");
    // The text has its own order: the rating is the third argument but comes last.
    EXPECT_EQ(EnemyInfo("fb1", "Ann", 4, 900, 12, 3).ToString(),
              "EnemyInfo[name=Ann;socialId=fb1;score=900;level=12;step=3;rating=4]");
}

TEST(NetRecords, EnemyInfoConstructorsKeepDifficultyFive) {
    const EnemyInfo empty;
    // The overloads differ in what they take: a lone number is the level, while with two numbers
    // the first text is the name and the numbers are rating and score. The longer forms begin with
    // the social id.
    const EnemyInfo byLevel("fb1", 9);
    const EnemyInfo byScore("Ann", 4, 900);
    const EnemyInfo social("fb2", "Bo", 2, 30);
    const EnemyInfo record("fb3", "Cy", 0, 70, 12, 5);
    const EnemyInfo stars("fb4", "Di", 1, 80, 13, 6, 33);
    for (const EnemyInfo* e : {&empty, &byLevel, &byScore, &social, &record, &stars})
        EXPECT_EQ(e->difficulty, 5);
    EXPECT_EQ(byLevel.level, 9);
    EXPECT_EQ(byScore.name, "Ann");
    EXPECT_EQ(byScore.rating, 4);
    EXPECT_EQ(byScore.score, 900);
    EXPECT_EQ(social.socialId, "fb2");
    // A record holder from a records reply: its steps, no rating.
    EXPECT_EQ(record.rating, 0);
    EXPECT_EQ(record.step, 5);
    EXPECT_EQ(record.level, 12);
    EXPECT_EQ(stars.allStars, 33);
    EXPECT_EQ(static_cast<int>(empty.type), 0);
    EXPECT_EQ(static_cast<int>(empty.socialType), 0);
}

} // namespace
} // namespace bd
