/*
 * Checks that on-screen text follows the language held by LocDB. The fixture sets up an in-memory
 * prefs store, a temporary data root and empty resource caches; the test then draws the same key
 * under EN, RU and the language after it.
 */
#include "foundation/LocDB.h"

#include "engine/gui/GUI.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "tests/engine/gui/GUITestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

class LocalizedLabel : public guitest::GUITest {
protected:
    void SetUp() override {
        GUITest::SetUp();
        Prefs::OpenMemory();
        data.UseAsDataRoot();
        Resources::ClearCaches();
    }
    void TearDown() override {
        // Cleared again while the temporary directory still exists, since data is destroyed only
        // with the fixture itself.
        Resources::ClearCaches();
        GUITest::TearDown();
    }
    test::TempDir data;
};

// A scene's label fetches its text by key each frame: switching the language changes what is drawn.
TEST_F(LocalizedLabel, SwitchingTheLanguageChangesTheTextOnScreen) {
    LocDB* db = Resources::LoadAsset<LocDB>("LocDB");
    ASSERT_NE(db, nullptr);
    db->SwitchLang("EN");
    guitest::Probe("Legend", [] { GUI::Label({10, 10, 200, 30}, LocDB::Get("LEGEND_BACK")); });

    Frame({0, 0});
    EXPECT_EQ(Drawn().labels, (std::vector<std::string>{"text:Back"}));
    db->SwitchLang("RU");
    Frame({0, 0});
    EXPECT_EQ(Drawn().labels, (std::vector<std::string>{"text:Назад"}));
    // Stepping on from RU brings "Back" again, so the filter and SwitchLang act on the same
    // current language.
    db->langsFilter->NextLang();
    Frame({0, 0});
    EXPECT_EQ(Drawn().labels, (std::vector<std::string>{"text:Back"}));
}

} // namespace
} // namespace bd
