/*
 * Runs the loading screen as one routine followed by one tween. Init corrects the template values
 * and starts LoadingSequence, which ramps the bar, starts the load and follows it, reports the end
 * and calls StartFadeOut; the completed fade destroys the object. Bar movement goes through
 * SetProgress, while foneColor is shared by StepRamp, the fade and OnGUI, which draws it.
 */
#include "foundation/LoadingProgress.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "screens/states/States.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bd {

namespace {

constexpr int kGuiDepth = -200;
// Creep speed in progress per second when the first ramp gives none.
constexpr float kDefaultSpeed = 0.5f;

// A length in seconds: negative or not a number counts as 0.
void CheckTime(float& value, const char* field, const Object* context) {
    // Infinity is refused as well, because a ramp of infinite length would never reach its end.
    if (std::isfinite(value) && value >= 0) return;
    Log::Warning(std::string("LoadingProgress: ") + field + " must be 0 or more; taken as 0", context);
    value = 0;
}

// A progress value: kept within [0, 1].
void CheckFactor(float& value, const char* field, const Object* context) {
    if (std::isfinite(value) && value >= 0 && value <= 1) return;
    // A finite value goes to the nearer bound, so 1.5 becomes 1, while infinity and not-a-number
    // become 0.
    const float fixed = std::isfinite(value) ? math::Clamp01(value) : 0.0f;
    Log::Warning(std::string("LoadingProgress: ") + field + " must lie within 0 and 1; taken as " +
                     std::to_string(fixed),
                 context);
    value = fixed;
}

Color Transparent(Color c) {
    c.a = 0;
    return c;
}

} // namespace

void LoadingProgress::Awake() {
    is_exist = true;
}

void LoadingProgress::OnDestroy() {
    is_exist = false;
    // The fade's setters write foneColor through a raw pointer into this component, so the
    // sequence is stopped before the component goes.
    if (fade_) fade_->Kill();
}

void LoadingProgress::OnGUI() {
    GUI::depth = kGuiDepth;
    if (GameManager* gm = GameManager::instance.get()) gm->DrawBackFone(foneColor);
}

void LoadingProgress::ValidateValues() {
    CheckTime(prebufTime, "prebufTime", this);
    CheckTime(postbufTime, "postbufTime", this);
    CheckTime(fadeOutTime, "fadeOutTime", this);
    CheckTime(fullShowTime, "fullShowTime", this);
    CheckFactor(prebufK1, "prebufK1", this);
    CheckFactor(postbufK1, "postbufK1", this);
}

void LoadingProgress::Init(int scene_index, const std::string& scene_name) {
    ValidateValues();
    // A second Init would otherwise leave two sequences moving the same bar.
    StopAllRoutines();
    SetProgress(0);
    foneColor.a = 0;
    // The scene's art is made on worker threads while the first ramp runs.
    if (scene_index >= 0)
        SceneManager::PrepareScene(scene_index);
    else
        SceneManager::PrepareScene(scene_name);
    StartRoutine(LoadingSequence(scene_index, scene_name));
}

void LoadingProgress::SetProgress(float progress) {
    // Keeps the value as given. Only the cutoff is clamped, so the bar stands still from 0.9
    // upward: 0.25 gives a cutoff of 0.75, but 0.95 still gives 0.1.
    shown_ = progress;
    if (Sprite* bar = progressSprite.get())
        bar->material()->SetFloat("_Cutoff", std::clamp(1 - progress, 0.1f, 1.0f));
}

LoadingProgress::Ramp LoadingProgress::BeginRamp(float from, float to, float length) const {
    Ramp r{from, to, length, 0, true};
    // Nothing at all for an empty ramp.
    if (!(length > 0) || from >= to) r.active = false;
    // An active ramp has a length above 0, which StepRamp relies on when it divides by it.
    return r;
}

void LoadingProgress::StepRamp(Ramp& r) {
    r.time += Time::unscaledDeltaTime;
    const float t = r.time / r.length;
    // The first ramp brings the backdrop in: it is opaque exactly when the ramp ends.
    if (r.from == 0) foneColor.a = std::min(t, 1.0f);
    const float k = math::Clamp01(t);
    // Smoothstep, slow at both ends: k = 0.25 gives s = 0.15625, and k = 0.5 gives 0.5.
    const float s = k * k * (3 - 2 * k);
    SetProgress(r.from * (1 - s) + r.to * s);
    if (r.time >= r.length) {
        SetProgress(r.to);
        r.active = false;
    }
}

bool LoadingProgress::LoadDone() const {
    // A scene the engine refused never loads; the engine has logged it, and the screen does not wait.
    return !async || async->isDone;
}

// The name is taken by value because the routine runs on over later frames, when the caller's
// string may be gone.
Routine LoadingProgress::LoadingSequence(int sceneIndex, std::string sceneName) {
    SetProgress(0);
    for (Ramp r = BeginRamp(0, prebufK1, prebufTime); r.active;) {
        StepRamp(r);
        // The step that ends the ramp does not wait, so the load starts in that same frame.
        if (r.active) co_await NextFrame{};
    }

    async =
        sceneIndex >= 0 ? SceneManager::LoadSceneAsync(sceneIndex) : SceneManager::LoadSceneAsync(sceneName);
    float old = prebufK1;
    // Continues at the average pace of the first ramp: 0.3 reached in 2 seconds gives 0.15 per
    // second.
    const float speed = prebufK1 > 0 && prebufTime > 0 ? prebufK1 / prebufTime : kDefaultSpeed;
    float p = 0;
    while (!LoadDone()) {
        co_await NextFrame{};
        const float load = async ? math::Clamp01(async->progress) : 1.0f;
        // Maps the load onto the stretch between the two marks: with 0.2 and 0.8, a half-finished
        // load aims at 0.5.
        const float target = prebufK1 + (postbufK1 - prebufK1) * load;
        const float c = speed * Time::unscaledDeltaTime;
        p = old + c;
        // Towards the load's target by c to 3c a frame; ahead of it, a creep of c.
        if (p <= target) p = target - old > 3 * c ? old + 3 * c : target;
        // With old = 0.3 and c = 0.01, a target of 0.5 gives 0.33 (the cap of 3c), 0.32 gives
        // 0.32, and 0.25 gives 0.31, so the bar does not step back to a target behind it.
        SetProgress(p);
        old = p;
    }

    // p is still 0 when the loop never ran, and the bar then starts from postbufK1. If it has
    // crept past that mark, the final ramp is shortened to match: postbufK1 0.8 and last 0.9 give
    // k = 0.5, half of postbufTime.
    const float last = std::max(p, postbufK1);
    // A done value of 1 leaves nothing to ramp.
    const float k = postbufK1 < 1 ? (1 - last) / (1 - postbufK1) : 0.0f;
    SetProgress(last);
    co_await NextFrame{};
    OnEndLoading();
    for (Ramp r = BeginRamp(last, 1, postbufTime * k); r.active;) {
        StepRamp(r);
        if (r.active) co_await NextFrame{};
    }
    StartFadeOut();
}

void LoadingProgress::OnEndLoading() {
    States::async_loader.EndLoading();
}

void LoadingProgress::StartFadeOut() {
    // fade_ is not reset after this, so a second call cannot start another fade.
    if (fade_) return;
    if (Sprite* bar = progressSprite.get()) bar->SetEnabled(false);
    if (Sprite* full = fillSprite.get()) full->SetEnabled(true);

    fade_ = Tweens::NewSequence(TweenTarget(this));
    fade_->SetRealTime();
    // All tweens are inserted at the same offset and so fade together. The sprites head for white
    // with alpha 0, whereas the backdrop below keeps its own colour and loses only its alpha.
    for (const Ref<Sprite>& picture : {foneSprite, fillSprite, topSprite}) {
        Sprite* s = picture.get();
        if (!s) continue;
        fade_->Insert(fullShowTime, Tweens::ColorTo(
                                        s, [s] { return s->color; }, [s](const Color& c) { s->color = c; },
                                        Transparent(Color::White()), fadeOutTime));
    }
    Color* fone = &foneColor;
    fade_->Insert(fullShowTime,
                  Tweens::ColorTo(
                      TweenTarget(fone, this), [fone] { return *fone; },
                      [fone](const Color& c) { *fone = c; }, Transparent(foneColor), fadeOutTime));
    Ref<LoadingProgress> self(this);
    fade_->OnComplete([self] {
        if (LoadingProgress* screen = self.get()) screen->OnCompleteFadeOut();
    });
}

void LoadingProgress::OnCompleteFadeOut() {
    World::Destroy(gameObject());
}

} // namespace bd
