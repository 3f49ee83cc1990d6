#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bd {

// Recipes of the synthesised sound effects.
class SfxLibrary final {
public:
    // Names of the clips of the game's clip table, in table order (the list of notes excluded).
    static const std::vector<std::string>& TableNames();
    // Clips that levels name themselves, outside the table (the candle ring's purge and sparks).
    static const std::vector<std::string>& LevelNames();
    static constexpr int kNotes = 7;
    // Samples (mono, Synth::kRate) of a table clip; empty for an unknown name.
    static std::vector<float> Make(std::string_view name);
    // One note of the notes list, 0..kNotes-1 (a rising scale).
    static std::vector<float> MakeNote(int index);
    // The collapse of a run of one ball colour (0..13): a pop with the colour's own chime.
    static std::vector<float> MakeCollapse(int type);
    // The spell a collapse of one ball colour (0..13) casts in a duel: a swell to the colour's chord.
    static std::vector<float> MakeSpell(int type);
};

} // namespace bd
