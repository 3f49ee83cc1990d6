// The game manager's answers about the build and the platform, its ball and bonus objects, and the
// drawing and tween helpers of the windows.
#include "foundation/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/BuildData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GamePrefs.h"
#include "foundation/LocDB.h"
#include "foundation/VideoModeSupport.h"
#include "level/BaseLevel.h"
#include "level/LevelsDB.h"
#include "net/Connector.h"
#include "road/BallInfo.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

namespace {

// The number of entries CheckBalls expects in the ball table.
constexpr int kBallColors = 14;

} // namespace

// --- Build flags

bool GameManager::debug() const {
    // Without buildData the answer is false, as for the other flags here; levelsStartIndex falls
    // back to 6 instead.
    return buildData && buildData->debug;
}
bool GameManager::standalone() const {
    return buildData && buildData->standalone;
}
bool GameManager::steam() const {
    return buildData && buildData->steam;
}
bool GameManager::appleTV() const {
    return buildData && buildData->appleTV;
}
bool GameManager::gameEditorEnabled() const {
    // The static gameEditorForRun can switch the editor on without the build flag, but buildData
    // must still be present.
    return buildData && (buildData->gameEditorEnabled || BuildData::gameEditorForRun);
}
bool GameManager::enableDownloadLBLevels() const {
    return buildData && buildData->enableDownloadLBLevels;
}
bool GameManager::isMobile() const {
    return buildData && buildData->mobile;
}
int GameManager::levelsStartIndex() const {
    return buildData ? buildData->levelsStartIndex : 6;
}

// --- Platform

bool GameManager::isRuAvaliable() {
    // Either the system language or the language chosen in the game is enough.
    return Platform::SystemLanguage() == "Russian" || LocDB::curLangID() == "RU";
}

bool GameManager::highQualityGraph() const {
    return Platform::QualityLevel() > 0;
}

void GameManager::set_highQualityGraph(bool value) {
    // A request that matches the present state changes nothing, so `true` at quality level 3
    // leaves 3 and does not lower it to 1. Mobile builds ignore the setter.
    if (value == highQualityGraph() || isMobile()) return;
    Platform::SetQualityLevel(value ? 1 : 0);
}

// Reading and assigning both go straight to the platform, so a QualityLevel has no value of its
// own that could become outdated.
GameManager::QualityLevel::operator int() const {
    return Platform::QualityLevel();
}

GameManager::QualityLevel& GameManager::QualityLevel::operator=(int level) {
    Platform::SetQualityLevel(level);
    return *this;
}

std::string GameManager::GetWriteFolder() {
    return Files::DataRoot();
}

bool GameManager::IsWide() const {
    return videoMode && videoMode->IsWide();
}

bool GameManager::IsHD() const {
    return videoMode && videoMode->IsHD();
}

bool GameManager::IsMutliPlayerGame() {
    // Counts bot games too. With gameId 5 and botGame set, this and IsBotGame are true while
    // IsActiveNetGame is false.
    return Connector::instance()->gameId > 0;
}

bool GameManager::IsActiveNetGame() {
    const Connector* c = Connector::instance();
    return c->gameId > 0 && !c->botGame;
}

bool GameManager::IsBotGame() {
    const Connector* c = Connector::instance();
    return c->gameId > 0 && c->botGame;
}

// Levels are numbered from 1: with 10 entries, level 1 gives descArray[0], level 10 gives
// descArray[9], and 0 or 11 gives null. The pointer leads into the array, so it must not be kept
// across a change of that array.
const LevelDesc* GameManager::GetLevelDesc(int levelNum) const {
    const LevelsDB* db = levelsDB.get();
    if (!db || levelNum <= 0 || levelNum > static_cast<int>(db->descArray.size())) return nullptr;
    return &db->descArray[static_cast<size_t>(levelNum - 1)];
}

// The level information window is never up.
bool GameManager::IsCurrentStateIsLevelInfo() {
    return States::wait_go.is_current() && States::select_level.isLevelInfoShowed;
}

int GameManager::CalculateLevelNumber() {
    const BaseLevel* level = BaseLevel::instance.get();
    // Without a level object the override passed on is 0.
    return levelNumbering.CalculateLevelNumber(SceneManager::GetActiveSceneIndex(),
                                               level ? level->overrideLevelNum : 0);
}

// --- Balls and visuals

BallInfo* GameManager::GetBall(BALL_TYPE type) const {
    const int index = static_cast<int>(type);
    // Checked while still signed, so a negative type is refused before it could turn into a huge
    // index. An empty slot in the cache also gives null.
    if (index < 0 || index >= static_cast<int>(ballsCache.size())) return nullptr;
    return ballsCache[static_cast<size_t>(index)].get();
}

// Takes charge of `visual`: it ends up below the new ball, or is destroyed when no ball can be
// made. Callers therefore must not use it after a null result.
GameObject* GameManager::CreateBallForVisual(GameObject* visual) {
    if (!visual) return nullptr;
    GameObject* ball = Resources::HasTemplate(ballTemplate) ? Resources::Instantiate(ballTemplate) : nullptr;
    if (!ball) {
        Log::Error("Not found ball template: " + ballTemplate, gameObject());
        World::Destroy(visual);
        return nullptr;
    }
    // The visual goes under the ball's first child when there is one, otherwise directly under the
    // ball.
    Transform* node = ball->transform().childCount() > 0 ? ball->transform().GetChild(0) : &ball->transform();
    visual->transform().SetParent(node, false);
    ExtensionMethods::RemoveCloneFromName(ball);
    // The callers in this class have already removed the clone mark from the visual, so the ball
    // takes over a clean name.
    ball->name = visual->name;
    return ball;
}

GameObject* GameManager::InstantiateBall(BALL_TYPE type) {
    const BallInfo* info = GetBall(type);
    if (!info) return nullptr;
    // HasTemplate is asked first, so a missing mesh ends in the log line and null below; nothing
    // has been created by then that would need destroying.
    GameObject* visual = Resources::HasTemplate(info->mesh) ? Resources::Instantiate(info->mesh) : nullptr;
    if (!visual) {
        Log::Error("Not found ball mesh: " + info->mesh, gameObject());
        return nullptr;
    }
    ExtensionMethods::RemoveCloneFromName(visual);
    return CreateBallForVisual(visual);
}

GameObject* GameManager::InstantiateBonus(BONUS_TYPE kind) {
    const int i = static_cast<int>(kind);
    // `kind` is used as an index into bonusMeshes, so the order of that list must match the
    // enumeration.
    if (i < 0 || i >= static_cast<int>(bonusMeshes.size())) return nullptr;
    const std::string& path = bonusMeshes[static_cast<size_t>(i)];
    GameObject* visual = Resources::HasTemplate(path) ? Resources::Instantiate(path) : nullptr;
    if (!visual) {
        Log::Error("Not found bonus mesh: " + path, gameObject());
        return nullptr;
    }
    ExtensionMethods::RemoveCloneFromName(visual);
    return CreateBallForVisual(visual);
}

// Only logs what it finds and changes nothing. The loop runs over the actual size, so a table of
// the wrong length is still examined.
void GameManager::CheckBalls() {
    const std::vector<std::shared_ptr<BallInfo>>& balls = GamePrefs::instance()->BALLS;
    if (balls.size() != kBallColors) Log::Error("Balls count missmatch!");
    for (size_t i = 0; i < balls.size(); ++i) {
        const BallInfo* info = balls[i].get();
        if (!info) {
            Log::Error("BallInfo is null at: " + std::to_string(i));
            continue;
        }
        // Balls are looked up by using the type as an index, so an entry of type 3 in slot 2 would
        // be returned for the wrong type.
        if (static_cast<int>(info->type) != static_cast<int>(i))
            Log::Error("BallType error for: " + (info->name.empty() ? info->colorName : info->name));
    }
}

// --- Drawing and tweens

void GameManager::DrawBackFone(const Color& colour) const {
    // Written as a negation so that an alpha that is not a number also draws nothing.
    if (!(colour.a > 0) || !foneTexture) return;
    GUI::color = colour;
    GUI::DrawTexture(Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)),
                     foneTexture);
    // GUI::color is shared by later drawing, which would stay tinted without this. It is set to
    // white, not to the colour it had before.
    GUI::color = Color::White();
}

// The tween reads and writes through the raw pointer, so `property` must stay valid as long as the
// tween runs. A null property gives a null tween.
TweenPtr GameManager::TweenCounter(Object* target, int* property, int endValue) {
    if (!property) return nullptr;
    TweenPtr t = Tweens::IntTo(
        TweenTarget(property, target), [property] { return *property; },
        [property](const int& v) { *property = v; }, endValue, 1);
    t->SetEase(Ease::OutExpo).SetRealTime();
    return t;
}

int GameManager::ClearNullTweens() {
    return Tweens::ClearDead(true);
}

} // namespace bd
