#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bd {

// A player of the platform's game services.
struct SocialUser {
    std::string userName;
    std::string id;
    // "userName (id)".
    std::string ToString() const { return userName + " (" + id + ")"; }
};

// An achievement's progress, and an achievement's description.
struct SocialAchievement {
    std::string id;
    double percentCompleted = 0;
    // "id=…;percentCompleted=…".
    std::string ToString() const;
};

struct SocialAchievementDescription {
    std::string id;
    std::string title;
    // "id=…;title=…".
    std::string ToString() const { return "id=" + id + ";title=" + title; }
};

// The platform's game services: sign-in, friends, achievements and leaderboards. Backends answer
// through the callbacks, on the main thread.
class SocialBackend {
public:
    using Done = std::function<void(bool success)>;
    virtual ~SocialBackend() = default;

    virtual bool Authenticated() const = 0;
    virtual SocialUser LocalUser() const = 0;
    virtual std::vector<SocialUser> Friends() const = 0;
    virtual void Authenticate(Done done) = 0;
    virtual void LoadFriends(Done done) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<SocialAchievement>&)> done) = 0;
    virtual void LoadAchievementDescriptions(
        std::function<void(const std::vector<SocialAchievementDescription>&)> done) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, Done done) = 0;
    virtual void ReportScore(long long score, const std::string& leaderboardId, Done done) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

// The game's entry to the game services. Without a backend there are none: nobody is signed in, a
// sign-in and every report answer false, loads answer nothing and the views do not open.
class Social final {
public:
    Social() = delete;
    using Done = SocialBackend::Done;

    // Installs the backend (none: no services).
    static void SetBackend(std::unique_ptr<SocialBackend> backend);
    static SocialBackend* Backend();

    static bool Authenticated();
    static SocialUser LocalUser();
    static std::vector<SocialUser> Friends();
    static void Authenticate(Done done);
    static void LoadFriends(Done done);
    static void LoadAchievements(std::function<void(const std::vector<SocialAchievement>&)> done);
    static void
    LoadAchievementDescriptions(std::function<void(const std::vector<SocialAchievementDescription>&)> done);
    static void ReportProgress(const std::string& achievementId, double progress, Done done);
    static void ReportScore(long long score, const std::string& leaderboardId, Done done);
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
    // A new achievement record of no id and no progress.
    static SocialAchievement CreateAchievement() { return {}; }
};

} // namespace bd
