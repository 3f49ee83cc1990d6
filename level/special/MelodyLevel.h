#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "level/BaseLevel.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class GameObject;
class Kletka;
class MelodyCrystal;
class MelodySymbol;

// The melody level: the level plays a melody on its note crystals and the player repeats it by
// shooting the crystals in order. A wrong crystal replays the melody; a repeated melody opens the
// current cage, and opening the last cage wins. There is no loss.
class MelodyLevel : public BaseLevel {
    BD_TYPE(MelodyLevel, BaseLevel)

public:
    struct Note {
        // Crystal number, from 1.
        int id = 1;
        // Seconds to wait after the note during playback.
        float delay = 0;
    };
    static constexpr int kMelodies = 6;

    // The running melody level.
    static inline Ref<MelodyLevel> instance;

    // --- Settings ------------------------------------------------------------------------------

    std::vector<Ref<MelodySymbol>> symbols;
    // The cages in melody order; an opened cage leaves an empty slot.
    std::vector<Ref<Kletka>> cells;
    // Crystal n is at index n − 1.
    std::vector<Ref<MelodyCrystal>> crystals;
    float afterWrongPause = 1;
    float melodyStartPause = 0;
    float noteDelayFactor = 0.5f;
    std::string melody1, melody2, melody3, melody4, melody5, melody6;

    // --- Run-time state ------------------------------------------------------------------------

    int cur_cell = 0;
    int cur_symbol = 0;
    std::array<std::vector<Note>, kMelodies> parsed_sequences;
    std::vector<Note> cur_sequence;
    int cur_seq_index = 0;

    // --- Parsing -------------------------------------------------------------------------------

    // The notes of one melody text; each bad token is warned about (in the log unless `quiet`, and
    // in `warnings` when given) with the melody's number and its 1-based position.
    static std::vector<Note> ParseNotes(std::string_view text, int melodyNum, float delayFactor,
                                        std::vector<std::string>* warnings = nullptr, bool quiet = false);
    // melody1 … melody6 into parsed_sequences.
    void ParseSequences();
    const std::string& MelodyText(int index) const;

    // --- Play ----------------------------------------------------------------------------------

    // A crystal reports an object touching it; only fired balls count.
    void OnCrystal(MelodyCrystal* crystal, GameObject* object);
    void ProceedCrystal(int id);
    // Counts a hit; true when it is the melody's next note.
    bool GetNextResult(int id);
    void PlayCrystal(int id, bool is_ok);
    void OnMelodyEnd();
    void UpdateMelodyProgress();
    // The melody of cur_cell becomes current, from its start.
    void InitCurSequnce();
    void LightNextSymbol(bool is_ok);
    void LightAllSymbols(bool is_ok);
    // The bird flies out from `pos`; answers its object.
    GameObject* FreePtica(Vec3 pos, Kletka& cage);
    // Throws up to kMaxThrownPieces of each kind of `coins` from `pos`; the rest is credited.
    void SpawnReward(Vec3 pos, int coins);
    int CellsCount() const { return static_cast<int>(cells.size()); }

    static constexpr int kMaxThrownPieces = 50;

    // --- Overrides of the level base -----------------------------------------------------------

    LEVEL_TYPE GetLevelType() const override { return LEVEL_TYPE::MELODY; }
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnRelease() override;
    void UpdateProgress() override;
    void OnLevelStartPlay() override;
    void ForceWin() override;

private:
    Routine PlaySeqRoutine();
    Routine FirstSeqRoutine();
    Routine WrongRoutine();
    Routine NextCellRoutine(Ref<GameObject> bird, bool win);
    void Run(Routine routine);

    RoutineHandle sequence_;
};

} // namespace bd
