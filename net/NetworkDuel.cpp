/*
 * Keeps two players' duels in step and works out rating and network lives. In a game against a
 * person, LogicEvents report inserted balls and turn changes; the local player's shots, stats and
 * turn-end snapshot go out through Connector and requestSink. The opponent's shots and stats wait
 * in balls and gamersInfo and are taken from the front, while collapseEnd tells whether a shot is
 * still being played out. WaitCollapseEnd applies the snapshot in trainsInfo once both the queue
 * and the shot are done. Lives are not stored as a count but derived from one time in the profile.
 */
#include "net/NetworkDuel.h"

#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "engine/codec/BigEndian.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "net/Connector.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "road/TrainSpawnParams.h"
#include "road/Wagon.h"
#include "road/WagonSpawner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace bd {

namespace {

uint8_t TypeByte(BALL_TYPE type) {
    return static_cast<uint8_t>(static_cast<int>(type));
}

// Appends four bytes, highest first, the form SnapshotReader::Count reads back.
void PutInt32(std::vector<uint8_t>& out, int32_t n) {
    const std::array<uint8_t, 4> bytes = BigEndian::WriteInt32(n);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Writes a count and then one byte per ball, the block layout that SnapshotReader::Block expects.
void PutQueue(std::vector<uint8_t>& out, const std::deque<BALL_TYPE>& queue) {
    PutInt32(out, static_cast<int32_t>(queue.size()));
    for (BALL_TYPE t : queue)
        out.push_back(TypeByte(t));
}

// Returns a copy of the pointer list. Its order is the road numbering used for trainList and for
// the blocks of the snapshot. Without a manager it is empty, and the payloads then state 0 roads.
std::vector<Train*> LocalTrains() {
    const TrainManager* tm = TrainManager::instance.get();
    return tm ? tm->trains : std::vector<Train*>{};
}

Rocket* RocketOf(bool is_player) {
    return RocketManager::IsInstanced() ? RocketManager::instance()->GetRocket(is_player) : nullptr;
}

// A new colour for road `road`: its spawner's generator while it has one, else a colour of the road's mask.
BALL_TYPE GenerateRoadBall(const Train& train) {
    const Railroad* road = train.GetRoad();
    const WagonSpawner* spawner = road ? road->GetSpawner() : nullptr;
    if (spawner && spawner->ball_generator) {
        const BALL_TYPE t = spawner->ball_generator->GenerateBallType();
        // A generator may give a type that is no common colour; such a result is passed over and
        // the colour is drawn from the mask instead.
        if (Ball::IsCommonColor(t)) return t;
    }
    std::vector<int> colours;
    const int32_t mask = road ? road->GetBallsMask() : 0;
    // Bit i of the mask allows colour i: a mask of 5 leaves colours 0 and 2 to choose from. An
    // empty mask allows any colour.
    for (int i = 0; i < kBallColorCount; ++i)
        if (mask & (1 << i)) colours.push_back(i);
    if (colours.empty()) return BallColor(Random::Range(0, kBallColorCount));
    return BallColor(colours[static_cast<size_t>(Random::Range(0, static_cast<int>(colours.size())))]);
}

// Falls back to a random colour when there is no launcher or its generator gives no common colour,
// so the result can always be sent as a colour.
BALL_TYPE GenerateRocketBall(Rocket* rocket) {
    const BALL_TYPE t = rocket ? rocket->ball_generator.NextBall() : BALL_TYPE::NONE;
    return Ball::IsCommonColor(t) ? t : BallColor(Random::Range(0, kBallColorCount));
}

// Reads a snapshot without changing anything.
class SnapshotReader final {
public:
    explicit SnapshotReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    // The next count, or none past the end or out of [0, cap].
    std::optional<int> Count(int cap) {
        // Tests the count before moving on, so a refused count leaves the position unchanged.
        const std::optional<int32_t> n = BigEndian::ReadInt32(bytes_, pos_);
        if (!n || *n < 0 || *n > cap) return std::nullopt;
        pos_ += 4;
        return *n;
    }
    // The next `n` ball types, or none past the end or with a type that is not a colour.
    std::optional<std::span<const uint8_t>> Types(int n) {
        // The subtraction is unsigned and relies on pos_ never passing the end. That holds because
        // pos_ moves only over bytes already found present, and because ReadSnapshot refuses empty
        // input before making a reader.
        if (bytes_.size() - pos_ < static_cast<size_t>(n)) return std::nullopt;
        const std::span<const uint8_t> types = bytes_.subspan(pos_, static_cast<size_t>(n));
        // The bytes later become colours through BallColor without another test, so a value
        // outside the colours is refused here.
        if (!std::all_of(types.begin(), types.end(), [](uint8_t t) { return t < kBallColorCount; }))
            return std::nullopt;
        pos_ += static_cast<size_t>(n);
        return types;
    }
    std::optional<std::span<const uint8_t>> Block(int cap) {
        const std::optional<int> n = Count(cap);
        return n ? Types(*n) : std::nullopt;
    }

private:
    std::span<const uint8_t> bytes_;
    // Starts at 1 because byte 0 is the road count, which ReadSnapshot reads itself.
    size_t pos_ = 1;
};

// The spans point into the bytes given to ReadSnapshot and own nothing, so those bytes must stay
// unchanged while a Snapshot is in use.
struct Snapshot {
    std::vector<std::span<const uint8_t>> chains;
    std::vector<std::span<const uint8_t>> queues;
    std::span<const uint8_t> playerQueue;
    std::span<const uint8_t> enemyQueue;
};

// The whole snapshot checked against `trains` local trains; none with the reason for a bad one.
std::optional<Snapshot> ReadSnapshot(std::span<const uint8_t> bytes, size_t trains, std::string& why) {
    if (bytes.empty()) {
        why = "empty";
        return std::nullopt;
    }
    // The layout is one byte of roads, a chain block per road, a queue block per road, then the
    // sender's own and its opponent's launcher queues. One road with 3 balls, an empty queue and
    // two launcher queues of 2 takes 1 + 7 + 4 + 6 + 6 = 24 bytes. Fewer roads than local trains
    // is accepted; more is refused, since UpdateTrainsInfo indexes its trains by road.
    const size_t roads = bytes[0];
    if (roads > trains) {
        why = std::to_string(roads) + " roads for " + std::to_string(trains) + " trains";
        return std::nullopt;
    }
    SnapshotReader r(bytes);
    Snapshot s;
    // A ball takes one byte, so no queue can hold more balls than the snapshot has bytes.
    const int cap = static_cast<int>(bytes.size());
    for (size_t i = 0; i < roads; ++i) {
        const auto chain = r.Block(NetworkDuel::MAX_SNAPSHOT_CHAIN);
        if (!chain) {
            why = "chain " + std::to_string(i) + " is too long, runs past the end or holds a bad type";
            return std::nullopt;
        }
        s.chains.push_back(*chain);
    }
    for (size_t i = 0; i < roads; ++i) {
        const auto queue = r.Block(cap);
        if (!queue) {
            why = "queue " + std::to_string(i) + " runs past the end or holds a bad type";
            return std::nullopt;
        }
        s.queues.push_back(*queue);
    }
    const auto player = r.Block(cap);
    // Read only after the player's block succeeded, because the reader's position is meaningful
    // just then.
    const auto enemy = player ? r.Block(cap) : std::nullopt;
    if (!player || !enemy) {
        why = "a launcher queue runs past the end or holds a bad type";
        return std::nullopt;
    }
    s.playerQueue = *player;
    s.enemyQueue = *enemy;
    return s;
}

void Refill(std::deque<BALL_TYPE>& queue, std::span<const uint8_t> types) {
    queue.clear();
    for (uint8_t t : types)
        queue.push_back(BallColor(t));
}

// A new ball of `type` in `wagon`, of train `trainId`, placed on the wagon's road.
void PutNewBall(Wagon& wagon, BALL_TYPE type, int trainId, const Railroad* road) {
    Ball* ball = Ball::Create(type);
    // Without a ball the wagon keeps what it held.
    if (!ball) return;
    ball->parent_id = trainId;
    if (BallManager* manager = BallManager::instance.get())
        ball->transform().SetParent(&manager->transform());
    wagon.SetBall(ball);
    // A null road skips the placing, for a caller that positions the ball itself.
    if (road) wagon.UpdateBallPos(*road, false);
}

} // namespace

NetworkDuel* NetworkDuel::instance() {
    static NetworkDuel duel;
    return &duel;
}

// Hands a request to the sink if one is set; with none, the request goes no further from here.
void NetworkDuel::Send(uint8_t request, std::span<const uint8_t> body) {
    if (requestSink) requestSink(request, body);
}

// --- Ball supply ------------------------------------------------------------------------------

std::vector<uint8_t> NetworkDuel::BallSupplyPayload(bool join, bool genTrainBalls, bool genRocketBalls) {
    // Building the payload also appends the new balls to Connector's queues, so the bytes and the
    // queues describe the same balls. The random draws make a second call give different balls and
    // lengthen the queues again.
    Connector* c = Connector::instance();
    std::vector<uint8_t> out;
    const std::vector<Train*> trains = LocalTrains();
    if (genTrainBalls) {
        out.push_back(static_cast<uint8_t>(trains.size() & 0xFF));
        // Gives each train a queue to index; existing queues keep their contents.
        if (c->trainList.size() < trains.size()) c->trainList.resize(trains.size());
        for (size_t r = 0; r < trains.size(); ++r) {
            std::deque<BALL_TYPE>& queue = c->trainList[r];
            // A road with enough balls in stock sends a block of length 0, which keeps the
            // following blocks in road order.
            if (static_cast<int>(queue.size()) >= Connector::MIN_TRAIN_COUNT) {
                out.push_back(0);
                continue;
            }
            const Train& train = *trains[r];
            out.push_back(static_cast<uint8_t>(Connector::BALL_TRAIN_GEN_COUNT));
            int count = Connector::BALL_TRAIN_GEN_COUNT;
            if (join) {
                // The chain's balls, last first; a long chain fills the whole block.
                const std::vector<Ball*> chain = train.GetWagonBalls();
                const int sent = std::min(static_cast<int>(chain.size()), Connector::BALL_TRAIN_GEN_COUNT);
                for (int i = 0; i < sent; ++i)
                    out.push_back(TypeByte(chain[chain.size() - 1 - static_cast<size_t>(i)]->type));
                // Balls already on the road take up part of the block but do not enter the queue.
                // With a block of 40 and a chain of 30, 30 chain balls are sent and 10 new ones
                // are made, sent and queued.
                count -= sent;
            }
            for (int i = 0; i < count; ++i) {
                const BALL_TYPE t = GenerateRoadBall(train);
                queue.push_back(t);
                out.push_back(TypeByte(t));
            }
        }
    } else {
        // A zero road count stands for the train part when no train balls are wanted.
        out.push_back(0);
    }
    if (genRocketBalls) {
        const auto block = [&out](Rocket* rocket, std::deque<BALL_TYPE>& queue) {
            out.push_back(static_cast<uint8_t>(Connector::BALL_ROCKET_GEN_COUNT));
            for (int i = 0; i < Connector::BALL_ROCKET_GEN_COUNT; ++i) {
                const BALL_TYPE t = GenerateRocketBall(rocket);
                queue.push_back(t);
                out.push_back(TypeByte(t));
            }
        };
        // The opponent's launcher comes first here, while PrepareTrainsInfo writes the local
        // player's first.
        block(RocketOf(false), c->rocketEnemyQueue);
        block(RocketOf(true), c->rocketPlayerQueue);
    } else {
        // Two empty blocks, one per launcher, keep the layout the same.
        out.push_back(0);
        out.push_back(0);
    }
    return out;
}

// Builds the supply once and gives the same bytes to both Connector and the sink; two builds would
// describe different balls.
void NetworkDuel::PrepareBallInfo(bool join, bool genTrainBalls, bool genRocketBalls) {
    const std::vector<uint8_t> supply = BallSupplyPayload(join, genTrainBalls, genRocketBalls);
    Connector::instance()->SendBallInfo(supply);
    Send(Connector::SEND_BALL_INFO, supply);
}

// --- Turn state -------------------------------------------------------------------------------

void NetworkDuel::Init() {
    Connector* c = Connector::instance();
    // A bot game gets no subscriptions, so its shots and turn changes do not reach the sending
    // code below. The subscriptions last until Release resets them.
    if (!c->botGame) {
        changePlayerSub_ = LogicEvents::OnChangePlayer.Add([this](bool player) { OnChangePlayer(player); });
        ballInsertedSub_ = LogicEvents::OnBallInserted.Add([this](Ball* ball) { OnBallInserted(ball); });
        connector = c;
        balls.clear();
        gamersInfo.clear();
    }
    notEndTurn = true;
}

// Drops the subscriptions first, then the queued opponent data. collapseEnd goes back to true and
// balls is empty, so a WaitCollapseEnd still running would stop waiting.
void NetworkDuel::Release() {
    changePlayerSub_.Reset();
    ballInsertedSub_.Reset();
    balls.clear();
    gamersInfo.clear();
    chatPlayerMessageIndex = -1;
    chatEnemyMessageIndex = -1;
    collapseEnd = true;
    notEndTurn = true;
}

void NetworkDuel::OnBallInserted(Ball* ball) {
    // Set for either side's shot, before the turn test, so that WaitCollapseEnd holds back until
    // OnStepFinish.
    collapseEnd = false;
    if (!is_player) return;
    // The launcher stays locked until OnStepFinish or the next turn start unlocks it, even when
    // the ball is not found below.
    if (Rocket* player = RocketOf(true)) player->canFire = false;
    int train = -1, index = -1;
    const TrainManager* tm = TrainManager::instance.get();
    if (!ball || !tm || !tm->FindTrainAndIndex(ball, train, index)) {
        Log::Warning("NetworkDuel: an inserted ball is in no chain; the shot is not sent");
        return;
    }
    Connector::instance()->StepGamer(train, index, ball->type);
    // The body is 6 bytes: train, type, then the index in four bytes. Train 0, type 2 and index 5
    // give 0, 2, 0, 0, 0, 5.
    std::vector<uint8_t> body{static_cast<uint8_t>(train), TypeByte(ball->type)};
    PutInt32(body, index);
    Send(Connector::STEP_GAMER, body);
}

void NetworkDuel::OnChangePlayer(bool player) {
    // A repeated report of the same side is ignored, so a turn's end sends its snapshot once.
    if (player == is_player) return;
    is_player = player;
    if (player) {
        if (Rocket* local = RocketOf(true)) local->canFire = true;
    } else {
        // The local turn has just ended: the whole board goes out so that the other side can match
        // its own to it.
        const std::vector<uint8_t> snapshot = PrepareTrainsInfo();
        Connector::instance()->SendEndTurn(snapshot);
        Send(Connector::END_TURN, snapshot);
    }
    notEndTurn = true;
}

std::optional<BestBallFinder::Result> NetworkDuel::PrepareClickResult() {
    // Takes one shot of the opponent from the queue; with none waiting, nothing is changed.
    if (balls.empty()) return std::nullopt;
    ballInfo = balls.front();
    balls.pop_front();
    const TrainManager* tm = TrainManager::instance.get();
    Ball* target = tm ? tm->FindBall(ballInfo.trainId, ballInfo.ballIndex) : nullptr;
    Ball::FORCE_INSERT_SIDE side = Ball::FORCE_INSERT_SIDE::BACK;
    if (!target) {
        // No ball at the index means the new one goes past the chain's end, so it is attached to
        // the front of the ball before. In a chain of 10, index 4 targets ball 4 from the back,
        // while index 10 finds nothing and targets ball 9 from the front.
        target = tm ? tm->FindBall(ballInfo.trainId, ballInfo.ballIndex - 1) : nullptr;
        side = Ball::FORCE_INSERT_SIDE::FRONT;
    }
    const BALL_TYPE type = BallColor(ballInfo.typeIndex);
    BestBallFinder::Result result;
    // With no target the result stays default-made, but the shot has still been taken from the
    // queue.
    if (target) {
        BestBallFinder::BallPtr ptr;
        ptr.ball = BallRef(target);
        ptr.is_avaliabale = true;
        ptr.is_visible = true;
        result = BestBallFinder::Result(type, 1, &ptr);
        // The pointer given to the constructor refers to the local `ptr`, which ends with this
        // block, so it must not leave with the result.
        result.target_ball_ptr = nullptr;
        result.force_insert_side = side;
    }
    collapseEnd = false;
    if (Rocket* enemy = RocketOf(false)) {
        // Reads the launcher afresh at each call, since the swap changes the current ball.
        const auto current = [enemy] { return enemy->cur_ball ? enemy->cur_ball->type : BALL_TYPE::NONE; };
        // The opponent may have fired its second ball; one swap brings that to the front. If the
        // colour still differs, the shot goes ahead and the mismatch is just logged.
        if (current() != type) enemy->SwapBallsForNet();
        if (current() != type) Log::Info("PrepareClickResult secondBall wrong!!!");
    }
    return result;
}

// Ends a shot. On the local turn the launcher is unlocked and the resulting stats go out; on the
// opponent's turn its stats are applied here.
void NetworkDuel::OnStepFinish() {
    Connector* c = Connector::instance();
    c->ballProcessed = false;
    c->rocketPosX = Connector::EMPTY_ROCKET_POS;
    if (is_player) {
        if (Rocket* local = RocketOf(true)) local->canFire = true;
        const std::vector<uint8_t> stats = PrepareGamersInfo();
        c->StepGamerEnd();
        Send(Connector::STEP_GAMER_END, stats);
    } else {
        UpdateGamerInfo();
    }
    // Set last, after the stats are handled, because it releases WaitCollapseEnd.
    collapseEnd = true;
}

void NetworkDuel::UpdateGamerInfo() {
    if (gamersInfo.empty()) return;
    const GamersInfo info = gamersInfo.front();
    // The entry is used up even when no duel exists to take it, so the queue does not fall behind
    // the shots.
    gamersInfo.pop_front();
    DuelComponent* duel = DuelComponent::instance.get();
    if (!duel || !duel->system) return;
    RPGParams& local = duel->system->player.rpg_params;
    RPGParams& other = duel->system->enemy.rpg_params;
    // The stats are seen from the sender's side: its enemy is the local player here, so the two
    // sets are crossed over.
    local.life = info.enemyLife;
    local.powerup = info.enemyPowerup;
    local.reflect = info.enemyReflect;
    local.shield = info.enemyShield;
    other.life = info.playerLife;
    other.powerup = info.playerPowerup;
    other.reflect = info.playerReflect;
    other.shield = info.playerShield;
    // On the local turn the counter is the local game's own, and the received one is left out.
    if (!is_player) duel->SetShootCounter(info.shootCounter);
    duel->NeedUpdateGUI();
}

std::vector<uint8_t> NetworkDuel::PrepareGamersInfo() const {
    std::vector<uint8_t> out;
    const DuelComponent* duel = DuelComponent::instance.get();
    const RPGParams none;
    const RPGParams& local = duel && duel->system ? duel->system->player.rpg_params : none;
    const RPGParams& other = duel && duel->system ? duel->system->enemy.rpg_params : none;
    // Opponent first, then local player, four values each, followed by the shot counter: 9 values,
    // 36 bytes. Without a duel, default stats and a counter of 0 keep that length.
    for (const RPGParams* p : {&other, &local}) {
        PutInt32(out, p->life);
        PutInt32(out, p->powerup);
        PutInt32(out, p->reflect);
        PutInt32(out, p->shield);
    }
    PutInt32(out, duel ? duel->shootCounter() : 0);
    return out;
}

// --- Turn-end snapshot -------------------------------------------------------------------------

std::vector<uint8_t> NetworkDuel::PrepareTrainsInfo() const {
    // Writes the layout ReadSnapshot checks. Chains go in the order of GetWagonBalls, the same
    // order in which the receiver compares them.
    const Connector* c = Connector::instance();
    const std::vector<Train*> trains = LocalTrains();
    std::vector<uint8_t> out{static_cast<uint8_t>(trains.size() & 0xFF)};
    for (const Train* train : trains) {
        const std::vector<Ball*> chain = train->GetWagonBalls();
        PutInt32(out, static_cast<int32_t>(chain.size()));
        for (const Ball* ball : chain)
            out.push_back(TypeByte(ball->type));
    }
    // A road with no queue yet still writes an empty block, as the reader expects one queue per
    // road.
    for (size_t r = 0; r < trains.size(); ++r)
        PutQueue(out, r < c->trainList.size() ? c->trainList[r] : std::deque<BALL_TYPE>{});
    PutQueue(out, c->rocketPlayerQueue);
    PutQueue(out, c->rocketEnemyQueue);
    return out;
}

Routine NetworkDuel::WaitCollapseEnd() {
    // Looks again each frame until the current shot is played out and no received shot is left;
    // changing the chains earlier would shift the indices those shots refer to.
    while (!collapseEnd || !balls.empty())
        co_await NextFrame{};
    // The stats must come first: they may set the shot counter, which UpdateTrainsInfo then puts
    // back to 0.
    UpdateGamerInfo();
    UpdateTrainsInfo();
}

bool NetworkDuel::UpdateTrainsInfo() {
    const std::vector<Train*> trains = LocalTrains();
    std::string why;
    // The snapshot is checked in full before anything is touched, so a bad one cannot leave the
    // chains half changed.
    const std::optional<Snapshot> snapshot = ReadSnapshot(trainsInfo, trains.size(), why);
    if (snapshot) {
        bool changed = false;
        for (size_t r = 0; r < snapshot->chains.size(); ++r) {
            Train& train = *trains[r];
            const std::span<const uint8_t> sent = snapshot->chains[r];
            const int n = static_cast<int>(sent.size());
            const int have = static_cast<int>(train.GetWagonBalls().size());
            if (have < n) {
                // Chains are evened out at the front. With 5 balls here and 7 sent, two wagons are
                // added; with 7 here and 5 sent, two are removed. The added balls get colour 0 for
                // now and are corrected by the comparison below.
                for (int k = have; k < n; ++k) {
                    auto wagon = std::make_unique<Wagon>();
                    PutNewBall(*wagon, BallColor(0), train.train_id, nullptr);
                    // PutNewBall was given no road, so the wagon is placed at the path's position
                    // 0 here, and ArrangeWagons then spaces the chain.
                    if (const Railroad* road = train.GetRoad()) wagon->SetBallPos(road->graph_path, 0, false);
                    train.AddFrontWagon(std::move(wagon));
                }
                train.ArrangeWagons();
                changed = true;
            } else if (have > n) {
                train.RemoveFrontWagons(have - n);
                changed = true;
            }
            // Fetched again because the wagons may have changed since the length was taken.
            const std::vector<Ball*> chain = train.GetWagonBalls();
            for (int i = 0; i < n && i < static_cast<int>(chain.size()); ++i) {
                const BALL_TYPE type = BallColor(sent[static_cast<size_t>(i)]);
                Ball* old = chain[static_cast<size_t>(i)];
                // A ball that already matches is kept; a differing one is replaced by a new ball
                // in the same wagon under the same train id.
                if (old->type == type) continue;
                if (Wagon* wagon = train.FindWagon(old))
                    PutNewBall(*wagon, type, old->parent_id, train.GetRoad());
                changed = true;
            }
        }
        // The supply queues are overwritten just when a chain differed; if all chains matched, the
        // local queues are kept.
        if (changed) {
            Connector* c = Connector::instance();
            if (c->trainList.size() < snapshot->queues.size()) c->trainList.resize(snapshot->queues.size());
            for (size_t r = 0; r < snapshot->queues.size(); ++r)
                Refill(c->trainList[r], snapshot->queues[r]);
            // The sender's own launcher is the opponent's here.
            Refill(c->rocketEnemyQueue, snapshot->playerQueue);
            Refill(c->rocketPlayerQueue, snapshot->enemyQueue);
        }
    } else {
        Log::Warning("NetworkDuel: the turn-end snapshot is dropped: " + why);
    }
    // Runs for a dropped snapshot too, so bad data cannot hold up the change of turn. The return
    // value tells the two cases apart.
    notEndTurn = false;
    if (DuelComponent* duel = DuelComponent::instance.get()) {
        duel->SetShootCounter(0);
        duel->old_wait_scene = true;
    }
    return snapshot.has_value();
}

// --- Rating and lives --------------------------------------------------------------------------

int NetworkDuel::calcMinScore(int rating) {
    const int64_t inc = GamePrefs::instance()->NET_SCORE_INC;
    // Going up one level costs 100 points at first and NET_SCORE_INC more each time after. With an
    // increment of 20 the base is 90: rating 2 needs 90 + 10 = 100 and rating 3 needs 180 + 40 =
    // 220. Rating 1 and below give 0.
    const int64_t base = 100 - inc / 2;
    // Far beyond any int score either way.
    const int64_t r = std::clamp<int64_t>(int64_t{rating} - 1, -(1 << 20), 1 << 20);
    const int64_t score = base * r + (r * r * inc) / 2;
    return static_cast<int>(std::clamp<int64_t>(score, 0, std::numeric_limits<int>::max()));
}

int NetworkDuel::calcRating(int score) {
    const int inc = GamePrefs::instance()->NET_SCORE_INC;
    const int half = inc / 2;
    const int64_t base = 100 - half;
    // Solves calcMinScore's quadratic for the rating. With an increment of 20, a score of 100
    // gives w = 8100 + 4000 = 12100 with root 110, so x = 20 / 20 + 0.5 = 1.5, which rounds to
    // rating 2. A score of 99 gives about 1.49 and stays at 1.
    const int64_t w = base * base + (int64_t{4} * inc * score) / 2;
    const float x =
        (std::sqrt(static_cast<float>(w)) - 100 + static_cast<float>(half)) / static_cast<float>(inc) + 0.5f;
    // A negative score gives no root, a zero growth no finite level.
    if (!std::isfinite(x)) return 1;
    const float rounded = std::round(x);
    if (rounded <= 1) return 1;
    // Limits the value before the cast, as converting a float beyond the int range is undefined.
    return rounded >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(rounded);
}

namespace {

using Minutes = std::chrono::duration<float, std::ratio<60>>;

// The length of `periods` life restorations; a negative restore time counts as 0.
FileTicks RestorePeriods(int64_t periods, int restoreMinutes) {
    return std::chrono::duration_cast<FileTicks>(std::chrono::minutes(periods * std::max(restoreMinutes, 0)));
}

} // namespace

// netLastTime is the moment when all lives are back, and the count follows from the time left.
// With 5 lives, 30 minutes each and 45 minutes left, 45 / 30 = 1.5 rounds up to 2 missing, leaving
// 3.
int NetworkDuel::GetCurLifesCount() {
    Profile* p = Profile::current.get();
    if (!p) return 0;
    const int max = std::max(ShopDB::NET_MAX_LIFES(), 0);
    const int restore = ShopDB::NET_LIFE_RESTORE_TIME();
    const Timestamp now = GameManager::Now();
    // A restore time of 0 or less restores at once.
    if (p->netLastTime < now || restore <= 0) return max;
    const float left = Minutes(p->netLastTime - now).count();
    int missing = static_cast<int>(std::ceil(left / static_cast<float>(restore)));
    // More time than all lives need is cut to the full wait, 150 minutes in that example, and a
    // save is requested. Asking for the count can therefore change the profile.
    if (missing > max) {
        p->netLastTime = now + RestorePeriods(max, restore);
        if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
        missing = max;
    }
    return max - missing;
}

FileTicks NetworkDuel::GetTimeToNextLife() const {
    const Profile* p = Profile::current.get();
    const int restore = ShopDB::NET_LIFE_RESTORE_TIME();
    const Timestamp now = GameManager::Now();
    // The restore time test also keeps the remainder below from dividing by a zero period.
    if (!p || p->netLastTime < now || restore <= 0) return FileTicks::zero();
    // The remainder is the part of the current period still to run: 45 minutes left with 30 per
    // life gives 15.
    return (p->netLastTime - now) % RestorePeriods(1, restore);
}

void NetworkDuel::ApplyLostLife() {
    Profile* p = Profile::current.get();
    if (!p) return;
    const Timestamp now = GameManager::Now();
    // A time in the past means full lives. Counting from it would shorten the wait or lose the
    // penalty, so the new period starts from now.
    if (p->netLastTime < now) p->netLastTime = now;
    p->netLastTime += RestorePeriods(1, ShopDB::NET_LIFE_RESTORE_TIME());
    GameManager::SaveProfile();
    GameManager::OnUpdateLifeMoney();
}

void NetworkDuel::ApplyReturnLife() {
    Profile* p = Profile::current.get();
    if (!p) return;
    const Timestamp now = GameManager::Now();
    // Starts from now at the earliest, then goes back one period: 45 minutes left become 15, so 2
    // missing lives become 1. With full lives the time ends up in the past, which still reads as
    // full.
    if (p->netLastTime < now) p->netLastTime = now;
    p->netLastTime -= RestorePeriods(1, ShopDB::NET_LIFE_RESTORE_TIME());
    GameManager::SaveProfile();
    GameManager::OnUpdateLifeMoney();
}

} // namespace bd
