// The new-achievement popups: the window moves aside and the fresh achievements' cards fly into the
// column, one show per achievement; an escape skips the rest of the show and a second one leaves.
#include "map/hud/Gui_ShowNewAchieves.h"
#include "content/AchievementTemplates.h"
#include "content/HudTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "profile/achievements/AchieveWindow.h"
#include "profile/achievements/AchievementManager.h"
#include "screens/gui/AspectKeeper.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// Steps the achievement show with a fixed frame time and checks where the window and its cards
// come to rest. The fixture registers the templates and builds the manager without booting a whole
// game. Open marks the first achievements as fresh before it creates the window, so the show finds
// them when it starts. From then on the tests only step frames, call the escape or skip methods,
// and compare positions with startX and the show's own layout parameters.
constexpr float kFrame = 1.0f / 60;

class ShowNewAchieves : public ::testing::Test {
protected:
    void SetUp() override {
        AchievementTemplates::Register();
        HudTemplates::Register();
        manager = AchievementTemplates::BuildManager("AchivementManager")->GetComponent<AchievementManager>();
        // Open(3) marks the states 0 to 2 by index, so fewer than three would read past the end of
        // the list.
        ASSERT_GE(manager->states.size(), 3u);
    }
    // Returns null when the template or its component is missing, which the tests assert on first.
    // The single frame stepped here starts the window; the slide-in is still running on return.
    Gui_ShowNewAchieves* Open(int fresh) {
        for (int i = 0; i < fresh; ++i)
            manager->states[static_cast<size_t>(i)].isFresh = true;
        GameObject* go = Resources::Instantiate(HudTemplates::kShowNewAchieves);
        window = go ? go->GetComponent<Gui_ShowNewAchieves>() : nullptr;
        Engine::StepFrame(kFrame);
        // Where the slide-in ends: the window centred on the screen.
        const float screen = AspectKeeper::actualNativeSize.x > 0 ? AspectKeeper::actualNativeSize.x
                                                                  : AspectKeeper::kNativeWidth;
        // Half of the free width: a screen of 1000 and a window of 400 give 300. The native width
        // stands in while no actual size has been set.
        startX = window ? (screen - window->windowRect.width) / 2 : 0;
        return window;
    }
    // Frames until the slide-in is over and the show script has begun.
    void RunFor(float seconds) {
        // Steps whole frames, so the time is rounded up: 1.5 seconds take about 90 steps.
        for (float t = 0; t < seconds; t += kFrame)
            Engine::StepFrame(kFrame);
    }
    // Reads through window, so it may only be called after Open has succeeded.
    size_t Cards() const { return window->achievsShowParams.windows.size(); }

    AchievementManager* manager = nullptr;
    Gui_ShowNewAchieves* window = nullptr;
    float startX = 0;
};

TEST_F(ShowNewAchieves, WithoutFreshAchievementsTheWindowStaysAndTheFirstEscapeLeaves) {
    ASSERT_NE(Open(0), nullptr);
    // Three seconds are long enough for a show to have begun if there were anything to show.
    RunFor(3);
    EXPECT_FALSE(window->show_achieves);
    EXPECT_EQ(Cards(), 0u);
    EXPECT_NEAR(window->windowRect.x, startX, 1) << "centred as it came in";
    EXPECT_GT(Gui_WindowBase2::globalSlideInProgress, 0) << "it counts as sliding in while it lives";
    window->OnEscape();
    EXPECT_TRUE(window->skipShow);
    // The slide counter is static and stays above zero while the window lives. Destroying the
    // window and stepping a frame must bring it back to zero, or later windows would still see a
    // slide in progress.
    World::Destroy(window->gameObject());
    Engine::StepFrame(kFrame);
    EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 0);
}

TEST_F(ShowNewAchieves, OneAchievementGivesOneCardAndItsIconStaysWhite) {
    ASSERT_NE(Open(1), nullptr);
    // Samples the show twice: after one second it is running, and five seconds later it has ended
    // with its card in place.
    RunFor(1);
    EXPECT_TRUE(window->show_achieves);
    RunFor(5);
    EXPECT_FALSE(window->show_achieves);
    ASSERT_EQ(Cards(), 1u);
    EXPECT_LT(window->windowRect.x, startX) << "moved aside to the left margin";
    EXPECT_EQ(window->iconColor, Color::White());
    EXPECT_EQ(window->achieveIcon, manager->states[0].parent->icon);
    const AchieveWindow* card = window->achievsShowParams.windows[0].get();
    EXPECT_NEAR(card->pos.x, window->achievsShowParams.centerPos.x, 1e-3);
    // A lone card sits half a spacing above the centre point: with a spacing of 100 its y is the
    // centre's minus 50.
    EXPECT_NEAR(card->pos.y,
                window->achievsShowParams.centerPos.y - window->achievsShowParams.spaceBetweenWindows * 0.5f,
                1e-3);
}

TEST_F(ShowNewAchieves, ASkipDuringTheFirstOfThreeAddsTheOtherCardsAtOnce) {
    ASSERT_NE(Open(3), nullptr);
    // Stops at the first card, within 600 frames or ten seconds, so that the skip lands inside the
    // first of the three shows.
    for (int i = 0; i < 600 && Cards() == 0; ++i)
        Engine::StepFrame(kFrame);
    ASSERT_EQ(Cards(), 1u);
    EXPECT_TRUE(window->show_achieves);
    // True means the skip was accepted. Two frames are then enough for the two remaining cards to
    // be added.
    EXPECT_TRUE(window->ForceShowAchieves());
    Engine::StepFrame(kFrame);
    Engine::StepFrame(kFrame);
    EXPECT_EQ(Cards(), 3u);
    EXPECT_FALSE(window->show_achieves);
    EXPECT_EQ(window->iconColor, Color::White());
    // The cards are in the list at once but still have to travel to their places, so the spacing
    // is measured later.
    RunFor(1.5f);
    // Newest at the top of the list the show reversed; the column is spaced evenly.
    const auto& cards = window->achievsShowParams.windows;
    // Only differences are compared: y grows along the list by exactly one spacing, so cards[0] is
    // the topmost.
    EXPECT_NEAR(cards[1]->pos.y - cards[0]->pos.y, window->achievsShowParams.spaceBetweenWindows, 1e-3);
    EXPECT_NEAR(cards[2]->pos.y - cards[1]->pos.y, window->achievsShowParams.spaceBetweenWindows, 1e-3);
}

} // namespace
} // namespace bd
