/*
 * Lets the player pick a ball colour by mouse or joystick and hands the choice to the duel. Start
 * reduces the balls to the allowed colours and LayoutBalls spreads them into a row, whose tween
 * keeps the joystick map in step. Update turns a click or a control press into an index for
 * SelectBall, which reports the colour and destroys the selector. allBalls and ballTypes are
 * parallel lists, so an index into one must stay valid for the other.
 */
#include "duel/gui/BallSelector.h"

#include "duel/DuelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/GamePrefs.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/BaseLevel.h"
#include "road/BallInfo.h"
#include "road/Layer.h"

#include <string>

namespace bd {

namespace {

constexpr float kPickDistance = 100;

void PlayClip(std::string SoundDB::*clip) {
    if (const SoundDB* db = SoundDB::instance) SoundManager::Play(db->*clip);
}

} // namespace

void BallSelector::Start() {
    std::vector<Ref<GameObject>> kept;
    ballTypes.clear();
    for (size_t colour = 0; colour < allBalls.size(); ++colour) {
        GameObject* ball = allBalls[colour].get();
        if (!ball) continue;
        // Bit n of the mask allows colour n: mask 5 keeps colours 0 and 2, so index 1 then means
        // colour 2. The limit of 31 keeps the shift within the bits of an int.
        if (colour < 31 && (ballsMask >> colour & 1) != 0) {
            kept.push_back(allBalls[colour]);
            ballTypes.push_back(static_cast<BALL_TYPE>(colour));
        } else {
            World::Destroy(ball);
        }
    }
    allBalls = std::move(kept);
    // The controls stay off until the layout tween first gives them positions.
    if (JoyMap* map = jMap.get()) map->SetEnabled(false);
    if (allBalls.empty()) {
        // Nothing to choose: the wait for the selector ends.
        World::Destroy(gameObject());
        return;
    }
    LayoutBalls();
    if (const BaseLevel* level = BaseLevel::instance.get()) {
        Vec3 at = transform().position();
        at.x = level->playZoneRect.center().x;
        transform().SetPosition(at);
    }
    PlayClip(&SoundDB::showSelectBall);
}

void BallSelector::LayoutBalls() {
    if (allBalls.empty() || !allBalls[0]) return;
    // The first ball's scale is taken as the diameter of them all, so the row is even only with
    // balls of one size.
    const float d = allBalls[0]->transform().localScale().x;
    const float r = d / 2;
    const int n = static_cast<int>(allBalls.size());
    const float row = static_cast<float>(n) * d + static_cast<float>(n - 1) * offset;
    for (int i = 0; i < n; ++i) {
        GameObject* ball = allBalls[static_cast<size_t>(i)].get();
        if (!ball) continue;
        Transform& t = ball->transform();
        t.SetLocalPosition(Vec3{});
        // Centres the row on the selector: three balls of diameter 1 with offset 0.5 make a row of
        // 4 and stand at -1.5, 0 and 1.5.
        const Vec3 to{r - row / 2 + static_cast<float>(i) * (d + offset), 0, 0};
        TweenPtr fly = Tweens::MoveLocalTo(t, to, showTime);
        fly->SetEase(easeType).SetRealTime();
        // The tweens share one duration, so the last ball's alone can refresh the joystick map for
        // the whole row.
        if (i == n - 1) {
            fly->OnUpdate([this] { UpdateJoyMapPositions(); });
            fly->OnComplete([this] { UpdateJoyMapPositions(); });
        }
    }
}

void BallSelector::UpdateJoyMapPositions() {
    JoyMap* map = jMap.get();
    if (!map) return;
    map->SetEnabled(true);
    // Controls are named from "1" while balls are indexed from 0, so control "2" stands for ball
    // 1. Controls beyond the last ball are skipped in navigation.
    for (int k = 1; k <= kJoyControls; ++k) {
        const std::string control = std::to_string(k);
        const size_t index = static_cast<size_t>(k - 1);
        GameObject* ball = index < allBalls.size() ? allBalls[index].get() : nullptr;
        map->SetSkipFlag(control, ball == nullptr);
        if (ball) map->SetWorldPosition(control, ball->transform().position());
    }
    JoyManager::InvalidateCursor();
}

void BallSelector::Update() {
    if (selected_) return;
    if (Input::GetMouseButtonDown(0)) {
        if (const Camera* cam = Camera::main()) {
            const Vec3 mouse = Input::mousePosition();
            Ray ray;
            ray.origin = cam->ScreenToWorldPoint(Vec3{mouse.x, mouse.y, 0});
            ray.direction = cam->transform().forward();
            if (auto hit = PhysicsWorld::Get().Pick(ray, kPickDistance, Layer::MASK_ARKANOID_BALLS()))
                CheckForClick(hit->collider->gameObject());
        }
    }
    // The click above may have just made the choice, and a joystick press in the same frame must
    // not be handled after it.
    if (selected_) return;
    JoyMap* map = jMap.get();
    if (map && JoyManager::IsJoyConnected() && map->IsCurrentControllPressed()) {
        for (int k = 1; k <= kJoyControls; ++k)
            if (map->IsControlPressed(std::to_string(k))) {
                SelectBall(k - 1);
                return;
            }
    }
}

void BallSelector::CheckForClick(GameObject* object) {
    if (!object) return;
    for (size_t i = 0; i < allBalls.size(); ++i) {
        const GameObject* ball = allBalls[i].get();
        if (!ball) continue;
        // The collider that was hit may sit on a child of the ball, so the ball's whole hierarchy
        // counts.
        if (object == ball || object->transform().IsChildOf(&ball->transform())) {
            SelectBall(static_cast<int>(i));
            return;
        }
    }
}

void BallSelector::SelectBall(int index) {
    // The first choice is final: selected_ blocks repeats while the selector awaits destruction.
    // The range check also covers a control that has no ball.
    if (selected_ || index < 0 || static_cast<size_t>(index) >= allBalls.size()) return;
    selected_ = true;
    PlayClip(&SoundDB::onBallSelected);
    const BALL_TYPE type = ballTypes[static_cast<size_t>(index)];
    if (const GameObject* ball = allBalls[static_cast<size_t>(index)].get()) {
        const BallInfo* info = GamePrefs::instance()->GetBall(type);
        if (info && !info->destroyFX.empty())
            for (int i = 0; i < fxMultiplier; ++i)
                if (!Resources::Instantiate(info->destroyFX, ball->transform().position()))
                    Log::Error("Cannot instantiate Resource: " + info->destroyFX, this);
    }
    // The duel receives the colour before the selector is destroyed, and the effects above are
    // separate objects placed at the ball's position.
    if (DuelComponent* duel = DuelComponent::instance.get()) duel->OnBonusColorSelected(type);
    World::Destroy(gameObject());
}

} // namespace bd
