#pragma once

// The difficulty curve of the classic levels and the road family of each level: shared by the level
// generator, which writes the sources, and the test that checks the committed sources against it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace bd::levelgen {

enum class RoadFamily : int32_t {
    GentleCurve,
    SCurve,
    UTurn,
    ZigZag,
    Spiral,
    TwoRoads,
    Crossing,
    ThreeRoads,
    // One-road shapes of the first levels, each met once.
    Wave,
    Loop,
    Columns,
    Staircase,
    Ring,
    Sawtooth,
    Lasso,
    Ripple,
    Twirl,
    Lightning,
    Bowl,
    Battlement,
};

constexpr const char* FamilyName(RoadFamily family) {
    switch (family) {
    case RoadFamily::GentleCurve:
        return "GentleCurve";
    case RoadFamily::SCurve:
        return "SCurve";
    case RoadFamily::UTurn:
        return "UTurn";
    case RoadFamily::ZigZag:
        return "ZigZag";
    case RoadFamily::Spiral:
        return "Spiral";
    case RoadFamily::TwoRoads:
        return "TwoRoads";
    case RoadFamily::Crossing:
        return "Crossing";
    case RoadFamily::ThreeRoads:
        return "ThreeRoads";
    case RoadFamily::Wave:
        return "Wave";
    case RoadFamily::Loop:
        return "Loop";
    case RoadFamily::Columns:
        return "Columns";
    case RoadFamily::Staircase:
        return "Staircase";
    case RoadFamily::Ring:
        return "Ring";
    case RoadFamily::Sawtooth:
        return "Sawtooth";
    case RoadFamily::Lasso:
        return "Lasso";
    case RoadFamily::Ripple:
        return "Ripple";
    case RoadFamily::Twirl:
        return "Twirl";
    case RoadFamily::Lightning:
        return "Lightning";
    case RoadFamily::Bowl:
        return "Bowl";
    case RoadFamily::Battlement:
        return "Battlement";
    }
    return "";
}

constexpr int RoadCountOf(RoadFamily family) {
    switch (family) {
    case RoadFamily::TwoRoads:
    case RoadFamily::Crossing:
        return 2;
    case RoadFamily::ThreeRoads:
        return 3;
    default:
        return 1;
    }
}

// The scene levels are 1 to kSceneLevels; the built-in blob levels follow up to kLastLevel. The
// curve rises up to kCurveTop and holds its numbers after it, but for the opponent's caps, which
// rise up to kLastLevel.
constexpr int kSceneLevels = 91;
constexpr int kCurveTop = 101;
constexpr int kLastLevel = 180;

// The special levels among the blob numbers: scene levels of their own kinds, with no generated source.
constexpr std::array<int, 4> kSpecialLevels{135, 152, 165, 177};

constexpr bool IsSpecialLevel(int level) {
    return std::find(kSpecialLevels.begin(), kSpecialLevels.end(), level) != kSpecialLevels.end();
}

// The levels whose left strip is 230 GUI units wide whatever the screen: their roads keep out of it.
constexpr std::array<int, 6> kWideLeftStripLevels{5, 19, 49, 56, 64, 86};
constexpr float kWideLeftStripGui = 230;

// The reference screen the strip is measured on: the 4:3 native GUI of 1024 x 768 units over a
// world 10 units high (camera size 5), so the screen's left edge is at world x = -20/3.
constexpr float kGuiUnitsPerWorld = 768.0f / 10.0f;
constexpr float kScreenLeftWorld = -20.0f / 3.0f;

constexpr bool HasWideLeftStrip(int level) {
    return std::find(kWideLeftStripLevels.begin(), kWideLeftStripLevels.end(), level) !=
           kWideLeftStripLevels.end();
}

// A world x as a GUI x on the reference screen.
constexpr float WorldXToGui(float x) {
    return (x - kScreenLeftWorld) * kGuiUnitsPerWorld;
}

// The levels written by hand (the generator never writes them), rising from a gentle curve to
// spirals and two or three roads.
constexpr std::array<int, 12> kHandWrittenLevels{1, 2, 3, 4, 7, 10, 14, 20, 30, 45, 60, 75};

constexpr bool IsHandWritten(int level) {
    return std::find(kHandWrittenLevels.begin(), kHandWrittenLevels.end(), level) != kHandWrittenLevels.end();
}

// What the curve asks of one level.
struct LevelPlan {
    int level = 0;
    RoadFamily family = RoadFamily::GentleCurve;
    int roads = 1;
    // Chain colours: 3 to 6.
    int colors = 3;
    // The record's levelSpeedFactor.
    float speed = 1;
    // Balls of all the level's trains together.
    int balls = 30;
    // The chain colours as ball type numbers; the first `colors` of them are used.
    std::array<int, 6> colourTypes{0, 1, 2, 3, 4, 5};
    // The record's lesson template; empty for none.
    const char* tutorial = "";
    // One spawned ball in eight carries a time bomb.
    bool timeBombs = false;
};

// The lessons of the generated levels and what each needs of its level: the colour its lesson
// teaches in place of blue, time bombs on the roads.
struct LessonPlan {
    int level;
    const char* tutorial;
    int colour;
    bool timeBombs;
};
constexpr std::array<LessonPlan, 7> kLessonLevels{{
    {5, "Tutorials/Level5", 3, false},   // reflection: yellow balls
    {6, "Tutorials/Level6", 4, false},   // power-up: violet balls
    {8, "Tutorials/Level8", -1, true},   // a time bomb
    {9, "Tutorials/Level9", -1, false},  // the end of the player's turn
    {11, "Tutorials/Level11", 6, false}, // black balls
    {12, "Tutorials/Level12", -1, false},
    {15, "Tutorials/Level15", -1, false},
}};

// Chain colours by level: 3 up to 12, 4 up to 35, 5 up to 65, then 6.
constexpr int ColorsOf(int level) {
    return level <= 12 ? 3 : level <= 35 ? 4 : level <= 65 ? 5 : 6;
}

// Speed factor 0.1 on every level: the chains' normal speed of 0.15 world units a second, slow
// enough for a duel's turns. The later levels are harder by their roads, colours and opponents.
constexpr int SpeedHundredthsOf(int) {
    return 10;
}
constexpr float SpeedOf(int level) {
    return static_cast<float>(SpeedHundredthsOf(level)) / 100.0f;
}

// The short roads of a two- or three-road level (not the crossing roads) roll at six tenths of the
// curve's speed (to the nearest hundredth): on them the chains reached the holes before a fight of
// several turns was over.
constexpr float MultiRoadSpeedOf(int level) {
    return static_cast<float>((SpeedHundredthsOf(level) * 6 + 5) / 10) / 100.0f;
}

// Levels whose chains roll slower than the curve's speed, in tenths of it (to the nearest
// hundredth): on them the chains reached the hole before a strong player's fight was over.
struct SlowedLevel {
    int level;
    int tenths;
};
constexpr std::array<SlowedLevel, 8> kSlowedLevels{
    {{60, 9}, {89, 8}, {94, 8}, {99, 7}, {106, 8}, {118, 8}, {119, 8}, {167, 8}}};

// The tenths of the curve's speed a level's chains roll at: 10 but for the slowed levels.
constexpr int SpeedTenthsOf(int level) {
    for (const SlowedLevel& s : kSlowedLevels)
        if (s.level == level) return s.tenths;
    return 10;
}

constexpr float SlowedSpeed(float speed, int tenths) {
    return static_cast<float>(static_cast<int>(speed * static_cast<float>(tenths) * 10 + 0.5f)) / 100.0f;
}

// Balls of all trains together, from 30 at level 1 to 55 at level 101: one more every four levels.
constexpr int BallsOf(int level) {
    return 30 + (std::clamp(level, 1, kCurveTop) - 1) / 4;
}

// The road family: the hand-written levels have theirs; the others take turns within the families
// their stretch of levels opens (one road first, then spirals and zig-zags, then two and three roads).
constexpr RoadFamily FamilyOf(int level) {
    switch (level) {
    case 1:
        return RoadFamily::GentleCurve;
    case 2:
        return RoadFamily::GentleCurve;
    case 3:
        return RoadFamily::SCurve;
    case 4:
        return RoadFamily::SCurve;
    case 7:
        return RoadFamily::UTurn;
    case 10:
        return RoadFamily::ZigZag;
    case 14:
        return RoadFamily::UTurn;
    case 20:
        return RoadFamily::Spiral;
    case 30:
        return RoadFamily::TwoRoads;
    case 45:
        return RoadFamily::Spiral;
    case 60:
        return RoadFamily::Crossing;
    case 75:
        return RoadFamily::ThreeRoads;
    default:
        break;
    }
    // The first twenty levels never repeat a road shape.
    constexpr std::array<std::pair<int, RoadFamily>, 12> first{{{5, RoadFamily::Wave},
                                                                {6, RoadFamily::Loop},
                                                                {8, RoadFamily::Columns},
                                                                {9, RoadFamily::Staircase},
                                                                {11, RoadFamily::Ring},
                                                                {12, RoadFamily::Sawtooth},
                                                                {13, RoadFamily::Lasso},
                                                                {15, RoadFamily::Ripple},
                                                                {16, RoadFamily::Twirl},
                                                                {17, RoadFamily::Lightning},
                                                                {18, RoadFamily::Bowl},
                                                                {19, RoadFamily::Battlement}}};
    for (const auto& [at, family] : first)
        if (at == level) return family;
    if (level <= 12) {
        constexpr RoadFamily early[]{RoadFamily::GentleCurve, RoadFamily::SCurve, RoadFamily::UTurn};
        return early[level % 3];
    }
    if (level <= 25) {
        constexpr RoadFamily mid[]{RoadFamily::SCurve, RoadFamily::UTurn, RoadFamily::ZigZag,
                                   RoadFamily::Spiral};
        return mid[level % 4];
    }
    if (level <= 50) {
        constexpr RoadFamily late[]{RoadFamily::UTurn, RoadFamily::ZigZag, RoadFamily::Spiral,
                                    RoadFamily::TwoRoads, RoadFamily::SCurve};
        return late[level % 5];
    }
    constexpr RoadFamily last[]{RoadFamily::ZigZag,   RoadFamily::Spiral, RoadFamily::TwoRoads,
                                RoadFamily::Crossing, RoadFamily::UTurn,  RoadFamily::ThreeRoads};
    // A blob level cannot place its launcher (the empty level's sliding one stays at the bottom),
    // so it has no spiral around a turning launcher.
    if (level > kSceneLevels && last[level % 6] == RoadFamily::Spiral) return RoadFamily::SCurve;
    return last[level % 6];
}

// The duel's numbers that the levels table does not hold (the table gives the step counts, the
// opponent's start life, factors and avatars).
struct DuelPlan {
    // The opponent's shot finder (a BestBallFinder::LEVEL value), written as diffLevel and aiIntellect.
    int finder = 0;
    int maxEnemyShield = 30;
    int maxEnemyReflect = 20;
    float blackSpellFactor = 1;
    // The opponent's periodic bonuses: a BONUS name (empty: none), every `period` turns, of `value`.
    const char* bonus1 = "";
    int period1 = 1, value1 = 0;
    const char* bonus2 = "";
    int period2 = 1, value2 = 0;
};

// Shot finder levels (BestBallFinder::LEVEL): SIMPLE 0, MIDDLE_25 1, MIDDLE_50 2, MIDDLE_75 3,
// VERYHARD 4. SIMPLE up to level 9 (where the mercy rule also spares the player), then the middle
// searches, VERYHARD from level 81.
constexpr int FinderOf(int level) {
    return level <= 9 ? 0 : level <= 33 ? 1 : level <= 55 ? 2 : level <= 80 ? 3 : 4;
}

// The first level with the AI's attack bonus (a third of the way), and the first where it comes every
// third turn in place of every fourth (two thirds of the way). No level gives the AI a shield bonus:
// a duel shield never wears off, so it left the player's attacks almost nothing.
constexpr int kFirstAIBonusLevel = 34;
constexpr int kFasterAIBonusLevel = 68;

constexpr DuelPlan DuelOf(int level) {
    const int l = std::clamp(level, 1, kCurveTop);
    DuelPlan plan;
    plan.finder = FinderOf(l);
    // Caps rising from 10 at level 1 to 30 at level 180: a shield never wears off, so a higher
    // cap would leave a 3-ball attack almost nothing.
    const int c = std::clamp(level, 1, kLastLevel);
    plan.maxEnemyShield = 10 + (c - 1) * 20 / (kLastLevel - 1);
    plan.maxEnemyReflect = 10 + (c - 1) * 20 / (kLastLevel - 1);
    // 1 up to level 25, then a quarter more every 25 levels: 2 on level 101.
    plan.blackSpellFactor = 1 + 0.25f * static_cast<float>((l - 1) / 25);
    if (l >= kFirstAIBonusLevel) {
        plan.bonus1 = "ATTACK";
        plan.period1 = l >= kFasterAIBonusLevel ? 3 : 4;
        plan.value1 = 1 + l / 50;
    }
    return plan;
}

// Where the roads may run: below the opponent's launcher (at y 4.3, its balls fired down) and above
// the player's sliding one (at y -4.3 to -4.5).
constexpr float kRoadTop = 2.9f;
constexpr float kRoadBottom = -2.9f;

constexpr LevelPlan PlanOf(int level) {
    LevelPlan plan;
    plan.level = level;
    plan.family = FamilyOf(level);
    plan.roads = RoadCountOf(plan.family);
    plan.colors = ColorsOf(level);
    plan.speed = plan.family == RoadFamily::TwoRoads || plan.family == RoadFamily::ThreeRoads
                     ? MultiRoadSpeedOf(level)
                     : SpeedOf(level);
    if (SpeedTenthsOf(level) != 10) plan.speed = SlowedSpeed(plan.speed, SpeedTenthsOf(level));
    plan.balls = BallsOf(level);
    for (const LessonPlan& lesson : kLessonLevels) {
        if (lesson.level != level) continue;
        plan.tutorial = lesson.tutorial;
        if (lesson.colour >= 0) plan.colourTypes[0] = lesson.colour;
        plan.timeBombs = lesson.timeBombs;
    }
    return plan;
}

} // namespace bd::levelgen
