/*
 * Drives ChatControl through the events and shared state that a running duel would use, then reads
 * the message indices it leaves in NetworkDuel. The fixture fills the global catalogue, marks the
 * game as a bot game and fixes the random draws, so a raised spell or turn event leads to a known
 * reply after a known pause. Messages pass as indices into the catalogue, with -1 for none.
 * Profile changes must come before MakeChat, which hands the chat a copy. The last two tests run
 * without the fixture, one for presses on the chat button and one for a duel without a bot.
 */
#include "duel/gui/ChatControl.h"

#include "duel/Spell.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "level/LogicEvents.h"
#include "net/Connector.h"
#include "net/NetworkDuel.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// Every draw of the engine's random numbers reads the same word: 0 draws each range's low end; 67
// draws 99 from 0 to 99.
class FixedWord final : public RandomSource {
public:
    uint32_t word = 0;
    uint32_t Next() override { return word; }
};

// Parallel to kTexts by position, and the tests check these positions as numbers: 0 is the hello,
// 1 the "Ouch!", 2 the "Nice shot!", and 3 to 6 are the smiles.
const std::vector<std::string> kKeys = {"CHAT_MSG_HELLO", "CHAT_MSG_OUCH", "CHAT_MSG_NICE",
                                        "CHAT_MSG_SMILE", "CHAT_MSG_SAD",  "CHAT_MSG_TONGUE",
                                        "CHAT_MSG_WOW"};
const std::vector<std::string> kTexts = {"Hello!", "Ouch!", "Nice shot!", ":)", ":(", ":P", ":0"};

// A bot duel whose chat catalogue, bot profile and random draws the test sets.
class BotChat : public ::testing::Test {
protected:
    // The catalogue, the connector's flags and firstGame are globals that must be in place before
    // MakeChat activates a chat. Each reply list holds a single key, so the index that appears
    // tells which list the bot picked from.
    void SetUp() override {
        States::net_chat.messageLocIDs = kKeys;
        States::net_chat.messages = kTexts;
        Connector::instance()->gameId = 7;
        Connector::instance()->botGame = true;
        States::net_create_game.firstGame = true;
        net = NetworkDuel::instance();
        net->chatPlayerMessageIndex = -1;
        net->chatEnemyMessageIndex = -1;
        words = std::make_shared<FixedWord>();
        Random::SetSource(words);
        auto replies = std::make_shared<ChatMessages>();
        replies->commonReplyIDs = {"CHAT_MSG_HELLO"};
        replies->successfulAttackReplyIDs = {"CHAT_MSG_NICE"};
        replies->attackedReplyIDs = {"CHAT_MSG_OUCH"};
        // Lets the bot speak without waiting for the player; the first test turns it on.
        profile.talkAfterMessage = false;
        // Equal ends leave one possible pause, whatever the random word is.
        profile.showMessagePause = Vec2{1, 1};
        profile.attackReactionProbability = 100;
        profile.chatMessages = replies;
    }
    // The state set here outlives the world's objects, so it is put back for the tests that
    // follow, including those that use no fixture.
    void TearDown() override {
        States::net_chat.messageLocIDs.clear();
        States::net_chat.messages.clear();
        Connector::instance()->gameId = 0;
        Connector::instance()->botGame = false;
        States::net_create_game.firstGame = true;
        net->chatPlayerMessageIndex = -1;
        net->chatEnemyMessageIndex = -1;
        // The profile kept from a first game is static and would otherwise carry into a later
        // test's chat.
        ChatControl::oldBotChatParams.reset();
        Random::InitState(12345u);
    }
    // The object stays inactive until botChatParams is filled, because activation is when the chat
    // picks its profile. The profile is copied at that moment, so later edits to the fixture's
    // profile do not reach this chat.
    ChatControl* MakeChat(const char* name = "ChatControl") {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* chat = go->AddComponent<ChatControl>();
        chat->botChatParams = {std::make_shared<BotChatParams>(profile)};
        go->SetActive(true);
        return chat;
    }
    static void Attack(bool byPlayer) {
        Spell attack(SpellType::ATTACK);
        attack.value = 5;
        LogicEvents::OnSpellCast.Raise(byPlayer, attack, Vec3{}, true);
    }
    static void Turn(bool player) { LogicEvents::OnChangePlayer.Raise(player); }
    // Frames of the player's turn long enough for any pending message to show.
    static void Wait() {
        // Twelve frames of 0.1 make 1.2 seconds, just past the fixture's pause of 1.
        for (int i = 0; i < 12; ++i)
            Engine::StepFrame(0.1f);
    }

    NetworkDuel* net = nullptr;
    std::shared_ptr<FixedWord> words;
    BotChatParams profile;
};

TEST_F(BotChat, TheBotWaitsForThePlayersFirstMessage) {
    profile.talkAfterMessage = true;
    MakeChat();
    Attack(true);
    Wait();
    EXPECT_EQ(net->chatEnemyMessageIndex, -1) << "no message of the player yet";
    // The player's message is visible for a single frame and then removed. The reply further down
    // therefore shows that the chat remembers having seen one, as the index is already back at -1
    // when the attack comes.
    net->chatPlayerMessageIndex = 0;
    Engine::StepFrame(0.1f);
    net->chatPlayerMessageIndex = -1;
    Attack(true);
    Wait();
    EXPECT_EQ(net->chatEnemyMessageIndex, 1) << "the attacked bot answers \"Ouch!\"";
    Attack(false);
    Wait();
    EXPECT_EQ(net->chatEnemyMessageIndex, 2) << "the bot's own hit: \"Nice shot!\"";
}

// With both ends of the period at 3, the counter starts at 3, the first two player turns stay
// silent and the third brings the hello at index 0.
TEST_F(BotChat, UnpromptedMessagesComeEveryThirdPlayerTurnCountedAgainAfterAReaction) {
    profile.genericMsgPeriod = Vec2{3, 3};
    ChatControl* chat = MakeChat();
    EXPECT_EQ(chat->turnsToShowGenericMessage, 3);
    // Passes the turn to the bot and back, which also clears the bot's previous message, so an
    // index of 0 after the wait was set during this turn.
    auto speaksAtTurn = [&] {
        Turn(false);
        Turn(true);
        Wait();
        const bool spoke = net->chatEnemyMessageIndex == 0;
        return spoke;
    };
    EXPECT_FALSE(speaksAtTurn());
    EXPECT_FALSE(speaksAtTurn());
    EXPECT_TRUE(speaksAtTurn());
    EXPECT_EQ(chat->turnsToShowGenericMessage, 3);
    // One silent turn is used up before the attack. If the reaction did not restart the count, the
    // hello would come on the second turn after it and not on the third.
    EXPECT_FALSE(speaksAtTurn());
    // An attack reaction in between counts the turns again from 3.
    Attack(true);
    Wait();
    EXPECT_EQ(net->chatEnemyMessageIndex, 1);
    EXPECT_FALSE(speaksAtTurn());
    EXPECT_FALSE(speaksAtTurn());
    EXPECT_TRUE(speaksAtTurn());
}

// Chance 0 with a draw of 0 still reacts, so the comparison includes equality: a draw of 99 passes
// at chance 100 and fails at 50.
TEST_F(BotChat, TheReactionChanceIsComparedWithADrawFrom0To99) {
    const struct {
        int probability;
        uint32_t word;
        bool reacts;
    } cases[] = {{0, 0, true}, {0, 67, false}, {50, 67, false}, {100, 67, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "chance " << c.probability << ", word " << c.word);
        // Removes the previous case's chat, so that the new one is not a duplicate instance.
        World::Reset();
        net->chatEnemyMessageIndex = -1;
        profile.attackReactionProbability = c.probability;
        ChatControl* chat = MakeChat();
        LogCapture log;
        // The word is changed just around the attack, which leaves the draws made while the chat
        // is set up at their low end.
        words->word = c.word;
        Attack(true);
        words->word = 0;
        // No frame has run yet: the reaction is chosen or skipped inside the event itself, and
        // frames matter just for showing it.
        EXPECT_EQ(chat->nextMessageIndex >= 0, c.reacts);
        EXPECT_EQ(log.Contains(LogLevel::Info, "AI skip chat reaction to attack"), !c.reacts);
    }
}

TEST_F(BotChat, AReactionStillPendingAtTheBotsTurnIsDropped) {
    // A pause of 3 seconds keeps the reaction pending when the turn changes.
    profile.showMessagePause = Vec2{3, 3};
    ChatControl* chat = MakeChat();
    Attack(true);
    ASSERT_EQ(chat->nextMessageIndex, 1);
    LogCapture log;
    Turn(false);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "AI forgett message: Ouch!"));
    EXPECT_EQ(chat->nextMessageIndex, -1);
    EXPECT_EQ(chat->showMessagePause, 0);
    Turn(true);
    // Forty frames of 0.1 make 4 seconds, longer than the dropped message's pause, so it would
    // have appeared by now had it survived.
    for (int i = 0; i < 40; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_EQ(net->chatEnemyMessageIndex, -1);
}

TEST_F(BotChat, EachTurnClearsTheMessageOfTheSideWhoseTurnItWas) {
    MakeChat();
    net->chatPlayerMessageIndex = 2;
    net->chatEnemyMessageIndex = 1;
    Turn(false);
    EXPECT_EQ(net->chatPlayerMessageIndex, -1);
    EXPECT_EQ(net->chatEnemyMessageIndex, 1);
    Turn(true);
    EXPECT_EQ(net->chatEnemyMessageIndex, -1);
}

TEST_F(BotChat, TheFirstGamesProfileIsKeptForLaterGamesAgainstTheBot) {
    ChatControl* first = MakeChat();
    // Holding a shared pointer keeps the profile alive across the world reset. MakeChat gives the
    // second chat a fresh copy, so equal pointers prove that the first profile was reused and not
    // merely an equal one.
    const std::shared_ptr<const BotChatParams> chosen = first->curBotChatParams;
    ASSERT_TRUE(chosen);
    EXPECT_EQ(ChatControl::GetCurChatParams(), chosen);
    World::Reset();
    States::net_create_game.firstGame = false;
    ChatControl* second = MakeChat();
    EXPECT_EQ(second->curBotChatParams, chosen);
    EXPECT_TRUE(second->botMode);
}

TEST_F(BotChat, SmilesShowTheirPictureAndNoText) {
    ChatControl* chat = MakeChat();
    for (auto& picture : chat->smiles)
        picture = std::make_shared<Texture>("Smile", Image(4, 4, 0));
    std::string text;
    TexturePtr smile;
    // Three texts come before the smiles in the catalogue, so message 5 maps to picture 5 - 3 = 2.
    ASSERT_TRUE(chat->GetMessageLook(5, text, smile)); // ":P"
    EXPECT_EQ(text, "");
    EXPECT_EQ(smile, chat->smiles[2]);
    // The same output variables are passed again on purpose: the call must overwrite the picture
    // left by the smile with null.
    ASSERT_TRUE(chat->GetMessageLook(2, text, smile));
    EXPECT_EQ(text, "Nice shot!");
    EXPECT_EQ(smile, nullptr);
    // An index from the network beyond the catalogue shows nothing.
    EXPECT_FALSE(chat->GetMessageLook(7, text, smile));
    EXPECT_FALSE(chat->GetMessageLook(-1, text, smile));
}

TEST_F(BotChat, ASecondChatIsReportedAndTakesOver) {
    MakeChat("First");
    LogCapture log;
    ChatControl* second = MakeChat("Second");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Dublicate instance of ChatControl Second"));
    EXPECT_EQ(ChatControl::instance.get(), second);
}

TEST(ChatControl, ThePressOnTheChatButtonIsNotTheLaunchers) {
    auto backend = std::make_unique<RecordingInputBackend>();
    // The backend is moved into Input, so this plain pointer is kept to send mouse events to it.
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    AspectKeeper::guiScale = Vec3{1, 1, 1};
    // Matching the native size to the screen at a GUI scale of 1 makes the button's rectangle
    // usable directly as window pixels.
    AspectKeeper::actualNativeSize =
        Vec2{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    ChatControl* chat = GameObject::Create("ChatControl")->AddComponent<ChatControl>();
    const Rect r = chat->ChatButtonRect();
    NetworkDuel* net = NetworkDuel::instance();
    net->is_player = false;
    // Low edges in, high edges out, in GUI units (y down).
    const struct {
        const char* where;
        Vec2 gui;
        bool taken;
    } cases[] = {
        {"left edge", {r.xMin(), r.center().y}, true},     {"right edge", {r.xMax(), r.center().y}, false},
        {"top edge", {r.center().x, r.yMin()}, true},      {"bottom edge", {r.center().x, r.yMax()}, false},
        {"outside", {r.xMax() + 50, r.center().y}, false},
    };
    for (const auto& c : cases) {
        // Window pixels, origin top-left: the GUI point at a GUI scale of 1.
        const Vec2 screen = c.gui;
        input->MouseDown(screen);
        // The frame lets Input take in the new mouse state before ProceedControl asks about it.
        Engine::StepFrame(0.02f);
        EXPECT_EQ(chat->ProceedControl(), c.taken) << c.where;
        input->MouseUp(screen);
        Engine::StepFrame(0.02f);
        Engine::StepFrame(0.02f);
        EXPECT_FALSE(chat->ProceedControl()) << "no press: " << c.where;
    }
    // During the local player's turn the launcher takes every press.
    net->is_player = true;
    input->MouseDown(r.center());
    Engine::StepFrame(0.02f);
    EXPECT_FALSE(chat->ProceedControl());
    Input::SetBackend(nullptr);
    AspectKeeper::actualNativeSize = Vec2{0, 0};
}

// With no bot game set, the chat picks no profile, and a turn change queues no message.
TEST(ChatControl, OutsideABotDuelTheChatOnlyShows) {
    GameObject* go = GameObject::Create("ChatControl");
    auto* chat = go->AddComponent<ChatControl>();
    EXPECT_FALSE(chat->botMode);
    EXPECT_EQ(ChatControl::GetCurChatParams(), nullptr);
    LogicEvents::OnChangePlayer.Raise(true);
    EXPECT_EQ(chat->nextMessageIndex, -1);
}

} // namespace
} // namespace bd
