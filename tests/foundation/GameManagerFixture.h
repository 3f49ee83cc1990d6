#pragma once

#include "content/GameManagerTemplate.h"
#include "content/ShopTemplates.h"
#include "content/ShopWindowTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/GameManagerSpawner.h"
#include "foundation/GamePrefs.h"
#include "profile/Profile.h"
#include "screens/states/BaseState.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd::test {

// A run as the game starts it: a temporary data root, an in-memory settings store, the recording
// devices and the game's templates. Spawn() makes the game manager as a scene's spawner does.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.UseAsDataRoot();
        Prefs::OpenMemory();
        Audio::SetDevice(std::make_unique<RecordingAudioDevice>(false));
        auto input = std::make_unique<RecordingInputBackend>();
        this->input = input.get();
        Input::SetBackend(std::move(input));
        ResetRun();
        GameManagerTemplate::Register();
        // The offers the game manager opens.
        ShopTemplates::Register();
        ShopWindowTemplates::Register();
        // The start-up steps show in the log.
        GamePrefs::instance()->DEBUG_ADDITIONAL_LOGS = true;
    }

    void TearDown() override {
        World::Reset();
        ResetRun();
        Resources::UnloadAsset("GamePrefs");
        Input::SetBackend(nullptr);
        Audio::SetDevice(nullptr);
        Prefs::OpenMemory();
    }

    static void ResetRun() {
        Application::ClearQuitRequest();
        Platform::Reset();
        // A start with the additional logs traces the states; the next run starts without.
        BaseState::TraceFunction = nullptr;
        Profile::current.reset();
        GameManager::forceResetProfile = false;
        GameManager::needShowSaveProgress = false;
        GameManager::touchMode = false;
        GameManager::screenCursorPos = {GameManager::kNoCursor, 0};
    }

    GameManager* Spawn() {
        GameObject::Create("GameManagerSpawner")->AddComponent<GameManagerSpawner>();
        return GameManager::instance.get();
    }

    // The messages of one level, in order.
    static std::vector<std::string> Messages(const LogCapture& log, LogLevel level) {
        std::vector<std::string> out;
        for (const LogEntry& e : log.Entries())
            if (e.level == level) out.push_back(e.message);
        return out;
    }

    // The start-up steps logged, in order.
    static std::vector<std::string> StartUpSteps(const LogCapture& log) {
        const std::string prefix = "GameManager start-up: ";
        std::vector<std::string> out;
        for (const std::string& m : Messages(log, LogLevel::Info))
            if (m.rfind(prefix, 0) == 0) out.push_back(m.substr(prefix.size()));
        return out;
    }

    TempDir data;
    RecordingInputBackend* input = nullptr;
};

} // namespace bd::test
