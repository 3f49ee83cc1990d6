#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <functional>
#include <string>
#include <vector>

namespace bd {

class Gui_SelectLevel;

// The kinds of share window the map can show.
enum class SHARE_TYPE : int {
    NOTINIT = 0,
    UNBLOCK_LEVEL = 1,
    PLACE123_WORDRECORD = 2,
    PLACE1_FRINDSRECORD = 3,
    WIN_VEDMA = 4
};

// The world map: shows the map scene of the player's level and starts levels from it.
class State_SelectLevel final : public GameState {
public:
    State_SelectLevel() : GameState("SelectLevel") {}

    // True for the scene of any map of the levels table.
    bool IsStateScene(const std::string& scene) const override;
    // The play bridge: starts the profile's current level through playBridge (the map's own screens
    // take its place).
    void ChangeToThis() override;
    // How the bridge starts a level; empty: State_PlayLevel::LoadAndPlayLevel.
    static inline std::function<void(int level)> playBridge;
    // The map scene to show, by name; an empty name picks the map of relevantLevel.
    void SetSceneMap(const std::string& sceneName);

    // Applies the game parameters delivered as XML; a failure is logged as "ApplyGameParams error: "
    // followed by its message and goes no further.
    static void ApplyGameParams();
    // The scene of the first map whose level range holds the level of interest; "SelectLevel" when
    // no map does.
    std::string FindMapSceneForCurrentLevel() const;
    // Opens the level-information window of a duel level.
    void ShowLevelInfo(int level);

    // The state is in the root host's stack.
    bool IsActive() const;
    // Asks for the letters window once the map is up.
    void ShowLetters() { showLettersRequested = true; }

    // The level the map shows.
    int relevantLevel = 1;
    // The map scene chosen by SetSceneMap.
    std::string sceneMap;
    // Rebuild the map's level points on the next frame.
    bool needReloadMap = false;
    bool showLettersRequested = false;
    // A friend of the player's social login.
    struct Friend {
        std::string socialId;
        std::string name;
    };
    std::vector<Friend> friends;
    // The level-information window is shown.
    bool isLevelInfoShowed = false;
    // The map window.
    Ref<Gui_SelectLevel> gui;

    // --- What the map shows when it is back, set by the level result
    // Tries to start `level` from the map; false when it does not start.
    bool TryStartLevel(int level);
    // A pass for the blocked `level` was bought: the map unblocks it and offers to start it.
    void OnBuyLevelPass(int level);
    // Forgets the pending stars, shop, unblock, start offer, completion and share.
    void ResetShowFlags();
    // Records a share of `shareType` for `levelNum` unless one is pending, the type is NOTINIT, or the
    // edition is the desktop or the premium one.
    void NeedShowShareWindow(SHARE_TYPE shareType, int levelNum);
    bool showNewStars = false;
    int newStarsLevel = 0;
    int newStarsFrom = 0;
    int newStarsTo = 0;
    // -1: none.
    int lastCompletedLevel = -1;
    bool showUnblockLevel = false;
    // 0 or -1: none.
    int showTryStartLevel = -1;
    bool showShop = false;
    bool showAskLike = false;
    SHARE_TYPE showShareWindow = SHARE_TYPE::NOTINIT;
    int shareLevelNum = 0;
    bool needTakeLifeForReplay = false;
};

} // namespace bd
