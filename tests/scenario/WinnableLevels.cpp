// winnable_levels: every shipped classic level started as `beadline --headless --level N` starts it,
// with a fresh profile placed at that level, and played by the scripted player, whose choice of
// target and colour comes from the duel's shot search for the player's side (VERYHARD, no mercy).
// A level is winnable when one of three fixed seeds wins it within ten minutes of play.
//
//   winnable_levels [FIRST [LAST]]   the shipped levels from FIRST to LAST (default: all)
//
// One line per level: "level N: WIN steps S stars K", or "level N: not won (REASON)". Exit status
// 0 when every level of the range is won with at least one star, 1 otherwise, 2 on misuse.

#include "content/levels/LevelBoot.h"
#include "duel/DuelComponent.h"
#include "duel/Personage.h"
#include "duel/ai/BestBallFinder.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "foundation/Utils.h"
#include "level/BaseLevel.h"
#include "level/LevelBlobBuiltIns.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/Statics.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd {
namespace {

// The chains' colours come from the engine's random numbers and the launcher's colour order from
// the shuffle generator; both are seeded afresh for every play.
constexpr uint32_t kSeeds[] = {12345, 1, 2};
constexpr uint32_t kOrderSeed = 20240601;
// Ten minutes of play at 1/60 s a frame.
constexpr int kMaxFrames = 36000;
constexpr float kFrame = 1.0f / 60;

struct Play {
    LevelState::Result result = LevelState::Result::NONE;
    int steps = 0;
    int stars = 0;
    int frames = 0;
    int shots = 0;
    int enemyLife = -1;
    int playerLife = -1;
    bool enemyTurn = false;
    std::string problem;
};

// The player's side of the shot search: asked only in the player's turn of a duel, from a sliding
// launcher (a turning one gives the search no view).
std::optional<ScriptedPlayer::Choice> SearchChoice(BestBallFinder& finder) {
    const DuelComponent* duel = DuelComponent::instance.get();
    if (!duel || !duel->is_current_player || !BestBallFinder::GetSlideRocket(true)) return std::nullopt;
    std::optional<BestBallFinder::Result> found = finder.FindBestBall(true);
    if (!found || !found->HasTarget()) return std::nullopt;
    return ScriptedPlayer::Choice{found->target_ball, found->ball_type_to_fire};
}

Play PlayOnce(int n, uint32_t seed) {
    test::ResetStatics();
    GameRun run;
    LevelBlobBuiltIns::Register();
    Random::InitState(seed);
    Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(kOrderSeed));
    Play play;
    if (!LevelBoot::StartLevel(n)) {
        play.problem = "does not start: " + run.Problems();
        return play;
    }
    BestBallFinder finder;
    finder.difficultyLevel = static_cast<int32_t>(BestBallFinder::LEVEL::VERYHARD);
    // The mercy rule never spares the opponent.
    finder.poddavki = 0;
    ScriptedPlayer player;
    player.chooser = [&finder] { return SearchChoice(finder); };
    bool placed = false;
    for (; play.frames < kMaxFrames && !LevelBoot::IsOutroOver(); ++play.frames) {
        if (!placed) placed = ScriptedPlayer::PlaceProfile(n);
        Engine::StepFrame(kFrame);
        player.Step();
        // The duel and the level may be gone once the result screen has them.
        if (const DuelComponent* duel = DuelComponent::instance.get()) {
            play.steps = duel->player_steps_used;
            play.enemyTurn = !duel->is_current_player;
        }
        if (const Personage* enemy = DuelComponent::GetEnemyInfo()) play.enemyLife = enemy->rpg_params.life;
        if (const Personage* me = DuelComponent::GetPlayerInfo()) play.playerLife = me->rpg_params.life;
        if (const BaseLevel* level = BaseLevel::instance.get())
            play.stars = std::max(play.stars, static_cast<int>(level->level_state.result_stars));
    }
    play.result = LevelBoot::Result();
    play.shots = player.shots;
    if (!LevelBoot::IsOutroOver())
        play.problem = "not over after ten minutes";
    else if (play.result != LevelState::Result::WIN)
        play.problem = std::string(LevelBoot::ResultName(play.result)) + " after " +
                       std::to_string(play.frames / 60) + " s, " + std::to_string(play.shots) +
                       " shots, life " + std::to_string(play.playerLife) + " to the opponent's " +
                       std::to_string(play.enemyLife) + (play.enemyTurn ? ", in the opponent's turn" : "");
    else if (play.stars < 1)
        play.problem = "won without a star in " + std::to_string(play.steps) + " steps";
    return play;
}

} // namespace
} // namespace bd

int main(int argc, char** argv) {
    using namespace bd;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc > 3) {
        std::fprintf(stderr, "usage: winnable_levels [FIRST [LAST]]\n");
        return 2;
    }
    const int first = argc > 1 ? std::atoi(argv[1]) : 1;
    const int last = argc > 2 ? std::atoi(argv[2]) : 1 << 30;
    if (first < 1 || last < first) {
        std::fprintf(stderr, "usage: winnable_levels [FIRST [LAST]]\n");
        return 2;
    }
    int levels = 0, lost = 0;
    for (int n : LevelBlobBuiltIns::Numbers()) {
        if (n < first || n > last) continue;
        ++levels;
        std::string reasons;
        bool won = false;
        for (uint32_t seed : kSeeds) {
            const Play play = PlayOnce(n, seed);
            if (play.problem.empty()) {
                std::printf("level %d: WIN steps %d stars %d\n", n, play.steps, play.stars);
                won = true;
                break;
            }
            reasons += (reasons.empty() ? "" : "; ") + ("seed " + std::to_string(seed) + ": " + play.problem);
        }
        if (!won) {
            std::printf("level %d: not won (%s)\n", n, reasons.c_str());
            ++lost;
        }
        std::fflush(stdout);
    }
    if (levels == 0) {
        std::fprintf(stderr, "winnable_levels: no shipped level from %d to %d\n", first, last);
        return 1;
    }
    return lost == 0 ? 0 : 1;
}
