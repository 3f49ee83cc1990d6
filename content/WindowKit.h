#pragma once

#include "content/art/Art.h"
#include "content/art/Painter.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "foundation/JoyMap.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/gui/PriceLoadIndicator.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// The parts the window templates are made of: labels, buttons and icons in the kit's colours, and a
// centred window with the kit's frame.
namespace bd::kit {

// Light text on buttons and dark screens; dark ink on the windows' parchment; warnings.
inline constexpr Color kText{0.96f, 0.94f, 0.88f, 1};
inline constexpr Color kInk{0.3f, 0.18f, 0.08f, 1};
inline constexpr Color kWarning{0.8f, 0.12f, 0.08f, 1};

// A picture registered under `path` once: later calls answer the registered one.
inline TexturePtr RegisteredPicture(const std::string& path, Image img) {
    if (TexturePtr held = Resources::Load<Texture>(path)) return held;
    auto t = std::make_shared<Texture>(path, std::move(img));
    Resources::Register<Texture>(path, t);
    return t;
}

// A w x h picture drawn by `draw` and registered under `path`, drawn only the first time.
inline TexturePtr DrawnPicture(const std::string& path, int w, int h,
                               const std::function<void(Painter&)>& draw) {
    if (TexturePtr held = Resources::Load<Texture>(path)) return held;
    Image img(w, h, 0);
    Painter p(img);
    draw(p);
    return RegisteredPicture(path, std::move(img));
}

// The layer of effects drawn over the GUI, and the camera drawing it: under `parent` (none for a
// camera of its own), in front of the scene, clearing nothing.
inline constexpr uint32_t kOverGuiLayer = 1u << 30;

inline OverGUICamera* EffectsCamera(GameObject* parent, const std::string& name = "OverGUICamera") {
    GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->transform().SetLocalPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->clearFlags = CameraClear::Nothing;
    camera->cullingMask = kOverGuiLayer;
    camera->depth = 50;
    auto* over = go->AddComponent<OverGUICamera>();
    over->overGuiLayer = kOverGuiLayer;
    return over;
}

inline GuiExLabel Label(Rect rect, const std::string& locID, int fontSize,
                        TextAnchor anchor = TextAnchor::MiddleCenter, Color color = kInk) {
    GuiExLabel label;
    label.rect = rect;
    label.locID = locID;
    label.style.fontSize = fontSize;
    label.style.textAnchor = anchor;
    label.style.textColor = color;
    // Light text stands out from the dark screen behind it.
    label.enableShadow = color.r > 0.5f && color.g > 0.5f;
    return label;
}

inline GuiExButton Button(Rect rect, const std::string& locID, int fontSize = 24) {
    GuiExButton button;
    button.buttonRect = rect;
    button.label.rect = Rect(0, 0, rect.width, rect.height);
    button.label.locID = locID;
    button.label.style.fontSize = fontSize;
    button.label.style.textAnchor = TextAnchor::MiddleCenter;
    button.label.style.textColor = kText;
    return button;
}

inline GuiIcon Icon(Rect rect, TexturePtr texture) {
    GuiIcon icon;
    icon.rect = rect;
    icon.texture = std::move(texture);
    return icon;
}

inline GuiIcon Icon(Rect rect, const std::string& name) {
    return Icon(rect, Art::Texture(name));
}

// A centred window of the kit with its frame, header line and close button.
// A child object holding a window's spinner.
inline Ref<PriceLoadIndicator> Spinner(GameObject* parent) {
    GameObject* go = GameObject::Create("PriceLoadIndicator");
    go->transform().SetParent(&parent->transform(), false);
    auto* spinner = go->AddComponent<PriceLoadIndicator>();
    spinner->texture = Art::Texture("Gui/Spinner");
    spinner->textureFront = Art::Texture("Gui/SpinnerFront");
    spinner->speed = 270;
    spinner->needCenterX = true;
    spinner->guiDepth = -120;
    return Ref<PriceLoadIndicator>(spinner);
}

template <class T> T* Window(GameObject* go, Rect size, const std::string& header = {}) {
    T* w = go->AddComponent<T>();
    w->windowRect = size;
    w->tiledFone.tiledTexture = Art::WindowTiled();
    w->headerLocID = header;
    w->headerOffset = RectOffset(0, 0, -18, 0);
    w->closeBtnRect = Rect(-44, -20, 64, 64);
    w->clientAreaOffset = RectOffset(-24, -24, -24, -24);
    w->guiDepth = -100;
    return w;
}

// A gamepad map under the window with the named controls side by side (left to right); the cursor
// starts on `start`. Gives the map's object.
inline GameObject* AddJoyMap(GameObject* go, const char* name, std::initializer_list<const char*> controls,
                             const char* start) {
    GameObject* mapObject = GameObject::Create(name, &go->transform());
    auto* map = mapObject->AddComponent<JoyMap>();
    std::vector<std::string> names(controls.begin(), controls.end());
    for (size_t i = 0; i < names.size(); ++i) {
        ControlEntry entry;
        entry.name = names[i];
        entry.position = GameObject::Create(names[i], &mapObject->transform());
        if (i > 0) entry.left = names[i - 1];
        if (i + 1 < names.size()) entry.right = names[i + 1];
        map->controls.push_back(std::move(entry));
    }
    map->StartState = start;
    return mapObject;
}

} // namespace bd::kit
