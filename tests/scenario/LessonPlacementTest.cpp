// The lessons of levels 1 to 15 played by the scripted player: every bubble, in the frame it shows,
// covers no road the chains are about to roll over and has room for every line of its text; and a
// lesson that holds the player's fire in a window never lets the chains reach the hole. No turn
// announcement is drawn with a bubble. Level 1's lesson, played as a newcomer plays it, keeps one
// red pair in reach up to a red shot into it, and its bubbles leave what they point at uncovered.
#include "content/TutorialTemplates.h"
#include "content/duel/DuelCharacters.h"
#include "content/levels/DuelTemplates.h"
#include "content/levels/LevelBoot.h"
#include "duel/ai/BestBallFinder.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIContent.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/random/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/LocDB.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "road/Ball.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "screens/gui/AspectKeeper.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/ScriptedPlayer.h"
#include "tutorial/ReachForecast.h"
#include "tutorial/Tutorial1.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialTooltip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace bd {
namespace {

// The first road point, from the rear of the rearmost chain on to the hole, that lies under `box`
// (a ball's radius around it counts); empty when none does.
std::string RoadUnder(const Rect& box) {
    const TrainManager* manager = TrainManager::instance.get();
    if (!manager) return {};
    for (const auto& road : manager->roads) {
        float from = road->GetTrains().empty() ? 0 : road->length;
        for (const Train* train : road->GetTrains())
            from = std::min(from, train->GetTailPosition());
        for (float d = std::max(0.0f, from); d <= road->length; d += Ball::RADIUS() / 2) {
            const Vec3 at = road->GetPositionOnRoad(d);
            const Vec3 c = AspectKeeper::WorldToGameGUI(at);
            const float r = std::fabs(AspectKeeper::WorldToGameGUI(at + Vec3{Ball::RADIUS(), 0, 0}).x - c.x);
            const float nx = std::clamp(c.x, box.x, box.x + box.width);
            const float ny = std::clamp(c.y, box.y, box.y + box.height);
            if ((nx - c.x) * (nx - c.x) + (ny - c.y) * (ny - c.y) < r * r * 0.95f)
                return "road point " + std::to_string(d) + " at (" + std::to_string(c.x) + ", " +
                       std::to_string(c.y) + ")";
        }
    }
    return {};
}

class LessonPlacement : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { GUIText::SetBackend(MakeSdlFontBackend()); }
    void TearDown() override { GUIText::SetBackend(nullptr); }
};

// The bubble in its frame: clear of the roads ahead and tall enough for every line of its text.
void CheckBubble(int level, const TutorialTooltip& tip, const char* how) {
    const std::string name = tip.gameObject()->name + " (" + tip.label.locID + ", " + how + ")";
    EXPECT_EQ(RoadUnder(tip.windowRect), "")
        << "level " << level << ": " << name << " at " << tip.windowRect.x << "," << tip.windowRect.y << " "
        << tip.windowRect.width << "x" << tip.windowRect.height;
    GuiExLabel label = tip.label;
    const float need = label.style.gui_style().CalcHeight(GUIContent(label.text), label.rect.width);
    EXPECT_GE(label.rect.height, need) << "level " << level << ": " << name;
}

TEST_P(LessonPlacement, EveryBubbleStandsClearOfTheRoadsAheadWithRoomForItsText) {
    const int level = GetParam();
    GameRun run;
    Random::InitState(static_cast<uint32_t>(level));
    ASSERT_TRUE(LevelBoot::StartLevel(level)) << run.Problems();
    ScriptedPlayer player;
    std::set<const TutorialTooltip*> seen;
    const auto ended = [] {
        const BaseLevel* l = BaseLevel::instance.get();
        return l && l->IsLevelEnded();
    };
    for (float t = 0; t < 240 && !ended(); t += 1.0f / 60) {
        Engine::StepFrame(1.0f / 60);
        for (const TutorialTooltip* tip : World::FindObjectsOfType<TutorialTooltip>()) {
            if (!tip->gameObject()->activeInHierarchy() || !tip->textFitted() || seen.count(tip)) continue;
            seen.insert(tip);
            CheckBubble(level, *tip, "in play");
        }
        player.Step();
    }
    // A bubble whose moment did not come in this play is shown over the head of a chain (the road's
    // start once the roads are clear), as its lesson shows it over the balls it speaks of; with no
    // chain left the whole road counts as ahead.
    const TrainManager* manager = TrainManager::instance.get();
    ASSERT_TRUE(manager && !manager->roads.empty()) << "level " << level << ": " << run.Problems();
    Vec3 at = manager->roads.front()->GetPositionOnRoad(0);
    for (const auto& road : manager->roads)
        for (const Train* train : road->GetTrains())
            at = road->GetPositionOnRoad(train->GetHeadPosition());
    for (TutorialTooltip* tip : World::FindObjectsOfType<TutorialTooltip>(true)) {
        if (seen.count(tip)) continue;
        seen.insert(tip);
        tip->transform().SetPosition(at);
        tip->gameObject()->SetActive(true);
        Engine::StepFrame(1.0f / 60);
        tip->UpdateWindowPosAndSize();
        CheckBubble(level, *tip, "shown");
        tip->gameObject()->SetActive(false);
    }
    EXPECT_GT(seen.size(), 0u) << "level " << level << " has no lesson bubble";
}

// The levels of the first map that carry a lesson.
std::vector<int> LessonLevels() {
    TutorialTemplates::Register();
    std::vector<int> out;
    for (int level = 1; level <= 15; ++level)
        if (Resources::HasTemplate(TutorialTemplates::LessonPath(level))) out.push_back(level);
    return out;
}

INSTANTIATE_TEST_SUITE_P(LevelsOneToFifteen, LessonPlacement, ::testing::ValuesIn(LessonLevels()));

// The lines of `text` drawn in `frame`, each once in the order they were first drawn, joined by
// single spaces.
std::string DrawnLines(const RecordingRenderDevice::Frame& frame, const std::string& text) {
    std::vector<std::string> lines;
    for (const DrawList& list : frame.lists)
        for (const DrawCommand& c : list.commands) {
            if (!c.texture || c.indexCount == 0 || c.texture->name.rfind("text:", 0) != 0) continue;
            const std::string line = c.texture->name.substr(5);
            if (text.find(line) != std::string::npos &&
                std::find(lines.begin(), lines.end(), line) == lines.end())
                lines.push_back(line);
        }
    std::string out;
    for (const std::string& l : lines)
        out += (out.empty() ? "" : " ") + l;
    return out;
}

std::string Words(const std::string& text) {
    std::istringstream in(text);
    std::string out, w;
    while (in >> w)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

bool Drew(const RecordingRenderDevice::Frame& frame, const std::string& text) {
    for (const DrawList& list : frame.lists)
        for (const std::string& l : list.labels)
            if (l == "text:" + text) return true;
    return false;
}

// Levels 1 and 2 in windows of common sizes: in the first frame a bubble is drawn, every line of its
// wrapped text is drawn with it.
class LessonFirstFrame : public ::testing::TestWithParam<std::tuple<int, int, int>> {
protected:
    void SetUp() override {
        const auto [level, width, height] = GetParam();
        auto rec = std::make_unique<RecordingRenderDevice>();
        device = rec.get();
        device->Init({"t", width, height});
        Graphics::SetDevice(std::move(rec));
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
    }
    void TearDown() override {
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }
    GameRun run;
    RecordingRenderDevice* device = nullptr;
};

TEST_P(LessonFirstFrame, EveryWrappedLineOfABubbleIsDrawnInItsFirstFrame) {
    const int level = std::get<0>(GetParam());
    Random::InitState(static_cast<uint32_t>(level));
    ASSERT_TRUE(LevelBoot::StartLevel(level)) << run.Problems();
    ScriptedPlayer player;
    std::set<const TutorialTooltip*> seen;
    const auto ended = [] {
        const BaseLevel* l = BaseLevel::instance.get();
        return l && l->IsLevelEnded();
    };
    for (float t = 0; t < 120 && !ended(); t += 1.0f / 60) {
        Engine::StepFrame(1.0f / 60);
        for (const TutorialTooltip* tip : World::FindObjectsOfType<TutorialTooltip>()) {
            const std::string& text = tip->label.text;
            if (seen.count(tip) || text.empty() || !Drew(device->lastFrame(), text)) continue;
            seen.insert(tip);
            EXPECT_EQ(DrawnLines(device->lastFrame(), text), Words(text))
                << "level " << level << ": " << tip->gameObject()->name << " (" << tip->label.locID << ")";
        }
        player.Step();
    }
    EXPECT_GT(seen.size(), 0u) << "level " << level << " drew no lesson bubble";
}

INSTANTIATE_TEST_SUITE_P(LevelsOneAndTwo, LessonFirstFrame,
                         ::testing::Values(std::make_tuple(1, 1280, 720), std::make_tuple(1, 1920, 1080),
                                           std::make_tuple(2, 1280, 720), std::make_tuple(2, 1920, 1080)));

bool DrewSceneText(const RecordingRenderDevice::Frame& frame, const std::string& text) {
    for (const DrawList& list : frame.lists)
        if (std::find(list.labels.begin(), list.labels.end(), text) != list.labels.end()) return true;
    return false;
}

// Level 2's duel in a window: the turn announcements are drawn, but never in a frame with a lesson
// bubble, which the player must be able to read.
class LessonUncovered : public LessonFirstFrame {};

TEST_P(LessonUncovered, NoTurnAnnouncementIsDrawnWithABubble) {
    Random::InitState(2);
    ASSERT_TRUE(LevelBoot::StartLevel(2)) << run.Problems();
    const std::string announcements[] = {LocDB::Get(DuelTemplates::kPlayerTurnKey),
                                         LocDB::Get(DuelTemplates::kEnemyTurnKey)};
    ScriptedPlayer player;
    int bubbleFrames = 0, announced = 0;
    std::string covered;
    for (float t = 0; t < 180; t += 1.0f / 60) {
        const BaseLevel* level = BaseLevel::instance.get();
        if (level && level->IsLevelEnded()) break;
        Engine::StepFrame(1.0f / 60);
        const RecordingRenderDevice::Frame& frame = device->lastFrame();
        std::string bubble;
        for (const TutorialTooltip* tip : World::FindObjectsOfType<TutorialTooltip>())
            if (!tip->label.text.empty() && Drew(frame, tip->label.text)) bubble = tip->label.locID;
        for (const std::string& text : announcements) {
            const bool drawn = DrewSceneText(frame, text);
            announced += drawn;
            if (drawn && !bubble.empty() && covered.empty())
                covered = "\"" + text + "\" over " + bubble + " at " + std::to_string(t) + " s";
        }
        bubbleFrames += !bubble.empty();
        player.Step();
    }
    EXPECT_EQ(covered, "");
    EXPECT_GT(bubbleFrames, 0) << "no lesson bubble was drawn";
    EXPECT_GT(announced, 0) << "no turn was announced";
}

INSTANTIATE_TEST_SUITE_P(LevelTwo, LessonUncovered,
                         ::testing::Values(std::make_tuple(2, 1280, 720), std::make_tuple(2, 1024, 768)));

TEST(LessonHold, InAWindowTheDragLessonKeepsTheChainsShortOfTheHole) {
    GameRun run;
    Random::InitState(1);
    ASSERT_TRUE(LevelBoot::StartLevel(1)) << run.Problems();
    const auto fireHeld = [] {
        const Rocket* r = RocketManager::IsInstanced() ? RocketManager::instance()->GetRocket(true) : nullptr;
        return TutorialBase::IsAnyTutorialActive() && r && HasFlag(r->disableFlags, DISABLE_FLAGS::FIRE);
    };
    ASSERT_TRUE(GameRun::RunUntil(fireHeld, 60)) << run.Problems();
    Application::isHeadless = false;
    GameRun::Run(400);
    const bool held = fireHeld();
    const KobkobLevel* level = KobkobLevel::instance.get();
    const bool lost = level && level->IsLevelLoose();
    float nearest = 1e9f;
    if (const TrainManager* manager = TrainManager::instance.get())
        for (const auto& road : manager->roads)
            for (const Train* train : road->GetTrains())
                nearest = std::min(nearest, road->length - train->GetHeadPosition());
    Application::isHeadless = true;
    EXPECT_TRUE(held) << "nobody dragged the launcher";
    EXPECT_FALSE(lost);
    EXPECT_GT(nearest, 0);
    EXPECT_LE(nearest, (TrainManager::kLessonHoldBalls + 1) * Ball::DIAMETER())
        << "the chain came close first";
}

// Level 1's lesson, played as a newcomer plays it: the launcher dragged left, right and left, a
// few seconds spent reading at each step, the launcher taken under the red pair and let go there,
// a few seconds more, then the shot.
class LevelOneLesson {
public:
    // The lesson's steps a test looks at.
    std::function<void()> onDragged, onTarget, onFire, eachFrame;

    // Plays up to the shot's collapse; false with the reason in `failure` when a step never came.
    bool Play(float firstRead, float readSeconds, std::string& failure) {
        if (!Frames([&] { return (lesson = World::FindObjectOfType<Tutorial1>(true)) != nullptr; }, 10))
            return Fail(failure, "no lesson");
        const Ref<GameObject> object(lesson->gameObject());
        if (!Frames([&] { return object.alive() && lesson->dragShowObjects->activeInHierarchy(); }, 30))
            return Fail(failure, "no drag step");
        rocket = RocketManager::instance()->GetRocket(true);
        Frames([] { return false; }, firstRead);
        const float x0 = rocket->transform().position().x;
        for (const float x : {x0 - 2.5f, x0 + 0.5f, x0 - 2.5f}) {
            rocket->targetCursorPos.x = x;
            Frames([] { return false; }, 0.5f);
        }
        if (onDragged) onDragged();
        if (!Frames([&] { return object.alive() && !lesson->twoRedBalls.empty(); }, 5))
            return Fail(failure, "no red pair shown");
        pair = lesson->twoRedBalls;
        if (onTarget) onTarget();
        Frames([] { return false; }, readSeconds);
        // The launcher under the pair; no finger is down, so it counts as let go.
        const auto fireShown = [&] {
            return object.alive() && lesson->fireTooltip->gameObject()->activeInHierarchy();
        };
        if (!Frames(
                [&] {
                    rocket->targetCursorPos.x = MeanPosition(lesson->twoRedBalls).x;
                    return fireShown();
                },
                5))
            return Fail(failure, "the aim never came on the pair");
        if (onFire) onFire();
        Frames([] { return false; }, readSeconds / 2);
        if (!Frames([&] { return rocket->IsReadyFire(); }, 5))
            return Fail(failure, "the launcher never got ready");
        fired = rocket->cur_ball ? rocket->cur_ball->type : BALL_TYPE::NONE;
        rocket->TryFire();
        return true;
    }
    static Vec3 MeanPosition(const std::vector<BallRef>& balls) {
        Vec3 sum = Vec3::Zero();
        for (const BallRef& b : balls)
            if (b) sum = sum + b->transform().position() * (1.0f / static_cast<float>(balls.size()));
        return sum;
    }

    Tutorial1* lesson = nullptr;
    Rocket* rocket = nullptr;
    // The pair first shown, and the colour of the ball shot.
    std::vector<BallRef> pair;
    BALL_TYPE fired = BALL_TYPE::NONE;

private:
    bool Frames(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (done()) return true;
            Engine::StepFrame(1.0f / 60);
            if (eachFrame) eachFrame();
        }
        return done();
    }
    static bool Fail(std::string& failure, const char* why) {
        failure = why;
        return false;
    }
};

// The launcher reaches one ball of `balls` now, as the shot search sees it.
bool InReach(const std::vector<BallRef>& balls) {
    for (const BestBallFinder::BallPtrs& chain : BestBallFinder::CalcBallsVisibility(true))
        for (const BestBallFinder::BallPtr& entry : chain)
            for (const BallRef& b : balls)
                if (b && entry.is_avaliabale && entry.ball.get() == b.get()) return true;
    return false;
}

// A window size, a seed, and the seconds the newcomer looks before the first drag.
class LevelOnePair : public ::testing::TestWithParam<std::tuple<int, int, uint32_t, float>> {
protected:
    void SetUp() override {
        const auto [width, height, seed, look] = GetParam();
        auto rec = std::make_unique<RecordingRenderDevice>();
        rec->Init({"t", width, height});
        Graphics::SetDevice(std::move(rec));
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
    }
    void TearDown() override {
        Application::isHeadless = true;
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }
    GameRun run;
};

// The pair shown first is the one shot at: it stays in reach while the newcomer reads, aims and
// fires, and the launcher fires a red ball into it.
TEST_P(LevelOnePair, StaysInReachThroughTheLessonAndTakesARedShot) {
    Random::InitState(std::get<2>(GetParam()));
    ASSERT_TRUE(LevelBoot::StartLevel(1)) << run.Problems();
    // As in a window, where the lesson holds the chains short of the hole.
    Application::isHeadless = false;
    LevelOneLesson play;
    int changes = 0, outOfReach = 0, notRed = 0, frames = 0;
    bool fireStep = false;
    std::vector<BallRef> shown;
    play.eachFrame = [&] {
        if (shown.empty()) return;
        ++frames;
        if (play.lesson->twoRedBalls.size() != 2 || play.lesson->twoRedBalls[0].get() != shown[0].get() ||
            play.lesson->twoRedBalls[1].get() != shown[1].get()) {
            ++changes;
            shown = play.lesson->twoRedBalls;
        }
        outOfReach += !InReach(shown);
        const Ball* held = play.rocket->cur_ball.get();
        notRed += fireStep && held && held->type != BALL_TYPE::COLOR3_RED;
    };
    play.onTarget = [&] { shown = play.lesson->twoRedBalls; };
    play.onFire = [&] { fireStep = true; };
    std::string failure;
    const bool played = play.Play(std::get<3>(GetParam()), 6, failure);
    Application::isHeadless = true;
    ASSERT_TRUE(played) << failure << run.Problems();
    EXPECT_EQ(changes, 0) << "the pair pointed at changed";
    EXPECT_EQ(outOfReach, 0) << "of " << frames << " frames";
    EXPECT_EQ(notRed, 0) << "frames the launcher held another colour for the shot";
    EXPECT_EQ(play.fired, BALL_TYPE::COLOR3_RED);
    const bool collapsed = GameRun::RunUntil(
        [&] {
            return std::all_of(shown.begin(), shown.end(),
                               [](const BallRef& b) { return !b || b->IsDestroying(); });
        },
        3);
    EXPECT_TRUE(collapsed) << "the red shot did not take the pair";
}

// While the drag lesson holds every shot, the forecast agrees with the shot search now and puts
// every chain ball where the rolling chain takes it three seconds later.
TEST(ReachForecastInPlay, ForeseesWhereTheBallsWillStandAndWhichOnesTheLauncherReaches) {
    GameRun run;
    Random::InitState(1);
    ASSERT_TRUE(LevelBoot::StartLevel(1)) << run.Problems();
    ASSERT_TRUE(GameRun::RunUntil(
        [] {
            const Tutorial1* t = World::FindObjectOfType<Tutorial1>();
            return t && t->dragShowObjects && t->dragShowObjects->activeInHierarchy();
        },
        30))
        << run.Problems();
    // Long enough for the chain's front to come back under its rear part.
    GameRun::Run(40);
    const std::vector<ReachForecast::Place> now = ReachForecast::Ahead(0);
    ASSERT_GT(now.size(), 10u);
    int reached = 0;
    for (const BestBallFinder::BallPtrs& chain : BestBallFinder::CalcBallsVisibility(true))
        for (const BestBallFinder::BallPtr& entry : chain) {
            EXPECT_EQ(ReachForecast::Reaches(entry.ball.get(), now), entry.is_avaliabale)
                << BallTypeName(entry.ball->type) << " at " << entry.ball->transform().position().x << ","
                << entry.ball->transform().position().y;
            reached += entry.is_avaliabale;
        }
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, static_cast<int>(now.size())) << "some ball is hidden by another";
    const std::vector<ReachForecast::Place> later = ReachForecast::Ahead(3);
    GameRun::Run(3);
    float moved = 0;
    for (size_t i = 0; i < later.size(); ++i) {
        const Vec3 at = later[i].ball->transform().position();
        EXPECT_LT((at - later[i].at).Length(), 0.1f * Ball::RADIUS()) << "ball " << i;
        moved = std::max(moved, (at - now[i].at).Length());
    }
    EXPECT_GT(moved, Ball::RADIUS()) << "the chain rolled";
}

// The front of the chain, coming back along the road's middle row, is about to pass under a red
// pair on the top row that lies nearer the centre than the other pair, at the chain's rear: the
// lesson points at the rear pair, which stays in reach, and keeps it.
TEST(LevelOneLessonPair, IsNotOneTheChainIsAboutToHide) {
    GameRun run;
    Random::InitState(1);
    ASSERT_TRUE(LevelBoot::StartLevel(1)) << run.Problems();
    LevelOneLesson play;
    std::vector<BallRef> rear, hidden, shown;
    int changes = 0;
    play.onDragged = [&] {
        const Train* train = TrainManager::instance->trains.front();
        std::vector<Ball*> balls = train->GetWagonBalls();
        const Vec3 head = balls.back()->transform().position();
        for (size_t i = 0; i < balls.size(); ++i) {
            balls[i]->type = i % 2 ? BALL_TYPE::COLOR1_BLUE : BALL_TYPE::COLOR2_GREEN;
        }
        for (size_t i = 0; i + 1 < balls.size(); ++i) {
            const Vec3 p = balls[i + 1]->transform().position();
            if (hidden.empty() && p.y > head.y + 1 && p.x < head.x - 0.6f && p.x > head.x - 1.2f)
                hidden = {BallRef(balls[i]), BallRef(balls[i + 1])};
        }
        rear = {BallRef(balls[1]), BallRef(balls[2])};
        for (const BallRef& b : rear)
            b->type = BALL_TYPE::COLOR3_RED;
        for (const BallRef& b : hidden)
            b->type = BALL_TYPE::COLOR3_RED;
    };
    play.onTarget = [&] { shown = play.lesson->twoRedBalls; };
    play.eachFrame = [&] {
        if (shown.empty()) return;
        if (play.lesson->twoRedBalls.size() != 2 || play.lesson->twoRedBalls[0].get() != shown[0].get()) {
            ++changes;
            shown = play.lesson->twoRedBalls;
        }
    };
    std::string failure;
    ASSERT_TRUE(play.Play(35, 6, failure)) << failure << run.Problems();
    ASSERT_EQ(hidden.size(), 2u) << "no pair above the chain's front";
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].get(), rear[0].get());
}

// The drawn parts of `go` (or of its child named `part`), each as a box in reference-GUI units.
std::vector<std::pair<std::string, Rect>> DrawnBoxes(const GameObject* go, const std::string& part = "") {
    std::vector<std::pair<std::string, Rect>> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (const Renderer* r : go->GetComponentsInChildren<Renderer>()) {
        const Rect b = r->bounds();
        if (!r->enabled() || b.width <= 0 || (!part.empty() && r->gameObject()->name != part)) continue;
        const Vec3 p = AspectKeeper::WorldToGameGUI(Vec3{b.x, b.y, 0});
        const Vec3 q = AspectKeeper::WorldToGameGUI(Vec3{b.x + b.width, b.y + b.height, 0});
        out.emplace_back(
            go->name + "/" + r->gameObject()->name,
            Rect(std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)));
    }
    return out;
}

// The first of `boxes` that `tip`'s box covers, with where; empty when none.
std::string Covered(const TutorialTooltip& tip, const std::vector<std::pair<std::string, Rect>>& boxes) {
    const Rect& w = tip.windowRect;
    for (const auto& [name, r] : boxes)
        if (r.x < w.x + w.width && w.x < r.x + r.width && r.y < w.y + w.height && w.y < r.y + r.height)
            return name + " under " + tip.label.locID + " at " + std::to_string(w.x) + "," +
                   std::to_string(w.y);
    return {};
}

class LevelOneBubbles : public LessonFirstFrame {};

// In common windows the drag bubble leaves the drag zone, its hand and the launcher uncovered,
// and the fire bubble the launcher, the fire zone and the player's character, for as long as each
// is up; neither stands on the road ahead of the chain.
TEST_P(LevelOneBubbles, CoverNeitherWhatTheyPointAtNorTheRoad) {
    Random::InitState(1);
    ASSERT_TRUE(LevelBoot::StartLevel(1)) << run.Problems();
    LevelOneLesson play;
    std::string drag, fire, road;
    int dragFrames = 0, fireFrames = 0;
    play.eachFrame = [&] {
        Tutorial1* t = play.lesson;
        if (!t || !play.rocket) return;
        const auto up = [](const Ref<TutorialTooltip>& tip) {
            return tip && tip->gameObject()->activeInHierarchy() && tip->textFitted();
        };
        if (up(t->dragTooltip)) {
            ++dragFrames;
            auto boxes = DrawnBoxes(t->dragZoneHighlight.get());
            for (auto& b : DrawnBoxes(t->handSprite.get()))
                boxes.push_back(b);
            for (auto& b : DrawnBoxes(play.rocket->gameObject(), "Body"))
                boxes.push_back(b);
            if (drag.empty()) drag = Covered(*t->dragTooltip, boxes);
            if (road.empty()) road = RoadUnder(t->dragTooltip->windowRect);
        }
        if (up(t->fireTooltip)) {
            ++fireFrames;
            auto boxes = DrawnBoxes(t->fireZoneHighlight.get());
            for (auto& b : DrawnBoxes(play.rocket->gameObject(), "Body"))
                boxes.push_back(b);
            for (auto& b : DrawnBoxes(World::Find(DuelCharacters::kPlayerName)))
                boxes.push_back(b);
            if (fire.empty()) fire = Covered(*t->fireTooltip, boxes);
            if (road.empty()) road = RoadUnder(t->fireTooltip->windowRect);
        }
    };
    std::string failure;
    ASSERT_TRUE(play.Play(2, 6, failure)) << failure << run.Problems();
    EXPECT_GT(dragFrames, 0);
    EXPECT_GT(fireFrames, 0);
    EXPECT_EQ(drag, "");
    EXPECT_EQ(fire, "");
    EXPECT_EQ(road, "");
}

INSTANTIATE_TEST_SUITE_P(CommonWindows, LevelOneBubbles,
                         ::testing::Values(std::make_tuple(1, 1024, 768), std::make_tuple(1, 1280, 720)));

INSTANTIATE_TEST_SUITE_P(
    Seeds, LevelOnePair,
    ::testing::Values(std::make_tuple(1024, 768, 1u, 2.0f), std::make_tuple(1024, 768, 2u, 35.0f),
                      std::make_tuple(1024, 768, 3u, 50.0f), std::make_tuple(1280, 720, 1u, 35.0f),
                      std::make_tuple(1280, 720, 2u, 2.0f), std::make_tuple(1280, 720, 3u, 20.0f)));

} // namespace
} // namespace bd
