/*
 * Checks the debug drawing of a road piece and of a train by reading back the requests held in
 * DebugDraw's static list. Each test first draws with the layer off and expects nothing, then
 * turns it on through a scoped guard and draws again. Requests are filtered by kind and compared
 * by index, so the order of drawing is part of what is tested.
 */
#include "engine/core/GameObject.h"
#include "engine/render/DebugDraw.h"
#include "road/Crossroad.h"
#include "road/Node.h"
#include "road/SplinePath.h"
#include "road/Train.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace bd {
namespace {

using Kind = DebugDrawRequest::Kind;

// The flag and the list are static and outlive a test, so the destructor resets both, even when a
// failed ASSERT leaves the test early.
struct DebugLayerOn {
    DebugLayerOn() { DebugDraw::enabled = true; }
    ~DebugLayerOn() {
        DebugDraw::enabled = false;
        DebugDraw::Clear();
    }
};

// The copies keep the recorded order and stay valid when the next frame changes the list.
std::vector<DebugDrawRequest> OfKind(Kind kind) {
    std::vector<DebugDrawRequest> out;
    for (const DebugDrawRequest& r : DebugDraw::Requests())
        if (r.kind == kind) out.push_back(r);
    return out;
}

SplinePath* MakePiece() {
    SplinePath* piece = GameObject::Create("Road1")->AddComponent<SplinePath>();
    // The outer points only shape the ends, so the curve runs straight from x = 0 to x = 20 and a
    // marker distance of 15 is also x = 15.
    piece->InitByPoints({{-10, 0, 0}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
    piece->ValidateSpline();
    piece->rollout_marker = 2;
    piece->nearhole_marker = 15;
    return piece;
}

TEST(SplinePath, DebugLayerShowsArmsDashesAndMarkers) {
    SplinePath* piece = MakePiece();
    DebugDraw::CollectFrame();
    EXPECT_TRUE(DebugDraw::Requests().empty());

    DebugLayerOn on;
    DebugDraw::CollectFrame();
    const std::vector<DebugDrawRequest> lines = OfKind(Kind::Line);
    // A dash joins two neighbouring entries, so n entries give n - 1 lines, after the two arms at
    // indexes 0 and 1.
    const size_t segments = piece->spline.GetSegments().size() - 1;
    ASSERT_EQ(lines.size(), 2 + segments);
    EXPECT_EQ(lines[0].from, (Vec3{-10, 0, 0}));
    EXPECT_EQ(lines[0].to, (Vec3{0, 0, 0}));
    EXPECT_EQ(lines[0].color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(lines[1].to, (Vec3{30, 0, 0}));
    const Color black{0, 0, 0, 1};
    const std::vector<bool> coloured{true, true, false, false, true, true, false};
    for (size_t i = 0; i < coloured.size(); ++i)
        EXPECT_EQ(lines[2 + i].color, coloured[i] ? piece->color : black) << i;
    const std::vector<DebugDrawRequest> icons = OfKind(Kind::Icon);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].icon, "rollout_marker.png");
    EXPECT_NEAR(icons[0].from.x, 2, 1e-3f);
    EXPECT_EQ(icons[1].icon, "near_hole_marker.png");
    EXPECT_NEAR(icons[1].from.x, 15, 1e-3f);

    piece->rollout_marker = -1;
    DebugDraw::CollectFrame();
    // One icon, not three: a negative marker draws none, and a new frame replaces the requests of
    // the last.
    EXPECT_EQ(OfKind(Kind::Icon).size(), 1u);
}

TEST(Train, DebugLayerShowsHeadTailBrakingReachAndItsText) {
    TrainFixture fx;
    Train& train = fx.AddTrain("RRG", 10);
    train.DrawGizmos();
    EXPECT_TRUE(DebugDraw::Requests().empty());

    DebugLayerOn on;
    train.DrawGizmos();
    const std::vector<DebugDrawRequest> lines = OfKind(Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    const float head = train.GetHeadPosition(), tail = train.GetTailPosition();
    const Railroad& road = *train.GetRoad();
    EXPECT_EQ(lines[0].from, road.GetPositionOnRoad(head));
    EXPECT_EQ(lines[0].to, road.GetPositionOnRoad(head + 1));
    EXPECT_EQ(lines[1].to, road.GetPositionOnRoad(tail - 1));
    EXPECT_EQ(lines[1].color, (Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(lines[2].to, road.GetPositionOnRoad(head + Train::BREAK_DISTANCE()));
    EXPECT_EQ(lines[3].to, road.GetPositionOnRoad(tail - Train::BREAK_DISTANCE()));
    std::string label;
    for (const DebugDrawRequest& r : OfKind(Kind::Icon)) {
        EXPECT_EQ(r.from, road.GetPositionOnRoad(tail) + Vec3(0, 1, 0));
        label += r.icon;
    }
    // The label is the train's text, lower-cased, without the characters it has no icons for.
    std::string expected;
    for (char c : train.ToString()) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // cast.
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (std::string_view("abcdefghijklmnopqrstuvwxyz0123456789.,;:+-(){}/!#%= ").find(lower) !=
            std::string_view::npos)
            expected += lower;
    }
    EXPECT_EQ(label, expected);
    // Rules out an empty label matching an empty expected text.
    EXPECT_TRUE(label.starts_with("train{"));
}

} // namespace
} // namespace bd
