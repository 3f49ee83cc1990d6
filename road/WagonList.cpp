/*
 * Links wagons into a doubly linked list whose prev, next and owner pointers sit in the wagons
 * themselves. Ownership enters as a unique_ptr, is released into the raw links by Link, and leaves
 * as a unique_ptr again through Remove, which Clear and the destructor also use to delete wagons.
 * The owner pointer answers membership without a walk.
 */
#include "road/WagonList.h"

#include "road/Wagon.h"

#include <cassert>

namespace bd {

WagonList::~WagonList() {
    Clear();
}

bool WagonList::Contains(const Wagon* wagon) const {
    return wagon && wagon->list_ == this;
}

void WagonList::Link(Wagon* prev, Wagon* wagon, Wagon* next) {
    wagon->prev_ = prev;
    wagon->next_ = next;
    wagon->list_ = this;
    if (prev)
        prev->next_ = wagon;
    else
        first_ = wagon;
    if (next)
        next->prev_ = wagon;
    else
        last_ = wagon;
    ++count_;
}

void WagonList::AddFirst(std::unique_ptr<Wagon> wagon) {
    if (wagon) Link(nullptr, wagon.release(), first_);
}

void WagonList::AddLast(std::unique_ptr<Wagon> wagon) {
    if (wagon) Link(last_, wagon.release(), nullptr);
}

void WagonList::InsertBefore(Wagon* at, std::unique_ptr<Wagon> wagon) {
    assert(Contains(at) && "InsertBefore: the wagon is not in this list");
    // With asserts compiled out, a bad `at` ends here: the parameter still owns the wagon and
    // deletes it.
    if (!wagon || !Contains(at)) return;
    Link(at->prev_, wagon.release(), at);
}

void WagonList::InsertAfter(Wagon* at, std::unique_ptr<Wagon> wagon) {
    assert(Contains(at) && "InsertAfter: the wagon is not in this list");
    if (!wagon || !Contains(at)) return;
    Link(at, wagon.release(), at->next_);
}

std::unique_ptr<Wagon> WagonList::Remove(Wagon* wagon) {
    if (!Contains(wagon)) return nullptr;
    if (wagon->prev_)
        wagon->prev_->next_ = wagon->next_;
    else
        first_ = wagon->next_;
    if (wagon->next_)
        wagon->next_->prev_ = wagon->prev_;
    else
        last_ = wagon->prev_;
    wagon->prev_ = wagon->next_ = nullptr;
    wagon->list_ = nullptr;
    --count_;
    return std::unique_ptr<Wagon>(wagon);
}

void WagonList::Clear() {
    while (first_)
        Remove(first_);
}

} // namespace bd
