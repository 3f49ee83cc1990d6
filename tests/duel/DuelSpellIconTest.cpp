// The flying spell icons, the launcher badges and the particle thinning.
#include "duel/DuelSpellIcon.h"

#include "content/duel/DuelContent.h"
#include "duel/AttackSpellVizualization.h"
#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "duel/RocketSpellVisualization.h"
#include "duel/SpellInstance.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "level/KobkobLevel.h"
#include "level/Rocket.h"
#include "road/Ball.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;

// Stops at the first frame whose sum reaches `seconds`. The waits below are a little longer than
// the animation they cover, because the rounded sum may end a frame early.
void RunFor(float seconds) {
    for (float t = 0; t < seconds; t += kFrame)
        Engine::StepFrame(kFrame);
}

// An icon of the game's art, as the spell visuals make it.
DuelSpellIcon* MakeIcon(const char* path, Vec3 at) {
    // Registration must come before Instantiate, which finds the icon by its path. Gives null if
    // nothing could be made.
    DuelContent::Register();
    GameObject* go = Resources::Instantiate(path, at);
    return go ? go->GetComponent<DuelSpellIcon>() : nullptr;
}

class SpellIcons : public ::testing::Test {
protected:
    // The depth given to new icons is a static count that would carry over into the next test,
    // where the first icon is expected at exactly -3.
    void TearDown() override { DuelSpellIcon::OnSpellsClear(); }
};

TEST_F(SpellIcons, NumberTextsTakePrefixAndPercent) {
    struct Case {
        const char* prefix;
        int ammount;
        bool procent;
        const char* text;
    };
    // The parts are joined as prefix, number, percent sign. Zero keeps its prefix and is written
    // "+0", and the sign comes from the caller, since the amounts themselves are positive here.
    for (const Case& c : {Case{"-", 12, false, "-12"}, Case{"", 12, true, "12%"}, Case{"+", 0, false, "+0"},
                          Case{"+", 40, true, "+40%"}}) {
        GameObject* go = GameObject::Create("Text");
        SpriteText* text = go->AddComponent<SpriteText>();
        DuelSpellIcon::SetNumberText(*text, c.prefix, c.ammount, c.procent);
        EXPECT_EQ(text->text, c.text);
    }
}

TEST_F(SpellIcons, TheFadeQuartersTheOutlineAtOnceAndClearsEveryColour) {
    SpriteText* text = GameObject::Create("Text")->AddComponent<SpriteText>();
    text->outlineColor = Color{0, 0, 0, 0.8f};
    // Making the parameters already changes the text: the outline drops from 0.8 to 0.2 before
    // Play is called, while the letters keep their full alpha. Callers should therefore ask for
    // them only when the fade is about to start.
    const TextFadeOutParms fade = DuelSpellIcon::CreateFadeOutTweenParms(*text);
    EXPECT_FLOAT_EQ(text->outlineColor.a, 0.2f);
    EXPECT_FLOAT_EQ(text->topColor.a, 1);
    fade.Play(0.5f, Ease::Linear);
    RunFor(0.6f);
    EXPECT_EQ(text->topColor.a, 0);
    EXPECT_EQ(text->bottomColor.a, 0);
    EXPECT_EQ(text->outlineColor.a, 0);
    EXPECT_EQ(text->topColor.r, 1) << "only the alpha changes";
}

TEST_F(SpellIcons, IconsStayInsideThePlayZone) {
    KobkobLevel* level = GameObject::Create("Level")->AddComponent<KobkobLevel>();
    // The zone reaches from -5 to 5 in x, so icons made at 4.9 and -4.9 are inside by their centre
    // but stick out by their edge.
    level->playZoneRect = Rect(-5, -4, 10, 8);
    for (float x : {4.9f, -4.9f, 0.0f}) {
        DuelSpellIcon* icon = MakeIcon(DuelContent::kIconShield, Vec3{x, 0, 0});
        ASSERT_TRUE(icon);
        const Rect box = icon->iconSprite->bounds();
        const float half = box.width * 0.5f;
        // Makes sure that the case tests something: an icon no wider than 0.1 on each side would
        // fit at 4.9 without being moved.
        ASSERT_GT(half, 0.1f);
        // StartRoutine runs the routine up to its first wait straight away, so the corrected
        // position can be read without stepping a frame.
        icon->StartRoutine(icon->StartIcon(5, "+", true, 1, 1, true));
        const float at = icon->transform().position().x;
        if (x > 0)
            EXPECT_NEAR(at, 5 - half, 1e-4f) << "moved left exactly onto the right edge";
        else if (x < 0)
            EXPECT_NEAR(at, -5 + half, 1e-4f);
        else
            EXPECT_EQ(at, 0.0f) << "an icon inside the zone is not moved";
    }
}

TEST_F(SpellIcons, EachNewIconLiesNearerUntilTheSpellsAreCleared) {
    std::vector<float> depths;
    for (int i = 0; i < 3; ++i) {
        DuelSpellIcon* icon = MakeIcon(DuelContent::kIconLife, Vec3{0, 0, 0});
        ASSERT_TRUE(icon);
        // Starting the icon, not making it, is what gives it its depth. The first lies at -3 and
        // each later one 0.01 nearer, so a new icon is drawn over the older ones.
        icon->StartRoutine(icon->StartIcon(1, "+", false, 1, 1, true));
        depths.push_back(icon->transform().position().z);
    }
    EXPECT_NEAR(depths[0], -3, 1e-5f);
    EXPECT_NEAR(depths[1], -3.01f, 1e-5f);
    EXPECT_NEAR(depths[2], -3.02f, 1e-5f);
    // Sets the count back to the start. Without it the fourth icon would lie at -3.03, and in a
    // long duel icons would creep ever closer to the camera.
    DuelSpellIcon::OnSpellsClear();
    DuelSpellIcon* icon = MakeIcon(DuelContent::kIconLife, Vec3{0, 0, 0});
    icon->StartRoutine(icon->StartIcon(1, "+", false, 1, 1, true));
    EXPECT_NEAR(icon->transform().position().z, -3, 1e-5f);
}

TEST_F(SpellIcons, TheAppearScalesUpAndRisesThenTheRoutineEnds) {
    DuelSpellIcon* icon = MakeIcon(DuelContent::kIconAttack, Vec3{0, 0, 0});
    ASSERT_TRUE(icon);
    // The target lies straight above the icon, so the direction is 90 degrees. The turn is applied
    // to the picture, which is where it is checked below.
    icon->OrientTo(Vec3{0, 10, 0});
    // Grows from 0.3 to full size and climbs 2 units within one second. The routine is therefore
    // still running at 0.5 and has ended by 1.1.
    const RoutineHandle appear = icon->StartRoutine(icon->StartIcon(7, "", false, 1, 2, false));
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.3f);
    EXPECT_EQ(icon->numberText->text, "7");
    RunFor(0.5f);
    EXPECT_TRUE(appear.IsRunning());
    RunFor(0.6f);
    EXPECT_FALSE(appear.IsRunning());
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1);
    EXPECT_NEAR(icon->transform().position().y, 2, 1e-4f);
    // Turned to face straight up.
    EXPECT_NEAR(icon->iconSprite->transform().eulerAngles().z, 90, 1e-3f);
}

TEST_F(SpellIcons, OnlyAGlowingIconPulsesAndGrowsItsNumber) {
    DuelSpellIcon* glowing = MakeIcon(DuelContent::kIconLife, Vec3{});
    DuelSpellIcon* plain = MakeIcon(DuelContent::kIconAttack, Vec3{});
    DuelSpellIcon* stopped = MakeIcon(DuelContent::kIconShield, Vec3{});
    ASSERT_TRUE(glowing && plain && stopped);
    ASSERT_TRUE(glowing->glowSprite);
    ASSERT_FALSE(plain->glowSprite);
    // A glow time of 0 switches the pulse off. This icon does have a glow sprite, so it checks the
    // setting and not the lack of a glow.
    stopped->glowScaleTime = 0;
    // Taken before any frame runs, so it is the resting place of the number, which the glowing
    // icon's number has to rise above.
    const Vec3 numberAt = plain->numberText->transform().localPosition();
    RunFor(0.5f);
    EXPECT_NE(glowing->glowSprite->transform().localScale().x, 1);
    EXPECT_GT(glowing->numberText->transform().localPosition().y, numberAt.y);
    EXPECT_EQ(plain->numberText->transform().localScale().x, 1);
    EXPECT_EQ(plain->numberText->transform().localPosition(), numberAt);
    EXPECT_EQ(stopped->glowSprite->transform().localScale().x, 1);
    EXPECT_EQ(stopped->numberText->transform().localScale().x, 1);
}

TEST_F(SpellIcons, PowerUpGrowsTheNumberAndThePicture) {
    DuelSpellIcon* icon = MakeIcon(DuelContent::kIconAttack, Vec3{});
    icon->ammount = 5;
    // Adds 3 to the 5 at once and then animates for 0.4 seconds. Amount and text are checked
    // before any frame has run, so a caller may rely on the new amount as soon as the routine has
    // started.
    const RoutineHandle grow = icon->StartRoutine(icon->PowerupAttack(3, 0.4f, 1.5f));
    EXPECT_EQ(icon->ammount, 8);
    EXPECT_EQ(icon->numberText->text, "8");
    RunFor(0.5f);
    EXPECT_FALSE(grow.IsRunning());
    // The picture keeps its larger size of 1.5, while the number only swells and returns to 1.
    EXPECT_NEAR(icon->iconSprite->transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(icon->numberText->transform().localScale().x, 1, 1e-4f);
}

TEST_F(SpellIcons, MoveScaleOutFliesAtItsSpeedKeepingItsDepth) {
    DuelSpellIcon* icon = MakeIcon(DuelContent::kIconAddShots, Vec3{0, 0, -3});
    // The speed is 2 units a second and the way is 4 units in the plane, so the flight takes 2
    // seconds. The target's z of 7 is ignored: the icon stays at -3, and were the depth counted,
    // the way would be about 10.8 units and the icon still short of its target at the last check.
    icon->MoveScaleOut(2, Vec3{4, 0, 7}, 0.5f);
    RunFor(1.0f);
    EXPECT_NEAR(icon->transform().position().x, 2, 0.1f);
    RunFor(1.1f);
    EXPECT_EQ(icon->transform().position(), (Vec3{4, 0, -3}));
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.5f);
}

TEST(SpellInstance, ComboIconsShowTheirGradeRiseAndGo) {
    DuelContent::Register();
    SpellInstance* caster = GameObject::Create("Panel")->AddComponent<SpellInstance>();
    DuelContent::SetUpSpellInstance(*caster);
    // A count of 0 or less is no combo and must leave the scene without any icon text.
    caster->ActivateComboShots(true, 0, Vec3{});
    caster->ActivateComboShots(true, -1, Vec3{});
    EXPECT_EQ(World::FindObjectOfType<SpriteText>(), nullptr) << "no icon without a combo";
    for (int count : {1, 3, 6}) {
        caster->ActivateComboShots(true, count, Vec3{1, 2, 0});
        // There are four grades of art, and higher counts share the last one. A count of 6 uses
        // Combo4, yet its text still says "+6".
        const int grade = std::min(count, 4);
        GameObject* icon = World::Find("Combo" + std::to_string(grade) + "(Clone)");
        ASSERT_TRUE(icon) << count;
        EXPECT_EQ(icon->GetComponentInChildren<SpriteText>()->text, "+" + std::to_string(count));
        Ref<GameObject> alive(icon);
        // The icon's life has two parts, tested one after the other: first it rises by
        // comboIconRise from its start at y = 2, then it fades where it stands and is destroyed.
        RunFor(caster->iconLifeTime);
        EXPECT_NEAR(icon->transform().position().y, 2 + caster->comboIconRise, 1e-3f);
        EXPECT_TRUE(alive.alive()) << "it fades after the rise";
        RunFor(caster->iconFadeTime + 0.1f);
        EXPECT_FALSE(alive.alive());
    }
}

// Thinning halves maxParticles on the object and its children. The odd numbers pin the rounding to
// the even neighbour: 15 / 2 = 7.5 becomes 8, and 5 / 2 = 2.5 becomes 2.
TEST(SpellInstance, LowQualityThinsEveryEmitterHalfToEven) {
    GameObject* fx = GameObject::Create("FX");
    ParticleSystem* big = fx->AddComponent<ParticleSystem>();
    ParticleSystem* small = GameObject::Create("Child", &fx->transform())->AddComponent<ParticleSystem>();
    big->maxParticles = 15;
    small->maxParticles = 5;
    Platform::SetQualityLevel(1);
    SpellInstance::AdjustLowRes(fx);
    EXPECT_EQ(big->maxParticles, 15) << "high quality keeps them";
    Platform::SetQualityLevel(0);
    SpellInstance::AdjustLowRes(fx);
    EXPECT_EQ(big->maxParticles, 8);
    EXPECT_EQ(small->maxParticles, 2);
    // The quality level is global, so it is set back for the tests that follow.
    Platform::SetQualityLevel(1);
}

TEST(SpellInstance, SpellColours) {
    const std::pair<SpellType, BALL_TYPE> table[] = {
        {SpellType::ATTACK, BALL_TYPE::COLOR3_RED},     {SpellType::LIFE, BALL_TYPE::COLOR2_GREEN},
        {SpellType::SHIELD, BALL_TYPE::COLOR1_BLUE},    {SpellType::REFLECTION, BALL_TYPE::COLOR4_YELLOW},
        {SpellType::POWERUP, BALL_TYPE::COLOR5_VIOLET}, {SpellType::BLACKSPELL, BALL_TYPE::COLOR7_BLACK},
    };
    for (const auto& [spell, ball] : table)
        EXPECT_EQ(SpellInstance::ConvertSpellToBallType(spell), ball);
    // Created only after the loop, so the error it finds must come from the NONE below and not
    // from one of the six pairs.
    LogCapture log;
    EXPECT_EQ(SpellInstance::ConvertSpellToBallType(SpellType::NONE), BALL_TYPE::NONE);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Spell NONE not converted to ball type"));
}

class LauncherBadges : public ::testing::Test {
protected:
    // The launcher has to exist, marked as not the player's, before SetUpDuel runs, because that
    // call hangs the badges under the launchers it finds. They can then be looked up by name. The
    // closing frame lets the badges read the duel once.
    void SetUp() override {
        DuelContent::Register();
        duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
        duel->system = std::make_unique<DuelSystem>(25, 100);
        GameObject* launcher = GameObject::Create("Launcher");
        launcher->AddComponent<Rocket>()->player_control = false;
        DuelContent::SetUpDuel(*duel);
        shield = launcher->transform()
                     .Find(DuelContent::kShieldBadge)
                     ->gameObject()
                     ->GetComponent<RocketSpellVisualization>();
        reflect = launcher->transform()
                      .Find(DuelContent::kReflectBadge)
                      ->gameObject()
                      ->GetComponent<RocketSpellVisualization>();
        Engine::StepFrame(kFrame);
    }
    DuelComponent* duel = nullptr;
    RocketSpellVisualization* shield = nullptr;
    RocketSpellVisualization* reflect = nullptr;
};

TEST_F(LauncherBadges, TheBadgeShowsTheStrengthOfItsSide) {
    ASSERT_TRUE(shield && reflect);
    EXPECT_FALSE(shield->isPlayerSide);
    EXPECT_FALSE(shield->sprite->enabled());
    struct Case {
        int value;
        bool shown;
        int frame;
    };
    // Strength in percent is spread over the frames, with 100 on the last one. A strength of 150
    // is held at the last frame instead of running past it, and 50 falls on last / 2, rounded
    // down. The zero in the middle of the list checks that a badge goes out and comes back.
    const int last = DuelContent::kBadgeFrames - 1;
    for (const Case& c :
         {Case{150, true, last}, Case{50, true, last / 2}, Case{0, false, -1}, Case{100, true, last}}) {
        duel->system->enemy.rpg_params.shield = c.value;
        Engine::StepFrame(kFrame);
        EXPECT_EQ(shield->sprite->enabled(), c.shown) << c.value;
        if (c.shown) {
            EXPECT_EQ(shield->sprite->frameIndex(), c.frame) << c.value;
        }
    }
    EXPECT_FALSE(reflect->sprite->enabled()) << "the reflection badge reads the reflection";
    // Now only the player has a shield. A badge that read the wrong side would light up.
    duel->system->player.rpg_params.shield = 100;
    duel->system->enemy.rpg_params.shield = 0;
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(shield->sprite->enabled()) << "the opponent's launcher shows the opponent";
}

TEST_F(LauncherBadges, TheBadgePopsInFromNothing) {
    duel->system->enemy.rpg_params.reflect = 100;
    // After two frames the badge is already enabled but still small, which shows that it grows
    // from nothing instead of appearing at full size.
    Engine::StepFrame(kFrame);
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(reflect->sprite->enabled());
    EXPECT_LT(reflect->sprite->transform().localScale().x, 0.5f);
    RunFor(0.7f);
    // The pop ends at 1.2, which is the badge's resting size and not an overshoot.
    EXPECT_NEAR(reflect->sprite->transform().localScale().x, 1.2f, 1e-4f);
}

TEST(AttackSpellVizualization, KeepsItsLauncherAndResetsItsEmission) {
    GameObject* launcher = GameObject::Create("Launcher");
    Rocket* rocket = launcher->AddComponent<Rocket>();
    auto* slot =
        GameObject::Create("Attack", &launcher->transform())->AddComponent<AttackSpellVizualization>();
    Engine::StepFrame(kFrame);
    // The slot is a child of the launcher and finds the Rocket there by itself by its first frame;
    // nothing in the test assigns it.
    EXPECT_EQ(slot->rocket.get(), rocket);
    // A value left over from one frame must be gone after the next, so whoever wants emission has
    // to ask for it again each frame.
    slot->cur_emission = 7;
    Engine::StepFrame(kFrame);
    EXPECT_EQ(slot->cur_emission, 0);
}

} // namespace
} // namespace bd
