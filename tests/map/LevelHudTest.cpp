// The level's heads-up controls: the button set, the bonus bar, the bonus wheel, the money counter and
// the ball rows.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteText.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "foundation/PremiumManager.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "map/hud/BallRows.h"
#include "map/hud/BonusPlanka.h"
#include "map/hud/BonusSpriteButton.h"
#include "map/hud/GameButtonsArray.h"
#include "map/hud/MoneyPanel.h"
#include "map/hud/WheelController.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/EasyHider.h"
#include "screens/states/States.h"
#include "tutorial/TutorialTooltip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// Builds the level's controls in code and steps them with a fixed frame time, past the length of
// each slide, before checking positions. The button set, the money counter and the ball rows need
// only a few objects each. The bonus bar and wheel need a camera, a level in play and a mouse:
// events go from the recording backend through Input to a feeder component, which writes the
// cursor into GameManager for the buttons. A choice comes back through the OnSelect event and is
// collected in chosen. The wheel's fixture inherits the button builder and the click helper from
// the bar's.
constexpr float kFrame = 1.0f / 60;

// Steps whole frames until the time is reached, so a wait never falls short of its length by more
// than rounding.
void RunFor(float seconds) {
    for (float t = 0; t < seconds; t += kFrame)
        Engine::StepFrame(kFrame);
}

// --- Button set -------------------------------------------------------------------------------------

struct ButtonSet {
    // The part is created as a child before the first frame, so that the set finds its hider when
    // it starts. Hidden, the part sits 2 units to the right of home, and the slide takes 0.2
    // seconds.
    ButtonSet() {
        GameObject* go = GameObject::Create("GameButtonsArray");
        set = go->AddComponent<GameButtonsArray>();
        GameObject* part = GameObject::Create("Part", &go->transform());
        hider = part->AddComponent<EasyHider>();
        hider->hideOffset = Vec3{2, 0, 0};
        hider->timeToHide = 0.2f;
        Engine::StepFrame(kFrame);
    }
    // The local position is the offset from home, since the part was created at its parent's
    // origin.
    Vec3 PartAt() const { return hider->transform().localPosition(); }
    GameButtonsArray* set = nullptr;
    EasyHider* hider = nullptr;
};

TEST(GameButtonsArray, SlidesAwayAndStopsInTheOpponentsTurnAndComesBackInThePlayers) {
    ButtonSet b;
    ASSERT_EQ(b.set->hiders.size(), 1u);
    // The event's argument says whether it is the player's turn, so false hides the set and
    // disables its buttons.
    LogicEvents::OnChangePlayer.Raise(false);
    // Longer than the 0.2 seconds of the slide, so the end position is checked and not a point on
    // the way.
    RunFor(0.3f);
    EXPECT_FALSE(b.set->visible);
    EXPECT_TRUE(b.set->isDisableButtons);
    EXPECT_NEAR(b.PartAt().x, 2, 1e-4);
    LogicEvents::OnChangePlayer.Raise(true);
    RunFor(0.3f);
    EXPECT_TRUE(b.set->visible);
    EXPECT_FALSE(b.set->isDisableButtons);
    EXPECT_NEAR(b.PartAt().x, 0, 1e-4);
}

TEST(GameButtonsArray, SetVisibleWithTheCurrentValueMovesNothing) {
    ButtonSet b;
    // The set starts out visible, so this call must not start a slide.
    b.set->SetVisible(true);
    RunFor(0.3f);
    EXPECT_NEAR(b.PartAt().x, 0, 1e-4);
    b.set->SetVisible(false);
    b.set->SetVisible(false);
    RunFor(0.3f);
    EXPECT_NEAR(b.PartAt().x, 2, 1e-4) << "a second hide would have slid it twice";
    // The pause disables without hiding; a set without a chooser takes the chooser calls.
    LogicEvents::OnChangePause.Raise(true);
    EXPECT_TRUE(b.set->isDisableButtons);
    LogicEvents::OnChangePause.Raise(false);
    EXPECT_FALSE(b.set->isDisableButtons);
    // No chooser is attached to this set; both calls must get by without one.
    b.set->Init();
    b.set->UpdateBonusCounts();
}

TEST(GameButtonsArray, TheLevelsOptionsButtonFollowsItsSlidingObject) {
    const Vec2 saved = AspectKeeper::nativeToWorld;
    // A scale with easy numbers: 0.01 world units per GUI unit. A move of 2.5 to the right is then
    // 250 GUI units, and one of 0.5 down is 50.
    AspectKeeper::nativeToWorld = Vec2{0.01f, 0.01f};
    GameObject* go = GameObject::Create("OptionsCallButton");
    auto* options = go->AddComponent<Gui_OptionsCallButton>();
    options->mode = OPTIONS_MODE::PLAY;
    options->button.buttonRect = Rect(-16, 12, 60, 60);
    Engine::StepFrame(kFrame);
    // Home is read after a first frame and not taken from the literals above, since the button may
    // settle its rectangle when it starts.
    const Rect home = options->button.buttonRect;
    go->transform().SetLocalPosition(Vec3{2.5f, -0.5f, 0});
    Engine::StepFrame(kFrame);
    EXPECT_NEAR(options->button.buttonRect.x, home.x + 250, 1e-3);
    EXPECT_NEAR(options->button.buttonRect.y, home.y + 50, 1e-3) << "GUI y grows downwards";
    go->transform().SetLocalPosition(Vec3::Zero());
    Engine::StepFrame(kFrame);
    // Back at the origin the rectangle must be exactly home again, so the offset is not added up
    // from frame to frame.
    EXPECT_NEAR(options->button.buttonRect.x, home.x, 1e-3);
    EXPECT_NEAR(options->button.buttonRect.y, home.y, 1e-3);
    World::Destroy(go);
    Engine::StepFrame(kFrame);
    // The scale is static, so it goes back once the button that uses it has been destroyed.
    AspectKeeper::nativeToWorld = saved;
}

// --- Money counter -----------------------------------------------------------------------------------

struct Money {
    Money() {
        GameObject* go = GameObject::Create("MoneyPanel");
        // The object is inactive while its fields are filled in, so the panel starts only when its
        // text, colour and times are all set.
        go->SetActive(false);
        panel = go->AddComponent<MoneyPanel>();
        text = GameObject::Create("Text", &go->transform())->AddComponent<SpriteText>();
        // This yellow is the text's own colour, set before the panel starts, and what a non-zero
        // amount must bring back.
        text->SetColor(Color{1, 1, 0, 1});
        panel->text = text;
        panel->disableInGrayMode = false;
        // The hidden place is 2 units to the left. A slide takes 0.5 seconds, and the panel stays
        // for 1 second counted from the ping.
        panel->shiftMoney = -2;
        panel->moneyShiftTime = 0.5f;
        panel->moneyShowTime = 1;
        go->SetActive(true);
        Engine::StepFrame(kFrame);
    }
    float X() const { return panel->transform().localPosition().x; }
    MoneyPanel* panel = nullptr;
    SpriteText* text = nullptr;
};

TEST(MoneyPanel, StartsHiddenInGreyAndShowsOnlyChangedAmounts) {
    Money m;
    EXPECT_NEAR(m.X(), -2, 1e-4);
    EXPECT_EQ(m.text->text, "0");
    // An amount of zero is drawn in grey, while the object itself stays active because
    // disableInGrayMode is off.
    EXPECT_EQ(m.text->topColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    m.panel->UpdateMoney(7);
    EXPECT_EQ(m.text->text, "7");
    EXPECT_EQ(m.text->topColor, (Color{1, 1, 0, 1}));
    // Writing a foreign text first makes any needless refresh visible: an update with the same 7
    // must leave it there.
    m.text->text = "touched";
    m.panel->UpdateMoney(7);
    EXPECT_EQ(m.text->text, "touched") << "an unchanged value does nothing";
    m.panel->UpdateMoney(0);
    EXPECT_EQ(m.text->text, "0");
    EXPECT_EQ(m.text->topColor, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(MoneyPanel, APingSlidesItInItSlidesOutAfterTheShowTimeAndAPingReversesTheSlideOut) {
    Money m;
    // The slide in ends at 0.5 seconds, the slide out starts at 1.0 and lasts to 1.5. The checks
    // come at 0.6, 0.9 and 1.2 seconds, the last one in the middle of the way out.
    m.panel->Ping();
    RunFor(0.6f);
    EXPECT_NEAR(m.X(), 0, 1e-4);
    RunFor(0.3f);
    EXPECT_NEAR(m.X(), 0, 1e-4) << "stays for the show time after the ping";
    RunFor(0.3f);
    const float out = m.X();
    EXPECT_LT(out, -0.01f);
    EXPECT_GT(out, -2);
    m.panel->Ping();
    Engine::StepFrame(kFrame);
    // One frame after the second ping the panel is already further in, so it has turned round
    // without jumping to either end.
    EXPECT_GT(m.X(), out) << "moves back in from where it was";
    RunFor(0.6f);
    EXPECT_NEAR(m.X(), 0, 1e-4);
    // Without a frame in between, the panel must be back at its hidden place, so the reset cuts
    // the slide short.
    m.panel->ResetTween();
    EXPECT_NEAR(m.X(), -2, 1e-4);
}

// --- Ball rows ---------------------------------------------------------------------------------------

SpriteAtlasPtr BallAtlas() {
    return SpriteAtlas::Pack("HudTestBalls", {{"Ball", Image(16, 16, 0xffffffffu)}});
}

TEST(BallStepCounter, PlacesTheBallsOnTheirSlots) {
    GameObject* go = GameObject::Create("Steps");
    auto* counter = go->AddComponent<BallStepCounter>();
    auto* first = GameObject::Create("Ball", &go->transform())->AddComponent<Sprite>(BallAtlas(), 0);
    counter->firstBall = first;
    counter->maxBallDistance = 2;
    counter->maxBallSpace = 0.4f;
    Engine::StepFrame(kFrame);
    // The first ball serves as the pattern for the row and is not shown until a count has been
    // set.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    struct Case {
        int n;
        std::vector<float> xs;
    };
    // Two balls: d = 2 × 0.5, limited by the space 0.4; five: d = 2 / 4, again limited to 0.4.
    const Case cases[] = {{1, {0}}, {2, {-0.2f, 0.2f}}, {5, {-0.8f, -0.4f, 0, 0.4f, 0.8f}}};
    // All counts run on one counter, which grows its row from 1 to 2 to 5 balls and must move
    // those already there.
    for (const Case& c : cases) {
        counter->UpdateBallCount(c.n);
        // Time for the balls to glide to their new slots.
        RunFor(0.4f);
        int shown = 0;
        // Only active balls are counted, since the list itself may hold more than are shown.
        for (const Ref<Sprite>& b : counter->balls)
            if (b->gameObject()->activeSelf()) ++shown;
        EXPECT_EQ(shown, c.n);
        for (int i = 0; i < c.n; ++i) {
            // The row is centred on 0: ball i of n is at (i - (n - 1) / 2) times the spacing. For
            // five balls at 0.4 the first is at -2 × 0.4 = -0.8.
            const float want = c.xs[static_cast<size_t>(i)];
            EXPECT_NEAR(counter->balls[static_cast<size_t>(i)]->transform().localPosition().x, want, 1e-4)
                << c.n << " balls, ball " << i;
            // Each ball lies 0.01 deeper than the one before, so overlapping balls keep a fixed
            // drawing order.
            EXPECT_NEAR(counter->balls[static_cast<size_t>(i)]->transform().localPosition().z, i * 0.01f,
                        1e-5);
        }
    }
    // Two balls sit ± maxBallDistance / 4 from the centre when the space allows.
    counter->maxBallSpace = 5;
    // With space to spare the distance is 2 × 0.5 = 1, so the two balls sit half a unit to each
    // side.
    EXPECT_NEAR(counter->SlotOf(0, 2).x, -0.5f, 1e-5);
    EXPECT_NEAR(counter->SlotOf(1, 2).x, 0.5f, 1e-5);
}

TEST(BallProgress, ShowsFullBallsAndAHalfMarker) {
    struct Case {
        float v;
        std::vector<bool> balls, markers;
    };
    // 2.5 gives three places, the last one carrying the half marker. 0.3 gives a single place
    // where only the marker is drawn and the ball's own sprite is off.
    const Case cases[] = {{2.5f, {true, true, true}, {false, false, true}}, {0.3f, {false}, {true}}};
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Progress");
        auto* row = go->AddComponent<BallProgress>();
        auto* first = GameObject::Create("Ball", &go->transform())->AddComponent<Sprite>(BallAtlas(), 0);
        // The marker is a child of the first ball, so that each further ball of the row has a
        // marker of its own.
        auto* marker = GameObject::Create("Half", &first->transform())->AddComponent<Sprite>(BallAtlas(), 0);
        marker->transform().SetLocalPosition(Vec3{0, 0, -0.1f});
        row->firstBall = first;
        row->width = 3;
        row->SetValue(c.v);
        RunFor(0.4f);
        ASSERT_EQ(row->balls.size(), c.balls.size()) << c.v;
        for (size_t i = 0; i < c.balls.size(); ++i) {
            const Sprite* ball = row->balls[i].get();
            // The sprite's enabled flag is checked and not the object's active state: an inactive
            // ball object would hide the marker below it as well.
            EXPECT_EQ(ball->enabled(), c.balls[i]) << c.v << " ball " << i;
            const Sprite* half = ball->transform().children().front()->gameObject()->GetComponent<Sprite>();
            EXPECT_EQ(half->enabled(), c.markers[i]) << c.v << " marker " << i;
            if (i > 0) {
                // A width of 3 over three places makes a spacing of 1, counted from the first ball
                // at 0.
                EXPECT_NEAR(ball->transform().localPosition().x, 1.0f * static_cast<float>(i), 1e-4);
                // The step of 0.11 is a little more than the marker's own 0.1, so the next ball
                // never falls between a ball and its marker in depth.
                EXPECT_NEAR(ball->transform().localPosition().z, -0.11f * static_cast<float>(i), 1e-4);
            }
        }
        World::Destroy(go);
        Engine::StepFrame(kFrame);
    }
}

// --- Bonus bar ---------------------------------------------------------------------------------------

class HudLevel final : public BaseLevel {
    BD_TYPE(HudLevel, BaseLevel)
};

// Writes the cursor as the game manager does each frame (the mouse).
class HudCursorFeed final : public Component {
    BD_TYPE(HudCursorFeed, Component)
public:
    // Runs each frame, so a button sees a mouse move only in a frame after the move was recorded.
    // Touch mode is forced off each time.
    void Update() override {
        GameManager::touchMode = false;
        GameManager::screenCursorPos = Input::mousePosition().xy();
    }
};

// A bar of two buttons, ADD_STEP at the origin and ATTACK (locked below level 12) two units lower, with
// the edition answers overridden so that the bar is set up. The profile is at level 5.
class BonusBar : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        Input::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        // Input owns the backend after the move; the raw pointer is kept to feed events in and is
        // valid only until TearDown replaces the backend.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        GameObject::Create("Feed")->AddComponent<HudCursorFeed>();
        GameObject* cam = GameObject::Create("Main Camera");
        // The tag marks this as the scene's main camera; At uses the same camera to turn world
        // points into mouse positions.
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        atlas = SpriteAtlas::Pack("HudTestButtons", {{"Normal", Image(100, 100, 0xffffffffu)},
                                                     {"Lock", Image(100, 100, 0xff0000ffu)}});
        savedFrom = ShopDB::bonusFrom;
        // The profile below is at level 5 and ATTACK starts at 12, so ATTACK is locked. ADD_STEP
        // has no entry and is open.
        ShopDB::bonusFrom = {{BONUS::ATTACK, 12}};
        PremiumManager::premiumVersionForTests = false;
        Profile::current = std::make_shared<Profile>();
        Profile::current->cur_level = 5;
        // The count starts at zero, which the bar must treat differently from a locked bonus.
        Profile::current->SetBonuses(static_cast<int>(BONUS::ADD_STEP), 0);
    }
    void TearDown() override {
        // The states go first, while the profile and the input backend they may use are still in
        // place.
        States::root.Clear();
        ShopDB::bonusFrom = savedFrom;
        PremiumManager::premiumVersionForTests.reset();
        Profile::current.reset();
        // Static state of the bar, cleared together with the other globals so that it does not
        // reach the next test.
        BonusPlanka::showFXFor = BONUS::NONE;
        Input::SetBackend(nullptr);
        Input::Reset();
        Screen::Reset();
    }

    Sprite* AddSprite(GameObject* parent, const char* name, const char* frame) {
        auto* s = GameObject::Create(name, &parent->transform())->AddComponent<Sprite>();
        s->SetSprite(atlas, frame);
        return s;
    }
    // Builds the button on an inactive object and activates it last, so that it starts with its
    // sprites, labels and message already wired. The position is relative to the bar.
    BonusSpriteButton* MakeButton(GameObject* bar, BONUS bonus, Vec3 at) {
        GameObject* go = GameObject::Create("Bonus", &bar->transform());
        go->transform().SetLocalPosition(at);
        go->SetActive(false);
        auto* b = go->AddComponent<BonusSpriteButton>();
        b->bonus = bonus;
        b->normalSprite = AddSprite(go, "Normal", "Normal");
        b->disabledIcon = AddSprite(go, "Lock", "Lock");
        GameObject* frame = GameObject::Create("Frame", &go->transform());
        // The number sits under a frame object of its own, unlike the strength text, which is
        // directly on the button.
        b->numberSprite = GameObject::Create("Number", &frame->transform())->AddComponent<SpriteText>();
        b->textSprite = GameObject::Create("Strength", &go->transform())->AddComponent<SpriteText>();
        GameObject* tip = GameObject::Create("Tip", &go->transform());
        // The message starts hidden; a press on the locked button has to bring it up.
        tip->SetActive(false);
        b->blockingMessage = tip->AddComponent<TutorialTooltip>();
        go->SetActive(true);
        return b;
    }
    // Builds the level, the state, the bar and its buttons in the order they depend on each other,
    // and returns a bar that takes clicks at once. With slideOut the buttons work as a column that
    // is pulled out first.
    BonusPlanka* MakeBar(bool slideOut) {
        // The bar takes clicks only in the play-level state of a level that shows its heads-up display.
        level = GameObject::Create("Level")->AddComponent<HudLevel>();
        // Gives the level a frame to start before its interface is switched on.
        Engine::StepFrame(kFrame);
        level->SetGuiVisible(true);
        States::root.Clear();
        States::root.PushState(&States::play_level);
        GameObject* go = GameObject::Create("BonusPlanka");
        bar = go->AddComponent<BonusPlanka>();
        bar->strBlockingMsg = "LOCKED_TILL_0";
        bar->useSlideOutMode = slideOut;
        bar->slideTime = 1;
        bar->slideYOffset = 1;
        step = MakeButton(go, BONUS::ADD_STEP, Vec3{0, 0, 0});
        attack = MakeButton(go, BONUS::ATTACK, Vec3{0, -2, 0});
        // The list is filled by hand before Init, which works through it to lock and label the
        // buttons.
        bar->buttons = {Ref<BonusSpriteButton>(step), Ref<BonusSpriteButton>(attack)};
        // The subscription is kept in a member; the events would stop coming if it were dropped at
        // the end of this method.
        sub = bar->OnSelect.Add([this](BONUS b) { chosen.push_back(b); });
        Engine::StepFrame(kFrame);
        // Init comes after a frame in which the buttons have started, and the bar is enabled only
        // once it is set up.
        bar->Init();
        bar->SetDisabled(false);
        RunFor(0.1f);
        return bar;
    }
    Vec2 At(Vec3 world) const {
        const Vec3 p = camera->WorldToScreenPoint(world);
        // Camera points count from the bottom of the screen and mouse positions from the top, so y
        // is flipped: on a screen 600 high, 450 becomes 150.
        return {p.x, static_cast<float>(Screen::height) - p.y};
    }
    // Each mouse event gets its own frame. The move comes first, so that the cursor is already
    // over the button when the press arrives, and one more frame at the end lets the choice come
    // through.
    void Click(Vec3 world) {
        input->MouseMove(At(world));
        Engine::StepFrame(kFrame);
        input->MouseDown(At(world));
        Engine::StepFrame(kFrame);
        input->MouseUp(At(world));
        Engine::StepFrame(kFrame);
        Engine::StepFrame(kFrame);
    }

    RecordingInputBackend* input = nullptr;
    Camera* camera = nullptr;
    SpriteAtlasPtr atlas;
    std::vector<ShopDB::BonusFrom> savedFrom;
    HudLevel* level = nullptr;
    BonusPlanka* bar = nullptr;
    BonusSpriteButton* step = nullptr;
    BonusSpriteButton* attack = nullptr;
    EventSubscription sub;
    std::vector<BONUS> chosen;
};

TEST_F(BonusBar, ALockedBonusShowsItsLockAndItsMessageAndIsNeverChosen) {
    MakeBar(false);
    EXPECT_TRUE(attack->isBlocked);
    EXPECT_FALSE(attack->IsValid());
    // A locked button uses the lock picture in place of its normal sprite, so the later state
    // changes work on the lock.
    EXPECT_EQ(attack->normalSprite->gameObject()->name, "Lock");
    EXPECT_TRUE(attack->hideNumber);
    EXPECT_FALSE(attack->numberSprite->enabled());
    EXPECT_FALSE(attack->textSprite->enabled());
    TutorialTooltip* tip = attack->blockingMessage.get();
    // Rebuilds the expected message: each 0 in the localized text is replaced by the unlock level,
    // 12.
    std::string want;
    for (char c : LocDB::Get("LOCKED_TILL_0"))
        want += c == '0' ? std::string("12") : std::string(1, c);
    EXPECT_EQ(tip->label.text, want);
    // Makes sure the text had a 0 to replace; without one the comparison above would hold even if
    // no number were put in.
    EXPECT_NE(want.find("12"), std::string::npos);

    Click(Vec3{0, -2, 0});
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    // Together with the next wait this makes 3.5 and then 4.2 seconds, one on each side of the
    // message's 4 seconds.
    RunFor(3.5f);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    RunFor(0.7f);
    EXPECT_FALSE(tip->gameObject()->activeSelf()) << "hidden after 4 s";

    // The next press hides it before its time.
    Click(Vec3{0, -2, 0});
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    // A press well away from both buttons must hide the message too, long before its time is up.
    input->MouseDown(At(Vec3{5, 5, 0}));
    Engine::StepFrame(kFrame);
    input->MouseUp(At(Vec3{5, 5, 0}));
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(BonusBar, ABonusWithCountZeroIsStillChosenAndItsCountIsHidden) {
    MakeBar(false);
    // A count of zero hides the number but does not make the button invalid; only the unlock level
    // locks it.
    EXPECT_TRUE(step->IsValid());
    EXPECT_TRUE(step->hideNumber);
    EXPECT_FALSE(step->numberSprite->enabled());
    Click(Vec3{0, 0, 0});
    EXPECT_EQ(chosen, (std::vector<BONUS>{BONUS::ADD_STEP}));
    // A count shows once the profile holds some.
    Profile::current->SetBonuses(static_cast<int>(BONUS::ADD_STEP), 3);
    // The profile was changed directly, so the bar has to be told to read the counts again.
    bar->UpdateBonusCounts();
    EXPECT_TRUE(step->numberSprite->enabled());
    EXPECT_EQ(step->numberSprite->text, "3");
}

TEST_F(BonusBar, TheColumnStaysOutOnAQuickReleaseAndIgnoresDisablingWhileOut) {
    MakeBar(true);
    // Called directly and not by a click, so no mouse button is down when the column starts to
    // slide.
    bar->PullOutButtons();
    EXPECT_TRUE(bar->IsSlideModeActive());
    bar->SetDisabled(true);
    EXPECT_FALSE(bar->disabledFlag) << "ignored while the column is out";
    // A release within half the slide time keeps the column out.
    input->MouseDown(At(Vec3{5, 5, 0}));
    Engine::StepFrame(kFrame);
    input->MouseUp(At(Vec3{5, 5, 0}));
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(bar->IsSlideModeActive());
    // The slide takes 1 second. Only after it do the buttons count as ready and switch to pull-out
    // mode.
    RunFor(1.1f);
    EXPECT_TRUE(bar->IsButtonsReady());
    EXPECT_TRUE(step->isPulloutMode);
    // The same press and release beside the column as before, but now that the slide is over it
    // closes the column.
    input->MouseDown(At(Vec3{5, 5, 0}));
    Engine::StepFrame(kFrame);
    input->MouseUp(At(Vec3{5, 5, 0}));
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(bar->IsSlideModeActive());
    EXPECT_TRUE(States::play_level.is_current());
    // The button's place and scale are both checked, so the slide must leave nothing behind on
    // either.
    EXPECT_NEAR(step->transform().position().y, 0, 1e-4) << "back home";
    EXPECT_NEAR(step->transform().localScale().x, 1, 1e-4);
    bar->SetDisabled(true);
    EXPECT_TRUE(bar->disabledFlag) << "takes effect again once home";
    EXPECT_TRUE(step->disabled);
    EXPECT_FALSE(attack->disabled) << "a locked button is left alone";
}

TEST_F(BonusBar, WithTheEditionAsShippedTheBarIsNotShown) {
    // Takes back the override made in SetUp, so the bar decides by the real edition. This must
    // come before MakeBar, which calls Init.
    PremiumManager::premiumVersionForTests.reset();
    MakeBar(false);
    EXPECT_FALSE(step->gameObject()->activeSelf());
    EXPECT_FALSE(attack->gameObject()->activeSelf());
    // Init has turned back before setting up the bar, and both buttons were switched off on the
    // way.
    EXPECT_FALSE(bar->initialized);
}

TEST(BonusSpriteButton, BlinkRulesAtTheirBoundaries) {
    using V = BonusSpriteButton::BlinkValues;
    // Applies a small setter to default values, so each row names just the numbers its rule
    // depends on.
    auto with = [](auto set) {
        V v;
        set(v);
        return v;
    };
    struct Case {
        BONUS bonus;
        V values;
        bool blinks;
    };
    // The rows mostly come in pairs on the two sides of a limit: ADD_STEP blinks at a roll of 9
    // and not at 10, ATTACK at an enemy life of 15 and not at 16. At level 23 the ATTACK limit is
    // 30 instead. The SHIELD limit rises from below 40 to below 70 when the enemy's power-up goes
    // from 5 to 20.
    const Case cases[] = {
        {BONUS::ADD_STEP, with([](V& v) { v.roll = 9, v.shotCounter = 1, v.playerTurn = true; }), true},
        {BONUS::ADD_STEP, with([](V& v) { v.roll = 10, v.shotCounter = 1, v.playerTurn = true; }), false},
        {BONUS::ADD_STEP, with([](V& v) { v.roll = 0, v.shotCounter = 2, v.playerTurn = true; }), false},
        {BONUS::ADD_STEP, with([](V& v) { v.roll = 0, v.shotCounter = 1, v.playerTurn = false; }), false},
        {BONUS::ATTACK, with([](V& v) { v.enemyLife = 15; }), true},
        {BONUS::ATTACK, with([](V& v) { v.enemyLife = 16; }), false},
        {BONUS::ATTACK, with([](V& v) { v.enemyLife = 30, v.levelNum = 23; }), true},
        {BONUS::ATTACK, with([](V& v) { v.enemyLife = 31, v.levelNum = 23; }), false},
        {BONUS::SHIELD, with([](V& v) { v.enemyPowerup = 5, v.playerShield = 39; }), true},
        {BONUS::SHIELD, with([](V& v) { v.enemyPowerup = 4, v.playerShield = 0; }), false},
        {BONUS::SHIELD, with([](V& v) { v.enemyPowerup = 20, v.playerShield = 69; }), true},
        {BONUS::SHIELD, with([](V& v) { v.enemyPowerup = 20, v.playerShield = 70; }), false},
        {BONUS::SHIELD, with([](V& v) { v.enemyReflect = 80, v.playerShield = 39, v.playerPowerup = 11; }),
         true},
        {BONUS::SHIELD, with([](V& v) { v.enemyReflect = 80, v.playerShield = 39, v.playerPowerup = 10; }),
         false},
        {BONUS::REFLECT, with([](V& v) { v.enemyPowerup = 5, v.playerShield = 40, v.playerReflect = 29; }),
         true},
        {BONUS::REFLECT, with([](V& v) { v.enemyPowerup = 5, v.playerShield = 39, v.playerReflect = 0; }),
         false},
        {BONUS::REFLECT, with([](V& v) { v.enemyPowerup = 5, v.playerShield = 40, v.playerReflect = 30; }),
         false},
        {BONUS::LIFE, with([](V& v) { v.playerLife = 15, v.enemyLife = 16; }), true},
        {BONUS::LIFE, with([](V& v) { v.playerLife = 16, v.enemyLife = 16; }), false},
        {BONUS::LIFE, with([](V& v) { v.playerLife = 15, v.enemyLife = 15; }), false},
        {BONUS::SELECT_BALL,
         with([](V& v) { v.curBall = BALL_TYPE::COLOR1_BLUE, v.nextBall = BALL_TYPE::COLOR1_BLUE; }), true},
        {BONUS::SELECT_BALL,
         with([](V& v) { v.curBall = BALL_TYPE::COLOR3_RED, v.nextBall = BALL_TYPE::COLOR3_RED; }), false},
        {BONUS::SELECT_BALL, with([](V& v) {
             // Two different balls without red blink only once the player's power-up is above 15,
             // so 16 does.
             v.curBall = BALL_TYPE::COLOR1_BLUE, v.nextBall = BALL_TYPE::COLOR2_GREEN, v.playerPowerup = 16;
         }),
         true},
        {BONUS::SELECT_BALL, with([](V& v) {
             // Same balls with a power-up of exactly 15, which is not yet enough.
             v.curBall = BALL_TYPE::COLOR1_BLUE, v.nextBall = BALL_TYPE::COLOR2_GREEN, v.playerPowerup = 15;
         }),
         false},
        {BONUS::SELECT_BALL, with([](V& v) {
             // A red ball next in line rules the hint out, even with a power-up of 99.
             v.curBall = BALL_TYPE::COLOR1_BLUE, v.nextBall = BALL_TYPE::COLOR3_RED, v.playerPowerup = 99;
         }),
         false},
        {BONUS::SELECT_BALL, with([](V& v) { v.curBall = BALL_TYPE::NONE, v.nextBall = BALL_TYPE::NONE; }),
         false},
        {BONUS::BOMB_BALL, with([](V& v) { v.enemyLife = 1, v.playerLife = 1; }), false},
    };
    int i = 0;
    for (const Case& c : cases) {
        // BlinkRule is a static function of its arguments, so no button is needed. The running
        // index names the failing row.
        EXPECT_EQ(BonusSpriteButton::BlinkRule(c.bonus, c.values), c.blinks) << "case " << i;
        ++i;
    }
}

// --- Bonus wheel -------------------------------------------------------------------------------------

// A wheel of radius 2 at the origin with four bonuses, three on the arc, a touch zone over the arc.
class BonusWheel : public BonusBar {
protected:
    WheelController* MakeWheel(float factor, int visible = 3) {
        GameObject* go = GameObject::Create("Wheel");
        // Inactive until the fields are set, because the wheel computes its arc and makes its
        // buttons when it starts.
        go->SetActive(false);
        wheel = go->AddComponent<WheelController>();
        // Four bonuses but one button: the wheel makes the rest from firstButton, whose own bonus
        // NONE is only a placeholder.
        wheel->bonusTypes = {BONUS::ADD_STEP, BONUS::SHIELD, BONUS::REFLECT, BONUS::LIFE};
        wheel->visibleButtons = visible;
        wheel->radius = 2;
        wheel->radiusFactor = factor;
        wheel->minScale = 0.5f;
        wheel->maxScaleAngle = 0.2f;
        // Spans x from -3 to 3 and y from -3 to -1, which covers the bottom of the wheel at y =
        // -2.
        wheel->touchZone = Rect{-3, -3, 6, 2};
        // A move must exceed this distance to count as a drag; anything shorter stays a tap.
        wheel->minDistToDrag = 10;
        wheel->firstButton = MakeButton(go, BONUS::NONE, Vec3{});
        wheelSub = wheel->OnSelect.Add([this](BONUS b) { chosen.push_back(b); });
        go->SetActive(true);
        Engine::StepFrame(kFrame);
        return wheel;
    }
    WheelController* wheel = nullptr;
    EventSubscription wheelSub;
};

TEST_F(BonusWheel, TheArcFollowsTheRadiusFactor) {
    constexpr float kPi = 3.14159265f;
    struct Case {
        float factor, angle;
    };
    // The arc is twice the arccosine of the factor: 0 gives half a circle, 0.5 gives 2 × 60 = 120
    // degrees, and 1 closes it to nothing.
    for (const Case& c : {Case{0, kPi}, Case{0.5f, 2 * kPi / 3}, Case{1, 0}}) {
        WheelController* w = MakeWheel(c.factor);
        EXPECT_NEAR(w->angle, c.angle, 1e-4) << c.factor;
        // Three visible buttons have two gaps between them, so one slot is half the arc.
        EXPECT_NEAR(w->angleDelta, c.angle / 2, 1e-4) << c.factor;
        // 4.712389 is three quarters of a full turn, the bottom of the wheel. The arc starts half
        // its length before that and so is centred there.
        EXPECT_NEAR(w->startAngle, 4.712389f - c.angle / 2, 1e-4) << c.factor;
        for (const Ref<BonusSpriteButton>& b : w->buttons) {
            const Vec3 p = b->transform().localPosition();
            // With factor 1 the arc and the slot are both 0, where a division by either would give
            // NaN.
            EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y)) << c.factor;
        }
        World::Destroy(w->gameObject());
        Engine::StepFrame(kFrame);
    }
}

TEST_F(BonusWheel, BadGeometryIsLoggedAndLeavesNoNaN) {
    LogCapture log;
    // A factor above 1 has no arccosine, so the wheel must log one error and go on with the
    // nearest valid value, 1.
    WheelController* w = MakeWheel(1.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FLOAT_EQ(w->radiusFactor, 1);
    EXPECT_FALSE(std::isnan(w->buttons[0]->transform().localPosition().x));
    LogCapture one;
    // One visible button leaves no gap to divide the arc by, so the wheel must log an error and
    // stay out of work. The second capture counts this error by itself.
    WheelController* inert = MakeWheel(0.5f, 1);
    EXPECT_EQ(one.Count(LogLevel::Error), 1);
    EXPECT_FALSE(inert->working);
    inert->Turn(1);
    EXPECT_EQ(inert->curAngleOffset, 1) << "nothing arranged, nothing divided by zero";
}

TEST_F(BonusWheel, ButtonsShrinkSmoothlyAwayFromTheBottom) {
    WheelController* w = MakeWheel(0.5f);
    const float down = 4.712389f, h = w->angle / 2;
    struct Case {
        float a, scale;
    };
    // Within 0.2 of the bottom the scale is 1, then it falls evenly over half the arc to the
    // minimum of 0.5. Halfway through that fall it is 0.75, the same on both sides.
    const Case cases[] = {{down, 1},
                          {down + 0.2f, 1},
                          {down - 0.2f, 1},
                          {down + 0.2f + h, 0.5f},
                          {down - 0.2f - h, 0.5f},
                          {down + 0.2f + h / 2, 0.75f}};
    for (const Case& c : cases)
        EXPECT_NEAR(w->GetAngleScale(c.a).x, c.scale, 1e-4) << c.a;
    // The middle slot sits at the bottom, full size; the ends are inactive.
    EXPECT_NEAR(w->buttons[1]->transform().localPosition().y, -2, 1e-4);
    // Only the full-sized button at the bottom can be used; those at the ends of the arc are shown
    // but inactive, and the fourth has no slot and is hidden.
    EXPECT_EQ(w->buttons[0]->state(), SpriteButton::STATE::NONACTIVE);
    EXPECT_EQ(w->buttons[2]->state(), SpriteButton::STATE::NONACTIVE);
    EXPECT_FALSE(w->buttons[3]->gameObject()->activeSelf());
}

TEST_F(BonusWheel, TurningPastHalfASlotShiftsTheRing) {
    WheelController* w = MakeWheel(0.5f);
    // The ring is about to shift by one, so the bonus from the hidden end and the button that will
    // drop off the arc are noted first.
    const BONUS last = w->buttons[3]->bonus;
    BonusSpriteButton* leaving = w->buttons[2].get();
    w->Turn(w->angleDelta * 0.4f);
    EXPECT_EQ(w->buttons[0]->bonus, BONUS::ADD_STEP) << "not past half a slot";
    // Now 0.4 + 0.2 = 0.6 of a slot in total. Past 0.5 the ring moves on by one place and a whole
    // slot is taken off the offset, which leaves 0.6 - 1 = -0.4.
    w->Turn(w->angleDelta * 0.2f);
    EXPECT_EQ(w->buttons[0]->bonus, last);
    EXPECT_TRUE(w->buttons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(leaving->gameObject()->activeSelf());
    EXPECT_NEAR(w->curAngleOffset, -w->angleDelta * 0.4f, 1e-4);
    // The snap brings it back to the slot in unscaled time.
    for (int i = 0; i < 600 && w->curAngleOffset != 0; ++i)
        w->Step(kFrame);
    // Compared exactly: the snap has to land on 0 and not just come close, within at most 600
    // steps.
    EXPECT_EQ(w->curAngleOffset, 0);
}

TEST_F(BonusWheel, ATapChoosesTheButtonAndADragNeverDoes) {
    WheelController* w = MakeWheel(0.5f);
    const Vec3 bottom{0, -2, 0};
    Click(bottom);
    // With three slots the button at the bottom is the middle one, index 1.
    EXPECT_EQ(chosen, (std::vector<BONUS>{w->buttons[1]->bonus}));
    chosen.clear();
    input->MouseMove(At(bottom));
    Engine::StepFrame(kFrame);
    input->MouseDown(At(bottom));
    Engine::StepFrame(kFrame);
    // Six steps of 0.1 units to the right, a frame each. Together they go beyond minDistToDrag, so
    // the press turns into a drag.
    for (int i = 1; i <= 6; ++i) {
        input->MouseMove(At(bottom + Vec3{0.1f * i, 0, 0}));
        Engine::StepFrame(kFrame);
    }
    EXPECT_TRUE(w->isDragging);
    // Dragging to the right along the bottom turns the wheel by a positive angle.
    EXPECT_GT(w->curAngleOffset, 0);
    input->MouseUp(At(bottom + Vec3{0.6f, 0, 0}));
    Engine::StepFrame(kFrame);
    // The same extra frame as in Click: a choice made by this release would have come through by
    // now.
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(w->isDragging);
    EXPECT_TRUE(chosen.empty());
}

} // namespace
} // namespace bd
