// The money and lives panels of the game manager's template, with the desktop and premium flags
// turned off, on a fixed clock and small shop tables.
#include "profile/LifeMoney.h"

#include "content/sound/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/tween/Tweens.h"
#include "foundation/BuildData.h"
#include "foundation/PremiumManager.h"
#include "level/LogicEvents.h"
#include "profile/AnalyticManager.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/Gui_InfoPlusPanel.h"
#include "screens/states/State_NoLifes.h"
#include "screens/states/States.h"
#include "tests/foundation/GameManagerFixture.h"
#include "tests/support/OffscreenDevice.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace bd {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using Service = ShopDB::SERVICE_INDEXES;

// Spawns the game manager and keeps raw pointers into it and the current profile, so the tests can
// change gold and life timers directly and read the panels back. Time has two sources here: `now`
// is the wall clock the game sees, while Frames advances engine time. A test of the countdown has
// to move both.
class LifeMoneyTest : public test::GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        auto device = std::make_unique<RecordingAudioDevice>();
        // The raw pointer is taken before the move, because Audio owns the device from then on and
        // the tests still need its log.
        device_ = device.get();
        Audio::SetDevice(std::move(device));
        Sounds::Init();
        now = FileTime::Now();
        // The lambda reads the member on every call, so assigning to `now` moves the game's clock
        // at once. It captures the fixture, which is why TearDown clears it along with the
        // analytics sink.
        GameManager::clock = [this] { return now; };
        AnalyticManager::sink = [this](const std::string& name, const std::string& params) {
            events.emplace_back(name, params);
        };
        PremiumManager::premiumVersionForTests = false;
        gm = Spawn();
        ASSERT_NE(gm, nullptr);
        gm->buildData->standalone = false;
        // The start-up loaded the shop tables; these small ones replace them.
        savedParams = ShopDB::intParamsArray;
        // Every service value becomes 0 except the ones set next: five lives, 80 minutes to
        // restore one, and three lives in network games.
        ShopDB::intParamsArray.assign(ShopDB::SERVICE_COUNT, 0);
        SetService(Service::LIFES_COUNT, 5);
        SetService(Service::RESTORE_ONE_LIFE_TIME, 80);
        SetService(Service::NET_LIFES_COUNT, 3);
        p = Profile::current.get();
        ASSERT_NE(p, nullptr);
        // A restore time in the past means nothing is waiting to be restored, so both modes start
        // with full lives.
        p->lastTime = now - minutes(1);
        p->netLastTime = now - minutes(1);
        lm = gm->lifeMoney.get();
        ASSERT_NE(lm, nullptr);
        money = lm->moneyPanel.get();
        life = lm->lifePanel.get();
        ASSERT_TRUE(money && life);
        gm->SetMoneyLife(true, true);
        // Whatever the start-up showed has settled.
        Frames(65);
    }
    // The clock, the sink, the premium override and the shop table are static and would leak into
    // later tests. They are put back before the base class takes the game down.
    void TearDown() override {
        GameManager::netGame = false;
        GameManager::clock = nullptr;
        AnalyticManager::sink = nullptr;
        PremiumManager::premiumVersionForTests.reset();
        ShopDB::intParamsArray = savedParams;
        GameManagerTest::TearDown();
    }

    static void SetService(Service s, int value) { ShopDB::intParamsArray[static_cast<size_t>(s)] = value; }
    RecordingAudioDevice& Device() const { return *device_; }
    // Counts exact clip names since the last ClearLog, so a test that compares counts has to clear
    // the log first.
    int Plays(const std::string& clip) const {
        const auto played = Device().PlayedClips();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    static void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            Engine::StepFrame(dt);
    }

    RecordingAudioDevice* device_ = nullptr;
    GameManager* gm = nullptr;
    Profile* p = nullptr;
    LifeMoney* lm = nullptr;
    Gui_InfoPlusPanel* money = nullptr;
    Gui_InfoPlusPanel* life = nullptr;
    Timestamp now;
    std::vector<int32_t> savedParams;
    std::vector<std::pair<std::string, std::string>> events;
};

TEST_F(LifeMoneyTest, TheFirstMoneyRefreshShowsTheGoldAtOnceAndLaterOnesWithEffectAndSound) {
    // With -1 as the old amount the next refresh counts as the first one: it writes 250 straight
    // away, with no tween and no clip.
    lm->oldMoney = -1;
    p->goldMoney = 250;
    Device().ClearLog();
    GameManager::OnUpdateLifeMoney();
    EXPECT_EQ(lm->moneyCount(), 250);
    EXPECT_EQ(money->centerText, "250");
    EXPECT_FALSE(Tweens::IsTweening(money));
    EXPECT_TRUE(Device().PlayedClips().empty());

    p->goldMoney = 300;
    GameManager::OnUpdateLifeMoney();
    EXPECT_TRUE(Tweens::IsTweening(money)) << "the pulse";
    EXPECT_EQ(Plays("addGoldCoin"), 1);
    // Ninety frames are 1.5 seconds of engine time, enough for the number to reach 300 and for the
    // pulse to bring the icon back to scale 1.
    Frames(90);
    EXPECT_EQ(lm->moneyCount(), 300);
    EXPECT_EQ(money->centerText, "300");
    EXPECT_FLOAT_EQ(money->iconScale, 1);

    p->goldMoney = 100;
    GameManager::OnUpdateLifeMoney();
    EXPECT_EQ(Plays("looseGoldCoint"), 1);
    // The shake is sampled two frames in, while the icon is still displaced.
    Frames(2);
    EXPECT_NE(money->iconXOffset, 0) << "the shake";
    // An update without a change of gold does nothing more.
    Frames(90);
    GameManager::OnUpdateLifeMoney();
    EXPECT_EQ(Plays("looseGoldCoint"), 1);
    EXPECT_EQ(money->centerText, "100");
}

TEST_F(LifeMoneyTest, SwitchingIntoANetworkDuelChangesTheCountWithoutEffect) {
    EXPECT_EQ(life->iconNumber, 5);
    Device().ClearLog();
    // The flag selects the network life count and timer. The shown number drops from 5 to 3, yet
    // no life was lost, so neither a tween nor a clip may start.
    GameManager::netGame = true;
    GameManager::OnUpdateLifeMoney();
    EXPECT_EQ(life->iconNumber, 3);
    EXPECT_EQ(LifeMoney::GetCurLifesCount(), 3);
    EXPECT_FALSE(Tweens::IsTweening(life));
    GameManager::netGame = false;
    GameManager::OnUpdateLifeMoney();
    EXPECT_EQ(life->iconNumber, 5);
    EXPECT_FALSE(Tweens::IsTweening(life));
    EXPECT_EQ(Plays("looseLife") + Plays("addLife"), 0);

    // A life lost in the same mode shakes the heart.
    p->lastTime = now + minutes(70);
    GameManager::OnUpdateLifeMoney();
    EXPECT_EQ(life->iconNumber, 4);
    EXPECT_TRUE(Tweens::IsTweening(life));
    EXPECT_EQ(Plays("looseLife"), 1);
}

TEST_F(LifeMoneyTest, TheCountdownShowsTheMinutesWithinTheHourAndFullLivesShowNoTimer) {
    EXPECT_EQ(life->centerText, "--:--");
    EXPECT_TRUE(life->hidePlusButton);

    // Seventy minutes are 1:10:00, and the panel drops the hour, which leaves 10:00.
    p->lastTime = now + minutes(70);
    GameManager::OnUpdateLifeMoney();
    EXPECT_EQ(life->centerText, "10:00");
    EXPECT_FALSE(life->hidePlusButton);
    EXPECT_TRUE(lm->activeTimer);
    // The clock moves by one second, to 69:59 left. The 65 frames then give about 1.08 seconds of
    // engine time, enough for the periodic refresh to run without a call to OnUpdateLifeMoney.
    now += seconds(1);
    Frames(65);
    EXPECT_EQ(life->centerText, "09:59") << "refreshed once a second of real time";

    // The timer runs out: the life is born, the update shows full lives.
    now = p->lastTime + seconds(1);
    Frames(65);
    EXPECT_EQ(life->iconNumber, 5);
    EXPECT_EQ(life->centerText, "--:--");
    EXPECT_TRUE(life->hidePlusButton);
    EXPECT_FALSE(lm->activeTimer);
    // 135 minutes and 7 seconds are 2:15:07, shown without the two hours.
    EXPECT_EQ(LifeMoney::FormatTimer(minutes(135) + seconds(7)), "15:07");
}

TEST_F(LifeMoneyTest, PanelsArePlacedFromTheOffsetAndDisabledWhenInactive) {
    const float step = lm->panelsOffset;
    EXPECT_GT(step, 0);
    // SetUp passes no offset to SetMoneyLife, and 40 is where the first panel then stands. The
    // second follows one step to its right.
    EXPECT_FLOAT_EQ(money->mainRect.x, 40);
    EXPECT_FLOAT_EQ(life->mainRect.x, 40 + step);
    EXPECT_EQ(lm->GetMoneyRect(), money->realRect());

    // A negative offset is not used as a position; the panels start at zeroLeftOffset instead.
    lm->SetLifeMoney(true, true, -5);
    EXPECT_FLOAT_EQ(money->mainRect.x, lm->zeroLeftOffset);
    EXPECT_FLOAT_EQ(money->realRect().x, lm->zeroLeftOffset);
    EXPECT_FLOAT_EQ(life->mainRect.x, lm->zeroLeftOffset + step);

    // With the money panel hidden, the life panel moves into the first place, at the offset itself
    // rather than one step further.
    lm->SetLifeMoney(false, true, 40);
    EXPECT_FALSE(money->gameObject()->activeSelf());
    EXPECT_TRUE(life->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(life->mainRect.x, 40);
    EXPECT_TRUE(money->disabled);
    EXPECT_FALSE(life->disabled);
    EXPECT_TRUE(lm->lifeShown);
    EXPECT_FALSE(lm->moneyShown);

    lm->SetActive(true, false);
    EXPECT_FALSE(money->disabled);
    EXPECT_TRUE(life->disabled);

    // The desktop build keeps both hidden.
    gm->buildData->standalone = true;
    // The offset of 99 is ignored too: leftOffset still holds the 40 from the earlier SetLifeMoney
    // call.
    gm->SetMoneyLife(true, true, 99);
    EXPECT_FALSE(money->gameObject()->activeSelf());
    EXPECT_FALSE(life->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(lm->leftOffset, 40);
}

TEST_F(LifeMoneyTest, ThePlusButtonsOpenTheCurrencyShopAndTheNoLivesOffer) {
    money->OnButtonClick.Raise();
    EXPECT_EQ(GameManager::premiumType, "main");
    EXPECT_NE(std::find(events.begin(), events.end(),
                        std::pair<std::string, std::string>{"Add_premium_window", "From=main"}),
              events.end());
    // Both fields are first set to values the click must change, so the checks below can't pass on
    // leftovers.
    States::no_lifes.needRestoreLifes = false;
    States::no_lifes.tryStartLevel = 7;
    life->OnButtonClick.Raise();
    EXPECT_TRUE(States::no_lifes.needRestoreLifes);
    EXPECT_EQ(States::no_lifes.tryStartLevel, -1);
    EXPECT_TRUE(States::no_lifes.autoCloseIfLifeBorn);
    EXPECT_EQ(States::no_lifes.from, "main");
}

TEST_F(LifeMoneyTest, AnOffscreenPictureShowsTheGoldAndTheHeart) {
    ASSERT_TRUE(test::UseOffscreenDevice(1024, 768));
    GUIPresenter::Install();
    // The clear colour has a blue of 0.9, so the checks for blue below 0.5 fail wherever only the
    // background was drawn.
    Graphics::clearColor = Color{0.3f, 0.6f, 0.9f, 1};
    GUIText::SetBackend(MakeSdlFontBackend());
    p->goldMoney = 1250;
    p->lastTime = now + minutes(70);
    GameManager::OnUpdateLifeMoney();
    Frames(2);
    // The request is served by the next frame, so the order has to be request, step, take.
    Graphics::RequestCapture();
    Engine::StepFrame();
    auto shot = Graphics::TakeCapture();
    // The device and the font backend are removed before the assertion on the picture, because a
    // failed ASSERT leaves the test at once and would keep them installed.
    Graphics::SetDevice(nullptr);
    GUIText::SetBackend(nullptr);
    ASSERT_TRUE(shot);
    if (const char* out = std::getenv("BD_PANEL_SHOT")) SavePng(*shot, out);
    // The coin is yellow, the heart red, the panels' background dark over the sky.
    const Rect m = money->realRect(), l = life->realRect();
    // The sample points are pixel offsets from each panel's top left corner, so a change to the
    // icon layout means moving them.
    const Color coin = Image::Unpack(shot->at(static_cast<int>(m.x + 22), static_cast<int>(m.y + 28)));
    EXPECT_GT(coin.r, 0.8f);
    EXPECT_LT(coin.b, 0.5f);
    const Color heart = Image::Unpack(shot->at(static_cast<int>(l.x + 2), static_cast<int>(l.y + 22)));
    EXPECT_GT(heart.r, 0.6f);
    EXPECT_LT(heart.g, 0.4f);
    const Color fone = Image::Unpack(shot->at(static_cast<int>(m.x + 100), static_cast<int>(m.y + 6)));
    EXPECT_LT(fone.b, 0.5f);
}

} // namespace
} // namespace bd
