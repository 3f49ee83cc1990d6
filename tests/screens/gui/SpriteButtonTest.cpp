// Sprite buttons under a touch and under a mouse, their state pictures, and the hider's slides.
#include "screens/gui/SpriteButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "foundation/GameManager.h"
#include "screens/gui/EasyHider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

// Writes the cursor as the game manager does each frame: the first touch in touch mode, else the mouse.
class CursorFeed final : public Component {
    BD_TYPE(CursorFeed, Component)
public:
    bool touch = true;
    // In touch mode the cursor is kNoCursor while nothing touches the screen, so the last mouse
    // position cannot make a button hover.
    void Update() override {
        GameManager::touchMode = touch;
        if (touch)
            GameManager::screenCursorPos =
                Input::touchCount() > 0 ? Input::GetTouch(0).position : Vec2{GameManager::kNoCursor, 0};
        else
            GameManager::screenCursorPos = Input::mousePosition().xy();
    }
};

class SpriteButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        Input::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        // The backend is about to be handed over to Input, so only a plain pointer is kept for
        // feeding events. It is valid until TearDown replaces the backend.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        feed = GameObject::Create("Feed")->AddComponent<CursorFeed>();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        // A picture of 100 pixels is one unit wide, so a button at the origin reaches from -0.5 to
        // 0.5. The tests' points at x 0.1 and 0.2 are on it, those at 3 and 4 are off it.
        atlas = SpriteAtlas::Pack("ButtonArt", {{"Normal", Image(100, 100, 0xffffffffu)},
                                                {"Over", Image(100, 100, 0xffffffffu)},
                                                {"Pressed", Image(100, 100, 0xffffffffu)}});
    }
    void TearDown() override {
        Input::SetBackend(nullptr);
        Input::Reset();
        Screen::Reset();
    }

    // The frame's name also becomes the object's name, and it must be one of those packed into the
    // atlas.
    Sprite* MakeSprite(GameObject* parent, const std::string& frame, Color color) {
        Sprite* s = GameObject::Create(frame, &parent->transform())->AddComponent<Sprite>();
        s->SetSprite(atlas, frame);
        s->color = color;
        return s;
    }
    // A one-unit button at the world origin with normal, hover and pressed pictures and a tinted text.
    SpriteButton* MakeButton() {
        GameObject* go = GameObject::Create("Button");
        // Inactive until its pictures are set: a button that starts without its normal picture
        // logs an error and stays dead.
        go->SetActive(false);
        auto* b = go->AddComponent<SpriteButton>();
        b->normalSprite = MakeSprite(go, "Normal", Color{1, 1, 1, 1});
        b->overSprite = MakeSprite(go, "Over", Color{0, 1, 0, 1});
        b->pressedSprite = MakeSprite(go, "Pressed", Color{1, 0, 0, 1});
        text = GameObject::Create("Text", &go->transform())->AddComponent<SpriteText>();
        // The text takes the colour of the picture shown for the state, so each picture has its
        // own: white for normal, green for hover, red for pressed.
        b->stateColorList.emplace_back(text);
        // Each event adds one letter, so a single string shows both how many were raised and in
        // which order.
        subs[0] = b->OnPress.Add([this](SpriteButton*) { events += "P"; });
        subs[1] = b->OnRelease.Add([this](SpriteButton*) { events += "R"; });
        subs[2] = b->OnMouseEnter.Add([this](SpriteButton*) { events += "E"; });
        subs[3] = b->OnMouseExit.Add([this](SpriteButton*) { events += "X"; });
        go->SetActive(true);
        Engine::StepFrame();
        return b;
    }
    // Window pixels (origin top-left) of a world point.
    Vec2 At(Vec3 world) const {
        Vec3 s = camera->WorldToScreenPoint(world);
        // WorldToScreenPoint counts y from the bottom of the screen, while the input events count
        // it from the top.
        return {s.x, static_cast<float>(Screen::height) - s.y};
    }
    void Step() { Engine::StepFrame(); }

    RecordingInputBackend* input = nullptr;
    CursorFeed* feed = nullptr;
    Camera* camera = nullptr;
    SpriteAtlasPtr atlas;
    SpriteText* text = nullptr;
    EventSubscription subs[4];
    std::string events;
};

TEST_F(SpriteButtonTest, ATouchOnTheButtonPressesAtOnceAndReleasesOnlyOnIt) {
    SpriteButton* b = MakeButton();
    const Vec2 on = At({0, 0, 0}), off = At({3, 0, 0});
    // The mouse rests on the button, but in touch mode its position is not used as the cursor.
    input->MouseMove(on);
    Step();
    EXPECT_EQ(b->state(), SpriteButton::STATE::NORMAL) << "no hover without a touch";
    input->MouseDown(on);
    Step();
    EXPECT_EQ(b->state(), SpriteButton::STATE::PRESSED);
    EXPECT_TRUE(b->pressedSprite->enabled());
    EXPECT_FALSE(b->normalSprite->enabled());
    EXPECT_EQ(text->topColor, (Color{1, 0, 0, 1}));
    input->MouseUp(on);
    Step();
    Step();
    EXPECT_EQ(events, "PR");
    EXPECT_EQ(b->state(), SpriteButton::STATE::NORMAL);
    EXPECT_TRUE(b->normalSprite->enabled());

    // Cleared so that the second gesture is judged on its own. It is pressed on the button but
    // lifted at x = 3, outside it, so there is a "P" and no "R".
    events.clear();
    input->MouseDown(on);
    Step();
    input->MouseMove(off);
    Step();
    input->MouseUp(off);
    Step();
    Step();
    EXPECT_EQ(events, "P") << "sliding off before lifting raises nothing";
    EXPECT_EQ(b->state(), SpriteButton::STATE::NORMAL);
}

TEST_F(SpriteButtonTest, TheMouseEntersAndLeavesOnceEachAndPressesFromHover) {
    // Set before the button is made, since MakeButton steps a frame and the cursor would be fed in
    // touch mode during it.
    feed->touch = false;
    SpriteButton* b = MakeButton();
    input->MouseMove(At({0.1f, 0, 0}));
    Step();
    // A second move inside the button must not raise another enter event; the check for "EX" below
    // would otherwise read "EEX".
    input->MouseMove(At({0.2f, 0, 0}));
    Step();
    EXPECT_EQ(b->state(), SpriteButton::STATE::OVER);
    EXPECT_TRUE(b->overSprite->enabled());
    EXPECT_EQ(text->topColor, (Color{0, 1, 0, 1}));
    input->MouseMove(At({4, 0, 0}));
    Step();
    Step();
    EXPECT_EQ(events, "EX");
    input->MouseMove(At({0, 0, 0}));
    Step();
    input->MouseDown(At({0, 0, 0}));
    Step();
    // A new enter, then the press. Going from hover to pressed raises no exit event.
    EXPECT_EQ(events, "EXEP");
    EXPECT_EQ(b->state(), SpriteButton::STATE::PRESSED);
}

TEST_F(SpriteButtonTest, DisablingWhilePressedRaisesNoReleaseAndMissingPicturesFallBack) {
    SpriteButton* b = MakeButton();
    input->MouseDown(At({0, 0, 0}));
    Step();
    ASSERT_EQ(b->state(), SpriteButton::STATE::PRESSED);
    // Disabled while still held. The later lift happens on the button, yet must not count as a
    // release, so events stays at "P".
    b->disabled = true;
    Step();
    EXPECT_EQ(b->state(), SpriteButton::STATE::DISABLED);
    // No disabled picture: the normal one shows.
    EXPECT_TRUE(b->normalSprite->enabled());
    EXPECT_FALSE(b->pressedSprite->enabled());
    input->MouseUp(At({0, 0, 0}));
    Step();
    Step();
    EXPECT_EQ(events, "P");
    b->disabled = false;
    Step();
    EXPECT_EQ(b->state(), SpriteButton::STATE::NORMAL);

    // A non-active button shows normally and ignores the cursor.
    b->SetButtonActive(false);
    input->MouseDown(At({0, 0, 0}));
    Step();
    EXPECT_EQ(b->state(), SpriteButton::STATE::NONACTIVE);
    EXPECT_TRUE(b->normalSprite->enabled());
    input->MouseUp(At({0, 0, 0}));
    Step();
    b->SetButtonActive(true);
    input->MouseDown(At({0, 0, 0}));
    Step();
    // Takes effect at once, with no frame stepped, and drops the press without raising a release.
    b->RessetPressed();
    EXPECT_EQ(b->state(), SpriteButton::STATE::NORMAL);
    EXPECT_EQ(events, "PP");
}

TEST_F(SpriteButtonTest, AButtonWithoutItsNormalPictureIsLoggedAndInert) {
    // Must exist before the button starts, or the error would be logged before anything captures
    // it.
    LogCapture log;
    GameObject* go = GameObject::Create("Bare");
    auto* b = go->AddComponent<SpriteButton>();
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Need normalSprite"));
    input->MouseDown(At({0, 0, 0}));
    Step();
    EXPECT_EQ(b->state(), SpriteButton::STATE::NORMAL);
    // With no normal picture to measure, the button has an empty rect, so the press at its own
    // position does not reach it.
    EXPECT_EQ(b->boundRect(), (Rect{}));
}

TEST_F(SpriteButtonTest, TheHiderMovesByItsOffsetEachTimeItIsAsked) {
    GameObject* go = GameObject::Create("Bar");
    go->transform().SetLocalPosition({1, 2, 0});
    auto* h = go->AddComponent<EasyHider>();
    h->hideOffset = {0, -3, 0};
    h->timeToHide = 0.5f;
    h->SetHide(true);
    // The 40 frames have to cover the 0.5 s slide, so a default step must last at least 0.0125 s.
    for (int i = 0; i < 40; ++i)
        Step();
    EXPECT_EQ(go->transform().localPosition(), (Vec3{1, -1, 0}));
    // Asked twice, it moves twice; a second call completes the first move at once.
    h->SetHide(true);
    // The first call's move is finished at once, from y -1 to -4, and the second slides on from
    // there to -7. Starting from a half-done move would end somewhere in between.
    h->SetHide(true);
    for (int i = 0; i < 40; ++i)
        Step();
    EXPECT_EQ(go->transform().localPosition(), (Vec3{1, -7, 0}));
    // Showing takes back a single offset, from -7 to -4. The hider does not remember the original
    // y of 2, so calls to hide and show have to be paired.
    h->SetHide(false);
    for (int i = 0; i < 40; ++i)
        Step();
    EXPECT_EQ(go->transform().localPosition(), (Vec3{1, -4, 0}));
}

} // namespace
} // namespace bd
