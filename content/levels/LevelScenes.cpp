#include "content/levels/LevelScenes.h"

#include "content/duel/NetDuelExtras.h"
#include "content/levels/ClassicLevelScene.h"
#include "content/levels/GroundTemplates.h"
#include "content/levels/LevelSource.h"
#include "content/levels/SpecialLevelScene.h"
#include "content/levels/SpecialLevelSource.h"
#include "duel/DuelComponent.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/LevelNumbering.h"
#include "level/KobkobLevel.h"
#include "level/LevelBlobLoader.h"
#include "screens/states/States.h"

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

std::shared_ptr<const SpecialLevelSource>& SpecialFileSource() {
    static std::shared_ptr<const SpecialLevelSource> source;
    return source;
}

// A level file started from the command line stands in for its own level number only: a replay
// plays it again, another level plays the game's own.
const LevelSource* FileSourceFor(int levelNum) {
    const LevelSource* file = FileSource().get();
    return file && file->levelNum == levelNum ? file : nullptr;
}

const SpecialLevelSource* SpecialFileSourceFor(int levelNum) {
    const SpecialLevelSource* file = SpecialFileSource().get();
    return file && file->levelNum == levelNum ? file : nullptr;
}

constexpr int kSpecialLevels[] = {135, 152, 165, 177};

// A special level whose source is built in.
bool IsBuiltSpecialLevel(int levelNum) {
    return SpecialLevelSource::IsSpecialLevel(levelNum) &&
           Resources::LoadBytes(SpecialLevelSource::ResourceOf(levelNum)).has_value();
}

int SpecialSceneIndexOf(int levelNum) {
    return Numbering().GetLevelIndexToLoad(levelNum);
}

void BuildSpecial(int levelNum) {
    if (const SpecialLevelSource* file = SpecialFileSourceFor(levelNum)) {
        SpecialLevelScene::Build(*file);
        return;
    }
    std::string error;
    if (std::optional<SpecialLevelSource> source = SpecialLevelSource::ForLevel(levelNum, &error))
        SpecialLevelScene::Build(*source);
    else
        Log::Error("Level " + std::to_string(levelNum) + " cannot be built: " + error);
}

// The special levels at their own scene indices.
void RegisterSpecialScenes() {
    for (int n : kSpecialLevels) {
        const int index = SpecialSceneIndexOf(n);
        if (IsBuiltSpecialLevel(n) && !SceneManager::HasScene(index))
            SceneManager::RegisterScene(index, LevelScenes::SceneNameOf(n), [n] { BuildSpecial(n); });
    }
}

bool IsSceneLevel(int levelNum) {
    return levelNum >= 1 && levelNum <= LevelScenes::kLastSceneLevel;
}

// The level's source decoded in one step, its scene built in the next.
std::vector<SceneManager::Step> SourceSteps(int levelNum) {
    auto source = std::make_shared<std::optional<LevelSource>>();
    return {[levelNum, source] {
                if (const LevelSource* file = FileSourceFor(levelNum)) {
                    *source = *file;
                    return;
                }
                std::string error;
                *source = LevelSource::ForLevel(levelNum, &error);
                if (!*source) Log::Error("Level " + std::to_string(levelNum) + " cannot be built: " + error);
            },
            [source] {
                if (*source) ClassicLevelScene::Build(**source);
            }};
}

// The art of level `levelNum`'s scene, made ahead of its build; a level that cannot be read is
// logged by its build.
void PrepareLevel(int levelNum) {
    if (const LevelSource* file = FileSourceFor(levelNum)) {
        ClassicLevelScene::Prefetch(*file);
        return;
    }
    std::string error;
    if (std::optional<LevelSource> source = LevelSource::ForLevel(levelNum, &error))
        ClassicLevelScene::Prefetch(*source);
}

// The empty level scene's index says nothing of its level: the level object carries the number.
void BuildEmptyLevel() {
    const int wanted = States::play_level.loadLevelNum;
    if (const SpecialLevelSource* special = SpecialFileSourceFor(wanted)) {
        SpecialLevelScene::Build(*special);
        return;
    }
    KobkobLevel* level = nullptr;
    int num = LevelBlobLoader::GetCurLevelBlobNum();
    if (const LevelSource* file = FileSourceFor(wanted)) {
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

// The art of the level BuildEmptyLevel will build.
void PrepareEmptyLevel() {
    const int wanted = States::play_level.loadLevelNum;
    if (SpecialFileSourceFor(wanted)) return;
    if (const LevelSource* file = FileSourceFor(wanted)) {
        ClassicLevelScene::Prefetch(*file);
        return;
    }
    const int num = LevelBlobLoader::GetCurLevelBlobNum();
    std::string error;
    if (num > 0)
        if (std::optional<LevelSource> source = LevelSource::ForLevel(num, &error))
            ClassicLevelScene::Prefetch(*source);
}

// A scene of one build step that is prepared as an empty level.
void RegisterEmptyLevelScene(int index, const char* name, void (*build)()) {
    SceneManager::RegisterSteppedScene(
        index, name, [build] { return std::vector<SceneManager::Step>{build}; }, PrepareEmptyLevel);
}

// The network duel's level: the blob level, and on a duel the turn timers and the chat.
void BuildEmptyNetLevel() {
    BuildEmptyLevel();
    if (World::FindObjectOfType<DuelComponent>(true)) NetDuelExtras::AddToScene();
}

} // namespace

void LevelScenes::Register() {
    ClassicLevelScene::RegisterTemplates();
    GroundTemplates::Register();
    if (!SceneManager::HasScene(kEmptyLevelSceneIndex))
        RegisterEmptyLevelScene(kEmptyLevelSceneIndex, kEmptyLevelScene, BuildEmptyLevel);
    if (!SceneManager::HasScene(kEmptyNetLevelSceneIndex))
        RegisterEmptyLevelScene(kEmptyNetLevelSceneIndex, kEmptyNetLevelScene, BuildEmptyNetLevel);
    RegisterSpecialScenes();
    // A level's scene is registered again when its index holds another scene: the game manager's
    // numbering moved the indexes, or another scene took that index.
    for (int n = 1; n <= kLastSceneLevel; ++n) {
        const int index = SceneIndexOf(n);
        if (SceneManager::HasScene(index) && SceneManager::NameOf(index) == SceneNameOf(n)) continue;
        SceneManager::RegisterSteppedScene(
            index, SceneNameOf(n), [n] { return SourceSteps(n); }, [n] { PrepareLevel(n); });
    }
}

bool LevelScenes::HasLevel(int levelNum) {
    if (SpecialLevelSource::IsSpecialLevel(levelNum)) return IsBuiltSpecialLevel(levelNum);
    if (IsSceneLevel(levelNum))
        return Resources::LoadBytes(LevelBlobLoader::GetBuildInLevelPath(levelNum)).has_value();
    return levelNum >= LevelBlobLoader::kFirstBlobLevel &&
           LevelBlobLoader::PrepareLevelBlob(levelNum) != nullptr;
}

int LevelScenes::SceneIndexOf(int levelNum) {
    if (SpecialLevelSource::IsSpecialLevel(levelNum))
        return IsBuiltSpecialLevel(levelNum) ? SpecialSceneIndexOf(levelNum) : -1;
    if (IsSceneLevel(levelNum)) return Numbering().GetLevelIndexToLoad(levelNum);
    return levelNum >= LevelBlobLoader::kFirstBlobLevel ? kEmptyLevelSceneIndex : -1;
}

std::string LevelScenes::SceneNameOf(int levelNum) {
    return IsSceneLevel(levelNum) || SpecialLevelSource::IsSpecialLevel(levelNum)
               ? "lv" + std::to_string(levelNum)
               : kEmptyLevelScene;
}

void LevelScenes::SetFileSource(std::shared_ptr<const LevelSource> source) {
    FileSource() = std::move(source);
    SpecialFileSource().reset();
}

void LevelScenes::SetSpecialFileSource(std::shared_ptr<const SpecialLevelSource> source) {
    SpecialFileSource() = std::move(source);
    FileSource().reset();
}

} // namespace bd
