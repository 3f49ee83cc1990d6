/*
 * Times the loading of a level blob as a whole and in its separate stages: decoding the bytes to
 * XML, parsing the XML and validating the record. The input is a sample encoded once on first use,
 * either from the largest level source on disk or from a level generated to a given size. Each
 * benchmark hands one sample to a shared body, which does its preparation before the timed loop.
 * Encoding and decoding have to use the same key; the full load takes it from the global settings,
 * so those are installed before the loader is called.
 */
#include "bd/SourceDir.h"
#include "level/BallTypeCounts.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobFormat.h"
#include "level/LevelBlobLoader.h"
#include "level/LevelBlobSettings.h"
#include "level/LevelBlobValidator.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace bd {
namespace {

// Encoded scrambles every sample with this key, and the decoding calls and the installed settings
// must use the same one.
constexpr const char* kKey = "BenchK";
// Used both by the road meshes and by the set of known names, so the two cannot drift apart.
constexpr const char* kRoadTexture = "Bench/RoadBand";

// Every name the generated level uses, so that validation pays for real look-ups.
const std::set<std::string, std::less<>>& KnownNames() {
    // Built on the first call and kept for the whole run. The transparent comparison lets a
    // string_view be looked up without making a std::string for each query, which would add to the
    // validation time.
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> n{"LevelStuff/Fones/Meadow", "Scenery/Tree", "Scenery/Rock",
                                             "Scenery/Flower",          kRoadTexture,   "Bench/Music"};
        // These cover the eight heads and the dialog avatars of GeneratedBlob. A new name used
        // there has to be added to this set as well.
        for (int i = 0; i < 8; ++i) {
            n.insert("LevelStuff/Heads/Head" + std::to_string(i));
            n.insert("Bench/Avatar" + std::to_string(i));
        }
        return n;
    }();
    return names;
}

// One look-up answers for templates, textures and clips alike, so a name known as one kind is
// known as all of them.
LevelBlobCatalog BenchCatalog() {
    auto known = [](std::string_view name) { return KnownNames().count(name) != 0; };
    LevelBlobCatalog c;
    c.hasTemplate = known;
    c.hasTexture = known;
    c.hasClip = known;
    return c;
}

// Makes a new object on each call, so the player's and the enemy's counts are not shared.
std::shared_ptr<BallTypeCounts> Counts() {
    auto c = std::make_shared<BallTypeCounts>();
    c->counts.assign(LevelBlobValidator::kColorCount, 3);
    return c;
}

// Builds a dialog whose line IDs are `id` with a number from 1 on: "bench_win_" with 2 lines gives
// bench_win_1 and bench_win_2. Every language gets one text per ID, in the same order, so 30 lines
// make 120 texts.
LevelBlob::Dialog MakeDialog(const std::string& id, int lines) {
    LevelBlob::Dialog d;
    // Avatars and mirrors are parallel lists, filled together so that their lengths agree.
    for (int i = 0; i < 4; ++i) {
        d.avatars.push_back("Bench/Avatar" + std::to_string(i));
        d.mirrors.push_back(i % 2 == 1);
    }
    d.dialogID = id;
    for (int i = 0; i < lines; ++i)
        d.locIDs.push_back(id + std::to_string(i + 1));
    for (const char* lang : {"English", "Russian", "German", "French"}) {
        LevelBlob::LocStrings s;
        s.langID = lang;
        // The & and < in the text make the XML writer and parser pay for escapes too.
        for (int i = 0; i < lines; ++i)
            s.texts.push_back(std::string(lang) + ": line " + std::to_string(i + 1) +
                              " of a long talk between the heroine & the owl, <with> marks to escape.");
        d.locStrings.push_back(std::move(s));
    }
    return d;
}

// How much a generated level holds.
struct LevelSize {
    // Also sets the number of road modes, ball trajectories and road meshes. It must be above 0
    // when there are spawners, which are dealt out by `i % roads`.
    int roads;
    int pointsPerRoad;
    int spawners;
    int groups;
    // Objects in the whole level are groups times this: 40 * 25 = 1000 for kLargest, 4 * 10 = 40
    // for kTypical.
    int objectsPerGroup;
    // Lines of the opening talk; the win and lose talks get two thirds of it.
    int dialogLines;
};

// The busiest level the record holds within the validator's limits: the most roads (each a winding
// curve of many points, with a road mesh), the most spawners, a thousand scenery objects, long
// dialogs in four languages and full play parameters.
constexpr LevelSize kLargest{
    LevelBlobValidator::kMaxRoads, 120, LevelBlobValidator::kMaxSpawners, 40, 25, 30};
// A level of the size the shipped ones have: two roads, a few spawners, some scenery, one talk.
constexpr LevelSize kTypical{2, 60, 4, 4, 10, 6};

// Everything is computed from `size` and loop counters with nothing random, so the same size gives
// the same level in each run and timings can be compared.
LevelBlob GeneratedBlob(const LevelSize& size) {
    LevelBlob blob;
    blob.name = "Benchmark Marathon";
    blob.music = "Bench/Music";
    blob.version = 1;
    blob.levelSpeedFactor = 1.1f;
    blob.roadMask = -1;
    const int roads = size.roads;
    for (int r = 0; r < roads; ++r) {
        LevelBlob::Road road;
        road.splineName = "Road" + std::to_string(r + 1);
        road.rollout_distance = 2;
        road.nearhole_distance = 60;
        road.smoooth = 20;
        // Roads far apart on y, so that each is a route of its own.
        for (int k = 0; k < size.pointsPerRoad; ++k) {
            float t = static_cast<float>(k) * 0.5f;
            // The wave stays within 3 of its centre line, so roads 40 apart keep at least 34
            // between them. With 120 points, x runs from 0 to 59.5.
            road.splinePoints.push_back({t, static_cast<float>(r) * 40.0f + 3.0f * std::sin(t * 0.7f), 0});
        }
        blob.roads.push_back(std::move(road));
        // One mode per road, pushed in step with the road itself; the sixth road starts again with
        // mode 0.
        blob.roadModes.push_back(static_cast<LevelBlob::ROADMODE>(r % 5));
    }
    blob.playerAvatarName = "Heroine";
    blob.enemyAvatarName = "Owl";
    // The list is optional and has to be created before the loop adds to it.
    blob.spawnParams.emplace();
    for (int i = 0; i < size.spawners; ++i) {
        LevelBlob::SpawnerParams s;
        s.type = static_cast<SpawnParamsType>(i % 3);
        // Counts run from 20 to 99 and start again at 20 with spawner 80. The road index stays
        // below `roads`, so every spawner names a road that exists.
        s.balls_count = 20 + i % 80;
        s.abs_road_index = i % roads;
        blob.spawnParams->push_back(s);
    }

    // A reference into the blob: what is written through `p` needs no copying back.
    EditLevelParams& p = blob.levelPlayParams;
    p.playerStepsCount = 30;
    p.enemyStepsCount = 28;
    p.playerBalls = Counts();
    p.enemyBalls = Counts();
    for (int r = 0; r < roads; ++r) {
        TrajectoryBalls t;
        t.type = static_cast<SpawnParamsType>(r % 3);
        for (int k = 0; k < 40; ++k) {
            t.overrideBalls.push_back(static_cast<BALL_TYPE>(k % LevelBlobValidator::kColorCount));
            t.customTypes.push_back(static_cast<BALL_TYPE>((k * 7) % LevelBlobValidator::kColorCount));
        }
        // The two flags go through all their combinations: both set for k = 0, neither for 1, only
        // the first for 2, only the second for 3.
        for (int k = 0; k < 8; ++k)
            t.ballsLines.push_back(
                BallsLine{(k + 1) * 10, 5, k % 2 == 0, k % 3 == 0, {static_cast<BALL_TYPE>(k)}});
        p.trajectoryBalls.push_back(std::move(t));
    }

    LevelBlob::Decoration& d = blob.decoration;
    d.groundName = "Meadow";
    // These three must stand in KnownNames, since the catalog answers only from that set.
    const char* kinds[] = {"Scenery/Tree", "Scenery/Rock", "Scenery/Flower"};
    for (int g = 0; g < size.groups; ++g) {
        LevelBlob::Group group;
        group.name = "Group" + std::to_string(g);
        group.position = {static_cast<float>(g), static_cast<float>(-g), 0};
        // Each object gets its own numbers, so the XML carries real decimals to write and parse.
        // For k = 24 the angle is 312 and the scale 1.24 by 1.48.
        for (int k = 0; k < size.objectsPerGroup; ++k) {
            LevelBlob::GroundObject o;
            o.templateName = kinds[k % 3];
            o.position = {k * 0.37f, g * 0.91f, 0.1f * k};
            o.eulerAngles = {0, 0, k * 13.0f};
            o.scale = {1 + k * 0.01f, 1 + k * 0.02f, 1};
            o.spriteScale = {1.5f, 0.75f};
            o.color = {0.9f, 0.8f, 0.7f, 0.6f};
            group.objects.push_back(o);
        }
        d.groundGroups.push_back(std::move(group));
    }
    for (int h = 0; h < 8; ++h)
        d.heads.push_back(
            LevelBlob::Head{"Head" + std::to_string(h), {h * 2.0f, 10, 0}, {0, 0, 0}, {1, 1, 1}});
    // A mesh refers to its road by name, so this numbering has to match the "Road1", "Road2" names
    // given to the splines above.
    for (int r = 0; r < roads; ++r) {
        PathMeshGeneratorParams m;
        m.splineName = "Road" + std::to_string(r + 1);
        m.texturePath = kRoadTexture;
        m.width = 1.4f;
        m.alphaOffset = 0.6f;
        m.segmentsCount = 400;
        m.roadStrips = 4;
        m.uvTileDistance = 2.5f;
        d.roads.push_back(m);
    }

    blob.beginDialog = MakeDialog("bench_intro_", size.dialogLines);
    // Multiplying before dividing matters in integers: 30 * 2 / 3 is 20 and 6 * 2 / 3 is 4, while
    // 2 / 3 taken first would give 0.
    blob.winDialog = MakeDialog("bench_win_", size.dialogLines * 2 / 3);
    blob.looseDialog = MakeDialog("bench_lose_", size.dialogLines * 2 / 3);
    // Both shot spawners are optional; they are created with their default contents so that the
    // record holds them.
    blob.playerShotSpawner.emplace();
    blob.enemyShotSpawner.emplace();
    return blob;
}

// The largest level source in assets/levels, if there are any.
std::optional<std::string> LargestSource() {
    // With an error code given, a missing folder yields an empty iteration instead of an
    // exception, and the function answers nullopt.
    std::error_code ec;
    std::filesystem::path best;
    uintmax_t bestSize = 0;
    for (const auto& e : std::filesystem::directory_iterator(BD_SOURCE_DIR "/assets/levels", ec)) {
        const std::string name = e.path().filename().string();
        // Searching from position 0 makes this a prefix test: Level12.xml is taken, while
        // MyLevel.xml and Level12.txt are passed over.
        if (name.rfind("Level", 0) != 0 || e.path().extension() != ".xml") continue;
        uintmax_t size = e.file_size(ec);
        // The error is tested first because a failed file_size answers the largest possible
        // number, which would win. An empty file never beats the starting size of 0, and of two
        // equal files the first one found stays.
        if (!ec && size > bestSize) {
            best = e.path();
            bestSize = size;
        }
    }
    if (best.empty()) return std::nullopt;
    std::ifstream in(best, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One benchmark input: the scrambled bytes to load, the size of the XML inside them, and a label
// saying where the level came from.
struct Sample {
    std::string label;
    std::vector<uint8_t> bytes;
    size_t xmlBytes = 0;
};

Sample Encoded(const LevelBlob& blob, std::string label) {
    Sample out;
    out.label = std::move(label);
    // Measured on the XML written from the record, so for a level read from a source file it may
    // differ from that file's size.
    out.xmlBytes = LevelBlobFormat::ToXml(blob).size();
    out.bytes = LevelBlobFormat::Encode(blob, kKey);
    return out;
}

// The blob file of the benchmark: the largest level source when there is one, else the largest
// generated level.
const Sample& TheSample() {
    // Built once and shared, so every benchmark using it measures the same bytes. The cost falls
    // before the timed loop, as the sample is passed in as an argument.
    static const Sample s = [] {
        if (auto text = LargestSource()) {
            std::string error;
            // A source that does not parse is reported and replaced by the generated level; the
            // label then shows which of the two was measured.
            if (auto blob = LevelBlobFormat::FromXml(*text, &error))
                return Encoded(*blob, "largest level source");
            std::fprintf(stderr, "the largest level source does not parse (%s); using a generated level\n",
                         error.c_str());
        }
        return Encoded(GeneratedBlob(kLargest), "largest generated level");
    }();
    return s;
}

// A generated level at every limit the validator allows: what the slowest possible blob costs.
const Sample& LimitSample() {
    static const Sample s = Encoded(GeneratedBlob(kLargest), "largest generated level");
    return s;
}

const Sample& TypicalSample() {
    static const Sample s = Encoded(GeneratedBlob(kTypical), "typical generated level");
    return s;
}

// Replaces the global settings and the loader's catalog. The loader is given only bytes, so it
// gets the key and the name checks from here. Without `namesChecked` the catalog is the
// structure-only one.
void UseBenchSettings(bool namesChecked) {
    auto settings = std::make_unique<LevelBlobSettings>();
    settings->scrambleKey = kKey;
    LevelBlobSettings::SetInstance(std::move(settings));
    LevelBlobLoader::Catalog() = namesChecked ? BenchCatalog() : LevelBlobCatalog::StructureOnly();
}

// The whole load of a blob file: unscramble, LZF, XML parse, version check and validation.
void LoadBlob(benchmark::State& state, const Sample& s) {
    UseBenchSettings(true);
    std::string error;
    // One trial load outside the timing. If it fails the benchmark is skipped with the reason,
    // since the loop would otherwise time a refusal.
    if (!LevelBlobLoader::LoadLevelBlobFromBuffer(s.bytes, &error)) {
        state.SkipWithError(("the benchmark blob does not load: " + error).c_str());
        return;
    }
    for (auto _ : state) {
        // The blob lives inside the loop body, so freeing it is part of the measured time.
        auto blob = LevelBlobLoader::LoadLevelBlobFromBuffer(s.bytes);
        benchmark::DoNotOptimize(blob);
    }
    state.SetLabel(s.label);
    state.counters["blob_bytes"] = static_cast<double>(s.bytes.size());
    state.counters["xml_bytes"] = static_cast<double>(s.xmlBytes);
    // The rate is counted in XML bytes, not in file bytes: 100 loads of a 500000-byte XML count as
    // 50000000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.xmlBytes));
}
void BM_BlobLoad(benchmark::State& state) {
    LoadBlob(state, TheSample());
}
BENCHMARK(BM_BlobLoad)->Unit(benchmark::kMillisecond);

// The generated level at the record's limits, beside the largest real one.
void BM_BlobLoadLimits(benchmark::State& state) {
    LoadBlob(state, LimitSample());
}
BENCHMARK(BM_BlobLoadLimits)->Unit(benchmark::kMillisecond);

// A level of everyday size, for comparison with the largest one.
void BM_BlobLoadTypical(benchmark::State& state) {
    LoadBlob(state, TypicalSample());
}
BENCHMARK(BM_BlobLoadTypical)->Unit(benchmark::kMillisecond);

// The steps on their own, to see where the time goes.
void DecodeXml(benchmark::State& state, const Sample& s) {
    for (auto _ : state) {
        auto xml = LevelBlobFormat::DecodeXml(s.bytes, kKey);
        benchmark::DoNotOptimize(xml);
    }
}
void BM_BlobDecodeXml(benchmark::State& state) {
    DecodeXml(state, TheSample());
}
BENCHMARK(BM_BlobDecodeXml)->Unit(benchmark::kMillisecond);
void BM_BlobDecodeXmlLimits(benchmark::State& state) {
    DecodeXml(state, LimitSample());
}
BENCHMARK(BM_BlobDecodeXmlLimits)->Unit(benchmark::kMillisecond);

void ParseXml(benchmark::State& state, const Sample& s) {
    // Decoded once before the loop, so that only the parsing is timed. The loop dereferences the
    // result, which is why an empty one has to stop the benchmark here.
    std::optional<std::string> xml = LevelBlobFormat::DecodeXml(s.bytes, kKey);
    if (!xml) {
        state.SkipWithError("the benchmark blob does not decode");
        return;
    }
    for (auto _ : state) {
        auto blob = LevelBlobFormat::FromXml(*xml);
        benchmark::DoNotOptimize(blob);
    }
}
void BM_BlobParseXml(benchmark::State& state) {
    ParseXml(state, TheSample());
}
BENCHMARK(BM_BlobParseXml)->Unit(benchmark::kMillisecond);
void BM_BlobParseXmlLimits(benchmark::State& state) {
    ParseXml(state, LimitSample());
}
BENCHMARK(BM_BlobParseXmlLimits)->Unit(benchmark::kMillisecond);

// Decodes the record once and times the validator alone on it. The catalog is passed in directly,
// so the loader's global one plays no part.
void Validate(benchmark::State& state, const Sample& s) {
    auto blob = LevelBlobFormat::Decode(s.bytes, kKey);
    if (!blob) {
        state.SkipWithError("the benchmark blob does not decode");
        return;
    }
    const LevelBlobCatalog catalog = BenchCatalog();
    for (auto _ : state) {
        // The answer is kept only so that the call is not optimized away; whether a fault was
        // found is not looked at.
        auto fault = LevelBlobValidator::Validate(*blob, catalog);
        benchmark::DoNotOptimize(fault);
    }
}
void BM_BlobValidate(benchmark::State& state) {
    Validate(state, TheSample());
}
BENCHMARK(BM_BlobValidate)->Unit(benchmark::kMillisecond);
void BM_BlobValidateLimits(benchmark::State& state) {
    Validate(state, LimitSample());
}
BENCHMARK(BM_BlobValidateLimits)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bd

// Defines main, so it stands outside the namespaces; it runs the benchmarks that the BENCHMARK
// lines registered before main began.
BENCHMARK_MAIN();
