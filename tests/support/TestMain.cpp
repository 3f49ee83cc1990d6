#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every test starts from an empty world.
class ResetWorld : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { bd::World::Reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { bd::World::Reset(); }
};

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetWorld);
    return RUN_ALL_TESTS();
}
