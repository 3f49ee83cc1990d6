/*
 * Exercises small network-side services with no server behind them: the byte form of a letter, the
 * connection wait, the sale countdown, the social login state and the invitation list. Each test
 * starts with a fresh profile in Profile::current; the sale and login tests change its fields and
 * then ask the service. FBHelper is a singleton that the fixture does not reset, so what a test
 * puts there stays until something clears it, as Logout does with fbId.
 */
#include "net/FBHelper.h"
#include "net/Letter.h"
#include "net/PriceProcessor.h"
#include "net/RequestObject.h"
#include "profile/ByteStream.h"
#include "profile/Profile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace bd {
namespace {

class NetServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Profile::current = std::make_shared<Profile>(); }
    void TearDown() override { Profile::current.reset(); }
};

TEST_F(NetServicesTest, LetterStreamForm) {
    Letter l;
    l.socialId = "ab";
    l.type = CommandProcessor::LETTER_TYPE::SEND_CRISTALS;
    l.name = "Jo";
    l.select = true;
    l.systemLetter = true;
    l.remoteValue = -7;
    l.markLetter = true;
    ByteWriter w;
    l.SaveTo(w);
    // A string is a length byte and its characters; the type is four bytes, low byte first, and so
    // is -7 at the end (F9 FF FF FF).
    const std::vector<uint8_t> expected = {2,   'a', 'b', 6, 0,    0,    0,    2,   'J',
                                           'o', 1,   0,   1, 0xF9, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(w.Bytes(), expected);

    ByteReader r(w.Bytes());
    Letter back;
    ASSERT_TRUE(back.ReadFrom(r));
    // markLetter is not carried by the stream, so the copy read back has it false and the source
    // must match before comparing.
    l.markLetter = false;
    EXPECT_EQ(back, l);

    // Each shorter stream ends early.
    for (size_t n = 0; n < expected.size(); ++n) {
        ByteReader part(std::span<const uint8_t>(expected.data(), n));
        Letter cut;
        EXPECT_FALSE(cut.ReadFrom(part)) << n;
    }
}

TEST_F(NetServicesTest, WaitConnectionFailsAtOnceWithoutAConnection) {
    int ok = 0, failed = 0;
    RequestObject::WaitConnection([&] { ++ok; }, [&] { ++failed; });
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(failed, 1);
    RequestObject::WaitConnection([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 0);
}

TEST_F(NetServicesTest, SaleMinutesLeft) {
    Profile::current->saleEndTime = FileTime::Now() + std::chrono::minutes(30);
    // Whole minutes are cut, not rounded: a moment after the start 29:59 remains, which counts as
    // 29.
    const auto left = std::chrono::duration_cast<std::chrono::minutes>(PriceProcessor::GetSaleMinutes());
    EXPECT_GE(left.count(), 29);
    EXPECT_LE(left.count(), 30);
    Profile::current->saleEndTime = FileTime::Now() - std::chrono::minutes(5);
    EXPECT_LT(PriceProcessor::GetSaleMinutes().count(), 0);
    Profile::current.reset();
    EXPECT_EQ(PriceProcessor::GetSaleMinutes().count(), 0);
}

TEST_F(NetServicesTest, SocialLoginState) {
    Profile& p = *Profile::current;
    EXPECT_FALSE(FBAlgoritm::IsSocailLoggedOk());
    p.socialId = "fb1";
    // A social id alone is not a login; the user id must be set too.
    EXPECT_FALSE(FBAlgoritm::IsSocailLoggedOk());
    FBAlgoritm::CreateUserCallbac(77);
    EXPECT_EQ(p.userId, 77);
    EXPECT_TRUE(FBAlgoritm::IsSocailLoggedOk());

    p.socialAutologin = true;
    p.letters.resize(2);
    FBHelper::instance()->fbId = "fb1";
    FBHelper::instance()->Logout();
    EXPECT_TRUE(p.socialId.empty());
    EXPECT_FALSE(p.socialAutologin);
    EXPECT_TRUE(p.letters.empty());
    EXPECT_TRUE(FBHelper::instance()->fbId.empty());
    EXPECT_FALSE(FBAlgoritm::IsSocailLoggedOk());
}

TEST_F(NetServicesTest, InviteCollectsTheChosenFriends) {
    auto a = std::make_shared<EnemyInfo>();
    a->socialId = "a";
    a->select = true;
    auto b = std::make_shared<EnemyInfo>();
    b->socialId = "b";
    // The unselected friend and the null entry are both passed over.
    EXPECT_EQ(FBHelper::instance()->InviteFriends({a, b, nullptr}), std::vector<std::string>{"a"});
    EXPECT_EQ(b->difficulty, 5);
}

} // namespace
} // namespace bd
