/*
 * Keeps the level's launchers in a fixed order and acts on them as a set. Awake fills the list and
 * picks Rocket::current, which UpdateRockets then steps and NextRocket moves on. The rest of the
 * code relies on index 0 being the player and index 1 the opponent. The static calls do nothing
 * until an instance exists, and entries whose object is gone are skipped.
 */
#include "level/RocketManager.h"

#include "duel/ai/DuelEnemyRocketSlide.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "level/BaseLevel.h"
#include "level/Rocket.h"
#include "level/RocketLinks.h"
#include "level/SlideRocket.h"
#include "net/Connector.h"
#include "road/Ball.h"
#include "road/TrainManager.h"

#include <stdexcept>
#include <utility>

namespace bd {

void RocketManager::Awake() {
    CheckMultipleInstances();
    Rocket::check_balls = true;
    CollectRockets();
}

void RocketManager::CollectRockets() {
    rockets.clear();
    for (Rocket* r : World::FindObjectsOfType<Rocket>(true))
        rockets.emplace_back(r);
    if (rockets.empty()) throw std::runtime_error("Not found Rockets on Level");
    // The scene search may list the opponent first. The swap restores the player-first order that
    // GetRocket and the two assignments below depend on; it applies to exactly two launchers.
    if (rockets.size() == 2 && RocketLinks::EnemyRocketOf(rockets[0].get()))
        std::swap(rockets[0], rockets[1]);
    Rocket::current = rockets[0];
    if (rockets.size() >= 2) enemyRocket = RocketLinks::EnemyRocketOf(rockets[1].get());
}

Rocket* RocketManager::GetRocket(bool is_player) const {
    if (is_player) return rockets.empty() ? nullptr : rockets[0].get();
    return rockets.size() < 2 ? nullptr : rockets[1].get();
}

void RocketManager::UpdateRockets() {
    const BaseLevel* level = BaseLevel::instance.get();
    // Nothing moves before the level has loaded, and without a current launcher the network step
    // is skipped as well.
    if (!level || !level->level_loaded) return;
    Rocket* current = Rocket::current.get();
    if (!current) return;
    current->UpdateRocket();
    if (GameManager::IsActiveNetGame()) ApplyNetEnemyPosition();
}

// Turns the received position into a slide of the opponent's launcher. Each received value is used
// once: the marker EMPTY_ROCKET_POS means that nothing is waiting.
void RocketManager::ApplyNetEnemyPosition() {
    Connector* net = Connector::instance();
    DuelEnemyRocketSlide* enemy = enemyRocket.get();
    // Leaving here keeps rocketPosX as it is, so a position that arrives during a running
    // targeting is still waiting for a later frame.
    if (!enemy || net->rocketPosX == Connector::EMPTY_ROCKET_POS || net->ballProcessed ||
        enemy->IsTargeting())
        return;
    const SlideRocket* slide = RocketLinks::SlideOf(enemy);
    const float sideOffset = slide ? slide->sideOffset : 1;
    const Rect zone = BaseLevel::instance ? BaseLevel::instance->playZoneRect : Rect{};
    // rocketPosX is a fraction of the range left after sideOffset is taken off both ends. With
    // xMin -5, width 10, offset 1 and fraction 0.25 the target is -5 + 1 + 8 * 0.25 = -2.
    const float x = zone.xMin() + sideOffset + (zone.width - 2 * sideOffset) * net->rocketPosX;
    enemy->StartTargeting(Vec3{x, 0, 0}, 0, true);
    net->rocketPosX = Connector::EMPTY_ROCKET_POS;
    if (net->firstBall == BALL_TYPE::NONE) return;
    Rocket* r = enemy->GetComponent<Rocket>();
    const Ball* cur = r ? r->cur_ball.get() : nullptr;
    // One swap at most, when the current ball differs in type from the one the server named;
    // without a current ball nothing is swapped.
    if (cur && cur->type != net->firstBall) r->SwapBalls();
}

void RocketManager::FilterInvalidBalls() {
    if (!TrainManager::instance || RocketLinks::IsRocketBallsFilterDisabled()) return;
    for (const Ref<Rocket>& r : rockets)
        if (Rocket* rocket = r.get()) rocket->FilterInvalidBalls();
}

void RocketManager::InitSlideRockets() {
    for (const Ref<Rocket>& r : rockets)
        if (auto* slide = dynamic_cast<SlideRocket*>(r.get())) slide->InitSlidePoses();
}

void RocketManager::OnLevelInit() {
    if (!IsInstanced()) return;
    for (const Ref<Rocket>& r : instance()->rockets)
        if (Rocket* rocket = r.get()) rocket->InitAfterLevelInit();
}

void RocketManager::NextRocket() {
    const int n = static_cast<int>(rockets.size());
    if (n == 0) return;
    // Stays -1 when the current launcher is not in the list; the walk then begins at index 0 and
    // can visit all n entries.
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (rockets[static_cast<size_t>(i)].get() == Rocket::current.get()) start = i;
    int i = start;
    for (int step = 0; step < n; ++step) {
        i = (i + 1) % n;
        // Back at the start: no other launcher is player-controlled, so the current one keeps the
        // turn.
        if (i == start) return;
        Rocket* r = rockets[static_cast<size_t>(i)].get();
        if (!r) continue;
        // Sent to each launcher the walk reaches, including those it passes over because the
        // player does not control them.
        r->NotifyBallChanged();
        if (r->player_control) {
            Rocket::current = r;
            return;
        }
    }
}

void RocketManager::DisableRockets() {
    for (const Ref<Rocket>& r : rockets) {
        if (Rocket* rocket = r.get()) {
            rocket->ClearBalls(true, true, false);
            rocket->disabled = true;
        }
    }
}

void RocketManager::HideAllRocets() {
    if (!IsInstanced()) return;
    for (const Ref<Rocket>& r : instance()->rockets)
        if (Rocket* rocket = r.get()) rocket->gameObject()->SetActive(false);
}

void RocketManager::ShowAllRockets() {
    if (!IsInstanced()) return;
    // The sprites here have no pixel-perfect sizing to re-apply.
    for (const Ref<Rocket>& r : instance()->rockets)
        if (Rocket* rocket = r.get()) rocket->gameObject()->SetActive(true);
}

} // namespace bd
