/*
 * Registers the templates from which balls, their coloured visuals, bonuses and shadows are made.
 * Register prepares the shared art first, then files builders that take their pictures either from
 * the art's atlases or from a small atlas drawn and packed here. The colour meshes depend on the
 * tunables' ball table, while everything else is registered whether or not that table loads. A
 * ball and its visual are separate templates, to be joined under the ball's node.
 */
#include "content/BallTemplates.h"

#include "content/BallVisual.h"
#include "content/TemplateArt.h"
#include "content/art/Art.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "foundation/GamePrefs.h"
#include "road/Ball.h"
#include "road/BallInfo.h"
#include "road/Bonus.h"

#include <exception>
#include <utility>
#include <vector>

namespace bd {

namespace {

// The art is drawn at 64 pixels a world unit; a ball is about half a unit across.
constexpr float kPixelsPerUnit = 64;
// For pictures from the shared icon atlas; the two bombs come from the atlas packed here and are
// used at scale 1.
constexpr float kBonusScale = 0.6f;
constexpr float kShadowScale = 0.62f;

SpriteAtlasPtr PiecesAtlas() {
    // Drawn and packed on the first call only; later calls share the same atlas. It is also
    // registered by name, so it can be found as a resource.
    static SpriteAtlasPtr atlas = [] {
        std::vector<std::pair<std::string, Image>> pictures = {
            {"BlobShadow", TemplateArt::DrawShadow(true)},
            {"SpriteShadow", TemplateArt::DrawShadow(false)},
            {"TimeBomb", TemplateArt::DrawTimeBomb()},
            {"RadiusBomb", TemplateArt::DrawRadiusBomb()},
        };
        SpriteAtlasPtr a = SpriteAtlas::Pack("Skin/BallPieces", pictures, kPixelsPerUnit, false);
        Resources::Register<SpriteAtlas>("Skin/BallPieces", a);
        return a;
    }();
    return atlas;
}

// The white default tint leaves the picture's own colours as they are.
GameObject* MakeSprite(const std::string& name, const SpriteAtlasPtr& atlas, const char* frame, float scale,
                       Color tint = Color::White()) {
    GameObject* go = GameObject::Create(name);
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(atlas, frame);
    s->scale = Vec3{scale, scale, 1};
    s->color = tint;
    return go;
}

GameObject* MakeShadow(const char* name, const char* frame) {
    GameObject* go = MakeSprite(name, PiecesAtlas(), frame, kShadowScale);
    // Below and behind the ball, a little down and to the right.
    go->transform().SetLocalPosition(Vec3{0.05f, -0.05f, 0.1f});
    // Puts the shadow under sprites that keep an order of 0.
    go->GetComponent<Sprite>()->sortingOrder = -1;
    return go;
}

void RegisterMesh(const std::string& path, int type) {
    // The path and type are captured by value because the builder outlives this call.
    Resources::RegisterTemplate(path, [path, type] {
        GameObject* mesh = GameObject::Create(std::string(Resources::BaseName(path)));
        auto* s = mesh->AddComponent<Sprite>();
        // Starts on frame 0; BallVisual swaps frames later as the ball rolls, using the type set
        // below.
        s->SetSprite(Art::Balls(), Art::BallFrameName(type, 0));
        mesh->AddComponent<BallVisual>()->type = type;
        // The black ball's second renderer shows its power; the pool gives it the shared glow material.
        if (type == static_cast<int>(BALL_TYPE::COLOR7_BLACK)) {
            // A child of the mesh, so the glow moves with the ball; order 1 draws it over the
            // ball's picture.
            GameObject* glow = GameObject::Create("Glow", &mesh->transform());
            auto* g = glow->AddComponent<Sprite>();
            g->SetSprite(Art::Fx(), "Glow");
            g->sortingOrder = 1;
        }
        return mesh;
    });
}

} // namespace

std::string BallTemplates::BonusPath(BONUS_TYPE kind) {
    return "Balls/Bonus_" + std::string(BonusTypeName(kind));
}

void BallTemplates::Register() {
    Art::Init();
    Resources::RegisterTemplate(kBall, [] {
        GameObject* root = GameObject::Create("Ball");
        root->AddComponent<Ball>();
        root->AddComponent<SphereCollider>();
        GameObject::Create("Node", &root->transform());
        return root;
    });

    // A failure to load the tunables is logged and costs only the meshes not yet registered; the
    // bonuses and shadows below still follow. Entries that are null, not a common colour or
    // without a mesh path are passed over.
    try {
        for (const auto& info : GamePrefs::instance()->BALLS)
            if (info && Ball::IsCommonColor(info->type) && !info->mesh.empty())
                RegisterMesh(info->mesh, static_cast<int>(info->type));
    } catch (const std::exception& e) {
        Log::Error(std::string("Ball meshes not registered: ") + e.what());
    }

    Resources::RegisterTemplate(BonusPath(BONUS_TYPE::COIN),
                                [] { return MakeSprite("Coin", Art::Icons(), "Coin", kBonusScale); });
    // Sapphire and diamond share one crystal picture and differ only in tint.
    Resources::RegisterTemplate(BonusPath(BONUS_TYPE::COIN_SAPPHIRE), [] {
        return MakeSprite("Sapphire", Art::Icons(), "Crystal", kBonusScale, Color{0.35f, 0.55f, 1, 1});
    });
    Resources::RegisterTemplate(BonusPath(BONUS_TYPE::COIN_DIAMOND), [] {
        return MakeSprite("Diamond", Art::Icons(), "Crystal", kBonusScale, Color{0.9f, 0.97f, 1, 1});
    });
    Resources::RegisterTemplate(BonusPath(BONUS_TYPE::RADIUS_EXPLODE),
                                [] { return MakeSprite("RadiusBomb", PiecesAtlas(), "RadiusBomb", 1); });
    Resources::RegisterTemplate(BonusPath(BONUS_TYPE::TIME_BOMB),
                                [] { return MakeSprite("TimeBomb", PiecesAtlas(), "TimeBomb", 1); });

    Resources::RegisterTemplate(kBlobShadow, [] { return MakeShadow("BlobShadow", "BlobShadow"); });
    Resources::RegisterTemplate(kSpriteShadow, [] { return MakeShadow("SpriteShadow", "SpriteShadow"); });
}

} // namespace bd
