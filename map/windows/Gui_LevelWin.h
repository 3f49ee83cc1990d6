#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "map/windows/Gui_Star.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <atomic>
#include <string>
#include <vector>

namespace bd {

class DuelPanelProgress;
class GameObject;
class Gui_RecordsPanel;
class OverGUICamera;
class StarsProgress;

// The win window of a classic level that is no additional level. Its award animation lifts the
// level's stars bar above the window and empties it into stars that fly into the window's slots,
// counts the crystals up and the player's health down; then the records panel slides in beside it
// (social features on) or its Ok becomes usable (off). Only the cancel key and Ok leave it.
class Gui_LevelWin final : public Gui_WindowBase2 {
    BD_TYPE(Gui_LevelWin, Gui_WindowBase2)

public:
    // --- Set by the level-result state before the window starts
    int crystalMoney = 0;
    int oldStarsCount = 0;
    int newStarsCount = 0;
    int scores = 0;
    int level_num = 0;
    // Its text is the number of turns used.
    GuiExLabel turnCount;

    // --- Template
    Ref<GameObject> JoyMap;
    Ref<GameObject> JoyMapNoSocial;
    float showCountDuration = 1;
    float showCountMaxDelay = 0.01f;
    // Pause before and between the award phases.
    float delayBetweenEffects = 1;
    // Least game time between two coin sounds of one kind.
    float minSoundPeriod = 0.2f;
    // Base duration of the award animation.
    float scoresFillPeriod = 3;
    GuiExLabel turnLabel;
    GuiExLabel scoresLabel;
    GuiExLabel totalLabel;
    GuiIcon totalIcon;
    GuiIcon separator1;
    GuiIcon separator2;
    Ref<OverGUICamera> overGUICamera;
    // Effect templates.
    std::string plainRayPS;
    std::string scoreRayGoldPS;
    std::string scoreRaySilverPS;
    std::string scoreRayBronzePS;
    std::string scoreRayHealthPS;
    std::string newStarPS;
    std::string crystalsRayPS;
    // One per star.
    std::vector<std::string> flyStarsPS;
    float timePlainRay = 1;
    Gui_Star star1;
    Gui_Star star2;
    Gui_Star star3;
    float starShowPeriod = 1;
    float flyStarTime = 1;
    float flyStarStartScale = 2;
    float flyStarEndScale = 4;
    float crystalsFlyPeriod = 1;
    GuiExButton closeBtn;
    std::string recordsPanelPrefub;
    float recordsPanelShiftTime = 0.5f;
    Ease recordsPanelShiftEaseType = Ease::OutQuad;

    // --- Run time
    int guiScore() const { return guiScore_; }
    // Stores the score and writes the scores label ("SCORES_RECIVED": value).
    void set_guiScore(int value);
    int guiCrystals() const { return guiCrystals_; }
    // Stores the crystals and writes the total label.
    void set_guiCrystals(int value);
    bool isSpecial = false;
    // The close button may be used.
    bool enableOk = false;
    Ref<Gui_RecordsPanel> recordsPanel;
    Ref<StarsProgress> starsProgress;
    Ref<DuelPanelProgress> playerHealth;
    Ref<GameObject> playerAvatar;
    RoutineHandle scoreSoundHandle;
    bool endInit = false;
    bool checkRecords = false;
    // Set by the connection callbacks, which may run on another thread.
    std::atomic<bool> saveUserInfo{false};
    bool showBonusStats = false;
    float lastGetCoinTime = -1000;
    float lastDropCoinTime = -1000;
    // The effect that follows the score.
    Ref<GameObject> scoreParticles;
    int curPlayerLife = 0;
    Vec3 scoreWorldPos{};

    // Leaves the window (once): back towards the map, or straight to the map when it is to be reloaded.
    void OnEscape() override;
    // Whether the cancel key and the close button may leave.
    bool IsEnabledExit() const;
    // Connection callbacks: only a flag, or an empty result for the records panel.
    void SaveUserInfo();
    void FailConnection();

    // The award animation's steps.
    Routine WndAnimation();
    Routine ShowGrowScores();
    Routine UnfillProgress(int toSteps, float time);
    Routine ShowStar(int index);
    Routine ShowCrystalRay(Vec3 fromPos, Gui_Star* star);
    void StartCountCrystals(float time);
    void HideAll();
    void OnUpdateProgressMarker();
    void OnChangePlayerLife();
    void OnEndScore();
    // Steps no other step calls.
    Routine ShowOpeningStars();
    void ShowRay(Vec2 guiFrom, Vec2 guiTo, const std::string& fxPrefab);
    void ShowRay(Vec3 fromPos, Vec2 guiTo, const std::string& fxPrefab);
    float CalcCountSpeed(int count) const;
    void PlayCoinSnd(bool is_drop);
    Gui_Star* GetStar(int index);
    void SetScores(int s);
    // The debug overlay of the bonuses used in the level.
    void DrawBonusStats();
    // The records panel beside the window at the end of the animation (social features on), else Ok.
    void ShowRecordsPanel();

    // The window's scale and its point `p` (window coordinates) in the over-GUI camera's world.
    Vec3 GuiToWorld(Vec2 p) const;
    // Seconds the last crystal ray's effect runs.
    float crystalsRayDuration = 0;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void OnDestroy() override;
    // Only the cancel key, and only while IsEnabledExit().
    void Update() override;
    void OnWindow() override;
    void OnClientRect() override;

private:
    // An effect template at a world point, on the over-GUI layer; none when the template is missing.
    GameObject* CreateFx(const std::string& name, Vec3 at);
    void PutOnOverGui(GameObject* go);
    // The over-GUI camera sees the world as the main camera does.
    void MatchOverGuiCamera();
    void OnEndSlideRecords();
    // The close button's rectangle in window coordinates.
    Rect CloseBtnInWindow() const;

    int guiScore_ = 0;
    int guiCrystals_ = 0;
    bool left_ = false;
    // The animation holds one count of the global slide-in.
    bool holdsSlide_ = false;
    TweenPtr recordsTween_;
    // The records panel's slide holds one count of the global slide-in.
    bool recordsSliding_ = false;
    TweenPtr scoreTweener_;
    // Stars taken out of the bar while they fly.
    std::vector<Ref<GameObject>> flying_;
};

} // namespace bd
