/*
 * Sends records through XML and back, and pins both the exact written form and the errors for
 * input that does not fit. The records at the top describe themselves through a static Fields()
 * table, and the tests mostly use Blob, which mixes plain values, lists, nested records and values
 * that may be absent. Filled() supplies a blob far from its defaults, ExpectSame() compares two
 * blobs member by member, and Doc() wraps a fragment in the root element. A failed read gives a
 * false result plus a message holding the path of the element, whereas writing an enum value
 * without a name throws SerialError.
 */
#include "engine/serial/Serial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bd {

// Records shaped like the game's level records, for the tests only.
enum class ROADMODE { KobKob, KeepCenter, Moving = 5 };

// The parameter has no name because its type alone picks the overload. Names are matched with
// case: "moving" is refused further down although "Moving" is listed.
inline const EnumTable<ROADMODE>& EnumTableOf(ROADMODE) {
    static const EnumTable<ROADMODE> t{
        "ROADMODE",
        {{ROADMODE::KobKob, "KobKob"}, {ROADMODE::KeepCenter, "KeepCenter"}, {ROADMODE::Moving, "Moving"}}};
    return t;
}

// The defaulted comparison covers all five members, which lets ExpectSame compare whole vectors of
// roads. Filled() initialises roads by position, so reordering the members means changing those
// initialisers too.
struct Road {
    std::string splineName;
    float rollout_distance = 0;
    int smoooth = 0;
    bool extendedMode = false;
    std::vector<Vec3> splinePoints;
    bool operator==(const Road&) const = default;
    static const RecordType<Road>& Fields() {
        // The table is a function static because a reference to it is returned: it is built on the
        // first call and lives on afterwards. Its name is also the element name of list items, as
        // in <roads><Road>.
        static const RecordType<Road> type("Road", {
                                                       BD_FIELD(Road, splineName),
                                                       BD_FIELD(Road, rollout_distance),
                                                       BD_FIELD(Road, smoooth),
                                                       BD_FIELD(Road, extendedMode),
                                                       BD_FIELD(Road, splinePoints),
                                                   });
        return type;
    }
};

struct ShotSpawner {
    int minTriggerCollapses = 1;
    int spawnCountsForCollapses = -1;
    bool operator==(const ShotSpawner&) const = default;
    static const RecordType<ShotSpawner>& Fields() {
        // The name in the table is independent of the C++ name. Where the record is a plain field
        // it is written under the field's name, as in <playerShotSpawner>.
        static const RecordType<ShotSpawner> type("NCAddShotSpawner",
                                                  {
                                                      BD_FIELD(ShotSpawner, minTriggerCollapses),
                                                      BD_FIELD(ShotSpawner, spawnCountsForCollapses),
                                                  });
        return type;
    }
};

// Has no table of its own; its member reaches the XML through the table of the derived record.
struct BaseInfo {
    std::string name = "unnamed";
};

// The unique_ptr member makes this type movable but not copyable, and it has no operator==, which
// is why the tests compare through ExpectSame.
struct Blob : BaseInfo {
    int version = 1;
    int64_t userId = 0;
    uint8_t netVersion = 1;
    double precise = 0;
    float speed = 1;
    ROADMODE mode = ROADMODE::KobKob;
    std::vector<ROADMODE> roadModes;
    std::vector<Road> roads;
    std::vector<std::string> locIDs;
    std::vector<bool> mirrors;
    std::vector<int> costs;
    Vec2 spriteScale{1, 1};
    Vec3 position;
    Color color;
    Road main;
    std::optional<ShotSpawner> playerShotSpawner;
    // Three states have to stay apart here: no value (no element is written), an empty vector
    // (<spawnParams />) and a filled one.
    std::optional<std::vector<ShotSpawner>> spawnParams;
    std::unique_ptr<Road> extra;

    static const RecordType<Blob>& Fields() {
        // Entries are written in the order of this table, not that of the members. The entry for
        // name is spelled out with &BaseInfo::name, since the member is declared in the base. A
        // new member must be added here, and in Filled() and ExpectSame() as well, or the round
        // trip will not cover it.
        static const RecordType<Blob> type(
            "LevelBlob",
            {
                {"name", &BaseInfo::name},   BD_FIELD(Blob, version),           BD_FIELD(Blob, userId),
                BD_FIELD(Blob, netVersion),  BD_FIELD(Blob, precise),           BD_FIELD(Blob, speed),
                BD_FIELD(Blob, mode),        BD_FIELD(Blob, roadModes),         BD_FIELD(Blob, roads),
                BD_FIELD(Blob, locIDs),      BD_FIELD(Blob, mirrors),           BD_FIELD(Blob, costs),
                BD_FIELD(Blob, spriteScale), BD_FIELD(Blob, position),          BD_FIELD(Blob, color),
                BD_FIELD(Blob, main),        BD_FIELD(Blob, playerShotSpawner), BD_FIELD(Blob, spawnParams),
                BD_FIELD(Blob, extra),
            });
        return type;
    }
};

} // namespace bd

using namespace bd;

namespace {

// Gives every member a value other than its default, so a field that was dropped on the way shows
// up as a difference.
Blob Filled() {
    Blob b;
    // Mixes markup characters, quotes and non-ASCII letters, so both escaping and UTF-8 are
    // exercised.
    b.name = "Level <1> & \"more\" Уровень";
    b.version = -3;
    // The lowest value has no positive counterpart in int64_t, so reading the digits first and
    // negating afterwards would overflow.
    b.userId = std::numeric_limits<int64_t>::min();
    b.netVersion = 255;
    b.precise = 0.1;
    b.speed = 1.25e-7f;
    b.mode = ROADMODE::Moving;
    b.roadModes = {ROADMODE::KeepCenter, ROADMODE::Moving};
    b.roads = {Road{"Spline1", 0.5f, 3, true, {{1, 2, 3}, {-4.5f, 0, 1e10f}}}, Road{"", 0, 0, false, {}}};
    // The empty string must stay an item of its own, and the outer blanks of the last one must
    // survive, although blanks around numbers are accepted and dropped.
    b.locIDs = {"DLG_1", "", "  spaced  "};
    // std::vector<bool> hands out proxy objects rather than bool references, so it is a different
    // case from the other vectors.
    b.mirrors = {true, false, true};
    b.costs = {0, -1, std::numeric_limits<int>::max()};
    b.spriteScale = {2, 0.5f};
    b.position = {0.1f, 0.2f, 0.3f};
    b.color = {1, 0.5f, 0.25f, 0};
    b.main = Road{"Main", 1, 2, false, {{0, 0, 0}}};
    b.playerShotSpawner = ShotSpawner{2, 5};
    // Present but empty, which must not read back as absent.
    b.spawnParams = std::vector<ShotSpawner>{};
    b.extra = std::make_unique<Road>(Road{"Extra", 9, 9, true, {}});
    return b;
}

// Floating-point members are compared exactly, so the written text must carry enough digits to
// restore the same value. A NaN would fail here, as it is unequal to itself.
void ExpectSame(const Blob& a, const Blob& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(a.userId, b.userId);
    EXPECT_EQ(a.netVersion, b.netVersion);
    EXPECT_EQ(a.precise, b.precise);
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.roadModes, b.roadModes);
    EXPECT_EQ(a.roads, b.roads);
    EXPECT_EQ(a.locIDs, b.locIDs);
    EXPECT_EQ(a.mirrors, b.mirrors);
    EXPECT_EQ(a.costs, b.costs);
    EXPECT_EQ(a.spriteScale, b.spriteScale);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.main, b.main);
    EXPECT_EQ(a.playerShotSpawner, b.playerShotSpawner);
    EXPECT_EQ(a.spawnParams, b.spawnParams);
    // Both pointers must be set or both null before they are followed below. ASSERT leaves just
    // this function, which works because it returns void; the calling test goes on.
    ASSERT_EQ(a.extra != nullptr, b.extra != nullptr);
    if (a.extra) {
        EXPECT_EQ(*a.extra, *b.extra);
    }
}

// The body goes in as raw markup without escaping, so callers can pass broken or unknown elements
// on purpose.
std::string Doc(const std::string& body) {
    return "<LevelBlob>" + body + "</LevelBlob>";
}

} // namespace

TEST(Serial, EveryValueKindRoundTrips) {
    Blob in = Filled();
    std::string xml = Serial::ToXml(in);
    std::string error;
    auto out = Serial::FromXml<Blob>(xml, &error);
    // Stops before the dereference below, and prints the XML so that a failure can be read from
    // the log.
    ASSERT_TRUE(out) << error << "\n" << xml;
    ExpectSame(in, *out);
    // And so does a record with everything at its default.
    auto plain = Serial::FromXml<Blob>(Serial::ToXml(Blob{}));
    ASSERT_TRUE(plain);
    ExpectSame(Blob{}, *plain);
}

TEST(Serial, WritesTheElementPerFieldForm) {
    std::string xml = Serial::ToXml(Filled());
    // These are fragments of the full text, with line breaks and two blanks of indent per level
    // included, so a change of layout fails here too. List items are named by type: int gives
    // <int>, bool gives <boolean>, and Vec3 gives <Vector3>.
    const char* expected[] = {
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
        "<LevelBlob xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">",
        "<name>Level &lt;1&gt; &amp; \"more\" Уровень</name>",
        "<roadModes>\n    <ROADMODE>KeepCenter</ROADMODE>\n    <ROADMODE>Moving</ROADMODE>\n  </roadModes>",
        "<roads>\n    <Road>\n      <splineName>Spline1</splineName>",
        "<splinePoints>\n        <Vector3>\n          <x>1</x>\n          <y>2</y>\n          <z>3</z>",
        "<z>1e+10</z>",
        "<extendedMode>true</extendedMode>",
        "<mirrors>\n    <boolean>true</boolean>\n    <boolean>false</boolean>",
        "<locIDs>\n    <string>DLG_1</string>\n    <string />\n    <string>  spaced  </string>",
        "<costs>\n    <int>0</int>\n    <int>-1</int>\n    <int>2147483647</int>",
        "<speed>1.25e-07</speed>",
        "<precise>0.1</precise>",
        "<spriteScale>\n    <x>2</x>\n    <y>0.5</y>\n  </spriteScale>",
        "<color>\n    <r>1</r>\n    <g>0.5</g>\n    <b>0.25</b>\n    <a>0</a>\n  </color>",
        "<playerShotSpawner>\n    <minTriggerCollapses>2</minTriggerCollapses>",
        "<spawnParams />",
    };
    for (const char* e : expected)
        EXPECT_NE(xml.find(e), std::string::npos) << e << "\n" << xml;
    // Field order is table order.
    EXPECT_LT(xml.find("<name>"), xml.find("<version>"));
    // A nested record keeps its place in the table as well: main is listed ahead of
    // playerShotSpawner.
    EXPECT_LT(xml.find("<main>"), xml.find("<playerShotSpawner>"));
}

TEST(Serial, AbsentValuesAreLeftOutAndReadBackAsAbsent) {
    Blob b;
    std::string xml = Serial::ToXml(b);
    // Searching for the bare name catches an opening tag and an empty element alike.
    EXPECT_EQ(xml.find("playerShotSpawner"), std::string::npos);
    EXPECT_EQ(xml.find("spawnParams"), std::string::npos);
    EXPECT_EQ(xml.find("extra"), std::string::npos);
    auto out = Serial::FromXml<Blob>(xml);
    ASSERT_TRUE(out);
    EXPECT_FALSE(out->playerShotSpawner);
    EXPECT_FALSE(out->spawnParams);
    EXPECT_FALSE(out->extra);
    // An empty array is not an absent one.
    auto empty = Serial::FromXml<Blob>(Doc("<spawnParams/>"));
    // The outer result is tested first, since spawnParams can be looked at only if the read
    // succeeded.
    ASSERT_TRUE(empty && empty->spawnParams);
    EXPECT_TRUE(empty->spawnParams->empty());
}

// The accepted spellings include a leading plus, a missing leading zero and blanks around the
// number. Infinity must be written INF in capitals; "inf" is among the refused values in the error
// test.
TEST(Serial, ReadsNumbersInInvariantFormWithExponent) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"1.5E+2", 150},
        {"1e-05", 1e-5f},
        {" 42 ", 42},
        {"+3", 3},
        {"-0.25", -0.25f},
        {".5", 0.5f},
        {"7", 7},
        {"INF", std::numeric_limits<float>::infinity()},
        {"-INF", -std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) {
        std::string error;
        auto b = Serial::FromXml<Blob>(Doc(std::string("<speed>") + c.text + "</speed>"), &error);
        ASSERT_TRUE(b) << c.text << ": " << error;
        // Exact comparison works because the text and the literal round to the same float.
        EXPECT_EQ(b->speed, c.value) << c.text;
    }
    // Kept out of the table above because NaN never equals itself, so EXPECT_EQ could not check
    // it.
    auto nan = Serial::FromXml<Blob>(Doc("<speed>NaN</speed>"));
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(nan->speed));
    // Line breaks count as blanks around an integer, and a plus sign is accepted even on the
    // largest int64_t.
    auto ints =
        Serial::FromXml<Blob>(Doc("<version>\n -12 \n</version><userId>+9223372036854775807</userId>"));
    ASSERT_TRUE(ints);
    EXPECT_EQ(ints->version, -12);
    EXPECT_EQ(ints->userId, std::numeric_limits<int64_t>::max());
}

TEST(Serial, UnknownElementsAreIgnoredAndAbsentOnesKeepTheirDefaults) {
    // Unknown things appear at several levels: an attribute on the root, an element beside
    // version, one inside a Road, an item of another name in the roads list, and a main that holds
    // nothing known.
    std::string xml =
        "<?xml version=\"1.0\"?>\n<!-- made by hand -->\n"
        "<LevelBlob xmlns:xsi=\"x\" extra=\"1\"><future>5</future><version>4</version>"
        "<roads><Road><smoooth>2</smoooth><unknown/></Road><NotARoad><smoooth>9</smoooth></NotARoad>"
        "</roads><main><x/></main></LevelBlob>";
    std::string error;
    auto b = Serial::FromXml<Blob>(xml, &error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(b->version, 4);
    EXPECT_EQ(b->name, "unnamed");
    EXPECT_EQ(b->speed, 1);
    EXPECT_EQ(b->spriteScale, Vec2(1, 1));
    EXPECT_EQ(b->color, Color());
    // NotARoad is skipped and does not become a default Road, so one item is left; with it counted
    // the size would be 2.
    ASSERT_EQ(b->roads.size(), 1u);
    EXPECT_EQ(b->roads[0].smoooth, 2);
    EXPECT_EQ(b->main, Road());
}

// The range of the type is part of the check: 2147483648 is one above the largest int, 256 one
// above the largest uint8_t, and 1e50 is beyond a float, and each is refused rather than clamped
// or wrapped.
TEST(Serial, AWrongValueIsReportedWithItsElement) {
    // The expected text is matched as a part of the message, so some entries give just the path.
    // Paths count same-named siblings from zero and leave out the index of the first: a fault in
    // the second Road reads Road[1], one in the first reads plain Road.
    struct Case {
        const char* body;
        const char* error;
    } cases[] = {
        {"<version>abc</version>", "LevelBlob/version: \"abc\" is not an integer"},
        {"<version>1.5</version>", "LevelBlob/version: \"1.5\" is not an integer"},
        {"<version></version>", "LevelBlob/version: \"\" is not an integer"},
        {"<version>2147483648</version>", "LevelBlob/version: \"2147483648\" is not an integer"},
        {"<netVersion>256</netVersion>",
         "LevelBlob/netVersion: \"256\" is not an integer of type unsignedByte"},
        {"<netVersion>-1</netVersion>", "LevelBlob/netVersion"},
        {"<speed>1,5</speed>", "LevelBlob/speed: \"1,5\" is not a number"},
        {"<speed>1e50</speed>", "LevelBlob/speed: \"1e50\" is not a number"},
        {"<speed>inf</speed>", "LevelBlob/speed"},
        {"<speed>0x10</speed>", "LevelBlob/speed"},
        {"<mirrors><boolean>True</boolean></mirrors>",
         "LevelBlob/mirrors/boolean: \"True\" is not true or false"},
        {"<roads><Road><extendedMode>1</extendedMode></Road></roads>", "LevelBlob/roads/Road/extendedMode"},
        {"<mode>Flying</mode>", "LevelBlob/mode: \"Flying\" is not a value of ROADMODE"},
        {"<roadModes><ROADMODE>moving</ROADMODE></roadModes>", "LevelBlob/roadModes/ROADMODE"},
        {"<position><y>q</y></position>", "LevelBlob/position/y: \"q\" is not a number"},
        {"<roads><Road/><Road><smoooth>x</smoooth></Road></roads>", "LevelBlob/roads/Road[1]/smoooth"},
        {"<roads><Road><splinePoints><Vector3/><Vector3><z>-</z></Vector3></splinePoints></Road></roads>",
         "LevelBlob/roads/Road/splinePoints/Vector3[1]/z"},
        {"<playerShotSpawner><minTriggerCollapses>many</minTriggerCollapses></playerShotSpawner>",
         "LevelBlob/playerShotSpawner/minTriggerCollapses"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Serial::FromXml<Blob>(Doc(c.body), &error)) << c.body;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.body << " gave: " << error;
    }
}

TEST(Serial, BadDocumentsAreRefusedAndTheTargetKeptIntact) {
    std::string big(200, 'x');
    std::string deep;
    // With the root this makes 71 nested elements: over the depth limit of 64, but under the 100
    // elements allowed below, so depth is what gets reported.
    for (int i = 0; i < 70; ++i)
        deep += "<main>";
    for (int i = 0; i < 70; ++i)
        deep += "</main>";
    std::string many;
    // 200 items and the root make 201 elements in well under 10000 bytes, so the count limit is
    // hit and not the length limit.
    for (int i = 0; i < 200; ++i)
        many += "<costs/>";
    // Small limits keep the inputs short. The depth limit is not set here and stays at its
    // default.
    SerialLimits small;
    small.maxStringBytes = 100;
    small.maxElements = 100;
    small.maxBytes = 10000;
    struct Case {
        const char* what;
        std::string xml;
        const char* error;
    } cases[] = {
        {"empty", "", "No document element"},
        {"not XML", "version=3", "No document element"},
        {"truncated", Doc("<version>3</version>").substr(0, 20), "bad XML"},
        {"unclosed", "<LevelBlob><version>3</LevelBlob>", "bad XML"},
        {"wrong root", "<EditLevelParams><version>3</version></EditLevelParams>",
         "root element is EditLevelParams, expected LevelBlob"},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE LevelBlob [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>"
         "<LevelBlob><name>&xxe;</name></LevelBlob>",
         "document type declaration is not allowed"},
        {"plain doctype", "<!DOCTYPE LevelBlob><LevelBlob/>", "document type declaration is not allowed"},
        {"oversize text", Doc("<name>" + big + "</name>"), "LevelBlob/name: text over 100 bytes"},
        {"oversize attribute", Doc("<name a=\"" + big + "\"/>"), "attribute value over 100 bytes"},
        {"too many elements", Doc(many), "more than 100 elements"},
        {"too deep", Doc(deep), "nested deeper than 64 elements"},
        {"too long", Doc(std::string(20000, ' ')), "over the limit of 10000"},
    };
    for (const Case& c : cases) {
        // The target starts filled and is rebuilt for each case, so anything written to it before
        // the failure would show in the comparison below. The version of 3 in some inputs would
        // replace -3, for example.
        Blob target = Filled();
        std::string error;
        EXPECT_FALSE(Serial::FromXml(c.xml, target, &error, small)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << " gave: " << error;
        ExpectSame(target, Filled());
    }
}

TEST(Serial, EnumValueWithoutANameCannotBeWritten) {
    Blob b;
    // 3 lies in the gap between KeepCenter (1) and Moving (5). The cast itself is well defined, as
    // an enum class has int as its underlying type.
    b.mode = static_cast<ROADMODE>(3);
    try {
        Serial::ToXml(b);
        // Reached only when nothing was thrown; without it a silent write would pass the test.
        FAIL() << "expected a SerialError";
    } catch (const SerialError& e) {
        EXPECT_NE(std::string(e.what()).find("LevelBlob/mode: value 3 of ROADMODE has no name"),
                  std::string::npos)
            << e.what();
    }
}

TEST(Serial, ReadsTheFieldsOfAnyElement) {
    pugi::xml_document doc;
    Serial::LoadDocument(doc, "<Asset><minTriggerCollapses>4</minTriggerCollapses></Asset>", {});
    ShotSpawner s;
    // The element is named Asset, not after the record: ReadFields looks at the children and
    // leaves the name to the caller. The node is a handle into doc, so doc must outlive its use.
    Serial::ReadFields(doc.document_element(), s);
    EXPECT_EQ(s.minTriggerCollapses, 4);
    EXPECT_EQ(s.spawnCountsForCollapses, -1);
}
