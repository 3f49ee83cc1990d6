/*
 * Reads the XML scene of a special level into a SpecialLevelSection and refuses values outside the
 * limits set here. Field names are paired with Readers, closures that parse one element into a
 * referenced field and check it, and ReadChildren applies them to the children of an element. A
 * failed check throws through SerialError::At, so the code after it can rely on the condition;
 * Read catches the error and returns an empty result with its message. Checks that compare several
 * fields wait until their element is read, and those that compare sections with the kind wait for
 * the whole scene.
 */
#include "content/levels/SpecialLevelSection.h"

#include "content/levels/SectionReading.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/XmlValue.h"
#include "foundation/SoundDB.h"
#include "level/special/MelodyLevel.h"
#include "road/Ball.h"
#include "road/BallTypeNames.h"

#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <string>

namespace bd {

namespace {

using section::Child;
using section::Into;
using section::NeedRange;
using section::Ranged;
using section::ReadChildren;
using section::Reader;

// The closure holds a reference to p, so the vector must outlive the ReadChildren call that uses
// it. The callers here pass members of locals that live until then. The plane's spawnSize is read
// this way too, so the same limits apply to a size.
Reader Position(Vec3& p) {
    return [&p](const pugi::xml_node& el) {
        XmlValue<Vec3>::Read(el, p);
        for (float v : {p.x, p.y, p.z})
            NeedRange(el, v, -SpecialLevelSection::kMaxCoordinate, SpecialLevelSection::kMaxCoordinate);
    };
}

// A list of plain colours.
Reader Colours(std::vector<BALL_TYPE>& out, size_t maxCount) {
    // maxCount is copied because the parameter is gone when the closure runs; out stays a
    // reference to the caller's list. The limit is on the length of the list, repeats included:
    // with a limit of 3, four entries of two colours are refused. An empty list passes.
    return [&out, maxCount](const pugi::xml_node& el) {
        XmlValue<std::vector<BALL_TYPE>>::Read(el, out);
        if (out.size() > maxCount) SerialError::At(el, "more than " + std::to_string(maxCount) + " colours");
        for (BALL_TYPE t : out)
            if (!Ball::IsCommonColor(t)) SerialError::At(el, "holds a ball that is not a plain colour");
    };
}

// Items of a list, at most kMaxObjects of them.
template <class T> Reader Items(std::vector<T>& out, std::vector<Child> kinds) {
    // kinds is copied into the closure because the parameter is gone when the closure runs. The
    // readers in kinds append to out themselves, and this code just counts the result, so a list
    // is read in full before it is refused as too long. The true goes with children that repeat
    // under one name, as in the spawnFrequency list.
    return [&out, kinds](const pugi::xml_node& el) {
        ReadChildren(el, kinds, true);
        if (out.size() > SpecialLevelSection::kMaxObjects)
            SerialError::At(el,
                            "holds more than " + std::to_string(SpecialLevelSection::kMaxObjects) + " items");
    };
}

// Reads both ring elements. The table is a vector so that the candle ring can add two fields to
// the common ones. Its entries refer to r, so ReadChildren has to run before r is returned.
SpecialLevelSection::Ring ReadRing(const pugi::xml_node& el, bool candle) {
    SpecialLevelSection::Ring r;
    r.candle = candle;
    std::vector<Child> fields{{"position", Position(r.position)},
                              {"rewardCoins", Ranged(r.rewardCoins, 0, 1000)},
                              {"ballColors", Colours(r.ballColors, kBallColorCount)},
                              {"initRadius", Ranged(r.initRadius, 0, 10)},
                              {"rotateSpeed", Ranged(r.rotateSpeed, -20, 20)},
                              {"collapseSpeed", Ranged(r.collapseSpeed, 0.01, 20)},
                              {"disableInsertion", Into(r.disableInsertion)},
                              {"lessThenBallsDie", Ranged(r.lessThenBallsDie, 0, 1000)}};
    if (candle) {
        // The limit is separate from that of ballColors, and entries may repeat, since Colours
        // checks that each one is plain and not that it is unique.
        fields.push_back({"targetColors", Colours(r.targetColors, 100)});
        fields.push_back({"targetBallSpawnPause", Ranged(r.targetBallSpawnPause, 0, 60)});
    }
    ReadChildren(el, fields);
    return r;
}

// The two parts of pulseScaleRange have different limits, so the pair is read by hand and not
// through RangedVec2: (1, -0.5) passes and (-0.5, 1) is refused. The period and the distance start
// at 0.01, which keeps zero out.
SpecialLevelSection::Marker ReadMarker(const pugi::xml_node& el) {
    SpecialLevelSection::Marker m;
    ReadChildren(el, {{"pulseScaleRange",
                       [&m](const pugi::xml_node& p) {
                           XmlValue<Vec2>::Read(p, m.pulseScaleRange);
                           NeedRange(p, m.pulseScaleRange.x, 0, 10);
                           NeedRange(p, m.pulseScaleRange.y, -10, 10);
                       }},
                      {"pulsePeriod", Ranged(m.pulsePeriod, 0.01, 60)},
                      {"speedUpPulseDistance", Ranged(m.speedUpPulseDistance, 0.01, 100)},
                      {"rotateSpeed", Ranged(m.rotateSpeed, -3600, 3600)},
                      {"maxChastota", Ranged(m.maxChastota, 0, 100)}});
    return m;
}

// The marker is assigned when its element is present; MakeAmulets takes an empty one as an amulet
// without a marker. The lower limit of the radius keeps the scale computed there from reaching
// zero.
SpecialLevelSection::Amulet ReadAmulet(const pugi::xml_node& el) {
    SpecialLevelSection::Amulet a;
    ReadChildren(el, {{"position", Position(a.position)},
                      {"radius", Ranged(a.radius, 0.05, 5)},
                      {"marker", [&a](const pugi::xml_node& m) { a.marker = ReadMarker(m); }}});
    return a;
}

// --- Candles level and beetles ------------------------------------------------------------------

Reader RangedVec2(Vec2& v, double lo, double hi) {
    // Each component is checked on its own against the same limits. The reader serves ranges,
    // corners and sizes alike, so it sets no order between x and y. The limits are copied into the
    // closure, while v must outlive it.
    return [&v, lo, hi](const pugi::xml_node& el) {
        XmlValue<Vec2>::Read(el, v);
        NeedRange(el, v.x, lo, hi);
        NeedRange(el, v.y, lo, hi);
    };
}

// Single fields are checked while they are read. The comparisons of radii come after ReadChildren,
// so they see the final values, defaults included, whatever the order of the elements. An
// initRadius of 2 with a maxRadius of 2 is refused, with 2.5 it passes.
SpecialLevelSection::CandlesRing ReadCandlesRing(const pugi::xml_node& el) {
    SpecialLevelSection::CandlesRing r;
    ReadChildren(el, {{"position", Position(r.position)},
                      {"rewardCoins", Ranged(r.rewardCoins, 0, 1000)},
                      {"ballColors", Colours(r.ballColors, kBallColorCount)},
                      {"disableShuffleBalls", Into(r.disableShuffleBalls)},
                      {"initRadius", Ranged(r.initRadius, 0, 10)},
                      {"rotateSpeed", Ranged(r.rotateSpeed, -20, 20)},
                      {"collapseSpeed", Ranged(r.collapseSpeed, 0.01, 20)},
                      {"lessThenBallsDie", Ranged(r.lessThenBallsDie, 0, 1000)},
                      {"maxRadius", Ranged(r.maxRadius, 0, 15)},
                      {"sparksRadiusStart", Ranged(r.sparksRadiusStart, 0, 15)},
                      {"sparksSpawnFreqRange", RangedVec2(r.sparksSpawnFreqRange, 0.01, 60)},
                      {"sparksSpread", Ranged(r.sparksSpread, 0, 60)},
                      {"sparksTangetnAngle", Ranged(r.sparksTangetnAngle, -360, 360)},
                      {"afterMaxRadiusCollapseSpeed", Ranged(r.afterMaxRadiusCollapseSpeed, -20, 20)},
                      {"afterMaxRadiusCollapseTime", Ranged(r.afterMaxRadiusCollapseTime, 0, 60)}});
    // At maxRadius the ring purges back to its starting balls: it must be able to grow past them.
    if (!(r.maxRadius > r.initRadius)) SerialError::At(el, "maxRadius must be above initRadius");
    // Equality is allowed here, unlike in the check above: with a maxRadius of 6, sparks may start
    // at 6 but not at 6.5.
    if (r.sparksRadiusStart > r.maxRadius)
        SerialError::At(el, "sparksRadiusStart must not be above maxRadius");
    return r;
}

// strengthK1 goes through Into and so has no limits set here, while both parts of range must lie
// within 0 to 1.
SpecialLevelSection::Candle ReadCandle(const pugi::xml_node& el) {
    SpecialLevelSection::Candle c;
    ReadChildren(el, {{"position", Position(c.position)},
                      {"strengthK1", Into(c.strengthK1)},
                      {"range", RangedVec2(c.range, 0, 1)},
                      {"timePeriodRange", RangedVec2(c.timePeriodRange, 0, 10)}});
    return c;
}

// Holds settings for two targets: those of the spawner, and from spiralRadius on those of the
// single wisp, which MakeCandles puts into the template it registers. The fly zone is a corner and
// a size: a corner of (-4, -2) with a size of (8, 4) spans x from -4 to 4 and y from -2 to 2. The
// corner may be negative, the size may not.
SpecialLevelSection::Wisps ReadWisps(const pugi::xml_node& el) {
    SpecialLevelSection::Wisps w;
    ReadChildren(el, {{"boostMode", Into(w.boostMode)},
                      {"maxWispsOnScreen", Ranged(w.maxWispsOnScreen, 0, 32)},
                      {"spawnFreqRange", RangedVec2(w.spawnFreqRange, 0.01, 600)},
                      {"boostWispFactor", Ranged(w.boostWispFactor, 0, 10)},
                      {"forceSpeedFactor", Ranged(w.forceSpeedFactor, 0.01, 20)},
                      {"disableAutoSpawn", Into(w.disableAutoSpawn)},
                      {"flyZoneMin", RangedVec2(w.flyZoneMin, -SpecialLevelSection::kMaxCoordinate,
                                                SpecialLevelSection::kMaxCoordinate)},
                      {"flyZoneSize", RangedVec2(w.flyZoneSize, 0, SpecialLevelSection::kMaxCoordinate)},
                      {"spiralRadius", Ranged(w.spiralRadius, 0, 10)},
                      {"attackRadius", Ranged(w.attackRadius, 0, 40)},
                      {"moveSpeedRange", RangedVec2(w.moveSpeedRange, 0.01, 50)},
                      {"spiralRotateSpeedRange", RangedVec2(w.spiralRotateSpeedRange, -50, 50)},
                      {"attackMoveSpeedFactor", Ranged(w.attackMoveSpeedFactor, 0.01, 20)},
                      {"rewardCoins", Ranged(w.rewardCoins, 0, 1000)}});
    return w;
}

// The scale and the alpha period start at 0.01, so zero is refused for both, while a rotateSpeed
// of zero or below is accepted.
SpecialLevelSection::Decoration ReadDecoration(const pugi::xml_node& el) {
    SpecialLevelSection::Decoration d;
    ReadChildren(el, {{"position", Position(d.position)},
                      {"scale", Ranged(d.scale, 0.01, 20)},
                      {"rotateSpeed", Ranged(d.rotateSpeed, -50, 50)},
                      {"minAlpha", Ranged(d.minAlpha, 0, 1)},
                      {"animAlphaPeriod", Ranged(d.animAlphaPeriod, 0.01, 60)}});
    return d;
}

SpecialLevelSection::Candles ReadCandles(const pugi::xml_node& el) {
    SpecialLevelSection::Candles c;
    // c.ring is a plain value and holds its defaults when the element is absent, so a flag has to
    // record that it was read. The wisps are optional and need no flag; the lists of candles and
    // decorations may be empty.
    bool ringSeen = false;
    ReadChildren(
        el, {{"offCandleRaySpeed", Ranged(c.offCandleRaySpeed, 0.01, 100)},
             {"ring",
              [&c, &ringSeen](const pugi::xml_node& r) {
                  c.ring = ReadCandlesRing(r);
                  ringSeen = true;
              }},
             {"candles",
              Items(c.candles,
                    {{"Candle", [&c](const pugi::xml_node& e) { c.candles.push_back(ReadCandle(e)); }}})},
             {"wisps", [&c](const pugi::xml_node& e) { c.wisps = ReadWisps(e); }},
             {"decorations", Items(c.decorations, {{"Decoration", [&c](const pugi::xml_node& e) {
                                                        c.decorations.push_back(ReadDecoration(e));
                                                    }}})}});
    if (!ringSeen) SerialError::At(el, "a candles level needs its ring");
    return c;
}

// The rate pair is read by hand, since zero itself must be refused and not just values below a
// limit. The test is written as a negated comparison, which a NaN fails as well.
SpecialLevelSection::Beetles ReadBeetles(const pugi::xml_node& el) {
    SpecialLevelSection::Beetles b;
    ReadChildren(
        el, {{"spawnFreqRange",
              [&b](const pugi::xml_node& e) {
                  XmlValue<Vec2>::Read(e, b.spawnFreqRange);
                  // The time to the next beetle is 1 over a rate drawn from this range.
                  if (!(b.spawnFreqRange.x > 0) || !(b.spawnFreqRange.y > 0))
                      SerialError::At(e, "a spawn rate range must stay above 0");
                  // Together with the test above this leaves rates above 0 and up to 100. A rate
                  // of 0.5 gives a wait of 2, and a rate of 100 gives the shortest wait, 0.01.
                  NeedRange(e, b.spawnFreqRange.x, 0, 100);
                  NeedRange(e, b.spawnFreqRange.y, 0, 100);
              }},
             {"speedRange", RangedVec2(b.speedRange, 0.01, 50)},
             {"fireOffset", Ranged(b.fireOffset, 0, SpecialLevelSection::kMaxCoordinate)},
             {"minimalTargetHeihgt", Ranged(b.minimalTargetHeihgt, 0, SpecialLevelSection::kMaxCoordinate)},
             {"colours", Colours(b.colours, kBallColorCount)},
             {"fireDistance", Ranged(b.fireDistance, 0, 40)},
             {"yFireOffset", Ranged(b.yFireOffset, -10, 10)},
             {"speedFactorAfterFire", Ranged(b.speedFactorAfterFire, 0, 20)},
             {"afterFireTime", Ranged(b.afterFireTime, 0, 60)}});
    return b;
}

// The candles and beetles elements belong to their kinds only.
void CheckKindParts(const pugi::xml_node& scene, const SpecialLevelSection& s) {
    // The candles element is required for its kind, whereas a roulette level may go without
    // beetles.
    if (s.kind == LEVEL_TYPE::CANDLES && !s.candles)
        SerialError::At(scene, "a candles level needs its candles element");
    // s.candles is set by the reader of that element, so the child exists here and the error can
    // point at it instead of the whole scene. The beetles check below works the same way.
    if (s.kind != LEVEL_TYPE::CANDLES && s.candles)
        SerialError::At(scene.child("candles"), "only a candles level has candles");
    if (s.kind != LEVEL_TYPE::ROULETTE && s.beetles)
        SerialError::At(scene.child("beetles"), "only a roulette level has beetles");
}

// --- The melody level ----------------------------------------------------------------------------

SpecialLevelSection::Melody ReadMelody(const pugi::xml_node& el) {
    using Melody = SpecialLevelSection::Melody;
    // The table built below refers to m throughout, so m has to stay in place until the
    // ReadChildren call at the end has filled it.
    Melody m;
    std::vector<Child> fields{{"afterWrongPause", Ranged(m.afterWrongPause, 0, 60)},
                              {"melodyStartPause", Ranged(m.melodyStartPause, 0, 60)},
                              {"noteDelayFactor", Ranged(m.noteDelayFactor, 0, 10)}};
    // Index i takes the element named with i + 1, so index 0 is melody1. The literals cover
    // indices 0 to 5; a larger kMaxCages would need more names here, as the last branch catches
    // whatever is left.
    for (size_t i = 0; i < Melody::kMaxCages; ++i)
        fields.push_back({i == 0   ? "melody1"
                          : i == 1 ? "melody2"
                          : i == 2 ? "melody3"
                          : i == 3 ? "melody4"
                          : i == 4 ? "melody5"
                                   : "melody6",
                          Into(m.melodies[i])});
    fields.push_back(
        {"crystals", Items(m.crystals, {{"Crystal", [&m](const pugi::xml_node& c) {
                                             // Starts at 0, which is never a valid id, so a
                                             // crystal whose id is not filled in fails the test
                                             // below. The expected id is the number of crystals
                                             // already read plus one: after two crystals the next
                                             // must be 3.
                                             int32_t id = 0;
                                             Vec3 at;
                                             ReadChildren(c, {{"id", Into(id)}, {"position", Position(at)}});
                                             if (id != static_cast<int32_t>(m.crystals.size()) + 1)
                                                 SerialError::At(c, "crystal ids run 1, 2, ... in order");
                                             // The crystal with id n therefore sits at index n -
                                             // 1, and the id itself need not be stored.
                                             // CheckMelody relies on this when it compares note
                                             // ids with the size of the list.
                                             m.crystals.push_back(at);
                                         }}})});
    fields.push_back(
        {"cells", Items(m.cells, {{"Kletka", [&m](const pugi::xml_node& c) {
                                       // Filled as a local and appended after its fields have
                                       // passed. The place in the list ties a cage to its melody:
                                       // the first goes with melody1, the second with melody2.
                                       Melody::Cage cage;
                                       ReadChildren(c, {{"position", Position(cage.position)},
                                                        {"coinsReward", Ranged(cage.coinsReward, 0, 100000)},
                                                        {"flipped", Into(cage.flipped)},
                                                        {"pticaFlyOutSpeed",
                                                         Ranged(cage.pticaFlyOutSpeed, 0.01, 100)}});
                                       m.cells.push_back(cage);
                                   }}})});
    // Symbols carry a position and no id, so their order in the list is the order in which they
    // are read.
    fields.push_back({"symbols", Items(m.symbols, {{"Symbol", [&m](const pugi::xml_node& c) {
                                                        Vec3 at;
                                                        ReadChildren(c, {{"position", Position(at)}});
                                                        m.symbols.push_back(at);
                                                    }}})});
    ReadChildren(el, fields);
    return m;
}

// One to six cages, a melody with a valid note for each, a crystal and a note clip for every note.
void CheckMelody(const pugi::xml_node& scene, const std::optional<SpecialLevelSection::Melody>& melody) {
    // The next line dereferences the optional and depends on this call throwing.
    if (!melody) SerialError::At(scene, "a melody level needs its melody section");
    const SpecialLevelSection::Melody& m = *melody;
    // The list reader counts against kMaxObjects, so the limit of one cage per melody field has to
    // be applied here.
    if (m.cells.empty() || m.cells.size() > SpecialLevelSection::Melody::kMaxCages)
        SerialError::At(scene,
                        "a melody level needs one to six cages, not " + std::to_string(m.cells.size()));
    // May be null. The clip check below is then left out, while the crystals are still checked.
    const SoundDB* sounds = SoundDB::instance;
    // Runs over the cages and not over the melodies: with two cages, melody3 to melody6 are not
    // looked at.
    for (size_t i = 0; i < m.cells.size(); ++i) {
        const int num = static_cast<int>(i) + 1;
        // The parser belongs to MelodyLevel, so this check has no note syntax of its own. The
        // number passed counts from 1, like the element names and the messages.
        const std::vector<MelodyLevel::Note> notes =
            MelodyLevel::ParseNotes(m.melodies[i], num, m.noteDelayFactor, nullptr, true);
        if (notes.empty())
            SerialError::At(scene, "melody " + std::to_string(num) + " of cage " + std::to_string(num) +
                                       " has no valid note");
        for (const MelodyLevel::Note& n : notes) {
            // Ids count from 1, so an id equal to the number of crystals is the last valid one:
            // with 4 crystals, 4 passes and 5 is refused. The sound table is compared in the same
            // way.
            if (n.id > static_cast<int>(m.crystals.size()))
                SerialError::At(scene, "melody " + std::to_string(num) + " plays crystal " +
                                           std::to_string(n.id) + ", which the level does not have");
            if (sounds && n.id > static_cast<int>(sounds->notes.size()))
                SerialError::At(scene, "melody " + std::to_string(num) + " plays note " +
                                           std::to_string(n.id) + ", which the sound table has no clip for");
        }
    }
}

// --- The plane level -----------------------------------------------------------------------------

SpecialLevelSection::Plane ReadPlane(const pugi::xml_node& el) {
    using Plane = SpecialLevelSection::Plane;
    // The readers below limit single fields. Whether waves, frequencies and crows fit together is
    // left to CheckPlane, so a wavesCount of 0 passes here and is refused there.
    Plane p;
    ReadChildren(
        el, {{"position", Position(p.position)},
             {"moveSpeed", Ranged(p.moveSpeed, 0.01, 100)},
             {"moveRangeUp", Ranged(p.moveRangeUp, -10, 10)},
             {"moveRangeDown", Ranged(p.moveRangeDown, -10, 10)},
             {"life", Ranged(p.life, 0, 1000)},
             {"collideDamage", Ranged(p.collideDamage, 0, 1000)},
             {"chargeSpeed", Ranged(p.chargeSpeed, 0.01, 100)},
             {"chargeSoundFromK1", Ranged(p.chargeSoundFromK1, 0, 1)},
             {"chargeSoundStartVolume", Ranged(p.chargeSoundStartVolume, 0, 1)},
             {"spawnPosition", Position(p.spawnPosition)},
             {"spawnSize", Position(p.spawnSize)},
             {"wavesCount", Ranged(p.wavesCount, 0, 100)},
             {"spawnFrequency",
              [&p](const pugi::xml_node& f) {
                  // A nested list of f elements, appended in the order they are read. Negative
                  // values are accepted down to -100. The length is not limited here; CheckPlane
                  // compares it with the number of waves.
                  ReadChildren(f,
                               {{"f",
                                 [&p](const pugi::xml_node& v) {
                                     float x = 0;
                                     XmlValue<float>::Read(v, x);
                                     NeedRange(v, x, -100, 100);
                                     p.spawnFrequency.push_back(x);
                                 }}},
                               true);
              }},
             {"voronBaseSpeed", Ranged(p.voronBaseSpeed, 0, 100)},
             {"voronSpeedSpread", Ranged(p.voronSpeedSpread, 0, 10)},
             {"testRadius", Ranged(p.testRadius, 0, 10)},
             {"toSpawn", Ranged(p.toSpawn, 0, 1000)},
             {"crows", Items(p.crows, {{"Voron", [&p](const pugi::xml_node& c) {
                                            // life and coins may be negative, while fallSpeed and
                                            // collideDamage may not. size starts at 0.1, so a crow
                                            // cannot have a size of zero.
                                            Plane::Crow crow;
                                            ReadChildren(
                                                c, {{"life", Ranged(crow.life, -1000, 1000)},
                                                    {"coins", Ranged(crow.coins, -1000, 1000)},
                                                    {"fallSpeed", Ranged(crow.fallSpeed, 0, 100)},
                                                    {"collideDamage", Ranged(crow.collideDamage, 0, 1000)},
                                                    {"size", Ranged(crow.size, 0.1, 5)}});
                                            p.crows.push_back(crow);
                                        }}})}});
    return p;
}

// At least one wave, a frequency for each, at least one crow template.
void CheckPlane(const pugi::xml_node& scene, const std::optional<SpecialLevelSection::Plane>& plane) {
    if (!plane) SerialError::At(scene, "a plane level needs its plane section");
    // The reader lets 0 through, so this is the test that refuses it. The access through plane
    // depends on the line above having thrown for a missing section.
    if (plane->wavesCount < 1) SerialError::At(scene, "a plane level needs at least one wave");
    // Spare frequencies are allowed: 3 waves with 2 entries are refused, with 3 or 5 they pass.
    // The cast keeps the comparison between signed values.
    if (static_cast<int32_t>(plane->spawnFrequency.size()) < plane->wavesCount)
        SerialError::At(scene, "a plane level needs a spawn frequency for each of its " +
                                   std::to_string(plane->wavesCount) + " waves");
    if (plane->crows.empty()) SerialError::At(scene, "a plane level needs at least one crow template");
}

// Fills s from the children of the scene. On a failure s may be left partly filled, so the caller
// must drop it, as Read does with its local.
void ReadSection(const pugi::xml_node& scene, SpecialLevelSection& s) {
    // s.kind has a type that cannot show absence, so a flag records whether the element was read.
    bool kindSeen = false;
    ReadChildren(
        scene,
        {{"kind",
          [&s, &kindSeen](const pugi::xml_node& el) {
              // The kind is tested as soon as it is read, so the error points at the kind element
              // and not at the scene.
              XmlValue<LEVEL_TYPE>::Read(el, s.kind);
              kindSeen = true;
              if (!SpecialLevelSection::IsBuiltKind(s.kind))
                  SerialError::At(el, std::string(EnumTableOf(LEVEL_TYPE{}).Name(s.kind)) +
                                          " has no special level scene");
          }},
         {"level",
          [&s](const pugi::xml_node& el) {
              // Stored directly in the section; MakeLevel copies it into the roulette and candles
              // levels.
              ReadChildren(el, {{"killRaySpeed", Ranged(s.killRaySpeed, 0.01, 100)}});
          }},
         {"launcher",
          [&s](const pugi::xml_node& el) {
              // Read into a local and then stored, so s.launcher stays empty when the element is
              // absent and MakeLauncher falls back to the defaults.
              SpecialLevelSection::Launcher l;
              ReadChildren(
                  el, {{"position", Position(l.position)}, {"balls", Colours(l.balls, kBallColorCount)}});
              s.launcher = l;
          }},
         {"rings",
          Items(s.rings,
                {{"Ring", [&s](const pugi::xml_node& el) { s.rings.push_back(ReadRing(el, false)); }},
                 {"CandleRing", [&s](const pugi::xml_node& el) { s.rings.push_back(ReadRing(el, true)); }}})},
         {"amulets",
          Items(s.amulets,
                {{"Amulet", [&s](const pugi::xml_node& el) { s.amulets.push_back(ReadAmulet(el)); }}})},
         {"candles", [&s](const pugi::xml_node& el) { s.candles = ReadCandles(el); }},
         {"beetles", [&s](const pugi::xml_node& el) { s.beetles = ReadBeetles(el); }},
         {"melody", [&s](const pugi::xml_node& el) { s.melody = ReadMelody(el); }},
         {"plane", [&s](const pugi::xml_node& el) { s.plane = ReadPlane(el); }}});
    if (!kindSeen) SerialError::At(scene, "a special level needs its kind");
    // These checks compare the kind with sections that may stand before or after it in the XML, so
    // they wait until the whole scene has been read.
    CheckKindParts(scene, s);
    // The limits on single fields apply to a melody or plane section wherever it appears; the
    // checks across its fields run for its own kind.
    if (s.kind == LEVEL_TYPE::MELODY) CheckMelody(scene, s.melody);
    if (s.kind == LEVEL_TYPE::PLANE) CheckPlane(scene, s.plane);
}

} // namespace

// Shared by the reader and by Build. A kind added here also needs a branch in MakeLevel, or Build
// goes on with a null level.
bool SpecialLevelSection::IsBuiltKind(LEVEL_TYPE kind) {
    return kind == LEVEL_TYPE::ROULETTE || kind == LEVEL_TYPE::CANDLES || kind == LEVEL_TYPE::MELODY ||
           kind == LEVEL_TYPE::PLANE;
}

// Turns reading errors into an empty result, so callers need no handler for SerialError.
// Exceptions of other types pass through.
std::optional<SpecialLevelSection> SpecialLevelSection::Read(const pugi::xml_node& scene,
                                                             std::string* error) {
    try {
        SpecialLevelSection s;
        ReadSection(scene, s);
        return s;
    } catch (const SerialError& e) {
        // error may be null. It is written on failure and left as it was on success, so callers
        // should judge by the returned optional and not by the text.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

} // namespace bd
