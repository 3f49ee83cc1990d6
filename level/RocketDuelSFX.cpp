/*
 * Plays a one-shot effect on a launcher whenever the duel turn changes hands. Start subscribes to
 * the turn event and OnDestroy drops the subscription, so the handler, which captures this, is not
 * called on a destroyed component. A missing manager, launcher, path or effect ends the handler
 * quietly.
 */
#include "level/RocketDuelSFX.h"

#include "engine/core/GameObject.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/SFXManager.h"

namespace bd {

void RocketDuelSFX::Start() {
    changePlayerSub_ = LogicEvents::OnChangePlayer.Add([this](bool is_player) { OnChangePlayer(is_player); });
}

void RocketDuelSFX::OnDestroy() {
    changePlayerSub_.Reset();
}

void RocketDuelSFX::OnChangePlayer(bool is_player) {
    if (!RocketManager::IsInstanced()) return;
    Rocket* rocket = RocketManager::instance()->GetRocket(is_player);
    if (!rocket) return;
    const std::string& path = is_player ? playerTurnFX : enemyTurnFX;
    if (path.empty()) return;
    Transform* holder = rocket->activeBallTransform ? rocket->activeBallTransform : &rocket->transform();
    GameObject* fx = SFXManager::CreateFX(path, holder->position());
    if (!fx) return;
    // The burst is made at the ball holder but hangs under the launcher itself, so zLocPos is
    // measured in the launcher's space; local x and y stay as parenting left them.
    fx->transform().SetParent(&rocket->transform(), true);
    Vec3 local = fx->transform().localPosition();
    local.z = zLocPos;
    fx->transform().SetLocalPosition(local);
}

} // namespace bd
