// The plane level on level 135's scene: the plane's moves and contacts, the gun's shots, the crows'
// spawner, hits, blasts and rewards.
#include "level/special/SamoletLevel.h"

#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "level/special/FireBall.h"
#include "level/special/SamoletCtrl.h"
#include "level/special/SamoletGun.h"
#include "level/special/SimpleMover.h"
#include "level/special/VoronCollision.h"
#include "level/special/VoronCtrl.h"
#include "level/special/VoronSpawner.h"
#include "road/Ball.h"
#include "road/BallRef.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bd {
namespace {

// Ten crows in two waves make five per wave, so the wave changes at n = 5. Five templates over two
// waves give two each by whole division: wave 0 takes indices 0 and 1, wave 1 takes 2 and 3.
TEST(VoronSpawner, SplitsItsTemplatesBetweenTheWaves) {
    GameObject* go = GameObject::Create("Spawner");
    auto* spawner = go->AddComponent<VoronSpawner>();
    spawner->toSpawn = 10;
    spawner->wavesCount = 2;
    spawner->voronTemplates = {"t0", "t1", "t2", "t3", "t4"};
    for (int n = 0; n < 10; ++n) {
        spawner->spawned = n;
        const int wave = n < 5 ? 0 : 1;
        EXPECT_EQ(spawner->Wave(), wave) << n;
        EXPECT_EQ(spawner->TemplateIndex(0), 2 * wave) << n;
        EXPECT_EQ(spawner->TemplateIndex(1), 2 * wave + 1) << n;
    }
    // The object lives in the shared world, so the test has to remove it itself.
    World::Destroy(go);
}

// The frequency is corrected during Update and written back to the list. After one step of 0.5 the
// timer stands at half of the one-second interval.
TEST(VoronSpawner, AFrequencyOfZeroOrLessBecomesOneCrowPerSecond) {
    for (float f : {0.0f, -2.0f}) {
        GameObject* go = GameObject::Create("Spawner");
        auto* spawner = go->AddComponent<VoronSpawner>();
        spawner->spawnFrequency = {f};
        GameManager::dt = 0.5f;
        spawner->Update();
        EXPECT_FLOAT_EQ(spawner->spawnFrequency[0], 1) << f;
        EXPECT_FLOAT_EQ(spawner->timer, 0.5f);
        World::Destroy(go);
    }
    // The frame time is static; it is reset so that the next test does not inherit it.
    GameManager::dt = 0;
}

// The roll hits when it is at most the reward with its sign dropped, the bound included: for -30 a
// roll of 30 drops a coin and 31 does not. A value past -100, such as -150, hits on 99 as well.
TEST(VoronCtrl, ANegativeCoinRewardIsAChanceOfOneCoin) {
    struct Case {
        int coins, r;
        bool drops;
    };
    for (const Case& c : {Case{-1, 0, true}, Case{-1, 1, true}, Case{-1, 2, false}, Case{-30, 30, true},
                          Case{-30, 31, false}, Case{-99, 99, true}, Case{-150, 99, true}})
        EXPECT_EQ(VoronCtrl::RewardChanceHits(c.coins, c.r), c.drops) << c.coins << " " << c.r;
}

// Starts the real level and keeps plain pointers into its scene. The tests then call the plane,
// the gun and the hit boxes directly, or run frames where timing matters.
class PlaneLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::InitState(3);
        ASSERT_TRUE(LevelBoot::StartLevel(135)) << run.Problems();
        ASSERT_TRUE(GameRun::RunUntil(
            [] {
                const SamoletLevel* l = SamoletLevel::instance.get();
                // The level's help has closed itself.
                return l && l->startLevelGuard && !l->IsSequenceInProgress() &&
                       States::play_level.is_current();
            },
            20))
            << run.Problems();
        // Fetched after the wait, because the level instance has to exist first. A null plane or
        // gun fails the setup, and the test body is then not run.
        level = SamoletLevel::instance.get();
        plane = level->GetSamolet();
        ASSERT_NE(plane, nullptr);
        gun = plane->gun.get();
        ASSERT_NE(gun, nullptr);
        // No spawned crows in the way.
        level->voron_spawner->SetEnabled(false);
    }

    // Places a crow without the spawner, which is off, and gives it the life the test's arithmetic
    // needs.
    VoronCtrl* Crow(Vec3 at, float life) {
        GameObject* go = Resources::Instantiate("Plane/Voron0", at, Quat::Identity());
        auto* crow = go->GetComponent<VoronCtrl>();
        crow->life = life;
        return crow;
    }
    // Lets a test report a hit by calling OnBall, with no need to fly a shot to the crow.
    static VoronCollision* HitBox(VoronCtrl* crow) {
        return crow->gameObject()->GetComponentInChildren<VoronCollision>();
    }

    GameRun run;
    SamoletLevel* level = nullptr;
    SamoletCtrl* plane = nullptr;
    SamoletGun* gun = nullptr;
};

TEST_F(PlaneLevelTest, MovesAreCutToTheRange) {
    // Set by hand because the moves are called directly, with no frame run in between.
    GameManager::dt = 0.1f;
    plane->MoveToY(10);
    EXPECT_FLOAT_EQ(plane->transform().position().y, 0.5f); // moveSpeed 5 × 0.1
    // The flag tells that the request was cut, not that the plane has arrived: the target 10 lies
    // past the top of the range while the plane is still at 0.5.
    EXPECT_TRUE(plane->is_pos_ragned);
    // Twenty steps of 0.5 would cover 10 units, more than the way to the top, so the plane must
    // stop at the limit.
    for (int i = 0; i < 20; ++i)
        plane->MoveToY(10);
    EXPECT_FLOAT_EQ(plane->transform().position().y, plane->moveRangeUp);
    plane->Move(false);
    EXPECT_FLOAT_EQ(plane->transform().position().y, plane->moveRangeUp - 0.5f);
    // A step back into the range is not cut, which clears the flag.
    EXPECT_FALSE(plane->is_pos_ragned);
    // Forty steps are up to 20 units down, enough to cross the whole range and press against its
    // lower end.
    for (int i = 0; i < 40; ++i)
        plane->Move(false);
    EXPECT_FLOAT_EQ(plane->transform().position().y, -plane->moveRangeDown);
    EXPECT_TRUE(plane->is_pos_ragned);
    EXPECT_FLOAT_EQ(plane->transform().position().x, -5.5f);
    GameManager::dt = 0;
}

TEST_F(PlaneLevelTest, TiltFollowsTheMoveAndLevelsOutThreeTimesFaster) {
    GameManager::dt = 0.1f;
    // Cleared first because a plane held at the end of its range levels out, as the pointer test
    // below shows.
    plane->is_pos_ragned = false;
    plane->UpdatePitch(1);
    EXPECT_NEAR(plane->transform().localEulerAngles().z, 0.5f, 1e-4f);
    // One levelling step could take off 1.5 degrees, three times the tilt step of 0.5. The angle
    // must stop at 0 and not swing to the other side.
    plane->UpdatePitch(0);
    EXPECT_NEAR(plane->transform().localEulerAngles().z, 0, 1e-4f);
    plane->UpdatePitch(-1);
    float z = plane->transform().localEulerAngles().z;
    // Euler angles may read back in 0 to 360, so a tilt of -0.5 can appear as 359.5.
    EXPECT_NEAR(z > 180 ? z - 360 : z, -0.5f, 1e-4f);
    GameManager::dt = 0;
}

// A contact costs the crow one life, 5 to 4, and leaves the plane at 0, which is still alive. A
// second contact within the period changes nothing on either side.
TEST_F(PlaneLevelTest, ACrowContactCountsOncePerPeriodAndALifeOfZeroSurvives) {
    VoronCtrl* crow = Crow(Vec3{3, 3, 0}, 5);
    plane->OnVoronCillide(crow);
    EXPECT_FLOAT_EQ(plane->life, 0);
    EXPECT_FLOAT_EQ(crow->life, 4);
    EXPECT_TRUE(plane->NeedShake());
    plane->OnVoronCillide(crow);
    EXPECT_FLOAT_EQ(plane->life, 0);
    EXPECT_FLOAT_EQ(crow->life, 4);
    EXPECT_FALSE(plane->is_die);
    // Ends the contact period without waiting, so the next contact counts and takes the plane
    // below 0.
    plane->last_voron_collide_timer = 0;
    plane->OnVoronCillide(crow);
    EXPECT_TRUE(plane->is_die);
    ASSERT_TRUE(GameRun::RunUntil([&] { return level->IsLevelEnded(); }, 10));
    EXPECT_TRUE(level->IsLevelLoose());
}

TEST_F(PlaneLevelTest, AShotGrowsWithItsCharge) {
    struct Case {
        float k, damage, scale, radius;
    };
    // The damage fits 1 + 9 × charge: 0.5 gives 5.5 and 1 gives 10. The blast radius equals the
    // charge, since the product of the maximum and the factor is 0.5 and 1 here.
    for (const Case& c : {Case{0.5f, 5.5f, 1.26f, 0.5f}, Case{1, 10, 2.1f, 1}}) {
        Ball* ball = gun->CreateBullet(c.k);
        ASSERT_NE(ball, nullptr);
        const FireBall* fb = ball->gameObject()->GetComponentInChildren<FireBall>();
        ASSERT_NE(fb, nullptr);
        EXPECT_FLOAT_EQ(fb->damage, c.damage);
        EXPECT_NEAR(ball->transform().localScale().x, c.scale, 1e-5f);
        EXPECT_FLOAT_EQ(fb->maxDamageRadius * fb->damageK1, c.radius);
        // The ball is already marked as fired by the plane when CreateBullet returns it.
        EXPECT_EQ(ball->state, Ball::State::SAMOLET_FIRED);
    }
}

TEST_F(PlaneLevelTest, HoldingFireChargesToOneAndReleasingFires) {
    GameManager::dt = 0.25f;
    // Six steps of 0.25 hold fire for 1.5 seconds, longer than a full charge takes, so the charge
    // has to stop at 1.
    for (int i = 0; i < 6; ++i)
        gun->UpdateFire(true);
    EXPECT_FLOAT_EQ(gun->currentCharge, 1);
    EXPECT_TRUE(plane->NeedShake());
    const size_t before = World::FindObjectsOfType<FireBall>().size();
    // The release spends the whole charge on one shot and ends the shaking. The fireballs are
    // compared with the count before it, so others in the scene do not matter.
    gun->UpdateFire(false);
    EXPECT_FLOAT_EQ(gun->currentCharge, 0);
    EXPECT_FALSE(plane->NeedShake());
    EXPECT_EQ(World::FindObjectsOfType<FireBall>().size(), before + 1);
    GameManager::dt = 0;
}

TEST_F(PlaneLevelTest, ADirectHitReachesItsCrowTwiceAndTheBlastSparesCrowsBeyondIt) {
    // Damage 2 at charge 1/9; blast radius 1/9 × 1.
    VoronCtrl* target = Crow(Vec3{2, 2, 0}, 3);
    VoronCtrl* near = Crow(Vec3{2.1f, 2, 0}, 3);
    VoronCtrl* far = Crow(Vec3{2.2f, 2, 0}, 3);
    const int killed = level->voronsKilledByPlayer;
    // The struck crow takes the direct hit and the blast: 3 - 2 - 2 is below 0, yet it counts as
    // one kill. The near crow, 0.1 away, is inside the radius of about 0.11 and keeps 3 - 2 = 1;
    // the far one, 0.2 away, is outside.
    HitBox(target)->OnBall(gun->CreateBullet(1.0f / 9));
    EXPECT_LE(target->life, 0);
    EXPECT_EQ(level->voronsKilledByPlayer, killed + 1);
    EXPECT_FLOAT_EQ(near->life, 1);
    EXPECT_FLOAT_EQ(far->life, 3);
}

TEST_F(PlaneLevelTest, TheBlastOfAHalfChargeReaches04AndSpares06) {
    // A life of 100 keeps the crows alive, so the exact damage can be read from what is left.
    VoronCtrl* target = Crow(Vec3{2, 2, 0}, 100);
    VoronCtrl* near = Crow(Vec3{2.4f, 2, 0}, 100);
    VoronCtrl* far = Crow(Vec3{2.6f, 2, 0}, 100);
    HitBox(target)->OnBall(gun->CreateBullet(0.5f));
    EXPECT_FLOAT_EQ(target->life, 100 - 2 * 5.5f);
    // The blast does not weaken with distance: at 0.4 of a 0.5 radius the crow still takes the
    // full 5.5. The struck crow takes it twice, 11 in all.
    EXPECT_FLOAT_EQ(near->life, 100 - 5.5f);
    EXPECT_FLOAT_EQ(far->life, 100);
}

TEST_F(PlaneLevelTest, AShotAtACrowBeyondX6IsLostWithoutDamage) {
    VoronCtrl* crow = Crow(Vec3{6.5f, 2, 0}, 3);
    // A full charge does 10 damage, more than this crow's life of 3, so a counted hit would show.
    // The shot is used up all the same.
    Ball* shot = gun->CreateBullet(1);
    HitBox(crow)->OnBall(shot);
    EXPECT_FLOAT_EQ(crow->life, 3);
    EXPECT_FALSE(shot->IsLive());
}

TEST_F(PlaneLevelTest, DroppedCoinsDriftLeftAtTwoAndAHalfTimesTheCrowsSpeedWithoutFalling) {
    VoronCtrl* crow = Crow(Vec3{1, 2, 0}, 1);
    crow->speedVector = Vec2{-2, 0};
    Ball* coin = crow->ThrowReward(Vec3{1, 2, 0}, COINT_TYPE::COIN, 0);
    ASSERT_NE(coin, nullptr);
    const SimpleMover* mover = coin->GetComponent<SimpleMover>();
    ASSERT_NE(mover, nullptr);
    // The crow's speed of -2 times 2.5.
    EXPECT_FLOAT_EQ(mover->speed.x, -5);
    EXPECT_FLOAT_EQ(mover->speed.y, 0);
    // The coin must keep drifting on its own mover after its crow is gone.
    World::Destroy(crow->gameObject());
    GameRun::Run(0.5f);
    // Half a second at -5 is 2.5 units left, from 1 to -1.5. The tolerance leaves room for a frame
    // more or less.
    EXPECT_NEAR(coin->transform().position().x, 1 - 2.5f, 0.2f);
    EXPECT_NEAR(coin->transform().position().y, 2, 1e-3f);
}

TEST_F(PlaneLevelTest, ACrowThatFliesPastCountsOutButNotKilled) {
    VoronCtrl* crow = Crow(Vec3{-9, 3, 0}, 1);
    crow->speedVector = Vec2{-4, 0};
    const int out = level->voronsOut;
    const int killed = level->voronsKilledByPlayer;
    // The crow is destroyed once it is out, so it is watched through a handle that turns empty;
    // the plain pointer must not be used after that.
    Ref<VoronCtrl> ref = crow;
    ASSERT_TRUE(GameRun::RunUntil([&] { return !ref; }, 5));
    EXPECT_EQ(level->voronsOut, out + 1);
    EXPECT_EQ(level->voronsKilledByPlayer, killed);
}

TEST_F(PlaneLevelTest, TheEndWaitsForEveryBallThenParksThePlane) {
    // A tilt to start from, so that the check for 0 at the end proves the plane was levelled.
    plane->transform().SetLocalEulerAngles(Vec3{0, 0, 4});
    Ball* shot = gun->CreateBullet(0.2f);
    ASSERT_NE(shot, nullptr);
    // The shot is freed or parked once it is gone: it is watched through a handle.
    const BallRef held(shot);
    level->ForceWin();
    ASSERT_TRUE(GameRun::RunUntil([&] { return level->IsLevelEnded(); }, 1));
    EXPECT_TRUE(level->IsLevelWin());
    GameRun::Run(0.2f);
    // The level has ended, but the shot is still flying, and that keeps the plane switched on.
    EXPECT_TRUE(held && held->IsLive());
    EXPECT_TRUE(plane->enabled());
    ASSERT_TRUE(GameRun::RunUntil([&] { return !plane->enabled(); }, 10));
    EXPECT_FALSE(held && held->IsLive());
    EXPECT_NEAR(plane->transform().localEulerAngles().z, 0, 1e-4f);
}

TEST_F(PlaneLevelTest, PointerAndKeysHandOverAndAPointerAboveTheRangeParksThePlaneLevel) {
    auto backend = std::make_unique<RecordingInputBackend>();
    // The plain pointer is taken before ownership moves to Input. It stays valid until the backend
    // is replaced at the end of the test.
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    // Screen points count y from the bottom and window points from the top, so y is turned over.
    const auto windowOf = [](Vec3 world) {
        const Vec3 p = Camera::main()->WorldToScreenPoint(world);
        return Vec2{p.x, static_cast<float>(Screen::height) - p.y};
    };
    // A pointer moved straight up or down takes over at once, as one moved sideways does.
    for (const Vec3 to : {Vec3{0, 1, 0}, Vec3{1, 0, 0}}) {
        input->MouseMove(windowOf(Vec3{0, 0, 0}));
        // These frames use up the move to the centre. Otherwise it could count as a new move after
        // use_mouse is cleared, and the check that a resting pointer does not take over would
        // fail.
        Engine::StepFrame(1.0f / 60);
        Engine::StepFrame(1.0f / 60);
        plane->use_mouse = false;
        Engine::StepFrame(1.0f / 60);
        EXPECT_FALSE(plane->use_mouse);
        input->MouseMove(windowOf(to));
        Engine::StepFrame(1.0f / 60);
        EXPECT_TRUE(plane->use_mouse) << to.x << " " << to.y;
    }
    // The pointer stands still high above the range: the plane keeps climbing to its top and levels.
    input->MouseMove(windowOf(Vec3{1, 4.9f, 0}));
    // Three seconds of frames, ample at a speed of 5 to reach the top and level out there.
    for (int i = 0; i < 180; ++i)
        Engine::StepFrame(1.0f / 60);
    EXPECT_TRUE(plane->use_mouse);
    EXPECT_FLOAT_EQ(plane->transform().position().y, plane->moveRangeUp);
    EXPECT_TRUE(plane->is_pos_ragned);
    EXPECT_NEAR(plane->transform().localEulerAngles().z, 0, 1e-3f);
    // A key takes control back although the pointer still rests where it was.
    input->KeyDown(KeyCode::DownArrow);
    for (int i = 0; i < 3; ++i)
        Engine::StepFrame(1.0f / 60);
    EXPECT_FALSE(plane->use_mouse);
    input->KeyUp(KeyCode::DownArrow);
    // One frame for the release of the key to be taken in before the backend is removed.
    Engine::StepFrame(1.0f / 60);
    Input::SetBackend(nullptr);
}

// No cage or bird delays the win here, unlike in the melody level, so a short limit is enough.
TEST_F(PlaneLevelTest, ForceWinWinsOnTheNextLevelFrame) {
    level->ForceWin();
    ASSERT_TRUE(GameRun::RunUntil([&] { return level->IsLevelEnded(); }, 1));
    EXPECT_TRUE(level->IsLevelWin());
    EXPECT_FLOAT_EQ(level->progress_k1(), 1);
}

} // namespace
} // namespace bd
