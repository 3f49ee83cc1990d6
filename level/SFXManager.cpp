/*
 * Creates, tints and releases effect objects for balls and bonuses. The creating methods go
 * through Make, which turns a failed instantiation into a log entry and null, so callers must
 * check the result. Template names are built from ball and bonus type names, which ties those
 * names to the resource files.
 */
#include "level/SFXManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "road/Ball.h"
#include "road/BallInfo.h"
#include "road/Bonus.h"

#include <exception>
#include <string>

namespace bd {

namespace {

// An instance of the template at `pos` with no rotation; a missing template is logged and
// answers none, so the error never reaches the frame that asked.
GameObject* Make(const std::string& path, Vec3 pos) {
    try {
        return Utils::InstantiateResource(path, pos);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

} // namespace

GameObject* SFXManager::CreateBallDestroySFX(Ball* ball) {
    if (!ball) return nullptr;
    try {
        const Vec3 pos = ball->transform().position();
        GameObject* fx = nullptr;
        // Common colours take their effect from the ball table, where an empty path means none and
        // is not logged. Other balls use a template named after their bonus.
        if (Ball::IsCommonColor(ball->type)) {
            GameManager* gm = GameManager::instance.get();
            BallInfo* info = gm ? gm->GetBall(ball->type) : nullptr;
            if (!info || info->destroyFX.empty()) return nullptr;
            fx = Make(info->destroyFX, pos);
        } else {
            fx = Make("FX/Destroy_" + std::string(BonusTypeName(ball->GetBonusType())), pos);
        }
        // Attached beside the ball, not under it, so the effect does not go away with the ball's
        // own object.
        if (fx) fx->transform().SetParent(ball->transform().parent(), true);
        return fx;
    } catch (const std::exception& e) {
        Log::Error(e.what(), ball);
        return nullptr;
    }
}

GameObject* SFXManager::CreateBonusSFX(BONUS_TYPE bonus_type, Ball* bonus_ball) {
    // The ball supplies position, colour and parent, so without one there is nothing to place the
    // effect on.
    if (!bonus_ball) {
        Log::Warning("Not created FX for bonus: " + std::string(BonusTypeName(bonus_type)));
        return nullptr;
    }
    const std::string base = "FX/FX_Bonus_" + std::string(BonusTypeName(bonus_type));
    const std::string specific = base + "_" + std::string(BallTypeName(bonus_ball->type));
    // A template made for this ball colour wins over the shared one. It is looked up first because
    // Make would log an error for a missing name. Only the shared template is tinted below; the
    // specific one keeps its own colours.
    const bool generic = !Resources::HasTemplate(specific);
    GameObject* fx = Make(generic ? base : specific, bonus_ball->transform().position());
    if (!fx) return nullptr;
    // Hung on the mesh where there is one, so the effect follows the mesh's movement; otherwise on
    // the ball itself.
    Transform* mesh = bonus_ball->MeshTransform() ? bonus_ball->MeshTransform() : &bonus_ball->transform();
    fx->transform().SetParent(mesh, false);
    fx->transform().SetLocalPosition(Vec3::Zero());
    if (generic) UpdateColor(fx, bonus_ball->type);
    return fx;
}

GameObject* SFXManager::SpawnFX(std::string_view fx_name, Vec3 pos) {
    return Make("FX/" + std::string(fx_name), pos);
}

GameObject* SFXManager::CreateFX(std::string_view path, Vec3 pos) {
    return Make(std::string(path), pos);
}

void SFXManager::StopAndRelease(GameObject* fx) {
    if (!fx) return;
    ExtensionMethods::SetAllPSEmit(*fx, false, true);
    // A particle system on the effect's root is detached and not destroyed here, while an effect
    // without one is destroyed right away. The caller should not use fx after this call.
    if (ParticleSystem* own = fx->GetComponent<ParticleSystem>())
        own->Detach();
    else
        World::Destroy(fx);
}

void SFXManager::SetParticleColor(GameObject* fx, Color color) {
    if (!fx) return;
    // Tints the first system found, inactive objects included; further systems in the same effect
    // keep their colours.
    if (ParticleSystem* ps = fx->GetComponentInChildren<ParticleSystem>(true)) ps->startColor = color;
}

// Does nothing for types outside the common colours or when the ball table has no entry, so the
// template's own colour remains.
void SFXManager::UpdateColor(GameObject* fx, BALL_TYPE type) {
    if (!fx || !Ball::IsCommonColor(type)) return;
    GameManager* gm = GameManager::instance.get();
    if (BallInfo* info = gm ? gm->GetBall(type) : nullptr) SetParticleColor(fx, info->color);
}

} // namespace bd
