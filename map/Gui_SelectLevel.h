#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "level/LEVEL_TYPE.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>
#include <vector>

namespace bd {

class GameObject;
class JoyMapSelectLevel;
class LevelPoint;
class MapController;
class SpecialLevels;
class Transform;

// The world-map screen, one in each map scene: it finds the scene's level points and sets them up
// from the profile, moves the map camera to a level, and starts the level of a point that was tapped
// (pressed and released without dragging the map) through the select-level state. Back leads to the
// main menu.
class Gui_SelectLevel final : public Gui_WindowBase2 {
    BD_TYPE(Gui_SelectLevel, Gui_WindowBase2)

public:
    // The map window of the loaded map scene; none while there is no map window.
    static inline Ref<Gui_SelectLevel> instance;

    void Awake() override;
    void OnDestroy() override;

    // --- Queries
    // The seasonal current level on the seasonal map, else the main one.
    int GetMapCurrentLevel() const;
    int GetLastMapPlayedLevel() const;
    // The point of `levelNum` (an additional number among the additional points); when none matches,
    // null with `allowNullResult`, else the last point of that list (null when it is empty).
    LevelPoint* GetLevelPoint(int levelNum, bool allowNullResult = false) const;
    // The additional point whose parent holds `levelNum`, or null.
    LevelPoint* FindAddLevelPoint(int levelNum) const;
    // The level is the number of the map's last point.
    bool IsLastLevelOnMap(int level) const;
    // The point's levelType; NOTINIT when the map has no such point.
    LEVEL_TYPE GetLevelType(int level) const;
    // The shop has a launcher whose reward level is the point's.
    static bool IsRocketLevel(const LevelPoint& point);
    // Not additional, and the point's level is the profile's current one for it.
    bool IsCurrent(const LevelPoint& point) const;
    static int ConvertToMapLocalIndex(int levelNumber);
    // No progress animation runs and the awaited object is gone.
    bool IsNotBusy() const;
    // The select-level state is current, and the screen and the map camera are idle.
    bool CanStartLevel() const;
    // The seasonal map: its scene object carries a SpecialLevels marker.
    bool isSpecialLevels() const;
    // The player holds letters to open.
    bool IsHaveLetters() const;

    // --- Camera
    void FocusToLevel(int levelNum);
    // Glides the camera to the transform's position over 0.5 s.
    void FocusToPos(Transform* target);
    // Tweens the camera's focus to `to`: a negative time_or_speed is a speed, else a duration. Null
    // without a map camera.
    TweenPtr MoveCameraFocusTo(Vec3 to, float time_or_speed, Ease easyType);
    // The play-level state's last played level, else the map's current level (91 for 92 to 999 when
    // the edition has no second map).
    void FocusToLastPlayedLevel();

    // --- Points
    void OnOverLevelPoint(LevelPoint* point);
    void OnOverLostLevelPoint(LevelPoint* point);
    // A point was pressed, and released after a press that began on it.
    void OnSelectLevelPoint(LevelPoint* point);
    void ActivateLevlPoint(LevelPoint* point);
    // Answers whether the select-level state took the level.
    bool TryStartLevel(LevelPoint* point);
    void FreeCurLevelPoint(bool activeAtEnd);
    void InitPoints();
    void UpdateCurPointBlockStatus();

    // --- The state and the overlay
    // Takes the map state's show flags: the stars, completion, key-letter and unblock flags at
    // once, the discount offer and the currency shop it leads to, and the friends offer once its
    // delay has run out.
    void CheckShowMethods();
    void OnStateResume();
    void Return();
    void OnEscapeInSteam();
    void OnOptionsPressEsc(bool needClose);
    // Places the gamepad control "Upgrade" right of the upgrade button's centre.
    void SetUpgradeButtonPos();
    // Fresh achievements and upgrades the player can buy, shown on the map's buttons.
    void UpdateButtonNumbers(int freshAch, int howToBuy);
    void OnApplicationPause(bool paused) override;

    Ref<MapController> mapController;
    std::vector<Ref<LevelPoint>> points;
    std::vector<Ref<LevelPoint>> addPoints;
    Ref<LevelPoint> curLevelPoint;
    bool busyFlag = false;
    Ref<GameObject> waitDieGO;
    Ref<SpecialLevels> specialLevels;
    bool disableAchievements = false;
    bool shopEnabled = false;
    bool shopSalesEnabled = false;
    float moneyLifePanelOffset = 0;
    Ref<JoyMapSelectLevel> joyMap;
    int lastFocusLevelNum = -1;
    // Window templates the map state opens.
    std::string miniGameInfoTemplate = "Gui_MiniGameInfo";
    std::string levelInfoTemplate = "Gui_LevelInfo";
    std::string addLevelInfoTemplate = "Gui_AddLevelInfo";
    std::string notExistLevelTemplate = "Gui_GameEndInfo";
    std::string shareWindowTemplate = "Gui_ShareWindow";
    // The counters of UpdateButtonNumbers.
    int freshAchievements = 0;
    int upgradesToBuy = 0;
    // The desktop upgrade button's rectangle (GUI units, top-left anchored).
    Rect upgradeButtonRect;

    GuiExLabel titleLabel;
    GuiExButton btnBack;

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
    // Escape goes back to the main menu, as Back does.
    void OnEscape() override;

private:
    bool haveLetters_ = false;
};

} // namespace bd
