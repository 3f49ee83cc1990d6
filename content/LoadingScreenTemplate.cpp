/*
 * Registers a template that assembles the loading screen from four pictures, a camera of its own
 * and the component that runs the show. Build places everything under one root far from the play
 * field, and Picture adds each sprite from an atlas that lives only as long as some sprite holds
 * it. Nothing is drawn at registration, which only hands over the Build function.
 */
#include "content/LoadingScreenTemplate.h"

#include "content/TemplateArt.h"
#include "content/art/MadeCache.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "foundation/LoadingProgress.h"

#include <utility>
#include <vector>

namespace bd {

namespace {

constexpr float kPixelsPerUnit = 100;

// Held by the screen's sprites only: freed when the screen goes, read back from the cache for the next.
SpriteAtlasPtr Atlas() {
    // The weak pointer lets the Picture calls of one Build share an atlas: the first sprite keeps
    // it alive for the next ones. Once the last holder is gone, lock() gives null and the atlas is
    // packed again.
    static std::weak_ptr<SpriteAtlas> held;
    if (SpriteAtlasPtr atlas = held.lock()) return atlas;
    const auto pictures = MadeCache::LoadPictures("art/loading", [] {
        return MadeCache::Pictures{
            {"Panel", TemplateArt::DrawLoadingPanel()},
            {"Bar", TemplateArt::DrawLoadingBar()},
            {"Fill", TemplateArt::DrawLoadingFill()},
            {"Frame", TemplateArt::DrawLoadingFrame()},
        };
    });
    SpriteAtlasPtr atlas = SpriteAtlas::Pack("Skin/Loading", pictures, kPixelsPerUnit, false);
    held = atlas;
    return atlas;
}

Sprite* Picture(Transform& parent, const char* name, const char* frame, int order) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(Vec3{0, -2.5f, 0});
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(Atlas(), frame);
    s->sortingOrder = order;
    return s;
}

GameObject* Build() {
    GameObject* root = GameObject::Create("loadingProgress");
    root->transform().SetPosition(Vec3{LoadingScreenTemplate::kPlaceX, LoadingScreenTemplate::kPlaceY, 0});

    GameObject* cam = GameObject::Create("LoadingCamera", &root->transform());
    cam->transform().SetLocalPosition(Vec3{0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->depth = 100;
    // The camera clears nothing and so leaves what was drawn before it in place around the
    // pictures.
    camera->clearFlags = CameraClear::Nothing;
    // Over the full-screen backdrop the screen draws in the GUI.
    camera->drawAfterGUI = true;

    auto* screen = root->AddComponent<LoadingProgress>();
    screen->foneSprite = Picture(root->transform(), "Fone", "Panel", 0);
    Sprite* bar = Picture(root->transform(), "Progress", "Bar", 1);
    auto cutoff = std::make_shared<Material>("AlphaCutoff");
    cutoff->SetFloat("_Cutoff", 1);
    bar->sharedMaterial = cutoff;
    screen->progressSprite = bar;
    // The fill has the same sorting order as the bar, between the panel (0) and the frame (2), and
    // starts disabled.
    Sprite* fill = Picture(root->transform(), "Fill", "Fill", 1);
    fill->SetEnabled(false);
    screen->fillSprite = fill;
    screen->topSprite = Picture(root->transform(), "Top", "Frame", 2);

    screen->fadeOutTime = 1;
    screen->fullShowTime = 0.1f;
    screen->prebufTime = 0.4f;
    screen->prebufK1 = 0.25f;
    screen->postbufTime = 0.5f;
    screen->postbufK1 = 0.85f;
    // Alpha 0 makes the starting colour fully transparent.
    screen->foneColor = Color{1, 1, 1, 0};
    return root;
}

} // namespace

void LoadingScreenTemplate::Register() {
    Resources::RegisterTemplate(kName, Build);
}

} // namespace bd
