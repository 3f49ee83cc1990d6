/*
 * Tests the resurrection offer inside a booted game, where the state machine opens it, owns its
 * window and receives its answer. Offer switches to the duel_resurrection state and runs one
 * frame, after which the tests work on the window directly. An answer shows as a return to
 * play_level together with the need_resurrection flag. The other tests cover the heart's hit area,
 * its place beside the portrait, and its sound and visibility while disabled.
 */
#include "duel/gui/Gui_DieHeart.h"

#include "duel/gui/AvatarIcon.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/time/Time.h"
#include "level/BaseLevel.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "screens/gui/SpriteButton.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// An empty level that gives the play state a BaseLevel object without any gameplay of its own.
class HeartLevel final : public BaseLevel {
    BD_TYPE(HeartLevel, BaseLevel)
};

// The booted game in a level, the resurrection offer open.
class DieHeart : public ::testing::Test {
protected:
    // The game must be booted before states can change, and the level object exists before
    // play_level becomes current.
    void SetUp() override {
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        GameObject::Create("Level")->AddComponent<HeartLevel>();
        States::root.ChangeState(&States::root_state);
        States::root.ChangeState(&States::play_level);
    }
    // The time scale is global, and one test leaves it at 0.
    void TearDown() override { Time::timeScale = 1; }
    // May return null when the state has no window, so callers assert on the result before using
    // it.
    Gui_DieHeart* Offer() {
        States::root.ChangeState(&States::duel_resurrection);
        Gui_DieHeart* heart = States::duel_resurrection.gui.get();
        Engine::StepFrame(1.0f / 60); // its first frame
        return heart;
    }
    GameRun run;
};

TEST_F(DieHeart, TheBarShrinksInRealTimeAndTheOfferEndsWithNo) {
    Gui_DieHeart* heart = Offer();
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->price->text, std::to_string(heart->priceValue));
    EXPECT_FALSE(heart->videoButton->gameObject()->activeSelf());
    heart->time = 10;
    heart->Reset();
    // With scaled time stopped, the bar can move just by real time: ten frames of 0.25 are 2.5 of
    // 10 seconds, which leaves 0.75 of its width.
    Time::timeScale = 0;
    for (int i = 0; i < 10; ++i)
        Engine::StepFrame(0.25f);
    EXPECT_NEAR(heart->progress->transform().localScale().x, 0.75f, 1e-4f);
    // One more frame of 0.1 takes the timer to 10.05, past the limit of 10, and the offer closes
    // itself without a resurrection.
    heart->curTimer = 9.95f;
    Engine::StepFrame(0.1f);
    EXPECT_TRUE(States::play_level.is_current());
    EXPECT_FALSE(States::duel_resurrection.need_resurrection);
}

// The hit area is half open, with the low edges in and the high ones out. World y points up here,
// so the low y edge is the bottom one.
TEST_F(DieHeart, ATapCountsOnTheLeftAndBottomEdgesOnly) {
    Gui_DieHeart* heart = Offer();
    ASSERT_NE(heart, nullptr);
    const Rect r = heart->heartSprite->bounds();
    const struct {
        const char* edge;
        Vec3 at;
        bool counts;
    } cases[] = {
        {"left", {r.xMin(), r.center().y, 0}, true},       {"bottom", {r.center().x, r.yMin(), 0}, true},
        {"right", {r.xMax(), r.center().y, 0}, false},     {"top", {r.center().x, r.yMax(), 0}, false},
        {"centre", {r.center().x, r.center().y, 0}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heart->IsOnHeart(c.at), c.counts) << c.edge;
}

// The offset's x is added as it is: -7 + 0.5 = -6.5. Its y points away from zero: a portrait at 2
// puts the heart at 3.5, one at -2 puts it at -3.5, and one at exactly 0 counts as the lower side,
// giving -1.5.
TEST_F(DieHeart, TheHeartStandsAboveOrBelowThePortraitBySideOfZero) {
    GameObject* panelGo = GameObject::Create("Gui_DuelPanel");
    auto* panel = panelGo->AddComponent<Gui_DuelPanel>();
    GameObject* portrait = GameObject::Create("Avatar", &panelGo->transform());
    portrait->AddComponent<Sprite>();
    panel->playerGui.avatar = portrait->AddComponent<AvatarIcon>();
    Gui_DieHeart* heart = Offer();
    ASSERT_NE(heart, nullptr);
    heart->topLeftOffset = Vec2{0.5f, 1.5f};
    const struct {
        float portraitY;
        float heartY;
    } cases[] = {{2, 3.5f}, {-2, -3.5f}, {0, -1.5f}};
    for (const auto& c : cases) {
        portrait->transform().SetPosition(Vec3{-7, c.portraitY, 0});
        heart->SetToAvatarPosition();
        EXPECT_FLOAT_EQ(heart->transform().position().x, -6.5f);
        EXPECT_FLOAT_EQ(heart->transform().position().y, c.heartY) << c.portraitY;
    }
}

TEST_F(DieHeart, ThePressAsksForTheGoldOnceAndAYesResurrects) {
    Profile* profile = Profile::current.get();
    ASSERT_NE(profile, nullptr);
    profile->goldMoney = 5000;
    Gui_DieHeart* heart = Offer();
    ASSERT_NE(heart, nullptr);
    const int price = heart->priceValue;
    ASSERT_GT(price, 0);
    // The second press comes while the first is still being answered and must not open another
    // confirmation or charge twice.
    heart->OnPressButton(nullptr);
    heart->OnPressButton(nullptr);
    Engine::StepFrame(1.0f / 60);
    const auto asked = World::FindObjectsOfType<Gui_GoldWasteConfirm>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front()->goldAmmount, price);
    // The yes is handled over later frames, so the test waits up to 2 seconds for play_level
    // before it checks the flag and the gold.
    asked.front()->CloseDialog(true);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::play_level.is_current(); }, 2));
    EXPECT_TRUE(States::duel_resurrection.need_resurrection);
    EXPECT_EQ(profile->goldMoney, 5000 - price);
}

TEST_F(DieHeart, WithoutADiscountNoBadgeAndPausedItHidesAndFallsSilent) {
    Gui_DieHeart* heart = Offer();
    ASSERT_NE(heart, nullptr);
    // The discount comes from the game's own data, so the badge is checked just when there is
    // none.
    if (heart->dropProc <= 0) {
        EXPECT_FALSE(Gui_BuyGold::dropPricePresented);
    }
    EXPECT_TRUE(heart->soundHandle.IsRunning());
    heart->SetDisabled(true);
    EXPECT_FALSE(heart->root->activeSelf());
    EXPECT_FALSE(heart->soundHandle.IsRunning());
    heart->SetDisabled(false);
    EXPECT_TRUE(heart->root->activeSelf());
    EXPECT_TRUE(heart->soundHandle.IsRunning());
    // The flag is tried through a full disable and enable, since enabling is the step that would
    // start the sound again.
    heart->disableSound = true;
    heart->SetDisabled(true);
    heart->SetDisabled(false);
    EXPECT_FALSE(heart->soundHandle.IsRunning());
}

} // namespace
} // namespace bd
