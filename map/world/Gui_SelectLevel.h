#pragma once

#include "engine/core/Ref.h"
#include "engine/gui/GUIContent.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "level/LEVEL_TYPE.h"
#include "profile/FileTime.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/GuiNumCircle.h"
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
class TutorialTooltip;

// The world-map screen, one in each map scene: it finds the scene's level points and sets them up
// from the profile, moves the map camera to a level, and starts the level of a point that was tapped
// (pressed and released without dragging the map) through the select-level state. Back leads to the
// main menu. Back from a level it plays the progress animation the state asked for, and over the map
// it draws its overlay of buttons and badges.
class Gui_SelectLevel final : public Gui_WindowBase2 {
    BD_TYPE(Gui_SelectLevel, Gui_WindowBase2)

public:
    // The look of one progress animation, set on the map scene.
    struct ShowParams {
        float startPause = 1;
        float showTime = 1;
        float puaseAfterShowFX = 1;
        std::string PS1, PS2, PS3;
        Ease flyEase = Ease::InOutSine;
        float flySpeed = 1;
    };
    // The seasonal level whose first completion brings the gift letters.
    static constexpr int kSpecialGiftLevel = 10010;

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
    // The profile holds letters, outside the standalone build and where the edition keeps social buttons.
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

    // --- Progress animations
    // Puts the points into their look from before the requested animation; once, at the start.
    void PrepareForShowMethods();
    // Starts at most one requested animation, none while one runs (the overlay stays dimmed up to
    // the fourth frame after the last busy one); with no request, the shop hint's check.
    void CheckShowMethods();
    void HideCurrentStatus(int completedLevel);
    Routine WaitLoadingProgressShow();
    Routine ShowCompleteLevel(int completedLevel);
    Routine ShowNewStars(int oldStars, int newStars, int levelNum, bool needFastShow);
    Routine FlyCrystallToIcon(Vec3 from, bool needFast);
    Routine ShowUnblockLevel(int cur_level);
    Routine GiveUblockStarsAndCrystals(int starsToAdd);
    // Spreads `starsToAdd` over the levels below `curLevel` (duel levels or levels without a
    // description), lowest first, none above `maxStars` with the stars they have; takes what it gives.
    static void DistributeStars(int curLevel, std::vector<int>& starsGiving, int& starsToAdd, int maxStars);
    // The gift letters of the seasonal map's first stage.
    static void OnCompleteSpecial(int level);
    void OnCompleteLevel(int completedLevel);
    // An effect template at `at` moved one unit toward the viewer; null for an empty or unknown name.
    static GameObject* CreateEffect(const std::string& name, Vec3 at);
    // Where a flying crystal lands: the upgrade button's bottom-right corner moved by offsetX.
    Vec3 CrystalIconWorldPos(float depth) const;

    // --- The state and the overlay
    void OnStateResume();
    void Return();
    void OnEscapeInSteam();
    void OnOptionsPressEsc(bool needClose);
    // Places the gamepad control "Upgrade" right of the upgrade button's centre.
    void SetUpgradeButtonPos();
    // The badges: fresh achievements, upgrades the player can buy, the letters, "!" for new bundles.
    void UpdateButtonNumbers(int freshAch, int howToBuy);
    // Opens the bundles shop; the shop tooltip goes for good.
    void ShowBundlesShop();
    // The shop tooltip shows or goes for good (the last choice of CheckShowMethods).
    void CheckShowShopTooltip();
    // The sale's time left in salesTimeLabel; when it is over the sale ends on the map.
    void SalesTimeUpdate();
    // Hours (without whole days), minutes and seconds of `left`, each two digits, joined by ":".
    static std::string SaleTimeText(FileTicks left);
    // The number with a leading "0" when it is at most 9.
    static std::string GetStr(int num);
    // The state's flags besides the animations, in order: point refresh, letters, the friends
    // timer, loaded friends, then the discount offer and the money window.
    void CheckState();
    // The friends window when a friend among the first page has not been sent a life.
    void ShowFriends();
    // The friends' avatars on the points of their levels, replacing those placed before.
    void CreateAvatars();
    void GUIAchievements(Rect rect);
    void GUIRecords(Rect rect);
    void OnApplicationPause(bool paused) override;
    void OnGUI() override;

    ShowParams showNewLevelParams;
    ShowParams showNewStarsParams;
    ShowParams showUnblockParams;
    float flyZOffset = -1;
    std::string crystallsFlyPrefab;
    float crystallsFlyTime = 1;
    Ease crystallsFlyEase = Ease::InOutSine;
    bool crystallsFlyToIcon = false;
    float curCrystallIconScale = 1;
    float fromCrystallIconScale = 2;
    float crystallIconScaleTime = 1;
    float offsetX = -20;
    // The overlay is dimmed while the frame number is below this.
    int hideFrame = 0;

    Ref<MapController> mapController;
    std::vector<Ref<LevelPoint>> points;
    std::vector<Ref<LevelPoint>> addPoints;
    Ref<LevelPoint> curLevelPoint;
    bool busyFlag = false;
    Ref<GameObject> waitDieGO;
    Ref<SpecialLevels> specialLevels;
    bool disableAchievements = false;
    // The shop's bundles are offered on this map; a sale of them runs.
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

    // --- The overlay, in GUI units of the visible screen; each rectangle's x and y are offsets from
    // its anchor corner.
    Rect shopBtnRect;    // top-left
    Rect mailBtnRect;    // bottom-right
    Rect friendsBtnRect; // bottom-right
    Rect achieveBtnRect; // bottom-left
    Rect recordsBtnRect; // bottom-left
    // The upgrade button (top-left) of the mobile editions, and of the standalone build and the
    // premium edition.
    Rect upgradeBtnRect;
    Rect upgradeSteamBtnRect;
    // The upgrade button's rectangle of this build, as set (not anchored).
    const Rect& UpgradeRect() const;
    // Where the upgrade button is drawn on the visible screen.
    Rect AnchoredUpgradeRect() const;
    GUIContent upgradeBtnContent;
    // The heroine's picture, at the upgrade button's corner.
    GuiIcon ulmaIcon;
    TexturePtr vazelinIcon;
    // Relative to the upgrade button: the crystal icon and the crystal count.
    Rect vazelinIconRect;
    Rect vazelinRect;
    // Skin style of the crystal count.
    std::string vazelinStyle = "vazelinStyle";
    TexturePtr mailBtnIcon;
    TexturePtr friendsBtnIcon;
    // At the shop button's corner.
    GuiIcon shopBtnIcon;
    GuiExLabel salesLabel;
    GuiExLabel salesTimeLabel;
    GuiExButton achieveBtn;
    GuiExButton recordsBtn;
    GuiNumCircleInstance upgradesCounter;
    GuiNumCircleInstance achievesCounter;
    GuiNumCircleInstance shopCounter;
    GuiNumCircleInstance giftCounter;
    // The shop hint, from shopTutorialShowLevel on, shown once (its bit in the shown-lessons mask).
    Ref<TutorialTooltip> shopTooltip;
    int shopTutorialShowLevel = 0;
    int shopTutorialID = 10;
    // Template of a friend's avatar on a point, and the step between stacked avatars.
    std::string avatarPrefab;
    Vec3 avatarShift{0, 0, 0};
    // Tint of the dimmed overlay.
    Color hideColor{0.7f, 0.7f, 0.7f, 2};
    // The overlay is drawn dimmed: another window is on top, or an animation ran a few frames ago.
    bool IsOverlayDimmed() const;
    // The letters seen in the last frame.
    bool oldHaveLetters = true;

    GuiExLabel titleLabel;
    GuiExButton btnBack;

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
    // Escape goes back to the main menu, as Back does.
    void OnEscape() override;

private:
    void DrawOverlay();
    void DrawShopButton();
    void DrawLettersButton();
    void DrawFriendsButton();
    void DrawUpgradeButton();
    // The gamepad's button map presses the control.
    bool ControlPressed(const char* control) const;
    // Takes the shop tooltip away for good.
    void RemoveShopTooltip();
    // The gate's star shows run: a finished star show leaves the screen busy.
    bool unblocking_ = false;
};

} // namespace bd
