#include "level/RocketLinks.h"

#include "duel/DuelEnemyRocketSlide.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/Rocket.h"
#include "level/SlideRocket.h"
#include "net/Connector.h"

namespace bd {

namespace {

// The clips the sound table names for the launcher (its default entries).
constexpr const char* kPlayerShotClip = "Sounds/SFX/playerShot";
constexpr const char* kSwapBallsClip = "Sounds/SFX/swapBalls";

// No pad connects in this edition, so the pad's fire buttons never count.
constexpr bool kPadConnected = false;

} // namespace

bool RocketLinks::IsActiveNetGame() {
    const Connector* c = Connector::instance();
    return c->gameId > 0 && !c->botGame;
}

bool RocketLinks::IsAllTrainsStay() {
    return false;
}

bool RocketLinks::IsRocketBallsFilterDisabled() {
    return false;
}

bool RocketLinks::GetNearBallPos(bool /*is_forward*/, const Ball& /*ball*/, Vec3& /*position*/, Quat& /*rotation*/) {
    return false;
}

float RocketLinks::DpiFactor() {
    return 1;
}

float RocketLinks::GetHorizontal() {
    return Input::GetAxisRaw("Horizontal");
}

bool RocketLinks::IsFire1Down() {
    return kPadConnected && Input::GetButtonDown("FireJoy");
}

bool RocketLinks::IsFire2Down() {
    if (Input::GetKeyUp(KeyCode::Hash)) return true;
    return kPadConnected && Input::GetButtonDown("Fire2");
}

bool RocketLinks::IsL1Down() {
    return Input::GetKeyDown(KeyCode::Joystick1Button4);
}

bool RocketLinks::IsR1Down() {
    return Input::GetKeyDown(KeyCode::Joystick1Button5);
}

void RocketLinks::PlayShotSound() {
    if (SoundDB::instance) SoundManager::Play(kPlayerShotClip);
}

void RocketLinks::PlaySwapSound() {
    if (SoundDB::instance) SoundManager::Play(kSwapBallsClip);
}

DuelEnemyRocketSlide* RocketLinks::EnemyRocketOf(const Rocket* rocket) {
    return rocket ? rocket->GetComponent<DuelEnemyRocketSlide>() : nullptr;
}

SlideRocket* RocketLinks::SlideOf(const DuelEnemyRocketSlide* enemy) {
    return enemy ? enemy->GetComponent<SlideRocket>() : nullptr;
}

} // namespace bd
