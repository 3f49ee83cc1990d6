/*
 * Renders short looping tunes from a small table of songs, each with a tempo, a key and four
 * chords. Make looks the song up, walks its bars and mixes bass, a sustained chord, an arpeggio
 * and optional drums into one Synth buffer, then normalises the whole mix before taking the
 * samples. Names is built from the same table, so a new row shows up in both.
 */
#include "content/sound/MusicLibrary.h"

#include "content/sound/Synth.h"

#include <array>

namespace bd {

namespace {

struct Chord {
    int root; // semitones above the key
    bool minor;
};

struct Song {
    const char* name;
    float bpm;
    int key; // MIDI note of the key
    std::array<Chord, 4> bars;
    int arpPattern; // 0 up, 1 up-down, 2 broken
    bool drums;
};

const Song kSongs[] = {
    {"introMusic", 84, 57, {{{0, true}, {8, false}, {3, false}, {10, false}}}, 1, false},
    {"menuMusic", 100, 60, {{{0, false}, {9, true}, {5, false}, {7, false}}}, 0, true},
    {"mapMusic", 92, 62, {{{0, false}, {5, false}, {9, true}, {7, false}}}, 2, true},
    {"Level1", 118, 64, {{{0, true}, {5, true}, {10, false}, {3, false}}}, 0, true},
    {"Level2", 126, 55, {{{0, false}, {7, false}, {9, true}, {5, false}}}, 2, true},
    {"Level3", 110, 58, {{{0, true}, {8, false}, {10, false}, {7, false}}}, 1, true},
};

} // namespace

const std::vector<std::string>& MusicLibrary::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Song& s : kSongs)
            n.push_back(s.name);
        return n;
    }();
    return names;
}

std::vector<float> MusicLibrary::Make(std::string_view name) {
    const Song* song = nullptr;
    for (const Song& s : kSongs)
        if (name == s.name) song = &s;
    if (!song) return {};
    using W = Synth::Wave;
    // At 100 bpm a beat is 0.6 s, a bar 2.4 s and the loop 9.6 s.
    const float beat = 60.0f / song->bpm;
    const float bar = beat * 4;
    Synth s(bar * 4);
    for (int b = 0; b < 4; ++b) {
        const Chord& c = song->bars[b];
        float t0 = b * bar;
        // In the second bar of introMusic, key 57 plus 8 gives root 65, major third 69 and fifth
        // 72.
        int root = song->key + c.root;
        int third = root + (c.minor ? 3 : 4), fifth = root + 7;
        // A bass note lasts 1.8 beats, so it is over before the next one or the bar's end.
        for (int beatIndex : {0, 2})
            s.Tone(t0 + beatIndex * beat, beat * 1.8f, Synth::Note(root - 24), Synth::Note(root - 24),
                   W::Triangle, 0.5f, 0.01f, 1.2f);
        for (int n : {root, third, fifth})
            s.Tone(t0, bar * 0.98f, Synth::Note(n - 12), Synth::Note(n - 12), W::Saw, 0.07f, bar * 0.3f, 0.8f,
                   0.08f);
        const int tones[4] = {root, third, fifth, root + 12};
        for (int e = 0; e < 8; ++e) {
            // Over the eight half-beats pattern 0 gives 0 1 2 3 0 1 2 3, pattern 1 gives 0 1 2 3 3
            // 2 1 0 and pattern 2 gives 0 3 2 1 0 3 2 1.
            int idx = song->arpPattern == 0   ? e % 4
                      : song->arpPattern == 1 ? (e < 4 ? e : 7 - e)
                                              : (e * 3) % 4;
            s.Tone(t0 + e * beat * 0.5f, beat * 0.45f, Synth::Note(tones[idx] + 12),
                   Synth::Note(tones[idx] + 12), W::Square, 0.09f, 0.005f, 2.5f);
        }
        if (!song->drums) continue;
        for (int k = 0; k < 4; ++k) {
            float tb = t0 + k * beat;
            if (k % 2 == 0)
                s.Tone(tb, 0.16f, 130, 45, W::Sine, 0.6f, 0.001f, 2);
            else
                s.Noise(tb, 0.14f, 0.25f, 0.5f, 0.001f, 3);
            s.Noise(tb + beat * 0.5f, 0.04f, 0.12f, 0.95f, 0.001f, 3);
        }
    }
    s.Normalize(0.6f);
    return s.Take();
}

} // namespace bd
