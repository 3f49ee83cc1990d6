// The lessons the level sources place: what their templates hold, their numbers in the profile's
// tutorial mask and their texts.
#include "bd/SourceDir.h"
#include "content/TutorialTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/support/BallWorld.h"
#include "tutorial/Tutorial1.h"
#include "tutorial/Tutorial2.h"
#include "tutorial/Tutorial4.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialTooltip.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bd {
namespace {

namespace fs = std::filesystem;

// Level number -> the `tutorial` field of its source, for every source that has one.
std::map<int, std::string> PlacedLessons() {
    // Reads the two level folders and keeps the files whose name starts with Level and ends in
    // .xml. Should both folders hold the same number, the one read later replaces the other.
    std::map<int, std::string> out;
    const fs::path root = fs::path(BD_SOURCE_DIR) / "assets" / "levels";
    for (const fs::path& dir : {root, root / "special"})
        for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("Level", 0) != 0 || e.path().extension() != ".xml") continue;
            pugi::xml_document doc;
            // A file that does not load is recorded as a failure and then gives an empty document,
            // whose child value is an empty string, so the level is simply left out.
            EXPECT_TRUE(doc.load_file(e.path().c_str())) << name;
            const std::string lesson = doc.document_element().child_value("tutorial");
            // The name without its first five letters starts with the number: Level12.xml leaves
            // 12.xml, and stoi stops at the dot and gives 12.
            if (!lesson.empty()) out[std::stoi(name.substr(5))] = lesson;
        }
    return out;
}

// Collects the key of each PairStr under strings. A file that does not load is recorded as a
// failure and gives an empty set, so the key checks that use it fail as well.
std::set<std::string> LangKeys(const char* lang) {
    std::set<std::string> keys;
    pugi::xml_document doc;
    EXPECT_TRUE(
        doc.load_file((fs::path(BD_SOURCE_DIR) / "assets" / "Lang" / (std::string(lang) + ".xml")).c_str()));
    for (pugi::xml_node pair : doc.document_element().child("strings").children("PairStr"))
        keys.insert(pair.child_value("key"));
    return keys;
}

// Whole maps are compared, so a lesson in a level outside the table fails just as a missing or
// wrong one does.
TEST(PlacedLessons, EachLevelOfTheTableCarriesItsLessonTemplate) {
    const std::map<int, std::string> placed = PlacedLessons();
    std::map<int, std::string> want;
    for (int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 152, 177})
        want[level] = TutorialTemplates::LessonPath(level);
    EXPECT_EQ(placed, want);
}

// Numbers are unique, within 1 to 31, never the map's shop hint (10); the spell lesson only with a
// spell that has a player value, or it would repeat for the whole level.
TEST(PlacedLessons, NumbersAreUniqueAndSpellLessonsTeachASpellWithAValue) {
    BallWorld world;
    TutorialTemplates::Register();
    std::set<int> ids;
    const std::set<SpellType> withValue = {SpellType::LIFE, SpellType::SHIELD, SpellType::REFLECTION,
                                           SpellType::POWERUP};
    const std::set<std::string> en = LangKeys("EN"), ru = LangKeys("RU");
    for (const auto& [level, path] : PlacedLessons()) {
        SCOPED_TRACE(path);
        GameObject* go = Resources::Instantiate(path);
        ASSERT_NE(go, nullptr);
        const std::vector<TutorialBase*> lessons = go->GetComponentsInChildren<TutorialBase>(true);
        // A template holds exactly one lesson, which also makes front() below valid.
        ASSERT_EQ(lessons.size(), 1u);
        const TutorialBase& lesson = *lessons.front();
        EXPECT_EQ(lesson.levelFor, level);
        // The mask has no place for other numbers: lesson 0 is never recorded, and from 32 on the
        // bits repeat, so 35 would share bit 3 with lesson 3.
        EXPECT_GE(lesson.tutorialID, 1);
        EXPECT_LE(lesson.tutorialID, 31);
        EXPECT_NE(lesson.tutorialID, 10) << "the map's shop hint owns bit 10";
        // insert answers false in `second` when the number was already taken by an earlier
        // template.
        EXPECT_TRUE(ids.insert(lesson.tutorialID).second) << "number " << lesson.tutorialID << " twice";
        if (const Tutorial4* spell = go->GetComponent<Tutorial4>()) {
            EXPECT_EQ(withValue.count(spell->targetUISpell), 1u);
        }
        // Every text in both languages, with the gamepad forms the lessons switch to.
        std::set<std::string> keys;
        for (const TutorialTooltip* tip : go->GetComponentsInChildren<TutorialTooltip>(true))
            keys.insert(tip->label.locID);
        for (const Tutorial1* t : go->GetComponentsInChildren<Tutorial1>(true)) {
            // The gamepad form is the same key with _GS at its end, so TUTOR2_SWAP needs
            // TUTOR2_SWAP_GS too. These keys stand in no tooltip of the template and have to be
            // added by hand.
            keys.insert(t->dragTooltip->label.locID + "_GS");
            keys.insert(t->fireTooltip->label.locID + "_GS");
        }
        for (const Tutorial2* t : go->GetComponentsInChildren<Tutorial2>(true))
            keys.insert(t->ballChangeTooltip->label.locID + "_GS");
        // An empty set would let the loop below pass without checking anything.
        EXPECT_FALSE(keys.empty());
        for (const std::string& key : keys) {
            EXPECT_EQ(en.count(key), 1u) << key;
            EXPECT_EQ(ru.count(key), 1u) << key;
        }
        World::Destroy(go);
    }
    // One for each of the 14 levels in the table above, so a level source that drops its lesson is
    // noticed here too.
    EXPECT_EQ(ids.size(), 14u);
}

} // namespace
} // namespace bd
