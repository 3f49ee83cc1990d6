#include "content/MapTemplates.h"

#include "content/OptionsTemplates.h"
#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "map/Gui_AskToLike.h"
#include "map/Gui_SelectLevel.h"
#include "map/Gui_ShareWindow.h"

#include <string>

namespace bd {

namespace {

using namespace kit;

// The gold of the stars.
constexpr Color kStars{1.0f, 0.82f, 0.2f, 1};

// The look an info window shares: its text lines and the button at the bottom.
template <class T> T* InfoWindow(GameObject* go, Rect size, const std::string& buttonKey) {
    T* w = Window<T>(go, size);
    w->labelStyle.fontSize = 26;
    w->labelStyle.textColor = kInk;
    w->labelStyle.textAnchor = TextAnchor::MiddleCenter;
    const float inner = size.width - 48;
    w->label1Rect = Rect(0, 10, inner, 90);
    w->label2Rect = Rect(0, 110, inner, 90);
    w->buttonButLocId = buttonKey;
    w->buttonRect = Rect((inner - 220) * 0.5f, size.height - 48 - 84, 220, 64);
    return w;
}

GameObject* ShareWindow() {
    GameObject* go = GameObject::Create("Gui_ShareWindow");
    auto* w = InfoWindow<Gui_ShareWindow>(go, Rect(0, 0, 620, 380), "DIALOG_OK");
    w->headerLocID = "SHARE_HEADER";
    w->textLabel = Label(Rect(0, 10, 572, 180), "", 24);
    return go;
}

GameObject* AskToLike() {
    GameObject* go = GameObject::Create(Gui_AskToLike::kTemplate);
    auto* w = Window<Gui_AskToLike>(go, Rect(0, 0, 700, 360), "ASK_LIKE_HEADER");
    w->messageLabel = Label(Rect(0, 10, 652, 140), "ASK_LIKE_TEXT", 26);
    w->btnYes = Button(Rect(6, 190, 200, 64), "ASK_LIKE_YES");
    w->btnLater = Button(Rect(226, 190, 200, 64), "ASK_LIKE_LATER");
    w->btnNever = Button(Rect(446, 190, 200, 64), "ASK_LIKE_NEVER");
    return go;
}

// --- Scenes

void BuildMap(const char* scene) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(Vec3{0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color{0.06f, 0.16f, 0.2f, 1};
    cam->AddComponent<AudioListener>();

    GameObject* go = GameObject::Create("SelectLevel");
    auto* map = go->AddComponent<Gui_SelectLevel>();
    map->mapScene = scene;
    map->notExistLevelTemplate = "Gui_GameEndInfo";
    map->windowRect = Rect(0, 0, 1024, 768);
    map->windowStyle.clear();
    map->needCloseBtn = false;
    map->disableShowSlide = true;
    map->closeOutsideWindowClick = false;
    map->backFoneColor = Color{0, 0, 0, 0};
    map->titleLabel = Label(Rect(0, 24, 1024, 72), "MAP_TITLE", 44, TextAnchor::MiddleCenter, kText);
    map->levelButton = Button(Rect(0, 0, 76, 74), "", 26);
    map->levelButton.label.rect = Rect(0, 4, 76, 44);
    map->starsLabel = Label(Rect(0, 44, 76, 26), "", 19, TextAnchor::MiddleCenter, kStars);
    map->btnBack = Button(Rect(40, 680, 200, 64), "MAP_BACK");
    map->mapButton = Button(Rect(784, 680, 200, 64), "MAP_NEXT");
    OptionsTemplates::AddCallButton(OPTIONS_MODE::SELECTLEVEL);
}

} // namespace

void MapTemplates::Register() {
    auto add = [](const char* name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add("Gui_ShareWindow", ShareWindow);
    add(Gui_AskToLike::kTemplate, AskToLike);
    if (!SceneManager::HasScene(kFirstMapScene))
        SceneManager::RegisterScene(kFirstMapScene, "SelectLevel", [] { BuildMap("SelectLevel"); });
    if (!SceneManager::HasScene(kSecondMapScene))
        SceneManager::RegisterScene(kSecondMapScene, "SelectLevel2", [] { BuildMap("SelectLevel2"); });
}

} // namespace bd
