#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace bd {

class Camera;
class GameObject;
class KobkobLevel;
struct LevelSource;
enum class BALL_TYPE : int32_t;

// A one-road classic level written in code (tests and tools): its road, its spawner and what the
// level object shows at the intro and the outro. Built as a level source would be.
struct ClassicLevelSetup {
    int levelNum = 1;
    // Control points of the road "Road1" under the graph "Graph"; the first and the last only
    // shape the ends.
    std::vector<Vec3> road;
    // Where a new train's fast entry ends, from the road's start, and how long the near-hole
    // zone before the hole is; world units.
    float rolloutMarker = 5;
    float nearHoleZone = 4;
    // The spawner: balls of one train, its colours and its pause. No balls: no spawner at all.
    int ballsCount = 0;
    std::vector<BALL_TYPE> colours;
    // A fixed list of balls, rear to front, in place of random colours (the count is its length).
    std::vector<BALL_TYPE> fixedBalls;
    float spawnPause = 0;
    // Side strips of the play zone (GUI units): each side on wide screens, the left one on 4:3.
    float wideStrip = 0;
    float quadStrip = 0;
    // Seconds the intro caption (the level number) and the outro picture stay.
    float introTime = 1.5f;
    float outroTime = 1.5f;
    // The touch launcher instead of the desktop one.
    bool touchLauncher = false;
};

// Builds classic level scenes. The empty level ("EmptyLevel"): a camera fitted to the 4:3 field,
// the field, the road graph "Graph" with no roads, the ball manager with an empty spawner list,
// the kill area around the field, the level object (launcher register, intro and outro
// sequences) and the starter that begins the level like the play-level state does. A level is
// the empty level with its level blob applied, then its scene section (spawner colours and
// pauses, caps, bonuses, outro pauses, the launcher), and the road look on every road that has
// no road mesh of its own. A blob whose record carries duel numbers makes a duel: the opponent's
// launcher, the duel panel and the duel object are in the scene before the blob is applied.
class ClassicLevelScene final {
public:
    ClassicLevelScene() = delete;

    // The world rectangle the camera keeps in view.
    static constexpr Rect kField{-20.0f / 3, -5, 40.0f / 3, 10};
    // Every spawned sequence ball in this many carries one of the section's sequence bonuses.
    static constexpr int kSequenceBonusChance = 8;
    // Chain reactions pay: every collapse from this one of a chain on throws a coin per ball.
    static constexpr int kChainCoinsFromCollapse = 2;
    // The loops a level without its own music picks from.
    static constexpr const char* kLevelMusic[] = {"Sounds/Music/Level1", "Sounds/Music/Level2",
                                                  "Sounds/Music/Level3"};

    // An S-curve of three rows over the field and 45 balls of four colours (the scenario tests' road).
    static ClassicLevelSetup Level1();
    // Registers the templates the scenes use; later calls do nothing.
    static void RegisterTemplates();
    // The empty level scene's objects; answers the level.
    static KobkobLevel* BuildEmpty(int levelNum);
    // The level of `source` in the current scene; null (logged) when its blob cannot be applied.
    static KobkobLevel* Build(const LevelSource& source);
    // A set-up level; its level object carries the set-up's number, whatever scene holds it.
    static KobkobLevel* Build(const ClassicLevelSetup& setup);
    // The source a setup stands for.
    static LevelSource SourceOf(const ClassicLevelSetup& setup);
    // Starts making the art and sounds Build(source) will ask for on worker threads, so the build
    // only registers them; the music loops a level may pick are only put in the made-art cache.
    static void Prefetch(const LevelSource& source);

    // Steps the special level scenes share: the camera fitted to the field, the ground, and the
    // level object's intro (the level number) and outro pictures.
    static Camera* MakeSceneCamera();
    static void MakeSceneField();
    static void AddLevelSequences(GameObject& level, int levelNum, float introTime, float outroTime);
};

} // namespace bd
