// The windows of a running network duel in the booted game, driven through the mouse and keys: the
// waiting window of the side that joined, the network message, the in-duel menu and the canned chat.
#include "content/NetDuelTemplates.h"
#include "content/levels/LevelScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/LocDB.h"
#include "level/KobkobLevel.h"
#include "level/LevelBlobLoader.h"
#include "net/Avatars.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/Gui_NetChat.h"
#include "net/Gui_NetGameWating.h"
#include "net/Gui_NetInGameMenu.h"
#include "net/Gui_NetMessage.h"
#include "net/LoginManager.h"
#include "net/NetAvatarWindow.h"
#include "net/NetworkDuel.h"
#include "net/RatingWindow.h"
#include "screens/gui/PriceLoadIndicator.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/NetReset.h"
#include "tests/support/RecordedScreen.h"
#include "tests/support/Shots.h"
#include "tests/support/TextBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;

// Boots the game with recorded drawing and scripted input. Tests find a window's controls by the
// text drawn in the last frame and press them through the input backend, so a click passes through
// the same handling as a player's.
class NetDuelWindows : public ::testing::Test {
protected:
    void SetUp() override {
        device = test::UseRecordingDevice();
        test::UseGameGui();
        auto backend = std::make_unique<RecordingInputBackend>();
        // Input takes ownership in the next line, so the raw pointer is saved first. It stays
        // usable until TearDown removes the backend.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        c = Connector::instance();
        // Drops what the boot logged, so that an error count taken later covers the test alone.
        run.log.Clear();
    }
    void TearDown() override {
        // The waiting window is instantiated without a state of its own, so changing the state
        // would not be sure to remove it.
        for (Gui_NetGameWating* w : World::FindObjectsOfType<Gui_NetGameWating>(true))
            World::Destroy(w->gameObject());
        if (States::root.IsInStack(&screen)) States::root.ChangeState(&screen);
        // Lets the destroyed windows go before the network fields they read are reset.
        Engine::StepFrame(kFrame);
        test::ResetNetworkGame();
        c->closePauseDlg = false;
        c->expiredGame = false;
        c->fullConnect = false;
        c->gameCreator = false;
        c->botGame = false;
        States::net_message.message.clear();
        States::net_message.headerLocID.clear();
        States::net_create_game.updateEnemy = false;
        States::net_chat.messageLocIDs.clear();
        States::net_chat.messages.clear();
        NetworkDuel::instance()->chatPlayerMessageIndex = -1;
        State_MainMenu::endOfMultiplayerGame = false;
        // An open waiting window stops the game's time, and a test that ends early would otherwise
        // leave it at 0 for the next one.
        Time::timeScale = 1;
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
        Input::SetBackend(nullptr);
    }

    // A joined server game against a person with a known opponent.
    void JoinedGame() {
        // Tests look for these values on the window: the name Bob, rating 4, 3 lives, avatar 2 and
        // level 3. With gameCreator false this is the joining side.
        c->gameId = 7;
        c->levelNum = 3;
        c->gameCreator = false;
        c->enemyInfo = std::make_shared<EnemyInfo>("Bob", 4, 260);
        c->enemyInfo->lifeCount = 3;
        c->enemyAvatarId = 2;
    }
    // The waiting window as the duel level makes it, slid in.
    Gui_NetGameWating* OpenWaiting() {
        // No state is pushed here, unlike in Open, so the window has to close itself or be
        // destroyed by the caller.
        GameObject* go = Resources::Instantiate(NetDuelTemplates::kGameWating);
        auto* w = go ? go->GetComponent<Gui_NetGameWating>() : nullptr;
        if (w) SlideIn(*w);
        return w;
    }
    // The state pushed and its window slid in.
    template <class W> W* Open(GameState& state, const Ref<GameObject>& window) {
        // `window` has to refer to the state's own field: the push fills it, and it is read only
        // afterwards. A copy made before the call would still be empty.
        States::root.PushState(&state);
        W* w = window ? window->GetComponent<W>() : nullptr;
        if (w) SlideIn(*w);
        return w;
    }
    // The first frame lets the slide begin, since the flag may not be set before it. The loop
    // gives up after 300 frames, or 5 seconds, without reporting it, and the last frame draws the
    // window at its final place.
    static void SlideIn(const Gui_WindowBase2& w) {
        Frame();
        for (int i = 0; i < 300 && w.showSlideInProgress; ++i)
            Frame();
        Frame();
    }
    static void Frame() { Engine::StepFrame(kFrame); }
    // Press and release fall into separate frames, as the GUI has to see both. The mouse then
    // leaves the screen so that no hover picture or hover state remains. A click takes three
    // frames in all.
    void Click(Vec2 pos) {
        input->MouseMove(pos);
        input->MouseDown(pos);
        Frame();
        input->MouseUp(pos);
        Frame();
        input->MouseMove({-50, -50});
        Frame();
    }
    // Takes two frames, one with the key down and one with it up.
    void Press(KeyCode key) {
        input->KeyDown(key);
        Frame();
        input->KeyUp(key);
        Frame();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const DrawList::TextBox& b : test::TextBoxes(device->lastFrame()))
            out.push_back(b.text);
        return out;
    }
    // Compares whole text boxes, so "3" is not found inside "30".
    bool Shows(const std::string& text) const {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The centre of the last frame's text `text`; off the screen when it was not drawn.
    Vec2 TextAt(const std::string& text) const {
        // The first match wins when a text is drawn twice. Callers test x > 0 before relying on
        // the place, and a click at the fallback point hits nothing.
        for (const DrawList::TextBox& b : test::TextBoxes(device->lastFrame()))
            if (b.text == text) return b.rect.center();
        return Vec2{-100, -100};
    }
    // With BD_SCREENSHOT_DIR set: the next frame written as `name`.png, then the recording goes on.
    void Shot(const std::string& name) {
        if (!test::WriteShot(name, 1024, 768, [] { Engine::StepFrame(kFrame); })) return;
        // The picture was drawn with another device, so the recording one is installed again and
        // the pointer renewed.
        device = test::UseRecordingDevice();
    }

    GameRun run;
    GameState screen{"Screen"};
    RecordingRenderDevice* device = nullptr;
    RecordingInputBackend* input = nullptr;
    Connector* c = nullptr;
};

// Time is counted in stepped frames here, because the window holds the game's time scale at 0
// while its own countdown goes on.
TEST_F(NetDuelWindows, TheWaitingWindowsExitOpensAfterTwentySecondsWhileItsSpinnerCountsDown) {
    JoinedGame();
    GameObject* go = Resources::Instantiate(NetDuelTemplates::kGameWating);
    Gui_NetGameWating* w = go ? go->GetComponent<Gui_NetGameWating>() : nullptr;
    ASSERT_NE(w, nullptr);
    // Lets the lambda and the checks below ask whether the window still exists before touching
    // `w`.
    const Ref<Gui_NetGameWating> open(w);
    // The number seen each frame from the first on.
    std::vector<int> seen;
    auto look = [&] {
        if (!open.alive()) return;
        // The leading zero turns an empty text into 0 instead of making stoi throw, and leaves a
        // number as it is: "019" reads as 19.
        const int n = std::stoi("0" + w->spinner->progressNumber.text);
        // A number is stored only when it differs from the last one, so 20, 20, 19 becomes 20, 19.
        // A countdown that jumped back would still show as an extra entry.
        if (seen.empty() || seen.back() != n) seen.push_back(n);
    };
    float t = 0;
    for (; t < 1.5f; t += kFrame) {
        Frame();
        look();
    }
    EXPECT_EQ(Time::timeScale, 0) << "the level waits under the window";
    EXPECT_EQ(Gui_NetGameWating::level, 3);
    ASSERT_TRUE(w->spinner);
    EXPECT_TRUE(w->spinner->gameObject()->activeSelf());
    // The opponent's side: name, picture, rating and lives.
    ASSERT_TRUE(w->avatarEnemy && w->ratingEnemy);
    EXPECT_EQ(w->avatarEnemy->gamerName, "Bob");
    EXPECT_EQ(w->avatarEnemy->avatarIcon.texture, w->avatars.GetAvatar(2));
    EXPECT_EQ(w->ratingEnemy->rating, 4);
    EXPECT_EQ(w->lifeCount, 3);
    EXPECT_TRUE(Shows("Bob"));
    EXPECT_TRUE(Shows("3"));
    // The place is remembered now and used for all later clicks, so the button has to stay where
    // it is.
    const Vec2 exit = TextAt(LocDB::Get("NET_EXIT"));
    ASSERT_GT(exit.x, 0);

    // Exit, Escape and Enter pressed along the way do nothing.
    for (float pressAt : {5.0f, 19.0f}) {
        // Both presses fall before the 20 second mark, the second one just a second short of it.
        for (; t < pressAt; t += kFrame) {
            Frame();
            look();
        }
        Click(exit);
        Press(KeyCode::Escape);
        Press(KeyCode::Return);
        // The click stepped three frames and the two keys two each; `t` has to follow or the later
        // times would drift.
        t += 7 * kFrame;
        // A window that has begun to close may still be alive for a moment, so both are checked.
        ASSERT_TRUE(open.alive() && !w->IsDestroying()) << pressAt;
        EXPECT_TRUE(screen.is_current());
        look();
    }
    // Runs five seconds past the end of the countdown to show that the number stops at 0 and the
    // window does not close by itself.
    for (; t < 25; t += kFrame) {
        Frame();
        look();
    }
    std::vector<int> countdown;
    for (int n = 20; n >= 0; --n)
        countdown.push_back(n);
    // The whole row of 21 numbers from 20 to 0 must match, so a skipped, repeated or late number
    // fails.
    EXPECT_EQ(seen, countdown);
    EXPECT_EQ(w->waitTimer, 0);
    EXPECT_EQ(w->spinner->progressNumber.text, "0");

    // Now Exit leaves for the main menu, told that a network game ended, with the level resumed.
    Click(exit);
    // The click's own frames are enough for the window to be gone and the time scale to be
    // restored.
    EXPECT_FALSE(open.alive());
    EXPECT_EQ(Time::timeScale, 1);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
}

// Covers a window opened before the opponent is known, its later filling, and its closing once the
// connection is complete.
TEST_F(NetDuelWindows, TheWaitingWindowFillsTheOpponentLateAndClosesOnceTheLevelIsConnected) {
    // Only the game id is set, so the window opens with the waiting picture, no name and no
    // rating.
    c->gameId = 7;
    Gui_NetGameWating* w = OpenWaiting();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->avatarEnemy);
    EXPECT_EQ(w->avatarEnemy->avatarIcon.texture, w->waitAvatar);
    EXPECT_TRUE(w->avatarEnemy->gamerName.empty());
    EXPECT_FALSE(w->ratingEnemy && w->ratingEnemy->inited) << "no rating without an opponent";
    // The opponent's record arrives through the lobby's flag: a built-in avatar, a photo, or for a number
    // the list lacks avatar 0.
    JoinedGame();
    auto photo = std::make_shared<Texture>("photo", Image(4, 4));
    FBHelper::instance()->enemyAvatar = photo;
    struct Case {
        int id;
        bool logged;
        int shown; // -1: the photo
    };
    // Being logged in does not matter for a listed number: 2 shows avatar 2. With -1 the login
    // decides: the photo when logged in, avatar 0 when not. The number 99 is outside the list and
    // also falls back to avatar 0.
    for (const Case k : {Case{2, true, 2}, Case{-1, false, 0}, Case{-1, true, -1}, Case{99, false, 0}}) {
        SCOPED_TRACE(k.id);
        c->enemyAvatarId = k.id;
        LoginManager::socialLogged = k.logged;
        // The window uses the flag up within one frame, so it must be raised again for every case.
        States::net_create_game.updateEnemy = true;
        Frame();
        EXPECT_FALSE(States::net_create_game.updateEnemy);
        EXPECT_EQ(w->avatarEnemy->gamerName, "Bob");
        EXPECT_EQ(w->avatarEnemy->avatarIcon.texture, k.shown < 0 ? photo : w->avatars.GetAvatar(k.shown));
        EXPECT_EQ(w->avatarEnemy->fbAvatar, k.shown < 0);
        ASSERT_TRUE(w->ratingEnemy);
        EXPECT_TRUE(w->ratingEnemy->inited);
    }
    LoginManager::socialLogged = false;
    EXPECT_EQ(Time::timeScale, 0);
    const Ref<Gui_NetGameWating> open(w);
    c->fullConnect = true;
    Frame();
    // The window also lowers this flag itself, so that a later window does not take it for its own
    // connection.
    EXPECT_FALSE(c->fullConnect);
    // Right after the frame the window may be gone already or only marked for destruction; both
    // count as closed. One frame later none may be left.
    EXPECT_TRUE(!open.get() || open.get()->IsDestroying()) << "the window closes on the connection";
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(screen.is_current());
    Frame();
    EXPECT_TRUE(World::FindObjectsOfType<Gui_NetGameWating>().empty());
}

TEST_F(NetDuelWindows, EscapeEnterAndAClickOutsideDoNothingInTheMessageWindow) {
    for (const char* key : {"NET_ERROR", "NET_GAMER_EXIT", "NET_INCORRECT_VERSION"}) {
        SCOPED_TRACE(key);
        States::net_message.message = key;
        auto* w = Open<Gui_NetMessage>(States::net_message, States::net_message.gui_go);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(Shows(LocDB::Get(key)));
        EXPECT_NE(LocDB::Get(key), key) << "the table has the text";
        // Among these three messages, only the opponent's exit is shown without the spinner.
        EXPECT_EQ(w->spinner->gameObject()->activeSelf(), std::string(key) != "NET_GAMER_EXIT");
        Press(KeyCode::Escape);
        Press(KeyCode::Return);
        // A point in the corner of the screen, outside the window.
        Click({5, 5});
        EXPECT_TRUE(States::net_message.is_current());
        EXPECT_FALSE(w->IsDestroying());
        // The keys have no effect on this window, so it is closed through its state before the
        // next message is opened.
        States::net_message.OnSimpleReturn();
        Frame();
    }
}

TEST_F(NetDuelWindows, ALaterMessageReplacesTheTextAndThePauseClosesWhenTheOpponentResumes) {
    States::net_message.message = "NET_PAUSE";
    States::net_message.headerLocID = "NET_INGAME_MENU";
    auto* w = Open<Gui_NetMessage>(States::net_message, States::net_message.gui_go);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shows(LocDB::Get("NET_PAUSE")));
    EXPECT_TRUE(Shows(LocDB::Get("NET_INGAME_MENU"))) << "the state's header";
    // The opponent left meanwhile: the open window shows that instead, and a resume no longer closes it.
    c->dlgMessage = "NET_GAMER_EXIT";
    // The first frame lets the open window take the message over and empty the field; the second
    // makes sure that the recorded picture already carries the new text.
    Frame();
    Frame();
    EXPECT_TRUE(c->dlgMessage.empty());
    EXPECT_TRUE(Shows(LocDB::Get("NET_GAMER_EXIT")));
    EXPECT_FALSE(Shows(LocDB::Get("NET_PAUSE")));
    EXPECT_EQ(States::net_message.message, "NET_GAMER_EXIT");
    EXPECT_EQ(States::net_message.exitTimer, 0);
    EXPECT_FALSE(w->spinner->gameObject()->activeSelf());
    // The resume is used up even though the window stays, so it cannot close a pause that opens
    // later.
    c->closePauseDlg = true;
    Frame();
    EXPECT_FALSE(c->closePauseDlg);
    EXPECT_TRUE(States::net_message.is_current());
    States::net_message.OnSimpleReturn();
    Frame();

    // A pause closes by itself on the resume, back to what it covered.
    States::net_message.message = "NET_PAUSE";
    w = Open<Gui_NetMessage>(States::net_message, States::net_message.gui_go);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shows(LocDB::Get("NET_MESSAGE_HEADER")));
    // With the pause text still shown, the same flag that was ignored above now closes the window.
    c->closePauseDlg = true;
    Frame();
    EXPECT_TRUE(screen.is_current());
    EXPECT_FALSE(States::main_menu.is_current());
}

TEST_F(NetDuelWindows, LeavingThroughTheInGameMenuCostsOneNetworkLifeWithoutAServer) {
    JoinedGame();
    FBHelper::instance()->enemyAvatar = std::make_shared<Texture>("photo", Image(4, 4));
    NetworkDuel* duel = NetworkDuel::instance();
    // The count is compared with its value at the start, so the test does not depend on how many
    // lives a profile begins with. At least one is needed for a loss to show.
    const int lives = duel->GetCurLifesCount();
    ASSERT_GT(lives, 0);
    // Escape goes back to the duel and costs nothing.
    auto* w = Open<Gui_NetInGameMenu>(States::net_ingame_menu, States::net_ingame_menu.gui_go);
    ASSERT_NE(w, nullptr);
    Press(KeyCode::Escape);
    EXPECT_TRUE(screen.is_current());
    EXPECT_EQ(duel->GetCurLifesCount(), lives);
    // Gives the closed menu a frame to go before it is opened again.
    Frame();

    w = Open<Gui_NetInGameMenu>(States::net_ingame_menu, States::net_ingame_menu.gui_go);
    ASSERT_NE(w, nullptr);
    const Vec2 exit = TextAt(LocDB::Get("NET_EXIT"));
    ASSERT_GT(exit.x, 0);
    Click(exit);
    EXPECT_EQ(duel->GetCurLifesCount(), lives - 1);
    // Leaving also forgets the opponent: the record, the avatar number and the photo are all
    // cleared by the same click.
    EXPECT_FALSE(c->enemyInfo);
    EXPECT_EQ(c->enemyAvatarId, 0);
    EXPECT_FALSE(FBHelper::instance()->enemyAvatar);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
    // Checked again in the main menu, so that the way there does not take a second life.
    EXPECT_EQ(duel->GetCurLifesCount(), lives - 1);
}

TEST_F(NetDuelWindows, APhraseIsSentOnlyToAPersonAndAlwaysShownBesideThePlayersLauncher) {
    const std::vector<std::string>& phrases = States::net_chat.GetChatMessages();
    ASSERT_GE(phrases.size(), 6u);
    for (const bool bot : {true, false}) {
        SCOPED_TRACE(bot ? "computer" : "person");
        c->gameId = 7;
        c->botGame = bot;
        // -1 stands for no phrase chosen, so each round can tell that its own click set the index.
        NetworkDuel::instance()->chatPlayerMessageIndex = -1;
        auto* w = Open<Gui_NetChat>(States::net_chat, States::net_chat.gui_go);
        ASSERT_NE(w, nullptr);
        std::vector<int> sent;
        // Takes the place of the real sending and records the index. It is set after each Open,
        // since every opening makes a new window.
        w->sendChatMessage = [&sent](int index) { sent.push_back(index); };
        for (size_t i = 0; i < 6; ++i)
            EXPECT_TRUE(Shows(phrases[i])) << phrases[i];
        EXPECT_FALSE(Shows(phrases[6])) << "six buttons";
        Click(TextAt(phrases[2]));
        EXPECT_EQ(NetworkDuel::instance()->chatPlayerMessageIndex, 2);
        // The chosen index is stored in both rounds, but only the game against a person hands it
        // to the sender.
        EXPECT_EQ(sent, bot ? std::vector<int>{} : std::vector<int>{2});
        Frame();
        EXPECT_TRUE(screen.is_current()) << "the chat closes after a phrase";
    }
    // Escape closes without a phrase.
    NetworkDuel::instance()->chatPlayerMessageIndex = -1;
    auto* w = Open<Gui_NetChat>(States::net_chat, States::net_chat.gui_go);
    ASSERT_NE(w, nullptr);
    // A fresh list and callback for this window, to show that Escape neither stores nor sends
    // anything.
    std::vector<int> sent;
    w->sendChatMessage = [&sent](int index) { sent.push_back(index); };
    Press(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(screen.is_current());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(NetworkDuel::instance()->chatPlayerMessageIndex, -1);
}

TEST_F(NetDuelWindows, AShortPhraseTableGetsButtonsOnlyForItsPhrases) {
    // The keys and the texts are set together and have the same length, two, which is fewer than
    // the six buttons of a full table.
    States::net_chat.messageLocIDs = {"CHAT_MSG_HELLO", "CHAT_MSG_THANKS"};
    States::net_chat.messages = {"Hello!", "Thanks!"};
    auto* w = Open<Gui_NetChat>(States::net_chat, States::net_chat.gui_go);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->messages.size(), 2u);
    int buttons = 0;
    // The buttons are counted by their picture. A quad takes six indices, so a command with 12
    // counts as two buttons and two commands with 6 each give the same sum, whether or not the
    // quads were joined into one draw.
    const TexturePtr bubble = w->msg0Btn.icon.texture;
    for (const DrawList& list : device->lastFrame().lists)
        for (const DrawCommand& cmd : list.commands)
            buttons += cmd.texture == bubble && cmd.indexCount > 0 ? static_cast<int>(cmd.indexCount / 6) : 0;
    EXPECT_EQ(buttons, 2);
    // Index 4 lies past the two phrases, valid ones being 0 and 1. The call must leave the stored
    // choice alone.
    w->SelectMessage(4);
    EXPECT_EQ(NetworkDuel::instance()->chatPlayerMessageIndex, -1) << "no phrase 4";
}

TEST_F(NetDuelWindows, ANetworkDuelLevelStartedForTheJoiningSideShowsTheWaitingWindowWithoutErrors) {
    // Network level 1 has the blob of built-in duel level 92.
    const auto bytes = Resources::LoadBytes(LevelBlobLoader::GetBuildInLevelPath(92));
    ASSERT_TRUE(bytes);
    // Registered under the path of level 30001, which is the one that network level 1 loads. It
    // has to be in place before the level is started.
    Resources::RegisterBytes(LevelBlobLoader::GetBuildInLevelPath(30001), *bytes);
    LevelScenes::Register();
    JoinedGame();
    // Replaces the level 3 that JoinedGame sets, so the window's level below must come out as 1.
    c->levelNum = 1;
    States::play_level.StartNetLevel(1);
    // Loading is spread over frames, so the test runs until the level object exists, for at most
    // 10 seconds.
    ASSERT_TRUE(GameRun::RunUntil([] { return KobkobLevel::instance.alive(); }, 10)) << run.Problems();
    GameRun::Run(0.5f);
    const std::vector<Gui_NetGameWating*> shown = World::FindObjectsOfType<Gui_NetGameWating>();
    // Exactly one window may appear, opened by the level itself and not by the test.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->avatarEnemy->gamerName, "Bob");
    EXPECT_EQ(Gui_NetGameWating::level, 1);
    EXPECT_EQ(Time::timeScale, 0);
    // The opponent's road arrives: the level finishes its start-up and the window goes.
    c->enemySplineLen = 12;
    // Releases the level's start-up, which has been held back until the opponent's data is there.
    // The road length is set first, so it is ready when the level goes on.
    c->continueInit = true;
    ASSERT_TRUE(GameRun::RunUntil([] { return World::FindObjectsOfType<Gui_NetGameWating>().empty(); }, 5));
    EXPECT_TRUE(KobkobLevel::instance->level_loaded);
    // The window has already used up the connection flag by the time it is gone.
    EXPECT_FALSE(c->fullConnect);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

// With BD_SCREENSHOT_DIR set, each window is drawn offscreen: Net-Gui_NetGameWating.png,
// Net-Gui_NetInGameMenu.png, Net-Gui_NetMessage.png and Net-Gui_NetChat.png.
TEST_F(NetDuelWindows, ThePicturesOfTheFourWindows) {
    JoinedGame();
    Gui_NetGameWating* waiting = OpenWaiting();
    ASSERT_NE(waiting, nullptr);
    // Lets the entrance end and the countdown start, so that the picture shows the window at work.
    GameRun::Run(1.3f);
    Shot(NetDuelTemplates::kGameWating);
    // It has no state that could take it away, and left open it would appear in the next pictures.
    World::Destroy(waiting->gameObject());
    Frame();

    ASSERT_TRUE(Open<Gui_NetInGameMenu>(States::net_ingame_menu, States::net_ingame_menu.gui_go));
    Shot(NetDuelTemplates::kInGameMenu);
    // Leaving the state also removes its window, so the next one is drawn over the plain screen.
    States::root.ChangeState(&screen);

    States::net_message.message = "NET_PAUSE";
    ASSERT_TRUE(Open<Gui_NetMessage>(States::net_message, States::net_message.gui_go));
    Shot(NetDuelTemplates::kMessage);
    States::root.ChangeState(&screen);

    ASSERT_TRUE(Open<Gui_NetChat>(States::net_chat, States::net_chat.gui_go));
    Shot(NetDuelTemplates::kChat);
}

} // namespace
} // namespace bd
