/*
 * Runs the common part of every in-level lesson. Level events set the play flags or remove the
 * lesson, while a script waits for play, calls Begin, shows its hint, awaits the player's move and
 * calls End. Begin and End bracket the static isActive, which WaitPlayStart reads so that lessons
 * take turns. The ball searches cut chains into runs and pass each candidate to AddResultTo, which
 * decides whether it counts. Several wait steps note a value when made and later compare the game
 * with it.
 */
#include "tutorial/TutorialBase.h"

#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "duel/SpellInstance.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "level/PlayStats.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "road/TrainManager.h"
#include "tutorial/TutorialTooltip.h"

#include <exception>

namespace bd {

// One entry whose ball is gone voids the whole run. Balls at (1, 0) and (3, 0) with a zone centre
// of (2, 2) have their mean at (2, 0) and so a distance of 2; without a level the centre is the
// origin.
std::optional<TutorialBase::BallsSeq> TutorialBase::AddResultTo(const BestBallFinder::BallPtrs& balls,
                                                                int first, int count) {
    if (count <= 0 || first < 0 || static_cast<size_t>(first + count) > balls.size()) return std::nullopt;
    BallsSeq seq;
    bool reachable = false;
    Vec2 sum{0, 0};
    for (int i = first; i < first + count; ++i) {
        Ball* ball = balls[static_cast<size_t>(i)].ball.get();
        if (!ball) return std::nullopt;
        reachable |= balls[static_cast<size_t>(i)].is_avaliabale;
        const Vec3 p = ball->transform().position();
        sum = sum + Vec2{p.x, p.y};
        seq.balls.emplace_back(ball);
    }
    if (!reachable) return std::nullopt;
    const Vec2 mean = sum * (1.0f / static_cast<float>(count));
    Vec2 centre{0, 0};
    if (const BaseLevel* level = BaseLevel::instance.get()) {
        const Rect& zone = level->playZoneRect;
        centre = Vec2{zone.x + zone.width * 0.5f, zone.y + zone.height * 0.5f};
    }
    seq.distToCenter = (mean - centre).Length();
    return seq;
}

// Cuts a run as soon as it has needCount matches, so five matching balls with needCount 2 give
// entries 0-1 and 2-3 and leave entry 4 out. Pieces never overlap: when AddResultTo refuses 0-1,
// the pair 1-2 is not tried.
void TutorialBase::CollectBalls(const BestBallFinder::BallPtrs& balls, BALL_TYPE bt, BONUS_TYPE bonus,
                                int needCount, std::vector<BallsSeq>& list) {
    int counter = 0;
    int start = -1;
    for (size_t i = 0; i < balls.size(); ++i) {
        const Ball* ball = balls[i].ball.get();
        const bool match = ball && (bt != BALL_TYPE::NONE ? ball->type == bt
                                                          : ball->IsBonus() && ball->GetBonusType() == bonus);
        if (!match) {
            counter = 0;
            start = -1;
            continue;
        }
        if (start < 0) {
            start = static_cast<int>(i);
            counter = 1;
        } else {
            counter += 1;
        }
        // Tested after both branches, so that a needCount of 1 is met by the very ball that opens
        // the run.
        if (counter == needCount) {
            if (std::optional<BallsSeq> seq = AddResultTo(balls, start, counter))
                list.push_back(std::move(*seq));
            start = -1;
        }
    }
}

std::vector<BallRef> TutorialBase::FindBallsByColor(BALL_TYPE bt, BONUS_TYPE bonus, int count) {
    return FindBallsIn(BestBallFinder::CalcBallsVisibility(true), bt, bonus, count);
}

// `best` points into `list`, so the list must be complete before the search starts. The strict
// comparison is what lets the earlier run win a tie.
std::vector<BallRef> TutorialBase::FindBallsIn(const std::vector<BestBallFinder::BallPtrs>& chains,
                                               BALL_TYPE bt, BONUS_TYPE bonus, int count) {
    std::vector<BallsSeq> list;
    for (const BestBallFinder::BallPtrs& chain : chains)
        CollectBalls(chain, bt, bonus, count, list);
    const BallsSeq* best = nullptr;
    for (const BallsSeq& seq : list)
        if (!best || seq.distToCenter < best->distToCenter) best = &seq;
    return best ? best->balls : std::vector<BallRef>{};
}

// A run closes when the type changes: for types A, A, B the third ball reports entries 0-1 and the
// call after the loop reports entry 2. An entry without a ball reads as NONE, which splits the run
// around it.
std::vector<TutorialBase::BallsSeq> TutorialBase::GetBallSequences(bool isPlayer) {
    std::vector<BallsSeq> out;
    for (const BestBallFinder::BallPtrs& chain : BestBallFinder::CalcBallsVisibility(isPlayer)) {
        BALL_TYPE prev = BALL_TYPE::NONE;
        int start = 0;
        int length = 0;
        auto close = [&] {
            if (prev == BALL_TYPE::NONE) return;
            if (std::optional<BallsSeq> seq = AddResultTo(chain, start, length))
                out.push_back(std::move(*seq));
        };
        for (size_t i = 0; i < chain.size(); ++i) {
            const Ball* ball = chain[i].ball.get();
            const BALL_TYPE type = ball ? ball->type : BALL_TYPE::NONE;
            if (prev != BALL_TYPE::NONE && type == prev) {
                length += 1;
            } else {
                close();
                start = static_cast<int>(i);
                length = 1;
            }
            prev = type;
        }
        // The run still open at the chain's end counts too.
        close();
    }
    return out;
}

// OnEndPlay can remove a running lesson without End, so the shared flag may still be set and is
// cleared here. The hooks capture this, which is why OnDestroy has to release them.
void TutorialBase::Awake() {
    isActive = false;
    onLoaded_ = LogicEvents::OnLevelLoaded.Add([this](int level) { OnLevelLoaded(level); });
    onStart_ = LogicEvents::OnLevelStartPlay.Add([this] { OnStartPlay(); });
    onEnd_ = LogicEvents::OnLevelEndPlay.Add([this] { OnEndPlay(); });
    const GameManager* gm = GameManager::instance.get();
    if (tutorialID > 0 && gm && gm->IsTutorialShowed(tutorialID)) World::Destroy(gameObject());
}

void TutorialBase::OnDestroy() {
    onLoaded_.Reset();
    onStart_.Reset();
    onEnd_.Reset();
}

void TutorialBase::OnLevelLoaded(int levelNum) {
    if (levelFor > 0 && levelNum != levelFor) World::Destroy(gameObject());
}

void TutorialBase::OnStartPlay() {
    playStarted_ = true;
}

// The flags change even when the lesson is kept. A standard exception from the destroy is logged
// and does not reach whoever raised the event.
void TutorialBase::OnEndPlay() {
    playStarted_ = false;
    playEnded_ = true;
    if (!needDestroyPlayEnd) return;
    try {
        World::Destroy(gameObject());
    } catch (const std::exception& e) {
        Log::Warning(e.what(), this);
    }
}

// The profile is marked here and not in End, so a lesson broken off halfway still counts as shown.
// Beginning while a lesson is active logs an error but goes on.
void TutorialBase::Begin() {
    if (isActive) Log::Error("Tutorial allready active!", this);
    isActive = true;
    if (GameManager* gm = GameManager::instance.get(); gm && tutorialID > 0)
        gm->SetTutorialShowed(tutorialID);
}

void TutorialBase::End() {
    isActive = false;
    if (needDestroyAtEnd) World::Destroy(gameObject());
}

bool TutorialBase::TrainsStay() {
    // The duel's chains never stand still (they roll on at their slow speed), so a chain that only
    // rolls counts as settled: no insertion, no pending match, no gap and no busy driver.
    return TrainManager::instance && TrainManager::instance->IsAllTrainsDontBusy(false);
}

Rocket* TutorialBase::PlayerRocket() {
    return RocketManager::IsInstanced() ? RocketManager::instance()->GetRocket(true) : nullptr;
}

DuelComponent* TutorialBase::Duel() {
    return DuelComponent::instance.get();
}

// Holds while any lesson is active. A script should call Begin before its next wait, because until
// then another lesson's wait can pass too. The step captures this and must not outlive the lesson.
WaitUntil TutorialBase::WaitPlayStart() {
    return WaitUntil{[this] { return !isActive && playStarted_; }};
}

WaitUntil TutorialBase::WaitPlayStart2() {
    return WaitUntil{[this] { return playStarted_; }};
}

WaitUntil TutorialBase::WaitTrainsStays() {
    return WaitUntil{[] { return TrainsStay() && Ball::fly_balls_counter == 0; }};
}

WaitUntil TutorialBase::WaitTrainsStays2() {
    return WaitUntil{[] { return TrainsStay(); }};
}

// The count is noted when the step is made, so make it before the player can fire. shotAt stays -1
// until the count differs; a change seen at time 12 with a pause of 1.5 lets the script go on from
// 13.5.
WaitUntil TutorialBase::WaitPlayerShoot(float afterShotPause) {
    const DuelComponent* duel = Duel();
    const int noted = duel ? duel->shootCounter() : 0;
    // The game time of the shot, once it is seen.
    float shotAt = -1;
    return WaitUntil{[noted, afterShotPause, shotAt]() mutable {
        if (shotAt < 0) {
            const DuelComponent* d = Duel();
            if (!d || d->shootCounter() == noted) return false;
            shotAt = Time::time;
        }
        return afterShotPause <= 0 || Time::time >= shotAt + afterShotPause;
    }};
}

// Healing can hide a hit: with 100 noted, a heal to 110 and a hit down to 105 do not pass. Made
// without a duel system, the step never passes.
WaitUntil TutorialBase::WaitHitEnemy() {
    const DuelComponent* duel = Duel();
    if (!duel || !duel->system) return WaitUntil{[] { return false; }};
    const int noted = duel->system->enemy.rpg_params.life;
    return WaitUntil{[noted] {
        const DuelComponent* d = Duel();
        return d && d->system && d->system->enemy.rpg_params.life < noted;
    }};
}

WaitUntil TutorialBase::WaitPlayerGotBall() {
    const int noted = PlayStats::instance ? PlayStats::instance->playerAddBallsCount : 0;
    return WaitUntil{
        [noted] { return PlayStats::instance && PlayStats::instance->playerAddBallsCount != noted; }};
}

// A missing duel, panel or spell object counts as no spell and passes, whereas the turn waits
// below hold without a duel.
WaitUntil TutorialBase::WaitSpells() {
    return WaitUntil{[] {
        const DuelComponent* d = Duel();
        const Gui_DuelPanel* panel = d ? d->guiPanel.get() : nullptr;
        const SpellInstance* spells = panel ? panel->spellInstance.get() : nullptr;
        return !spells || spells->spells_count <= 0;
    }};
}

WaitUntil TutorialBase::WaitTurnEndBy(bool isPlayer) {
    return WaitUntil{[isPlayer] {
        const DuelComponent* d = Duel();
        return d && d->is_current_player != isPlayer;
    }};
}

WaitUntil TutorialBase::WaitAvaliableShoots(bool isPlayer) {
    return WaitUntil{[isPlayer] {
        const DuelComponent* d = Duel();
        return d && d->is_current_player == isPlayer && d->shootCounter() != 0;
    }};
}

// Made at time 10 in frame 600 with a pause of 2, it passes no earlier than frame 601 and time 12.
// A mouse button held since before the pause is accepted as soon as the pause is over.
WaitUntil TutorialBase::WaitPauseAndClick(float pause) {
    // The pause ends in a later frame, as a wait of that many seconds does.
    const int frame = Time::frameCount;
    const float until = Time::time + pause;
    return WaitUntil{[pause, frame, until] {
        if (pause > 0 && (Time::frameCount <= frame || Time::time < until)) return false;
        return Application::isHeadless || Input::GetMouseButton(0) || Input::touchCount() > 0 ||
               InputManager::IsFire1() || InputManager::IsJoyX3ButtonDown();
    }};
}

// The fixed name on a child of the ball is how HideHighlightSprite finds it again, so no list of
// highlights is kept.
GameObject* TutorialBase::PutHighlight(const std::string& prefab, Ball* ball) {
    if (!ball || prefab.empty()) return nullptr;
    GameObject* go =
        Resources::Instantiate(prefab, ball->transform().position(), Quat::Identity(), &ball->transform());
    if (go) go->name = kHighlightName;
    return go;
}

void TutorialBase::HideHighlightSprite(Ball* ball) {
    if (!ball || ball->IsDestroying()) return;
    if (Transform* t = ball->transform().Find(kHighlightName)) World::Destroy(t->gameObject());
}

void TutorialBase::SetShown(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

void TutorialBase::SetShown(const Ref<TutorialTooltip>& tip, bool on) {
    if (TutorialTooltip* t = tip.get()) t->gameObject()->SetActive(on);
}

// The anchor moves first because switching the object on can already place the box through
// OnEnable. The explicit call also covers a tooltip that was showing before.
void TutorialBase::ShowTooltipAt(const Ref<TutorialTooltip>& tip, Vec3 worldPos) {
    TutorialTooltip* t = tip.get();
    if (!t) return;
    t->transform().SetPosition(worldPos);
    t->gameObject()->SetActive(true);
    t->UpdateWindowPosAndSize();
}

// Call it once per tooltip: each call appends again, so a second one would turn HINT_GS into
// HINT_GS_GS.
void TutorialBase::UseGamepadText(const Ref<TutorialTooltip>& tip) {
    if (TutorialTooltip* t = tip.get()) t->label.locID += "_GS";
}

void TutorialBase::Sway(const Ref<GameObject>& go, Vec3 offset, float period, Ease ease) {
    GameObject* g = go.get();
    if (!g) return;
    Transform& t = g->transform();
    Tweens::MoveLocalTo(t, t.localPosition() + offset, period)->SetEase(ease).SetLoops(-1, LoopType::Yoyo);
}

// Divides by the balls found, not by the list's size; with none left the result is the world
// origin.
Vec3 TutorialBase::MeanPosition(const std::vector<BallRef>& balls) {
    Vec3 sum = Vec3::Zero();
    int n = 0;
    for (const BallRef& b : balls)
        if (const Ball* ball = b.get()) {
            sum = sum + ball->transform().position();
            ++n;
        }
    return n > 0 ? sum * (1.0f / static_cast<float>(n)) : sum;
}

void TutorialBase::ShowBallsAndTooltip(const Ref<TutorialTooltip>& tip, const std::vector<BallRef>& balls,
                                       const std::string& highlightPrefab) {
    ShowTooltipAt(tip, MeanPosition(balls));
    for (const BallRef& b : balls)
        PutHighlight(highlightPrefab, b.get());
}

void TutorialBase::HideBallsAndTooltip(const Ref<TutorialTooltip>& tip, const std::vector<BallRef>& balls) {
    SetShown(tip, false);
    for (const BallRef& b : balls)
        HideHighlightSprite(b.get());
}

bool TutorialBase::PlayerTurnHolding(const DuelComponent* duel, const Rocket* rocket, BALL_TYPE bt) {
    if (!duel || !rocket || !duel->is_current_player) return false;
    const auto held = rocket->GetBallTypesInRocket();
    return held[0] == bt || held[1] == bt;
}

// The step keeps a pointer to `pair`, so that vector must outlive the wait. Each search overwrites
// it, with an empty list on failure.
WaitUntil TutorialBase::WaitPairToShow(BALL_TYPE bt, std::function<bool()> canShow,
                                       std::vector<BallRef>& pair) {
    auto found = [bt, canShow = std::move(canShow), out = &pair] {
        // These checks come first and spare the ball search in frames where no hint could be
        // shown.
        if (!TrainsStay() || Ball::fly_balls_counter != 0 || !canShow()) return false;
        *out = FindBallsByColor(bt, BONUS_TYPE::NONE, 2);
        return !out->empty();
    };
    return WaitUntil{found};
}

} // namespace bd
