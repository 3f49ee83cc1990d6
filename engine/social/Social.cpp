/*
 * Forwards each call to the one installed backend, or answers in its place when there is none,
 * with empty values, false or nothing shown. The backend is the only state and is shared by the
 * whole program, so SetBackend has to run before calls that need real services.
 */
#include "engine/social/Social.h"

#include <sstream>
#include <utility>

namespace bd {

namespace {

// Created on first use, so a backend can be set even while other globals are being constructed.
std::unique_ptr<SocialBackend>& Installed() {
    static std::unique_ptr<SocialBackend> backend;
    return backend;
}

} // namespace

std::string SocialAchievement::ToString() const {
    std::ostringstream out;
    // The stream prints six significant digits: 33.333333 becomes 33.3333.
    out << "id=" << id << ";percentCompleted=" << percentCompleted;
    return out.str();
}

void Social::SetBackend(std::unique_ptr<SocialBackend> backend) {
    // The previous backend is destroyed here, so a pointer got from Backend earlier must not be
    // used afterwards.
    Installed() = std::move(backend);
}

SocialBackend* Social::Backend() {
    return Installed().get();
}

bool Social::Authenticated() {
    return Backend() && Backend()->Authenticated();
}

SocialUser Social::LocalUser() {
    return Backend() ? Backend()->LocalUser() : SocialUser{};
}

std::vector<SocialUser> Social::Friends() {
    return Backend() ? Backend()->Friends() : std::vector<SocialUser>{};
}

void Social::Authenticate(Done done) {
    // With no backend, done runs before this returns. An empty done is skipped, because calling an
    // empty std::function throws.
    if (Backend())
        Backend()->Authenticate(std::move(done));
    else if (done)
        done(false);
}

void Social::LoadFriends(Done done) {
    if (Backend())
        Backend()->LoadFriends(std::move(done));
    else if (done)
        done(false);
}

void Social::LoadAchievements(std::function<void(const std::vector<SocialAchievement>&)> done) {
    // Without a backend the list is empty, which the callback cannot tell from a player with no
    // achievements.
    if (Backend())
        Backend()->LoadAchievements(std::move(done));
    else if (done)
        done({});
}

void Social::LoadAchievementDescriptions(
    std::function<void(const std::vector<SocialAchievementDescription>&)> done) {
    if (Backend())
        Backend()->LoadAchievementDescriptions(std::move(done));
    else if (done)
        done({});
}

void Social::ReportProgress(const std::string& achievementId, double progress, Done done) {
    if (Backend())
        Backend()->ReportProgress(achievementId, progress, std::move(done));
    else if (done)
        done(false);
}

void Social::ReportScore(long long score, const std::string& leaderboardId, Done done) {
    if (Backend())
        Backend()->ReportScore(score, leaderboardId, std::move(done));
    else if (done)
        done(false);
}

void Social::ShowAchievementsUI() {
    if (Backend()) Backend()->ShowAchievementsUI();
}

void Social::ShowLeaderboardUI() {
    if (Backend()) Backend()->ShowLeaderboardUI();
}

} // namespace bd
