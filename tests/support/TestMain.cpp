#include "tests/support/Statics.h"

#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Every test starts from an empty world and the statics as the program starts. The resource
// caches go after each test, so the next one reads the data assets again (tunables, the build's
// switches, level and star tables a test changed); the game's built-in levels are registered again
// before every test. The templates a test registered go too: a later test would otherwise make
// their objects (effects that draw the engine's random numbers, among them) where alone it makes none.
class ResetStatics : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (!templates_) templates_ = bd::Resources::SaveTemplates();
        bd::test::ResetStatics();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        bd::test::ResetStatics();
        bd::Resources::ClearCaches();
        bd::Resources::RestoreTemplates(*templates_);
    }
    std::optional<bd::Resources::TemplateSet> templates_;
};

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics);
    return RUN_ALL_TESTS();
}
