/*
 * Runs the debug components and overlays in a headless world and checks the text, log lines and
 * draw requests they produce. Components are added to fresh objects and driven by
 * Engine::StepFrame, or by DebugDraw::CollectFrame where only drawing matters. Input comes from a
 * recording backend that the test feeds by hand. Small helper structs switch global state on and
 * put it back when they leave scope.
 */
#include "foundation/DrawLevelRange.h"
#include "foundation/FPS.h"
#include "foundation/InputLag.h"
#include "foundation/MeshNormalsDrawer.h"
#include "foundation/ObjectOff.h"
#include "foundation/ShowInInspectorExample.h"
#include "foundation/TextGizmo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshFilter.h"
#include "engine/time/Time.h"
#include "foundation/GamePrefs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// Log lines of the test.
struct LogLines {
    // The listener captures this, so the object has to stay at one address while it is registered,
    // and the destructor must remove the listener before the lines go away.
    LogLines() {
        id = Log::AddListener([this](const LogEntry& e) { lines.push_back(e.message); });
    }
    ~LogLines() { Log::RemoveListener(id); }
    std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.starts_with(prefix)) out.push_back(l);
        return out;
    }
    std::vector<std::string> lines;
    int id = 0;
};

// The debug layer on for one test.
struct DebugLayerOn {
    // The layer is a global switch. The destructor also clears the collected requests, so that the
    // next test starts with an empty list.
    DebugLayerOn() { DebugDraw::enabled = true; }
    ~DebugLayerOn() {
        DebugDraw::enabled = false;
        DebugDraw::Clear();
    }
};

// Splits at each newline and keeps empty lines. The text after the last newline is added too, so
// "a\n" gives "a" and "", and the result is never empty.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(text.substr(start, nl - start));
    out.push_back(text.substr(start));
    return out;
}

TEST(FPS, SteadyFiftyFramesASecondShowsAboutFiftyAfterEachInterval) {
    FPS* fps = GameObject::Create("fps")->AddComponent<FPS>();
    // Set to 0 first, so that the 1 expected after a frame can only come from the component.
    Graphics::vSyncCount = 0;
    Engine::StepFrame(0.02f);
    EXPECT_EQ(Graphics::vSyncCount, 1);
    EXPECT_EQ(fps->fps, 0.0f);
    float before = 0;
    // These 30 frames add 0.6 s. The reading after the next-to-last one is kept apart, since the
    // last frame may already have renewed it.
    for (int i = 0; i < 30; ++i) {
        Engine::StepFrame(0.02f);
        if (i == 28) before = fps->fps;
    }
    EXPECT_NEAR(before, 50, 2.5f);
    EXPECT_NEAR(fps->fps2, 50, 0.01f);
    // Between interval ends the value stays.
    const float shown = fps->fps;
    Engine::StepFrame(0.02f);
    EXPECT_EQ(fps->fps, shown);
    char first[32];
    std::snprintf(first, sizeof first, "%.2f", static_cast<double>(fps->fps));
    EXPECT_EQ(Lines(fps->GUIT)[0], first);
    EXPECT_EQ(Lines(fps->GUIT)[1], "50.00");
}

TEST(FPS, TextListsTimesPadsAndHeldKeys) {
    auto backend = std::make_unique<RecordingInputBackend>();
    // Input takes over the backend, so this raw pointer is the test's only way to feed it, and it
    // must not be used once the backend is replaced.
    RecordingInputBackend* rec = backend.get();
    Input::SetBackend(std::move(backend));
    rec->PadAdded(3, "Test Pad");
    rec->KeyDown(KeyCode::Space);
    FPS* fps = GameObject::Create("fps")->AddComponent<FPS>();
    Engine::StepFrame(0.02f);
    const std::vector<std::string> lines = Lines(fps->GUIT);
    // Taken out before the checks, because a failing ASSERT_EQ leaves the test at once and would
    // keep the backend installed.
    Input::SetBackend(nullptr);

    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "vSyncCount:1");
    EXPECT_EQ(lines[4], "targetFrameRate:-1");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "deltaTime:0.02");
    EXPECT_EQ(lines[7], "fixedDeltaTime:0.02");
    EXPECT_EQ(lines[8], "unscaledDeltaTime:0.02");
    EXPECT_EQ(lines[9], "fixedUnscaledDeltaTime:0.02");
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "captureFramerate:0");
    EXPECT_TRUE(lines[12].starts_with("renderedFrameCount:"));
    EXPECT_EQ(lines[13], "timeScale:1");
    EXPECT_EQ(lines[14], "JoyConnected:1");
    // The pad was added with id 3 but is listed as j0, so the number in the text is the position
    // in the list and not the id.
    EXPECT_EQ(lines[15], "j0:Test Pad");
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[17], "JoyKeyPressed:Space   ");
}

TEST(InputLag, ActivatesFirstAtTenAndSecondAtFifteenSeconds) {
    LogLines log;
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    first->SetActive(false);
    second->SetActive(false);
    InputLag* lag = GameObject::Create("lag")->AddComponent<InputLag>();
    lag->First = first;
    lag->Second = second;
    // Minus one means not yet seen, so each time is stored only in the first frame that finds its
    // object active.
    float firstAt = -1, secondAt = -1;
    // The limit of 800 frames is 16 s, just past the expected 15, so a missing activation ends in
    // a failed check and not in an endless loop.
    for (int i = 0; i < 800 && secondAt < 0; ++i) {
        Engine::StepFrame(0.02f);
        if (firstAt < 0 && first->activeSelf()) firstAt = Time::time;
        if (secondAt < 0 && second->activeSelf()) secondAt = Time::time;
    }
    EXPECT_NEAR(firstAt, 10, 0.03f);
    EXPECT_NEAR(secondAt, 15, 0.03f);
    ASSERT_EQ(log.Matching("===Test Input Lag start in time(").size(), 1u);
    ASSERT_EQ(log.Matching("===Test Input Lag end in time(").size(), 1u);
    EXPECT_TRUE(log.Matching("===Test Input Lag end")[0].ends_with(")==="));
}

TEST(InputLag, WatchesAPlayerThatAppearsLaterAndLogsItsMoves) {
    LogLines log;
    InputLag* lag = GameObject::Create("lag")->AddComponent<InputLag>();
    Engine::StepFrame(0.02f);
    GameObject* player = GameObject::Create("rocket");
    // The object is called rocket, so the tag is what lets the component find it.
    player->tag = "Player";
    // This is 10.4 s of game time. By then the player has been picked up, and picking it up must
    // not be logged as a move.
    for (int i = 0; i < 520; ++i)
        Engine::StepFrame(0.02f);
    ASSERT_EQ(lag->Rocket.get(), player);
    EXPECT_TRUE(log.Matching("===Position changet in(").empty());
    player->transform().SetPosition({1, 0, 0});
    Engine::StepFrame(0.02f);
    // A second frame without a further move must not add another line, so the count stays at one.
    Engine::StepFrame(0.02f);
    EXPECT_EQ(log.Matching("===Position changet in(").size(), 1u);
    // First and Second were left unset here, and then no start or end line is written.
    EXPECT_TRUE(log.Matching("===Test Input Lag").empty());
}

TEST(ObjectOff, KeysScaleOrWithPadButtonThreeMove) {
    auto backend = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* rec = backend.get();
    Input::SetBackend(std::move(backend));
    rec->PadAdded(0, "Pad");
    ObjectOff* off = GameObject::Create("thing")->AddComponent<ObjectOff>();
    Engine::StepFrame(0.02f);
    // Holds the button for one frame and releases it for one, so that two calls in a row count as
    // two separate presses.
    auto press = [&](int button) {
        rec->PadButton(0, button, true);
        Engine::StepFrame(0.02f);
        rec->PadButton(0, button, false);
        Engine::StepFrame(0.02f);
    };
    // Each axis gets one press one way and two the other way, so steps of 0.1 leave a net 0.1: x
    // grows to 1.1 and y shrinks to 0.9.
    press(10);
    press(11);
    press(11);
    press(12);
    press(12);
    press(13);
    EXPECT_NEAR(off->transform().localScale().x, 1.1f, 1e-5f);
    EXPECT_NEAR(off->transform().localScale().y, 0.9f, 1e-5f);
    // Held during both presses below, this button turns the same keys from scaling to moving. The
    // label then shows the new position beside the unchanged scale.
    rec->PadButton(0, 3, true);
    press(10);
    press(13);
    Input::SetBackend(nullptr);
    EXPECT_NEAR(off->transform().position().x, -0.1f, 1e-5f);
    EXPECT_NEAR(off->transform().position().y, 0.1f, 1e-5f);
    EXPECT_EQ(off->LabelText(), "Position:(-0.1, 0.1, 0.0)\nLocalScale:(1.1, 0.9, 1.0)");
}

TEST(TextGizmo, OneIconPerKnownCharacterSixPixelsApart) {
    DebugLayerOn on;
    TextGizmo::Draw({1, 2, 0}, "Ab~c 9?");
    const auto& r = DebugDraw::Requests();
    // The capital is drawn with the lower-case icon, and '~' and '?' have none. Skipped characters
    // leave no gap: 'c' is the third icon and sits at 20 + 6 * 2 = 32 pixels.
    const std::vector<std::string> icons{"a", "b", "c", " ", "9"};
    ASSERT_EQ(r.size(), icons.size());
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].kind, DebugDrawRequest::Kind::Icon);
        EXPECT_EQ(r[i].icon, icons[i]);
        EXPECT_EQ(r[i].from, (Vec3{1, 2, 0}));
        EXPECT_EQ(r[i].pixelOffset, (Vec2{20 + 6.0f * static_cast<float>(i), 0}));
    }
}

TEST(TextGizmo, DrawsNothingWithoutTheDebugLayer) {
    TextGizmo::Draw({0, 0, 0}, "abc");
    EXPECT_TRUE(DebugDraw::Requests().empty());
}

TEST(DrawLevelRange, TwoYellowLinesAtTheLevelLimits) {
    DebugLayerOn on;
    GamePrefs* prefs = GamePrefs::instance();
    // The preferences are shared by the whole program, so the old limits are kept and written back
    // at the end.
    const float top = prefs->LEVEL_TOP_OFFSET, bottom = prefs->LEVEL_BOTTOM_OFFSET;
    prefs->LEVEL_TOP_OFFSET = 3;
    prefs->LEVEL_BOTTOM_OFFSET = 2;
    DrawLevelRange* range = GameObject::Create("range")->AddComponent<DrawLevelRange>();
    DebugDraw::CollectFrame();
    const auto& r = DebugDraw::Requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].from, (Vec3{-10, 3, 0}));
    EXPECT_EQ(r[0].to, (Vec3{10, 3, 0}));
    // The bottom offset is a distance downwards, so 2 puts the line at y = -2.
    EXPECT_EQ(r[1].from, (Vec3{-10, -2, 0}));
    EXPECT_EQ(r[1].color, (Color{1, 0.92156863f, 0.015686275f, 1}));
    range->disbaleDraw = true;
    // Each collection starts afresh, so the two lines of the previous one must be gone as well.
    DebugDraw::CollectFrame();
    EXPECT_TRUE(DebugDraw::Requests().empty());
    prefs->LEVEL_TOP_OFFSET = top;
    prefs->LEVEL_BOTTOM_OFFSET = bottom;
}

TEST(MeshNormalsDrawer, ARayAlongEveryNormalInWorldSpace) {
    DebugLayerOn on;
    GameObject* go = GameObject::Create("road");
    go->transform().SetPosition({5, 0, 0});
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
    mesh->normals = {{0, 0, -1}, {0, 1, 0}};
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    go->AddComponent<MeshNormalsDrawer>();
    DebugDraw::CollectFrame();
    const auto& r = DebugDraw::Requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].from, (Vec3{5, 0, 0}));
    EXPECT_EQ(r[0].to, (Vec3{5, 0, -1}));
    // The second vertex (1, 0, 0) lies at (6, 0, 0) in the world, and adding its normal (0, 1, 0)
    // gives (6, 1, 0).
    EXPECT_EQ(r[1].to, (Vec3{6, 1, 0}));
}

TEST(ShowInInspectorExample, VectorIsKeptWithinLengthTen) {
    ShowInInspectorExample::SetVector2PropertyTest({3, 4});
    EXPECT_EQ(ShowInInspectorExample::vector2PropertyTest(), (Vec2{3, 4}));
    // The length is 50, so both parts are scaled by 10 / 50 and give (6, 8). The direction is
    // kept, while (3, 4) with length 5 passes unchanged.
    ShowInInspectorExample::SetVector2PropertyTest({30, 40});
    EXPECT_NEAR(ShowInInspectorExample::vector2PropertyTest().x, 6, 1e-5f);
    EXPECT_NEAR(ShowInInspectorExample::vector2PropertyTest().y, 8, 1e-5f);
}

} // namespace
} // namespace bd
