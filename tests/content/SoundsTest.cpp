/*
 * Checks the game's sounds as audio data, without playing them. Each test calls Sounds::Init
 * first, then turns a table name, ball colour or music name into a path, fetches the clip and
 * looks at its samples or length. Another test gathers the clip paths written in the XML assets
 * and asks for each of them, so a misspelt path shows up here. Peak is the shared measure of
 * loudness. Init may be called repeatedly, since the registered clips stay the same.
 */
#include "content/sound/Sounds.h"
#include "bd/SourceDir.h"
#include "content/art/BallArt.h"
#include "content/sound/MusicLibrary.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace bd {
namespace {

// The largest distance from zero, whatever the sign: samples 0.2, -0.7, 0.5 give 0.7. An empty
// clip gives 0 and so fails the audibility checks.
float Peak(const AudioClip& c) {
    float m = 0;
    for (float v : c.samples)
        m = std::max(m, std::fabs(v));
    return m;
}

TEST(Sounds, EveryClipOfTheTableIsThereAndAudible) {
    Sounds::Init();
    auto names = Sounds::TableNames();
    // The count and both ends pin the table and its order, so adding or moving a clip at an end
    // means changing these lines as well.
    EXPECT_EQ(names.size(), 68u);
    EXPECT_EQ(names.front(), "introMusic");
    EXPECT_EQ(names.back(), "timerEnd");
    for (const std::string& n : names) {
        AudioClipPtr c = Sounds::Get(Sounds::TablePath(n));
        ASSERT_NE(c, nullptr) << n;
        EXPECT_EQ(c->name, n);
        EXPECT_GT(c->length(), 0.03f) << n;
        EXPECT_GT(Peak(*c), 0.1f) << n;
        // Samples beyond 1 would be clipped on playback.
        EXPECT_LE(Peak(*c), 1.0f) << n;
    }
    EXPECT_EQ(Sounds::TablePath("menuMusic"), "Sounds/Music/menuMusic");
    EXPECT_EQ(Sounds::TablePath("getCoin"), "Sounds/SFX/getCoin");
    EXPECT_EQ(Resources::LoadAll<AudioClip>("Sounds/SFX/notes").size(), 7u);
}

TEST(Sounds, EachBallColourCollapsesWithItsOwnSound) {
    Sounds::Init();
    // The set is keyed by the samples themselves. Two colours that share the same audio fall into
    // one entry, and the size then stays below kColors.
    std::set<std::vector<float>> distinct;
    for (int type = 0; type < BallArt::kColors; ++type) {
        AudioClipPtr c = Sounds::Get(Sounds::CollapsePath(type));
        ASSERT_NE(c, nullptr) << type;
        distinct.insert(c->samples);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(BallArt::kColors));
    EXPECT_EQ(Sounds::CollapsePath(0), "Sounds/Collapse/COLOR1_BLUE");
}

TEST(Sounds, EachBallColourCastsItsSpellWithItsOwnSound) {
    Sounds::Init();
    std::set<std::vector<float>> distinct;
    for (int type = 0; type < BallArt::kColors; ++type) {
        AudioClipPtr c = Sounds::Get(Sounds::SpellPath(type));
        ASSERT_NE(c, nullptr) << type;
        EXPECT_GT(Peak(*c), 0.1f) << type;
        EXPECT_LE(Peak(*c), 1.0f) << type;
        distinct.insert(c->samples);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(BallArt::kColors));
    // Types count from 0 and the file names from 1, so type 13 is COLOR14.
    EXPECT_EQ(Sounds::SpellPath(13), "Sounds/Spells/COLOR14_GREENYELLOW");
}

// Every clip path the data files name ("Sounds/…" as an element's text), with where it stands.
std::vector<std::string> ClipNamesOfTheDataFiles() {
    std::vector<std::string> found;
    // The walk calls itself, which a plain auto lambda cannot do by name, hence std::function.
    const std::function<void(const pugi::xml_node&, const std::string&)> walk = [&](const pugi::xml_node& n,
                                                                                    const std::string& file) {
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() == pugi::node_pcdata) {
                const std::string text = c.value();
                // With start position 0, rfind works as a test for a prefix.
                if (text.rfind("Sounds/", 0) == 0)
                    found.push_back(text + " (" + file + ", " + n.name() + ")");
            }
            walk(c, file);
        }
    };
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(BD_SOURCE_DIR) / "assets")) {
        if (entry.path().extension() != ".xml") continue;
        pugi::xml_document doc;
        // EXPECT, not ASSERT, because a fatal assertion cannot stand in a function that returns a
        // value. A file that does not load is reported and the search goes on.
        EXPECT_TRUE(doc.load_file(entry.path().c_str())) << entry.path();
        walk(doc, entry.path().filename().string());
    }
    return found;
}

TEST(Sounds, EveryClipTheDataFilesNameIsRegistered) {
    Sounds::Init();
    const std::vector<std::string> names = ClipNamesOfTheDataFiles();
    // Without this, a search that found nothing would let the loop below pass unnoticed.
    EXPECT_GT(names.size(), 100u);
    for (const std::string& where : names) {
        // Cuts the place off again: "Sounds/SFX/getCoin (a.xml, clip)" becomes
        // "Sounds/SFX/getCoin".
        const std::string path = where.substr(0, where.find(" ("));
        EXPECT_NE(Sounds::Get(path), nullptr) << where;
    }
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
    // Equal counts mean that the music folder holds no clip beyond the library's names.
    EXPECT_EQ(Resources::LoadAll<AudioClip>("Sounds/Music").size(), MusicLibrary::Names().size());
    Sounds::Init();
    // Pointers are compared, not samples: a second Init must keep the very same clip.
    EXPECT_EQ(Sounds::Get("Sounds/Music/menuMusic"), menu);
    EXPECT_TRUE(MusicLibrary::Make("nope").empty());
}

} // namespace
} // namespace bd
