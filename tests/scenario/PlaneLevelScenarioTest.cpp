// Level 135, the plane level, started as `beadline --headless --level 135` starts it: lost without
// input, won by a player who reacts to the screen 0.3 s late.
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "level/special/SamoletCtrl.h"
#include "level/special/SamoletGun.h"
#include "level/special/SamoletLevel.h"
#include "level/special/VoronCtrl.h"
#include "level/special/VoronSpawner.h"
#include "screens/gui/AspectKeeper.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <vector>

namespace bd {
namespace {

// Runs one level from start to outro by stepping the engine a sixtieth of a second at a time,
// under a fixed random seed. One test sends no input and expects a loss, one holds fire and reads
// the charge bar's pixels from a captured frame, and one lets a scripted pilot play to a win. The
// pilot steps after each frame: it stores a snapshot of the scene, picks a height and a button
// state from an older snapshot, and sends both through the recording input backend, so the game
// can act on them from the next frame.
constexpr float kStep = 1.0f / 60;

TEST(PlaneLevelScenario, IsLostWithoutInput) {
    GameRun run;
    Random::InitState(135);
    ASSERT_TRUE(LevelBoot::StartLevel(135)) << run.Problems();
    bool sawFall = false;
    // The limit is simulated time: 600 s is about 36,000 frames, after which the assertion below
    // fails instead of the loop running on.
    for (float t = 0; t < 600 && !LevelBoot::IsOutroOver(); t += kStep) {
        Engine::StepFrame(kStep);
        if (const SamoletLevel* level = SamoletLevel::instance.get())
            if (const SamoletCtrl* plane = level->GetSamolet()) sawFall = sawFall || plane->is_die;
    }
    const SamoletLevel* level = SamoletLevel::instance.get();
    // In the failure text, -1 stands for a level or spawner that no longer exists, as distinct
    // from a count of 0.
    ASSERT_TRUE(LevelBoot::IsOutroOver())
        << LevelBoot::ResultText() << "\n"
        << run.Problems() << (level ? level->voronsOut : -1) << " out, "
        << (level && level->voron_spawner ? level->voron_spawner->spawned : -1) << " spawned";
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::LOOSE);
    EXPECT_TRUE(sawFall);
}

// Held fire fills the gun's bar from the left: about half a charge shows the left of the groove in the
// fill's orange and its right still dark.
TEST(PlaneLevelScenario, TheChargeBarFillsFromTheLeftWhileFireIsHeld) {
    auto backend = std::make_unique<RecordingInputBackend>();
    // The raw pointer is taken before the move, since Input owns the backend from then on; it is
    // usable only until the backend is replaced.
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    GameRun run;
    Random::InitState(135);
    ASSERT_TRUE(LevelBoot::StartLevel(135)) << run.Problems();
    // Looks the gun up anew on each call and yields null until the plane can update, which is what
    // the wait below relies on.
    const auto gun = [] {
        const SamoletLevel* level = SamoletLevel::instance.get();
        const SamoletCtrl* plane = level ? level->GetSamolet() : nullptr;
        return plane && plane->IsCanUpdate() ? plane->gun.get() : nullptr;
    };
    ASSERT_TRUE(GameRun::RunUntil([&] { return gun() != nullptr; }, 30)) << run.Problems();
    input->MouseDown(Vec2{500, 400});
    ASSERT_TRUE(GameRun::RunUntil([&] { return gun()->currentCharge >= 0.45f; }, 2));
    ASSERT_TRUE(test::UseOffscreenDevice(1024, 768));
    GUIPresenter::Install();
    // The capture has to be requested before the frame it is to record and collected after it.
    Graphics::RequestCapture();
    Engine::StepFrame(kStep);
    auto shot = Graphics::TakeCapture();
    // Charge, rectangles and matrix are copied before the button is released, so they describe the
    // captured frame and not the one after the shot.
    const float charge = gun()->currentCharge;
    const Rect fill = gun()->progress_fill_mask_rect;
    const float full = gun()->progress_fill_rect.width;
    const Mat4 toScreen = AspectKeeper::guiMatrix;
    input->MouseUp(Vec2{500, 400});
    Engine::StepFrame(kStep);
    // Device and backend are taken out ahead of the checks below, because a failing ASSERT leaves
    // the test at once.
    Graphics::SetDevice(nullptr);
    Input::SetBackend(nullptr);
    ASSERT_TRUE(shot);
    // Bounds the charge so that the unfilled part stays wide enough to sample: at 0.45 the two
    // samples fall at 0.225 and 0.725 of the full width.
    ASSERT_LT(charge, 0.75f);
    ASSERT_GT(full, 0);
    // Maps a share of the full bar, at mid-height, from GUI coordinates to a pixel of the capture.
    const auto seen = [&](float share) {
        const Vec3 p = toScreen.MultiplyPoint(Vec3{fill.x + full * share, fill.y + fill.height / 2, 0});
        return Image::Unpack(shot->at(static_cast<int>(p.x), static_cast<int>(p.y)));
    };
    const Color charged = seen(charge / 2);
    EXPECT_GT(charged.r, 0.8f);
    EXPECT_LT(charged.b, 0.4f);
    const Color empty = seen((charge + 1) / 2);
    EXPECT_LT(empty.r, 0.3f);
    EXPECT_LT(empty.g, 0.3f);
}

// A player who sees only the screen and acts on what it showed 0.3 s before: the plane, the crows
// in view (falling ones are seen as falling), and the gun's charge bar. It steers with the pointer's
// height alone, keeps clear of crows coming close at its height, lines up with the nearest crow
// ahead and fires a charged shot at it.
class LatePilot {
public:
    static constexpr float kReaction = 0.3f;

    explicit LatePilot(RecordingInputBackend& input) : input_(input) {}

    void Step(float now) {
        seen_.push_back(Look(now));
        // Drops a view only while the one after it is old enough too, so the front is the newest
        // view at least 0.3 s old. At 1.00 s with views from 0.68, 0.695 and 0.71, the first goes
        // and 0.695 is used.
        while (seen_.size() > 1 && seen_[1].at <= now - kReaction)
            seen_.pop_front();
        const View& v = seen_.front();
        // During the first 0.3 s even the oldest view is too recent, so the pilot does nothing
        // yet.
        if (v.at > now - kReaction || !v.flying) return Fire(false);
        const float y = Choose(v);
        const Camera* camera = Camera::main();
        if (!camera) return;
        const Vec3 p = camera->WorldToScreenPoint(Vec3{v.plane.x, y, 0});
        // World-to-screen heights count from the bottom and pointer heights from the top: on a 768
        // pixel screen, 600 becomes 168.
        pointer_ = Vec2{p.x, static_cast<float>(Screen::height) - p.y};
        input_.MouseMove(pointer_);
        // Charged on the way, released when lined up with the target.
        const bool lined = target_ && std::fabs(targetY_ - v.plane.y) < 0.3f;
        // The button stays up for as long as the delayed view still shows a lined-up plane and
        // half a charge; after that the next charge begins.
        Fire(!(lined && v.charge >= 0.5f));
    }

    void Release() { Fire(false); }

    int shots = 0;

private:
    struct Crow {
        Vec3 at;
        bool alive = false;
    };
    struct View {
        float at = 0;
        bool flying = false;
        Vec3 plane;
        float charge = 0;
        std::vector<Crow> crows;
    };

    static View Look(float now) {
        View v;
        v.at = now;
        const SamoletLevel* level = SamoletLevel::instance.get();
        const SamoletCtrl* plane = level ? level->GetSamolet() : nullptr;
        const Camera* camera = Camera::main();
        // Without a plane or camera the view keeps its time stamp but counts as not flying, which
        // makes Step release the button.
        if (!plane || !camera) return v;
        v.flying = plane->enabled() && !plane->is_die;
        v.plane = plane->transform().position();
        if (const SamoletGun* gun = plane->gun.get()) v.charge = gun->currentCharge;
        // Starts from the sprites because the drawn position is what a player sees; the crow's
        // controller sits on the sprite's direct parent.
        for (const Sprite* sprite : World::FindObjectsOfType<Sprite>()) {
            const Transform* parent = sprite->transform().parent();
            const VoronCtrl* crow = parent ? parent->gameObject()->GetComponent<VoronCtrl>() : nullptr;
            if (!crow || !sprite->gameObject()->activeInHierarchy()) continue;
            const Vec3 s = camera->WorldToScreenPoint(sprite->transform().position());
            if (s.x < 0 || s.x > static_cast<float>(Screen::width) || s.y < 0 ||
                s.y > static_cast<float>(Screen::height))
                continue;
            v.crows.push_back(Crow{sprite->transform().position(), crow->life > 0});
        }
        return v;
    }

    // The height to steer to: away from a crow about to reach the plane's height, else the nearest
    // crow ahead.
    float Choose(const View& v) {
        // Cleared first, so that dodging or finding no crow ahead leaves nothing to line up with
        // and the button stays held.
        target_ = false;
        const auto danger = [&v](float y) {
            float d = 0;
            for (const Crow& c : v.crows) {
                const float ahead = c.at.x - v.plane.x;
                if (!c.alive || ahead < -0.8f || ahead > 3.5f) continue;
                const float gap = std::fabs(c.at.y - y);
                // Danger grows as the crow gets closer in height and distance: one 2 ahead and 0.4
                // off adds (1.4 - 0.4) * (4 - 2) = 2.
                if (gap < 1.4f) d += (1.4f - gap) * (4 - ahead);
            }
            return d;
        };
        if (danger(v.plane.y) > 0) {
            float best = v.plane.y;
            float bestCost = danger(best);
            for (float y = -3.4f; y <= 3.4f; y += 0.1f) {
                // Danger weighs ten times the distance to steer, so a clear height nearby beats a
                // slightly risky one. With that crow 0.4 above, a clear height about 1.0 lower
                // costs about 1.0, less than the 2 for staying.
                const float cost = danger(y) * 10 + std::fabs(y - v.plane.y);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = y;
                }
            }
            return best;
        }
        const Crow* next = nullptr;
        for (const Crow& c : v.crows)
            if (c.alive && c.at.x > v.plane.x + 1 && (!next || c.at.x < next->at.x)) next = &c;
        if (!next) return v.plane.y;
        target_ = true;
        targetY_ = next->at.y;
        return next->at.y;
    }

    void Fire(bool down) {
        // Only a change of state is sent, so a button held over many frames gives one press and
        // one release.
        if (mouse_ == down) return;
        mouse_ = down;
        if (down) {
            input_.MouseDown(pointer_);
        } else {
            input_.MouseUp(pointer_);
            // Counts releases, whatever the charge was, including one made by Release at the end.
            ++shots;
        }
    }

    RecordingInputBackend& input_;
    std::deque<View> seen_;
    Vec2 pointer_{10, 10};
    bool mouse_ = false;
    bool target_ = false;
    // Meaningful only while target_ is set.
    float targetY_ = 0;
};

TEST(PlaneLevelScenario, IsWonByAPlayerWhoSeesTheScreenAndReactsLate) {
    auto backend = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    GameRun run;
    Random::InitState(1);
    ASSERT_TRUE(LevelBoot::StartLevel(135)) << run.Problems();
    LatePilot pilot(*input);
    int killed = 0;
    float now = 0;
    for (; now < 600 && !LevelBoot::IsOutroOver(); now += kStep) {
        Engine::StepFrame(kStep);
        pilot.Step(now);
        // Copied every frame, so the last count survives if the level instance is gone by the end.
        if (const SamoletLevel* level = SamoletLevel::instance.get()) killed = level->voronsKilledByPlayer;
    }
    // Must come before the backend is removed, as the pilot still holds a reference to it.
    pilot.Release();
    Input::SetBackend(nullptr);
    ASSERT_TRUE(LevelBoot::IsOutroOver()) << LevelBoot::ResultText() << "\n" << run.Problems();
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN)
        << killed << " killed, " << pilot.shots << " shots, " << now << " s";
    EXPECT_GT(killed, 0);
}

} // namespace
} // namespace bd
