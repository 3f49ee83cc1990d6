// A duel whose opponent dies while the chains settle after the turn's last shot is won at once: the
// end does not wait for the chains to be quiet, and a chain that would reach the hole meanwhile no
// longer turns the win into a loss.
#include "bd/SourceDir.h"
#include "tests/scenario/DuelPlay.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace bd {
namespace {

TEST(DuelSettle, AnOpponentKilledWhileTheChainsSettleIsBeatenAtOnce) {
    test::TempDir dir;
    // The file stands in for level 56 by its name.
    const std::filesystem::path file = dir.path / "Level56.xml";
    std::filesystem::copy_file(std::string(BD_SOURCE_DIR) + "/tests/fixtures/levels/level56-settle.xml",
                               file);
    const DuelPlayResult play = PlayDuel(56, 12345, StrongPlayer(), file.string());
    // The opponent dies in the settle of the player's last shot of a turn.
    ASSERT_GE(play.enemyDeadFrame, 0) << play.problem;
    EXPECT_EQ(play.result, LevelState::Result::WIN) << play.problem;
    EXPECT_TRUE(play.problem.empty()) << play.problem;
    EXPECT_GT(play.playerLife, 0);
    // The win comes once the last spell has landed, well before the trains would be quiet (about
    // twelve seconds after the death, when a chain reaches the hole) and before any chain reaches it.
    EXPECT_GE(play.endFrame, play.enemyDeadFrame);
    EXPECT_LE(play.endFrame, play.enemyDeadFrame + 600) << play.reachEndFrame;
    EXPECT_TRUE(play.reachEndFrame < 0 || play.reachEndFrame >= play.endFrame) << play.reachEndFrame;
}

} // namespace
} // namespace bd
