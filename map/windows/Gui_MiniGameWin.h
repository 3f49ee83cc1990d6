#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>

namespace bd {

class GameObject;
class OverGUICamera;

// The win window of a special level: the picture of its kind, a ray from it to the crystal counter
// that then counts the crystals gained up, the same for the gold award outside the desktop build
// and the premium edition, and a request to save the player's record. The gamepad manager is off
// while it animates. Ok, the close button and the cancel input go on towards the map.
class Gui_MiniGameWin final : public Gui_WindowBase2 {
    BD_TYPE(Gui_MiniGameWin, Gui_WindowBase2)

public:
    // --- Set by the level-result state
    // Coins of each kind caught in the level (not shown).
    int crystals = 0;
    int sapphires = 0;
    int diamonds = 0;
    // Crystals newly added to the profile.
    int crystalGrow = 0;
    // Gold awarded: 0 on a replay.
    int moneyAward = 0;

    // --- Template
    float showCountDuration = 1;
    float showCountMaxDelay = 0.01f;
    // Pause after the slide-in and after each count.
    float delayAfterCount = 1;
    float iconShowTime = 1;
    float iconFadeTime = 1;
    // Least game time between two coin sounds of one kind.
    float minSoundPeriod = 0.2f;
    std::string plainRayPS;
    std::string moneyRayPS;
    float timePlainRay = 0.8f;
    float timeAnimDigits = 1;
    // Its top-left point is the centre of the picture; its own centre is where the rays start.
    Rect minigameIconRect{};
    TexturePtr ruletteIcon;
    TexturePtr planeIcon;
    TexturePtr melodyIcon;
    TexturePtr candlesIcon;
    TexturePtr statuyaIcon;
    GuiIcon moneyIcon;
    GuiExLabel moneyLabel;
    GuiIcon crystalIcon;
    GuiExLabel crystalLabel;
    GuiIcon separator;
    GuiExButton okButton;
    Ref<OverGUICamera> overGUICamera;

    // --- Run time
    int animCrystal = 0;
    int animMoney = 0;
    TexturePtr minigameIcon;
    float lastGetCoinTime = -1000;
    float lastDropCoinTime = -1000;
    // The animation has ended and input is back.
    bool animationDone = false;
    // Rays started by the animation.
    int raysShown = 0;
    // The record's save was asked for.
    bool saveRequested = false;

    // Goes on towards the map (once).
    void OnEscape() override;
    // The record is saved by the request object in its next frame.
    void SaveUserInfo();
    // A ray effect from one window point to another over the windows.
    void ShowRay(Vec2 guiFrom, Vec2 guiTo, const std::string& fxPrefab);
    void PlayCoinSnd(bool is_drop);
    Routine WndAnimation();

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void OnDestroy() override;
    void OnClientRect() override;

private:
    void SetJoyEnabled(bool on);
    Vec3 GuiToWorld(Vec2 p) const;
    bool left_ = false;
    // The window's controls take input (off while it animates).
    bool guiInput_ = true;
};

} // namespace bd
