// A network duel on the duel sandbox: the level is started, then turned into a server game; the
// opponent's replies come through the receive entry and the requests are seen through the duel's sink.
#include "net/NetworkDuel.h"

#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "engine/codec/BigEndian.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "road/Ball.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "screens/states/States.h"
#include "tests/duel/DuelSandbox.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/NetReset.h"
#include "tests/support/ReplyBytes.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace bd {
namespace {

using test::ReplyBytes;
using CP = CommandProcessor;
using Bytes = std::vector<uint8_t>;

// Index 0 is the tail of the chain and the last entry its head; the tests below rely on this order
// when they add, cut or reverse balls.
std::vector<int> Types(const Train& train) {
    std::vector<int> out;
    for (const Ball* b : train.GetWagonBalls())
        out.push_back(static_cast<int>(b->type));
    return out;
}

// Network integers have the high byte first: 50 becomes 0, 0, 0, 50.
void PutInt(Bytes& out, int32_t n) {
    const auto b = BigEndian::WriteInt32(n);
    out.insert(out.end(), b.begin(), b.end());
}

std::deque<BALL_TYPE> Queue(std::initializer_list<int> types) {
    std::deque<BALL_TYPE> q;
    for (int t : types)
        q.push_back(BallColor(t));
    return q;
}

// Runs a real two-road duel, with NetworkDuel and Connector put by hand into the state of a joined
// game. Replies enter through CommandProcessor::Receive or straight into the fields of the duel,
// and outgoing requests end up in `sent` instead of on the wire. NetworkDuel and Connector are
// singletons, so TearDown has to undo what a test left in them.
class NetDuel : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetNetworkGame();
        ASSERT_TRUE(StartDuelSandbox()) << run.Problems();
        tm = TrainManager::instance.get();
        // The tests index trains 0 and 1, so both chains must exist before anything else is set.
        ASSERT_TRUE(tm && GameRun::RunUntil([this] { return tm->trains.size() == 2; }, 5)) << run.Problems();
        // A network game's chains are whole from the start: no ball comes at the road starts any more.
        tm->StopSpawning();
        for (Train* t : tm->trains)
            if (Railroad* road = t->GetRoad()) road->ClearSpawner();
        // The transport is off: the game would show the connection error every frame. A message that
        // does not pause the level keeps that check away while the duel plays on.
        c->gameId = 5;
        States::net_message.message = "NET_WAIT_ENEMY";
        States::root.PushState(&States::net_message);
        // Confirms that the pushed message did not pause the level; otherwise the waits in the
        // tests would run out.
        ASSERT_EQ(Time::timeScale, 1);
        c->firstStep = true;
        c->gameCreator = true;
        net->is_player = true;
        // Init makes the duel listen to the level's events, which is why a raised OnChangePlayer
        // or OnBallInserted reaches it; Release ends that.
        net->Init();
        net->requestSink = [this](uint8_t code, std::span<const uint8_t> body) {
            // The body is only a view, so its bytes are copied to outlive the call.
            sent.emplace_back(code, Bytes(body.begin(), body.end()));
        };
        duel = DuelComponent::instance.get();
        ASSERT_TRUE(duel && duel->system);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture while the duel lives on, so it is removed
        // before anything else can send.
        net->requestSink = nullptr;
        net->Release();
        net->is_player = true;
        net->ballInfo = {};
        test::ResetNetworkGame();
    }
    // The snapshot of `chains` (in chain order) with `queues` per road and the two launcher queues.
    static Bytes Snapshot(const std::vector<std::vector<int>>& chains,
                          const std::vector<std::vector<int>>& queues, const std::vector<int>& own,
                          const std::vector<int>& other) {
        // One byte for the number of roads, then blocks of a four-byte count and one byte per
        // ball. One chain {1, 2}, its queue {3} and launchers {7} and {} give 1, then 0 0 0 2 1 2,
        // then 0 0 0 1 3, then 0 0 0 1 7, then 0 0 0 0.
        Bytes out{static_cast<uint8_t>(chains.size())};
        const auto block = [&out](const std::vector<int>& types) {
            PutInt(out, static_cast<int32_t>(types.size()));
            for (int t : types)
                out.push_back(static_cast<uint8_t>(t));
        };
        for (const auto& ch : chains)
            block(ch);
        for (const auto& q : queues)
            block(q);
        // The sender's launcher comes before its opponent's; the receiver has to swap the two.
        block(own);
        block(other);
        return out;
    }
    // Copies the types, so a result taken before a step can be compared with one taken after it.
    std::vector<std::vector<int>> Chains() const {
        std::vector<std::vector<int>> out;
        for (const Train* t : tm->trains)
            out.push_back(Types(*t));
        return out;
    }

    GameRun run;
    Connector* c = Connector::instance();
    NetworkDuel* net = NetworkDuel::instance();
    DuelComponent* duel = nullptr;
    TrainManager* tm = nullptr;
    // The request code and body of each request, in the order they were sent.
    std::vector<std::pair<uint8_t, Bytes>> sent;
};

TEST_F(NetDuel, TheBallSupplySkipsFullQueuesSendsTheChainLastBallFirstAndQueuesOnlyNewBalls) {
    c->trainList.assign(2, {});
    // The two roads take different paths: the first queue is long enough to need nothing, the
    // second is empty and gets a full block.
    c->trainList[0] = std::deque<BALL_TYPE>(40, BallColor(3));
    const std::vector<int> chain = Types(*tm->trains[1]);
    ASSERT_FALSE(chain.empty());
    // The arguments ask, in order, for the supply of a joining game, for the road blocks and for
    // the launcher blocks. Counts in this payload are single bytes, unlike the four-byte counts of
    // a snapshot.
    const Bytes supply = net->BallSupplyPayload(true, true, true);
    size_t p = 0;
    EXPECT_EQ(supply[p++], 2);
    EXPECT_EQ(supply[p++], 0) << "a queue of 40 gets nothing";
    EXPECT_EQ(supply[p++], 100);
    // The balls already on the road come first, from the head down to the tail.
    for (size_t i = 0; i < chain.size(); ++i)
        EXPECT_EQ(supply[p++], chain[chain.size() - 1 - i]) << i;
    // The block is always topped up to 100, and balls already on the road are not queued again. A
    // chain of 12 would leave 88 new ones in trainList.
    const size_t generated = 100 - chain.size();
    ASSERT_EQ(c->trainList[1].size(), generated);
    for (size_t i = 0; i < generated; ++i)
        EXPECT_EQ(supply[p++], static_cast<int>(c->trainList[1][i])) << i;
    EXPECT_EQ(c->trainList[0].size(), 40u);
    // The opponent's launcher block first, then the player's, each into its queue.
    ASSERT_EQ(supply.size(), p + 34);
    EXPECT_EQ(supply[p], 16);
    EXPECT_EQ(supply[p + 17], 16);
    ASSERT_EQ(c->rocketEnemyQueue.size(), 16u);
    ASSERT_EQ(c->rocketPlayerQueue.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(supply[p + 1 + i], static_cast<int>(c->rocketEnemyQueue[i]));
        EXPECT_EQ(supply[p + 18 + i], static_cast<int>(c->rocketPlayerQueue[i]));
        // Only plain colours are generated for a launcher.
        EXPECT_LT(supply[p + 1 + i], kBallColorCount);
    }
    // Nothing asked: a zero road count and two zero launcher counts.
    EXPECT_EQ(net->BallSupplyPayload(false, false, false), (Bytes{0, 0, 0}));
    // Not joining: 100 new balls a road.
    c->trainList.assign(2, {});
    const Bytes fresh = net->BallSupplyPayload(false, true, false);
    // The road count, two blocks of 1 + 100 bytes and two zero launcher counts: 205 bytes.
    EXPECT_EQ(fresh.size(), 1 + 2 * 101 + 2u);
    EXPECT_EQ(c->trainList[0].size(), 100u);
}

TEST_F(NetDuel, AChainOfAHundredOrMoreFillsItsWholeRoadBlock) {
    std::vector<std::vector<int>> chains = Chains();
    std::vector<int> longChain;
    // The repeating pattern gives neighbouring balls different types, so a block shifted by one
    // place would not match.
    for (int i = 0; i < 120; ++i)
        longChain.push_back(i % 4);
    chains[0] = longChain;
    // The long chain is put on the road through a snapshot, the same way a server state would
    // arrive.
    net->trainsInfo = Snapshot(chains, {{}, {}}, {}, {});
    ASSERT_TRUE(net->UpdateTrainsInfo());
    ASSERT_EQ(Types(*tm->trains[0]), longChain);
    c->trainList.assign(2, {});
    const Bytes supply = net->BallSupplyPayload(true, true, false);
    ASSERT_GE(supply.size(), 102u);
    EXPECT_EQ(supply[1], 100);
    // Balls 119 down to 20 go out; the 20 nearest the tail do not fit in the block.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(supply[2 + static_cast<size_t>(i)], longChain[static_cast<size_t>(119 - i)]) << i;
    EXPECT_TRUE(c->trainList[0].empty()) << "no ball generated";
    EXPECT_EQ(supply[102], 100) << "the next road's block follows";
}

TEST_F(NetDuel, ASnapshotEqualToTheRoadsLeavesTheQueuesAndStillEndsTheTurn) {
    c->trainList.assign(2, {});
    // Taken while the queues are empty. They are filled only afterwards, so if the snapshot were
    // applied in full it would empty them again.
    net->trainsInfo = net->PrepareTrainsInfo();
    c->trainList[0] = Queue({1, 2});
    c->rocketPlayerQueue = Queue({5});
    // An open turn with shots left, so the end of the turn can be seen below even though no road
    // changes.
    duel->SetShootCounter(2);
    net->notEndTurn = true;
    const auto before = Chains();
    EXPECT_TRUE(net->UpdateTrainsInfo());
    EXPECT_EQ(Chains(), before);
    EXPECT_EQ(c->trainList[0], Queue({1, 2}));
    EXPECT_EQ(c->rocketPlayerQueue, Queue({5}));
    EXPECT_FALSE(net->notEndTurn);
    EXPECT_EQ(duel->shootCounter(), 0);
    EXPECT_TRUE(duel->old_wait_scene);
}

TEST_F(NetDuel, ASnapshotWithALongerChainAddsAHeadWagonOfTheSentTypeAndTakesTheQueuesMirrored) {
    std::vector<std::vector<int>> chains = Chains();
    const size_t n = chains[1].size();
    // One more ball at the head, of a type that is not a plain colour of the usual 0 to 3.
    chains[1].push_back(6);
    // Adding one modulo 4 always gives another type, so the tail ball must be retyped as well.
    chains[0].front() = (chains[0].front() + 1) % 4;
    // Delivered as the server's turn-end reply; the dispatcher applies it once the board is quiet.
    const Bytes snapshot = Snapshot(chains, {{1, 1}, {2}}, {7, 8}, {9});
    ReplyBytes reply;
    // The reply carries the length of the snapshot in front of its bytes.
    reply.Reply(CP::END_TURN_CODE).Int32(static_cast<int32_t>(snapshot.size()));
    reply.bytes.insert(reply.bytes.end(), snapshot.begin(), snapshot.end());
    CP::Receive(reply.End());
    // Receive does not change the roads itself, so frames have to run until the chains match.
    ASSERT_TRUE(GameRun::RunUntil([&] { return Chains() == chains; }, 2)) << run.Problems();
    EXPECT_TRUE(net->trainsInfo == snapshot);
    ASSERT_EQ(tm->trains[1]->GetWagonBalls().size(), n + 1);
    const Ball* head = tm->trains[1]->GetWagonBalls().back();
    // An added ball must belong to the train, as later lookups by train id depend on it.
    EXPECT_EQ(head->parent_id, tm->trains[1]->train_id);
    EXPECT_EQ(c->trainList[0], Queue({1, 1}));
    EXPECT_EQ(c->trainList[1], Queue({2}));
    EXPECT_EQ(c->rocketEnemyQueue, Queue({7, 8})) << "the sender's own launcher is the opponent's here";
    EXPECT_EQ(c->rocketPlayerQueue, Queue({9}));
    // A shorter chain loses its head wagons.
    chains[1].resize(n - 1);
    // From n + 1 balls down to n - 1, so two wagons go from the head.
    net->trainsInfo = Snapshot(chains, {{}, {}}, {}, {});
    ASSERT_TRUE(net->UpdateTrainsInfo());
    EXPECT_EQ(Chains(), chains);
}

TEST_F(NetDuel, ABadSnapshotChangesNoRoadAndStillEndsTheTurn) {
    const auto chains = Chains();
    // One ball over the limit, with bytes that are otherwise well formed, so only the length can
    // be the cause.
    std::vector<int> tooLong(NetworkDuel::MAX_SNAPSHOT_CHAIN + 1, 1);
    Bytes pastEnd = Snapshot(chains, {{}, {}}, {}, {});
    // The last launcher count is four bytes, so cutting two leaves half a number. The chains
    // before it are complete, which shows that the whole snapshot is read before anything is
    // changed.
    pastEnd.resize(pastEnd.size() - 2);
    // One road that announces 50 balls and brings three.
    Bytes countPastEnd{1};
    PutInt(countPastEnd, 50);
    countPastEnd.insert(countPastEnd.end(), {1, 2, 3});
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"too many roads", Snapshot({chains[0], chains[1], {1}}, {{}, {}, {}}, {}, {})},
        {"a count past the end", countPastEnd},
        {"a cut launcher queue", pastEnd},
        {"type 20", Snapshot({chains[0], {20}}, {{}, {}}, {}, {})},
        {"an over-long chain", Snapshot({tooLong, chains[1]}, {{}, {}}, {}, {})},
        {"nothing", {}},
    };
    // The queue, the turn flag and the shot counter are set anew for each case, since ending the
    // turn in the case before has changed them.
    for (const auto& [name, bytes] : cases) {
        LogCapture log;
        c->trainList.assign(2, Queue({4}));
        net->notEndTurn = true;
        duel->SetShootCounter(1);
        net->trainsInfo = bytes;
        EXPECT_FALSE(net->UpdateTrainsInfo()) << name;
        EXPECT_EQ(Chains(), chains) << name;
        // The queue still holds its own ball: a dropped snapshot must not touch the queues either.
        EXPECT_EQ(c->trainList[0], Queue({4})) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "snapshot is dropped")) << name;
        EXPECT_FALSE(net->notEndTurn) << name;
        EXPECT_EQ(duel->shootCounter(), 0) << name;
    }
}

TEST_F(NetDuel, AReceivedShotTargetsItsBallOrFallsBackToTheFrontOfThePreviousOne) {
    const Train& train = *tm->trains[0];
    const std::vector<Ball*> chain = train.GetWagonBalls();
    const int count = static_cast<int>(chain.size());
    ASSERT_GE(count, 3);
    // A shot is the road id, the ball type and the place in the chain where the sender's ball went
    // in.
    const auto shot = [](int road, int type, int index) {
        CP::Receive(ReplyBytes().Reply(CP::STEP_ENEMY_CODE).Byte(road).Byte(type).Int32(index).End());
    };
    EXPECT_FALSE(net->PrepareClickResult()) << "nothing received";

    struct Case {
        int index;
        Ball* target;
        Ball::FORCE_INSERT_SIDE side;
    };
    // BACK of ball 2 makes the new ball number 2. At index count there is no such ball, so the one
    // before it is taken with FRONT and the new ball becomes the last. At count + 1 and at -7
    // there is nothing to fall back on.
    const Case cases[] = {{2, chain[2], Ball::FORCE_INSERT_SIDE::BACK},
                          {count, chain[static_cast<size_t>(count - 1)], Ball::FORCE_INSERT_SIDE::FRONT},
                          {count + 1, nullptr, Ball::FORCE_INSERT_SIDE::NONE},
                          {-7, nullptr, Ball::FORCE_INSERT_SIDE::NONE}};
    for (const Case& k : cases) {
        shot(train.train_id, 2, k.index);
        // Set beforehand, so the check below shows that preparing a shot clears it.
        net->collapseEnd = true;
        const auto result = net->PrepareClickResult();
        ASSERT_TRUE(result) << k.index;
        EXPECT_EQ(result->target_ball.get(), k.target) << k.index;
        EXPECT_FALSE(net->collapseEnd);
        EXPECT_EQ(net->ballInfo, (NetworkDuel::BallInfo{k.index, train.train_id, 2}));
        if (k.target) {
            EXPECT_EQ(result->force_insert_side, k.side) << k.index;
            EXPECT_EQ(result->ball_type_to_fire, BallColor(2));
            EXPECT_EQ(result->weight, 1);
        } else {
            // A shot with no target still gives a result, but with a weight that marks it as
            // unusable.
            EXPECT_EQ(result->weight, -1000) << k.index;
        }
    }
    // A road that does not exist.
    shot(9, 1, 0);
    // The result exists here too, so callers must ask HasTarget and not only test the result
    // itself.
    EXPECT_FALSE(net->PrepareClickResult()->HasTarget());
}

// The opponent's turn: the shot received at `index` of the first chain is fired by the computer-opponent
// path; answers where the fired ball went in, or -1.
int ReplayedIndex(TrainManager& tm, int index) {
    DuelComponent* duel = DuelComponent::instance.get();
    // The opponent fires only in its own turn, so the player's turn is brought to its end first.
    if (duel->is_current_player) {
        duel->SetShootCounter(0);
        duel->OnTurnFinish();
    }
    const Train& train = *tm.trains[0];
    const std::vector<Ball*> chain = train.GetWagonBalls();
    // A colour unlike the neighbours of the place, so nothing collapses.
    int type = 0;
    const auto near = [&](int i) {
        return i >= 0 && i < static_cast<int>(chain.size()) &&
               static_cast<int>(chain[static_cast<size_t>(i)]->type) == type;
    };
    // The type is raised until none of the four balls around the place has it. Neighbours 0, 1, 1,
    // 3 give 2. Four balls can rule out four types at most, so the loop stops by 4. A match could
    // collapse, and the place would no longer be that of the shot.
    while (near(index - 2) || near(index - 1) || near(index) || near(index + 1))
        ++type;
    Rocket* enemy = RocketManager::instance()->GetRocket(false);
    // Both balls get the type, so the launcher has the right one ready whichever is current.
    enemy->UpdateBalls(Ball::Create(BallColor(type)), Ball::Create(BallColor(type)), false);
    Ball* inserted = nullptr;
    // The subscription has to stay in scope while the frames run, and its handler writes to a
    // local of this function.
    EventSubscription watch = LogicEvents::OnBallInserted.Add([&inserted](Ball* b) { inserted = b; });
    CP::Receive(ReplyBytes().Reply(CP::STEP_ENEMY_CODE).Byte(train.train_id).Byte(type).Int32(index).End());
    if (!GameRun::RunUntil([&] { return inserted != nullptr; }, 10)) return -1;
    int id = -1, at = -1;
    // Looked up as soon as the insertion is seen. A ball that went into another train also counts
    // as a miss.
    return tm.FindTrainAndIndex(inserted, id, at) && id == train.train_id ? at : -1;
}

TEST_F(NetDuel, AReplayedShotLandsWhereItWasSent) {
    ASSERT_FALSE(duel->ai.get() == nullptr);
    EXPECT_EQ(ReplayedIndex(*tm, 2), 2) << run.Problems();
    // The first shot must have settled before the chain is counted and the next one is sent.
    GameRun::RunUntil([this] { return net->collapseEnd; }, 5);
    // A place past the chain's last ball: the ball goes in front of the last one.
    const int count = static_cast<int>(tm->trains[0]->GetWagonBalls().size());
    // The count already includes the first inserted ball, so the new one lands just past the
    // present last index.
    EXPECT_EQ(ReplayedIndex(*tm, count), count) << run.Problems();
}

TEST_F(NetDuel, TheOpponentsLauncherSwapsToPresentTheReceivedType) {
    Rocket* enemy = RocketManager::instance()->GetRocket(false);
    // Both balls of the launcher must be loaded, since their types are read next.
    ASSERT_TRUE(LoadEnemyLauncher(*enemy));
    const BALL_TYPE first = enemy->cur_ball->type;
    const BALL_TYPE second = enemy->next_ball->type;
    // The fields are place, road and type; the shot is put straight into the list so that no frame
    // has to run.
    net->balls.push_back({0, tm->trains[0]->train_id, static_cast<uint8_t>(second)});
    net->PrepareClickResult();
    EXPECT_EQ(enemy->cur_ball->type, second);
    // A type on neither ball is only logged.
    const BALL_TYPE current = enemy->cur_ball->type;
    // Two types are ruled out, so the search ends at 2 at the latest.
    int other = 0;
    while (BallColor(other) == first || BallColor(other) == second)
        ++other;
    LogCapture log;
    net->balls.push_back({0, tm->trains[0]->train_id, static_cast<uint8_t>(other)});
    net->PrepareClickResult();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "PrepareClickResult secondBall wrong!!!"));
    // The swap comes before the second check, so the other ball is now current although it does
    // not fit either.
    EXPECT_NE(enemy->cur_ball->type, current) << "swapped once";
}

TEST_F(NetDuel, TheOpponentsStatisticsAreAppliedMirroredAndOurOwnAreSentInTheirOrder) {
    // After the first integer come life, powerup, reflect and shield for this side, the same four
    // for the sender, and the shot counter.
    CP::Receive(ReplyBytes()
                    .Reply(CP::STEP_ENEMY_END_CODE)
                    .Int32(0)
                    .Int32(11)
                    .Int32(12)
                    .Int32(13)
                    .Int32(14)
                    .Int32(21)
                    .Int32(22)
                    .Int32(23)
                    .Int32(24)
                    .Int32(3)
                    .End());
    // The numbers only wait in the list; OnStepFinish applies them when it is not the player's
    // turn.
    ASSERT_EQ(net->gamersInfo.size(), 1u);
    net->is_player = false;
    net->collapseEnd = false;
    // Any real position will do: the step end must replace it with the empty marker.
    c->rocketPosX = 0.5f;
    net->OnStepFinish();
    const RPGParams& own = duel->system->player.rpg_params;
    const RPGParams& other = duel->system->enemy.rpg_params;
    // The sender's opponent is this side.
    EXPECT_EQ((std::vector<int>{own.life, own.powerup, own.reflect, own.shield}),
              (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ((std::vector<int>{other.life, other.powerup, other.reflect, other.shield}),
              (std::vector<int>{21, 22, 23, 24}));
    EXPECT_EQ(duel->shootCounter(), 3);
    EXPECT_TRUE(net->collapseEnd);
    EXPECT_FALSE(c->ballProcessed);
    EXPECT_EQ(c->rocketPosX, Connector::EMPTY_ROCKET_POS);
    // Finishing the opponent's step applies what was received and answers nothing.
    EXPECT_TRUE(sent.empty());

    // This side's step end sends the opponent's numbers first, then its own and the shot counter.
    net->is_player = true;
    Rocket* player = RocketManager::instance()->GetRocket(true);
    player->canFire = false;
    // The same call takes the other path now that it is the player's step: it sends the numbers
    // and lets the launcher fire again.
    net->OnStepFinish();
    EXPECT_TRUE(player->canFire);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, Connector::STEP_GAMER_END);
    Bytes expected;
    // The receiver reads the first four as its own, which is why the opponent's 21 to 24 lead.
    for (int v : {21, 22, 23, 24, 11, 12, 13, 14, 3})
        PutInt(expected, v);
    EXPECT_EQ(sent[0].second, expected);
}

TEST_F(NetDuel, TurnChangesAndLocalShotsSendTheirRequests) {
    net->OnChangePlayer(true);
    EXPECT_TRUE(sent.empty()) << "an unchanged side sends nothing";
    net->notEndTurn = false;
    c->trainList.assign(2, Queue({3}));
    LogicEvents::OnChangePlayer.Raise(false);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, Connector::END_TURN);
    // The turn end carries the roads as they stand, both queues and two empty launcher blocks.
    EXPECT_EQ(sent[0].second, Snapshot(Chains(), {{3}, {3}}, {}, {}));
    // Stays set until a snapshot arrives, as UpdateTrainsInfo clears it.
    EXPECT_TRUE(net->notEndTurn);
    EXPECT_FALSE(net->is_player);

    // The opponent's inserted ball sends nothing.
    Ball* ball = tm->trains[1]->GetWagonBalls()[1];
    net->collapseEnd = true;
    LogicEvents::OnBallInserted.Raise(ball);
    EXPECT_FALSE(net->collapseEnd);
    EXPECT_EQ(sent.size(), 1u);

    Rocket* player = RocketManager::instance()->GetRocket(true);
    player->canFire = false;
    LogicEvents::OnChangePlayer.Raise(true);
    // Getting the turn back frees the launcher but sends nothing; only giving it away does.
    EXPECT_TRUE(player->canFire);
    EXPECT_EQ(sent.size(), 1u);
    LogicEvents::OnBallInserted.Raise(ball);
    // The launcher is held after the player's shot until the step has finished.
    EXPECT_FALSE(player->canFire);
    ASSERT_EQ(sent.size(), 2u);
    // Same order as a received shot: road, type, then the four-byte place.
    Bytes shot{static_cast<uint8_t>(tm->trains[1]->train_id), static_cast<uint8_t>(ball->type)};
    PutInt(shot, 1);
    EXPECT_EQ(sent[1], std::make_pair(Connector::STEP_GAMER, shot));
    // Released, the duel listens no more.
    net->Release();
    LogicEvents::OnChangePlayer.Raise(false);
    EXPECT_EQ(sent.size(), 2u);
}

} // namespace
} // namespace bd
