// A new player's first lesson, on a data folder of its own and with input through the recording
// backend: level 1 asks to move the launcher, points at a red pair, waits for the finger to let go
// on it and for the shot, then lets go and points at the opponent's life; the next visit does not
// show the lesson again, nor does the game started again on the same folder.
#include "content/levels/LevelScenes.h"
#include "duel/DuelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/GameManager.h"
#include "foundation/LoadingProgress.h"
#include "level/KobkobLevel.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/RocketPointer.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/Statics.h"
#include "tutorial/Tutorial1.h"
#include "tutorial/TutorialTooltip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

bool Shown(const Ref<TutorialTooltip>& tip) {
    return tip && tip->gameObject()->activeInHierarchy();
}

class LessonFlow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start()); }
    void TearDown() override {
        Input::SetBackend(nullptr);
        Prefs::Close();
    }
    // The game from its root scene on the test's data folder, up to the main menu.
    void Start() {
        Screen::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        Input::SetBackend(std::move(backend));
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        ASSERT_TRUE(Prefs::OpenDataRoot()) << run.Problems();
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        LevelScenes::Register();
        ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
        ASSERT_TRUE(GameRun::RunUntil([] { return !LoadingProgress::is_exist; }, 5));
        ASSERT_TRUE(Profile::current);
    }
    // As the player quits and starts the game again: the settings are on disk, the rest is new.
    void Restart() {
        Prefs::Save();
        Prefs::Close();
        Input::SetBackend(nullptr);
        test::ResetStatics();
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    // Level 1 from the menu, the intro seen; answers when play has started.
    void PlayLevelOne() {
        Profile::current->intro_showed = true;
        States::play_level.LoadAndPlayLevel(1);
        ASSERT_TRUE(GameRun::RunUntil(
            [] {
                const KobkobLevel* level = KobkobLevel::instance.get();
                return States::play_level.is_current() && level && level->level_loaded &&
                       KobkobLevel::IsPlaying() && !level->IsSequenceInProgress();
            },
            30))
            << run.Problems();
        rocket = RocketManager::instance()->GetRocket(true);
        ASSERT_TRUE(rocket);
    }
    static Vec2 WindowOf(Vec3 world) {
        const Vec3 s = Camera::main()->WorldToScreenPoint(world);
        return Vec2{s.x, static_cast<float>(Screen::height) - s.y};
    }
    Vec3 At(float x) const { return Vec3{x, rocket->transform().position().y, 0}; }
    // The finger from the launcher along its line through `xs`, a few frames on each, then lifted
    // (when `lift`).
    void Drag(std::initializer_list<float> xs, bool lift = true) {
        Vec2 p = WindowOf(At(rocket->transform().position().x));
        input->MouseMove(p);
        input->MouseDown(p);
        GameRun::Run(0.1f);
        for (const float x : xs) {
            const Vec2 to = WindowOf(At(x));
            for (int i = 1; i <= 10; ++i) {
                input->MouseMove(p + (to - p) * (static_cast<float>(i) / 10));
                GameRun::Run(1.0f / 60);
            }
            p = to;
            GameRun::Run(0.3f);
        }
        if (!lift) return;
        input->MouseUp(p);
        GameRun::Run(0.1f);
    }
    void Tap(Vec3 world) {
        const Vec2 p = WindowOf(world);
        input->MouseMove(p);
        input->MouseDown(p);
        GameRun::Run(1.0f / 60);
        input->MouseUp(p);
        GameRun::Run(1.0f / 60);
    }
    // The lesson's object in the running level, when it is there and not on its way out.
    static Tutorial1* TheLesson() {
        Tutorial1* t = World::FindObjectOfType<Tutorial1>(true);
        return t && !t->gameObject()->IsDestroying() ? t : nullptr;
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    Rocket* rocket = nullptr;
};

TEST_F(LessonFlow, ANewPlayerTakesTheFirstLessonOnceAndKeepsItTaken) {
    ASSERT_EQ(Profile::current->tutorShowedMask, 0);
    ASSERT_NO_FATAL_FAILURE(PlayLevelOne());
    Tutorial1* t = TheLesson();
    ASSERT_NE(t, nullptr);
    const Ref<GameObject> lesson(t->gameObject());

    // Move the launcher: left, right, left.
    ASSERT_TRUE(GameRun::RunUntil([&] { return t->dragShowObjects->activeSelf(); }, 10)) << run.Problems();
    EXPECT_TRUE(Shown(t->dragTooltip));
    EXPECT_TRUE(GameManager::instance->IsTutorialShowed(1)) << "a begun lesson counts as shown";
    EXPECT_EQ(rocket->disableFlags, DISABLE_FLAGS::SWAP | DISABLE_FLAGS::FIRE);
    const float x0 = rocket->transform().position().x;
    Drag({x0 - 2.5f, x0 + 0.5f, x0 - 2.5f});
    EXPECT_EQ(t->dragsCounted(), 3);

    // The red pair: the finger takes the launcher under it and is lifted there.
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->targetTooltip); }, 5)) << run.Problems();
    ASSERT_EQ(t->twoRedBalls.size(), 2u);
    EXPECT_FALSE(t->dragShowObjects->activeSelf());
    const BallRef a = t->twoRedBalls[0], b = t->twoRedBalls[1];
    Drag({a->transform().position().x}, false);
    const auto onPair = [&] {
        const Ball* hit = rocket->rocketPointer ? rocket->rocketPointer->GetCurrentHitBall() : nullptr;
        return hit && (hit == a.get() || hit == b.get());
    };
    // The chain rolls on: the finger follows the pair until the aim is on it.
    for (int i = 0; i < 60 && !onPair(); ++i) {
        input->MouseMove(WindowOf(At(a->transform().position().x)));
        GameRun::Run(1.0f / 60);
    }
    ASSERT_TRUE(onPair());
    EXPECT_TRUE(Shown(t->targetTooltip)) << "the finger is still down";
    input->MouseUp(WindowOf(At(a->transform().position().x)));
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->fireTooltip); }, 1));
    EXPECT_EQ(rocket->disableFlags, DISABLE_FLAGS::DRAG | DISABLE_FLAGS::SWAP);

    // The shot, then full control a second later.
    ASSERT_TRUE(GameRun::RunUntil([&] { return rocket->IsReadyFire(); }, 5));
    // A tap right after a release is not taken for a new one.
    GameRun::Run(0.5f);
    EXPECT_EQ(rocket->disableFlags, DISABLE_FLAGS::DRAG | DISABLE_FLAGS::SWAP) << "still only fire";
    const int before = DuelComponent::instance->shootCounter();
    Tap(rocket->transform().position());
    ASSERT_TRUE(GameRun::RunUntil([&] { return DuelComponent::instance->shootCounter() != before; }, 1));
    ASSERT_TRUE(GameRun::RunUntil([&] { return rocket->disableFlags == DISABLE_FLAGS::NONE; }, 2));
    EXPECT_FALSE(Shown(t->fireTooltip));

    // The opponent's life is pointed at once it is hit; the lesson goes when it is hit again or
    // when the level ends, whichever comes first.
    ScriptedPlayer player;
    bool lifeHint = false;
    ASSERT_TRUE(GameRun::RunUntil(
        [&] {
            player.Step();
            lifeHint |= lesson.alive() && Shown(t->enemyLifeTooltip);
            return !lesson.alive();
        },
        180))
        << run.Problems();
    EXPECT_TRUE(lifeHint);
    const KobkobLevel* level = KobkobLevel::instance.get();
    ASSERT_TRUE(GameRun::RunUntil(
        [&] {
            player.Step();
            return GameRun::LevelOver(*level);
        },
        300))
        << run.Problems();

    // Off to the map, as the result window's button leads: leaving the level saves the profile.
    States::select_level.ChangeToThis();
    ASSERT_TRUE(GameRun::RunUntil([] { return States::select_level.is_current(); }, 20)) << run.Problems();

    // The next visit has no lesson; nor has the one after the game started again on the folder.
    ASSERT_NO_FATAL_FAILURE(PlayLevelOne());
    EXPECT_EQ(TheLesson(), nullptr);
    EXPECT_EQ(rocket->disableFlags, DISABLE_FLAGS::NONE);
    States::select_level.ChangeToThis();
    ASSERT_TRUE(GameRun::RunUntil([] { return States::select_level.is_current(); }, 20)) << run.Problems();
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(GameManager::instance->IsTutorialShowed(1));
    ASSERT_NO_FATAL_FAILURE(PlayLevelOne());
    EXPECT_EQ(TheLesson(), nullptr);
    EXPECT_EQ(rocket->disableFlags, DISABLE_FLAGS::NONE);
    EXPECT_FALSE(run.log.Contains(LogLevel::Error, "Tutorial allready active!"));
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

} // namespace
} // namespace bd
