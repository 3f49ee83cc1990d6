/*
 * Checks that a crossroad belongs to one train until that train frees it or it is cleared, and
 * that trains take their numbers from a shared counter.
 */
#include "road/Crossroad.h"

#include "road/Node.h"
#include "road/Train.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bd {
namespace {

TEST(Crossroad, HeldByOneTrainAtATime) {
    Node node("SP3.End");
    Crossroad cross(node);
    Train first, second;
    EXPECT_FALSE(cross.IsBusy());
    cross.OnBusy(&first);
    cross.OnBusy(&first); // the holder may take it again
    EXPECT_TRUE(cross.IsBusy());
    EXPECT_EQ(cross.train(), &first);
    try {
        cross.OnBusy(&second);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "For " + second.ToString() + " crossroad SP3.End allready is busy by " + first.ToString());
    }
    // The refused attempt must leave the first train as holder.
    EXPECT_EQ(cross.train(), &first);
    cross.FreeBy(&second); // not the holder: nothing
    EXPECT_EQ(cross.train(), &first);
    cross.FreeBy(&first);
    EXPECT_FALSE(cross.IsBusy());
    cross.OnBusy(&second);
    cross.Clear();
    EXPECT_EQ(cross.train(), nullptr);
}

TEST(Train, IdsCountUpAndNameTheTrain) {
    // The counter is static and outlives this test, so it is set first and put back to 0 at the
    // end.
    Train::next_id = 5;
    Train a, b;
    EXPECT_EQ(a.train_id, 5);
    EXPECT_EQ(b.train_id, 6);
    EXPECT_EQ(a.ToString(), "Train{5}");
    Train::next_id = 0;
}

} // namespace
} // namespace bd
