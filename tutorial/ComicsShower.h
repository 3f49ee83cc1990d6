#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUISkin.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "screens/gui/RelativeRect.h"
#include "screens/gui/TextStyle.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

class ComicsShot;

// The comics player: a full-screen slide show of its child shots over a background, usually one
// element of a level's intro or outro sequence. It starts on its first frame after activation,
// waits for a press after each picture and each text, and destroys itself at its end (or, with
// stayFinalShot, keeps its last background and leaves its sequence). Runs on GameManager::dt.
class ComicsShower final : public Component {
    BD_TYPE(ComicsShower, Component)

public:
    ComicsShower();

    // The skip button's size: GamePrefs.CLOSE_BUTTON_SIZE on both axes when that is above 0,
    // else the player's own.
    static Vec2 SkipButtonSize(Vec2 own);
    // The game's frame time.
    static float GetDT();

    // Stops every step and ends the comics.
    void StopShow();
    bool IsShowButton() const { return showCloseButton; }
    // The level's left hidden zone reaches into the comics frame.
    static bool NeedPlayZoneStorki();
    // Refreshes the skin and the text style from the game's skin.
    void UpdateStyle();
    // The comics frame: the centred 4:3 column of the reference screen.
    static Rect Frame();

    // --- Set on the template
    AudioClipPtr music;
    std::shared_ptr<GUISkin> skin;
    RelativeRect buttonRect{Rect(-84, 20, 64, 64), ANCHOR::RIGHT_TOP};
    RelativeRect bookIconRect{Rect(-94, -94, 64, 64), ANCHOR::RIGHT_BOTTOM};
    TexturePtr bookIcon;
    float bookSpeed = 1;
    float bookRadius = 1;
    TextStyle textStyle;
    std::string fontName = "WhiteText";
    TexturePtr backgroundTexture;
    Color backgroundColor{0, 0, 0, 1};
    float backFadeInTime = 0;
    float shotFadeTime = 0;
    float textFateTime = 1;
    float backFadeOutTime = 0;
    // At its end the player keeps its last picture and leaves its sequence instead of being
    // destroyed (set for the last element of an outro).
    bool stayFinalShot = false;
    // Inset of the standard text area in the comics frame: left, top, right, bottom.
    Rect textRectOffset{40, 40, 40, 40};
    bool disableSkipButton = false;
    int overrideGuiDepth = -1;
    float showShtorkaK1 = 1;

    // --- Run time
    std::vector<Ref<ComicsShot>> shots;
    float back_alpha = 0;
    float shot_alpha = 0;
    float text_alpha = 0;
    bool userPressNext = false;
    Ref<ComicsShot> curShot;
    // The player can be closed now; its navigation map is ready only then.
    bool showCloseButton = false;
    bool showBookIcon = false;
    TexturePtr curBackFone;
    float bookTime1 = 0;
    float bookTime2 = 0;
    Vec2 bookOffset{0, 0};
    float leftShtorka = 0;
    float rightShtorka = 0;
    // The step reached: for the frame tests.
    bool ended() const { return ended_; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

private:
    void FirstFrame();
    void CalcShtorki();
    // Background in, the shots, background out, end.
    Routine Show();
    void OnEnd();
    void Skip();
    bool started_ = false;
    bool ended_ = false;
};

} // namespace bd
