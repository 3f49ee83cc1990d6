// The award animation of the win window.
#include "map/windows/Gui_LevelWin.h"

#include "duel/DuelComponent.h"
#include "duel/Personage.h"
#include "duel/gui/DuelPanelProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/Edition.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/BaseLevel.h"
#include "map/hud/StarsProgress.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/OverGUICamera.h"

#include <algorithm>
#include <string>

namespace bd {

namespace {

// The far place a score effect waits at while it is not wanted.
constexpr Vec3 kParked{3000, 3000, 3000};

// Ends the emission but destroys nothing. Null is accepted, so callers can pass an effect that was
// never created.
void StopEmitting(GameObject* root) {
    if (!root) return;
    for (ParticleSystem* ps : root->GetComponentsInChildren<ParticleSystem>(true))
        ps->Stop();
}

// The first particle system's cycle under `root`, 0 without one.
float EffectDuration(const GameObject* root) {
    const ParticleSystem* ps = root ? root->GetComponentInChildren<ParticleSystem>(true) : nullptr;
    return ps ? ps->duration : 0;
}

// A null or killed tween counts as finished, so a routine waiting on it goes on instead of
// hanging.
bool Running(const TweenPtr& t) {
    return t && t->IsActive() && !t->IsComplete();
}

} // namespace

Vec3 Gui_LevelWin::GuiToWorld(Vec2 p) const {
    // Window coordinates become screen GUI coordinates first: the point (50, 20) in a window at
    // (240, 100) is (290, 120).
    const Vec3 gui{p.x + windowRect.x, p.y + windowRect.y, 0};
    if (const OverGUICamera* camera = overGUICamera.get()) return camera->ConverGuiToWold(gui);
    return AspectKeeper::GameGUIToWorld(Camera::main(), gui);
}

void Gui_LevelWin::PutOnOverGui(GameObject* go) {
    if (!go) return;
    if (OverGUICamera* camera = overGUICamera.get()) camera->SetOverGuiLayer(go);
}

GameObject* Gui_LevelWin::CreateFx(const std::string& name, Vec3 at) {
    // Effects are optional: an empty name, a missing template or a failed instantiation gives
    // null, and callers carry on without the effect.
    if (name.empty() || !Resources::HasTemplate(name)) return nullptr;
    GameObject* fx = Resources::Instantiate(name, at);
    if (!fx) return nullptr;
    if (OverGUICamera* camera = overGUICamera.get()) {
        // As a child of the camera the effect moves along when MatchOverGuiCamera shifts it.
        fx->transform().SetParent(&camera->transform());
        camera->SetOverGuiLayer(fx);
    }
    return fx;
}

Routine Gui_LevelWin::WndAnimation() {
    while (showSlideInProgress)
        co_await NextFrame{};
    // Taken only after the window's own slide is over, and returned before ShowRecordsPanel, which
    // may take a count for its own slide.
    ++globalSlideInProgress;
    holdsSlide_ = true;
    co_await WaitForSeconds{delayBetweenEffects};
    co_await ShowGrowScores();
    HideAll();
    if (holdsSlide_) {
        holdsSlide_ = false;
        if (globalSlideInProgress > 0) --globalSlideInProgress;
    }
    ShowRecordsPanel();
}

// Plays the award in steps, awaiting each leg of the bar while the stars fly in routines of their
// own. With T = 3 and D = 1 each leg lasts 0.75 s at most, the pause in step E 1 s and the final
// score count 1.5 s.
Routine Gui_LevelWin::ShowGrowScores() {
    StarsProgress* bar = starsProgress.get();
    // A copy, so the limits stay valid if the bar disappears during the waits. Without a bar the
    // default limits are harmless, as UnfillProgress returns at once.
    const StarsDB::LevelStars stars = bar && bar->levelStars ? *bar->levelStars : StarsDB::LevelStars{};
    const float T = scoresFillPeriod;
    const float D = delayBetweenEffects;
    // Looks the bar up on each call, because waits lie between the calls and the marker may be
    // gone by then.
    auto markerPos = [this] {
        const StarsProgress* b = starsProgress.get();
        const Sprite* m = b ? b->marker.get() : nullptr;
        return m ? m->transform().position() : kParked;
    };

    // Step A: the bar above the window, free to empty completely; the score counts up.
    if (bar) {
        PutOnOverGui(bar->gameObject());
        bar->stars3EndK1 = 0;
        if (Sprite* m = bar->marker.get()) m->SetEnabled(false);
        // The counter now only drives the bar's emptying: its number would read as steps never made.
        if (SpriteText* number = bar->currentTurnNumber.get()) number->SetEnabled(false);
        bar->disableTween = true;
    }
    const Vec3 scoreGui{windowRect.x + scoresLabel.rect.x + scoresLabel.rect.width,
                        windowRect.y + scoresLabel.rect.y, 0};
    scoreWorldPos = AspectKeeper::GameGUIToWorld(Camera::main(), scoreGui);
    // Planned for T + D, 4 s with T = 3 and D = 1, which is longer than the three legs together.
    // Step E cuts off what is left and step F counts the rest.
    scoreTweener_ = Tweens::IntTo(
        TweenTarget(&guiScore_, this), [this] { return guiScore_; }, [this](int v) { set_guiScore(v); },
        scores, T + D);
    if (SoundDB::instance) scoreSoundHandle = SoundManager::Play(SoundDB::instance->scoresGrow);
    const float stepTime = T * 0.25f;
    scoreParticles = Ref<GameObject>(CreateFx(scoreRayGoldPS, markerPos()));
    // Started without waiting, so the star flies while the bar empties.
    if (newStarsCount > 0) StartRoutine(ShowStar(0));
    co_await UnfillProgress(stars.stepsTo3Stars, stepTime);

    // Step B.
    if (newStarsCount > 1) StartRoutine(ShowStar(1));
    StopEmitting(scoreParticles.get());
    scoreParticles = Ref<GameObject>(CreateFx(scoreRaySilverPS, markerPos()));
    co_await UnfillProgress(stars.stepsTo2Stars, stepTime);

    // Step C.
    if (newStarsCount > 2) StartRoutine(ShowStar(2));
    StopEmitting(scoreParticles.get());
    scoreParticles = Ref<GameObject>(CreateFx(scoreRayBronzePS, markerPos()));
    // Goes as far past the one-star limit as that limit lies past the two-star one: limits of 20
    // and 30 steps give 2 * 30 - 20 = 40.
    co_await UnfillProgress(2 * stars.stepsTo1Stars - stars.stepsTo2Stars, stepTime);

    // Step D: the crystal total.
    if (crystalMoney <= 0 || guiCrystals_ != 0) {
        // The tween is killed before the final number is written, or its next update would
        // overwrite it. This also cuts short a count begun by a star's ray.
        Tweens::Kill(&guiCrystals_);
        set_guiCrystals(crystalMoney);
    } else {
        // The total still reads 0. If a ray has just started its tween, StartCountCrystals leaves
        // that one running; otherwise the total is counted up in half a second.
        StartCountCrystals(0.5f);
        co_await WaitForSeconds{starShowPeriod};
    }

    // Step E.
    playerAvatar = Ref<GameObject>(World::Find("Avatar Player"));
    // The last ray is moved far away for the pause and only stopped in step F.
    if (GameObject* fx = scoreParticles.get()) fx->transform().SetPosition(kParked);
    // Two tweens on guiScore_ would both write it, so the first has to end before step F starts
    // another.
    if (scoreTweener_) scoreTweener_->Kill();
    co_await WaitForSeconds{D};

    // Step F: the health's ray joins the score count; the heroine's life stays on her plate as it is.
    StopEmitting(scoreParticles.get());
    DuelPanelProgress* health = playerHealth.get();
    SpriteText* lifeText = health ? health->textLife.get() : nullptr;
    scoreParticles =
        Ref<GameObject>(CreateFx(scoreRayHealthPS, lifeText ? lifeText->transform().position() : kParked));
    const Personage* player = DuelComponent::GetPlayerInfo();
    curPlayerLife = player ? player->rpg_params.life : 0;
    if (health) PutOnOverGui(health->gameObject());
    PutOnOverGui(playerAvatar.get());
    OnChangePlayerLife();
    // Continues from the score reached so far: if the first count was stopped at 9000 of 10000,
    // only the last 1000 is counted here.
    scoreTweener_ = Tweens::IntTo(
        TweenTarget(&guiScore_, this), [this] { return guiScore_; }, [this](int v) { set_guiScore(v); },
        scores, 2 * stepTime);
    // Completion of this second count stops the sound started in step A, which therefore plays on
    // through the pause of step E.
    scoreTweener_->SetEase(Ease::OutExpo).OnComplete([this] {
        if (!IsDestroying()) OnEndScore();
    });
    co_await WaitForSeconds{2 * stepTime};

    // Step G.
    const BaseLevel* level = BaseLevel::instance.get();
    if (const GamePrefs* prefs = GamePrefs::instance())
        SoundManager::FadeMusicVolume(level ? level->finalMusicFadeInTime : 1, prefs->MUSIC_VOLUME);
}

// Empties the bar by raising curSteps to the limit and waits for it. A bar already at or past the
// limit takes no time: with 12 turns used and targets of 10, 20 and 40, the first leg is skipped,
// the second runs from 12 to 20 and the third from 20 to 40.
Routine Gui_LevelWin::UnfillProgress(int toSteps, float time) {
    StarsProgress* bar = starsProgress.get();
    if (!bar || bar->curSteps >= toSteps) co_return;
    // The tween's getter and setter go through this Ref; if the bar is destroyed on the way, they
    // read 0 and write nothing.
    Ref<StarsProgress> held(bar);
    TweenPtr t = Tweens::IntTo(
        TweenTarget(&bar->curSteps, this),
        [held] {
            const StarsProgress* b = held.get();
            return b ? b->curSteps : 0;
        },
        [held](int v) {
            if (StarsProgress* b = held.get()) b->curSteps = v;
        },
        toSteps, time);
    t->OnUpdate([this] { OnUpdateProgressMarker(); });
    auto running = [t] { return Running(t); };
    co_await WaitWhile(running);
}

void Gui_LevelWin::OnUpdateProgressMarker() {
    const StarsProgress* bar = starsProgress.get();
    const Sprite* m = bar ? bar->marker.get() : nullptr;
    // The marker's sprite was disabled in step A, but its transform still says where the ray
    // belongs.
    if (GameObject* fx = scoreParticles.get(); fx && m)
        fx->transform().SetPosition(m->transform().position());
}

// Flies one star from the bar into its slot, opens the slot and, for a star not held before, sends
// a crystal ray to the total. If the bar yields no sprite, the flight is skipped and the slot
// opens at once.
Routine Gui_LevelWin::ShowStar(int index) {
    Gui_Star* star = GetStar(index);
    if (!star) co_return;
    StarsProgress* bar = starsProgress.get();
    Sprite* sprite = bar ? bar->ExtractStar(index) : nullptr;

    // The landing place, scaled as the window is in the desktop build.
    Vec2 c = star->rect.center();
    if (Edition::Desktop()) {
        const float s = localScale;
        const Vec2 size{windowRect.width, windowRect.height};
        // Scales the point around the window's centre: with a width of 800 and a scale of 0.5, x =
        // 100 becomes 50 + 200 = 250.
        c = Vec2{c.x * s + (size.x - size.x * s) / 2, c.y * s + (size.y - size.y * s) / 2};
    }
    const Vec3 sc = GuiToWorld(c);

    if (sprite) {
        GameObject* go = sprite->gameObject();
        Ref<GameObject> held(go);
        // Once detached, the star no longer shares the bar's fate; the entry in flying_ lets
        // OnDestroy find it if the flight is interrupted.
        go->transform().SetParent(nullptr);
        PutOnOverGui(go);
        flying_.emplace_back(go);
        // Both flight scales are multiples of this original scale, so it is read before being
        // changed. With factors 2 and 4, a scale of 0.5 jumps to 1 and grows to 2.
        const Vec3 s0 = go->transform().localScale();
        go->transform().SetLocalScale(Vec3{s0.x * flyStarStartScale, s0.y * flyStarStartScale, s0.z});
        if (index < static_cast<int>(flyStarsPS.size()) && Resources::HasTemplate(flyStarsPS[index]))
            if (GameObject* trail = Resources::Instantiate(flyStarsPS[index], &go->transform())) {
                trail->transform().SetLocalPosition(Vec3{});
                PutOnOverGui(trail);
            }
        Tweens::ScaleTo(go->transform(), Vec3{s0.x * flyStarEndScale, s0.y * flyStarEndScale, s0.z},
                        flyStarTime);
        TweenPtr move = Tweens::MoveTo(go->transform(), sc, flyStarTime);
        auto moving = [move] { return Running(move); };
        co_await WaitWhile(moving);
        // The star may have been destroyed during the wait, so the Ref is asked again instead of
        // using go.
        if (GameObject* still = held.get()) {
            StopEmitting(still);
            World::Destroy(still);
        }
    }

    star->state = Gui_Star::STATE::NEW;
    Tweens::FieldTo(TweenTarget(&star->scale, this), &star->scale, 1.0f, starShowPeriod)
        ->SetEase(Ease::OutElastic);
    // Sets the world position again after CreateFx has put the effect under the camera.
    if (GameObject* burst = CreateFx(newStarPS, sc)) burst->transform().SetPosition(sc);
    if (SoundDB::instance) {
        const std::string* sounds[] = {&SoundDB::instance->starCollected1, &SoundDB::instance->starCollected2,
                                       &SoundDB::instance->starCollected3};
        // The index is within the array here, because GetStar returned null for anything outside 0
        // to 2.
        if (!sounds[index]->empty()) SoundManager::Play(*sounds[index]);
    }
    // Stars held before bring no crystals: with 1 old and 3 new stars, only indexes 1 and 2 go on
    // to the ray.
    if (index < oldStarsCount) co_return;
    co_await ShowCrystalRay(sc, star);
    if (index + 1 == newStarsCount) co_await WaitForSeconds{crystalsRayDuration};
}

Routine Gui_LevelWin::ShowCrystalRay(Vec3 fromPos, Gui_Star* /*star*/) {
    GameObject* fx = CreateFx(crystalsRayPS, fromPos);
    if (fx) fx->transform().SetPosition(fromPos);
    crystalsRayDuration = EffectDuration(fx);
    // The first ray's count has to last for all the rays, since later calls to StartCountCrystals
    // are turned away. With periods of 1 and 1, an effect of 0.5 s and two additional stars it
    // takes 2.5 * 2 = 5 s.
    float time = (crystalsFlyPeriod + starShowPeriod + crystalsRayDuration) *
                 static_cast<float>(newStarsCount - oldStarsCount);
    if (time <= 0) time = crystalsFlyPeriod;
    StartCountCrystals(time);
    if (!fx) {
        // Without an effect the routine still takes the flight time, so the pace stays the same.
        co_await WaitForSeconds{crystalsFlyPeriod};
        co_return;
    }
    Ref<GameObject> ray(fx);
    TweenPtr move = Tweens::MoveTo(fx->transform(), GuiToWorld(totalIcon.rect.center()), crystalsFlyPeriod);
    auto moving = [move] { return Running(move); };
    co_await WaitWhile(moving);
    StopEmitting(ray.get());
}

void Gui_LevelWin::StartCountCrystals(float time) {
    Log::Info("Where in last? " + std::to_string(time));
    // Only the first call starts a count. The tween check is needed as well, because the total
    // still reads 0 just after a count has begun.
    if (guiCrystals_ != 0 || Tweens::IsTweening(&guiCrystals_)) return;
    Tweens::IntTo(
        TweenTarget(&guiCrystals_, this), [this] { return guiCrystals_; },
        [this](int v) { set_guiCrystals(v); }, crystalMoney, time);
}

void Gui_LevelWin::HideAll() {
    // Undoes PutOnOverGui: the bar, the health display and the avatar return to layer 0.
    if (StarsProgress* bar = starsProgress.get()) OverGUICamera::SetLayerRecurcieve(bar->gameObject(), 0);
    if (DuelPanelProgress* health = playerHealth.get())
        OverGUICamera::SetLayerRecurcieve(health->gameObject(), 0);
    OverGUICamera::SetLayerRecurcieve(playerAvatar.get(), 0);
    if (BaseLevel* level = BaseLevel::instance.get()) level->SetShtorki(true, false);
}

void Gui_LevelWin::OnChangePlayerLife() {
    const DuelPanelProgress* health = playerHealth.get();
    if (SpriteText* text = health ? health->textLife.get() : nullptr)
        text->text = std::to_string(curPlayerLife);
}

void Gui_LevelWin::OnEndScore() {
    StopEmitting(scoreParticles.get());
    SoundManager::StopRepeat(scoreSoundHandle);
    // The handle is emptied so that OnDestroy does not stop the same sound a second time.
    scoreSoundHandle = {};
}

// --- Steps no other step calls

Routine Gui_LevelWin::ShowOpeningStars() {
    if (newStarsCount <= 0) co_return;
    for (int i = 0; i < newStarsCount; ++i) {
        // Each star is awaited here, so they land one after another. The pause below falls only
        // between stars: three stars have two pauses.
        co_await ShowStar(i);
        if (i + 1 < newStarsCount) co_await WaitForSeconds{starShowPeriod};
    }
    if (crystalMoney <= 0 || guiCrystals_ != 0) {
        Tweens::Kill(&guiCrystals_);
        set_guiCrystals(crystalMoney);
    } else {
        StartCountCrystals(0.5f);
        co_await WaitForSeconds{starShowPeriod};
    }
}

void Gui_LevelWin::ShowRay(Vec2 guiFrom, Vec2 guiTo, const std::string& fxPrefab) {
    ShowRay(GuiToWorld(guiFrom), guiTo, fxPrefab);
}

void Gui_LevelWin::ShowRay(Vec3 fromPos, Vec2 guiTo, const std::string& fxPrefab) {
    GameObject* fx = CreateFx(fxPrefab, fromPos);
    if (!fx) return;
    fx->transform().SetPosition(fromPos);
    Ref<GameObject> ray(fx);
    // Nobody waits for this ray, so its end is handled by the callback; the Ref covers an effect
    // destroyed in flight.
    Tweens::MoveTo(fx->transform(), GuiToWorld(guiTo), timePlainRay)->SetRealTime().OnComplete([ray] {
        StopEmitting(ray.get());
    });
}

float Gui_LevelWin::CalcCountSpeed(int count) const {
    const float fastest = showCountMaxDelay > 0 ? 1 / showCountMaxDelay : 0;
    if (count == 0 || showCountDuration <= 0) return fastest;
    // The first value acts as the lower bound. With a delay of 0.01 and a duration of 1 it is 100
    // per second, so 50 items count at 100 and 500 items at 500.
    return std::max(fastest, static_cast<float>(count) / showCountDuration);
}

void Gui_LevelWin::PlayCoinSnd(bool is_drop) {
    // Each kind of sound has its own clock. With a period of 0.2, a drop at 5.0 mutes a drop at
    // 5.1 but not a get sound at 5.1. Both clocks start at -1000, so the first sound is not held
    // back.
    float& last = is_drop ? lastDropCoinTime : lastGetCoinTime;
    if (Time::time - last < minSoundPeriod) return;
    last = Time::time;
    if (!SoundDB::instance) return;
    const std::string& clip = is_drop ? SoundDB::instance->coindDrop : SoundDB::instance->getCoin;
    if (!clip.empty()) SoundManager::Play(clip);
}

} // namespace bd
