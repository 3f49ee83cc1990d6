/*
 * Keeps layer names and the collision table in one static that is built on first use and reached
 * through Table(). Bit b of row a always equals bit a of row b, because the setters write both
 * sides or whole rows.
 */
#include "engine/physics/PhysicsLayers.h"

#include <algorithm>
#include <cstring>

namespace bd {

namespace {

void SetName(char (&slot)[48], std::string_view name) {
    // Cuts at 47 characters to leave room for the terminator; Define refuses longer names
    // beforehand.
    size_t n = std::min(name.size(), sizeof(slot) - 1);
    std::memcpy(slot, name.data(), n);
    slot[n] = '\0';
}

} // namespace

PhysicsLayers::State& PhysicsLayers::Table() {
    static State state = [] {
        State s;
        SetName(s.names[kDefault], "Default");
        for (uint32_t& row : s.collide)
            row = kAllLayers;
        return s;
    }();
    return state;
}

bool PhysicsLayers::Define(int index, std::string_view name) {
    if (index < 0 || index >= kCount || name.empty() || name.size() >= sizeof(State::names[0])) return false;
    int existing = NameToLayer(name);
    if (existing >= 0 && existing != index) return false;
    SetName(Table().names[index], name);
    return true;
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    State& s = Table();
    for (int i = 0; i < kCount; ++i)
        if (name == std::string_view(s.names[i])) return i;
    return -1;
}

std::string_view PhysicsLayers::LayerToName(int index) {
    if (index < 0 || index >= kCount) return {};
    // The view points into the table, so a later Define or ResetToDefaults changes the text behind
    // it.
    return Table().names[index];
}

uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names)
        mask |= MaskOf(NameToLayer(n));
    return mask;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    State& s = Table();
    unsigned ia = Wrap(a), ib = Wrap(b);
    if (collide) {
        // SetCollision(2, 5, true) sets bit 5 of row 2 and bit 2 of row 5.
        s.collide[ia] |= MaskOf(b);
        s.collide[ib] |= MaskOf(a);
    } else {
        s.collide[ia] &= ~MaskOf(b);
        s.collide[ib] &= ~MaskOf(a);
    }
}

void PhysicsLayers::SetAllCollisions(bool collide) {
    for (uint32_t& row : Table().collide)
        row = collide ? kAllLayers : 0u;
}

void PhysicsLayers::ResetToDefaults() {
    State& s = Table();
    // A fresh State has empty rows, in which no layers touch, so the rows must be filled again
    // afterwards.
    s = State{};
    SetName(s.names[kDefault], "Default");
    SetAllCollisions(true);
}

} // namespace bd
