// How a duel ends, on the sandbox level started as `beadline --level-file` starts it. The player's
// shots go through its launcher and the opponent's as its driver fires them; what their collapses
// would cast is cast on the duel's spell caster during the shot.
#include "duel/DuelComponent.h"

#include "bd/SourceDir.h"
#include "content/levels/LevelBoot.h"
#include "duel/DuelSystem.h"
#include "duel/Personage.h"
#include "duel/SpellInstance.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "foundation/GameManager.h"
#include "level/KobkobLevel.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "profile/BONUS.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "screens/states/States.h"
#include "tests/duel/DuelSandbox.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bd {
namespace {

int CoinsOnBoard() {
    int n = 0;
    for (const Ball* b : World::FindObjectsOfType<Ball>())
        if (b->IsLive() && b->GetBonusType() == BONUS_TYPE::COIN) ++n;
    return n;
}

class DuelEnd : public ::testing::Test {
protected:
    void SetUp() override {
        Random::InitState(12345);
        ASSERT_TRUE(StartDuelSandbox()) << run.Problems();
        duel = DuelComponent::instance.get();
        ASSERT_TRUE(duel && duel->system && duel->guiPanel);
        caster = duel->guiPanel->spellInstance.get();
        ASSERT_TRUE(caster);
        level = KobkobLevel::instance.get();
        player = RocketManager::instance()->GetRocket(true);
        enemy = RocketManager::instance()->GetRocket(false);
        ASSERT_TRUE(player && enemy);
    }

    Spell Attack(float value) {
        Spell s(SpellType::ATTACK);
        s.value = value;
        return s;
    }

    // The player fires; `spell`, when set, is cast for the player as the shot's collapse would.
    void PlayerShot(const Spell* spell = nullptr) {
        ASSERT_TRUE(GameRun::RunUntil(
            [&] { return player->IsReadyFire() && player->cur_ball && !duel->wait_ball_shot_end; }, 10))
            << run.Problems();
        player->TryFire();
        ASSERT_TRUE(duel->wait_ball_shot_end);
        if (spell) caster->CastSpell(true, *spell, Vec3{}, true);
    }

    // The opponent fires as its driver does; `spell` is cast for it during the shot.
    void EnemyShot(const Spell* spell = nullptr) {
        ASSERT_TRUE(LoadEnemyLauncher(*enemy));
        Ball* ball = enemy->cur_ball.get();
        enemy->cur_ball = BallRef();
        enemy->FireBall(ball);
        duel->OnFireDone();
        if (spell) caster->CastSpell(false, *spell, Vec3{}, true);
    }

    // Frames until the duel has finished the shot.
    void Settle() {
        ASSERT_TRUE(GameRun::RunUntil([&] { return !duel->wait_ball_shot_end && !duel->old_wait_scene; }, 20))
            << run.Problems();
    }

    GameRun run;
    DuelComponent* duel = nullptr;
    SpellInstance* caster = nullptr;
    KobkobLevel* level = nullptr;
    Rocket* player = nullptr;
    Rocket* enemy = nullptr;
};

TEST_F(DuelEnd, TheOpponentsDeathWinsTheDuel) {
    duel->system->enemy.rpg_params.life = 4;
    const Spell kill = Attack(6);
    PlayerShot(&kill);
    // The shot waits for its spell: no result before the attack lands.
    EXPECT_FALSE(level->IsLevelEnded());
    Settle();
    EXPECT_EQ(duel->system->enemy.rpg_params.life, 0);
    EXPECT_TRUE(level->IsLevelWin());
    EXPECT_TRUE(duel->is_current_player) << "the turn does not pass after the end";
    EXPECT_TRUE(Rocket::disable_player_fire);
    EXPECT_EQ(duel->player_steps_used, 1);
    const GameManager* gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    const int stars = gm->CalcStarsForLevel(level->level_state.level_num, duel->player_steps_used);

    // The dead launcher explodes and throws the crystals.
    ASSERT_TRUE(GameRun::RunUntil([&] { return !enemy->gameObject()->activeSelf(); }, 5)) << run.Problems();
    EXPECT_TRUE(player->gameObject()->activeSelf());
    EXPECT_EQ(level->level_state.result_stars, stars);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "THROW reward crystals: ")) << run.Problems();
    // Coins fly from the chains' balls until the level hands its win to the result screen.
    int coins = 0;
    ASSERT_TRUE(GameRun::RunUntil(
        [&] {
            coins = std::max(coins, CoinsOnBoard());
            return LevelBoot::IsOutroOver();
        },
        60))
        << run.Problems();
    EXPECT_GT(coins, 0);
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN);
    EXPECT_TRUE(States::level_result.is_current());
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

// Once the opponent is dead, a chain reaching the hole before the duel has taken the win does not
// turn it into a loss.
TEST_F(DuelEnd, AChainAtTheHoleAfterTheOpponentsDeathStillWins) {
    PlayerShot();
    ASSERT_FALSE(level->IsLevelEnded());
    duel->system->enemy.rpg_params.life = 0;
    LogicEvents::OnBallReachEnd.Raise(nullptr);
    EXPECT_TRUE(level->IsLevelWin());
    EXPECT_TRUE(Rocket::disable_player_fire);
}

TEST_F(DuelEnd, ThePlayersDeathLosesAfterThePauseWithNoOffer) {
    // The player's turn, then the opponent's shot kills.
    for (int shot = 0; duel->is_current_player && shot < 5; ++shot) {
        PlayerShot();
        Settle();
    }
    ASSERT_FALSE(duel->is_current_player);
    duel->system->player.rpg_params.life = 3;
    const Spell kill = Attack(50);
    EnemyShot(&kill);
    Settle();
    EXPECT_EQ(duel->system->player.rpg_params.life, 0);
    EXPECT_TRUE(duel->wait_player_die_choose);
    EXPECT_FALSE(duel->is_current_player) << "the turn does not pass to a dead player";
    EXPECT_FALSE(level->IsLevelEnded()) << "the level waits for the pause first";
    GameRun::Run(duel->playerDieDialogPuase * 0.5f);
    EXPECT_FALSE(level->IsLevelEnded());
    ASSERT_TRUE(GameRun::RunUntil([&] { return level->IsLevelEnded(); }, duel->playerDieDialogPuase + 1));
    EXPECT_TRUE(level->IsLevelLoose());
    EXPECT_FALSE(States::duel_resurrection.is_current()) << "this edition makes no offer";
    ASSERT_TRUE(GameRun::RunUntil([&] { return !player->gameObject()->activeSelf(); }, 5)) << run.Problems();
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(DuelEnd, ADoubleKillInOneShotIsALoss) {
    duel->system->enemy.rpg_params.life = 2;
    duel->system->player.rpg_params.life = 2;
    const Spell kill = Attack(5);
    PlayerShot(&kill);
    Spell black(SpellType::BLACKSPELL);
    black.value = 5;
    caster->CastSpell(true, black, Vec3{}, true);
    Settle();
    EXPECT_EQ(duel->system->enemy.rpg_params.life, 0);
    EXPECT_EQ(duel->system->player.rpg_params.life, 0);
    EXPECT_FALSE(level->IsLevelWin()) << "the player's death is handled first";
    ASSERT_TRUE(GameRun::RunUntil([&] { return level->IsLevelEnded(); }, duel->playerDieDialogPuase + 1));
    EXPECT_TRUE(level->IsLevelLoose());
    // Both dead launchers explode.
    ASSERT_TRUE(GameRun::RunUntil(
        [&] { return !player->gameObject()->activeSelf() && !enemy->gameObject()->activeSelf(); }, 5));
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(DuelEnd, AResurrectionGivesAShareOfTheFullLifeAndAtLeastOne) {
    ASSERT_TRUE(States::play_level.is_current());
    std::vector<float> lives;
    EventSubscription castSub =
        LogicEvents::OnSpellCast.Add([&](bool is_player, const Spell& s, Vec3, bool after) {
            if (is_player && s.type == SpellType::LIFE && !after) lives.push_back(s.value);
        });
    const int saved = ShopDB::DUEL_RESSURECTION_PROCENT;
    struct Case {
        int full;
        int percent;
        int life;
    };
    duel->playerDieDialogPuase = 0.2f;
    for (const Case& c : {Case{25, 3, 1}, Case{25, 50, 12}, Case{40, 33, 13}}) {
        ShopDB::DUEL_RESSURECTION_PROCENT = c.percent;
        Personage& me = duel->system->player;
        me.init_life = c.full;
        me.rpg_params.life = 0;
        lives.clear();
        // As if the offer had been taken.
        States::duel_resurrection.need_resurrection = true;
        duel->StartRoutine(duel->GivePlayerChance());
        EXPECT_TRUE(duel->wait_player_die_choose);
        ASSERT_TRUE(GameRun::RunUntil([&] { return !duel->wait_player_die_choose; }, 5)) << run.Problems();
        ASSERT_EQ(lives.size(), 1u);
        EXPECT_EQ(lives[0], c.life);
        EXPECT_EQ(me.rpg_params.life, c.life);
        EXPECT_FALSE(States::duel_resurrection.need_resurrection);
        EXPECT_FALSE(level->IsLevelEnded());
    }
    ShopDB::DUEL_RESSURECTION_PROCENT = saved;
}

TEST_F(DuelEnd, TheBombAndTheColourChoiceReplaceTheLaunchersBall) {
    const Ball* next = player->next_ball.get();
    duel->ActivateBonus(BONUS::BOMB_BALL, true, 0);
    ASSERT_TRUE(player->cur_ball);
    EXPECT_EQ(player->cur_ball->GetBonusType(), BONUS_TYPE::RADIUS_EXPLODE);
    EXPECT_EQ(player->next_ball.get(), next);

    // While the bomb is the current ball, neither ball bonus is taken.
    Profile::current->cur_level = 1000;
    for (BONUS ball : {BONUS::SELECT_BALL, BONUS::BOMB_BALL}) {
        Profile::current->SetBonuses(static_cast<int>(ball), 1);
        duel->OnSelectBonus(ball);
        EXPECT_EQ(Profile::current->GetBonuses(static_cast<int>(ball)), 1);
    }

    duel->OnBonusColorSelected(BALL_TYPE::COLOR2_GREEN);
    ASSERT_TRUE(player->cur_ball);
    EXPECT_EQ(player->cur_ball->type, BALL_TYPE::COLOR2_GREEN);
    EXPECT_FALSE(player->cur_ball->IsBonus());
    EXPECT_EQ(player->next_ball.get(), next);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

} // namespace
} // namespace bd
