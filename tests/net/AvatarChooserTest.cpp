// The avatar chooser over the network duel's first window in the booted game, with recorded input: the
// row of the photo and the built-in avatars, its two arrows and the choice stored on closing. Then the
// two-player set-up window's creation steps.
#include "content/NetAvatarTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/Gui_LocalMPMain.h"
#include "net/Gui_NetAvatar.h"
#include "net/LevelProcessor.h"
#include "net/LoginManager.h"
#include "net/NetAvatarWindow.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_RocketShopP2.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/RecordedScreen.h"
#include "tests/support/Shots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;

// Boots the whole game for each test and puts the plain state `screen` beneath the windows a test
// opens. Going back to `screen` takes those windows off the stack, which is how a test starts over
// and how TearDown ends.
class NetAvatarChooser : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        // Taken before the move, which empties `backend`. The pointer is usable only while Input
        // keeps this backend, so not once TearDown has replaced it.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        test::UseRecordingDevice();
        test::UseGameGui();
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        p = Profile::current.get();
        ASSERT_NE(p, nullptr);
        // No level versions to ask for: the first window opens without a request.
        LevelProcessor::multiplayerUpdated = true;
        // A texture object of its own, so that comparing pointers tells the photo from a built-in
        // avatar.
        photo = std::make_shared<Texture>("photo", Image(4, 4));
        avatars = Avatars::Default();
        ASSERT_GE(avatars.avatarStr.size(), 3u);
    }
    void TearDown() override {
        RequestObject::StopWaiters();
        // A failed ASSERT in SetUp still leads here, perhaps before `screen` was pushed, hence the
        // check.
        if (States::root.IsInStack(&screen)) States::root.ChangeState(&screen);
        // These flags, the picture and the messages outlive the fixture, so a value left in them
        // would reach the next test.
        LevelProcessor::multiplayerUpdated = false;
        LoginManager::socialLogged = false;
        FBHelper::avatar.reset();
        States::net_main.needUpdate = false;
        Connector* c = Connector::instance();
        c->error.clear();
        c->dlgMessage.clear();
        Input::SetBackend(nullptr);
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }
    void Photo(bool logged, bool loaded) {
        // Login and picture are set apart because the chooser offers the photo only when both are
        // there. A picture without a login, or a login without a picture, gives avatar 0 instead.
        LoginManager::socialLogged = logged;
        FBHelper::avatar = loaded ? photo : nullptr;
    }
    // The first window, then the chooser from its avatar button, slid in.
    Gui_NetAvatar* Open() {
        // Closing the chooser leaves the first window on the stack, so a second call in the same
        // test reuses it.
        if (!States::root.IsInStack(&States::net_main)) {
            States::root.PushState(&States::net_main);
            GameRun::Run(0.6f);
        }
        EXPECT_TRUE(States::net_main.is_current());
        States::net_main.OnChangeAvatar();
        GameRun::Run(kFrame);
        GameObject* go = States::net_avatar.gui_go.get();
        Gui_NetAvatar* w = go ? go->GetComponent<Gui_NetAvatar>() : nullptr;
        if (!w) return nullptr;
        // The arrows are clicked at places worked out from the window's position, so the slide has
        // to end first.
        GameRun::RunUntil([w] { return !w->showSlideInProgress; }, 3);
        GameRun::Run(2 * kFrame);
        return w;
    }
    void Click(Vec2 pos) {
        input->MouseMove(pos);
        // Press and release get a frame each, so the game runs once with the button down and once
        // with it up.
        input->MouseDown(pos);
        GameRun::Run(kFrame);
        input->MouseUp(pos);
        GameRun::Run(kFrame);
    }
    void Key(KeyCode key) {
        input->KeyDown(key);
        GameRun::Run(kFrame);
        input->KeyUp(key);
        GameRun::Run(kFrame);
    }
    static Vec2 Client(const Gui_WindowBase2& w, Rect r) {
        // Turns the middle of a client-area rectangle into a screen position. The offset is
        // subtracted: with the window at x 100, an offset of -10 and a middle at 30, the click
        // lands at x 140.
        return {w.windowRect.x - static_cast<float>(w.clientAreaOffset.left) + r.center().x,
                w.windowRect.y - static_cast<float>(w.clientAreaOffset.top) + r.center().y};
    }
    void ClickLeft(const Gui_NetAvatar& w) { Click(Client(w, w.leftButtonRect)); }
    void ClickRight(const Gui_NetAvatar& w) { Click(Client(w, w.rightButtonRect)); }
    // Reads the skip flag from the first map named "JMap" that knows the control. An ASSERT cannot
    // stand in a function that returns a value, so a missing control is reported with ADD_FAILURE
    // and the false after it has no meaning.
    static bool Skipped(const Gui_NetAvatar& w, const std::string& control) {
        for (JoyMap* map : w.gameObject()->GetComponentsInChildren<JoyMap>(true)) {
            if (map->gameObject()->name != "JMap") continue;
            const int i = map->FindControlIndex(control);
            if (i >= 0) return map->controls[static_cast<size_t>(i)].skip;
        }
        ADD_FAILURE() << "no control " << control;
        return false;
    }
    // The plate shows avatar `id` (-1: the photo).
    void ExpectShown(const Gui_NetAvatar& w, int id) {
        NetAvatarWindow* plate = w.avatar.get();
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(w.avatarId, id);
        EXPECT_EQ(plate->fbAvatar, id < 0);
        // Pointers are compared, so the plate must hold the very same texture object, not one that
        // looks alike.
        EXPECT_EQ(plate->avatarIcon.texture, id < 0 ? photo : avatars.GetAvatar(id));
    }
    // With BD_SCREENSHOT_DIR set: the next frame written as `name`.png, then the recording goes on.
    void Shot(const std::string& name) {
        if (!test::WriteShot(name, 1024, 768, [] { GameRun::Run(kFrame); })) return;
        test::UseRecordingDevice();
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    GameState screen{"Screen"};
    Profile* p = nullptr;
    TexturePtr photo;
    Avatars avatars;
};

TEST_F(NetAvatarChooser, TheStoredNumberIsShownAsThePhotoOrABuiltInAvatarAndStoredSoOnClosing) {
    struct Case {
        int stored;
        bool logged;
        bool loaded;
        int shown; // -1: the photo
    };
    const int last = static_cast<int>(avatars.avatarStr.size()) - 1;
    // With the photo at hand -5 is pulled to -1; without a login -3 becomes 0. A number past the
    // end also becomes 0, not the last avatar.
    for (const Case k : {Case{-5, true, true, -1}, Case{-1, true, true, -1}, Case{-3, false, true, 0},
                         Case{-2, true, false, 0}, Case{2, true, true, 2}, Case{last, false, false, last},
                         Case{last + 1, false, false, 0}}) {
        SCOPED_TRACE(k.stored);
        p->avatarId = k.stored;
        // 77 marks an untouched setting. Stored -5 shown as -1 must replace it with -1, while
        // stored 2 shown as 2 must leave it alone.
        Prefs::SetInt("AvatarID", 77);
        Photo(k.logged, k.loaded);
        Gui_NetAvatar* w = Open();
        ASSERT_NE(w, nullptr);
        ExpectShown(*w, k.shown);
        EXPECT_FALSE(w->avatar->showName);
        EXPECT_EQ(w->avatar->gamerName, p->name);
        Key(KeyCode::Return);
        EXPECT_TRUE(States::net_main.is_current());
        EXPECT_EQ(p->avatarId, k.shown);
        // The profile already holds the number; two more frames give the save time to reach the
        // setting.
        GameRun::Run(2 * kFrame);
        // Only a changed number is stored.
        EXPECT_EQ(Prefs::GetInt("AvatarID"), k.stored == k.shown ? 77 : k.shown);
        States::root.ChangeState(&screen);
    }
}

TEST_F(NetAvatarChooser, TheArrowsWalkOneRowAndStopAtItsEnds) {
    p->avatarId = 0;
    Photo(true, true);
    Gui_NetAvatar* w = Open();
    ASSERT_NE(w, nullptr);
    ExpectShown(*w, 0);
    EXPECT_FALSE(Skipped(*w, "LeftBtn"));
    // Left of avatar 0 lies the photo, and nothing lies left of the photo.
    ClickLeft(*w);
    ExpectShown(*w, -1);
    // At an end of the row the arrow is also marked as skipped in the control map, and a further
    // click on it changes nothing.
    EXPECT_TRUE(Skipped(*w, "LeftBtn"));
    ClickLeft(*w);
    ExpectShown(*w, -1);
    ClickRight(*w);
    ExpectShown(*w, 0);
    const int last = static_cast<int>(avatars.avatarStr.size()) - 1;
    for (int i = 1; i <= last; ++i) {
        EXPECT_FALSE(Skipped(*w, "RightBtn"));
        ClickRight(*w);
        ExpectShown(*w, i);
    }
    EXPECT_TRUE(Skipped(*w, "RightBtn"));
    ClickRight(*w);
    ExpectShown(*w, last);
    ClickLeft(*w);
    ExpectShown(*w, last - 1);
    EXPECT_FALSE(Skipped(*w, "RightBtn"));

    // Logged out meanwhile: avatar 0 ends the row.
    States::root.ChangeState(&screen);
    // The picture is still loaded, so the missing login alone shortens the row. From avatar 1 the
    // first click reaches 0 and the second tries the end.
    p->avatarId = 1;
    Photo(false, true);
    w = Open();
    ASSERT_NE(w, nullptr);
    ClickLeft(*w);
    ExpectShown(*w, 0);
    EXPECT_TRUE(Skipped(*w, "LeftBtn"));
    ClickLeft(*w);
    ExpectShown(*w, 0);
}

TEST_F(NetAvatarChooser, ClosingWithoutAChangeSavesNothingAndAChangeIsSavedOnce) {
    p->avatarId = 2;
    GameManager* gm = GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    // A different stored value shows whether anything stored the profile.
    Prefs::SetInt("AvatarID", 77);
    Gui_NetAvatar* w = Open();
    ASSERT_NE(w, nullptr);
    // There and back again is no change.
    ClickRight(*w);
    ClickLeft(*w);
    Key(KeyCode::Escape);
    EXPECT_TRUE(States::net_main.is_current());
    EXPECT_FALSE(gm->forceSaveProfile);
    // Runs well past the next frames, so that a late save would also show as a lost 77.
    GameRun::Run(0.3f);
    EXPECT_EQ(Prefs::GetInt("AvatarID"), 77);
    EXPECT_EQ(p->avatarId, 2);

    w = Open();
    ASSERT_NE(w, nullptr);
    ClickRight(*w);
    EXPECT_EQ(p->avatarId, 2) << "the choice is stored only on closing";
    // Called directly rather than by a key, so that the flag is read before a further frame can
    // carry out the save.
    w->Return();
    EXPECT_EQ(p->avatarId, 3);
    EXPECT_TRUE(gm->forceSaveProfile);
    // The window of a state no longer current does nothing.
    p->avatarId = 5;
    // The chooser was left on avatar 3, so a second store would turn the 5 back into 3.
    w->Return();
    EXPECT_EQ(p->avatarId, 5);
    // Put back so that the save still to come writes the chosen 3 and not the 5.
    p->avatarId = 3;
    GameRun::Run(2 * kFrame);
    EXPECT_EQ(Prefs::GetInt("AvatarID"), 3);
    EXPECT_TRUE(States::net_main.is_current());
}

// With BD_SCREENSHOT_DIR set, the chooser is drawn offscreen: Net-Gui_NetAvatar.png.
TEST_F(NetAvatarChooser, ThePicture) {
    p->avatarId = 3;
    Gui_NetAvatar* w = Open();
    ASSERT_NE(w, nullptr);
    GameRun::Run(0.5f);
    Shot(NetAvatarTemplates::kNetAvatar);
}

using NetLocalMPWindow = NetAvatarChooser;

// The alias gives this test a suite name of its own on the same fixture. Each pass plants old
// messages, makes the window from its template, lets frames run its creation steps and then
// destroys it, so the second pass starts from the same state.
TEST_F(NetLocalMPWindow, TheSetUpWindowOpensTheSecondLauncherStripOnlyWithOwnedLaunchersAndClearsMessages) {
    JoyManager* joy = JoyManager::instance();
    ASSERT_NE(joy, nullptr);
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        const std::string savedRockets = p->rockets;
        p->rockets = owned ? "Rocket1" : "";
        Connector* c = Connector::instance();
        c->error = "NET_ERROR";
        c->dlgMessage = "message";
        GameObject* go = Resources::Instantiate(NetAvatarTemplates::kLocalMPMain);
        ASSERT_NE(go, nullptr);
        auto* w = go->GetComponent<Gui_LocalMPMain>();
        ASSERT_NE(w, nullptr);
        GameRun::Run(2 * kFrame);
        EXPECT_EQ(w->rocketShop.alive(), owned);
        if (owned) {
            EXPECT_EQ(w->rocketShop->gameObject()->transform().parent(), &go->transform());
        }
        ASSERT_TRUE(w->JoyMapAll.alive());
        EXPECT_EQ(w->skipFlagsPlayerTwo.size(), w->JoyMapAll->controls.size());
        EXPECT_EQ(joy->curPlayer, JoyManager::Player::ONE);
        EXPECT_TRUE(c->error.empty());
        EXPECT_TRUE(c->dlgMessage.empty());
        EXPECT_EQ(w->CountOfColume, 7);
        EXPECT_EQ(w->AvatarsArr.size(), avatars.avatarStr.size());
        World::Destroy(go);
        // The effects of destroying the window are checked after these frames: the current player
        // is back at the default and the second strip is gone with its parent.
        GameRun::Run(2 * kFrame);
        EXPECT_EQ(joy->curPlayer, JoyManager::Player::DEFAULT);
        EXPECT_TRUE(World::FindObjectsOfType<Gui_RocketShopP2>().empty());
        p->rockets = savedRockets;
    }
}

} // namespace
} // namespace bd
