// The special levels as a newcomer meets them: the plane level and the melody level wait under their
// help until it is closed, and the candles level's bubble goes away by itself.
#include "content/levels/LevelBoot.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "level/special/Candle.h"
#include "level/special/MelodyLevel.h"
#include "level/special/SamoletCtrl.h"
#include "level/special/SamoletLevel.h"
#include "level/special/VoronSpawner.h"
#include "map/menus/Gui_PlaneHelp.h"
#include "tests/scenario/GameRun.h"
#include "tutorial/Tutorial18.h"
#include "tutorial/TutorialTooltip.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace bd {
namespace {

// In a window the help waits for the player; the run goes back to headless at the end.
struct InAWindow {
    InAWindow() { Application::isHeadless = false; }
    ~InAWindow() { Application::isHeadless = true; }
};

Gui_PlaneHelp* OpenHelp() {
    Gui_PlaneHelp* help = World::FindObjectOfType<Gui_PlaneHelp>();
    return help && !help->IsDestroying() ? help : nullptr;
}

// Starts the level in a window up to its help and keeps the help open for three seconds, asking
// `quiet` every frame; then closes it. Answers whether `quiet` held all along. `prepare`, when given,
// runs once the level exists and before it starts to play.
bool QuietUnderTheHelp(GameRun& run, int levelNum, const std::function<bool()>& quiet,
                       const std::function<void()>& prepare = {}) {
    InAWindow window;
    EXPECT_TRUE(LevelBoot::StartLevel(levelNum)) << run.Problems();
    if (prepare) {
        const auto made = [] { return BaseLevel::instance.get() != nullptr; };
        if (!GameRun::RunUntil(made, 30) || BaseLevel::instance->startLevelGuard) {
            ADD_FAILURE() << "the level started before it could be prepared: " << run.Problems();
            return false;
        }
        prepare();
    }
    if (!GameRun::RunUntil([] { return OpenHelp() != nullptr; }, 30)) {
        ADD_FAILURE() << "no help window: " << run.Problems();
        return false;
    }
    bool held = true;
    GameRun::RunUntil(
        [&] {
            held = held && quiet();
            return false;
        },
        3);
    EXPECT_NE(OpenHelp(), nullptr) << "the help waits for the player";
    if (Gui_PlaneHelp* help = OpenHelp()) help->OnEscape();
    return held;
}

// The melody waits for the help itself, not only through its start pause, which runs on game time
// and so stands still under the help anyway.
void MelodyWaitsForItsHelp(const std::function<void()>& prepare) {
    GameRun run;
    Random::InitState(165);
    const auto silent = [] {
        const MelodyLevel* level = MelodyLevel::instance.get();
        return !level || level->cur_symbol == 0;
    };
    EXPECT_TRUE(QuietUnderTheHelp(run, 165, silent, prepare)) << "a note played behind the help";
    EXPECT_TRUE(GameRun::RunUntil([&] { return !silent(); }, 5)) << "no melody after the help";
}

TEST(SpecialLevelsFlow, TheMelodyLevelPlaysItsFirstMelodyOnlyAfterItsHelpCloses) {
    MelodyWaitsForItsHelp({});
}

TEST(SpecialLevelsFlow, AMelodyWithNoStartPauseStillWaitsForTheHelpToClose) {
    MelodyWaitsForItsHelp([] {
        MelodyLevel* level = MelodyLevel::instance.get();
        ASSERT_NE(level, nullptr);
        level->melodyStartPause = 0;
    });
}

TEST(SpecialLevelsFlow, ThePlaneLevelShowsItsHelpBeforeTheFirstCrow) {
    GameRun run;
    Random::InitState(135);
    const auto noCrow = [] {
        const SamoletLevel* level = SamoletLevel::instance.get();
        const VoronSpawner* spawner = level ? level->voron_spawner.get() : nullptr;
        return !spawner || spawner->spawned == 0;
    };
    EXPECT_TRUE(QuietUnderTheHelp(run, 135, noCrow)) << "crows flew behind the help";
    EXPECT_TRUE(GameRun::RunUntil([&] { return !noCrow(); }, 5)) << "no crow after the help";
}

// The player moves the mouse to close the help and leaves it there: the plane climbs to the pointer's
// height without another move.
TEST(SpecialLevelsFlow, APointerMovedUnderThePlaneHelpSteersThePlaneOnceTheHelpCloses) {
    auto backend = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    struct BackendBack {
        ~BackendBack() { Input::SetBackend(nullptr); }
    } backendBack;
    GameRun run;
    Random::InitState(135);
    {
        InAWindow window;
        ASSERT_TRUE(LevelBoot::StartLevel(135)) << run.Problems();
        ASSERT_TRUE(GameRun::RunUntil([] { return OpenHelp() != nullptr; }, 30)) << run.Problems();
        SamoletCtrl* plane = SamoletLevel::instance ? SamoletLevel::instance->GetSamolet() : nullptr;
        ASSERT_NE(plane, nullptr);
        const float high = plane->moveRangeUp - 0.5f;
        const Vec3 at = Camera::main()->WorldToScreenPoint(Vec3{plane->transform().position().x, high, 0});
        input->MouseMove(Vec2{at.x, static_cast<float>(Screen::height) - at.y});
        GameRun::Run(0.5f);
        ASSERT_NE(OpenHelp(), nullptr);
        OpenHelp()->OnEscape();
        EXPECT_TRUE(GameRun::RunUntil([&] { return plane->transform().position().y > high - 0.05f; }, 3))
            << "the plane stayed at " << plane->transform().position().y;
    }
}

class CandleLesson : public ::testing::Test {
protected:
    void SetUp() override {
        Random::InitState(177);
        ASSERT_TRUE(LevelBoot::StartLevel(177)) << run.Problems();
        ASSERT_TRUE(GameRun::RunUntil([this] { return Shown(); }, 30)) << run.Problems();
    }
    bool Shown() {
        lesson = World::FindObjectOfType<Tutorial18>();
        const TutorialTooltip* tip = lesson ? lesson->tooltip.get() : nullptr;
        return tip && tip->gameObject()->activeInHierarchy();
    }
    static bool Gone() {
        const Tutorial18* t = World::FindObjectOfType<Tutorial18>();
        return !t || t->IsDestroying();
    }
    GameRun run;
    Tutorial18* lesson = nullptr;
};

TEST_F(CandleLesson, TheBubbleClosesOnceItHasBeenShown) {
    const float showTime = lesson->showTime;
    GameRun::Run(showTime - 0.5f);
    EXPECT_FALSE(Gone()) << "closed before it could be read";
    EXPECT_TRUE(GameRun::RunUntil(Gone, 1.5f));
}

TEST_F(CandleLesson, TheBubbleClosesWhenACandleGoesOut) {
    Candle* other = nullptr;
    for (Candle* c : World::FindObjectsOfType<Candle>())
        if (c != lesson->candle.get() && c->on) other = c;
    ASSERT_NE(other, nullptr);
    other->Set(false);
    EXPECT_TRUE(GameRun::RunUntil(Gone, 0.2f));
}

} // namespace
} // namespace bd
