#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <array>
#include <string>
#include <vector>

namespace bd {

// The statistics of a same-device two-player game side by side: shots, damage, combos, favourite
// ball colour, defence, amplify, heal, reflected damage and the game time, the winner marked at its
// avatar. Exit goes to the main menu, Replay starts the same network level again with the same first
// move; the cancel input exits. The gamepad cursor is player one's while it is open.
class Gui_LocalMPStatistic final : public Gui_WindowBase2 {
    BD_TYPE(Gui_LocalMPStatistic, Gui_WindowBase2)

public:
    static constexpr int kBallPictures = 14;

    // The favourite ball type: the index of the largest counter, the first of equal ones; 2 when all
    // are 0.
    template <class Counts> static int LikeBall(const Counts& counts) {
        int best = -1;
        for (int i = 0; i < static_cast<int>(counts.size()); ++i)
            if (counts[static_cast<size_t>(i)] > 0 &&
                (best < 0 || counts[static_cast<size_t>(i)] > counts[static_cast<size_t>(best)]))
                best = i;
        return best < 0 ? 2 : best;
    }
    // Seconds rounded to whole seconds (halves to even) as "mm:ss" of total minutes.
    static std::string FormatGameTime(float seconds);

    // The main menu (once).
    void OnPressExit();
    // Starts the network level of the level grid again, keeping the first move (once).
    void OnReplayButton();

    // --- Template
    GuiIcon AvatarP1, AvatarP2, FoneAvatarP1, FoneAvatarP2, RamkaAvatarP1, RamkaAvatarP2;
    GuiIcon PipeWin, RamkaWin;
    GuiIcon SeparatorLine, miniSeparatorLine;
    GuiExLabel StatisticLabel, TimeOfGameLabel, CountShootLabel, DamageLabel, CountComboLabel,
        LikeBallColorLabel, GetBonusLabel, DefenseLabel, AmplifyLabel, HealLabel, ReflectLabel;
    GuiExLabel CountShootP1, CountShootP2, DamageP1, DamageP2, CountComboP1, CountComboP2, DefenseP1,
        DefenseP2, AmplifyP1, AmplifyP2, HealP1, HealP2, ReflectP1, ReflectP2;
    GuiIcon LikeBallColorP1, LikeBallColorP2;
    // One picture per ball colour 0 … 13.
    std::vector<TexturePtr> LikeBallsAll = std::vector<TexturePtr>(kBallPictures);
    // The built-in avatars by number.
    std::vector<TexturePtr> avatars;
    Vec2 offset{};
    GuiExButton exitButton;
    GuiExButton replayButton;

    // --- Run time
    // Which avatars carry the winner marks.
    bool winMarkP1 = false;
    bool winMarkP2 = false;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void OnDestroy() override;
    void Update() override;
    void OnClientRect() override;

private:
    void DrawRow(GuiExLabel& caption, GuiExLabel& p1, GuiExLabel& p2);
    void DrawWinMarks(const GuiIcon& avatar);
    bool left_ = false;
};

} // namespace bd
