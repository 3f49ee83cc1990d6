/*
 * Plays the child shots as one routine whose state Update feeds with presses and OnGUI draws. The
 * first Update after enabling runs FirstFrame, which collects and sorts the shots and starts Show.
 * Show changes the alphas, curShot and curBackFone step by step and waits on userPressNext, which
 * Update and OnGUI set and Show clears once a step is done. A show that runs out and one that is
 * skipped both finish in OnEnd, after which ended_ keeps Update idle.
 */
#include "tutorial/ComicsShower.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundManager.h"
#include "foundation/VideoModeSupport.h"
#include "level/BaseLevel.h"
#include "screens/gui/AspectKeeper.h"
#include "tutorial/ComicsShot.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace bd {

namespace {

// Shots in the order of their object names: case-insensitive first, then by character code.
bool ShotNameLess(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // tolower is undefined for negative values other than EOF, hence the cast for bytes above
        // 127.
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        // Digits compare as characters, so "Shot10" sorts before "Shot2"; numbered shots need
        // leading zeros to play in numeric order.
        if (ca != cb) return ca < cb;
    }
    // When one name begins the other, the shorter goes first: "Shot" before "Shot1".
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

void CloseLevelShtorki() {
    if (BaseLevel* level = BaseLevel::instance.get()) level->SetShtorki(true, true);
}

TexturePtr ShutterTexture() {
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->videoMode) return gm->videoMode->shtorkaTexture;
    return nullptr;
}

} // namespace

ComicsShower::ComicsShower() {
    // Member initialisers have already run, so fontName holds its default here; UpdateStyle
    // applies a name set later, as long as the style is not yet inited.
    textStyle.baseStyle = fontName;
    CalcShtorki();
}

Vec2 ComicsShower::SkipButtonSize(Vec2 own) {
    const int size = GamePrefs::instance()->CLOSE_BUTTON_SIZE;
    if (size <= 0) return own;
    return {static_cast<float>(size), static_cast<float>(size)};
}

float ComicsShower::GetDT() {
    return GameManager::dt;
}

Rect ComicsShower::Frame() {
    return AspectKeeper::nativeCeneterRect4_3;
}

bool ComicsShower::NeedPlayZoneStorki() {
    const BaseLevel* level = BaseLevel::instance.get();
    return level && level->hideZoneGuiLeft > Frame().x;
}

// Measures the side margins between the comics frame and the screen edges. A frame at x 160 with
// width 960 on a screen 1280 wide gives 160 left and 1280 - 1120 = 160 right.
void ComicsShower::CalcShtorki() {
    const Rect frame = Frame();
    leftShtorka = frame.x;
    rightShtorka = AspectKeeper::actualNativeSize.x - (frame.x + frame.width);
}

// Makes the next Update run FirstFrame again. ended_ is left alone, so a player that has ended
// does not replay.
void ComicsShower::OnEnable() {
    started_ = false;
}

void ComicsShower::UpdateStyle() {
    if (GameManager* gm = GameManager::instance.get())
        if (gm->skin()) skin = gm->skin();
    // fontName counts only until the style is inited; later calls just refresh the style.
    if (!textStyle.IsInited()) {
        textStyle.baseStyle = fontName;
        if (skin)
            textStyle.Init(*skin);
        else
            textStyle.Init();
    }
    textStyle.UpdateStyle();
}

void ComicsShower::FirstFrame() {
    started_ = true;
    // The constructor's margins may be out of date by now, as the screen size can change in
    // between.
    CalcShtorki();
    const Vec2 size = SkipButtonSize({buttonRect.rect.width, buttonRect.rect.height});
    buttonRect.rect.width = size.x;
    buttonRect.rect.height = size.y;
    CloseLevelShtorki();
    if (music) SoundManager::PlayMusic(music);
    // A second activation would otherwise list the shots twice.
    shots.clear();
    std::vector<ComicsShot*> found = gameObject()->GetComponentsInChildren<ComicsShot>(true);
    // The stable sort keeps shots with identical names in the order they were found.
    std::stable_sort(found.begin(), found.end(), [](const ComicsShot* a, const ComicsShot* b) {
        return ShotNameLess(a->gameObject()->name, b->gameObject()->name);
    });
    for (ComicsShot* s : found)
        shots.emplace_back(s);
    UpdateStyle();
    // Taken after the size change above, so that the pad's position is the centre of the button as
    // drawn.
    const Rect button = buttonRect.GetGUIRect(Frame());
    JoyManager::SetGuiPositionForCurrentMap(
        "Next", Vec2{button.x + button.width * 0.5f, button.y + button.height * 0.5f},
        AspectKeeper::guiMatrix);
    // A run with nobody to press skips the comics as the cancel input would.
    if (Application::isHeadless) {
        // Show has not started yet, so this goes straight to the clean-up in OnEnd.
        Skip();
        return;
    }
    StartRoutine(Show());
}

// One routine for the whole show, so that each wait ends exactly one frame.
Routine ComicsShower::Show() {
    showCloseButton = true;
    const BaseLevel* level = BaseLevel::instance.get();
    // In a level's intro the background shows at once; in its outro it fades in.
    const bool skipFade = level && !level->IsLevelEnded();
    float time = 0;
    if (backgroundTexture) {
        curBackFone = backgroundTexture;
        if (!skipFade) {
            back_alpha = 0;
            time = 0;
            // A fade time of 0 skips the loop and with it the division. After 0.5 of 2 seconds the
            // alpha is 0.25.
            while (time < backFadeInTime) {
                co_await NextFrame{};
                time += GetDT();
                back_alpha = Clamp01(time / backFadeInTime);
                if (userPressNext) break;
            }
        }
        back_alpha = 1;
        showBookIcon = true;
        // A press that cut the fade short must not also answer the wait below.
        userPressNext = false;
        while (!userPressNext)
            co_await NextFrame{};
        userPressNext = false;
        showBookIcon = false;
    }

    // The iterator lives across many frames, so shots must not change while the routine runs.
    for (const Ref<ComicsShot>& ref : shots) {
        ComicsShot* shot = ref.get();
        if (!shot) continue;
        curShot = ref;
        time = 0;
        shot_alpha = 0;
        text_alpha = 0;
        // A shot with neither picture nor background goes straight to its text.
        if (shot->picture || shot->overrideBackground) {
            while (time < shotFadeTime) {
                co_await NextFrame{};
                time += GetDT();
                shot_alpha = Clamp01(time / shotFadeTime);
                if (userPressNext) {
                    shot_alpha = 1;
                    break;
                }
            }
            shot_alpha = 1;
            userPressNext = false;
            // The faded-in background moves from the shot to the player, so it stays behind the
            // following shots. OnEnd relies on the shot giving it up: a background still held by a
            // shot is one that has not been shown.
            if (shot->overrideBackground) {
                curBackFone = shot->overrideBackground;
                shot->overrideBackground = nullptr;
            }
            showBookIcon = true;
            while (!userPressNext)
                co_await NextFrame{};
            userPressNext = false;
            showBookIcon = false;
        }
        time = 0;
        text_alpha = 0;
        // A time of 0 or less shows the text at once.
        if (textFateTime > 0) {
            while (time < textFateTime) {
                co_await NextFrame{};
                time += GetDT();
                text_alpha = Clamp01(time / textFateTime);
                if (userPressNext) {
                    text_alpha = 1;
                    break;
                }
            }
        }
        text_alpha = 1;
        userPressNext = false;
        Log::Info("___ComicsShower:" + shot->textLocID);
        while (!userPressNext)
            co_await NextFrame{};
        userPressNext = false;
        SoundManager::StopDialog();
        SoundManager::FadeMusicVolume(0.5f, GamePrefs::instance()->MUSIC_VOLUME);
        shot_alpha = 1;
        time = 0;
        while (time < shotFadeTime) {
            co_await NextFrame{};
            time += GetDT();
            // Picture and text leave together: a quarter of the way through, both stand at 0.75.
            shot_alpha = text_alpha = 1 - Clamp01(time / shotFadeTime);
            if (userPressNext) {
                shot_alpha = 0;
                break;
            }
        }
        // Without this, a press that ended the fade-out would also cut the next shot's fade-in.
        userPressNext = false;
    }

    // From here a click on the button's place only hurries the fade and no longer skips.
    showCloseButton = false;
    if (backgroundTexture && backFadeOutTime > 0 && !stayFinalShot) {
        back_alpha = 1;
        time = 0;
        while (time < backFadeOutTime) {
            co_await NextFrame{};
            time += GetDT();
            back_alpha = 1 - Clamp01(time / backFadeOutTime);
            if (userPressNext) {
                back_alpha = 0;
                break;
            }
        }
        userPressNext = false;
        if (leftShtorka > 0) {
            // A shtokriSpeed of 0.5 gives 1 second; without a level it is 2 seconds.
            const float duration = 2 * (level ? level->shtokriSpeed : 1.0f);
            Tweens::FieldTo<float>(TweenTarget(&leftShtorka, gameObject()), &leftShtorka, 0.0f, duration)
                ->SetRealTime();
            auto right = Tweens::FieldTo<float>(TweenTarget(&rightShtorka, gameObject()), &rightShtorka, 0.0f,
                                                duration);
            right->SetRealTime();
            // Only a weak pointer is kept, so the wait also ends if the tween system drops the
            // tween before it reports completion.
            const std::weak_ptr<Tween> weak = right;
            right.reset();
            auto running = [weak] {
                auto t = weak.lock();
                return t && t->IsActive() && !t->IsComplete();
            };
            co_await WaitWhile{running};
        }
    }
    OnEnd();
}

void ComicsShower::OnEnd() {
    ended_ = true;
    if (stayFinalShot) {
        back_alpha = 1;
        TexturePtr last;
        // After a skip, the last shot still holding a background supplies the final picture, as if
        // the show had played through. After a full run no shot holds one, and curBackFone is
        // already the right picture.
        for (auto it = shots.rbegin(); it != shots.rend() && !last; ++it)
            if (*it && (*it)->overrideBackground) last = (*it)->overrideBackground;
        if (!last) last = curBackFone ? curBackFone : backgroundTexture;
        curBackFone = last;
        transform().SetParent(nullptr);
    } else {
        back_alpha = 0;
        // The object must outlive this call, since its fields are still written below.
        World::Destroy(gameObject());
        CloseLevelShtorki();
    }
    text_alpha = 0;
    showCloseButton = false;
    showBookIcon = false;
}

void ComicsShower::Skip() {
    StopShow();
}

// The routines stop first, so Show cannot resume and reach OnEnd a second time.
void ComicsShower::StopShow() {
    StopAllRoutines();
    OnEnd();
}

void ComicsShower::Update() {
    if (ended_) return;
    if (!started_) {
        FirstFrame();
        // Input is not read on the starting frame, so a press from that frame is not taken as an
        // answer to the comics.
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        userPressNext = true;
        const Vec3 gui = AspectKeeper::ScreenToGameGUI(Input::mousePosition());
        const Rect button = buttonRect.GetGUIRect(Frame());
        SoundButton::BtnSnd(true);
        // With a gamepad connected the same button is the "next" arrow, so a click on it only
        // advances.
        if (showCloseButton && button.Contains(Vec2{gui.x, gui.y}) && !JoyManager::IsJoyConnected()) Skip();
        return;
    }
    if (InputManager::IsUserCancel(false) || Input::GetMouseButtonDown(1)) {
        SoundButton::BtnSnd(true);
        Input::ResetInputAxes();
        // With skipping disabled, cancel counts as an ordinary press and moves one step on.
        if (!disableSkipButton) {
            Skip();
            return;
        }
        userPressNext = true;
    }
    if (showBookIcon) {
        const float dt = GetDT();
        // The second phase runs twice as fast and swings twice as far. With radius 1, the offset
        // starts at (1, 2) on the cosines' peak and is (0, -2) when bookTime1 reaches pi/2.
        bookTime1 += dt * bookSpeed;
        bookTime2 += 2 * dt * bookSpeed;
        bookOffset = Vec2{std::cos(bookTime1) * bookRadius, std::cos(bookTime2) * bookRadius * 2};
    }
}

void ComicsShower::OnGUI() {
    if (!started_) return;
    if (skin) GUI::skin = skin;
    GUI::matrix = AspectKeeper::guiMatrix;
    // -1 stands for keeping the current depth.
    if (overrideGuiDepth != -1) GUI::depth = overrideGuiDepth;
    const Rect frame = Frame();
    if (curBackFone) {
        Color c = backgroundColor;
        // The fade scales the template's own opacity: 0.8 at half fade draws at 0.4.
        c.a *= back_alpha;
        GUI::color = c;
        GUI::DrawTexture(frame, curBackFone);
    }
    // After the end only the background may remain, which matters with stayFinalShot, where the
    // object lives on.
    if (ComicsShot* shot = curShot.get(); shot && !ended_) shot->Draw();
    GUI::color = Color::White();
    if (showCloseButton) {
        const Rect button = buttonRect.GetGUIRect(frame);
        if (JoyManager::IsJoyConnected()) {
            if (SoundButton::BtnSnd(GUI::Button(button, GUIContent(), GUI::skin->GetStyle("ButtonArrow")) ||
                                    JoyManager::IsPressed("Next")))
                userPressNext = true;
        } else if (SoundButton::BtnSnd(
                       GUI::Button(button, GUIContent(), GUI::skin->GetStyle("ButtonClose")))) {
            StopShow();
            return;
        }
    }
    if (showBookIcon && bookIcon) {
        Rect r = bookIconRect.GetGUIRect(frame);
        r.x += bookOffset.x;
        r.y += bookOffset.y;
        GUI::DrawTexture(r, bookIcon);
    }
    GUI::color = Color::White();
    // Rounding up widens a margin of 12.3 to 13, so no thin strip stays uncovered beside the
    // frame.
    VideoModeSupport::DrawShtorki(std::ceil(leftShtorka), std::ceil(rightShtorka), ShutterTexture());
}

} // namespace bd
