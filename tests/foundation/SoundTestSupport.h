#pragma once

#include "content/sound/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace bd::test {

// A clip of `seconds` of quiet samples at 100 frames per second.
inline AudioClipPtr TestClip(const std::string& name, float seconds = 0.25f) {
    return std::make_shared<AudioClip>(name, 100, 1,
                                       std::vector<float>(static_cast<size_t>(seconds * 100), 0.1f));
}

// A test clip registered under "Test/Sounds/<name>"; answers that path.
inline std::string TestClipPath(const std::string& name, float seconds = 0.25f) {
    std::string path = "Test/Sounds/" + name;
    Resources::Register<AudioClip>(path, TestClip(name, seconds));
    return path;
}

// The recording audio device, and a kept "GameManager" object with its music source and a sound
// manager as the game manager sets them up.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto d = std::make_unique<RecordingAudioDevice>();
        rec = d.get();
        Audio::SetDevice(std::move(d));
        AudioListener::volume = 1;
        Sounds::Init();
    }
    void TearDown() override {
        World::Reset();
        Audio::SetDevice(nullptr);
        AudioListener::volume = 1;
    }

    SoundManager* MakeManager() {
        GameObject* go = GameObject::Create("GameManager");
        World::DontDestroyOnLoad(go);
        go->AddComponent<AudioSource>();
        SoundManager* m = go->AddComponent<SoundManager>();
        m->Init();
        return m;
    }

    // How many times the device started a clip of that name.
    int Plays(const std::string& clip) const {
        auto played = rec->PlayedClips();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }

    static float Curve(float v) { return std::pow(v, SoundManager::EXP); }

    RecordingAudioDevice* rec = nullptr;
};

} // namespace bd::test
