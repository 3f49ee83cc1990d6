// The world map as the game shows it: its points set up from the profile, the camera's focus, taps
// that start a level and drags that start none, and the fixture points of the kinds the shipped maps
// do not hold (a level not present, an additional level, a gate).
#include "content/art/MapArt.h"
#include "content/levels/LevelScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/SpriteExtension.h"
#include "level/LevelsDB.h"
#include "level/RocketParams.h"
#include "map/windows/Gui_LevelInfo.h"
#include "map/world/GotoMapPoint.h"
#include "map/world/Gui_SelectLevel.h"
#include "map/world/LevelBlockIcon.h"
#include "map/world/LevelMapIcon.h"
#include "map/world/LevelPoint.h"
#include "map/world/LevelPointOverFx.h"
#include "map/world/MapController.h"
#include "map/world/SpecialLevels.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

// The booted game on the first map with its player at level 5.
class WorldMap : public ::testing::Test {
protected:
    // Opening the map comes last, since the points take their state from the profile when they are
    // set up: at level 5, points 1 to 4 are completed, 5 is current and the rest are closed. A
    // fatal failure in here, also one inside Open, makes gtest skip the test body.
    void SetUp() override {
        Screen::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        // Taken before the move below, which leaves the unique_ptr empty; from then on Input owns
        // the backend and the fixture only looks at it.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        LevelScenes::Register();
        gm = GameManager::instance.get();
        p = Profile::current.get();
        ASSERT_TRUE(gm && p);
        p->intro_showed = true;
        p->cur_level = 5;
        Open("SelectLevel");
    }
    // Input is static and outlives the fixture, so the recording backend is taken out before the
    // next test; the input pointer must not be used after this.
    void TearDown() override { Input::SetBackend(nullptr); }

    // Switches to a map scene through the state machine and returns once its window is up and the
    // camera rests. It returns void because the ASSERT macros need that; a failure leaves only
    // this function, not the calling test.
    void Open(const char* scene) {
        state.SetSceneMap(scene);
        state.ChangeToThis();
        ASSERT_TRUE(GameRun::RunUntil([this] { return state.is_current() && state.gui; }, 10))
            << run.Problems();
        // The focus glide ends.
        GameRun::Run(1);
    }
    // Asked for again on each call, because another map scene brings its own screen. It must not
    // be called before a map is open.
    Gui_SelectLevel& Map() const { return *Gui_SelectLevel::instance; }
    // The true asks for exactly this level, so a missing one gives null and not the last point of
    // the map. Only levels of the open map may be passed, as the result is dereferenced.
    LevelPoint& Point(int level) const {
        LevelPoint* point = Map().GetLevelPoint(level, true);
        EXPECT_NE(point, nullptr) << level;
        return *point;
    }
    // Turns a world position into the coordinates the input backend takes. Screen y runs the other
    // way there, so it is taken from the height: on a screen 600 high, a camera y of 150 becomes
    // 450.
    static Vec2 OnScreen(const Transform& t) {
        const Vec3 s = Camera::main()->WorldToScreenPoint(t.position());
        return {s.x, static_cast<float>(Screen::height) - s.y};
    }
    // Press and release get a frame each, so that the game handles them as two separate events.
    // The move comes first, to have the pointer already in place when the button goes down.
    void Click(Vec2 at) {
        input->MouseMove(at);
        input->MouseDown(at);
        GameRun::Run(1.0f / 60);
        input->MouseUp(at);
        GameRun::Run(1.0f / 60);
    }
    // Closes whatever lies over the map state. The first condition keeps the stack untouched when
    // the map state is not in it; without it the loop would go on popping and never meet its end.
    void BackToMap() {
        while (States::root.IsInStack(&state) && States::root.cur_state() != &state)
            States::root.PopState();
    }
    // Looks only at the stack. The same state also carries the Gui_GameEndInfo window, so a test
    // that cares which window is shown has to check game_object as well.
    static bool InfoShown() { return States::root.IsInStack(&States::wait_go); }
    // A point of level `level` made as the map scenes make theirs, with its badge and label.
    static LevelPoint* FixturePoint(int level, LevelPoint* parent = nullptr) {
        // The point joins no list of the open map and gets no state here: a test calls
        // InitStateFromLevelNum itself, or creates a new Gui_SelectLevel that collects it.
        GameObject* go = GameObject::Create("Fixture " + std::to_string(level));
        auto* sprite = go->AddComponent<Sprite>();
        sprite->SetSprite(MapArt::Atlas(), "PointDisabled");
        auto* point = go->AddComponent<LevelPoint>();
        point->levelNumber = level;
        // Null for an ordinary point. With a parent given, the state depends on that parent being
        // completed and not on the profile's current level.
        point->additionalParent = parent;
        point->completedFrame = "PointCompleted";
        point->currentFrame = "PointCurrent";
        point->nextFrame = "PointDisabled";
        point->oneStarFrame = "Stars1";
        point->twoStarFrame = "Stars2";
        point->threeStarFrame = "Stars3";
        auto* fx = go->AddComponent<LevelPointOverFx>();
        point->fx = fx;
        GameObject* badge = GameObject::Create("Stars");
        badge->transform().SetParent(&go->transform(), false);
        point->starSprite = badge->AddComponent<Sprite>();
        // Starts on the three-star frame and active, so a test that expects the badge hidden
        // passes only if the point really hid it.
        point->starSprite->SetSprite(MapArt::Atlas(), "Stars3");
        GameObject* label = GameObject::Create("Number");
        label->transform().SetParent(&go->transform(), false);
        point->numberSprite = label->AddComponent<SpriteText>();
        GameObject* icon = GameObject::Create("Icon");
        icon->transform().SetParent(&go->transform(), false);
        point->icon = icon->AddComponent<LevelMapIcon>();
        return point;
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    // Refers to the one global map state, so what a test sets on it, such as the scene to load, is
    // not local to the fixture.
    State_SelectLevel& state = States::select_level;
    GameManager* gm = nullptr;
    Profile* p = nullptr;
};

// A missing sprite gives no name, so a comparison with a frame name fails with a readable message
// instead of crashing.
std::string FrameOf(const Sprite* s) {
    return s ? SpriteExtension::GetFrameName(*s) : std::string();
}

TEST_F(WorldMap, PointsShowTheProfilesProgress) {
    // Splits the 91 points of the map into three groups: 1 to 11 completed, 12 current, 13 to 91
    // closed.
    p->cur_level = 12;
    // Three, two, one and no stars on the first levels.
    p->SetLevelSteps(1, 10);
    p->SetLevelSteps(2, 25);
    p->SetLevelSteps(3, 30);
    // The map was opened at level 5, so the points must be set up again to take in the new level
    // and steps.
    Map().InitPoints();
    ASSERT_EQ(Map().points.size(), 91u);
    for (int n = 1; n <= 91; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const LevelPoint& point = Point(n);
        const bool labelShown = point.numberSprite->gameObject()->activeSelf();
        if (n < 12) {
            EXPECT_EQ(point.state, LevelPoint::State::COMPLEETED);
            // The expected badge comes from the game manager, so the loop checks that point and
            // manager agree; the star counts themselves are pinned down after the loop.
            const int stars = gm->GetStarsForCompletedLevel(n);
            EXPECT_EQ(point.starSprite->gameObject()->activeSelf(), stars > 0);
            if (stars > 0) {
                EXPECT_EQ(FrameOf(point.starSprite.get()), "Stars" + std::to_string(stars));
            }
            EXPECT_EQ(FrameOf(point.sprite.get()), "PointCompleted");
            EXPECT_FALSE(point.fx->IsLooping());
            EXPECT_TRUE(labelShown);
        } else if (n == 12) {
            EXPECT_EQ(point.state, LevelPoint::State::CURRENT);
            EXPECT_TRUE(point.fx->IsLooping());
            EXPECT_FALSE(point.starSprite->gameObject()->activeSelf());
            EXPECT_EQ(FrameOf(point.sprite.get()), "PointCurrent");
            EXPECT_TRUE(labelShown);
            EXPECT_EQ(point.numberSprite->text, "12");
        } else {
            EXPECT_EQ(point.state, LevelPoint::State::DISABLED);
            EXPECT_FALSE(labelShown);
            EXPECT_FALSE(point.fx->enabled());
            EXPECT_EQ(FrameOf(point.sprite.get()), "PointDisabled");
        }
    }
    // Fewer steps earn more stars: 10 steps on level 1 give three, 25 on level 2 give two, 30 on
    // level 3 give one. Level 4 is completed but has no steps set here, and gets none.
    EXPECT_EQ(gm->GetStarsForCompletedLevel(1), 3);
    EXPECT_EQ(gm->GetStarsForCompletedLevel(2), 2);
    EXPECT_EQ(gm->GetStarsForCompletedLevel(3), 1);
    EXPECT_EQ(gm->GetStarsForCompletedLevel(4), 0);
}

TEST_F(WorldMap, APointBeyondTheLevelsPresentIsNotLoaded) {
    // Far enough that progress alone would make level 95 completed, so only the number of levels
    // present can close the point.
    p->cur_level = 100;
    const int builtIn = gm->levelNumbering.buildInLBLevelsCount;
    gm->levelNumbering.buildInLBLevelsCount = 0;
    // The total is a stored result of the numbering and has to be recomputed after the change.
    // With no built-in levels 91 remain, and 95 lies beyond them.
    gm->levelNumbering.UpdateLevelCounts(false);
    ASSERT_EQ(gm->allLevelsCount(), 91);
    LevelPoint* point = FixturePoint(95);
    point->notExistLevelColor = Color{0.2f, 0.1f, 0.1f, 1};
    point->InitStateFromLevelNum();
    EXPECT_TRUE(point->notLoaded);
    EXPECT_EQ(point->state, LevelPoint::State::DISABLED);
    EXPECT_FALSE(point->starSprite->gameObject()->activeSelf());
    // The point takes the colour given to it for levels that do not exist, set above to a value
    // easy to tell from a default.
    EXPECT_EQ(point->sprite->color, point->notExistLevelColor);
    // Tapped, it tells that the level does not exist yet.
    EXPECT_FALSE(Map().TryStartLevel(point));
    ASSERT_TRUE(States::wait_go.is_current());
    // A result of 0 from rfind with start 0 means that the name begins with this text, so anything
    // added after it does not matter.
    EXPECT_EQ(States::wait_go.game_object->name.rfind("Gui_GameEndInfo", 0), 0u);
    BackToMap();
    // The numbering belongs to the game manager, not to the point, so it is put back and recounted
    // before the same level is tried again with a new point.
    gm->levelNumbering.buildInLBLevelsCount = builtIn;
    gm->levelNumbering.UpdateLevelCounts(false);
    // With every level present it is a completed point.
    LevelPoint* present = FixturePoint(95);
    present->InitStateFromLevelNum();
    EXPECT_FALSE(present->notLoaded);
    EXPECT_EQ(present->state, LevelPoint::State::COMPLEETED);
}

TEST_F(WorldMap, AnAdditionalPointOpensOnceItsParentIsCompleted) {
    // With the profile at level 5, level 3 is completed, which opens the point hung on it.
    LevelPoint* open = FixturePoint(20005, &Point(3));
    open->InitStateFromLevelNum();
    EXPECT_EQ(open->state, LevelPoint::State::CURRENT);
    EXPECT_FALSE(open->fx->IsLooping());
    // The label leaves out the 20000 that marks additional levels: 20005 shows as 5.
    EXPECT_EQ(open->numberSprite->text, "5");
    EXPECT_FALSE(open->icon->gameObject()->activeSelf());
    // The state CURRENT means only that an additional point is open to play. The map's own current
    // level is still 5, which is why this point does not pulse either.
    EXPECT_FALSE(Map().IsCurrent(*open));
    // Additional levels keep their completion apart from cur_level, so this call, and not a higher
    // level, is what completes the point.
    p->SetAdditionalLevelComplete(20005);
    open->InitStateFromLevelNum();
    EXPECT_EQ(open->state, LevelPoint::State::COMPLEETED);

    // The parent is not completed: the point stays closed and a tap asks the state nothing (an
    // additional level is always open there, so a call would open its window).
    LevelPoint* closed = FixturePoint(20006, &Point(7));
    closed->InitStateFromLevelNum();
    EXPECT_EQ(closed->state, LevelPoint::State::DISABLED);
    EXPECT_FALSE(Map().TryStartLevel(closed));
    EXPECT_FALSE(InfoShown());
    // The same call on the open point does bring up the window, which shows that the refusal above
    // came from the parent rule. The point is completed by now, so completed levels can be started
    // again.
    EXPECT_TRUE(Map().TryStartLevel(open));
    EXPECT_TRUE(InfoShown());
    BackToMap();
}

TEST_F(WorldMap, LauncherRewardPointsLeaveTheMapWhenTheShopSaysSo) {
    // Both lists are static and are copied whole, because the test changes them for the entire
    // program.
    const auto savedRockets = ShopDB::adwancedRockets;
    const auto savedParams = ShopDB::intParamsArray;
    auto rocket = std::make_unique<RocketParams>();
    rocket->rocketName = "RewardRocket";
    rocket->rewardForLevel = 20003;
    // The shop list holds only a reference; the unique_ptr above owns the launcher and must live
    // until the saved list is back in place.
    ShopDB::adwancedRockets.push_back(Ref<RocketParams>(rocket.get()));
    const size_t index = static_cast<size_t>(ShopDB::SERVICE_INDEXES::DISABLE_ROCKET_LEVELS);
    // The loaded parameters may be fewer than this index needs. The resize makes the element exist
    // before it is written.
    if (ShopDB::intParamsArray.size() <= index) ShopDB::intParamsArray.resize(index + 1);
    // A second map screen over the scene's points and two fixture points hung on level 2.
    LevelPoint* parent = &Point(2);
    struct Case {
        int flag;
        bool kept;
    };
    // With flag 0 the reward point 20003 stays; with 1 it goes. Point 20004 is no launcher's
    // reward and has to stay in both cases, so a rule that removed all additional points would
    // fail.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.flag);
        ShopDB::intParamsArray[index] = c.flag;
        // Both points have to exist before the second map screen runs its first frame, since that
        // is when it collects the points of the world.
        LevelPoint* reward = FixturePoint(20003, parent);
        LevelPoint* plain = FixturePoint(20004, parent);
        auto* map = GameObject::Create("FixtureMap")->AddComponent<Gui_SelectLevel>();
        Engine::StepFrame(1.0f / 60);
        EXPECT_EQ(map->GetLevelPoint(20003, true) != nullptr, c.kept);
        EXPECT_EQ(reward->gameObject()->activeSelf(), c.kept);
        EXPECT_EQ(map->GetLevelPoint(20004, true), plain);
        // Both points hang on level 2 and the reward point is found first. Once it is gone the
        // search must go on to the plain one and not return a point that was switched off.
        EXPECT_EQ(map->FindAddLevelPoint(2), c.kept ? reward : plain);
        World::Destroy(map->gameObject());
        World::Destroy(reward->gameObject());
        World::Destroy(plain->gameObject());
        // One more frame lets the destroyed objects go, so that the next case, which uses the same
        // level numbers, does not find the points of this one.
        Engine::StepFrame(1.0f / 60);
    }
    // Must happen before the function returns, as the launcher is deleted there while the changed
    // list would still refer to it.
    ShopDB::adwancedRockets = savedRockets;
    ShopDB::intParamsArray = savedParams;
}

TEST_F(WorldMap, AWrongStarCountIsLoggedAndChangesNothing) {
    LevelPoint& point = Point(2);
    // Gives the badge a known look first, so the checks below can tell an ignored count from one
    // that hid the badge or changed its frame.
    point.SetStars(2);
    point.SetStars(4);
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "Wrong star count: 4"));
    EXPECT_TRUE(point.starSprite->gameObject()->activeSelf());
    EXPECT_EQ(FrameOf(point.starSprite.get()), "Stars2");
}

TEST_F(WorldMap, GetLevelPointFallsBackToTheLastPoint) {
    // The second argument decides what a missing level gives: false takes the last point of the
    // map, here 91, and true gives null.
    EXPECT_EQ(Map().GetLevelPoint(5000, false), &Point(91));
    EXPECT_EQ(Map().GetLevelPoint(5000, true), nullptr);
    // The type lookup has no such fallback: an unknown level has no type, rather than the type of
    // point 91.
    EXPECT_EQ(Map().GetLevelType(5000), LEVEL_TYPE::NOTINIT);
    // No additional points on the shipped map: none, whatever the flag.
    EXPECT_EQ(Map().GetLevelPoint(20001, false), nullptr);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "addLevelPoint"));
}

TEST_F(WorldMap, TheCameraFocusesTheLastPlayedOrCurrentLevel) {
    // This focus happened while SetUp opened the map; the test itself has asked for none yet.
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "FOCUS TO: 5 at: "));
    EXPECT_EQ(Map().lastFocusLevelNum, 5);
    // Near the map's edge the hard limit keeps the view inside; the point is in sight.
    const Vec3 at = Point(5).transform().position();
    EXPECT_TRUE(Camera::main()->WorldViewRect().Contains(Vec2{at.x, at.y}));
    // In the middle the view centres on the point.
    p->cur_level = 50;
    // Level 45 would still be closed at level 5, and a closed level is not focused, so the points
    // are set up again before the call.
    Map().InitPoints();
    Map().FocusToLevel(45);
    GameRun::Run(1);
    const Vec3 middle = Point(45).transform().position();
    // Read only after the glide has had its second to run; the small tolerance allows for float
    // rounding at its end.
    const Vec3 centre = Map().mapController->focusPointer();
    EXPECT_NEAR(centre.x, middle.x, 0.01f);
    EXPECT_NEAR(centre.y, middle.y, 0.01f);
    EXPECT_EQ(Map().lastFocusLevelNum, 45);
    // A closed level sends the camera to the first point.
    Map().FocusToLevel(60);
    // Level 60 is above the current 50. The remembered number is that of the point really focused,
    // 1, not the one asked for.
    EXPECT_EQ(Map().lastFocusLevelNum, 1);
}

TEST_F(WorldMap, ATapStartsAnOpenLevelAndADragStartsNone) {
    // A closed level is refused.
    Click(OnScreen(Point(6).transform()));
    // Level 6 is one above the current level, the nearest one that must be refused.
    EXPECT_FALSE(InfoShown());
    // Press on the current point, drag the map past the threshold and back, release on the point.
    const Vec2 at = OnScreen(Point(5).transform());
    input->MouseMove(at);
    input->MouseDown(at);
    GameRun::Run(1.0f / 60);
    // The press remembers its point, and a release on it would start the level; the drag below has
    // to make the map forget it.
    EXPECT_EQ(Map().curLevelPoint.get(), &Point(5));
    // Each offset gets its own frame, so the map sees a growing movement of 10, 30 and then 60
    // pixels, as with a real drag, and not a single jump.
    for (float dx : {10.0f, 30.0f, 60.0f})
        input->MouseMove({at.x + dx, at.y}), GameRun::Run(1.0f / 60);
    EXPECT_FALSE(Map().curLevelPoint);
    // The map has moved along with the drag, so the point's place on the screen must be worked out
    // anew. Releasing right on the point shows that the drag cancelled the tap, not a miss.
    const Vec2 back = OnScreen(Point(5).transform());
    input->MouseMove(back);
    GameRun::Run(1.0f / 60);
    input->MouseUp(back);
    GameRun::Run(1.0f / 60);
    EXPECT_FALSE(InfoShown());
    // The point shrinks back and pulses again.
    GameRun::Run(2);
    EXPECT_TRUE(Point(5).fx->IsLooping());
    // A tap opens the level's info window.
    Click(OnScreen(Point(5).transform()));
    ASSERT_TRUE(InfoShown());
    const GameObject* window = States::wait_go.game_object.get();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetComponent<Gui_LevelInfo>(), nullptr);
    EXPECT_EQ(window->GetComponent<Gui_LevelInfo>()->data_levelNum, 5);
    BackToMap();
}

TEST_F(WorldMap, ShippedMapsHoldTheirLevelsWithoutGatesOrAdditionalPoints) {
    struct Case {
        const char* scene;
        int first, last;
    };
    for (const Case c : {Case{"SelectLevel", 1, 91}, Case{"SelectLevel2", 92, 180}}) {
        SCOPED_TRACE(c.scene);
        // The last level of the second map, so that the points of both maps are open and the first
        // map's way on is shown.
        p->cur_level = 180;
        Open(c.scene);
        // Both ends count: 91 - 1 + 1 = 91 points on the first map, 180 - 92 + 1 = 89 on the
        // second.
        ASSERT_EQ(Map().points.size(), static_cast<size_t>(c.last - c.first + 1));
        EXPECT_EQ(Map().points.front()->levelNumber, c.first);
        EXPECT_EQ(Map().points.back()->levelNumber, c.last);
        EXPECT_TRUE(Map().addPoints.empty());
        // The true includes inactive objects, so a gate that is merely hidden would be found too.
        EXPECT_TRUE(World::FindObjectsOfType<LevelBlockIcon>(true).empty());
        for (const Ref<LevelPoint>& point : Map().points) {
            const LevelDesc* desc = gm->GetLevelDesc(point->levelNumber);
            ASSERT_NE(desc, nullptr);
            EXPECT_EQ(point->levelType, desc->levelType) << point->levelNumber;
            // Duel levels are the one type without an icon.
            EXPECT_EQ(point->icon.alive(), desc->levelType != LEVEL_TYPE::DUEL) << point->levelNumber;
            EXPECT_FALSE(point->notLoaded) << point->levelNumber;
        }
        // The way to the other map.
        const GotoMapPoint* gate = World::FindObjectOfType<GotoMapPoint>();
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->GetLevelMap(), c.first == 1 ? "SelectLevel2" : "SelectLevel");
        EXPECT_TRUE(gate->gameObject()->activeSelf());
        // The camera's limits hold every point.
        const Rect limit = Map().mapController->maxLimitRect;
        for (const Ref<LevelPoint>& point : Map().points)
            EXPECT_TRUE(
                limit.Contains(Vec2{point->transform().position().x, point->transform().position().y}));
    }
    // Counts over the whole run, booting included, so an error logged while either map loads fails
    // the test as well.
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(WorldMap, TheFirstMapsWayOnShowsOnceItsLastLevelIsCompleted) {
    // At level 5 the way on is inactive, and a search without the true would not find it.
    GotoMapPoint* gate = World::FindObjectOfType<GotoMapPoint>(true);
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    // A current level of 92 means that 91, the last level of this map, is completed.
    p->cur_level = 92;
    Map().InitPoints();
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    EXPECT_TRUE(gate->enabledSprite->gameObject()->activeSelf());
    EXPECT_FALSE(gate->disabledSprite->gameObject()->activeSelf());
    // A map without levels shows the disabled look, and a press tells that its levels do not exist.
    gate->SetEnabled(false);
    gate->OnMouseDown();
    ASSERT_TRUE(States::wait_go.is_current());
    EXPECT_EQ(States::wait_go.game_object->name.rfind("Gui_GameEndInfo", 0), 0u);
    BackToMap();
    gate->SetEnabled(true);
    gate->OnMouseDown();
    EXPECT_EQ(state.mapSceneToLoad, "SelectLevel2");
    // While the scenes change, the instance may be missing or still be the old screen. Asking for
    // 180 as the last level tells the second map from the first, which ends at 91.
    ASSERT_TRUE(GameRun::RunUntil(
        [] {
            return Gui_SelectLevel::instance && States::select_level.is_current() &&
                   Gui_SelectLevel::instance->IsLastLevelOnMap(180);
        },
        10));
}

TEST_F(WorldMap, TheSeasonalSwitchOpensFromItsLevelOn) {
    // One below the level that opens the switch; 14 is the first that passes, so the two halves
    // test both sides of the limit.
    p->cur_level = 13;
    SpecialLevels::GotoChrismasLevelMap();
    ASSERT_TRUE(States::message.is_current());
    EXPECT_EQ(States::message.titleKey, "GAME_NAME");
    EXPECT_NE(States::message.textKey.find("14"), std::string::npos) << States::message.textKey;
    EXPECT_EQ(States::message.textKey.find('0'), std::string::npos) << States::message.textKey;
    // The message must be closed first, so that the second attempt starts from the map again.
    BackToMap();
    p->cur_level = 14;
    SpecialLevels::GotoChrismasLevelMap();
    // Only the request for the scene is checked; the test ends without running the frames that
    // would load it.
    EXPECT_EQ(state.mapSceneToLoad, "ChristmasLevels");
}

// Works without the booted game: the gate and its parts are built by hand, and the world is reset
// before and after to keep other tests' objects out.
TEST(LevelBlockIcon, ShowsTheGatesStarsAndKeys) {
    World::Reset();
    GameObject* go = GameObject::Create("Gate");
    auto* gate = go->AddComponent<LevelBlockIcon>();
    auto text = [go](const char* name, Color top, Color bottom) {
        GameObject* child = GameObject::Create(name);
        child->transform().SetParent(&go->transform(), false);
        auto* t = child->AddComponent<SpriteText>();
        t->topColor = top;
        t->bottomColor = bottom;
        return t;
    };
    auto picture = [go](const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform().SetParent(&go->transform(), false);
        return child->AddComponent<Sprite>();
    };
    const Color grey{0.5f, 0.5f, 0.5f, 1}, dark{0.3f, 0.3f, 0.3f, 1};
    const Color green{0.2f, 0.9f, 0.2f, 1}, deep{0.1f, 0.6f, 0.1f, 1};
    // The stars and the keys get the same two colours in opposite order, so mixing up the two
    // labels, or top and bottom, shows in the colour checks.
    gate->currentStars = text("Stars", grey, dark);
    gate->currentKeys = text("Keys", dark, grey);
    gate->toPassStars = text("ToPass", green, deep);
    gate->okSprite = picture("Ok");
    gate->zvezdaSprite = picture("Star");
    gate->icon = picture("Icon");
    // Gives the gate its first frame with all parts attached before any values are set.
    Engine::StepFrame(1.0f / 60);

    struct Case {
        int keys;
        bool isOk;
    };
    for (const Case c : {Case{1, false}, Case{3, true}}) {
        SCOPED_TRACE(c.keys);
        // The gate does not work out by itself whether it is passed: 35 stars are short of 40 in
        // both cases, and only the flag handed in decides the look.
        gate->SetValues(35, c.keys, 40, c.isOk);
        EXPECT_EQ(gate->currentStars->text, "35");
        EXPECT_EQ(gate->currentKeys->text, std::to_string(c.keys));
        EXPECT_EQ(gate->toPassStars->text, "/40");
        EXPECT_EQ(gate->okSprite->gameObject()->activeSelf(), c.isOk);
        EXPECT_EQ(gate->zvezdaSprite->gameObject()->activeSelf(), !c.isOk);
        EXPECT_EQ(gate->currentStars->gameObject()->activeSelf(), !c.isOk);
        EXPECT_EQ(gate->toPassStars->gameObject()->activeSelf(), !c.isOk);
        EXPECT_EQ(gate->icon->gameObject()->activeSelf(), !c.isOk);
        if (c.isOk) {
            // A passed gate shows its keys in the colours of the label with the needed stars,
            // which is itself hidden then. The closed case runs first, so this is a real change of
            // colour.
            EXPECT_EQ(gate->currentKeys->topColor, green);
            EXPECT_EQ(gate->currentKeys->bottomColor, deep);
        } else {
            EXPECT_EQ(gate->currentStars->topColor, grey);
            EXPECT_EQ(gate->currentStars->bottomColor, dark);
            EXPECT_EQ(gate->currentKeys->topColor, dark);
        }
    }
    World::Reset();
}

} // namespace
} // namespace bd
