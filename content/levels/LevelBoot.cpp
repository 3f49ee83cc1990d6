#include "content/levels/LevelBoot.h"

#include "content/Boot.h"
#include "content/levels/LevelScenes.h"
#include "content/levels/LevelSource.h"
#include "content/levels/SpecialLevelSource.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/LoadingProgress.h"
#include "level/LevelBlobFormat.h"
#include "screens/states/States.h"

#include <algorithm>
#include <exception>
#include <filesystem>

namespace bd {

namespace {

// The highest special level, listed apart when the numbered levels stop below it.
constexpr int kHighestSpecialLevel = 177;

struct BootState {
    int levelNum = 0;
    bool over = false;
    bool quitWhenOver = false;
    // A level file: built by the "EmptyLevel" scene.
    bool fileLevel = false;
    LevelState::Result result = LevelState::Result::NONE;
};

BootState& S() {
    static BootState state;
    return state;
}

// A fresh state that keeps the run's choice.
void Restart() {
    const bool quit = S().quitWhenOver;
    S() = BootState{};
    S().quitWhenOver = quit;
    State_PlayLevel::onShowResult = &LevelBoot::ReportEnd;
}

// Quits once the frame after the one it was made in has run, so that work deferred to the next
// frame (the result's profile save) is done.
class QuitAfterNextFrame final : public Component {
    BD_TYPE(QuitAfterNextFrame, Component)
public:
    int madeInFrame = 0;
    void Update() override {
        if (Time::frameCount > madeInFrame) Application::Quit();
    }
};

// Waits for the game manager's start-up, then loads the level's scene.
class LevelBootDriver final : public Component {
    BD_TYPE(LevelBootDriver, Component)
public:
    // Starts run before the frame's updates: the load begins before the game manager's first frame
    // could map the root scene to the splash.
    void Start() override { TryLoad(); }
    void Update() override { TryLoad(); }

private:
    void TryLoad() {
        if (gameObject()->IsDestroying()) return;
        GameManager* gm = GameManager::instance.get();
        if (!gm || !gm->isStarted()) return;
        // The game manager's numbering may place the level scenes elsewhere.
        LevelScenes::Register();
        // As the editor's start button does: from the root state the play-level state loads the
        // level's scene behind the loading screen; a level file is built by the empty level scene.
        try {
            if (!States::root.IsEmpty()) States::root.ChangeState(&States::root_state);
            if (S().fileLevel) {
                States::play_level.loadLevelNum = S().levelNum;
                States::async_loader.LoadScene(LevelScenes::kEmptyLevelSceneIndex, "", &States::play_level);
            } else {
                States::play_level.LoadAndPlayLevel(S().levelNum);
            }
        } catch (const std::exception& e) {
            Log::Error("LevelBoot: the scene of level " + std::to_string(S().levelNum) +
                       " cannot be loaded: " + e.what());
            LevelBoot::ReportEnd(S().levelNum, LevelState::Result::NONE);
        }
        World::Destroy(gameObject());
    }
};

} // namespace

bool LevelBoot::StartLevel(int n) {
    Restart();
    S().levelNum = n;
    LevelScenes::Register();
    LevelScenes::SetFileSource(nullptr);
    if (!LevelScenes::HasLevel(n)) {
        Log::Error("LevelBoot: there is no level " + std::to_string(n) + " (levels are " + LevelRange() +
                   ")");
        return false;
    }
    if (SpecialLevelSource::IsSpecialLevel(n)) return StartSpecialLevel(n);
    std::string error;
    if (!LevelSource::ForLevel(n, &error)) {
        Log::Error("LevelBoot: " + error);
        return false;
    }
    return StartDriver();
}

bool LevelBoot::StartSpecialLevel(int n) {
    std::string error;
    if (!SpecialLevelSource::ForLevel(n, &error)) {
        Log::Error("LevelBoot: " + error);
        return false;
    }
    return StartDriver();
}

bool LevelBoot::StartLevelFile(const std::string& typed, std::string* error) {
    Restart();
    // The path the user typed: a symbolic link to the file is followed, the file itself is read
    // through its own folder.
    std::error_code ec;
    const std::string path = std::filesystem::canonical(typed, ec).string();
    if (ec) {
        if (error) *error = typed + ": cannot be read: " + ec.message();
        return false;
    }
    int n = LevelNumberOfFile(typed);
    if (!HasLevelNumber(n)) {
        Log::Warning("LevelBoot: " + typed + ": there is no level " + std::to_string(n) + " (levels are " +
                     LevelRange() + "); it plays as level 1");
        n = 1;
    }
    S().levelNum = n;
    // The file's check looks its templates up (its lesson's among them).
    LevelScenes::Register();
    if (IsSpecialFile(path)) return StartSpecialLevelFile(path, n, error);
    std::optional<LevelSource> source = LevelSource::FromFile(path, n, error);
    if (!source) return false;
    LevelScenes::SetFileSource(std::make_shared<const LevelSource>(std::move(*source)));
    S().fileLevel = true;
    return StartDriver();
}

bool LevelBoot::IsSpecialFile(const std::string& path) {
    const std::filesystem::path file(path);
    if (file.extension() != ".xml") return false;
    const Files folder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
    // A file that cannot be read is refused with its reason by the reader that follows.
    std::string unread;
    std::optional<std::vector<uint8_t>> bytes =
        folder.ReadBytes(file.filename().string(), LevelBlobFormat::kMaxXmlBytes, &unread);
    return bytes && SpecialLevelSource::IsSpecialXml(
                        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool LevelBoot::StartSpecialLevelFile(const std::string& path, int n, std::string* error) {
    std::optional<SpecialLevelSource> source = SpecialLevelSource::FromFile(path, n, error);
    if (!source) return false;
    LevelScenes::Register();
    LevelScenes::SetSpecialFileSource(std::make_shared<const SpecialLevelSource>(std::move(*source)));
    S().fileLevel = true;
    return StartDriver();
}

int LevelBoot::LevelNumberOfFile(const std::string& path) {
    const std::string name = std::filesystem::path(path).stem().string();
    if (name.size() > 5 && name.compare(0, 5, "Level") == 0 && name.size() <= 10 &&
        std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::stoi(name.substr(5));
    return 1;
}

int LevelBoot::LastLevel() {
    LevelScenes::Register();
    int last = LevelScenes::kLastSceneLevel;
    // The special levels are numbered among the blob levels.
    while (LevelScenes::HasLevel(last + 1))
        ++last;
    return last;
}

bool LevelBoot::HasLevelNumber(int n) {
    if (n < 1) return false;
    if (n <= LevelScenes::kLastSceneLevel || SpecialLevelSource::IsSpecialLevel(n))
        return LevelScenes::HasLevel(n);
    return n <= LastLevel();
}

std::string LevelBoot::LevelRange() {
    const int last = LastLevel();
    std::string range = "1 to " + std::to_string(last);
    for (int n = last + 1; n <= kHighestSpecialLevel; ++n)
        if (SpecialLevelSource::IsSpecialLevel(n) && LevelScenes::HasLevel(n))
            range += ", " + std::to_string(n);
    return range;
}

bool LevelBoot::StartDriver() {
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

std::string LevelBoot::UnfinishedText() {
    return "level " + std::to_string(S().levelNum) + ": UNFINISHED";
}

void LevelBoot::ReportEnd(int levelNum, LevelState::Result result) {
    S().levelNum = levelNum;
    S().result = result;
    S().over = true;
    Log::Info(ResultText());
    if (!S().quitWhenOver) return;
    GameObject* quit = GameObject::Create("LevelBootQuit");
    quit->AddComponent<QuitAfterNextFrame>()->madeInFrame = Time::frameCount;
    World::DontDestroyOnLoad(quit);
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
