#pragma once

#include <memory>

namespace bd {

class Wagon;

// The wagons of one train, rear (road start) first. Owns its wagons; inserting next to a
// wagon, removing one and moving them between lists take constant time, and a wagon keeps its
// address for as long as it lives.
class WagonList final {
public:
    WagonList() = default;
    ~WagonList();
    WagonList(const WagonList&) = delete;
    WagonList& operator=(const WagonList&) = delete;

    Wagon* First() const { return first_; }
    Wagon* Last() const { return last_; }
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    bool Contains(const Wagon* wagon) const;

    void AddFirst(std::unique_ptr<Wagon> wagon);
    void AddLast(std::unique_ptr<Wagon> wagon);
    // `at` must be in this list.
    void InsertBefore(Wagon* at, std::unique_ptr<Wagon> wagon);
    void InsertAfter(Wagon* at, std::unique_ptr<Wagon> wagon);
    // Takes `wagon` out of this list and hands it back; null when it is not in this list.
    std::unique_ptr<Wagon> Remove(Wagon* wagon);
    // Deletes every wagon.
    void Clear();

private:
    void Link(Wagon* prev, Wagon* wagon, Wagon* next);

    Wagon* first_ = nullptr;
    Wagon* last_ = nullptr;
    int count_ = 0;
};

} // namespace bd
