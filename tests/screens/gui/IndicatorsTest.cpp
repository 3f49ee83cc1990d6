// The small self-drawing panels: the counter panel with its plus button, the circle progress, the
// number badge, the spinner, the blinking texts and icons, and the settings button.
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "screens/gui/CircleProgress.h"
#include "screens/gui/GuiNumCircle.h"
#include "screens/gui/Gui_InfoPlusPanel.h"
#include "screens/gui/Gui_Labels.h"
#include "screens/gui/Gui_SettingsButton.h"
#include "screens/gui/PriceLoadIndicator.h"
#include "screens/gui/SceneText.h"
#include "screens/gui/WiFiIndicator.h"
#include "tests/screens/gui/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace bd {
namespace {

// Adds flat, named textures to the skin so that a test can look up a panel's background and plus
// button among the draw calls by name.
class IndicatorsTest : public wintest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GUIStyle fone("PanelFone");
        fone.normal.background = guitest::SolidTexture("panel");
        skin->AddStyle(fone);
        GUIStyle plus("PlusButton");
        plus.normal.background = guitest::SolidTexture("plus");
        skin->AddStyle(plus);
    }
    // A panel at (100, 10) of 200 × 60 with its plus button at (150, 10) of 40 × 40 inside it.
    Gui_InfoPlusPanel* MakePanel(bool clickToFone = false) {
        GameObject* go = GameObject::Create("Panel");
        // The panel stays inactive until its fields and the click handler are set, so activation
        // already sees the full setup. The frame stepped at the end gives it a first drawing
        // before a test clicks.
        go->SetActive(false);
        auto* p = go->AddComponent<Gui_InfoPlusPanel>();
        p->mainRect = {100, 10, 200, 60};
        p->foneStyle = "PanelFone";
        p->buttonStyle = "PlusButton";
        p->buttonRect = {150, 10, 40, 40};
        p->iconRect = {0, 0, 40, 40};
        p->icon = guitest::SolidTexture("gold");
        p->iconNet = guitest::SolidTexture("netgold");
        p->clickToFone = clickToFone;
        p->iconNumber = 7;
        clicks = 0;
        sub = p->OnButtonClick.Add([this] { ++clicks; });
        go->SetActive(true);
        Engine::StepFrame();
        return p;
    }
    void Click(Vec2 pos) {
        Press(pos);
        Release(pos);
    }

    int clicks = 0;
    int sub = 0;
};

TEST_F(IndicatorsTest, ThePlusButtonActsOnReleaseAndThePanelOnPress) {
    Gui_InfoPlusPanel* p = MakePanel(true);
    EXPECT_EQ(p->realRect(), (Rect{100, 10, 200, 60}));
    // The button's rectangle is relative to the panel, so on the screen it covers 250 to 290 by 20
    // to 60 and holds (270, 30). The later point (120, 50) is on the panel but left of the button.
    Press({270, 30});
    EXPECT_EQ(clicks, 0);
    Release({270, 30});
    EXPECT_EQ(clicks, 1);
    Press({120, 50});
    EXPECT_EQ(clicks, 2) << "the background acts at once";
    Release({120, 50});
    // The background has already acted on the press, so its release must not count a second time.
    EXPECT_EQ(clicks, 2);
    Click({400, 50});
    EXPECT_EQ(clicks, 2);
    // The icon and its number sit at the panel's corner.
    ASSERT_EQ(Drawn("gold").size(), 1u);
    EXPECT_EQ(Drawn("gold")[0].rect, (Rect{100, 10, 40, 40}));
    EXPECT_EQ(Drawn("text:7").size(), 1u);
    GameManager::netGame = true;
    Engine::StepFrame();
    EXPECT_EQ(Drawn("netgold").size(), 1u);
    EXPECT_TRUE(Drawn("gold").empty());
    // The flag is static and would otherwise carry over into later tests.
    GameManager::netGame = false;
}

TEST_F(IndicatorsTest, AHiddenPlusButtonAndADisabledPanelTakeNoClicks) {
    Gui_InfoPlusPanel* p = MakePanel(true);
    // Hiding the button blocks the background's clicks as well, even though clickToFone is on.
    p->hidePlusButton = true;
    Click({270, 30});
    Click({120, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Drawn("plus").size(), 1u) << "the button is still drawn";

    p->hidePlusButton = false;
    p->disabled = true;
    Click({270, 30});
    Click({120, 50});
    EXPECT_EQ(clicks, 0);
    ASSERT_EQ(Drawn("panel").size(), 1u);
    // Disabling darkens the colour to 0.7 and halves the alpha; the panel's factor of 2 brings the
    // alpha back to 0.5 × 2 = 1.
    const Color c = Drawn("panel")[0].color;
    EXPECT_NEAR(c.r, 0.7f, 1e-3f);
    EXPECT_NEAR(c.a, 1, 1e-3f) << "the alpha factor 2 offsets the disabled half alpha";
}

TEST_F(IndicatorsTest, ThePulseAndTheQuakeRunOnRealTimeAndComeBack) {
    Gui_InfoPlusPanel* p = MakePanel();
    // Scaled time stands still, so an effect driven by it would stay at its first value and fail
    // the checks on its largest reach.
    Time::timeScale = 0;
    p->ShowPulseFX();
    float largest = 1;
    for (int i = 0; i < 30; ++i) {
        Engine::StepFrame();
        largest = std::max(largest, p->iconScale);
    }
    // Frames sample the pulse at steps and may miss its exact peak, hence the tolerance. Once
    // over, the scale must be exactly 1 again.
    EXPECT_NEAR(largest, p->pulseScale, 0.05f);
    EXPECT_FLOAT_EQ(p->iconScale, 1);

    p->quakeTime = 0.5f;
    p->quakeCount = 2;
    p->ShowQuakeFX();
    float left = 1e9f, right = -1e9f;
    // Seventy frames of 1/60 s are about 1.17 s, longer than two times the quakeTime of 0.5 s, so
    // the icon has come to rest at the end.
    for (int i = 0; i < 70; ++i) {
        Engine::StepFrame();
        for (const auto& q : Drawn("gold")) {
            left = std::min(left, q.rect.x);
            right = std::max(right, q.rect.x);
        }
    }
    // quakeOffset is the full width of the swing; the icon goes half of it to either side of its
    // resting x of 100.
    EXPECT_NEAR(left, 100 - p->quakeOffset / 2, 1);
    EXPECT_NEAR(right, 100 + p->quakeOffset / 2, 1);
    EXPECT_FLOAT_EQ(p->iconXOffset, 0);
    Time::timeScale = 1;
}

TEST_F(IndicatorsTest, TheCircleProgressTurnsAndHidesItsHalves) {
    auto* go = GameObject::Create("Circle");
    auto* c = go->AddComponent<CircleProgress>();
    Sprite* left = GameObject::Create("L", &go->transform())->AddComponent<Sprite>();
    Sprite* right = GameObject::Create("R", &go->transform())->AddComponent<Sprite>();
    c->leftFone = left;
    c->rightFone = right;
    // For a turn about z the quaternion holds z = sin(a / 2) and w = cos(a / 2), so twice their
    // atan2 is the angle, here in degrees.
    auto turn = [](const Sprite* s) {
        const Quat q = s->transform().localRotation();
        return 2 * std::atan2(q.z, q.w) * 180 / 3.14159265f;
    };
    // The left half covers the first 50 %, the right half the rest. 0.25 turns the left by 0.25 ×
    // 360 = 90 degrees; 0.75 hides the left and turns the right by (0.75 - 0.5) × 360 = 90. At 1
    // both are hidden, and 1.7 is stored as 1.
    struct Case {
        float write, stored;
        bool leftShown, rightShown;
        float leftTurn, rightTurn;
    };
    for (const Case& k : {Case{0.25f, 0.25f, true, true, 90, 0}, Case{0.75f, 0.75f, false, true, 90, 90},
                          Case{1, 1, false, false, 90, 180}, Case{1.7f, 1, false, false, 90, 180}}) {
        // Each case starts from 0.25, which turns the left half to 90. The later writes hide that
        // half without turning it further, which is why leftTurn is 90 in each row.
        c->set_curProgress(0.25f);
        c->set_curProgress(k.write);
        EXPECT_FLOAT_EQ(c->curProgress(), k.stored) << k.write;
        EXPECT_EQ(left->enabled(), k.leftShown) << k.write;
        EXPECT_EQ(right->enabled(), k.rightShown) << k.write;
        EXPECT_NEAR(turn(left), k.leftTurn, 1e-3f) << k.write;
        EXPECT_NEAR(turn(right), k.rightTurn, 1e-3f) << k.write;
    }
}

TEST_F(IndicatorsTest, TheBadgeShowsACountOrAnAlertAndHidesAtZero) {
    auto look = std::make_shared<GuiNumCircle>();
    look->circle.texture = guitest::SolidTexture("badge", 30, 30);
    GuiNumCircleInstance badge;
    badge.pos = {50, 60};
    badge.circleAsset = look;
    badge.Init();
    // The probe draws the badge with an offset of (10, 0), so its position (50, 60) shows up at
    // (60, 60). The 30 × 30 circle then has its centre at (75, 75).
    guitest::Probe("map", [&] { badge.Draw(10, 0); });
    // A negative number stands for an alert and shows "!" in place of a count; 0 disables the
    // badge.
    badge.Set(-1);
    EXPECT_TRUE(badge.isEnabled());
    Engine::StepFrame();
    ASSERT_EQ(Drawn("badge").size(), 1u);
    EXPECT_EQ(Drawn("badge")[0].rect, (Rect{60, 60, 30, 30}));
    ASSERT_EQ(Drawn("text:!").size(), 1u);
    const Rect t = Drawn("text:!")[0].rect;
    EXPECT_NEAR(t.center().x, 75, 0.6f) << "the number is centred on the circle";
    EXPECT_NEAR(t.center().y, 75, 0.6f);
    badge.Set(12);
    Engine::StepFrame();
    EXPECT_EQ(Drawn("text:12").size(), 1u);
    badge.Set(0);
    EXPECT_FALSE(badge.isEnabled());
    Engine::StepFrame();
    EXPECT_TRUE(Drawn("badge").empty());
    // Several badges can share one look, so the number belongs to the instance and must not be
    // written into the asset.
    EXPECT_EQ(look->curNum, 0) << "the shared look is not changed";
}

TEST_F(IndicatorsTest, TheSpinnerTurnsOnRealTimeAndScalesOnlyInTheStoreBuild) {
    buildData->standalone = true;
    auto* spinner = GameObject::Create("Spinner")->AddComponent<PriceLoadIndicator>();
    EXPECT_EQ(spinner->transform().localScale(), (Vec3{1, 1, 1}));
    spinner->speed = 360;
    spinner->texture = guitest::SolidTexture("spin");
    // At 360 degrees per second, 60 frames of 1/60 s make one full turn. On the scaled clock the
    // angle would reach only 90.
    Time::timeScale = 0.25f;
    for (int i = 0; i < 60; ++i) {
        spinner->Update({200, 100, 400, 300});
        Engine::StepFrame();
    }
    Time::timeScale = 1;
    EXPECT_NEAR(spinner->angle, 360, 0.5f);
    // The spinner takes its corner from the rectangle passed to Update, but not its 400 × 300
    // size.
    EXPECT_EQ(spinner->drawRect, (Rect{200, 100, 100, 100}));
    EXPECT_EQ(Drawn("spin").size(), 1u);

    // Set before the component is added, because the scale is checked with no frame in between;
    // the first spinner was made without the flag and kept scale 1.
    buildData->steam = true;
    auto* store = GameObject::Create("Store")->AddComponent<PriceLoadIndicator>();
    EXPECT_FLOAT_EQ(store->transform().localScale().x, prefs->STEAM_SCALE_FACTOR);
}

TEST_F(IndicatorsTest, ATextBlinksThreeTimesAndGoesAfterAboutThreeSeconds) {
    GameObject* go = GameObject::Create("Text");
    go->SetActive(false);
    auto* text = go->AddComponent<SceneText>();
    text->label.text = "WAIT";
    text->label.rect = {};
    text->label.style.textAnchor = TextAnchor::MiddleCenter;
    text->blinkPeriod = 0.5f;
    text->blinkToOff = 3;
    text->anchor = ANCHOR::CENTER;
    go->SetActive(true);
    int offs = 0;
    bool shown = true;
    float goneAt = -1;
    for (int i = 1; i <= 240 && goneAt < 0; ++i) {
        // Steps of 0.02 s: three blinks of 0.5 s on and 0.5 s off take 3 s, or about 150 frames.
        // The limit of 240 frames, 4.8 s, ends the loop if the text never goes.
        Engine::StepFrame(0.02f);
        const bool drawn = !Drawn("text:WAIT").empty();
        // Counts the changes from shown to hidden, so a gap of many frames is one blink.
        if (shown && !drawn) ++offs;
        shown = drawn;
        if (!text->enabled()) goneAt = static_cast<float>(i) * 0.02f;
    }
    EXPECT_EQ(offs, 3);
    EXPECT_NEAR(goneAt, 3, 0.05f);
    Engine::StepFrame();
    EXPECT_TRUE(Drawn("text:WAIT").empty());
    // Centred on the screen.
    text->SetEnabled(true);
    // The text can be enabled again after it has blinked itself out.
    Engine::StepFrame();
    ASSERT_EQ(Drawn("text:WAIT").size(), 1u);
    EXPECT_NEAR(Drawn("text:WAIT")[0].rect.center().x, 512, 1);
}

TEST_F(IndicatorsTest, TheWaitIconBlinksOutOfPhaseOnlyWhileEnabled) {
    GameObject* go = GameObject::Create("WiFi");
    auto* wifi = go->AddComponent<WiFiIndicator>();
    wifi->fone.rect = {0, 0, 64, 64};
    for (GuiIcon* i : {&wifi->icon1, &wifi->icon2})
        i->texture = guitest::SolidTexture("wave");
    for (int i = 0; i < 10; ++i)
        Engine::StepFrame();
    // The 64 × 64 background is centred: (1024 - 64) / 2 = 480 and (768 - 64) / 2 = 352.
    EXPECT_EQ(wifi->pos, (Vec2{480, 352}));
    EXPECT_GT(std::fabs(wifi->icon1.color.a - wifi->icon2.color.a), 0.2f);
    wifi->SetEnabled(false);
    // The alpha is noted when the indicator is switched off: it must stand still for ten frames,
    // then move again once it is enabled.
    const float a = wifi->icon2.color.a;
    for (int i = 0; i < 10; ++i)
        Engine::StepFrame();
    EXPECT_FLOAT_EQ(wifi->icon2.color.a, a);
    wifi->SetEnabled(true);
    Engine::StepFrame();
    Engine::StepFrame();
    EXPECT_NE(wifi->icon2.color.a, a);
}

TEST_F(IndicatorsTest, TheSettingsButtonRaisesOneEventPerClick) {
    GameObject* go = GameObject::Create("Settings");
    go->SetActive(false);
    auto* b = go->AddComponent<Gui_SettingsButton>();
    // The icon box is relative to the button, so it covers 110 to 150 in both directions and holds
    // (130, 130). The point (250, 130) hits the rest of the button.
    b->mainRect = {100, 100, 200, 60};
    b->iconFoneRect = {10, 10, 40, 40};
    b->iconRect = {14, 14, 32, 32};
    b->icon1 = guitest::SolidTexture("gear");
    int events = 0;
    EventSubscription s = b->OnButtonClick.Add([&](Gui_SettingsButton* from) {
        EXPECT_EQ(from, b);
        ++events;
    });
    go->SetActive(true);
    Engine::StepFrame();
    Press({130, 130});
    EXPECT_EQ(events, 1) << "the icon box acts on the press";
    Release({130, 130});
    // The release over the icon box belongs to a press that has already raised its event, so it
    // adds none.
    EXPECT_EQ(events, 1);
    Click({250, 130});
    EXPECT_EQ(events, 2);
    b->disabled = true;
    Click({130, 130});
    Click({250, 130});
    EXPECT_EQ(events, 2);
    ASSERT_EQ(Drawn("gear").size(), 1u);
    // A disabled button is still drawn, with its icon darkened to half.
    EXPECT_NEAR(Drawn("gear")[0].color.r, 0.5f, 1e-3f);
}

TEST_F(IndicatorsTest, PinnedLabelsAreCentredOnTheirScenePoints) {
    // Pinning needs a camera to project scene points; with this one the scene's origin falls on
    // the screen's centre, (512, 384).
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    GUIStyle look("PinnedLabel");
    look.fontSize = 20;
    look.alignment = TextAnchor::MiddleCenter;
    skin->AddStyle(look);
    GameObject* go = GameObject::Create("Labels");
    go->SetActive(false);
    auto* labels = go->AddComponent<Gui_Labels>();
    labels->skinStyle = "PinnedLabel";
    // Only the key and the scene point are given; the text and the rectangle start empty and are
    // filled in by the component.
    labels->labels.push_back({"Start", {0, 0, 0}, "", {}});
    labels->labels.push_back({"Finish", {2, 1, 0}, "", {}});
    go->SetActive(true);
    Engine::StepFrame();
    ASSERT_EQ(labels->labels[0].text, "Start") << "a missing key reads as itself";
    EXPECT_FLOAT_EQ(labels->labels[0].rect.height, 70);
    // The rectangle is kept relative to the projected point, so an x of minus half the width
    // centres the label on it.
    EXPECT_FLOAT_EQ(labels->labels[0].rect.x, -labels->labels[0].rect.width / 2);
    ASSERT_EQ(Drawn("text:Start").size(), 1u);
    EXPECT_NEAR(Drawn("text:Start")[0].rect.center().x, 512, 1);
    EXPECT_NEAR(Drawn("text:Start")[0].rect.center().y, 384, 1);
    const Vec3 finish = AspectKeeper::WorldToGameGUI({2, 1, 0});
    ASSERT_EQ(Drawn("text:Finish").size(), 1u);
    EXPECT_NEAR(Drawn("text:Finish")[0].rect.center().x, finish.x, 1);
    // The second point is higher in the scene, and GUI y grows downwards, so its y must be below
    // 384.
    EXPECT_LT(finish.y, 384);
}

} // namespace
} // namespace bd
