#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "screens/states/GameState.h"
#include "screens/states/MessagesStack.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class EnemyInfo;
class GameObject;
class Gui_SelectLevel;

// What a share window tells about.
enum class SHARE_TYPE : int32_t {
    NOTINIT = 0,
    UNBLOCK_LEVEL = 1,
    PLACE123_WORDRECORD = 2,
    PLACE1_FRINDSRECORD = 3,
    WIN_VEDMA = 4
};

// The world map: loads the map scene of the level of interest, starts levels from it (access,
// stars and lives first, then the level's info window) and plays back what other screens left for
// it to show once the player is back on the map. Keeps the player's social friends for the map.
class State_SelectLevel final : public GameState {
public:
    State_SelectLevel() : GameState("SelectLevel") {}

    // Seconds between two share windows.
    static constexpr float SHARE_WINDOW_TIME = 1800;
    // The map scene used when no other applies.
    static constexpr const char* FIRST_MAP_SCENE = "SelectLevel";

    // --- Entering and leaving
    // True for the scene of any map of the levels table.
    bool IsStateScene(const std::string& scene) const override;
    // Loads the chosen map scene behind the loader (a paused map is resumed without a load).
    void ChangeToThis() override;
    // The map scene to show, by name; an empty name picks the map of relevantLevel.
    void SetSceneMap(const std::string& mapName);
    // Through the root state, so the map scene is always loaded again.
    void ReloadMap();
    void ReturnToMainMenu();
    // The map scene of that name is in the levels table and its first level exists.
    static bool IsMapSceneHaveLevels(const std::string& scene);
    // Applies the game parameters delivered as XML; a failure is logged as "ApplyGameParams error: "
    // followed by its message and goes no further.
    static void ApplyGameParams();
    // The scene of the first map whose level range holds relevantLevel; "SelectLevel" when no map
    // does or the edition has no second map.
    std::string FindMapSceneForCurrentLevel() const;

    void OnEnter() override;
    void Update() override;
    void OnPaused() override;
    void OnResume() override;

    // --- Starting a level
    // From the map window, the frame and the no-lives offer: false when the level cannot start now.
    bool TryStartLevel(int level);
    // An additional level always; otherwise the player's current level of that level's track has
    // reached it.
    bool IsCanPlayNextThisLevel(int level) const;
    void ShowLevelInfo(int level);
    void ShowAddLevelInfo(int level);
    void StartSpecialLevel(int level);
    // The info window's start: closes the window's wait, then loads transitToStart.
    void OnConfirmLevelStart();
    void ShowNotExistLevelInfo();
    void OnBuyLevelPass(int level);
    void OnKeyPass();

    // --- Flags other states set
    void ResetShowFlags();
    bool IsNeedAnyShow() const;
    bool IsNeedShowCompleteLevel() const { return lastCompletedLevel > 0; }
    void SetNeedShowCompleteLevel(int level) { lastCompletedLevel = level; }
    int GetCompletedLevel() const { return lastCompletedLevel; }
    void SetNeedShowNewStars(int oldStars, int newStars, int levelNum);
    void NeedShowShareWindow(SHARE_TYPE shareType, int levelNum);
    // A map window exists.
    bool IsActive() const;
    // This state is current and the map window is not busy.
    bool IsStateReady() const;

    // --- Social and letters
    void ShowLetters(bool force);
    void ShowKeyLetter();
    void ShowFriends();
    void ShowLetterFriends(int letterType);
    void ShowSocialTypeDialog();
    void ShowProductDialog();
    void ShowShop();
    void ShowShareWindow();
    // The share text of the type with every "0" replaced by the level number; a type outside 1 to 4
    // throws "Not handled ShareType: " + its name.
    static std::string GetShareText(SHARE_TYPE shareType, int shareData);
    static const char* ShareTypeName(SHARE_TYPE shareType);
    // The ask-to-rate window's answer (Gui_AskToLike::RESULT).
    void OnAskLike(int res);
    static void OpenLikePlatformInterface();
    void OpenUpgradesWindow();
    void TryRewardForSocial();

    // --- Friends cache
    void ProcessFriends();
    void ClearFriends();
    void ClearCashFriends();
    int GetFriendIndex(const std::string& socialId) const;
    int GetIndex(const EnemyInfo* user) const;

    // The map window of the loaded map scene; none when the scene has none.
    Ref<Gui_SelectLevel> gui;
    std::string mapSceneToLoad;
    // The level whose map is shown.
    int relevantLevel = 1;
    // The level chosen in an info window, started on confirmation.
    int transitToStart = 0;
    bool isLevelInfoShowed = false;
    MessagesStack serverMessages;

    bool showNewStars = false;
    int newStarsLevel = 0;
    int newStarsFrom = 0;
    int newStarsTo = 0;
    int lastCompletedLevel = -1;
    bool showUnblockLevel = false;
    // A level to offer on the map; 0 or -1 for none.
    int showTryStartLevel = -1;
    bool showShop = false;
    bool showUpgradesWindow = false;
    bool showUpgradesCanceledByFrends = false;
    bool showLettersWindow = false;
    bool showLetters = false;
    bool showKeyLetter = false;
    bool showFriends = false;
    bool showFriendsByUser = false;
    bool showFriendsByLetter = false;
    // Seconds until the map window opens the friends offer; 0 for none.
    float showFriendsTimer = 0;
    bool friendWasShowed = false;
    bool showAskLike = false;
    bool showProductDialog = false;
    bool showShopByProduct = false;
    SHARE_TYPE showShareWindow = SHARE_TYPE::NOTINIT;
    int shareLevelNum = 0;
    // Seconds (real time) before another share window may open.
    float shareWindowTimer = 0;
    bool needTakeLifeForReplay = false;
    // Gold for a social login made from this level; 0 for none.
    int goldForSocialFromLevel = 0;
    bool needReloadMap = false;
    bool updatePoints = false;
    bool loadUsers = false;

    // The social friends as an array and as the list the network delivers, with their pictures; each
    // may be absent.
    std::optional<std::vector<std::shared_ptr<EnemyInfo>>> users;
    std::optional<std::vector<std::shared_ptr<EnemyInfo>>> usersList;
    std::optional<std::vector<TexturePtr>> avatars;

    // The first visit of the run.
    static inline bool firstStart = true;

private:
    // Entry steps 4 and 5: the money and lives panel and the button counters.
    void ShowPanelAndCounters();
    // Hands an info window to the wait state with OnConfirmLevelStart on its button.
    void OpenInfoWindow(GameObject* window, int level);
    // The frame's last step: the friends offer, a server message or the ask-to-rate window.
    void UpdateOffers();
};

} // namespace bd
