// The shop's windows drawn offscreen with test data: each one shows its parchment and, on it, far more
// than a blank sheet. BD_WINDOW_SHOTS=DIR keeps the pictures.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/PremiumManager.h"
#include "net/Internet.h"
#include "profile/BannersManager.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/Gui_NoLifes.h"
#include "profile/shop/Gui_NoStars.h"
#include "profile/shop/Gui_SellBonus.h"
#include "profile/shop/Gui_SellBundles.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace bd {
namespace {

// The shop's tables and switches are static, so the test saves them, fills in its own data, opens
// each window through its row's function and puts them back at the end. The rows share this data
// and some change it, so their order counts.
TEST(ShopWindowTemplates, EachShopWindowWithTestDataIsDrawnOffscreen) {
    GameRun run;
    ASSERT_TRUE(run.BootGame()) << run.Problems();
    ASSERT_TRUE(test::UseOffscreenDevice(1024, 768));
    GUIPresenter::Install();
    GUIText::SetBackend(MakeSdlFontBackend());
    Graphics::clearColor = Color{0.3f, 0.6f, 0.9f, 1};
    GamePrefs::instance()->SHOWSLIDE_TIME = 0.05f;
    GameManager* gm = GameManager::instance.get();
    Profile* p = Profile::current.get();
    // These three switches hold for the whole test: not a standalone build, not premium, and with
    // the net there.
    gm->buildData->standalone = false;
    PremiumManager::premiumVersionForTests = false;
    Internet::inetExist = true;
    // These are copies, not references, so clearing and refilling the tables below leaves the
    // saved data intact.
    const auto savedGolds = ShopDB::golds;
    const auto savedTables = ShopDB::defTables;
    const auto savedBundles = ShopDB::bundles;
    // Starting from a default-constructed set means that no row of the game's own tables is mixed
    // with the test's.
    ShopDB::defTables = DefaultTables{};
    // Three rows to go with the three prices below, which carry the indexes 0 to 2. The id of the
    // last row, gold.c, is also the selected product.
    ShopDB::defTables.table1 = {
        {1, 100, "gold.a", 0, 0}, {1, 550, "gold.b", 0, 30}, {1, 1200, "gold.c", 0, 50}};
    ShopDB::golds = {{0, "0.99 $", true}, {1, "4.99 $", true}, {2, "9.00 $", true}};
    gm->selectedProductId = "gold.c";
    // The end lies 30 hours ahead of the clock, counted in milliseconds since the epoch, so the
    // discount cannot run out during the test. It is stored as text because the parameter array
    // takes strings.
    const auto end = std::chrono::duration_cast<std::chrono::milliseconds>(
        (std::chrono::system_clock::now() + std::chrono::hours(30)).time_since_epoch());
    ShopDB::SetParamArrayValue(static_cast<int>(ShopDB::PARAMS_INDEXES::DISCOUNT_END_TIME),
                               std::to_string(end.count()));
    ShopDB::bundles.clear();
    // Bundle n holds the first n kinds and the discount 10 * n. Bundle 3, for example, has
    // ADD_STEP 2, ATTACK 3, SHIELD 4 and a discount of 30, so the window is drawn with lists of
    // different lengths.
    for (int n = 1; n <= 4; ++n) {
        ShopDB::Bundle b;
        // Far above the profile's level 20 set below.
        b.toLevel = 1000;
        b.crystalPriceOrBundleDiscount = 10 * n;
        const BONUS kinds[] = {BONUS::ADD_STEP, BONUS::ATTACK, BONUS::SHIELD, BONUS::LIFE};
        for (int i = 0; i < n; ++i)
            b.bonuses.push_back({kinds[i], 2 + i});
        ShopDB::bundles.push_back(b);
    }
    // Crystal packs use the same Bundle type but stand in a table of their own, which is saved
    // here just before it is cleared.
    const auto savedCrystals = ShopDB::crystals;
    ShopDB::crystals.clear();
    for (int n = 1; n <= 3; ++n) {
        ShopDB::Bundle pack;
        pack.toLevel = 1000;
        pack.crystals = 50 * n;
        // The price grows more slowly than the amount: 50 crystals for 500, 100 for 900, 150 for
        // 1300.
        pack.crystalPriceOrBundleDiscount = 500 * n - 100 * (n - 1);
        ShopDB::crystals.push_back(pack);
    }
    p->crystals = 35;
    p->cur_level = 20;
    // Eleven entries of 2 each; assign replaces whatever the booted profile held.
    p->bonuses.assign(11, 2);
    // The keys carry the number 20, the same as cur_level, and get two senders with different ids.
    p->levelKeys = {LevelKeys(20)};
    p->levelKeys[0].Add("a", "Ann");
    p->levelKeys[0].Add("b", "Bo");
    GameState screen{"Screen"};
    States::root.ChangeState(&States::root_state);
    States::root.PushState(&screen);

    // The name is the label in failures and the picture's file name, not always a template: two
    // rows may open the same template under different names, and would overwrite each other's
    // picture if the names were equal.
    struct Shown {
        const char* name;
        std::function<GameObject*()> open;
    } shown[] = {
        {"Gui_BuyGold", [] { return Resources::Instantiate(Gui_BuyGold::kTemplate); }},
        {"Gui_NoLifes",
         [] {
             // Instantiate runs before the prices are set, but no frame does, so the first drawn
             // frame already has them.
             GameObject* go = Resources::Instantiate("Gui_NoLifes");
             auto* w = go->GetComponent<Gui_NoLifes>();
             w->data_priceRestoreFullLifes = 120;
             w->data_priceDropRestoreFullLifes = 30;
             w->data_priceExtendLifes = 300;
             w->data_priceDropExtendLifes = 50;
             return go;
         }},
        {"Gui_NetRestoreFullLifes", [] { return Resources::Instantiate("Gui_NetRestoreFullLifes"); }},
        // No life left and a video ready: the video offer replaces the friends one.
        {"Gui_NoLifes_Video",
         [p] {
             // The first time lies 100 hours ahead and the banner's timer 240 hours back, margins
             // far too wide for the run time of the test to matter. These values stay set for the
             // rows after this one.
             p->lastTime = FileTime::Now() + std::chrono::hours(100);
             p->videoBannerTimerNoLife = FileTime::Now() - std::chrono::hours(240);
             BannersManager::videoAvailable = true;
             GameObject* go = Resources::Instantiate("Gui_NoLifes");
             auto* w = go->GetComponent<Gui_NoLifes>();
             w->data_priceRestoreFullLifes = 120;
             w->data_priceExtendLifes = 300;
             return go;
         }},
        // Prices not there yet: the spinner over the shop.
        {"Gui_BuyGold_NoPrices",
         [] {
             // This empties the prices in the shared table, so the row has to come after the plain
             // Gui_BuyGold one. The saved copy brings them back at the end.
             for (ShopDB::Gold& g : ShopDB::golds)
                 g.price.clear();
             return Resources::Instantiate(Gui_BuyGold::kTemplate);
         }},
        {"Gui_NoStars",
         [] {
             GameObject* go = Resources::Instantiate("Gui_NoStars");
             auto* w = go->GetComponent<Gui_NoStars>();
             w->data_levelNum = 21;
             w->data_curStars = 40;
             w->data_needStars = 45;
             w->data_price = 250;
             w->data_drop_procent = 20;
             return go;
         }},
        {"Gui_SellBonus",
         [] {
             // The bonus and bundle windows are opened through their states, which own the gui.
             // The state becomes part of the test and has to be left again after the picture.
             States::buy_bonus.Show(BONUS::ATTACK);
             return States::buy_bonus.gui->gameObject();
         }},
        {"Gui_SellBundles",
         [] {
             State_BuyBundles::Show(false);
             return States::buy_bundles.gui->gameObject();
         }},
        {"Gui_SellBundles_Crystals",
         [] {
             // The same state and window as the row before; just the flag differs.
             State_BuyBundles::Show(true);
             return States::buy_bundles.gui->gameObject();
         }},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.name);
        GameObject* go = s.open();
        ASSERT_NE(go, nullptr);
        auto* window = go->GetComponent<Gui_WindowBase2>();
        ASSERT_NE(window, nullptr);
        // One frame runs before the slide flag is first read.
        Engine::StepFrame(1.0f / 60);
        for (int i = 0; i < 120 && window->showSlideInProgress; ++i)
            Engine::StepFrame(1.0f / 60);
        Graphics::RequestCapture();
        Engine::StepFrame(1.0f / 60);
        auto shot = Graphics::TakeCapture();
        ASSERT_TRUE(shot);
        if (const char* dir = std::getenv("BD_WINDOW_SHOTS"))
            SavePng(*shot, std::string(dir) + "/" + s.name + ".png");
        // The parchment at a corner of the window, and many pixels of the inside far from it.
        const Rect r = window->windowRect;
        // This pixel is used twice: it must be light enough to be parchment, and it is the colour
        // that the inside is compared with.
        const Color paper =
            Image::Unpack(shot->at(static_cast<int>(r.x + 30), static_cast<int>(r.y + r.height - 30)));
        EXPECT_GT(paper.r, 0.5f);
        int marked = 0, all = 0;
        // The scan leaves out a margin of 40 pixels on each side, so the frame's border does not
        // count as content, and takes every second pixel in both directions, a quarter of the
        // area.
        for (int y = static_cast<int>(r.y + 40); y < static_cast<int>(r.y + r.height - 40); y += 2)
            for (int x = static_cast<int>(r.x + 40); x < static_cast<int>(r.x + r.width - 40); x += 2) {
                const Color c = Image::Unpack(shot->at(x, y));
                ++all;
                // The differences of the three channels are added up. A shade that is 0.05 off in
                // each channel gives 0.15 and still passes for paper; dark text, 0.6 off in each,
                // gives 1.8 and is counted.
                if (std::abs(c.r - paper.r) + std::abs(c.g - paper.g) + std::abs(c.b - paper.b) > 0.3f)
                    ++marked;
            }
        // More than one sample in fifty must differ. A window of 600 by 400 has 260 * 160 = 41600
        // samples, so 833 marked ones are the least that passes.
        EXPECT_GT(marked, all / 50) << marked << " of " << all;
        // A window opened by a state is closed by that state first. The check for IsDestroying
        // below then keeps it from being destroyed a second time, while windows without a state
        // are destroyed there.
        if (States::buy_bonus.is_current()) States::buy_bonus.OnReturn();
        if (States::buy_bundles.is_current()) States::buy_bundles.OnReturn();
        if (go && !go->IsDestroying()) World::Destroy(go);
        Engine::StepFrame(1.0f / 60);
    }
    // Tests that run later in the same process read these statics too, so the test data must not
    // stay behind.
    ShopDB::golds = savedGolds;
    ShopDB::defTables = savedTables;
    ShopDB::bundles = savedBundles;
    ShopDB::crystals = savedCrystals;
    ShopDB::SetParamArrayValue(static_cast<int>(ShopDB::PARAMS_INDEXES::DISCOUNT_END_TIME), "");
    // Reset takes the override away altogether, which is not the same as leaving it at false.
    PremiumManager::premiumVersionForTests.reset();
    BannersManager::videoAvailable = false;
    Internet::inetExist = false;
    Graphics::SetDevice(nullptr);
    GUIText::SetBackend(nullptr);
    Resources::UnloadAsset("GamePrefs");
}

} // namespace
} // namespace bd
