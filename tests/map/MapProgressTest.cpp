// The map's progress animations after a level: the completed point hands its mark to the next one,
// a replay with more stars grows the badge and flies a crystal to the upgrade button, requests wait
// for a running animation, and gate stars go to the lowest levels first. The map's overlay: its
// buttons as the edition has them, the sale timer, the shop hint, the state's flags and the
// friends' avatars.
#include "content/JoyTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "foundation/PremiumManager.h"
#include "level/LevelsDB.h"
#include "level/StarsDB.h"
#include "map/world/Gui_SelectLevel.h"
#include "map/world/LevelBlockIcon.h"
#include "map/world/LevelPoint.h"
#include "map/world/MapFone.h"
#include "map/world/RavenSpawnerOnMap.h"
#include "net/EnemyInfo.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"
#include "tests/engine/gui/GUITestSupport.h"
#include "tests/scenario/GameRun.h"
#include "tutorial/TutorialTooltip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// The booted game with recorded sound; the map opens with the request a test sets before.
class MapProgress : public ::testing::Test {
protected:
    // The game boots first because the managers and the profile read below exist only afterwards,
    // and the recording device then replaces whatever audio device the boot set up.
    void SetUp() override {
        Screen::Reset();
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        auto device = std::make_unique<RecordingAudioDevice>();
        // The raw pointer is taken before ownership moves to Audio. It stays usable only while
        // that device remains installed.
        sound = device.get();
        Audio::SetDevice(std::move(device));
        gm = GameManager::instance.get();
        p = Profile::current.get();
        ASSERT_TRUE(gm && p);
        p->intro_showed = true;
        // Levels 1 to 90 start with no steps, so a test sees only the stars it sets itself. Higher
        // levels keep what the booted profile has.
        for (int n = 1; n < 91; ++n)
            p->SetLevelSteps(n, 0);
    }
    // Waits until the state is current and its gui exists, since the other helpers use the map at
    // once. A failed ASSERT here leaves only this helper, not the calling test.
    void Open(const char* scene) {
        state.SetSceneMap(scene);
        state.ChangeToThis();
        ASSERT_TRUE(GameRun::RunUntil([this] { return state.is_current() && state.gui; }, 10))
            << run.Problems();
    }
    // The instance is looked up on each call, so it follows the map now open after a test has
    // opened another one. It must not be called before Open.
    Gui_SelectLevel& Map() const { return *Gui_SelectLevel::instance; }
    LevelPoint* Point(int level) const { return Map().GetLevelPoint(level, true); }
    // Frames until the animation has ended; false when it never does.
    bool RunUntilFree(float seconds = 20) {
        // Crystals in flight count as busy too, as they have a flag of their own. On an idle map
        // this succeeds without waiting for an animation.
        return GameRun::RunUntil([this] { return !Map().busyFlag && !Map().crystallsFlyToIcon; }, seconds);
    }
    // Counts from the last ClearLog, which is why tests with several rounds clear the log at the
    // end of each.
    int Played(const std::string& clip) const {
        const auto played = sound->PlayedClips();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    void SetStars(int level, int stars) {
        const StarsDB::LevelStars* s = gm->starsDB ? gm->starsDB->GetStars(level) : nullptr;
        ASSERT_NE(s, nullptr) << level;
        // Stars are not stored directly. The profile holds steps, so the step count that earns the
        // wanted stars is written and then read back through the game's own count. Zero stars are
        // stored as zero steps.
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
    // Level 5 has its next point on the same map. Levels 91 and 180 have none in their scenes, so
    // there is no point to take the mark and the focus has to stay on the completed one.
    for (const Case c :
         {Case{"SelectLevel", 5, true}, Case{"SelectLevel", 91, false}, Case{"SelectLevel2", 180, false}}) {
        SCOPED_TRACE(std::to_string(c.completed));
        // The profile has already moved on to the next level. The map must nevertheless show the
        // completed point as current until its animation hands the mark over.
        p->cur_level = c.completed + 1;
        SetStars(c.completed, 2);
        // The request is made before the map opens, since opening is what takes it up here.
        state.SetNeedShowCompleteLevel(c.completed);
        Open(c.scene);
        // Cleared after opening, so that a focus line logged while the map opened cannot satisfy
        // the check below.
        run.log.Clear();
        // Before the animation the completed point is still the current one, the next one closed.
        LevelPoint* done = Point(c.completed);
        ASSERT_NE(done, nullptr);
        LevelPoint* next = Point(c.completed + 1);
        EXPECT_EQ(next != nullptr, c.hasNext);
        GameRun::Run(0.1f);
        EXPECT_TRUE(Map().busyFlag);
        // The value -1 means that no completed level is waiting. The request is used up as soon as
        // the animation starts and cannot play a second time.
        EXPECT_EQ(state.lastCompletedLevel, -1);
        EXPECT_EQ(done->state, S::CURRENT);
        if (next) {
            EXPECT_EQ(next->state, S::DISABLED);
        }
        // The bounce grows the completed point.
        float biggest = 0;
        ASSERT_TRUE(GameRun::RunUntil(
            [&] {
                // The peak is gathered frame by frame while waiting. By the time the map is free
                // the scale is back at 1 and the bounce could no longer be seen.
                biggest = std::max(biggest, done->sprite->transform().localScale().x);
                return !Map().busyFlag;
            },
            20));
        EXPECT_GT(biggest, 1.15f);
        EXPECT_EQ(done->state, S::COMPLEETED);
        EXPECT_EQ(done->sprite->transform().localScale(), (Vec3{1, 1, 1}));
        EXPECT_EQ(Played("compliteLevel"), 1);
        // The closing " at: " makes the number match as a whole: a search for level 6 is not met
        // by a line for level 60.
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
    // The point is marked as not loaded after the map has opened normally, so it has its usual
    // look and the test can tell whether the animation repaints it.
    next->SetNotLoaded();
    const Color look = next->sprite->color;
    state.SetNeedShowCompleteLevel(5);
    // The map is already open, so the request is taken up by this direct call instead of by
    // opening the scene.
    Map().PrepareForShowMethods();
    ASSERT_TRUE(RunUntilFree());
    EXPECT_EQ(Point(5)->state, S::COMPLEETED);
    EXPECT_EQ(next->state, S::DISABLED);
    EXPECT_EQ(next->sprite->color, look);
    // The focus stays on the completed level, as it does when there is no next point at all.
    EXPECT_EQ(Map().lastFocusLevelNum, 5);
}

TEST_F(MapProgress, ACompletedLevelMissingFromTheMapAnimatesNothing) {
    p->cur_level = 151;
    Open("SelectLevel");
    ASSERT_TRUE(RunUntilFree());
    std::vector<S> before;
    // The states of all points are kept, so a change to any point shows up, not just one near the
    // requested level.
    for (const Ref<LevelPoint>& point : Map().points)
        before.push_back(point->state);
    // Level 150 has no point in this scene although the profile is past it. The request must still
    // come to an end, which the wait after the call checks.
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
    // From no stars the badge is hidden at first and simply appears, while from one star it is
    // already visible and swells. The clip follows the final count, not the number gained: 1 to 3
    // plays "star3Show".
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
                // The flight is over before the wait ends, so it has to be noticed while it
                // happens.
                flew = flew || Map().crystallsFlyToIcon;
                return !state.showNewStars && !Map().busyFlag;
            },
            20));
        EXPECT_EQ(biggest > 1.1f, c.grows) << biggest;
        EXPECT_TRUE(flew);
        // The map stays busy until the crystals have landed, so none may still be in the air once
        // the wait is over.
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
    // The second request comes while the first animation runs. It must neither be lost nor break
    // into the animation.
    state.SetNeedShowNewStars(1, 2, 4);
    int lastBusy = 0, firstFree = 0, taken = 0;
    ASSERT_TRUE(GameRun::RunUntil(
        [&] {
            // This test has to come first. In the frame that takes the request the map is busy
            // again, and recording that frame would push lastBusy past firstFree.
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
    // There is exactly one idle frame in between: if the map becomes free in frame 200, the
    // request is taken in 201.
    EXPECT_EQ(taken, firstFree + 1);
    // The dimming is set to reach five frames past the end of the first animation. It therefore
    // covers the idle frame, and the overlay does not light up for a moment between the two
    // animations.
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
    // In the first case level 2 rises from 1 to 2 stars and level 3 from 0 to 2, which uses three
    // of four and leaves one. With a limit of 3 the same levels take 2, 3 and 1, so 14 of 20
    // remain. The third case runs out on level 1, and the last has no completed level to give to.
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
        // One slot for each level below the current one, plus the unused slot 0, so a level number
        // is its own index.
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
    // The descriptions count from zero, so index 3 is level 4. It has no stars and would otherwise
    // be served.
    gm->levelsDB->descArray[3].levelType = LEVEL_TYPE::PLANE;
    std::vector<int> giving(5, 0);
    int toAdd = 5;
    Gui_SelectLevel::DistributeStars(5, giving, toAdd, 2);
    // Level 1 needs one star to reach two and level 2 needs both. Level 3 is there already, so two
    // of the five are left.
    EXPECT_EQ(giving, (std::vector<int>{0, 1, 2, 0, 0}));
    EXPECT_EQ(toAdd, 2);
    Gui_SelectLevel::DistributeStars(5, giving, toAdd, 3);
    // The second call counts what the first one put into the list: levels 1 and 2 now stand at two
    // and take one more each. Level 3 could take one as well, but nothing is left.
    EXPECT_EQ(giving, (std::vector<int>{0, 2, 3, 0, 0}));
    EXPECT_EQ(toAdd, 0);
    gm->levelsDB->descArray[3].levelType = LEVEL_TYPE::DUEL;
}

// A gate at level 10 asking 27 or 24 stars with 22 collected (levels 1 to 9 at 3 1 2 1 3 3 3 3 3 stars).
TEST_F(MapProgress, AnOpeningGateHandsTheMissingStarsToTheLowestLevelsWhenTheAwardIsOn) {
    struct Case {
        bool award;
        int gateStars;
        std::vector<int> starsAfter;
        int starShows;      // levels given stars, each with its crystals
        int thirdStarShows; // of them, levels reaching their third star
    };
    const std::vector<int> before{3, 1, 2, 1, 3, 3, 3, 3, 3};
    // Two missing stars go to the levels below two stars first, one each.
    const Case cases[] = {{true, 27, {3, 3, 3, 3, 3, 3, 3, 3, 3}, 3, 3},
                          {true, 24, {3, 2, 2, 2, 3, 3, 3, 3, 3}, 2, 0},
                          {false, 27, before, 0, 0}};
    std::vector<LevelDesc>& descs = gm->levelsDB->descArray;
    const std::vector<LevelDesc> kept(descs.begin(), descs.begin() + 9);
    // Only levels of the right kind receive stars, so the nine are all made duels. Otherwise the
    // expected numbers would depend on the shipped level list.
    for (int i = 0; i < 9; ++i)
        descs[static_cast<size_t>(i)].levelType = LEVEL_TYPE::DUEL;
    // The level kinds, gates and shop parameters belong to shared databases. Copies are kept and
    // written back at the end, so that later tests find them unchanged.
    const std::vector<StarsDB::LevelPass> passes = gm->starsDB->passData;
    StarsDB::LevelPass gatePass;
    gatePass.levelNum = 10;
    // The gate goes to the end of the list, which lets each case reach it through back() and
    // change only its star count.
    gm->starsDB->passData.push_back(gatePass);
    const std::vector<int32_t> params = ShopDB::intParamsArray;
    const size_t award = static_cast<size_t>(ShopDB::SERVICE_INDEXES::UNBLOCK_AWARD);
    // The list may be too short to hold the award's setting. It is extended with zeros so that the
    // write in the loop stays in range.
    if (ShopDB::intParamsArray.size() <= award) ShopDB::intParamsArray.resize(award + 1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.award ? "award on" : "award off") + ", gate " +
                     std::to_string(c.gateStars));
        ShopDB::intParamsArray[award] = c.award ? 1 : 0;
        gm->starsDB->passData.back().starsCount = c.gateStars;
        p->cur_level = 10;
        // The stars are set again in every round, because an earlier round may have given some
        // away and the gate would then lack fewer.
        for (int level = 1; level <= 9; ++level)
            SetStars(level, before[static_cast<size_t>(level - 1)]);
        // Read before the map opens, to be compared after the award.
        const int crystals = p->crystals;
        Open("SelectLevel");
        // The opening must have settled first, since the gate is built by hand and its request is
        // made separately afterwards.
        ASSERT_TRUE(RunUntilFree());
        // The gate over level 10's point, as a map scene with gates has it.
        LevelPoint* gated = Point(10);
        GameObject* gateGo = GameObject::Create("Block", &gated->transform());
        auto* gate = gateGo->AddComponent<LevelBlockIcon>();
        GameObject* okGo = GameObject::Create("Ok", &gateGo->transform());
        okGo->SetActive(false);
        gate->okSprite = okGo->AddComponent<Sprite>();
        gated->blockIcon = gate;
        sound->ClearLog();
        state.showUnblockLevel = true;
        Map().PrepareForShowMethods();
        // Taking up the request alone must not show the mark yet. It appears in the course of the
        // animation.
        EXPECT_FALSE(okGo->activeSelf());
        GameRun::Run(1.0f / 60);
        EXPECT_TRUE(Map().busyFlag);
        EXPECT_FALSE(state.showUnblockLevel);
        // Up to three star shows with their crystals come before the gate itself opens, hence a
        // longer limit than usual.
        ASSERT_TRUE(RunUntilFree(30));
        std::vector<int> after;
        for (int level = 1; level <= 9; ++level)
            after.push_back(gm->GetStarsForCompletedLevel(level));
        EXPECT_EQ(after, c.starsAfter);
        EXPECT_EQ(Played("star3Show"), c.thirdStarShows);
        EXPECT_EQ(Played("addCrystals"), c.starShows);
        // Crystals come with the given stars, so with the award off the count must not rise at
        // all.
        EXPECT_EQ(p->crystals > crystals, c.award);
        // The gate opens in every case, also when the award is off and no star was handed out.
        EXPECT_TRUE(okGo->activeSelf());
        EXPECT_EQ(Played("unblockLevel"), 1);
        EXPECT_EQ(Map().lastFocusLevelNum, 10);
        EXPECT_EQ(run.Problems(), "");
    }
    ShopDB::intParamsArray = params;
    gm->starsDB->passData = passes;
    std::copy(kept.begin(), kept.end(), descs.begin());
}

TEST_F(MapProgress, EachMapSceneLoadsItsOwnBackdropAndSendsRavens) {
    std::vector<std::string> backdrops;
    for (const char* scene : {"SelectLevel", "SelectLevel2"}) {
        SCOPED_TRACE(scene);
        // The current level is chosen to suit the scene: 5 for the first map, 95 for the second.
        p->cur_level = std::string(scene) == "SelectLevel" ? 5 : 95;
        Open(scene);
        GameRun::Run(0.1f);
        const MapFone* fone = World::FindObjectOfType<MapFone>();
        ASSERT_NE(fone, nullptr);
        EXPECT_FALSE(fone->previewMap.alive());
        const std::string name = fone->mapFonePrefabName;
        backdrops.push_back(name);
        const std::string::size_type slash = name.rfind('/');
        // The copy is named after the last part of the template's path, so "Map/Fone/SelectLevel"
        // is looked for as "SelectLevel(Clone)".
        EXPECT_NE(fone->transform().Find(name.substr(slash + 1) + "(Clone)"), nullptr);
        EXPECT_NE(World::FindObjectOfType<RavenSpawnerOnMap>(), nullptr);
    }
    EXPECT_EQ(backdrops, (std::vector<std::string>{"Map/Fone/SelectLevel", "Map/Fone/SelectLevel2"}));
}

// The upgrade button of the overlay, pressed where it is drawn.
TEST_F(MapProgress, TheUpgradeButtonOpensTheUpgradesWindowUnlessTheOverlayIsDimmed) {
    // The test needs the backend after handing it over, to feed it mouse events, so the raw
    // pointer is kept before the move.
    auto backend = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    GUIPresenter::Install();
    GUIText::SetBackend(MakeSdlFontBackend());
    p->cur_level = 4;
    Open("SelectLevel");
    ASSERT_TRUE(RunUntilFree());
    // A few frames are drawn before the button's rectangle is read and checked for a real width.
    GameRun::Run(0.2f);
    const Rect r = Map().UpgradeRect();
    ASSERT_GT(r.width, 0);
    // The button shows the heroine's picture and the crystal icon.
    EXPECT_NE(Map().ulmaIcon.texture, nullptr);
    EXPECT_NE(Map().vazelinIcon, nullptr);
    const Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    // Press and release fall in separate frames, because a button has to see the mouse go down
    // before it comes up.
    auto click = [&] {
        input->MouseMove(at);
        input->MouseDown(at);
        GameRun::Run(1.0f / 60);
        input->MouseUp(at);
        GameRun::Run(1.0f / 60);
    };
    // Dimmed a few frames after an animation, the button does nothing.
    Map().hideFrame = Time::frameCount + 100;
    // A hide frame 100 ahead easily outlasts the two frames of the click.
    EXPECT_TRUE(Map().IsOverlayDimmed());
    click();
    EXPECT_TRUE(state.is_current());
    Map().hideFrame = 0;
    EXPECT_FALSE(Map().IsOverlayDimmed());
    click();
    EXPECT_TRUE(States::get_upgrades.is_current());
    // The overlay is dimmed again although the hide frame is 0: being under another window is
    // enough.
    EXPECT_TRUE(Map().IsOverlayDimmed());
    // There were two clicks but one sound, so the press on the dimmed button made none.
    EXPECT_EQ(Played("buttonClick"), 1);
    Input::SetBackend(nullptr);
}

TEST_F(MapProgress, TheFirstSeasonalStageGivesThreeLettersOnlyOutsideThePremiumEdition) {
    using LT = CommandProcessor::LETTER_TYPE;
    ASSERT_TRUE(gm->buildData);
    // The build data is shared, so the flag is remembered and put back at the end.
    const bool standalone = gm->buildData->standalone;
    gm->buildData->standalone = false;
    p->letters.clear();
    state.showLetters = false;
    // Without an override the premium answer is the build's own, and the right level alone gives
    // nothing.
    Gui_SelectLevel::OnCompleteSpecial(Gui_SelectLevel::kSpecialGiftLevel);
    EXPECT_TRUE(p->letters.empty());
    PremiumManager::premiumVersionForTests = false;
    // The level must match exactly. The one after it gives nothing, even outside the premium
    // edition.
    Gui_SelectLevel::OnCompleteSpecial(Gui_SelectLevel::kSpecialGiftLevel + 1);
    EXPECT_TRUE(p->letters.empty());
    Gui_SelectLevel::OnCompleteSpecial(Gui_SelectLevel::kSpecialGiftLevel);
    std::vector<LT> types;
    for (const Letter& l : p->letters) {
        types.push_back(l.type);
        EXPECT_TRUE(l.markLetter);
        EXPECT_EQ(l.socialId, "");
    }
    // The comparison covers order and number: one gold letter, one crystal letter and one extra
    // life, and no more.
    EXPECT_EQ(types, (std::vector<LT>{LT::SEND_GOLD, LT::SEND_CRISTALS, LT::EXTRA_LIVE}));
    EXPECT_TRUE(state.showLetters);
    state.showLetters = false;
    PremiumManager::premiumVersionForTests.reset();
    gm->buildData->standalone = standalone;
}

// Needs no booted game, because both functions are called on the class without a map.
TEST(MapSaleTime, ShowsHoursMinutesAndSecondsWithoutWholeDays) {
    using namespace std::chrono;
    struct Case {
        FileTicks left;
        const char* text;
    };
    // Whole days are dropped and not turned into hours: 26 hours, 5 minutes and 9 seconds show as
    // "02:05:09". Each part keeps two digits, down to "00:00:00" when no time is left.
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

// Three things must hold together: a letter in the profile, social buttons switched on and a build
// that is not standalone. The test takes them through their combinations, and each of them missing
// alone gives false.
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
    // Dropping the override brings back the shipped setting, which has the buttons off, so the
    // same letter stops counting.
    EXPECT_FALSE(Map().IsHaveLetters());
    PremiumManager::disableSocialButtonsForTests = false;
    p->letters.clear();
    EXPECT_FALSE(Map().IsHaveLetters());
    PremiumManager::disableSocialButtonsForTests.reset();
    gm->buildData->standalone = standalone;
}

// The overlay's buttons as a social edition with a shop has them: a mobile build, social buttons
// and the shop on; put back at the end.
class EditionWithShop {
public:
    // The old standalone flag is stored by the initializer before the body overwrites it. Swapping
    // the two would make the destructor keep the changed value.
    explicit EditionWithShop(GameManager& gm) : gm_(gm), standalone_(gm.buildData->standalone) {
        gm.buildData->standalone = false;
        PremiumManager::premiumVersionForTests = false;
        PremiumManager::disableSocialButtonsForTests = false;
        PremiumManager::disableShopForTests = false;
    }
    // Cleanup sits in the destructor so that it also runs when a failed ASSERT leaves the test
    // early.
    ~EditionWithShop() {
        gm_.buildData->standalone = standalone_;
        PremiumManager::premiumVersionForTests.reset();
        PremiumManager::disableSocialButtonsForTests.reset();
        PremiumManager::disableShopForTests.reset();
        ShopDB::bundles = bundles_;
        Internet::inetExist = false;
    }
    // A copy would put the settings back at its own end, in the middle of the test that still
    // relies on them.
    EditionWithShop(const EditionWithShop&) = delete;
    EditionWithShop& operator=(const EditionWithShop&) = delete;

private:
    GameManager& gm_;
    bool standalone_;
    // The bundles are copied when the object is made. A test must therefore create it before
    // assigning its own offers, or those would be taken for the originals.
    std::vector<ShopDB::Bundle> bundles_ = ShopDB::bundles;
};

class MapOverlay : public MapProgress {
protected:
    // The base set-up goes first, as it fills the manager checked at the end. Recorded input, the
    // presenter and the font backend are then added so that a test can click buttons and read what
    // was drawn.
    void SetUp() override {
        MapProgress::SetUp();
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        Input::SetBackend(std::move(backend));
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        ASSERT_TRUE(gm->buildData);
    }
    void TearDown() override { Input::SetBackend(nullptr); }
    // Opens the map and lets the focus glide end.
    void OpenMap() {
        Open("SelectLevel");
        ASSERT_TRUE(RunUntilFree());
        GameRun::Run(0.1f);
    }
    // Quads of the last frame showing that texture ("text:..." for a drawn text).
    static int Drawn(const std::string& texture) {
        // Reads the last frame's draw list, so a change made by a test is visible here only after
        // another frame has run. Images are compared with exact counts and texts with "more than
        // none".
        const auto quads = guitest::Quads(GUI::FrameDrawList());
        return static_cast<int>(std::count_if(
            quads.begin(), quads.end(), [&texture](const guitest::Quad& q) { return q.texture == texture; }));
    }
    void Click(Vec2 at) {
        input->MouseMove(at);
        input->MouseDown(at);
        GameRun::Run(1.0f / 60);
        input->MouseUp(at);
        GameRun::Run(1.0f / 60);
    }
    // A bundle offered at every level, a sale one when asked, first offered at `from`.
    static ShopDB::Bundle Offer(bool sale, int from = 1) {
        // The server code tells the two kinds apart: 0 for a sale, -1 for a plain offer. The upper
        // level 999 keeps the offer from expiring, so only `from` decides whether it is open.
        ShopDB::Bundle b;
        b.fromLevel = from;
        b.toLevel = 999;
        b.serverCode = sale ? 0 : -1;
        b.bonuses.push_back({BONUS::ADD_STEP, 3});
        return b;
    }
    // A negative span puts the end in the past, which means that no sale is running.
    void SaleEndsIn(std::chrono::milliseconds left) { p->saleEndTime = FileTime::Now() + left; }

    RecordingInputBackend* input = nullptr;
};

TEST_F(MapOverlay, AsShippedOnlyTheUpgradeButtonTheCrystalCountAndTheBadgesAreDrawn) {
    // A sale offer, a running sale and a letter are all set up, so that the shop and letters
    // buttons stay away because of the edition and not for want of content.
    ShopDB::bundles = {Offer(true)};
    SaleEndsIn(std::chrono::hours(3));
    p->letters.push_back(Letter{});
    p->crystals = 37;
    OpenMap();
    EXPECT_FALSE(Map().shopEnabled);
    EXPECT_FALSE(Map().shopSalesEnabled);
    // Two different numbers show which badge is drawn: the 3 must appear, while the 4 must be
    // missing along with its button.
    Map().UpdateButtonNumbers(4, 3);
    GameRun::Run(1.0f / 60);
    EXPECT_EQ(Drawn("Avatars/Avatar_Mira"), 1);
    EXPECT_EQ(Drawn("Art/Icons/Crystal"), 1);
    EXPECT_GT(Drawn("text:37"), 0);
    EXPECT_GT(Drawn("text:3"), 0);
    for (const char* absent : {"text:4", "Art/Icons/Shop", "Art/Icons/Gift", "Art/Icons/Heart",
                               "Art/Icons/Star", "Art/Icons/Info"})
        EXPECT_EQ(Drawn(absent), 0) << absent;
    // The upgrade button sits in the screen's top-left corner.
    EXPECT_EQ(Map().AnchoredUpgradeRect(), Map().upgradeSteamBtnRect);
    ShopDB::bundles.clear();
}

TEST_F(MapOverlay, TheLettersButtonAndItsGamepadControlComeWithTheFirstLetter) {
    // Has to stand before the map opens, so that the map is set up for this edition.
    EditionWithShop edition(*gm);
    p->letters.clear();
    OpenMap();
    JoyTemplates::Register();
    // The manager is made only when none exists, so that there are never two.
    if (!JoyManager::instance()) Resources::Instantiate(JoyTemplates::kManager);
    GameObject* padGo = GameObject::Create("JMap_SelectLevelGUI");
    auto* pad = padGo->AddComponent<JoyMap>();
    ControlEntry letters;
    letters.name = "Letters";
    letters.position = padGo;
    pad->controls.push_back(letters);
    ASSERT_NE(JoyManager::instance(), nullptr);
    GameRun::Run(2.0f / 60);
    EXPECT_EQ(Drawn("Art/Icons/Gift"), 0);
    // The first letters bring the button with its badge, and the control back.
    pad->controls[0].skip = true;
    p->letters.push_back(Letter{});
    p->letters.push_back(Letter{});
    Map().UpdateButtonNumbers(0, 0);
    GameRun::Run(1.0f / 60);
    EXPECT_EQ(Drawn("Art/Icons/Gift"), 1);
    EXPECT_GT(Drawn("text:2"), 0);
    // The flag was set by hand just before. The map itself must clear it when the letters button
    // appears, or the pad would pass the button by.
    EXPECT_FALSE(pad->controls[0].skip);
    // Without letters both go again.
    p->letters.clear();
    GameRun::Run(1.0f / 60);
    EXPECT_EQ(Drawn("Art/Icons/Gift"), 0);
    EXPECT_TRUE(pad->controls[0].skip);
    p->letters.push_back(Letter{});
    GameRun::Run(1.0f / 60);
    // The friends button of a social edition is drawn too.
    EXPECT_EQ(Drawn("Art/Icons/Heart"), 1);
    // So are the achievements and records buttons; with a pad the upgrade button carries its "X".
    EXPECT_GT(Drawn("Art/Icons/Info"), 0);
    // Whether the achievements button is drawn depends on the map's own setting, so the test
    // follows that and expects no fixed answer.
    EXPECT_EQ(Drawn("Art/Icons/Star") > 0, !Map().disableAchievements);
    EXPECT_EQ(Drawn("text:X"), 0);
    JoyManager::instance()->joyConnected = true;
    GameRun::Run(1.0f / 60);
    EXPECT_GT(Drawn("text:X"), 0);
    JoyManager::instance()->joyConnected = false;
    // Online, the friends button reports the map's current level.
    std::vector<std::string> events;
    // The sink holds a reference to the local list. It has to be removed before the test ends, or
    // a later report would write to a list that is gone.
    AnalyticManager::sink = [&events](const std::string& name, const std::string& value) {
        events.push_back(name + "|" + value);
    };
    Internet::inetExist = true;
    // The button's rectangle is stored relative to its corner, so it is turned into a screen
    // position before clicking. The same holds for the other anchored buttons below.
    Click(AspectKeeper::CalcActualAnchorRect(ANCHOR::RIGHT_BOTTOM, Map().friendsBtnRect).center());
    AnalyticManager::sink = nullptr;
    // The level is reported with two digits, so level 1 reads "01".
    EXPECT_NE(std::find(events.begin(), events.end(), "Social_Send_Gift_Button|Level=01"), events.end());
    Internet::inetExist = false;
    // Pressing the letters button asks the state for the letters window.
    state.showLettersWindow = false;
    const Rect r = AspectKeeper::CalcActualAnchorRect(ANCHOR::RIGHT_BOTTOM, Map().mailBtnRect);
    Click(r.center());
    EXPECT_TRUE(state.showLettersWindow);
    state.showLettersWindow = false;
    p->letters.clear();
}

TEST_F(MapOverlay, ASaleEndingWhileTheMapIsOpenSwapsTheTimerForTheBadge) {
    EditionWithShop edition(*gm);
    ShopDB::bundles = {Offer(true, 0), Offer(false, 0)};
    using namespace std::chrono;
    // The extra 600 ms let the frame be drawn a little late and still show 9 seconds. The 24 hours
    // check that the button's timer drops whole days as well.
    const auto left =
        duration_cast<milliseconds>(hours(24) + hours(2) + minutes(5) + seconds(9) + milliseconds(600));
    SaleEndsIn(left);
    OpenMap();
    ASSERT_TRUE(Map().shopEnabled);
    ASSERT_TRUE(Map().shopSalesEnabled);
    Map().UpdateButtonNumbers(0, 0);
    // The hint is shown by hand, so that its removal at the end of the sale can be observed.
    Map().shopTooltip->gameObject()->SetActive(true);
    // The timer counts on the wall clock: set again just before the frame, so a slow map load
    // cannot eat the 600 ms margin.
    SaleEndsIn(left);
    GameRun::Run(1.0f / 60);
    EXPECT_EQ(Drawn("Art/Icons/Shop"), 1);
    EXPECT_GT(Drawn("text:02:05:09"), 0);
    EXPECT_EQ(Drawn("text:!"), 0);
    Ref<GameObject> tip(Map().shopTooltip->gameObject());
    // The end is moved one second into the past instead of waiting, and the open map has to notice
    // this by itself within two frames.
    SaleEndsIn(-seconds(1));
    GameRun::Run(2.0f / 60);
    EXPECT_FALSE(Map().shopSalesEnabled);
    EXPECT_EQ(Drawn("text:02:05:09"), 0);
    // The bundles are new at the last played level 0: the badge shows "!".
    EXPECT_GT(Drawn("text:!"), 0);
    // Both the object and the map's reference to it must be gone, so no later frame can reach the
    // removed hint.
    EXPECT_FALSE(tip.alive());
    EXPECT_FALSE(Map().shopTooltip);
}

TEST_F(MapOverlay, TheShopHintShowsOnceFromItsLevelOrForASaleOrNewBundles) {
    EditionWithShop edition(*gm);
    // Offered at the last played level 0.
    ShopDB::bundles = {Offer(false, 0)};
    struct Case {
        const char* what;
        int level;
        bool tutorialShown;
        bool sale;
        int newFrom;
        bool shown;
    };
    // The last played level is one below the current one. A bundle from level 50 is therefore not
    // yet on offer at level 5, while one from level 4 has just become new and brings the hint
    // back.
    const Case cases[] = {
        {"first time from its level", 5, false, false, 50, true},
        {"before its level", 4, false, false, 50, false},
        {"seen before", 5, true, false, 50, false},
        {"seen before, a sale", 5, true, true, 50, true},
        // First offered at the last played level, 4.
        {"seen before, new bundles", 5, true, false, 4, true},
    };
    OpenMap();
    ASSERT_TRUE(Map().shopEnabled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second bundle, open from level 1, is there in every case, so the shop is never
        // without an offer and only the first bundle decides the outcome.
        ShopDB::bundles = {Offer(c.sale, c.newFrom), Offer(false, 1)};
        SaleEndsIn(c.sale ? std::chrono::milliseconds(3600000) : std::chrono::milliseconds(-1000));
        p->cur_level = c.level;
        // Seen tutorials are bits of a mask, so the shop hint's number picks the bit to set. Zero
        // means that none has been seen.
        p->tutorShowedMask = c.tutorialShown ? 1 << Map().shopTutorialID : 0;
        // A fresh hint each time: a removed one does not come back while the map lives.
        GameObject* tipGo = GameObject::Create("ShopTooltip");
        tipGo->SetActive(false);
        Ref<TutorialTooltip> tip(tipGo->AddComponent<TutorialTooltip>());
        tip->label.locID = "SHOP_TUTORIAL";
        Map().shopTooltip = tip;
        Map().CheckShowMethods();
        // A hint that is not due may be either destroyed or hidden, and both count as not shown.
        // The map must have let go of it, which is checked below.
        EXPECT_EQ(tip.alive() && tip->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            // A sale swaps the hint's text, so the same object serves both messages.
            EXPECT_EQ(tip->label.locID, c.sale ? "SALE_WELCOME" : "SHOP_TUTORIAL");
        } else {
            EXPECT_FALSE(Map().shopTooltip);
        }
        if (tip) World::Destroy(tip->gameObject());
    }
}

TEST_F(MapOverlay, TheBundlesShopOpensWithItsReportAndTheHintGoesForGood) {
    EditionWithShop edition(*gm);
    ShopDB::bundles = {Offer(false, 0)};
    // With nothing seen yet, the mark found further down can only come from opening the shop.
    p->tutorShowedMask = 0;
    OpenMap();
    std::vector<std::string> events;
    AnalyticManager::sink = [&events](const std::string& name, const std::string& value) {
        events.push_back(name + "|" + value);
    };
    // The object is watched through a Ref because the click is expected to destroy it.
    Ref<GameObject> tip(Map().shopTooltip->gameObject());
    run.log.Clear();
    Click(AspectKeeper::CalcActualAnchorRect(ANCHOR::LEFT_TOP, Map().shopBtnRect).center());
    AnalyticManager::sink = nullptr;
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Tut?"));
    EXPECT_NE(std::find(events.begin(), events.end(), "Bundles_Menu|"), events.end());
    // Asks for a place in the stack and not for the top, so a window opened above the shop does
    // not matter.
    EXPECT_TRUE(States::root.IsInStack(&States::buy_bundles));
    EXPECT_TRUE(gm->IsTutorialShowed(Map().shopTutorialID));
    GameRun::Run(1.0f / 60);
    EXPECT_FALSE(tip.alive());
}

TEST_F(MapOverlay, RecordsWithoutInternetShowTheNetworkMessageAndAttemptNoSignIn) {
    EditionWithShop edition(*gm);
    OrvanSocial::getScores = false;
    // The player is marked as not signed in, so the online click below cannot go straight to the
    // scores.
    p->noGpgs = true;
    OpenMap();
    const Rect r = AspectKeeper::CalcActualAnchorRect(ANCHOR::LEFT_BOTTOM, Map().recordsBtnRect);
    EXPECT_GT(Drawn("Art/Icons/Info"), 0);
    Internet::inetExist = false;
    Click(r.center());
    ASSERT_TRUE(States::message.is_current());
    EXPECT_EQ(States::message.titleKey, "NET_PROBLEMS");
    EXPECT_EQ(States::message.textKey, "NET_INET_NOT_EXIST");
    // Without a connection the wish for the scores must not be remembered, or a later sign-in
    // would bring them up unasked.
    EXPECT_FALSE(OrvanSocial::getScores);
    States::root.PopState();
    GameRun::Run(2.0f / 60);
    ASSERT_TRUE(state.is_current());
    // Online but not signed in: the scores wait for the sign-in.
    Internet::inetExist = true;
    // The overlay may still be dimmed after the message has closed. Clearing the hide frame makes
    // sure that the click reaches the button.
    Map().hideFrame = 0;
    Click(r.center());
    EXPECT_TRUE(OrvanSocial::getScores);
    EXPECT_TRUE(state.is_current());
    // This flag is static and outlives the test, so it is cleared by hand.
    OrvanSocial::getScores = false;
    p->noGpgs = false;
}

TEST_F(MapOverlay, TheStatesFlagsAreTakenInOrderOneStepAFrame) {
    OpenMap();
    // Several flags are raised at once. Each call takes the first one due and leaves the rest, so
    // the letters go first and the loading of users needs a second call.
    state.showLetters = true;
    state.loadUsers = true;
    state.showFriendsByLetter = true;
    state.showFriends = state.showFriendsByUser = false;
    Map().CheckState();
    EXPECT_FALSE(state.showLetters);
    EXPECT_TRUE(state.loadUsers);
    Map().CheckState();
    EXPECT_FALSE(state.loadUsers);
    EXPECT_FALSE(state.showFriendsByLetter);
    // The finished load leads on to the friends, and who asked for it decides how: a request by
    // letter sets showFriends, any other sets showFriendsByUser, as the next step checks.
    EXPECT_TRUE(state.showFriends);
    state.showFriends = false;
    state.loadUsers = true;
    Map().CheckState();
    EXPECT_TRUE(state.showFriendsByUser);
    state.showFriendsByUser = false;
    // The friends timer runs in unscaled time and stops at 0.
    state.showFriendsTimer = 0.05f;
    GameRun::Run(0.2f);
    // The run of 0.2 seconds is four times what the timer holds, so a timer without a floor would
    // be below zero here.
    EXPECT_EQ(state.showFriendsTimer, 0);
    // Offers without internet are dropped.
    Internet::inetExist = false;
    // Both offers are dropped by a single call, and no window opens for them.
    state.showProductDialog = state.showShopByProduct = true;
    Map().CheckState();
    EXPECT_FALSE(state.showProductDialog);
    EXPECT_FALSE(state.showShopByProduct);
    EXPECT_TRUE(state.is_current());
}

TEST_F(MapOverlay, FriendsOnOneLevelStackAndASecondCallReplacesThem) {
    OpenMap();
    auto friendAt = [](int level, const std::string& id) {
        auto f = std::make_shared<EnemyInfo>();
        f->level = level;
        f->socialId = id;
        return f;
    };
    // Friends and pictures are matched by index, so the second picture belongs to "b". Level 500
    // has no point on this map, and its friend must be passed over without upsetting the others.
    state.users = std::vector<std::shared_ptr<EnemyInfo>>{friendAt(3, "a"), friendAt(3, "b"),
                                                          friendAt(6, "c"), friendAt(500, "d")};
    auto picture = std::make_shared<Texture>("FriendB", Image(8, 8, 0xff0000ffu));
    state.avatars = std::vector<TexturePtr>{nullptr, picture, nullptr, nullptr};
    // The second round repeats the call on a filled map. Added avatars would make four under level
    // 3, so the count of two shows that the old ones were replaced. It is checked before a frame
    // runs, so they must leave the holder at once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Map().CreateAvatars();
        LevelPoint* three = Point(3);
        ASSERT_NE(three, nullptr);
        const Transform& holder = three->avatar->transform();
        ASSERT_EQ(holder.childCount(), 2);
        EXPECT_EQ(three->countAvatars, 2);
        EXPECT_EQ(holder.GetChild(0)->localPosition(), (Vec3{0, 0, 0}));
        // The first avatar sits on the holder and the second is moved by one shift, so that
        // stacked friends do not cover each other completely.
        EXPECT_EQ(holder.GetChild(1)->localPosition(), Map().avatarShift);
        const Sprite* second = holder.GetChild(1)->gameObject()->GetComponent<Sprite>();
        ASSERT_TRUE(second && second->atlas());
        EXPECT_EQ(second->atlas()->texture()->name, "FriendB");
        EXPECT_EQ(Point(6)->avatar->transform().childCount(), 1);
        GameRun::Run(1.0f / 60);
    }
    // The state outlives the test, so the made-up friends are taken out again.
    state.users.reset();
    state.avatars.reset();
}

TEST_F(MapOverlay, FriendsAreOfferedOnlyWhileOneOfTheFirstPageWaitsForALife) {
    OpenMap();
    struct Case {
        int friends;
        int waiting; // index of the one not sent a life; -1 for none
        bool offered;
    };
    // A friend at index 4 of seven is on the first page and counts, while one at index 6 is beyond
    // it and does not. With everyone served, nothing is offered.
    for (const Case c : {Case{3, -1, false}, Case{3, 2, true}, Case{7, 6, false}, Case{7, 4, true}}) {
        SCOPED_TRACE(std::to_string(c.friends) + " " + std::to_string(c.waiting));
        std::vector<std::shared_ptr<EnemyInfo>> users;
        for (int i = 0; i < c.friends; ++i) {
            users.push_back(std::make_shared<EnemyInfo>());
            users.back()->sendedLive = i != c.waiting;
        }
        state.users = users;
        Map().ShowFriends();
        // Not signed in to the social network: the social-type choice opens.
        EXPECT_EQ(!state.is_current(), c.offered);
        // The map must still be in the stack, because the loop below pops windows until it is on
        // top again and would otherwise have nothing to stop at.
        ASSERT_TRUE(States::root.IsInStack(&state));
        while (!state.is_current())
            States::root.PopState();
    }
    state.users.reset();
}

} // namespace
} // namespace bd
