#pragma once

#include "net/Letter.h"
#include "profile/FileTime.h"
#include "profile/PushData.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bd {

// What a remote push message asks for.
enum class REMOTE_PUSH_TYPES : int32_t { TEXT = 0, GIFT_GOLD = 1, GIFT_CRYSTALL = 2 };

// A colour of the notification service, 0 to 255 a channel.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// The channel the reminders are filed under.
struct NotificationChannel {
    std::string id, name, description;
    Rgba lightColor;
    bool lights = false;
    std::string sound;
    int importance = 0;
    bool vibration = false;
    std::vector<int64_t> vibrationPattern;
};

// One scheduled reminder.
struct LocalNotification {
    int id = 0;
    std::string title, message, intent;
    int64_t delayMs = 0;
    Rgba backgroundColor;
    bool sound = false, vibrate = false, lights = false;
    std::string bigIcon, soundName, channel;
};

// There is no local-notification service on this platform: the channel and the reminders are kept here
// for whoever reads them, and nothing is shown.
struct NotificationRecord {
    std::vector<NotificationChannel> channels;
    // By id; a new schedule replaces the reminders of the same ids.
    std::map<int, LocalNotification> notifications;
};

// The game's reminders, stored pushes and remote push messages, and the device's push token. Made on
// first use; lives for the run. Main thread, except SendPushTokenSrv.
class PushManager final {
public:
    static PushManager& instance();

    // Applies the due stored pushes, then schedules the five reminders.
    void PrepareNotifications();
    void ProcessNotifications();
    void ProcessPush(const PushData& push);
    void ProcessRemotePush(REMOTE_PUSH_TYPES type, int32_t value);
    void AddLetter(const Letter& letter);
    // Asks the map to rebuild while it is up.
    void RestartLevel();
    void ClearNotifications();
    // "TYPE:value": a member name (or its number) and a decimal 32-bit value; anything else is ignored.
    void OnRemoteData(const std::string& typeAndValue);
    void SendPushToken(const std::string& deviceToken);
    void SendPushTokenSrv();
    // A friend for a notification text: "userName" and "socialId", or empty.
    std::map<std::string, std::string> PrepareName() const;
    // Milliseconds from now until a reminder `hours` ahead may fire.
    static int64_t preparePushTimer(int hours);
    // The same on a wall-clock time: a fire hour of 21 to 23 moves to 10 the next day, 0 to 9 to 10 that
    // day, keeping the minutes.
    static int64_t FireDelayMs(int hours, std::chrono::sys_seconds localNow);
    // "(0)" becomes U+1F631 and "(1)" U+2764 U+FE0F.
    static std::string changeNumberToEmoji(const std::string& localString);

    // No effect on this platform.
    void RegisterNotification() {}
    void RegisterForLocalNotification() {}
    void CheckRemoteNotification() {}
    void ProcessRemoteNotification() {}
    void PrepareNotification(Timestamp, const std::string&, int, const std::string&, const std::string&,
                             int) {}
    // The launch intent: none here.
    void getIntent() { lastIntent = ""; }

    bool wasAddedLetter = false;
    bool tokenSent = false;
    std::string deviceToken;
    static inline std::string lastIntent = "-1";
    static inline std::string LastPushString;
    static inline NotificationRecord record;
    // The token waiting to be handed to the game server.
    std::string tokenForServer;

private:
    PushManager() = default;
};

} // namespace bd
