// The world map's gamepad map: focusing numbers, the inversion flags, stepping through the points and
// jumping to the map points.
#include "foundation/JoyMapSelectLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "map/world/GotoMapPoint.h"
#include "map/world/LevelPoint.h"
#include "profile/Profile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bd {
namespace {

using Map = bd::JoyMapSelectLevel;

// From here on the plain name JoyMapSelectLevel means this fixture, which hides the class under
// test; that class is reached as Map, an alias that has to stay above the fixture.
class JoyMapSelectLevel : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        map = GameObject::Create("JMap_SelectLevel")->AddComponent<Map>();
        map->cursor = GameObject::Create("LevelCursor");
        map->cursor->transform().SetPosition({0, 0, -3});
    }
    void TearDown() override { World::Reset(); }
    // Points of the given numbers at x = their number.
    void Points(const std::vector<int>& numbers) {
        // The order given is kept, since curPlace and the stepping count places in this list and
        // not level numbers. With x equal to the number, CursorX tells which point the cursor is
        // on.
        std::vector<LevelPoint*> made;
        for (int n : numbers) {
            auto* p = GameObject::Create("Point" + std::to_string(n))->AddComponent<LevelPoint>();
            p->levelNumber = n;
            p->transform().SetPosition({static_cast<float>(n), 1, 0});
            made.push_back(p);
        }
        map->Init(nullptr, made);
    }
    GotoMapPoint* MapPoint(const char* name, float x) {
        auto* m = GameObject::Create(name)->AddComponent<GotoMapPoint>();
        m->transform().SetPosition({x, 2, 0});
        return m;
    }
    float CursorX() const { return map->cursor->transform().position().x; }
    Map* map = nullptr;
};

TEST_F(JoyMapSelectLevel, NumbersPastTheLastCommonLevelFocusItAndSpecialLevelsKeepTheirs) {
    Points({179, 180, 1000});
    // 250 is no point and lies past 180, the last common one here, so it is read as 180. 1000 is
    // found as itself, at place 2 of the list.
    map->FocusTo(250, true);
    EXPECT_EQ(map->curPoint, 180);
    EXPECT_FLOAT_EQ(CursorX(), 180);
    EXPECT_FLOAT_EQ(map->cursor->transform().position().z, -3);
    map->FocusTo(1000, true);
    EXPECT_EQ(map->curPoint, 1000);
    EXPECT_EQ(map->curPlace, 2);
    // A number no point has changes nothing.
    map->FocusTo(1001, true);
    EXPECT_EQ(map->curPoint, 1000);
}

TEST_F(JoyMapSelectLevel, OnFocusToLevelSendsUnknownNumbersToTheMapPoints) {
    Points({10, 11, 12});
    map->prevMap = MapPoint("Prev", -5);
    map->nextMap = MapPoint("Next", 50);
    auto profile = std::make_shared<Profile>();
    profile->cur_level = 20;
    auto saved = Profile::current;
    Profile::current = profile;
    // Level 12 leads to the next map and is behind cur_level 20. So 40, above all the points, goes
    // to the next-map point, and 5, below them all, to the previous one.
    map->nextMap->parentPoint = map->GetPointByLevelNum(12);
    map->OnFocusToLevel(40);
    EXPECT_EQ(map->curPoint, Map::kNextMapPoint);
    EXPECT_FLOAT_EQ(CursorX(), 50);
    map->OnFocusToLevel(5);
    EXPECT_EQ(map->curPoint, Map::kPrevMapPoint);
    EXPECT_FLOAT_EQ(CursorX(), -5);
    // The next map's point counts only once its parent level is behind the player.
    profile->cur_level = 12;
    // Level 12 is not yet behind a player whose cur_level is 12. Focusing 11 first gives the
    // refused jump a known place to stay at.
    map->OnFocusToLevel(11);
    map->OnFocusToLevel(40);
    EXPECT_EQ(map->curPoint, 11);
    // Profile::current is static and outlives the test, so the earlier profile is put back.
    Profile::current = saved;
}

TEST_F(JoyMapSelectLevel, InversionFlagsInForceAtTheFocusedNumberMirrorLeftAndRight) {
    Points({20, 60});
    // Each flag at or below the focused number flips the direction once more. At 20 only the flag
    // of 1 counts and left becomes right; at 60 those of 1 and 50 both count and cancel out.
    map->invertFlags = {{1, true, false}, {50, true, false}};
    struct Case {
        int focus;
        DIRECTION in, out;
    };
    const Case cases[] = {
        {20, DIRECTION::LEFT, DIRECTION::RIGHT},
        {20, DIRECTION::RIGHT, DIRECTION::LEFT},
        {20, DIRECTION::UP, DIRECTION::UP},
        {60, DIRECTION::LEFT, DIRECTION::LEFT},
    };
    for (const Case& c : cases) {
        map->FocusTo(c.focus, false);
        EXPECT_EQ(map->InvertedDirection(c.in), c.out) << c.focus;
    }
    // The previous-map point reads as the first number less 1: no flag is in force below 1.
    map->invertFlags = {{20, true, false}};
    map->prevMap = MapPoint("Prev", -5);
    // The first point is 20, so this one reads as 19 and the flag of 20 is not yet in force; at 20
    // itself it is.
    map->FocusTo(Map::kPrevMapPoint, false);
    EXPECT_EQ(map->InvertedDirection(DIRECTION::LEFT), DIRECTION::LEFT);
    map->FocusTo(20, false);
    EXPECT_EQ(map->InvertedDirection(DIRECTION::LEFT), DIRECTION::RIGHT);
}

TEST_F(JoyMapSelectLevel, SkipDirMapStepsThroughTheListAndOnToTheMapPoints) {
    // Stepping goes by place, not by number: right and up lead through 7, 3, 9, left and down lead
    // back. The points are not enabled, yet stepping lands on them, unlike a move along links.
    Points({7, 3, 9});
    map->skipDirMap = true;
    map->prevMap = MapPoint("Prev", -5);
    map->FocusTo(7, false);
    map->MoveCursor(DIRECTION::RIGHT);
    EXPECT_EQ(map->curPoint, 3);
    map->MoveCursor(DIRECTION::UP);
    EXPECT_EQ(map->curPoint, 9);
    // No next-map point: the last one stays.
    map->MoveCursor(DIRECTION::RIGHT);
    EXPECT_EQ(map->curPoint, 9);
    map->MoveCursor(DIRECTION::LEFT);
    map->MoveCursor(DIRECTION::DOWN);
    EXPECT_EQ(map->curPoint, 7);
    map->MoveCursor(DIRECTION::LEFT);
    EXPECT_EQ(map->curPoint, Map::kPrevMapPoint);
    map->MoveCursor(DIRECTION::RIGHT);
    EXPECT_EQ(map->curPoint, 7);
}

TEST_F(JoyMapSelectLevel, LinksLeadToMapPointsAndNotToDisabledPoints) {
    Points({1, 2});
    map->prevMap = MapPoint("Prev", -5);
    map->prevMap->rightJumpLevelNum = 1;
    LevelPoint* first = map->GetPointByLevelNum(1);
    // The special numbers of the map points serve as link targets just as level numbers do; 0
    // means no link in that direction.
    first->leftJumpLevelNum = Map::kPrevMapPoint;
    first->rightJumpLevelNum = 2;
    map->FocusTo(1, false);
    EXPECT_EQ(map->GetLinkedLevelNum(DIRECTION::RIGHT), 2);
    EXPECT_EQ(map->GetLinkedLevelNum(DIRECTION::UP), 0);
    EXPECT_TRUE(Map::IsHasLinkTo(*first, 2));
    EXPECT_FALSE(Map::IsHasLinkTo(*first, 5));
    // Point 2 is disabled (the map screen enables points): no move.
    map->MoveCursor(DIRECTION::RIGHT);
    EXPECT_EQ(map->curPoint, 1);
    map->MoveCursor(DIRECTION::LEFT);
    EXPECT_EQ(map->curPoint, Map::kPrevMapPoint);
    // With a map point focused, the link is read from that point, here the rightJumpLevelNum of
    // prevMap.
    EXPECT_EQ(map->GetLinkedLevelNum(DIRECTION::RIGHT), 1);
}

} // namespace
} // namespace bd
