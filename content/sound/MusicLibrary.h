#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bd {

// Short synthesised music loops: four bars of chords with bass, an arpeggio and light drums.
class MusicLibrary final {
public:
    // "introMusic", "menuMusic", "mapMusic", "Level1", "Level2", "Level3".
    static const std::vector<std::string>& Names();
    // Samples (mono, Synth::kRate) of one loop; empty for an unknown name. The loop repeats seamlessly.
    static std::vector<float> Make(std::string_view name);
};

} // namespace bd
