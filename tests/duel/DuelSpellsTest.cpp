// Spells of collapses and bonuses and their visual sequences, on a duel made by hand: the duel panel
// with its spell caster dressed with the game's spell art, the duel rules, and loose balls.
#include "duel/DuelComponent.h"

#include "content/ShopTemplates.h"
#include "content/ShopWindowTemplates.h"
#include "content/duel/DuelContent.h"
#include "duel/DuelSpellIcon.h"
#include "duel/DuelSystem.h"
#include "duel/Personage.h"
#include "duel/SpellInstance.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteText.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/StarsDB.h"
#include "profile/BONUS.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "screens/states/States.h"
#include "tests/support/BallWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

// Simulated time moves in steps of this length, so every wait in these tests is a whole number of
// frames and never depends on the real clock.
constexpr float kFrame = 1.0f / 60;

// One raised OnSpellCast event, with its arguments kept in the order they arrive. Tests read these
// records to check what was cast, apart from what the spell later does when it lands.
struct Cast {
    bool is_player;
    SpellType type;
    float value;
    Vec3 at;
    bool afterBallCollapse;
};

// The fixture wires a caster, a panel and a duel together and records the casts. Casting only
// starts a sequence and lives change frames later, so a test casts, runs frames through RunFor or
// Land, and then reads the numbers. The player starts with 25 life and the enemy with 100, which
// is where expected values such as 19 or 92 come from.
class DuelSpells : public ::testing::Test {
protected:
    void SetUp() override {
        DuelContent::Register();
        GameObject* panelGo = GameObject::Create("Gui_DuelPanel");
        caster = panelGo->AddComponent<SpellInstance>();
        DuelContent::SetUpSpellInstance(*caster);
        panel = panelGo->AddComponent<Gui_DuelPanel>();
        duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
        duel->system = std::make_unique<DuelSystem>(25, 100);
        duel->system->Init(SpellFactors{});
        // The link from the duel to the panel is checked only after one frame has run. If it is
        // not there, the assertion stops the test before anything is cast.
        Engine::StepFrame(kFrame);
        ASSERT_EQ(duel->guiPanel.get(), panel);
        // The lambda writes into this fixture's own list, so the subscription must not outlive the
        // fixture. Holding it in a member ties the two lifetimes together.
        castSub = LogicEvents::OnSpellCast.Add([this](bool p, const Spell& s, Vec3 at, bool after) {
            casts.push_back({p, s.type, s.value, at, after});
        });
    }
    // This resets state held in statics, outside the fixture. Without it the icon layering or a
    // pending resurrection from one test would carry over into the next.
    void TearDown() override {
        DuelSpellIcon::OnSpellsClear();
        States::duel_resurrection.need_resurrection = false;
    }

    // Runs whole frames until the summed time reaches `seconds`, so the real span can be up to a
    // frame longer. RunFor(0.5f) is about 30 frames. Tests that look at a moment in mid-flight
    // keep well away from the exact boundary for this reason.
    static void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            Engine::StepFrame(kFrame);
    }
    // Frames until no spell is in flight; false when one still is after `maxSeconds`.
    bool Land(float maxSeconds = 10) {
        for (float t = 0; t < maxSeconds; t += kFrame) {
            // The count is tested before the frame is stepped, so with nothing in flight the
            // method returns at once and no time passes.
            if (caster->spells_count == 0) return true;
            Engine::StepFrame(kFrame);
        }
        // Asks once more after the loop, since the last spell may have landed in the very last
        // frame.
        return caster->spells_count == 0;
    }
    // `n` balls of `type` one unit apart along x from x = 2.
    static std::vector<Ball*> Run(BALL_TYPE type, int n) {
        std::vector<Ball*> balls;
        for (int i = 0; i < n; ++i)
            balls.push_back(BallWorld::ChainBall(type, Vec3{2.0f + static_cast<float>(i), 1, 0}));
        return balls;
    }
    Personage& Player() { return duel->system->player; }
    Personage& Enemy() { return duel->system->enemy; }
    // Sets the value directly instead of going through CreateSpell, so spell factors and ball
    // counts play no part and the tests can state exact numbers.
    Spell Make(SpellType type, float value) {
        Spell s(type);
        s.value = value;
        return s;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    BallWorld world;
    // These three are plain pointers to components on game objects. The fixture does not own them
    // and never deletes them.
    SpellInstance* caster = nullptr;
    Gui_DuelPanel* panel = nullptr;
    DuelComponent* duel = nullptr;
    std::vector<Cast> casts;
    // Declared last and therefore destroyed first, while the list its callback writes to still
    // exists.
    EventSubscription castSub;
};

TEST_F(DuelSpells, EveryColourOfARunCastsItsSpells) {
    struct Case {
        BALL_TYPE type;
        std::vector<SpellType> spells;
    };
    // For a two-colour ball the order of the list matters: the first spell is expected first in
    // the casts and on the left of the run, the second on the right. White is the one colour here
    // that casts nothing.
    const std::vector<Case> cases = {
        {BALL_TYPE::COLOR1_BLUE, {SpellType::SHIELD}},
        {BALL_TYPE::COLOR2_GREEN, {SpellType::LIFE}},
        {BALL_TYPE::COLOR3_RED, {SpellType::ATTACK}},
        {BALL_TYPE::COLOR4_YELLOW, {SpellType::REFLECTION}},
        {BALL_TYPE::COLOR5_VIOLET, {SpellType::POWERUP}},
        {BALL_TYPE::COLOR6_WHITE, {}},
        {BALL_TYPE::COLOR7_BLACK, {SpellType::BLACKSPELL}},
        {BALL_TYPE::COLOR8_REDGREEN, {SpellType::ATTACK, SpellType::LIFE}},
        {BALL_TYPE::COLOR9_BLUEYELLOW, {SpellType::SHIELD, SpellType::REFLECTION}},
        {BALL_TYPE::COLOR10_YELLOWRED, {SpellType::REFLECTION, SpellType::ATTACK}},
        {BALL_TYPE::COLOR11_VIOLETBLUE, {SpellType::POWERUP, SpellType::SHIELD}},
        {BALL_TYPE::COLOR12_GREENVIOLET, {SpellType::LIFE, SpellType::POWERUP}},
        {BALL_TYPE::COLOR13_REDBLUE, {SpellType::ATTACK, SpellType::SHIELD}},
        {BALL_TYPE::COLOR14_GREENYELLOW, {SpellType::LIFE, SpellType::REFLECTION}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(BallTypeName(c.type)));
        // Drops the records of the previous colour, so indexes into the casts match the indexes of
        // this case's spells.
        casts.clear();
        // The parity of the colour's number picks the side, so the table covers casts for the
        // player and for the opponent without a second loop.
        duel->is_current_player = static_cast<int>(c.type) % 2 == 0;
        // Four balls from x = 2: the run's centre is x = 3.5.
        duel->OnCollapseBalls(Run(c.type, 4), false);
        // Must stop the test on a mismatch, because the loop below uses the cast's index to read
        // the expected spells.
        ASSERT_EQ(casts.size(), c.spells.size());
        for (size_t i = 0; i < casts.size(); ++i) {
            // The expected value comes from the same rule with the same side and four balls, so
            // the floats can be compared exactly. This test checks that the value is passed on,
            // not the formula itself.
            const Spell expected = duel->system->CreateSpell(duel->is_current_player, c.spells[i], 4);
            EXPECT_EQ(casts[i].type, c.spells[i]);
            EXPECT_EQ(casts[i].value, expected.value);
            EXPECT_EQ(casts[i].is_player, duel->is_current_player);
            EXPECT_TRUE(casts[i].afterBallCollapse);
            // One spell starts at the centre, 3.5. Two spells start one unit to either side of it,
            // at 2.5 and 4.5.
            const float x = c.spells.size() == 1 ? 3.5f : i == 0 ? 2.5f : 4.5f;
            EXPECT_FLOAT_EQ(casts[i].at.x, x);
            EXPECT_FLOAT_EQ(casts[i].at.y, 1);
        }
        // The colour-collapse events belong to the seven plain colours only.
        const int t = static_cast<int>(c.type);
        EXPECT_EQ(DuelComponent::GetCollapseColorEvent(c.type),
                  t <= 6 ? static_cast<Achieve::EVENT>(25 + t) : Achieve::EVENT::NONE);
        // The sequences of this colour have to finish first, or their spells would still be
        // counted while the next colour runs.
        ASSERT_TRUE(Land());
    }
}

TEST_F(DuelSpells, ABlackRunHurtsTheSideThatMadeItThroughShieldAndReflection) {
    // Strength is this factor times the number of balls: 2 * 3 = 6, and the player's life falls
    // from 25 to 19.
    duel->blackSpallFactor = 2;
    // An ordinary attack would be stopped whole by a shield of 100 and partly sent back by a
    // reflection of 50. Setting both shows that the black spell goes past them and does not use
    // them up.
    Player().rpg_params.shield = 100;
    Player().rpg_params.reflect = 50;
    duel->is_current_player = true;
    duel->OnCollapseBalls(Run(BALL_TYPE::COLOR7_BLACK, 3), false);
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].type, SpellType::BLACKSPELL);
    EXPECT_EQ(casts[0].value, 6);
    // Each black ball shows the strength per ball.
    int numbers = 0;
    for (const SpriteText* text : World::FindObjectsOfType<SpriteText>())
        if (text->text == "-2") ++numbers;
    EXPECT_EQ(numbers, 3);
    ASSERT_TRUE(Land());
    EXPECT_EQ(Player().rpg_params.life, 19);
    EXPECT_EQ(Enemy().rpg_params.life, 100);
    // Neither the shield nor the reflection took part.
    EXPECT_EQ(Player().rpg_params.shield, 100);
    EXPECT_EQ(Player().rpg_params.reflect, 50);
}

TEST_F(DuelSpells, ATimeBombsBlackSpellHurtsThePlayer) {
    // The time bomb casts its black spell for the player's side, not after a collapse.
    caster->CastSpell(true, Make(SpellType::BLACKSPELL, 4), Vec3{1, 1, 0}, false);
    ASSERT_TRUE(Land());
    // 25 - 4 leaves 21. The spell strikes the side named in the cast, not the other one.
    EXPECT_EQ(Player().rpg_params.life, 21);
    EXPECT_EQ(Enemy().rpg_params.life, 100);
}

TEST_F(DuelSpells, PowerUpIsSpentBeforeTheFlightAndStrengthensTheAttack) {
    // The attack is 5 and the stored power-up 3, so the hit must be 8 and the enemy must end at
    // 92. The waits below add up to about 0.5, 1.1 and 2.2 seconds after the cast.
    Player().rpg_params.powerup = 3;
    caster->CastSpell(true, Make(SpellType::ATTACK, 5), Vec3{2, 0, 0}, true);
    // The first icon rises for a second with the power-up still in place.
    RunFor(0.5f);
    EXPECT_EQ(Player().rpg_params.powerup, 3);
    RunFor(0.6f);
    // The power-up is already spent while the enemy still has full life. A second attack started
    // now could not use the same 3 points again.
    EXPECT_EQ(Player().rpg_params.powerup, 0);
    EXPECT_EQ(Enemy().rpg_params.life, 100);
    // After the power-up ray, the strengthened icon shows the sum.
    RunFor(1.1f);
    bool eight = false;
    // An icon may have no number text, so the pointer is tested before the text is read.
    for (const DuelSpellIcon* icon : World::FindObjectsOfType<DuelSpellIcon>())
        if (icon->numberText && icon->numberText->text == "8") eight = true;
    EXPECT_TRUE(eight);
    EXPECT_EQ(Enemy().rpg_params.life, 100);
    ASSERT_TRUE(Land());
    EXPECT_EQ(Enemy().rpg_params.life, 92);
}

TEST_F(DuelSpells, AReflectedAttackReturnsThroughTheAttackersShield) {
    // Worked through: of an attack of 10, half is reflected, which is 5, and the shield of 20
    // takes off 2, so the enemy loses 8. The returning 5 meets the attacker's shield of 150 and is
    // stopped, and the reset leaves that shield at 50.
    Enemy().rpg_params.reflect = 50;
    Enemy().rpg_params.shield = 20;
    Player().rpg_params.shield = 150;
    // The same numbers by hand.
    DuelSystem expected(25, 100);
    expected.Init(SpellFactors{});
    // Both sides are copied before the cast, because the live duel changes its own numbers as the
    // spell lands.
    expected.enemy.rpg_params = Enemy().rpg_params;
    expected.player.rpg_params = Player().rpg_params;
    int taken = 0;
    const int back = expected.ApplyAttack(expected.enemy, 10, true, true, taken);
    ASSERT_GT(back, 0);
    // The return is applied with reflection switched off, so it cannot bounce a second time. This
    // call overwrites `taken`, which is why the test works out the damage from the enemy's life
    // instead.
    expected.ApplyAttack(expected.player, back, false, true, taken);
    // The resets come after both hits, because ApplyAttack reads shield and reflection but leaves
    // it to the caller to use them up.
    expected.player.ResetShield();
    expected.enemy.ResetShield();
    expected.enemy.ResetReflect();

    duel->is_current_player = true;
    caster->CastSpell(true, Make(SpellType::ATTACK, 10), Vec3{}, true);
    ASSERT_TRUE(Land());
    EXPECT_EQ(Enemy().rpg_params, expected.enemy.rpg_params);
    EXPECT_EQ(Player().rpg_params, expected.player.rpg_params);
    EXPECT_EQ(Player().rpg_params.shield, 50) << "the attacker's shield is reduced after the return";
    EXPECT_EQ(Enemy().rpg_params.reflect, 0);
    EXPECT_EQ(duel->damage_by_player_turn, 100 - Enemy().rpg_params.life);
}

TEST_F(DuelSpells, DamageCountsOnlyDuringThePlayersTurn) {
    duel->is_current_player = false;
    // An attack of the player's that lands in the opponent's turn counts for nothing.
    caster->CastSpell(true, Make(SpellType::ATTACK, 4), Vec3{}, true);
    ASSERT_TRUE(Land());
    EXPECT_EQ(Enemy().rpg_params.life, 96);
    EXPECT_EQ(duel->damage_by_player_turn, 0);
    duel->is_current_player = true;
    caster->CastSpell(true, Make(SpellType::ATTACK, 4), Vec3{}, true);
    ASSERT_TRUE(Land());
    // The enemy has now lost 8 life in all, but only the 4 of the second attack fell in the
    // player's turn.
    EXPECT_EQ(duel->damage_by_player_turn, 4);
}

TEST_F(DuelSpells, SpellsOfNoValueAreDroppedBeforeTheyAreCounted) {
    // The check is on the rounded value: 0.3 rounds to 0 and is dropped just like 0 itself, and so
    // is a negative value.
    for (float value : {0.0f, 0.3f, -5.0f}) {
        caster->CastSpell(false, Make(SpellType::ATTACK, value), Vec3{}, false);
        EXPECT_EQ(caster->spells_count, 0) << value;
    }
    EXPECT_TRUE(casts.empty());
    // The shield is a trap for a hit of no damage. An attack that still landed would use up 100
    // points of shield even if it took no life.
    Player().rpg_params.shield = 100;
    RunFor(4);
    EXPECT_EQ(Player().rpg_params.shield, 100);
    EXPECT_EQ(Player().rpg_params.life, 25);
}

TEST_F(DuelSpells, TwoSpellsCastInOneFrameAreBothAwaited) {
    caster->CastSpell(true, Make(SpellType::LIFE, 3), Vec3{}, true);
    caster->CastSpell(true, Make(SpellType::ATTACK, 3), Vec3{}, true);
    EXPECT_EQ(caster->spells_count, 2);
    // Lowered after the cast and before any frame, so there is room for the 3 points below the
    // starting life of 25.
    Player().rpg_params.life = 20;
    // The life is added once its icon has risen, the attack only after its ray.
    RunFor(1.5f);
    EXPECT_EQ(Player().rpg_params.life, 23);
    EXPECT_EQ(Enemy().rpg_params.life, 100);
    // The life has been added, yet its spell is still counted. A spell leaves the count when its
    // sequence ends, not when it takes effect.
    EXPECT_EQ(caster->spells_count, 2);
    ASSERT_TRUE(Land());
    EXPECT_EQ(Enemy().rpg_params.life, 97);
    EXPECT_EQ(DuelSpellIcon::cur_icon_z_offset, 0.0f)
        << "the layering starts again once the spells are clear";
}

TEST_F(DuelSpells, AnUnsupportedSpellRestoresTheCount) {
    caster->CastSpell(true, Make(SpellType::ULMAHEALTH, 3), Vec3{}, true);
    // No frame is stepped here: the count is back at 0 within the call itself. A count left at 1
    // would keep anything that waits for zero waiting for good. The cast event is still raised.
    EXPECT_EQ(caster->spells_count, 0);
    EXPECT_EQ(casts.size(), 1u);
}

TEST_F(DuelSpells, AccumulatedSpellsLandAtTheEndOfTheirIcon) {
    // The first argument names the side that receives the shield, here the opponent.
    caster->CastSpell(false, Make(SpellType::SHIELD, 40), Vec3{}, true);
    RunFor(0.5f);
    EXPECT_EQ(Enemy().rpg_params.shield, 0);
    const DuelSpellIcon* icon = World::FindObjectOfType<DuelSpellIcon>();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->numberText->text, "+40%");
    ASSERT_TRUE(Land());
    EXPECT_EQ(Enemy().rpg_params.shield, 40);
    // The icon is looked for one frame after the count reaches zero, so that its removal has had
    // time to take effect.
    Engine::StepFrame(kFrame);
    EXPECT_EQ(World::FindObjectOfType<DuelSpellIcon>(), nullptr) << "the icon goes with its sequence";
}

TEST_F(DuelSpells, ExtraShotsArriveAtTheBallRow) {
    duel->SetShootCounter(1);
    caster->AddShots(true, 2);
    // Extra shots raise the same counter as spells, so Land waits for them too.
    EXPECT_EQ(caster->spells_count, 1);
    RunFor(0.5f);
    EXPECT_EQ(duel->shootCounter(), 1);
    ASSERT_TRUE(Land());
    EXPECT_EQ(duel->shootCounter(), 3);
}

TEST_F(DuelSpells, BonusesActForEitherSide) {
    duel->ActivateBonus(BONUS::SHIELD, false, 30);
    // The 99 must be ignored, since the player's strength is read from the shop.
    duel->ActivateBonus(BONUS::ATTACK, true, 99);
    ASSERT_EQ(casts.size(), 2u);
    EXPECT_EQ(casts[0].type, SpellType::SHIELD);
    EXPECT_EQ(casts[0].value, 30) << "the AI passes its own value";
    EXPECT_FALSE(casts[0].afterBallCollapse);
    EXPECT_EQ(casts[1].type, SpellType::ATTACK);
    EXPECT_EQ(casts[1].value, ShopDB::GetCurrentBonusAttack()) << "the player's comes from the shop";
    ASSERT_TRUE(Land());

    // Extra shots take the shop's count for either side.
    duel->SetShootCounter(0);
    duel->ActivateBonus(BONUS::ADD_STEP, false, 7);
    ASSERT_TRUE(Land());
    EXPECT_EQ(duel->shootCounter(), ShopDB::BONUS_ADD_STEP_COUNT);

    // Read before the bonus acts, because the bonus changes the factor itself and not just a
    // counter beside it.
    const float attack = Player().spell_factors.attack;
    duel->ActivateBonus(BONUS::PLUS_ONE_TO_ALL, true, 0);
    EXPECT_EQ(duel->plusOneToAll, 1);
    EXPECT_EQ(Player().spell_factors.attack, attack + 1);
    duel->ActivateBonus(BONUS::HP_REGENERATION, true, 0);
    EXPECT_EQ(duel->regenerationHP, ShopDB::BONUS_HP_REGEN);
    casts.clear();
    duel->ActivateBonus(BONUS::NONE, true, 5);
    // A number passed as a bonus is treated like NONE here: no cast, no count and no error that
    // stops the duel.
    duel->ActivateBonus(static_cast<BONUS>(11), true, 5);
    EXPECT_TRUE(casts.empty());
    EXPECT_EQ(caster->spells_count, 0);
}

TEST_F(DuelSpells, ARegeneratingPlayerGetsLifeAtTheStartOfHisTurn) {
    duel->ActivateBonus(BONUS::HP_REGENERATION, true, 0);
    // Well below 25, so there is room for the regenerated life.
    Player().rpg_params.life = 10;
    LogicEvents::OnChangePlayer.Raise(false);
    // Waits past the whole pause after the turn goes to the opponent, which shows that the
    // opponent's turn brings the player no life.
    RunFor(duel->regenPause + 0.2f);
    EXPECT_EQ(Player().rpg_params.life, 10);
    LogicEvents::OnChangePlayer.Raise(true);
    RunFor(duel->regenPause * 0.5f);
    EXPECT_EQ(Player().rpg_params.life, 10);
    // Together with the half pause before, this goes just past the full pause. The extra 0.1
    // covers the rounding to whole frames.
    RunFor(duel->regenPause * 0.5f + 0.1f);
    EXPECT_EQ(Player().rpg_params.life, 10 + ShopDB::BONUS_HP_REGEN);
}

TEST_F(DuelSpells, TheBonusIsTakenOnlyWhenTheShopAllowsItAtTheProfilesLevel) {
    Profile::current = std::make_shared<Profile>();
    Profile* profile = Profile::current.get();
    const int shieldFrom = ShopDB::GetBonusUnblockLevel(BONUS::SHIELD);
    // A level above 0 is needed for the first case, which uses the level just below it.
    ASSERT_GT(shieldFrom, 0);
    profile->SetBonuses(static_cast<int>(BONUS::SHIELD), 2);

    // Below the bonus's level: nothing is taken, nothing cast.
    profile->cur_level = shieldFrom - 1;
    duel->OnSelectBonus(BONUS::SHIELD);
    EXPECT_EQ(profile->GetBonuses(static_cast<int>(BONUS::SHIELD)), 2);
    EXPECT_TRUE(casts.empty());

    // At the level: one is taken and the shield is cast at the play zone's centre.
    profile->cur_level = shieldFrom;
    // The stock falls from 2 to 1 and exactly one cast appears, so taking the bonus and using it
    // go together.
    duel->OnSelectBonus(BONUS::SHIELD);
    EXPECT_EQ(profile->GetBonuses(static_cast<int>(BONUS::SHIELD)), 1);
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].value, ShopDB::BONUS_SHIELD);

    // None held: the bonus shop opens for it and nothing acts.
    ShopTemplates::Register();
    // The window templates are registered here because only the next selection opens a shop
    // window.
    ShopWindowTemplates::Register();
    profile->SetBonuses(static_cast<int>(BONUS::SHIELD), 0);
    casts.clear();
    duel->OnSelectBonus(BONUS::SHIELD);
    EXPECT_TRUE(casts.empty());
    EXPECT_EQ(States::buy_bonus.bonusType, BONUS::SHIELD);
    EXPECT_TRUE(States::buy_bonus.is_current());
    // The state tree is static and outlives the test, so the opened shop is taken off again. The
    // test on is_current keeps a failed expectation from popping some other state.
    if (States::buy_bonus.is_current()) States::root.PopState();
    Profile::current.reset();
}

TEST(DuelScores, AwardScoresByStars) {
    // Star counts outside 1 to 3 give 0, including 4 and -1, so a caller need not limit the range
    // first.
    const std::pair<int, int> table[] = {{0, 0}, {1, 500}, {2, 1000}, {3, 2500}, {4, 0}, {-1, 0}};
    for (const auto& [stars, scores] : table)
        EXPECT_EQ(DuelComponent::GetAwardScoresForStars(stars), scores) << stars;
}

// A score adds the award for the stars, up to 200 for life rounded down to tens, the time, and
// points for unused steps. Those are worth 200, 150 and 100 each in the three bands below the
// thresholds. Ten steps with one star leave 12 - 10 = 2 steps at 100, so 500 + 100 + 200 + 30 =
// 830.
TEST(DuelScores, ScoresOfStepsStarsLifeAndTime) {
    struct Case {
        int steps;
        int stars;
        float life;
        int time;
        int scores;
    };
    // Thresholds: three stars up to 5 steps, two up to 8, one up to 12.
    const Case cases[] = {
        {4, 3, 1.0f, 0, 2500 + 200 + 1 * 200 + 3 * 150 + 4 * 100}, // 3750
        {7, 2, 1.0f, 0, 1000 + 200 + 1 * 150 + 4 * 100},
        {14, 1, 1.0f, 0, 500 + 200}, // past the one-star threshold: no negative step term
        {10, 1, 0.5f, 30, 500 + 100 + 2 * 100 + 30},
        {9, 0, 0.33f, 0, 60 + 5 * 200 + 3 * 150 + 4 * 100}, // trunc(66) / 10 * 10
    };
    for (const Case& c : cases)
        EXPECT_EQ(DuelComponent::CalcScoresFor(c.steps, c.stars, 5, 8, 12, c.life, c.time), c.scores)
            << c.steps << " steps, " << c.stars << " stars";
    // The first row once more as one plain number, as a check on the sums written out in the
    // table.
    EXPECT_EQ(DuelComponent::CalcScoresFor(4, 3, 5, 8, 12, 1.0f, 0), 3750);
}

TEST(DuelScores, TheWinRewardIsLessTheCrystalsAlreadyEarned) {
    // The last three numbers are the crystals for three, two and one star. The reward is the
    // amount for the new result less the amount for the old one, never below 0: three stars after
    // one give 40 - 10 = 30, and one star after three gives 0.
    StarsDB::LevelStars stars{5, 8, 12, 40, 25, 10};
    struct Case {
        int stars;
        int earned;
        int crystals;
    };
    for (const Case& c : {Case{3, 0, 40}, Case{3, 1, 30}, Case{2, 1, 15}, Case{1, 3, 0}, Case{0, 0, 0}})
        EXPECT_EQ(DuelComponent::CalcWinRewardFor(&stars, c.stars, c.earned), c.crystals)
            << c.stars << " stars, " << c.earned << " earned";
    // Without star data for the level the reward is 0 and nothing is read through the pointer.
    EXPECT_EQ(DuelComponent::CalcWinRewardFor(nullptr, 3, 0), 0);
}

} // namespace
} // namespace bd
