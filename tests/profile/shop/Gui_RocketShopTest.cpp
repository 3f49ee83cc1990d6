// The launcher strips: which skins are offered by build and level, the centring of a short strip,
// choosing and buying in the duel strip, and the second player's strip marking nothing until a purchase.
#include "profile/shop/Gui_RocketShop.h"
#include "content/SideScreenTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"
#include "level/RocketParams.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "profile/shop/Gui_RocketShopP2.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

constexpr int kPrice = 40;

class RocketShop : public ::testing::Test {
protected:
    void SetUp() override {
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        gm = GameManager::instance.get();
        p = Profile::current.get();
        gm->buildData->standalone = false;
        gm->buildData->steam = false;
        PremiumManager::premiumVersionForTests = false;
        savedRockets = ShopDB::adwancedRockets;
        savedParams = ShopDB::intParamsArray;
        const size_t index = static_cast<size_t>(ShopDB::SERVICE_INDEXES::UNBLOCK1);
        if (ShopDB::intParamsArray.size() <= index) ShopDB::intParamsArray.resize(index + 1);
        ShopDB::intParamsArray[index] = kPrice;
        ShopDB::adwancedRockets.clear();
        for (const char* name : {"RocketA", "RocketB", "RocketC"}) {
            auto r = std::make_unique<RocketParams>();
            r->rocketName = name;
            r->avaliableFrom = 1;
            r->service = ShopDB::SERVICE_INDEXES::UNBLOCK1;
            r->nameLocID = name;
            r->iconTexture = Resources::Load<Texture>("Art/Launchers/Enemy");
            ShopDB::adwancedRockets.push_back(Ref<RocketParams>(r.get()));
            params.push_back(std::move(r));
        }
        p->cur_level = 10;
        p->rockets.clear();
        p->curRocket.clear();
    }
    void TearDown() override {
        ShopDB::adwancedRockets = savedRockets;
        ShopDB::intParamsArray = savedParams;
        PremiumManager::premiumVersionForTests.reset();
        Input::SetBackend(nullptr);
    }
    static void Frame() { Engine::StepFrame(1.0f / 60); }
    template <class T> static T* Make(const char* name) {
        GameObject* go = Resources::Instantiate(name);
        T* w = go ? go->GetComponent<T>() : nullptr;
        Frame();
        return w;
    }
    // Which cells are offered (an entry that is not empty).
    static std::vector<bool> Offered(const Gui_RocketShopBase& w) {
        std::vector<bool> out;
        for (const auto& item : w.GetRockets())
            out.push_back(item != nullptr);
        return out;
    }

    GameRun run;
    GameState screen{"Screen"};
    GameManager* gm = nullptr;
    Profile* p = nullptr;
    std::vector<std::unique_ptr<RocketParams>> params;
    std::vector<Ref<RocketParams>> savedRockets;
    std::vector<int32_t> savedParams;
};

TEST_F(RocketShop, OnlyOwnedSkinsAreOfferedInTheStandaloneBuildAndThePremiumEdition) {
    p->rockets = "RocketB,";
    struct Case {
        bool standalone, premium;
        std::vector<bool> offered;
    };
    for (const Case& c :
         {Case{true, false, {true, false, true, false}}, Case{false, true, {true, false, true, false}},
          Case{false, false, {true, true, true, true}}}) {
        SCOPED_TRACE(std::to_string(c.standalone) + std::to_string(c.premium));
        gm->buildData->standalone = c.standalone;
        PremiumManager::premiumVersionForTests = c.premium;
        auto* w = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Offered(*w), c.offered);
        EXPECT_TRUE(w->GetRockets()[2]->owned);
        World::Destroy(w->gameObject());
        Frame();
    }
}

TEST_F(RocketShop, ASkinAboveTheProfilesLevelIsAbsentAndAShortStripIsCentred) {
    params[1]->avaliableFrom = 11;
    auto* w = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Offered(*w), (std::vector<bool>{true, true, false, true}));
    World::Destroy(w->gameObject());
    Frame();

    // Three cells of 120 in a strip wide enough for five.
    ShopDB::adwancedRockets.pop_back();
    w = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
    ASSERT_EQ(w->GetRockets().size(), 3u);
    EXPECT_FLOAT_EQ(w->templateScrollRect.width, 600);
    EXPECT_FLOAT_EQ(w->scroller.scrollRect.width, 360);
    EXPECT_FLOAT_EQ(w->scroller.scrollRect.x, w->templateScrollRect.x + 120);
}

TEST_F(RocketShop, ChoosingASkinNotOwnedDoesNothingAndBuyingOneChoosesIt) {
    p->goldMoney = 500;
    auto* w = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
    ASSERT_NE(w, nullptr);
    // The default launcher is the current one.
    EXPECT_EQ(w->currentRocket, 0);
    w->SelectRocket(2);
    EXPECT_EQ(w->currentRocket, 0);
    EXPECT_TRUE(p->curRocket.empty());
    EXPECT_EQ(w->GetRockets()[2]->button.label.text, std::to_string(kPrice));

    w->DoBuy(2, kPrice);
    Frame();
    GameObject* confirm = States::wait_go.game_object.get();
    ASSERT_NE(confirm, nullptr);
    auto* dialog = confirm->GetComponent<Gui_GoldWasteConfirm>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->goldAmmount, kPrice);
    dialog->CloseDialog(true);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_TRUE(p->IsRocketBuyed("RocketB"));
    EXPECT_EQ(p->goldMoney, 500 - kPrice);
    EXPECT_EQ(w->currentRocket, 2);
    EXPECT_EQ(p->curRocket, "RocketB");
    EXPECT_TRUE(w->GetRockets()[2]->owned);

    // A purchase answered no buys nothing.
    w->DoBuy(3, kPrice);
    Frame();
    ASSERT_TRUE(States::wait_go.game_object);
    States::wait_go.game_object->GetComponent<Gui_GoldWasteConfirm>()->CloseDialog(false);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FALSE(p->IsRocketBuyed("RocketC"));
    EXPECT_EQ(w->currentRocket, 2);
}

TEST_F(RocketShop, TheSecondPlayersStripMarksNothingUntilAPurchase) {
    p->rockets = "RocketA,";
    p->curRocket = "RocketA";
    p->goldMoney = 500;
    auto* first = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
    EXPECT_EQ(first->currentRocket, 1);
    auto* w = Make<Gui_RocketShopP2>(SideScreenTemplates::kRocketShopP2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentRocket, -1);
    EXPECT_EQ(w->SelectedRocketP1, -1);
    EXPECT_EQ(w->SelectedIconRocketP1.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(w->SelectedIconRocketP2.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(w->parentState, &States::net_main);
    w->DoBuy(3, kPrice);
    Frame();
    ASSERT_TRUE(States::wait_go.game_object);
    States::wait_go.game_object->GetComponent<Gui_GoldWasteConfirm>()->CloseDialog(true);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(w->currentRocket, 3);
    EXPECT_EQ(p->curRocket, "RocketC");
}

} // namespace
} // namespace bd
