// The duel start information: the odds of each colour, how the icons of a row are spaced and scaled,
// and the bot's launcher.
#include "duel/gui/Gui_StartDuelInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "level/BallTypeCounts.h"
#include "level/RocketParams.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

using BallInfo = Gui_StartDuelInfo::BallInfo;

// Calls CreateBallInfos on a window that is never opened. The reference icon is 20 wide at x =
// 100, so rows are centred on x = 110, the number behind the positions expected below.
class StartDuelInfo : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("StartDuelInfo");
        go->SetActive(false);
        window = go->AddComponent<Gui_StartDuelInfo>();
        reference.pos = Vec2{100, 200};
        reference.icon.rect = Rect(0, 0, 20, 20);
    }
    void TearDown() override { World::Reset(); }

    // Builds a count for each colour, with 0 for those not listed. If a colour is listed twice,
    // the later count replaces the earlier one.
    static BallTypeCounts Counts(const std::vector<std::pair<BALL_TYPE, int>>& colours) {
        BallTypeCounts btc;
        btc.counts.assign(kBallColorCount, 0);
        for (const auto& [colour, count] : colours)
            btc.counts[static_cast<size_t>(colour)] = count;
        return btc;
    }

    Gui_StartDuelInfo* window = nullptr;
    BallInfo reference;
};

TEST_F(StartDuelInfo, OneColourIsCertainAtNormalSizeWithTheRedLabel) {
    // The odds are shares of the total and not the counts themselves: 7 balls out of 7 give 100.
    const auto infos = window->CreateBallInfos(reference, Counts({{BALL_TYPE::COLOR4_YELLOW, 7}}));
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].procent, 100);
    EXPECT_EQ(infos[0].procentLabel.text, "100%");
    EXPECT_EQ(infos[0].procentLabel.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(infos[0].icon.rect, reference.icon.rect);
    // A single icon stands centred on the reference icon.
    EXPECT_EQ(infos[0].pos, reference.pos);
}

TEST_F(StartDuelInfo, CountsThreeAndOneAre75And25WithTheLikeliestHalfAgainAsLarge) {
    const auto infos =
        window->CreateBallInfos(reference, Counts({{BALL_TYPE::COLOR1_BLUE, 1}, {BALL_TYPE::COLOR3_RED, 3}}));
    ASSERT_EQ(infos.size(), 2u);
    // 3 of 4 balls make 75 percent and 1 of 4 makes 25. Blue is passed in first, yet red leads the
    // result, so the icons are ordered by likelihood.
    EXPECT_EQ(infos[0].procent, 75);
    EXPECT_EQ(infos[1].procent, 25);
    // The likeliest icon is scaled by 1.5, from 20 to 30, while the other keeps its size.
    EXPECT_FLOAT_EQ(infos[0].icon.rect.width, 30);
    EXPECT_FLOAT_EQ(infos[0].icon.rect.height, 30);
    // Scaled about its centre.
    EXPECT_FLOAT_EQ(infos[0].icon.rect.center().x, 10);
    EXPECT_FLOAT_EQ(infos[1].icon.rect.width, 20);
    EXPECT_EQ(infos[0].procentLabel.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(infos[1].procentLabel.color, Color::White());
    // The row of two fits: 20 + 10 + 20 centred on the reference icon's centre.
    EXPECT_FLOAT_EQ(infos[0].pos.x, 100 + 10 - 25);
    // The step is the unscaled width of 20 plus the gap of 10. The larger first icon does not push
    // its neighbour away.
    EXPECT_FLOAT_EQ(infos[1].pos.x - infos[0].pos.x, 30);
}

TEST_F(StartDuelInfo, ElevenIconsOfWidth20AreSqueezedToGapsOfMinus12) {
    std::vector<std::pair<BALL_TYPE, int>> colours;
    for (int c = 0; c < 11; ++c)
        colours.emplace_back(static_cast<BALL_TYPE>(c), 1);
    const auto infos = window->CreateBallInfos(reference, Counts(colours));
    ASSERT_EQ(infos.size(), 11u);
    // Eleven icons take 11 * 20 = 220, and ten gaps of -12 take back 120, so the row is 100 wide
    // and starts 50 left of the centre at 110.
    EXPECT_FLOAT_EQ(infos.front().pos.x, 100 + 10 - 50);
    for (size_t i = 1; i < infos.size(); ++i)
        EXPECT_FLOAT_EQ(infos[i].pos.x - infos[i - 1].pos.x, 20 - 12) << i;
    // All equally likely: none is scaled.
    for (const BallInfo& info : infos)
        EXPECT_FLOAT_EQ(info.icon.rect.width, 20);
}

// GenBotRocket works on the shop's shared launcher list and on the one Connector, so the fixture
// puts its own values in both and restores the saved ones afterwards.
class BotRocket : public ::testing::Test {
protected:
    void SetUp() override {
        saved = ShopDB::adwancedRockets;
        ShopDB::adwancedRockets.clear();
        net = Connector::instance();
        savedInfo = net->enemyInfo;
        // A new record, so that the difficulties written by the tests do not end up in the saved
        // one.
        net->enemyInfo = std::make_shared<EnemyInfo>();
    }
    void TearDown() override {
        ShopDB::adwancedRockets = saved;
        net->enemyInfo = savedInfo;
        net->enemyRocket.reset();
    }
    // The shop's list holds references, while `owned` keeps the launchers themselves alive for the
    // length of the test. Moving the unique_ptr does not move the launcher, so the reference stays
    // good.
    void AddRocket(const std::string& name, float shield, float attack = 1) {
        auto r = std::make_unique<RocketParams>();
        r->rocketName = name;
        r->spellsAdd.shield = shield;
        r->spellsAdd.attack = attack;
        ShopDB::adwancedRockets.push_back(Ref<RocketParams>(r.get()));
        owned.push_back(std::move(r));
    }
    // How often each launcher was chosen in `draws` bot games on roads of `mask`.
    std::vector<std::string> Choices(int difficulty, int mask, int draws) {
        std::vector<std::string> chosen;
        for (int i = 0; i < draws; ++i) {
            // Written again before each draw, so that no draw depends on what the previous call
            // left in the record.
            net->enemyInfo->difficulty = difficulty;
            Gui_StartDuelInfo::GenBotRocket(mask);
            EXPECT_TRUE(net->enemyRocket.has_value());
            // "?" is the name of no launcher here, so a draw that chose nothing cannot be counted
            // as one of them.
            chosen.push_back(net->enemyRocket.value_or("?"));
        }
        return chosen;
    }
    static int Count(const std::vector<std::string>& v, const std::string& name) {
        return static_cast<int>(std::count(v.begin(), v.end(), name));
    }

    Connector* net = nullptr;
    std::vector<Ref<RocketParams>> saved;
    std::shared_ptr<EnemyInfo> savedInfo;
    std::vector<std::unique_ptr<RocketParams>> owned;
};

// Road masks have one bit per colour, at the position of the colour's BALL_TYPE value.
constexpr int kBlue = 1 << static_cast<int>(BALL_TYPE::COLOR1_BLUE);
constexpr int kRedGreen =
    (1 << static_cast<int>(BALL_TYPE::COLOR3_RED)) | (1 << static_cast<int>(BALL_TYPE::COLOR2_GREEN));

TEST_F(BotRocket, ABotOfDifficultyOneAlwaysKeepsTheCommonLauncher) {
    Random::InitState(7);
    AddRocket("Strong", 2, 2);
    AddRocket("Shielded", 2);
    // The mask has blue, red and green, so the colours give no ground for refusing either launcher
    // and the difficulty alone decides.
    const auto chosen = Choices(1, kBlue | kRedGreen, 40);
    EXPECT_EQ(Count(chosen, ""), 40);
}

TEST_F(BotRocket, AShieldOnlyLauncherIsRefusedOnRoadsWithoutBlueContainingColours) {
    Random::InitState(12345);
    AddRocket("ShieldOnly", 1.5f);
    const auto noBlue = Choices(5, kRedGreen, 40);
    EXPECT_EQ(Count(noBlue, "ShieldOnly"), 0);
    EXPECT_EQ(Count(noBlue, ""), 40);
    // With blue on the roads it is taken whenever it is drawn.
    const auto blue = Choices(5, kRedGreen | kBlue, 40);
    // Over 40 draws with a fixed seed the launcher must turn up at least once. The sum on the next
    // line shows that nothing else was ever chosen.
    EXPECT_GT(Count(blue, "ShieldOnly"), 0);
    EXPECT_EQ(Count(blue, "ShieldOnly") + Count(blue, ""), 40);
}

TEST_F(BotRocket, ARefusedLauncherIsReplacedByALaterDrawThatFits) {
    Random::InitState(99);
    AddRocket("ShieldOnly", 1.5f);
    // With a shield factor of 1 and an attack factor of 1.5, this one suits red and green roads,
    // where the shield launcher does not.
    AddRocket("AttackOnly", 1, 1.5f);
    const auto chosen = Choices(5, kRedGreen, 60);
    EXPECT_EQ(Count(chosen, "ShieldOnly"), 0);
    EXPECT_GT(Count(chosen, "AttackOnly"), 0);
}

TEST_F(BotRocket, DifficultiesTwoAndThreeNeverDrawPastTheExtendedLaunchers) {
    Random::InitState(3);
    AddRocket("Only", 1);
    for (int difficulty : {2, 3}) {
        const auto chosen = Choices(difficulty, kBlue, 40);
        // An index past the one launcher in the list would give some other result, and the two
        // counts would then fall short of 40.
        EXPECT_EQ(Count(chosen, "Only") + Count(chosen, ""), 40) << difficulty;
    }
    // Without an opponent record the bot counts as difficulty 5.
    net->enemyInfo.reset();
    Gui_StartDuelInfo::GenBotRocket(kBlue);
    EXPECT_TRUE(net->enemyRocket.has_value());
}

// Both ends of each range are included: a rating of 0 gives 1 to 3, 4 gives 2 to 3, 9 gives 3 to
// 4, and 10 gives 3 to 5. Besides staying inside, the 200 draws must hit both ends, so a range
// that is too narrow fails as well.
TEST(BotDifficulty, TheRatingChoosesTheRange) {
    Random::InitState(5);
    struct Case {
        int rating, lo, hi;
    };
    for (const Case& c : {Case{0, 1, 3}, Case{4, 2, 3}, Case{9, 3, 4}, Case{10, 3, 5}}) {
        bool sawLo = false, sawHi = false;
        for (int i = 0; i < 200; ++i) {
            const int d = Gui_StartDuelInfo::BotGenerateDifficulty(c.rating);
            EXPECT_GE(d, c.lo);
            EXPECT_LE(d, c.hi);
            sawLo |= d == c.lo;
            sawHi |= d == c.hi;
        }
        EXPECT_TRUE(sawLo && sawHi) << c.rating;
    }
}

} // namespace
} // namespace bd
