/*
 * Runs one bonus button. Init either locks it or fills in its icon, profile count and strength
 * text, depending on whether ShopDB allows the bonus at the player's level. SetCount records in
 * hideNumber whether there is a number to show, and SetState reads that flag when it decides on
 * the number's frame. For the blink hint, BlinkRuleHolds gathers the running duel's values and the
 * static BlinkRule judges them from its arguments alone. Update first expires the lock message and
 * then, in pull-out mode, switches between jitter and enlargement according to isInside_.
 */
#include "map/hud/BonusSpriteButton.h"

#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/time/Time.h"
#include "foundation/LocDB.h"
#include "level/BaseLevel.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/SFXManager.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "tutorial/TutorialTooltip.h"

namespace bd {

namespace {

int ProfileLevel() {
    const Profile* p = Profile::current.get();
    return p ? p->cur_level : 0;
}

int ProfileCount(BONUS b) {
    const Profile* p = Profile::current.get();
    return p ? p->GetBonuses(static_cast<int>(b)) : 0;
}

// A random point inside the unit sphere.
Vec3 InsideUnitSphere() {
    // Points are drawn from the enclosing cube until one lies in the sphere, which keeps them
    // evenly spread. About 52% of draws pass, so two rounds are typical.
    for (;;) {
        const Vec3 p{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

void ShowObject(Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

} // namespace

// The locked path returns before bonusIsValid is set, and SetBlinkingBonus relies on that to
// ignore locked buttons.
void BonusSpriteButton::Init(const std::string& strBlockingMsg) {
    if (!ShopDB::IsBonusValidForLevel(bonus, ProfileLevel())) {
        SetBlocked(strBlockingMsg);
        return;
    }
    bonusIsValid = true;
    ShowObject(disabledIcon.get(), false);
    SetIcon(bonus);
    SetCount(ProfileCount(bonus));
    InitButtonText();
}

void BonusSpriteButton::SetBlocked(const std::string& strBlockingMsg) {
    isBlocked = true;
    // The lock picture takes over the role of normalSprite, and the sprites it replaces are
    // destroyed. Emptying disabledIcon at the end makes a second call skip this block; otherwise
    // it would destroy the lock itself, by then held as normalSprite.
    if (Sprite* lock = disabledIcon.get()) {
        if (Sprite* normal = normalSprite.get()) World::Destroy(normal->gameObject());
        normalSprite = lock;
        for (Ref<Sprite>* s : {&overSprite, &pressedSprite, &disabledSprite}) {
            if (Sprite* sprite = s->get()) World::Destroy(sprite->gameObject());
            s->reset();
        }
        lock->gameObject()->SetActive(true);
        lock->SetEnabled(true);
        disabledIcon.reset();
    }
    if (SpriteText* t = textSprite.get()) t->SetEnabled(false);
    // Any value of 0 or less takes SetCount's hiding path.
    SetCount(-1);
    if (TutorialTooltip* tip = blockingMessage.get()) {
        std::string msg = strBlockingMsg.empty() ? std::string() : LocDB::Get(strBlockingMsg);
        const std::string level = std::to_string(ShopDB::GetBonusUnblockLevel(bonus));
        std::string out;
        // The result is built in a separate string, so digits of the inserted level are not
        // replaced again: "Level 0" with unlock level 10 becomes "Level 10".
        for (char c : msg) {
            if (c == '0')
                out += level;
            else
                out += c;
        }
        // The text is already looked up and filled in, so the label is left without a key.
        tip->label.locID.clear();
        tip->label.text = out;
    }
}

void BonusSpriteButton::SetIcon(BONUS b) {
    Sprite* icon = iconSprite.get();
    if (!icon) return;
    const std::string frame = ShopDB::GetIconFrameName(b);
    // An empty frame name keeps the current picture. The new frame is taken from the atlas the
    // icon already uses.
    if (!frame.empty()) icon->SetSprite(icon->atlas(), frame);
}

void BonusSpriteButton::SetCount(int count) {
    SpriteText* number = numberSprite.get();
    Transform* frame = number ? number->transform().parent() : nullptr;
    if (count <= 0) {
        if (number) number->SetEnabled(false);
        if (Sprite* plus = plusSprite.get()) plus->SetEnabled(false);
        if (frame) frame->gameObject()->SetActive(false);
        // Remembered so that a later SetState does not bring the frame back for an empty count.
        hideNumber = true;
        return;
    }
    if (number) {
        number->SetEnabled(true);
        number->text = std::to_string(count);
    }
    if (Sprite* plus = plusSprite.get()) plus->SetEnabled(false);
    hideNumber = false;
}

void BonusSpriteButton::InitButtonText() {
    if (bonus == BONUS::ATTACK || bonus == BONUS::LIFE) {
        SpriteText* t = textSprite.get();
        if (!t) {
            Log::Error("Sprite button '" + gameObject()->name + "' not have needed text!", gameObject());
            return;
        }
        t->SetEnabled(true);
        t->text = std::to_string(bonus == BONUS::ATTACK ? ShopDB::GetCurrentBonusAttack()
                                                        : ShopDB::GetCurrentBonusLife());
        return;
    }
    if (SpriteText* t = textSprite.get()) t->SetEnabled(false);
}

void BonusSpriteButton::SetState(STATE newState) {
    SpriteButton::SetState(newState);
    // With this option on, the frame shows only while the count is above 0 and the button is not
    // disabled.
    if (!hideNumberPlusOnDisabled) return;
    SpriteText* number = numberSprite.get();
    Transform* frame = number ? number->transform().parent() : nullptr;
    if (frame) frame->gameObject()->SetActive(!hideNumber && newState != STATE::DISABLED);
}

bool BonusSpriteButton::BlinkRule(BONUS b, const BlinkValues& v) {
    switch (b) {
    case BONUS::ADD_STEP:
        // Rolls 0 to 9 pass, so when the other two conditions hold the hint comes up in about one
        // check out of ten.
        return v.roll <= 9 && v.shotCounter == 1 && v.playerTurn;
    case BONUS::ATTACK:
        // Level 23 doubles the life limit: an enemy with 20 life triggers the hint there but on no
        // other level.
        return v.enemyLife <= 15 || (v.levelNum == 23 && v.enemyLife <= 30);
    case BONUS::SHIELD:
        // The stronger the enemy's powerup, the earlier the hint: powerup 5 needs a shield below
        // 40, powerup 20 one below 70. The last clause matters when the enemy's powerup is 4 or
        // less but its reflect is at least 80.
        return (v.enemyPowerup > 4 && v.playerShield < 40) || (v.enemyPowerup >= 20 && v.playerShield < 70) ||
               (v.enemyReflect >= 80 && v.playerShield < 40 && v.playerPowerup >= 11);
    case BONUS::REFLECT:
        // Starts where the first SHIELD clause ends: against powerup 10, shield 39 hints at
        // SHIELD, while shield 40 with reflect 29 hints at REFLECT.
        return v.enemyPowerup > 4 && v.playerShield >= 40 && v.playerReflect < 30;
    case BONUS::LIFE:
        // The enemy limit complements ATTACK's usual one: with both sides at 15 life ATTACK blinks
        // and LIFE does not.
        return v.playerLife <= 15 && v.enemyLife >= 16;
    case BONUS::SELECT_BALL: {
        const BALL_TYPE c = v.curBall, n = v.nextBall;
        // Two equal balls ask for the hint at any powerup unless they are red. Two different ones
        // need powerup 16 or more and no red among them; a missing next ball counts as different.
        if (c == BALL_TYPE::NONE) return false;
        if (c == n) return c != BALL_TYPE::COLOR3_RED;
        return c != BALL_TYPE::COLOR3_RED && n != BALL_TYPE::COLOR3_RED && v.playerPowerup >= 16;
    }
    default:
        return false;
    }
}

bool BonusSpriteButton::BlinkRuleHolds() const {
    const DuelComponent* duel = DuelComponent::instance.get();
    if (!duel || !duel->system) return false;
    const RPGParams& me = duel->system->player.rpg_params;
    const RPGParams& foe = duel->system->enemy.rpg_params;
    BlinkValues v;
    v.playerLife = me.life;
    v.playerShield = me.shield;
    v.playerReflect = me.reflect;
    v.playerPowerup = me.powerup;
    v.enemyLife = foe.life;
    v.enemyShield = foe.shield;
    v.enemyReflect = foe.reflect;
    v.enemyPowerup = foe.powerup;
    v.shotCounter = duel->shootCounter();
    v.playerTurn = duel->is_current_player;
    const BaseLevel* level = BaseLevel::instance.get();
    v.levelNum = level ? level->level_state.level_num : 0;
    // Drawn for ADD_STEP alone, so checks of other bonuses use up no random number.
    v.roll = bonus == BONUS::ADD_STEP ? Random::Range(0, 100) : 0;
    // Each link of this chain may be absent. The ball types then fall back to NONE, and without a
    // current ball the SELECT_BALL rule answers false.
    const RocketManager* rockets = level ? level->rocketManager.get() : nullptr;
    const Rocket* rocket = rockets ? rockets->GetRocket(true) : nullptr;
    const Ball* cur = rocket ? rocket->cur_ball.get() : nullptr;
    const Ball* next = rocket ? rocket->next_ball.get() : nullptr;
    v.curBall = cur ? cur->type : BALL_TYPE::NONE;
    v.nextBall = next ? next->type : BALL_TYPE::NONE;
    return BlinkRule(bonus, v);
}

// The rule is evaluated afresh on each enabling call, so ADD_STEP rolls again each time. A bonus
// without a rule is left as it is when enabling, though disabling still stops its animation.
void BonusSpriteButton::SetBlinkingBonus(bool enable) {
    if (!animationNeedUsing.alive() || !bonusIsValid) return;
    if (!enable) {
        stopAnimationBlink();
        return;
    }
    switch (bonus) {
    case BONUS::ADD_STEP:
    case BONUS::ATTACK:
    case BONUS::SHIELD:
    case BONUS::REFLECT:
    case BONUS::LIFE:
    case BONUS::SELECT_BALL:
        if (BlinkRuleHolds())
            startAnimationBlink();
        else
            stopAnimationBlink();
        break;
    default:
        break;
    }
}

void BonusSpriteButton::startAnimationBlink() {
    if (Animation* a = animationNeedUsing.get()) a->Play();
}

void BonusSpriteButton::stopAnimationBlink() {
    if (Animation* a = animationNeedUsing.get()) a->Stop();
    // Returns the sprite to white, whatever tint the stopped animation left on it.
    if (Sprite* s = normalSprite.get()) s->color = Color::White();
}

void BonusSpriteButton::ShowActivateFX() {
    if (!activateFX.empty()) SFXManager::CreateFX(activateFX, transform().position());
}

void BonusSpriteButton::SetOverFX(bool flag) {
    // The scale is changed by a factor, so repeated calls must do nothing: two enlargements by 1.3
    // would give 1.69, and a single 1 / 1.3 would not undo them. For the same reason overFXScale
    // must be nonzero and stay unchanged while the effect is on.
    if (flag == overFXMode) return;
    overFXMode = flag;
    if (GameObject* fx = overFX.get()) fx->SetActive(flag);
    Transform& t = transform();
    const Vec3 s = t.localScale();
    const float k = flag ? overFXScale : 1 / overFXScale;
    t.SetLocalScale(Vec3{s.x * k, s.y * k, s.z * k});
}

void BonusSpriteButton::SetPulloutMode(bool flag) {
    // Removes the last jitter offset, so the button ends at its true place and not up to
    // quakeRange beside it.
    if (!flag && isPulloutMode) transform().SetPosition(transform().position() - curQuakeOffset);
    isPulloutMode = flag;
    curQuakeOffset = Vec3::Zero();
}

void BonusSpriteButton::UpdateQuakeMode() {
    const Vec3 unit = InsideUnitSphere();
    const Vec3 next{quakeRange.x * unit.x, quakeRange.y * unit.y, quakeRange.z * unit.z};
    // Only the difference between the new and the previous offset is added. Jitter therefore does
    // not accumulate, and movement from elsewhere is kept: at base 5 with old offset 0.01 and new
    // offset -0.02, x goes from 5.01 to 4.98.
    transform().SetPosition(transform().position() + (next - curQuakeOffset));
    curQuakeOffset = next;
}

void BonusSpriteButton::AutoHideTooltip(float time) {
    tooltipHideAt_ = Time::realtimeSinceStartup + time;
}

void BonusSpriteButton::HideBlockingMessage() {
    tooltipHideAt_ = -1;
    if (TutorialTooltip* tip = blockingMessage.get()) tip->gameObject()->SetActive(false);
}

void BonusSpriteButton::Update() {
    // Checked before the base update, so a message armed during that update is not closed by the
    // same press.
    if (tooltipHideAt_ >= 0 && (Time::realtimeSinceStartup >= tooltipHideAt_ || Input::GetMouseButtonDown(0)))
        HideBlockingMessage();
    SpriteButton::Update();
    if (!isPulloutMode) return;
    SetOverFX(isInside_);
    // While inside, the button holds still and curQuakeOffset keeps its value, so the jitter later
    // resumes around the same base position.
    if (!isInside_) UpdateQuakeMode();
}

} // namespace bd
