#include "content/debug/DebugScenes.h"

#include "content/art/Art.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "foundation/DebugKeys.h"
#include "foundation/DrawLevelRange.h"
#include "foundation/FPS.h"
#include "foundation/InputLag.h"
#include "foundation/ObjectOff.h"

#include <memory>

namespace bd {

namespace {

GameObject* MakeSprite(const char* name, const SpriteAtlasPtr& atlas, const std::string& frame, Vec3 pos,
                       float scale, int order) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(pos);
    go->transform().SetLocalScale({scale, scale, 1});
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(atlas, frame);
    s->sortingOrder = order;
    return go;
}

} // namespace

void DebugScenes::Register() {
    const auto& names = Names();
    const SceneManager::Builder builders[] = {BuildOverlay, BuildGui, BuildMotion};
    for (size_t i = 0; i < names.size(); ++i) {
        const int index = kFirstSceneIndex + static_cast<int>(i);
        if (!SceneManager::HasScene(index)) SceneManager::RegisterScene(index, names[i], builders[i]);
    }
}

const std::vector<std::string>& DebugScenes::Names() {
    static const std::vector<std::string> names{"DebugOverlay", "DebugGui", "DebugMotion"};
    return names;
}

GameObject* DebugScenes::BuildField() {
    Art::Init();
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 6;
    cam->backgroundColor = Color{0.08f, 0.1f, 0.14f, 1};

    GameObject* field = GameObject::Create("Field");
    auto quad = std::make_shared<Mesh>();
    quad->name = "Field";
    quad->vertices = {{-8, -6, 0}, {8, -6, 0}, {8, 6, 0}, {-8, 6, 0}};
    quad->uv = {{0, 3}, {4, 3}, {4, 0}, {0, 0}};
    quad->triangles = {0, 1, 2, 0, 2, 3};
    field->AddComponent<MeshFilter>()->sharedMesh = quad;
    auto* fr = field->AddComponent<MeshRenderer>();
    fr->sharedMaterial = std::make_shared<Material>("Unlit/Texture");
    fr->sharedMaterial->SetMainTexture(Art::Texture("Field/Background"));
    field->AddComponent<DrawLevelRange>();

    GameObject* launcher = MakeSprite("Launcher", Art::Launchers(), "Player", {0, -4.6f, 0}, 1.2f, 4);
    launcher->tag = "Player";
    return launcher;
}

void DebugScenes::BuildOverlay() {
    GameObject* launcher = BuildField();

    GameObject* fps = GameObject::Create("FPS");
    fps->AddComponent<FPS>();
    fps->AddComponent<DebugKeys>();

    // The input-lag test lights a star, then a coin.
    auto icons = Art::Icons();
    GameObject* first = MakeSprite("First", icons, "Star", {-2, 1, 0}, 1.5f, 5);
    GameObject* second = MakeSprite("Second", icons, "Coin", {2, 1, 0}, 1.5f, 5);
    first->SetActive(false);
    second->SetActive(false);
    auto* lag = GameObject::Create("InputLag")->AddComponent<InputLag>();
    lag->First = first;
    lag->Second = second;

    // The arrow keys scale the launcher; with pad 1's button 3 held they move it.
    auto* off = launcher->AddComponent<ObjectOff>();
    off->KeyCODE1 = KeyCode::UpArrow;
    off->KeyCODE2 = KeyCode::RightArrow;
    off->KeyCODE3 = KeyCode::DownArrow;
    off->KeyCODE4 = KeyCode::LeftArrow;
    off->posConsole = Rect{10, 700, 400, 50};
}

void DebugScenes::BuildGui() {
    BuildField();
}

void DebugScenes::BuildMotion() {
    BuildField();
}

} // namespace bd
