/*
 * Carries the plane level from loading to its result. OnLevelLoaded finds the plane and the crow
 * spawner and keeps plane and gun disabled until OnLevelStartPlay. From then on OnUpdate turns
 * voronsOut into progress and declares the win, while a loss arrives from the plane, which reaches
 * the level through the static instance.
 */
#include "level/special/SamoletLevel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "level/special/SamoletGun.h"
#include "level/special/VoronSpawner.h"
#include "profile/achievements/AchievementManager.h"
#include "road/Ball.h"

#include <algorithm>

namespace bd {

void SamoletLevel::OnCreate() {
    BaseLevel::OnCreate();
    instance = this;
}

void SamoletLevel::OnDisable() {
    // Clears the reference only if it still points here, so a level registered since then keeps
    // its place.
    if (instance.get() == this) instance.reset();
}

void SamoletLevel::OnLevelLoaded() {
    BaseLevel::OnLevelLoaded();
    samolet = World::FindObjectOfType<SamoletCtrl>();
    if (SamoletCtrl* plane = samolet.get()) {
        plane->SetEnabled(false);
        if (SamoletGun* gun = plane->gun.get()) gun->SetEnabled(false);
    }
    voron_spawner = World::FindObjectOfType<VoronSpawner>(true);
}

void SamoletLevel::OnLevelStartPlay() {
    BaseLevel::OnLevelStartPlay();
    if (SamoletCtrl* plane = samolet.get()) {
        plane->SetEnabled(true);
        if (SamoletGun* gun = plane->gun.get()) gun->SetEnabled(true);
    }
    if (VoronSpawner* spawner = voron_spawner.get()) spawner->SetEnabled(true);
    // The level pauses under its help until the player has read it.
    TryOpenHelp(false);
}

void SamoletLevel::OnUpdate() {
    if (sequences_in_progress) return;
    ProcessLevelInput();
    const VoronSpawner* spawner = voron_spawner.get();
    const int toSpawn = spawner ? spawner->toSpawn : 0;
    // 5 crows out of 20 give 0.25. Without a spawner, or with nothing to spawn, progress is full
    // at once.
    set_progress_k1(toSpawn > 0
                        ? std::clamp(static_cast<float>(voronsOut) / static_cast<float>(toSpawn), 0.0f, 1.0f)
                        : 1.0f);
    SamoletCtrl* plane = samolet.get();
    // A plane already falling cannot win, even if the last crow leaves during its fall.
    if (voronsOut >= toSpawn && plane && !plane->is_die) {
        if (SamoletGun* gun = plane->gun.get()) gun->DisableSound();
        ForceProgress();
        AchievementManager::Send(Achieve::EVENT::WIN_SAMOLETLEVEL);
        FinishLevel(LevelState::Result::WIN);
    }
    if (voronsKilledByPlayer == toSpawn) AchievementManager::Send(Achieve::EVENT::KILL_ALLVORONS);
}

void SamoletLevel::OnPaused(bool pause_flag) {
    BaseLevel::OnPaused(pause_flag);
    SamoletCtrl* plane = samolet.get();
    AudioSource* source = plane ? plane->GetComponent<AudioSource>() : nullptr;
    if (!source) return;
    if (pause_flag)
        source->Stop();
    else
        source->Play();
}

void SamoletLevel::DisableSamolet(bool reset_rotation) {
    SamoletCtrl* plane = samolet.get();
    if (!plane) return;
    plane->SetEnabled(false);
    if (SamoletGun* gun = plane->gun.get()) gun->SetEnabled(false);
    if (reset_rotation) plane->transform().SetRotation(Quat::Identity());
}

void SamoletLevel::OnSamoletDie() {
    DisableSamolet(false);
    FinishLevel(LevelState::Result::LOOSE);
}

bool SamoletLevel::AnyBallActive() {
    for (const Ball* ball : World::FindObjectsOfType<Ball>())
        if (ball->gameObject()->activeInHierarchy() && ball->IsLive()) return true;
    return false;
}

Routine SamoletLevel::Cor_OnLevelEnd() {
    // Checks once a second, so the plane stays enabled until the last live shot or coin is gone,
    // and only then is levelled.
    while (AnyBallActive())
        co_await WaitForSeconds{1};
    DisableSamolet(true);
}

void SamoletLevel::ForceWin() {
    // Only the count is raised; the win itself comes from OnUpdate, under its usual conditions.
    if (const VoronSpawner* spawner = voron_spawner.get()) voronsOut = spawner->toSpawn;
}

} // namespace bd
