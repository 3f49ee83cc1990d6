/*
 * Runs the timed offer to go on after a lost duel: a beating heart, a shrinking time bar and a
 * price. Update counts real seconds and answers the resurrection state with false when they run
 * out. A tap on the heart, the gamepad control or the button starts DoBuy, which asks for
 * confirmation before the state is told to resurrect. The video path freezes the countdown through
 * `showVideo` and answers true once the video has finished. Start sets the time and the price that
 * the other steps rely on.
 */
#include "duel/gui/Gui_DieHeart.h"

#include "duel/DuelComponent.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "profile/BannersManager.h"
#include "profile/Gui_ShowVideoConfirm.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/GUIExtension.h"
#include "screens/gui/SpriteButton.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

namespace {

// The badge stands this far left of the video text when both show, GUI units.
constexpr float kBadgeBesideVideo = 150;
const Vec2 kButtonPosition{0.026f, 0.808f};

} // namespace

void Gui_DieHeart::Start() {
    time = ShopDB::duelDieDialogShowSeconds;
    if (Sprite* heart = heartSprite.get()) {
        beat_ = Tweens::ScaleTo(heart->transform(), Vec3{heartMaxScale, heartMaxScale, heartMaxScale},
                                heartScalePeriod);
        // The beat loops without end, so OnDestroy has to kill it; real time keeps it going when
        // the game's time is slowed or stopped.
        beat_->SetEase(heartBeatEasyType).SetLoops(-1, LoopType::Yoyo).SetRealTime();
    }
    priceValue = ShopDB::GetCostRescueLife(dropProc);
    if (dropProc > 0) {
        // A static flag that outlives this object, which is why OnDestroy clears it.
        Gui_BuyGold::dropPricePresented = true;
        skidka.enableSaleLabel = false;
        skidka.SetProcent(dropProc, "-{0}%");
    }
    if (SpriteText* text = price.get()) text->text = std::to_string(priceValue);
    if (SpriteButton* b = button.get()) {
        pressSub_ = b->OnPress.Add([this](SpriteButton* pressed) { OnPressButton(pressed); });
        Transform& t = b->transform();
        // Only x and y are set; the button keeps its own depth.
        t.SetLocalPosition(Vec3{kButtonPosition.x, kButtonPosition.y, t.localPosition().z});
    }
    if (SpriteButton* v = videoButton.get()) v->gameObject()->SetActive(false);
    videoButtonExist = false;
    PlayHeartSound();
}

void Gui_DieHeart::OnDestroy() {
    StopHeartSound();
    if (beat_) beat_->Kill();
    Gui_BuyGold::dropPricePresented = false;
}

void Gui_DieHeart::SetToAvatarPosition() {
    const DuelComponent* duel = DuelComponent::instance.get();
    const Gui_DuelPanel* panel = duel ? duel->guiPanel.get() : nullptr;
    if (!panel) panel = World::FindObjectOfType<Gui_DuelPanel>();
    if (!panel) return;
    const Vec3 c = panel->GetAvatarCenter(true);
    Transform& t = transform();
    // The vertical offset is mirrored for an avatar in the lower half: with an offset of -1, a
    // centre at 3 gives 2 and a centre at -3 gives -2.
    const float y = c.y > 0 ? c.y + topLeftOffset.y : c.y - topLeftOffset.y;
    t.SetPosition(Vec3{c.x + topLeftOffset.x, y, t.position().z});
}

void Gui_DieHeart::SetDisabled(bool flag) {
    if (GameObject* r = root.get()) r->SetActive(!flag);
    if (flag)
        StopHeartSound();
    else if (!disableSound)
        PlayHeartSound();
}

// Gives the player the full time again; the bar follows at the next counted frame.
void Gui_DieHeart::Reset() {
    curTimer = 0;
}

bool Gui_DieHeart::IsOnHeart(Vec3 world) const {
    const Sprite* heart = heartSprite.get();
    return heart && heart->bounds().Contains(Vec2{world.x, world.y});
}

void Gui_DieHeart::Update() {
    // The countdown and the input both rest while another state is on top or the video plays, and
    // go on from the same `curTimer`.
    if (!States::duel_resurrection.is_current() || showVideo) return;
    curTimer += Time::unscaledDeltaTime;
    if (curTimer > time) {
        // Leaves at once, so a tap in the frame the time runs out no longer buys.
        States::duel_resurrection.OnReturn(false);
        return;
    }
    if (Sprite* bar = progress.get()) {
        Transform& t = bar->transform();
        const Vec3 s = t.localScale();
        // With `time` 10 and 4 seconds gone the bar is at 0.6 of full width; a zero `time` gives
        // an empty bar instead of a division by zero.
        t.SetLocalScale(Vec3{time > 0 ? 1 - curTimer / time : 0, s.y, s.z});
    }
    bool tapped = false;
    if (Input::GetMouseButtonUp(0))
        if (const Camera* camera = Camera::main())
            tapped = IsOnHeart(camera->ScreenToWorldPoint(Input::mousePosition()));
    if (!joyRestoreControl.empty() && JoyManager::IsPressed(joyRestoreControl)) tapped = true;
    // The button shares this handle, so a tap that reaches both the heart and the button opens one
    // purchase, not two.
    if (tapped && !buying_.IsRunning()) buying_ = StartRoutine(DoBuy());
}

void Gui_DieHeart::OnPressButton(SpriteButton* /*pressed*/) {
    if (!buying_.IsRunning()) buying_ = StartRoutine(DoBuy());
}

Routine Gui_DieHeart::DoBuy() {
    if (priceValue <= 0) co_return;
    // Copied so that the callback needs nothing from this object. The callback also checks the
    // state again, since the offer may have ended before the answer came.
    const int drop = dropProc;
    co_await Gui_GoldWasteConfirm::AskToSpend(priceValue, [drop] {
        if (States::duel_resurrection.is_current()) States::duel_resurrection.OnTryResurrect(true, drop);
    });
}

// --- The video path --------------------------------------------------------------------------

void Gui_DieHeart::OnPressVideoButton(SpriteButton* /*pressed*/) {
    // Set before the window opens, so that SetDisabled cannot bring the heartbeat back while the
    // player decides.
    disableSound = true;
    StopHeartSound();
    StartRoutine(ShowVideo());
}

Routine Gui_DieHeart::ShowVideo() {
    Ref<Gui_ShowVideoConfirm> window(Gui_ShowVideoConfirm::CreateConfirmState());
    auto closed = [window] { return !window.alive(); };
    // The answer is read only after the window is gone. A refusal puts the heartbeat back and
    // leaves the offer as it was.
    co_await WaitUntil(closed);
    if (!Gui_ShowVideoConfirm::lastAnswer) {
        disableSound = false;
        PlayHeartSound();
        co_return;
    }
    // From here until one of the two callbacks runs, Update and OnGUI do nothing.
    showVideo = true;
    SoundManager::PauseMusic();
    BannersManager::PlayAVideo([this](const std::string& bannerType) { VideoFinished(bannerType); },
                               [this] { VideoSkip(); });
}

void Gui_DieHeart::VideoFinished(const std::string& bannerType) {
    showVideo = false;
    disableSound = false;
    BannersManager::OnVideoShowComplete(bannerType);
    States::duel_resurrection.OnReturn(true);
    SoundManager::ResumeMusic();
    BannersManager::RequestVideo();
}

// A skipped video sends no answer to the state: the offer stays and its countdown goes on from
// where it stopped.
void Gui_DieHeart::VideoSkip() {
    showVideo = false;
    disableSound = false;
    SoundManager::ResumeMusic();
    BannersManager::RequestVideo();
}

// --- Sound and drawing -----------------------------------------------------------------------

void Gui_DieHeart::PlayHeartSound() {
    // Several paths call this, and the check keeps a second heartbeat from starting over the
    // first.
    if (soundHandle.IsRunning()) return;
    if (const SoundDB* db = SoundDB::instance) soundHandle = SoundManager::Play(db->dieHearth);
}

void Gui_DieHeart::StopHeartSound() {
    SoundManager::StopRepeat(soundHandle);
    // An empty handle no longer counts as running, which lets the next PlayHeartSound start.
    soundHandle = RoutineHandle();
}

void Gui_DieHeart::DrawBadge(Vec2 at) {
    skidka.Draw(at.x, at.y);
}

void Gui_DieHeart::OnGUI() {
    if (showVideo) return;
    GUI::matrix = AspectKeeper::guiMatrix;
    GUI::skin = GUIExtension::GameSkin();
    const Vec3 at = AspectKeeper::WorldToGameGUI(transform().position());
    Vec2 badge{at.x, at.y};
    if (videoButtonExist) {
        videoText.Draw(at.x, at.y);
        // Moves the discount badge aside only when the video text takes its place.
        badge.x -= kBadgeBesideVideo;
    }
    if (dropProc > 0) DrawBadge(badge);
}

} // namespace bd
