#pragma once

#include "duel/Spell.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/TextStyle.h"

#include <string>
#include <vector>

namespace bd {

class GameObject;
class Gui_EnemyStatsPanel;
class OverGUICamera;
class TutorialTooltip;

// The spell upgrades window, made from "Gui_GetUpgrades" by the upgrades state: one row per spell with
// its level, the price of the next level, buy, sell back and help, the crystal balance, the heroine's
// full duel life and the reset of all upgrades. The state performs the purchases and sales and calls
// CommitChanges after each. Opened before a restarted duel it shows the coming opponent beside it.
class Gui_GetUpgrades final : public Gui_WindowBase2 {
    BD_TYPE(Gui_GetUpgrades, Gui_WindowBase2)

public:
    // The window's gamepad map.
    static constexpr const char* kJoyMap = "JMap_GetUpgrades";
    // How far left of the buy button the downgrade button stands.
    static constexpr float kDowngradeShift = 150;

    // --- Set on the template
    // Per row, top to bottom: the spell, its icon and its label key (which also names the row's
    // gamepad controls).
    std::vector<SpellType> spellTypes;
    std::vector<TexturePtr> spellIcons;
    std::vector<std::string> spellLabels;
    // The first row's corner (client-area units) and the row pitch.
    Vec2 startPos{0, 0};
    int offsetNextRow = 80;
    // Row-relative rectangles.
    Rect localSpellIconRect{};
    Rect localQuestionRect1{};
    Rect localQuestionRect2{};
    Rect localValueRect{};
    Rect localLabelRect{};
    Rect localButtonRect{};
    Rect localButtonHelpRect{};
    TexturePtr separatorTexture;
    Rect separatorRect{};
    TexturePtr questionTexture;
    // The level number of a row, and its colour at the top level.
    GuiExLabel localValue;
    Color localValueMaxColor{1, 0.8f, 0.2f, 1};
    // One of each, placed and drawn for every row.
    GuiExButton buyUpgradeButton;
    GuiExButton DowngradeButton;
    GuiExButton helpButton;
    GuiExButton buyCrystalls;
    GuiExButton resetUpgrades;
    // The buy and downgrade buttons show their icon when usable.
    bool showArrows = true;
    // The crystal balance.
    Rect ammountValueRect{};
    Rect ammountValueFoneRect{};
    std::string ammountValueFoneStyle;
    TexturePtr mainCristalTexture;
    Rect mainCristalRect{};
    // The heroine's life; the phone variants replace the rectangles on a screen that is not HD.
    TexturePtr healthFoneTexture;
    Rect healthFoneRect{};
    Rect healthRect{};
    Rect healthFoneRectMobile{};
    Rect healthRectMobile{};
    int healthTextSizeMobile = 35;
    // Skin styles the number and text styles start from.
    std::string baseNumberStyleName = "Label";
    std::string baseTextStyleName = "Label";
    TextStyle ammountValueStyle;
    TextStyle curLevelStyle;
    TextStyle topLevelStyle;
    TextStyle levelLabelStyle;
    TextStyle healthStyle;
    // One tooltip per row, shown by its help button for tooltipShowTime seconds of real time.
    std::vector<Ref<TutorialTooltip>> tooltip;
    float tooltipShowTime = 1;
    // The camera layer drawn over the GUI, and the effect templates of a level change and of a
    // change of the heroine's life (the latter with a text).
    Ref<OverGUICamera> overGuiRoot;
    std::string levelUpPS;
    std::string addLifePS;
    // Part of a tutorial: no close button until the first purchase.
    bool tutorMode = false;
    std::string EnemyStatsPanelPrefub;

    // --- Run time
    // The crystals shown (counted towards the profile's over 1 s after a change).
    int dataAmmountValue = 0;
    int dataUlmaHealth = 0;
    // Per row: the bought level, and the cost state (0 not open yet, -1 at the top of its group,
    // else the price of the next level).
    std::vector<int> dataSpellLevels;
    std::vector<int> dataSpellCosts;
    std::vector<std::string> localizedSpellLabels;
    bool enableBuyCrystals = false;
    bool disableBuyCrystals = false;
    bool enableResetUpgrades = false;
    // Something was bought or sold while the window was open.
    bool wasUpgrate = false;
    Ref<Gui_EnemyStatsPanel> EnemyStatsPanel;

    // Reads the crystals, the heroine's life, the levels and the cost states again; with needTween
    // the crystals shown count to the new value over 1 s of real time.
    void CommitChanges(bool needTween);
    // Shows the tooltip of row `index` (hiding it when it is shown), or hides every tooltip for -1.
    void OnClickHelpButton(int index);
    void Buy(SpellType spell);
    void Downgrade(SpellType spell);
    // The reset of every upgrade after its confirmation.
    Routine TryResetUpgrades();
    void PlayBuyFx(SpellType spell);
    void PlayDowngradeFx(SpellType spell);
    // An effect of template `effect` at a point of the window (client-area units) on the over-GUI layer;
    // null without the layer or the template.
    GameObject* PlayFx(Vec2 guiPos, const std::string& effect);
    void OnEscape() override;
    // The pair with the opponent's panel has slid into place: the gamepad places follow.
    void OnPairSlideComplete();

    // A row-relative rectangle of row `row` in window units (the client area's offset included).
    Rect RowRect(int row, Rect local) const;

    // The shown tooltip's row; -1 for none.
    int ShownTooltip() const;
    // A row's cost state; 0 outside the rows.
    int CostOf(int row) const;
    // The row's buy button takes clicks: a price the crystals cover. Its downgrade button: a bought level.
    bool BuyUsable(int row) const;
    bool DowngradeUsable(int row) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;

private:
    void DrawBalance();
    void DrawRow(int i, Vec2 pos);
    void DrawHealth();
    void UpdateJoySkipFlags();
    void SetJoySkip(const std::string& control, bool skip);
    void SetTutorMode(bool on);
    void HideTooltips();
    Routine AutoHideTooltips();
    // The row of `spell`; -1 when no row shows it.
    int RowOf(SpellType spell) const;
    int CurrentCrystals() const;

    // The tooltip hidden by the mouse press that may end in a click on its own help button.
    int pressHidden_ = -1;
    int pressHiddenFrame_ = -1;
    // The buttons' icons as set on the template, shown while the button is usable.
    TexturePtr buyIcon_;
    TexturePtr downgradeIcon_;
    RoutineHandle resetRoutine_;
};

} // namespace bd
