/*
 * Drives a window through its life with simulated frames, mouse and keys, and checks its
 * rectangle, its counters and the recorded draw calls. A window is centred when it is made, takes
 * its slide's start position on the first frame and returns to the centre. Escape and Enter act at
 * once, while outside clicks and the close button act a frame after the release. The state stack
 * decides which window gets input, and the slide count is one static number shared by the windows.
 * Later tests cover tiled backgrounds, a modal window awaited by a routine, and a header that
 * follows the language.
 */
#include "screens/gui/Gui_WindowBase2.h"

#include "engine/gui/GUILayout.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/Gui_Legends.h"
#include "foundation/JoyMap.h"
#include "foundation/LocDB.h"
#include "screens/gui/TiledTexture.h"
#include "tests/screens/gui/WindowTestSupport.h"

#include "screens/states/States.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

using wintest::CountingWindow;
using Gui_WindowBase2Test = wintest::WindowTest;

// The start lies wholly off the screen with a further fifth of the window's size as margin. From
// the right that is 1024 + 600 / 5 = 1144, from the left -(600 + 120) = -720, from the top -(400 +
// 80) = -480. Only the axis of the slide changes; the other keeps its centred value.
TEST_F(Gui_WindowBase2Test, IsCentredThenSlidesInFromItsSide) {
    struct Case {
        ANCHOR side;
        float startX, startY;
    };
    // Width 600, height 400 on 1024 × 768: centred at (212, 184).
    const Case cases[] = {
        {ANCHOR::RIGHT_MIDDLE, 1024 + 120, 184},
        {ANCHOR::LEFT_MIDDLE, -720, 184},
        {ANCHOR::MIDDLE_BOTTOM, 212, 768 + 80},
        {ANCHOR::MIDDLE_TOP, 212, -480},
        {ANCHOR::CENTER, 212, 184},
    };
    for (const Case& c : cases) {
        prefs->SHOWSLIDE_SIDE = c.side;
        CountingWindow* w = MakeWindow({0, 0, 600, 400});
        // The centred rectangle is there before any frame runs; the first StepFrame moves the
        // window to its start.
        EXPECT_EQ(w->windowRect, (Rect{212, 184, 600, 400}));
        Engine::StepFrame();
        EXPECT_TRUE(guitest::Near(w->windowRect, {c.startX, c.startY, 600, 400})) << static_cast<int>(c.side);
        EXPECT_TRUE(w->showSlideInProgress);
        EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 1);
        // The slide takes its time even when it does not move.
        Engine::StepFrame();
        EXPECT_TRUE(w->showSlideInProgress);
        FinishSlide(*w);
        EXPECT_TRUE(guitest::Near(w->windowRect, {212, 184, 600, 400}));
        EXPECT_EQ(w->slideEnds, 1);
        EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 0);
        // Destruction takes effect in the following frame, so the step keeps this window out of
        // the next case.
        World::Destroy(w->gameObject());
        Engine::StepFrame();
    }
}

TEST_F(Gui_WindowBase2Test, SlideRunsOnTheUnscaledClock) {
    // With a scale of 0 a slide on the scaled clock would never advance. The scale is global, so
    // it is set back before the checks.
    Time::timeScale = 0;
    CountingWindow* w = MakeWindow({0, 0, 600, 400});
    Engine::StepFrame();
    FinishSlide(*w);
    Time::timeScale = 1;
    EXPECT_FALSE(w->showSlideInProgress);
    EXPECT_EQ(w->slideEnds, 1);
}

TEST_F(Gui_WindowBase2Test, SlideCountCoversEveryWindowAndIsGivenBackByADestroyedOne) {
    // Starting from 3 shows that windows add to the count and take from it, and do not set it: two
    // slides make 5, destroying b gives 4, and a's finished slide gives back the 3.
    Gui_WindowBase2::globalSlideInProgress = 3; // panels of their own
    CountingWindow* a = MakeWindow({0, 0, 600, 400});
    CountingWindow* b = MakeWindow({0, 0, 300, 200});
    Engine::StepFrame();
    EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 5);
    Engine::StepFrame();
    World::Destroy(b->gameObject());
    Engine::StepFrame();
    EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 4);
    FinishSlide(*a);
    EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 3);
    EXPECT_EQ(a->slideEnds, 1);

    // Destroyed in the frame its slide ends: no completion runs on it, and its count comes back once.
    prefs->SHOWSLIDE_TIME = 0.001f;
    CountingWindow* c = MakeWindow({0, 0, 300, 200});
    Engine::StepFrame();
    EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 4);
    World::Destroy(c->gameObject());
    Engine::StepFrame();
    EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 3);
}

// A window that never counted itself must not lower the count either, which would take it below 0.
// Twenty frames leave time for a late completion to show up.
TEST_F(Gui_WindowBase2Test, DisabledSlideIsNeitherCountedNorCompleted) {
    CountingWindow* w = MakeWindow({0, 0, 600, 400}, [](CountingWindow& w) { w.disableShowSlide = true; });
    for (int i = 0; i < 20; ++i)
        Engine::StepFrame();
    EXPECT_FALSE(w->showSlideInProgress);
    EXPECT_EQ(w->slideEnds, 0);
    EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 0);
    EXPECT_EQ(w->windowRect, (Rect{212, 184, 600, 400}));
}

// The outside release is handled in two steps: one frame notes it, the next calls OnEscape. A
// release while the slide runs is dropped and not queued, so the user has to click again
// afterwards.
TEST_F(Gui_WindowBase2Test, OutsideReleaseWaitsForTheSlideAndActsAFrameLater) {
    CountingWindow* w = MakeWindow({0, 0, 600, 400});
    Engine::StepFrame();
    Press({50, 50});
    Release({50, 50});
    EXPECT_TRUE(w->showSlideInProgress);
    EXPECT_EQ(w->escapes, 0);
    FinishSlide(*w);
    Engine::StepFrame();
    EXPECT_EQ(w->escapes, 0) << "a release during the slide is not kept";

    Press({50, 50});
    Release({50, 50});
    EXPECT_EQ(w->escapes, 0) << "the release that closes the window is let pass first";
    Engine::StepFrame();
    EXPECT_EQ(w->escapes, 1);
    // Inside the window a release is no escape.
    Press({300, 300});
    Release({300, 300});
    Engine::StepFrame();
    EXPECT_EQ(w->escapes, 1);
    // The right button counts too.
    input->MouseDown({5, 5}, 1);
    Engine::StepFrame();
    input->MouseUp({5, 5}, 1);
    Engine::StepFrame();
    Engine::StepFrame();
    EXPECT_EQ(w->escapes, 2);
}

// The delayed escape looks at the state stack again when it is due. A state pushed between the
// release and that frame cancels it, so the click cannot close a window that has just been
// covered.
TEST_F(Gui_WindowBase2Test, OutsideReleaseDoesNothingWhenAnotherStateWasPushedMeanwhile) {
    CountingWindow* w = MakeWindow({0, 0, 600, 400}, [](CountingWindow& w) { w.disableShowSlide = true; });
    Engine::StepFrame();
    Press({50, 50});
    Release({50, 50});
    GameState other("Other");
    States::root.PushState(&other);
    Engine::StepFrame();
    Engine::StepFrame();
    EXPECT_EQ(w->escapes, 0);
    // The pushed state is a local of this test, so it has to leave the stack before it goes out of
    // scope.
    States::root.PopState();
}

// Keys differ from outside clicks in both respects: they do not wait for the slide, and no extra
// frame is needed before the handler runs.
TEST_F(Gui_WindowBase2Test, EscapeAndEnterActAtOnceEvenDuringTheSlide) {
    CountingWindow* w = MakeWindow({0, 0, 600, 400});
    Engine::StepFrame();
    Key(KeyCode::Escape);
    EXPECT_TRUE(w->showSlideInProgress);
    EXPECT_EQ(w->escapes, 1);
    Key(KeyCode::Return);
    EXPECT_EQ(w->enters, 1);
    Key(KeyCode::KeypadEnter);
    EXPECT_EQ(w->enters, 2);
}

// needCloseBtn governs more than the drawn button: with it off, Escape and outside clicks are
// ignored too, and Enter is the way left to act on the window.
TEST_F(Gui_WindowBase2Test, WithoutCloseButtonOnlyEnterActs) {
    CountingWindow* w = MakeWindow({0, 0, 600, 400}, [](CountingWindow& w) {
        w.needCloseBtn = false;
        w.disableShowSlide = true;
    });
    Engine::StepFrame();
    Key(KeyCode::Escape);
    Press({50, 50});
    Release({50, 50});
    Engine::StepFrame();
    EXPECT_EQ(w->escapes, 0);
    Key(KeyCode::Return);
    EXPECT_EQ(w->enters, 1);
    EXPECT_TRUE(Drawn("close").empty());
}

TEST_F(Gui_WindowBase2Test, CloseButtonSitsAtTheTopRightCornerAndEscapesAFrameAfterItsClick) {
    CountingWindow* w = MakeWindow({0, 0, 600, 400}, [](CountingWindow& w) { w.disableShowSlide = true; });
    Engine::StepFrame();
    const auto close = Drawn("close");
    ASSERT_EQ(close.size(), 1u);
    // The button's x of -40 counts from the window's right edge, so it starts at 212 + 600 - 40 =
    // 772.
    EXPECT_EQ(close[0].rect, (Rect{212 + 600 - 40, 184, 40, 40}));
    Press({212 + 600 - 20, 200});
    Release({212 + 600 - 20, 200});
    EXPECT_EQ(w->escapes, 0);
    Engine::StepFrame();
    EXPECT_EQ(w->escapes, 1);
    // The pending escape is used up by the frame that runs it; one more frame must not repeat it.
    Engine::StepFrame();
    EXPECT_EQ(w->escapes, 1);
}

TEST_F(Gui_WindowBase2Test, RegistersItsOwnGamepadMap) {
    CountingWindow* w = MakeWindow({0, 0, 600, 400}, [](CountingWindow& w) {
        GameObject* child = GameObject::Create("Map", &w.transform());
        child->AddComponent<JoyMap>();
    });
    // The map sits in a child object, and its flag must already be set when MakeWindow returns,
    // with no frame stepped.
    EXPECT_TRUE(w->gameObject()->GetComponentInChildren<JoyMap>()->offOnEnableRegister);
}

// A size of 0 means "not set" and keeps the default 40 × 40. Another size replaces width and
// height, while the offset from the corner stays at (-40, 0).
TEST_F(Gui_WindowBase2Test, CloseButtonSizeFromTheTunables) {
    struct Case {
        int size;
        Rect expected;
    };
    for (const Case& c : {Case{0, {-40, 0, 40, 40}}, Case{64, {-40, 0, 64, 64}}}) {
        prefs->CLOSE_BUTTON_SIZE = c.size;
        CountingWindow* w = MakeWindow({0, 0, 600, 400});
        EXPECT_EQ(w->closeBtnRect, c.expected) << c.size;
    }
}

// A window tied to a state works only while that state is on top. Covered, it still dims the whole
// screen but skips its frame, its close button and its client area, and it resumes without being
// made again.
TEST_F(Gui_WindowBase2Test, CoveredParentStateDrawsOnlyItsDimmingAndTakesNoInput) {
    GameState other("Other");
    CountingWindow* w = MakeWindow({0, 0, 600, 400}, [this](CountingWindow& w) {
        w.parentState = &state;
        w.disableShowSlide = true;
    });
    Engine::StepFrame();
    EXPECT_EQ(Drawn("fone").size(), 1u);
    EXPECT_FALSE(Drawn("frame").empty());
    EXPECT_GT(w->clientPasses, 0);

    States::root.PushState(&other);
    // Reset after the push, so that the count below holds only passes made while covered.
    w->clientPasses = 0;
    Engine::StepFrame();
    const auto fone = Drawn("fone");
    ASSERT_EQ(fone.size(), 1u);
    EXPECT_EQ(fone[0].rect, (Rect{0, 0, 1024, 768}));
    // An alpha of 0.7 leaves 30 % of the scene's brightness.
    EXPECT_FLOAT_EQ(fone[0].color.a, 0.7f);
    EXPECT_TRUE(Drawn("frame").empty());
    EXPECT_TRUE(Drawn("close").empty());
    EXPECT_EQ(w->clientPasses, 0);
    // The covering state's window takes the keys.
    CountingWindow* top = MakeWindow({0, 0, 300, 200}, [&other](CountingWindow& w) {
        w.parentState = &other;
        w.disableShowSlide = true;
    });
    Engine::StepFrame();
    EXPECT_EQ(Drawn("fone").size(), 2u) << "stacked windows dim the screen once each";
    Key(KeyCode::Escape);
    Key(KeyCode::Return);
    Press({50, 50});
    Release({50, 50});
    Engine::StepFrame();
    EXPECT_EQ(w->escapes, 0);
    EXPECT_EQ(w->enters, 0);
    // Two escapes: one from the key, one from the release at (50, 50), which is outside the 300 ×
    // 200 window centred at (362, 284).
    EXPECT_EQ(top->escapes, 2);
    EXPECT_EQ(top->enters, 1);
    World::Destroy(top->gameObject());

    States::root.PopState();
    Key(KeyCode::Escape);
    EXPECT_EQ(w->escapes, 1) << "it resumes when its state is current again";
}

// The desktop scale of 0.75 is in the transform, while windowRect stays unscaled. Hit tests must
// therefore use the scaled rectangle, or a click in the margin between the two would count as
// inside.
TEST_F(Gui_WindowBase2Test, DesktopBuildScalesTheWindowAboutItsCentreAndTestsClicksOnTheScaledRect) {
    buildData->steam = true;
    CountingWindow* w = MakeWindow({0, 0, 600, 400}, [](CountingWindow& w) { w.disableShowSlide = true; });
    EXPECT_FLOAT_EQ(w->localScale, 0.75f);
    EXPECT_EQ(w->scaleAnchor, ANCHOR::CENTER);
    EXPECT_EQ(w->transform().localScale(), (Vec3{0.75f, 0.75f, 1}));
    Engine::StepFrame();
    // The frame is drawn 450 × 300 about the centre (512, 384).
    const auto frame = Drawn("frame");
    ASSERT_FALSE(frame.empty());
    // The frame may be drawn as several quads, so their union is compared. 600 × 0.75 = 450 and
    // 400 × 0.75 = 300, which puts the corner at (512 - 225, 384 - 150) = (287, 234).
    Rect bounds = frame[0].rect;
    for (const auto& q : frame)
        bounds = Rect::MinMax(std::min(bounds.x, q.rect.x), std::min(bounds.y, q.rect.y),
                              std::max(bounds.xMax(), q.rect.xMax()), std::max(bounds.yMax(), q.rect.yMax()));
    EXPECT_TRUE(guitest::Near(bounds, {287, 234, 450, 300}));
    // Inside the unscaled rectangle but outside the scaled one: an outside click.
    Press({230, 200});
    Release({230, 200});
    Engine::StepFrame();
    EXPECT_EQ(w->escapes, 1);
    Press({300, 250});
    Release({300, 250});
    Engine::StepFrame();
    EXPECT_EQ(w->escapes, 1);
}

// The top offset is taken off the height before centring, so half of it shows as a shift upwards:
// (768 - 400 - 100) / 2 = 134. Across, (2048 - 600) / 2 = 724.
TEST_F(Gui_WindowBase2Test, CentringCountsTheTopOffsetAndTheWidestScreen) {
    Screen::SetSize(2048, 768);
    AspectKeeper::AdjustCameraAspect();
    CountingWindow* w = MakeWindow({0, 0, 600, 400}, [](CountingWindow& w) { w.topCenterOffset = 100; });
    EXPECT_EQ(w->windowRect, (Rect{724, 134, 600, 400}));
    // The aspect is worked out first when nothing has computed it yet.
    AspectKeeper::actualNativeSize = {0, 0};
    // A native size of zero stands for "not computed"; centring has to work it out itself and
    // reach the same rectangle.
    w->CenterWindowRect();
    EXPECT_EQ(w->windowRect, (Rect{724, 134, 600, 400}));
}

// Offsets run left, right, top, bottom, and negative values move the edges inwards. The client
// area thus starts at (10, 30) and measures 600 - 10 - 20 = 570 by 400 - 30 - 40 = 330. The extra
// background shrinks by 5 on each side to 590 × 390.
TEST_F(Gui_WindowBase2Test, ClientAreaFrameAndHeaderLine) {
    GUIStyle fone("Fone");
    fone.normal.background = guitest::SolidTexture("extra");
    skin->AddStyle(fone);
    CountingWindow* w = MakeWindow({0, 0, 600, 400}, [](CountingWindow& w) {
        w.disableShowSlide = true;
        w.clientAreaOffset = {-10, -20, -30, -40};
        w.foneStyle = "Fone";
        w.foneOffset = {-5, -5, -5, -5};
        w.headerOffset = {0, 0, 10, 0};
    });
    EXPECT_EQ(w->clientArea(), (Rect{10, 30, 570, 330}));
    w->headerLocalizedString = "Options";
    Engine::StepFrame();
    const auto extra = Drawn("extra");
    ASSERT_FALSE(extra.empty());
    EXPECT_TRUE(guitest::Near(extra.front().rect, {212 + 5, 184 + 5, 590, 390}));
    const auto header = Drawn("text:Options");
    ASSERT_EQ(header.size(), 1u);
    // Centred horizontally on the window: "Options" is 70 units wide at size 20.
    EXPECT_NEAR(header[0].rect.x + header[0].rect.width / 2, 212 + 300, 1);
    EXPECT_LT(header[0].rect.y, 184 + 40) << header[0].rect.y << " " << header[0].rect.height;
    EXPECT_TRUE(Gui_Legends::show);
}

// Borders of 16 leave a 32 × 32 middle of the 64 × 64 texture. A 160 × 64 window has an inner area
// of 128 × 32, so 4 middle columns and 1 row; with the borders that is 6 × 3 = 18 cells.
TEST_F(Gui_WindowBase2Test, TiledBackgroundTakesTheWindowSizeAndReplacesTheFrame) {
    auto tiled = std::make_shared<TiledTexture>();
    tiled->texture = guitest::SolidTexture("tiles", 64, 64);
    tiled->leftBorder = tiled->rightBorder = tiled->topBorder = tiled->bottomBorder = 16;
    CountingWindow* w = MakeWindow({0, 0, 160, 64}, [&](CountingWindow& w) {
        w.tiledFone.tiledTexture = tiled;
        w.disableShowSlide = true;
    });
    EXPECT_EQ(w->tiledFone.rect, (Rect{0, 0, 160, 64}));
    EXPECT_EQ(w->tiledFone.cells.size(), 18u);
    EXPECT_EQ(w->style.name, GUIStyle::none().name);
    Engine::StepFrame();
    EXPECT_TRUE(Drawn("frame").empty());
    EXPECT_EQ(Drawn("tiles").size(), 18u);
    w->windowRect.width = 96;
    // The cells are rebuilt on this request, and the frame that does it clears the flag. At width
    // 96 the inner width is 64, which gives (2 + 2) × 3 = 12 cells.
    w->forceUpdateTileFone = true;
    Engine::StepFrame();
    EXPECT_FALSE(w->forceUpdateTileFone);
    EXPECT_EQ(w->tiledFone.cells.size(), 12u);
}

// A modal confirmation: Enter answers yes, cancel no, and either closes the window.
class ConfirmWindow final : public Gui_WindowBase2 {
    BD_TYPE(ConfirmWindow, Gui_WindowBase2)
public:
    // Static, because the routine reads the answer after the window that gave it has been
    // destroyed.
    static inline bool lastAnswer = false;
    void OnEscape() override { Answer(false); }
    void OnEnterPressed() override { Answer(true); }

protected:
    void Start() override {
        // Clears what an earlier window left behind, so a stale yes cannot be read as this
        // window's answer.
        lastAnswer = false;
        Gui_WindowBase2::Start();
    }

private:
    void Answer(bool yes) {
        // The answer is stored before the window closes, since closing is what lets the waiting
        // routine go on and read it.
        lastAnswer = yes;
        CloseModal();
    }
};

// Resumes each frame: opens the confirmation, waits while it exists, then reads the answer.
class Asker final : public Component {
    BD_TYPE(Asker, Component)
public:
    int answers = 0;
    bool answer = false;
    Routine Ask() {
        ConfirmWindow* w = Gui_WindowBase2::ShowModal<ConfirmWindow>("Gui_TestConfirm");
        // The wait tests the Ref and never touches the raw pointer, which is no longer valid once
        // the window is gone.
        const Ref<ConfirmWindow> window(w);
        const auto open = [window] { return window.alive(); };
        co_await WaitWhile(open);
        answer = ConfirmWindow::lastAnswer;
        ++answers;
    }
};

TEST_F(Gui_WindowBase2Test, ModalConfirmationAnswersTheRoutineThatWaitsForIt) {
    // The template is a factory found by name: ShowModal in Asker::Ask asks for the same
    // "Gui_TestConfirm".
    Resources::RegisterTemplate("Gui_TestConfirm", [] {
        GameObject* go = GameObject::Create("Gui_TestConfirm");
        auto* w = go->AddComponent<ConfirmWindow>();
        w->windowRect = {0, 0, 400, 200};
        return go;
    });
    struct Case {
        KeyCode key;
        bool answer;
    };
    // The window is waited for on the state stack.
    States::Init();
    for (const Case& c : {Case{KeyCode::Return, true}, Case{KeyCode::Escape, false}}) {
        // Seeded with the opposite of the expected answer. In the Escape case that is true, so the
        // check after the first frame proves that Start cleared it.
        ConfirmWindow::lastAnswer = !c.answer;
        auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
        asker->StartRoutine(asker->Ask());
        Engine::StepFrame();
        EXPECT_EQ(ConfirmWindow::lastAnswer, false) << "cleared when the window starts";
        ASSERT_NE(World::FindObjectOfType<ConfirmWindow>(), nullptr);
        Key(c.key);
        // Two frames give the window time to be destroyed and the routine time to notice it and
        // store the answer.
        Engine::StepFrame();
        Engine::StepFrame();
        EXPECT_EQ(asker->answers, 1);
        EXPECT_EQ(asker->answer, c.answer);
        EXPECT_EQ(World::FindObjectOfType<ConfirmWindow>(), nullptr);
        // The game manager's frame ends the wait once the window is gone.
        States::root.Update();
        EXPECT_TRUE(States::root_state.is_current());
    }
}

TEST_F(Gui_WindowBase2Test, LanguageChangeUpdatesTheHeader) {
    auto db = std::make_unique<LocDB>();
    for (auto [id, text] : {std::pair{"EN", "Options"}, std::pair{"RU", "Настройки"}}) {
        auto table = std::make_unique<LangTable>();
        table->strings = {{"OPTIONS", text}};
        LangData d;
        d.langID = id;
        d.systemName = id;
        // The table is handed over to the resource registry; LangData keeps just the pointer that
        // comes back, cast to its real type.
        d.table =
            static_cast<LangTable*>(Resources::RegisterAsset(std::string("WinTest/") + id, std::move(table)));
        db->langs.push_back(std::move(d));
    }
    auto* loc = static_cast<LocDB*>(Resources::RegisterAsset("LocDB", std::move(db)));
    loc->SwitchLang("EN");
    CountingWindow* w = MakeWindow({0, 0, 600, 400}, [](CountingWindow& w) {
        w.headerLocID = "OPTIONS";
        w.disableShowSlide = true;
    });
    EXPECT_EQ(w->headerLocalizedString, "Options");
    Engine::StepFrame();
    EXPECT_EQ(Drawn("text:Options").size(), 1u);
    loc->SwitchLang("RU");
    Engine::StepFrame();
    EXPECT_EQ(Drawn("text:Настройки").size(), 1u);
    EXPECT_TRUE(Drawn("text:Options").empty());
    // Gone, it no longer listens.
    World::Destroy(w->gameObject());
    Engine::StepFrame();
    // This switch comes after the window is destroyed; a listener left behind would be called on a
    // dead window here.
    loc->SwitchLang("EN");
    // Registered assets are global, so they are dropped to keep this language table from
    // translating keys in other tests. Nothing may use loc after this.
    Resources::ClearCaches();
}

} // namespace
} // namespace bd
