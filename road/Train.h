#pragma once

#include <string>

namespace bd {

// A chain of balls rolling along one road. Only its identity so far: crossroads name their
// holder by it.
class Train final {
public:
    // Takes the next id from `next_id`.
    Train();
    Train(const Train&) = delete;
    Train& operator=(const Train&) = delete;

    // "Train{id}".
    std::string ToString() const;

    // Source of train ids; the first train of a run gets 0.
    static int next_id;
    const int train_id;
};

} // namespace bd
