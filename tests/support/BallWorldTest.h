#pragma once

#include "tests/support/BallWorld.h"

#include <gtest/gtest.h>

namespace bd {

// A test fixture in a dressed ball world without a ball manager (see BallWorld), made by SetUp
// (again when a test calls it again after a World::Reset) and ended by TearDown.
class BallWorldTest : public ::testing::Test, public BallWorld {
protected:
    explicit BallWorldTest(bool withPool = true) : BallWorld(Later{}), withPool_(withPool) {}

    void SetUp() override { Make({.pool = withPool_, .ballManager = false, .dressed = true}); }
    void TearDown() override { Drop(); }

private:
    bool withPool_;
};

} // namespace bd
