#include "content/levels/LevelScenes.h"

#include "content/levels/ClassicLevelScene.h"
#include "content/levels/LevelSource.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/LevelNumbering.h"
#include "level/KobkobLevel.h"
#include "level/LevelBlobLoader.h"

namespace bd {

namespace {

std::shared_ptr<const LevelSource>& FileSource() {
    static std::shared_ptr<const LevelSource> source;
    return source;
}

// The game manager's numbering; before it runs, one from the build data.
const LevelNumbering& Numbering() {
    if (const GameManager* gm = GameManager::instance.get()) return gm->levelNumbering;
    static LevelNumbering fallback;
    fallback.levelsStartIndex = BuildData().levelsStartIndex;
    return fallback;
}

bool IsSceneLevel(int levelNum) {
    return levelNum >= 1 && levelNum <= LevelScenes::kLastSceneLevel;
}

void BuildSource(int levelNum) {
    std::string error;
    if (std::optional<LevelSource> source = LevelSource::ForLevel(levelNum, &error))
        ClassicLevelScene::Build(*source);
    else
        Log::Error("Level " + std::to_string(levelNum) + " cannot be built: " + error);
}

// The empty level scene's index says nothing of its level: the level object carries the number.
void BuildEmptyLevel() {
    KobkobLevel* level = nullptr;
    int num = LevelBlobLoader::GetCurLevelBlobNum();
    if (const std::shared_ptr<const LevelSource>& file = FileSource()) {
        level = ClassicLevelScene::Build(*file);
        num = file->levelNum;
    } else if (num > 0) {
        std::string error;
        if (std::optional<LevelSource> source = LevelSource::ForLevel(num, &error))
            level = ClassicLevelScene::Build(*source);
        else
            Log::Error("Level " + std::to_string(num) + " cannot be built: " + error);
    } else {
        level = ClassicLevelScene::BuildEmpty(0);
    }
    if (level && num > 0) level->overrideLevelNum = num;
}

} // namespace

void LevelScenes::Register() {
    ClassicLevelScene::RegisterTemplates();
    if (!SceneManager::HasScene(kEmptyLevelSceneIndex))
        SceneManager::RegisterScene(kEmptyLevelSceneIndex, kEmptyLevelScene, BuildEmptyLevel);
    const int first = SceneIndexOf(1);
    // Registered again when the game manager's numbering moved the index.
    if (SceneManager::HasScene(first) && SceneManager::NameOf(first) == SceneNameOf(1)) return;
    for (int n = 1; n <= kLastSceneLevel; ++n)
        SceneManager::RegisterScene(SceneIndexOf(n), SceneNameOf(n), [n] { BuildSource(n); });
}

bool LevelScenes::HasLevel(int levelNum) {
    if (IsSceneLevel(levelNum))
        return Resources::LoadBytes(LevelBlobLoader::GetBuildInLevelPath(levelNum)).has_value();
    return levelNum >= LevelBlobLoader::kFirstBlobLevel &&
           LevelBlobLoader::PrepareLevelBlob(levelNum) != nullptr;
}

int LevelScenes::SceneIndexOf(int levelNum) {
    if (IsSceneLevel(levelNum)) return Numbering().GetLevelIndexToLoad(levelNum);
    return levelNum >= LevelBlobLoader::kFirstBlobLevel ? kEmptyLevelSceneIndex : -1;
}

std::string LevelScenes::SceneNameOf(int levelNum) {
    return IsSceneLevel(levelNum) ? "lv" + std::to_string(levelNum) : kEmptyLevelScene;
}

void LevelScenes::SetFileSource(std::shared_ptr<const LevelSource> source) {
    FileSource() = std::move(source);
}

} // namespace bd
