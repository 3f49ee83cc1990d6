/*
 * Checks a set of ball types in its three forms: a list, a bit mask and XML. In the mask, bit N-1
 * stands for colour N, while XML keeps the order of the list. The remaining cases check that an
 * empty set yields 0 and NONE, that a clone is independent, and that refused XML leaves the
 * previous content in place.
 */
#include "road/BallSet.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace bd {
namespace {

TEST(BallSet, MaskRoundTrip) {
    BallSet s;
    // 5 has bits 0 and 2 set, which are colours 1 and 3.
    s.SetByMask(5);
    ASSERT_EQ(s.types.size(), 2u);
    EXPECT_EQ(s.types[0], BALL_TYPE::COLOR1_BLUE);
    EXPECT_EQ(s.types[1], BALL_TYPE::COLOR3_RED);
    EXPECT_EQ(s.GetMask(), 5);
    EXPECT_TRUE(s.IsPresent(BALL_TYPE::COLOR3_RED));
    EXPECT_FALSE(s.IsPresent(BALL_TYPE::COLOR2_GREEN));
    EXPECT_TRUE(s.Valid());
}

TEST(BallSet, EmptySet) {
    BallSet s;
    EXPECT_FALSE(s.Valid());
    EXPECT_EQ(s.GetMask(), 0);
    EXPECT_EQ(s.GetRandomType(), BALL_TYPE::NONE);
    s.SetByMask(1 << 20); // no colour has that bit
    EXPECT_TRUE(s.types.empty());
}

TEST(BallSet, RandomTypeComesFromTheSet) {
    BallSet s;
    s.types = {BALL_TYPE::COLOR5_VIOLET, BALL_TYPE::COLOR9_BLUEYELLOW};
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(s.IsPresent(s.GetRandomType()));
}

TEST(BallSet, CloneCopiesTheList) {
    BallSet s;
    s.types = {BALL_TYPE::COLOR2_GREEN};
    auto c = s.Clone();
    // Changing the original after cloning shows that the clone has its own list.
    s.types.push_back(BALL_TYPE::COLOR3_RED);
    EXPECT_EQ(c->types.size(), 1u);
}

TEST(BallSet, XmlRoundTripAndRefusal) {
    BallSet s;
    s.types = {BALL_TYPE::COLOR14_GREENYELLOW, BALL_TYPE::COLOR_UNIQUE};
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("BallSet");
    s.Write(root);
    BallSet read;
    read.Read(root);
    EXPECT_EQ(read.types, s.types);

    pugi::xml_document bad;
    ASSERT_TRUE(bad.load_string("<BallSet><types><BALL_TYPE>PURPLE</BALL_TYPE></types></BallSet>"));
    try {
        // Read into a set that already holds types, so that a partial overwrite before the error
        // would show.
        read.Read(bad.document_element());
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Bad ball type in ball set: PURPLE");
    }
    EXPECT_EQ(read.types, s.types); // nothing lost
}

} // namespace
} // namespace bd
