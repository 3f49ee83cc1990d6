#pragma once

#include <cstdint>
#include <vector>

namespace bd {

class Component;

// For each per-frame pass (Update, LateUpdate, FixedUpdate), the components that have not opted out
// of it, in the order of walking the objects by creation and each object's components by attachment.
// Kept as components are attached and die, so a frame walks no object that has nothing to call.
// Main thread only; the world keeps it in step with its objects.
class PassLists final {
public:
    enum Pass { kUpdate, kLate, kFixed, kPasses };

    static PassLists& Get();
    PassLists(const PassLists&) = delete;
    PassLists& operator=(const PassLists&) = delete;

    // A component just attached, last of its object's, which was the `objectOrder`-th created.
    void Add(Component* c, uint64_t objectOrder);
    // A component died: its entries go before it is freed (ForgetDead).
    void NoteDeath() { anyDead_ = true; }
    void ForgetDead();
    void Clear();

    // Calls `call` on every enabled, not destroying component of an active, not destroying object
    // that has not opted out of `pass` (`skipBit`), each as it stands when its turn comes.
    // Components attached meanwhile join when the outermost pass ends.
    void Run(Pass pass, uint8_t skipBit, void (*call)(Component*));

private:
    PassLists() = default;
    struct Entry {
        Component* c;
        uint64_t object;
    };
    struct List {
        std::vector<Entry> entries;
        bool holes = false; // entries of dead or opted-out components to drop
    };
    void Insert(Pass pass, const Entry& e);

    List lists_[kPasses];
    // Attached while a pass ran; no entry moves until it ends.
    std::vector<Entry> attachedInPass_;
    int depth_ = 0;
    bool anyDead_ = false;
};

} // namespace bd
