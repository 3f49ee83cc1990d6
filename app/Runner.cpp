#include "app/Runner.h"

#include "content/Boot.h"
#include "content/debug/DebugScenes.h"
#include "content/levels/LevelBoot.h"
#include "content/levels/LevelScenes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/sdl/SdlAudioFactory.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/sdl/SdlApplication.h"
#include "engine/files/Files.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/input/sdl/SdlInputFactory.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/sdl/SdlRenderFactory.h"
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/BuildData.h"
#include "foundation/BundleVerCode.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/LocDB.h"
#include "level/AvatarsDB.h"
#include "level/LevelBlobBuiltIns.h"
#include "level/LevelBlobSettings.h"
#include "level/LevelsDB.h"
#include "level/StarsDB.h"
#include "net/NetReplay.h"
#include "profile/ProfileManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

namespace bd {

namespace {

// Seconds of a window's frame after which a scene load starts no further step.
constexpr double kWindowStepBudget = 0.004;

// The game's start-up: the level file or level asked for, else the root scene alone, whose screens
// lead from the splash on.
bool BuildScene(const LevelChoice& choice) {
    LevelBlobBuiltIns::Register();
    if (!choice.scene.empty()) {
        DebugScenes::Register();
        const int index = SceneManager::IndexOf(choice.scene);
        if (index < 0 || !SceneManager::LoadSceneNow(index)) {
            Log::Error("Scene " + choice.scene + " cannot be loaded");
            return false;
        }
        return true;
    }
    if (!choice.file.empty()) {
        std::string error;
        if (!LevelBoot::StartLevelFile(choice.file, &error)) {
            Log::Error("Level file refused: " + error);
            return false;
        }
        return true;
    }
    if (choice.level > 0) {
        if (!LevelBoot::StartLevel(choice.level)) return false;
        return true;
    }
    if (!Boot::Start()) return false;
    // The menus start levels by their scenes.
    LevelScenes::Register();
    return true;
}

// Sound when there is a sound card; otherwise the game runs silently.
void StartAudio() {
    if (std::unique_ptr<AudioDevice> device = OpenSdlAudioDevice())
        Audio::SetDevice(std::move(device));
    else
        Audio::SetDevice(std::make_unique<RecordingAudioDevice>(false));
}

bool StartRender(bool offscreen) {
    RenderDeviceConfig cfg;
    cfg.offscreen = offscreen;
    std::unique_ptr<RenderDevice> device = MakeSdlRenderDevice();
    if (!device->Init(cfg)) return false;
    Graphics::SetDevice(std::move(device));
    return true;
}

void Shutdown() {
    // Art still being made ahead ends before the statics it uses go.
    Prefetch::WaitAll();
    // Every way out saves what the player changed before the game objects go.
    GameManager::SaveProfile();
    Prefs::Save();
    World::Reset();
    Input::SetBackend(nullptr);
    Audio::SetDevice(nullptr);
    Graphics::SetDevice(nullptr);
}

// Window events of the frame: closing, focus.
void HandleWindowEvents() {
    for (const InputEvent& e : Input::frameEvents()) {
        if (e.type == InputEventType::FocusGained) Application::SetFocus(true);
        if (e.type == InputEventType::FocusLost) Application::SetFocus(false);
    }
    if (Input::quitRequested()) Application::Quit();
}

// Reads one data file of assets/ as its record; false, with "<file>: <reason>" logged, when it is
// missing or damaged. The game loads it again where it is used.
template <class T> bool LoadDataFile(const char* name) {
    std::string why;
    if (Resources::ReadAssetFile(name, *std::make_unique<T>(), &why)) return true;
    Log::Error(Resources::AssetsRoot() + "/" + name + ".xml: " + why);
    return false;
}

} // namespace

bool Runner::LoadDataFiles() {
    // SoundDB is read once the sounds are made, which it names.
    // A missing build version record is no fault; a damaged one is.
    const bool bundle = !Files::Assets().Exists(std::string("BundleVerCode") + ".xml") ||
                        LoadDataFile<BundleVerCode>("BundleVerCode");
    return LoadDataFile<GamePrefs>("GamePrefs") &&
           LoadDataFile<LevelBlobSettings>(LevelBlobSettings::kAssetName) &&
           LoadDataFile<BuildData>("BuildData") && LoadDataFile<LocDB>("LocDB") &&
           LoadDataFile<LevelsDB>("LevelsDB") && LoadDataFile<StarsDB>("StarsDB") &&
           LoadDataFile<AvatarsDB>("AvatarsDB") && bundle;
}

bool Runner::OpenDataFolder(const std::string& typedDir) {
    const Prefs::RootResult r = Prefs::OpenDataRoot();
    if (r) return true;
    const std::string dir = typedDir.empty() ? Files::DataRoot() : typedDir;
    if (r.inUse) {
        Log::Error((typedDir.empty() ? "The data folder " : "--data-dir ") + dir +
                   ": another game is using it; close that game first");
        return false;
    }
    if (!typedDir.empty()) {
        Log::Error("--data-dir " + typedDir + ": " + r.why);
        return false;
    }
    ProfileManager::startNotice = ProfileManager::kNoticeNotKept;
    return true;
}

std::string Runner::LevelProblem(int n) {
    LevelBlobBuiltIns::Register();
    if (LevelBoot::HasLevelNumber(n)) return {};
    return "there is no level " + std::to_string(n) + " (levels are " + LevelBoot::LevelRange() + ")";
}

void Runner::CatchQuitSignals() {
    Application::CatchQuitSignals();
}

void Runner::SaveAndClose() {
    GameManager::SaveProfile();
    Prefs::Close();
}

bool Runner::HasScene(const std::string& name) {
    DebugScenes::Register();
    return SceneManager::IndexOf(name) >= 0;
}

void Runner::SetDrawDebug(bool on) {
    GamePrefs* prefs = GamePrefs::instance();
    if (on) prefs->DRAW_DEBUG = true;
    DebugDraw::enabled = prefs->DRAW_DEBUG;
}

int Runner::RunWindow(int frames, const LevelChoice& choice) {
    Application::isHeadless = false;
    if (!StartRender(false)) {
        Log::Error("No window: run with --headless or --screenshot FILE on a machine without a display");
        Shutdown();
        return 1;
    }
    Input::SetBackend(MakeSdlInputBackend());
    SdlApplication::Install();
    StartAudio();
    // Every game in the window deals new chains; headless runs and pictures stay repeatable.
    Random::InitState(std::random_device{}());
    GUIPresenter::Install();
    // A window's frames run in real time: a load fits its steps into the frames' time.
    SceneManager::StepBudget() = kWindowStepBudget;
    if (!BuildScene(choice)) {
        Shutdown();
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int run = 0;
    while (!Application::IsQuitRequested() && (frames < 0 || run < frames)) {
        Input::NewFrame();
        HandleWindowEvents();
        if (Application::IsQuitRequested()) break;
        Graphics::device()->SyncScreen();
        auto now = Clock::now();
        float real = std::chrono::duration<float>(now - last).count();
        last = now;
        World::Get().Step(std::clamp(real, 0.0f, 0.1f), real);
        ++run;
    }
    Shutdown();
    return 0;
}

int Runner::RunHeadless(int frames, const LevelChoice& choice) {
    Application::isHeadless = true;
    Input::SetBackend(std::make_unique<RecordingInputBackend>());
    Audio::SetDevice(std::make_unique<RecordingAudioDevice>(false));
    GUIPresenter::Install();
    const bool level = choice.level > 0 || !choice.file.empty();
    if (!BuildScene(choice)) {
        Shutdown();
        return 1;
    }
    if (level) LevelBoot::SetQuitWhenOver(true);
    const int total = frames >= 0 ? frames : level ? kLevelFrameCap : kBareFrames;
    if (NetReplay::IsInstalled()) {
        // Read i of the replay reaches the receive entry at the start of frame i.
        for (int i = 0; i < total && !Application::IsQuitRequested(); ++i) {
            NetReplay::DeliverFrame(i);
            Engine::StepFrame();
        }
    } else {
        Engine::RunHeadless(total);
    }
    int code = 0;
    if (level && LevelBoot::IsOutroOver()) {
        std::printf("%s\n", LevelBoot::ResultText().c_str());
    } else if (level) {
        std::printf("%s\n", LevelBoot::UnfinishedText().c_str());
        // The user's own frame count may well end before the level does.
        if (frames < 0) code = 1;
    }
    std::fflush(stdout);
    Shutdown();
    return code;
}

int Runner::RunScreenshot(const std::string& file, int frames, const LevelChoice& choice) {
    Application::isHeadless = true;
    if (!StartRender(true)) {
        Shutdown();
        return 1;
    }
    Input::SetBackend(std::make_unique<RecordingInputBackend>());
    Audio::SetDevice(std::make_unique<RecordingAudioDevice>(false));
    GUIPresenter::Install();
    // One scene load step a frame, whatever the clock says, so frame N shows the same on any machine.
    SceneManager::StepBudget() = 0;
    if (!BuildScene(choice)) {
        Shutdown();
        return 1;
    }
    int last = std::max(1, frames);
    std::optional<Image> picture;
    for (int i = 1; i <= last && !Application::IsQuitRequested(); ++i) {
        if (i == last) Graphics::RequestCapture();
        Graphics::device()->SyncScreen();
        Engine::StepFrame();
        if (i == last) picture = Graphics::TakeCapture();
    }
    int code = 0;
    std::string error;
    if (!picture) {
        Log::Error("No picture was drawn");
        code = 1;
    } else if (!SavePng(*picture, file, &error)) {
        Log::Error("Cannot write " + file + ": " + error);
        code = 1;
    } else {
        Log::Info("Screenshot written to " + file);
    }
    Shutdown();
    return code;
}

} // namespace bd
