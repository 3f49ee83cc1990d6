// Video adverts with neither the desktop build nor the premium edition switching them off: the offer's
// period and try count, the provider's results, the map's prize offer and the video confirmation.
#include "profile/BannersManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"
#include "level/StarsDB.h"
#include "net/Internet.h"
#include "profile/AnalyticManager.h"
#include "profile/BONUS.h"
#include "profile/GUI_AskVideoBanner.h"
#include "profile/Gui_ShowVideoConfirm.h"
#include "profile/PrizeFlyUp.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bd {
namespace {

using Service = ShopDB::SERVICE_INDEXES;
using std::chrono::minutes;

// Boots the whole game once per test and then overrides the globals that decide about adverts:
// build kind, premium edition, internet, shop parameters and clock. What it overrides is put back
// or cleared in TearDown, since these values are shared by the whole process.
class BannersManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingInputBackend>();
        // The input system takes ownership in the next step; this plain pointer stays usable until
        // TearDown removes the backend.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        // The manager and the profile exist only after the boot, so these pointers are taken here
        // and not earlier.
        gm = GameManager::instance.get();
        p = Profile::current.get();
        ASSERT_NE(p, nullptr);
        ASSERT_NE(gm->buildData.get(), nullptr);
        standalone = gm->buildData->standalone;
        gm->buildData->standalone = false;
        PremiumManager::premiumVersionForTests = false;
        Internet::inetExist = true;
        // The whole array is copied, because the tests overwrite single entries through
        // SetService.
        savedParams = ShopDB::intParamsArray;
        savedRegion = ShopDB::curRegion;
        now = FileTime::Now();
        // Game time stands still at the member's value; a test moves it by assigning to now.
        GameManager::clock = [this] { return now; };
        AnalyticManager::sink = [this](const std::string& name, const std::string& params) {
            events.emplace_back(name, params);
        };
        // Must follow the switch away from the desktop build, which has no video available even
        // when one is offered.
        BannersManager::OnVideoOffers(true);
    }
    void TearDown() override {
        // The handlers may capture locals of a finished test, so they are dropped before anything
        // else.
        BannersManager::videoFinished = nullptr;
        BannersManager::videoSkip = nullptr;
        BannersManager::videoAvailable = false;
        gm->buildData->standalone = standalone;
        // Dropping the override lets the premium check find its own answer again.
        PremiumManager::premiumVersionForTests.reset();
        Internet::inetExist = false;
        ShopDB::intParamsArray = savedParams;
        ShopDB::curRegion = savedRegion;
        GameManager::clock = nullptr;
        AnalyticManager::sink = nullptr;
        Input::SetBackend(nullptr);
    }

    static void SetService(Service s, int value) { ShopDB::intParamsArray[static_cast<size_t>(s)] = value; }
    static void Frame() { Engine::StepFrame(1.0f / 60); }
    // Looks for an exact pair anywhere in the list, so other events sent meanwhile do not matter.
    bool HasEvent(const std::string& name, const std::string& params) const {
        for (const auto& e : events)
            if (e.first == name && e.second == params) return true;
        return false;
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    GameManager* gm = nullptr;
    Profile* p = nullptr;
    bool standalone = false;
    std::vector<int32_t> savedParams;
    int savedRegion = 0;
    Timestamp now;
    std::vector<std::pair<std::string, std::string>> events;
};

// Three videos are allowed per period of 60 minutes; the count and the stored time in the profile
// decide together.
TEST_F(BannersManagerTest, TheFourthVideoWithinThePeriodIsRefusedUntilThePeriodHasPassed) {
    SetService(Service::VIDEO_TRY_COUNT, 3);
    SetService(Service::VIDEO_BANNER_TIME, 60);
    ShopDB::curRegion = 0;
    p->isCowboy = false;
    // The stored time lies two periods back, so the old count of 5 must not refuse the first
    // video, and the count starts again at 1 instead of going on to 6.
    p->videoBannerTimer = now - minutes(120);
    p->videoCounter = 5;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(BannersManager::IsCanShowVideo(false));
        BannersManager::OnVideoShowComplete("video");
        EXPECT_EQ(p->videoCounter, i);
        now += minutes(10);
    }
    EXPECT_TRUE(HasEvent("ShowVideoBanner" + Profile::GetSplitGroup(), "BannerType=video"));
    const Timestamp third = p->videoBannerTimer;
    // One minute short of the period both forms of the question are refused. The limit itself
    // counts as passed: 60 minutes are enough.
    now = third + minutes(59);
    EXPECT_FALSE(BannersManager::IsCanShowVideo(false));
    EXPECT_FALSE(BannersManager::IsCanShowVideo(true));
    // The timer may be skipped in region group 2 and for the holdings segment.
    ShopDB::curRegion = 2;
    // The argument only asks to skip the timer. The region or the segment must allow it as well,
    // and without the argument the refusal stands even in region 2.
    EXPECT_TRUE(BannersManager::IsCanShowVideo(true));
    EXPECT_FALSE(BannersManager::IsCanShowVideo(false));
    ShopDB::curRegion = 0;
    p->isCowboy = true;
    EXPECT_TRUE(BannersManager::IsCanShowVideo(true));
    p->isCowboy = false;
    now = third + minutes(60);
    EXPECT_TRUE(BannersManager::IsCanShowVideo(false));
    BannersManager::OnVideoShowComplete("video");
    // The first video of a new period sets the count to 1, not 4.
    EXPECT_EQ(p->videoCounter, 1);
    // The exchange checks that a save was asked for and withdraws the request at the same time.
    EXPECT_TRUE(gm->forceSaveProfile.exchange(false));
    // Without internet, or without a video ready, nothing is offered.
    Internet::inetExist = false;
    EXPECT_FALSE(BannersManager::IsCanShowVideo(true));
    Internet::inetExist = true;
    BannersManager::OnVideoOffers(false);
    EXPECT_FALSE(BannersManager::IsCanShowVideo(true));
}

TEST_F(BannersManagerTest, EachVideoEndsInOneHandlerOnce) {
    int finished = 0, skipped = 0;
    std::string type;
    // Both handlers write to locals of this test by reference, so they must not be called after it
    // ends.
    auto play = [&] {
        BannersManager::PlayAVideo(
            [&](const std::string& bannerType) {
                ++finished;
                type = bannerType;
            },
            [&] { ++skipped; });
    };
    play();
    BannersManager::OnVideoResult("CLOSE_ABORTED");
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(BannersManager::videoAvailable);
    // The first result used up both handlers, so a later result or error finds nobody to call.
    BannersManager::OnVideoResult("CLOSE_FINISHED");
    BannersManager::OnVideoError("late");
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(finished, 0);

    play();
    BannersManager::OnVideoResult("CLOSE_FINISHED");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(type, "video");
    BannersManager::OnVideoResult("CLOSE_FINISHED");
    BannersManager::OnVideoError("late");
    EXPECT_EQ(finished, 1);
    // The one skip comes from the first video; the finished one adds none.
    EXPECT_EQ(skipped, 0 + 1);

    // The desktop build starts no video and has none available.
    gm->buildData->standalone = true;
    BannersManager::OnVideoOffers(true);
    EXPECT_FALSE(BannersManager::IsVideoAvailable());
    // On the desktop build the handlers are not taken up, so the result that follows leaves the
    // count at 1.
    play();
    BannersManager::OnVideoResult("CLOSE_FINISHED");
    EXPECT_EQ(finished, 1);
}

TEST_F(BannersManagerTest, ThePrizeOfferFollowsTheCurrentLevel) {
    StarsDB* stars = gm->starsDB.get();
    ASSERT_NE(stars, nullptr);
    ASSERT_TRUE(stars->IsStarsPresented(12));
    // A reference into the loaded database, not a copy: the reward is changed in place and has to
    // be restored at the end.
    StarsDB::LevelStars& entry = stars->db[12];
    const int savedReward = entry.reward3Stars;
    GUI_AskVideoBanner::level = 12;
    struct Case {
        int curLevel;
        int reward;
        GUI_AskVideoBanner::PrizeType type;
        int count;
    };
    using Prize = GUI_AskVideoBanner::PrizeType;
    // Crystals are a tenth of the three-star reward, rounded down: 95 gives 9, 20 gives 2 and 9
    // gives 0. Level 39 still gets crystals; from 40 to 43 it is one shield, whatever the reward.
    const std::vector<Case> cases = {
        {30, 95, Prize::CRYSTALLS, 9},    {39, 20, Prize::CRYSTALLS, 2}, {40, 95, Prize::BONUS_SHIELD, 1},
        {43, 95, Prize::BONUS_SHIELD, 1}, {30, 9, Prize::CRYSTALLS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.curLevel) + " / " + std::to_string(c.reward));
        p->cur_level = c.curLevel;
        entry.reward3Stars = c.reward;
        // The window may be destroyed during the next frame, so it is held by a reference that can
        // still be asked whether it is alive.
        Ref<GUI_AskVideoBanner> window(GUI_AskVideoBanner::ShowWindow());
        ASSERT_TRUE(window.alive());
        Frame();
        if (c.count == 0) {
            // Nothing to give: closed at once.
            EXPECT_FALSE(window.alive());
        } else {
            ASSERT_TRUE(window.alive());
            EXPECT_EQ(window->prizeType, c.type);
            EXPECT_EQ(window->prizeCount, c.count);
            EXPECT_EQ(window->prizeCountLabel.text, "+" + std::to_string(c.count));
            window->OnEscape();
        }
        // The closing window's state has to leave the stack before the next case opens another.
        ASSERT_TRUE(GameRun::RunUntil([] { return !States::root.IsInStack(&States::wait_go); }, 1));
    }
    // Above level 43: a shield or a life.
    p->cur_level = 60;
    bool shield = false, life = false;
    // Which of the two prizes comes up varies between windows, so the loop opens them until both
    // were seen. With even odds, missing one in 40 tries has a chance of about two in 2 to the
    // power of 40.
    for (int i = 0; i < 40 && !(shield && life); ++i) {
        GUI_AskVideoBanner* window = GUI_AskVideoBanner::ShowWindow();
        ASSERT_NE(window, nullptr);
        Frame();
        EXPECT_EQ(window->prizeCount, 1);
        shield |= window->prizeType == Prize::BONUS_SHIELD;
        life |= window->prizeType == Prize::BONUS_LIFE;
        EXPECT_NE(window->prizeType, Prize::CRYSTALLS);
        window->OnEscape();
        ASSERT_TRUE(GameRun::RunUntil([] { return !States::root.IsInStack(&States::wait_go); }, 1));
    }
    EXPECT_TRUE(shield);
    EXPECT_TRUE(life);
    entry.reward3Stars = savedReward;
}

TEST_F(BannersManagerTest, AWatchedVideoGrantsThePrizeWithItsFlyUp) {
    StarsDB::LevelStars& entry = gm->starsDB->db[12];
    const int savedReward = entry.reward3Stars;
    // A reward of 70 makes 7 crystals, so the 5 owned become 12 and the label reads +7.
    entry.reward3Stars = 70;
    GUI_AskVideoBanner::level = 12;
    p->cur_level = 20;
    p->crystals = 5;
    GUI_AskVideoBanner* window = GUI_AskVideoBanner::ShowWindow();
    ASSERT_NE(window, nullptr);
    Frame();
    // The handler is called directly; no video is played in this test.
    window->OnVideoFinished("video");
    EXPECT_EQ(p->crystals, 12);
    // The event names the level of the offer, 12, and not the player's level 20.
    EXPECT_TRUE(HasEvent("ShowVideoFromMap", "Level=" + AnalyticManager::LevelText(12) + ",Group=" +
                                                 std::to_string(p->splitGroup) + ",BannerType=video"));
    EXPECT_TRUE(gm->forceSaveProfile.exchange(false));
    // Asked before another frame runs, while the window is marked for destruction but can still be
    // reached.
    EXPECT_TRUE(window->gameObject()->IsDestroying());
    // The label is an object of its own, so it goes on after the window is closed.
    PrizeFlyUp* flyUp = World::FindObjectOfType<PrizeFlyUp>();
    ASSERT_NE(flyUp, nullptr);
    EXPECT_EQ(flyUp->text, "+7");
    // It rises and goes by itself.
    EXPECT_TRUE(GameRun::RunUntil([] { return World::FindObjectOfType<PrizeFlyUp>() == nullptr; }, 3));

    // The shield, from level 40; a skipped video grants nothing.
    p->cur_level = 41;
    // The booted profile may already own shields, so the checks compare with this count and not
    // with fixed numbers.
    const int shields = p->GetBonuses(static_cast<int>(BONUS::SHIELD));
    window = GUI_AskVideoBanner::ShowWindow();
    ASSERT_NE(window, nullptr);
    Frame();
    window->OnVideoSkipped();
    EXPECT_EQ(p->GetBonuses(static_cast<int>(BONUS::SHIELD)), shields);
    // The skipped window must be gone before the second offer opens.
    ASSERT_TRUE(GameRun::RunUntil([] { return !States::root.IsInStack(&States::wait_go); }, 1));
    window = GUI_AskVideoBanner::ShowWindow();
    ASSERT_NE(window, nullptr);
    Frame();
    window->OnVideoFinished("video");
    EXPECT_EQ(p->GetBonuses(static_cast<int>(BONUS::SHIELD)), shields + 1);
    entry.reward3Stars = savedReward;
}

TEST_F(BannersManagerTest, EscapeOnTheConfirmationLeavesTheAnswerFalse) {
    struct Case {
        KeyCode key;
        bool answer;
    };
    for (const Case& c : {Case{KeyCode::Escape, false}, Case{KeyCode::Return, true}}) {
        // The answer starts as the opposite of what is expected. For Escape it is true, and
        // creating the window must reset it; for Return only the key can turn it to true.
        Gui_ShowVideoConfirm::lastAnswer = !c.answer;
        Gui_ShowVideoConfirm* window = Gui_ShowVideoConfirm::CreateConfirmState();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(Gui_ShowVideoConfirm::lastAnswer);
        // The window gets one frame before the key arrives, and the key is then held for a whole
        // frame so that the update can see it.
        Frame();
        input->KeyDown(c.key);
        Frame();
        // Released so that the key is not still down in the next case.
        input->KeyUp(c.key);
        EXPECT_EQ(Gui_ShowVideoConfirm::lastAnswer, c.answer);
        ASSERT_TRUE(GameRun::RunUntil([] { return !States::root.IsInStack(&States::wait_go); }, 1));
    }
}

} // namespace
} // namespace bd
