/*
 * Builds a small game world around the balls and takes it down again. Make resets the class-wide
 * values, registers the "Test/" templates, sets up tunables and a game manager in a dressed or
 * plain form, and then adds the pool and the ball manager if asked; Drop undoes this. The names
 * registered as templates and clips are the strings later written into the tunables and the
 * managers, so both sides must change together. The static helpers make balls through Ball::Create
 * and rely on a world having been made first.
 */
#include "tests/support/BallWorld.h"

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
#include "foundation/SoundManager.h"
#include "road/BallInfo.h"
#include "road/BallManager.h"
#include "road/BallsPool.h"
#include "road/Layer.h"
#include "tests/support/GameStatics.h"
#include "tests/support/TrainFixtures.h"

#include <stdexcept>

namespace bd {

namespace {

constexpr const char* kBallTemplate = "Test/Ball";
constexpr const char* kPlainMesh = "Test/PlainMesh";

std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, 100, 1, std::vector<float>(10, 0.1f));
}

void RegisterTemplates() {
    Resources::RegisterTemplate(kBallTemplate, [] {
        GameObject* root = GameObject::Create("Ball");
        root->AddComponent<Ball>();
        root->AddComponent<SphereCollider>();
        GameObject::Create("Node", &root->transform());
        return root;
    });
    Resources::RegisterTemplate(kPlainMesh, [] { return GameObject::Create("PlainMesh"); });
    // The lambdas run long after this loop has ended, so they capture c by value. For c = 3 the
    // template "Test/Mesh/3" makes an object named "Mesh3".
    for (int c = 0; c < kBallColorCount; ++c) {
        Resources::RegisterTemplate("Test/Mesh/" + std::to_string(c), [c] {
            GameObject* mesh = GameObject::Create("Mesh" + std::to_string(c));
            mesh->AddComponent<Sprite>();
            if (c == static_cast<int>(BALL_TYPE::COLOR7_BLACK))
                GameObject::Create("Glow", &mesh->transform())->AddComponent<Sprite>();
            return mesh;
        });
    }
    // TIME_BOMB is included. The loop in Make that fills bonusMeshes has the same bound, so entry
    // k there names a template registered here.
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

// Does not call World::Reset, so a second call expects the caller to have reset the world. made_
// is set first: if a later step throws in a world made through Later, the destructor still runs
// Drop.
void BallWorld::Make(Options options) {
    made_ = true;
    // Each world starts from the statics as the program starts, also when a test makes several.
    test::ResetGameStatics();
    RegisterTemplates();
    GameObject* gmObject = GameObject::Create("GameManager");

    if (options.dressed) {
        Layer::Register();
        FxTemplates::Register();
        auto device = std::make_unique<RecordingAudioDevice>();
        // A borrowed pointer, taken before the device is moved into Audio. It holds until the
        // device is replaced, which is why Drop clears it.
        audio = device.get();
        Audio::SetDevice(std::move(device));
        for (int c = 0; c < kBallColorCount; ++c)
            Resources::Register<AudioClip>("Test/Collapse/" + std::to_string(c),
                                           Clip("Collapse" + std::to_string(c)));
        Resources::Register<AudioClip>("Test/Hit", Clip("Hit"));
        Resources::Register<AudioClip>("Test/Miss", Clip("Miss"));

        prefs = test::UseFourteenColourTunables([](BallInfo& info, int c) {
            // The colour shifts a little with each index so that no two are equal: c = 4 gives
            // 0.2, 0.5, 0.8.
            info.color = Color{0.05f * c, 0.5f, 1.0f - 0.05f * c};
            info.mesh = "Test/Mesh/" + std::to_string(c);
            info.collapseSound = "Test/Collapse/" + std::to_string(c);
            info.destroyFX = FxTemplates::DestroyPath(c);
        });

        blackPower = std::make_shared<Material>("BlackPower");
        gmObject->AddComponent<AudioSource>();
        gm = gmObject->AddComponent<GameManager>();
        sounds = std::make_unique<SoundDB>();
        sounds->collisionBall = "Test/Hit";
        sounds->wrongCollisionBall = "Test/Miss";
        SoundManager* sm = gmObject->AddComponent<SoundManager>();
        // `sounds` stays the owner, so the table has to outlive the sound manager. It is filled
        // and attached before Init.
        sm->soundDB = sounds.get();
        sm->Init();
        gm->spriteShadow = "Test/Shadow";
        gm->blackBallPowerMaterial = blackPower;
        for (int k = 0; k <= static_cast<int>(BONUS_TYPE::TIME_BOMB); ++k)
            gm->bonusMeshes.push_back("Test/Bonus/" + std::to_string(k));
    } else {
        prefs = test::UseFourteenColourTunables([](BallInfo& info, int) { info.mesh = kPlainMesh; });
        gm = gmObject->AddComponent<GameManager>();
        gm->qualityLevel = 0; // no shadows
    }
    gm->ballTemplate = kBallTemplate;

    if (options.pool) BallsPool::CreatePool();
    if (options.ballManager) {
        BallManager* bm = GameObject::Create("BallManager")->AddComponent<BallManager>();
        // A class-wide link that outlives this function; ResetGameStatics clears it, so a world
        // without a ball manager does not inherit the parent from an earlier one.
        Ball::parent_transform = Ref<GameObject>(bm->gameObject());
    }
}

// May run twice, from TearDown and again from the destructor; made_ turns the second run into
// nothing. Only `audio` goes back to null: `gm` and `prefs` keep their old addresses and must not
// be used afterwards.
void BallWorld::Drop() {
    if (!made_) return;
    made_ = false;
    // The objects playing sounds go before the recording device does.
    if (audio) World::Reset();
    test::ResetGameStatics();
    if (audio) Audio::SetDevice(nullptr);
    audio = nullptr;
    Resources::UnloadAsset("GamePrefs");
}

// For the two special types a blue ball is made and only its type field is changed afterwards.
// Throws instead of returning null, so callers, Row among them, need no check.
Ball* BallWorld::MakeBall(char letter) {
    const BALL_TYPE type = ColorOfLetter(letter);
    const bool special = type == BALL_TYPE::COLOR_ANY || type == BALL_TYPE::COLOR_UNIQUE;
    Ball* ball = Ball::Create(special ? BALL_TYPE::COLOR1_BLUE : type);
    if (!ball) throw std::runtime_error("the ball pool made no ball");
    if (special) ball->type = type;
    return ball;
}

// With n = 3 and from.x = 2 the balls stand at x = 2, 3 and 4. An n of zero or less gives an empty
// list.
std::vector<Ball*> BallWorld::Row(char letter, int n, Vec3 from) {
    std::vector<Ball*> balls;
    for (int i = 0; i < n; ++i) {
        Ball* b = MakeBall(letter);
        b->transform().SetPosition(from + Vec3(static_cast<float>(i), 0, 0));
        balls.push_back(b);
    }
    return balls;
}

// Unlike MakeBall, this and FiredBall hand a failed creation back as null, so a test can look at
// that case itself.
Ball* BallWorld::ChainBall(BALL_TYPE type, Vec3 pos) {
    Ball* b = Ball::Create(type);
    if (!b) return nullptr;
    b->transform().SetPosition(pos);
    b->SetState(Ball::State::TRAJECTORY);
    return b;
}

Ball* BallWorld::FiredBall(BALL_TYPE type, Vec3 pos, Vec3 dir, float speed) {
    Ball* b = Ball::Create(type);
    if (!b) return nullptr;
    b->transform().SetPosition(pos);
    b->FireDir(dir, speed);
    return b;
}

// Objects already marked for destruction can still be in the world's list and are skipped. The
// name must match exactly, with any "(Clone)" ending.
int BallWorld::CountObjects(const std::string& name) {
    int n = 0;
    for (const auto& go : World::Get().Objects())
        if (!go->IsDestroying() && go->name == name) ++n;
    return n;
}

std::vector<std::string> BallWorld::PlayedClips() const {
    return audio ? audio->PlayedClips() : std::vector<std::string>{};
}

} // namespace bd
