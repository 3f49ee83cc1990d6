#include "tests/level/LevelBlobSamples.h"

#include "editor/AIBonusParams.h"
#include "engine/audio/AudioClip.h"
#include "engine/codec/Lzf.h"
#include "engine/codec/Scramble.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "level/BallTypeCounts.h"
#include "profile/BONUS.h"

#include <memory>
#include <set>

namespace bd::test {

namespace {

BALL_TYPE Colour(int c) {
    return static_cast<BALL_TYPE>(c);
}

const std::set<std::string, std::less<>>& Templates() {
    static const std::set<std::string, std::less<>> names{"LevelStuff/Fones/Meadow", "LevelStuff/Heads/Owl",
                                                          "Scenery/Tree", "Tutorials/FirstShot"};
    return names;
}

const std::set<std::string, std::less<>>& Textures() {
    static const std::set<std::string, std::less<>> names{kSampleTexture, "Test/Blob/Heroine",
                                                          "Test/Blob/Owl"};
    return names;
}

std::shared_ptr<BallTypeCounts> Counts(std::vector<int> counts) {
    auto c = std::make_shared<BallTypeCounts>();
    c->counts = std::move(counts);
    return c;
}

} // namespace

LevelBlob::Road StraightRoad(std::string name, float x0, float y0, float x1, float y1, int points) {
    LevelBlob::Road road;
    road.splineName = std::move(name);
    const int sections = points - 3;
    const float dx = (x1 - x0) / static_cast<float>(sections), dy = (y1 - y0) / static_cast<float>(sections);
    for (int i = -1; i <= sections + 1; ++i)
        road.splinePoints.push_back({x0 + dx * static_cast<float>(i), y0 + dy * static_cast<float>(i), 0});
    return road;
}

LevelBlob MinimalBlob() {
    LevelBlob blob;
    blob.roadModes = {LevelBlob::ROADMODE::KobKob};
    blob.roads = {StraightRoad("Road1", 0, 0, 30, 0)};
    blob.spawnParams = std::vector<LevelBlob::SpawnerParams>(1);
    return blob;
}

LevelBlob FullBlob() {
    LevelBlob blob;
    blob.name = "Meadow Run";
    blob.music = kSampleMusic;
    blob.tutorial = "Tutorials/FirstShot";
    blob.version = 1;
    blob.roadModes = {LevelBlob::ROADMODE::KobKob, LevelBlob::ROADMODE::KeepCenter};
    blob.levelSpeedFactor = 1.25f;
    blob.roadMask = 3;

    LevelBlob::Road up = StraightRoad("Road1", 0, 0, 20, 10);
    up.rollout_distance = 1.5f;
    up.nearhole_distance = 18;
    up.smoooth = 10;
    LevelBlob::Road down = StraightRoad("Road2", 0, 0, 20, -10, 7);
    down.extendedMode = true;
    blob.roads = {up, down};

    blob.playerAvatarName = "Heroine";
    blob.enemyAvatarName = "Owl";
    blob.spawnParams = std::vector<LevelBlob::SpawnerParams>(2);
    (*blob.spawnParams)[0].type = static_cast<SpawnParamsType>(1);
    (*blob.spawnParams)[0].balls_count = 40;
    (*blob.spawnParams)[0].abs_road_index = 0;
    (*blob.spawnParams)[1].type = static_cast<SpawnParamsType>(2);
    (*blob.spawnParams)[1].balls_count = 12;
    (*blob.spawnParams)[1].abs_road_index = 1;

    EditLevelParams& p = blob.levelPlayParams;
    p.playerStepsCount = 20;
    p.enemyStepsCount = 18;
    p.enemyStartLife = 100;
    p.enemyAttack = 3;
    p.enemyPowerup = 4;
    p.enemyLife = 5;
    p.enemyShield = 6;
    p.enemyReflect = 7;
    p.diffLevel = 2;
    p.maxEnemyShield = 50;
    p.maxEnemyReflect = -1;
    p.blackSpallFactor = 0.5f;
    p.aiIntellect = 1;
    p.playerBalls = Counts({1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    p.enemyBalls = Counts({0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3});
    p.enemyRocketName = "Crow";
    p.aiBonus1 = AIBonusParams{BONUS::ATTACK, 3, 20};
    TrajectoryBalls predictable;
    predictable.type = static_cast<SpawnParamsType>(1);
    predictable.overrideBalls = {Colour(0), Colour(1), Colour(2)};
    predictable.ballsLines = {BallsLine{5, 3, false, false, {Colour(2)}}, BallsLine{9, 8, false, true, {}}};
    TrajectoryBalls custom;
    custom.type = static_cast<SpawnParamsType>(2);
    custom.customTypes = {Colour(2), Colour(2), Colour(5)};
    p.trajectoryBalls = {predictable, custom};

    LevelBlob::Decoration& d = blob.decoration;
    d.groundName = "Meadow";
    LevelBlob::GroundObject tree;
    tree.templateName = "Scenery/Tree";
    tree.position = {1, 2, 0.5f};
    tree.eulerAngles = {0, 0, 15};
    tree.scale = {1.5f, 1.5f, 1};
    tree.spriteScale = {2, 1};
    tree.color = {1, 0.5f, 0.25f, 0.75f};
    d.groundGroups = {LevelBlob::Group{"Trees", {-4, 3, 0}, {tree, tree}}};
    d.heads = {LevelBlob::Head{"Owl", {6, 7, 0}, {0, 180, 0}, {0.5f, 0.5f, 1}}};
    PathMeshGeneratorParams mesh;
    mesh.splineName = "Road1";
    mesh.texturePath = kSampleTexture;
    mesh.width = 1.5f;
    mesh.alphaOffset = 0.6f;
    mesh.segmentsCount = 30;
    mesh.roadStrips = 3;
    mesh.uvTileDistance = 2.5f;
    mesh.color = {0.9f, 0.8f, 0.7f, 1};
    d.roads = {mesh};

    LevelBlob::Dialog intro;
    intro.avatars = {"Test/Blob/Heroine", "Test/Blob/Owl"};
    intro.mirrors = {false, true};
    intro.dialogID = "lvl5_intro_";
    intro.locIDs = {"lvl5_intro_1", "lvl5_intro_2"};
    intro.locStrings = {LevelBlob::LocStrings{"English", {"Hello there.", "Hoo & hoo <twice>."}},
                        LevelBlob::LocStrings{"Russian", {"Привет.", "Угу."}}};
    blob.beginDialog = intro;
    LevelBlob::Dialog lose;
    lose.avatars = {"Test/Blob/Owl"};
    lose.mirrors = {false};
    lose.dialogID = "lvl5_lose_";
    blob.looseDialog = lose;

    blob.playerShotSpawner.emplace();
    blob.playerShotSpawner->minTriggerCollapses = 2;
    blob.playerShotSpawner->spawnCountsForCollapses = 3;
    blob.playerShotSpawner->countsStepMultiplier = 2;
    return blob;
}

LevelBlobCatalog SampleCatalog() {
    LevelBlobCatalog c;
    c.hasTemplate = [](std::string_view n) { return Templates().count(n) != 0; };
    c.hasTexture = [](std::string_view n) { return Textures().count(n) != 0; };
    c.hasClip = [](std::string_view n) { return n == kSampleMusic; };
    return c;
}

void RegisterSampleNames() {
    for (const std::string& t : Templates())
        if (!Resources::HasTemplate(t)) Resources::RegisterTemplate(t, [t] { return GameObject::Create(t); });
    for (const std::string& t : Textures())
        Resources::Register<Texture>(t, std::make_shared<Texture>());
    Resources::Register<AudioClip>(kSampleMusic, std::make_shared<AudioClip>());
}

std::vector<uint8_t> PackText(std::string_view text, std::string_view key) {
    std::vector<uint8_t> bytes =
        Lzf::Compress(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    Scramble::Apply(bytes, key);
    return bytes;
}

} // namespace bd::test
