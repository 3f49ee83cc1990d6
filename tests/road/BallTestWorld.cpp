/*
 * Builds and takes down the world that ball tests run in. SetUp registers templates and clips
 * under "Test/" paths, then writes those same paths into the tunables, the sound table and the
 * game manager, so a path changed in one place must change in the other. The pool is created last,
 * when everything it may draw on is in place. The helpers make balls through Ball::Create and read
 * results back from the world's object list and the recording device.
 */
#include "tests/road/BallTestWorld.h"

#include "content/fx/FxTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/PlayStats.h"
#include "road/BallInfo.h"
#include "road/BallsPool.h"
#include "road/Layer.h"
#include "tests/support/GameStatics.h"

namespace bd {

namespace {

std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, 100, 1, std::vector<float>(10, 0.1f));
}

void RegisterTestTemplates() {
    Resources::RegisterTemplate("Test/Ball", [] {
        GameObject* root = GameObject::Create("Ball");
        root->AddComponent<Ball>();
        root->AddComponent<SphereCollider>();
        GameObject::Create("Node", &root->transform());
        return root;
    });
    for (int c = 0; c < kBallColorCount; ++c) {
        // Captures c by value because the factory runs long after this loop has ended; a reference
        // would dangle.
        Resources::RegisterTemplate("Test/Mesh/" + std::to_string(c), [c] {
            GameObject* mesh = GameObject::Create("Mesh" + std::to_string(c));
            mesh->AddComponent<Sprite>();
            if (c == static_cast<int>(BALL_TYPE::COLOR7_BLACK))
                GameObject::Create("Glow", &mesh->transform())->AddComponent<Sprite>();
            return mesh;
        });
    }
    // The bound is inclusive and must match the loop in SetUp that fills bonusMeshes, so that the
    // path at index k has a template.
    for (int k = 0; k <= static_cast<int>(BONUS_TYPE::TIME_BOMB); ++k) {
        Resources::RegisterTemplate("Test/Bonus/" + std::to_string(k), [k] {
            GameObject* v = GameObject::Create("BonusVisual" + std::to_string(k));
            v->AddComponent<Sprite>();
            return v;
        });
    }
    Resources::RegisterTemplate("Test/Shadow", [] {
        GameObject* s = GameObject::Create("Shadow");
        s->transform().SetLocalPosition(Vec3{0.05f, -0.05f, 0.1f});
        s->AddComponent<Sprite>();
        return s;
    });
}

} // namespace

void BallTestWorld::SetUp() {
    World::Reset();
    Layer::Register();
    FxTemplates::Register();
    RegisterTestTemplates();

    auto device = std::make_unique<RecordingAudioDevice>();
    // The raw pointer is taken before the move, since device is null afterwards. Audio owns the
    // device; this member only observes it.
    audio = device.get();
    Audio::SetDevice(std::move(device));
    for (int c = 0; c < kBallColorCount; ++c)
        Resources::Register<AudioClip>("Test/Collapse/" + std::to_string(c),
                                       Clip("Collapse" + std::to_string(c)));
    Resources::Register<AudioClip>("Test/Hit", Clip("Hit"));
    Resources::Register<AudioClip>("Test/Miss", Clip("Miss"));

    prefs = test::UseFourteenColourTunables([](BallInfo& info, int c) {
        // Red rises as blue falls, which gives each colour its own tint: c = 4 yields (0.2, 0.5,
        // 0.8).
        info.color = Color{0.05f * c, 0.5f, 1.0f - 0.05f * c};
        info.mesh = "Test/Mesh/" + std::to_string(c);
        info.collapseSound = "Test/Collapse/" + std::to_string(c);
        info.destroyFX = FxTemplates::DestroyPath(c);
    });

    blackPower = std::make_shared<Material>("BlackPower");
    GameObject* gmObject = GameObject::Create("GameManager");
    gmObject->AddComponent<AudioSource>();
    gm = gmObject->AddComponent<GameManager>();
    sounds = std::make_unique<SoundDB>();
    sounds->collisionBall = "Test/Hit";
    sounds->wrongCollisionBall = "Test/Miss";
    SoundManager* sm = gmObject->AddComponent<SoundManager>();
    // The sound manager gets a bare pointer while the fixture keeps ownership, so sounds must
    // outlive the manager. The table is filled and attached before Init runs.
    sm->soundDB = sounds.get();
    sm->Init();
    gm->ballTemplate = "Test/Ball";
    gm->spriteShadow = "Test/Shadow";
    gm->blackBallPowerMaterial = blackPower;
    for (int k = 0; k <= static_cast<int>(BONUS_TYPE::TIME_BOMB); ++k)
        gm->bonusMeshes.push_back("Test/Bonus/" + std::to_string(k));

    // WithPool is virtual and is asked here, not in a constructor, so a derived fixture's override
    // takes effect.
    if (WithPool()) BallsPool::CreatePool();
}

void BallTestWorld::TearDown() {
    // The world goes first, while the audio device and the SoundDB its objects point to still
    // exist. Treat audio as invalid once the device is replaced below.
    World::Reset();
    test::ResetGameStatics();
    Audio::SetDevice(nullptr);
    Resources::UnloadAsset("GamePrefs");
}

Ball* BallTestWorld::ChainBall(BALL_TYPE type, Vec3 pos) {
    Ball* b = Ball::Create(type);
    if (!b) return nullptr;
    b->transform().SetPosition(pos);
    b->SetState(Ball::State::TRAJECTORY);
    return b;
}

Ball* BallTestWorld::FiredBall(BALL_TYPE type, Vec3 pos, Vec3 dir, float speed) {
    Ball* b = Ball::Create(type);
    if (!b) return nullptr;
    b->transform().SetPosition(pos);
    b->FireDir(dir, speed);
    return b;
}

int BallTestWorld::CountObjects(const std::string& name) {
    int n = 0;
    // Objects already marked for destruction can still be in the list, so they are skipped. The
    // name must match in full, "(Clone)" suffix included.
    for (const auto& go : World::Get().Objects())
        if (!go->IsDestroying() && go->name == name) ++n;
    return n;
}

std::vector<std::string> BallTestWorld::PlayedClips() const {
    return audio->PlayedClips();
}

} // namespace bd
