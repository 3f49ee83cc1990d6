#include "GUITestSupport.h"

#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "tests/support/OffscreenDevice.h"

#include <map>
#include <set>

namespace bd {
namespace {

// A small window drawn through the real font and the offscreen SDL renderer: a framed box, a
// header label and a button that the mouse clicks through the input module.
class PictureWindow final : public Component {
    BD_TYPE(PictureWindow, Component)
public:
    std::shared_ptr<GUISkin> skin = std::make_shared<GUISkin>();
    int clicks = 0;

    PictureWindow() {
        auto frame = std::make_shared<Texture>("frame", Image(8, 8, Image::Pack({0.2f, 0.3f, 0.8f, 1})));
        GUIStyle& box = skin->AddStyle(GUIStyle("Frame"));
        box.normal.background = frame;
        GUIStyle& label = skin->AddStyle(GUIStyle("Header"));
        label.fontSize = 28;
        label.normal.textColor = Color::White();
        label.alignment = TextAnchor::MiddleCenter;
        GUIStyle& button = skin->AddStyle(GUIStyle("Button"));
        button.normal.background =
            std::make_shared<Texture>("btn", Image(8, 8, Image::Pack({0.9f, 0.6f, 0.1f, 1})));
        button.normal.textColor = Color::Black();
        button.fontSize = 16;
        button.alignment = TextAnchor::MiddleCenter;
    }
    void OnGUI() override {
        GUI::Box({40, 30, 240, 180}, "", skin->GetStyle("Frame"));
        GUI::Label({40, 40, 240, 50}, "Options", skin->GetStyle("Header"));
        if (GUI::Button({100, 140, 120, 40}, "Play", skin->GetStyle("Button"))) ++clicks;
    }
};

// A settings window of the default skin: a name field, a note area and a scrolled list of 30 rows
// wider than the view, so both bars show.
class EditorWindow final : public Component {
    BD_TYPE(EditorWindow, Component)
public:
    Rect rect{20, 20, 440, 300};
    std::string name = "Player";
    std::string note = "A few words that wrap inside the area.";
    Vec2 scroll{0, 40};

    void OnGUI() override {
        rect = GUI::Window(
            7, rect,
            [this](int) {
                GUI::Label({10, 24, 60, 22}, "Name");
                name = GUI::TextField({70, 24, 160, 22}, name, 16);
                note = GUI::TextArea({10, 54, 220, 80}, note, 200);
                scroll = GUI::BeginScrollView({240, 24, 190, 266}, scroll, {0, 0, 230, 30 * 24});
                for (int i = 0; i < 30; ++i)
                    GUI::Button({0, i * 24.0f, 230, 22}, "Row " + std::to_string(i + 1));
                GUI::EndScrollView();
                GUI::DragWindow({0, 0, rect.width, 20});
            },
            "Settings");
    }
};

uint32_t At(const Image& img, int x, int y) {
    return img.at(x, y);
}

TEST(GUIPicture, SmallWindowIsDrawnOffscreenAndTakesAClick) {
    ASSERT_TRUE(test::UseOffscreenDevice(320, 240));
    Graphics::clearColor = Color::Black();
    auto input = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* rec = input.get();
    Input::SetBackend(std::move(input));
    GUIPresenter::Install();
    GUIText::SetBackend(MakeSdlFontBackend());
    auto* w = GameObject::Create("Gui_Picture")->AddComponent<PictureWindow>();

    Engine::StepFrame();
    Graphics::RequestCapture();
    Engine::StepFrame();
    auto shot = Graphics::TakeCapture();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 320);
    // Outside the window: the clear colour; inside the frame: its blue; the button: orange.
    EXPECT_EQ(Image::Unpack(At(*shot, 5, 5)).b, 0.0f);
    Color frame = Image::Unpack(At(*shot, 50, 120));
    EXPECT_GT(frame.b, 0.7f);
    EXPECT_LT(frame.r, 0.3f);
    Color button = Image::Unpack(At(*shot, 105, 145));
    EXPECT_GT(button.r, 0.8f);
    // The header's text: light pixels inside the header row, which is otherwise plain blue.
    int light = 0;
    for (int y = 40; y < 90; ++y)
        for (int x = 40; x < 280; ++x)
            if (Image::Unpack(At(*shot, x, y)).r > 0.8f) ++light;
    EXPECT_GT(light, 50);
    std::set<uint32_t> colours(shot->pixels.begin(), shot->pixels.end());
    EXPECT_GT(colours.size(), 8u);

    rec->MouseMove({160, 160});
    rec->MouseDown({160, 160});
    Engine::StepFrame();
    rec->MouseUp({160, 160});
    Engine::StepFrame();
    EXPECT_EQ(w->clicks, 1);

    GUIText::SetBackend(nullptr);
    Input::SetBackend(nullptr);
    Graphics::SetDevice(nullptr);
    Screen::Reset();
}

TEST(GUIPicture, WindowWithFieldsAndAScrolledListIsDrawnOffscreen) {
    ASSERT_TRUE(test::UseOffscreenDevice(480, 340));
    Graphics::clearColor = Color::Black();
    auto input = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* rec = input.get();
    Input::SetBackend(std::move(input));
    GUIPresenter::Install();
    GUIText::SetBackend(MakeSdlFontBackend());
    auto* w = GameObject::Create("Gui_Editor")->AddComponent<EditorWindow>();
    // Focus the name field so its caret shows.
    rec->MouseDown({200, 55});
    rec->MouseUp({200, 55});
    Engine::StepFrame();
    Graphics::RequestCapture();
    Engine::StepFrame();
    auto shot = Graphics::TakeCapture();
    ASSERT_TRUE(shot);
    SavePng(*shot, ::testing::TempDir() + "gui_editor_window.png");
    EXPECT_TRUE(GUISystem::WantsText());
    // Outside the window: black; the window's panel: its dark blue-grey.
    EXPECT_EQ(Image::Unpack(At(*shot, 5, 5)).r, 0.0f);
    Color panel = Image::Unpack(At(*shot, 30, 200));
    EXPECT_GT(panel.b, 0.15f);
    EXPECT_LT(panel.b, 0.3f);
    // Light text in the field and on the list's rows; the bars' tracks along the view's edges.
    auto lightIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += Image::Unpack(At(*shot, x, y)).r > 0.7f;
        return n;
    };
    EXPECT_GT(lightIn(94, 46, 250, 66), 20);   // "Player"
    EXPECT_GT(lightIn(34, 78, 250, 150), 50);  // the note, wrapped
    EXPECT_GT(lightIn(262, 46, 440, 300), 50); // the rows
    Color vbar = Image::Unpack(At(*shot, 444, 150));
    Color hbar = Image::Unpack(At(*shot, 320, 324));
    EXPECT_LT(vbar.r, 0.2f);
    EXPECT_LT(hbar.r, 0.2f);
    // The rows scrolled out of the view are not drawn above it.
    EXPECT_EQ(lightIn(262, 40, 440, 44), 0);
    EXPECT_EQ(w->rect.x, 20);

    GUIText::SetBackend(nullptr);
    Input::SetBackend(nullptr);
    Graphics::SetDevice(nullptr);
    Screen::Reset();
}

} // namespace
} // namespace bd
