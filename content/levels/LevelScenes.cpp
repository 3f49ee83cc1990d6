#include "content/levels/LevelScenes.h"

#include "content/levels/ClassicLevelScene.h"
#include "engine/scene/SceneManager.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"

namespace bd {

namespace {

constexpr int kLastSceneLevel = 1;

int FirstLevelIndex() {
    const GameManager* gm = GameManager::instance.get();
    return gm ? gm->levelsStartIndex() : BuildData().levelsStartIndex;
}

} // namespace

void LevelScenes::Register() {
    ClassicLevelScene::RegisterTemplates();
    const int index = SceneIndexOf(1);
    // Registered again when the game manager's numbering moved the index.
    if (SceneManager::HasScene(index) && SceneManager::NameOf(index) == SceneNameOf(1)) return;
    SceneManager::RegisterScene(index, SceneNameOf(1),
                                [] { ClassicLevelScene::Build(ClassicLevelScene::Level1()); });
}

bool LevelScenes::HasLevel(int levelNum) {
    return levelNum >= 1 && levelNum <= kLastSceneLevel;
}

int LevelScenes::SceneIndexOf(int levelNum) {
    if (!HasLevel(levelNum)) return -1;
    return FirstLevelIndex() + levelNum - 1;
}

std::string LevelScenes::SceneNameOf(int levelNum) {
    return "lv" + std::to_string(levelNum);
}

} // namespace bd
