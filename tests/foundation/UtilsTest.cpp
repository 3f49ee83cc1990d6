/*
 * Checks the Utils helpers for spawning objects, easing values, random order and ids, byte coding
 * and text, and then the lookup of network level pictures. The plain helpers are called directly
 * with tables of edge cases. Tests that need known random numbers swap in a scripted or seeded
 * source under a RandomGuard, which restores the shared generators when the test ends, even after
 * a failed assertion. The picture tests use a fixture that points the data root at a temporary
 * directory, so the files they write there decide between downloaded and built-in pictures.
 */
#include "foundation/Utils.h"

#include "content/NetLobbyTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/GamePrefs.h"
#include "net/LevelProcessor.h"
#include "tests/foundation/TestRandom.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bd {
namespace {

// An empty component that gives the tests a type to create, and something to destroy separately
// from its object.
class Marker final : public Component {
    BD_TYPE(Marker, Component)
};

TEST(Utils, InstantiateResourceMakesACloneOfTheTemplate) {
    Resources::RegisterTemplate("FX/Spark", [] { return GameObject::Create("Spark"); });
    GameObject* go = Utils::InstantiateResource("FX/Spark");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "Spark(Clone)");
    GameObject* placed = Utils::InstantiateResource("FX/Spark", Vec3{1, 2, 3});
    EXPECT_EQ(placed->transform().position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(placed->transform().rotation(), Quat::Identity());
}

// The two overloads throw different texts, and only the one without a position begins with
// "Cannot". The object count shows that a failed call leaves no half-made object in the world.
TEST(Utils, InstantiateResourceOfAMissingTemplateThrowsItsText) {
    size_t before = World::Get().ObjectCount();
    try {
        Utils::InstantiateResource("Gui_Nothing");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot instantiate Resource: Gui_Nothing");
    }
    try {
        Utils::InstantiateResource("Gui_Nothing", Vec3{});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Instantiate Resource: Gui_Nothing");
    }
    EXPECT_EQ(World::Get().ObjectCount(), before);
}

TEST(Utils, CreateGOMakesANamedObjectWithTheComponent) {
    Marker* m = Utils::CreateGO<Marker>("marker");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name, "marker");
}

// The parameter is the component, so only the Marker goes and its game object lives on. Both
// tweens last 0.1 s and finish in the same step. The last call passes an event without parameters
// directly and has to return quietly.
TEST(Utils, OnCompleteDestroyDestroysTheEventsObjectParameter) {
    GameObject* fx = GameObject::Create("fx");
    Ref<GameObject> ref(fx);
    Marker* marker = fx->AddComponent<Marker>();
    Ref<Marker> markerRef(marker);
    Tweens::MoveTo(fx->transform(), {1, 0, 0}, 0.1f)
        ->OnComplete(Utils::OnCompleteDestroy, {ObjectParam(marker)});
    // A completion without parameters destroys nothing.
    Tweens::MoveTo(fx->transform(), {1, 0, 0}, 0.1f)->OnComplete(Utils::OnCompleteDestroy);
    Engine::StepFrame(0.1f);
    EXPECT_FALSE(markerRef.alive());
    EXPECT_TRUE(ref.alive());
    Utils::OnCompleteDestroy(TweenEvent{});
}

// The result says whether the value is still on its way. The third step would reach 1.2, so the
// value is set to the target itself and the call returns false; that is why an exact comparison
// works there.
TEST(Utils, SmoothTimeChangeStepsUpToTheTargetThenStops) {
    float v = 0;
    EXPECT_TRUE(Utils::SmoothTimeChange(v, 1, 0.4f));
    EXPECT_FLOAT_EQ(v, 0.4f);
    EXPECT_TRUE(Utils::SmoothTimeChange(v, 1, 0.4f));
    EXPECT_FLOAT_EQ(v, 0.8f);
    EXPECT_FALSE(Utils::SmoothTimeChange(v, 1, 0.4f));
    EXPECT_EQ(v, 1.0f);
}

// The step is a size without direction: going from 1 to 0 with step 0.4 gives 0.6. From 0.3 the
// same step would give -0.1 and stops at 0 instead.
TEST(Utils, SmoothTimeChangeCases) {
    struct Case {
        float value, target, step;
        bool moving;
        float after;
    } cases[] = {
        {1, 0, 0.4f, true, 0.6f},        // downward
        {0.3f, 0, 0.4f, false, 0},       // passes below: clamped
        {0.5f, 0.5f, 0.1f, false, 0.5f}, // already there
        {0.5f, 0.5f, 0, false, 0.5f},    // already there, no step
    };
    for (const Case& c : cases) {
        float v = c.value;
        EXPECT_EQ(Utils::SmoothTimeChange(v, c.target, c.step), c.moving) << c.value << " -> " << c.target;
        EXPECT_FLOAT_EQ(v, c.after);
    }
}

// The components finish independently. y goes 10, 6, 2 and then stops at 0, while x is at 1 after
// two calls and has to stay there during the third; z begins at its target.
TEST(Utils, SmoothTimeChangeOfAVectorUsesEachComponentsStep) {
    Vec3 v{0, 10, 5};
    Utils::SmoothTimeChange(v, Vec3{1, 0, 5}, Vec3{0.5f, 4, 1});
    EXPECT_EQ(v, (Vec3{0.5f, 6, 5}));
    Utils::SmoothTimeChange(v, Vec3{1, 0, 5}, Vec3{0.5f, 4, 1});
    Utils::SmoothTimeChange(v, Vec3{1, 0, 5}, Vec3{0.5f, 4, 1});
    EXPECT_EQ(v, (Vec3{1, 0, 5}));
}

// The draw u is mapped to 1 - spread + 2 * spread * u, so 0, 1 and 0.5 give 0.8, 1.2 and about 1.
// The last check needs a tolerance because WordFor cuts 8388607.5 down to a whole number, which
// lands just below the middle.
TEST(Utils, GetRandom1SpreadSpansOneMinusToOnePlusSpread) {
    test::RandomGuard guard;
    Random::SetSource(std::make_shared<test::ScriptedSource>(
        std::vector<uint32_t>{test::WordFor(0), test::WordFor(1), test::WordFor(0.5f)}));
    EXPECT_FLOAT_EQ(Utils::GetRandom1Spread(0.2f), 0.8f);
    EXPECT_FLOAT_EQ(Utils::GetRandom1Spread(0.2f), 1.2f);
    EXPECT_NEAR(Utils::GetRandom1Spread(0.2f), 1.0f, 1e-5f);
}

// A single element comes back as a copy and the argument keeps it, unlike the longer list in the
// next test, which is emptied. Callers can't rely on either state of the argument without knowing
// its length.
TEST(Utils, RandomSortOfOneElementReturnsItAndKeepsTheArgument) {
    std::vector<std::string> one{"a"};
    EXPECT_EQ(Utils::RandomSort(one), (std::vector<std::string>{"a"}));
    EXPECT_EQ(one, (std::vector<std::string>{"a"}));
    std::vector<std::string> none;
    EXPECT_TRUE(Utils::RandomSort(none).empty());
}

TEST(Utils, RandomSortMovesEveryElementAndEmptiesTheArgument) {
    std::vector<std::string> list{"a", "b", "c"};
    std::vector<std::string> sorted = Utils::RandomSort(list);
    EXPECT_TRUE(list.empty());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(Utils, RandomSortDrawsFromTheSharedOrderGenerator) {
    test::RandomGuard guard;
    // Builds a new list for every call, because RandomSort empties the one it is given.
    auto order = [] {
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
        return Utils::RandomSort(list);
    };
    Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(7));
    std::vector<int> first = order();
    std::vector<int> second = order();
    // Seeding with 7 again has to replay both orders in sequence, which shows that the order
    // depends on this generator's state alone.
    Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(7));
    EXPECT_EQ(order(), first);
    // Back-to-back calls go on with the same generator instead of repeating an order.
    EXPECT_EQ(order(), second);
    EXPECT_NE(first, second);
}

// Lengths run up to 19 digits, where the largest id, 9999999999999999999, no longer fits a signed
// 64-bit integer. The first digit must not be 0, or the number would really be shorter.
TEST(Utils, GenRandomIdHasExactlyLenDigits) {
    for (int len : {1, 5, 11, 18, 19}) {
        for (int i = 0; i < 200; ++i) {
            std::string id = Utils::GenRandomId(len);
            ASSERT_EQ(id.size(), static_cast<size_t>(len)) << id;
            ASSERT_NE(id[0], '0') << id;
        }
    }
}

// With 2000 draws over nine digits, a missing digit is practically impossible unless the range is
// cut short at one end.
TEST(Utils, GenRandomIdCoversTheWholeRangeUniformly) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(Utils::GenRandomId(1));
    EXPECT_EQ(seen, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // Eleven-digit ids are not rounded to a float's precision: the low digits vary too.
    std::set<char> lastDigits;
    for (int i = 0; i < 200; ++i)
        lastDigits.insert(Utils::GenRandomId(11).back());
    // Floats of eleven-digit size are at least 1024 apart and therefore even, so ids made through
    // a float could show five last digits at most. Asking for eight rules that out.
    EXPECT_GE(lastDigits.size(), 8u);
}

// The scripted source repeats its last word, so every draw is 0 however many the id needs, and the
// result is the bottom of the range, 10^10.
TEST(Utils, GenRandomIdStartsAtTheLowestNumberForTheLowestDraw) {
    test::RandomGuard guard;
    Random::SetSource(std::make_shared<test::ScriptedSource>(std::vector<uint32_t>{0}));
    EXPECT_EQ(Utils::GenRandomId(11), "10000000000");
}

// These are the first lengths outside 1 to 19 on either side.
TEST(Utils, GenRandomIdRejectsImpossibleLengths) {
    EXPECT_THROW(Utils::GenRandomId(0), std::out_of_range);
    EXPECT_THROW(Utils::GenRandomId(20), std::out_of_range);
}

// Negative numbers are written in two's complement, so -2 becomes FF FF FF FE. INT32_MIN has only
// the top bit set and catches a sign lost while the bytes are put together.
TEST(Utils, WriteIntIsBigEndianAndToIntReadsItBack) {
    struct Case {
        int32_t n;
        std::array<uint8_t, 4> bytes;
    } cases[] = {
        {-2, {0xFF, 0xFF, 0xFF, 0xFE}},
        {1, {0, 0, 0, 1}},
        {0x12345678, {0x12, 0x34, 0x56, 0x78}},
        {INT32_MIN, {0x80, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::WriteInt(c.n), c.bytes) << c.n;
        EXPECT_EQ(Utils::ToInt(c.bytes, 0), c.n);
    }
}

// 258 is 1 * 256 + 2, hence the bytes 0, 0, 1, 2 at positions 1 to 4. The 0xAA on either side
// shows that nothing outside them is touched.
TEST(Utils, WriteIntIntoABufferAtAnIndex) {
    std::vector<uint8_t> buffer(6, 0xAA);
    Utils::WriteInt(258, buffer, 1);
    EXPECT_EQ(buffer, (std::vector<uint8_t>{0xAA, 0, 0, 1, 2, 0xAA}));
    EXPECT_EQ(Utils::ToInt(buffer, 1), 258);
}

// The upper word counts 2^32, so 1 and 2 read as 4294967296 + 2. Eight 0xFF bytes have to come out
// as -1, with the sign kept.
TEST(Utils, ToLongReadsEightBytesMostSignificantFirst) {
    std::vector<uint8_t> two{0, 0, 0, 1, 0, 0, 0, 2};
    EXPECT_EQ(Utils::ToLong(two, 0), 4294967298LL);
    std::vector<uint8_t> ones(8, 0xFF);
    EXPECT_EQ(Utils::ToLong(ones, 0), -1);
    auto bytes = Utils::WriteLong(-123456789012345LL);
    EXPECT_EQ(Utils::ToLong(bytes, 0), -123456789012345LL);
    EXPECT_EQ(Utils::WriteLong(4294967298LL), (std::array<uint8_t, 8>{0, 0, 0, 1, 0, 0, 0, 2}));
}

// Four bytes fit into five at index 0 or 1; index 2 would need a sixth. The range has to be
// checked before the first byte is written, otherwise the buffer would no longer be all sevens.
TEST(Utils, CodecOutsideTheBufferThrowsAndWritesNothing) {
    std::vector<uint8_t> buffer(5, 7);
    EXPECT_THROW(Utils::ToInt(buffer, 2), std::out_of_range);
    EXPECT_THROW(Utils::ToInt(buffer, -1), std::out_of_range);
    EXPECT_THROW(Utils::ToLong(buffer, 0), std::out_of_range);
    EXPECT_THROW(Utils::WriteInt(1, buffer, 2), std::out_of_range);
    EXPECT_EQ(buffer, std::vector<uint8_t>(5, 7));
    EXPECT_NO_THROW(Utils::ToInt(buffer, 1));
}

// The zero goes in front of any level below 10, whatever the length of its text, which is why -3
// becomes "0-3".
TEST(Utils, GetLevelStrPadsSmallNumbers) {
    struct Case {
        int level;
        const char* text;
    } cases[] = {{7, "07"}, {10, "10"}, {0, "00"}, {9, "09"}, {123, "123"}, {-3, "0-3"}};
    for (const Case& c : cases)
        EXPECT_EQ(Utils::GetLevelStr(c.level), c.text) << c.level;
}

// The result is strictly above the amount: 50 gives 100, not 50, and -50 gives 0. It is capped at
// 2000, so 5000 comes out lower than it went in.
TEST(Utils, GoldRoundGivesTheNextMultipleOfFifty) {
    struct Case {
        int gold;
        const char* text;
    } cases[] = {{0, "50"},      {49, "50"},     {50, "100"},    {99, "100"}, {1900, "1950"},
                 {1949, "1950"}, {1950, "2000"}, {5000, "2000"}, {-10, "0"},  {-50, "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(Utils::GoldRound(c.gold), c.text) << c.gold;
}

// Arguments are taken two by two and joined into one log entry; each pair ends with a space, the
// last one too.
TEST(Utils, LOGPairsItemsAsKeyAndValue) {
    LogCapture log;
    Utils::LOG("level", 5, "gold", 1.5, "win", true);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "level: 5 gold: 1.5 win: true ");
}

// x follows a cosine that starts a quarter turn in and y a sine from 0, so both begin at 0. The
// phases add up step by step: doubling yTimeScale affects only the later step, giving sin(pi/2 +
// pi) * 3 = -3. Scaling the whole elapsed time instead would give sin(2 pi), or 0.
TEST(Utils, SinCosAnimatorStartsAtTheOriginAndAdvancesBothPhases) {
    Utils::SinCosAnimator a;
    a.xRadius = 2;
    a.yRadius = 3;
    Vec2 start = a.Update(0);
    EXPECT_NEAR(start.x, 0, 1e-5f);
    EXPECT_NEAR(start.y, 0, 1e-5f);
    Vec2 quarter = a.Update(kPi / 2);
    EXPECT_NEAR(quarter.x, -2, 1e-5f);
    EXPECT_NEAR(quarter.y, 3, 1e-5f);
    a.yTimeScale = 2;
    Vec2 next = a.Update(kPi / 2);
    EXPECT_NEAR(next.x, 0, 1e-4f);
    EXPECT_NEAR(next.y, std::sin(kPi / 2 + kPi) * 3, 1e-4f);
}

// Registers a new GamePrefs before each test, since one of them changes COUNT_NET_LEVELS, and
// clears the resource caches afterwards so that loaded pictures don't carry over.
class NetLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.UseAsDataRoot();
        Resources::RegisterAsset("GamePrefs", std::make_unique<GamePrefs>());
    }
    void TearDown() override { Resources::ClearCaches(); }
    test::TempDir data;
};

TEST_F(NetLevelsTest, ImagePathTemplateLiesUnderTheDataRoot) {
    EXPECT_EQ(LevelProcessor::imagePathTemplate(), data.path.string() + "/ExtLevels/NetImages/level{0}.jpg");
}

// The larger of the tunable and the number of level pictures wins: 10 against 3 gives 10, 10
// against 12 gives 12, 20 against 12 gives 20. The .png and cover.jpg must not count, or the
// second result would be higher than 12.
TEST_F(NetLevelsTest, MultiplayerLevelsAreTheTunableOrThePicturesOnDisk) {
    EXPECT_EQ(Utils::CalcMultiplayerLevels(), 10);
    for (int i = 1; i <= 3; ++i)
        data.Write("ExtLevels/NetImages/level" + std::to_string(i) + ".jpg", "x");
    data.Write("ExtLevels/NetImages/level99.png", "x");
    data.Write("ExtLevels/NetImages/cover.jpg", "x");
    EXPECT_EQ(Utils::CalcMultiplayerLevels(), 10);
    for (int i = 4; i <= 12; ++i)
        data.Write("ExtLevels/NetImages/level" + std::to_string(i) + ".jpg", "x");
    EXPECT_EQ(Utils::CalcMultiplayerLevels(), 12);
    GamePrefs::instance()->COUNT_NET_LEVELS = 20;
    EXPECT_EQ(Utils::CalcMultiplayerLevels(), 20);
}

// The file holds PNG data under a .jpg name, so the loader has to go by content. The sizes, 4 x 2
// against 1 x 1, tell which picture was returned.
TEST_F(NetLevelsTest, LevelTextureComesFromTheDownloadedPicture) {
    std::filesystem::create_directories(data.path / "ExtLevels" / "NetImages");
    Image picture(4, 2, 0xff0000ffu);
    ASSERT_TRUE(SavePng(picture, (data.path / "ExtLevels" / "NetImages" / "level44.jpg").string()));
    Resources::Register<Texture>("Net/levels/level44", std::make_shared<Texture>("built-in", Image(1, 1)));
    TexturePtr t = Utils::LoadLevelTexture(44);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->height(), 2);
    EXPECT_NE(t->name, "built-in");
}

TEST_F(NetLevelsTest, LevelTextureFallsBackToTheBuiltInPicture) {
    auto builtIn = std::make_shared<Texture>("built-in", Image(1, 1));
    Resources::Register<Texture>("Net/levels/level41", builtIn);
    EXPECT_EQ(Utils::LoadLevelTexture(41), builtIn);
    // Level 0 never reads a downloaded file: the game's own picture stays.
    NetLobbyTemplates::LevelPictures();
    const TexturePtr random = Resources::Load<Texture>("Net/levels/level0");
    ASSERT_NE(random, nullptr);
    Image picture(2, 2);
    std::filesystem::create_directories(data.path / "ExtLevels" / "NetImages");
    ASSERT_TRUE(SavePng(picture, (data.path / "ExtLevels" / "NetImages" / "level0.jpg").string()));
    EXPECT_EQ(Utils::LoadLevelTexture(0), random);
}

// A file that can't be decoded counts as absent for the result, but the warning has to name it so
// that the bad download can be found.
TEST_F(NetLevelsTest, DamagedDownloadedPictureIsLoggedAndTheBuiltInUsed) {
    auto builtIn = std::make_shared<Texture>("built-in", Image(1, 1));
    Resources::Register<Texture>("Net/levels/level42", builtIn);
    data.Write("ExtLevels/NetImages/level42.jpg", "not a picture");
    LogCapture log;
    EXPECT_EQ(Utils::LoadLevelTexture(42), builtIn);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "level42.jpg"));
}

// No other test here uses level 43, so neither a registered picture nor a file can answer for it.
TEST_F(NetLevelsTest, LevelTextureIsNullWhenNoPictureExists) {
    LogCapture log;
    EXPECT_EQ(Utils::LoadLevelTexture(43), nullptr);
}

} // namespace
} // namespace bd
