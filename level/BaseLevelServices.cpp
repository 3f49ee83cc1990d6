/*
 * Answers queries about the build, the levels and the stars through GameManager, looks for a duel
 * in the world, and plays clips from SoundDB. Nothing is cached: each call looks its source up
 * again, so the answers follow a game manager that appears or goes away.
 */
#include "level/BaseLevelServices.h"

#include "duel/DuelComponent.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "level/StarsDB.h"

#include <string_view>

namespace bd {

bool BaseLevelServices::HasDuel() {
    return World::FindObjectOfType<DuelComponent>() != nullptr;
}

bool BaseLevelServices::IsSteamBuild() {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->steam();
}

bool BaseLevelServices::IsAppleTVBuild() {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->appleTV();
}

bool BaseLevelServices::IsCheatSwitchOn() {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->enableCh;
}

int BaseLevelServices::AllLevelsCount() {
    const GameManager* gm = GameManager::instance.get();
    return gm ? gm->allLevelsCount() : 0;
}

const StarsDB* BaseLevelServices::Stars() {
    const GameManager* gm = GameManager::instance.get();
    if (gm && gm->starsDB) return gm->starsDB.get();
    return Resources::LoadAsset<StarsDB>("StarsDB");
}

// The clip is passed as a pointer to a member, such as &SoundDB::getCoin, so callers can name it
// even while no table exists.
void BaseLevelServices::PlaySound(std::string SoundDB::*clip) {
    const SoundDB* table = SoundDB::instance;
    if (!table || (table->*clip).empty()) return;
    SoundManager::Play(std::string_view(table->*clip));
}

} // namespace bd
