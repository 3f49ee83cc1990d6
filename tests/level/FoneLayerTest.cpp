#include "level/FoneLayer.h"
#include "level/ScrollingUVs.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "foundation/GameManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;
const Rect kView{-5, -3, 10, 6};

// A piece 2 units wide (a 20 px picture at 10 px a unit).
FoneLayer* Piece(const char* name, float x) {
    static auto atlas = SpriteAtlas::Pack("Clouds", {{"Cloud", Image(20, 10, 0xffffffffu)}}, 10);
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(Vec3{x, 1, 0.5f});
    go->AddComponent<Sprite>(atlas, 0);
    auto* piece = go->AddComponent<FoneLayer>();
    piece->viewRect = kView;
    piece->speed = 1;
    piece->minY = 2;
    piece->maxY = 2;
    return piece;
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) {
        GameManager::dt = kFrame;
        Engine::StepFrame(kFrame);
    }
}

TEST(FoneLayer, DriftsLeftAndReentersOnTheRightOnceItLeft) {
    FoneLayer* piece = Piece("Cloud", -3.5f);
    piece->speed = 6;
    Frames(1);
    EXPECT_FLOAT_EQ(piece->cur_speed, 6);
    EXPECT_NEAR(piece->transform().position().x, -3.6f, 1e-4f);
    // Its right edge passes the view's left edge (-5) after 2.5 units, some 25 frames.
    Frames(24);
    EXPECT_LT(piece->transform().position().x, -3.5f);
    Frames(2);
    // Back to the right of the view: its left edge on the view's right edge, at the new height.
    EXPECT_NEAR(piece->transform().position().x, 5 + 1 - 0.1f, 0.11f);
    EXPECT_FLOAT_EQ(piece->transform().position().y, 2);
    EXPECT_FLOAT_EQ(piece->transform().position().z, 0.5f);
}

TEST(FoneLayer, APieceWaitingOnTheRightIsLeftAlone) {
    FoneLayer* piece = Piece("Cloud", 9);
    Frames(1);
    // Outside the view at the start: placed right of the view by its first spawn.
    EXPECT_NEAR(piece->transform().position().x, 6, 0.02f);
    piece->transform().SetPosition(Vec3{12, 2, 0});
    Frames(10);
    EXPECT_NEAR(piece->transform().position().x, 12 - 10 * kFrame, 1e-3f);
}

TEST(FoneLayer, ARespawnedPieceComesBehindItsChainedPiece) {
    FoneLayer* ahead = Piece("Ahead", 0);
    FoneLayer* piece = Piece("Behind", 0);
    piece->nextFoneObject = ahead;
    Frames(1);
    // The chained piece further right than the view's edge: placed right behind it.
    ahead->transform().SetPosition(Vec3{8, 0, 0});
    piece->NewSpawn();
    EXPECT_NEAR(piece->transform().position().x, 8 + 1 + 1, 1e-4f);
    // Inside the view: the view's edge counts.
    ahead->transform().SetPosition(Vec3{0, 0, 0});
    piece->NewSpawn();
    EXPECT_NEAR(piece->transform().position().x, 5 + 1, 1e-4f);
}

TEST(FoneLayer, RespawnsPickScaleGapAndSpeedInTheirRanges) {
    FoneLayer* piece = Piece("Cloud", 0);
    piece->speedVariance = 2;
    piece->sizeVariance = 0.5f;
    piece->xVairance = 3;
    piece->minY = -1;
    piece->maxY = 1;
    Frames(1);
    for (int i = 0; i < 50; ++i) {
        piece->NewSpawn();
        const Sprite* s = piece->sprite.get();
        EXPECT_GE(s->scale.x, 0.5f);
        EXPECT_LE(s->scale.x, 1.5f);
        EXPECT_FLOAT_EQ(s->scale.x, s->scale.y);
        const float half = s->bounds().width / 2;
        const Vec3 p = piece->transform().position();
        EXPECT_GE(p.x - half, 5 - 1e-4f);
        EXPECT_LE(p.x - half, 8 + 1e-4f);
        EXPECT_GE(p.y, -1);
        EXPECT_LE(p.y, 1);
        EXPECT_GE(piece->cur_speed, 1);
        EXPECT_LE(piece->cur_speed, 3);
    }
}

TEST(ScrollingUVs, ScrollsTheNamedTextureOfAnEnabledRenderer) {
    GameObject* go = GameObject::Create("Sky");
    auto quad = std::make_shared<Mesh>();
    go->AddComponent<MeshFilter>()->sharedMesh = quad;
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = std::make_shared<Material>("Unlit/Texture");
    auto* scroll = go->AddComponent<ScrollingUVs>();
    scroll->uvAnimationRate = Vec2{0.6f, -0.3f};
    scroll->initTile = Vec2{2, 1};
    for (int i = 0; i < 30; ++i)
        Engine::StepFrame(kFrame);
    EXPECT_NEAR(scroll->uvOffset.x, 0.3f, 1e-4f);
    EXPECT_NEAR(scroll->uvOffset.y, -0.15f, 1e-4f);
    EXPECT_NEAR(r->sharedMaterial->GetTextureOffset("_MainTex").x, 0.3f, 1e-4f);
    EXPECT_EQ(r->sharedMaterial->GetTextureScale("_MainTex"), (Vec2{2, 1}));
    // A disabled renderer keeps its material as it was; the offset still runs.
    r->SetEnabled(false);
    Engine::StepFrame(kFrame);
    EXPECT_NEAR(scroll->uvOffset.x, 0.31f, 1e-4f);
    EXPECT_NEAR(r->sharedMaterial->GetTextureOffset("_MainTex").x, 0.3f, 1e-4f);
}

} // namespace
} // namespace bd
