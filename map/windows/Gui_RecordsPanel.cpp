/*
 * Turns a level's score replies into sorted, scrollable rows and offers to share a good result. A
 * reply can arrive on any thread, so OnGetRecords only parks it in static fields under
 * processMutex; Update finds it on the main thread, sorts it into gamers and sets prepareRecords.
 * The next Update builds the rows from gamers, weighs the share offer and may start the picture
 * routine. Tab presses swap in cached rows or send a new request, whose reply or failure takes the
 * same parked path.
 */
#include "map/windows/Gui_RecordsPanel.h"

#include "duel/DuelComponent.h"
#include "engine/gui/GUI.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/StarsDB.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

#include <algorithm>
#include <utility>

namespace bd {

namespace {

constexpr const char* kJoyMap = "JMap_LevelInfo";

bool SocialLogged() {
    return LoginManager::socialLogged;
}

// Being true also means Profile::current is set, which GetGamerIndex relies on when it reads the
// id.
bool HasSocialId() {
    return Profile::current && !Profile::current->socialId.empty();
}

} // namespace

// --- Results from the network side

void Gui_RecordsPanel::OnGetRecords(const Gamers* list, int place, bool allRecords) {
    // There is one slot: a newer reply overwrites one not yet taken. The vector is copied, so the
    // caller may drop its own after the call, but the entries stay shared.
    std::lock_guard lock(processMutex);
    if (list)
        processGamers = *list;
    else
        processGamers.reset();
    processPlace = place;
    processAllRecords = allRecords;
    processGamersFlag = true;
}

// --- Life cycle

void Gui_RecordsPanel::Awake() {
    Gui_WindowBase2::Awake();
    // A result still waiting was meant for an earlier panel.
    std::lock_guard lock(processMutex);
    processGamers.reset();
    processGamersFlag = false;
}

void Gui_RecordsPanel::Start() {
    notInet.InitUpdate();
    btnFriendsRecords.InitUpdate();
    btnWorldRecords.InitUpdate();
    btnShare.InitUpdate();
    btnLogin.InitUpdate();
    recordTemlate.Init();
    recordTemlate.UpdateStyle();
    // Read once, so all later comparisons with prevLevelScore use the best score as it stood when
    // the panel started. It is 0 without a profile.
    score = Profile::current ? Profile::current->GetLevelScore(data_levelNum) : 0;
    zeroScores = RandomGen(static_cast<uint32_t>(data_levelNum));
    if (SoundDB::instance && !SoundDB::instance->windowShow.empty())
        SoundManager::Play(SoundDB::instance->windowShow);
    UpdateJoySkipButtons();
}

void Gui_RecordsPanel::Update() {
    // This runs before the updateAvatars check because building rows sets that flag, so the
    // picture routine starts in the same frame as the rows.
    if (prepareRecords) {
        prepareRecords = false;
        PrepareRecords();
    }
    if (updateAvatars) {
        updateAvatars = false;
        StartRoutine(UpdateAvatars());
    }
    scroller.Update();
    // The map is about to be reloaded: the host closes first, then the panel switches itself off
    // and leaves any parked reply untouched.
    if (States::select_level.needReloadMap) {
        if (Gui_WindowBase2* host = parentWindow.get()) host->OnEscape();
        gameObject()->SetActive(false);
        return;
    }
    // The atomic flag is tested without the lock to keep idle frames cheap; the data itself is
    // read only under the lock.
    if (processGamersFlag) OnGetRecordsMainThread();
}

// --- The records

void Gui_RecordsPanel::OnGetRecordsMainThread() {
    std::optional<Gamers> list;
    int place = 0;
    bool world = false;
    {
        // The lock covers only the hand-over, so a network thread never waits for the sorting.
        std::lock_guard lock(processMutex);
        list = std::move(processGamers);
        // A moved-from optional still counts as holding a value, so it has to be emptied by hand.
        processGamers.reset();
        place = processPlace;
        world = processAllRecords;
        processGamersFlag = false;
    }
    if (list) {
        // Must come before the sort, which would otherwise put the zero entries at the bottom.
        ProcessZeroScores(*list);
        const int found = GetGamerIndex(*list);
        std::shared_ptr<EnemyInfo> player = found >= 0 ? (*list)[static_cast<size_t>(found)] : nullptr;
        // A player missing from the reply is added at the end, but only with a score to show.
        if (!player && score > 0) {
            player = CreateGamerHolder();
            list->push_back(player);
        }
        // Highest first, a null entry counting as 0. Equal scores keep their order, so an added
        // player lands after those with the same score: 500, 300 and an added 300 give index 2,
        // shown as place 3.
        std::stable_sort(list->begin(), list->end(),
                         [](const std::shared_ptr<EnemyInfo>& a, const std::shared_ptr<EnemyInfo>& b) {
                             return (a ? a->score : 0) > (b ? b->score : 0);
                         });
        // The player is found again by pointer, not by id, so this also works for an entry made
        // without a social id.
        place = -1;
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] == player && player) place = static_cast<int>(i);
    }
    records.clear();
    scroller.Init(0);
    if (world && btnFriendsRecords.press) {
        // A world reply that came after the player went back to the friends.
        list.emplace();
        // The friends tab then shows the player's row alone, or nothing at score 0.
        if (score > 0) list->push_back(CreateGamerHolder());
        place = list->empty() ? -1 : 0;
    } else {
        // The tabs follow the reply: a friends reply presses the friends tab even if the world tab
        // was pressed meanwhile.
        btnFriendsRecords.press = !world;
        btnWorldRecords.press = world;
    }
    enableFriendBtns = true;
    // Read after the tabs are settled, so a late world reply is marked as friends' rows and stays
    // out of the world cache.
    rowsOfWorld = btnWorldRecords.press;
    gamers = list ? std::move(*list) : Gamers{};
    gamerPlace = place;
    realGamerPlace = place + 1;
    prepareRecords = true;
    RequestObject::HideConnect = true;
    // After a win, a friends reply also asks for the world list. That answer goes straight to
    // OnGetAllRecords and is used only for the share offer, so the shown rows don't change. The
    // Ref covers a panel destroyed before the answer.
    if (winRecords && !world) {
        Ref<Gui_RecordsPanel> self(this);
        Connector::instance()->GetLevelRecords(
            data_levelNum,
            [self](const Gamers* all, int at, bool allRecords) {
                if (Gui_RecordsPanel* p = self.get()) p->OnGetAllRecords(all, at, allRecords);
            },
            true);
    }
}

// Gives entries at 0 a plausible score. Each one uses three draws from zeroScores, so adding or
// removing a draw changes the scores of all entries after it.
void Gui_RecordsPanel::ProcessZeroScores(Gamers& list) {
    for (const std::shared_ptr<EnemyInfo>& e : list) {
        if (!e || e->score != 0) continue;
        // About half get two stars, the others one.
        const int stars = zeroScores.Range(0, 100) <= 50 ? 2 : 1;
        e->score = GetScoresByStars(stars) + zeroScores.Range(0, 1500);
    }
}

// Builds a score from the star award, a random life bonus and the step bands, as if the level took
// exactly the step limit of the asked stars. With limits of 30, 20 and 10 steps for 1, 2 and 3
// stars, two stars give a = 20, band1 = 10 and band2 = 0, so only the bronze rate adds to award
// and life. ProcessZeroScores asks only for 1 or 2. Without an entry for the level all limits are
// 0 and the bands vanish.
int Gui_RecordsPanel::GetScoresByStars(int stars) {
    const GameManager* gm = GameManager::instance.get();
    const StarsDB::LevelStars* entry = gm && gm->starsDB ? gm->starsDB->GetStars(data_levelNum) : nullptr;
    const int s3 = entry ? entry->stepsTo3Stars : 0;
    const int s2 = entry ? entry->stepsTo2Stars : 0;
    const int s1 = entry ? entry->stepsTo1Stars : 0;
    const int a = stars == 1 ? s1 : stars == 2 ? s2 : stars == 3 ? s3 : 0;
    const GamePrefs* prefs = GamePrefs::instance();
    const int lifePoint = prefs ? prefs->DUEL_LIFE_POINT_SCORE : 0;
    const int r = zeroScores.Range(3, 9);
    // Integer division rounds down to a multiple of 10: r = 5 with 125 life points gives 62.5,
    // then 62, then 60.
    const int life = static_cast<int>(static_cast<float>(r) / 10 * static_cast<float>(lifePoint)) / 10 * 10;
    int band1 = 0, band2 = 0, band3 = 0;
    switch (stars) {
    case 1:
        band1 = std::max(s1 - a, 0);
        break;
    case 2:
        band1 = s1 - s2;
        band2 = s2 - a;
        break;
    case 3:
        band1 = s1 - s2;
        band2 = s2 - s3;
        band3 = s3 - a;
        break;
    default:
        band1 = s1 - s2;
        band2 = s2 - s3;
        band3 = s3;
        break;
    }
    const int gold = prefs ? prefs->DUEL_SCORES_GOLD2SILVER : 0;
    const int silver = prefs ? prefs->DUEL_SCORES_SILVER2BRONZE : 0;
    const int bronze = prefs ? prefs->DUEL_SCORES_BRONZE2NULL : 0;
    return DuelComponent::GetAwardScoresForStars(stars) + life + band3 * gold + band2 * silver +
           band1 * bronze;
}

int Gui_RecordsPanel::GetGamerIndex(const Gamers& list) const {
    // Without this an empty id would match the first entry that has no id either.
    if (!HasSocialId()) return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->socialId == Profile::current->socialId) return static_cast<int>(i);
    return -1;
}

// Makes a new entry on each call, so a caller that looks for it later must keep the pointer.
// Without a profile it has no id or name, only the score.
std::shared_ptr<EnemyInfo> Gui_RecordsPanel::CreateGamerHolder() const {
    const Profile* p = Profile::current.get();
    if (!p) return std::make_shared<EnemyInfo>("", "", 0, score);
    auto e = std::make_shared<EnemyInfo>(p->socialId, p->name, 0, score);
    e->step = p->GetLevelSteps(data_levelNum);
    return e;
}

void Gui_RecordsPanel::PrepareRecords() {
    AddRecords();
    // With the list sorted downwards, the next index holds the best score below the player. A
    // place of -1 gives index 0 here, which the check on gamerPlace then rejects. 0 stands for
    // nobody below.
    const size_t below = static_cast<size_t>(gamerPlace + 1);
    const int prevEnemyScore =
        gamerPlace >= 0 && below < gamers.size() && gamers[below] ? gamers[below]->score : 0;
    TrySharingResult(btnWorldRecords.press, gamerPlace, static_cast<int>(gamers.size()), prevEnemyScore);
}

void Gui_RecordsPanel::AddRecords() {
    const bool social = SocialLogged() || HasSocialId();
    const State_SelectLevel& map = States::select_level;
    for (size_t i = 0; i < gamers.size(); ++i) {
        const EnemyInfo* e = gamers[i].get();
        // Skipped entries still use up their index, so the places of the later rows don't move up.
        if (!e) continue;
        TexturePtr picture = RequestObject::avatarDefault;
        int number = static_cast<int>(i) + 1;
        if (static_cast<int>(i) == gamerPlace) {
            if (FBHelper::avatar) picture = FBHelper::avatar;
            number = realGamerPlace;
        } else if (social) {
            // The friend index also selects the picture in map.avatars, which may be absent,
            // shorter or hold an empty slot; the default picture stays in those cases.
            const int f = map.GetFriendIndex(e->socialId);
            if (f >= 0 && map.avatars && static_cast<size_t>(f) < map.avatars->size() &&
                (*map.avatars)[static_cast<size_t>(f)])
                picture = (*map.avatars)[static_cast<size_t>(f)];
        }
        AddRecord(e->name, e->score, picture, number, e->socialId);
    }
    if (social) updateAvatars = true;
}

void Gui_RecordsPanel::AddRecord(const std::string& nick, int value, const TexturePtr& avatar, int place,
                                 const std::string& userId) {
    auto row = std::make_shared<GuiOneRecord>(recordTemlate.Cloned());
    row->numberInt = place;
    row->number.text = std::to_string(place);
    row->avatar.texture = avatar;
    row->nick.text = nick;
    row->score.text = std::to_string(value);
    row->id = userId;
    row->Init();
    row->UpdateStyle();
    records.push_back(std::move(row));
    scroller.Init(static_cast<int>(records.size()));
}

// --- Sharing

void Gui_RecordsPanel::TrySharingResult(bool isWorldRecords, int playerPlace, int playersCount,
                                        int prevEnemyScore) {
    // A reply without a list comes with place 0 and no gamers, so the upper bound is what stops it
    // here.
    if (playerPlace < 0 || playerPlace >= playersCount) return;
    if (States::root.IsEmpty() || !States::root.IsInStack(&States::level_result)) return;
    // Offers only when this result took first place among at least three. With a score of 900, a
    // runner-up at 600 and an earlier best of 400 it does; with an earlier best of 700 the player
    // was already ahead, so it doesn't.
    if (prevLevelScore < score && playerPlace == 0 && playersCount > 2 && !isWorldRecords &&
        (prevLevelScore < prevEnemyScore || prevEnemyScore == 0))
        States::select_level.NeedShowShareWindow(SHARE_TYPE::PLACE1_FRINDSRECORD, data_levelNum);
}

// Place counts from 0, so 0 to 2 are the top three. The entry right after the player tells whether
// the place is new: if it beats the earlier best, the player has just passed it. A missing entry
// or one at 0 counts as passed too.
void Gui_RecordsPanel::OnGetAllRecords(const Gamers* list, int place, bool /*allRecords*/) {
    if (place == -1 || prevLevelScore >= score || place >= 3) return;
    const size_t next = static_cast<size_t>(place + 1);
    const bool missing = !list || next >= list->size() || !(*list)[next];
    if (missing || (*list)[next]->score == 0 || (*list)[next]->score > prevLevelScore)
        States::select_level.NeedShowShareWindow(SHARE_TYPE::PLACE123_WORDRECORD, data_levelNum);
}

// --- Drawing

void Gui_RecordsPanel::OnClientRect() {
    const bool inet = Internet::inetExist;
    const bool logged = SocialLogged();
    // The gamepad flags depend on both values, so they are refreshed on a change instead of on
    // every draw.
    if (inet != oldInetExist || logged != oldSocialLogin) {
        oldInetExist = inet;
        oldSocialLogin = logged;
        UpdateJoySkipButtons();
    }
    if (inet && logged) {
        const bool saved = GUI::enabled;
        // The lock, held while rows are awaited, is meant for the friends button alone, so the
        // saved value is put back before the world button draws.
        GUI::enabled = saved && enableFriendBtns;
        btnFriendsRecords.Draw();
        if (btnFriendsRecords.lastPressed || JoyManager::IsPressed("RecordsFriends")) OnPressFriendRecords();
        GUI::enabled = saved;
        btnWorldRecords.Draw();
        if (btnWorldRecords.lastPressed || JoyManager::IsPressed("RecordsWorld")) OnPressWorldRecords();
        GUI::enabled = saved;
    } else if (!inet) {
        notInet.Draw();
    } else {
        btnLogin.Draw();
        if (btnLogin.lastPressed || JoyManager::IsPressed("RecordsConnect")) OnPressLogin();
    }
    DrawRecordsList();
}

void Gui_RecordsPanel::DrawRecordsList() {
    scroller.UpdateSliding();
    GUI::BeginGroup(scroller.scrollRect);
    for (size_t i = 0; i < records.size(); ++i)
        if (scroller.IsCellVisible(static_cast<int>(i)))
            records[i]->Draw(0, scroller.GetScrolledValue(static_cast<int>(i)));
    GUI::EndGroup();
}

// --- Tabs

void Gui_RecordsPanel::OnPressFriendRecords() {
    // Rows are cached only when they belong to the tab being left. If World is pressed and then
    // Friends before the world reply came, rowsOfWorld is still false and the friends' rows stay
    // out of the world cache. The cache shares the row objects, so pictures that load later appear
    // there too.
    if (btnWorldRecords.press && rowsOfWorld && !records.empty() && recordsWorld.empty())
        recordsWorld = records;
    btnFriendsRecords.press = true;
    btnWorldRecords.press = false;
    ToogleFriends();
}

void Gui_RecordsPanel::OnPressWorldRecords() {
    if (btnFriendsRecords.press && !rowsOfWorld && !records.empty() && recordsFriends.empty())
        recordsFriends = records;
    btnWorldRecords.press = true;
    btnFriendsRecords.press = false;
    ToogleFriends();
}

// Callers set the press flags first, since both the cache and the request are chosen by them. The
// friends button stays locked until rows are set: at once from a cache, else in
// OnGetRecordsMainThread, which a failed connection reaches as well.
void Gui_RecordsPanel::ToogleFriends() {
    enableFriendBtns = false;
    const Rows& cache = btnFriendsRecords.press ? recordsFriends : recordsWorld;
    if (!cache.empty()) {
        records = cache;
        rowsOfWorld = btnWorldRecords.press;
        scroller.Init(static_cast<int>(records.size()));
        enableFriendBtns = true;
        return;
    }
    Ref<Gui_RecordsPanel> self(this);
    RequestObject::WaitConnection(
        [self] {
            if (Gui_RecordsPanel* p = self.get()) p->GetLevelFriends();
        },
        [self] {
            if (Gui_RecordsPanel* p = self.get()) p->FailConnection();
        });
}

void Gui_RecordsPanel::GetLevelFriends() {
    // Read when the connection is ready, so the request is for the tab pressed at that moment.
    const bool world = btnWorldRecords.press;
    const auto& friends = States::select_level.users;
    if ((friends && !friends->empty()) || world)
        Connector::instance()->GetLevelRecords(data_levelNum, OnGetRecords, world);
    else
        OnGetRecords(nullptr, 0, false);
}

void Gui_RecordsPanel::FailConnection() {
    OnGetRecords(nullptr, 0, btnWorldRecords.press);
}

void Gui_RecordsPanel::OnPressLogin() {
    // Tested again because the connection can drop after the login button was drawn.
    if (Internet::inetExist) {
        if (States::level_result.is_current())
            States::level_result.ShowSocialTypeDialog();
        else
            States::select_level.ShowSocialTypeDialog();
        return;
    }
    States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
    Internet::TestConnection();
}

// --- Pictures

Routine Gui_RecordsPanel::UpdateAvatars() {
    co_await NextFrame{};
    const bool fb = Profile::current && Profile::current->socialType == SOCIAL_TYPE::FB;
    if (!fb) co_return;
    // The rows are read after the one-frame wait, so the loop sees those present then, not those
    // present when the routine was started.
    for (size_t i = 0; i < records.size(); ++i) {
        const GuiOneRecord& row = *records[i];
        if (RequestObject::IsEmptySlot(row.avatar.texture)) LoadAvatar(row.id, static_cast<int>(i));
    }
}

void Gui_RecordsPanel::LoadAvatar(const std::string& id, int index) {
    const bool own = index == gamerPlace;
    if (btnFriendsRecords.press && own && FBHelper::avatar) return;
    if (index < 0 || static_cast<size_t>(index) >= records.size()) return;
    // A new reply or a tab change can drop the row while its picture loads, so the request holds
    // it weakly and gets a null icon once the row or the panel is gone.
    std::weak_ptr<GuiOneRecord> row = records[static_cast<size_t>(index)];
    Ref<Gui_RecordsPanel> self(this);
    RequestObject::LoadAvatars(
        id,
        [row, self]() -> GuiIcon* {
            std::shared_ptr<GuiOneRecord> r = row.lock();
            return r && self.alive() ? &r->avatar : nullptr;
        },
        btnFriendsRecords.press&& own);
}

// --- Gamepad

void Gui_RecordsPanel::UpdateJoySkipButtons() {
    // Connect and the two tabs exclude each other by login, and all three are skipped while
    // offline or while the panel is inactive.
    JoyManager* joy = JoyManager::instance();
    if (!joy) return;
    const bool off = !Internet::inetExist || !gameObject()->activeInHierarchy();
    const bool logged = SocialLogged();
    joy->SetSkipFlag(kJoyMap, "RecordsConnect", logged || off);
    joy->SetSkipFlag(kJoyMap, "RecordsFriends", !logged || off);
    joy->SetSkipFlag(kJoyMap, "RecordsWorld", !logged || off);
}

} // namespace bd
