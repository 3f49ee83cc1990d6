// The kit's parts that no screen of the game uses yet, each used as a window would use it: drawn in a
// window's client area, or living on the window's objects, through the window's opening, its clicks,
// its pause under another state and its close.
#include "engine/gui/GUILayout.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "screens/gui/BackFoneTextureDrawer.h"
#include "screens/gui/ChildAutoZMapper.h"
#include "screens/gui/GUILayoutExtension.h"
#include "screens/gui/GuiExButton2.h"
#include "screens/gui/GuiExToogleButton.h"
#include "screens/gui/GuiFixator.h"
#include "screens/gui/GuiMaskedIcon.h"
#include "screens/gui/Gui_Labels.h"
#include "screens/gui/Gui_SettingsButton.h"
#include "screens/gui/Gui_WindowBase.h"
#include "screens/gui/SceneText.h"
#include "screens/gui/TextureFilterAspectDisabler.h"
#include "screens/gui/WiFiIndicator.h"
#include "tests/screens/gui/WindowTestSupport.h"
#include "tests/support/ObjectGone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace bd {
namespace {

// A window whose client area draws what the test gives it.
class KitWindow final : public Gui_WindowBase2 {
    BD_TYPE(KitWindow, Gui_WindowBase2)
public:
    // May be left empty, in which case the client area draws nothing. It runs again on every pass
    // of the window, so it must redraw its controls each time. The tests' lambdas capture their
    // locals by reference, so no frame may draw the window once those locals have gone out of
    // scope.
    std::function<void()> content;

protected:
    void OnClientRect() override {
        if (content) content();
    }
};

class KitInWindowTest : public wintest::WindowTest {
protected:
    // A 600 × 400 window of the test's state, centred at (212, 184) and slid in, without its dimming.
    KitWindow* Open(std::function<void()> content = {}) {
        // The window ties itself to the test's state through parentState, which is what lets a
        // test pause it by pushing another state on top. The place follows from a 1024 × 768
        // screen: (1024 - 600) / 2 = 212 and (768 - 400) / 2 = 184.
        KitWindow* w = MakeWindow<KitWindow>({0, 0, 600, 400}, [&](KitWindow& k) {
            k.content = std::move(content);
            k.parentState = &state;
            k.backFoneColor.a = 0;
        });
        Engine::StepFrame();
        FinishSlide(*w);
        // Stepped after the slide has been finished, so that the draw list the tests read next
        // shows the window at rest and At() matches what was drawn.
        Engine::StepFrame();
        return w;
    }
    // A point of the window's client area on the screen.
    static Vec2 At(float x, float y) { return {212 + x, 184 + y}; }
    // Callers check the pressed control's values straight after this, but step another frame
    // before checking a picture that the click has changed.
    void Click(Vec2 pos) {
        Press(pos);
        Release(pos);
    }
    // Another state over the window's: the window stays but draws nothing and takes no click.
    GameState other{"Other"};
};

TEST_F(KitInWindowTest, AToggleButtonFlipsItsSettingOnEachClickAndRestsWhileTheWindowIsPaused) {
    GuiExToogleButton music;
    music.buttonRect = {20, 20, 100, 40};
    music.icon.texture = guitest::SolidTexture("musicOff", 8, 8);
    music.pressIcon.texture = guitest::SolidTexture("musicOn", 8, 8);
    // Draw only reports the click through lastPressed; the flip is done here, by the content.
    // Because it comes after Draw, the pass that takes the click has already drawn the old icon.
    Open([&] {
        music.Draw(0, 0);
        if (music.lastPressed) music.press = !music.press;
    });
    ASSERT_EQ(Drawn("musicOff").size(), 1u);
    EXPECT_EQ(Drawn("musicOff")[0].rect.position(), At(20, 20)) << "drawn in the window's client area";
    // The middle of the button, 20 + 100 / 2 and 20 + 40 / 2 in the client area, which is (282,
    // 224) on the screen.
    Click(At(70, 40));
    EXPECT_TRUE(music.press);
    // Needed to see the other icon: press was flipped after the button had been drawn.
    Engine::StepFrame();
    EXPECT_EQ(Drawn("musicOn").size(), 1u);
    EXPECT_TRUE(Drawn("musicOff").empty());
    Click(At(70, 40));
    EXPECT_FALSE(music.press);

    // The same click is made with the other state on top and again after it is popped. The second
    // one has to work, which shows that the pause stopped the first and that the window comes back
    // unharmed.
    States::root.PushState(&other);
    Click(At(70, 40));
    EXPECT_FALSE(music.press);
    EXPECT_TRUE(Drawn("musicOff").empty());
    States::root.PopState();
    Click(At(70, 40));
    EXPECT_TRUE(music.press);
}

TEST_F(KitInWindowTest, APriceButtonShowsBothLabelsOnItAndBuysOncePerClick) {
    GuiExButton2 buy;
    buy.buttonRect = {200, 300, 200, 60};
    buy.label.text = "BUY";
    buy.label.rect = {10, 10, 90, 40};
    buy.label2.text = "100";
    buy.label2.rect = {110, 10, 80, 40};
    buy.InitUpdate();
    int bought = 0;
    // lastPressed has to be true for a single pass per click, otherwise bought would go on rising
    // while the window is redrawn.
    Open([&] {
        buy.Draw(0, 0);
        if (buy.lastPressed) ++bought;
    });
    // The button covers 412 to 612 across and 484 to 544 down. The label rects are relative to the
    // button: taken from the client area instead, "BUY" would begin near (222, 194) and fail the
    // check below.
    const Rect onScreen{At(200, 300).x, At(200, 300).y, 200, 60};
    for (const char* text : {"text:BUY", "text:100"}) {
        ASSERT_EQ(Drawn(text).size(), 1u) << text;
        EXPECT_TRUE(onScreen.Contains(Drawn(text)[0].rect.center())) << text;
    }
    EXPECT_LT(Drawn("text:BUY")[0].rect.x, Drawn("text:100")[0].rect.x);
    Click(At(300, 330));
    EXPECT_EQ(bought, 1);
    // A further frame without input, to catch a press that is still reported after its click.
    Engine::StepFrame();
    EXPECT_EQ(bought, 1);
}

TEST_F(KitInWindowTest, AFriendsAvatarIsCutByItsMaskInTheWindow) {
    GuiMaskedIcon avatar;
    avatar.texture = guitest::SolidTexture("friend", 48, 48);
    avatar.maskMaterial.mask = guitest::SolidTexture("round", 48, 48);
    // Zero width and height ask for the texture's size. Draw writes that size back into rect,
    // which the test can read because the content draws this very object.
    avatar.rect = {10, 10, 0, 0};
    Open([&] { avatar.Draw(0, 0); });
    EXPECT_EQ(avatar.rect, (Rect{10, 10, 48, 48})) << "the picture's own size";
    EXPECT_TRUE(Drawn("friend").empty()) << "the picture is drawn only through the mask";
    const Vec2 corner = At(10, 10);
    bool found = false;
    // The masked picture is not listed under its texture's name, so it is looked for by place and
    // size among all quads: (212 + 10, 184 + 10) and 48 × 48.
    for (const auto& q : guitest::Quads(GUI::FrameDrawList()))
        found = found || q.rect == Rect{corner.x, corner.y, 48, 48};
    EXPECT_TRUE(found);
}

TEST_F(KitInWindowTest, ALaidOutQualityRowAndVolumeSliderAnswerInTheClientArea) {
    GUIStyle fill("Fill");
    fill.normal.background = guitest::SolidTexture("fill");
    // The slider finds its fill style by name while it draws, so the style has to be in the skin
    // before the window opens.
    skin->AddStyle(fill);
    int quality = 0;
    float volume = 0.5f;
    Rect slider{};
    Open([&] {
        // These controls keep no value of their own: each takes the current one and returns the
        // new one. Without the assignment back to the captured variable a click would be lost on
        // the next pass.
        quality = GUILayoutExtension::Radio(quality, {"LOW", "HIGH"}, "toggle");
        volume = GUILayoutExtension::FilledSlider(volume, RectOffset{}, "Fill");
        // Must directly follow the slider, since it gives the rect of the control laid out last.
        // The rect is in client coordinates, which is why its x goes through At() before it is
        // compared with a drawn quad.
        slider = GUILayout::GetLastRect();
    });
    ASSERT_EQ(Drawn("text:HIGH").size(), 1u);
    // The layout decides where the options go, so the click points are read from the drawn texts.
    // The result is the option's index in the list: 1 for "HIGH", 0 for "LOW".
    const Vec2 high = Drawn("text:HIGH")[0].rect.center();
    EXPECT_GT(high.x, At(0, 0).x);
    Click(high);
    EXPECT_EQ(quality, 1);
    Click(Drawn("text:LOW")[0].rect.center());
    EXPECT_EQ(quality, 0);
    // The fill covers the value's share of the slider.
    Engine::StepFrame();
    ASSERT_EQ(Drawn("fill").size(), 1u);
    // With volume at 0.5 the fill is half as wide as the slider, and with an empty RectOffset it
    // starts at the slider's left edge. One pixel is allowed for rounding.
    EXPECT_NEAR(Drawn("fill")[0].rect.width, slider.width * 0.5f, 1);
    EXPECT_NEAR(Drawn("fill")[0].rect.x, At(slider.x, 0).x, 1);
}

TEST_F(KitInWindowTest, ASettingsButtonDrawnByTheWindowRaisesOneEventPerClick) {
    GameObject* go = GameObject::Create("Settings");
    // Kept inactive until the fields and the handler are in place, so that the component does not
    // start with half of its settings.
    go->SetActive(false);
    auto* settings = go->AddComponent<Gui_SettingsButton>();
    // The window's content calls Draw itself. If the component drew on its own as well, the
    // picture would appear twice and the count of one below would fail.
    settings->disableAutoDraw = true;
    settings->mainRect = {20, 100, 200, 60};
    settings->iconFoneRect = {10, 10, 40, 40};
    settings->iconRect = {14, 14, 32, 32};
    settings->icon1 = guitest::SolidTexture("gear");
    int events = 0;
    EventSubscription sub = settings->OnButtonClick.Add([&](Gui_SettingsButton*) { ++events; });
    go->SetActive(true);
    Open([&] { settings->Draw(); });
    ASSERT_EQ(Drawn("gear").size(), 1u) << "drawn once, by the window";
    // The icon's rect is relative to the main rect: 20 + 14 = 34 and 100 + 14 = 114.
    EXPECT_EQ(Drawn("gear")[0].rect.position(), At(34, 114));
    // Inside the main rect but right of the icon box, which spans 30 to 70 across and 110 to 150
    // down in the client area.
    Click(At(150, 130));
    EXPECT_EQ(events, 1);
    // This point lies in both the button and the icon box. The count must go from 1 to 2; if both
    // parts answered the press it would reach 3.
    Click(At(40, 130));
    EXPECT_EQ(events, 2) << "the icon box takes its press from the button";
    States::root.PushState(&other);
    Click(At(150, 130));
    EXPECT_EQ(events, 2);
    // The stack was given the address of a fixture member, so it is taken off before the test ends
    // and the member goes.
    States::root.PopState();
}

TEST_F(KitInWindowTest, AScreenFillOnTheWindowDimsBehindItOrCoversItByItsDepth) {
    KitWindow* w = Open();
    auto* fill = w->gameObject()->AddComponent<BackFoneTextureDrawer>();
    fill->color = Color{0, 0, 0, 0.5f};
    // Gives the index of the first quad of each texture in the draw list, or -1 if there is none.
    // A later quad covers an earlier one, so comparing the two indices tells which lies on top.
    const auto order = [] {
        int fone = -1, frame = -1, i = 0;
        for (const auto& q : guitest::Quads(GUI::FrameDrawList())) {
            if (q.texture == "fone" && fone < 0) fone = i;
            if (q.texture == "frame" && frame < 0) frame = i;
            ++i;
        }
        return std::make_pair(fone, frame);
    };
    // A pass takes the depth its component drew at in the frame before.
    fill->guiDepth = -1;
    // Two frames for each change of depth: the first still runs in the old order while the
    // component draws at its new depth, and the second is the first one sorted by it.
    Engine::StepFrame();
    Engine::StepFrame();
    auto [fone, frame] = order();
    // Both quads must exist before they are compared: a missing fill would give -1, which is less
    // than any index and would pass as "behind".
    ASSERT_GE(fone, 0);
    ASSERT_GE(frame, 0);
    EXPECT_LT(fone, frame) << "behind the window";
    fill->guiDepth = 1;
    Engine::StepFrame();
    Engine::StepFrame();
    // The names bound above stand for the members of a stored pair, so tie can write the second
    // result into them.
    std::tie(fone, frame) = order();
    EXPECT_GT(fone, frame) << "over the window";
}

// A window part that draws itself under the window's fixed skin and matrix.
class FixedBadge final : public Component {
    BD_TYPE(FixedBadge, Component)
public:
    void Start() override { link.Init(this); }
    void OnGUI() override {
        // Has to come before the drawing, since it affects only what is drawn after it. Without it
        // the badge would be drawn with the matrix of the current screen.
        link.Apply();
        GUI::DrawTexture({10, 10, 20, 20}, picture);
    }
    GuiFixatorLink link;
    TexturePtr picture = guitest::SolidTexture("badge");
};

TEST_F(KitInWindowTest, AFixedWindowKeepsTheScaleItWasMadeAtWhenTheScreenChanges) {
    // The large screen must be set before the window and its GuiFixator are made, as 2048 × 1536
    // is exactly twice 1024 × 768 and gives the scale of 2 that has to be kept.
    Screen::SetSize(2048, 1536);
    AspectKeeper::AdjustCameraAspect();
    KitWindow* w = Open();
    w->gameObject()->AddComponent<GuiFixator>();
    w->gameObject()->AddComponent<FixedBadge>();
    // No frame is stepped between adding the GuiFixator and this change, so the scale must already
    // be held by now and not be read in the component's first frame.
    Screen::SetSize(1024, 768);
    AspectKeeper::AdjustCameraAspect();
    Engine::StepFrame();
    ASSERT_EQ(Drawn("badge").size(), 1u);
    // The badge's rect {10, 10, 20, 20} times 2. At the scale of the new screen it would stay as
    // it is.
    EXPECT_EQ(Drawn("badge")[0].rect, (Rect{20, 20, 40, 40})) << "still at twice the size";
    // The skin applied for the badge must not stay in force after the frame.
    EXPECT_EQ(GUI::skin, skin);
}

TEST_F(KitInWindowTest, TheWaitIconOfAConnectionWindowBlinksOnlyWhileTheWindowShows) {
    KitWindow* w = Open();
    // Being a child of the window is what hides, shows and destroys the icon along with it.
    GameObject* icon = GameObject::Create("WiFi", &w->transform());
    auto* wifi = icon->AddComponent<WiFiIndicator>();
    wifi->fone.rect = {0, 0, 64, 64};
    wifi->icon1.texture = guitest::SolidTexture("wave1");
    wifi->icon2.texture = guitest::SolidTexture("wave2");
    for (int i = 0; i < 10; ++i)
        Engine::StepFrame();
    EXPECT_EQ(Drawn("wave1").size(), 1u);
    // Hidden with its window, as a paused state hides it: the waves stop.
    w->gameObject()->SetActive(false);
    // Sampled after hiding and compared ten frames later; a tween still running would have moved
    // it.
    const float a = wifi->icon2.color.a;
    for (int i = 0; i < 10; ++i)
        Engine::StepFrame();
    EXPECT_FLOAT_EQ(wifi->icon2.color.a, a);
    EXPECT_TRUE(Drawn("wave1").empty());
    w->gameObject()->SetActive(true);
    Engine::StepFrame();
    Engine::StepFrame();
    EXPECT_NE(wifi->icon2.color.a, a);
    // Closed with the window: its endless tweens go too.
    EXPECT_TRUE(Tweens::IsTweening(wifi));
    // Only the address is kept, to ask for tweens registered under it. It is not dereferenced
    // after the object has been destroyed.
    const void* key = wifi;
    World::Destroy(w->gameObject());
    Engine::StepFrame();
    EXPECT_FALSE(Tweens::IsTweening(key));
    EXPECT_TRUE(Drawn("wave1").empty());
}

TEST_F(KitInWindowTest, AWindowsBlinkingHintStartsAgainEachTimeTheWindowShows) {
    KitWindow* w = Open();
    GameObject* go = GameObject::Create("Hint", &w->transform());
    go->SetActive(false);
    auto* hint = go->AddComponent<SceneText>();
    hint->label.text = "TAP";
    hint->label.style.textAnchor = TextAnchor::MiddleCenter;
    // With blinkToOff at 1 the text switches its own component off after one blink. The frames are
    // given a fixed 0.02 s so that this timing does not hang on the default step.
    hint->blinkPeriod = 0.5f;
    hint->blinkToOff = 1;
    go->SetActive(true);
    Engine::StepFrame(0.02f);
    ASSERT_EQ(Drawn("text:TAP").size(), 1u);
    EXPECT_NEAR(Drawn("text:TAP")[0].rect.center().x, 512, 1) << "centred on the screen";
    // 60 × 0.02 s = 1.2 s, longer than two periods of 0.5 s, so a whole blink has ended by then.
    for (int i = 0; i < 60; ++i)
        Engine::StepFrame(0.02f);
    EXPECT_FALSE(hint->enabled()) << "one blink, then off";
    // Hidden and shown again with its window, switched on by the window: it blinks afresh.
    hint->SetEnabled(true);
    Engine::StepFrame(0.02f);
    w->gameObject()->SetActive(false);
    w->gameObject()->SetActive(true);
    // Checked without a frame in between: the restart has to happen while the object is being
    // switched on, not in a later update.
    EXPECT_EQ(hint->curBlinkCounter, 0);
    EXPECT_TRUE(hint->showFlag);
    Engine::StepFrame(0.02f);
    EXPECT_EQ(Drawn("text:TAP").size(), 1u);
    World::Destroy(w->gameObject());
    Engine::StepFrame();
    EXPECT_TRUE(Drawn("text:TAP").empty());
}

TEST_F(KitInWindowTest, PinnedLabelsOnAWindowFollowTheWindowsObject) {
    // The label is pinned to a point of the scene, so a camera tagged as the main one is needed to
    // turn that point into a place on the screen. Both sit at x = 0, which gives the middle, 1024
    // / 2 = 512.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    KitWindow* w = Open();
    GameObject* go = GameObject::Create("Labels", &w->transform());
    go->SetActive(false);
    auto* labels = go->AddComponent<Gui_Labels>();
    labels->labels.push_back({"Start", {0, 0, 0}, "", {}});
    go->SetActive(true);
    Engine::StepFrame();
    ASSERT_EQ(Drawn("text:Start").size(), 1u);
    EXPECT_NEAR(Drawn("text:Start")[0].rect.center().x, 512, 1);
    w->gameObject()->SetActive(false);
    Engine::StepFrame();
    EXPECT_TRUE(Drawn("text:Start").empty());
}

TEST_F(KitInWindowTest, AWindowsArtIsStackedInChildOrderWhenTheWindowIsMade) {
    // Made as a window template makes it: the art under the window, all in one step.
    GameObject* window = GameObject::Create("KitArtWindow");
    window->SetActive(false);
    GameObject* art = GameObject::Create("Art", &window->transform());
    for (const char* name : {"Back", "Middle", "Front"})
        GameObject::Create(name, &art->transform())
            ->AddComponent<Sprite>()
            ->transform()
            .SetLocalPosition({0, 0, 5});
    // The range is shared among three children, so the step is -3 / 3 = -1 and they get 0, -1 and
    // -2; the end of the range itself is not reached. They start at z 5, so an untouched child
    // would show.
    art->AddComponent<ChildAutoZMapper>()->mapRangeZ = -3;
    window->AddComponent<KitWindow>()->windowRect = {0, 0, 300, 200};
    window->SetActive(true);
    Engine::StepFrame();
    ASSERT_EQ(art->transform().childCount(), 3);
    EXPECT_FLOAT_EQ(art->transform().GetChild(0)->localPosition().z, 0);
    EXPECT_FLOAT_EQ(art->transform().GetChild(1)->localPosition().z, -1);
    EXPECT_FLOAT_EQ(art->transform().GetChild(2)->localPosition().z, -2);
}

TEST_F(KitInWindowTest, AWindowsPixelPictureIsSmoothedOnceTheScreenIsResized) {
    KitWindow* w = Open();
    GameObject* picture = GameObject::Create("Picture", &w->transform());
    auto* renderer = picture->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = std::make_shared<Material>("Sprite");
    // The test and the material share this one texture, so the filter set through the renderer can
    // be read here.
    auto texture = std::make_shared<Texture>("Pixels", Image(4, 4, 0xffffffffu));
    texture->filterMode = FilterMode::Point;
    renderer->sharedMaterial->SetTexture("_MainTex", texture);
    picture->AddComponent<TextureFilterAspectDisabler>();
    Engine::StepFrame();
    EXPECT_EQ(texture->filterMode, FilterMode::Point);
    Screen::SetSize(1280, 800);
    // The filter changes inside this call, with no frame stepped after it. The earlier check shows
    // that a plain frame leaves it at Point.
    AspectKeeper::AdjustCameraAspect();
    EXPECT_EQ(texture->filterMode, FilterMode::Bilinear);
}

// An older-style confirm window: an OK button in its frame closes it, as does the cancel key.
class OldConfirm final : public Gui_WindowBase {
    BD_TYPE(OldConfirm, Gui_WindowBase)
public:
    // The single way to close: the cancel key arrives here and the OK button calls it too, so both
    // end in the same Destroy.
    void OnEscape() override { World::Destroy(gameObject()); }

protected:
    void OnWindow(int) override {
        ok.Draw(0, 0);
        if (ok.lastPressed) OnEscape();
    }

public:
    GuiExButton ok;
};

TEST_F(KitInWindowTest, AnOlderWindowClosesFromItsButtonOrTheCancelKey) {
    // Each round builds its own window, because the one before it has been destroyed.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "cancel key" : "button");
        GameObject* go = GameObject::Create("Confirm");
        go->SetActive(false);
        auto* w = go->AddComponent<OldConfirm>();
        w->rect = {0, 0, 400, 300};
        w->ok.buttonRect = {150, 200, 100, 40};
        w->ok.label.text = "OK";
        go->SetActive(true);
        // A handle that can still be asked about the object after it is destroyed, when the plain
        // pointer must no longer be used.
        Ref<GameObject> kept(go);
        Engine::StepFrame();
        ASSERT_EQ(Drawn("text:OK").size(), 1u);
        // The button's centre: the frame's place, the client area's inside it, the button's inside that.
        const Vec2 ok{w->rect.x + w->clientRect.x + 200, w->rect.y + w->clientRect.y + 220};
        if (byKey)
            Key(KeyCode::Escape);
        else
            Click(ok);
        Engine::StepFrame();
        EXPECT_TRUE(test::Gone(kept));
        Engine::StepFrame();
        EXPECT_TRUE(Drawn("text:OK").empty());
    }
}

} // namespace
} // namespace bd
