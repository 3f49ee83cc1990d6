/*
 * Drives the shop's static tables through simulated game starts against an in-memory Prefs store.
 * Start rebuilds the live tables from the encoded defaults, lets stored tables replace them, then
 * picks the region group. Values from the server wait in a queue: the Set calls fill it, Update
 * moves it into the live tables between frames, and a PushTables before that Update gets them
 * written to Prefs for the next start. ShopDB state is static and outlives a test, so the fixture
 * must drain the queue and reset flags before it installs tables.
 */
#include "profile/shop/ShopDB.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "profile/ByteStream.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace bd {
namespace {

// The keys whose text is an encoded array. A bad value under one of them resets the tables as a
// group, unlike the PRMSARRAY strings, where a missing key costs just that string.
const char* const kNumericKeys[] = {"PRCNT", "SRVC", "BONPRSC", "CRSTPRSC", "BNDLPRCS"};

// Small default tables (key 0x13572468) in an empty store.
class ShopDBStorage : public ::testing::Test {
protected:
    // Order matters: Update first drains overrides queued by an earlier test, then the flags it
    // may leave are cleared. With the calls swapped, old server values could land on top of the
    // tables built below.
    void SetUp() override {
        Prefs::OpenMemory();
        Profile::current.reset();
        ShopDB::Update();
        ShopDB::needSaveTables = false;
        ShopDB::paramsArrayUpdated = false;
        DefaultTables t;
        t.iCount = 0x13572468u;
        // XOR with the key is its own inverse, so the same operation encodes here and decodes in
        // ShopDB. The lambda holds t by reference, so iCount must be set before the first call.
        auto enc = [&t](int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) ^ t.iCount); };
        // Columns are the enabled flag, the gold count, the product id, a second numeric id and
        // the discount percent. One product is enabled and one is not, so that flag changes can be
        // seen in both directions.
        t.table1 = {{enc(1), enc(100), "g.1", enc(1), enc(0)}, {enc(0), enc(300), "g.2", enc(2), enc(10)}};
        // Services get the values 1 to 54. Since they all differ, a table filled with one repeated
        // number can't be mistaken for the defaults.
        for (int i = 0; i < ShopDB::SERVICE_COUNT; ++i)
            t.table2.push_back(enc(i + 1));
        t.table2[3] = enc(-4);      // out of range: 0
        t.table2[4] = enc(2000000); // out of range: 0
        for (int v : {10, 20, 30, 40, 50, 60})
            t.table3.push_back(enc(v));
        // The second pack has a negative crystal count and a price of 20000, both outside the
        // accepted range, to show that a bad cell becomes 0 while the pack itself stays.
        t.table4 = {{enc(10), enc(20), enc(0), enc(100)}, {enc(-5), enc(20000), enc(3), enc(50)}};
        // The first six cells are bonus counts by kind, followed by the discount, the level range
        // and the server code.
        t.table5 = {{enc(2), enc(0), enc(1), enc(0), enc(0), enc(3), enc(15), enc(0), enc(99), enc(-1)}};
        t.table7 = {"Ukrainian", "Russian Belarusian", "", "", "0"};
        ShopDB::defTables = t;
        ShopDB::ApplyDefaults();
        // Snapshots must be taken after ApplyDefaults, when the tables are decoded and clamped.
        // Tests compare with these because the raw cells differ from what the game sees.
        defaultsServices = ShopDB::intParamsArray;
        defaultCrystals = ShopDB::crystals;
        defaultBundles = ShopDB::bundles;
    }
    void TearDown() override {
        // Clears the language override first, then drains the queue before the default tables are
        // emptied, so a pending override can't reach the next suite through a later Update.
        Platform::SetSystemLanguage(std::nullopt);
        ShopDB::Update();
        ShopDB::defTables = DefaultTables{};
        ShopDB::ApplyDefaults();
        ShopDB::curRegion = 0;
        Prefs::OpenMemory();
    }
    // A start of the game: defaults, then the stored tables.
    static void Start() {
        // LaodTables needs the defaults in place, since they are what remains when stored data is
        // refused. The region group comes last because it is worked out from the string parameters
        // just loaded.
        ShopDB::ApplyDefaults();
        ShopDB::LaodTables();
        ShopDB::InitCurRegionGroup();
    }

    std::vector<int32_t> defaultsServices;
    std::vector<ShopDB::Bundle> defaultCrystals, defaultBundles;
};

TEST_F(ShopDBStorage, DefaultsAreDecodedAndClamped) {
    EXPECT_EQ(ShopDB::intParamsArray.size(), 54u);
    EXPECT_EQ(ShopDB::intParamsArray[0], 1);
    EXPECT_EQ(ShopDB::intParamsArray[3], 0);
    EXPECT_EQ(ShopDB::intParamsArray[4], 0);
    EXPECT_EQ(ShopDB::bonusPrices, (std::vector<int32_t>{10, 20, 30, 40, 50, 60}));
    ASSERT_EQ(ShopDB::golds.size(), 2u);
    EXPECT_TRUE(ShopDB::golds[0].enabled);
    EXPECT_FALSE(ShopDB::golds[1].enabled);
    ASSERT_EQ(ShopDB::crystals.size(), 2u);
    EXPECT_EQ(ShopDB::crystals[1].crystals, 0);
    EXPECT_EQ(ShopDB::crystals[1].crystalPriceOrBundleDiscount, 0);
    EXPECT_EQ(ShopDB::crystals[1].serverCode, -1);
    ASSERT_EQ(ShopDB::bundles.size(), 1u);
    const ShopDB::Bundle& b = ShopDB::bundles[0];
    // Zero counts produce no entry: 2, 0, 1, 0, 0, 3 becomes two ATTACK, one REFLECT and three
    // ADD_STEP.
    EXPECT_EQ(b.bonuses, (std::vector<ShopDB::Bundle::Bonus>{
                             {BONUS::ATTACK, 2}, {BONUS::REFLECT, 1}, {BONUS::ADD_STEP, 3}}));
    EXPECT_EQ(b.crystalPriceOrBundleDiscount, 15);
    EXPECT_EQ(b.serverCode, -1);
    EXPECT_FALSE(b.isSale());
}

TEST_F(ShopDBStorage, FirstStartWritesEveryKeyAndTheNextStartReadsThem) {
    Start();
    for (const char* key : kNumericKeys)
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Prefs::HasKey("PRMSARRAY" + std::to_string(i))) << i;
    EXPECT_EQ(Prefs::GetString("PRMSARRAY1"), "Russian Belarusian");
    // PRCNT holds the enabled flags of the products in table order, here 1 for g.1 and 0 for g.2.
    EXPECT_EQ(ProfileManager::DecodeArray(Prefs::GetString("PRCNT")), (std::vector<int32_t>{1, 0}));

    // The server's tables are stored in the frame after the push, and come back at the next start.
    const std::vector<int32_t> services(54, 7);
    ShopDB::SetIntParams(services);
    ShopDB::SetBonusPrices(std::vector<int32_t>{1, 2, 3, 4, 5, 6});
    ShopDB::SetCrystalls(std::vector<ShopDB::CrystalPrice>{{5, 9, 1, 2}});
    ShopDB::SetBundles(std::vector<ShopDB::BundleInfo>{{1001, 0, 1, 0, 2, 0, 0, 40, 3, 8}});
    // Pairs of product index and flag. Index 7 lies beyond the two products, and the entry must do
    // no harm to the others.
    ShopDB::SetProductFlags(std::vector<ShopDB::ProductInfo>{{1, 1}, {0, 0}, {7, 1}});
    ShopDB::SetParamArrayValue(2, "https://example.org/wall");
    // The push has to come before Update, which then applies the queue and stores the result. The
    // later Start goes back to the defaults first, so the values checked below can have come only
    // through Prefs.
    ShopDB::PushTables();
    ShopDB::Update();
    ShopDB::needSaveTables = false;
    Start();
    EXPECT_EQ(ShopDB::intParamsArray, services);
    EXPECT_EQ(ShopDB::bonusPrices, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(ShopDB::crystals.size(), 1u);
    EXPECT_EQ(ShopDB::crystals[0].crystals, 5);
    EXPECT_EQ(ShopDB::crystals[0].crystalPriceOrBundleDiscount, 9);
    ASSERT_EQ(ShopDB::bundles.size(), 1u);
    // The server record starts with its code, then the bonus counts: 0, 1, 0, 2 gives one SHIELD
    // and two LIFE.
    EXPECT_EQ(ShopDB::bundles[0].serverCode, 1001);
    EXPECT_EQ(ShopDB::bundles[0].bonuses,
              (std::vector<ShopDB::Bundle::Bonus>{{BONUS::SHIELD, 1}, {BONUS::LIFE, 2}}));
    EXPECT_FALSE(ShopDB::golds[0].enabled);
    EXPECT_TRUE(ShopDB::golds[1].enabled);
    EXPECT_EQ(ShopDB::GetParamsArrayValue(ShopDB::PARAMS_INDEXES::URL_FOR_FB_WALL),
              "https://example.org/wall");
}

TEST_F(ShopDBStorage, NewerShippedTablesReplaceTheStoredOnesAndServerTablesStillWin) {
    ShopDB::defTables.tablesVersion = 1;
    // A data folder of an older edition: its tables, with another price, and no version.
    Start();
    const std::vector<int32_t> oldServices(54, 7);
    Prefs::SetString("SRVC", ProfileManager::CodeArray(std::span<const int32_t>(oldServices)));
    // Without the version key the stored data counts as older than shipped version 1, so the
    // sevens just written must lose to the defaults.
    Prefs::DeleteKey(ShopDB::kTablesVersionKey);
    Start();
    EXPECT_EQ(ShopDB::intParamsArray, defaultsServices);
    EXPECT_EQ(Prefs::GetInt(ShopDB::kTablesVersionKey), 1);
    // The replaced table is also written back. Otherwise the old numbers would return at the next
    // start, once the version matches.
    EXPECT_EQ(ProfileManager::DecodeArray(Prefs::GetString("SRVC")), defaultsServices);

    // The server's tables are stored with the shipped version and win at the next start.
    ShopDB::SetIntParams(oldServices);
    ShopDB::PushTables();
    ShopDB::Update();
    ShopDB::needSaveTables = false;
    Start();
    EXPECT_EQ(ShopDB::intParamsArray, oldServices);

    // A newer shipped edition replaces them again.
    ShopDB::defTables.tablesVersion = 2;
    // Shipped version 2 is above the stored 1, so even tables that came from the server are
    // dropped.
    Start();
    EXPECT_EQ(ShopDB::intParamsArray, defaultsServices);
    EXPECT_EQ(Prefs::GetInt(ShopDB::kTablesVersionKey), 2);
}

TEST_F(ShopDBStorage, ABadNumericTableResetsEveryTable) {
    Start();
    ShopDB::SetBonusPrices(std::vector<int32_t>{9, 9, 9, 9, 9, 9});
    ShopDB::SetCrystalls(std::vector<ShopDB::CrystalPrice>{{5, 9, 1, 2}});
    ShopDB::PushTables();
    ShopDB::Update();
    // Services were not overridden above, so this text is the encoding of the default table and
    // serves as the expected value after a reset.
    const std::string good = Prefs::GetString("SRVC");

    // A table one entry short of 54, text that can't be decoded, and an empty value. The fourth
    // case, added below, has the right size but holds a negative number.
    std::vector<std::string> bad = {ProfileManager::CodeArray(std::vector<int32_t>(53, 1)), "not base64!",
                                    ""};
    std::vector<int32_t> negative(54, 1);
    negative[0] = -1;
    bad.push_back(ProfileManager::CodeArray(negative));
    for (const std::string& srvc : bad) {
        // Prices and packs are written anew in each round because the reset in the round before
        // has stored defaults over them. They are well formed, so losing them shows that one bad
        // key discards its neighbours too.
        Prefs::SetString("SRVC", srvc);
        Prefs::SetString("BONPRSC", ProfileManager::CodeArray(std::vector<int32_t>{9, 9, 9, 9, 9, 9}));
        Prefs::SetString("CRSTPRSC", ShopDB::CodeCrystals({ShopDB::crystals}));
        Start();
        EXPECT_EQ(ShopDB::intParamsArray, defaultsServices) << srvc;
        EXPECT_EQ(ShopDB::bonusPrices, (std::vector<int32_t>{10, 20, 30, 40, 50, 60})) << srvc;
        EXPECT_EQ(ShopDB::crystals, defaultCrystals) << srvc;
        EXPECT_EQ(Prefs::GetString("SRVC"), good) << srvc; // the defaults are stored again
    }
}

TEST_F(ShopDBStorage, DamagedPackRecordsAreRefused) {
    Start();
    // Builds a pack record from plain integers: format version 2, the number of packs, then the
    // fields of each pack. Writing it by hand allows shapes that the normal encoder would not
    // produce.
    auto record = [](std::vector<int32_t> ints) {
        ByteWriter w;
        for (int32_t v : ints)
            w.WriteInt32(v);
        return ProfileManager::CodeArray(std::span<const uint8_t>(w.Bytes()));
    };
    struct Case {
        const char* key;
        std::string text;
    } cases[] = {
        {"CRSTPRSC", record({2, 1, 10, 20, 0})},                  // ends early
        {"CRSTPRSC", record({3, 1, 10, 20, 0, 5})},               // another version
        {"CRSTPRSC", record({2, 1, 10, 20, -1, 5})},              // bad fromLevel
        {"BNDLPRCS", record({2, 1, 1, 2, 3, 10, 0, 5})},          // ends early
        {"BNDLPRCS", record({2, 1, 1000000, 2, 3})},              // k beyond the record
        {"BNDLPRCS", record({2, 1, 1, 42, 3, 10, 0, 5, -1})},     // no such bonus
        {"BNDLPRCS", record({2, 1, 1, 2, 3, 10, 200000, 5, -1})}, // bad fromLevel
    };
    // Prices of 9 are pushed and saved first, so each round has a valid table to lose. The damaged
    // record must be written after Update, or that save would overwrite it.
    for (const Case& c : cases) {
        ShopDB::SetBonusPrices(std::vector<int32_t>{9, 9, 9, 9, 9, 9});
        ShopDB::PushTables();
        ShopDB::Update();
        Prefs::SetString(c.key, c.text);
        LogCapture log;
        Start();
        EXPECT_EQ(ShopDB::bonusPrices, (std::vector<int32_t>{10, 20, 30, 40, 50, 60})) << c.key << c.text;
        EXPECT_EQ(ShopDB::crystals, defaultCrystals);
        EXPECT_EQ(ShopDB::bundles, defaultBundles);
    }
    // A good record of the same shape loads.
    Prefs::SetString("BNDLPRCS", record({2, 1, 1, 2, 3, 10, 0, 5, -1}));
    Start();
    ASSERT_EQ(ShopDB::bundles.size(), 1u);
    EXPECT_EQ(ShopDB::bundles[0].bonuses, (std::vector<ShopDB::Bundle::Bonus>{{BONUS::ATTACK, 3}}));
}

TEST_F(ShopDBStorage, InvalidFromLevelIsLogged) {
    Start();
    ShopDB::Bundle b;
    b.crystals = 5;
    b.fromLevel = 100001;
    // The encoder writes the level as given; the range check happens on loading, so the error
    // appears in the log of the second Start.
    Prefs::SetString("CRSTPRSC", ShopDB::CodeCrystals({b}));
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid fromLevel 100001")) << log.Problems();
}

TEST_F(ShopDBStorage, ServerVectorsAreCutOrPaddedWithZero) {
    Start();
    ShopDB::SetIntParams(std::vector<int32_t>{70, 80});
    EXPECT_EQ(ShopDB::intParamsArray, defaultsServices); // not before the next frame
    ShopDB::Update();
    ASSERT_EQ(ShopDB::intParamsArray.size(), 54u);
    EXPECT_EQ(ShopDB::intParamsArray[0], 70);
    EXPECT_EQ(ShopDB::intParamsArray[1], 80);
    EXPECT_EQ(ShopDB::intParamsArray[2], 0);
    EXPECT_EQ(ShopDB::intParamsArray[53], 0);
    ShopDB::SetBonusPrices(std::vector<int32_t>(10, 3));
    ShopDB::Update();
    EXPECT_EQ(ShopDB::bonusPrices, std::vector<int32_t>(6, 3));
    // Update changed the live table, but without PushTables the stored text stays as the first
    // Start wrote it.
    EXPECT_FALSE(Prefs::GetString("SRVC") == ProfileManager::CodeArray(ShopDB::intParamsArray)); // no push
}

TEST_F(ShopDBStorage, AnEmptyServerPackListIsStoredThenRefused) {
    Start();
    ShopDB::SetCrystalls({});
    ShopDB::SetIntParams(std::vector<int32_t>(54, 2));
    ShopDB::PushTables();
    ShopDB::Update();
    EXPECT_TRUE(ShopDB::crystals.empty());
    const std::optional<std::vector<uint8_t>> bytes =
        ProfileManager::TryDecodeBytes(Prefs::GetString("CRSTPRSC"));
    ASSERT_TRUE(bytes);
    // Format version 2 followed by a pack count of 0. The live list accepts emptiness until the
    // next start, where such a record counts as bad and takes the pushed services of 2 down with
    // it.
    EXPECT_EQ(ProfileManager::ConvertToInts(*bytes), (std::vector<int32_t>{2, 0}));
    Start();
    EXPECT_EQ(ShopDB::crystals, defaultCrystals);
    EXPECT_EQ(ShopDB::intParamsArray, defaultsServices);
}

TEST_F(ShopDBStorage, StringParameters) {
    Start();
    {
        LogCapture log;
        // Valid codes are 0 to 4. One step outside at either end is logged and dropped, with
        // neither the flag nor the list size changed.
        ShopDB::SetParamArrayValue(5, "x");
        ShopDB::SetParamArrayValue(-1, "y");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Error server strin param code: 5 value: x"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Error server strin param code: -1 value: y"));
        EXPECT_FALSE(ShopDB::paramsArrayUpdated);
        EXPECT_EQ(ShopDB::StringParams().size(), 5u);
    }
    // A missing key reads "", without a reset of the other tables.
    ShopDB::SetBonusPrices(std::vector<int32_t>{9, 9, 9, 9, 9, 9});
    ShopDB::PushTables();
    ShopDB::Update();
    Prefs::DeleteKey("PRMSARRAY1");
    Start();
    EXPECT_EQ(ShopDB::GetParamsArrayValue(ShopDB::PARAMS_INDEXES::REGION_GROUP3), "");
    EXPECT_EQ(ShopDB::GetParamsArrayValue(ShopDB::PARAMS_INDEXES::REGION_GROUP2), "Ukrainian");
    EXPECT_EQ(ShopDB::bonusPrices, std::vector<int32_t>(6, 9));
    // An index past the five strings reads as empty text instead of reaching outside the list.
    EXPECT_EQ(ShopDB::GetParamsArrayValue(static_cast<ShopDB::PARAMS_INDEXES>(7)), "");
}

TEST_F(ShopDBStorage, RegionGroupFromTheSystemLanguage) {
    ShopDB::defTables.table7 = {"Ukrainian Russian", "Russian, Belarusian", "", "", "0"};
    ShopDB::ApplyDefaults();
    struct Case {
        const char* language;
        int group;
    } cases[] = {{"Russian", 2}, {"Belarusian", 2}, {"Ukrainian", 1}, {"English", 0}};
    // A language named in both lists belongs to the later one: Russian appears in the first and
    // second and gives 2. Ukrainian is in the first alone and gives 1; English is in neither and
    // gives 0.
    for (const Case& c : cases) {
        Platform::SetSystemLanguage(c.language);
        ShopDB::InitCurRegionGroup();
        EXPECT_EQ(ShopDB::GetRegion(), c.group) << c.language;
    }
    // A changed parameter moves the group in the next frame.
    Platform::SetSystemLanguage("English");
    ShopDB::InitCurRegionGroup();
    ShopDB::SetParamArrayValue(0, "English");
    EXPECT_EQ(ShopDB::GetRegion(), 0);
    ShopDB::Update();
    EXPECT_EQ(ShopDB::GetRegion(), 1);
    EXPECT_FALSE(ShopDB::IsCanSkipVideoTimer());
    // English now stands in both lists, so the group moves from 1 to 2, the one in which the video
    // timer can be skipped.
    ShopDB::SetParamArrayValue(1, "English");
    ShopDB::Update();
    EXPECT_TRUE(ShopDB::IsCanSkipVideoTimer());
}

TEST_F(ShopDBStorage, OverridesFromAnotherThreadLandOnlyBetweenFrames) {
    Start();
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread server([&] {
        for (int k = 1; !stop; ++k) {
            // One number k fills a whole table, so a table mixed from two pushes would show two
            // different values.
            ShopDB::SetIntParams(std::vector<int32_t>(54, k));
            ShopDB::SetBonusPrices(std::vector<int32_t>(6, k));
            ShopDB::SetParamArrayValue(2, "url" + std::to_string(k));
            ShopDB::PushTables();
            sent = k;
        }
    });
    // The server stops and is joined however the test ends.
    struct Joiner {
        std::atomic<bool>& stop;
        std::thread& thread;
        ~Joiner() {
            stop = true;
            thread.join();
        }
    } joiner{stop, server};
    int changes = 0;
    std::vector<int32_t> last = ShopDB::intParamsArray;
    // Runs at least 200 frames, and goes on to at most 20000 while fewer than three table changes
    // have been seen.
    for (int frame = 0; frame < 200 || (changes < 3 && frame < 20000); ++frame) {
        ShopDB::Update();
        const std::vector<int32_t> seen = ShopDB::intParamsArray;
        const std::vector<int32_t> prices = ShopDB::bonusPrices;
        // Within the frame the tables hold still, whole, while the server keeps sending.
        const int before = sent;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Waits until the server has moved on during this frame. Without the wait, the comparisons
        // below could pass just because nothing was sent.
        while (sent == before && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        ASSERT_NE(sent, before) << "the server thread's next push did not come within 10 s";
        EXPECT_EQ(ShopDB::intParamsArray, seen);
        EXPECT_EQ(ShopDB::bonusPrices, prices);
        ASSERT_EQ(seen.size(), 54u);
        // The defaults run from 1 to 54 and would fail the uniformity check, so they are left out
        // until a server table has arrived.
        if (seen != defaultsServices) {
            for (int32_t v : seen)
                ASSERT_EQ(v, seen[0]);
        }
        const std::string url = ShopDB::GetParamsArrayValue(ShopDB::PARAMS_INDEXES::URL_FOR_FB_WALL);
        EXPECT_TRUE(url.empty() || url.rfind("url", 0) == 0) << url;
        if (seen != last) ++changes;
        last = seen;
    }
    // Guards against a run in which no override ever landed and the checks above proved nothing.
    EXPECT_GE(changes, 3);
}

} // namespace
} // namespace bd
