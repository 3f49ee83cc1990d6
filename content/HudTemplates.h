#pragma once

namespace bd {

// The level's heads-up controls: the button set (the bonus bar and the corner options button, both
// sliding away in the opponent's turn), the money counter and, in a duel, the catch-coins message.
class HudTemplates final {
public:
    HudTemplates() = delete;

    // The new-achievement popups "Gui_ShowNewAchieves"; a second call is harmless.
    static void Register();
    static constexpr const char* kShowNewAchieves = "Gui_ShowNewAchieves";

    // Adds them to the level scene being built; `duel` adds the catch-coins message to the duel object.
    static void AddLevelHud(bool duel);
    // Starts drawing the level HUD's own pictures on a worker thread.
    static void PrefetchLevelHud();

    // Layout of the bonus bar and the money counter, in world units.
    static constexpr float kBarX = -6.0f;
    static constexpr float kBarTop = 3.2f;
    static constexpr float kBarStep = 0.8f;
    // Left of the opponent's launcher above the road; hidden beyond the left edge of a wide screen.
    static constexpr float kMoneyX = -3.4f;
    static constexpr float kMoneyY = 4.4f;
    static constexpr float kMoneyShift = -10;
    // How far the bar slides away, and over what time.
    static constexpr float kBarHideX = -2.5f;
    static constexpr float kHideTime = 0.4f;
};

} // namespace bd
