// The game's built-in levels, registered before every game test (the executable does the same at
// start-up), since a test may clear the resource caches.
#include "level/LevelBlobBuiltIns.h"

#include <gtest/gtest.h>

namespace {

class RegisterBuiltInLevels final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { bd::LevelBlobBuiltIns::Register(); }
};

[[maybe_unused]] const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RegisterBuiltInLevels);
    return true;
}();

} // namespace
