/*
 * Runs the intro cut-scene as routines that share one grey overlay. Start launches SceneList,
 * which waits until loading is over and the game manager exists, starts the music and the name
 * caption, and then awaits SceneStep for each scene in turn. Tweens in SceneStep change
 * overlayAlpha, and OnGUI draws it beneath the captions. The end is signalled through the static
 * is_finished, set after the last scene, on cancel or by the close button; setting it does not
 * stop the routines here.
 */
#include "tutorial/SceneManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/LoadingProgress.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "foundation/VideoModeSupport.h"
#include "screens/gui/AspectKeeper.h"
#include "tutorial/FadeOverrides.h"

#include <algorithm>

namespace bd::intro {

// Only the first animation state counts, so a scene with several clips is timed by that one.
float SceneManager::ClipLength(const GameObject& scene) {
    const Animation* anim = scene.GetComponent<Animation>();
    if (!anim || anim->States().empty()) return 0;
    return anim->States().front()->length();
}

void SceneManager::Start() {
    is_finished = false;
    const int size = GamePrefs::instance()->CLOSE_BUTTON_SIZE;
    if (size > 0) buttonRect.width = buttonRect.height = static_cast<float>(size);
    // All scenes go off before SceneList starts, because that routine switches on the ones it
    // needs.
    for (const Ref<GameObject>& s : scenes)
        if (s) s->SetActive(false);
    transform().SetPosition(Vec3{0.5f, 0.5f, 0});
    // The overlay starts fully opaque and covers the screen until the first scene fades it out.
    overlayOn = true;
    overlayAlpha = 1;
    StartRoutine(SceneList());
    longTimeAgo.text = LocDB::Get("INTRO_TIMEAGO");
    shelterName.text = LocDB::Get("SHELTER_NAME");
    // At alpha 0 OnGUI skips this caption; the tween sequence in SceneList brings it in.
    shelterName.color = Color{1, 1, 1, 0};
}

Routine SceneManager::MusicStep() {
    co_await WaitForSeconds{introMusicPause};
    const SoundDB* db = SoundDB::instance;
    if (db && !db->introMusic.empty()) SoundManager::PlayMusic(db->introMusic);
}

Routine SceneManager::SceneList() {
    // The game never runs inside the scene editor, where alone debugLoop is honoured.
    const bool loop = false;
    // The first scene is already active under the opaque overlay while loading goes on; its clip
    // is played later, by SceneStep.
    if (!scenes.empty() && scenes.front()) scenes.front()->SetActive(true);
    while (LoadingProgress::is_exist || !GameManager::instance.alive())
        co_await NextFrame{};
    StartRoutine(MusicStep());
    // The name caption runs beside the scenes and delays none of them: with a pause of 1 and a
    // fade of 1 it is fully visible after 2 seconds.
    auto seq = Tweens::NewSequence(TweenTarget(&shelterName.color, gameObject()));
    seq->AppendInterval(shelterNameShowPause);
    seq->Append(Tweens::FieldTo<Color>(TweenTarget(&shelterName.color, gameObject()), &shelterName.color,
                                       Color{1, 1, 1, 1}, shelterNameFadeInTime));
    do {
        for (size_t i = 0; i < scenes.size(); ++i) {
            // A missing scene also passes over its caption key, since keys and scenes are matched
            // by index.
            if (!scenes[i]) continue;
            // Each scene brings its own line of the story.
            if (i < captionKeys.size() && !captionKeys[i].empty())
                longTimeAgo.text = LocDB::Get(captionKeys[i]);
            co_await SceneStep(scenes[i].get());
        }
    } while (loop);
    is_finished = true;
    SoundManager::StopMusic();
}

Routine SceneManager::SceneStep(GameObject* scene) {
    scene->SetActive(true);
    // The fades are named after the overlay, not the picture: fadeOut uncovers the scene at its
    // start and fadeIn covers it at its end. Overrides work on these local copies, so the members
    // still hold the defaults for the next scene.
    float fadeIn = fadeInTime;
    float fadeOut = fadeOutTime;
    FadeOverrides::Override(*scene, fadeIn, fadeOut);
    const float length = ClipLength(*scene);
    // Time left between the fades: a 5 s clip with two 1 s fades leaves 3 s. A 1.5 s clip would
    // leave -0.5, which becomes 0, so the scene then lasts for both fades, 2 s.
    float middle = length - (fadeIn + fadeOut);
    if (middle < 0) {
        Log::Warning("Scene " + scene->name + ". Fade time sum more then anim time.");
        middle = 0;
    }
    if (Animation* anim = scene->GetComponent<Animation>()) anim->Play();
    if (fadeOut > 0) {
        // Any tween still running on this field is ended first, or two of them would write the
        // alpha at once.
        Tweens::Kill(&overlayAlpha);
        overlayAlpha = 1;
        Tweens::FieldTo<float>(TweenTarget(&overlayAlpha, gameObject()), &overlayAlpha, 0.0f, fadeOut)
            ->SetEase(Ease::OutExpo);
        co_await WaitForSeconds{fadeOut};
    }
    co_await WaitForSeconds{middle};
    if (fadeIn > 0) {
        Tweens::Kill(&overlayAlpha);
        Tweens::FieldTo<float>(TweenTarget(&overlayAlpha, gameObject()), &overlayAlpha, 1.0f, fadeIn)
            ->SetEase(Ease::InExpo);
        co_await WaitForSeconds{fadeIn};
    }
    co_await NextFrame{};
    scene->SetActive(false);
}

void SceneManager::Update() {
    if (InputManager::IsUserCancel()) is_finished = true;
    const float dt = Time::deltaTime;
    // Timer-driven fades that write the same alpha as the tweens; both timers start at 0 and do
    // nothing until set. With a fade time of 1 and 0.25 s left, fading out gives alpha 0.25 and
    // fading in gives 0.75. A fade time of zero jumps straight to the end value.
    if (fadeOutTimer > 0) {
        fadeOutTimer = std::max(0.0f, fadeOutTimer - dt);
        overlayAlpha =
            fadeOutTime > 0 ? 1 - std::clamp((fadeOutTime - fadeOutTimer) / fadeOutTime, 0.0f, 1.0f) : 0;
    }
    if (fadeInTimer > 0) {
        fadeInTimer = std::max(0.0f, fadeInTimer - dt);
        overlayAlpha = fadeInTime > 0 ? std::clamp((fadeInTime - fadeInTimer) / fadeInTime, 0.0f, 1.0f) : 1;
    }
}

void SceneManager::OnGUI() {
    if (const GameManager* gm = GameManager::instance.get())
        if (gm->skin()) GUI::skin = gm->skin();
    GUI::matrix = AspectKeeper::guiMatrix;
    if (overlayOn && texture) {
        GUI::color = Color{0.5f, 0.5f, 0.5f, overlayAlpha};
        GUI::DrawTexture(AspectKeeper::actualNativeRect(), texture);
    }
    for (const IntroCaption* c : {&longTimeAgo, &shelterName}) {
        if (c->text.empty() || c->color.a <= 0) continue;
        GUIStyle style = GUI::skin->GetStyle("WhiteText");
        style.fontSize = c->fontSize;
        style.alignment = TextAnchor::MiddleCenter;
        style.wordWrap = true;
        GUI::color = c->color;
        // Caption rectangles are relative to the 4:3 frame: with the frame at x 100, a caption at
        // x 20 is drawn at 120.
        const Rect frame = AspectKeeper::nativeCeneterRect4_3;
        GUI::Label(Rect(frame.x + c->rect.x, frame.y + c->rect.y, c->rect.width, c->rect.height),
                   GUIContent(c->text), style);
    }
    // Resets the tint left by the last caption, which would otherwise colour the button as well.
    GUI::color = Color::White();
    const Rect frame = AspectKeeper::nativeCeneterRect4_3;
    const Rect button = ExtensionMethods::CalcGUIAnchorRect(frame, buttonAnchor, buttonRect);
    // The button call stands first in the condition, so the button is drawn on every pass whatever
    // the gamepad reports.
    if (SoundButton::BtnSnd(GUI::Button(button, GUIContent(), GUI::skin->GetStyle("ButtonClose")) ||
                            JoyManager::IsPressed("Close")))
        is_finished = true;
    const GameManager* gm = GameManager::instance.get();
    const TexturePtr shutter = gm && gm->videoMode ? gm->videoMode->shtorkaTexture : nullptr;
    // The side widths are what the frame leaves free: a screen 1000 wide with a frame at 100 of
    // width 800 gives 100 on each side.
    VideoModeSupport::DrawShtorki(frame.x, AspectKeeper::actualNativeSize.x - (frame.x + frame.width),
                                  shutter);
}

} // namespace bd::intro
