/*
 * Checks the authored achievements as a set: that they pass validation, that their texts exist in
 * both language tables, and that progress survives being stored and restored. Each test gets its
 * manager from AchievementTemplates through AuthoredManager, so the real content is tested and not
 * a made-up sample.
 */
#include "content/AchievementTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Serial.h"
#include "foundation/LocDB.h"
#include "profile/achievements/AchievementManager.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>
#include <string>

namespace bd {
namespace {

// The manager is expected to be ready on return, with its states filled; the first test checks
// this.
AchievementManager* AuthoredManager() {
    GameObject* go = AchievementTemplates::BuildManager("AchivementManager");
    return go->GetComponent<AchievementManager>();
}

TEST(AchievementTemplates, AuthoredAchievementsAreSoundAndChecked) {
    // Has to exist before the manager is built, so that errors logged during creation are counted.
    LogCapture log;
    AchievementManager* m = AuthoredManager();
    ASSERT_GE(m->achievements.size(), 10u);
    EXPECT_FALSE(m->storeKey.empty());
    EXPECT_EQ(m->states.size(), m->achievements.size()) << "Init ran at creation";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "no validation line for the authored assets";
    std::set<std::string> keys;
    for (const Ref<Achievement>& ref : m->achievements) {
        ASSERT_TRUE(ref.alive());
        const Achievement& a = *ref;
        for (const Achievement::Sequence* s : {&a.winSequence, &a.resetSequence}) {
            EXPECT_LE(s->events.size(), Achievement::Sequence::kMaxEvents) << a.name;
            // A set drops repeats: a strict list of A, B, A has 3 events but only 2 distinct ones
            // and fails. Other operators may repeat an event.
            if (s->op == Achievement::Sequence::OPERATOR::ALL_STRICT) {
                std::set<Achieve::EVENT> distinct(s->events.begin(), s->events.end());
                EXPECT_EQ(distinct.size(), s->events.size()) << a.name << " names an event twice";
            }
        }
        EXPECT_GT(a.award, 0) << a.name;
        // Names and descriptions share one set, so a key may not be used twice even across the two
        // kinds, nor by one achievement for both of its texts.
        EXPECT_TRUE(keys.insert(a.strIdName).second) << a.name;
        EXPECT_TRUE(keys.insert(a.strIdDesc).second) << a.name;
    }
}

TEST(AchievementTemplates, EveryTextIsTranslated) {
    AchievementManager* m = AuthoredManager();
    for (const char* table : {"Lang/EN", "Lang/RU"}) {
        pugi::xml_document doc;
        // The table files are parsed directly, without LocDB. Only the presence of a key is
        // checked, so an entry with an empty text would pass.
        ASSERT_TRUE(doc.load_file((Resources::AssetsRoot() + "/" + table + ".xml").c_str())) << table;
        std::set<std::string> present;
        for (pugi::xml_node pair : doc.child("LangTable").child("strings").children("PairStr"))
            present.insert(pair.child_value("key"));
        for (const Ref<Achievement>& ref : m->achievements)
            for (const std::string& key : {ref->strIdName, ref->strIdDesc})
                EXPECT_TRUE(present.count(key)) << table << " lacks " << key;
    }
}

TEST(AchievementTemplates, StoredTextRoundTripsWithTheAuthoredKey) {
    AchievementManager* m = AuthoredManager();
    // Guards the indices 0 to 2 used below; an assertion ends the test before a short list is read
    // out of range.
    ASSERT_GE(m->states.size(), 3u);
    m->states[0].obtained = true;
    m->states[0].isFresh = true;
    // 300 does not fit in eight bits: a store that kept only the low byte would bring back 44.
    m->states[2].winDataBits = 300;
    const std::string text = m->StoreToString();
    // Resets between storing and restoring, so the checks below depend on what the text brings
    // back.
    m->ResetAll();
    EXPECT_TRUE(m->RestoreFromString(text));
    EXPECT_TRUE(m->states[0].obtained);
    EXPECT_TRUE(m->states[0].isFresh);
    EXPECT_EQ(m->states[2].winDataBits, 300);
    // The untouched neighbour shows that restored values land at their own index.
    EXPECT_FALSE(m->states[1].obtained);
}

} // namespace
} // namespace bd
