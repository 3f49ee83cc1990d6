#include "tests/support/Statics.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every test starts from an empty world and the statics as the program starts.
class ResetStatics : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { bd::test::ResetStatics(); }
    void OnTestEnd(const ::testing::TestInfo&) override { bd::test::ResetStatics(); }
};

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics);
    return RUN_ALL_TESTS();
}
