/*
 * Starts levels, runs the one that is loaded and hands over to the result screen or the lobby when
 * it ends. A start stores loadLevelNum, prepares a blob where one is needed and asks the async
 * loader for a scene, passing this state along. OnEnter then finds the level object, gives it its
 * number and starts it, or throws if there is none. From then on the held level reference answers
 * the queries, until OnExit drops it.
 */
#include "screens/states/State_PlayLevel.h"

#include "duel/DuelComponent.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/LevelNumbering.h"
#include "foundation/Utils.h"
#include "level/BaseLevel.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobLoader.h"
#include "level/LogicEvents.h"
#include "map/world/SpecialLevels.h"
#include "net/Connector.h"
#include "net/NetworkDuel.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace bd {

// --- Starting a level

void State_PlayLevel::LoadAndPlayLevel(int level_num) {
    GameManager* gm = GameManager::instance.get();
    // Lives are checked outside the desktop and premium editions only; with none left the player
    // lands on the map and nothing is loaded.
    if (!Edition::DesktopOrPremium() && gm && gm->GetCurLifesCount() <= 0) {
        States::select_level.ChangeToThis();
        return;
    }
    Profile* p = Profile::current.get();
    bool isNew = false;
    if (p && SpecialLevels::IsSpecial(level_num)) {
        // A special level counts as new only while it is the current one; another one is reported
        // as a replay.
        if (level_num == p->christmasLevels.cur_level) {
            p->christmasLevels.cur_level_played = true;
            isNew = true;
        }
    } else if (p && SpecialLevels::IsAdditional(level_num)) {
        isNew = !p->IsAdditioanlLevelComplete(SpecialLevels::ConvertToLocalLevelNumber(level_num));
    } else if (p && SpecialLevels::IsCommonLevel(level_num) && level_num == p->cur_level) {
        // cur_level_played limits the first-time call and the save to the first try, while isNew
        // stays true on further tries until cur_level moves on.
        if (!p->cur_level_played) {
            p->cur_level_played = true;
            if (gm) gm->OnNewLevelPlayedFirstTime(level_num);
            GameManager::SaveProfile();
        }
        if (level_num == 1) AnalyticManager::TutorialStart();
        isNew = true;
    }
    RequestObject::HideConnect = true;
    LoadAsyncPlayLevel(level_num);

    const std::string L = Utils::GetLevelStr(level_num);
    std::string params;
    if (isNew) {
        params =
            "Level=" + L + ",Level_replay=0,Level_replay_gold=0,Level_replay_silver=0,Level_replay_bronze=0";
    } else {
        // For a replay the level goes under the medal of its stars: level 7 with 2 stars gives
        // Level_replay=7 and silver 7, with gold and bronze 0.
        const int stars = gm ? gm->GetStarsForCompletedLevel(level_num) : 0;
        params = "Level=0,Level_replay=" + L + ",Level_replay_gold=" + (stars == 3 ? L : "0") +
                 ",Level_replay_silver=" + (stars == 2 ? L : "0") +
                 ",Level_replay_bronze=" + (stars == 1 ? L : "0");
    }
    AnalyticManager::Analytics("Level_Start" + Profile::GetSplitGroup(), params);
}

void State_PlayLevel::LoadAsyncPlayLevel(int level_num) {
    loadLevelNum = level_num;
    const GameManager* gm = GameManager::instance.get();
    if (SpecialLevels::IsCommonLevel(level_num) && LevelNumbering::IsInBuildScene(level_num)) {
        const int index =
            gm ? gm->GetLevelIndexToLoad(level_num) : LevelNumbering().GetLevelIndexToLoad(level_num);
        States::async_loader.LoadScene(index, "", this);
    } else if (SpecialLevels::IsCommonLevel(level_num) && level_num > 0) {
        levelBlob = LevelBlobLoader::PrepareLevelBlob(level_num);
        // The empty level scene would have nothing to build.
        if (!levelBlob) {
            Log::Error("Level " + std::to_string(level_num) + " has no scene and no level blob");
            return;
        }
        // An index of -1 goes with a scene given by name; the in-build case above passes an index
        // and an empty name.
        States::async_loader.LoadScene(-1, kBlobLevelScene, this);
    } else if (SpecialLevels::IsSpecial(level_num)) {
        levelBlob = LevelBlobLoader::PrepareLevelBlob(level_num);
        States::async_loader.LoadScene(-1, kSpecialBlobLevelScene, this);
    } else if (SpecialLevels::IsAdditional(level_num)) {
        levelBlob = LevelBlobLoader::PrepareLevelBlob(level_num);
        // Without a blob the level's own scene is used, named by its local number: local 5 gives
        // lvAdd5.
        const std::string scene =
            levelBlob ? std::string(kBlobLevelScene)
                      : "lvAdd" + std::to_string(SpecialLevels::ConvertToLocalLevelNumber(level_num));
        States::async_loader.LoadScene(-1, scene, this);
    }
}

void State_PlayLevel::RestartLevel() {
    // The change to the root state drops the level: its number is taken first.
    const BaseLevel* running = level.get();
    const int number = running ? running->level_state.level_num : loadLevelNum;
    need_skip_intro = true;
    ChangeState(&States::root_state);
    LoadAndPlayLevel(number);
}

void State_PlayLevel::StartNetLevel(int level_) {
    need_skip_intro = true;
    ChangeState(&States::root_state);
    LoadNetLevel(level_);
}

void State_PlayLevel::LoadNetLevel(int level_) {
    loadLevelNum = SpecialLevels::GetNetLBLevelNum(level_);
    levelBlob = LevelBlobLoader::PrepareLevelBlob(loadLevelNum);
    // Level 3 without a blob loads the scene lvNet-3; with one, the common net blob scene is
    // loaded instead.
    const std::string scene = levelBlob ? std::string(kNetBlobLevelScene) : "lvNet-" + std::to_string(level_);
    States::async_loader.LoadScene(-1, scene, this);
}

// --- Entering and leaving

void State_PlayLevel::OnEnter() {
    // A reload request left set would make the no-lives offer change to the map when it opens over
    // a single-player level.
    States::select_level.needReloadMap = false;
    GameState::OnEnter();
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(false, false);
    InitCurrentLevel();
}

int State_PlayLevel::SceneLevelNumber() {
    GameManager* gm = GameManager::instance.get();
    if (gm) return gm->CalculateLevelNumber();
    const BaseLevel* found = BaseLevel::instance.get();
    return found && found->overrideLevelNum > 0 ? found->overrideLevelNum : 0;
}

void State_PlayLevel::InitCurrentLevel() {
    // A duel the level builder made from the level's record (a scene, a blob or a level file) waits
    // for its start here.
    InitAllAfterLoadFromLB();
    // With a blob the requested number is the level number: request 120 and blob 120 give 120.
    // Otherwise, as with a loadLevelNum of 0, the number comes from SceneLevelNumber.
    if (loadLevelNum <= 0 || loadLevelNum != LevelBlobLoader::GetCurLevelBlobNum()) {
        OnLevelLoaded(SceneLevelNumber());
    } else {
        // The empty level scene built the blob as it loaded.
        OnLevelLoaded(loadLevelNum);
        levelBlob.reset();
    }
    // OnLevelLoaded leaves level empty when no level object is found.
    if (!level) throw std::runtime_error("Level not inited!");
}

void State_PlayLevel::InitAllAfterLoadFromLB() {
    // A duel made by hand starts itself.
    DuelComponent* duel = World::FindObjectOfType<DuelComponent>();
    if (!duel || !duel->blobMode) return;
    duel->AftetBlobLoadInitSystem();
    duel->DoStart();
    if (BaseLevel* found = World::FindObjectOfType<BaseLevel>()) found->SetShtorki(true, true);
}

void State_PlayLevel::OnLevelLoaded(int loaded_level_num) {
    GameManager::ClearNullTweens();
    lastPlayedLevel = loaded_level_num;
    States::select_level.relevantLevel = loaded_level_num;
    BaseLevel* found = BaseLevel::instance.get();
    if (!found) found = World::FindObjectOfType<BaseLevel>();
    level = found;
    if (!found) return;
    // Set before the event and OnLoaded, so both can read the number from the level.
    found->level_state.level_num = loaded_level_num;
    if (LogicEvents::OnLevelLoaded.HasListeners()) LogicEvents::OnLevelLoaded.Raise(loaded_level_num);
    try {
        found->OnLoaded();
    } catch (const std::exception& e) {
        Log::Error("Level " + std::to_string(loaded_level_num) + " cannot start: " + e.what());
        // The failed level stays referenced, so InitCurrentLevel does not throw; whoever set
        // onShowResult gets the result as it stands.
        if (onShowResult) onShowResult(loaded_level_num, found->level_state.result);
    }
    if (GameManager::IsMutliPlayerGame()) {
        const Profile* p = Profile::current.get();
        const State_NetCreateGame& lobby = States::net_create_game;
        // rate is an index into RATES; one outside the table, such as -1, is reported as a stake
        // of 0.
        const int stake = lobby.rate >= 0 && static_cast<size_t>(lobby.rate) < lobby.RATES.size()
                              ? lobby.RATES[static_cast<size_t>(lobby.rate)]
                              : 0;
        AnalyticManager::Analytics("multi_start_level",
                                   "net_level=" + Utils::GetLevelStr(loaded_level_num) +
                                       ",net_rating=" + std::to_string(p ? p->rating : 0) +
                                       ",net_social=" + SocialTypeName(p ? p->socialType : SOCIAL_TYPE::FB) +
                                       ",rate=" + std::to_string(stake) +
                                       ",cur_level=" + Utils::GetLevelStr(p ? p->cur_level : 0));
    }
}

void State_PlayLevel::OnPaused() {
    GameState::OnPaused();
    // A multiplayer game runs on while covered, so no pause is raised for it; OnResume still sends
    // its false, without a true before it.
    if (!GameManager::IsMutliPlayerGame()) SetPause();
}

void State_PlayLevel::SetPause() {
    Time::timeScale = 0;
    if (BaseLevel* running = level.get()) running->OnChangePause(true);
    LogicEvents::OnChangePause.Raise(true);
}

void State_PlayLevel::OnResume() {
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(false, false);
    GameState::OnResume();
    Time::timeScale = 1;
    if (BaseLevel* running = level.get()) running->OnChangePause(false);
    LogicEvents::OnChangePause.Raise(false);
}

void State_PlayLevel::Update() {
    const BaseLevel* running = level.get();
    if (running && running->IsReadyToClose()) States::select_level.ChangeToThis();
}

void State_PlayLevel::OnExit() {
    GameManager::SaveProfile();
    GameState::OnExit();
    // The state can be left while paused, with the scale still 0, which would freeze scaled time
    // for whatever comes next.
    Time::timeScale = 1;
    level.reset();
    levelBlob.reset();
}

// --- The end of the level

void State_PlayLevel::DecrimentLifeCount() {
    const std::shared_ptr<EnemyInfo>& enemy = Connector::instance()->enemyInfo;
    // The opponent's lives stop at 0, and without a known opponent nothing is counted.
    if (enemy && enemy->lifeCount > 0) --enemy->lifeCount;
}

bool State_PlayLevel::ShowLevelWin() {
    const BaseLevel* running = level.get();
    // A level where both died is settled here too, and the connector gets that as a flag to tell
    // it from a plain win.
    if (!running || !(running->IsLevelWin() || running->IsLevelBothDied())) return false;
    const bool bothDied = running->IsLevelBothDied();
    if (GameManager::IsActiveNetGame()) {
        DecrimentLifeCount();
        Connector::instance()->EndNetGame(bothDied);
    } else if (GameManager::IsBotGame()) {
        DecrimentLifeCount();
        Connector::instance()->EndNetBotGame(bothDied, true);
    }
    ShowResultLevel();
    return true;
}

bool State_PlayLevel::ShowLevelLoose() {
    const BaseLevel* running = level.get();
    if (!running || !running->IsLevelLoose()) return false;
    if (GameManager::IsMutliPlayerGame()) NetworkDuel::instance()->ApplyLostLife();
    // Only a bot game is ended from here; EndNetGame is called on the winning path.
    if (GameManager::IsBotGame()) Connector::instance()->EndNetBotGame(false, false);
    ShowResultLevel();
    return true;
}

void State_PlayLevel::ShowResultLevel() {
    if (BaseLevel* running = level.get(); running && onShowResult)
        onShowResult(running->level_state.level_num, running->level_state.result);
    if (!GameManager::IsMutliPlayerGame()) {
        // Handed over before the change, as OnExit clears this state's own reference.
        States::level_result.level = level;
        States::level_result.ChangeToThis();
        return;
    }
    State_NetCreateGame& lobby = States::net_create_game;
    // A lobby already in the stack is left as it is, firstGame included, and is not pushed a
    // second time.
    if (States::root.IsInStack(&lobby)) return;
    lobby.firstGame = false;
    States::root.PushState(&lobby);
}

void State_PlayLevel::ShowNetMessage() {
    States::root.PushState(&States::net_message);
}

void State_PlayLevel::ShowChat() {
    States::root.PushState(&States::net_chat);
}

// --- Queries

bool State_PlayLevel::is_play() const {
    return level.alive();
}

bool State_PlayLevel::IsBlobMode() const {
    // The loader's number alone could belong to another blob, so it has to match the level asked
    // for last.
    return loadLevelNum > 0 && loadLevelNum == LevelBlobLoader::GetCurLevelBlobNum();
}

std::string State_PlayLevel::GetBlobEnemyRocketName() const {
    // InitCurrentLevel drops the blob once the level has loaded, so a name is available at most up
    // to then and the answer is empty afterwards.
    if (!IsBlobMode() || !levelBlob) return {};
    return levelBlob->levelPlayParams.enemyRocketName;
}

bool State_PlayLevel::IsCurrentPlayingAndNotPaused() const {
    const BaseLevel* running = level.get();
    // Being covered by another state counts as paused here, and a running sequence counts as not
    // playing.
    return is_current() && running && !running->IsSequenceInProgress();
}

bool State_PlayLevel::IsCurrentPlayingAndNotPausedLocalMP() const {
    const GameManager* gm = GameManager::instance.get();
    return IsCurrentPlayingAndNotPaused() && gm && gm->LocalMP;
}

bool State_PlayLevel::IsOptionsOnPlaying() const {
    const BaseLevel* running = level.get();
    const GameManager* gm = GameManager::instance.get();
    // The counterpart for a covered level: true only while this state is not the current one, in a
    // local multiplayer game.
    return !is_current() && running && !running->IsSequenceInProgress() && gm && gm->LocalMP;
}

} // namespace bd
