// The map's progress animations after a level: the completed point hands its mark to the next one,
// a replay with more stars grows the badge and flies a crystal to the upgrade button, requests wait
// for a running animation, and gate stars go to the lowest levels first.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"
#include "level/LevelsDB.h"
#include "level/StarsDB.h"
#include "map/Gui_SelectLevel.h"
#include "map/LevelPoint.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// The booted game with recorded sound; the map opens with the request a test sets before.
class MapProgress : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        auto device = std::make_unique<RecordingAudioDevice>();
        sound = device.get();
        Audio::SetDevice(std::move(device));
        gm = GameManager::instance.get();
        p = Profile::current.get();
        ASSERT_TRUE(gm && p);
        p->intro_showed = true;
        for (int n = 1; n < 91; ++n)
            p->SetLevelSteps(n, 0);
    }
    void Open(const char* scene) {
        state.SetSceneMap(scene);
        state.ChangeToThis();
        ASSERT_TRUE(GameRun::RunUntil([this] { return state.is_current() && state.gui; }, 10))
            << run.Problems();
    }
    Gui_SelectLevel& Map() const { return *Gui_SelectLevel::instance; }
    LevelPoint* Point(int level) const { return Map().GetLevelPoint(level, true); }
    // Frames until the animation has ended; false when it never does.
    bool RunUntilFree(float seconds = 20) {
        return GameRun::RunUntil([this] { return !Map().busyFlag && !Map().crystallsFlyToIcon; }, seconds);
    }
    int Played(const std::string& clip) const {
        const auto played = sound->PlayedClips();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    void SetStars(int level, int stars) {
        const StarsDB::LevelStars* s = gm->starsDB ? gm->starsDB->GetStars(level) : nullptr;
        ASSERT_NE(s, nullptr) << level;
        p->SetLevelSteps(level, stars == 0 ? 0 : s->GetStepsForStars(stars));
        ASSERT_EQ(gm->GetStarsForCompletedLevel(level), stars) << level;
    }

    GameRun run;
    RecordingAudioDevice* sound = nullptr;
    State_SelectLevel& state = States::select_level;
    GameManager* gm = nullptr;
    Profile* p = nullptr;
};

using S = LevelPoint::State;

TEST_F(MapProgress, ACompletedLevelBouncesAndHandsItsMarkToTheNextPoint) {
    struct Case {
        const char* scene;
        int completed;
        bool hasNext;
    };
    for (const Case c :
         {Case{"SelectLevel", 5, true}, Case{"SelectLevel", 91, false}, Case{"SelectLevel2", 180, false}}) {
        SCOPED_TRACE(std::to_string(c.completed));
        p->cur_level = c.completed + 1;
        SetStars(c.completed, 2);
        state.SetNeedShowCompleteLevel(c.completed);
        Open(c.scene);
        run.log.Clear();
        // Before the animation the completed point is still the current one, the next one closed.
        LevelPoint* done = Point(c.completed);
        ASSERT_NE(done, nullptr);
        LevelPoint* next = Point(c.completed + 1);
        EXPECT_EQ(next != nullptr, c.hasNext);
        GameRun::Run(0.1f);
        EXPECT_TRUE(Map().busyFlag);
        EXPECT_EQ(state.lastCompletedLevel, -1);
        EXPECT_EQ(done->state, S::CURRENT);
        if (next) {
            EXPECT_EQ(next->state, S::DISABLED);
        }
        // The bounce grows the completed point.
        float biggest = 0;
        ASSERT_TRUE(GameRun::RunUntil(
            [&] {
                biggest = std::max(biggest, done->sprite->transform().localScale().x);
                return !Map().busyFlag;
            },
            20));
        EXPECT_GT(biggest, 1.15f);
        EXPECT_EQ(done->state, S::COMPLEETED);
        EXPECT_EQ(done->sprite->transform().localScale(), (Vec3{1, 1, 1}));
        EXPECT_EQ(Played("compliteLevel"), 1);
        const std::string focusNext = "FOCUS TO: " + std::to_string(c.completed + 1) + " at: ";
        EXPECT_EQ(run.log.Contains(LogLevel::Info, focusNext), c.hasNext);
        if (next) {
            EXPECT_EQ(next->state, S::CURRENT);
            EXPECT_EQ(Map().lastFocusLevelNum, c.completed + 1);
        } else {
            EXPECT_EQ(Map().lastFocusLevelNum, c.completed);
        }
        EXPECT_EQ(run.Problems(), "");
        sound->ClearLog();
    }
}

TEST_F(MapProgress, ANotLoadedNextPointKeepsItsLook) {
    p->cur_level = 6;
    Open("SelectLevel");
    LevelPoint* next = Point(6);
    next->SetNotLoaded();
    const Color look = next->sprite->color;
    state.SetNeedShowCompleteLevel(5);
    Map().PrepareForShowMethods();
    ASSERT_TRUE(RunUntilFree());
    EXPECT_EQ(Point(5)->state, S::COMPLEETED);
    EXPECT_EQ(next->state, S::DISABLED);
    EXPECT_EQ(next->sprite->color, look);
    EXPECT_EQ(Map().lastFocusLevelNum, 5);
}

TEST_F(MapProgress, ACompletedLevelMissingFromTheMapAnimatesNothing) {
    p->cur_level = 151;
    Open("SelectLevel");
    ASSERT_TRUE(RunUntilFree());
    std::vector<S> before;
    for (const Ref<LevelPoint>& point : Map().points)
        before.push_back(point->state);
    state.SetNeedShowCompleteLevel(150);
    Map().PrepareForShowMethods();
    ASSERT_TRUE(RunUntilFree());
    std::vector<S> after;
    for (const Ref<LevelPoint>& point : Map().points)
        after.push_back(point->state);
    EXPECT_EQ(after, before);
    EXPECT_EQ(Played("compliteLevel"), 0);
}

TEST_F(MapProgress, NewStarsGrowTheBadgeAndFlyACrystal) {
    struct Case {
        int from, to;
        bool grows;
        const char* clip;
    };
    for (const Case c : {Case{0, 2, false, "star2Show"}, Case{1, 3, true, "star3Show"}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        p->cur_level = 10;
        SetStars(3, c.to);
        state.SetNeedShowNewStars(c.from, c.to, 3);
        Open("SelectLevel");
        LevelPoint* point = Point(3);
        Sprite* badge = point->starSprite.get();
        EXPECT_EQ(badge->gameObject()->activeSelf(), c.from > 0);
        float biggest = 0;
        bool flew = false;
        ASSERT_TRUE(GameRun::RunUntil(
            [&] {
                biggest = std::max(biggest, badge->transform().localScale().x);
                flew = flew || Map().crystallsFlyToIcon;
                return !state.showNewStars && !Map().busyFlag;
            },
            20));
        EXPECT_EQ(biggest > 1.1f, c.grows) << biggest;
        EXPECT_TRUE(flew);
        EXPECT_FALSE(Map().crystallsFlyToIcon);
        EXPECT_TRUE(badge->gameObject()->activeSelf());
        EXPECT_EQ(Played(c.clip), 1);
        EXPECT_EQ(Played("addCrystals"), 1);
        // The crystal icon's pop settles back.
        GameRun::Run(1);
        EXPECT_FLOAT_EQ(Map().curCrystallIconScale, 1);
        sound->ClearLog();
    }
}

TEST_F(MapProgress, ARequestDuringAnAnimationWaitsAndTheOverlayStaysDimmed) {
    p->cur_level = 6;
    state.SetNeedShowCompleteLevel(5);
    Open("SelectLevel");
    GameRun::Run(0.1f);
    ASSERT_TRUE(Map().busyFlag);
    state.SetNeedShowNewStars(1, 2, 4);
    int lastBusy = 0, firstFree = 0, taken = 0;
    ASSERT_TRUE(GameRun::RunUntil(
        [&] {
            if (!state.showNewStars) {
                taken = Time::frameCount;
                return true;
            }
            if (Map().busyFlag)
                lastBusy = Time::frameCount;
            else if (firstFree == 0)
                firstFree = Time::frameCount;
            return false;
        },
        20));
    // Taken only once the animation was over, in the next frame; the dimming reaches past it.
    ASSERT_GT(lastBusy, 0);
    ASSERT_GT(firstFree, lastBusy);
    EXPECT_EQ(taken, firstFree + 1);
    EXPECT_EQ(Map().hideFrame, firstFree + 5);
    EXPECT_TRUE(Map().busyFlag);
    ASSERT_TRUE(RunUntilFree());
}

TEST_F(MapProgress, DistributeStarsLiftsTheLowestLevelsFirst) {
    struct Case {
        std::vector<int> stars; // of levels 1, 2, ...
        int toAdd;
        int maxStars;
        std::vector<int> given; // index 0 unused
        int left;
    };
    const Case cases[] = {
        {{3, 1, 0, 2}, 4, 2, {0, 0, 1, 2, 0}, 1},
        {{3, 1, 0, 2}, 20, 3, {0, 0, 2, 3, 1}, 14},
        {{0, 0}, 1, 2, {0, 1, 0}, 0},
        {{}, 5, 3, {0}, 5},
    };
    for (const Case& c : cases) {
        const int cur = static_cast<int>(c.stars.size()) + 1;
        SCOPED_TRACE("current " + std::to_string(cur) + " add " + std::to_string(c.toAdd));
        for (int n = 1; n < cur; ++n)
            SetStars(n, c.stars[static_cast<size_t>(n - 1)]);
        std::vector<int> giving(static_cast<size_t>(cur), 0);
        int toAdd = c.toAdd;
        Gui_SelectLevel::DistributeStars(cur, giving, toAdd, c.maxStars);
        EXPECT_EQ(giving, c.given);
        EXPECT_EQ(toAdd, c.left);
    }
    // Two passes over levels with earlier stars: up to 2 first, then up to 3; a level of another
    // kind gets none.
    SetStars(1, 1);
    SetStars(2, 0);
    SetStars(3, 2);
    SetStars(4, 0);
    gm->levelsDB->descArray[3].levelType = LEVEL_TYPE::PLANE;
    std::vector<int> giving(5, 0);
    int toAdd = 5;
    Gui_SelectLevel::DistributeStars(5, giving, toAdd, 2);
    EXPECT_EQ(giving, (std::vector<int>{0, 1, 2, 0, 0}));
    EXPECT_EQ(toAdd, 2);
    Gui_SelectLevel::DistributeStars(5, giving, toAdd, 3);
    EXPECT_EQ(giving, (std::vector<int>{0, 2, 3, 0, 0}));
    EXPECT_EQ(toAdd, 0);
    gm->levelsDB->descArray[3].levelType = LEVEL_TYPE::DUEL;
}

// The upgrade button of the overlay, pressed where it is drawn.
TEST_F(MapProgress, TheUpgradeButtonOpensTheUpgradesWindowUnlessTheOverlayIsDimmed) {
    auto backend = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    GUIPresenter::Install();
    GUIText::SetBackend(MakeSdlFontBackend());
    p->cur_level = 4;
    Open("SelectLevel");
    ASSERT_TRUE(RunUntilFree());
    GameRun::Run(0.2f);
    const Rect r = Map().UpgradeRect();
    ASSERT_GT(r.width, 0);
    // The button shows the heroine's picture and the crystal icon.
    EXPECT_NE(Map().ulmaIcon.texture, nullptr);
    EXPECT_NE(Map().vazelinIcon, nullptr);
    const Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    auto click = [&] {
        input->MouseMove(at);
        input->MouseDown(at);
        GameRun::Run(1.0f / 60);
        input->MouseUp(at);
        GameRun::Run(1.0f / 60);
    };
    // Dimmed a few frames after an animation, the button does nothing.
    Map().hideFrame = Time::frameCount + 100;
    EXPECT_TRUE(Map().IsOverlayDimmed());
    click();
    EXPECT_TRUE(state.is_current());
    Map().hideFrame = 0;
    EXPECT_FALSE(Map().IsOverlayDimmed());
    click();
    EXPECT_TRUE(States::get_upgrades.is_current());
    EXPECT_TRUE(Map().IsOverlayDimmed());
    EXPECT_EQ(Played("buttonClick"), 1);
    Input::SetBackend(nullptr);
}

TEST_F(MapProgress, TheFirstSeasonalStageGivesThreeLettersOnlyOutsideThePremiumEdition) {
    using LT = CommandProcessor::LETTER_TYPE;
    ASSERT_TRUE(gm->buildData);
    const bool standalone = gm->buildData->standalone;
    gm->buildData->standalone = false;
    p->letters.clear();
    state.showLetters = false;
    Gui_SelectLevel::OnCompleteSpecial(Gui_SelectLevel::kSpecialGiftLevel);
    EXPECT_TRUE(p->letters.empty());
    PremiumManager::premiumVersionForTests = false;
    Gui_SelectLevel::OnCompleteSpecial(Gui_SelectLevel::kSpecialGiftLevel + 1);
    EXPECT_TRUE(p->letters.empty());
    Gui_SelectLevel::OnCompleteSpecial(Gui_SelectLevel::kSpecialGiftLevel);
    std::vector<LT> types;
    for (const Letter& l : p->letters) {
        types.push_back(l.type);
        EXPECT_TRUE(l.markLetter);
        EXPECT_EQ(l.socialId, "");
    }
    EXPECT_EQ(types, (std::vector<LT>{LT::SEND_GOLD, LT::SEND_CRISTALS, LT::EXTRA_LIVE}));
    EXPECT_TRUE(state.showLetters);
    state.showLetters = false;
    PremiumManager::premiumVersionForTests.reset();
    gm->buildData->standalone = standalone;
}

TEST(MapOverlay, TheSaleTimeShowsHoursMinutesAndSecondsWithoutWholeDays) {
    using namespace std::chrono;
    struct Case {
        FileTicks left;
        const char* text;
    };
    const Case cases[] = {
        {duration_cast<FileTicks>(hours(24) + hours(2) + minutes(5) + seconds(9)), "02:05:09"},
        {duration_cast<FileTicks>(hours(13) + minutes(45) + seconds(30)), "13:45:30"},
        {duration_cast<FileTicks>(seconds(59)), "00:00:59"},
        {FileTicks::zero(), "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gui_SelectLevel::SaleTimeText(c.left), c.text);
    EXPECT_EQ(Gui_SelectLevel::GetStr(9), "09");
    EXPECT_EQ(Gui_SelectLevel::GetStr(10), "10");
}

TEST_F(MapProgress, LettersCountOnlyWhereTheEditionKeepsSocialButtons) {
    Open("SelectLevel");
    EXPECT_FALSE(Map().IsHaveLetters());
    p->letters.push_back(Letter{});
    // As shipped (a standalone build, no social buttons) there are never letters.
    EXPECT_FALSE(Map().IsHaveLetters());
    PremiumManager::disableSocialButtonsForTests = false;
    EXPECT_FALSE(Map().IsHaveLetters());
    ASSERT_TRUE(gm->buildData);
    const bool standalone = gm->buildData->standalone;
    gm->buildData->standalone = false;
    EXPECT_TRUE(Map().IsHaveLetters());
    PremiumManager::disableSocialButtonsForTests.reset();
    EXPECT_FALSE(Map().IsHaveLetters());
    PremiumManager::disableSocialButtonsForTests = false;
    p->letters.clear();
    EXPECT_FALSE(Map().IsHaveLetters());
    PremiumManager::disableSocialButtonsForTests.reset();
    gm->buildData->standalone = standalone;
}

} // namespace
} // namespace bd
