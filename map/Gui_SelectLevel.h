#pragma once

#include "engine/core/Ref.h"
#include "level/LEVEL_TYPE.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>
#include <vector>

namespace bd {

class GameObject;
class LevelPoint;
class Transform;

// The world-map screen, one in each map scene: the map's levels as a grid of numbered buttons (the
// open ones start their level through the map state), a button to each other map that has levels,
// and Back to the main menu.
class Gui_SelectLevel final : public Gui_WindowBase2 {
    BD_TYPE(Gui_SelectLevel, Gui_WindowBase2)

public:
    // The map window of the loaded map scene; none while there is no map window.
    static inline Ref<Gui_SelectLevel> instance;

    void Awake() override;
    void OnDestroy() override;
    // The screen is idle: nothing is moving or waiting to close.
    bool IsNotBusy() const;
    // Scrolls the map to a point.
    void FocusToPos(Transform* target);
    // A point was pressed, and released after a press that began on it.
    void OnSelectLevelPoint(LevelPoint* point);
    void ActivateLevlPoint(LevelPoint* point);
    // Places the upgrades button.
    void SetUpgradeButtonPos();
    // The player holds letters to open.
    bool IsHaveLetters() const;
    // The seasonal map: its scene object carries a SpecialLevels marker.
    bool isSpecialLevels() const;

    // Takes the map state's show flags: the stars, completion, key-letter and unblock flags at
    // once, the discount offer and the currency shop it leads to, and the friends offer once its
    // delay has run out.
    void CheckShowMethods();
    // The type in the level's description; DUEL for a level without one.
    LEVEL_TYPE GetLevelType(int level) const;
    // The level is the last one this map shows.
    bool IsLastLevelOnMap(int level) const;
    void OnStateResume();
    void UpdateCurPointBlockStatus();
    // Fresh achievements and upgrades the player can buy, shown on the map's buttons.
    void UpdateButtonNumbers(int freshAch, int howToBuy);
    // Levels of this map: from the levels table by the map's scene name, up to the game's last level.
    int FirstLevel() const { return firstLevel_; }
    int LastLevel() const { return lastLevel_; }
    // The map scenes the map's switch buttons lead to.
    const std::vector<std::string>& OtherMaps() const { return otherMaps_; }
    // Presses the button of `level` (the player's click does the same).
    void OnLevelButton(int level);
    // Presses the switch button to map scene `scene`.
    void OnMapButton(const std::string& scene);

    bool shopEnabled = false;
    float moneyLifePanelOffset = 0;
    // Window templates the map state opens.
    std::string miniGameInfoTemplate = "Gui_MiniGameInfo";
    std::string levelInfoTemplate = "Gui_LevelInfo";
    std::string addLevelInfoTemplate = "Gui_AddLevelInfo";
    std::string notExistLevelTemplate = "Gui_NotExistLevel";
    std::string shareWindowTemplate = "Gui_ShareWindow";
    // An object whose disappearance the map waits for.
    Ref<GameObject> waitDieGO;
    // The map's scene name in the levels table.
    std::string mapScene = "SelectLevel";
    // The counters of UpdateButtonNumbers.
    int freshAchievements = 0;
    int upgradesToBuy = 0;

    // Layout: the title, the grid's first cell and pitch, the columns, the look of a level button
    // (its label shows the number), the stars under the number, and the bottom buttons.
    GuiExLabel titleLabel;
    Vec2 gridOrigin{72, 120};
    Vec2 cellPitch{88, 86};
    Rect cellSize{0, 0, 76, 74};
    int columns = 10;
    GuiExButton levelButton;
    GuiExLabel starsLabel;
    GuiExButton btnBack;
    GuiExButton mapButton;

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
    // Escape goes back to the main menu, as Back does.
    void OnEscape() override;

private:
    int firstLevel_ = 1;
    int lastLevel_ = 0;
    std::vector<std::string> otherMaps_;
    std::vector<GuiExButton> buttons_;
    std::vector<GuiExButton> mapButtons_;
};

} // namespace bd
