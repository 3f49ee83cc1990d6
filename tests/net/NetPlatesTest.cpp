// The avatar and rating plates of the multiplayer windows, made from their templates in the booted game
// and drawn by an owner's drawing pass into the recording device.
#include "content/NetPlateTemplates.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "net/Avatars.h"
#include "net/NetAvatarWindow.h"
#include "net/RatingWindow.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/OffscreenDevice.h"
#include "tests/support/RecordedScreen.h"
#include "tests/support/TextBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;

// The owner's drawing pass: draws both plates each frame.
class PlateOwner final : public Component {
    BD_TYPE(PlateOwner, Component)

public:
    // The plates have no drawing pass of their own and appear only when an owner calls `Draw`.
    // Either reference may be empty, which the picture test uses to draw one plate alone.
    void OnGUI() override {
        if (NetAvatarWindow* a = avatar.get()) a->Draw();
        if (RatingWindow* r = rating.get()) r->Draw();
    }
    Ref<NetAvatarWindow> avatar;
    Ref<RatingWindow> rating;
};

// Holds both plates, built from their templates but not initialised: each test sets the values it
// needs and then calls `Init` itself.
class NetPlates : public ::testing::Test {
protected:
    // Keeps the pointer to the new device. It must be taken again whenever the device is replaced,
    // as the measuring methods read the recorded frame through it.
    void UseRecording() { device = test::UseRecordingDevice(); }
    void SetUp() override {
        UseRecording();
        test::UseGameGui();
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        // Away from the splash screens: a screen of its own.
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        GameObject* owner = GameObject::Create("Plate owner");
        holder = owner->AddComponent<PlateOwner>();
        GameObject* a = Resources::Instantiate(NetPlateTemplates::kAvatarPlate);
        GameObject* r = Resources::Instantiate(NetPlateTemplates::kRatingPlate);
        // Checked before use, since the lines after it read the components from both objects.
        ASSERT_TRUE(a && r);
        a->transform().SetParent(&owner->transform());
        r->transform().SetParent(&owner->transform());
        avatar = a->GetComponent<NetAvatarWindow>();
        rating = r->GetComponent<RatingWindow>();
        ASSERT_TRUE(avatar && rating);
        holder->avatar = avatar;
        holder->rating = rating;
        // The two positions keep the plates apart, so that each can be drawn and captured at its
        // own place.
        avatar->pos = Vec2{40, 40};
        avatar->gamerName = "Ann";
        avatar->set_icon(Avatars::Default().GetAvatar(0));
        rating->pos = Vec2{200, 60};
    }
    void TearDown() override {
        if (States::root.IsInStack(&screen)) States::root.ChangeState(&screen);
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }
    // The width of the quad drawn with `texture` in the next frame; none when it was not drawn.
    std::optional<float> DrawnWidth(const TexturePtr& texture) {
        // Steps a frame first, so changes made just before the call are included. `Width` and
        // `Tint` only read the frame already recorded.
        Engine::StepFrame(kFrame);
        return Width(texture);
    }
    // The tint of the quad drawn with `texture` in the last frame.
    std::optional<Color> Tint(const TexturePtr& texture) const {
        // Takes the colour of the first corner of the first matching quad, and none when the
        // texture was not drawn.
        for (const DrawList& list : device->lastFrame().lists)
            for (const DrawCommand& cmd : list.commands)
                if (cmd.texture == texture && cmd.indexCount > 0)
                    return list.vertices[list.indices[cmd.firstIndex]].color;
        return std::nullopt;
    }
    std::optional<float> Width(const TexturePtr& texture) const {
        for (const DrawList& list : device->lastFrame().lists)
            for (const DrawCommand& cmd : list.commands) {
                // A command without indices draws nothing. Measuring it would leave the starting
                // limits untouched and give a width of -2e9.
                if (cmd.texture != texture || cmd.indexCount == 0) continue;
                // Starts from limits beyond any screen position, so the first corner replaces
                // both. Corners at 40 and 130 give a width of 90.
                float lo = 1e9f, hi = -1e9f;
                for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
                    const float x = list.vertices[list.indices[i]].pos.x;
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
                return hi - lo;
            }
        return std::nullopt;
    }
    std::vector<std::string> Texts() {
        // Like `DrawnWidth`, this draws a new frame before collecting its texts.
        Engine::StepFrame(kFrame);
        std::vector<std::string> out;
        for (const DrawList::TextBox& b : test::TextBoxes(device->lastFrame()))
            out.push_back(b.text);
        return out;
    }

    GameRun run;
    GameState screen{"Screen"};
    RecordingRenderDevice* device = nullptr;
    PlateOwner* holder = nullptr;
    NetAvatarWindow* avatar = nullptr;
    RatingWindow* rating = nullptr;
};

TEST_F(NetPlates, APlateNeverInitialisedDrawsNothing) {
    // These checks ask whether the optional holds a value, not how large the width is.
    EXPECT_FALSE(DrawnWidth(avatar->ramka));
    EXPECT_FALSE(DrawnWidth(rating->fone));
    avatar->Init();
    rating->Init();
    EXPECT_TRUE(DrawnWidth(avatar->ramka));
    EXPECT_TRUE(Width(rating->progressFront));
    EXPECT_EQ(Tint(avatar->fone)->r, 1) << "a built-in avatar's background in the owner's colour";
    // A social photo gets a black backing; the picture itself takes the hover tint.
    avatar->fbAvatar = true;
    avatar->mouseOver = true;
    avatar->overColor = Color{0.5f, 0.5f, 0.5f, 1};
    // Called for the frame it steps, so that the new tints are recorded; the width is not needed.
    DrawnWidth(avatar->fone);
    EXPECT_EQ(Tint(avatar->fone)->r, 0);
    EXPECT_NEAR(Tint(avatar->ramka)->r, 0.5f, 0.01f);
    EXPECT_EQ(Tint(rating->fone)->r, 1) << "the colour is reset after the plate";
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ann"), texts.end());
    // Only the name goes. The same frame without "Ann" shows that the earlier match came from this
    // plate's label.
    avatar->showName = false;
    const std::vector<std::string> without = Texts();
    EXPECT_EQ(std::find(without.begin(), without.end(), "Ann"), without.end());
}

TEST_F(NetPlates, TheBarFillFollowsTheScoreFromItsRatingTowardsTheNext) {
    // Rating 2 covers the scores from 100 to 210. A score of 100 is its very start, so the
    // fraction is (100 - 100) / 110 = 0.
    rating->rating = 2;
    rating->score = 100;
    rating->Init();
    EXPECT_EQ(rating->ratingStr, "2");
    EXPECT_EQ(rating->score1, 100);
    EXPECT_EQ(rating->score2, 210);
    EXPECT_FLOAT_EQ(rating->scorePercent, 0);
    EXPECT_FALSE(DrawnWidth(rating->progress)) << "at the rating's own smallest score";
    // The front's width is the measure for the fills below. The next check confirms that it is
    // drawn unscaled.
    const float bar = *DrawnWidth(rating->progressFront);
    ASSERT_FLOAT_EQ(bar, rating->progressRect.width) << "drawn at its own scale";
    // 0.07 of the way draws no fill; 0.08 a fill of 0.08 of the bar less 20.
    rating->scorePercent = 0.07f;
    EXPECT_FALSE(DrawnWidth(rating->progress));
    rating->scorePercent = 0.08f;
    const std::optional<float> fill = DrawnWidth(rating->progress);
    ASSERT_TRUE(fill);
    EXPECT_NEAR(*fill, 0.08f * bar - 20, 0.01f);
    // Past the next rating's score the fraction goes above 1, unclamped.
    rating->UpdateScore(320);
    EXPECT_FLOAT_EQ(rating->scorePercent, 2);
    EXPECT_NEAR(*DrawnWidth(rating->progress), 2 * bar - 20, 0.01f);
    EXPECT_EQ(rating->rating, 2) << "a score leaves the rating";
    // A rating of 0 has nothing to fill.
    rating->UpdateRating(0);
    EXPECT_EQ(rating->ratingStr, "0");
    EXPECT_FLOAT_EQ(rating->scorePercent, 0);
    EXPECT_FALSE(DrawnWidth(rating->progress));
}

TEST_F(NetPlates, APulseStartedDuringAPulseRestartsFromScaleOneOnRealTime) {
    rating->Init();
    rating->ShowPulseFX();
    // Half a period into the pulse the scale is clearly above 1, which makes the restart visible.
    GameRun::Run(rating->pulsePeriod / 2);
    EXPECT_GT(rating->foneScale, 1.01f);
    // Stands for a sideways movement under way. The restart has to clear the offset as well as the
    // scale.
    rating->foneXOffset = 5;
    rating->ShowPulseFX();
    // Read without a frame in between: the reset happens inside `ShowPulseFX` itself.
    EXPECT_FLOAT_EQ(rating->foneScale, 1);
    EXPECT_FLOAT_EQ(rating->foneXOffset, 0);
    // A paused game does not stop it.
    const float timeScale = Time::timeScale;
    Time::timeScale = 0;
    GameRun::Run(rating->pulsePeriod / 2);
    EXPECT_GT(rating->foneScale, 1.01f);
    // Runs the full length of all loops from a point already half a period in, with 0.2 seconds to
    // spare, so the tween must be over.
    GameRun::Run(rating->pulsePeriod * rating->pulseCount + 0.2f);
    Time::timeScale = timeScale;
    EXPECT_NEAR(rating->foneScale, 1, 0.01f) << "two loops, out and back";
    EXPECT_FALSE(Tweens::IsTweening(rating));
}

// With BD_SCREENSHOT_DIR set, each plate is drawn offscreen and written as Net-AvatarPlate.png and
// Net-RatingPlate.png.
TEST_F(NetPlates, ThePlatesPicturesAreWritten) {
    const char* dir = std::getenv("BD_SCREENSHOT_DIR");
    // Without the folder the test passes and draws nothing.
    if (!dir) return;
    avatar->Init();
    rating->rating = 3;
    rating->score = 280;
    rating->Init();
    for (const char* name : {NetPlateTemplates::kAvatarPlate, NetPlateTemplates::kRatingPlate}) {
        const bool isAvatar = std::string(name) == NetPlateTemplates::kAvatarPlate;
        // One reference is left empty, so each picture holds a single plate.
        holder->avatar = isAvatar ? Ref<NetAvatarWindow>(avatar) : Ref<NetAvatarWindow>();
        holder->rating = isAvatar ? Ref<RatingWindow>() : Ref<RatingWindow>(rating);
        // Replaces the recording device, so `device` is not to be read until `UseRecording` has
        // run again at the end of the loop.
        ASSERT_TRUE(test::UseOffscreenDevice(1024, 768));
        Engine::StepFrame(kFrame);
        // The capture is requested before the step whose frame it takes, and collected after it.
        Graphics::RequestCapture();
        Graphics::device()->SyncScreen();
        Engine::StepFrame(kFrame);
        auto shot = Graphics::TakeCapture();
        ASSERT_TRUE(shot);
        const Vec2 at = isAvatar ? avatar->pos : rating->pos;
        // Counts the different colours in the 90 by 60 pixels from the plate's corner. An empty
        // area has a single colour, so more than 8 means that the plate was really drawn.
        std::set<uint32_t> colours;
        for (int y = static_cast<int>(at.y); y < at.y + 60; ++y)
            for (int x = static_cast<int>(at.x); x < at.x + 90; ++x)
                colours.insert(shot->at(x, y));
        EXPECT_GT(colours.size(), 8u) << name;
        std::string file = name;
        // The template name holds a slash, which would otherwise be read as a folder in the path.
        std::replace(file.begin(), file.end(), '/', '-');
        EXPECT_TRUE(SavePng(*shot, std::string(dir) + "/" + file + ".png"));
        UseRecording();
    }
}

} // namespace
} // namespace bd
