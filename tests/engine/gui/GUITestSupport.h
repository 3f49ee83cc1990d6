/*
 * Drives the GUI one frame at a time and turns what it drew into plain values that a test can
 * compare. A function handed to Probe runs inside OnGUI; Frame, Click or Events then pass input to
 * GUISystem::SetInput and step the engine once. Drawn gives the resulting draw list, and Quads
 * unpacks its indexed triangles into rectangles with texture, colour and clip. FixedFont replaces
 * the font backend so that expected text rectangles can be worked out by hand.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/FontBackend.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISystem.h"
#include "engine/gui/GUIText.h"
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd::guitest {

// Every character is half the font size wide and a line is the font size tall, so text sizes are exact.
class FixedFont final : public FontBackend {
public:
    float LineHeight(const FontDesc& f) override { return static_cast<float>(f.size); }
    float MeasureWidth(const FontDesc& f, std::string_view text) override {
        // "Second" at size 20 has 6 characters, so it measures 6 * 20 * 0.5 = 60.
        return static_cast<float>(Chars(text)) * f.size * 0.5f;
    }
    Image Render(const FontDesc& f, std::string_view text) override {
        if (text.empty()) return {};
        // The cast drops a half pixel: one character at size 7 measures 3.5 but gives an image 3
        // wide.
        return Image(static_cast<int>(MeasureWidth(f, text)), f.size, 0xffffffffu);
    }
    static size_t Chars(std::string_view s) {
        size_t n = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "h\xc3\xa9" is three
        // bytes but two characters.
        for (unsigned char c : s)
            n += (c & 0xc0) != 0x80;
        return n;
    }
};

// A component whose OnGUI runs the test's function.
class GUIProbe final : public Component {
    BD_TYPE(GUIProbe, Component)
public:
    std::function<void()> onGUI;
    void OnGUI() override {
        if (onGUI) onGUI();
    }
};

// The function is kept by the component and runs again in later frames, so whatever it captures by
// reference must outlive the last frame stepped.
inline GUIProbe* Probe(const std::string& name, std::function<void()> fn, int depth = 0) {
    auto* p = GameObject::Create(name)->AddComponent<GUIProbe>();
    p->onGUI = std::move(fn);
    p->guiDepth = depth;
    return p;
}

// One drawn quad as the draw list holds it.
struct Quad {
    Rect rect; // screen bounding box
    Vec2 uv0, uv1;
    Color color;
    std::string texture;
    std::optional<Rect> clip;
};

inline std::vector<Quad> Quads(const DrawList& dl) {
    std::vector<Quad> out;
    for (const DrawCommand& c : dl.commands)
        for (uint32_t i = c.firstIndex; i + 6 <= c.firstIndex + c.indexCount; i += 6) {
            const DrawVertex& a = dl.vertices[dl.indices[i]];
            // Index i + 2 is taken as the corner opposite index i, so the two uv values span the
            // quad's texture area.
            const DrawVertex& b = dl.vertices[dl.indices[i + 2]];
            Quad q;
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            // Six indices make two triangles that share an edge; these four positions reach the
            // four distinct corners when the order is 0 1 2, 0 2 3.
            for (uint32_t k : {i, i + 1, i + 2, i + 5}) {
                Vec2 p = dl.vertices[dl.indices[k]].pos;
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
            q.rect = Rect::MinMax(x0, y0, x1, y1);
            q.uv0 = a.uv;
            q.uv1 = b.uv;
            q.color = a.color;
            q.texture = c.texture ? c.texture->name : "";
            q.clip = c.clip;
            out.push_back(q);
        }
    return out;
}

inline TexturePtr SolidTexture(const std::string& name, int w = 4, int h = 4) {
    return std::make_shared<Texture>(name, Image(w, h, 0xffffffffu));
}

// Installs the GUI with the fixed font; each test starts from a fresh world (the test main resets it).
class GUITest : public ::testing::Test {
protected:
    void SetUp() override {
        GUISystem::Install();
        GUIText::SetBackend(std::make_unique<FixedFont>());
        // hotControl is static and would otherwise carry a control still held at the end of one
        // test into the next.
        GUI::hotControl = 0;
    }
    void TearDown() override { GUIText::SetBackend(nullptr); }

    // One frame with the mouse at `pos` and the given button changes.
    static void Frame(Vec2 pos, bool down = false, bool up = false, bool held = false) {
        GUIInput in;
        in.mousePosition = pos;
        in.buttonDown[0] = down;
        in.buttonUp[0] = up;
        in.buttonHeld[0] = held;
        GUISystem::SetInput(in);
        Engine::StepFrame();
    }
    // Press and release arrive in the same frame, so one call completes a click.
    static void Click(Vec2 pos) { Frame(pos, true, true); }
    static Event Ev(EventType type, Vec2 pos, int button = 0) {
        Event e;
        e.type = type;
        e.button = button;
        e.screenMouse = pos;
        return e;
    }
    static Event Key(int keyCode, uint32_t character = 0) {
        // The far-off position is a placeholder that Events overwrites with the mouse position.
        Event e = Ev(EventType::KeyDown, {-100000, -100000});
        e.keyCode = keyCode;
        e.character = character;
        return e;
    }
    // One frame of these events, in order; the mouse ends where the last mouse event was.
    static void Events(std::vector<Event> events, std::optional<Vec2> held = std::nullopt) {
        GUIInput in;
        for (const Event& e : events)
            if (e.isMouse()) in.mousePosition = e.screenMouse;
        // A second pass is needed because a key may come before the last mouse event, whose
        // position it also receives.
        for (Event& e : events)
            if (e.isKey()) e.screenMouse = in.mousePosition;
        in.events = std::move(events);
        if (held) {
            // This comes after the key positions are set, so `held` moves the frame's mouse but
            // not the events.
            in.mousePosition = *held;
            in.buttonHeld[0] = true;
        }
        GUISystem::SetInput(in);
        Engine::StepFrame();
    }
    static const DrawList& Drawn() { return GUI::FrameDrawList(); }
};

inline bool Near(const Rect& a, const Rect& b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.width - b.width) < eps &&
           std::fabs(a.height - b.height) < eps;
}

} // namespace bd::guitest
