#include "content/sound/Sounds.h"
#include "content/art/BallArt.h"
#include "content/sound/MusicLibrary.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace bd {
namespace {

float Peak(const AudioClip& c) {
    float m = 0;
    for (float v : c.samples)
        m = std::max(m, std::fabs(v));
    return m;
}

TEST(Sounds, EveryClipOfTheTableIsThereAndAudible) {
    Sounds::Init();
    auto names = Sounds::TableNames();
    EXPECT_EQ(names.size(), 68u);
    EXPECT_EQ(names.front(), "introMusic");
    EXPECT_EQ(names.back(), "timerEnd");
    for (const std::string& n : names) {
        AudioClipPtr c = Sounds::Get(Sounds::TablePath(n));
        ASSERT_NE(c, nullptr) << n;
        EXPECT_EQ(c->name, n);
        EXPECT_GT(c->length(), 0.03f) << n;
        EXPECT_GT(Peak(*c), 0.1f) << n;
        EXPECT_LE(Peak(*c), 1.0f) << n;
    }
    EXPECT_EQ(Sounds::TablePath("menuMusic"), "Sounds/Music/menuMusic");
    EXPECT_EQ(Sounds::TablePath("getCoin"), "Sounds/SFX/getCoin");
    EXPECT_EQ(Resources::LoadAll<AudioClip>("Sounds/SFX/notes").size(), 7u);
}

TEST(Sounds, EachBallColourCollapsesWithItsOwnSound) {
    Sounds::Init();
    std::set<std::vector<float>> distinct;
    for (int type = 0; type < BallArt::kColors; ++type) {
        AudioClipPtr c = Sounds::Get(Sounds::CollapsePath(type));
        ASSERT_NE(c, nullptr) << type;
        distinct.insert(c->samples);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(BallArt::kColors));
    EXPECT_EQ(Sounds::CollapsePath(0), "Sounds/Collapse/COLOR1_BLUE");
}

TEST(Sounds, MusicLoopsAreSecondsLongAndMadeOnce) {
    Sounds::Init();
    AudioClipPtr menu = Sounds::Get("Sounds/Music/menuMusic");
    for (const std::string& n : MusicLibrary::Names()) {
        AudioClipPtr c = Sounds::Get("Sounds/Music/" + n);
        ASSERT_NE(c, nullptr) << n;
        EXPECT_GT(c->length(), 4.0f) << n;
        EXPECT_LT(c->length(), 20.0f) << n;
    }
    EXPECT_EQ(Resources::LoadAll<AudioClip>("Sounds/Music").size(), MusicLibrary::Names().size());
    Sounds::Init();
    EXPECT_EQ(Sounds::Get("Sounds/Music/menuMusic"), menu);
    EXPECT_TRUE(MusicLibrary::Make("nope").empty());
}

} // namespace
} // namespace bd
