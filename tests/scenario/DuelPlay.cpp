#include "tests/scenario/DuelPlay.h"

#include "content/levels/LevelBoot.h"
#include "duel/DuelComponent.h"
#include "duel/Personage.h"
#include "duel/ai/BestBallFinder.h"
#include "duel/ai/EnemyAI.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "level/BaseLevel.h"
#include "level/LevelBlobBuiltIns.h"
#include "level/LogicEvents.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/Statics.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace bd {
namespace {

// The launcher's colour order comes from the shuffle generator, seeded afresh for every play.
constexpr uint32_t kOrderSeed = 20240601;
constexpr float kFrame = 1.0f / 60;

// The ball `by` places from `target` along its chain, kept inside the chain.
BallRef Along(const Ball* target, int by) {
    const TrainManager* trains = TrainManager::instance.get();
    if (!trains || !target) return BallRef(const_cast<Ball*>(target));
    for (const Train* train : trains->trains) {
        const std::vector<Ball*> balls = train->GetWagonBalls();
        const auto at = std::find(balls.begin(), balls.end(), target);
        if (at == balls.end()) continue;
        const int i = static_cast<int>(at - balls.begin()) + by;
        return BallRef(balls[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(balls.size()) - 1))]);
    }
    return BallRef(const_cast<Ball*>(target));
}

// The least route distance from a chain's head to the hole; the largest float without a chain.
float NearestHeadToHole() {
    float nearest = std::numeric_limits<float>::max();
    if (const TrainManager* trains = TrainManager::instance.get())
        for (const Train* train : trains->trains)
            if (const Railroad* road = train->GetRoad(); road && train->GetWagonsCount() > 0)
                nearest = std::min(nearest, road->length - train->GetHeadPosition());
    return nearest;
}

// The player's side of the shot search: asked only in the player's turn of a duel, from a sliding
// launcher (a turning one gives the search no view). A head near the hole leaves the shot to the
// scripted player's own choice, which values holding the chains back.
class SearchChooser {
public:
    SearchChooser(const DuelPlayer& player, uint32_t seed) : player_(player), noise_(seed) {
        finder_.difficultyLevel = player.search;
        // The mercy rule never spares the opponent.
        finder_.poddavki = 0;
    }

    std::optional<ScriptedPlayer::Choice> operator()() {
        const DuelComponent* duel = DuelComponent::instance.get();
        if (!duel || !duel->is_current_player || !BestBallFinder::GetSlideRocket(true)) return std::nullopt;
        if (player_.guardDistance > 0 && NearestHeadToHole() < player_.guardDistance) return std::nullopt;
        std::optional<BestBallFinder::Result> found = finder_.FindBestBall(true);
        // A chain reaction the search found plays; else a red collapse, when there is one.
        const bool combo = found && found->HasTarget() && found->nestingsCount >= 2;
        if (player_.pressAttack && !combo)
            if (std::optional<ScriptedPlayer::Choice> attack = AttackShot()) return attack;
        if (!found || !found->HasTarget()) return std::nullopt;
        BallRef target = found->target_ball;
        if (player_.missShare > 0 &&
            std::uniform_real_distribution<float>(0, 1)(noise_) < player_.missShare) {
            const int by = std::uniform_int_distribution<int>(2, 3)(noise_);
            target = Along(target.get(), std::uniform_int_distribution<int>(0, 1)(noise_) != 0 ? by : -by);
        }
        return ScriptedPlayer::Choice{target, found->ball_type_to_fire};
    }

private:
    // The longest run of two or more red balls the launcher sees a free line to, when it holds red.
    static std::optional<ScriptedPlayer::Choice> AttackShot() {
        const std::array<BALL_TYPE, 2> held = DuelComponent::GetPlayerBalls();
        if (held[0] != BALL_TYPE::COLOR3_RED && held[1] != BALL_TYPE::COLOR3_RED) return std::nullopt;
        std::optional<ScriptedPlayer::Choice> best;
        int bestCount = 2;
        for (const BestBallFinder::BallPtrs& train : BestBallFinder::CalcBallsVisibility(true)) {
            // Wagon order runs from the tail, so the last run of a length is the nearest the hole.
            for (size_t i = 0; i < train.size();) {
                size_t end = i;
                const Ball* aimed = nullptr;
                while (end < train.size() && train[end].ball &&
                       train[end].ball->type == BALL_TYPE::COLOR3_RED &&
                       train[end].ball->GetBonusType() != BONUS_TYPE::TIME_BOMB) {
                    if (!aimed && train[end].is_avaliabale && train[end].is_visible)
                        aimed = train[end].ball.get();
                    ++end;
                }
                const int count = static_cast<int>(end - i);
                if (aimed && count >= bestCount) {
                    bestCount = count;
                    best = ScriptedPlayer::Choice{BallRef(const_cast<Ball*>(aimed)), BALL_TYPE::COLOR3_RED};
                }
                i = end > i ? end : i + 1;
            }
        }
        return best;
    }

    DuelPlayer player_;
    BestBallFinder finder_;
    std::mt19937 noise_;
};

} // namespace

DuelPlayer StrongPlayer() {
    return DuelPlayer{static_cast<int32_t>(BestBallFinder::LEVEL::VERYHARD), 0, 4, true, std::nullopt};
}

DuelPlayer Newcomer() {
    return DuelPlayer{static_cast<int32_t>(BestBallFinder::LEVEL::MIDDLE_50), 0.25f, 2, false, std::nullopt};
}

DuelPlayResult PlayDuel(int n, uint32_t seed, const DuelPlayer& who, const std::string& file) {
    test::ResetStatics();
    GameRun run;
    LevelBlobBuiltIns::Register();
    Random::InitState(seed);
    Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(kOrderSeed));
    DuelPlayResult play;
    std::string error;
    if (file.empty() ? !LevelBoot::StartLevel(n) : !LevelBoot::StartLevelFile(file, &error)) {
        play.problem = "does not start: " + error + run.Problems();
        return play;
    }
    // The scripted player holds a search whose results point into the chains: it goes before them.
    auto chooser = std::make_shared<SearchChooser>(who, seed);
    ScriptedPlayer player;
    player.chooser = [chooser] { return (*chooser)(); };

    bool enemyTurn = false;
    int lastLife = -1;
    std::vector<EventSubscription> watch;
    watch.push_back(LogicEvents::OnSpellCast.Add([&play](bool is_player, const Spell&, Vec3, bool) {
        ++(is_player ? play.playerSpells : play.enemySpells);
    }));
    watch.push_back(LogicEvents::OnChangePlayer.Add([&play](bool is_player) {
        if (!is_player) ++play.enemyTurns;
    }));
    watch.push_back(LogicEvents::OnBallReachEnd.Add([&play](Train*) {
        if (play.reachEndFrame < 0) play.reachEndFrame = play.frames;
    }));

    bool placed = false;
    for (; play.frames < kMaxDuelFrames && !LevelBoot::IsOutroOver(); ++play.frames) {
        if (!placed) placed = ScriptedPlayer::PlaceProfile(n);
        Engine::StepFrame(kFrame);
        player.Step();
        // The duel and the level may be gone once the result screen has them.
        if (const DuelComponent* duel = DuelComponent::instance.get()) {
            play.steps = duel->player_steps_used;
            enemyTurn = !duel->is_current_player;
            if (who.opponentSearch)
                if (const EnemyAI* ai = duel->ai.get(); ai && ai->ball_finder)
                    ai->ball_finder->difficultyLevel = *who.opponentSearch;
        }
        if (const Personage* enemy = DuelComponent::GetEnemyInfo()) {
            play.enemyLife = enemy->rpg_params.life;
            play.enemyStartLife = enemy->init_life;
            if (play.enemyLife <= 0 && play.enemyDeadFrame < 0) play.enemyDeadFrame = play.frames;
        }
        if (const Personage* me = DuelComponent::GetPlayerInfo()) {
            play.playerLife = me->rpg_params.life;
            if (enemyTurn && lastLife > play.playerLife)
                play.lifeTakenInEnemyTurns += lastLife - play.playerLife;
            lastLife = play.playerLife;
        }
        if (const BaseLevel* level = BaseLevel::instance.get()) {
            play.stars = std::max(play.stars, static_cast<int>(level->level_state.result_stars));
            if (level->IsLevelEnded() && play.endFrame < 0) play.endFrame = play.frames;
        }
    }
    play.enemyTurn = enemyTurn;
    play.result = LevelBoot::Result();
    // The stars the result keeps: the profile stores the turns used, and the stars follow from them
    // (the win's reward may still be on its way when the result shows).
    if (play.result == LevelState::Result::WIN)
        if (const GameManager* gm = GameManager::instance.get())
            play.stars = std::max(play.stars, gm->CalcStarsForLevel(n, play.steps));
    play.shots = player.shots;
    if (!LevelBoot::IsOutroOver())
        play.problem = "not over after ten minutes";
    else if (play.result != LevelState::Result::WIN)
        play.problem = std::string(LevelBoot::ResultName(play.result)) + " after " +
                       std::to_string(play.frames / 60) + " s, " + std::to_string(play.shots) +
                       " shots, life " + std::to_string(play.playerLife) + " to the opponent's " +
                       std::to_string(play.enemyLife) + (enemyTurn ? ", in the opponent's turn" : "") +
                       (play.reachEndFrame >= 0
                            ? ", a ball at the hole at " + std::to_string(play.reachEndFrame / 60) + " s"
                            : "") +
                       (play.enemyDeadFrame >= 0
                            ? ", the opponent dead at " + std::to_string(play.enemyDeadFrame / 60) + " s"
                            : "");
    else if (play.stars < 1)
        play.problem = "won without a star in " + std::to_string(play.steps) + " steps";
    return play;
}

} // namespace bd
