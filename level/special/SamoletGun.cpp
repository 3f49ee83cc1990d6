/*
 * Turns the time the fire input is held into a shot. UpdateFire raises currentCharge while held
 * and, on release, passes it to CreateBullet, which sets the damage, size and blast factor of a
 * new ball. The same charge drives the sound in UpdateChargeSound and the bar in OnGUI, and a full
 * one makes the plane shake. Charging and firing stop whenever the plane may not update.
 */
#include "level/special/SamoletGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/BaseLevel.h"
#include "level/BaseLevelServices.h"
#include "level/special/FireBall.h"
#include "level/special/SamoletCtrl.h"
#include "road/Ball.h"
#include "screens/gui/AspectKeeper.h"

#include <algorithm>

namespace bd {

namespace {

// A factor outside 0 to 1 is cut, so the result stays between the two ends of the range.
float RangeLerp(Vec2 range, float k) {
    return range.x + (range.y - range.x) * std::clamp(k, 0.0f, 1.0f);
}

} // namespace

void SamoletGun::Start() {
    samoletController = GetComponent<SamoletCtrl>();
    // This shifts the field itself, so a second call would move the bar again.
    progressPosition.x += AspectKeeper::nativeCeneterRect4_3.x;
    const float foneW = progressFone ? static_cast<float>(progressFone->width()) : 0;
    const float foneH = progressFone ? static_cast<float>(progressFone->height()) : 0;
    const float fillW = progressFill ? static_cast<float>(progressFill->width()) : 0;
    const float fillH = progressFill ? static_cast<float>(progressFill->height()) : 0;
    progress_fone_rect = Rect{progressPosition.x, progressPosition.y, foneW, foneH};
    progress_fill_mask_rect = Rect{progressPosition.x + 11, progressPosition.y + 9, fillW, fillH - 1};
    // The origin is zero because OnGUI draws the fill inside the group opened at the mask
    // rectangle.
    progress_fill_rect = Rect{0, 0, fillW, fillH};
}

void SamoletGun::Update() {
    const SamoletCtrl* plane = samoletController.get();
    if (!plane || !plane->IsCanUpdate()) return;
    UpdateFire(Input::GetMouseButton(0) || Input::touchCount() > 0);
    UpdateChargeSound();
}

void SamoletGun::UpdateFire(bool held) {
    if (held) {
        // At chargeSpeed 1 a full charge takes one second; longer holding stays at exactly 1.
        currentCharge = std::min(1.0f, currentCharge + GameManager::dt * chargeSpeed);
        return;
    }
    // No release event is needed: a charge above zero with the input not held means it was just
    // let go. Resetting the charge below keeps this to one shot per release.
    if (currentCharge <= 0) return;
    if (!fireParticleFX.empty() && firePoint)
        Resources::Instantiate(fireParticleFX, firePoint->position(), Quat::Identity());
    if (currentCharge > bigSoundRange) BaseLevelServices::PlaySound(&SoundDB::airplaneFireBig);
    BaseLevelServices::PlaySound(&SoundDB::airplaneFire);
    CreateBullet(currentCharge);
    currentCharge = 0;
}

void SamoletGun::UpdateChargeSound() {
    AudioSource* source = chargeSound.get();
    if (!source) return;
    // A swell starting at full charge has no range: it is full at once.
    const float span = 1 - chargeSoundFromK1;
    // With the swell starting at 0.5, a charge of 0.75 gives k = 0.5: for a start volume of 0 and
    // a pitch range of 1 to 3, that is half the global volume and pitch 2. Below the start, k
    // stays 0.
    const float k = span > 0 ? std::clamp((currentCharge - chargeSoundFromK1) / span, 0.0f, 1.0f)
                             : (currentCharge >= chargeSoundFromK1 ? 1.0f : 0.0f);
    source->volume =
        (chargeSoundStartVolume + (1 - chargeSoundStartVolume) * k) * SoundManager::realSoundVolume();
    source->pitch = RangeLerp(chargeSoundPitchRange, k);
}

void SamoletGun::DisableSound() {
    if (AudioSource* source = chargeSound.get()) {
        source->volume = 0;
        source->Stop();
    }
}

Ball* SamoletGun::CreateBullet(float k1) {
    GameObject* visual = Resources::Instantiate(fireBallVisual);
    FireBall* fb = visual ? visual->GetComponent<FireBall>() : nullptr;
    GameManager* gm = GameManager::instance.get();
    // A visual that cannot become a shot is destroyed so that it does not stay in the scene. The
    // caller empties the charge all the same.
    if (!fb || !gm) {
        if (visual) World::Destroy(visual);
        return nullptr;
    }
    const float k = std::clamp(k1, 0.0f, 1.0f);
    // Half a charge gives damage 5.5 from the range 1 to 10. VoronCollision later reads damageK1
    // to scale the blast radius.
    fb->damage = RangeLerp(damageRange, k);
    fb->damageK1 = k;
    GameObject* go = gm->CreateBallForVisual(visual);
    Ball* ball = go ? go->GetComponent<Ball>() : nullptr;
    if (!ball) return nullptr;
    if (firePoint) ball->transform().SetPosition(firePoint->position());
    ball->transform().SetLocalScale(Vec3::One() * (RangeLerp(scaleRange, k) * kShotScaleFactor));
    ball->FireDir(Vec3{1, 0, 0}, GamePrefs::instance()->FIRE_BALL_SPEED);
    ball->SetState(Ball::State::SAMOLET_FIRED);
    return ball;
}

void SamoletGun::OnGUI() {
    const BaseLevel* level = BaseLevel::instance.get();
    if ((level && level->hide_gui) || !progressFone || !progressFill) return;
    const Mat4 oldMatrix = GUI::matrix;
    const Color oldColor = GUI::color;
    GUI::matrix = AspectKeeper::guiMatrix;
    GUI::color = Color{2, 2, 2, 2};
    GUI::DrawTexture(progress_fone_rect, progressFone);
    // Only the group's width follows the charge, so the fill is clipped, not squeezed: at 0.5 its
    // left half shows.
    progress_fill_mask_rect.width = currentCharge * static_cast<float>(progressFill->width());
    GUI::BeginGroup(progress_fill_mask_rect);
    GUI::DrawTexture(progress_fill_rect, progressFill);
    GUI::EndGroup();
    // The GUI matrix and colour are shared state, so both are put back for whatever draws next.
    GUI::matrix = oldMatrix;
    GUI::color = oldColor;
}

} // namespace bd
