// The map state on the first map scene: level starts and their gates, the choice of map scene, the
// frame's priorities, the share texts and the friends cache.
#include "content/levels/LevelScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/LangTable.h"
#include "foundation/LocDB.h"
#include "foundation/PremiumManager.h"
#include "level/LevelBlobLoader.h"
#include "level/LevelsDB.h"
#include "map/menus/Gui_AskToLike.h"
#include "map/windows/Gui_AddLevelInfo.h"
#include "map/windows/Gui_LevelInfo.h"
#include "map/windows/Gui_MiniGameInfo.h"
#include "map/windows/Gui_ShareWindow.h"
#include "map/world/Gui_SelectLevel.h"
#include "map/world/LevelPoint.h"
#include "map/world/SpecialLevels.h"
#include "net/EnemyInfo.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bd {
namespace {

// The booted game on the first map, its player at level 5 with lives; the edition flags as shipped
// (desktop build, premium edition) until a test turns them off.
class SelectLevel : public ::testing::Test {
protected:
    void SetUp() override {
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        LevelScenes::Register();
        gm = GameManager::instance.get();
        p = Profile::current.get();
        ASSERT_TRUE(gm && p);
        p->intro_showed = true;
        p->cur_level = 5;
        standalone = gm->buildData->standalone;
        map.relevantLevel = 1;
        map.SetSceneMap("");
        map.ChangeToThis();
        ASSERT_TRUE(GameRun::RunUntil([this] { return map.is_current() && map.gui; }, 10)) << run.Problems();
        ClearFlags();
    }
    void TearDown() override {
        gm->buildData->standalone = standalone;
        PremiumManager::premiumVersionForTests.reset();
        GameManager::clock = nullptr;
        ClearFlags();
        Input::SetBackend(nullptr);
    }
    void ClearFlags() {
        map.ResetShowFlags();
        map.showUpgradesWindow = map.showUpgradesCanceledByFrends = map.showLettersWindow = false;
        map.showFriends = map.friendWasShowed = map.showAskLike = map.showProductDialog = false;
        map.showShopByProduct = map.needReloadMap = map.needTakeLifeForReplay = false;
        map.showFriendsTimer = map.shareWindowTimer = 0;
        map.users.reset();
        map.usersList.reset();
        map.avatars.reset();
        map.loadUsers = false;
    }
    // Closes whatever a step opened over the map.
    void BackToMap() {
        while (States::root.IsInStack(&map) && States::root.cur_state() != &map)
            States::root.PopState();
    }
    void EditionFlagsOff() {
        gm->buildData->standalone = false;
        PremiumManager::premiumVersionForTests = false;
    }
    template <class T> T* Waited() const {
        GameObject* go = States::wait_go.game_object.get();
        return States::wait_go.is_current() && go ? go->GetComponent<T>() : nullptr;
    }

    GameRun run;
    State_SelectLevel& map = States::select_level;
    GameManager* gm = nullptr;
    Profile* p = nullptr;
    bool standalone = false;
};

TEST_F(SelectLevel, TryStartLevelOpensTheRightWindowOrStopsAtItsGate) {
    // Not current: a message box covers the map.
    States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
    EXPECT_FALSE(map.TryStartLevel(3));
    BackToMap();

    // A special level on a normal map: the notice that it does not exist.
    EXPECT_FALSE(map.TryStartLevel(10011));
    ASSERT_TRUE(States::wait_go.is_current());
    EXPECT_EQ(States::wait_go.game_object->name.rfind("Gui_GameEndInfo", 0), 0u);
    BackToMap();

    // Not open yet.
    EXPECT_FALSE(map.TryStartLevel(6));
    EXPECT_TRUE(map.is_current());

    // A DUEL level: its info window, with the wait state as parent and the stars table's limits.
    EXPECT_TRUE(map.TryStartLevel(3));
    Gui_LevelInfo* info = Waited<Gui_LevelInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->data_levelNum, 3);
    EXPECT_EQ(info->data_levelBlob, nullptr);
    EXPECT_GT(info->data_star1Steps, info->data_star2Steps);
    EXPECT_GT(info->data_star2Steps, info->data_star3Steps);
    EXPECT_EQ(info->parentState, &States::wait_go);
    EXPECT_TRUE(map.isLevelInfoShowed);
    EXPECT_TRUE(GameManager::IsCurrentStateIsLevelInfo());
    EXPECT_EQ(map.transitToStart, 3);
    // Another modal screen on top: the start does nothing.
    EXPECT_FALSE(map.TryStartLevel(2));
    BackToMap();

    // Another kind of level on its point: the mini-game window, parented the same way.
    LevelPoint* point = map.gui->GetLevelPoint(3, true);
    ASSERT_NE(point, nullptr);
    point->levelType = LEVEL_TYPE::PLANE;
    EXPECT_TRUE(map.TryStartLevel(3));
    point->levelType = LEVEL_TYPE::DUEL;
    Gui_MiniGameInfo* mini = Waited<Gui_MiniGameInfo>();
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->levelNum, 3);
    EXPECT_EQ(mini->levelType, LEVEL_TYPE::PLANE);
    EXPECT_EQ(mini->parentState, &States::wait_go);
    BackToMap();

    // An additional level is always open.
    EXPECT_TRUE(map.TryStartLevel(20002));
    Gui_AddLevelInfo* add = Waited<Gui_AddLevelInfo>();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->levelNum, 20002);
    EXPECT_EQ(add->parentState, &States::wait_go);
    BackToMap();
}

TEST_F(SelectLevel, StarBlocksAndLivesStopAStartOnlyWithBothEditionFlagsOff) {
    // Level 11 asks for 20 stars; the player has none, and no lives.
    p->cur_level = 11;
    const Timestamp now = FileTime::Now();
    GameManager::clock = [now] { return now; };
    p->lastTime = now + std::chrono::hours(1000);
    ASSERT_EQ(gm->GetCurLifesCount(), 0);
    ASSERT_TRUE(gm->IsLevelCurrentBlocked(11));

    struct Case {
        bool standalone, premium;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.standalone ? "desktop build" : "premium edition");
        gm->buildData->standalone = c.standalone;
        PremiumManager::premiumVersionForTests = c.premium;
        EXPECT_TRUE(map.TryStartLevel(11));
        EXPECT_NE(Waited<Gui_LevelInfo>(), nullptr);
        BackToMap();
    }

    EditionFlagsOff();
    EXPECT_FALSE(map.TryStartLevel(11));
    EXPECT_TRUE(States::no_stars.is_current());
    EXPECT_EQ(States::no_stars.level, 11);
    BackToMap();

    // An open level without lives: the no-lives offer, set to start it once a life is born.
    GameManager::netGame = true;
    EXPECT_FALSE(map.TryStartLevel(4));
    EXPECT_FALSE(GameManager::netGame);
    EXPECT_TRUE(States::no_lifes.is_current());
    EXPECT_FALSE(States::no_lifes.needRestoreLifes);
    EXPECT_EQ(States::no_lifes.tryStartLevel, 4);
    EXPECT_TRUE(States::no_lifes.autoCloseIfLifeBorn);
    EXPECT_EQ(States::no_lifes.from, "start");
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
    BackToMap();
}

TEST_F(SelectLevel, OnTheSpecialMapALevelStartsAtOnce) {
    map.gui->gameObject()->AddComponent<SpecialLevels>();
    EXPECT_TRUE(map.TryStartLevel(3));
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
    EXPECT_EQ(States::async_loader.next_state, &States::play_level);
    EXPECT_EQ(States::play_level.loadLevelNum, 3);
    EXPECT_TRUE(GameRun::RunUntil([] { return States::play_level.is_current(); }, 10)) << run.Problems();
}

TEST_F(SelectLevel, ADuelLevelOutsideTheBuiltScenesOpensWithItsBlobOrNotAtAll) {
    // The blob levels' points are on the second map.
    map.SetSceneMap("SelectLevel2");
    map.ChangeToThis();
    ASSERT_TRUE(GameRun::RunUntil([this] { return map.is_current() && map.gui; }, 10));
    ASSERT_EQ(map.gui->GetLevelType(95), LEVEL_TYPE::DUEL);
    map.ShowLevelInfo(95);
    Gui_LevelInfo* info = Waited<Gui_LevelInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->data_levelBlob, nullptr);
    EXPECT_EQ(info->data_levelBlob, LevelBlobLoader::PrepareLevelBlob(95));
    EXPECT_EQ(map.transitToStart, 95);
    BackToMap();

    // A level whose blob cannot be had: the external-level failure runs, no window opens.
    const std::string path = LevelBlobLoader::GetBuildInLevelPath(96);
    const auto bytes = Resources::LoadBytes(path);
    ASSERT_TRUE(bytes);
    Resources::RegisterBytes(path, {});
    map.ShowLevelInfo(96);
    Resources::RegisterBytes(path, *bytes);
    EXPECT_TRUE(map.is_current());
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
    EXPECT_EQ(map.transitToStart, 95);
}

TEST_F(SelectLevel, TheMapSceneFollowsTheLevelsTable) {
    struct Case {
        int level;
        const char* scene;
    };
    for (const Case c : {Case{1, "SelectLevel"}, Case{91, "SelectLevel"}, Case{92, "SelectLevel2"},
                         Case{180, "SelectLevel2"}, Case{500, "SelectLevel"}}) {
        map.relevantLevel = c.level;
        EXPECT_EQ(map.FindMapSceneForCurrentLevel(), c.scene) << c.level;
    }
    EXPECT_TRUE(State_SelectLevel::IsMapSceneHaveLevels("SelectLevel"));
    EXPECT_TRUE(State_SelectLevel::IsMapSceneHaveLevels("SelectLevel2"));
    EXPECT_FALSE(State_SelectLevel::IsMapSceneHaveLevels("MainMenuMobile"));
    EXPECT_TRUE(map.gui->IsLastLevelOnMap(91));
    EXPECT_FALSE(map.gui->IsLastLevelOnMap(90));

    // Current: the map pops itself and its scene is loaded again.
    map.SetSceneMap("SelectLevel2");
    map.ChangeToThis();
    EXPECT_TRUE(States::async_loader.is_current());
    EXPECT_FALSE(States::root.IsInStack(&map));
    ASSERT_TRUE(GameRun::RunUntil([this] { return map.is_current() && map.gui; }, 10));
    ASSERT_FALSE(map.gui->points.empty());
    EXPECT_EQ(map.gui->points.front()->levelNumber, 92);
    EXPECT_EQ(map.gui->points.back()->levelNumber, 180);
    // Paused under a window: resumed without a load, even with another map chosen.
    States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
    map.SetSceneMap("SelectLevel");
    map.ChangeToThis();
    EXPECT_TRUE(map.is_current());
    EXPECT_FALSE(States::root.IsInStack(&States::async_loader));
}

TEST_F(SelectLevel, TheFrameKeepsItsPriorities) {
    // A share under the timer is dropped, not put off.
    map.showShareWindow = SHARE_TYPE::UNBLOCK_LEVEL;
    map.shareLevelNum = 7;
    map.shareWindowTimer = 100;
    map.Update();
    EXPECT_EQ(map.showShareWindow, SHARE_TYPE::NOTINIT);
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
    // With the timer run out it opens, and the next one waits half an hour.
    map.showShareWindow = SHARE_TYPE::UNBLOCK_LEVEL;
    map.shareWindowTimer = 0;
    map.Update();
    Gui_ShareWindow* share = Waited<Gui_ShareWindow>();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->textToShare, "I unlocked level 7! Come and play with me.");
    EXPECT_EQ(share->levelNum, 7);
    EXPECT_FLOAT_EQ(map.shareWindowTimer, State_SelectLevel::SHARE_WINDOW_TIME);
    BackToMap();

    // The first level of the next map is not offered from this one, though the player may play it
    // (a first win of level 91).
    p->cur_level = 92;
    map.showTryStartLevel = 92;
    map.Update();
    EXPECT_EQ(map.showTryStartLevel, -1);
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
    BackToMap();
    p->cur_level = 5;
    map.showTryStartLevel = 4;
    map.Update();
    EXPECT_NE(Waited<Gui_LevelInfo>(), nullptr);
    BackToMap();

    // The shop opens on a normal map with its shop on, never on the special map.
    map.gui->shopEnabled = true;
    States::buy_bundles.buyCrystals = true;
    map.showShop = true;
    map.Update();
    EXPECT_FALSE(map.showShop);
    EXPECT_TRUE(States::buy_bundles.is_current());
    EXPECT_FALSE(States::buy_bundles.buyCrystals);
    BackToMap();
    map.gui->gameObject()->AddComponent<SpecialLevels>();
    States::buy_bundles.buyCrystals = true;
    map.showShop = true;
    map.Update();
    EXPECT_FALSE(map.showShop);
    EXPECT_TRUE(States::buy_bundles.buyCrystals);
    EXPECT_FALSE(States::root.IsInStack(&States::buy_bundles));
    World::Destroy(map.gui->gameObject()->GetComponent<SpecialLevels>());
    GameRun::Run(1.0f / 60);

    // The friends offer puts the upgrades off; once the offer was shown they come back.
    map.showUpgradesWindow = true;
    map.showFriends = true;
    map.Update();
    EXPECT_TRUE(map.showUpgradesCanceledByFrends);
    EXPECT_FALSE(States::root.IsInStack(&States::get_upgrades));
    EXPECT_FALSE(map.showFriends);
    EXPECT_FLOAT_EQ(map.showFriendsTimer, 1.5f);
    EXPECT_FALSE(map.showUpgradesWindow);
    map.showFriendsTimer = 0;
    map.friendWasShowed = true;
    map.showUpgradesWindow = true;
    map.showFriends = true;
    map.Update();
    EXPECT_FLOAT_EQ(map.showFriendsTimer, 0);
    EXPECT_TRUE(map.showUpgradesWindow);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "randomPercent="));
}

TEST_F(SelectLevel, TheAskToRateWindowsAnswerSetsTheProfileAsChosen) {
    std::vector<std::string> events;
    AnalyticManager::sink = [&events](const std::string& name, const std::string&) {
        events.push_back(name);
    };
    struct Case {
        Gui_AskToLike::RESULT answer;
        bool disabled, liked;
    };
    for (const Case c : {Case{Gui_AskToLike::RESULT::LATER, false, false},
                         Case{Gui_AskToLike::RESULT::NEVER_REMIND, true, false},
                         Case{Gui_AskToLike::RESULT::YES, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        p->disableAskLike = false;
        gm->forceSaveProfile = false;
        events.clear();
        map.showAskLike = true;
        map.Update();
        EXPECT_FALSE(map.showAskLike);
        Gui_AskToLike* window = Waited<Gui_AskToLike>();
        ASSERT_NE(window, nullptr);
        window->ProceedButton(c.answer);
        EXPECT_EQ(p->disableAskLike, c.disabled);
        EXPECT_EQ(std::count(events.begin(), events.end(), "like_app"), c.liked ? 1 : 0);
        EXPECT_EQ(gm->forceSaveProfile.load(), c.answer == Gui_AskToLike::RESULT::NEVER_REMIND);
        ASSERT_TRUE(GameRun::RunUntil([this] { return map.is_current(); }, 1));
    }
    AnalyticManager::sink = nullptr;
}

TEST_F(SelectLevel, ShareTextsHoldTheLevelNumberAndABadTypeFails) {
    EXPECT_EQ(State_SelectLevel::GetShareText(SHARE_TYPE::WIN_VEDMA, 30),
              "I defeated the witch on level 30!");
    for (const SHARE_TYPE bad : {SHARE_TYPE::NOTINIT, static_cast<SHARE_TYPE>(7)}) {
        try {
            State_SelectLevel::GetShareText(bad, 1);
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), bad == SHARE_TYPE::NOTINIT ? "Not handled ShareType: NOTINIT"
                                                                        : "Not handled ShareType: 7");
        }
    }
    // Both shipped languages: exactly one "0" in each share text, the level number's place.
    const LocDB* db = LocDB::Instance();
    ASSERT_NE(db, nullptr);
    ASSERT_GE(db->langs.size(), 2u);
    for (const auto& lang : db->langs) {
        ASSERT_NE(lang.table, nullptr);
        for (const char* key : {"SHAREMSG_UNBLOCK_LEVEL", "SHAREMSG_PLACE123_WORDRECORD",
                                "SHAREMSG_PLACE1_FRINDSRECORD", "SHAREMSG_WIN_VEDMA"}) {
            const std::string* text = lang.table->GetValue(key);
            ASSERT_NE(text, nullptr) << key;
            EXPECT_EQ(std::count(text->begin(), text->end(), '0'), 1) << key << ": " << *text;
        }
    }
    // A desktop or premium build never asks to share.
    map.NeedShowShareWindow(SHARE_TYPE::UNBLOCK_LEVEL, 3);
    EXPECT_EQ(map.showShareWindow, SHARE_TYPE::NOTINIT);
    EditionFlagsOff();
    map.NeedShowShareWindow(SHARE_TYPE::UNBLOCK_LEVEL, 3);
    map.NeedShowShareWindow(SHARE_TYPE::WIN_VEDMA, 4);
    EXPECT_EQ(map.showShareWindow, SHARE_TYPE::UNBLOCK_LEVEL);
    EXPECT_EQ(map.shareLevelNum, 3);
    EXPECT_TRUE(map.IsNeedAnyShow());
    map.ResetShowFlags();
    EXPECT_FALSE(map.IsNeedAnyShow());
}

TEST_F(SelectLevel, FriendsOfAnUnchangedCountOnlyAskForTheirAvatars) {
    auto friendOf = [](const std::string& id) {
        auto f = std::make_shared<EnemyInfo>();
        f->socialId = id;
        return f;
    };
    map.usersList = std::vector<std::shared_ptr<EnemyInfo>>{friendOf("a"), friendOf("b")};
    map.ProcessFriends();
    ASSERT_TRUE(map.users);
    EXPECT_EQ(map.users->size(), 2u);
    EXPECT_FALSE(map.usersList) << "the list is dropped once taken";
    ASSERT_TRUE(map.avatars);
    EXPECT_EQ(map.avatars->size(), 2u);
    EXPECT_TRUE(map.loadUsers);
    EXPECT_EQ(map.GetFriendIndex("b"), 1);
    EXPECT_EQ(map.GetFriendIndex("c"), -1);
    EXPECT_EQ(map.GetIndex((*map.users)[0].get()), 0);

    // The same count again: the array stays as it is.
    map.loadUsers = false;
    const auto first = (*map.users)[0];
    map.usersList = std::vector<std::shared_ptr<EnemyInfo>>{friendOf("x"), friendOf("y")};
    map.ProcessFriends();
    EXPECT_TRUE(map.loadUsers);
    EXPECT_EQ((*map.users)[0], first);
    EXPECT_TRUE(map.usersList);

    map.ClearCashFriends();
    EXPECT_FALSE(map.users);
    EXPECT_FALSE(map.avatars);
    EXPECT_EQ(map.GetFriendIndex("a"), -1);
}

TEST_F(SelectLevel, WithoutAMapWindowTheNextFrameGoesToTheMainMenu) {
    World::Destroy(map.gui->gameObject());
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
}

} // namespace
} // namespace bd
