// The lessons of levels 1 to 15 played by the scripted player: every bubble, in the frame it shows,
// covers no road the chains are about to roll over and has room for every line of its text; and a
// lesson that holds the player's fire in a window never lets the chains reach the hole. No turn
// announcement is drawn with a bubble.
#include "content/TutorialTemplates.h"
#include "content/levels/DuelTemplates.h"
#include "content/levels/LevelBoot.h"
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
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialTooltip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

} // namespace
} // namespace bd
