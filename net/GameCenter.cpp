/*
 * Signs the player in through Social, logs what comes back, and sends achievement progress and
 * scores from a column of buttons. Start asks for authentication; a successful answer sets off
 * three loads whose results go to the log and nowhere else. A press travels from OnGUI through
 * Press to the report and show methods, which stop when nobody is signed in. Callbacks that return
 * to the component hold a Ref and test it when the answer arrives, so an answer that outlives the
 * component is dropped.
 */
#include "net/GameCenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"

#include <sstream>

namespace bd {

namespace {

std::string Bool(bool value) {
    return value ? "True" : "False";
}

// Uses the stream's default format, up to six significant digits without trailing zeros: 100
// becomes "100" and 12.5 stays "12.5", where std::to_string would give "100.000000".
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Joins the items' ToString() texts with ", " inside brackets: two items a and b give "[a, b]", an
// empty vector gives "[]".
template <class T> std::string List(const std::vector<T>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? ", " : "") + items[i].ToString();
    return out + "]";
}

} // namespace

// The friend and achievement loads hang on the answer to this request, so a player who is already
// signed in causes neither a request nor the loads.
void GameCenter::Start() {
    Log::Info("Start game services authentication", this);
    if (!Social::Authenticated()) {
        Ref<GameCenter> self(this);
        Social::Authenticate([self](bool success) {
            if (GameCenter* gc = self.get()) gc->ProcessAuthentication(success);
        });
    }
}

bool GameCenter::IsUserAuthenticated() const {
    const bool signedIn = Social::Authenticated();
    if (!signedIn) Log::Info("User not Authenticated", this);
    return signedIn;
}

// The local user is read after the success check, since it is the sign-in that supplies it. The
// three loads do not wait for one another, so their handlers must not count on an order.
void GameCenter::ProcessAuthentication(bool success) {
    Log::Info("*** HandleAuthenticated: success = " + Bool(success), this);
    if (!success) return;
    const SocialUser user = Social::LocalUser();
    Log::Info("userName=" + user.userName + ";id=" + user.id, this);
    Ref<GameCenter> self(this);
    Social::LoadFriends([self](bool ok) {
        if (GameCenter* gc = self.get()) gc->HandleFriendsLoaded(ok);
    });
    Social::LoadAchievements([self](const std::vector<SocialAchievement>& list) {
        if (GameCenter* gc = self.get()) gc->HandleAchievementsLoaded(list);
    });
    Social::LoadAchievementDescriptions([self](const std::vector<SocialAchievementDescription>& list) {
        if (GameCenter* gc = self.get()) gc->HandleAchievementDescriptionsLoaded(list);
    });
}

// The callback brings just a flag; the friends themselves are read from Social. The loop does not
// depend on the flag, so after a failure it logs whatever that list holds.
void GameCenter::HandleFriendsLoaded(bool success) {
    Log::Info("*** HandleFriendsLoaded: success = " + Bool(success), this);
    for (const SocialUser& f : Social::Friends())
        Log::Info("*   friend = " + f.ToString(), this);
}

void GameCenter::HandleAchievementsLoaded(const std::vector<SocialAchievement>& achievements) {
    Log::Info("*** HandleAchievementsLoaded achievements=" + List(achievements), this);
    for (const SocialAchievement& a : achievements)
        Log::Info("*   achievement = " + a.ToString(), this);
}

void GameCenter::HandleAchievementDescriptionsLoaded(
    const std::vector<SocialAchievementDescription>& descriptions) {
    Log::Info("*** HandleAchievementDescriptionsLoaded achievementDescriptions=" + List(descriptions), this);
    for (const SocialAchievementDescription& d : descriptions)
        Log::Info("*   achievementDescription = " + d.ToString(), this);
}

void GameCenter::HandleProgressReported(bool success) {
    Log::Info("*** HandleProgressReported: success = " + Bool(success), this);
}

void GameCenter::HandleScoreReported(bool success) {
    Log::Info("*** HandleScoreReported: success = " + Bool(success), this);
}

// The attempt is logged before the sign-in check, so the log shows it even when nothing is sent.
// Progress is a percentage, with 100 for complete.
void GameCenter::ReportProgress(const std::string& achievementId, double progress) {
    Log::Info("*** ReportProgress: achievementId = " + achievementId + ";progress=" + Number(progress), this);
    if (!IsUserAuthenticated()) return;
    Ref<GameCenter> self(this);
    Social::ReportProgress(achievementId, progress, [self](bool ok) {
        if (GameCenter* gc = self.get()) gc->HandleProgressReported(ok);
    });
}

void GameCenter::ReportScore(const std::string& leaderboardId, int64_t score) {
    Log::Info("*** ReportScore: leaderboardId = " + leaderboardId + ";score=" + std::to_string(score), this);
    if (!IsUserAuthenticated()) return;
    Ref<GameCenter> self(this);
    // Social takes the score first and the board second, the reverse of this method's own
    // parameters.
    Social::ReportScore(score, leaderboardId, [self](bool ok) {
        if (GameCenter* gc = self.get()) gc->HandleScoreReported(ok);
    });
}

void GameCenter::ShowAchievements() {
    if (IsUserAuthenticated()) Social::ShowAchievementsUI();
}

void GameCenter::ShowLeaderboard() {
    if (IsUserAuthenticated()) Social::ShowLeaderboardUI();
}

// The comparison is exact, so the wrap needs a value that lands on 100: 90 gives 100, and 100
// gives 0. Start from a multiple of ten no greater than 100.
double GameCenter::NextProgress(double progress) {
    return progress == 100 ? 0 : progress + 10;
}

// Sends the present value and then steps it, so the first press sends what the editor set. The
// caller's field is changed through the reference whether or not the report goes out.
void GameCenter::ReportAch(const char* id, double& progress) {
    ReportProgress(id, progress);
    progress = NextProgress(progress);
}

// The case numbers follow the order of kButtons, so a caption that is added or moved needs the
// same change here, and kButtonCount must match. An index outside the cases does nothing.
void GameCenter::Press(int index) {
    switch (index) {
    case 0:
        return ReportAch("A0001", ach1);
    case 1:
        return ReportAch("A0002", ach2);
    case 2:
        return ReportAch("A0003", ach3);
    case 3:
        return ShowAchievements();
    case 4:
        // Sent before the increase: with the default, the first press reports 1000 and the second
        // 1500.
        ReportScore("L01", score1);
        score1 += 500;
        return;
    case 5:
        ReportScore("L02", score2);
        score2 += 100;
        return;
    case 6:
        return ShowLeaderboard();
    case 7: {
        const SocialAchievement ach = Social::CreateAchievement();
        Log::Info("ach=" + ach.ToString(), this);
        return;
    }
    case 8: {
        SocialAchievement ach = Social::CreateAchievement();
        ach.id = "TestId";
        ach.percentCompleted = 100;
        Log::Info("ach=" + ach.ToString(), this);
        // Calls Social directly, so the sign-in check and HandleProgressReported take no part. The
        // callback touches no member and therefore needs no Ref.
        Social::ReportProgress(ach.id, ach.percentCompleted,
                               [](bool ok) { Log::Info("ReportProgress result=" + Bool(ok)); });
        return;
    }
    default:
        return;
    }
}

void GameCenter::OnGUI() {
    GUI::BeginGroup(position);
    for (int i = 0; i < kButtonCount; ++i) {
        // Positions are relative to the group. With the default height 50 and gap 10, the buttons
        // start at y 10, 70, 130 and so on, and the ninth ends at 540.
        const Rect r(buttonGap, buttonGap + i * (buttonHeight + buttonGap), buttonWidth, buttonHeight);
        if (GUI::Button(r, GUIContent(kButtons[i]))) Press(i);
    }
    GUI::EndGroup();
}

// Destroys the whole game object, so other components placed on it go as well.
void GS_Manager::Start() {
    World::Destroy(gameObject());
}

} // namespace bd
