/*
 * Brings the program from a bare engine to a loaded root scene in one straight pass. The art and
 * the sounds come first, then the template classes put their builders under names, and only then
 * is the scene loaded, because the game manager that comes with it is itself made from a template.
 * BuildRootScene is not called directly: the scene manager is handed it and runs it for the load.
 */
#include "content/Boot.h"

#include "content/GameManagerTemplate.h"
#include "content/HudTemplates.h"
#include "content/JoyTemplates.h"
#include "content/LevelWindowTemplates.h"
#include "content/MapTemplates.h"
#include "content/NetPlateTemplates.h"
#include "content/OptionsTemplates.h"
#include "content/ResultTemplates.h"
#include "content/ScreenTemplates.h"
#include "content/ShopTemplates.h"
#include "content/ShopWindowTemplates.h"
#include "content/SideScreenTemplates.h"
#include "content/StoryTemplates.h"
#include "content/TutorialTemplates.h"
#include "content/art/Art.h"
#include "content/duel/UpgradesTemplates.h"
#include "content/fx/FxTemplates.h"
#include "content/launchers/LauncherTemplates.h"
#include "content/sound/Sounds.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameManagerSpawner.h"

namespace bd {

namespace {

void BuildRootScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(Vec3{0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->backgroundColor = Color{0.03f, 0.04f, 0.08f, 1};
    cam->AddComponent<AudioListener>();
    GameObject::Create("GameManagerSpawner")->AddComponent<GameManagerSpawner>();
}

} // namespace

bool Boot::Start() {
    Log::Info("Boot: drawing the art");
    Art::Init();
    Log::Info("Boot: making the sounds");
    Sounds::Init();
    FxTemplates::Register();
    LauncherTemplates::Register();
    // Takes in the ball, loading screen and achievement templates as well, which is why they have
    // no line of their own in this list.
    GameManagerTemplate::Register();
    JoyTemplates::Register();
    ScreenTemplates::Register();
    MapTemplates::Register();
    ResultTemplates::Register();
    ShopTemplates::Register();
    OptionsTemplates::Register();
    SideScreenTemplates::Register();
    NetPlateTemplates::Register();
    ShopWindowTemplates::Register();
    LevelWindowTemplates::Register();
    UpgradesTemplates::Register();
    StoryTemplates::Register();
    HudTemplates::Register();
    TutorialTemplates::Register();
    SceneManager::RegisterScene(kRootScene, kRootSceneName, BuildRootScene);
    Log::Info("Boot: loading the root scene");
    // Nothing is rolled back on failure: the art, the sounds and the registrations stay, and the
    // caller learns of it only through the false.
    if (!SceneManager::LoadSceneNow(kRootScene)) {
        Log::Error("Boot: the root scene cannot be loaded");
        return false;
    }
    return true;
}

} // namespace bd
