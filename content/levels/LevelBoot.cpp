#include "content/levels/LevelBoot.h"


#include "content/Boot.h"
#include "content/levels/LevelScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameManager.h"
#include "foundation/LoadingProgress.h"

namespace bd {

namespace {

struct BootState {
    int levelNum = 0;
    bool over = false;
    bool quitWhenOver = false;
    LevelState::Result result = LevelState::Result::NONE;
};

BootState& S() {
    static BootState state;
    return state;
}

// Waits for the game manager's start-up, then loads the level's scene.
class LevelBootDriver final : public Component {
    BD_TYPE(LevelBootDriver, Component)
public:
    void Update() override {
        GameManager* gm = GameManager::instance.get();
        if (!gm || !gm->isStarted()) return;
        // The game manager's numbering may place the level scenes elsewhere.
        LevelScenes::Register();
        const int index = LevelScenes::SceneIndexOf(S().levelNum);
        // The level's scene loads behind the loading screen when the game manager has one.
        GameObject* screen = Resources::Instantiate(gm->loadingProgress);
        if (LoadingProgress* progress = screen ? screen->GetComponent<LoadingProgress>() : nullptr) {
            World::DontDestroyOnLoad(screen);
            progress->Init(index, "");
        } else if (!SceneManager::LoadSceneAsync(index)) {
            Log::Error("LevelBoot: the scene of level " + std::to_string(S().levelNum) + " cannot be loaded");
            LevelBoot::ReportEnd(S().levelNum, LevelState::Result::NONE);
        }
        World::Destroy(gameObject());
    }
};

} // namespace

bool LevelBoot::StartLevel(int n) {
    const bool quit = S().quitWhenOver;
    S() = BootState{};
    S().levelNum = n;
    S().quitWhenOver = quit;
    LevelScenes::Register();
    if (!LevelScenes::HasLevel(n)) {
        Log::Error("LevelBoot: level " + std::to_string(n) + " has no scene");
        return false;
    }
    if (!GameManager::instance && !Boot::Start()) return false;
    GameObject* driver = GameObject::Create("LevelBoot");
    driver->AddComponent<LevelBootDriver>();
    World::DontDestroyOnLoad(driver);
    return true;
}

void LevelBoot::SetQuitWhenOver(bool quit) {
    S().quitWhenOver = quit;
}

bool LevelBoot::IsOutroOver() {
    return S().over;
}

LevelState::Result LevelBoot::Result() {
    return S().result;
}

std::string LevelBoot::ResultText() {
    return "level " + std::to_string(S().levelNum) + ": " + ResultName(S().result);
}

void LevelBoot::ReportEnd(int levelNum, LevelState::Result result) {
    S().levelNum = levelNum;
    S().result = result;
    S().over = true;
    Log::Info(ResultText());
    if (S().quitWhenOver) Application::Quit();
}

const char* LevelBoot::ResultName(LevelState::Result result) {
    switch (result) {
    case LevelState::Result::NONE:
        return "NONE";
    case LevelState::Result::WIN:
        return "WIN";
    case LevelState::Result::LOOSE:
        return "LOOSE";
    case LevelState::Result::BOTH_DIED:
        return "BOTH_DIED";
    }
    return "NONE";
}

} // namespace bd
