#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace bd {

// The engine's named layers (indices 0 to 31) and the symmetric table of which layers touch.
// Configuration rather than scene state: World::Reset keeps it. Main thread only.
class PhysicsLayers final {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0; // "Default", always defined
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    // Names layer `index`; false (and no change) when the index is outside 0..31, the name is empty,
    // or another index already has the name. Renaming a layer is allowed.
    static bool Define(int index, std::string_view name);
    // The index of the named layer, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty when it has none or the index is outside 0..31.
    static std::string_view LayerToName(int index);
    // The one-bit mask of a layer index: 1 << (index & 31), so a missing layer (-1) gives 1 << 31.
    static constexpr uint32_t MaskOf(int index) { return 1u << (static_cast<unsigned>(index) & 31u); }
    // The OR of the masks of the named layers; unknown names add 1 << 31 like MaskOf(-1).
    static uint32_t GetMask(std::initializer_list<std::string_view> names);

    // Sets whether colliders on layers `a` and `b` touch (contacts and triggers), both ways.
    // Indices wrap like masks (index & 31).
    static void SetCollision(int a, int b, bool collide);
    static bool Collides(int a, int b) { return (Table().collide[Wrap(a)] & MaskOf(b)) != 0; }
    // Makes every pair of layers touch, or none.
    static void SetAllCollisions(bool collide);
    // Back to the engine's defaults: only "Default" is named and every pair of layers touches.
    static void ResetToDefaults();

private:
    struct State {
        char names[kCount][48] = {};
        uint32_t collide[kCount] = {};
    };
    static State& Table();
    static constexpr unsigned Wrap(int index) { return static_cast<unsigned>(index) & 31u; }
};

} // namespace bd
