/*
 * Runs a turn countdown on a ball while it is inside the play zone and casts a spell when the
 * count reaches zero. SetBall finds the effect object, then SetTimer supplies the number of turns
 * and subscribes to player changes. Update starts or stops the display as the ball enters or
 * leaves the zone, OnChangePlayer counts down, and GoOff casts the spell and destroys the ball.
 */
#include "road/Bonus_TimerBomb.h"

#include "duel/DuelComponent.h"
#include "duel/Personage.h"
#include "duel/Spell.h"
#include "duel/SpellInstance.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GamePrefs.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "road/Ball.h"

#include <cmath>
#include <string>

namespace bd {

void Bonus_TimerBomb::SetBall(Ball* ball) {
    Bonus::SetBall(ball);
    fxGo = ball ? FindBonusFx(ball) : nullptr;
}

void Bonus_TimerBomb::SetTimer(int t) {
    initTimer = t;
    // The handler captures a raw this, so the subscription must end before the object does;
    // OnBallDie resets it.
    turnSubscription_ =
        LogicEvents::OnChangePlayer.Add([this](bool is_player) { OnChangePlayer(is_player); });
    Ball* ball = GetBall();
    if (!ball) return;
    number = FindNumber(ball);
    if (number) {
        number->transform().SetParent(&ball->transform(), true);
        number->transform().SetLocalRotation(Quat::Identity());
        ShowNumber();
        // Taken after the number becomes a child of the ball, so it is in the ball's local space;
        // PlaceNumber reuses its y as the distance and its z as the depth.
        numberOffset = number->transform().localPosition();
    }
    const Rect zone = BaseLevel::instance ? BaseLevel::instance->playZoneRect : Rect{};
    // Negative growth shrinks the zone, so the ball's centre must be some way inside the edge
    // before it counts as visible.
    playZoneRect = ExtensionMethods::GrowBy(zone, -Ball::RADIUS(), -Ball::RADIUS());
    StopTimer();
}

void Bonus_TimerBomb::Update() {
    Ball* ball = GetBall();
    if (!ball) return;
    const Vec3 p = ball->transform().position();
    // The z test rejects a ball away from the zero plane: with a radius of 0.4, its z must stay
    // within 0.1 of zero.
    const bool visible = playZoneRect.Contains(p.xy()) && std::fabs(p.z) < Ball::RADIUS() * 0.25f;
    // Acting only on a change keeps the timer from restarting every frame.
    if (visible != isVisible) {
        isVisible = visible;
        if (visible)
            StartTimer();
        else
            StopTimer();
        SpawnSwitchFx(visible);
    }
    if (isVisible) PlaceNumber();
}

void Bonus_TimerBomb::StartTimer() {
    if (number) number->SetActive(true);
    // Each entry restarts the full count: a bomb that went from 5 to 2, left the zone and came
    // back shows 5 again.
    timer = initTimer;
    ShowNumber();
    enemyStepComplete = false;
    Ball* ball = GetBall();
    if (fxGo && ball) {
        fxGo->SetActive(true);
        Transform& fx = fxGo->transform();
        fx.SetParent(&ball->transform(), true);
        const Vec3 local = fx.localPosition();
        fx.SetLocalPosition(Vec3{local.x, local.y, 0});
        fx.SetLocalRotation(Quat::Identity());
    }
}

void Bonus_TimerBomb::StopTimer() {
    if (number) number->SetActive(false);
    if (fxGo) fxGo->SetActive(false);
}

void Bonus_TimerBomb::PlaceNumber() {
    Ball* ball = GetBall();
    // The number is placed again only when the ball has moved along its path.
    if (!number || !ball || ball->path_distance == lastBallSplinePos) return;
    lastBallSplinePos = ball->path_distance;
    const Transform* node = ball->NodeTransform() ? ball->NodeTransform() : &ball->transform();
    const Vec3 u = node->up();
    Vec2 p{u.x * numberOffset.y, u.y * numberOffset.y};
    // Keeps the number on the side where y is not negative. An up of (0.6, -0.8) and an offset y
    // of 0.5 give (0.3, -0.4), which flips to (-0.3, 0.4).
    if (u.y * numberOffset.y < 0) p = -p;
    number->transform().SetLocalPosition(Vec3{p.x, p.y, numberOffset.z});
}

void Bonus_TimerBomb::OnChangePlayer(bool is_player) {
    if (!isVisible) return;
    // The count drops when the turn returns to the player, not when it leaves. From 2, the calls
    // false, true give 1, another true changes nothing, and false, true give 0.
    if (!is_player) {
        enemyStepComplete = true;
        return;
    }
    if (!enemyStepComplete) return;
    timer -= 1;
    enemyStepComplete = false; // one decrement per opponent turn
    ShowNumber();
    // Must stay last: GoOff frees the ball, and this object may be gone once it returns.
    if (timer <= 0) GoOff();
}

void Bonus_TimerBomb::GoOff() {
    std::shared_ptr<Bonus> keep = shared_from_this(); // the ball drops its bonus when freed
    Ball* ball = GetBall();
    if (!ball) return;
    // The cast comes before the destruction because it needs the ball's position. With no duel,
    // panel or caster the ball is still destroyed, but no spell is cast.
    const Spell spell = BlastSpell();
    if (DuelComponent* duel = DuelComponent::instance.get())
        if (Gui_DuelPanel* panel = duel->guiPanel.get())
            if (SpellInstance* caster = panel->spellInstance.get())
                caster->CastSpell(true, spell, ball->transform().position(), false);
    ball->DestroyBall(true);
}

Spell Bonus_TimerBomb::BlastSpell() const {
    Spell spell(SpellType::BLACKSPELL);
    const int damage = GamePrefs::instance()->TIME_BOMB_DAMAGE;
    if (damage != 0)
        spell.value = static_cast<float>(damage);
    else if (Personage* player = DuelComponent::GetPlayerInfo())
        spell.value = static_cast<float>(player->rpg_params.life);
    return spell;
}

void Bonus_TimerBomb::OnBallDie() {
    turnSubscription_.Reset();
}

void Bonus_TimerBomb::SpawnSwitchFx(bool visible) {
    KobkobLevel* level = KobkobLevel::instance.get();
    Ball* ball = GetBall();
    if (!level || !ball) return;
    const std::string& path = visible ? level->timeBombFXShow : level->timeBombFXHide;
    // An empty path silently means no effect, whereas a path without a template is logged as an
    // error.
    if (path.empty()) return;
    if (!Resources::HasTemplate(path)) {
        Log::Error("Cannot instantiate Resource: " + path);
        return;
    }
    if (GameObject* fx = Resources::Instantiate(path, &ball->transform()))
        fx->transform().SetLocalPosition(Vec3::Zero());
}

void Bonus_TimerBomb::ShowNumber() {
    if (number) SetNumberText(std::to_string(timer));
}

GameObject* Bonus_TimerBomb::FindBonusFx(Ball* ball) {
    ParticleSystem* ps = ball->gameObject()->GetComponentInChildren<ParticleSystem>(true);
    return ps ? ps->gameObject() : nullptr;
}

GameObject* Bonus_TimerBomb::FindNumber(Ball* ball) {
    SpriteText* text = ball->gameObject()->GetComponentInChildren<SpriteText>(true);
    return text ? text->gameObject() : nullptr;
}

void Bonus_TimerBomb::SetNumberText(const std::string& text) {
    if (!number) return;
    if (SpriteText* t = number->GetComponent<SpriteText>()) t->text = text;
}

} // namespace bd
