#include "road/Train.h"

namespace bd {

int Train::next_id = 0;

Train::Train() : train_id(next_id++) {}

std::string Train::ToString() const {
    return "Train{" + std::to_string(train_id) + "}";
}

} // namespace bd
