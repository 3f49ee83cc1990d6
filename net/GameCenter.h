#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/social/Social.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bd {

// Signs the local player in to the platform's game services when started, logs what the services
// answer, and draws a test panel of buttons that report achievements and scores.
class GameCenter final : public Component {
    BD_TYPE(GameCenter, Component)

public:
    // Captions of the test panel's buttons, top to bottom.
    static constexpr const char* kButtons[] = {"Ach 1",
                                               "Ach 2",
                                               "Ach 3",
                                               "Show Achievements",
                                               "Score 1",
                                               "Score 2",
                                               "Show Leaderboard",
                                               "CreateAchievement",
                                               "CreateAchievement"};
    static constexpr int kButtonCount = 9;

    // --- Set in the editor
    // The test panel's area.
    Rect position{};
    // Progress sent with the next press of each achievement button, and scores of the score buttons.
    double ach1 = 0;
    double ach2 = 0;
    double ach3 = 0;
    int64_t score1 = 1000;
    int64_t score2 = 200;
    float buttonWidth = 150;
    float buttonHeight = 50;
    float buttonGap = 10;

    // The local player is signed in; logs "User not Authenticated" when not.
    bool IsUserAuthenticated() const;
    void ReportProgress(const std::string& achievementId, double progress);
    void ReportScore(const std::string& leaderboardId, int64_t score);
    void ShowAchievements();
    void ShowLeaderboard();
    // The action of the test panel's button `index` (0 to 8).
    void Press(int index);

    // --- Answers of the services
    void ProcessAuthentication(bool success);
    void HandleFriendsLoaded(bool success);
    void HandleAchievementsLoaded(const std::vector<SocialAchievement>& achievements);
    void HandleAchievementDescriptionsLoaded(const std::vector<SocialAchievementDescription>& descriptions);
    void HandleProgressReported(bool success);
    void HandleScoreReported(bool success);

protected:
    void Start() override;
    void OnGUI() override;

private:
    // The next progress of an achievement button: 0 after 100, else 10 more.
    static double NextProgress(double progress);
    void ReportAch(const char* id, double& progress);
};

// The game-services manager of a scene: removes itself when started.
class GS_Manager final : public Component {
    BD_TYPE(GS_Manager, Component)

public:
    // The services' application id and key: settings of the scene, empty unless set; nothing reads them.
    std::string applicationId;
    std::string applicationKey;

protected:
    void Start() override;
    void OnApplicationQuit() override {}
};

} // namespace bd
