/*
 * Reads a level's "scene" XML element into a LevelSceneSection, checking ranges, list lengths and
 * ball colours on the way. FromXml parses the text and finds the element, Read takes it from
 * there, and ReadSection with its helpers maps each child's name to a reader that fills one field.
 * A reader reports a bad value by throwing SerialError, which the two entry points turn into a
 * message and an empty result. CheckAgainst is a separate step after reading, because it needs the
 * kinds of the level's spawners, which this element does not hold.
 */
#include "content/levels/LevelSceneSection.h"

#include "content/levels/SectionReading.h"
#include "engine/serial/Serial.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/XmlValue.h"
#include "road/Ball.h"
#include "road/BallTypeNames.h"
#include "road/Bonus.h"
#include "road/TrainSpawnParams.h"

#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

namespace bd {

// The unnamed argument only selects the overload. Both tables stand in bd itself, because a lookup
// by the argument's type would not find them in the unnamed namespace.
static const EnumTable<BONUS_TYPE>& EnumTableOf(BONUS_TYPE) {
    static const EnumTable<BONUS_TYPE> t{"BONUS_TYPE",
                                         {
                                             {BONUS_TYPE::COIN, "COIN"},
                                             {BONUS_TYPE::COIN_SAPPHIRE, "COIN_SAPPHIRE"},
                                             {BONUS_TYPE::COIN_DIAMOND, "COIN_DIAMOND"},
                                             {BONUS_TYPE::RADIUS_EXPLODE, "RADIUS_EXPLODE"},
                                             {BONUS_TYPE::TIME_BOMB, "TIME_BOMB"},
                                         }};
    return t;
}

static const EnumTable<LevelSceneSection::LauncherKind>& EnumTableOf(LevelSceneSection::LauncherKind) {
    using K = LevelSceneSection::LauncherKind;
    static const EnumTable<K> t{"kind", {{K::SlideRocket, "SlideRocket"}, {K::RotateRocket, "RotateRocket"}}};
    return t;
}

namespace {

using section::Child;
using section::Into;
using section::NeedRange;
using section::Ranged;
using section::ReadChildren;
using section::Reader;

// A list of plain colours, at most one of each.
Reader Colours(std::vector<BALL_TYPE>& out, size_t maxCount) {
    // The reader keeps a reference to `out`, so it must run while the struct being filled is
    // alive. The callers below do this by passing it straight to ReadChildren. An empty list
    // passes here; where a list is required, a later check says so.
    return [&out, maxCount](const pugi::xml_node& el) {
        XmlValue<std::vector<BALL_TYPE>>::Read(el, out);
        if (out.size() > maxCount) SerialError::At(el, "more than " + std::to_string(maxCount) + " colours");
        for (BALL_TYPE t : out)
            if (static_cast<int>(t) < 0 || static_cast<int>(t) >= kBallColorCount)
                SerialError::At(el, "holds a ball that is not a plain colour");
    };
}

// A field whose reader does not run keeps the default that Sequence gives it. Whether a fixed
// group has its customBalls is left to CheckAgainst, when both fields are known.
LevelSceneSection::Sequence ReadSequence(const pugi::xml_node& el) {
    LevelSceneSection::Sequence s;
    ReadChildren(el, {{"cycle", Ranged(s.cycle, 1, 1000)},
                      {"seq_len", Ranged(s.seq_len, 1, 100)},
                      {"isCustomFixed", Into(s.isCustomFixed)},
                      {"isBombBall", Into(s.isBombBall)},
                      {"customBalls", Colours(s.customBalls, 100)}});
    return s;
}

LevelSceneSection::Spawner ReadSpawner(const pugi::xml_node& el) {
    LevelSceneSection::Spawner s;
    ReadChildren(el, {{"pause_time", Ranged(s.pause_time, -1, LevelSceneSection::kMaxPause)},
                      {"overrideBalls", Colours(s.overrideBalls, 14)},
                      {"sequences",
                       [&s](const pugi::xml_node& list) {
                           // The closing `true` lets a child name repeat, as a list needs.
                           // Sequences are appended in document order, so their positions match
                           // the indexes in CheckAgainst's messages.
                           ReadChildren(
                               list,
                               {{"Sequence",
                                 [&s](const pugi::xml_node& q) { s.sequences.push_back(ReadSequence(q)); }}},
                               true);
                       }},
                      {"generated_types", Colours(s.generated_types, 10000)}});
    return s;
}

LevelSceneSection::CollapseSpawner ReadCollapseSpawner(const pugi::xml_node& el) {
    LevelSceneSection::CollapseSpawner s;
    ReadChildren(el, {{"spawnTryCycle", Ranged(s.spawnTryCycle, 1, 1000)},
                      {"collapseBonuses", [&s](const pugi::xml_node& list) {
                           XmlValue<std::vector<BONUS_TYPE>>::Read(list, s.collapseBonuses);
                           // Refuses an element that is present but empty; an element that is left
                           // out never reaches this check.
                           if (s.collapseBonuses.empty()) SerialError::At(list, "is empty");
                       }}});
    return s;
}

LevelSceneSection::Launcher ReadLauncher(const pugi::xml_node& el) {
    LevelSceneSection::Launcher l;
    ReadChildren(el, {{"kind", Into(l.kind)},
                      {"position",
                       [&l](const pugi::xml_node& p) {
                           XmlValue<Vec3>::Read(p, l.position);
                           // The whole vector is read first, then each axis is held between -20
                           // and 20 on its own, with errors placed at the position element.
                           NeedRange(p, l.position.x, -20, 20);
                           NeedRange(p, l.position.y, -20, 20);
                           NeedRange(p, l.position.z, -20, 20);
                       }},
                      {"balls", Colours(l.balls, 14)}});
    return l;
}

void ReadSection(const pugi::xml_node& scene, LevelSceneSection& s) {
    ReadChildren(
        scene,
        {{"spawners",
          [&s](const pugi::xml_node& el) {
              // Children may repeat here for the sake of Spawner, so a second max_trains_on_level
              // has to be caught by hand instead of silently replacing the first.
              bool capSeen = false;
              ReadChildren(
                  el,
                  {{"max_trains_on_level",
                    [&s, &capSeen](const pugi::xml_node& c) {
                        if (capSeen) SerialError::At(c, "given twice");
                        capSeen = true;
                        // Ranged returns a reader, which is called at once on this node.
                        Ranged(s.max_trains_on_level, -1, 256)(c);
                    }},
                   {"Spawner", [&s](const pugi::xml_node& c) { s.spawners.push_back(ReadSpawner(c)); }}},
                  true);
          }},
         {"sequenceBonuses",
          [&s](const pugi::xml_node& el) {
              XmlValue<std::vector<BONUS_TYPE>>::Read(el, s.sequenceBonuses);
              // Any other bonus ball is colourless in a chain, where no shot can clear it.
              for (BONUS_TYPE b : s.sequenceBonuses)
                  if (b != BONUS_TYPE::TIME_BOMB)
                      SerialError::At(el, std::string(BonusTypeName(b)) +
                                              " cannot ride in a chain; only TIME_BOMB can");
          }},
         {"level",
          [&s](const pugi::xml_node& el) {
              ReadChildren(el, {{"maxCoinsOnLevel", Ranged(s.maxCoinsOnLevel, 0, 10000)},
                                {"outroPauses", [&s](const pugi::xml_node& list) {
                                     XmlValue<std::vector<float>>::Read(list, s.outroPauses);
                                     // The count is checked before the values, so four pauses are
                                     // refused even if each is in range. The message spells out
                                     // the 3 and has to change along with kMaxOutroPauses.
                                     if (s.outroPauses.size() > LevelSceneSection::kMaxOutroPauses)
                                         SerialError::At(list, "holds more than 3 pauses");
                                     for (float p : s.outroPauses)
                                         NeedRange(list, p, 0, LevelSceneSection::kMaxPause);
                                 }}});
          }},
         {"launcher", [&s](const pugi::xml_node& el) { s.launcher = ReadLauncher(el); }},
         {"collapseSpawners", [&s](const pugi::xml_node& el) {
              ReadChildren(
                  el,
                  {{"CollapseSpawner",
                    [&s](const pugi::xml_node& c) { s.collapseSpawners.push_back(ReadCollapseSpawner(c)); }}},
                  true);
          }}});
}

} // namespace

// The section is filled in a local, so a failure never hands out a half-read one. `error` may be
// null and is left untouched on success. Only SerialError is caught; other exceptions pass
// through.
std::optional<LevelSceneSection> LevelSceneSection::Read(const pugi::xml_node& scene, std::string* error) {
    try {
        LevelSceneSection s;
        ReadSection(scene, s);
        return s;
    } catch (const SerialError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<LevelSceneSection> LevelSceneSection::FromXml(std::string_view text, std::string* error) {
    // Clearing first lets the caller tell two empty results apart: no message means that the text
    // has no scene element, a message means that something in it is bad.
    if (error) error->clear();
    try {
        pugi::xml_document doc;
        Serial::LoadDocument(doc, text, SerialLimits{});
        pugi::xml_node root = doc.document_element();
        // The scene may be the root itself or a direct child of it; one nested deeper is not
        // found, and of several children the first is taken.
        pugi::xml_node scene = std::string_view(root.name()) == "scene" ? root : root.child("scene");
        if (!scene) return std::nullopt;
        return Read(scene, error);
    } catch (const SerialError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// Returns the first mismatch found, or nothing when the section fits the level.
std::optional<std::string> LevelSceneSection::CheckAgainst(const std::vector<int32_t>& spawnerKinds) const {
    const std::string at = "scene/spawners";
    // Spawner elements are paired with the kinds by position, so the counts must agree before the
    // loop may index both. Two elements for three kinds give "scene/spawners: 2 Spawner elements
    // for 3 spawners of spawnParams".
    if (spawners.size() != spawnerKinds.size())
        return at + ": " + std::to_string(spawners.size()) + " Spawner elements for " +
               std::to_string(spawnerKinds.size()) + " spawners of spawnParams";
    for (size_t i = 0; i < spawners.size(); ++i) {
        const auto kind = static_cast<SpawnParamsType>(spawnerKinds[i]);
        const Spawner& s = spawners[i];
        const std::string item = at + "/Spawner[" + std::to_string(i) + "]";
        // This rule goes one way: a PredictableRandom spawner without sequences passes. For Custom
        // the two checks below go both ways, so generated_types are there exactly when the kind is
        // Custom.
        if (!s.sequences.empty() && kind != SpawnParamsType::PredictableRandom)
            return item + ": sequences need a PredictableRandom spawner";
        if (!s.generated_types.empty() && kind != SpawnParamsType::Custom)
            return item + ": generated_types need a Custom spawner";
        if (kind == SpawnParamsType::Custom && s.generated_types.empty())
            return item + ": a Custom spawner needs generated_types";
        // Indexes count from 0: a fault in the first sequence of the second spawner is reported at
        // "scene/spawners/Spawner[1]/sequences/Sequence[0]".
        for (size_t q = 0; q < s.sequences.size(); ++q)
            if (s.sequences[q].isCustomFixed && s.sequences[q].customBalls.empty())
                return item + "/sequences/Sequence[" + std::to_string(q) +
                       "]: a fixed group needs customBalls";
    }
    return std::nullopt;
}

} // namespace bd
