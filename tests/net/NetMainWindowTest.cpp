// The network duel's first window over its state in the booted game: the bet and its labels, the paid
// start through the gold confirmation, the lives check, the avatar picture and the give-back of a bet
// whose game request failed.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/Gui_NetMain.h"
#include "net/LevelProcessor.h"
#include "net/LoginManager.h"
#include "net/NetAvatarWindow.h"
#include "net/NetworkDuel.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/Shots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;

// Boots the game for each test and puts back the shared profile, build data and window state
// afterwards. The window is reached through `Open`, the gold question through `Confirm`.
class NetMainWindow : public ::testing::Test {
protected:
    // Installs a new recording device of 1024 by 768. It is also called after a screenshot, which
    // leaves another device in place.
    void UseRecording() {
        auto rec = std::make_unique<RecordingRenderDevice>();
        rec->Init({"t", 1024, 768});
        Graphics::SetDevice(std::move(rec));
    }
    void SetUp() override {
        UseRecording();
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        p = Profile::current.get();
        gm = GameManager::instance.get();
        savedLastTime = p->netLastTime;
        savedSteam = gm->buildData->steam;
        // No level versions to ask for: the lobby opens without a request.
        LevelProcessor::multiplayerUpdated = true;
        p->goldMoney = 1000;
    }
    void TearDown() override {
        RequestObject::StopWaiters();
        if (States::root.IsInStack(&screen)) States::root.ChangeState(&screen);
        p->netLastTime = savedLastTime;
        gm->buildData->steam = savedSteam;
        LevelProcessor::multiplayerUpdated = false;
        LoginManager::socialLogged = false;
        FBHelper::avatar.reset();
        // A bet still held or waiting to be returned would be paid into the gold of the next test,
        // because this state is shared by all of them.
        States::net_main.paidBet = 0;
        States::net_main.refundBet = 0;
        Connector* c = Connector::instance();
        c->error.clear();
        c->dlgMessage.clear();
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }
    Gui_NetMain* Open() {
        States::root.PushState(&States::net_main);
        // Long enough for the opening movement, so the window is ready for presses. The result is
        // null when the state has built no window.
        GameRun::Run(0.6f);
        EXPECT_TRUE(States::net_main.is_current());
        GameObject* go = States::net_main.gui_go.get();
        return go ? go->GetComponent<Gui_NetMain>() : nullptr;
    }
    static Gui_GoldWasteConfirm* Confirm() {
        // Searches the whole world by type, since the dialog is opened by the window and not by
        // the test. Null means that nothing was asked.
        const auto up = World::FindObjectsOfType<Gui_GoldWasteConfirm>();
        return up.empty() ? nullptr : up.front();
    }
    // With BD_SCREENSHOT_DIR set: the next frame written as `name`.png, then the recording goes on.
    void Shot(const std::string& name) {
        if (!test::WriteShot(name, 1024, 768, [] { Engine::StepFrame(kFrame); })) return;
        UseRecording();
    }

    GameRun run;
    GameState screen{"Screen"};
    Profile* p = nullptr;
    GameManager* gm = nullptr;
    Timestamp savedLastTime;
    bool savedSteam = false;
};

TEST_F(NetMainWindow, TheBetStaysInTheTableAndARaisedBetDrawsARandomLevel) {
    Gui_NetMain* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->countLevels, 10);
    EXPECT_EQ(w->rateLabel.text, "0");
    EXPECT_EQ(w->winningLabel.text, "0");
    // The bet and its winning for each index. Index 2, for example, stakes 10 and wins 17.
    const char* pairs[][2] = {{"0", "0"},   {"5", "8"},   {"10", "17"},
                              {"20", "35"}, {"50", "90"}, {"100", "185"}};
    // Seven presses on a table whose last index is 5: presses 6 and 7 must leave the bet at 100
    // and its winning at 185.
    for (int step = 1; step <= 7; ++step) {
        // Set before every press so that the reset to 0 is seen each time, also when the bet is
        // already at its top.
        w->level = 4;
        w->PressRate(1);
        const int r = std::min(step, 5);
        EXPECT_EQ(w->rate, r);
        EXPECT_EQ(w->rateLabel.text, pairs[r][0]);
        EXPECT_EQ(w->winningLabel.text, pairs[r][1]);
        EXPECT_EQ(w->level, 0) << "a bet above 0 resets the level";
    }
    // Two presses more than the way down needs, so the bet must also stop at 0.
    for (int step = 1; step <= 7; ++step)
        w->PressRate(-1);
    EXPECT_EQ(w->rate, 0);
    EXPECT_EQ(w->rateLabel.text, "0");
    EXPECT_EQ(w->winningLabel.text, "0");
    // Back at bet 0 the level stays.
    w->level = 4;
    w->PressRate(-1);
    EXPECT_EQ(w->level, 4);
    // The level keeps within 0 and the level count, its picture following.
    w->level = 0;
    // 0 - 3 stays at 0, and 0 + 25 further down stops at 10, the level count.
    w->ChangeLevel(-3);
    EXPECT_EQ(w->level, 0);
    EXPECT_TRUE(w->levelIcon.texture);
    w->ChangeLevel(25);
    EXPECT_EQ(w->level, 10);
}

TEST_F(NetMainWindow, PlayWithoutABetAsksNothingChargesNothingAndDrawsALevel) {
    Gui_NetMain* w = Open();
    ASSERT_NE(w, nullptr);
    // While a game is being asked for, the window's controls are off and its close button hidden.
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(w->needCloseBtn);
    // Set by hand to look at the busy state alone, without a request. It is cleared again because
    // Play has to find no game started.
    States::net_main.startedGame = true;
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(w->needCloseBtn);
    States::net_main.startedGame = false;
    w->PressPlay();
    EXPECT_EQ(Confirm(), nullptr);
    EXPECT_EQ(p->goldMoney, 1000);
    EXPECT_TRUE(States::net_main.startedGame);
    // Play puts the drawn level in the connector, where 0 is no longer allowed: it has to be one
    // of 1 to 10.
    const int level = Connector::instance()->levelNum;
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 10);
}

TEST_F(NetMainWindow, APaidStartConfirmsAndChargesOnlyWithEnoughGold) {
    struct Case {
        int gold;
        bool yes;
        int goldAfter;
        bool buyGold;
        bool started;
    };
    // Bet index 2: 10 gold.
    for (const Case k : {Case{1000, false, 1000, false, false}, Case{4, true, 4, true, false},
                         Case{1000, true, 990, false, true}}) {
        SCOPED_TRACE(std::to_string(k.gold) + (k.yes ? " yes" : " no"));
        Gui_NetMain* w = Open();
        ASSERT_NE(w, nullptr);
        // The gold is set with the window already open, so the check has to use the amount at the
        // time of the answer.
        p->goldMoney = k.gold;
        w->PressRate(2);
        w->PressPlay();
        Engine::StepFrame(kFrame);
        Gui_GoldWasteConfirm* confirm = Confirm();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->goldAmmount, 10);
        confirm->CloseDialog(k.yes);
        GameRun::Run(0.2f);
        // A started game's bet is paid and held (or already given back by the failed request).
        const int held = States::net_main.paidBet.load() + States::net_main.refundBet.load();
        // The request may fail before this line, so the sum is checked instead of the gold alone:
        // 990 with 10 held and 1000 with nothing held both make 1000.
        EXPECT_EQ(p->goldMoney + held, k.goldAfter + (k.started ? 10 : 0));
        // A held bet is accepted only in the started case. With nothing held the gold must not be
        // below what the case began with.
        EXPECT_EQ(held > 0 || p->goldMoney < k.gold, k.started && held > 0);
        EXPECT_EQ(!World::FindObjectsOfType<Gui_BuyGold>().empty(), k.buyGold);
        EXPECT_EQ(States::net_main.startedGame, k.started);
        States::root.ChangeState(&screen);
        // The purchase window is an object of its own that the change of state does not close.
        // Left in the world, it would be found by the next case, which expects none; the frame
        // lets the removal take effect.
        for (Gui_BuyGold* b : World::FindObjectsOfType<Gui_BuyGold>())
            World::Destroy(b->gameObject());
        Engine::StepFrame(kFrame);
    }
}

TEST_F(NetMainWindow, AFailedGameRequestGivesThePaidBetBackOnce) {
    Gui_NetMain* w = Open();
    ASSERT_NE(w, nullptr);
    w->PressRate(1);
    w->PressPlay();
    Engine::StepFrame(kFrame);
    ASSERT_NE(Confirm(), nullptr);
    Confirm()->CloseDialog(true);
    // The transport never connects: the request fails and "NET_ERROR" is shown.
    ASSERT_TRUE(GameRun::RunUntil([] { return States::net_message.is_current(); }, 5)) << run.Problems();
    // A few more frames for the returned bet to reach the gold: 1000 - 5 + 5.
    GameRun::Run(0.1f);
    EXPECT_EQ(p->goldMoney, 1000);
    // A second failure has nothing to give back.
    States::net_main.FailConnect();
    GameRun::Run(0.1f);
    EXPECT_EQ(p->goldMoney, 1000);
}

TEST_F(NetMainWindow, NoNetworkLivesOpensTheOfferAndStartsNothing) {
    Gui_NetMain* w = Open();
    ASSERT_NE(w, nullptr);
    NetworkDuel* duel = NetworkDuel::instance();
    // Takes the lives away one by one until none is left, whatever the starting number.
    while (duel->GetCurLifesCount() > 0)
        duel->ApplyLostLife();
    w->PressRate(1);
    w->PressPlay();
    Engine::StepFrame(kFrame);
    // There is a bet and enough gold for it, and still no question appears: the lives are checked
    // before the gold.
    EXPECT_EQ(Confirm(), nullptr);
    EXPECT_TRUE(States::root.IsInStack(&States::no_lifes));
    EXPECT_FALSE(States::net_main.startedGame);
    EXPECT_EQ(p->goldMoney, 1000);
}

TEST_F(NetMainWindow, TheAvatarIsTheChosenOneThePhotoOrAvatarZero) {
    Avatars avatars = Avatars::Default();
    ASSERT_GE(avatars.avatarStr.size(), 3u);
    auto photo = std::make_shared<Texture>("photo", Image(4, 4));
    struct Case {
        int id;
        bool logged;
        int shown; // -1: the photo
    };
    // 2 is in the table and is used as it is. -3 falls back to avatar 0, while -1 stands for the
    // photo and falls back to 0 when the player is not logged in.
    for (const Case k : {Case{2, false, 2}, Case{-3, false, 0}, Case{-1, true, -1}, Case{-1, false, 0}}) {
        SCOPED_TRACE(k.id);
        p->avatarId = k.id;
        LoginManager::socialLogged = k.logged;
        FBHelper::avatar = k.logged ? photo : nullptr;
        // Opened anew for each case, because the plate takes its picture from the profile on
        // opening.
        Gui_NetMain* w = Open();
        ASSERT_NE(w, nullptr);
        NetAvatarWindow* a = w->avatar.get();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->fbAvatar, k.shown < 0);
        EXPECT_EQ(a->avatarIcon.texture, k.shown < 0 ? photo : avatars.GetAvatar(k.shown));
        EXPECT_EQ(a->gamerName, p->name);
        // The avatar chooser closed with another choice: the plate follows.
        p->avatarId = 1;
        // Changing the profile alone is not enough here: this flag makes the window read the
        // avatar again on the next frame. The plate must also leave its photo form.
        States::net_main.needUpdate = true;
        Engine::StepFrame(kFrame);
        EXPECT_EQ(a->avatarIcon.texture, avatars.GetAvatar(1));
        EXPECT_FALSE(a->fbAvatar);
        States::root.ChangeState(&screen);
    }
    // The fixture does not restore the avatar, so the test does it itself.
    p->avatarId = 0;
}

TEST_F(NetMainWindow, EscapeLeavesTheMultiplayerPart) {
    Gui_NetMain* w = Open();
    ASSERT_NE(w, nullptr);
    // Calls the window's handler directly, with no key sent. Leaving has to uncover `screen` and
    // also end the network mode.
    w->OnEnterPressed();
    EXPECT_TRUE(screen.is_current());
    EXPECT_FALSE(GameManager::netGame);
}

// With BD_SCREENSHOT_DIR set, both forms are drawn offscreen: Net-Gui_NetMain.png and
// Net-Gui_NetMainSteam.png.
TEST_F(NetMainWindow, ThePicturesOfBothForms) {
    for (const bool steam : {false, true}) {
        // Chosen before opening, since it decides which form of the window is built.
        gm->buildData->steam = steam;
        Gui_NetMain* w = Open();
        ASSERT_NE(w, nullptr);
        // Three steps up, so the picture shows a bet of 20 and a winning of 35 instead of zeros.
        w->PressRate(3);
        GameRun::Run(1.5f);
        Shot(steam ? "Net/Gui_NetMainSteam" : "Net/Gui_NetMain");
        States::root.ChangeState(&screen);
    }
}

} // namespace
} // namespace bd
