#pragma once

namespace bd {

// The game's keyboard, gamepad and virtual-axis input. Every answer is for the present frame: "down"
// went down this frame, "up" came up this frame, "held" is down. The user's cancel (Escape or the
// pad's back button) is handed to the first asker of a frame only. Main thread only.
class InputManager final {
public:
    InputManager() = delete;

    // The frame in which a cancel was last handed out (0 at start).
    static inline int lastCancelFrame = 0;

    // Once, by the game manager at start-up.
    static void Init();

    // The raw "Horizontal" / "Vertical" axes: -1, 0 or 1 from keys, the stick value from a pad.
    static float GetHorizontal(bool isLocalMPPlayer2 = false);
    static float GetVertical();
    // No second-player axes: always 0.
    static float GetHorizontalP2();
    static float GetVerticalP2();

    // "FireJoy" down / held; false without a connected pad.
    static bool IsFire1Down();
    static bool IsFire1();
    // The hash key came up, or with a connected pad "Fire2" went down.
    static bool IsFire2Down();
    static bool IsGuiEscape();
    // F2 came up, or with a connected pad "Fire3" went down.
    static bool IsJoyX3ButtonDown();
    // The Menu key came up, or with a connected pad "Fire4" went down.
    static bool IsJoyY4ButtonDown();
    static bool IsJoyOptionsPressed();
    // The first pad's left / right shoulder button down, and held.
    static bool IsL1Down();
    static bool IsR1Down();
    static bool IsL1();
    static bool IsR1();

    // The pad's back button, outside a level in play; marks the pad as used.
    static bool IsJoyCancelPressed();
    // The user's cancel, at most once per frame and never while the loading screen is up. With
    // allowSoundAndResetAxis the click sounds and every axis, button and key reads idle for the rest
    // of the frame.
    static bool IsUserCancel(bool allowSoundAndResetAxis = true);

    // Inputs this edition does not have: always false.
    static bool IsFire2DownRuri();
    static bool IsFire1DownP2();
    static bool IsFire2DownP2();
    static bool IsRemoteCheatWin();
    static bool IsRemoteCheatLose();
    static bool IsRemoteBothDeath();
    static bool CheatEnable();
    static bool UpCrystalCh();
    static bool DownCrystalCh();
};

} // namespace bd
