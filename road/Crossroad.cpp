/*
 * Keeps a crossroad to one train at a time: the holder may claim it again, while another train's
 * claim throws and leaves the holder unchanged.
 */
#include "road/Crossroad.h"

#include "road/Node.h"
#include "road/Train.h"

#include <stdexcept>

namespace bd {

void Crossroad::OnBusy(Train* train) {
    if (train_on && train_on != train)
        throw std::runtime_error("For " + (train ? train->ToString() : std::string()) + " crossroad " +
                                 node->name + " allready is busy by " + train_on->ToString());
    train_on = train;
}

void Crossroad::FreeBy(const Train* train) {
    if (train_on == train) train_on = nullptr;
}

} // namespace bd
