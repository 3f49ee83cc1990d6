/*
 * Pins down the exact results of helpers for transforms, rectangles and anchors, random draws,
 * cameras, particles, tweens, routines and containers. The geometry checks use small numbers that
 * can be worked out on paper, and they feed in anchor values outside 0 to 8 to fix what those
 * answer. Some random checks put a scripted or seeded source behind the generator, so the number
 * and order of draws matter there. The tween and routine checks advance time themselves through
 * Engine::StepFrame, and the tests share engine-wide state such as the world and the screen size.
 */
#include "foundation/ExtensionMethods.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "tests/foundation/TestRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bd {
namespace {

class Tag final : public Component {
    BD_TYPE(Tag, Component)
};

class Counter final : public Component {
    BD_TYPE(Counter, Component)
};

TEST(ExtensionMethods, AttachLocalKeepsTheLocalValues) {
    auto* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    auto* child = GameObject::Create("child");
    child->transform().SetPosition({1, 2, 3});
    // With no parent yet, the child's world position is also its local one. Attaching keeps those
    // local numbers, so the world position moves by the parent's: 10 + 1 = 11 in x.
    ExtensionMethods::AttachLocal(parent->transform(), child->transform());
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    EXPECT_EQ(child->transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(child->transform().position(), (Vec3{11, 2, 3}));
}

TEST(ExtensionMethods, SetPositionReplacesOnlyTheNamedCoordinates) {
    Transform& t = GameObject::Create("t")->transform();
    t.SetPosition({1, 2, 3});
    ExtensionMethods::SetPositionX(t, 7);
    EXPECT_EQ(t.position(), (Vec3{7, 2, 3}));
    ExtensionMethods::SetPositionY(t, 8);
    EXPECT_EQ(t.position(), (Vec3{7, 8, 3}));
    ExtensionMethods::SetPositionZ(t, 9);
    EXPECT_EQ(t.position(), (Vec3{7, 8, 9}));
    ExtensionMethods::SetPositionXY(t, {4, 5});
    EXPECT_EQ(t.position(), (Vec3{4, 5, 9}));
}

TEST(ExtensionMethods, RemoveCloneFromNameCutsAtTheFirstParenthesis) {
    struct Case {
        const char* name;
        const char* after;
    } cases[] = {{"Ball(Clone)", "Ball"}, {"Ball", "Ball"}, {"Fx(Clone)(Clone)", "Fx"}, {"(Clone)", ""}};
    for (const Case& c : cases) {
        auto* go = GameObject::Create(c.name);
        ExtensionMethods::RemoveCloneFromName(go);
        EXPECT_EQ(go->name, c.after);
    }
}

TEST(ExtensionMethods, RectangleArithmetic) {
    const Rect r{1, 2, 10, 20};
    EXPECT_EQ(ExtensionMethods::Offset(r, 3, 4), (Rect{4, 6, 10, 20}));
    EXPECT_EQ(ExtensionMethods::Offset(r, Vec2{3, 4}), (Rect{4, 6, 10, 20}));
    EXPECT_EQ(ExtensionMethods::Add(r, Vec2{3, 4}), (Rect{4, 6, 10, 20}));
    EXPECT_EQ(ExtensionMethods::Add(r, 3, 4), (Rect{4, 6, 10, 20}));
    // Only the position of the second rectangle counts: 1 + 5 and 2 + 5 give (6, 7), while its
    // size of 99 is ignored.
    EXPECT_EQ(ExtensionMethods::Add(r, Rect{5, 5, 99, 99}), (Rect{6, 7, 10, 20}));
    EXPECT_EQ(ExtensionMethods::Pos(r), (Vec2{1, 2}));
    EXPECT_EQ(ExtensionMethods::Size(r), (Vec2{10, 20}));
    // Wider by 2 on each side, but lower (not taller) by 3 at top and bottom.
    EXPECT_EQ(ExtensionMethods::GrowBy(r, 2, 3), (Rect{-1, 5, 14, 14}));
    // Mirroring negates the far edge so that the size stays positive: x becomes -(1 + 10) = -11,
    // and for MirrorY y becomes -(2 + 20) = -22.
    EXPECT_EQ(ExtensionMethods::MirrorX(r), (Rect{-11, 2, 10, 20}));
    EXPECT_EQ(ExtensionMethods::MirrorY(r), (Rect{1, -22, 10, 20}));
    // The centre (6, 12) stays put while the size doubles to 20 by 40, so the corner moves to 6 -
    // 10 = -4 and 12 - 20 = -8.
    EXPECT_EQ(ExtensionMethods::ScaleFromCenter(r, 2), (Rect{-4, -8, 20, 40}));
}

TEST(ExtensionMethods, AddSizeGrowsByABorderInTheRectsOwnCoordinates) {
    // The offsets are left, right, top and bottom. The result starts at (-left, -top) and measures
    // 10 + 2 + 3 by 20 + 4 + 5; the input position of 50 and 60 is dropped.
    EXPECT_EQ(ExtensionMethods::AddSize(RectOffset{2, 3, 4, 5}, Rect{50, 60, 10, 20}),
              (Rect{-2, -4, 15, 29}));
    EXPECT_EQ(ExtensionMethods::AddSize(RectOffset{}, Rect{50, 60, 10, 20}), (Rect{0, 0, 10, 20}));
}

TEST(ExtensionMethods, AnchorRowsAndColumns) {
    std::vector<int> top, bottom, left, right;
    // The loop runs one step past both ends of the nine anchors. Neither -1 nor 9 may match a row
    // or column, which a plain remainder by 3 would get wrong, as 9 % 3 is 0 like the left column.
    for (int i = -1; i <= 9; ++i) {
        auto a = static_cast<ANCHOR>(i);
        if (ExtensionMethods::IsAnchorTop(a)) top.push_back(i);
        if (ExtensionMethods::IsAnchorBottom(a)) bottom.push_back(i);
        if (ExtensionMethods::IsAnchorLeft(a)) left.push_back(i);
        if (ExtensionMethods::IsAnchorRight(a)) right.push_back(i);
    }
    EXPECT_EQ(top, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(bottom, (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(left, (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(right, (std::vector<int>{2, 5, 8}));
}

TEST(ExtensionMethods, GuiAnchorPositionsInAWindow) {
    const Rect window{100, 50, 200, 100};
    // The element is 20 by 10, so the right column is at 100 + 200 - 20 = 280, the middle one at
    // 100 + 90 = 190 and the GUI's bottom row at 50 + 100 - 10 = 140. GUI y grows downward and
    // world y upward, which swaps the top and bottom rows between the two results and leaves the
    // middle row at 95. Values outside the enumeration answer the zero vector.
    struct Case {
        ANCHOR a;
        Vec3 gui, world;
    } cases[] = {
        {ANCHOR::LEFT_TOP, {100, 50, 0}, {100, 140, 0}},
        {ANCHOR::MIDDLE_TOP, {190, 50, 0}, {190, 140, 0}},
        {ANCHOR::RIGHT_TOP, {280, 50, 0}, {280, 140, 0}},
        {ANCHOR::LEFT_MIDDLE, {100, 95, 0}, {100, 95, 0}},
        {ANCHOR::CENTER, {190, 95, 0}, {190, 95, 0}},
        {ANCHOR::RIGHT_MIDDLE, {280, 95, 0}, {280, 95, 0}},
        {ANCHOR::LEFT_BOTTOM, {100, 140, 0}, {100, 50, 0}},
        {ANCHOR::MIDDLE_BOTTOM, {190, 140, 0}, {190, 50, 0}},
        {ANCHOR::RIGHT_BOTTOM, {280, 140, 0}, {280, 50, 0}},
        {static_cast<ANCHOR>(9), {0, 0, 0}, {0, 0, 0}},
        {static_cast<ANCHOR>(-1), {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensionMethods::CalcGUIAnchorPos(window, c.a, 20, 10), c.gui) << static_cast<int>(c.a);
        EXPECT_EQ(ExtensionMethods::CalcAnchorPos(window, c.a, 20, 10), c.world) << static_cast<int>(c.a);
    }
}

TEST(ExtensionMethods, AnchorRectsUseTheRectsOwnPositionAsOffset) {
    const Rect parent{0, 0, 100, 50};
    // The rectangle's own x and y are added as a signed shift after anchoring, so an inset from
    // the right or bottom is negative: 100 - 20 - 5 = 75 and 50 - 10 - 5 = 35. CalcAnchorRect
    // reaches the same numbers from RIGHT_TOP because its y grows upward.
    EXPECT_EQ(ExtensionMethods::CalcGUIAnchorRect(parent, ANCHOR::RIGHT_BOTTOM, {-5, -5, 20, 10}),
              (Rect{75, 35, 20, 10}));
    EXPECT_EQ(ExtensionMethods::CalcAnchorRect(parent, ANCHOR::RIGHT_TOP, {-5, -5, 20, 10}),
              (Rect{75, 35, 20, 10}));
    EXPECT_EQ(ExtensionMethods::CalcAnchorRect(parent, ANCHOR::LEFT_BOTTOM, {1, 2, 20, 10}),
              (Rect{1, 2, 20, 10}));
}

TEST(ExtensionMethods, OffsetedAnchorTreatsXAndYAsMargins) {
    const Rect window{10, 20, 200, 100};
    const Rect r{5, 6, 40, 30};
    // Here a positive margin pushes inward from the anchored edge: the right gives 10 + 200 - 40 -
    // 5 = 165 and the bottom 20 + 100 - 30 - 6 = 84. Centred axes lose half the margin, so x is 10
    // + 80 - 2.5 = 87.5 and y is 20 + 35 - 3 = 52.
    struct Case {
        ANCHOR a;
        Vec3 pos;
    } cases[] = {
        {ANCHOR::LEFT_TOP, {15, 26, 0}},      {ANCHOR::CENTER, {87.5f, 52, 0}},
        {ANCHOR::RIGHT_BOTTOM, {165, 84, 0}}, {ANCHOR::MIDDLE_BOTTOM, {87.5f, 84, 0}},
        {static_cast<ANCHOR>(12), {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtensionMethods::CalcGUIOffsetedAnchorPos(window, c.a, r), c.pos) << static_cast<int>(c.a);
    EXPECT_EQ(ExtensionMethods::CalcGUIOffsetedAnchorRect(window, ANCHOR::RIGHT_BOTTOM, r),
              (Rect{165, 84, 40, 30}));
}

TEST(ExtensionMethods, RecalcRectPosFollowsTheAnchoredEdgeOrCentre) {
    // The reference area grows by 40 in width and 20 in height, upward and rightward.
    const Rect ref{0, 0, 100, 50};
    const Rect grown{0, 0, 140, 70};
    const Vec3 pos{10, 10, 5};
    // A left or bottom anchor leaves its coordinate alone, a middle one takes half the growth (20,
    // 10) and a right or top one all of it (40, 20). The z of 5 passes through, and an anchor
    // outside the enumeration returns the position unchanged.
    struct Case {
        ANCHOR a;
        Vec3 moved;
    } cases[] = {
        {ANCHOR::LEFT_TOP, {10, 30, 5}},     {ANCHOR::MIDDLE_TOP, {30, 30, 5}},
        {ANCHOR::RIGHT_TOP, {50, 30, 5}},    {ANCHOR::LEFT_MIDDLE, {10, 20, 5}},
        {ANCHOR::CENTER, {30, 20, 5}},       {ANCHOR::RIGHT_MIDDLE, {50, 20, 5}},
        {ANCHOR::LEFT_BOTTOM, {10, 10, 5}},  {ANCHOR::MIDDLE_BOTTOM, {30, 10, 5}},
        {ANCHOR::RIGHT_BOTTOM, {50, 10, 5}}, {static_cast<ANCHOR>(9), {10, 10, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtensionMethods::RecalcRectPos(ref, grown, c.a, pos), c.moved) << static_cast<int>(c.a);
}

TEST(ExtensionMethods, RecalcRectPosKeepsTheDistanceToTheAnchoredEdge) {
    // Only the height grows (the area gains 30 at its top).
    const Rect ref{-5, -4, 10, 8};
    const Rect taller{-5, -4, 10, 38};
    const Vec3 pos{0, -3, 0};
    Vec3 bottom = ExtensionMethods::RecalcRectPos(ref, taller, ANCHOR::LEFT_BOTTOM, pos);
    EXPECT_FLOAT_EQ(bottom.y - taller.y, pos.y - ref.y);
    // The centre rises from 0 to 15 and takes y from -3 to 12; for the top anchor the edge rises
    // from 4 to 34 and takes it to 27.
    Vec3 middle = ExtensionMethods::RecalcRectPos(ref, taller, ANCHOR::LEFT_MIDDLE, pos);
    EXPECT_FLOAT_EQ(middle.y - taller.center().y, pos.y - ref.center().y);
    Vec3 top = ExtensionMethods::RecalcRectPos(ref, taller, ANCHOR::LEFT_TOP, pos);
    EXPECT_FLOAT_EQ(top.y - taller.yMax(), pos.y - ref.yMax());
    EXPECT_FLOAT_EQ(top.x, pos.x);
}

TEST(ExtensionMethods, RangeRandomIntIncludesBothTruncatedEnds) {
    std::set<int> seen;
    // The ends truncate to 2 and 5, and both can be drawn. With even draws, 500 rounds make
    // missing one of the four values practically impossible, so the exact set can be compared.
    for (int i = 0; i < 500; ++i)
        seen.insert(ExtensionMethods::RangeRandomInt({2.9f, 5.9f}));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
}

TEST(ExtensionMethods, RandomValuesFollowTheEngineDraws) {
    test::RandomGuard guard;
    // The five words are used up in order: one by RangeRandom, two by RandomPosInRect and one by
    // each RandomSign. A helper that drew once more or less would shift the values after it. The
    // first gives 2 + 0.25 * 4 = 3.
    Random::SetSource(std::make_shared<test::ScriptedSource>(
        std::vector<uint32_t>{test::WordFor(0.25f), test::WordFor(0.5f), test::WordFor(1.0f),
                              test::WordFor(0.75f), test::WordFor(0.5f)}));
    EXPECT_NEAR(ExtensionMethods::RangeRandom({2, 6}), 3, 1e-5f);
    Vec2 p = ExtensionMethods::RandomPosInRect({10, 20, 100, 200});
    EXPECT_NEAR(p.x, 60, 1e-3f);                          // u1 is drawn first
    EXPECT_NEAR(p.y, 220, 1e-3f);                         // then u2
    EXPECT_EQ(ExtensionMethods::RandomSign(3), 3);        // 0.75 > 0.5
    EXPECT_EQ(ExtensionMethods::RandomSign(2.5f), -2.5f); // 0.5 is not above 0.5
}

TEST(ExtensionMethods, RangeLerpClampsTheFactor) {
    EXPECT_FLOAT_EQ(ExtensionMethods::RangeLerp({2, 6}, 0.5f), 4);
    EXPECT_FLOAT_EQ(ExtensionMethods::RangeLerp({2, 6}, -1), 2);
    EXPECT_FLOAT_EQ(ExtensionMethods::RangeLerp({2, 6}, 3), 6);
}

TEST(ExtensionMethods, SignIsMinusOneZeroOrOne) {
    EXPECT_EQ(ExtensionMethods::Sign(-7), -1);
    EXPECT_EQ(ExtensionMethods::Sign(0), 0);
    EXPECT_EQ(ExtensionMethods::Sign(4), 1);
    EXPECT_EQ(ExtensionMethods::Sign(-0.1f), -1.0f);
    EXPECT_EQ(ExtensionMethods::Sign(0.0f), 0.0f);
    EXPECT_EQ(ExtensionMethods::Sign(2.5f), 1.0f);
}

TEST(ExtensionMethods, ToHexTruncatesEachChannel) {
    // Truncation shows at 0.5 * 255 = 127.5, which gives 7f where rounding would give 80. In the
    // next check 2 and -1 are clamped to ff and 00.
    EXPECT_EQ(ExtensionMethods::ToHex(Color{1, 0.5f, 0, 1}), "#ff7f00ff");
    EXPECT_EQ(ExtensionMethods::ToHex(Color{2, -1, 0.1f, 0}), "#ff001900");
    EXPECT_EQ(ExtensionMethods::ToHex(255, 127, 0, 255), "#ff7f00ff");
    EXPECT_EQ(ExtensionMethods::ToHex(1, 2, 171, 16), "#0102ab10");
}

TEST(ExtensionMethods, CameraViewRectIsCentredOnTheCamera) {
    Screen::SetSize(1000, 500);
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    // orthographicSize is half the view height, hence 10, and the 1000 by 500 screen doubles that
    // to a width of 20. The view starts half its size away from the camera: 3 - 10 = -7 and 4 - 5
    // = -1.
    cam->orthographicSize = 5;
    cam->transform().SetPosition({3, 4, -10});
    EXPECT_FLOAT_EQ(ExtensionMethods::OrhtoHeight(*cam), 10);
    EXPECT_FLOAT_EQ(ExtensionMethods::OrhtoWidth(*cam), 20);
    Rect view = ExtensionMethods::CalcCameraViewRect(*cam);
    EXPECT_FLOAT_EQ(view.x, -7);
    EXPECT_FLOAT_EQ(view.y, -1);
    EXPECT_FLOAT_EQ(view.width, 20);
    EXPECT_FLOAT_EQ(view.height, 10);
    // The screen size is global, so it is put back for the tests that follow.
    Screen::Reset();
}

TEST(ExtensionMethods, SetAllPSEmitStopsEveryEmitterAndDetachesDirectChildren) {
    // Both flag values must end the same, with the emitters stopped down to the grandchild.
    // Detaching goes one level deep: spark loses its parent, but deep stays under spark.
    for (bool flag : {true, false}) {
        GameObject* coin = GameObject::Create("coin");
        auto* own = coin->AddComponent<ParticleSystem>();
        GameObject* spark = GameObject::Create("spark", &coin->transform());
        auto* child = spark->AddComponent<ParticleSystem>();
        GameObject* deep = GameObject::Create("deep", &spark->transform());
        auto* grandchild = deep->AddComponent<ParticleSystem>();
        for (ParticleSystem* ps : {own, child, grandchild})
            ps->Play();
        ExtensionMethods::SetAllPSEmit(*coin, flag, true);
        for (ParticleSystem* ps : {own, child, grandchild})
            EXPECT_FALSE(ps->isEmitting()) << "flag " << flag;
        EXPECT_EQ(spark->transform().parent(), nullptr);
        EXPECT_EQ(deep->transform().parent(), &spark->transform());
        EXPECT_EQ(own->gameObject(), coin);
    }
}

TEST(ExtensionMethods, SetAllPSEmitWithoutDetachKeepsTheTree) {
    GameObject* coin = GameObject::Create("coin");
    GameObject* spark = GameObject::Create("spark", &coin->transform());
    auto* child = spark->AddComponent<ParticleSystem>();
    child->Play();
    ExtensionMethods::SetAllPSEmit(*coin, true, false);
    EXPECT_FALSE(child->isEmitting());
    EXPECT_EQ(spark->transform().parent(), &coin->transform());
}

TEST(ExtensionMethods, OnCompleteDestroyDestroysTheObjectWhenTheTweenEnds) {
    GameObject* fx = GameObject::Create("fx");
    // The raw pointer must not be used once the object is destroyed, so a Ref answers whether it
    // still lives. Two steps of 0.25 make up the tween's 0.5 exactly, and the object has to
    // survive the first.
    Ref<GameObject> ref(fx);
    auto tween = Tweens::MoveTo(fx->transform(), {1, 0, 0}, 0.5f);
    ExtensionMethods::OnCompleteDestroy(*tween, fx);
    Engine::StepFrame(0.25f);
    EXPECT_TRUE(ref.alive());
    Engine::StepFrame(0.25f);
    EXPECT_FALSE(ref.alive());
}

TEST(ExtensionMethods, FadeOutEndsAtTheSameColourWithAlphaZero) {
    auto* holder = GameObject::Create("label")->AddComponent<Tag>();
    Color colour{0.2f, 0.4f, 0.6f, 0.8f};
    // The getter and setter capture colour by reference, so it has to outlive the tween, which the
    // two steps below complete. The fade ends at alpha 0 although the target colour says 1, and
    // linear easing makes the halfway alpha 0.4, half of 0.8.
    ExtensionMethods::FadeOut(
        holder, [&] { return colour; }, [&](const Color& c) { colour = c; }, Color{1, 0.5f, 0, 1}, 0.5f)
        ->SetEase(Ease::Linear);
    Engine::StepFrame(0.25f);
    EXPECT_NEAR(colour.a, 0.4f, 1e-5f);
    Engine::StepFrame(0.25f);
    EXPECT_NEAR(colour.r, 1, 1e-6f);
    EXPECT_NEAR(colour.g, 0.5f, 1e-6f);
    EXPECT_NEAR(colour.b, 0, 1e-6f);
    EXPECT_EQ(colour.a, 0);
}

TEST(ExtensionMethods, WaitUntilTrueCallsOncePerFrameUntilTrue) {
    auto* owner = GameObject::Create("owner")->AddComponent<Counter>();
    int calls = 0;
    // The condition is first tested inside the call itself, before a frame passes, and then once
    // per frame. The third test returns true and ends the routine, so the last frame must not call
    // it again.
    RoutineHandle h = ExtensionMethods::WaitUntilTrue(*owner, [&] { return ++calls == 3; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(h.IsRunning());
    Engine::StepFrame();
    EXPECT_EQ(calls, 2);
    Engine::StepFrame();
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(h.IsRunning());
    Engine::StepFrame();
    EXPECT_EQ(calls, 3);
}

TEST(ExtensionMethods, SafeAtAnswersTheDefaultOutsideTheList) {
    std::vector<int> three{4, 5, 6};
    EXPECT_EQ(ExtensionMethods::SafeAt(three, 1), 5);
    EXPECT_EQ(ExtensionMethods::SafeAt(three, 3), 0);
    // A negative index is answered like one past the end. A missing list given as a null pointer
    // does the same, and a third argument replaces the type's own default.
    EXPECT_EQ(ExtensionMethods::SafeAt(three, -1), 0);
    EXPECT_EQ(ExtensionMethods::SafeAt(three, 3, 9), 9);
    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(ExtensionMethods::SafeAt(missing, 0), 0);
    EXPECT_EQ(ExtensionMethods::SafeAt(missing, 0, 9), 9);
    EXPECT_EQ(ExtensionMethods::SafeAt(&three, 2), 6);
    std::vector<Color> colours{Color::White()};
    EXPECT_EQ(ExtensionMethods::SafeAt(colours, 1), Color::Clear());
    std::vector<std::string> names{"a"};
    EXPECT_EQ(ExtensionMethods::SafeAt(names, 5), "");
    std::array<bool, 2> flags{true, true};
    EXPECT_FALSE(ExtensionMethods::SafeAt(flags, 2));
    EXPECT_TRUE(ExtensionMethods::SafeAt(flags, 1));
}

TEST(ExtensionMethods, ValidAndLast) {
    std::vector<int> v{1, 2, 3};
    EXPECT_TRUE(ExtensionMethods::Valid(v, 0));
    EXPECT_TRUE(ExtensionMethods::Valid(v, 2));
    EXPECT_FALSE(ExtensionMethods::Valid(v, 3));
    EXPECT_FALSE(ExtensionMethods::Valid(v, -1));
    EXPECT_EQ(ExtensionMethods::Last(v), 3);
    std::array<int, 2> a{7, 8};
    EXPECT_EQ(ExtensionMethods::Last(a), 8);
    std::vector<int> empty;
    // An empty container has no element to answer with, so both calls throw instead of falling
    // back to a default as SafeAt does.
    EXPECT_THROW(ExtensionMethods::Last(empty), std::out_of_range);
    EXPECT_THROW(ExtensionMethods::RandomElement(empty), std::out_of_range);
}

TEST(ExtensionMethods, RandomElementReachesEveryElement) {
    std::vector<std::string> v{"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(ExtensionMethods::RandomElement(v));
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ExtensionMethods, ShuffleKeepsTheElementsAndUsesTheOrderGenerator) {
    test::RandomGuard guard;
    std::vector<int> base{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The second shuffle goes on from where the first left the generator, hence another order;
    // seeding with 3 again replays the first. The sort comes last because it destroys the order
    // that the replay is compared with.
    Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(3));
    std::vector<int> a = base;
    ExtensionMethods::Shuffle(a);
    std::vector<int> b = base;
    ExtensionMethods::Shuffle(b);
    EXPECT_NE(a, b);
    Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(3));
    std::vector<int> again = base;
    ExtensionMethods::Shuffle(again);
    EXPECT_EQ(again, a);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, base);
}

TEST(ExtensionMethods, ShuffleSwapsAsFisherYates) {
    test::RandomGuard guard;
    // Draws of 0 pick k = 0 each time: [a b c] -> swap(0,2) [c b a] -> swap(0,1) [b c a].
    Utils::OrderRandom().SetSource(std::make_shared<test::ScriptedSource>(std::vector<uint32_t>{0}));
    std::vector<char> v{'a', 'b', 'c'};
    ExtensionMethods::Shuffle(v);
    EXPECT_EQ(v, (std::vector<char>{'b', 'c', 'a'}));
}

TEST(ExtensionMethods, RemoveAtAndConcatMakeNewArrays) {
    std::vector<int> v{1, 2, 3};
    EXPECT_EQ(ExtensionMethods::RemoveAt(v, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(ExtensionMethods::RemoveAt(v, 3), std::out_of_range);
    std::vector<int> w{4};
    EXPECT_EQ(ExtensionMethods::Concat(v, w), (std::vector<int>{1, 2, 3, 4}));
    const std::vector<int>* missing = nullptr;
    // The exception's text tells which argument was null: x for the first, y for the second. FAIL
    // returns from the test if nothing was thrown.
    try {
        ExtensionMethods::Concat(missing, &w);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "x");
    }
    try {
        ExtensionMethods::Concat(&v, missing);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "y");
    }
}

TEST(ExtensionMethods, AdvanceWalksALinkedList) {
    std::list<int> l{1, 2, 3, 4};
    auto second = std::next(l.begin());
    // A count of zero or less stays on the start and does not walk back. Two steps from the 3 land
    // exactly on end(), which must not be dereferenced.
    EXPECT_EQ(*ExtensionMethods::Advance(second, l.end(), 0), 2);
    EXPECT_EQ(*ExtensionMethods::Advance(second, l.end(), -3), 2);
    EXPECT_EQ(*ExtensionMethods::Advance(second, l.end(), 2), 4);
    auto secondLast = std::prev(l.end(), 2);
    EXPECT_EQ(ExtensionMethods::Advance(secondLast, l.end(), 2), l.end());
}

TEST(ExtensionMethods, FindObjectsByTypeAndName) {
    // This holds only if no Tag from another test, such as the fade's label, is still in the
    // world.
    EXPECT_EQ(ExtensionMethods::FindObjectOfType<Tag>(), nullptr);
    GameObject::Create("plain");
    auto* tagged = GameObject::Create("tagged")->AddComponent<Tag>();
    EXPECT_EQ(ExtensionMethods::FindObjectOfType<Tag>(), tagged);
    EXPECT_EQ(ExtensionMethods::FindObjectOfTypeAndName<Tag>("tagged"), tagged);
    EXPECT_EQ(ExtensionMethods::FindObjectOfTypeAndName<Tag>("plain"), nullptr);
    EXPECT_EQ(ExtensionMethods::FindObjectOfTypeAndName<Tag>("nobody"), nullptr);
}

} // namespace
} // namespace bd
