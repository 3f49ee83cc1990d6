// levelgen: writes the generated level sources (assets/levels/Level<N>.xml) from the road families
// and the difficulty curve. Deterministic: each level's shape comes from a fixed seed of its number.
//
//   levelgen LEVELSDB.xml OUTDIR          writes the sources
//   levelgen --check LEVELSDB.xml OUTDIR  compares them with the files there
//
// The hand-written levels are never written. Exit status 2 on misuse, 1 when a file fails or differs.

#include "tools/levelgen/DifficultyCurve.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using bd::levelgen::LevelPlan;
using bd::levelgen::RoadFamily;

constexpr double kPi = 3.14159265358979323846;
// World units of a road over which its chains roll in fast.
constexpr double kRollout = 2;

struct P {
    double x = 0, y = 0;
};
using Road = std::vector<P>;

// A rectangle in the unit square the road of a family is drawn in.
struct Box {
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    P At(double u, double v) const { return {x0 + (x1 - x0) * u, y0 + (y1 - y0) * v}; }
};

class Rng final {
public:
    explicit Rng(uint32_t seed) : engine_(seed) {}
    double Uniform(double lo, double hi) {
        return lo + (hi - lo) * (double(engine_() % 1000000u) / 1000000.0);
    }
    bool Coin() { return engine_() % 2u == 1u; }

private:
    // A fixed-definition engine, so the outputs are the same on every standard library.
    std::mt19937 engine_;
};

// A curve sampled at `count + 1` points of t in [0, 1].
template <class F> Road Sample(int count, F f) {
    Road road;
    for (int i = 0; i <= count; ++i)
        road.push_back(f(double(i) / count));
    return road;
}

// Two rows joined by a half turn on the right: along the top row from the left edge, round the
// turn, and back along the bottom row to `endU`. The turn's radius across is `turnU` of the box.
Road Hairpin(const Box& box, double top, double bottom, double turnU, double endU, Rng& rng) {
    Road road;
    const double sag = rng.Uniform(0.0, 0.04);
    const double cu = 0.97 - turnU, cv = (top + bottom) / 2, rv = (top - bottom) / 2;
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        road.push_back(box.At(cu * t, top - sag * std::sin(kPi * t)));
    }
    for (int i = 1; i < 10; ++i) {
        const double angle = kPi / 2 - kPi * i / 10;
        road.push_back(box.At(cu + turnU * std::cos(angle), cv + rv * std::sin(angle)));
    }
    for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0;
        road.push_back(box.At(cu + (endU - cu) * t, bottom + sag * std::sin(kPi * t)));
    }
    return road;
}

// A long sweep across the top that bends gently down and comes back part of the way.
Road Gentle(const Box& box, Rng& rng) {
    const double top = rng.Uniform(0.88, 0.95), bottom = rng.Uniform(0.2, 0.32);
    // Drawn one by one: the order of a call's arguments differs between compilers.
    const double endU = rng.Uniform(0.1, 0.25), turnU = rng.Uniform(0.2, 0.24);
    return Hairpin(box, top, bottom, turnU, endU, rng);
}

Road SCurve(const Box& box, Rng& rng) {
    const double swing = rng.Uniform(0.38, 0.45);
    return Sample(
        18, [&](double t) { return box.At(0.5 + swing * std::sin(3 * kPi * t - kPi / 2), 0.95 - 0.85 * t); });
}

// Rows from the top, joined by half turns on alternating sides.
Road Serpentine(const Box& box, int rows, Rng& rng) {
    Road road;
    const double margin = rng.Uniform(0.02, 0.08);
    const double step = 0.85 / (rows - 1), rad = step / 2;
    const double left = margin + rad, right = 1 - margin - rad;
    for (int row = 0; row < rows; ++row) {
        const double v = 0.95 - row * step;
        const bool even = row % 2 == 0, last = row + 1 == rows;
        double from = even ? left : right, to = even ? right : left;
        if (row == 0) from = even ? margin : 1 - margin;
        if (last) to = even ? 1 - margin : margin;
        const int n = 5;
        for (int i = row == 0 ? 0 : 1; i <= n; ++i)
            road.push_back(box.At(from + (to - from) * i / n, v));
        if (last) break;
        // The half turn down to the next row, around a centre on this row's far side.
        const double cu = to, cv = v - rad;
        for (int i = 1; i < 6; ++i) {
            const double angle = kPi / 2 - kPi * i / 6;
            const double u = even ? cu + rad * std::cos(angle) : cu - rad * std::cos(angle);
            road.push_back(box.At(u, cv + rad * std::sin(angle)));
        }
    }
    return road;
}

Road Spiral(const Box& box, Rng& rng) {
    const double turns = rng.Uniform(1.6, 2.1), start = rng.Uniform(0, 2 * kPi);
    const int count = int(turns * 16);
    return Sample(count, [&](double t) {
        const double angle = start - t * turns * 2 * kPi, r = 0.5 * (1 - 0.62 * t);
        return box.At(0.5 + r * std::cos(angle), 0.5 + r * std::sin(angle));
    });
}

// One road of a band of several: a tight hairpin filling the band.
Road Band(const Box& box, double top, double bottom, Rng& rng) {
    const double endU = rng.Uniform(0.02, 0.1), turnU = rng.Uniform(0.06, 0.08);
    return Hairpin(box, top, bottom, turnU, endU, rng);
}

// Two hairpins turning on opposite sides, their rows interleaved, so that each turn crosses a row
// of the other road.
std::vector<Road> Crossing(Rng& rng) {
    const Box all;
    Road a = Hairpin(all, 0.95, 0.35, 0.1, 0.03, rng);
    Road b = Hairpin(all, 0.7, 0.08, 0.1, 0.03, rng);
    for (P& p : b)
        p.x = 1 - p.x;
    return {a, b};
}

// A polyline through `corners`, with points about `step` apart along each leg.
Road Legs(std::initializer_list<P> corners, double step) {
    Road road;
    const P* prev = nullptr;
    for (const P& c : corners) {
        if (prev) {
            const int n = std::max(1, int(std::lround(std::hypot(c.x - prev->x, c.y - prev->y) / step)));
            for (int i = 1; i <= n; ++i)
                road.push_back({prev->x + (c.x - prev->x) * i / n, prev->y + (c.y - prev->y) * i / n});
        } else {
            road.push_back(c);
        }
        prev = &c;
    }
    return road;
}

// Columns from the left, joined by half turns at the bottom and the top.
Road Columns(int columns, Rng& rng) {
    Road rows = Serpentine(Box{}, columns, rng);
    for (P& p : rows)
        p = {1 - p.y, 1 - p.x};
    return rows;
}

// An arc about (cu, cv) with radii (ru, rv) from `from` to `to` radians.
Road Arc(double cu, double cv, double ru, double rv, double from, double to, int count) {
    return Sample(count, [&](double t) {
        const double a = from + (to - from) * t;
        return P{cu + ru * std::cos(a), cv + rv * std::sin(a)};
    });
}

Road Joined(Road a, const Road& b) {
    a.insert(a.end(), b.begin() + 1, b.end());
    return a;
}

std::vector<Road> Shape(RoadFamily family, Rng& rng) {
    const Box all;
    switch (family) {
    case RoadFamily::GentleCurve:
        return {Gentle(all, rng)};
    case RoadFamily::SCurve:
        return {SCurve(all, rng)};
    case RoadFamily::UTurn:
        return {Serpentine(all, 2, rng)};
    case RoadFamily::ZigZag:
        return {Serpentine(all, rng.Coin() ? 3 : 4, rng)};
    case RoadFamily::Spiral:
        return {Spiral(all, rng)};
    case RoadFamily::TwoRoads:
        return {Band({0, 0.53, 1, 1}, 0.9, 0.1, rng), Band({0, 0, 1, 0.47}, 0.9, 0.1, rng)};
    case RoadFamily::Crossing:
        return Crossing(rng);
    case RoadFamily::ThreeRoads:
        return {Band({0, 0.7, 1, 1}, 0.85, 0.15, rng), Band({0, 0.36, 1, 0.64}, 0.85, 0.15, rng),
                Band({0, 0.02, 1, 0.3}, 0.85, 0.15, rng)};
    case RoadFamily::Wave:
        return {Sample(24, [](double t) { return P{0.02 + 0.96 * t, 0.5 + 0.4 * std::sin(2 * kPi * t)}; })};
    case RoadFamily::Ripple:
        return {Sample(36, [](double t) { return P{0.02 + 0.96 * t, 0.55 + 0.3 * std::sin(4 * kPi * t)}; })};
    case RoadFamily::Twirl:
        // Two loops above a road across the field.
        return {Sample(44, [](double t) {
            const double a = 4 * kPi * t;
            return P{0.1 + 0.8 * t - 0.2 * std::sin(a), 0.25 + 0.3 * (1 - std::cos(a))};
        })};
    case RoadFamily::Bowl:
        return {Sample(24, [](double t) { return P{0.04 + 0.92 * t, 0.95 - 0.85 * std::sin(kPi * t)}; })};
    case RoadFamily::Loop:
        // One big loop in the middle of a road across the field.
        return {Sample(40, [](double t) {
            const double s = std::clamp((t - 0.3) / 0.4, 0.0, 1.0), a = 2 * kPi * s;
            return P{0.04 + 0.92 * t - 0.2 * std::sin(a), 0.2 + 0.34 * (1 - std::cos(a))};
        })};
    case RoadFamily::Columns:
        return {Columns(4, rng)};
    case RoadFamily::Staircase:
        return {Legs({{0.02, 0.95},
                      {0.25, 0.95},
                      {0.25, 0.68},
                      {0.5, 0.68},
                      {0.5, 0.41},
                      {0.75, 0.41},
                      {0.75, 0.14},
                      {0.98, 0.14}},
                     0.07)};
    case RoadFamily::Ring:
        return {Arc(0.5, 0.5, 0.45, 0.45, kPi * 0.6, kPi * 0.6 - 2 * kPi * 0.9, 32)};
    case RoadFamily::Sawtooth:
        return {Legs(
            {{0.02, 0.9}, {0.18, 0.12}, {0.34, 0.9}, {0.5, 0.12}, {0.66, 0.9}, {0.82, 0.12}, {0.98, 0.9}},
            0.1)};
    case RoadFamily::Lasso:
        // Across the top, down the right side and round a loop below.
        return {Joined(Legs({{0.02, 0.92}, {0.9, 0.92}, {0.9, 0.4}}, 0.09),
                       Arc(0.62, 0.4, 0.28, 0.3, 0, -1.6 * kPi, 24))};
    case RoadFamily::Lightning:
        return {Legs({{0.02, 0.9}, {0.9, 0.9}, {0.1, 0.12}, {0.98, 0.12}}, 0.09)};
    case RoadFamily::Battlement:
        return {Legs({{0.02, 0.2},
                      {0.18, 0.2},
                      {0.18, 0.88},
                      {0.4, 0.88},
                      {0.4, 0.2},
                      {0.6, 0.2},
                      {0.6, 0.88},
                      {0.82, 0.88},
                      {0.82, 0.2},
                      {0.98, 0.2}},
                     0.08)};
    }
    return {};
}

const char* const kColours[] = {"COLOR1_BLUE",   "COLOR2_GREEN", "COLOR3_RED",  "COLOR4_YELLOW",
                                "COLOR5_VIOLET", "COLOR6_WHITE", "COLOR7_BLACK"};

// Text for an element's content.
std::string Escaped(const std::string& text) {
    std::string s;
    for (char c : text) {
        if (c == '&')
            s += "&amp;";
        else if (c == '<')
            s += "&lt;";
        else if (c == '>')
            s += "&gt;";
        else
            s += c;
    }
    return s;
}

std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string Vec(const char* tag, double x, double y) {
    return "<" + std::string(tag) + "><x>" + Num(x) + "</x><y>" + Num(y) + "</y><z>0</z></" + tag + ">";
}

std::string Colours(const char* outer, const bd::levelgen::LevelPlan& plan, const char* indent) {
    std::string s = std::string(indent) + "<" + outer + ">";
    for (int i = 0; i < plan.colors; ++i)
        s += std::string("<BALL_TYPE>") + kColours[plan.colourTypes[size_t(i)]] + "</BALL_TYPE>";
    return s + "</" + outer + ">\n";
}

// What the levels table says of one level.
struct Desc {
    std::string name, playerAvatar, enemyAvatar;
    int playerSteps = 0, enemySteps = 0, enemyLife = 0;
    // attack, powerup, life, shield, reflect
    double factors[5] = {1, 1, 1, 1, 1};
};

// The record's integer factor of a table factor.
int Factor(double value) {
    return int(std::lround(value));
}

// The duel parameters: the table's numbers and the curve's; the plan's chain colours on both launchers.
std::string DuelParams(int level, const Desc& desc, const bd::levelgen::LevelPlan& plan) {
    const bd::levelgen::DuelPlan duel = bd::levelgen::DuelOf(level);
    std::string counts;
    for (int c = 0; c < 14; ++c) {
        bool used = false;
        for (int i = 0; i < plan.colors; ++i)
            used |= plan.colourTypes[size_t(i)] == c;
        counts += std::string("<int>") + (used ? "1" : "0") + "</int>";
    }
    std::ostringstream out;
    out << "    <playerStepsCount>" << desc.playerSteps << "</playerStepsCount>\n";
    out << "    <enemyStepsCount>" << desc.enemySteps << "</enemyStepsCount>\n";
    out << "    <enemyStartLife>" << desc.enemyLife << "</enemyStartLife>\n";
    const char* const names[] = {"enemyAttack", "enemyPowerup", "enemyLife", "enemyShield", "enemyReflect"};
    for (int i = 0; i < 5; ++i)
        out << "    <" << names[i] << ">" << Factor(desc.factors[i]) << "</" << names[i] << ">\n";
    out << "    <diffLevel>" << duel.finder << "</diffLevel>\n";
    out << "    <maxEnemyShield>" << duel.maxEnemyShield << "</maxEnemyShield>\n";
    out << "    <maxEnemyReflect>" << duel.maxEnemyReflect << "</maxEnemyReflect>\n";
    out << "    <blackSpallFactor>" << Num(duel.blackSpellFactor) << "</blackSpallFactor>\n";
    out << "    <aiIntellect>" << duel.finder << "</aiIntellect>\n";
    out << "    <playerBalls><counts>" << counts << "</counts></playerBalls>\n";
    out << "    <enemyBalls><counts>" << counts << "</counts></enemyBalls>\n";
    auto bonus = [&](const char* tag, const char* kind, int period, int value) {
        if (*kind)
            out << "    <" << tag << "><bonus>" << kind << "</bonus><period>" << period << "</period><value>"
                << value << "</value></" << tag << ">\n";
    };
    bonus("aiBonus1", duel.bonus1, duel.period1, duel.value1);
    bonus("aiBonus2", duel.bonus2, duel.period2, duel.value2);
    return out.str();
}

std::string Source(const LevelPlan& plan, const Desc& desc) {
    const std::string& name = desc.name;
    Rng rng(0x5eed0000u + uint32_t(plan.level) * 7919u);
    std::vector<Road> roads = Shape(plan.family, rng);
    const bool mirror = plan.family != RoadFamily::Crossing && rng.Coin();

    // The world area of the roads: between the player's sliding launcher and the opponent's, or
    // around the player's turning launcher of a spiral; right of the wide left strip where a level has one.
    const bool spiral = plan.family == RoadFamily::Spiral;
    double x0 = -6.0, x1 = 6.0, y0 = spiral ? -4.3 : bd::levelgen::kRoadBottom, y1 = bd::levelgen::kRoadTop;
    if (bd::levelgen::HasWideLeftStrip(plan.level)) x0 = -3.3;
    if (spiral) {
        const double cx = (x0 + x1) / 2, half = std::min((x1 - x0) / 2, (y1 - y0) / 2 * 1.3);
        x0 = cx - half;
        x1 = cx + half;
    }
    for (Road& road : roads) {
        for (P& p : road) {
            const double u = mirror ? 1 - p.x : p.x;
            p = {x0 + (x1 - x0) * u, y0 + (y1 - y0) * p.y};
        }
        // The first and last points only shape the ends: continue the road a little past them.
        const P a = road[0], b = road[1], c = road[road.size() - 1], d = road[road.size() - 2];
        auto inside = [&](P p) { return P{std::clamp(p.x, x0, x1), std::clamp(p.y, y0, y1)}; };
        road.insert(road.begin(), inside({2 * a.x - b.x, 2 * a.y - b.y}));
        road.push_back(inside({2 * c.x - d.x, 2 * c.y - d.y}));
    }

    const bool blobLevel = plan.level > bd::levelgen::kSceneLevels;
    // The trains: one per road; from level 41 a one-road level sends its balls in two trains, the
    // second after a pause (odd levels: once the road is empty).
    struct Train {
        int road = 0, balls = 0;
        double pause = 0;
    };
    std::vector<Train> trains;
    if (plan.roads == 1 && plan.level > 40) {
        const int first = plan.balls * 3 / 5;
        trains = {{0, first, 0}, {0, plan.balls - first, plan.level % 2 == 1 ? -1.0 : 20.0}};
    } else {
        const int perRoad = (plan.balls + plan.roads - 1) / plan.roads;
        for (int i = 0; i < plan.roads; ++i)
            trains.push_back({i, perRoad, 1.5 * i});
    }
    const bool predictable = plan.level > 8 && plan.level % 2 == 1;
    // A blob level's colours ride on its duel parameters, which rewrite predictable spawners only.
    const bool predictableSpawners = predictable || blobLevel;
    const int runCycle = 4 + plan.level % 5, runLength = 2 + plan.level % 2;

    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    out << "<!-- Generated by levelgen: " << bd::levelgen::FamilyName(plan.family) << ", " << plan.colors
        << " colours. Do not edit; change the generator and run it again. -->\n";
    out << "<LevelBlob>\n";
    out << "  <name>" << Escaped(name) << "</name>\n";
    if (*plan.tutorial) out << "  <tutorial>" << plan.tutorial << "</tutorial>\n";
    out << "  <version>1</version>\n";
    out << "  <roadModes>";
    for (size_t i = 0; i < roads.size(); ++i)
        out << "<ROADMODE>KobKob</ROADMODE>";
    out << "</roadModes>\n";
    out << "  <levelSpeedFactor>" << Num(plan.speed) << "</levelSpeedFactor>\n";
    out << "  <roadMask>-1</roadMask>\n";
    out << "  <roads>\n";
    for (size_t i = 0; i < roads.size(); ++i) {
        // The chains roll in fast over the first stretch of their road, then slow to the level's speed.
        out << "    <Road>\n      <splineName>Road" << i + 1 << "</splineName>\n      <rollout_distance>"
            << Num(kRollout) << "</rollout_distance>\n      <splinePoints>\n";
        for (const P& p : roads[i])
            out << "        " << Vec("Vector3", p.x, p.y) << "\n";
        out << "      </splinePoints>\n    </Road>\n";
    }
    out << "  </roads>\n";
    out << "  <playerAvatarName>" << Escaped(desc.playerAvatar) << "</playerAvatarName>\n";
    out << "  <enemyAvatarName>" << Escaped(desc.enemyAvatar) << "</enemyAvatarName>\n";
    out << "  <spawnParams>\n";
    for (const Train& train : trains)
        out << "    <SpawnerParams><type>" << (predictableSpawners ? "PredictableRandom" : "FullRandom")
            << "</type><balls_count>" << train.balls << "</balls_count><abs_road_index>" << train.road
            << "</abs_road_index></SpawnerParams>\n";
    out << "  </spawnParams>\n";
    out << "  <levelPlayParams>\n";
    out << DuelParams(plan.level, desc, plan);
    if (!blobLevel) out << "  </levelPlayParams>\n";
    if (blobLevel) {
        out << "    <trajectoryBalls>\n";
        for (size_t i = 0; i < trains.size(); ++i) {
            out << "      <TrajectoryBalls>\n        <type>PredictableRandom</type>\n";
            std::string types = Colours("types", plan, "");
            types.pop_back();
            out << "        <overrideBalls>" << types << "</overrideBalls>\n";
            if (predictable)
                out << "        <ballsLines><BallsLine><period>" << runCycle << "</period><length>"
                    << runLength
                    << "</length><isCustomFixed>false</isCustomFixed><isBombBall>false</isBombBall>"
                       "<overrideBalls><types /></overrideBalls></BallsLine></ballsLines>\n";
            out << "      </TrajectoryBalls>\n";
        }
        out << "    </trajectoryBalls>\n";
        out << "  </levelPlayParams>\n";
        out << "</LevelBlob>\n";
        return out.str();
    }

    out << "  <scene>\n";
    out << "    <spawners>\n";
    out << "      <max_trains_on_level>" << std::max<size_t>(trains.size(), 1) << "</max_trains_on_level>\n";
    for (const Train& train : trains) {
        out << "      <Spawner>\n";
        out << "        <pause_time>" << Num(train.pause) << "</pause_time>\n";
        out << Colours("overrideBalls", plan, "        ");
        if (predictable) {
            out << "        <sequences><Sequence><cycle>" << runCycle << "</cycle><seq_len>" << runLength
                << "</seq_len><isCustomFixed>false</isCustomFixed><isBombBall>false</isBombBall></Sequence>"
                   "</sequences>\n";
        }
        out << "      </Spawner>\n";
    }
    out << "    </spawners>\n";
    // Time bombs keep their colour; other bonus balls would sit colourless in the chain.
    if (plan.level >= 20 || plan.timeBombs)
        out << "    <sequenceBonuses><BONUS_TYPE>TIME_BOMB</BONUS_TYPE></sequenceBonuses>\n";
    out << "    <level>\n      <maxCoinsOnLevel>" << 10 + plan.level / 5 << "</maxCoinsOnLevel>\n";
    out << "      <outroPauses><float>1</float><float>0.5</float></outroPauses>\n    </level>\n";
    out << "    <launcher>\n";
    out << "      <kind>" << (spiral ? "RotateRocket" : "SlideRocket") << "</kind>\n";
    out << "      " << (spiral ? Vec("position", (x0 + x1) / 2, (y0 + y1) / 2) : Vec("position", 0, -4.5))
        << "\n";
    out << Colours("balls", plan, "      ");
    out << "    </launcher>\n";
    out << "    <collapseSpawners>\n      <CollapseSpawner><spawnTryCycle>" << 6 + plan.level / 30
        << "</spawnTryCycle><collapseBonuses><BONUS_TYPE>COIN</BONUS_TYPE></collapseBonuses></"
           "CollapseSpawner>\n";
    out << "    </collapseSpawners>\n";
    out << "  </scene>\n";
    out << "</LevelBlob>\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv) {
    const bool check = argc == 4 && std::string(argv[1]) == "--check";
    if (argc != 3 && !check) {
        std::cerr << "usage: levelgen [--check] LEVELSDB.xml OUTDIR\n";
        return 2;
    }
    const char* tablePath = argv[argc - 2];
    const std::string outDir = argv[argc - 1];
    pugi::xml_document db;
    if (!db.load_file(tablePath)) {
        std::cerr << "levelgen: cannot read the levels table " << tablePath << "\n";
        return 1;
    }
    std::vector<Desc> descs;
    for (pugi::xml_node node : db.document_element().child("descArray").children("LevelDesc")) {
        Desc desc;
        desc.name = node.child_value("levelName");
        desc.playerAvatar = node.child_value("playerAvatarName");
        desc.enemyAvatar = node.child_value("enemyAvatarName");
        desc.playerSteps = node.child("playerStepsCount").text().as_int();
        desc.enemySteps = node.child("enemyStepsCount").text().as_int();
        desc.enemyLife = node.child("enemyStartLife").text().as_int();
        const char* const factors[] = {"attack", "powerup", "life", "shield", "reflect"};
        for (int i = 0; i < 5; ++i)
            if (pugi::xml_node f = node.child("enemySpellFactors").child(factors[i]))
                desc.factors[i] = f.text().as_double();
        descs.push_back(desc);
    }
    if (int(descs.size()) < bd::levelgen::kLastLevel) {
        std::cerr << "levelgen: the levels table describes " << descs.size() << " levels, not "
                  << bd::levelgen::kLastLevel << "\n";
        return 1;
    }
    bool failed = false;
    for (int level = 1; level <= bd::levelgen::kLastLevel; ++level) {
        if (bd::levelgen::IsHandWritten(level) || bd::levelgen::IsSpecialLevel(level)) continue;
        const std::string path = outDir + "/Level" + std::to_string(level) + ".xml";
        std::string source = Source(bd::levelgen::PlanOf(level), descs[size_t(level - 1)]);
        // A level's story dialogs are written by hand in story/Dialog<N>.xml and go in before its scene.
        std::ifstream story(outDir + "/story/Dialog" + std::to_string(level) + ".xml", std::ios::binary);
        if (story) {
            std::stringstream dialogs;
            dialogs << story.rdbuf();
            const size_t at = source.find("  <scene>\n");
            source.insert(at == std::string::npos ? source.rfind("</LevelBlob>") : at, dialogs.str());
        }
        if (check) {
            std::ifstream file(path, std::ios::binary);
            std::stringstream committed;
            committed << file.rdbuf();
            if (!file || committed.str() != source) {
                std::cerr << "levelgen: " << path << " is not what the generator writes; run it again\n";
                failed = true;
            }
            continue;
        }
        std::ofstream file(path, std::ios::binary);
        file << source;
        if (!file) {
            std::cerr << "levelgen: cannot write " << path << "\n";
            return 1;
        }
    }
    return failed ? 1 : 0;
}
