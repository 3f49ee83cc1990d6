#include "engine/gui/GUIPresenter.h"

#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISystem.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace bd {

namespace {

bool g_installed = false;

// The input of this frame as the GUI wants it: screen pixels, y down.
void FeedInput() {
    GUI::screenSize = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    GUIInput in;
    Vec3 m = Input::mousePosition();
    in.mousePosition = {m.x, static_cast<float>(Screen::height) - m.y};
    for (const InputEvent& e : Input::frameEvents()) {
        switch (e.type) {
        case InputEventType::MouseDown:
            if (e.button >= 0 && e.button < GUIInput::kButtons) in.buttonDown[e.button] = true;
            in.mousePosition = e.position;
            break;
        case InputEventType::MouseUp:
            if (e.button >= 0 && e.button < GUIInput::kButtons) in.buttonUp[e.button] = true;
            in.mousePosition = e.position;
            break;
        case InputEventType::MouseMove:
            in.mousePosition = e.position;
            break;
        case InputEventType::MouseWheel:
            in.scroll += e.delta;
            break;
        case InputEventType::KeyDown:
            in.keys.push_back({static_cast<int>(e.key), 0});
            break;
        case InputEventType::Text:
            in.keys.push_back({0, static_cast<uint32_t>(e.character)});
            break;
        default:
            break;
        }
    }
    for (int b = 0; b < GUIInput::kButtons; ++b)
        in.buttonHeld[b] = Input::GetMouseButton(b);
    GUISystem::SetInput(in);
}

void Present() {
    const DrawList& gui = GUISystem::FrameDrawList();
    DrawList& out = Graphics::GuiList();
    for (const DrawCommand& cmd : gui.commands) {
        if (cmd.indexCount == 0) continue;
        out.SetState(cmd.texture, cmd.clip, cmd.blend);
        // Re-index the command's triangles into the frame list.
        std::vector<DrawVertex> verts;
        std::vector<uint32_t> idx;
        verts.reserve(cmd.indexCount);
        idx.reserve(cmd.indexCount);
        for (uint32_t i = 0; i < cmd.indexCount; ++i) {
            verts.push_back(gui.vertices[gui.indices[cmd.firstIndex + i]]);
            idx.push_back(i);
        }
        out.AddTriangles(verts.data(), verts.size(), idx.data(), idx.size());
    }
    out.labels.insert(out.labels.end(), gui.labels.begin(), gui.labels.end());
}

} // namespace

void GUIPresenter::Install() {
    if (g_installed) return;
    g_installed = true;
    World::Get().AddHook(FramePhase::AfterLateUpdate, FeedInput);
    GUISystem::Install();
    World::Get().AddHook(FramePhase::GUI, Present);
}

} // namespace bd
