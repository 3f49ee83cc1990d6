/*
 * Loads the level table from XML and tells which map scene a level number belongs to. The field
 * lists drive the generic reader, a second pass over the same XML fills in the enemy spell
 * factors, and a bounds check ends the load by throwing on a bad table. The scene lookups treat
 * mapScenes as consecutive level ranges, each starting one past the previous scene's lastLevel.
 */
#include "level/LevelsDB.h"

#include "engine/serial/Bounds.h"
#include "engine/serial/Serial.h"
#include "map/world/SpecialLevels.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace bd {

// enemySpellFactors is not in this list, so the generic reader does not fill it; LevelsDB::Read
// does that afterwards. The list is built once, on the first call.
const RecordType<LevelDesc>& LevelDesc::Fields() {
    static const RecordType<LevelDesc> type("LevelDesc", {
                                                             BD_FIELD(LevelDesc, levelName),
                                                             BD_FIELD(LevelDesc, levelType),
                                                             BD_FIELD(LevelDesc, playerAvatarName),
                                                             BD_FIELD(LevelDesc, playerStepsCount),
                                                             BD_FIELD(LevelDesc, enemyAvatarName),
                                                             BD_FIELD(LevelDesc, enemyStepsCount),
                                                             BD_FIELD(LevelDesc, enemyStartLife),
                                                             BD_FIELD(LevelDesc, enemyDescID),
                                                         });
    return type;
}

const RecordType<MapScene>& MapScene::Fields() {
    static const RecordType<MapScene> type("MapScene", {
                                                           BD_FIELD(MapScene, scene),
                                                           BD_FIELD(MapScene, lastLevel),
                                                       });
    return type;
}

const RecordType<LevelsDB>& LevelsDB::Fields() {
    static const RecordType<LevelsDB> type("LevelsDB", {
                                                           BD_FIELD(LevelsDB, levelsCount),
                                                           BD_FIELD(LevelsDB, buildInLBCount),
                                                           BD_FIELD(LevelsDB, descArray),
                                                           BD_FIELD(LevelsDB, mapScenes),
                                                       });
    return type;
}

namespace {

// <enemySpellFactors><attack>1</attack>...</enemySpellFactors>; absent fields keep their value.
void ReadSpellFactors(const pugi::xml_node& el, SpellFactors& out) {
    // Pairs an element name with the member it fills, so a new factor needs one more row here and
    // one in kFactorBounds.
    struct Slot {
        std::string_view name;
        float SpellFactors::*field;
    };
    static const Slot slots[] = {{"attack", &SpellFactors::attack},
                                 {"powerup", &SpellFactors::powerup},
                                 {"life", &SpellFactors::life},
                                 {"shield", &SpellFactors::shield},
                                 {"reflect", &SpellFactors::reflect}};
    // Elements may come in any order, and a name that matches no slot is passed over.
    for (pugi::xml_node child = el.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        for (const Slot& s : slots)
            if (s.name == child.name()) XmlValue<float>::Read(child, out.*s.field);
    }
}

} // namespace

namespace {

// The table's bounds, beside its reader.
constexpr int32_t kMaxLevels = SpecialLevels::specialLevelsOffset - 1;
// kMaxLevels is one below specialLevelsOffset, which keeps ordinary level numbers out of the
// special levels' range.
constexpr IntBound<LevelsDB> kTableBounds[] = {
    {"levelsCount", &LevelsDB::levelsCount, 1, kMaxLevels},
    {"buildInLBCount", &LevelsDB::buildInLBCount, 0, kMaxLevels},
};
constexpr IntBound<LevelDesc> kDescBounds[] = {
    {"playerStepsCount", &LevelDesc::playerStepsCount, 0, 1000},
    {"enemyStepsCount", &LevelDesc::enemyStepsCount, 0, 1000},
    {"enemyStartLife", &LevelDesc::enemyStartLife, 0, 1000000},
};
constexpr FloatBound<SpellFactors> kFactorBounds[] = {
    {"attack", &SpellFactors::attack, 0, 1000},   {"powerup", &SpellFactors::powerup, 0, 1000},
    {"life", &SpellFactors::life, 0, 1000},       {"shield", &SpellFactors::shield, 0, 1000},
    {"reflect", &SpellFactors::reflect, 0, 1000},
};
constexpr IntBound<MapScene> kSceneBounds[] = {{"lastLevel", &MapScene::lastLevel, 0, kMaxLevels}};

void CheckTable(const LevelsDB& db) {
    CheckBounds(db, kTableBounds, "");
    CheckNotEmpty(db.descArray.size(), "descArray");
    // Spare descriptions are accepted: with levelsCount 100, 120 entries pass and 90 throw.
    if (db.descArray.size() < static_cast<size_t>(db.levelsCount))
        throw std::runtime_error("descArray holds " + std::to_string(db.descArray.size()) +
                                 " levels, fewer than levelsCount " + std::to_string(db.levelsCount));
    // Every description is checked, including those beyond levelsCount. The prefix gives the place
    // of a bad value, such as "descArray[3]/enemySpellFactors/".
    for (size_t i = 0; i < db.descArray.size(); ++i) {
        const std::string where = "descArray[" + std::to_string(i) + "]/";
        CheckBounds(db.descArray[i], kDescBounds, where);
        CheckBounds(db.descArray[i].enemySpellFactors, kFactorBounds, where + "enemySpellFactors/");
    }
    for (size_t i = 0; i < db.mapScenes.size(); ++i)
        CheckBounds(db.mapScenes[i], kSceneBounds, "mapScenes[" + std::to_string(i) + "]/");
}

} // namespace

// ReadFields has to come first, because the pass below writes into descArray entries that it has
// created.
void LevelsDB::Read(const pugi::xml_node& root) {
    Serial::ReadFields(root, *this);
    // The descriptions were read in element order; their spell factors follow the same order.
    pugi::xml_node array = root.child("descArray");
    size_t i = 0;
    // A missing descArray element gives a null node, so the loop does not run; the test on i keeps
    // the writes inside descArray.
    for (pugi::xml_node item = array.first_child(); item && i < descArray.size();
         item = item.next_sibling()) {
        // Comments and foreign elements are skipped without advancing i, which would otherwise
        // give later levels the wrong factors.
        if (item.type() != pugi::node_element || std::string_view(item.name()) != "LevelDesc") continue;
        if (pugi::xml_node factors = item.child("enemySpellFactors"))
            ReadSpellFactors(factors, descArray[i].enemySpellFactors);
        // Counts a LevelDesc even if it has no factors: when just the first and third have them,
        // they land in entries 0 and 2.
        ++i;
    }
    // Runs last so that the spell factors are checked too. If it throws, the fields already read
    // stay in this object.
    CheckTable(*this);
}

std::string MapScene::GetSceneName() const {
    return scene.empty() ? std::string(LevelsDB::kDefaultMapScene) : scene;
}

// Scenes must be listed by ascending lastLevel. With lastLevel 20 and then 45 the ranges are 1 to
// 20 and 21 to 45, so level 21 gives the second scene, while 0 and 46 give null. The answer points
// into mapScenes and is not owned by the caller.
const MapScene* LevelsDB::FindMapScene(int32_t level) const {
    int32_t first = 1;
    for (const MapScene& map : mapScenes) {
        if (level >= first && level <= map.lastLevel) return &map;
        // A scene that repeats the previous lastLevel gets an empty range and is never found.
        first = map.lastLevel + 1;
    }
    return nullptr;
}

// A level outside every range falls back to the default scene, as does a scene entry with an empty
// name.
std::string LevelsDB::FindMapSceneName(int32_t level) const {
    const MapScene* map = FindMapScene(level);
    return map ? map->GetSceneName() : std::string(LevelsDB::kDefaultMapScene);
}

// Looks at the scene's first level alone, so a partly filled scene counts. With lastLevel 20 and
// 45, index 1 starts at 21: true for 30 levels, false for 20.
bool LevelsDB::IsMapSceneHaveLevels(size_t index, int32_t allLevelsCount) const {
    if (index >= mapScenes.size()) return false;
    const int32_t first = index == 0 ? 1 : mapScenes[index - 1].lastLevel + 1;
    return first <= allLevelsCount;
}

} // namespace bd
