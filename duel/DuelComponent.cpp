/*
 * Runs a duel: it owns the DuelSystem with both sides' numbers, counts shots and passes the turn.
 * Awake and Start set it up, or later calls do in blob mode. A shot lowers the counter and raises
 * a wait flag; Update holds everything until balls, collapses and spells settle, then checks for
 * the level's end and calls OnTurnFinish, which lets the side shoot on or hands over. The static
 * `instance` gives other classes access to the numbers. The panel is redrawn only when
 * need_update_gui is set.
 */
#include "duel/DuelComponent.h"

#include "duel/DuelSystem.h"
#include "duel/OverridePlayerParams.h"
#include "duel/SearchHeads.h"
#include "duel/SpellInstance.h"
#include "duel/StepProgress.h"
#include "duel/StepProgressEnemy.h"
#include "duel/ai/EnemyAI.h"
#include "duel/gui/BallsGUI.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "foundation/TemplateSetSwitcher.h"
#include "level/FoneToTexture.h"
#include "level/KobkobLevel.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "map/hud/BonusSelector.h"
#include "map/hud/GameButtonsArray.h"
#include "net/Connector.h"
#include "net/NetworkDuel.h"
#include "profile/Profile.h"
#include "profile/achievements/AchievementManager.h"
#include "road/Ball.h"
#include "road/NCAddShotSpawner.h"
#include "road/SpawnManager.h"
#include "road/SplinePath.h"
#include "road/TrainManager.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bd {

namespace {

// Width of the reference field the duel scenes are laid out for, GUI units.
constexpr float kReferenceFieldWidth = 1440;
// Upper bound of the ball types that IsBallTypeCanBeOnRocket looks up in the masks.
constexpr int kLastRocketBallType = 13;

Rocket* RocketOf(bool is_player) {
    // Null without a launcher manager, so callers test the result before using it.
    if (!RocketManager::IsInstanced()) return nullptr;
    return RocketManager::instance()->GetRocket(is_player);
}

std::array<BALL_TYPE, 2> BallsOf(bool is_player) {
    if (const Rocket* rocket = RocketOf(is_player)) return rocket->GetBallTypesInRocket();
    return {BALL_TYPE::NONE, BALL_TYPE::NONE};
}

// The argument is a pointer to a SoundDB member, so callers name the clip as &SoundDB::beginTurn
// and its value is read at play time.
void PlaySound(std::string SoundDB::*clip) {
    if (const SoundDB* db = SoundDB::instance) SoundManager::Play(db->*clip);
}

bool IsLocalMP() {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->LocalMP;
}

std::string Flag(bool v) {
    return v ? "True" : "False";
}

} // namespace

Ref<DuelComponent> DuelComponent::instance;

DuelComponent::DuelComponent() = default;
DuelComponent::~DuelComponent() = default;

void DuelComponent::Awake() {
    // Set before the rest of the set-up because the static queries, such as GetPlayerInfo, go
    // through it.
    instance = this;
    TemplateSetSwitcher::Activate(LEVEL_TYPE::DUEL);
    ai = GetComponent<EnemyAI>();
    // The handlers capture `this`, so the subscriptions are kept in a list that OnDestroy clears.
    subscriptions_.push_back(LogicEvents::OnLevelStartPlay.Add([this] { OnPlayStart(); }));
    subscriptions_.push_back(
        LogicEvents::OnBallFired.Add([this](Ball* ball, bool is_player) { OnBallFired(ball, is_player); }));
    subscriptions_.push_back(LogicEvents::OnCollapseBallsBegin.Add(
        [this](const LogicEvents::BallList& balls, bool is_final) { OnCollapseBalls(balls, is_final); }));
    subscriptions_.push_back(
        LogicEvents::OnLevelGuiVisibility.Add([this](bool flag) { SetGuiVisible(flag); }));
    subscriptions_.push_back(LogicEvents::OnBallInserted.Add([](Ball*) {}));
    // Regeneration hangs on the same event that OnChangeCurrentPlayer raises, so it also runs for
    // the opening side when play starts.
    subscriptions_.push_back(
        LogicEvents::OnChangePlayer.Add([this](bool is_player) { StartRegeneration(is_player); }));
    if (blobMode) return;
    // Levels not loaded from a blob take their numbers when the duel object appears.
    InitSystem();
}

void DuelComponent::Start() {
    // In blob mode neither the numbers nor the panel are set up here; AftetBlobLoadInitSystem and
    // DoStart have to be called later, in that order.
    if (!blobMode) DoStart();
}

void DuelComponent::OnDestroy() {
    // Drops the handlers first, so no event reaches a component that is being torn down.
    subscriptions_.clear();
    bonusSelectSub_ = EventSubscription();
    ai.reset();
    // Another duel object may already have put itself here in its own Awake; its entry must stay.
    if (instance.get() == this) instance.reset();
}

// --- Set-up ------------------------------------------------------------------------------------

void DuelComponent::DoStart() {
    // Needs InitSystem to have run, because the panel is handed the system below. The panel is
    // required and its absence throws, while a level or an added-shot spawner may be absent.
    BaseLevel* level = BaseLevel::instance.get();
    if (level) level->PlayLevelMusic();
    guiPanel = World::FindObjectOfType<Gui_DuelPanel>();
    if (!guiPanel.alive()) throw std::runtime_error("Not found Duel GUI Panel (Gui_DuelPanel class)");
    guiPanel->Init(system.get());
    if (level) level->disableTopGuiLine = true;
    if (const NCAddShotSpawner* spawner = World::FindObjectOfType<NCAddShotSpawner>())
        minimum_collapse_count = spawner->minTriggerCollapses;
    if (!turnShowerPrefab.empty() && !Resources::Instantiate(turnShowerPrefab))
        Log::Error("Cannot instantiate Resource: " + turnShowerPrefab, this);
    if (level) {
        // These lines add to the level's values, so running DoStart twice would widen the hidden
        // zones twice.
        level->hideZoneGuiLeft += guiPanel->extraLeftShtorka;
        level->hideZoneGuiRight += guiPanel->extraRightShtorka;
        level->ApplyBlackBallAnimation(blackSpallFactor);
    }
}

void DuelComponent::InitSystem() {
    is_current_player = true;
    // A game against the AI takes the simpler path; the rest of this method sets up multiplayer.
    if (!GameManager::IsMutliPlayerGame()) {
        InitDuelSystem();
        return;
    }
    NetworkDuel* net = NetworkDuel::instance();
    Connector* connector = Connector::instance();
    net->Init();
    // In multiplayer both sides start with the same life, the level's enemyStartLife.
    system = std::make_unique<DuelSystem>(enemyStartLife, enemyStartLife);
    guiPanel = World::FindObjectOfType<Gui_DuelPanel>();
    Personage& player = system->player;
    Personage& enemy = system->enemy;
    // The side that moves first opens with one shot and the other side is given at most two. With
    // enemyStepsCount 3, the first mover sees 1 for itself and 2 for the opponent. OnTurnFinish
    // raises both counts later.
    if (connector->firstStep) {
        player.step_count = 1;
        enemy.step_count = std::min(enemyStepsCount, 2);
        SetShootCounter(1);
        connector->shootCounter = 1;
    } else {
        is_current_player = false;
        Rocket::disable_player_fire = false;
        net->is_player = false;
        player.step_count = std::min(enemyStepsCount, 2);
        enemy.step_count = 1;
        SetShootCounter(1);
        connector->shootCounter = 2;
    }
    // The full number of shots per turn, at which the growth in OnTurnFinish stops.
    player.init_step_count = enemyStepsCount;
    enemy.init_step_count = enemyStepsCount;
    // Both sides play with the level's factors and the same caps.
    system->Init(enemySpellFactors);
    player.shieldMaxValue = enemy.shieldMaxValue;
    player.reflectMaxValue = enemy.reflectMaxValue;
}

void DuelComponent::InitDuelSystem() {
    const GameManager* gm = GameManager::instance.get();
    // Life comes from the game manager, or from the preferences without one. An
    // OverridePlayerParams on the same object replaces both the life and the spell factors.
    int life = gm ? gm->GetFullPlayerLife() : GamePrefs::instance()->DUEL_START_LIFE;
    SpellFactors factors = GetPlayerSpellFactors();
    if (const OverridePlayerParams* own = GetComponent<OverridePlayerParams>()) {
        life = own->startLife;
        factors = own->spellParams.Clone();
    }
    // This destroys any earlier system, so Personage pointers taken before the call are dead.
    // Whoever holds the old system needs the new one, as OnPlayerRocketChanged does for the panel.
    system = std::make_unique<DuelSystem>(life, enemyStartLife);
    system->player.step_count = playerStepsCount;
    system->enemy.step_count = enemyStepsCount;
    system->Init(factors);
    // The player opens, so the counter starts from the player's step count.
    SetShootCounter(system->player.step_count);
}

void DuelComponent::AftetBlobLoadInitSystem() {
    // Makes up for the InitSystem call that Awake leaves out in blob mode.
    InitSystem();
}

void DuelComponent::InitGameResolition() {
    BaseLevel* level = BaseLevel::instance.get();
    // Bonus selection is only wired up when the connector has no game id above 0.
    if (level && Connector::instance()->gameId <= 0 && level->gameButtons.alive()) {
        if (BonusSelector* bar = level->gameButtons->bonusWheel.get())
            bonusSelectSub_ = bar->OnSelect.Add([this](BONUS bonus) { OnSelectBonus(bonus); });
    }
    // The panel may not have been looked up yet if DoStart has not run.
    if (!guiPanel.alive()) guiPanel = World::FindObjectOfType<Gui_DuelPanel>();
    if (level && guiPanel.alive()) {
        const KobkobLevel* kobkob = KobkobLevel::instance.get();
        const Rect& zone = level->playZoneRect;
        const float scale = AspectKeeper::nativeToWorld.x;
        const GameManager* gm = GameManager::instance.get();
        // On a wide screen the panel gets both edges, each moved outwards by the side width in
        // world units. Otherwise only the left edge is given and the right one is passed as 0.
        if (gm && gm->IsWide()) {
            const float w = (kobkob ? kobkob->wideUshiWidth : 0) * scale;
            guiPanel->DoReposition(zone.xMin() - w, zone.xMax() + w);
        } else {
            guiPanel->DoReposition(zone.xMin() - (kobkob ? kobkob->quadUchoWidth : 0) * scale, 0);
        }
    }
    // Taken before the resize below changes the splines.
    splineLenBeforeScale = GetSplinePathLen();
    // The stretch factor is the play zone's width against the reference width: 1728 units give
    // 1.2. Without a background object nothing is resized here.
    if (level && World::FindObjectOfType<FoneToTexture>())
        ApplyLevelResize(level->guiPlayZoneRect.width / kReferenceFieldWidth, level->playZoneRect.center().x);
}

float DuelComponent::GetSplinePathLen() const {
    // Measures one spline piece only, the one the search returns; 0 when there is none.
    const SplinePath* piece = World::FindObjectOfType<SplinePath>();
    return piece ? piece->spline.GetLength() : 0.0f;
}

void DuelComponent::ApplyLevelResize(const Rect& playZone) {
    ApplyLevelResize(playZone.width / kReferenceFieldWidth, playZone.center().x);
}

void DuelComponent::ApplyLevelResize(float k, float shiftX) {
    // Stretches the scene along x by `k` and moves it by `shiftX`: the background, the splines
    // with their markers, the road pictures and the heads. Spline scales are multiplied in place,
    // so a second call adds to the first.
    const Vec3 shift(shiftX, 0, 0);
    FoneToTexture* fone = World::FindObjectOfType<FoneToTexture>();
    if (fone) {
        Transform& t = fone->transform();
        t.SetPosition(t.position() + shift);
        // A background with disableAutoScaleFone is left alone when `k` is 1 or less but is still
        // widened above that. Its x scale is set outright, not multiplied.
        if (Sprite* sprite = fone->foneSprite.get(); sprite && !(fone->disableAutoScaleFone && k <= 1))
            sprite->scale = Vec3{k, 1, sprite->scale.z};
    }
    for (SplinePath* piece : World::FindObjectsOfType<SplinePath>()) {
        // The old length must be read before the transform changes, as the marker ratio below
        // depends on it.
        piece->oldLen = piece->spline.GetLength();
        Transform& t = piece->transform();
        Vec3 scale = t.localScale();
        scale.x *= k;
        t.SetLocalScale(scale);
        t.SetPosition(t.position() + shift);
        // The new scale and position are committed before the length is measured again.
        piece->CommitToSpline();
        // Skips an empty spline, which would divide by zero. A piece that grows from 2000 to 2200
        // gives 1.1, so a marker at 500 moves to 550 and keeps its share of the path.
        if (piece->oldLen > 0) {
            const float ratio = piece->spline.GetLength() / piece->oldLen;
            piece->rollout_marker *= ratio;
            piece->nearhole_marker *= ratio;
        }
    }
    if (fone) {
        Transform& t = fone->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            Transform& child = *t.GetChild(i);
            const std::string& name = child.gameObject()->name;
            // Picked by a part of the object's name, so renaming a scene object can take it out of
            // the stretch.
            if (name.find("Road") != std::string::npos || name.find("Shadow") != std::string::npos) {
                Vec3 scale = child.localScale();
                scale.x *= k;
                child.SetLocalScale(scale);
            }
            for (int j = 0; j < child.childCount(); ++j) {
                Transform& grandchild = *child.GetChild(j);
                Vec3 at = grandchild.position();
                at.x *= k;
                grandchild.SetPosition(at);
            }
        }
    }
    // Objects marked with SearchHeads are used if there are some; the "Head" tag is only the
    // fallback.
    std::vector<GameObject*> heads;
    for (SearchHeads* marker : World::FindObjectsOfType<SearchHeads>())
        heads.push_back(marker->gameObject());
    if (heads.empty()) heads = World::FindGameObjectsWithTag("Head");
    for (GameObject* head : heads) {
        Vec3 at = head->transform().position();
        // Stretched about x = 0, then shifted: with k 1.2 and a shift of 50, a head at 100 lands
        // at 170.
        at.x = shift.x + k * at.x;
        head->transform().SetPosition(at);
    }
    // The borders are only widened, so a narrower field leaves them as they are.
    if (k > 1) {
        if (GameObject* borders = World::Find("Borders Duel")) {
            Vec3 scale = borders->transform().localScale();
            scale.x = k;
            borders->transform().SetLocalScale(scale);
        }
    }
}

void DuelComponent::SetGuiVisible(bool flag) {
    BaseLevel* level = BaseLevel::instance.get();
    if (!level) return;
    // Once the level is won a request to hide the GUI is ignored, while one to show it still goes
    // through.
    if (!flag && level->IsLevelWin()) return;
    level->SetShtorki(!flag, false);
}

// --- Start of play and the change of side ------------------------------------------------------

void DuelComponent::OnPlayStart() {
    // The second local player drives the opponent's launcher.
    if (IsLocalMP())
        if (Rocket* second = RocketOf(false)) second->player_control = true;
    // The AI and the ball masks are prepared before the opening side is announced at the end,
    // since that raises OnChangePlayer for its listeners.
    if (EnemyAI* driver = ai.get()) driver->Init();
    InitAvaliableBalssGui();
    PlaySound(&SoundDB::beginTurn);
    AchievementManager::Send(Achieve::EVENT::DUEL_START_TURN);
    OnChangeCurrentPlayer(is_current_player);
}

void DuelComponent::OnChangeCurrentPlayer(bool is_player) {
    // From OnTurnFinish this starts while the counter is still 0 from the side that just ended,
    // which is why the routine waits for a new count.
    waitShootCount_ = StartRoutine(WaitShootCount(is_player));
    UpdateRocketLastBallFlag();
    LogicEvents::OnChangePlayer.Raise(is_player);
}

Routine DuelComponent::WaitShootCount(bool is_player) {
    // Only timed multiplayer turns have anything to wait for.
    if (!GameManager::IsMutliPlayerGame() || !StepProgress::instance.alive() ||
        !StepProgressEnemy::instance.alive())
        co_return;
    Log::Warning("!!!!Rocket.disable_player_fire:" + Flag(Rocket::disable_player_fire), this);
    // The counter turns non-zero once OnTurnFinish has given the new side its shots.
    co_await WaitUntil([this] { return shootCounter() != 0; });
    // Moving trains would otherwise eat into the new side's time.
    co_await WaitUntil([] {
        const TrainManager* trains = TrainManager::instance.get();
        return !trains || trains->IsAllTrainsDontBusy(true);
    });
    // Looked up again, as the progress bars may have gone during the waits; hence the null tests
    // that follow.
    StepProgress* mine = StepProgress::instance.get();
    StepProgressEnemy* theirs = StepProgressEnemy::instance.get();
    if (is_player) {
        Rocket::disable_player_fire = false;
        if (mine) {
            mine->Show();
            mine->StartProgress(0);
        }
        if (theirs) theirs->Hide();
    } else {
        if (mine) mine->Hide();
        if (theirs) {
            theirs->Show();
            theirs->StartProgress(0);
        }
    }
}

void DuelComponent::UpdateRocketLastBallFlag() {
    // Only a counter of exactly 1 marks the last ball, and only for the side on turn; the other
    // launcher has its flag cleared.
    const bool last = shootCounter() == 1;
    if (Rocket* player = RocketOf(true)) player->SetLastBallFlag(is_current_player && last);
    if (Rocket* enemy = RocketOf(false)) enemy->SetLastBallFlag(!is_current_player && last);
}

void DuelComponent::InitAvaliableBalssGui() {
    const TrainManager* trains = TrainManager::instance.get();
    // Starts from the ball types the spawners can put on the path, then lets each launcher narrow
    // them down. A side without a launcher gets an empty mask, so IsBallTypeCanBeOnRocket answers
    // false for it.
    const int32_t trajectory = trains ? trains->GetBallsMaskFromSpawners() : 0;
    const Rocket* player = RocketOf(true);
    const Rocket* enemy = RocketOf(false);
    playerBallsMask = player ? player->FilterBallMask(trajectory) : 0;
    enemyBallsMask = enemy ? enemy->FilterBallMask(trajectory) : 0;
    if (const Gui_DuelPanel* panel = guiPanel.get()) {
        if (BallsGUI* row = panel->playerBallsGui.get()) row->Init(playerBallsMask, true);
        if (BallsGUI* row = panel->enemyBallsGui.get()) row->Init(enemyBallsMask, false);
    }
}

bool DuelComponent::IsBallTypeCanBeOnRocket(int ballType, bool isPlayer) const {
    if (ballType < 0 || ballType > kLastRocketBallType) return false;
    // One bit per ball type: a mask of binary 101 allows types 0 and 2. The shift binds tighter
    // than the `&`.
    return ((isPlayer ? playerBallsMask : enemyBallsMask) >> ballType & 1) != 0;
}

// --- Shots -------------------------------------------------------------------------------------

void DuelComponent::OnBallFired(Ball* ball, bool is_player) {
    if (!ball) return;
    const int type = static_cast<int>(ball->type);
    // The type is used as the index into the statistics, so only 0 to 14 are counted.
    if (IsLocalMP() && type >= 0 && type < 15)
        (is_player ? States::local_mp_Statistic.BallStatisticP1
                   : States::local_mp_Statistic.BallStatisticP2)[static_cast<size_t>(type)] += 1;
    OnFiredBall(is_player);
    if (is_player && ball->type == BALL_TYPE::COLOR3_RED) fired_red_balls = true;
}

void DuelComponent::OnFiredBall(bool is_player) {
    // Held at 0, so a surplus shot cannot make the count negative.
    SetShootCounter(std::max(0, shootCounter() - 1));
    need_update_gui = true;
    UpdateRocketLastBallFlag();
    // For the opponent's shots the wait flag is not raised here; OnFireDone does that.
    if (!is_player) return;
    if (IsLocalMP()) States::local_mp_Statistic.CountShootP1 += 1;
    // Locks the player's launcher after the last shot. OnTurnFinish unlocks it when shots were
    // added meanwhile or when the turn comes back.
    if (shootCounter() == 0) Rocket::disable_player_fire = true;
    // Keeps Update from finishing the turn until this shot has settled.
    wait_ball_shot_end = true;
}

void DuelComponent::OnFireDone() {
    wait_ball_shot_end = true;
}

bool DuelComponent::IsNeedWaitScene() {
    // Tells whether the scene is still busy with a shot, its collapses or flying spells. It also
    // changes the wait flag, so Update calls it once per frame and uses the answer.
    const Gui_DuelPanel* panel = guiPanel.get();
    const SpellInstance* spells = panel ? panel->spellInstance.get() : nullptr;
    const bool spellsPending = spells && spells->spells_count > 0;
    // While the player is choosing after a defeat nothing moves on, whatever the balls do.
    if (wait_player_die_choose) return true;
    const TrainManager* trains = TrainManager::instance.get();
    const bool collapsed = !trains || trains->IsTrainCollapsionDone();
    // A match found only after the frame that settled (an insertion's check, a closing gap) is still
    // the shot's: the shot waits again.
    if (!wait_ball_shot_end && old_wait_scene && (Ball::fly_balls_counter != 0 || !collapsed))
        wait_ball_shot_end = true;
    if (wait_ball_shot_end) {
        // The turn passes once the trains are quiet; a beaten opponent ends the duel without that wait.
        const bool quiet = !trains || trains->IsAllTrainsDontBusy(false) || OpponentDefeated();
        // With shots left, landed balls, finished collapses and no pending spells are enough. At 0
        // shots the trains must be quiet too, because the turn is about to pass.
        if (Ball::fly_balls_counter == 0 && collapsed && !spellsPending && (shootCounter() != 0 || quiet))
            wait_ball_shot_end = false;
        // Still true in the frame that clears the flag, so the turn finishes one frame later at
        // the earliest.
        return true;
    }
    return spellsPending;
}

void DuelComponent::Update() {
    // Runs before the playing check, so the panel is refreshed even while the level is not being
    // played.
    UpdateGui();
    if (!KobkobLevel::IsPlaying()) return;
    if (IsNeedWaitScene()) {
        // Remembers that something was in progress, so the first quiet frame afterwards can finish
        // it.
        old_wait_scene = true;
        return;
    }
    if (waitGetTrains) {
        const TrainManager* trains = TrainManager::instance.get();
        // In a net game the start information waits here until a train exists and the spawn
        // manager has its network data.
        if (trains && trains->GetTrainsCount() >= 1 && trains->spawn_manager &&
            trains->spawn_manager->netInit) {
            waitGetTrains = false;
            States::duel_start_info.Show(showBallsPrefab);
            return;
        }
    }
    if (old_wait_scene) {
        // Cleared before the calls below, so each settled shot is finished once.
        old_wait_scene = false;
        // The end is checked first: a duel that is over must not pass the turn.
        const bool ended = CheckLevelEnd();
        const BaseLevel* level = BaseLevel::instance.get();
        if (!ended && (!level || !level->IsLevelEnded())) OnTurnFinish();
    }
    // Reached only in a quiet scene, so the AI does not act during a shot. It may start in the
    // same frame in which the turn passed to it.
    if (!is_current_player)
        if (EnemyAI* driver = ai.get()) driver->UpdateAI();
}

void DuelComponent::OnTurnFinish() {
    // Called after each settled shot, not only at the end of a turn; most of the method is skipped
    // while shots remain.
    if (GameManager::IsActiveNetGame()) {
        NetworkDuel* net = NetworkDuel::instance();
        Log::Info(
            "DuelComponent OnTurnFinish balls.count=" + std::to_string(net->balls.size()) +
                ";is_current_player=" + Flag(is_current_player) + ";notEndTurn=" + Flag(net->notEndTurn) +
                ";shootCounter=" + std::to_string(shootCounter()) + ";collapseEnd=" + Flag(net->collapseEnd),
            this);
        if (net->notEndTurn) net->OnStepFinish();
        // The turn stays open while network balls are queued, or while the opponent's turn is
        // still marked as not ended.
        if (!net->balls.empty() || (!is_current_player && net->notEndTurn)) return;
    }
    // The same side goes on. The player's launcher is unlocked again because the last shot may
    // have locked it before a collapse added more.
    if (shootCounter() >= 1) {
        if (is_current_player) Rocket::disable_player_fire = false;
        return;
    }
    if (is_current_player) {
        // In multiplayer an empty launcher is filled before the turn is handed over.
        if (GameManager::IsMutliPlayerGame())
            if (Rocket* player = RocketOf(true); player && player->IsNeedBall()) player->GenBall();
        // The turn's damage is reported as one sum and then reset; a turn without damage sends
        // nothing.
        if (damage_by_player_turn != 0)
            AchievementManager::Send(Achieve::EVENT::DAMAGE_BY_STEP, damage_by_player_turn);
        damage_by_player_turn = 0;
    }
    // Kept because the side is flipped on the next line while the fire lock depends on who has
    // just played.
    const bool playerTurnEnded = is_current_player;
    is_current_player = !is_current_player;
    Rocket::disable_player_fire = playerTurnEnded;
    OnChangeCurrentPlayer(is_current_player);

    Connector* connector = Connector::instance();
    // Runs when the turn comes back to the side that moved first, so both counts grow once per
    // round. With a full count of 3 and the connector's counter at 1, the first pass gives both
    // sides 2 and the next gives 3.
    if (system && GameManager::IsMutliPlayerGame() && connector->shootCounter >= 1 &&
        is_current_player == connector->firstStep) {
        connector->shootCounter += 1;
        Personage& player = system->player;
        Personage& enemy = system->enemy;
        player.step_count = std::min(player.init_step_count, connector->shootCounter);
        enemy.step_count = std::min(enemy.init_step_count, connector->shootCounter);
        // Zero fails the test above, so the growth stops for good at the full count.
        if (player.step_count >= player.init_step_count) connector->shootCounter = 0;
    }
    // Must follow the growth so the new side gets its raised count. The last-ball flag is then set
    // again, as the call in OnChangeCurrentPlayer still saw the old counter.
    if (system) SetShootCounter(is_current_player ? system->player.step_count : system->enemy.step_count);
    UpdateRocketLastBallFlag();

    if (is_current_player) {
        // Counted when the opponent's turn ends, so this is the number of full rounds, not of
        // shots.
        player_steps_used += 1;
        if (BaseLevel* level = BaseLevel::instance.get()) level->UpdateProgress();
        if (EnemyAI* driver = ai.get()) driver->OnFinshTurns();
        if (RocketManager::IsInstanced()) RocketManager::instance()->NextRocket();
        PlaySound(&SoundDB::beginTurn);
        AchievementManager::Send(Achieve::EVENT::DUEL_START_TURN);
    } else {
        if (EnemyAI* driver = ai.get()) driver->OnStartTurns();
        PlaySound(&SoundDB::endTurn);
        if (Rocket* enemy = RocketOf(false)) enemy->OnActiveteRocket();
        AchievementManager::Send(Achieve::EVENT::DUEL_END_TURN);
    }
}

void DuelComponent::AddShots(bool is_player, int shots) {
    if (is_player) {
        AchievementManager::Send(Achieve::EVENT::ADDED_BALLS_BY_STEP, shots);
        const int minAdd = GamePrefs::instance()->MIN_ADD_BALLS_TO_MINUS_STEPS;
        // A large enough bonus takes steps off the player's result, and a limit below 1 turns this
        // off. With a limit of 3, 4 added shots and 10 steps used, 10 - (4 - 3 + 1) leaves 8. The
        // result is held at 1 or more.
        if (minAdd >= 1 && shots >= minAdd) {
            player_steps_used = std::max(1, player_steps_used - (shots - minAdd + 1));
            if (BaseLevel* level = BaseLevel::instance.get()) level->UpdateProgress();
        }
    }
    // Read before the shots are added, because the timer is restarted only when the side had run
    // out of shots.
    const int before = shootCounter();
    if (shots != 0) SetShootCounter(before + shots);
    if (GameManager::IsMutliPlayerGame() && before == 0) {
        // Each added shot is worth one full step time: 2 shots at 15 seconds give 30.
        const float seconds = GamePrefs::instance()->NET_STEP_TIMER * static_cast<float>(shots);
        if (!is_player) {
            if (StepProgressEnemy* timer = StepProgressEnemy::instance.get()) {
                timer->StartProgress(seconds);
                Log::Info("ADD SHOT timer+ 15 sec x " + std::to_string(shots) + " enemy", this);
            }
        } else if (is_player == is_current_player) {
            if (StepProgress* timer = StepProgress::instance.get()) {
                timer->StartProgress(seconds);
                Log::Info("ADD SHOT timer+ 15 sec x " + std::to_string(shots) + " player", this);
            }
        }
    }
    UpdateRocketLastBallFlag();
}

void DuelComponent::UpdateGui() {
    Gui_DuelPanel* panel = guiPanel.get();
    // Without a panel the flag stays set, so the refresh happens once a panel exists.
    if (!panel || !need_update_gui) return;
    need_update_gui = false;
    if (system) {
        // The side on turn shows the shots it has left, the other side the number it gets for its
        // next turn.
        if (is_current_player)
            panel->UpdateStepCounters(shootCounter(), system->enemy.step_count, true);
        else
            panel->UpdateStepCounters(system->player.step_count, shootCounter(), false);
    }
    panel->UpdateInfo(regenerationHP);
    const BaseLevel* level = BaseLevel::instance.get();
    if (level && level->gameButtons.alive())
        if (BonusSelector* bar = level->gameButtons->bonusWheel.get()) bar->OnChangeDuelGUI();
}

// --- Launchers and start information -----------------------------------------------------------

void DuelComponent::OnPlayerRocketChanged() {
    is_current_player = true;
    InitDuelSystem();
    // InitDuelSystem has just replaced the system, so the panel must be pointed at the new one.
    if (Gui_DuelPanel* panel = guiPanel.get()) panel->ReInitSystem(system.get());
}

void DuelComponent::OnPlayerRocketChangedMulti() {
    // The network duel is released first because InitSystem initialises it again. The AI's objects
    // and the panel follow once the new system exists.
    NetworkDuel::instance()->Release();
    InitSystem();
    if (EnemyAI* driver = ai.get()) driver->InitObjects();
    if (Gui_DuelPanel* panel = guiPanel.get()) panel->ReInitSystem(system.get());
    RocketManager::OnLevelInit();
}

void DuelComponent::StartAi() {
    // When the opponent opens, no turn change has woken the AI and its launcher, so the same two
    // calls as in OnTurnFinish are made here.
    if (!is_current_player) {
        if (EnemyAI* driver = ai.get()) driver->OnStartTurns();
        if (Rocket* enemy = RocketOf(false)) enemy->OnActiveteRocket();
    }
    Connector::instance()->SendRocket();
    // The running check keeps repeated calls from starting a second mover.
    if (GameManager::IsActiveNetGame() && !rocketMover_.IsRunning())
        rocketMover_ = StartRoutine(Connector::instance()->RocketMover());
}

void DuelComponent::ShowBallsInfoAndRocketSelect() {
    if (showBallsPrefab.empty()) return;
    // Offline the window opens at once; in a net game Update opens it when the trains have
    // arrived.
    if (!GameManager::IsActiveNetGame())
        States::duel_start_info.Show(showBallsPrefab);
    else
        waitGetTrains = true;
}

// --- Class-wide queries ------------------------------------------------------------------------

Personage* DuelComponent::GetPlayerInfo() {
    DuelComponent* duel = instance.get();
    // Points into the current system and is null before one exists. It should be fetched anew each
    // time, since a re-initialised duel replaces the system.
    return duel && duel->system ? &duel->system->player : nullptr;
}

Personage* DuelComponent::GetEnemyInfo() {
    DuelComponent* duel = instance.get();
    return duel && duel->system ? &duel->system->enemy : nullptr;
}

std::array<BALL_TYPE, 2> DuelComponent::GetPlayerBalls() {
    return BallsOf(true);
}

std::array<BALL_TYPE, 2> DuelComponent::GetEnemyBalls() {
    return BallsOf(false);
}

SpellFactors DuelComponent::GetPlayerSpellFactors() {
    const Profile* profile = Profile::current.get();
    // Upgrade levels become factors one to one, so level 3 gives 3.0. Without a profile the
    // default levels are used.
    const SpellLevels levels = profile ? profile->currentShopUpgrades : SpellLevels{};
    SpellFactors f;
    f.attack = static_cast<float>(levels.attackLevel);
    f.life = static_cast<float>(levels.lifeLevel);
    f.shield = static_cast<float>(levels.shieldLevel);
    f.reflect = static_cast<float>(levels.reflectLevel);
    f.powerup = static_cast<float>(levels.powerupLevel);
    return f;
}

void DuelComponent::SetShootCounter(int value) {
    // Setting the same value again asks for no redraw.
    if (value != _shootCounter) need_update_gui = true;
    _shootCounter = value;
}

// --- Level end, spells and rewards --------------------------------------------------------------

void DuelComponent::ForceLevelEnd(bool win_player) {
    if (player_steps_used == 0)
        player_steps_used = 1111; // a forced end with no step counts as the worst result
    // Emptying the loser's life is all that marks the result here; CheckLevelEnd then acts on it
    // as after a normal shot.
    if (system) (win_player ? system->enemy : system->player).rpg_params.life = 0;
    need_update_gui = true;
    CheckLevelEnd();
}

void DuelComponent::ForceLevelEndBothDied() {
    if (player_steps_used == 0) player_steps_used = 1111;
    // Both lives are emptied before the single check, so it sees both sides beaten together.
    if (system) {
        system->player.rpg_params.life = 0;
        system->enemy.rpg_params.life = 0;
    }
    need_update_gui = true;
    CheckLevelEnd();
}

} // namespace bd
