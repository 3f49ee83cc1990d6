#include "tests/support/Statics.h"

#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every test starts from an empty world and the statics as the program starts. The resource
// caches go after each test, so the next one reads the data assets again (tunables, the build's
// switches, level and star tables a test changed); the game's built-in levels are registered again
// before every test.
class ResetStatics : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { bd::test::ResetStatics(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        bd::test::ResetStatics();
        bd::Resources::ClearCaches();
    }
};

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics);
    return RUN_ALL_TESTS();
}
