/*
 * Turns stored and remote pushes into game effects, keeps the reminder schedule and holds the
 * device's push token. PrepareNotifications first applies the due entries of the profile's push
 * list, then fills the shared record with the reminders. Remote messages enter as text at
 * OnRemoteData, are parsed whole and can end as letters in the current profile. Both routes add
 * letters through AddLetter, whose wasAddedLetter flag tells the stored-push pass whether to show
 * them. That pass and the first token ask for a save by setting forceSaveProfile on the game
 * manager.
 */
#include "profile/PushManager.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "net/EnemyInfo.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

#include <charconv>
#include <ctime>

namespace bd {

namespace {

const char* PushTypeName(PUSH_TYPES type) {
    switch (type) {
    case PUSH_TYPES::LIFE_RESTORED:
        return "LIFE_RESTORED";
    case PUSH_TYPES::GIFT_FROM_FRIEND:
        return "GIFT_FROM_FRIEND";
    case PUSH_TYPES::GIFT_FROM_SYSTEM:
        return "GIFT_FROM_SYSTEM";
    case PUSH_TYPES::LEVEL_UNLOCKED:
        return "LEVEL_UNLOCKED";
    case PUSH_TYPES::NET_LIFE_RESTORED:
        return "NET_LIFE_RESTORED";
    case PUSH_TYPES::HARD_LEVEL_UNLOCKED:
        return "HARD_LEVEL_UNLOCKED";
    }
    return "";
}

// ParseRemoteType compares messages with these texts, so changing one changes what a remote sender
// has to write.
const char* RemoteTypeName(REMOTE_PUSH_TYPES type) {
    switch (type) {
    case REMOTE_PUSH_TYPES::TEXT:
        return "TEXT";
    case REMOTE_PUSH_TYPES::GIFT_GOLD:
        return "GIFT_GOLD";
    case REMOTE_PUSH_TYPES::GIFT_CRYSTALL:
        return "GIFT_CRYSTALL";
    }
    return "";
}

// A whole decimal 32-bit integer, optionally signed.
bool ParseInt(const std::string& text, int32_t& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars accepts a minus sign but no plus, so a plus is stepped over first.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return begin != end && ec == std::errc{} && ptr == end;
}

bool ParseRemoteType(const std::string& text, REMOTE_PUSH_TYPES& out) {
    for (REMOTE_PUSH_TYPES t :
         {REMOTE_PUSH_TYPES::TEXT, REMOTE_PUSH_TYPES::GIFT_GOLD, REMOTE_PUSH_TYPES::GIFT_CRYSTALL})
        if (text == RemoteTypeName(t)) {
            out = t;
            return true;
        }
    int32_t n = 0;
    if (!ParseInt(text, n) || n < 0 || n > 2) return false;
    out = static_cast<REMOTE_PUSH_TYPES>(n);
    return true;
}

std::string CurrentLevelText() {
    return AnalyticManager::LevelText(Profile::current ? Profile::current->cur_level : 0);
}

Letter SystemLetter(CommandProcessor::LETTER_TYPE type, int32_t value) {
    Letter l;
    l.type = type;
    l.systemLetter = true;
    l.newLetter = true;
    l.remoteValue = value;
    return l;
}

} // namespace

PushManager& PushManager::instance() {
    static PushManager manager;
    return manager;
}

// In the late case 34 is 24 + 10, ten o'clock the next day. At 15:30 with 6 hours the fire time is
// 21:30, so 13 hours are added and the result is 19 hours, 68400000 ms. At 03:20 it is 09:20,
// which adds 1 and gives 7 hours.
int64_t PushManager::FireDelayMs(int hours, std::chrono::sys_seconds localNow) {
    using namespace std::chrono;
    sys_seconds fire = localNow + std::chrono::hours(hours);
    const auto hour = duration_cast<std::chrono::hours>(fire - floor<days>(fire)).count();
    if (hour >= 21)
        fire += std::chrono::hours(34 - hour);
    else if (hour <= 9)
        fire += std::chrono::hours(10 - hour);
    return duration_cast<milliseconds>(fire - localNow).count();
}

int64_t PushManager::preparePushTimer(int hours) {
    using namespace std::chrono;
    const sys_seconds now = floor<seconds>(system_clock::now());
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The UTC offset is added so that the hour of day is the local wall-clock hour; it cancels out
    // in the returned difference.
    return FireDelayMs(hours, now + seconds(local.tm_gmtoff));
}

// Works on bytes: a bracket byte never occurs inside a longer UTF-8 character, so other text
// passes through whole. Near the end compare sees fewer than three bytes, finds no match and the
// tail is copied.
std::string PushManager::changeNumberToEmoji(const std::string& localString) {
    std::string out;
    for (size_t i = 0; i < localString.size();) {
        if (localString.compare(i, 3, "(0)") == 0) {
            out += "\xF0\x9F\x98\xB1";
            i += 3;
        } else if (localString.compare(i, 3, "(1)") == 0) {
            out += "\xE2\x9D\xA4\xEF\xB8\x8F";
            i += 3;
        } else {
            out += localString[i++];
        }
    }
    return out;
}

void PushManager::PrepareNotifications() {
    ProcessNotifications();
    NotificationChannel channel;
    channel.id = "default";
    channel.name = "Beadline";
    channel.description = "Notifications";
    channel.lightColor = {255, 0, 255, 255};
    channel.lights = true;
    channel.sound = "default";
    channel.importance = 3;
    channel.vibration = true;
    record.channels = {channel};
    struct Reminder {
        int id, hours;
        const char* key;
        const char* intent;
    };
    static constexpr Reminder kReminders[] = {{1, 6, "PUSH_NOTIFICATION_6", "intent1"},
                                              {2, 12, "PUSH_NOTIFICATION_12", "intent2"},
                                              {3, 24, "PUSH_NOTIFICATION_24", "intent3"},
                                              {4, 72, "PUSH_NOTIFICATION_72", "2000"},
                                              {5, 168, "PUSH_NOTIFICATION_168", "8000"}};
    for (const Reminder& r : kReminders) {
        LocalNotification n;
        n.id = r.id;
        n.message = changeNumberToEmoji(LocDB::Get(r.key));
        n.intent = r.intent;
        // Each delay is shifted on its own, so reminders can coincide: scheduled at 15:00, the
        // 6-hour and the 12-hour one both land on 10:00 the next day.
        n.delayMs = preparePushTimer(r.hours);
        n.backgroundColor = {255, 68, 68, 255};
        n.sound = n.vibrate = n.lights = true;
        n.bigIcon = "app_icon";
        n.soundName = "default";
        n.channel = "default";
        record.notifications[r.id] = n;
    }
}

void PushManager::ProcessNotifications() {
    Profile* p = Profile::current.get();
    if (Edition::Desktop() || !p) return;
    if (!p->pushList.empty()) {
        wasAddedLetter = false;
        const Timestamp now = GameManager::Now();
        // A copy, because applying a push calls into the game manager, and a change to the
        // profile's list could invalidate the loop.
        const std::vector<PushData> list = p->pushList;
        for (const PushData& push : list) {
            if (!(push.time < now)) continue;
            // Reported before the sender check, so a friend's gift without name or id is counted
            // although it brings no letter.
            AnalyticManager::Analytics("PushLocal_Enter" + Profile::GetSplitGroup(),
                                       "Level=" + CurrentLevelText() + ",Type=" + PushTypeName(push.type));
            if (push.type == PUSH_TYPES::GIFT_FROM_FRIEND && (push.name.empty() || push.socialId.empty()))
                continue;
            ProcessPush(push);
        }
        if (wasAddedLetter) States::select_level.ShowLetters(false);
    }
    // Fetches the profile again, as p could dangle if a push had replaced it. The whole list is
    // emptied, due or not, so no push is applied twice.
    if (Profile* q = Profile::current.get()) q->pushList.clear();
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

// Expects the caller to have checked the time and, for a friend's gift, the name and id; none of
// these is checked here.
void PushManager::ProcessPush(const PushData& push) {
    GameManager* gm = GameManager::instance.get();
    Profile* p = Profile::current.get();
    if (!gm || !p) return;
    switch (push.type) {
    case PUSH_TYPES::LIFE_RESTORED:
        // One call per life up to the maximum: a maximum of 5 makes five calls, however many lives
        // are left.
        for (int i = 0, n = ShopDB::MAX_LIFES(); i < n; ++i)
            gm->ApplyReturnLife();
        RestartLevel();
        break;
    case PUSH_TYPES::GIFT_FROM_FRIEND: {
        Letter l;
        l.type = CommandProcessor::LETTER_TYPE::SEND_GOLD;
        l.socialId = push.socialId;
        l.name = push.name;
        l.newLetter = true;
        AddLetter(l);
        break;
    }
    case PUSH_TYPES::GIFT_FROM_SYSTEM:
        AddLetter(SystemLetter(CommandProcessor::LETTER_TYPE::SEND_GOLD, 0));
        break;
    case PUSH_TYPES::LEVEL_UNLOCKED:
        gm->UnBlockLevel(p->cur_level, "push");
        RestartLevel();
        break;
    case PUSH_TYPES::NET_LIFE_RESTORED:
        for (int i = 0, n = ShopDB::NET_MAX_LIFES(); i < n; ++i)
            gm->ApplyReturnNetLife();
        RestartLevel();
        break;
    case PUSH_TYPES::HARD_LEVEL_UNLOCKED:
        gm->HelpLevelPass(p->cur_level, "hardPush");
        RestartLevel();
        break;
    }
}

// The flag is set only when a letter was stored, so a call on desktop or without a profile leaves
// it as it was.
void PushManager::AddLetter(const Letter& letter) {
    if (Edition::Desktop() || !Profile::current) return;
    Profile::current->letters.push_back(letter);
    wasAddedLetter = true;
}

void PushManager::RestartLevel() {
    if (States::select_level.IsActive()) States::select_level.needReloadMap = true;
}

void PushManager::ClearNotifications() {
    if (Profile::current) Profile::current->pushList.clear();
}

// Needs exactly one colon. GIFT_GOLD:50 and 1:50 both mean 50 gold, while GIFT_GOLD:5:0 is dropped
// before anything is reported.
void PushManager::OnRemoteData(const std::string& typeAndValue) {
    const size_t colon = typeAndValue.find(':');
    if (colon == std::string::npos || typeAndValue.find(':', colon + 1) != std::string::npos) return;
    REMOTE_PUSH_TYPES type{};
    int32_t value = 0;
    if (!ParseRemoteType(typeAndValue.substr(0, colon), type) ||
        !ParseInt(typeAndValue.substr(colon + 1), value))
        return;
    ProcessRemotePush(type, value);
}

// The report comes first, so a TEXT message or a gift of 0 is counted too; TEXT adds no letter
// whatever its value.
void PushManager::ProcessRemotePush(REMOTE_PUSH_TYPES type, int32_t value) {
    AnalyticManager::Analytics("PushServer_Enter" + Profile::GetSplitGroup(),
                               "Level=" + CurrentLevelText() + ",Type=" + RemoteTypeName(type));
    // A gift of nothing brings no letter.
    if (value <= 0) return;
    if (type == REMOTE_PUSH_TYPES::GIFT_GOLD)
        AddLetter(SystemLetter(CommandProcessor::LETTER_TYPE::SEND_GOLD, value));
    else if (type == REMOTE_PUSH_TYPES::GIFT_CRYSTALL)
        AddLetter(SystemLetter(CommandProcessor::LETTER_TYPE::SEND_CRISTALS, value));
}

// The first call of a run hands the token on and asks for a save; later calls replace only
// deviceToken.
void PushManager::SendPushToken(const std::string& token) {
    deviceToken = token;
    if (tokenSent) return;
    tokenSent = true;
    if (Profile::current) Profile::current->token = token;
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
    // No game server is reached in this edition; the token waits for one.
    SendPushTokenSrv();
}

void PushManager::SendPushTokenSrv() {
    tokenForServer = deviceToken;
    // The token itself stays out of the log.
    Log::Info("Push token received");
}

std::map<std::string, std::string> PushManager::PrepareName() const {
    const Profile* p = Profile::current.get();
    if (!p) return {};
    const bool loggedIn = p->socialAutologin && !p->socialId.empty();
    if (loggedIn) {
        const auto& users = States::select_level.users;
        if (!users || users->empty()) return {};
        // The drawn number is used as an index, so this relies on Range leaving out its upper
        // bound.
        const auto& f = (*users)[static_cast<size_t>(Random::Range(0, static_cast<int>(users->size())))];
        if (!f) return {};
        return {{"userName", f->name}, {"socialId", f->socialId}};
    }
    if (p->levelKeys.empty()) return {};
    const LevelKeys& keys =
        p->levelKeys[static_cast<size_t>(Random::Range(0, static_cast<int>(p->levelKeys.size())))];
    // Names and ids are parallel, one index serving both. A drawn entry with a count of 0 gives an
    // empty result; no second draw is made.
    const int count = keys.Count();
    if (count == 0) return {};
    const size_t k = static_cast<size_t>(Random::Range(0, count));
    return {{"userName", keys.names[k]}, {"socialId", keys.socialIds[k]}};
}

} // namespace bd
