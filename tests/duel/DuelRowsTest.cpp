// The ball rows of the duel panel, the ball colour selector and the turn indicator, whose texts show one
// at a time: the newest turn's, or the coins' call or a lesson bubble in its place.
#include "duel/gui/BallSelector.h"
#include "duel/gui/BallsGUI.h"
#include "duel/gui/Gui_TurnShower.h"

#include "content/levels/ClassicLevelScene.h"
#include "content/levels/DuelTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "level/KobkobLevel.h"
#include "level/LogicEvents.h"
#include "map/hud/CatchCoinsMessage.h"
#include "tests/support/ObjectGone.h"
#include "tutorial/TutorialTooltip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;

using test::Gone;

// Runs about `seconds` times 60 frames. Consecutive calls add up, so a test can look at an
// animation midway and then let it finish.
void RunFor(float seconds) {
    for (float t = 0; t < seconds; t += kFrame)
        Engine::StepFrame(kFrame);
}

// A row of `colours` ball sprites under a row object.
BallsGUI* MakeRow(int colours) {
    // The row is assembled while its object is inactive, so that the component first awakes when
    // its balls, its number and its colours are all in place. Activating it earlier would let it
    // awake with an empty ball list.
    GameObject* go = GameObject::Create("Row");
    go->SetActive(false);
    auto* row = go->AddComponent<BallsGUI>();
    for (int i = 0; i < colours; ++i)
        row->aviableBalls.emplace_back(GameObject::Create("Ball", &go->transform())->AddComponent<Sprite>());
    row->number = GameObject::Create("Shots", &go->transform())->AddComponent<SpriteText>();
    // The two number colours differ from each other and from the grey below, so a check can tell
    // the row's own gradient from the inactive colour.
    row->number->topColor = Color{1, 1, 0, 1};
    row->number->bottomColor = Color{1, 0.5f, 0, 1};
    row->nonActiveColor = Color{0.4f, 0.4f, 0.4f, 1};
    go->SetActive(true);
    return row;
}

// Positions are centred on the row and limited by both settings. Two balls in a span of 1 stand
// 0.5 apart, at -0.25 and 0.25; if maxBallSpace is only 0.3 they close up to -0.15 and 0.15. Five
// balls with a space of 0.4 reach from -0.8 to 0.8.
TEST(BallRow, LaysItsBallsOutWithinItsSpan) {
    struct Case {
        int all;
        float distance, space;
        std::vector<float> xs;
    };
    for (const Case& c :
         {Case{1, 1, 1, {0}}, Case{2, 1, 1, {-0.25f, 0.25f}}, Case{2, 1, 0.3f, {-0.15f, 0.15f}},
          Case{3, 1, 1, {-0.5f, 0, 0.5f}}, Case{5, 2, 0.4f, {-0.8f, -0.4f, 0, 0.4f, 0.8f}}}) {
        BallsGUI* row = MakeRow(1);
        row->maxBallDistance = c.distance;
        row->maxBallSpace = c.space;
        for (int i = 0; i < c.all; ++i) {
            const Vec3 at = row->CalcPosForIndex(i, c.all);
            EXPECT_NEAR(at.x, c.xs[static_cast<size_t>(i)], 1e-5f) << c.all << " balls, ball " << i;
            EXPECT_EQ(at.y, 0);
            // Each ball lies 0.01 deeper than the one before it, the third at 0.02, so balls that
            // overlap have a fixed drawing order instead of sharing one depth.
            EXPECT_NEAR(at.z, c.all == 1 ? 0 : 0.01f * i, 1e-6f);
        }
    }
}

TEST(BallRow, ShowsTheLaunchersColoursAndTheShotsOfTheSideOnTurn) {
    BallsGUI* row = MakeRow(5);
    // Copied out beforehand, because Init cuts aviableBalls down to the colours in use and the
    // hidden balls could not be reached through it afterwards.
    std::vector<Sprite*> balls;
    for (const Ref<Sprite>& b : row->aviableBalls)
        balls.push_back(b.get());
    for (Sprite* b : balls)
        EXPECT_FALSE(b->enabled()) << "hidden until the row knows its colours";
    row->maxBallDistance = 1;
    // Bits 1, 2 and 4 are set, so of the five balls those with index 1, 2 and 4 remain, in that
    // order, and the list shrinks to three.
    row->Init(0b10110, false);
    EXPECT_FALSE(row->isPlayerBalls);
    ASSERT_EQ(row->aviableBalls.size(), 3u);
    EXPECT_EQ(row->aviableBalls[0].get(), balls[1]);
    EXPECT_EQ(row->aviableBalls[2].get(), balls[4]);
    EXPECT_FALSE(balls[0]->enabled());
    EXPECT_TRUE(balls[2]->enabled());
    // The balls slide to their new places. Three balls in a span of 1 end at -0.5, 0 and 0.5, and
    // the two outer ones are checked.
    RunFor(0.4f);
    EXPECT_NEAR(balls[1]->transform().localPosition().x, -0.5f, 1e-4f);
    EXPECT_NEAR(balls[4]->transform().localPosition().x, 0.5f, 1e-4f);

    // The flag picks the colours: with true the number keeps its own gradient, with false top and
    // bottom both become nonActiveColor.
    row->SetCurrentCounter(3, true);
    EXPECT_EQ(row->number->text, "3");
    EXPECT_EQ(row->number->bottomColor, (Color{1, 0.5f, 0, 1}));
    row->SetCurrentCounter(2, false);
    EXPECT_EQ(row->number->topColor, row->nonActiveColor);
    EXPECT_EQ(row->number->bottomColor, row->nonActiveColor);
    EXPECT_EQ(row->GetTargetPos(), row->number->transform().position());
}

TEST(BallRow, APingSwellsAndEndsAtTheRowsOwnScale) {
    BallsGUI* row = MakeRow(1);
    const Vec3 own{0.8f, 0.8f, 1};
    GameObject* go = row->gameObject();
    go->transform().SetLocalScale(own);
    // The row reads its scale when it awakes.
    go->SetActive(false);
    // The row from MakeRow awoke at scale 1, before the scale was changed. A second component,
    // added while the object is inactive, awakes with 0.8 as its own scale.
    BallsGUI* fresh = go->AddComponent<BallsGUI>();
    go->SetActive(true);
    fresh->Ping();
    RunFor(0.3f);
    EXPECT_GT(go->transform().localScale().x, 1.5f);
    // The second ping starts while the row is still swollen from the first. It must end at 0.8 and
    // not at the size it happened to find, or quick pings would make the row grow for good.
    fresh->Ping();
    RunFor(1.9f);
    EXPECT_NEAR(go->transform().localScale().x, own.x, 1e-4f);
    EXPECT_NEAR(go->transform().localScale().y, own.y, 1e-4f);
}

class Selector : public ::testing::Test {
protected:
    void SetUp() override { ClassicLevelScene::RegisterTemplates(); }

    // The mask is set before the first frame, in which the selector makes its balls; a mask set
    // later would come too late. Gives null when the template cannot be made.
    BallSelector* Make(int mask) {
        GameObject* go = Resources::Instantiate(DuelTemplates::kBallSelector);
        BallSelector* s = go ? go->GetComponent<BallSelector>() : nullptr;
        if (s) s->ballsMask = mask;
        return s;
    }
};

TEST_F(Selector, TheGamepadReachesTheFirstSixBallsOnly) {
    // Seven colours, one more than the pad has controls, so the seventh ball exists but can be
    // chosen only by pointer.
    BallSelector* s = Make(0b1111111);
    ASSERT_NE(s, nullptr);
    Engine::StepFrame(kFrame);
    ASSERT_EQ(s->allBalls.size(), 7u);
    JoyMap* map = s->jMap.get();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->enabled()) << "off while the balls fly out";
    RunFor(1);
    EXPECT_TRUE(map->enabled());
    ASSERT_EQ(map->controls.size(), 6u);
    for (int k = 1; k <= 6; ++k) {
        const ControlEntry& c = map->controls[static_cast<size_t>(k - 1)];
        // Controls and balls are paired by index: trigger k belongs to element k - 1 in both
        // lists. Each control has to stand on its ball, and it can be compared only after the
        // balls have flown out.
        EXPECT_FALSE(c.skip) << k;
        const Vec3 ball = s->allBalls[static_cast<size_t>(k - 1)]->transform().position();
        EXPECT_NEAR(c.position->transform().position().x, ball.x, 1e-4f) << k;
    }
    // The row is centred on the selector, the balls `offset` apart.
    const float first = s->allBalls.front()->transform().localPosition().x;
    const float last = s->allBalls.back()->transform().localPosition().x;
    EXPECT_NEAR(first, -last, 1e-4f);
    // The scale serves as the ball's diameter, so neighbouring centres lie one diameter plus
    // `offset` apart.
    const float d = s->allBalls[0]->transform().localScale().x;
    EXPECT_NEAR(s->allBalls[1]->transform().localPosition().x - first, d + s->offset, 1e-4f);
}

TEST_F(Selector, FewerColoursSkipTheRestAndAPressChoosesItsBall) {
    // Bits 2, 4 and 6 give three balls whose types keep their bit numbers, so the middle one is
    // type 4 and not type 1.
    BallSelector* s = Make(0b1010100);
    // Choosing a ball destroys the selector, so its end has to be observed through a Ref and `s`
    // must not be used after that.
    const Ref<GameObject> selector(s->gameObject());
    Engine::StepFrame(kFrame);
    ASSERT_EQ(s->ballTypes.size(), 3u);
    EXPECT_EQ(static_cast<int>(s->ballTypes[1]), 4);
    RunFor(1);
    JoyMap* map = s->jMap.get();
    // Three balls fill controls 1 to 3. The other three have no ball to stand on and are marked to
    // be skipped.
    for (int k = 4; k <= 6; ++k)
        EXPECT_TRUE(map->controls[static_cast<size_t>(k - 1)].skip) << k;
    GameObject::Create("JoyManager")->AddComponent<JoyManager>()->joyConnected = true;
    // The press is written straight into the map, which stands in for a real pad. Trigger 2 has a
    // ball, so the choice is made in the next frame and the selector goes.
    map->curPressedTrigger = "2";
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(Gone(selector));
}

// Drives the whole path from a window position through the camera to a ball, whereas the next test
// calls CheckForClick directly.
TEST_F(Selector, TheMousePicksABallThroughTheCamera) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(Vec3{0, 0, -10});
    Camera* camera = cam->AddComponent<Camera>();
    auto backend = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* input = backend.get();
    // The backend moves into Input, which owns it from here on. The plain pointer kept above is
    // how the test goes on feeding it events.
    Input::SetBackend(std::move(backend));
    // Turns a world point into a mouse position. Screen points count y from the bottom and window
    // points from the top, hence the flip: on a screen 1080 high, y 100 becomes 980.
    const auto windowOf = [camera](Vec3 world) {
        const Vec3 p = camera->WorldToScreenPoint(world);
        return Vec2{p.x, static_cast<float>(Screen::height) - p.y};
    };
    BallSelector* s = Make(0b111);
    const Ref<GameObject> selector(s->gameObject());
    RunFor(1);
    // Between two balls: nothing.
    const Vec3 a = s->allBalls[0]->transform().position(), b = s->allBalls[1]->transform().position();
    input->MouseDown(windowOf((a + b) * 0.5f + Vec3{0, 0.8f, 0}));
    Engine::StepFrame(kFrame);
    // The button goes down beside the balls and comes up over one. Only the press counts, so the
    // selector has to stay.
    input->MouseUp(windowOf(a));
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(Gone(selector));
    input->MouseDown(windowOf(b));
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(Gone(selector));
}

TEST_F(Selector, AClickOnABallChoosesItAndNoColourEndsTheWaitAtOnce) {
    BallSelector* s = Make(0b11);
    const Ref<GameObject> selector(s->gameObject());
    Engine::StepFrame(kFrame);
    GameObject* second = s->allBalls[1].get();
    // An object that is none of the balls must be ignored, or a click anywhere would end the
    // choice.
    s->CheckForClick(GameObject::Create("Elsewhere"));
    EXPECT_FALSE(Gone(selector));
    s->CheckForClick(second);
    EXPECT_TRUE(Gone(selector));

    // An empty mask leaves nothing to choose. The selector must remove itself in its first frame,
    // or whoever waits for a choice would wait for ever.
    BallSelector* empty = Make(0);
    const Ref<GameObject> emptySelector(empty->gameObject());
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(Gone(emptySelector));
}

// The turn indicator reads the level number and both play zone rectangles from a level, so the
// fixture makes one before any indicator exists.
class TurnShower : public ::testing::Test {
protected:
    void SetUp() override {
        ClassicLevelScene::RegisterTemplates();
        level = GameObject::Create("Level")->AddComponent<KobkobLevel>();
        level->playZoneRect = Rect(-4, -5, 10, 10);
        level->guiPlayZoneRect = Rect(0, 0, 720, 1080);
    }
    Gui_TurnShower* Make(int levelNum) {
        // Set before the indicator is made, because the number decides whether it shows texts at
        // all.
        level->level_state.level_num = levelNum;
        GameObject* go = Resources::Instantiate(DuelTemplates::kTurnShower);
        Engine::StepFrame(kFrame);
        return go ? go->GetComponent<Gui_TurnShower>() : nullptr;
    }
    KobkobLevel* level = nullptr;
};

TEST_F(TurnShower, ANewTurnShowsOnlyThatSidesTextUntilInput) {
    Gui_TurnShower* shower = Make(DuelTemplates::kLastTextShowLevel);
    ASSERT_NE(shower, nullptr);
    SpriteText* mine = shower->playerTurnText.get();
    SpriteText* theirs = shower->enemyTurnText.get();
    EXPECT_FALSE(mine->enabled());
    EXPECT_FALSE(theirs->enabled());
    // The event works at once: the texts are checked right after it is raised, with no frame
    // between.
    LogicEvents::OnChangePlayer.Raise(true);
    EXPECT_TRUE(mine->enabled());
    LogicEvents::OnChangePlayer.Raise(false);
    EXPECT_TRUE(theirs->enabled());
    EXPECT_FALSE(mine->enabled()) << "the newest turn's text replaces the other";
    auto backend = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    // The position is arbitrary. Any press hides the text, whatever lies under it.
    input->MouseDown(Vec2{10, 10});
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(mine->enabled());
    EXPECT_FALSE(theirs->enabled());
}

TEST_F(TurnShower, TheCoinsCallReplacesATurnText) {
    Gui_TurnShower* shower = Make(DuelTemplates::kLastTextShowLevel);
    ASSERT_NE(shower, nullptr);
    LogicEvents::OnChangePlayer.Raise(false);
    ASSERT_TRUE(shower->enemyTurnText->enabled());
    GameObject* call = GameObject::Create("CatchCoins");
    // Kept inactive while the component is added, so that the call exists without having been
    // shown. The text may go only when the call becomes active.
    call->SetActive(false);
    call->AddComponent<CatchCoinsMessage>();
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(shower->enemyTurnText->enabled()) << "a call not yet shown takes nothing away";
    // The call takes the text away as it is activated, without a frame in between. A lesson
    // bubble, tested next, is given a frame first.
    call->SetActive(true);
    EXPECT_FALSE(shower->enemyTurnText->enabled());
    EXPECT_FALSE(shower->playerTurnText->enabled());
}

TEST_F(TurnShower, ALessonBubbleHidesTheTurnTextAndKeepsTheNextOneHiddenWhileShown) {
    Gui_TurnShower* shower = Make(DuelTemplates::kLastTextShowLevel);
    ASSERT_NE(shower, nullptr);
    Animation* anim = shower->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    LogicEvents::OnChangePlayer.Raise(true);
    ASSERT_TRUE(shower->playerTurnText->enabled());
    GameObject* bubble = GameObject::Create("Bubble");
    bubble->SetActive(false);
    bubble->AddComponent<TutorialTooltip>();
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(shower->playerTurnText->enabled()) << "a bubble not yet shown takes nothing away";
    bubble->SetActive(true);
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(shower->playerTurnText->enabled());
    // A turn that changes under a bubble is still announced by its clip; only the text is held
    // back, as it would compete with the bubble for the player's eye.
    LogicEvents::OnChangePlayer.Raise(false);
    EXPECT_FALSE(shower->enemyTurnText->enabled()) << "a turn that begins under a bubble";
    EXPECT_TRUE(anim->IsPlaying(shower->enemyTurnClip));
    bubble->SetActive(false);
    // Nothing remains of the hidden turn: the bubble no longer being shown is enough for the very
    // next turn to have its text again.
    LogicEvents::OnChangePlayer.Raise(true);
    EXPECT_TRUE(shower->playerTurnText->enabled()) << "the bubble is gone";
}

TEST_F(TurnShower, LaterLevelsShowNoTextButStillPlayTheClips) {
    // One past the last level with texts, so this and the tests above pin the limit from both
    // sides.
    Gui_TurnShower* shower = Make(DuelTemplates::kLastTextShowLevel + 1);
    Animation* anim = shower->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    LogicEvents::OnChangePlayer.Raise(false);
    EXPECT_FALSE(shower->enemyTurnText->enabled());
    EXPECT_TRUE(anim->IsPlaying(shower->enemyTurnClip));
    LogicEvents::OnChangePlayer.Raise(true);
    EXPECT_FALSE(shower->playerTurnText->enabled());
    EXPECT_TRUE(anim->IsPlaying(shower->playerTurnClip));
}

TEST_F(TurnShower, BannersFitThePlayZone) {
    Gui_TurnShower* shower = Make(1);
    for (Sprite* banner : {shower->playerSprite.get(), shower->enemySprite.get()}) {
        ASSERT_NE(banner, nullptr);
        // The banner art is 1440 wide and the zone on screen 720, which gives a scale of 720 /
        // 1440 = 0.5.
        EXPECT_FLOAT_EQ(banner->transform().localScale().x, 0.5f) << "720 of 1440";
        // The middle of the zone in world units: it starts at x = -4 and is 10 wide, so -4 + 10 /
        // 2 = 1.
        EXPECT_FLOAT_EQ(banner->transform().position().x, 1);
        // No turn has begun yet, so the banners must be in place but invisible.
        EXPECT_EQ(banner->alpha(), 0);
    }
}

} // namespace
} // namespace bd
