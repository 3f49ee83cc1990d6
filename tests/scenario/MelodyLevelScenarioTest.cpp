// Level 165, the melody level, started as `beadline --headless --level 165` starts it and won with
// scripted shots at the crystals in melody order; one wrong crystal on the way replays the melody. And
// won by a player who only watches the crystals light up and uses the pointer.
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "level/Rocket.h"
#include "level/special/MelodyCrystal.h"
#include "level/special/MelodyLevel.h"
#include "road/Ball.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace bd {
namespace {

// Aims the launcher under a crystal and fires once it is there.
class CrystalShooter {
public:
    void Step() {
        MelodyLevel* level = MelodyLevel::instance.get();
        Rocket* rocket = Rocket::current.get();
        if (!level || !level->startLevelGuard || level->IsSequenceInProgress() || level->IsLevelEnded() ||
            !rocket || !rocket->is_active() || !rocket->cur_ball || !rocket->IsReadyFire() ||
            Rocket::disable_player_fire || Ball::fly_balls_counter > 0)
            return;
        const size_t at = static_cast<size_t>(level->cur_seq_index);
        if (at >= level->cur_sequence.size()) return;
        int id = level->cur_sequence[at].id;
        // One wrong crystal, on the second note of the second melody.
        const bool miss = !wrongDone && level->cur_cell == 1 && at == 1;
        if (miss) id = id == 1 ? 2 : 1;
        const MelodyCrystal* crystal = level->crystals[static_cast<size_t>(id - 1)].get();
        if (!crystal) return;
        const float x = crystal->transform().position().x;
        if (std::fabs(rocket->cur_ball->transform().position().x - x) < 0.05f) {
            rocket->TryFire();
            if (!rocket->cur_ball) {
                ++shots;
                if (miss) {
                    wrongDone = true;
                    wrongAtCell = level->cur_cell;
                }
            }
            return;
        }
        rocket->targetCursorPos = Vec3{x, rocket->targetCursorPos.y, rocket->targetCursorPos.z};
    }

    int shots = 0;
    bool wrongDone = false;
    int wrongAtCell = -1;
};

TEST(MelodyLevelScenario, IsWonByShootingTheCrystalsInMelodyOrder) {
    GameRun run;
    Random::InitState(165);
    ASSERT_TRUE(LevelBoot::StartLevel(165)) << run.Problems();
    CrystalShooter shooter;
    bool replayed = false;
    int cellAtReplay = -1;
    for (float t = 0; t < 600 && !LevelBoot::IsOutroOver(); t += 1.0f / 60) {
        Engine::StepFrame(1.0f / 60);
        if (const MelodyLevel* level = MelodyLevel::instance.get()) {
            if (shooter.wrongDone && !replayed && level->cur_seq_index == 0 && Rocket::disable_player_fire) {
                replayed = true;
                cellAtReplay = level->cur_cell;
            }
            EXPECT_FALSE(level->IsLevelLoose());
        }
        shooter.Step();
    }
    ASSERT_TRUE(LevelBoot::IsOutroOver()) << LevelBoot::ResultText() << "\n" << run.Problems();
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN);
    EXPECT_TRUE(shooter.wrongDone);
    EXPECT_TRUE(replayed);
    EXPECT_EQ(cellAtReplay, 1);
    // 3 + 4 + 5 notes, the two right notes before the miss and the miss itself.
    EXPECT_EQ(shooter.shots, 12 + 2);
    EXPECT_TRUE(run.Problems().empty()) << run.Problems();
}

// A player who watches the crystals: it notes the order in which they light up while the level plays
// its melody, then, once the lights have paused, drags the launcher under each noted crystal with the
// pointer and taps it. A tap that does not fire is tried again 0.3 s later; its own hits it does not
// take for notes.
class ListeningPlayer {
public:
    static constexpr float kReaction = 0.3f;
    // A melody is over after a pause longer than any between its notes.
    static constexpr float kQuiet = 1.6f;

    explicit ListeningPlayer(RecordingInputBackend& input) : input_(input) {}

    void Step(float now) {
        const MelodyLevel* level = MelodyLevel::instance.get();
        Rocket* rocket = Rocket::current.get();
        if (!level || !level->startLevelGuard || !rocket) return;
        const std::vector<bool> lit = Lit(*level);
        for (size_t i = 0; i < lit.size() && i < wasLit_.size(); ++i)
            if (lit[i] && !wasLit_[i] && now > ownUntil_) Heard(static_cast<int>(i) + 1, now);
        wasLit_ = lit;
        if (heard_.empty() || now - lastLight_ < kQuiet + kReaction || now < nextActAt_) return;
        if (next_ >= heard_.size()) return;
        const Vec2 launcher = ScreenOf(rocket->transform().position());
        const float wantX =
            ScreenOf(level->crystals[static_cast<size_t>(heard_[next_] - 1)]->transform().position()).x;
        if (std::fabs(launcher.x - wantX) > 2) {
            input_.MouseDown(launcher);
            input_.MouseMove(Vec2{wantX, launcher.y});
            input_.MouseUp(Vec2{wantX, launcher.y});
            nextActAt_ = now + kReaction;
            return;
        }
        if (fired_ != nullptr && rocket->cur_ball.get() != fired_) {
            // The ball left the launcher: the shot is on its way.
            fired_ = nullptr;
            ownUntil_ = now + 1.0f;
            ++shots;
            if (++next_ >= heard_.size()) Forget(now);
            return;
        }
        fired_ = rocket->cur_ball.get();
        ownUntil_ = now + 1.0f;
        input_.MouseDown(launcher);
        input_.MouseUp(launcher);
        nextActAt_ = now + kReaction;
    }

    int shots = 0;
    int melodiesHeard = 0;

private:
    static Vec2 ScreenOf(Vec3 world) {
        const Vec3 p = Camera::main()->WorldToScreenPoint(world);
        return Vec2{p.x, static_cast<float>(Screen::height) - p.y};
    }

    // A crystal is lit while its sprite is brighter than its own colour at rest.
    std::vector<bool> Lit(const MelodyLevel& level) {
        std::vector<bool> lit;
        for (size_t i = 0; i < level.crystals.size(); ++i) {
            const Sprite* sprite = level.crystals[i] ? level.crystals[i]->GetComponent<Sprite>() : nullptr;
            const Color c = sprite ? sprite->color : Color{};
            if (rest_.size() <= i) rest_.push_back(c);
            lit.push_back(c.r + c.g + c.b > rest_[i].r + rest_[i].g + rest_[i].b + 0.3f);
        }
        return lit;
    }

    void Heard(int crystal, float now) {
        // A light that is not its own while it repeats: the melody plays again.
        if (next_ > 0) Forget(now);
        if (heard_.empty()) ++melodiesHeard;
        heard_.push_back(crystal);
        lastLight_ = now;
    }

    // A wrong note or an opened cage: the next melody is listened to from its start.
    void Forget(float now) {
        heard_.clear();
        next_ = 0;
        fired_ = nullptr;
        lastLight_ = now;
    }

    RecordingInputBackend& input_;
    std::vector<Color> rest_;
    std::vector<bool> wasLit_;
    std::vector<int> heard_;
    size_t next_ = 0;
    const Ball* fired_ = nullptr;
    float lastLight_ = 0;
    float nextActAt_ = 0;
    float ownUntil_ = 0;
};

TEST(MelodyLevelScenario, IsWonByAPlayerWhoWatchesTheCrystalsAndTapsTheLauncher) {
    auto backend = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    struct BackendBack {
        ~BackendBack() { Input::SetBackend(nullptr); }
    } backendBack;
    GameRun run;
    Random::InitState(165);
    ASSERT_TRUE(LevelBoot::StartLevel(165)) << run.Problems();
    ListeningPlayer player(*input);
    float now = 0;
    for (; now < 600 && !LevelBoot::IsOutroOver(); now += 1.0f / 60) {
        Engine::StepFrame(1.0f / 60);
        player.Step(now);
    }
    ASSERT_TRUE(LevelBoot::IsOutroOver())
        << LevelBoot::ResultText() << "\n"
        << run.Problems() << player.shots << " shots, " << player.melodiesHeard << " melodies heard";
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN);
    // Three melodies of 3, 4 and 5 notes, each heard once and repeated without a miss.
    EXPECT_EQ(player.melodiesHeard, 3);
    EXPECT_EQ(player.shots, 12);
}

} // namespace
} // namespace bd
