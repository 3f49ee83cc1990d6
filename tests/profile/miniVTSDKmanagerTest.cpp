#include "profile/miniVTSDKmanager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

class miniVTSDKmanagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The statics are cleared before the component is added, because adding it already sets up
        // the reader; clearing afterwards would undo that.
        miniVTSDKmanager::serverProperties.reset();
        miniVTSDKmanager::promoItems.clear();
        miniVTSDKmanager::propertiesReader = {};
        sdk = GameObject::Create("sdk")->AddComponent<miniVTSDKmanager>();
    }
    void TearDown() override {
        miniVTSDKmanager::serverPropertiesService = nullptr;
        miniVTSDKmanager::promoService = nullptr;
        World::Reset();
        miniVTSDKmanager::instance.reset();
    }
    miniVTSDKmanager* sdk = nullptr;
};

TEST_F(miniVTSDKmanagerTest, TheFirstInstanceSetsUpTheReaderWithItsSettings) {
    ASSERT_EQ(miniVTSDKmanager::instance.get(), sdk);
    EXPECT_TRUE(miniVTSDKmanager::propertiesReader.initialised);
    EXPECT_EQ(miniVTSDKmanager::propertiesReader.xorKey, sdk->xorKey);
    EXPECT_LT(sdk->xorKey, 256);
    EXPECT_EQ(sdk->keyText.size(), 5u);
    EXPECT_EQ(sdk->GAME_ID.size(), 3u);
    EXPECT_EQ(sdk->STORE_ID.size(), 3u);
    EXPECT_EQ(sdk->PORT_ID.size(), 5u);
    // A second component exists as an object of its own but does not take over the instance.
    auto* second = GameObject::Create("sdk2")->AddComponent<miniVTSDKmanager>();
    EXPECT_EQ(miniVTSDKmanager::instance.get(), sdk);
    EXPECT_NE(second, sdk);
}

TEST_F(miniVTSDKmanagerTest, TheKeyComesFromTheServiceKeysAsset) {
    EXPECT_EQ(sdk->xorKey, 173);
    EXPECT_EQ(sdk->keyText, "beadq");
    // Values set on the template are kept; a missing or damaged asset leaves the key unset, logged.
    World::Reset();
    miniVTSDKmanager::instance.reset();
    GameObject* holder = GameObject::Create("preset");
    // An inactive object holds the component's set-up back, so the fields below are in place when
    // SetActive(true) runs it. On an active object the asset would be read first.
    holder->SetActive(false);
    auto* preset = holder->AddComponent<miniVTSDKmanager>();
    preset->xorKey = 7;
    preset->keyText = "own";
    holder->SetActive(true);
    EXPECT_EQ(miniVTSDKmanager::propertiesReader.keyText, "own");
    struct Case {
        const char* content;
    };
    // In order: no file, a number above 255, a number with a letter after it, no key text, and XML
    // that breaks off. The keys are taken together or not at all: in the fourth case the 12 is
    // readable, yet xorKey stays unset.
    for (const Case c :
         {Case{nullptr}, Case{"<ServiceKeys><xorKey>300</xorKey><keyText>k</keyText></ServiceKeys>"},
          Case{"<ServiceKeys><xorKey>12x</xorKey><keyText>k</keyText></ServiceKeys>"},
          Case{"<ServiceKeys><xorKey>12</xorKey></ServiceKeys>"}, Case{"<ServiceKeys"}}) {
        // Each case has a folder of its own, so a file written for one case cannot be found by the
        // next.
        test::TempDir assets;
        assets.UseAsAssets();
        if (c.content) assets.Write("ServiceKeys.xml", c.content);
        // Built directly and not through a game object, so the reading is tested without the
        // instance or the set-up.
        miniVTSDKmanager probe;
        LogCapture log;
        EXPECT_FALSE(probe.ReadServiceKeys()) << (c.content ? c.content : "missing");
        EXPECT_EQ(probe.xorKey, 0);
        EXPECT_TRUE(probe.keyText.empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "ServiceKeys.xml"));
    }
}

TEST_F(miniVTSDKmanagerTest, WithoutTransportServerPropertiesFailAndTheReaderAnswers) {
    // Puts a value in the reader first, so that the fallback can be told from a missing key.
    miniVTSDKmanager::propertiesReader.stored["banner"] = "local";
    LogCapture log;
    sdk->GetAllServerProperties();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "==Get Properties 'failed'=="));
    EXPECT_FALSE(miniVTSDKmanager::isGetedServerProperty());
    EXPECT_EQ(sdk->GetProperties("banner"), "local");
    // An answer fills the map; absent keys fall back to the reader.
    miniVTSDKmanager::serverPropertiesService = [](const std::string& game, const std::string& store,
                                                   miniVTSDKmanager& answer) {
        answer.ServerPropertiesCB({{"ids", game + "/" + store}}, false);
    };
    sdk->GetAllServerProperties();
    EXPECT_TRUE(miniVTSDKmanager::isGetedServerProperty());
    EXPECT_EQ(sdk->GetProperties("ids"), sdk->GAME_ID + "/" + sdk->STORE_ID);
    EXPECT_EQ(sdk->GetProperties("banner"), "local");
}

TEST_F(miniVTSDKmanagerTest, PromoResultsReplaceTheItemsUnlessEmpty) {
    sdk->GetPromo();
    EXPECT_TRUE(miniVTSDKmanager::promoItems.empty());
    const std::vector<PromoItem> three = {{"a", "A"}, {"b", "B"}, {"c", "C"}};
    // A result replaces the list as a whole, but an empty one is ignored: after PromoCB({}) the
    // same three items remain.
    sdk->PromoCB(three);
    EXPECT_EQ(miniVTSDKmanager::promoItems, three);
    sdk->PromoCB({});
    EXPECT_EQ(miniVTSDKmanager::promoItems, three);
    sdk->GetPromo(); // no transport: no items, the old ones stay
    EXPECT_EQ(miniVTSDKmanager::promoItems, three);
    // The item starts out filled so that the test can see it being emptied when the lookup finds
    // nothing and returns -1.
    std::optional<PromoItem> item = PromoItem{"x", "y"};
    EXPECT_EQ(sdk->GetVTIndex("gold.a", item), -1);
    EXPECT_FALSE(item.has_value());
}

} // namespace
} // namespace bd
