#include "foundation/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/GamePrefs.h"
#include "road/Ball.h"
#include "road/BallInfo.h"

#include <string>

namespace bd {

Ref<GameManager> GameManager::instance;
float GameManager::dt = 0;

namespace {
// "Name(Clone)" -> "Name".
std::string StripClone(std::string name) {
    constexpr std::string_view suffix = "(Clone)";
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name;
}
} // namespace

void GameManager::Awake() {
    if (!instance) instance = this;
}

void GameManager::OnDestroy() {
    if (instance == this) instance.reset();
}

BallInfo* GameManager::GetBall(BALL_TYPE type) const {
    if (!Ball::IsCommonColor(type)) return nullptr;
    return GamePrefs::instance()->GetBall(type);
}

GameObject* GameManager::CreateBallForVisual(GameObject* visual) {
    if (!visual) return nullptr;
    GameObject* ball = Resources::Instantiate(ballTemplate);
    if (!ball) {
        Log::Error("Not found ball template: " + ballTemplate);
        World::Destroy(visual);
        return nullptr;
    }
    Transform* node = ball->transform().childCount() > 0 ? ball->transform().GetChild(0) : &ball->transform();
    visual->transform().SetParent(node, false);
    ball->name = StripClone(visual->name);
    return ball;
}

GameObject* GameManager::InstantiateBall(BALL_TYPE type) {
    BallInfo* info = GetBall(type);
    if (!info) return nullptr;
    GameObject* visual = Resources::Instantiate(info->mesh);
    if (!visual) {
        Log::Error("Not found ball mesh: " + info->mesh);
        return nullptr;
    }
    visual->name = StripClone(visual->name);
    return CreateBallForVisual(visual);
}

GameObject* GameManager::InstantiateBonus(BONUS_TYPE kind) {
    const int i = static_cast<int>(kind);
    if (i < 0 || i >= static_cast<int>(bonusMeshes.size())) return nullptr;
    GameObject* visual = Resources::Instantiate(bonusMeshes[static_cast<size_t>(i)]);
    if (!visual) {
        Log::Error("Not found bonus mesh: " + bonusMeshes[static_cast<size_t>(i)]);
        return nullptr;
    }
    visual->name = StripClone(visual->name);
    return CreateBallForVisual(visual);
}

bool GameManager::highQualityGraph() const { return qualityLevel > 0; }

} // namespace bd
