#include "content/levels/SpecialLevelSection.h"

#include "engine/serial/SerialError.h"
#include "engine/serial/XmlValue.h"
#include "road/Ball.h"
#include "road/BallTypeNames.h"

#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <string>

namespace bd {

namespace {

using Reader = std::function<void(const pugi::xml_node&)>;
struct Child {
    const char* name;
    Reader read;
};

// Reads the element children of `el` by name; an unknown element, or a repeated one where items
// do not repeat, is an error.
void ReadChildren(const pugi::xml_node& el, const std::vector<Child>& known, bool repeatable = false) {
    std::vector<std::string> seen;
    for (pugi::xml_node c = el.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const Child* match = nullptr;
        for (const Child& k : known)
            if (std::string_view(k.name) == c.name()) match = &k;
        if (!match) SerialError::At(c, "unknown element");
        if (!repeatable) {
            for (const std::string& s : seen)
                if (s == c.name()) SerialError::At(c, "given twice");
            seen.emplace_back(c.name());
        }
        match->read(c);
    }
}

template <class T> Reader Into(T& value) {
    return [&value](const pugi::xml_node& el) { XmlValue<T>::Read(el, value); };
}

void NeedRange(const pugi::xml_node& el, double v, double lo, double hi) {
    if (!std::isfinite(v) || v < lo || v > hi)
        SerialError::At(el, std::to_string(v) + " is outside " + std::to_string(lo) + " ... " +
                                std::to_string(hi));
}

template <class T> Reader Ranged(T& value, double lo, double hi) {
    return [&value, lo, hi](const pugi::xml_node& el) {
        XmlValue<T>::Read(el, value);
        NeedRange(el, static_cast<double>(value), lo, hi);
    };
}

Reader Position(Vec3& p) {
    return [&p](const pugi::xml_node& el) {
        XmlValue<Vec3>::Read(el, p);
        for (float v : {p.x, p.y, p.z})
            NeedRange(el, v, -SpecialLevelSection::kMaxCoordinate, SpecialLevelSection::kMaxCoordinate);
    };
}

// A list of plain colours.
Reader Colours(std::vector<BALL_TYPE>& out, size_t maxCount) {
    return [&out, maxCount](const pugi::xml_node& el) {
        XmlValue<std::vector<BALL_TYPE>>::Read(el, out);
        if (out.size() > maxCount) SerialError::At(el, "more than " + std::to_string(maxCount) + " colours");
        for (BALL_TYPE t : out)
            if (!Ball::IsCommonColor(t)) SerialError::At(el, "holds a ball that is not a plain colour");
    };
}

// Items of a list, at most kMaxObjects of them.
template <class T> Reader Items(std::vector<T>& out, std::vector<Child> kinds) {
    return [&out, kinds](const pugi::xml_node& el) {
        ReadChildren(el, kinds, true);
        if (out.size() > SpecialLevelSection::kMaxObjects)
            SerialError::At(el,
                            "holds more than " + std::to_string(SpecialLevelSection::kMaxObjects) + " items");
    };
}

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
        fields.push_back({"targetColors", Colours(r.targetColors, 100)});
        fields.push_back({"targetBallSpawnPause", Ranged(r.targetBallSpawnPause, 0, 60)});
    }
    ReadChildren(el, fields);
    return r;
}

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

SpecialLevelSection::Amulet ReadAmulet(const pugi::xml_node& el) {
    SpecialLevelSection::Amulet a;
    ReadChildren(el, {{"position", Position(a.position)},
                      {"radius", Ranged(a.radius, 0.05, 5)},
                      {"marker", [&a](const pugi::xml_node& m) { a.marker = ReadMarker(m); }}});
    return a;
}

// --- Candles level and beetles ------------------------------------------------------------------

Reader RangedVec2(Vec2& v, double lo, double hi) {
    return [&v, lo, hi](const pugi::xml_node& el) {
        XmlValue<Vec2>::Read(el, v);
        NeedRange(el, v.x, lo, hi);
        NeedRange(el, v.y, lo, hi);
    };
}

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
    if (r.sparksRadiusStart > r.maxRadius)
        SerialError::At(el, "sparksRadiusStart must not be above maxRadius");
    return r;
}

SpecialLevelSection::Candle ReadCandle(const pugi::xml_node& el) {
    SpecialLevelSection::Candle c;
    ReadChildren(el, {{"position", Position(c.position)},
                      {"strengthK1", Into(c.strengthK1)},
                      {"range", RangedVec2(c.range, 0, 1)},
                      {"timePeriodRange", RangedVec2(c.timePeriodRange, 0, 10)}});
    return c;
}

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

SpecialLevelSection::Beetles ReadBeetles(const pugi::xml_node& el) {
    SpecialLevelSection::Beetles b;
    ReadChildren(
        el, {{"spawnFreqRange",
              [&b](const pugi::xml_node& e) {
                  XmlValue<Vec2>::Read(e, b.spawnFreqRange);
                  // The time to the next beetle is 1 over a rate drawn from this range.
                  if (!(b.spawnFreqRange.x > 0) || !(b.spawnFreqRange.y > 0))
                      SerialError::At(e, "a spawn rate range must stay above 0");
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
    if (s.kind == LEVEL_TYPE::CANDLES && !s.candles)
        SerialError::At(scene, "a candles level needs its candles element");
    if (s.kind != LEVEL_TYPE::CANDLES && s.candles)
        SerialError::At(scene.child("candles"), "only a candles level has candles");
    if (s.kind != LEVEL_TYPE::ROULETTE && s.beetles)
        SerialError::At(scene.child("beetles"), "only a roulette level has beetles");
}

void ReadSection(const pugi::xml_node& scene, SpecialLevelSection& s) {
    bool kindSeen = false;
    ReadChildren(
        scene,
        {{"kind",
          [&s, &kindSeen](const pugi::xml_node& el) {
              XmlValue<LEVEL_TYPE>::Read(el, s.kind);
              kindSeen = true;
              if (!SpecialLevelSection::IsBuiltKind(s.kind))
                  SerialError::At(el, std::string(EnumTableOf(LEVEL_TYPE{}).Name(s.kind)) +
                                          " has no special level scene");
          }},
         {"level",
          [&s](const pugi::xml_node& el) {
              ReadChildren(el, {{"killRaySpeed", Ranged(s.killRaySpeed, 0.01, 100)}});
          }},
         {"launcher",
          [&s](const pugi::xml_node& el) {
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
         {"beetles", [&s](const pugi::xml_node& el) { s.beetles = ReadBeetles(el); }}});
    if (!kindSeen) SerialError::At(scene, "a special level needs its kind");
    CheckKindParts(scene, s);
}

} // namespace

bool SpecialLevelSection::IsBuiltKind(LEVEL_TYPE kind) {
    return kind == LEVEL_TYPE::ROULETTE || kind == LEVEL_TYPE::CANDLES;
}

std::optional<SpecialLevelSection> SpecialLevelSection::Read(const pugi::xml_node& scene,
                                                             std::string* error) {
    try {
        SpecialLevelSection s;
        ReadSection(scene, s);
        return s;
    } catch (const SerialError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

} // namespace bd
