/*
 * Runs a road level from creation to release. OnLevelLoaded prepares the scene and calls
 * BuildSystems, which sets up the balls at once or, in a network game, leaves that to
 * WaitNetworkOpponent. InitAfterWating then fills ball_manager, through which the intro, the frame
 * update and the end sequence reach the trains. Chain events arrive through subscriptions that
 * last until OnRelease and turn into progress or a result. While sequences_in_progress is set,
 * OnUpdate does nothing beyond the network check.
 */
#include "level/KobkobLevel.h"

#include "duel/DuelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/LevelObject_FireFromHole.h"
#include "level/LevelObject_ShowRoad.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/SFXManager.h"
#include "map/hud/StarsProgress.h"
#include "net/Connector.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/Bonus.h"
#include "road/Railroad.h"
#include "road/SpawnManager.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace bd {

// Taken in OnCreate and given back in OnRelease, which clears it only if it still refers to the
// level being released.
Ref<KobkobLevel> KobkobLevel::instance;

KobkobLevel::KobkobLevel() = default;
KobkobLevel::~KobkobLevel() = default;

// --- Creation and loading --------------------------------------------------------------------

void KobkobLevel::OnCreate() {
    BaseLevel::OnCreate();
    // A second level leaves the reference with the first one and skips the network window below;
    // its base creation has already run by then.
    if (KobkobLevel* current = instance.get(); current && current != this) {
        Log::Error("Dublicating KobkobLevel!", this);
        return;
    }
    instance = this;
    if (GameManager::IsActiveNetGame() && !Connector::instance()->gameCreator) {
        // The waiting window of the side that joined; only a registered template can be made.
        constexpr const char* kWaitingWindow = "Net/Gui_NetGameWating";
        // A missing template is only logged, so the level goes on loading without the window.
        if (!Resources::Instantiate(kWaitingWindow))
            Log::Error(std::string("Cannot instantiate Resource: ") + kWaitingWindow, this);
    }
}

void KobkobLevel::OnCalcPlayZone() {
    BaseLevel::OnCalcPlayZone();
    // x is measured from the screen's centre, so -W / 2 is the left edge and k turns native units
    // into world units. Only x and width are set here.
    const float W = AspectKeeper::actualNativeSize.x;
    const float k = AspectKeeper::nativeToWorld.x;
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->IsWide()) {
        const float x = (wideUshiWidth - W / 2) * k;
        // With W = 1280, a strip of 240 and k = 1, x is 240 - 640 = -400 and the width 800, which
        // leaves 240 free on both sides. The doubling works because the zone is symmetric about
        // zero.
        playZoneRect.x = x;
        playZoneRect.width = -2 * x;
    } else {
        // With W = 1024, a strip of 240 and k = 1, x is -272 and the width 784, so the zone ends
        // at 512, the right screen edge.
        playZoneRect.x = (quadUchoWidth - W / 2) * k;
        playZoneRect.width = (W - quadUchoWidth) * k;
    }
}

void KobkobLevel::OnLevelLoaded() {
    // Mirroring comes before BuildSystems, so the road length is asked for and the balls are set
    // up on a scene that is already flipped.
    if (GameManager::IsActiveNetGame() && !Connector::instance()->firstStep) MirrorForNetwork();

    RocketManager* manager = rocketManager.get();
    // A new manager is added only when the object has no such component and rocketManager refers
    // to none.
    if (!GetComponent<RocketManager>() && !manager) manager = gameObject()->AddComponent<RocketManager>();
    if (manager) rocketManager = manager;
    // The launcher stays off during loading; IntroSequences and OnLevelStartPlay switch it on
    // again.
    if (Rocket* current = Rocket::current.get()) current->SetDisabled(true);

    try {
        BuildSystems();
    } catch (...) {
        // A failed build, such as a scene without a BallManager, switches the level's object off
        // before the same exception goes on to the caller.
        gameObject()->SetActive(false);
        throw;
    }
}

void KobkobLevel::MirrorForNetwork() {
    // Negating the scale reflects the object and its children about its own origin, so a child at
    // local y 3 appears where y -3 was.
    auto flipScaleY = [](GameObject* go) {
        Vec3 s = go->transform().localScale();
        s.y = -s.y;
        go->transform().SetLocalScale(s);
    };
    if (GameObject* graph = World::Find("Graph"))
        flipScaleY(graph);
    else
        Log::Error("KobkobLevel: no \"Graph\" object to mirror for the network game", this);
    // These two objects are optional: a scene without them is mirrored with no message, unlike one
    // without "Graph".
    for (const char* name : {"GroundBack", "Cave"})
        if (GameObject* go = World::Find(name)) flipScaleY(go);
    // Heads are moved and turned instead of being scaled by -1, so their pictures are not
    // themselves reflected.
    for (GameObject* head : World::FindGameObjectsWithTag("Head")) {
        Vec3 p = head->transform().localPosition();
        p.y = -p.y;
        head->transform().SetLocalPosition(p);
        // For a turn about z alone, the quaternion's z is the sine of half the angle, so changing
        // its sign reverses the turn: 30 degrees become -30.
        Quat q = head->transform().rotation();
        q.z = -q.z;
        head->transform().SetRotation(q);
    }
}

void KobkobLevel::BuildSystems() {
    DuelComponent* duel = DuelComponent::instance.get();
    // The duel settles its resolution before GetSplinePathLen is asked for below.
    if (duel) duel->InitGameResolition();
    Connector* net = Connector::instance();
    // A bot has no road of its own to report, so the local length stands for both sides and
    // continueInit is set here. With a length above zero that already meets the condition
    // WaitNetworkOpponent tests.
    if (GameManager::IsBotGame()) {
        const float len = duel ? duel->GetSplinePathLen() : 0;
        net->splineLen = len;
        net->enemySplineLen = len;
        net->continueInit = true;
        InitAfterWating();
    } else if (GameManager::IsActiveNetGame()) {
        // Keeps OnUpdate from driving the balls until WaitNetworkOpponent has finished and cleared
        // the flag. InitAfterWating is left to that routine too.
        sequences_in_progress = true;
        net->splineLen = duel ? duel->GetSplinePathLen() : 0;
        net->SendSplineLen();
    } else {
        InitAfterWating();
    }
}

void KobkobLevel::InitAfterWating() {
    BallManager* balls = World::FindObjectOfType<BallManager>();
    if (!balls) throw std::runtime_error("BallManager component not found on scene");
    // Must be stored before GetTrainManager is called below, because that method goes through
    // ball_manager.
    ball_manager = balls;
    balls->Init();
    // The callbacks capture this, so the subscriptions are kept in members and dropped in
    // OnRelease.
    reachEndSub_ = LogicEvents::OnBallReachEnd.Add([this](Train*) { OnBallReachEnd(); });
    // Outside the classic mode the death of all trains is not subscribed to and so brings no win
    // from here.
    if (TrainManager* trains = GetTrainManager(); trains && trains->classic_kobkob_mode)
        allTrainsDieSub_ = LogicEvents::OnAllTrainsDie.Add([this] { SetLevelWin(); });
    collapseBeginSub_ = LogicEvents::OnCollapseBallsBegin.Add(
        [this](const LogicEvents::BallList& list, bool) { OnCollapseBegin(list); });
    // This count is the divisor in UpdateProgress; it is taken after Init and stays fixed for the
    // level.
    train_balls_on_level = balls->CalcBallsFromSpawners();
    // Tells WaitNetworkOpponent that the setup is done, so it does not subscribe and count a
    // second time.
    systemsReady_ = true;
}

void KobkobLevel::OnPostLevelLoaded() {
    // In a network game the base step is put off: WaitNetworkOpponent calls OnLevelLoadedWating
    // once the opponent is ready.
    if (!GameManager::IsActiveNetGame()) {
        BaseLevel::OnPostLevelLoaded();
        return;
    }
    StartRoutine(WaitNetworkOpponent());
}

Routine KobkobLevel::WaitNetworkOpponent() {
    Connector* net = Connector::instance();
    // Starts the countdown that NetworkCheck runs. Its end only posts a message; the loop below is
    // left when the opponent's length is known and continueInit is set.
    waitNetTimer = 60;
    while (!(net->enemySplineLen > 0 && net->continueInit)) {
        NetworkCheck();
        co_await NextFrame{};
    }
    // Stops the countdown, so no timeout message can come after the opponent has answered.
    waitNetTimer = 0;
    net->ChangeBallKoef();
    // The bot branch of BuildSystems may have built the systems already.
    if (!systemsReady_) InitAfterWating();
    // The flag is used up here, so a later wait needs a new signal.
    net->continueInit = false;
    sequences_in_progress = false;
    OnLevelLoadedWating();
    // Set last, after the systems are built and the delayed loading step has been called.
    net->fullConnect = true;
}

void KobkobLevel::NetworkCheck() {
    if (!GameManager::IsMutliPlayerGame()) return;
    Connector* net = Connector::instance();
    // The wait and the frame both ask; the timer runs once per frame, so the wait lasts its 60 s.
    if (waitNetTimer > 0 && networkCheckFrame_ != Time::frameCount) {
        networkCheckFrame_ = Time::frameCount;
        // Unscaled time keeps the wait at real seconds even when the game's time is slowed or
        // stopped.
        waitNetTimer -= Time::unscaledDeltaTime;
        if (waitNetTimer < 0) {
            // At zero the countdown condition fails, so one wait posts its timeout message once.
            waitNetTimer = 0;
            net->dlgMessage = "NET_ERROR";
        }
    }
    // While one of these states is current the message stays in dlgMessage and is shown by a later
    // call.
    if (States::net_message.is_current() || States::net_create_game.is_current() ||
        States::async_loader.is_current())
        return;
    if (!net->dlgMessage.empty()) {
        States::net_message.message = net->dlgMessage;
        // The text is copied to the state and cleared before the window opens, so the next call
        // does not show it again.
        net->dlgMessage.clear();
        States::play_level.ShowNetMessage();
    } else if (!net->isConnected()) {
        // Only posts the text; the next call that gets past the state check shows it.
        net->dlgMessage = "NET_ERROR";
    }
}

// --- Intro and play --------------------------------------------------------------------------

Routine KobkobLevel::IntroSequences() {
    co_await BaseLevel::IntroSequences();

    // The launcher is switched on for the intro, but disable_player_fire holds back the player's
    // shots until the last lines of this routine.
    if (Rocket* current = Rocket::current.get()) current->SetDisabled(false);
    Rocket::disable_player_fire = true;
    SetGuiVisible(true);
    if (TrainManager* trains = GetTrainManager())
        for (const auto& road : trains->roads)
            level_objects.push_back(std::make_unique<LevelObject_ShowRoad>(*road));
    // The objects are advanced here, one pass per frame, and the intro goes on only when every one
    // has finished and been removed.
    while (!level_objects.empty()) {
        UpdateLevelObjects();
        co_await NextFrame{};
    }

    if (DuelComponent* duel = DuelComponent::instance.get()) {
        const Profile* profile = Profile::current.get();
        // Both conditions are needed: two fails at level 5 or five fails without a profile show no
        // upgrades, while two fails at level 6 do.
        const bool oftenLost =
            States::level_result.FailCounterInThisLvl >= 2 && profile && profile->cur_level >= 6;
        if (oftenLost) {
            State_Upgrades::Show();
            auto upgradesOpen = [] { return States::get_upgrades.gui.alive(); };
            // Holds the intro until the upgrades window is gone, so the ball info comes after it.
            co_await WaitWhile(upgradesOpen);
        }
        duel->ShowBallsInfoAndRocketSelect();
        auto backToPlay = [] { return States::play_level.is_current(); };
        // The choice window takes the place of the play state; play begins when that state is
        // current again.
        co_await WaitUntil(backToPlay);
    }

    Rocket::disable_player_fire = false;
    if (BallManager* balls = ball_manager.get()) balls->UpdateBalls();
}

void KobkobLevel::OnLevelStartPlay() {
    BaseLevel::OnLevelStartPlay();
    if (Rocket* current = Rocket::current.get()) current->SetDisabled(false);
    // Spawners that give no train would leave the level waiting for ever: nothing to destroy
    // is a won classic level.
    const TrainManager* trains = GetTrainManager();
    // Both must be empty: no train on the roads, and no spawn manager or one with nothing left to
    // give.
    if (trains && trains->classic_kobkob_mode && trains->trains.empty() &&
        (!trains->spawn_manager || trains->spawn_manager->IsEmpty())) {
        Log::Warning("KobkobLevel: no train to spawn, the level ends", this);
        SetLevelWin();
    }
}

void KobkobLevel::OnUpdate() {
    // Runs before the guard, so the wait timer and network messages also work while the level is
    // paused or in a sequence.
    NetworkCheck();
    BallManager* balls = ball_manager.get();
    if (sequences_in_progress || !balls || state != State::PLAY) return;
    balls->UpdateBalls();
    ProcessLevelInput();
    UpdateLevelObjects();
}

void KobkobLevel::UpdateLevelObjects() {
    // The size is read anew on each turn, so an object added during the pass is advanced in it
    // too.
    for (size_t i = 0; i < level_objects.size();) {
        LevelObject& object = *level_objects[i];
        object.Advance();
        if (!object.IsDone()) {
            ++i;
            continue;
        }
        object.Clear();
        // The index stays put after a removal because the next object moves into the gap: when B
        // of A, B, C finishes at index 1, C is at index 1 next and misses no frame.
        level_objects.erase(level_objects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void KobkobLevel::OnPaused(bool pause_flag) {
    BaseLevel::OnPaused(pause_flag);
    if (pause_flag) {
        // Pause and resume are expected to alternate, since each pause overwrites the state that
        // the resume puts back.
        saved_state = state;
        state = State::PAUSE;
    } else {
        state = saved_state;
    }
}

bool KobkobLevel::IsPlaying() {
    const KobkobLevel* level = instance.get();
    return level && level->state == State::PLAY && !level->IsLevelEnded();
}

// --- Progress and rules ----------------------------------------------------------------------

void KobkobLevel::OnCollapseBegin(const std::vector<Ball*>& balls) {
    Rocket::check_balls = true;
    // Balls shot by the player do not count: a group of four with one shot ball adds three. Null
    // entries are skipped.
    const auto spawned =
        std::count_if(balls.begin(), balls.end(), [](const Ball* b) { return b && b->IsTrainSpawnedBall(); });
    UpdateProgress(static_cast<int>(spawned));
}

void KobkobLevel::UpdateProgress(int train_ball_collapsed) {
    killed_train_balls_on_level += train_ball_collapsed;
    // A level without planned chain balls keeps its progress.
    if (train_balls_on_level <= 0) return;
    // With 30 of 120 chain balls destroyed the progress is 0.25. Without the casts whole-number
    // division would give 0 until the last ball.
    set_progress_k1(static_cast<float>(killed_train_balls_on_level) /
                    static_cast<float>(train_balls_on_level));
}

void KobkobLevel::UpdateProgress() {
    StarsProgress* bar = starsProgress.get();
    if (!bar) return;
    const DuelComponent* duel = DuelComponent::instance.get();
    // The bar shows the player's used steps, not the ball share, and 0 when there is no duel.
    bar->curSteps = duel ? duel->player_steps_used : 0;
}

void KobkobLevel::OnBallReachEnd() {
    // Set before any return, so the launcher's check is requested whatever the outcome.
    Rocket::check_balls = true;
    // A duel whose opponent is already beaten is won, even when a chain reaches the hole after.
    if (DuelComponent* duel = DuelComponent::instance.get(); duel && duel->OpponentDefeated()) {
        if (!IsLevelEnded()) duel->CheckLevelEnd();
        return;
    }
    const TrainManager* trains = GetTrainManager();
    // A result already reached is kept, and outside the classic mode a ball in the hole does not
    // lose the level here.
    if (!IsLevelEnded() && trains && trains->classic_kobkob_mode) FinishLevel(LevelState::Result::LOOSE);
}

void KobkobLevel::SetLevelWin() {
    FinishLevel(LevelState::Result::WIN);
}

void KobkobLevel::SetLevelLoose() {
    FinishLevel(LevelState::Result::LOOSE);
}

void KobkobLevel::SetLevelBotDied() {
    FinishLevel(LevelState::Result::BOTH_DIED);
}

bool KobkobLevel::IsBallsBusy() const {
    TrainManager* trains = GetTrainManager();
    if (!trains) return false;
    // Either cause is enough: a busy train, or a collapse that is still running. With no train
    // manager nothing counts as busy.
    return !(trains->IsAllTrainsDontBusy(false) && trains->IsTrainCollapsionDone());
}

void KobkobLevel::ForceWin() {
    BaseLevel::ForceWin();
    // The duel is told only outside a sequence, whereas the base call above is made in any case.
    if (DuelComponent* duel = DuelComponent::instance.get(); duel && !sequences_in_progress)
        duel->ForceLevelEnd(true);
}

void KobkobLevel::ForceLoose() {
    if (DuelComponent* duel = DuelComponent::instance.get(); duel && !sequences_in_progress)
        duel->ForceLevelEnd(false);
}

void KobkobLevel::ForceBothDied() {
    if (DuelComponent* duel = DuelComponent::instance.get(); duel && !sequences_in_progress)
        duel->ForceLevelEndBothDied();
}

void KobkobLevel::ReplaceFirstBallWith(Bonus* bonus) {
    Rocket* current = Rocket::current.get();
    Ball* ball = bonus ? bonus->GetBall() : nullptr;
    // Without a launcher, a bonus or a ball in that bonus, the launcher keeps what it has.
    if (current && ball) current->SetFirstBall(ball);
}

BALL_TYPE KobkobLevel::GenerateBallFromNearHoleTrains() const {
    const TrainManager* manager = TrainManager::instance.get();
    if (!manager || manager->NearHoleTrains().empty()) return BALL_TYPE::NONE;
    const std::vector<Train*>& near = manager->NearHoleTrains();
    // The upper bound must be exclusive, since the result is used as an index: three trains give
    // 0, 1 or 2.
    const Train* train = near[static_cast<size_t>(Random::Range(0, static_cast<int>(near.size())))];
    if (!train) return BALL_TYPE::NONE;
    const int count = train->GetWagonsCount();
    const Wagon* wagon = train->GetFirstWagon();
    // Wagons are linked, so the pick walks from the first: index 3 of 5 takes three steps and
    // stops at the fourth. A chain shorter than its count ends in null and falls through to the
    // last wagon.
    for (int index = count > 0 ? Random::Range(0, count) : 0; wagon && index > 0; --index)
        wagon = wagon->Next();
    if (const Ball* ball = wagon ? wagon->GetBall() : nullptr) return ball->type;
    const Wagon* last = train->GetLastWagon();
    const Ball* lastBall = last ? last->GetBall() : nullptr;
    // A train was found but neither wagon gave a ball; the first colour is returned, which keeps
    // NONE for the case of no train.
    return lastBall ? lastBall->type : BallColor(0);
}

void KobkobLevel::SpawnFireFromHole() {
    TrainManager* trains = GetTrainManager();
    // Each missing link, from manager to train to road, ends in null, and then no fire is added.
    // An added one is advanced and removed by UpdateLevelObjects.
    Train* nearest = trains ? trains->FindNearToHole() : nullptr;
    if (Railroad* road = nearest ? nearest->GetRoad() : nullptr)
        level_objects.push_back(std::make_unique<LevelObject_FireFromHole>(*road));
}

TrainManager* KobkobLevel::GetTrainManager() const {
    // Also null once OnRelease has cleared ball_manager, so callers test the result.
    const BallManager* balls = ball_manager.get();
    return balls ? balls->train_manager.get() : nullptr;
}

// --- End of play -----------------------------------------------------------------------------

void KobkobLevel::OnLevelEndPlay() {
    if (IsLevelLoose()) {
        DisableRockets();
        if (BallManager* balls = ball_manager.get()) balls->OnLevelLoose();
        // Dropped on a loss so that Cor_OnLevelEnd does not play the finishing sequence after a
        // defeat.
        finish_sequence = nullptr;
    }
    BaseLevel::OnLevelEndPlay();
}

Routine KobkobLevel::Cor_OnLevelEnd() {
    if (finish_sequence) co_await finish_sequence();
    TrainManager* trains = GetTrainManager();
    // Outside the classic mode the finishing sequence is all there is to wait for.
    if (!trains || !trains->classic_kobkob_mode) co_return;
    if (IsLevelWin()) {
        co_await RoadCoinDrop();
        co_return;
    }
    // The chains roll out into the holes.
    while (!trains->trains.empty()) {
        // The trains move only when they are updated, so this routine does it itself until the
        // last one is gone.
        if (BallManager* balls = ball_manager.get()) balls->UpdateBalls();
        co_await NextFrame{};
    }
}

Routine KobkobLevel::RoadCoinDrop() {
    TrainManager* trains = GetTrainManager();
    if (!trains) co_return;
    // Set to the full number before any run starts, because a run with nothing to travel may
    // finish and count itself off at once.
    roads_trow_coins_counter = static_cast<int>(trains->roads.size());
    for (const auto& road : trains->roads)
        StartRoutine(RoadCoinRun(road.get()));
    while (roads_trow_coins_counter > 0)
        co_await NextFrame{};
    co_await WaitAllBallsDestroy();
}

Routine KobkobLevel::RoadCoinRun(Railroad* road) {
    const GamePrefs& prefs = *GamePrefs::instance();
    const float speed = prefs.END_LEVEL_COIN_TROW_SPEED;
    const float step = prefs.END_LEVEL_COIN_TROW_STEP;
    float d = road->length;
    // A random part of a step is filled in advance, so the roads do not throw their coins in time
    // with each other.
    float acc = step > 0 ? Random::Range(0.0f, step) : 0;
    Ref<GameObject> fx = SFXManager::SpawnFX("FX_TrowCoinsFromRoad", road->GetPositionOnRoad(d));
    // A run that cannot move would hold the outro for ever.
    if (speed <= 0) d = road->last_near_hole_position;
    // The run goes backwards, from the road's end down to the last near-hole position.
    while (d > road->last_near_hole_position) {
        const float delta = speed * GameManager::dt;
        d -= delta;
        acc += delta;
        const Vec3 at = road->GetPositionOnRoad(d);
        if (GameObject* effect = fx.get()) effect->transform().SetPosition(at);
        if (acc > step) {
            // The rest is carried over to keep the spacing even: with a step of 2, acc 1.5 and a
            // move of 1, acc reaches 2.5, one coin falls and 0.5 remains. One frame throws one
            // coin at most.
            acc -= step;
            ThrowCoinFrom(at, COINT_TYPE::COIN);
        }
        co_await NextFrame{};
    }
    // Each run must get here exactly once, since RoadCoinDrop waits for the counter to reach zero.
    --roads_trow_coins_counter;
    SFXManager::StopAndRelease(fx.get());
}

void KobkobLevel::OnRelease() {
    // The subscriptions go first, so no chain event can call into the level while the rest is
    // taken down.
    reachEndSub_.Reset();
    allTrainsDieSub_.Reset();
    collapseBeginSub_.Reset();
    level_objects.clear();
    ball_manager.reset();
    // A duplicate level that never became current must not clear the reference to the one that
    // did.
    if (instance.get() == this) instance.reset();
}

} // namespace bd
