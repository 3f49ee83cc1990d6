// The melody level on level 165's scene: the melody parser, the result rule, the replay after a
// wrong crystal, the cage reward, the progress and the forced win.
#include "level/special/MelodyLevel.h"

#include "content/levels/LevelBoot.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "level/Rocket.h"
#include "level/special/Kletka.h"
#include "level/special/MelodyCrystal.h"
#include "profile/shop/ShopDB.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

// The letters a to g in either case give ids 1 to 7, and the digit times the third argument gives
// the delay: "C4" with 0.5 is id 3 and 4 × 0.5 = 2. Characters after the digit are ignored, as in
// "c2x". Spaces at the ends are dropped, but a double space inside counts as an empty note, which
// is why B3 in "A1  B3" is note 3 and the warning names note 2.
TEST(MelodyLevelParse, KeepsTheValidNotesAndWarnsOncePerBadToken) {
    struct Case {
        const char* text;
        std::vector<MelodyLevel::Note> notes;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases{
        {"C4", {{3, 2}}, {}},
        {"  a1 g0 ", {{1, 0.5f}, {7, 0}}, {}},
        {"c2x b9", {{3, 1}, {2, 4.5f}}, {}},
        {"", {}, {}},
        {"A1 H2 B3", {{1, 0.5f}, {2, 1.5f}}, {"Error note in Melody 2 note 2"}},
        {"A1  B3", {{1, 0.5f}, {2, 1.5f}}, {"Error parsing Melody 2 note 2"}},
        {"D B3 Ex", {{2, 1.5f}}, {"Error parsing Melody 2 note 1", "Error note delay in Melody 2 note 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> warnings;
        const std::vector<MelodyLevel::Note> notes =
            MelodyLevel::ParseNotes(c.text, 2, 0.5f, &warnings, true);
        // A fatal check, since the loop below indexes both lists by the same i.
        ASSERT_EQ(notes.size(), c.notes.size());
        for (size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(notes[i].id, c.notes[i].id);
            EXPECT_FLOAT_EQ(notes[i].delay, c.notes[i].delay);
        }
        EXPECT_EQ(warnings, c.warnings);
    }
}

class MelodyLevelTest : public ::testing::Test {
protected:
    // The seed is set before the level starts so that its random choices repeat from run to run. A
    // fatal failure here makes the test framework skip the test body, so the tests can use level
    // without a null check.
    void SetUp() override {
        Random::InitState(11);
        ASSERT_TRUE(LevelBoot::StartLevel(165)) << run.Problems();
        ASSERT_TRUE(GameRun::RunUntil(
            [] {
                const MelodyLevel* l = MelodyLevel::instance.get();
                return l && l->startLevelGuard && !l->IsSequenceInProgress();
            },
            20))
            << run.Problems();
        level = MelodyLevel::instance.get();
        // The progress shares (1/3 per cage) and the index of the last cage, 2, rest on these
        // three cages.
        ASSERT_EQ(level->CellsCount(), 3);
        ASSERT_EQ(level->crystals.size(), 7u);
    }

    // Waits for the playback of the current melody to end.
    void AwaitRepeat() {
        ASSERT_TRUE(GameRun::RunUntil([] { return !Rocket::disable_player_fire; }, 30));
    }

    // Hits the crystals directly, without shots. It walks a copy of the notes because the last
    // right hit moves the level on to another melody while the loop is still running.
    void PlayMelody() {
        const std::vector<MelodyLevel::Note> notes = level->cur_sequence;
        for (const MelodyLevel::Note& n : notes)
            level->ProceedCrystal(n.id);
    }

    GameRun run;
    MelodyLevel* level = nullptr;
};

TEST_F(MelodyLevelTest, StartsPlayingTheFirstMelodyAndRefusesFireMeanwhile) {
    EXPECT_EQ(level->cur_cell, 0);
    ASSERT_EQ(level->cur_sequence.size(), 3u);
    EXPECT_EQ(level->cur_sequence[0].id, 3);
    EXPECT_TRUE(Rocket::disable_player_fire);
    AwaitRepeat();
    EXPECT_FALSE(Rocket::disable_player_fire);
}

// The melody is 3, 5, 7. A wrong hit uses up its place too: 3 instead of 5 moves the index from 1
// to 2, so 7 is then right. At the end the index stays at 3, whatever is hit.
TEST_F(MelodyLevelTest, AHitDuringPlaybackCountsAndAHitPastTheEndIsWrong) {
    ASSERT_TRUE(Rocket::disable_player_fire);
    EXPECT_TRUE(level->GetNextResult(3));
    EXPECT_EQ(level->cur_seq_index, 1);
    EXPECT_FALSE(level->GetNextResult(3)); // the second note is E (5)
    EXPECT_TRUE(level->GetNextResult(7));
    EXPECT_EQ(level->cur_seq_index, 3);
    EXPECT_FALSE(level->GetNextResult(7));
    EXPECT_EQ(level->cur_seq_index, 3);
}

TEST_F(MelodyLevelTest, AWrongCrystalReplaysTheMelodyFromItsStartAndNeverLoses) {
    AwaitRepeat();
    level->ProceedCrystal(3);
    // The second note is 5, so this hit is wrong and fire is locked at once, before the pause has
    // passed.
    level->ProceedCrystal(1);
    EXPECT_TRUE(Rocket::disable_player_fire);
    GameRun::Run(level->afterWrongPause + 0.1f);
    EXPECT_EQ(level->cur_seq_index, 0);
    EXPECT_TRUE(Rocket::disable_player_fire); // playing it again
    AwaitRepeat();
    // Five hits in a row with no waiting between them: repeated mistakes neither end the level nor
    // move it to another cage.
    for (int i = 0; i < 5; ++i)
        level->ProceedCrystal(1);
    GameRun::Run(3);
    EXPECT_FALSE(level->IsLevelEnded());
    EXPECT_EQ(level->cur_cell, 0);
}

TEST_F(MelodyLevelTest, ProgressCountsSharesOfTheCages) {
    AwaitRepeat();
    EXPECT_FLOAT_EQ(level->progress_k1(), 0);
    level->ProceedCrystal(3);
    // One note of three, in one cage of three: 1/3 × 1/3.
    EXPECT_FLOAT_EQ(level->progress_k1(), 1.0f / 9);
    PlayMelody(); // the rest of melody 1 (the first note again is wrong: start over)
    // The wrong hit has started a replay, so the melody can be entered whole once that playback
    // ends.
    AwaitRepeat();
    PlayMelody();
    EXPECT_EQ(level->cur_cell, 1);
    EXPECT_FLOAT_EQ(level->progress_k1(), 1.0f / 3);
}

TEST_F(MelodyLevelTest, ARepeatedMelodyOpensItsCageFreesTheBirdAndMovesOn) {
    AwaitRepeat();
    // Taken before the melody is played, because opening the cage empties its slot in cells.
    Kletka* cage = level->cells[0].get();
    ASSERT_NE(cage, nullptr);
    PlayMelody();
    EXPECT_EQ(level->cells[0].get(), nullptr);
    EXPECT_FALSE(cage->gameObject()->activeSelf());
    GameObject* bird = cage->ptica_bird.get();
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(level->cur_cell, 1);
    // The handle turns empty once the bird is gone; the cage is inactive by then but can still be
    // read.
    EXPECT_TRUE(GameRun::RunUntil([&] { return !cage->ptica_bird; }, 30));
    AwaitRepeat();
    EXPECT_EQ(level->cur_sequence.size(), 4u);
    EXPECT_FALSE(level->IsLevelEnded());
}

TEST_F(MelodyLevelTest, TheRewardThrowsFiftyPiecesOfAKindAndCreditsTheRest) {
    const int sapphireCost = ShopDB::coinSapphireCost;
    const int diamondCost = ShopDB::coinDiamondCost;
    // With both costs far above the amounts below, the rewards stay plain coins. The costs are
    // static and outlive the test, so they are put back at the end.
    ShopDB::coinSapphireCost = 1000;
    ShopDB::coinDiamondCost = 10000;
    // Up to 50 coins are thrown and the remainder goes straight to the money: 62 gives 50 thrown
    // and 12 credited. Differences are compared because both counters run on from case to case.
    for (const auto& [coins, thrown] : {std::pair{30, 30}, std::pair{50, 50}, std::pair{62, 50}}) {
        const int counted = level->cur_coins_counter;
        const int money = level->level_state.moneys;
        level->SpawnReward(Vec3{0, 2, 0}, coins);
        EXPECT_EQ(level->cur_coins_counter - counted, thrown) << coins;
        EXPECT_EQ(level->level_state.moneys - money, coins - thrown) << coins;
    }
    ShopDB::coinSapphireCost = sapphireCost;
    ShopDB::coinDiamondCost = diamondCost;
}

TEST_F(MelodyLevelTest, ForceWinOpensTheLastCageAndWinsOnceItsBirdHasFlown) {
    AwaitRepeat();
    // Skips to the last cage and leaves the first one shut. Progress is full at once, but the
    // level ends later, when the bird is away.
    level->ForceWin();
    EXPECT_EQ(level->cells[2].get(), nullptr);
    EXPECT_NE(level->cells[0].get(), nullptr);
    EXPECT_FLOAT_EQ(level->progress_k1(), 1);
    EXPECT_FALSE(level->IsLevelEnded());
    ASSERT_TRUE(GameRun::RunUntil([&] { return level->IsLevelEnded(); }, 30));
    EXPECT_TRUE(level->IsLevelWin());
}

} // namespace
} // namespace bd
