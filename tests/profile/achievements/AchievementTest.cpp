/*
 * Checks how an achievement is read from its XML record. Read takes the root element and fills the
 * texts, the award and both sequences, with defaults for what is absent. A bad record ends in a
 * SerialError and must leave the object as it was.
 */
#include "profile/achievements/Achievement.h"

#include "engine/serial/SerialError.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

namespace bd {
namespace {

// The returned node points into doc, so the caller must keep doc alive while using it.
pugi::xml_node Parse(pugi::xml_document& doc, const std::string& text) {
    EXPECT_TRUE(doc.load_string(text.c_str()));
    return doc.document_element();
}

TEST(Achievement, ReadsBothSequencesAndItsTexts) {
    pugi::xml_document doc;
    Achievement a;
    a.Read(Parse(doc, R"(<Achievement><icon>Art/None</icon><strIdName>N</strIdName><strIdDesc>D</strIdDesc>
        <winSequence><op>SEQ_LAZY</op><events><EVENT>START_LEVEL</EVENT><EVENT>WIN_GAME</EVENT></events>
        </winSequence><resetSequence><op>ANY</op><events><EVENT>CATCH_COIN</EVENT></events>
        <triggerValue>4</triggerValue><allowAbove>true</allowAbove></resetSequence><award>7</award>
        <id>a</id><idIos>b</idIos></Achievement>)"));
    EXPECT_EQ(a.iconPath, "Art/None");
    // The path is kept even though no picture was found for it.
    EXPECT_EQ(a.icon, nullptr) << "an unknown picture";
    EXPECT_EQ(a.strIdName, "N");
    EXPECT_EQ(a.strIdDesc, "D");
    EXPECT_EQ(a.winSequence.op, Achievement::Sequence::OPERATOR::SEQ_LAZY);
    EXPECT_EQ(a.winSequence.events,
              (std::vector<Achieve::EVENT>{Achieve::EVENT::START_LEVEL, Achieve::EVENT::WIN_GAME}));
    // Without a triggerValue element the number stays at -1, which means the sequence goes by its
    // events and not by a count.
    EXPECT_EQ(a.winSequence.triggerValue, -1);
    EXPECT_EQ(a.resetSequence.triggerValue, 4);
    EXPECT_TRUE(a.resetSequence.allowAbove);
    EXPECT_EQ(a.award, 7);
    EXPECT_EQ(a.id, "a");
    EXPECT_EQ(a.idIos, "b");
    // Defaults of a bare record.
    Achievement bare;
    bare.Read(Parse(doc, "<Achievement/>"));
    EXPECT_EQ(bare.award, 1);
    EXPECT_TRUE(bare.winSequence.events.empty());
    EXPECT_EQ(bare.winSequence.op, Achievement::Sequence::OPERATOR::ANY);
}

TEST(Achievement, BadRecordsAreRefusedAndChangeNothing) {
    std::string tooMany = "<Achievement><strIdName>X</strIdName><winSequence><events>";
    // Progress holds one bit per event in an int32_t, so 31 events fit below the sign bit; 32 is
    // the first number to be refused.
    for (int i = 0; i < 32; ++i)
        tooMany += "<EVENT>PLAYER_FIRE</EVENT>";
    tooMany += "</events></winSequence></Achievement>";
    struct Case {
        std::string xml;
        const char* message;
    } cases[] = {
        {"<Achievement><strIdName>X</strIdName><winSequence><events><EVENT>FLY</EVENT></events></winSequence>"
         "</Achievement>",
         "\"FLY\" is not a value of EVENT"},
        {"<Achievement><winSequence><op>SOME</op></winSequence></Achievement>",
         "\"SOME\" is not a value of OPERATOR"},
        {tooMany, "more than 31 events"},
        {"<Achievement><award>many</award></Achievement>", "award"},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        Achievement a;
        a.strIdName = "Kept";
        try {
            a.Read(Parse(doc, c.xml));
            // Reached when Read did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const SerialError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Two of the records carry the valid name X ahead of the faulty part. Keeping the old name
        // shows that nothing is assigned until the whole record has been read.
        EXPECT_EQ(a.strIdName, "Kept");
        EXPECT_TRUE(a.winSequence.events.empty());
    }
}

} // namespace
} // namespace bd
