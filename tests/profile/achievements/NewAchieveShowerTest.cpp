/*
 * Checks the plates that pop up when achievements are completed: they queue behind one another,
 * slide up, stay and slide away. Events sent through the achievement manager reach the shower,
 * which shows one plate as current_wnd and keeps the rest hidden in window_list. The fixture sets
 * short times and steps one frame, because the shower must have started before it hears an event.
 * Further tests cover the premium edition, dropping the queue and the template the plates are made
 * from.
 */
#include "profile/achievements/NewAchieveShower.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "tests/profile/achievements/AchievementWindowsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

using namespace achtest;

class NewAchieveShowerTest : public AchievementWindowsTest {
protected:
    void SetUp() override {
        AchievementWindowsTest::SetUp();
        MakeManager(3);
        shower = MakeShower();
        shower->showTime = 0.2f;
        shower->stayTime = 0.3f;
        shower->hideTime = 0.1f;
        shower->showDelta = {220, -100};
        Engine::StepFrame(); // the shower starts and listens
    }
    // Completes the three achievements in one frame.
    void CompleteAll() {
        for (int i = 0; i < 3; ++i)
            AchievementManager::Send(Achieve::EVENT::PLAYER_FIRE, i);
    }
    // Gives the name on the current plate, or an empty string when no plate is up, so that a gap
    // shows in the record like any other state.
    std::string OnScreen() const {
        const AchieveWindow* w = shower->current_wnd.get();
        return w ? w->achieve_name : "";
    }

    NewAchieveShower* shower = nullptr;
};

TEST_F(NewAchieveShowerTest, PlatesCompletedTogetherShowOneAfterAnother) {
    CompleteAll();
    EXPECT_EQ(OnScreen(), "A0_NAME");
    // The first plate goes straight to the screen; the other two of the three wait.
    EXPECT_EQ(shower->window_list.size(), 2u);
    for (const auto& queued : shower->window_list)
        EXPECT_FALSE(queued->gameObject()->activeSelf()) << "queued plates are hidden";
    // Record how long each plate stays on screen.
    std::vector<std::pair<std::string, float>> shown;
    float bottom = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const std::string now = OnScreen();
        // A new entry begins whenever the name changes, and time is added to the last entry, so
        // each entry is one unbroken stretch on screen.
        if (shown.empty() || shown.back().first != now) shown.push_back({now, 0});
        shown.back().second += Time::unscaledDeltaTime;
        Engine::StepFrame();
        // The name was read before the step, so the second check makes sure a plate is still up
        // before its offset counts. The offset falls from 0 towards -100, hence the minimum.
        if (now == "A0_NAME" && shower->current_wnd) bottom = std::min(bottom, shower->offsetPos.y);
    }
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0].first, "A0_NAME");
    EXPECT_EQ(shown[1].first, "A1_NAME");
    EXPECT_EQ(shown[2].first, "A2_NAME");
    EXPECT_EQ(shown[3].first, "");
    // Showing, staying and hiding add up to 0.6 seconds for a plate; the tolerance allows for
    // whole frames.
    const float each = 0.2f + 0.3f + 0.1f;
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(shown[i].second, each, 0.05f) << shown[i].first;
    EXPECT_NEAR(bottom, -100, 0.5f) << "the plate rose by the slide distance";
    // Drawn at the bottom right: the right edge 220 units in from the screen's, while it stays up.
    CompleteAll();
    // Achievements already obtained bring up no second plate, so the manager has to be reset
    // before they can be shown again.
    EXPECT_EQ(OnScreen(), "");
    manager->ResetAll();
    CompleteAll();
    // Stops while the first plate is fully up, past its rise and before it starts to hide, so its
    // corner is at (1024 - 220, 768 - 100) = (804, 668).
    for (int frame = 0; frame < 15; ++frame)
        Engine::StepFrame();
    const auto plates = Drawn("plate");
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_NEAR(plates[0].rect.x, 1024 - 220, 0.5f);
    EXPECT_NEAR(plates[0].rect.y, 768 - 100, 0.5f);
}

TEST_F(NewAchieveShowerTest, PremiumEditionShowsNone) {
    PremiumManager::premiumVersionForTests = true;
    CompleteAll();
    EXPECT_EQ(OnScreen(), "");
    EXPECT_TRUE(shower->window_list.empty());
    // Only the plate is held back; the achievement itself is still recorded.
    EXPECT_TRUE(manager->states[2].obtained);
}

TEST_F(NewAchieveShowerTest, StopShowDropsTheQueueAndThePlateOnScreen) {
    CompleteAll();
    // Handles to all three plates are copied before the stop, since the shower lets go of its own.
    std::vector<Ref<AchieveWindow>> plates = shower->window_list;
    plates.push_back(shower->current_wnd);
    shower->StopShow();
    EXPECT_EQ(OnScreen(), "");
    EXPECT_TRUE(shower->window_list.empty());
    Engine::StepFrame();
    for (const auto& p : plates)
        EXPECT_FALSE(p.alive());
    // Runs on for longer than a plate's whole 0.6 seconds, in case a routine left behind would
    // still bring one up.
    for (int frame = 0; frame < 60; ++frame)
        Engine::StepFrame();
    EXPECT_TRUE(Drawn("plate").empty());
    EXPECT_EQ(OnScreen(), "");
}

TEST_F(NewAchieveShowerTest, PlatesComeFromTheShowersTemplate) {
    AchieveWindow* w = NewAchieveShower::CreateAchieveWindow(*owned[1]);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->achieve_name, "A1_NAME") << "the key itself without a language table";
    EXPECT_EQ(w->desc, "A1_DESC");
    EXPECT_EQ(w->icon, owned[1]->icon);
    EXPECT_EQ(w->GetWidth(), 200);
    // Creation is static but needs a living shower for its template; once the shower is destroyed
    // and a frame has passed, it returns null.
    World::Destroy(shower->gameObject());
    Engine::StepFrame();
    EXPECT_EQ(NewAchieveShower::CreateAchieveWindow(*owned[1]), nullptr);
}

} // namespace
} // namespace bd
