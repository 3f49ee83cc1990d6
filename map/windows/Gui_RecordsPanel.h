#pragma once

#include "engine/core/Ref.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "map/windows/GuiOneRecord.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiExToogleButton.h"
#include "screens/gui/GuiScroller.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class EnemyInfo;

// The per-level records panel beside the level info and win windows: the scores of the player's friends
// and of the world, a row each with place, picture, name and score. The host window makes it from its
// template, keeps it disabled, sets its parent window and level, asks for the records and enables it
// after its own slide. It never slides in or answers cancel by itself: the host owns both.
class Gui_RecordsPanel final : public Gui_WindowBase2 {
    BD_TYPE(Gui_RecordsPanel, Gui_WindowBase2)

public:
    using Gamers = std::vector<std::shared_ptr<EnemyInfo>>;
    using Rows = std::vector<std::shared_ptr<GuiOneRecord>>;

    // The level's best score before the result just committed.
    static inline int prevLevelScore = 0;
    // A records result handed over from the network side (any thread), taken by the next frame.
    static inline std::mutex processMutex;
    static inline std::optional<Gamers> processGamers;
    static inline int processPlace = 0;
    static inline bool processAllRecords = false;
    static inline std::atomic<bool> processGamersFlag{false};

    // --- Set on the template
    GuiExToogleButton btnFriendsRecords;
    GuiExToogleButton btnWorldRecords;
    GuiExButton btnShare;
    GuiExButton btnLogin;
    GuiScroller scroller;
    GuiOneRecord recordTemlate;
    GuiExLabel notInet;

    // --- Set by the host
    int data_levelNum = 0;
    Ref<Gui_WindowBase2> parentWindow;
    // Set by the win window.
    bool winRecords = false;

    // --- Run time
    Rows records;
    Rows recordsFriends;
    Rows recordsWorld;
    Gamers gamers;
    int gamerPlace = -1;
    int realGamerPlace = 0;
    int score = 0;
    bool prepareRecords = false;
    bool updateAvatars = false;
    bool enableFriendBtns = false;
    bool oldInetExist = false;
    bool oldSocialLogin = false;
    // The rows shown are the world's (else the friends'): only a tab's own rows go into its cache.
    bool rowsOfWorld = false;
    // The made-up scores of friends at 0, seeded with the level so a level always gets the same ones.
    RandomGen zeroScores;

    // A records reply (none: no list); from any thread, only handed over.
    static void OnGetRecords(const Gamers* gamers, int place, bool allRecords);
    // The world records asked for after a win: offers the world share for a top-3 place.
    void OnGetAllRecords(const Gamers* gamers, int place, bool allRecords);
    // The gamepad skip flags; the hosts call it after moving the panel.
    void UpdateJoySkipButtons();

    void OnGetRecordsMainThread();
    void PrepareRecords();
    void ProcessZeroScores(Gamers& list);
    int GetScoresByStars(int stars);
    int GetGamerIndex(const Gamers& list) const;
    std::shared_ptr<EnemyInfo> CreateGamerHolder() const;
    void AddRecords();
    void AddRecord(const std::string& nick, int score, const TexturePtr& avatar, int place,
                   const std::string& userId);
    void TrySharingResult(bool isWorldRecords, int playerPlace, int playersCount, int prevEnemyScore);
    void DrawRecordsList();
    void OnPressFriendRecords();
    void OnPressWorldRecords();
    void ToogleFriends();
    void GetLevelFriends();
    void FailConnection();
    void OnPressLogin();
    void LoadAvatar(const std::string& id, int index);
    Routine UpdateAvatars();
    // Picture addresses by social id for the rows; nothing delivers them at present.
    void GetUsersInfoHandler(const std::map<std::string, std::string>& /*result*/) {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnClientRect() override;
};

} // namespace bd
